/*
 * Checks the background elements of one column of the timed grid: tints, hour lines, the selected
 * hour slot and the washes. A typical test takes the inputs of `timedWeek`, changes the fields it
 * is about, has one column built by `background` and picks an element by its id, which ends in the
 * column index. An element's frame is in grid coordinates, its shape's rectangle in coordinates of
 * the element itself. In the fixture the gutter is 56 points wide, a column 92 and an hour 60
 * points tall, so column i starts at 56 + 92 * i.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OrvuUI/Grid/GridColumnBackground.h"
#include "TimedGridFixture.h"

namespace orvu {
namespace {

using test::december;
using test::ids;
using test::timedStyle;
using test::timedWeek;
using test::utcCalendar;

// The first part has to be a GridShape, as std::get throws std::bad_variant_access for another
// alternative. The result refers into `element`, so the element must outlive it; the tests
// therefore keep what `find` returns in a variable.
const GridShape& shapeOf(const GridElement& element) {
    return std::get<GridShape>(element.parts.at(0));
}

// Whether the column is today is worked out here from `inputs.now`, so a test that moves `now`
// changes that argument too. The frame is taken from `inputs.columns()` at each call, which lets a
// test alter the width first.
QList<GridElement> background(const GridTimedInputs& inputs, qsizetype i, const GridStyle& style) {
    const GregorianCalendar calendar = utcCalendar();
    return GridColumnBackground::elements(inputs.days[i], i,
                                          calendar.isDateInSameDay(inputs.days[i].day, inputs.now),
                                          inputs.columns()[i], inputs, style, calendar);
}

// Returns a copy, because callers pass the temporary list from `background` and a pointer into it
// would dangle. An empty optional means that no element has the id.
std::optional<GridElement> find(const QList<GridElement>& elements, const QString& id) {
    for (const GridElement& e : elements)
        if (e.id == id) return e;
    return std::nullopt;
}

TEST(GridColumnBackground, WeekendTintsLieUnderSaturdayAndSundayWhicheverDayTheWeekStarts) {
    const auto style = timedStyle();
    struct Case {
        const char* name;
        int firstDay;
        QList<qsizetype> tinted;
    };
    // The 19th is a Saturday: column 6 when the week starts on the 13th, column 5 when it starts
    // on the 14th, with Sunday the 20th after it.
    const Case cases[] = {
        {"Sunday 13 to Saturday 19", 13, {0, 6}},
        {"Monday 14 to Sunday 20", 14, {5, 6}},
    };
    for (const auto& c : cases) {
        const GridTimedInputs inputs = timedWeek(c.firstDay);
        QList<qsizetype> tinted;
        for (qsizetype i = 0; i < inputs.days.size(); ++i) {
            // Weekdays are looked up as well, so a tint under one of them would add its index to
            // `tinted` and fail the comparison after the loop.
            const auto tint = find(background(inputs, i, *style), "tint-weekend-" + QString::number(i));
            if (!tint) continue;
            tinted.append(i);
            EXPECT_EQ(tint->kind, GridElementKind::tint) << c.name;
            EXPECT_EQ(tint->frame, inputs.columns()[i]) << c.name;
            EXPECT_EQ(shapeOf(*tint).rect, QRectF(0, 0, 92, 1440)) << c.name;
            EXPECT_EQ(shapeOf(*tint).fill, style->colors().weekendTint) << c.name;
        }
        EXPECT_EQ(tinted, c.tinted) << c.name;
    }
    // The phone draws this tint as a faint share of the label colour instead of `weekendTint`.
    // Column 0 of the week from the 13th is the Sunday.
    const auto phone = timedStyle(GridIdiom::phone);
    const auto tint = find(background(timedWeek(13), 0, *phone), "tint-weekend-0");
    ASSERT_TRUE(tint);
    EXPECT_EQ(shapeOf(*tint).fill, phone->colors().label.opacity(0.025));
}

TEST(GridColumnBackground, SelectedDayIsTintedOnlyInDesktopGridsOfSeveralDaysAndNotOnToday) {
    struct Case {
        const char* name;
        int days;
        GridIdiom idiom;
        // The times of day differ from the noon of the column's day, so the first case holds only
        // if calendar days are compared and not instants.
        Date selected;
        bool tinted;
    };
    // Column 1 is Tuesday the 15th; today is the 17th.
    const Case cases[] = {
        {"week, selected Tuesday", 7, GridIdiom::desktop, december(15, 20), true},
        {"week, another day selected", 7, GridIdiom::desktop, december(16, 9), false},
        {"phone never", 7, GridIdiom::phone, december(15, 9), false},
        {"a one-day grid never", 1, GridIdiom::desktop, december(15, 9), false},
    };
    for (const auto& c : cases) {
        const auto style = timedStyle(c.idiom);
        // A one-day grid starts on the 15th, so its sole column is the selected day. The tint is
        // then absent because of the number of days and not because another day is selected.
        GridTimedInputs inputs = timedWeek(c.days == 1 ? 15 : 14, c.days);
        inputs.selectedDate = c.selected;
        const qsizetype i = c.days == 1 ? 0 : 1;
        const auto tint = find(background(inputs, i, *style), "tint-selected-" + QString::number(i));
        EXPECT_EQ(tint.has_value(), c.tinted) << c.name;
        if (tint) {
            EXPECT_EQ(shapeOf(*tint).fill, style->colors().accent.opacity(0.03)) << c.name;
        }
    }
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek();
    // Makes the 17th, column 3, both selected and today.
    inputs.selectedDate = inputs.now;
    EXPECT_FALSE(find(background(inputs, 3, *style), "tint-selected-3")) << "today is not tinted as selected";
}

TEST(GridColumnBackground, HourLinesRunAcrossTheColumnAtEveryHourButTheBottomEdge) {
    for (const GridIdiom idiom : {GridIdiom::desktop, GridIdiom::phone}) {
        const auto style = timedStyle(idiom);
        const GridTimedInputs inputs = timedWeek();
        const auto grid = find(background(inputs, 2, *style), "grid-2");
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->kind, GridElementKind::hourGrid);
        EXPECT_EQ(grid->frame, QRectF(240, 0, 92, 1440));
        const auto& lines = std::get<GridLines>(grid->parts.at(0));
        // Two points make a line, so 48 points are 24 lines and hour h has entries 2h and 2h + 1.
        // The last line, hour 23, lies at 23 * 60 = 1380, and none is drawn at 1440. The check is
        // fatal since entries up to 47 are read below.
        ASSERT_EQ(lines.segments.size(), 48);
        EXPECT_EQ(lines.segments[0], QPointF(0, 0));
        EXPECT_EQ(lines.segments[1], QPointF(92, 0));
        EXPECT_EQ(lines.segments[46], QPointF(0, 1380));
        EXPECT_EQ(lines.segments[47], QPointF(92, 1380));
        EXPECT_EQ(lines.width, style->metrics().hourLineWidth);
        EXPECT_EQ(lines.color, idiom == GridIdiom::phone ? style->colors().label.opacity(0.08)
                                                         : style->colors().separator);
    }
}

TEST(GridColumnBackground, SelectedHourIsInsetOnePointFromItsCell) {
    const auto style = timedStyle();
    struct Case {
        const char* name;
        Date slotDay;
        int hour;
        std::optional<QRectF> frame;
    };
    // The cell of hour 9 in column 1 starts at x 56 + 92 = 148 and y 9 * 60 = 540. One point
    // inside gives 149 and 541, with a width of 92 - 2 = 90. The height loses only one point, so
    // the slot still ends at 600 with its cell. The first case gives the day as 23:00 to show that
    // the hour comes from `hour` alone.
    const Case cases[] = {
        {"hour 0 starts at y 1, one point shorter than an hour", december(15, 23), 0, QRectF(149, 1, 90, 59)},
        {"hour 9", december(15), 9, QRectF(149, 541, 90, 59)},
        {"another day's slot", december(16), 9, std::nullopt},
    };
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek();
        inputs.selectedSlot = GridTimedInputs::SelectedSlot{c.slotDay, c.hour};
        const auto slot = find(background(inputs, 1, *style), "slot-1");
        ASSERT_EQ(slot.has_value(), c.frame.has_value()) << c.name;
        if (!slot) continue;
        EXPECT_EQ(slot->frame, *c.frame) << c.name;
        EXPECT_EQ(shapeOf(*slot).form, GridShape::Form(GridShape::RoundedRect{4})) << c.name;
        EXPECT_EQ(shapeOf(*slot).rect, QRectF(0, 0, 90, 59)) << c.name;
        EXPECT_EQ(shapeOf(*slot).fill, style->colors().accent.opacity(0.08)) << c.name;
    }
}

TEST(GridColumnBackground, OutOfOfficeWashIsInsetTwoPointsAndStrongerInTheDarkScheme) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const auto style = timedStyle(GridIdiom::desktop, scheme);
        GridTimedInputs inputs = timedWeek();
        inputs.days[1].outOfOfficeTint = QColor(200, 40, 40);
        const auto wash = find(background(inputs, 1, *style), "tint-ooo-1");
        ASSERT_TRUE(wash);
        // Only the sides are inset: 148 + 2 = 150 and 92 - 2 * 2 = 88, while the height stays that
        // of the whole day.
        EXPECT_EQ(wash->frame, QRectF(150, 0, 88, 1440));
        EXPECT_EQ(shapeOf(*wash).rect, QRectF(0, 0, 88, 1440));
        EXPECT_EQ(shapeOf(*wash).fill,
                  style->color(QColor(200, 40, 40)).opacity(scheme == ColorScheme::dark ? 0.2 : 0.12));
        EXPECT_FALSE(find(background(inputs, 2, *style), "tint-ooo-2"));
    }
    // Seven days in 3 points beside the gutter: columns narrower than the
    // insets get an empty wash and slot, never a negative width.
    const auto style = timedStyle();
    GridTimedInputs narrow = timedWeek();
    // A column is now 3 / 7, about 0.43 points wide. Taking 4 points off for the wash or 2 for the
    // slot would go below zero without a lower limit.
    narrow.width = narrow.gutterWidth + 3;
    narrow.days[1].outOfOfficeTint = QColor(200, 40, 40);
    narrow.selectedSlot = GridTimedInputs::SelectedSlot{narrow.days[1].day, 9};
    for (const char* id : {"tint-ooo-1", "slot-1"}) {
        const auto element = find(background(narrow, 1, *style), id);
        ASSERT_TRUE(element) << id;
        EXPECT_GE(element->frame.width(), 0) << id;
        EXPECT_GE(shapeOf(*element).rect.width(), 0) << id;
    }
}

TEST(GridColumnBackground, ElapsedWashCoversThePartOfEachDayBeforeNow) {
    const auto style = timedStyle();
    struct Case {
        const char* name;
        qsizetype column;
        std::optional<double> height;
    };
    // Now is Thursday the 17th (column 3) at 12:00.
    const Case cases[] = {
        {"today down to noon", 3, 720},
        {"a past day whole", 1, 1440},
        {"tomorrow not at all", 4, std::nullopt},
    };
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek();
        inputs.focusElapsedWash = true;
        const QString id = "focus-elapsed-" + QString::number(c.column);
        const auto wash = find(background(inputs, c.column, *style), id);
        ASSERT_EQ(wash.has_value(), c.height.has_value()) << c.name;
        if (!wash) continue;
        // For today the height is 12 * 60 = 720, in a column that starts at 56 + 92 * 3 = 332.
        EXPECT_EQ(wash->frame, QRectF(56 + 92 * c.column, 0, 92, *c.height)) << c.name;
        EXPECT_EQ(shapeOf(*wash).fill, style->colors().canvas.opacity(0.6)) << c.name;
        inputs.focusElapsedWash = false;
        EXPECT_FALSE(find(background(inputs, c.column, *style), id)) << c.name << ": wash off";
    }
    GridTimedInputs unmeasured = timedWeek();
    unmeasured.focusElapsedWash = true;
    // NaN is neither below, above nor equal to any number, so a test such as `height <= 0` does
    // not catch it.
    unmeasured.hourHeight = std::nan("");
    EXPECT_FALSE(find(background(unmeasured, 1, *style), "focus-elapsed-1"))
        << "a NaN hour height washes nothing";
}

TEST(GridColumnBackground, ElementsComeInLayerOrderAndNoneIsInteractive) {
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek(13);  // Saturday the 19th is column 6
    inputs.selectedDate = december(19);
    inputs.selectedSlot = GridTimedInputs::SelectedSlot{december(19), 8};
    inputs.days[6].outOfOfficeTint = QColor(Qt::gray);
    inputs.focusElapsedWash = true;
    inputs.now = december(19, 6);
    const GregorianCalendar calendar = utcCalendar();
    // Called directly because `background` would see that `now` is on the 19th and pass true for
    // today. The selected-day tint would then be left out and the list could not show all six
    // layers.
    const auto elements = GridColumnBackground::elements(inputs.days[6], 6, false, inputs.columns()[6],
                                                         inputs, *style, calendar);
    EXPECT_EQ(ids(elements), QStringList({"tint-weekend-6", "tint-selected-6", "grid-6", "slot-6",
                                          "tint-ooo-6", "focus-elapsed-6"}));
    for (const GridElement& e : elements) {
        EXPECT_FALSE(e.isInteractive) << e.id.toStdString();
        EXPECT_EQ(e.alpha, 1) << e.id.toStdString();
        EXPECT_EQ(e.alphaMode, GridAlphaMode::perPart) << e.id.toStdString();
    }
}

}  // namespace
}  // namespace orvu
