#pragma once

#include <QtCore/QString>

namespace orvu {

// The locale the user asked dates, clock times and weeks to follow: the
// first of LC_ALL, LC_TIME and LANG that is set, without its encoding and
// modifier ("en_GB.UTF-8" reads "en_GB"); empty when none is. Read afresh on
// every call, from any thread. currentLocaleIdentifier() takes it, so the
// ICU formats, the first weekday of the current calendar and the clock
// preference's "system" form all follow one locale.
QString systemTimeLocaleName();

// The interface language dates and times are written in, as the launch's
// language step sets it: a language, with its script where that is not the
// language's usual one ("de", "zh_Hant"); empty (the default) writes them in
// the time locale's own language. Set once, on the main thread, before
// other threads format anything; read from any thread.
void setInterfaceLanguageOfTimes(const QString& language);
QString interfaceLanguageOfTimes();

// The locale of `timeLocale` ("en_US") written in `language` ("de"): the
// language's language and script with the time locale's region ("de_US"),
// so that month and weekday names are the language's while the first
// weekday and the 12- or 24-hour clock stay the region's. A time locale
// without a region takes the language's own ("de" over "C" reads "de_DE");
// an empty language leaves the time locale as it is.
QString timeLocaleInLanguage(const QString& timeLocale, const QString& language);

}  // namespace orvu
