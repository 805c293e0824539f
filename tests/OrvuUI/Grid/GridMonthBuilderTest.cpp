/*
 * Tests GridMonthBuilder from its arithmetic up to whole scenes: how many event rows a height
 * holds, which row a y coordinate hits, and which elements build() makes for a week. Inputs come
 * from local helpers, which fill a day with numbered events and pack days into a week; the style
 * comes from the shared fixtures. Scenes are then read back by element id, and in some tests the
 * order of the ids is checked as well. Most scenes hold one cell 100 points wide and 120 tall, so
 * the expected rectangles can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "MonthFixtures.h"
#include "OrvuUI/Grid/GridMonthBuilder.h"

namespace orvu {
namespace {

using test::december;
using test::event;
using test::ids;
using test::partsOf;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Event i lasts one hour from 9 + i o'clock and gets the id event-i, so day(15, 2) holds event-0
// at 9 and event-1 at 10. Numbering restarts for each day: when two days of one week have events,
// their ids repeat, and looking one up by id no longer tells the days apart.
GridMonthDay day(int dayOfMonth, int events = 0) {
    GridMonthDay d;
    d.date = december(dayOfMonth);
    for (int i = 0; i < events; ++i) {
        CalendarEventTilePresentation p = event(december(dayOfMonth, 9 + i), december(dayOfMonth, 10 + i));
        p.id = QStringLiteral("event-") + QString::number(i);
        d.events.append(test::row(p, d.date));
    }
    return d;
}

// The row budget is passed in and not derived from the height. The defaults agree with each other:
// 120 points hold three rows by maxVisibleEvents with the desktop metrics.
GridMonthWeekInputs week(QList<GridMonthDay> days, double width = 700, double rowHeight = 120, int max = 3) {
    return GridMonthWeekInputs{std::move(days), width, rowHeight, max};
}

class GridMonthBuilderTest : public test::EnglishTextsTest {
protected:
    GridMonthBuilderTest() : EnglishTextsTest(TimeZone::utc()) {}

    const GregorianCalendar calendar = test::utcCalendar();
    const GridMetrics& desktop = GridMetrics::desktop();
};

// A height of 120 leaves 70, or three and a half rows, so the result is 3; 90 leaves exactly two,
// and 89.9 drops to 1. The floor of 1 also covers zero, negative and non-finite heights. The
// finite 1e300 must saturate at the largest int, because converting a double outside int's range
// is undefined behaviour in C++.
TEST_F(GridMonthBuilderTest, MaxVisibleEventsCountsWholeRowsAndIsAtLeastOne) {
    struct Case {
        double rowHeight;
        int rows;
    };
    // 50 points go to the number, the more label and the bottom; rows are 20.
    const Case cases[] = {
        {120, 3},
        {60, 1},
        {90, 2},
        {89.9, 1},
        {130, 4},
        {0, 1},
        {-500, 1},
        {kNaN, 1},
        {kInfinity, 1},
        {-kInfinity, 1},
        {1e300, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridMonthBuilder::maxVisibleEvents(c.rowHeight, desktop), c.rows) << c.rowHeight;

    // With no row height the division has no usable result: 70 / 0 is infinite and, at 50 points,
    // 0 / 0 is NaN. Both have to end at one row.
    GridMetrics flat = desktop;
    flat.monthRowHeight = 0;
    EXPECT_EQ(GridMonthBuilder::maxVisibleEvents(120, flat), 1);
    EXPECT_EQ(GridMonthBuilder::maxVisibleEvents(50, flat), 1);
}

// Row n starts at 27 + 21n, made of a 20-point row and 1 point of spacing. So 47.5 lies in the gap
// under row 0 and still hits it, while 68, just under the last of two rows, hits nothing.
TEST_F(GridMonthBuilderTest, RowIndexCountsTheSpacingBelowARowToItAndNothingOutsideTheRows) {
    EXPECT_EQ(GridMonthBuilder::rowOriginY(0, desktop), 27);
    EXPECT_EQ(GridMonthBuilder::rowOriginY(2, desktop), 69);
    struct Case {
        double y;
        int count;
        std::optional<int> index;
    };
    const Case cases[] = {
        {27, 2, 0},
        {47.5, 2, 0},
        {48, 2, 1},
        {67.9, 2, 1},
        {26, 2, std::nullopt},
        {68, 2, std::nullopt},
        {27, 0, std::nullopt},
        {27, -1, std::nullopt},
        {kNaN, 2, std::nullopt},
        {kInfinity, 2, std::nullopt},
        {-kInfinity, 2, std::nullopt},
        {1e9, std::numeric_limits<int>::max(), 47619046},
    };
    // For y 1e9, (1e9 - 27) / 21 is about 47619046.3, hence that index. The rows of that case
    // would reach down over 45 billion points, more than a 32-bit int holds, so their lower bound
    // needs a wider type.
    for (const auto& c : cases)
        EXPECT_EQ(GridMonthBuilder::rowIndex(c.y, c.count, desktop), c.index) << c.y << " of " << c.count;

    // Zero height and spacing make the distance between rows zero, so there is no index to
    // compute, even though 30 lies below the first row's origin.
    GridMetrics flat = desktop;
    flat.monthRowHeight = 0;
    flat.monthRowSpacing = 0;
    EXPECT_EQ(GridMonthBuilder::rowIndex(30, 2, flat), std::nullopt);
}

// The cell's date is midnight UTC, still 14:00 on the 14th in Honolulu, so the zone changes the
// weekday and date in the label. The calendar is created with en_US in every case, which shows
// that the language comes from the current locale instead. The last case repeats the first, so a
// label format kept from the previous zone would show up there.
TEST_F(GridMonthBuilderTest, CellLabelsFollowTheCurrentLocaleAndTheCalendarsZoneFromBuildToBuild) {
    const auto style = test::monthStyle();
    const GridMonthWeekInputs inputs = week({day(15)}, 100, 120);
    const struct {
        const char* locale;
        const char* zone;
        const char* label;
    } cases[] = {
        {"en_US", "GMT", "Tuesday, December 15, 2026"},
        {"de_DE", "GMT", "Dienstag, 15. Dezember 2026"},
        {"de_DE", "Pacific/Honolulu", "Montag, 14. Dezember 2026"},
        {"en_US", "Pacific/Honolulu", "Monday, December 14, 2026"},
        {"en_US", "GMT", "Tuesday, December 15, 2026"},
    };
    for (const auto& c : cases) {
        setCurrentLocaleForTesting(QString::fromLatin1(c.locale));
        const GregorianCalendar zoned(*TimeZone::named(QString::fromLatin1(c.zone)), QStringLiteral("en_US"));
        const GridScene scene = GridMonthBuilder::build(inputs, *style, zoned);
        EXPECT_EQ(scene.element("cell-0-bg")->accessibilityLabel, QString::fromUtf8(c.label))
            << c.locale << " " << c.zone;
    }
}

// Dividing the width by zero days must not yield infinity: cellWidth() is 0, and the scene keeps
// its 700 by 120 size with nothing in it.
TEST_F(GridMonthBuilderTest, NoDaysGiveAnEmptySceneOfTheGivenSize) {
    const auto style = test::monthStyle();
    const GridMonthWeekInputs inputs = week({}, 700, 120);
    EXPECT_EQ(inputs.cellWidth(), 0);
    const GridScene scene = GridMonthBuilder::build(inputs, *style, calendar);
    EXPECT_EQ(scene.size, QSizeF(700, 120));
    EXPECT_TRUE(scene.elements.isEmpty());
}

TEST_F(GridMonthBuilderTest, EachCellListsBackgroundNumberRowsAndBorderInItsColumn) {
    const auto style = test::monthStyle();
    const GridMonthWeekInputs inputs = week({day(14), day(15, 1)}, 300, 120);
    EXPECT_EQ(inputs.cellWidth(), 150);
    const GridScene scene = GridMonthBuilder::build(inputs, *style, calendar);
    EXPECT_EQ(ids(scene), QStringList({"cell-0-bg", "cell-0-number", "cell-0-border", "cell-1-bg",
                                       "cell-1-number", "event-0", "cell-1-border"}));

    // An element's frame is in scene coordinates and its parts are relative to that frame: the
    // second cell begins at x 150, but its background shape starts at 0.
    const GridElement bg = *scene.element("cell-1-bg");
    EXPECT_EQ(bg.kind, GridElementKind::cellBackground);
    EXPECT_EQ(bg.frame, QRectF(150, 0, 150, 120));
    EXPECT_TRUE(bg.isInteractive);
    EXPECT_EQ(bg.accessibilityLabel, QStringLiteral("Tuesday, December 15, 2026"));
    ASSERT_EQ(bg.parts.size(), 1);
    EXPECT_EQ(std::get<GridShape>(bg.parts[0]).rect, QRectF(0, 0, 150, 120));
    EXPECT_EQ(std::get<GridShape>(bg.parts[0]).fill, style->colors().canvas);

    EXPECT_EQ(scene.element("event-0")->frame, QRectF(150, 27, 150, 20));
    EXPECT_EQ(scene.element("event-0")->kind, GridElementKind::monthRow);

    // The border shares the cellBackground kind with the real background, so code that picks
    // elements by kind has to tell them apart by id or interactivity.
    const GridElement edge = *scene.element("cell-1-border");
    EXPECT_EQ(edge.kind, GridElementKind::cellBackground);
    EXPECT_FALSE(edge.isInteractive);
    const auto lines = partsOf<GridShape>(edge);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].rect, QRectF(0, 0, 150, 1));
    EXPECT_EQ(lines[1].rect, QRectF(0, 0, 1, 120));
    EXPECT_EQ(lines[1].fill, style->colors().border);

    // The style's last argument is 2 here. Only the left line gets thinner, down to 0.5; the top
    // line keeps 1 point.
    const auto retina = test::monthStyle({}, ColorScheme::light, 2);
    const auto hairline =
        partsOf<GridShape>(*GridMonthBuilder::build(inputs, *retina, calendar).element("cell-0-border"));
    EXPECT_EQ(hairline[0].rect, QRectF(0, 0, 150, 1));
    EXPECT_EQ(hairline[1].rect, QRectF(0, 0, 0.5, 120));
}

TEST_F(GridMonthBuilderTest, SelectedCellsAreTintedByThemeAndDropTargetsOutlined) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const auto style = test::monthStyle({}, scheme);
        GridMonthDay selected = day(17);
        selected.isSelected = true;
        selected.isDropTarget = true;
        // The element is copied out of the scene, since the scene is a temporary that ends with
        // this statement.
        const GridElement bg =
            *GridMonthBuilder::build(week({selected}, 100, 120), *style, calendar).element("cell-0-bg");
        ASSERT_EQ(bg.parts.size(), 2);
        EXPECT_EQ(std::get<GridShape>(bg.parts[0]).fill,
                  style->colors().selection.opacity(scheme == ColorScheme::dark ? 0.52 : 0.42));
        // The outline is 2 points wide and not drawn inside, so its rectangle sits 1 point in from
        // the cell on each side: centred on x 1, the stroke covers 0 to 2 and stays within the
        // 100-point cell.
        const auto outline = std::get<GridShape>(bg.parts[1]);
        EXPECT_EQ(outline.form, GridShape::Form(GridShape::RoundedRect{4}));
        EXPECT_EQ(outline.rect, QRectF(1, 1, 98, 118));
        EXPECT_FALSE(outline.fill);
        ASSERT_TRUE(outline.stroke);
        EXPECT_EQ(outline.stroke->color, style->colors().accent);
        EXPECT_EQ(outline.stroke->width, 2);
        EXPECT_TRUE(outline.stroke->dash.isEmpty());
        EXPECT_FALSE(outline.stroke->inside);
    }
}

TEST_F(GridMonthBuilderTest, TodaysNumberSitsOnACircleOrACapsuleByItsWidth) {
    GridPlatform wide = test::FakeTextMeasurer::platform();
    // Every UTF-16 unit 11 points wide: two-digit day numbers need more
    // than the 24-point box.
    wide.measurer = std::make_shared<test::UnwrappedMeasurer>(11.0, GridFontMetrics{12, 3, 0, 7, 0.7});
    struct Case {
        const char* name;
        GridPlatform platform;
        int dayOfMonth;
        bool isCurrentMonth;
        double box;
        bool capsule;
    };
    const Case cases[] = {
        {"5", test::FakeTextMeasurer::platform(), 5, true, 24, false},
        {"28 in narrow digits", test::FakeTextMeasurer::platform(), 28, true, 24, false},
        {"28 in wide digits", wide, 28, true, 26, true},
        {"5 in wide digits", wide, 5, true, 24, false},
        {"today in another month", test::FakeTextMeasurer::platform(), 28, false, 24, false},
    };
    for (const auto& c : cases) {
        const auto style = test::monthStyle({}, ColorScheme::light, 1, c.platform);
        GridMonthDay today = day(c.dayOfMonth);
        // This flag alone earns the marker and the strong white number; lying in another month
        // does not take them away.
        today.isToday = true;
        today.isCurrentMonth = c.isCurrentMonth;
        const GridElement number =
            *GridMonthBuilder::build(week({today}, 100, 120), *style, calendar).element("cell-0-number");
        EXPECT_EQ(number.kind, GridElementKind::dayNumber) << c.name;
        EXPECT_FALSE(number.isInteractive) << c.name;
        ASSERT_EQ(number.parts.size(), 2) << c.name;
        const auto marker = std::get<GridShape>(number.parts[0]);
        EXPECT_EQ(marker.form,
                  c.capsule ? GridShape::Form(GridShape::Capsule{}) : GridShape::Form(GridShape::Circle{}))
            << c.name;
        // The box keeps its right edge at x 94 and grows to the left: "28" at 11 points a digit is
        // 22 wide and gets a box of 26, which starts at 68. A single digit, 11 wide, stays with
        // the 24-point circle. The text shares the box, and its 15-point line is centred in the 24
        // points: 1 + 4.5 gives y 5.5.
        EXPECT_EQ(marker.rect, QRectF(94 - c.box, 1, c.box, 24)) << c.name;
        EXPECT_EQ(marker.fill, style->colors().today) << c.name;
        const auto text = std::get<GridText>(number.parts[1]);
        EXPECT_EQ(text.string, QString::number(c.dayOfMonth)) << c.name;
        EXPECT_EQ(text.font, style->font(GridFontRole::monthDayNumberStrong)) << c.name;
        EXPECT_EQ(text.color, style->colors().white) << c.name;
        EXPECT_EQ(text.rect, QRectF(94 - c.box, 5.5, c.box, 15)) << c.name;
        EXPECT_EQ(text.align, GridText::Align::center) << c.name;
    }
}

TEST_F(GridMonthBuilderTest, OtherDaysNumbersAreDimmerOutsideTheMonth) {
    const auto style = test::monthStyle();
    for (const bool current : {true, false}) {
        // The date is the same in both passes, so the dimming follows the isCurrentMonth flag and
        // not the calendar.
        GridMonthDay d = day(30);
        d.isCurrentMonth = current;
        const GridElement number =
            *GridMonthBuilder::build(week({d}, 100, 120), *style, calendar).element("cell-0-number");
        ASSERT_EQ(number.parts.size(), 1) << current;
        const auto text = std::get<GridText>(number.parts[0]);
        EXPECT_EQ(text.font, style->font(GridFontRole::monthDayNumber)) << current;
        EXPECT_EQ(text.color,
                  current ? style->colors().textPrimary : style->colors().textSecondary.opacity(0.45))
            << current;
        EXPECT_EQ(text.rect, QRectF(70, 5.5, 24, 15)) << current;
    }
}

TEST_F(GridMonthBuilderTest, WeekNumberAndWorkingLocationShareTheTopLeftCorner) {
    const QColor green(0, 160, 60);
    struct Case {
        const char* name;
        std::optional<int> weekNumber;
        // Symbol names for which the style is built without a bitmap. The builder leaves such a
        // symbol out and keeps the texts.
        QSet<QString> missing;
        std::optional<QPointF> symbol;
    };
    // "51" is 12 wide: the location's 24-point slot starts 4 after it.
    const Case cases[] = {
        {"week number and location", 51, {}, QPointF(26.5, 7.5)},
        {"location only", std::nullopt, {}, QPointF(12.5, 7.5)},
        {"location without a bitmap", 51, {"house.fill"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto style = test::monthStyle(c.missing);
        GridMonthDay d = day(14);
        d.weekNumber = c.weekNumber;
        d.workingLocation = GridMonthWorkingLocation{"house.fill", green, "home"};
        const GridElement number =
            *GridMonthBuilder::build(week({d}, 100, 120), *style, calendar).element("cell-0-number");
        const auto texts = partsOf<GridText>(number);
        ASSERT_EQ(texts.size(), c.weekNumber ? 2 : 1) << c.name;
        if (c.weekNumber) {
            EXPECT_EQ(texts[1].string, "51") << c.name;
            EXPECT_EQ(texts[1].font, style->font(GridFontRole::monthWeekNumber)) << c.name;
            EXPECT_EQ(texts[1].color, style->colors().textSecondary.opacity(0.5)) << c.name;
            EXPECT_EQ(texts[1].rect, QRectF(4, 5.5, 13, 15)) << c.name;
        }
        const auto symbols = partsOf<GridSymbol>(number);
        ASSERT_EQ(symbols.size(), c.symbol ? 1 : 0) << c.name;
        if (c.symbol) {
            EXPECT_EQ(symbols[0].name, "house.fill") << c.name;
            EXPECT_EQ(symbols[0].pointSize, 11) << c.name;
            EXPECT_EQ(symbols[0].weight, GridFontWeight::semibold) << c.name;
            EXPECT_EQ(symbols[0].color,
                      style->palette(green, TileState::accepted, GridTileVariant::plain).accent)
                << c.name;
            // A week number moves the symbol 14 points to the right, from 12.5 to 26.5.
            EXPECT_EQ(symbols[0].origin, *c.symbol) << c.name;
        }
    }
}

TEST_F(GridMonthBuilderTest, APastDayDimsItsContentsButNotItsBackground) {
    const auto style = test::monthStyle();
    GridMonthDay past = day(14, 2);
    past.isPast = true;
    past.isSelected = true;
    const GridScene scene = GridMonthBuilder::build(week({past}, 100, 120), *style, calendar);
    // Rows have an opacity of their own, so the expected value is the undimmed row's alpha times
    // 0.55 and not 0.55 itself.
    const GridScene plain = GridMonthBuilder::build(week({day(14, 2)}, 100, 120), *style, calendar);
    EXPECT_EQ(scene.element("cell-0-bg")->alpha, 1);
    EXPECT_EQ(scene.element("cell-0-border")->alpha, 1);
    EXPECT_DOUBLE_EQ(scene.element("cell-0-number")->alpha, 0.55);
    for (const QString id : {"event-0", "event-1"})
        EXPECT_DOUBLE_EQ(scene.element(id)->alpha, plain.element(id)->alpha * 0.55) << id.toStdString();
}

// The id t0 turns up in a scene as the element id task:t0.
GridTaskPillInput task(int index, bool completed = false) {
    return GridTaskPillInput{QStringLiteral("t") + QString::number(index),
                             QStringLiteral("Task"),
                             completed,
                             QColor(0, 160, 60),
                             std::nullopt,
                             std::nullopt};
}

// The new-event pill takes one row of the budget, events and tasks share the rest, and a task
// keeps a row even if an event has to go. Hidden events and tasks are counted together, without
// the pill: with 3 rows, 5 events and a pill, 2 events show, 3 are hidden, and the label comes
// after the third row, at 27 + 3 * 21 = 90.
TEST_F(GridMonthBuilderTest, TheRowBudgetSharesRowsBetweenEventsTasksAndTheNewEventPill) {
    const auto style = test::monthStyle();
    struct Case {
        const char* name;
        int maxVisible, events, tasks;
        bool ghost;
        QString items;  // the cell's elements between its number and its border
        std::optional<double> taskRowTop, draftRowTop;
        int more;
        double moreTop;
    };
    // Rows start at 27, 48, 69, 90.
    const Case cases[] = {
        {"three rows, five events", 3, 5, 0, false, "event-0 event-1 event-2 cell-0-more", {}, {}, 2, 90},
        {"the new-event pill takes the third row",
         3,
         5,
         0,
         true,
         "event-0 event-1 draft-pill cell-0-more",
         {},
         69,
         3,
         90},
        {"tasks always get a row", 1, 1, 2, false, "task:t0 cell-0-more", 27, {}, 2, 48},
        {"everything fits", 3, 1, 1, true, "event-0 task:t0 draft-pill", 48, 69, 0, 0},
        {"no rows left beside the new-event pill", 1, 2, 0, true, "draft-pill cell-0-more", {}, 27, 2, 48},
        {"a budget below zero shows no rows",
         std::numeric_limits<int>::min(),
         1,
         0,
         true,
         "draft-pill cell-0-more",
         {},
         27,
         1,
         48},
    };
    // In the last case the budget is the smallest int, from which taking the pill's row would
    // overflow unless it is clamped first. The pill shows all the same, so the label sits one row
    // down, at 48.
    for (const auto& c : cases) {
        GridMonthDay d = day(17, c.events);
        for (int k = 0; k < c.tasks; ++k) d.tasks.append(task(k));
        if (c.ghost) d.ghostColor = QColor(200, 0, 0);
        const GridScene scene = GridMonthBuilder::build(week({d}, 100, 120, c.maxVisible), *style, calendar);
        EXPECT_EQ(ids(scene), QStringList({"cell-0-bg", "cell-0-number"}) + c.items.split(' ') +
                                  QStringList({"cell-0-border"}))
            << c.name;

        // A pill is inset from its row by 2 points at the sides and half a point above and below,
        // so 20 becomes 19. The half points then go through the style's snap(), and the
        // expectation follows the style's rounding.
        const auto pillFrame = [&](double rowTop) { return style->snap(QRectF(2, rowTop + 0.5, 96, 19)); };
        if (c.taskRowTop) {
            EXPECT_EQ(scene.element("task:t0")->frame, pillFrame(*c.taskRowTop)) << c.name;
        }
        if (c.draftRowTop) {
            EXPECT_EQ(scene.element("draft-pill")->frame, pillFrame(*c.draftRowTop)) << c.name;
        }
        const auto more = scene.element("cell-0-more");
        ASSERT_EQ(more.has_value(), c.more > 0) << c.name;
        if (more) {
            EXPECT_EQ(more->kind, GridElementKind::moreLabel) << c.name;
            EXPECT_EQ(more->frame, QRectF(0, c.moreTop, 100, 14)) << c.name;
            EXPECT_TRUE(more->isInteractive) << c.name;
            EXPECT_EQ(more->accessibilityLabel, QString::number(c.more) + " more") << c.name;
            const auto text = std::get<GridText>(more->parts[0]);
            EXPECT_EQ(text.string, "+" + QString::number(c.more) + " more") << c.name;
            EXPECT_EQ(text.font, style->font(GridFontRole::monthMore)) << c.name;
            EXPECT_EQ(text.rect.left(), 4) << c.name;
        }
    }
}

TEST_F(GridMonthBuilderTest, APastDayDimsTasksAndTheMoreLabelButNotTheNewEventPill) {
    const auto style = test::monthStyle();
    GridMonthDay past = day(14, 3);
    past.tasks = {task(0), task(1, true)};
    past.ghostColor = QColor(200, 0, 0);
    past.isPast = true;
    // Copied before the flag is cleared, so isPast is the one difference between the two scenes.
    GridMonthDay present = past;
    present.isPast = false;
    const GridScene dimmed = GridMonthBuilder::build(week({past}, 100, 120, 3), *style, calendar);
    const GridScene plain = GridMonthBuilder::build(week({present}, 100, 120, 3), *style, calendar);
    EXPECT_DOUBLE_EQ(dimmed.element("task:t0")->alpha, plain.element("task:t0")->alpha * 0.55);
    EXPECT_DOUBLE_EQ(dimmed.element("cell-0-more")->alpha, 0.55);
    EXPECT_DOUBLE_EQ(plain.element("cell-0-more")->alpha, 1);
    EXPECT_DOUBLE_EQ(dimmed.element("draft-pill")->alpha, 1);
}

TEST_F(GridMonthBuilderTest, RebuildingAnUnchangedRowMeasuresNoTextAgain) {
    const auto style = test::monthStyle();
    GridMonthDay busy = day(14, 5);
    busy.weekNumber = 51;
    busy.tasks = {task(0)};
    const GridMonthWeekInputs inputs = week({busy, day(15, 2)}, 300, 120);
    // Both builds share one style, whose measurer does the counting and whose cache keeps the
    // layouts. The check against zero matters too: a counter that never moved would let the last
    // comparison pass without proving anything.
    const GridScene first = GridMonthBuilder::build(inputs, *style, calendar);
    const auto shaped = style->measurer().shapingCount();
    EXPECT_GT(shaped, 0u);
    EXPECT_EQ(GridMonthBuilder::build(inputs, *style, calendar), first);
    EXPECT_EQ(style->measurer().shapingCount(), shaped);
}

}  // namespace
}  // namespace orvu
