/*
 * Turns zone identifiers, dates and offsets into display text. Labels join a place name with a
 * short name, and each has a fallback that needs no locale data: the last piece of the identifier
 * for places, the offset form for short names. The place lookup keeps a name table per locale
 * behind a mutex; the other functions here hold no state.
 */
#include "OrvuFoundation/Time/TimeZoneLabel.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "OrvuFoundation/Text/IcuText.h"

namespace orvu {

namespace {

QString localeOrCurrent(const QString& locale) {
    return locale.isEmpty() ? currentLocaleIdentifier() : locale;
}

// ICU's exemplar city of a canonical zone in a locale; empty when it has
// none. One name table per locale, kept for the process; ICU's tables are
// not safe to share between threads, so every lookup holds the lock.
QString exemplarCity(const QString& identifier, const QString& locale) {
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<icu::TimeZoneNames>> tables;
    icu::UnicodeString canonical;
    UBool isSystemID = false;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(toIcu(identifier), canonical, isSystemID, status);
    // Name tables are keyed by canonical id, and a custom offset such as "GMT+05:30" is no system
    // zone, so it gets no city.
    if (U_FAILURE(status) || !isSystemID || canonical.isEmpty()) return {};

    std::lock_guard lock(mutex);
    std::shared_ptr<icu::TimeZoneNames>& table = tables[locale];
    if (!table) {
        UErrorCode created = U_ZERO_ERROR;
        table.reset(icu::TimeZoneNames::createInstance(icu::Locale(locale.toUtf8().constData()), created));
        // A failed table is left null in the map, so the next call for this locale tries again.
        if (U_FAILURE(created)) table.reset();
        if (!table) return {};
    }
    icu::UnicodeString city;
    table->getExemplarLocationName(canonical, city);
    return fromIcu(city);
}

}  // namespace

QString TimeZoneLabel::placeName(const QString& identifier, const QString& locale) {
    if (const QString city = exemplarCity(identifier, localeOrCurrent(locale)); !city.isEmpty()) return city;
    if (!identifier.contains(u'/')) return identifier;
    const QStringList pieces = identifier.split(u'/', Qt::SkipEmptyParts);
    // An identifier of slashes alone, such as "/", leaves no last piece to take.
    if (pieces.isEmpty()) return identifier;
    return QString(pieces.last()).replace(u'_', u' ');
}

QString TimeZoneLabel::shortName(const TimeZone& zone, Date date, const QString& locale) {
    const std::optional<QString> name = zone.abbreviation(date, localeOrCurrent(locale));
    if (name && !name->isEmpty()) return *name;
    return TimeZoneLabel::offsetName(zone.secondsFromGMT(date));
}

QString TimeZoneLabel::label(const QString& identifier, Date date, const QString& locale) {
    const std::optional<TimeZone> zone = TimeZone::named(identifier);
    if (!zone) return placeName(identifier, locale);
    const QString shortText = shortName(*zone, date, locale);
    const QString place = identifier.contains(u'/') ? placeName(identifier, locale) : QString();
    // Equal texts are written once, so a label does not repeat itself in parentheses.
    if (place.isEmpty() || place == shortText) return shortText;
    return place + QStringLiteral(" (") + shortText + u')';
}

QString TimeZoneLabel::offsetName(int secondsEastOfGMT) {
    if (secondsEastOfGMT == 0) return QStringLiteral("GMT");
    // The sign is written apart, so the divisions work on the magnitude: -12600 seconds gives 3
    // hours and 1800 / 60 = 30 minutes, "GMT-3:30". Leftover seconds are dropped.
    const int magnitude = std::abs(secondsEastOfGMT);
    QString text =
        QStringLiteral("GMT") + (secondsEastOfGMT < 0 ? u'-' : u'+') + QString::number(magnitude / 3600);
    if (const int minutes = magnitude % 3600 / 60; minutes != 0)
        text += u':' + QString::number(minutes).rightJustified(2, u'0');
    return text;
}

QString TimeZoneLabel::paddedOffsetName(int secondsEastOfGMT) {
    // Zero counts as positive here and gets a plus sign, unlike the bare "GMT" of offsetName().
    const int magnitude = std::abs(secondsEastOfGMT);
    return QStringLiteral("GMT") + (secondsEastOfGMT < 0 ? u'-' : u'+') +
           QString::number(magnitude / 3600).rightJustified(2, u'0') + u':' +
           QString::number(magnitude % 3600 / 60).rightJustified(2, u'0');
}

}  // namespace orvu
