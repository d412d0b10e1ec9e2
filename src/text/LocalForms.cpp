/*
 * Turns short Portuguese catalogue texts into English or Spanish by taking them apart and looking
 * up each piece in fixed tables. Opening hours go from whole text to parts between semicolons,
 * then to an optional label and lead, days and time ranges; language lists and guide specialities
 * take shorter paths. Each step answers an empty optional for anything it doesn't know, and the
 * callers pass that up until the public function returns its input as it came. Matching is done on
 * lower-cased text, so capitals are put back at the end. The tables are constant and the static
 * patterns are only read, so calls don't depend on one another.
 */
#include "text/LocalForms.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <unicode/uloc.h>

namespace {

// Most choices test for En and take Spanish otherwise, but timeOf tests for Es. A third value
// would therefore mix Spanish words with English times, so each of these places needs a look
// before one is added.
enum Lang { En, Es };

// Goes by the first letters only, so "en_US" and "en" give the same result. The comparison is
// case-sensitive.
std::optional<Lang> langOf(const QString &localeCode)
{
    if (localeCode.startsWith(u"en"))
        return En;
    if (localeCode.startsWith(u"es"))
        return Es;
    return std::nullopt; // Portuguese, or a language without these forms: as written
}

QString upperFirst(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// --- opening hours ---------------------------------------------------------------------------

struct Day
{
    // The Portuguese forms are compared whole with lower-cased text, so they must be written in
    // lower case here. Spanish weekdays ending in -s have the same singular and plural, hence the
    // repeated words.
    const char16_t *pt, *ptPlural, *en, *enPlural, *es, *esPlural;
};
constexpr Day days[] = {
    {u"segunda", u"segundas", u"Monday", u"Mondays", u"lunes", u"lunes"},
    {u"terça", u"terças", u"Tuesday", u"Tuesdays", u"martes", u"martes"},
    {u"quarta", u"quartas", u"Wednesday", u"Wednesdays", u"miércoles", u"miércoles"},
    {u"quinta", u"quintas", u"Thursday", u"Thursdays", u"jueves", u"jueves"},
    {u"sexta", u"sextas", u"Friday", u"Fridays", u"viernes", u"viernes"},
    {u"sábado", u"sábados", u"Saturday", u"Saturdays", u"sábado", u"sábados"},
    {u"domingo", u"domingos", u"Sunday", u"Sundays", u"domingo", u"domingos"},
};

// Phrases that stand before the days, or make a whole part, as the catalogues write them.
struct Phrase
{
    const char16_t *pt, *en, *es;
};
constexpr Phrase labels[] = {
    {u"setor consular", u"Consular section", u"sección consular"},
    {u"vistos", u"Visas", u"visados"},
};
constexpr Phrase wholeParts[] = {
    {u"setor consular com hora marcada", u"consular section by appointment",
     u"sección consular con cita previa"},
};
// The Portuguese lead ends in "de " and is cut off with it. The Spanish has no "de" of its own
// because a range of days or hours brings one: "atención al público " + "de lunes a viernes".
constexpr Phrase leads[] = {
    {u"atendimento ao público de ", u"Open to the public ", u"atención al público "},
};

// Keeps the number of the original: "sexta" gives "Friday" and "sextas" gives "Fridays".
std::optional<QString> dayName(const QString &pt, Lang lang)
{
    for (const Day &d : days) {
        if (pt == QStringView(d.pt))
            return QString::fromUtf16(lang == En ? d.en : d.es);
        if (pt == QStringView(d.ptPlural))
            return QString::fromUtf16(lang == En ? d.enPlural : d.esPlural);
    }
    return std::nullopt;
}

// "segunda a sexta", "sexta", "segunda, quarta e sexta" (lower case).
std::optional<QString> dayList(const QString &pt, Lang lang)
{
    static const QRegularExpression range(QStringLiteral("^(\\S+) a (\\S+)$"));
    if (const QRegularExpressionMatch m = range.match(pt); m.hasMatch()) {
        const auto from = dayName(m.captured(1), lang);
        const auto to = dayName(m.captured(2), lang);
        // Any two words around " a " fit the pattern, so it's this lookup that decides whether
        // they are days.
        if (!from || !to)
            return std::nullopt;
        return lang == En ? *from + QStringLiteral(" to ") + *to
                          : QStringLiteral("de ") + *from + QStringLiteral(" a ") + *to;
    }
    QStringList names;
    // The last comma-separated piece holds the final pair: "segunda, quarta e sexta" gives
    // "segunda" in parts and "quarta", "sexta" in last.
    QStringList parts = pt.split(QStringLiteral(", "));
    const QStringList last = parts.takeLast().split(QStringLiteral(" e "));
    // Refuses "a e b e c", and a comma list whose end has no " e ". A single day, or two joined by
    // " e ", has nothing left in parts and passes.
    if (last.size() > 2 || (parts.size() > 0 && last.size() != 2))
        return std::nullopt;
    parts += last;
    for (const QString &part : std::as_const(parts)) {
        const auto name = dayName(part, lang);
        if (!name)
            return std::nullopt;
        names.append(*name);
    }
    if (names.size() == 1)
        return names.first();
    const QString tail = names.takeLast();
    return names.join(QStringLiteral(", ")) + (lang == En ? QStringLiteral(" and ") : QStringLiteral(" y "))
        + tail;
}

// "9h", "08h", "16h30", "09:00": the time in a language; none when it is no time of day.
std::optional<QString> timeOf(const QString &pt, Lang lang)
{
    // Minutes may be missing after "h" but not after a colon, and a bare number such as "9" is no
    // time.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})(?:h([0-9]{2})?|:([0-9]{2}))$"));
    const QRegularExpressionMatch m = form.match(pt);
    if (!m.hasMatch())
        return std::nullopt;
    const int hour = m.captured(1).toInt();
    // Only one of the two groups can have matched; the other is empty, so joining them gives the
    // minutes of either form.
    const QString minutes = m.captured(2) + m.captured(3);
    const int minute = minutes.isEmpty() ? 0 : minutes.toInt();
    // 24 is accepted as the end of a day, but only on the hour: "24h" passes, "24h30" doesn't.
    if (hour > 24 || minute > 59 || (hour == 24 && minute != 0))
        return std::nullopt;
    // The hour loses its leading zero and the minutes always have two digits: "08h" gives "8:00".
    if (lang == Es)
        return QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
    // Hours 0, 12 and 24 all read as 12 on this clock. 24 is midnight again, so it counts as am:
    // "12h" gives "12 pm", "24h" gives "12 am", "16h30" gives "4:30 pm".
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    const bool pm = hour >= 12 && hour < 24;
    QString text = QString::number(h12);
    if (minute)
        text += QStringLiteral(":%1").arg(minute, 2, 10, QLatin1Char('0'));
    return text + (pm ? QStringLiteral(" pm") : QStringLiteral(" am"));
}

// "das 8h às 12h e das 13h30 às 17h", or a bare "08h às 18h" or "09:00 - 18:00".
std::optional<QString> ranges(const QString &pt, Lang lang)
{
    // The pattern only separates the two ends; timeOf decides whether they are times.
    static const QRegularExpression one(QStringLiteral("^(das )?(\\S+) (?:às|-) (\\S+)$"));
    const QStringList parts = pt.split(QStringLiteral(" e "));
    QStringList out;
    bool bare = false;
    for (const QString &part : parts) {
        const QRegularExpressionMatch m = one.match(part);
        if (!m.hasMatch())
            return std::nullopt;
        // A range without "das" is accepted only when it stands alone. In Spanish it then has no
        // "de" either: "08h às 18h" gives "8:00 a 18:00".
        if (m.captured(1).isEmpty()) {
            if (parts.size() > 1)
                return std::nullopt;
            bare = true;
        }
        const auto from = timeOf(m.captured(2), lang);
        const auto to = timeOf(m.captured(3), lang);
        if (!from || !to)
            return std::nullopt;
        if (lang == En)
            out.append(*from + QStringLiteral(" – ") + *to);
        else
            out.append((bare ? QString() : QStringLiteral("de ")) + *from + QStringLiteral(" a ") + *to);
    }
    return out.join(lang == En ? QStringLiteral(" and ") : QStringLiteral(" y "));
}

// One part between semicolons: [label ": "] [lead] [days ", "] ranges, or a known whole part.
std::optional<QString> hoursPart(const QString &part, Lang lang)
{
    const QString lower = part.toLower();
    for (const Phrase &p : wholeParts) {
        if (lower == QStringView(p.pt))
            return QString::fromUtf16(lang == En ? p.en : p.es);
    }
    QString rest = lower;
    QString out;
    // The space after the colon matters: it keeps the colon in "09:00" from being taken for the
    // end of a label.
    if (const qsizetype colon = rest.indexOf(QStringLiteral(": ")); colon > 0) {
        const QString label = rest.left(colon);
        bool known = false;
        for (const Phrase &p : labels) {
            if (label == QStringView(p.pt)) {
                out = QString::fromUtf16(lang == En ? p.en : p.es) + QStringLiteral(": ");
                known = true;
            }
        }
        // A label outside the table makes the whole part unknown, so it's never dropped or left in
        // Portuguese beside translated hours.
        if (!known)
            return std::nullopt;
        rest = rest.mid(colon + 2);
    }
    for (const Phrase &p : leads) {
        if (rest.startsWith(QStringView(p.pt))) {
            out += QString::fromUtf16(lang == En ? p.en : p.es);
            rest = rest.mid(QStringView(p.pt).size());
        }
    }
    if (const auto hours = ranges(rest, lang))
        return out + *hours;
    // Days may hold commas themselves ("segunda, quarta e sexta"): the hours start at "das".
    const qsizetype das = rest.indexOf(QStringLiteral(", das "));
    // Without ", das " there are no days to split off, and ranges has already refused the rest as
    // hours alone.
    if (das <= 0)
        return std::nullopt;
    const auto dayText = dayList(rest.left(das), lang);
    // Skips the comma and space but keeps "das ", which ranges needs to write "de" in Spanish. In
    // "segunda a sexta, das 9h às 12h" das is 15: the days are the first 15 characters and the
    // hours start at 17.
    const auto hours = ranges(rest.mid(das + 2), lang);
    if (!dayText || !hours)
        return std::nullopt;
    return out + *dayText + QStringLiteral(", ") + *hours;
}

// --- languages -----------------------------------------------------------------------------

struct LanguageName
{
    const char16_t *pt;
    const char *code;
    // A null pointer sends languageName to ICU with the code; a name given here is used without
    // asking ICU.
    const char16_t *en, *es; // for codes whose ICU names are missing or too general
};
constexpr LanguageName languageNames[] = {
    {u"alemão", "de", nullptr, nullptr},
    {u"espanhol", "es", nullptr, nullptr},
    {u"francês", "fr", nullptr, nullptr},
    {u"guarani", "gn", nullptr, nullptr},
    {u"inglês", "en", nullptr, nullptr},
    {u"italiano", "it", nullptr, nullptr},
    {u"japonês", "ja", nullptr, nullptr},
    {u"mandarim", "cmn", u"Mandarin", u"mandarín"},
    {u"libras", "bzs", u"Brazilian Sign Language", u"lengua de señas brasileña"},
    {u"português", "pt", nullptr, nullptr},
    {u"russo", "ru", nullptr, nullptr},
    {u"chinês", "zh", nullptr, nullptr},
    {u"árabe", "ar", nullptr, nullptr},
    {u"coreano", "ko", nullptr, nullptr},
    {u"holandês", "nl", nullptr, nullptr},
};

std::optional<QString> languageName(const QString &pt, Lang lang)
{
    const QString lower = pt.toLower();
    for (const LanguageName &l : languageNames) {
        if (lower != QStringView(l.pt))
            continue;
        if (const char16_t *own = lang == En ? l.en : l.es)
            return QString::fromUtf16(own);
        UChar buffer[128];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length
            = uloc_getDisplayLanguage(l.code, lang == En ? "en" : "es", buffer, 128, &status);
        // The default warning means ICU fell back to data that isn't for the language asked for,
        // so the name could be in the wrong one. A length of 128 or more wouldn't leave room for
        // the terminator, or would be cut short.
        if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0 || length >= 128)
            return std::nullopt;
        const QString name = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length);
        // ICU answers a code it has no name for with the code itself
        if (name == QLatin1String(l.code))
            return std::nullopt;
        return name;
    }
    return std::nullopt;
}

// The specialities the guides' directory gives its guides.
constexpr Phrase specialities[] = {
    {u"nacional", u"Domestic tours", u"Nacional"},
    {u"regional", u"Regional", u"Regional"},
    {u"nacional e américa do sul", u"Domestic tours and South America", u"Nacional y Sudamérica"},
    {u"nacional e excursão internacional", u"Domestic and international tours",
     u"Nacional y excursiones internacionales"},
    {u"excursão nacional", u"Domestic tours", u"Excursiones nacionales"},
    {u"ecoturismo e serra do mirante", u"Ecotourism and Serra do Mirante", u"Ecoturismo y Serra do Mirante"},
    {u"regional - atrativos culturais", u"Regional – cultural sights", u"Regional – atractivos culturales"},
    {u"turismo de aventura", u"Adventure tourism", u"Turismo de aventura"},
};

} // namespace

QString LocalForms::guideSpeciality(const QString &text, const QString &localeCode)
{
    const auto lang = langOf(localeCode);
    if (!lang)
        return text;
    // The whole text must equal an entry, apart from case and outer spaces. When none fits, the
    // original is returned with its spaces and capitals.
    const QString lower = text.trimmed().toLower();
    for (const Phrase &p : specialities) {
        if (lower == QStringView(p.pt))
            return QString::fromUtf16(*lang == En ? p.en : p.es);
    }
    return text;
}

QString LocalForms::openingHours(const QString &text, const QString &localeCode)
{
    const auto lang = langOf(localeCode);
    const QString trimmed = text.trimmed();
    if (!lang || trimmed.isEmpty() || trimmed.size() > 400)
        return text;
    QStringList out;
    for (const QString &part : trimmed.split(QStringLiteral("; "))) {
        const auto local = hoursPart(part, *lang);
        // One unknown part gives back the whole original, so languages are never mixed within a
        // text. An empty part is refused here too, which is why its first character can be read
        // below.
        if (!local)
            return text;
        // a part starts upper case where the catalogue starts it so
        out.append(part.at(0).isUpper() ? upperFirst(*local) : *local);
    }
    return out.join(QStringLiteral("; "));
}

QString LocalForms::languageList(const QString &text, const QString &localeCode)
{
    const auto lang = langOf(localeCode);
    const QString trimmed = text.trimmed();
    if (!lang || trimmed.isEmpty() || trimmed.size() > 400)
        return text;
    QStringList parts = trimmed.split(QStringLiteral(", "));
    const QStringList last = parts.takeLast().split(QStringLiteral(" e "));
    // Unlike dayList, this accepts a comma list without a final " e "; the result gets the joining
    // word all the same.
    if (last.size() > 2)
        return text;
    parts += last;
    QStringList names;
    for (const QString &part : std::as_const(parts)) {
        const auto name = languageName(part.trimmed(), *lang);
        if (!name)
            return text;
        names.append(*name);
    }
    // Takes the full locale code rather than Lang, so the list follows the form of that locale.
    if (*lang == En)
        return upperFirst(QLocale(localeCode).createSeparatedList(names));
    // Spanish writes "e" for "y" before a sound "i": "francés e inglés"
    const QString final = names.takeLast();
    // A single language has nothing to be joined to, so it must leave before a joining word is
    // added.
    if (names.isEmpty())
        return upperFirst(final);
    // "hie" is left out because it starts with a "y" glide rather than a plain "i" sound, and
    // keeps "y" before it.
    const bool iSound = (final.startsWith(u'i') || final.startsWith(u'í') || final.startsWith(u"hi"))
        && !final.startsWith(u"hie");
    // Only the start of the finished list gets a capital: "Inglês, espanhol e francês" gives
    // "Inglés, español y francés".
    return upperFirst(names.join(QStringLiteral(", "))
                      + (iSound ? QStringLiteral(" e ") : QStringLiteral(" y ")) + final);
}
