/*
 * Works out which locale dates and times follow, from the environment, and joins it with a
 * process-wide interface language. The language sits in a function-local static behind one mutex,
 * so a setter and readers on other threads do not touch the string at once. The joining function
 * takes both values as arguments and reads no shared state.
 */
#include "OrvuFoundation/Time/TimeLocale.h"

#include <unicode/locid.h>

#include <QtCore/QByteArray>
#include <mutex>

namespace orvu {

namespace {

std::mutex& languageMutex() {
    static std::mutex mutex;
    return mutex;
}

QString& interfaceLanguage() {
    static QString language;
    return language;
}

}  // namespace

QString systemTimeLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        // An empty variable counts as unset, so an empty LC_ALL falls through to LC_TIME.
        if (value.isEmpty()) continue;
        QString name = QString::fromLatin1(value);
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char('@')}) {
            const qsizetype at = name.indexOf(separator);
            if (at >= 0) name.truncate(at);
        }
        return name;
    }
    return {};
}

void setInterfaceLanguageOfTimes(const QString& language) {
    std::lock_guard lock(languageMutex());
    interfaceLanguage() = language;
}

QString interfaceLanguageOfTimes() {
    std::lock_guard lock(languageMutex());
    return interfaceLanguage();
}

QString timeLocaleInLanguage(const QString& timeLocale, const QString& language) {
    if (language.isEmpty()) return timeLocale;
    const icu::Locale spoken(language.toLatin1().constData());
    if (spoken.isBogus() || !*spoken.getLanguage()) return timeLocale;
    const icu::Locale time(timeLocale.toLatin1().constData());
    QByteArray region = time.isBogus() ? QByteArray() : QByteArray(time.getCountry());
    if (region.isEmpty()) {
        // Likely subtags fill in the usual region: "de" expands to de_Latn_DE, which yields DE.
        // Expanding a copy keeps the added script out of the name built below.
        icu::Locale likely(spoken);
        UErrorCode status = U_ZERO_ERROR;
        likely.addLikelySubtags(status);
        if (U_SUCCESS(status)) region = likely.getCountry();
    }
    QByteArray name(spoken.getLanguage());
    if (*spoken.getScript()) name += QByteArray("_") + spoken.getScript();
    if (!region.isEmpty()) name += "_" + region;
    return QString::fromLatin1(name);
}

}  // namespace orvu
