/*
 * Builds a record's key from its trimmed id or, failing that, from its normalised name and
 * address, with firstText picking the field values.
 */
#include "favourites/FavouriteKey.h"

namespace FavouriteKey {

// Stored keys depend on this: it must never change, so it is its own and not the search's folding.
QString normalise(QStringView text)
{
    // Compatibility decomposition splits an accented letter into its base and a mark, which the
    // loop drops.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    bool blank = false;
    for (QChar c : decomposed) {
        const QChar::Category category = c.category();
        // Skipped without setting blank, so a mark inside a word does not split it.
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        if (c.isLetterOrNumber()) {
            // A separator is written only before a following letter or digit: " A--b " gives "a
            // b", with no blank at either end.
            if (blank && !out.isEmpty())
                out.append(QLatin1Char(' '));
            blank = false;
            out.append(c);
        } else {
            blank = true;
        }
    }
    return out.toCaseFolded();
}

QString firstText(const QVariantMap &record, const QStringList &fields)
{
    for (const QString &field : fields) {
        const QVariant value = record.value(field);
        // Convertible values count as well: a numeric id 12 gives "12".
        if (value.typeId() == QMetaType::QString || value.canConvert<QString>()) {
            const QString text = value.toString().trimmed();
            if (!text.isEmpty() && value.typeId() != QMetaType::QVariantMap
                && value.typeId() != QMetaType::QVariantList)
                return text;
        }
    }
    return QString();
}

QString of(const QVariantMap &record, const QStringList &nameFields)
{
    const QString id = firstText(record, {QStringLiteral("id")});
    if (!id.isEmpty())
        return id;
    const QString name = normalise(firstText(record, nameFields));
    const QString address = normalise(firstText(record, {QStringLiteral("endereco")}));
    // One of the two is enough: "Café Sol" without an address gives "n:cafe sol|". An empty result
    // means the record has no key.
    if (name.isEmpty() && address.isEmpty())
        return QString();
    return QStringLiteral("n:") + name + QLatin1Char('|') + address;
}

} // namespace FavouriteKey
