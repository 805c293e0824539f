#include "OrvuFoundation/Text/InterfaceLocale.h"

#include <unicode/locid.h>

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/TimeLocale.h"

namespace orvu {

bool setDefaultInterfaceLocale(const QLocale& locale) {
    QLocale::setDefault(locale);
    // Dates and times: the language, and its script where it is not the
    // language's usual one ("zh_Hant"); the region stays the time locale's.
    QString language = QLocale::languageToCode(locale.language());
    if (locale.script() != QLocale(locale.language()).script())
        language += u'_' + QLocale::scriptToCode(locale.script());
    setInterfaceLanguageOfTimes(language);
    UErrorCode status = U_ZERO_ERROR;
    // "pt_BR", "zh_CN": language and territory, as ICU names its locales.
    const QByteArray tag = locale.name().toLatin1();
    const icu::Locale icuLocale(tag.constData());
    if (!icuLocale.isBogus()) icu::Locale::setDefault(icuLocale, status);
    if (U_FAILURE(status) || icuLocale.isBogus()) {
        qCWarning(log::category("Locale"))
            << "ICU refused the interface locale" << tag.constData() << u_errorName(status);
        return false;
    }
    return true;
}

QString icuDefaultLocaleName() {
    return QString::fromLatin1(icu::Locale::getDefault().getName());
}

}  // namespace orvu
