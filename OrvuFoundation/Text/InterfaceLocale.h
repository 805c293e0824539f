#pragma once

#include <QtCore/QLocale>

namespace orvu {

// Makes `locale` the process's default locale for Qt (QLocale::setDefault)
// and for ICU (its default locale, named by the locale's language and
// territory, "pt_BR"), so texts, numbers, the layout direction and ICU's
// formats that take no locale of their own follow the interface language;
// and its language the one dates and times are written in
// (setInterfaceLanguageOfTimes()), whose region stays the time locale's. Returns false, and logs, when ICU
// refuses the tag; Qt's default is set either way. Call it on the main thread at start-up, before other
// threads format anything.
bool setDefaultInterfaceLocale(const QLocale& locale);
// ICU's default locale as it names it ("pt_BR"). Any thread.
QString icuDefaultLocaleName();

}  // namespace orvu
