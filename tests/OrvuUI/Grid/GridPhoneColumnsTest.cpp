/*
 * Checks the scene and the tile map that GridPhoneBuilder::columns makes from a strip of days, and
 * the elements that liveTile makes from one of those tiles. The column tests start from strip(),
 * change a few inputs, build, and compare ids, frames and parts. The liveTile tests share a
 * fixture that builds a strip first, because a live tile is derived from one already laid out.
 * Element order matters throughout: columns come first, then the rules, then the now line, and
 * several checks rely on last() or on matching indices.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Grid/GridPhoneColumns.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "TimedGridFixture.h"

namespace orvu {
namespace {

using test::december;
using test::shapeAt;
using test::timedEvent;
using test::timedStyle;
using test::timedTask;
using test::utcCalendar;

// `count` days from December `firstDay` (each at noon), 100-point columns
// after a 12-point bleed, 60 points an hour, now Thursday the 17th at noon.
GridPhoneColumnsInputs strip(int firstDay, int count) {
    GridPhoneColumnsInputs inputs;
    // A count of 0 leaves the list of days empty, which the test of an empty strip relies on.
    // strip(16, 3) holds the 16th, 17th and 18th, with today in the middle.
    for (int i = 0; i < count; ++i)
        inputs.days.append(GridTimedDay{december(firstDay + i, 12), {}, {}, {}, {}, {}});
    inputs.columnWidth = 100;
    inputs.hourHeight = 60;
    inputs.now = december(17, 12);
    inputs.accountEmails = {QStringLiteral("me@example.com")};
    inputs.showsNow = true;
    inputs.leadingBleed = 12;
    return inputs;
}

// std::get throws when a part isn't a shape, so a text or symbol among the parts fails the test
// instead of being skipped.
QList<QRectF> shapeRects(const GridElement& element) {
    QList<QRectF> rects;
    for (const GridPart& part : element.parts) rects.append(std::get<GridShape>(part).rect);
    return rects;
}

TEST(GridPhoneColumnsInputs, SizeAndColumnFramesFollowTheColumnWidthAndBleed) {
    GridPhoneColumnsInputs inputs = strip(16, 2);
    // 12 + 2 * 100 points wide; the height is 24 hours of 60 points, whatever the number of days.
    EXPECT_EQ(inputs.width(), 212);
    EXPECT_EQ(inputs.height(), 1440);
    // Any index has a frame, also past the last day.
    EXPECT_EQ(inputs.column(0), QRectF(12, 0, 100, 1440));
    // Column i starts at 12 + 100 * i, so index 2 gives 212, the strip's right edge, and index -1
    // gives -88. The index is neither clamped nor checked against the days.
    EXPECT_EQ(inputs.column(2), QRectF(212, 0, 100, 1440));
    EXPECT_EQ(inputs.column(-1), QRectF(-88, 0, 100, 1440));

    EXPECT_EQ(inputs, strip(16, 2));
    GridPhoneColumnsInputs other = strip(16, 2);
    other.selectedEventID = QStringLiteral("e1");
    EXPECT_NE(inputs, other);
    // A NaN is unequal to itself, so inputs holding one differ even from themselves: the
    // comparison takes no shortcut for one and the same object.
    inputs.hourHeight = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(inputs, inputs);
}

TEST(GridPhoneColumns, NowLineIsThickAcrossTodayThinElsewhereAndLeavesTheBleedFree) {
    const auto style = timedStyle(GridIdiom::phone, ColorScheme::light, 2);
    struct Case {
        const char* name;
        int firstDay;  // of three days; now is the 17th at 12:00 (y 720)
        // In part order: the thin line before today, the thick line over today, the thin line
        // after it, then the upright marker at today's left edge. A line with no days to cover is
        // missing, not zero wide.
        QList<QRectF> parts;
    };
    // In the first case the thin line, 1 point high and centred on 720, starts at 719.5 and the
    // thick one, 2 high, at 719. The 3 by 11 marker is centred on today's left edge: 112 - 1.5 =
    // 110.5 and 720 - 5.5 = 714.5. Two days on the same side of today share one part 200 wide.
    const Case cases[] = {
        {"today in the middle",
         16,
         {QRectF(12, 719.5, 100, 1), QRectF(112, 719, 100, 2), QRectF(212, 719.5, 100, 1),
          QRectF(110.5, 714.5, 3, 11)}},
        {"today first: nothing before it",
         17,
         {QRectF(12, 719, 100, 2), QRectF(112, 719.5, 200, 1), QRectF(10.5, 714.5, 3, 11)}},
        {"today last: nothing after it",
         15,
         {QRectF(12, 719.5, 200, 1), QRectF(212, 719, 100, 2), QRectF(210.5, 714.5, 3, 11)}},
    };
    for (const auto& c : cases) {
        const GridPhoneColumns built = GridPhoneBuilder::columns(strip(c.firstDay, 3), *style, utcCalendar());
        EXPECT_EQ(built.scene.size, QSizeF(312, 1440)) << c.name;
        ASSERT_FALSE(built.scene.elements.isEmpty()) << c.name;
        const GridElement& now = built.scene.elements.last();
        EXPECT_EQ(now.id, "now") << c.name;
        EXPECT_EQ(now.kind, GridElementKind::nowLine) << c.name;
        // The element covers the whole strip, so the local rects of its parts read directly as
        // strip coordinates.
        EXPECT_EQ(now.frame, QRectF(0, 0, 312, 1440)) << c.name;
        EXPECT_FALSE(now.isInteractive) << c.name;
        EXPECT_EQ(shapeRects(now), c.parts) << c.name;
        for (const GridPart& part : now.parts) {
            EXPECT_EQ(std::get<GridShape>(part).fill, style->colors().red) << c.name;
            EXPECT_FALSE(std::get<GridShape>(part).stroke) << c.name;
        }
    }
}

TEST(GridPhoneColumns, NowLineIsLeftOutWithoutTodayOrWhenNotShown) {
    const auto style = timedStyle(GridIdiom::phone);
    // The 18th to the 20th lie after now, so no column is today; the other strip contains today
    // but switches the line off. Both must then end with the last column's rule.
    GridPhoneColumnsInputs noToday = strip(18, 3);
    GridPhoneColumnsInputs hidden = strip(16, 3);
    hidden.showsNow = false;
    for (const auto& inputs : {noToday, hidden}) {
        const GridPhoneColumns built = GridPhoneBuilder::columns(inputs, *style, utcCalendar());
        EXPECT_FALSE(built.scene.element(QStringLiteral("now")));
        EXPECT_EQ(built.scene.elements.last().id, "rule-2");
    }
}

TEST(GridPhoneColumns, StripListsColumnsThenEveryRuleThenTheNowLineWithoutHourLabels) {
    const auto style = timedStyle(GridIdiom::phone);
    GridPhoneColumnsInputs inputs = strip(16, 3);
    for (qsizetype i = 0; i < inputs.days.size(); ++i) {
        const int d = 16 + static_cast<int>(i);
        inputs.days[i].events = {timedEvent(QStringLiteral("e%1").arg(i), december(d, 9), december(d, 10))};
        inputs.days[i].tasks = {timedTask(QStringLiteral("t%1").arg(i), december(d, 13), december(d, 14))};
    }
    const GridPhoneColumns built = GridPhoneBuilder::columns(inputs, *style, utcCalendar());
    QStringList order;
    for (const GridElement& e : built.scene.elements) {
        EXPECT_NE(e.kind, GridElementKind::hourLabel) << e.id.toStdString();
        // Picks events, tasks, rules and the now line by id and ignores whatever else the scene
        // holds. The events are named e0 to e2 to suit this filter.
        if (e.id.startsWith(u'e') || e.id.startsWith(QStringLiteral("task:")) ||
            e.id.startsWith(QStringLiteral("rule-")) || e.id == QStringLiteral("now"))
            order.append(e.id);
    }
    // Within a column the event precedes the task, and the rules wait until the last column is
    // done. Adding each rule along with its column would give "e0 task:t0 rule-0 e1" and fail
    // here.
    EXPECT_EQ(order.join(u' ').toStdString(), "e0 task:t0 e1 task:t1 e2 task:t2 rule-0 rule-1 rule-2 now");

    // Task blocks have no entry; timed events keep the context of their column.
    ASSERT_EQ(built.tiles.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto found = built.tiles.find(QStringLiteral("e%1").arg(i));
        ASSERT_NE(found, built.tiles.end()) << i;
        EXPECT_EQ(found->second.context.day, inputs.days[i].day) << i;
        EXPECT_EQ(found->second.context.hourHeight, 60) << i;
        EXPECT_EQ(found->second.context.ownAddresses,
                  OrvuTileStateResolver::ownAddresses(inputs.accountEmails))
            << i;
        // Tiles stand 2 points into their column.
        EXPECT_EQ(found->second.input.x, inputs.column(i).x() + 2) << i;
    }
}

TEST(GridPhoneColumns, AnEventShownOnTwoDaysKeepsTheLaterColumnsTile) {
    const auto style = timedStyle(GridIdiom::phone);
    GridPhoneColumnsInputs inputs = strip(16, 2);
    // The event crosses midnight, so both days list it under one id. The map has one entry per id,
    // and the second day's tile replaces the first: its day is the 17th and its x is 112 + 2 =
    // 114.
    const GridEventInput overnight = timedEvent(QStringLiteral("late"), december(16, 22), december(17, 2));
    inputs.days[0].events = {overnight};
    inputs.days[1].events = {overnight};
    const GridPhoneColumns built = GridPhoneBuilder::columns(inputs, *style, utcCalendar());
    ASSERT_EQ(built.tiles.size(), 1u);
    const GridPhoneColumns::Tile& tile = built.tiles.at(QStringLiteral("late"));
    EXPECT_EQ(tile.context.day, inputs.days[1].day);
    EXPECT_EQ(tile.input.x, inputs.column(1).x() + 2);
}

TEST(GridPhoneColumns, PastColumnsFadeOnlyInAStripOfSeveralDays) {
    const auto style = timedStyle(GridIdiom::phone);
    const GregorianCalendar calendar = utcCalendar();
    GridPhoneColumnsInputs alone = strip(16, 1);
    alone.days[0].events = {timedEvent(QStringLiteral("e0"), december(16, 9), december(16, 10))};
    alone.days[0].outOfOfficeTint = QColor(200, 40, 40);
    alone.focusElapsedWash = true;
    // Copied after the event, tint and wash are set, so the two strips differ just by the added
    // 17th and their elements can be compared one by one.
    GridPhoneColumnsInputs pair = alone;
    pair.days.append(GridTimedDay{december(17, 12), {}, {}, {}, {}, {}});

    const GridScene single = GridPhoneBuilder::columns(alone, *style, calendar).scene;
    const GridScene both = GridPhoneBuilder::columns(pair, *style, calendar).scene;
    // Yesterday alone is not faded: every element keeps the alpha of its
    // kind (the tile's own is 1).
    EXPECT_EQ(single.element(QStringLiteral("e0"))->alpha, 1);
    // Beside today, each of yesterday's elements (all but the rule) fades.
    const qsizetype yesterday = single.elements.size() - 1;
    ASSERT_GT(yesterday, 1);
    for (qsizetype k = 0; k < yesterday; ++k) {
        GridElement expected = single.elements[k];
        // The fade multiplies the element's own alpha and doesn't replace it: 0.5 would become
        // 0.275. Comparing whole elements also shows that nothing else changes.
        expected.alpha *= 0.55;
        EXPECT_EQ(both.elements[k], expected) << expected.id.toStdString();
    }
}

TEST(GridPhoneColumns, RulesFollowTheIdiom) {
    struct Case {
        const char* name;
        GridIdiom idiom;
        QRectF frame;
        bool border;
    };
    // The phone rule ends at the column's right edge, 100 - 0.5 = 99.5. The desktop rule is 1 / 2
    // = 0.5 points wide at scale 2. The widths agree here, so position and colour tell the idioms
    // apart.
    const Case cases[] = {
        {"phone: inside the right edge", GridIdiom::phone, QRectF(99.5, 0, 0.5, 1440), false},
        {"desktop at scale 2: a pixel at the left edge", GridIdiom::desktop, QRectF(0, 0, 0.5, 1440), true},
    };
    for (const auto& c : cases) {
        const auto style = timedStyle(c.idiom, ColorScheme::light, 2);
        GridPhoneColumnsInputs inputs = strip(16, 2);
        // Without the bleed, column 0 starts at x 0 and the rule's frame reads as an offset within
        // the column.
        inputs.leadingBleed = 0;
        const GridPhoneColumns built = GridPhoneBuilder::columns(inputs, *style, utcCalendar());
        const std::optional<GridElement> rule = built.scene.element(QStringLiteral("rule-0"));
        ASSERT_TRUE(rule) << c.name;
        EXPECT_EQ(rule->frame, c.frame) << c.name;
        EXPECT_EQ(shapeAt(*rule, 0).fill,
                  c.border ? style->colors().border : style->colors().label.opacity(0.08))
            << c.name;
        // The last column has its rule too.
        EXPECT_TRUE(built.scene.element(QStringLiteral("rule-1"))) << c.name;
    }
}

TEST(GridPhoneColumns, SelectedEventStaysVisibleWhenOverlapColumnsAreCapped) {
    const auto style = timedStyle(GridIdiom::phone);
    GridPhoneColumnsInputs inputs = strip(17, 1);
    inputs.columnWidth = 600;
    // Two events more than the limit, all at the same hour, so that some go without a tile.
    for (int i = 0; i < style->metrics().visibleColumnLimit + 2; ++i)
        inputs.days[0].events.append(timedEvent(QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0')),
                                                december(17, 9), december(17, 10)));
    const GridPhoneColumns plain = GridPhoneBuilder::columns(inputs, *style, utcCalendar());
    // Finds a dropped event by its missing tile, so the test doesn't depend on which ones the
    // layout drops. If there are several, the last in the list is taken.
    QString hidden;
    for (const GridEventInput& event : inputs.days[0].events)
        if (!plain.tiles.contains(event.presentation.id)) hidden = event.presentation.id;
    ASSERT_FALSE(hidden.isEmpty()) << "every overlap column shown";

    inputs.selectedEventID = hidden;
    const GridPhoneColumns selected = GridPhoneBuilder::columns(inputs, *style, utcCalendar());
    ASSERT_TRUE(selected.tiles.contains(hidden));
    EXPECT_TRUE(selected.tiles.at(hidden).input.isSelected);
    EXPECT_TRUE(selected.scene.element(hidden));
}

TEST(GridPhoneColumns, NoDaysGiveAnEmptyStripOfTheBleedsWidth) {
    const auto style = timedStyle(GridIdiom::phone);
    const GridPhoneColumns built = GridPhoneBuilder::columns(strip(17, 0), *style, utcCalendar());
    // The bleed still counts and the height stays at 24 hours, but with no column there is no
    // rule, and no now line although showsNow is true.
    EXPECT_EQ(built.scene.size, QSizeF(12, 1440));
    EXPECT_TRUE(built.scene.elements.isEmpty());
    EXPECT_TRUE(built.tiles.empty());
}

// The tile of an event 09:00 to 10:00 in the middle column of a strip.
class GridPhoneLiveTile : public ::testing::Test {
protected:
    // The tile and its element are copied out of the strip, since built ends with this function.
    void SetUp() override {
        GridPhoneColumnsInputs inputs = strip(16, 3);
        inputs.days[1].events = {timedEvent(QStringLiteral("e1"), december(17, 9), december(17, 10))};
        const GridPhoneColumns built = GridPhoneBuilder::columns(inputs, *style, utcCalendar());
        tile.emplace(built.tiles.at(QStringLiteral("e1")));
        shown = *built.scene.element(QStringLiteral("e1"));
    }

    // Runs liveTile with a fixed drag. A start at 9:30 fits a move by 30 points at 60 an hour, but
    // an end at 11:00 doesn't fit 15 points of extra height, which are 15 minutes. The frame
    // checks thus show that the geometry comes from the deltas and not from the dates.
    QList<GridElement> live(bool isMove, bool showsTopHandle, bool isLifted, double dx = 20, double dy = 30,
                            double heightDelta = 15) const {
        return GridPhoneBuilder::liveTile(*tile, dx, dy, heightDelta, december(17, 9, 30), december(17, 11),
                                          isMove, showsTopHandle, isLifted, *style);
    }

    std::shared_ptr<GridStyle> style = timedStyle(GridIdiom::phone);
    std::optional<GridPhoneColumns::Tile> tile;
    GridElement shown;
};

TEST_F(GridPhoneLiveTile, AnUnliftedTileIsTheStripsTileMovedAndResized) {
    // Not lifted: the move and handle flags change nothing.
    for (const bool isMove : {false, true})
        for (const bool showsTopHandle : {false, true}) {
            const QList<GridElement> result = live(isMove, showsTopHandle, false);
            // One element even on a move: without the lift there is no slot.
            ASSERT_EQ(result.size(), 1);
            const GridElement& tileElement = result[0];
            EXPECT_EQ(tileElement.id, shown.id);
            EXPECT_EQ(tileElement.frame, QRectF(shown.frame.x() + 20, shown.frame.y() + 30,
                                                shown.frame.width(), shown.frame.height() + 15));
            EXPECT_EQ(tileElement, live(!isMove, !showsTopHandle, false)[0]);
            // Handles are capsules, so finding none shows that an unlifted tile has no handles
            // even when the top one is asked for.
            for (const GridPart& part : tileElement.parts) {
                const auto* shape = std::get_if<GridShape>(&part);
                EXPECT_FALSE(shape && std::holds_alternative<GridShape::Capsule>(shape->form));
            }
        }
    // Without any change it is the tile the strip shows, but for the
    // preview times.
    const QList<GridElement> still =
        GridPhoneBuilder::liveTile(*tile, 0, 0, 0, tile->input.presentation.startDate,
                                   tile->input.presentation.endDate, false, false, false, *style);
    EXPECT_EQ(still.at(0).frame, shown.frame);
}

TEST_F(GridPhoneLiveTile, ALiftedTileHasABackingHandlesAndOnAMoveASlotBeneath) {
    struct Case {
        const char* name;
        bool isMove, showsTopHandle;
    };
    const Case cases[] = {
        {"resize from the bottom", false, false},
        {"resize from the top", false, true},
        {"move", true, false},
        {"move with both handles", true, true},
    };
    const GridColors& colors = style->colors();
    for (const auto& c : cases) {
        const QList<GridElement> result = live(c.isMove, c.showsTopHandle, true);
        ASSERT_EQ(result.size(), c.isMove ? 2 : 1) << c.name;
        // On a move the slot comes first and the lifted tile last; on a resize the lifted tile
        // stands alone. last() finds it either way.
        const GridElement& lifted = result.last();
        EXPECT_EQ(lifted.id, shown.id) << c.name;
        const double w = lifted.frame.width();
        const double h = lifted.frame.height();

        const GridShape& backing = shapeAt(lifted, 0);
        EXPECT_EQ(backing.form, GridShape::Form(GridShape::RoundedRect{6})) << c.name;
        EXPECT_EQ(backing.rect, QRectF(0, 0, w, h)) << c.name;
        EXPECT_EQ(backing.fill, colors.canvas) << c.name;
        ASSERT_TRUE(backing.shadow) << c.name;
        EXPECT_EQ(*backing.shadow, (GridShadow{colors.black.opacity(0.28), 10, QSizeF(0, 5)})) << c.name;
        // The unlifted tile's parts follow the backing unchanged.
        const GridElement unlifted = live(c.isMove, c.showsTopHandle, false)[0];
        // The parts run backing, the tile's own parts, handles. The unlifted tile's part count
        // marks where the handles begin, so the test needn't know what a tile is made of.
        EXPECT_EQ(lifted.parts.mid(1, unlifted.parts.size()), unlifted.parts) << c.name;

        QList<QRectF> handles;
        for (const GridPart& part : lifted.parts.mid(1 + unlifted.parts.size())) {
            const GridShape& shape = std::get<GridShape>(part);
            EXPECT_TRUE(std::holds_alternative<GridShape::Capsule>(shape.form)) << c.name;
            EXPECT_EQ(shape.fill, colors.label.opacity(0.4)) << c.name;
            handles.append(shape.rect);
        }
        QList<QRectF> expected;
        // Handles are 28 by 4, centred across and 4 points from their edge: on a tile 75 high the
        // bottom one spans 67 to 71. The bottom handle comes with every lifted case, the top one
        // on request and listed first.
        if (c.showsTopHandle) expected.append(QRectF((w - 28) / 2, 4, 28, 4));
        expected.append(QRectF((w - 28) / 2, h - 8, 28, 4));
        EXPECT_EQ(handles, expected) << c.name;

        // On a resize first() would be the lifted tile itself.
        if (!c.isMove) continue;
        const GridElement& slot = result.first();
        // The slot stays at the tile's place in the strip, untouched by the drag, and the suffix
        // keeps its id apart from the lifted tile's.
        EXPECT_EQ(slot.id, shown.id + QStringLiteral("#slot")) << c.name;
        EXPECT_EQ(slot.kind, GridElementKind::ghostTile) << c.name;
        EXPECT_EQ(slot.frame, shown.frame) << c.name;
        EXPECT_FALSE(slot.isInteractive) << c.name;
        ASSERT_EQ(slot.parts.size(), 1) << c.name;
        const GridShape& block = shapeAt(slot, 0);
        EXPECT_EQ(block.form, GridShape::Form(GridShape::RoundedRect{6})) << c.name;
        EXPECT_EQ(block.rect, QRectF(QPointF(0, 0), shown.frame.size())) << c.name;
        EXPECT_EQ(block.fill, style->color(tile->input.calendarColor).opacity(0.18)) << c.name;
    }
}

}  // namespace
}  // namespace orvu
