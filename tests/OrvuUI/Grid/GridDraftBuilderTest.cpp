/*
 * Checks the previews drawn over a column: focus drafts, the range of a drag, the new event slot,
 * the ghost and the draft block. The local `drafts` first builds the column's tiles, because
 * GridDraftBuilder needs the tile area width and the ghost placement that come out of that step.
 * Each test sets one kind of preview in the inputs and compares the resulting elements; the last
 * one sets them all to check their order. An hour is 60 points tall unless a test changes it, so a
 * y value is also the minute of the day.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuUI/Grid/GridColumnTiles.h"
#include "OrvuUI/Grid/GridDayLayout.h"
#include "OrvuUI/Grid/GridDraftBuilder.h"
#include "OrvuUI/Grid/GridGhostBuilder.h"
#include "TimedGridFixture.h"

namespace orvu {
namespace {

using test::december;
using test::timedEvent;
using test::timedStyle;
using test::timedWeek;
using test::utcCalendar;

// The preview elements of column `i`, with the tile area and ghost placement
// the column's tiles leave.
QList<GridElement> drafts(const GridTimedInputs& inputs, qsizetype i, const GridStyle& style) {
    const GregorianCalendar calendar = utcCalendar();
    const GridTimedContext context(inputs.days[i].day, inputs.hourHeight, inputs.accountEmails,
                                   QSet<QString>{QStringLiteral("me@example.com")}, inputs.now, calendar);
    const QRectF frame = inputs.columns()[i];
    // Has to run before the drafts, as the ghost's x and width follow from its result. The same
    // frame and context go into both steps, so tiles and previews refer to the same column.
    const auto tiles = GridColumnTiles::build(inputs.days[i], frame, inputs, context, style, calendar);
    return GridDraftBuilder::elements(inputs.days[i], i, frame, inputs, context, tiles.tileAreaWidth,
                                      tiles.ghostLayout, style, calendar);
}

// Has a space on each side of the dash. The labels of focus drafts have none and are put together
// in their own test.
QString rangeLabel(Date start, Date end) {
    return TimeFormat::clockTime(start, TimeDisplayMode::twentyFourHour) + QStringLiteral(" \u2013 ") +
           TimeFormat::clockTime(end, TimeDisplayMode::twentyFourHour);
}

// Relies on the order of the parts: the shape is first, the text second. A single part means that
// the outline has no label, and a second part that is not a GridText makes std::get throw.
std::optional<QString> labelOf(const GridElement& element) {
    if (element.parts.size() < 2) return std::nullopt;
    return std::get<GridText>(element.parts[1]).string;
}

TEST(GridDraftBuilder, DragRangeCoversTheQuarterHoursBetweenBothEndsWithinTheDay) {
    const auto style = timedStyle();
    struct Case {
        const char* name;
        double startY, currentY;
        QRectF frame;  // in column 1 (x 148, 92 wide)
        Date start, end;
    };
    // Both ends are put in order, kept within the day and rounded down to a quarter hour: 605
    // becomes 600, 665 becomes 660 and 70 becomes 60. Equal results are widened to 15 points.
    // Outside the day, -50 becomes 0 and 2000 becomes 1440, the midnight that starts the 16th.
    const Case cases[] = {
        {"equal ends still show a quarter hour", 605, 605, QRectF(150, 600, 88, 15), december(15, 10),
         december(15, 10, 15)},
        {"605 to 665", 605, 665, QRectF(150, 600, 88, 60), december(15, 10), december(15, 11)},
        {"upwards: the mirrored drag", 665, 605, QRectF(150, 600, 88, 60), december(15, 10),
         december(15, 11)},
        {"below the day: capped at 24:00", 1380, 2000, QRectF(150, 1380, 88, 60), december(15, 23),
         december(16, 0)},
        {"above the day: from 0:00", -50, 70, QRectF(150, 0, 88, 60), december(15, 0), december(15, 1)},
    };
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek();
        // The day is copied from the column, because a drag is matched by the exact instant.
        inputs.dragCreate = GridTimedInputs::DragCreate{inputs.days[1].day, c.startY, c.currentY};
        const QList<GridElement> elements = drafts(inputs, 1, *style);
        ASSERT_EQ(elements.size(), 1) << c.name;
        const GridElement& range = elements[0];
        EXPECT_EQ(range.id, "drag-create") << c.name;
        EXPECT_EQ(range.kind, GridElementKind::ghostTile) << c.name;
        // The outline is 2 points inside the column on each side, 148 + 2 = 150 and 92 - 4 = 88,
        // but uses the full height of its time range.
        EXPECT_EQ(range.frame, c.frame) << c.name;
        const auto& shape = std::get<GridShape>(range.parts.at(0));
        const GridColor accent = style->color(style->inputs().theme.palette.accent);
        EXPECT_EQ(shape.rect, QRectF(QPointF(0, 0), c.frame.size())) << c.name;
        EXPECT_EQ(shape.fill, accent.opacity(0.3)) << c.name;
        EXPECT_EQ(shape.stroke, (GridStroke{accent, 1, {}, 0, false})) << c.name;
        // A quarter hour is only 15 points tall here and stays without a label; the other ranges
        // are 60 points tall.
        if (c.frame.height() >= 24) {
            EXPECT_EQ(labelOf(range), rangeLabel(c.start, c.end)) << c.name;
        } else {
            EXPECT_EQ(labelOf(range), std::nullopt) << c.name;
        }
    }
}

TEST(GridDraftBuilder, DragRangeBelongsOnlyToTheColumnWithTheVeryInstantOfItsDay) {
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek();
    // 8:00 is on the same calendar day as the column's noon and still does not match. This differs
    // from the selected date and hour slot of the background, which are matched by calendar day.
    inputs.dragCreate =
        GridTimedInputs::DragCreate{december(15, 8), 600, 700};  // the column's day is 15 at 12:00
    EXPECT_TRUE(drafts(inputs, 1, *style).isEmpty());
    // The drag is still set, so the empty list now shows that neither of the two previews is
    // drawn.
    inputs.newEventSlot = GridTimedInputs::NewEventSlot{december(15, 8), 600};
    EXPECT_TRUE(drafts(inputs, 1, *style).isEmpty());
}

TEST(GridDraftBuilder, OutlinesShowTheirClockTimesFrom24PointsUp) {
    const auto style = timedStyle();
    struct Case {
        double hourHeight;  // a quarter hour is a quarter of it
        bool labelled;
    };
    // A quarter of 92 is 23 points, one short of the limit; a quarter of 96 is exactly 24, which
    // is enough.
    const Case cases[] = {{92, false}, {96, true}};
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek();
        inputs.hourHeight = c.hourHeight;
        // A drag without any movement gives the smallest range, a quarter hour from midnight.
        inputs.dragCreate = GridTimedInputs::DragCreate{inputs.days[1].day, 0, 0};
        const QList<GridElement> elements = drafts(inputs, 1, *style);
        ASSERT_EQ(elements.size(), 1);
        EXPECT_EQ(elements[0].frame.height(), c.hourHeight / 4);
        EXPECT_EQ(labelOf(elements[0]).has_value(), c.labelled) << c.hourHeight;
        if (!c.labelled) continue;
        const auto& text = std::get<GridText>(elements[0].parts[1]);
        // The text is 6 points in from both sides of the 88-point outline, which leaves 76, and
        // one line tall.
        EXPECT_EQ(text.rect, QRectF(6, 4, 76, style->font(GridFontRole::ghostLabel).lineHeight));
        EXPECT_EQ(text.color, style->colors().textPrimary);
        EXPECT_EQ(text.lines, 1);
    }
}

TEST(GridDraftBuilder, NewEventSlotIsAnHourTallAtItsOwnYNotSnappedToAQuarterHour) {
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek();
    inputs.newEventSlot = GridTimedInputs::NewEventSlot{inputs.days[2].day, 615};
    const QList<GridElement> elements = drafts(inputs, 2, *style);
    ASSERT_EQ(elements.size(), 1);
    const GridElement& slot = elements[0];
    EXPECT_EQ(slot.id, "new-event-slot-2");
    EXPECT_EQ(slot.kind, GridElementKind::dropHighlight);
    // Column 2 starts at 56 + 2 * 92 = 240, and 2 points on each side give x 242 and a width of
    // 88. The height is the one hour of 60 points.
    EXPECT_EQ(slot.frame, QRectF(242, 615, 88, 60));
    const auto& shape = std::get<GridShape>(slot.parts.at(0));
    EXPECT_EQ(shape.form, GridShape::Form(GridShape::RoundedRect{4}));
    EXPECT_EQ(shape.rect, QRectF(0, 0, 88, 60));
    EXPECT_EQ(shape.fill, style->colors().accent.opacity(0.25));
    EXPECT_EQ(shape.stroke, (GridStroke{style->colors().accent, 1.5, {}, 0, false}));
}

TEST(GridDraftBuilder, GhostSpansItsLayoutSlotAndStopsAtTheEndOfTheDay) {
    const auto style = timedStyle();
    struct Case {
        const char* name;
        Date start, end;
        bool withEvent;
        double y, height;
    };
    // The height is the full duration without a gap, 90 points for an hour and a half. From 23:00
    // until the next day only the 60 points up to the bottom of the column are left.
    const Case cases[] = {
        {"alone, over the whole column", december(15, 9), december(15, 10, 30), false, 540, 90},
        {"beside an event, the create strip stays free", december(15, 9), december(15, 10, 30), true, 540,
         90},
        {"ending tomorrow stops at the bottom", december(15, 23), december(16, 1), false, 1380, 60},
    };
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek();
        GridTimedDay& day = inputs.days[1];
        day.ghost = GridGhostInput{c.start, c.end, QColor(200, 40, 40)};
        // The event is in the afternoon and does not overlap the ghost. It changes the ghost's
        // width only by making the tile area 89 points instead of 92.
        if (c.withEvent) day.events = {timedEvent("e", december(15, 14), december(15, 15))};
        const QList<GridElement> elements = drafts(inputs, 1, *style);
        ASSERT_EQ(elements.size(), 1) << c.name;
        const GridElement& ghost = elements[0];
        const auto layout =
            GridDayLayout::layout(day.events, {}, day.ghost, day.day, {}, utcCalendar()).ghost;
        ASSERT_TRUE(layout) << c.name;
        // In one column this gives x 2 and a width of 92 - 6 = 86 when the ghost is alone, or 89 -
        // 6 = 83 with the event.
        const auto [x, width] = GridDayLayout::span(*layout, c.withEvent ? 89 : 92, style->metrics());
        EXPECT_EQ(ghost.id, "draft-ghost") << c.name;
        // Both edges are rounded and the width is taken from their difference. Rounding the width
        // by itself could put the right edge a point away from where the rounded edge lies.
        EXPECT_EQ(ghost.frame,
                  QRectF(148 + std::round(x), c.y, std::round(x + width) - std::round(x), c.height))
            << c.name;
        EXPECT_EQ(std::get<GridShape>(ghost.parts.at(0)).fill, style->color(QColor(200, 40, 40)).opacity(0.3))
            << c.name;
        // The label is not cut with the frame: the last case still names 1:00 of the next day as
        // its end.
        EXPECT_EQ(labelOf(ghost), rangeLabel(c.start, c.end)) << c.name << ": the real end is shown";
    }
}

// Looks through all parts, as the place of a title among them depends on the kind of tile.
// `get_if` gives null for parts that are not text, and these are passed over.
bool holdsText(const GridElement& element, const QString& string) {
    for (const GridPart& part : element.parts)
        if (const auto* text = std::get_if<GridText>(&part); text && text->string == string) return true;
    return false;
}

TEST(GridDraftBuilder, FocusDraftsArePlacedByTheirTimesWithAOnePointGapAndAnUnspacedDash) {
    const auto style = timedStyle();
    struct Case {
        const char* name;
        Date start, end;
        double y, height;
    };
    // One point is taken off the duration, 60 - 1 = 59. A single minute would leave 0, so the
    // minimum of 2 applies. The last case runs from 1380 for 119 points, to 1499, past the bottom
    // of the day at 1440, unlike the ghost, which is cut there.
    const Case cases[] = {
        {"9:00 to 10:00", december(15, 9), december(15, 10), 540, 59},
        {"a minute long: at least 2 points", december(15, 9), december(15, 9, 1), 540, 2},
        {"past midnight: not clipped", december(15, 23), december(16, 1), 1380, 119},
    };
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek();
        // The draft under test is the second one, so its id shows that the last number is the
        // position in the list and the one before it the column.
        inputs.days[1].focusDrafts = {{december(15, 6), december(15, 7)}, {c.start, c.end}};
        const QList<GridElement> elements = drafts(inputs, 1, *style);
        ASSERT_EQ(elements.size(), 2) << c.name;
        EXPECT_EQ(elements[0].id, "focus-draft-1-0") << c.name;
        const GridElement& draft = elements[1];
        EXPECT_EQ(draft.id, "focus-draft-1-1") << c.name;
        EXPECT_EQ(draft.kind, GridElementKind::focusDraftTile) << c.name;
        EXPECT_EQ(draft.frame.y(), c.y) << c.name;
        EXPECT_EQ(draft.frame.height(), c.height) << c.name;
        // Built with the column's width but at the left edge 0. The builder is expected to give
        // the same tile, moved by 148 to the edge of column 1.
        const GridElement unmoved = GridGhostBuilder::focusDraftTile(
            draft.id, QStringLiteral("Focus"),
            TimeFormat::clockTime(c.start, TimeDisplayMode::twentyFourHour) + QStringLiteral("\u2013") +
                TimeFormat::clockTime(c.end, TimeDisplayMode::twentyFourHour),
            QColor::fromRgbF(0.2f, 0.66f, 0.33f), c.y, c.height, 92, *style);
        EXPECT_EQ(draft.frame, unmoved.frame.translated(148, 0))
            << c.name << ": moved by the column's left edge";
        EXPECT_EQ(draft.parts, unmoved.parts) << c.name;
    }
}

TEST(GridDraftBuilder, DraftBlockIsDrawnInTheColumnOfItsVeryDayMovedByTheColumnsEdge) {
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek();
    // Carries a day as well as its times. The day alone decides which column draws the block, and
    // it is compared as an instant.
    inputs.draftBlock = GridTimedInputs::DraftBlock{inputs.days[2].day, QStringLiteral("Write"),
                                                    QColor(0, 120, 200), december(16, 9), december(16, 10)};
    const QList<GridElement> elements = drafts(inputs, 2, *style);
    ASSERT_EQ(elements.size(), 1);
    const GridTimedContext context(inputs.days[2].day, 60, inputs.accountEmails, {}, inputs.now,
                                   utcCalendar());
    GridElement expected = GridGhostBuilder::draftBlock(
        QStringLiteral("Write"), QColor(0, 120, 200), december(16, 9), december(16, 10), 92, context, *style);
    // `translate` changes the frame in place, where `translated` would return a copy. Only the
    // frame moves; the parts are in the tile's own coordinates and stay as they are.
    expected.frame.translate(240, 0);
    EXPECT_EQ(elements[0], expected);
    EXPECT_TRUE(holdsText(elements[0], QStringLiteral("Write")));

    // The times of the block still lie on the 16th, so only the changed day can make it disappear.
    inputs.draftBlock->day = december(16, 8);
    EXPECT_TRUE(drafts(inputs, 2, *style).isEmpty()) << "another instant of the same day";
}

TEST(GridDraftBuilder, PreviewsComeInLayerOrder) {
    const auto style = timedStyle();
    // Column 4 is Friday the 18th. All kinds of preview are set for it at once, with two focus
    // drafts to show that these keep their own order.
    GridTimedInputs inputs = timedWeek();
    GridTimedDay& day = inputs.days[4];
    day.focusDrafts = {{december(18, 6), december(18, 7)}, {december(18, 20), december(18, 21)}};
    day.ghost = GridGhostInput{december(18, 15), december(18, 16), QColor(Qt::red)};
    inputs.dragCreate = GridTimedInputs::DragCreate{day.day, 100, 200};
    inputs.newEventSlot = GridTimedInputs::NewEventSlot{day.day, 300};
    inputs.draftBlock = GridTimedInputs::DraftBlock{day.day, QStringLiteral("Write"), QColor(Qt::blue),
                                                    december(18, 17), december(18, 18)};
    QStringList ids;
    // The order of the list is the order of the layers, so a change to the sequence in which the
    // builder appends its previews shows up here.
    for (const GridElement& e : drafts(inputs, 4, *style)) ids.append(e.id);
    EXPECT_EQ(ids.join(u' ').toStdString(),
              "focus-draft-4-0 focus-draft-4-1 drag-create new-event-slot-4 draft-ghost draft-block");
}

}  // namespace
}  // namespace orvu
