/*
 * Pins down two small conversions: a calendar id to a namespaced SHA-256 key, and measured seconds
 * to a whole count.
 */
#include <gtest/gtest.h>

#include <limits>

#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "OrvuCore/Focus/FocusSeconds.h"
#include "OrvuFoundation/Text/Hashing.h"

namespace orvu {
namespace {

TEST(FocusCalendarKey, TheKeyIsTheNamespacedDigestAndOnlyLowerCaseDigestsAreOpaque) {
    const QString key = FocusCalendarKey::opaque(QStringLiteral("primary"));
    EXPECT_EQ(key, text::sha256Hex(QStringLiteral("app.quillet.orvu.focus.calendar.v1:primary")));
    EXPECT_TRUE(FocusCalendarKey::isOpaque(key));
    EXPECT_FALSE(FocusCalendarKey::isOpaque(key.toUpper()));
    // A key is exactly 64 digits long, so 63 and 65 are both refused.
    EXPECT_FALSE(FocusCalendarKey::isOpaque(key.left(63)));
    EXPECT_FALSE(FocusCalendarKey::isOpaque(key + QLatin1Char('0')));
    EXPECT_FALSE(FocusCalendarKey::isOpaque(QStringLiteral("primary")));
    // A key stays a key, so the raw id and its key compare as one; upper-case
    // digits are an id like any other.
    EXPECT_EQ(FocusCalendarKey::opaque(key), key);
    EXPECT_NE(FocusCalendarKey::opaque(key.toUpper()), key.toUpper());
}

TEST(FocusSeconds, WholeSecondsRoundHalvesAwayFromZeroAndNeverGoBelowZero) {
    // Input that is not finite counts as nothing, and a finite value too large for qint64 is held
    // at its maximum. Both must be caught before the conversion, since casting such a double to an
    // integer is undefined in C++.
    const struct {
        double measured;
        qint64 counted;
    } rows[] = {{1499.5, 1500},
                {1499.4, 1499},
                {0.4, 0},
                {0.5, 1},
                {-3, 0},
                {std::numeric_limits<double>::quiet_NaN(), 0},
                {std::numeric_limits<double>::infinity(), 0},
                {1e300, std::numeric_limits<qint64>::max()}};
    for (const auto& row : rows) EXPECT_EQ(FocusSeconds::whole(row.measured), row.counted) << row.measured;
}

}  // namespace
}  // namespace orvu
