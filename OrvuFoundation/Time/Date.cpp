#include "OrvuFoundation/Time/Date.h"

#include "OrvuFoundation/Time/CivilDays.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace orvu {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool isLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned daysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `count` ASCII digits at `pos`; advances `pos` on success.
std::optional<int> readDigits(const QString& text, qsizetype& pos, int count) {
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text.at(pos + i).unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    pos += count;
    return value;
}

bool readLiteral(const QString& text, qsizetype& pos, char16_t expected) {
    if (pos >= text.size() || text.at(pos).unicode() != expected) return false;
    ++pos;
    return true;
}

QString twoDigits(unsigned value) {
    return QString::number(value).rightJustified(2, u'0');
}

}  // namespace

Date Date::fromQDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid()) throw std::invalid_argument("Date::fromQDateTime: invalid QDateTime");
    return fromUnixSeconds(static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

QDateTime Date::toQDateTime() const {
    const auto milliseconds = static_cast<qint64>(std::llround(unixSeconds() * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

QString Date::iso8601(bool withFractionalSeconds) const {
    // Whole milliseconds, truncated towards the past as the platform's formatter
    // does; rounding to microseconds first keeps 0.123 from printing as .122.
    const double microseconds = std::round(unixSeconds() * 1e6);
    const auto totalMilliseconds = static_cast<std::int64_t>(std::floor(microseconds / 1000.0));
    std::int64_t days = totalMilliseconds / (kSecondsPerDay * 1000);
    std::int64_t millisecondsOfDay = totalMilliseconds % (kSecondsPerDay * 1000);
    if (millisecondsOfDay < 0) {
        millisecondsOfDay += kSecondsPerDay * 1000;
        --days;
    }
    const CivilDate civil = civilFromDays(days);
    const auto secondsOfDay = static_cast<unsigned>(millisecondsOfDay / 1000);

    if (civil.year >= 0 && civil.year <= 9999) {
        // Four-digit years, the text of every instant a calendar holds, are
        // written digit by digit into one buffer.
        char16_t out[24];
        qsizetype length = 0;
        const auto put = [&](unsigned value, int digits) {
            for (int i = digits - 1; i >= 0; --i) {
                out[length + i] = static_cast<char16_t>(u'0' + value % 10);
                value /= 10;
            }
            length += digits;
        };
        put(static_cast<unsigned>(civil.year), 4);
        out[length++] = u'-';
        put(civil.month, 2);
        out[length++] = u'-';
        put(civil.day, 2);
        out[length++] = u'T';
        put(secondsOfDay / 3600, 2);
        out[length++] = u':';
        put(secondsOfDay / 60 % 60, 2);
        out[length++] = u':';
        put(secondsOfDay % 60, 2);
        if (withFractionalSeconds) {
            out[length++] = u'.';
            put(static_cast<unsigned>(millisecondsOfDay % 1000), 3);
        }
        out[length++] = u'Z';
        return QString(reinterpret_cast<const QChar*>(out), length);
    }
    QString text = QString::number(civil.year).rightJustified(4, u'0') % u'-' % twoDigits(civil.month) %
                   u'-' % twoDigits(civil.day) % u'T' % twoDigits(secondsOfDay / 3600) % u':' %
                   twoDigits(secondsOfDay / 60 % 60) % u':' % twoDigits(secondsOfDay % 60);
    if (withFractionalSeconds)
        text += u'.' % QString::number(millisecondsOfDay % 1000).rightJustified(3, u'0');
    text += u'Z';
    return text;
}

std::optional<Date> Date::fromIso8601(const QString& text) {
    qsizetype pos = 0;
    const auto year = readDigits(text, pos, 4);
    if (!year || !readLiteral(text, pos, u'-')) return std::nullopt;
    const auto month = readDigits(text, pos, 2);
    if (!month || !readLiteral(text, pos, u'-')) return std::nullopt;
    const auto day = readDigits(text, pos, 2);
    if (!day || !readLiteral(text, pos, u'T')) return std::nullopt;
    const auto hour = readDigits(text, pos, 2);
    if (!hour || !readLiteral(text, pos, u':')) return std::nullopt;
    const auto minute = readDigits(text, pos, 2);
    if (!minute || !readLiteral(text, pos, u':')) return std::nullopt;
    const auto second = readDigits(text, pos, 2);
    if (!second) return std::nullopt;

    if (*month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || static_cast<unsigned>(*day) > daysInMonth(*year, static_cast<unsigned>(*month)))
        return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    double fraction = 0.0;
    if (readLiteral(text, pos, u'.')) {
        // Digits beyond nanoseconds carry nothing a double could keep.
        const qsizetype start = pos;
        std::int64_t nanoseconds = 0;
        std::int64_t scale = 100000000;
        while (pos < text.size() && text.at(pos) >= u'0' && text.at(pos) <= u'9') {
            nanoseconds += (text.at(pos).unicode() - u'0') * scale;
            scale /= 10;
            ++pos;
        }
        if (pos == start) return std::nullopt;
        fraction = static_cast<double>(nanoseconds) / 1e9;
    }

    int offsetSeconds = 0;
    if (readLiteral(text, pos, u'Z')) {
        offsetSeconds = 0;
    } else if (pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        const int sign = text.at(pos) == u'-' ? -1 : 1;
        ++pos;
        const auto offsetHours = readDigits(text, pos, 2);
        if (!offsetHours) return std::nullopt;
        readLiteral(text, pos, u':');
        const auto offsetMinutes = readDigits(text, pos, 2);
        if (!offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59) return std::nullopt;
        offsetSeconds = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;

    const std::int64_t days =
        daysFromCivil(*year, static_cast<int>(*month), static_cast<int>(*day));
    const std::int64_t unixWholeSeconds =
        days * kSecondsPerDay + *hour * 3600 + *minute * 60 + *second - offsetSeconds;
    return fromUnixSeconds(static_cast<double>(unixWholeSeconds) + fraction);
}

}  // namespace orvu
