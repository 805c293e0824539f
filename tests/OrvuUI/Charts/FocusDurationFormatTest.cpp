#include <gtest/gtest.h>

#include <limits>

#include "OrvuUI/Charts/FocusDurationFormat.h"

namespace orvu {
namespace {

TEST(FocusDurationFormat, ShortTextShowsHoursAndMinutesAndNeverIsEmpty) {
    struct Case {
        qint64 seconds;
        const char* expected;
    };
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
    EXPECT_TRUE(text.endsWith(QStringLiteral("m"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("h "))) << text.toStdString();
}

TEST(FocusDurationFormat, UnitWordsFollowTheLocale) {
    EXPECT_NE(FocusDurationFormat::shortText(5400, QStringLiteral("de_DE")), QString());
    EXPECT_NE(FocusDurationFormat::shortText(5400, QStringLiteral("ja_JP")),
              FocusDurationFormat::shortText(5400, QStringLiteral("en_US")));
}

}  // namespace
}  // namespace orvu
