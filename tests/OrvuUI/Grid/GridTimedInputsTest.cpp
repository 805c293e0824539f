/*
 * Checks the two things the grid's inputs work out by themselves: the geometry of the day columns,
 * and whether two sets of inputs are equal. The first test sets width, gutter and day count and
 * reads the column frames back; the second changes one thing at a time in a copy of a base week
 * and compares the copy with the base.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TimedGridFixture.h"

namespace orvu {
namespace {

using test::december;
using test::timedWeek;

// The column width is what the gutter leaves, divided by the days: (700 - 56) / 5 = 128.8, kept as
// a fraction. It never falls below 1 while there are days, so at width 40 the columns still start
// at 56 and run past the grid's width. Without days it is 0 and nothing is divided.
TEST(GridTimedInputs, ColumnsDivideTheWidthRightOfTheGutterWithoutRounding) {
    struct Case {
        const char* name;
        double width, gutter;
        int days;
        double columnWidth;
        QList<double> xs;
    };
    const Case cases[] = {
        {"700 / 56 / 7 days", 700, 56, 7, 92, {56, 148, 240, 332, 424, 516, 608}},
        {"fractional widths stay", 700, 56, 5, 128.8, {56, 184.8, 313.6, 442.4, 571.2}},
        {"one day takes the whole width", 700, 56, 1, 644, {56}},
        {"narrower than the gutter: 1-point columns", 40, 56, 3, 1, {56, 57, 58}},
        {"no days", 700, 56, 0, 0, {}},
    };
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek(14, c.days);
        inputs.width = c.width;
        inputs.gutterWidth = c.gutter;
        EXPECT_DOUBLE_EQ(inputs.columnWidth(), c.columnWidth) << c.name;
        EXPECT_EQ(inputs.height(), 1440) << c.name;
        const QList<QRectF> columns = inputs.columns();
        ASSERT_EQ(columns.size(), c.xs.size()) << c.name;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // Fractional positions such as 56 + 3 * 128.8 need not be exact in a double, hence the
            // tolerance.
            EXPECT_NEAR(columns[i].x(), c.xs[i], 1e-9) << c.name << " column " << i;
            EXPECT_EQ(columns[i].y(), 0) << c.name;
            EXPECT_DOUBLE_EQ(columns[i].width(), c.columnWidth) << c.name;
            EXPECT_EQ(columns[i].height(), 1440) << c.name;
        }
    }
    GridTimedInputs week = timedWeek();
    // The last column ends exactly at the grid's width, 608 + 92, so no gap is left at the right.
    EXPECT_DOUBLE_EQ(week.columns().last().right(), 700);
}

TEST(GridTimedInputs, EqualityComparesEveryFieldButTheDraftBlockColour) {
    GridTimedInputs base = timedWeek();
    // The base needs a draft block of its own, because two cases reach into it to change only its
    // colour or its title.
    base.draftBlock = GridTimedInputs::DraftBlock{base.days[1].day, QStringLiteral("Write"), QColor(Qt::red),
                                                  december(15, 9), december(15, 10)};
    struct Case {
        const char* name;
        std::function<void(GridTimedInputs&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"nothing changed", [](GridTimedInputs&) {}, true},
        {"the draft block's colour", [](GridTimedInputs& in) { in.draftBlock->color = QColor(Qt::blue); },
         true},
        {"the draft block's title",
         [](GridTimedInputs& in) { in.draftBlock->title = QStringLiteral("Read"); }, false},
        {"one day's out-of-office tint",
         [](GridTimedInputs& in) { in.days[2].outOfOfficeTint = QColor(Qt::gray); }, false},
        {"a ghost's colour",
         [](GridTimedInputs& in) {
             in.days[0].ghost = GridGhostInput{december(14, 9), december(14, 10), QColor(Qt::red)};
         },
         false},
        {"a selected slot appears",
         [](GridTimedInputs& in) {
             in.selectedSlot = GridTimedInputs::SelectedSlot{december(14), 3};
         },
         false},
        {"the drag's current y",
         [](GridTimedInputs& in) {
             in.dragCreate = GridTimedInputs::DragCreate{december(14), 10, 20};
         },
         false},
        {"a zone label", [](GridTimedInputs& in) { in.zoneLabels = {{QStringLiteral("9")}}; }, false},
        {"the elapsed wash", [](GridTimedInputs& in) { in.focusElapsedWash = true; }, false},
    };
    for (const auto& c : cases) {
        // A fresh copy per case keeps one change from leaking into the next.
        GridTimedInputs changed = base;
        c.change(changed);
        EXPECT_EQ(changed == base, c.equal) << c.name;
    }
    GridTimedInputs unmeasured = base;
    // NaN is unequal to itself, so inputs with such an hour height do not even equal themselves.
    // This also shows that equality compares the value and takes no shortcut for the same object.
    unmeasured.hourHeight = std::nan("");
    EXPECT_FALSE(unmeasured == unmeasured);
}

}  // namespace
}  // namespace orvu
