#include <gtest/gtest.h>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"

namespace orvu {
namespace {

// The same seconds in two locales: digits and separators stay the clock's,
// unit words follow the locale.
TEST(PomodoroTexts, RemainingTimeReadsAsAClockAndAsRoundedMinutesInEachLocale) {
    const struct {
        const char* locale;
        qint64 seconds;
        const char* exact;
        const char* approximate;
    } cases[] = {
        {"en_US", 3599, "59:59", "~1 hr"},
        {"en_US", 3600, "1:00:00", "~1 hr"},
        {"en_US", 3601, "1:00:01", "~1 hr, 1 min"},
        {"en_US", -3, "0:00", "<1 min"},
        {"en_US", 59, "0:59", "<1 min"},
        {"en_US", 60, "1:00", "~1 min"},
        {"en_US", 61, "1:01", "~2 min"},
        {"en_US", 1500, "25:00", "~25 min"},
        {"en_US", 6000, "1:40:00", "~1 hr, 40 min"},
        {"de_DE", 3599, "59:59", "~1 Std."},
        {"de_DE", 3600, "1:00:00", "~1 Std."},
        {"de_DE", -3, "0:00", "<1 min"},
        {"de_DE", 1500, "25:00", "~25 Min."},
        {"de_DE", 6000, "1:40:00", "~1 Std., 40 Min."},
    };
    for (const auto& c : cases) {
        const QString locale = QString::fromLatin1(c.locale);
        EXPECT_EQ(PomodoroTexts::exactTime(c.seconds, locale), QString::fromUtf8(c.exact))
            << c.locale << " " << c.seconds;
        EXPECT_EQ(PomodoroTexts::approximateTime(c.seconds, locale), QString::fromUtf8(c.approximate))
            << c.locale << " " << c.seconds;
    }
}

TEST(PomodoroTexts, ALengthIsSpelledOutInWholeMinutesRoundedUpAndNeverBelowOne) {
    const struct {
        const char* locale;
        qint64 seconds;
        const char* text;
    } cases[] = {
        {"en_US", -5, "1 minute"},  {"en_US", 0, "1 minute"},      {"en_US", 1, "1 minute"},
        {"en_US", 61, "2 minutes"}, {"en_US", 3600, "1 hour"},     {"en_US", 3900, "1 hour, 5 minutes"},
        {"de_DE", 0, "1 Minute"},   {"de_DE", 1500, "25 Minuten"}, {"de_DE", 3900, "1 Stunde, 5 Minuten"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PomodoroTexts::duration(c.seconds, QString::fromLatin1(c.locale)),
                  QString::fromUtf8(c.text))
            << c.locale << " " << c.seconds;
}

TEST(PomodoroTexts, OvertimeIsShownFromTheFirstWholeMinute) {
    const struct {
        qint64 seconds;
        std::optional<QString> text;
    } cases[] = {
        {-1, std::nullopt},
        {59, std::nullopt},
        {60, QStringLiteral("+1 min over")},
        {119, QStringLiteral("+1 min over")},
        {120, QStringLiteral("+2 min over")},
        {1799, QStringLiteral("+29 min over")},
    };
    for (const auto& c : cases) EXPECT_EQ(PomodoroTexts::overtime(c.seconds), c.text) << c.seconds;
}

TEST(PomodoroTexts, TheTrayFormCountsMinutesPastAnHour) {
    const struct {
        qint64 seconds;
        const char* text;
    } cases[] = {
        {3599, "59:59"}, {0, "00:00"}, {-7, "00:00"}, {6000, "100:00"}, {65, "01:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PomodoroTexts::minutesSeconds(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

}  // namespace
}  // namespace orvu
