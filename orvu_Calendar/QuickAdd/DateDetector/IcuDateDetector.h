#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"

namespace orvu {

struct DateDetectorPatterns;

// The date detector of quick add on Linux: reads the earliest date or time
// written in a sentence in any of the fifteen languages of the word tables
// (DateWordTables): weekday names and their inflections, "<day> <month>" and
// "<month> <day>" with an optional year, CJK dates ("3月10日", "3월 10일"),
// numeric dates in the locale's order and ISO dates, relative day words,
// clock times with each language's marker and time ranges. A date and a time
// next to each other, in either order and with the language's connecting
// words, are one match. A weekday names its next occurrence (today's weekday
// is a week ahead); a day and month without a year that has passed names next
// year's; a time without a day is today's.
//
// A time counts only with a marker ("at 9", "o 9", "9h", "9時", "9:30",
// "9am"); bare numbers are no time. The patterns are compiled once per process
// and shared by every detector; a search that runs past its time limit is no
// match. Linear in the sentence's length; any thread.
//
//   IcuDateDetector detector("pl_PL");
//   auto found = detector.firstMatch("obiad w piątek o 13", now, zone);  // "w piątek o 13"
class IcuDateDetector final : public DateDetector {
public:
    // `locale` orders numeric dates: "3/10" is 10 March in "pl_PL", 3 October
    // in "en_US". An empty locale means currentLocaleIdentifier().
    explicit IcuDateDetector(const QString& locale = QString());

    std::optional<DetectedDate> firstMatch(const QString& sentence, Date reference,
                                           const TimeZone& zone) const override;

    // Every weekday and month name the detector reads (case-folded, from the
    // symbols and the tables), for the checks that go over each entry.
    static QStringList weekdayNames();
    static QStringList monthNames();

    enum class NumericOrder { MonthDayYear, DayMonthYear, YearMonthDay };
    NumericOrder numericOrder() const { return m_order; }

private:
    NumericOrder m_order;
    std::shared_ptr<const DateDetectorPatterns> m_patterns;
};

}  // namespace orvu
