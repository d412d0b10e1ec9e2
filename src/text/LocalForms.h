#pragma once
// Catalogue texts written in Portuguese for every language, put into the visitor's language where
// their form is known: opening hours ("08h às 18h", "Segunda a sexta, das 9h às 12h e das 14h às
// 17h") and lists of spoken languages ("Inglês, espanhol e francês"). A text of any other form is
// shown as it is written: never a guessed hour or name. Portuguese gets the text unchanged.
#include <QString>

namespace LocalForms {
// Opening hours in a language ("en_US": "Monday to Friday, 9 am – 12 pm"; "es_ES": "De lunes a
// viernes, de 9:00 a 12:00"), or the text unchanged when its form is unknown.
QString openingHours(const QString &text, const QString &localeCode);
// A list of languages named in Portuguese, with the names in a language (ICU's names by code, a
// table for those ICU lacks) and that language's list form; unchanged when a name is unknown.
QString languageList(const QString &text, const QString &localeCode);
// A tour guide's speciality as the guides' directory writes it, in a language; unchanged when it is
// not one of the directory's.
QString guideSpeciality(const QString &text, const QString &localeCode);
} // namespace LocalForms
