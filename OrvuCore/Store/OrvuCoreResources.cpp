/*
 * Looks up the module's texts under one translation context and inserts numbers into them. Lookups
 * work without installTranslations, which only adds a table to the application.
 */
#include "OrvuCore/Store/OrvuCoreResources.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <algorithm>
#include <climits>
#include <mutex>

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

QString OrvuCoreResources::text(const QString& englishKey) {
    return localized(kContext, englishKey);
}

QString OrvuCoreResources::text(const QString& englishKey, qint64 number) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString result = localized(kContext, englishKey);
    // Replaced after the lookup, so a translation can put the number where its grammar needs it.
    result.replace(QStringLiteral("%lld"), locale.toString(number));
    return result;
}

QString OrvuCoreResources::count(const QString& englishKey, qint64 count) {
    // The count is passed on as an int, so larger values are held at the limit: 3000000000 becomes
    // 2147483647.
    return localizedCount(kContext, englishKey, int(std::clamp<qint64>(count, INT_MIN, INT_MAX)));
}

bool OrvuCoreResources::installTranslations(const QLocale& locale, const QString& directory) {
    static std::once_flag once;
    static bool installed = false;
    // A failed first call is final too, even one made before the application object exists; later
    // arguments are ignored.
    std::call_once(once, [&] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (QCoreApplication::instance() &&
            translator->load(locale, QStringLiteral("orvucore"), QStringLiteral("_"), directory)) {
            QCoreApplication::installTranslator(translator);
            installed = true;
            return;
        }
        delete translator;
        qCInfo(log::category("OrvuCore"))
            << "No OrvuCore translation table for" << locale.name() << "; showing English texts";
    });
    return installed;
}

}  // namespace orvu
