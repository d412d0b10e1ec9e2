// The updater in a process of its own, for the test that kills it at random moments:
//   orlavia_updater_child <content folder> <update url> <public key hex> <packaged version>
// reads the set installed in the folder, as the app does at start, and runs one update.
#include <QCoreApplication>
#include <cstdio>

#include "update/UpdateJob.h"

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 5)
        return 2;
    Update::JobInput input;
    input.folder = args[1];
    input.baseUrl = args[2];
    input.publicKey = Update::publicKeyFromHex(args[3]);
    const qint64 packaged = args[4].toLongLong();
    input.current = Update::ContentSets(input.folder).open(packaged);
    input.installedVersion = qMax(packaged, input.current ? input.current->version : 0);
    const Update::JobResult result = Update::UpdateJob(input).run();
    std::printf("%d %s\n", int(result.outcome), qPrintable(result.why));
    return result.outcome == Update::JobResult::Installed ? 0 : 1;
}
