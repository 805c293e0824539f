/*
 * Round-trips the grid element kinds through their raw strings and checks that near misses do not
 * parse.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Grid/GridElementKind.h"

namespace orvu {
namespace {

TEST(GridElementKind, RawValuesRoundTripAndOnlyExactNamesParse) {
    for (const GridElementKind kind : GridElementKinds::allCases)
        EXPECT_EQ(GridElementKinds::fromRawValue(GridElementKinds::rawValue(kind)), kind);
    EXPECT_EQ(GridElementKinds::rawValue(GridElementKind::timedTile), "timedTile");
    EXPECT_EQ(GridElementKinds::rawValue(GridElementKind::cellBackground), "cellBackground");
    // Lookup is case-sensitive and does not trim: the last string differs from a valid name by one
    // trailing space.
    for (const char* raw : {"TimedTile", "", "timedtile", "cellBackground "})
        EXPECT_FALSE(GridElementKinds::fromRawValue(QString::fromLatin1(raw))) << raw;
}

}  // namespace
}  // namespace orvu
