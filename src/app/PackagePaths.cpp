#include "app/PackagePaths.h"

#include <QFile>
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

bool PackagePaths::setRoot(const QString &root)
{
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
    if (file.startsWith(QLatin1Char(':')))
        return QStringLiteral("qrc") + file;
    return QUrl::fromLocalFile(file).toString();
}
