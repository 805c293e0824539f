/*
 * Turns RFC 3339 text into milliseconds since 1970 and back, with day counts as the step between.
 * The parser moves one cursor through the text, checks the ranges, then takes the offset off the
 * instant while keeping the date as it was written. The formatter splits an instant into a day and
 * a time of day, in UTC. Both directions rest on a pair of integer-only calendar functions that
 * are each other's inverse.
 */
#include "Support/FakeGoogle/Rfc3339.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace orvu::test::rfc3339 {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years run from March here, so a leap day comes last; 2025-01-15 counts as part of 2024.
    year -= month <= 2 ? 1 : 0;
    // An era is 400 years. Division truncates toward zero, so 399 is taken off first for negative
    // years: year -1 gives era -1 and yearOfEra 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the days in 400 years, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. That
    // date itself gives 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

CivilDate civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Leap days are taken out before dividing by 365. Day 1460, the leap day that ends the first
    // four years, gives 1459 / 365 = 3; undivided by this correction it would land in year 4.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const unsigned month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool isLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned daysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<Timestamp> parseRfc3339(const std::string& text) {
    std::size_t at = 0;
    // Reads exactly `count` digits and moves the cursor, or gives nothing and leaves the cursor
    // where it was.
    const auto digits = [&](std::size_t count) -> std::optional<int> {
        if (at + count > text.size()) return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text[at + i];
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        at += count;
        return value;
    };
    // The length passed to find leaves out the terminating zero, so a zero byte in the text never
    // matches.
    const auto literal = [&](const char* allowed) {
        if (at < text.size() && std::char_traits<char>::find(allowed, std::strlen(allowed), text[at])) {
            ++at;
            return true;
        }
        return false;
    };
    const auto year = digits(4);
    if (!year || !literal("-")) return std::nullopt;
    const auto month = digits(2);
    if (!month || !literal("-")) return std::nullopt;
    const auto day = digits(2);
    if (!day || !literal("Tt")) return std::nullopt;
    const auto hour = digits(2);
    if (!hour || !literal(":")) return std::nullopt;
    const auto minute = digits(2);
    if (!minute || !literal(":")) return std::nullopt;
    const auto second = digits(2);
    if (!second) return std::nullopt;
    // The month is checked before daysInMonth uses it as a table index. Second 60 is let through
    // for leap seconds, and 23:59:60 comes out as the same instant as 00:00:00 of the next day.
    if (*month < 1 || *month > 12 || *day < 1 ||
        static_cast<unsigned>(*day) > daysInMonth(*year, static_cast<unsigned>(*month)) || *hour > 23 ||
        *minute > 59 || *second > 60)
        return std::nullopt;
    int milliseconds = 0;
    if (literal(".")) {
        int fractionDigits = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // Digits past the third are read but dropped, not rounded: ".1239" gives 123. The loop
            // below pads short ones: ".5" gives 500.
            if (fractionDigits < 3) milliseconds = milliseconds * 10 + (text[at] - '0');
            ++fractionDigits;
            ++at;
        }
        if (fractionDigits == 0) return std::nullopt;
        for (int i = fractionDigits; i < 3; ++i) milliseconds *= 10;
    }
    int offsetMinutes = 0;
    if (!literal("Zz")) {
        if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
        const int sign = text[at] == '-' ? -1 : 1;
        ++at;
        const auto offsetHours = digits(2);
        if (!offsetHours || !literal(":")) return std::nullopt;
        const auto offsetMinutesPart = digits(2);
        if (!offsetMinutesPart || *offsetHours > 23 || *offsetMinutesPart > 59) return std::nullopt;
        // The sign covers the whole sum, so "-00:30" gives -30 although its hours are zero.
        offsetMinutes = sign * (*offsetHours * 60 + *offsetMinutesPart);
    }
    if (at != text.size()) return std::nullopt;
    const CivilDate written{*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day)};
    const std::int64_t days = daysFromCivil(written.year, written.month, written.day);
    // Local time is UTC plus the offset, so the offset is subtracted: 2025-03-04T00:30:00+02:00 is
    // 22:30 UTC on March 3, while `written` stays March 4.
    const std::int64_t seconds = days * 86400 + *hour * 3600 + *minute * 60 + *second - offsetMinutes * 60;
    return Timestamp{seconds * 1000 + milliseconds, written};
}

std::string formatInstant(std::int64_t epochMs) {
    std::int64_t days = epochMs / 86400000;
    std::int64_t msOfDay = epochMs % 86400000;
    // Division truncates toward zero, so instants before 1970 need a day borrowed: -1 becomes day
    // -1 and 86399999 ms, written 1969-12-31T23:59:59.999Z.
    if (msOfDay < 0) {
        msOfDay += 86400000;
        --days;
    }
    const CivilDate date = civilFromDays(days);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%03lldZ",
                  static_cast<long long>(date.year), date.month, date.day,
                  static_cast<long long>(msOfDay / 3600000), static_cast<long long>(msOfDay / 60000 % 60),
                  static_cast<long long>(msOfDay / 1000 % 60), static_cast<long long>(msOfDay % 1000));
    return text;
}

std::int64_t midnightOfWrittenDate(const Timestamp& timestamp) {
    const CivilDate& date = timestamp.writtenDate;
    return daysFromCivil(date.year, date.month, date.day) * 86400000;
}

}  // namespace orvu::test::rfc3339
