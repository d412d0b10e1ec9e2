/*
 * Turns the relative names that screens use into file paths and URLs. locate() strips the leading
 * "../", asks the overlay first and otherwise joins the name to the root, without testing that the
 * file exists. asset() builds on that answer and, when the file is absent, tries the default root
 * and then the media folder. The root and any non-empty media folder end in a slash, so joining is
 * plain concatenation.
 */
#include "app/PackagePaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
QString stripParents(QString path)
{
    while (path.startsWith(QLatin1String("../")))
        path = path.mid(3);
    if (path.startsWith(QLatin1String("./")))
        path = path.mid(2);
    return path;
}
} // namespace

QString PackagePaths::defaultRoot()
{
    return QStringLiteral(":/Orlavia/qml/");
}

QString PackagePaths::defaultMediaFolder()
{
    // Searched once per process, at the first call; later calls get the same answer, even an empty
    // one.
    static const QString folder = [] {
        QStringList candidates;
        if (QCoreApplication::instance())
            candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/media/");
#ifdef ORLAVIA_MEDIA_DIR
        candidates << QStringLiteral(ORLAVIA_MEDIA_DIR "/");
#endif
        for (const QString &candidate : std::as_const(candidates)) {
            if (QFileInfo(candidate).isDir())
                return candidate;
        }
        return QString();
    }();
    return folder;
}

void PackagePaths::setMediaFolder(const QString &folder)
{
    m_media = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool PackagePaths::setRoot(const QString &root)
{
    // The value is normalised before it is compared: "qrc:/Orlavia/qml" becomes ":/Orlavia/qml/"
    // and so counts as no change from the default root.
    QString value = root.isEmpty() ? defaultRoot() : root;
    if (value.startsWith(QLatin1String("file:")))
        value = QUrl(value).toLocalFile();
    if (value.startsWith(QLatin1String("qrc:")))
        value = QLatin1Char(':') + QUrl(value).path();
    if (!value.endsWith(QLatin1Char('/')))
        value += QLatin1Char('/');
    if (m_root == value)
        return false;
    m_root = value;
    return true;
}

QString PackagePaths::locate(const QString &relativePath) const
{
    const QString relative = stripParents(relativePath);
    if (m_overlay) {
        const QString updated = m_overlay(relative);
        if (!updated.isEmpty())
            return updated;
    }
    return m_root + relative;
}

QString PackagePaths::asset(const QString &path) const
{
    if (path.isEmpty())
        return QString();
    if (path.contains(QLatin1String("://")))
        return path;
    QString file = locate(path);
    if (m_root != defaultRoot() && !QFile::exists(file))
        file = defaultRoot() + stripParents(path); // a test package without media uses the app's own
    // Only a resource path can be replaced from the media folder; if the file is absent there too,
    // the resource path is kept.
    if (file.startsWith(QLatin1Char(':')) && !m_media.isEmpty() && !QFile::exists(file)) {
        const QString beside = m_media + stripParents(path);
        if (QFile::exists(beside))
            file = beside;
    }
    if (file.startsWith(QLatin1Char(':')))
        return QStringLiteral("qrc") + file;
    return QUrl::fromLocalFile(file).toString();
}
