/*
 * Checks that columnWidth and columns split the width right of the time column evenly and stop at
 * zero when there is nothing to split.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OrvuUI/Grid/GridAllDayInputs.h"

namespace orvu {
namespace {

TEST(GridAllDayInputs, ColumnsDivideTheWidthRightOfTheTimeColumnAndNeverGoNegative) {
    struct Case {
        const char* name;
        int days;
        double width;
        double columnWidth;
    };
    const Case cases[] = {
        {"three days", 3, 352, 100},
        {"no days", 0, 352, 0},
        {"narrower than the time column", 2, 40, 0},
        {"a width that is not a number", 2, std::nan(""), 0},
    };
    for (const auto& c : cases) {
        // Three days get (352 - 52) / 3 = 100 each. Without usable width there is still one
        // rectangle per day, empty and at x 52.
        const GridAllDayInputs inputs{QList<GridAllDayDay>(c.days, GridAllDayDay{}), c.width, 52};
        EXPECT_EQ(inputs.columnWidth(), c.columnWidth) << c.name;
        const QList<QRectF> columns = inputs.columns();
        ASSERT_EQ(columns.size(), c.days) << c.name;
        for (int i = 0; i < c.days; ++i)
            EXPECT_EQ(columns[i], QRectF(52 + i * c.columnWidth, 0, c.columnWidth, 0)) << c.name;
    }
}

}  // namespace
}  // namespace orvu
