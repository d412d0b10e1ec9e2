#include "catalogue/Diretorio.h"

#include <QJSValue>

#include "catalogue/CatalogueDecoder.h"

namespace {

// What QML hands over as a QVariant may be a script value.
QVariant plain(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

// A field's text, or a null string when the field has no value or holds a nested record or a list.
QString text(const QVariantMap &record, const QString &field)
{
    const auto it = record.constFind(field);
    if (it == record.constEnd() || it->userType() != QMetaType::QString)
        return QString();
    return it->toString();
}

// The entries of a nested record named entry, in file order, leaving out anything that is not a
// record.
QVariantList entries(const QVariant &container, const QString &entry)
{
    QVariantList result;
    const QVariant map = plain(container);
    if (map.userType() != QMetaType::QVariantMap)
        return result;
    for (const QVariant &value : Catalogue::asList(map.toMap().value(entry))) {
        if (value.userType() == QMetaType::QVariantMap)
            result.append(value);
    }
    return result;
}

QVariantMap line(const char *kind, const QString &content)
{
    return {{QStringLiteral("tipo"), QString::fromLatin1(kind)}, {QStringLiteral("texto"), content}};
}

} // namespace

QString Catalogue::packagedPhoto(const QString &foto)
{
    // A screen sits one folder below the package's root, so one leading "../" still points inside.
    QStringView path(foto);
    if (path.startsWith(u"../"))
        path = path.mid(3);
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u':') || path.contains(u'\\'))
        return QString();
    for (const QStringView segment : path.split(u'/'))
        if (segment == u"..")
            return QString();
    for (const QChar c : path)
        if (c.category() == QChar::Other_Control)
            return QString();
    return foto;
}

QVariantList Diretorio::linhasTaxiAereo(const QVariant &telefones) const
{
    QVariantList lines;
    const QString caption = qtTrId("TELEFONE") + QStringLiteral(": ");
    for (const QVariant &value : entries(telefones, QStringLiteral("telefone"))) {
        const QVariantMap entry = value.toMap();
        const QString numero = text(entry, QStringLiteral("numero"));
        if (numero.isEmpty())
            continue;
        lines.append(QVariantMap{{QStringLiteral("texto"), caption + numero},
                                 {QStringLiteral("discagem"), text(entry, QStringLiteral("discagem"))}});
    }
    return lines;
}

QVariantList Diretorio::linhasCompanhia(const QVariant &value) const
{
    QVariantList lines;
    const QVariant plainValue = plain(value);
    if (plainValue.userType() != QMetaType::QVariantMap)
        return lines;
    const QVariantMap record = plainValue.toMap();
    lines.append(line("titulo", text(record, QStringLiteral("titulo"))));
    for (const QVariant &entryValue :
         entries(record.value(QStringLiteral("telefones")), QStringLiteral("telefone"))) {
        const QVariantMap entry = entryValue.toMap();
        // Each entry starts its own line: a number without a caption shows alone rather than behind
        // the caption of the entry before it.
        const QString caption = text(entry, QStringLiteral("titulo"));
        const QString numero = text(entry, QStringLiteral("numero"));
        if (!numero.isEmpty())
            lines.append(
                line("telefone", caption.isEmpty() ? numero : caption + QStringLiteral(": ") + numero));
        const QString hours = text(entry, QStringLiteral("atendimento"));
        if (!hours.isEmpty())
            lines.append(line("atendimento", QStringLiteral("Atendimento: ") + hours));
    }
    const QString site = text(record, QStringLiteral("site"));
    if (!site.isEmpty())
        lines.append(line("site", site));
    return lines;
}
