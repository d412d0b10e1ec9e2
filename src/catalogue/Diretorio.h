#pragma once
// The rules of the tourist information directories: which records a decoded file lists, the areas of
// the lodging and car rental directories and the records of one area, and the lines that the air
// taxi rows and the airline blocks are built from. The screens reach it as the singleton `Diretorio`.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

class Diretorio : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The `item` records of a decoded file's root, or of the root's child named by section (files
    // localised per section). A missing or empty root, a missing section and entries that are not
    // records (bare text) give nothing.
    Q_INVOKABLE QVariantList registros(const QVariant &document, const QString &section = QString()) const;

    // Each record replaced by its child named by locale (its localised record); records without one
    // are left out.
    Q_INVOKABLE QVariantList localizar(const QVariantList &records, const QString &locale) const;

    // Every distinct value of field, in the order of first appearance. Values are compared exactly, as
    // texts: case, accents and surrounding spaces count. A record without a value forms no area.
    // records: a record list or a request's records.
    Q_INVOKABLE QStringList regioes(const QVariant &records, const QString &field) const;

    // The records, in order, whose field is exactly value.
    // records: a record list or a request's records; the result is records (a list model).
    Q_INVOKABLE QVariant filtrar(const QVariant &records, const QString &field, const QString &value) const;

    // The phone lines of an air taxi record, from its `telefones` record: one per `telefone` entry with
    // a `numero`, as {texto: "<TELEFONE>: <numero>", discagem} (discagem empty when the entry has none).
    Q_INVOKABLE QVariantList linhasTaxiAereo(const QVariant &telefones) const;

    // The lines of an airline block, from its localised record, as {tipo, texto} in showing order:
    // "titulo"; per `telefone` entry a "telefone" line (caption ": " number) when it has a number and
    // an "atendimento" line ("Atendimento: " hours) when it has hours; last a "site" line.
    Q_INVOKABLE QVariantList linhasCompanhia(const QVariant &record) const;
};
