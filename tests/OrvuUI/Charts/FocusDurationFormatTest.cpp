/*
 * Pins down the short duration text, which turns a count of seconds into hours and minutes in the
 * words of a locale. Tables and extreme values fix the rounding, and the last test calls the
 * formatter from eight threads and compares their results with texts made beforehand on one
 * thread.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

#include "OrvuUI/Charts/FocusDurationFormat.h"

namespace orvu {
namespace {

TEST(FocusDurationFormat, ShortTextShowsHoursAndMinutesAndNeverIsEmpty) {
    struct Case {
        qint64 seconds;
        const char* expected;
    };
    // Seconds are rounded to whole minutes before the hours are split off. That is why 3599 gives
    // 1h and not 60m.
    const Case cases[] = {
        {0, "0m"},        {-5, "0m"},     {std::numeric_limits<qint64>::min(), "0m"},
        {29, "0m"},                        // rounds to no whole minute
        {30, "0m"},                        // half a minute rounds to the even 0
        {90, "2m"},                        // one and a half to the even 2
        {150, "2m"},      {3600, "1h"},    // the zero minutes are hidden
        {3599, "1h"},                      // 59.98 minutes carry into the hour
        {5400, "1h 30m"}, {90000, "25h"},  // hours never become days
        {2700, "45m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FocusDurationFormat::shortText(c.seconds, QStringLiteral("en_US")), QString(c.expected))
            << c.seconds;
    }
}

TEST(FocusDurationFormat, LargestCountStaysWhole) {
    const QString text =
        FocusDurationFormat::shortText(std::numeric_limits<qint64>::max(), QStringLiteral("en_US"));
    // The maximum is 2,562,047,788,015,215 hours, 30 minutes and 7 seconds, so both units must
    // appear; a negative or overflowed count would lose the hours.
    EXPECT_TRUE(text.endsWith(QStringLiteral("m"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("h "))) << text.toStdString();
}

TEST(FocusDurationFormat, UnitWordsFollowTheLocale) {
    EXPECT_NE(FocusDurationFormat::shortText(5400, QStringLiteral("de_DE")), QString());
    EXPECT_NE(FocusDurationFormat::shortText(5400, QStringLiteral("ja_JP")),
              FocusDurationFormat::shortText(5400, QStringLiteral("en_US")));
}

TEST(FocusDurationFormat, ThreadsFormattingAtOnceGetTheSameText) {
    const QString locales[] = {QStringLiteral("en_US"), QStringLiteral("fr_FR"), QStringLiteral("ja_JP")};
    std::vector<QString> expected;
    for (const QString& locale : locales) expected.push_back(FocusDurationFormat::shortText(5400, locale));
    // One counter per thread. Each thread writes only its own int, so the counters need no lock.
    std::vector<int> mismatches(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // The start is shifted by the thread number: at step 0, threads 0, 1 and 2 ask for
                // English, French and Japanese, so different locales are in use side by side.
                const std::size_t which = static_cast<std::size_t>((t + i) % 3);
                if (FocusDurationFormat::shortText(5400, locales[which]) != expected[which]) ++mismatches[t];
            }
        });
    }
    // All threads must be joined before the counters are read, and before the locals they captured
    // by reference go away.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

}  // namespace
}  // namespace orvu
