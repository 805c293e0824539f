#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// A geopolitical time zone ("Europe/Warsaw") or a fixed offset from GMT, with
// its offsets, daylight-saving rules and localised names. A value type: cheap
// to copy, immutable, safe to use from any thread. Two zones are equal when
// their identifiers are equal.
//
//   const auto warsaw = TimeZone::named("Europe/Warsaw");
//   int offset = warsaw->secondsFromGMT(Date::fromUnixSeconds(...));  // 3600 or 7200
class TimeZone {
public:
    // How a zone's name is written (the platform's name styles).
    enum class NameStyle {
        Standard,             // "Central European Standard Time"
        ShortStandard,        // "GMT+1"
        DaylightSaving,       // "Central European Summer Time"
        ShortDaylightSaving,  // "GMT+2"
        Generic,              // "Central European Time"
        ShortGeneric,         // "Poland Time" or a short generic form
    };

    // The zone with this identifier (any identifier the time-zone database
    // knows, including aliases such as "Asia/Calcutta", and "GMT+05:30"-style
    // custom offsets); nullopt for an unknown or empty identifier.
    static std::optional<TimeZone> named(const QString& identifier);
    // The name of the IANA time-zone database that `name` stands for, as
    // services that take only those names (Google Calendar) expect: `name`
    // itself when it is one (aliases such as "US/Eastern" included), the zone
    // a Windows zone name stands for ("Romance Standard Time" gives
    // "Europe/Paris"), else nullopt: custom offsets ("GMT+05:30"), the
    // three-letter names only ICU knows ("BST" is Dhaka there) and any other
    // text.
    static std::optional<QString> ianaIdentifier(const QString& name);
    // A fixed offset, east of GMT positive; nullopt beyond ±18 hours.
    static std::optional<TimeZone> fixedOffset(int secondsFromGMT);
    static TimeZone utc();  // identifier "GMT"
    // The name of the notification posted after the system's zone changed
    // (the views rebuild their days, the reminder planner plans again).
    static constexpr const char* kSystemTimeZoneDidChange = "NSSystemTimeZoneDidChangeNotification";

    // The system's zone (TZ or /etc/localtime, read at first use and again at
    // each resetSystemZone()), or the one set for testing. GMT when the system
    // names no zone the database knows.
    static TimeZone current();
    // Reads the system's zone again after the computer's zone may have changed:
    // the process's TZ when set, else `reported` (what the desktop's time
    // service names) when it names a known zone, else what /etc/localtime
    // says now. True when the system zone is now another one; nothing changes
    // (and false) when it is the same. Thread-safe.
    static bool resetSystemZone(const std::optional<QString>& reported = std::nullopt);
    // Replaces the answer of current() for the whole process; nullopt restores
    // the system zone. Tests only.
    static void setCurrentForTesting(std::optional<TimeZone> zone);

    // Identifiers of the regional zones ("Area/City", as the system's zone
    // list names them) that the database knows, sorted ascending.
    static QStringList knownIdentifiers();

    const QString& identifier() const { return m_identifier; }

    int secondsFromGMT(Date date) const;               // total offset at that instant
    double daylightSavingTimeOffset(Date date) const;  // seconds; 0 outside DST
    bool isDaylightSavingTime(Date date) const;
    // The next instant strictly after `date` at which the offset or the
    // daylight-saving flag changes; nullopt for a zone without transitions.
    std::optional<Date> nextTransition(Date after) const;

    // The short specific name at that instant in that locale ("EST", "GMT+1",
    // "GMT+5:30"); nullopt when the zone has none.
    std::optional<QString> abbreviation(Date date, const QString& locale = QString()) const;
    // The zone's name in a style; nullopt when the locale gives none. An empty
    // locale means the current locale.
    std::optional<QString> localizedName(NameStyle style, const QString& locale = QString()) const;

    bool operator==(const TimeZone& other) const { return m_identifier == other.m_identifier; }

private:
    struct Rules;
    TimeZone(QString identifier, std::shared_ptr<const Rules> rules);

    QString m_identifier;
    std::shared_ptr<const Rules> m_rules;
};

// The locale identifier ("en_US", "pl_PL") that formats and calendars use when
// none is given: the one set for testing, else the system's (LC_ALL, LC_TIME,
// LANG), with the C/POSIX locale reported as "en_US_POSIX", written in the
// interface language when one is chosen (timeLocaleInLanguage(): "de_US").
// Thread-safe.
QString currentLocaleIdentifier();
// Replaces currentLocaleIdentifier() for the whole process; nullopt restores it.
void setCurrentLocaleForTesting(std::optional<QString> locale);

}  // namespace orvu
