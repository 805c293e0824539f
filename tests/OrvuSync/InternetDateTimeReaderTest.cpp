#include <gtest/gtest.h>

#include "OrvuSync/InternetDateTimeReader.h"

namespace orvu {
namespace {

// 14 March 2025, 09:00:00 UTC.
constexpr double kNineUTC = 1741942800.0;

TEST(InternetDateTimeReader, EachFormReadsOnlyItsOwnFractionalSecondsRule) {
    struct Case {
        QString text;
        std::optional<double> withFraction, withoutFraction;  // unix seconds
    };
    const Case cases[] = {
        {"2025-03-14T09:00:00Z", std::nullopt, kNineUTC},
        {"2025-03-14T10:00:00+01:00", std::nullopt, kNineUTC},
        {"2025-03-14T09:00:00.250Z", kNineUTC + 0.25, std::nullopt},
        {"2025-03-14T04:00:00.5-05:00", kNineUTC + 0.5, std::nullopt},
        {"2025-03-14T09:00:00", std::nullopt, std::nullopt},  // no zone
        {"2025-03-14", std::nullopt, std::nullopt},
        {"2025-02-30T09:00:00Z", std::nullopt, std::nullopt},
        {"2025-03-14T09:00:00.Z", std::nullopt, std::nullopt},
        {"2025-03-14T09:00:00Z trailing", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    const auto fractional = InternetDateTimeReader::withFractionalSeconds();
    const auto plain = InternetDateTimeReader::withoutFractionalSeconds();
    for (const auto& c : cases) {
        const auto a = fractional.read(c.text);
        const auto b = plain.read(c.text);
        EXPECT_EQ(a.has_value(), c.withFraction.has_value()) << c.text.toStdString();
        EXPECT_EQ(b.has_value(), c.withoutFraction.has_value()) << c.text.toStdString();
        if (a && c.withFraction) {
            EXPECT_DOUBLE_EQ(a->unixSeconds(), *c.withFraction) << c.text.toStdString();
        }
        if (b && c.withoutFraction) {
            EXPECT_DOUBLE_EQ(b->unixSeconds(), *c.withoutFraction) << c.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace orvu
