#pragma once
// Where the packaged files are: the app's own resource tree, or a folder a test hands over. Every
// relative path the screens and catalogue types name ("dao/embaixadas.xml", "../assets/img/x.png")
// resolves in locate(), the one place that decides which file a name means.
#include <QString>
#include <functional>

class PackagePaths
{
public:
    static QString defaultRoot(); // ":/Orlavia/qml/"

    QString root() const { return m_root; }
    // A folder, a file: or qrc: URL; empty: the app's own package. False when nothing changed.
    bool setRoot(const QString &root);

    // The file path of a packaged file by its relative path; leading "../" and "./" are dropped.
    QString locate(const QString &relativePath) const;
    // A URL for an image or recording source: a path with a scheme stays as it is; a file missing
    // from a test package comes from the app's own; one the app's resources do not hold comes from
    // the media folder.
    QString asset(const QString &path) const;

    // The folder of the media that ship beside the app instead of inside it (photos, the splash's
    // pictures, recordings), by the same relative paths: "media/" beside the executable, else the
    // build's own (for programs run from the build tree); empty when there is none.
    static QString defaultMediaFolder();
    void setMediaFolder(const QString &folder);

    // Where an installed content update keeps its copy of a file, asked before the package (empty:
    // none); the empty relative path asks for the folder the current content is read from.
    using Overlay = std::function<QString(const QString &relativePath)>;
    void setOverlay(Overlay overlay) { m_overlay = std::move(overlay); }

private:
    QString m_root = defaultRoot();
    QString m_media = defaultMediaFolder();
    Overlay m_overlay;
};
