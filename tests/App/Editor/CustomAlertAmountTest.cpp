#include <gtest/gtest.h>

#include "orvu_Calendar/Editor/CustomAlertAmount.h"

namespace orvu {
namespace {

TEST(CustomAlertAmount, AcceptsWholeCountsUpToFourWeeksAndRefusesEverythingElse) {
    using U = ReminderIntervalUnit;
    struct Case {
        QString text;
        U unit;
        std::optional<qint64> minutes;
    };
    const Case cases[] = {
        {"10", U::minutes, 10},
        {"2", U::hours, 120},
        {"2", U::days, 2880},
        {"28", U::days, 40320},
        {"672", U::hours, 40320},
        {"0", U::days, 0},
        {"+5", U::minutes, 5},
        {"007", U::minutes, 7},
        {"29", U::days, std::nullopt},
        {"673", U::hours, std::nullopt},
        {"40321", U::minutes, std::nullopt},
        {"-5", U::minutes, std::nullopt},
        {"-0", U::minutes, 0},
        {" 5", U::minutes, std::nullopt},
        {"5 ", U::minutes, std::nullopt},
        {"5.5", U::minutes, std::nullopt},
        {"1,000", U::minutes, std::nullopt},
        {"five", U::minutes, std::nullopt},
        {"", U::minutes, std::nullopt},
        {"+", U::minutes, std::nullopt},
        {"-", U::minutes, std::nullopt},
        {"+-5", U::minutes, std::nullopt},
        {"++5", U::minutes, std::nullopt},
        {"0x10", U::minutes, std::nullopt},
        {"５", U::minutes, std::nullopt},  // a full-width digit is not ASCII
        {"٣", U::minutes, std::nullopt},
        // A count that fits alone but overflows times 1,440, and one that fits in no 64 bits.
        {"6405119470038039", U::days, std::nullopt},
        {"9223372036854775807", U::minutes, std::nullopt},
        {"99999999999999999999", U::minutes, std::nullopt},
        {"-9223372036854775808", U::hours, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomAlertAmount::minutes(c.text, c.unit), c.minutes)
            << c.text.toStdString() << " " << c.unit.rawValue().toStdString();
}

TEST(CustomAlertAmount, CountsReadSignedSixtyFourBitIntegersExactly) {
    EXPECT_EQ(CustomAlertAmount::count("9223372036854775807"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(CustomAlertAmount::count("-9223372036854775808"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(CustomAlertAmount::count("9223372036854775808"), std::nullopt);
    EXPECT_EQ(CustomAlertAmount::count("+0"), 0);
}

}  // namespace
}  // namespace orvu
