#pragma once
// The rules of the tourist information directories that work on a decoded record: the lines that the
// air taxi rows and the airline blocks are built from. The screens reach it as the singleton
// `Diretorio`. (Which records a file lists, and the areas of the lodging and car rental directories,
// come with the records of a CatalogueRequest.)
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

namespace Catalogue {
// The packaged picture a catalogue's `foto` names, unchanged, or empty: only a path inside the
// package (relative, as a screen sees it: "../assets/img/fotos/x.jpg" or "assets/..."). A scheme, an
// absolute path, a backslash, a control character or any other ".." shows no picture, so a file can
// neither fetch from the network nor read a file of the device.
QString packagedPhoto(const QString &foto);
} // namespace Catalogue

class Diretorio : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Catalogue::packagedPhoto, for the screens.
    Q_INVOKABLE QString packagedPhoto(const QString &foto) const { return Catalogue::packagedPhoto(foto); }

    // The phone lines of an air taxi record, from its `telefones` record: one per `telefone` entry with
    // a `numero`, as {texto: "<TELEFONE>: <numero>", discagem} (discagem empty when the entry has none).
    Q_INVOKABLE QVariantList linhasTaxiAereo(const QVariant &telefones) const;

    // The lines of an airline block, from its localised record, as {tipo, texto} in showing order:
    // "titulo"; per `telefone` entry a "telefone" line (caption ": " number) when it has a number and
    // an "atendimento" line ("Atendimento: " hours) when it has hours; last a "site" line.
    Q_INVOKABLE QVariantList linhasCompanhia(const QVariant &record) const;
};
