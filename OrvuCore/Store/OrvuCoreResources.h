#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

namespace orvu {

// The localised texts of the core module: Qt translation context "OrvuCore",
// keyed by the English text. A missing table or entry shows the English text;
// the module never stops for want of its resources.
class OrvuCoreResources {
public:
    static constexpr const char* kContext = "OrvuCore";

    // The text for the English key in the current locale.
    static QString text(const QString& englishKey);
    // A key holding one "%lld" placeholder, looked up, then the placeholder
    // replaced by `number` written plainly in the current locale's digits:
    // its minus sign, never a group separator ("1441 minutes before").
    static QString text(const QString& englishKey, qint64 number);
    // A key about `count` things, written with "%n" for the count ("%n seats"):
    // the language's singular or plural form for that count (the English
    // table's for English), "%n" written plainly ("1441 minutes before").
    static QString count(const QString& englishKey, qint64 count);

    // Loads the module's table "orvucore_<locale>.qm" from `directory` into the
    // application, once per process; later calls return the first answer.
    // Returns false, and logs, when no table opens: lookups then show English.
    static bool installTranslations(const QLocale& locale, const QString& directory);
};

}  // namespace orvu
