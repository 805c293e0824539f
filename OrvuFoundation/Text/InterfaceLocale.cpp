#include "OrvuFoundation/Text/InterfaceLocale.h"

#include <unicode/locid.h>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

bool setDefaultInterfaceLocale(const QLocale& locale) {
    QLocale::setDefault(locale);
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
