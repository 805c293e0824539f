#pragma once

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The focus figures of one report period (a day or a week): totals, chart
// buckets, counts and the split by calendar. A plain value: may be passed
// between threads. Records are equal when all their fields are equal.
//
// JSON form: one object per record with the field names as keys, instants as
// seconds since 2001 and the scope as "day" or "week". Every key is required
// when decoding except a calendar share's `calendarID`, `name` and `colorHex`,
// which are left out when absent.
struct FocusReportSummary {
    enum class Scope { day, week };

    // One slice of the period (an hour of a day, a day of a week); its
    // identity is its start.
    struct Bucket {
        Date start;
        qint64 focusSeconds = 0;
        qint64 breakSeconds = 0;

        json::Value toJson() const;
        // Throws json::DecodeError on a missing key or a wrong type.
        static Bucket fromJson(const json::Value& object, const QString& path = QString());
        bool operator==(const Bucket&) const = default;
    };

    // Focus seconds of one calendar; absent `calendarID` stands for sessions
    // without a calendar.
    struct CalendarShare {
        std::optional<QString> calendarID;
        std::optional<QString> name;
        std::optional<QString> colorHex;
        qint64 focusSeconds = 0;

        // `calendarID`, or the empty text when absent.
        QString id() const { return calendarID.value_or(QString()); }

        json::Value toJson() const;
        // Throws json::DecodeError on a missing key or a wrong type.
        static CalendarShare fromJson(const json::Value& object, const QString& path = QString());
        bool operator==(const CalendarShare&) const = default;
    };

    Scope scope = Scope::day;
    Date start;
    Date end;
    qint64 focusSeconds = 0;
    qint64 breakSeconds = 0;
    qint64 dailyFocusSeconds = 0;
    qint64 baselineAverageSeconds = 0;
    std::vector<Bucket> buckets;
    qint64 sessions = 0;
    qint64 interruptions = 0;
    qint64 cameBack = 0;
    qint64 tasksDone = 0;
    qint64 breaks = 0;
    std::vector<CalendarShare> calendars;

    // "day" or "week".
    static QString scopeRawValue(Scope scope);
    static std::optional<Scope> scopeFromRawValue(const QString& rawValue);

    // A period with every count and total 0 and no buckets or calendars.
    static FocusReportSummary empty(Scope scope, Date start, Date end);

    // How the daily figure compares with the baseline day, as a fraction (0.5
    // is half as much again); absent when the baseline is below one second.
    std::optional<double> changeFromAverage() const;

    json::Value toJson() const;
    // Throws json::DecodeError on a missing key, a wrong type or an unknown scope.
    static FocusReportSummary fromJson(const json::Value& object);

    bool operator==(const FocusReportSummary&) const = default;
};

}  // namespace orvu
