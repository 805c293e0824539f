/*
 * Checks a week tile from its inputs to its pixels. Most tests build a block for one day, call its
 * layout with an environment that holds the calendar, the current time and the user's own
 * addresses, and compare sizes, step, insets and texts with a table of cases. The later ones paint
 * the block into an image and compare single pixels with colours worked out from the look that the
 * layout returns. Event times and layouts go through one shared calendar, so hours and day limits
 * agree whatever the time zone of the machine.
 */
#include <gtest/gtest.h>

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <limits>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuUI/Blocks/TilePainting.h"
#include "OrvuUI/Blocks/WeekEventBlock.h"
#include "OrvuUI/Tiles/EventTileGrammar.h"
#include "tests/OrvuUI/Blocks/BlockTestSupport.h"
#include "tests/OrvuUI/Tiles/TileTestSupport.h"

namespace orvu {
namespace {

using block_test::at;
using block_test::blue;
using block_test::kMe;
using block_test::kOwn;
using block_test::near;
using block_test::presentation;
using Content = WeekEventBlock::Content;
using Kind = TileSizeStep::Kind;

const GregorianCalendar kCalendar = block_test::warsaw();
// Tuesday 12 May 2026 in Warsaw.
Date may12(int hour, int minute = 0) {
    return at(kCalendar, 2026, 5, 12, hour, minute);
}

// At the default hour height of 60 one minute is one point, so the minutes in the tables below can
// be read as heights. The day is given as noon, so the cuts at midnight that some tests expect
// have to be worked out by the layout from an instant inside the day.
WeekEventBlock blockOf(const CalendarEventTilePresentation& shown, double tileWidth = 120,
                       double hourHeight = 60) {
    return WeekEventBlock{.timeMode = TimeDisplayMode::twentyFourHour,
                          .presentation = shown,
                          .day = may12(12),
                          .tileWidth = tileWidth,
                          .hourHeight = hourHeight,
                          .calColor = blue(),
                          .accountEmails = {kMe}};
}

// The default time of 8:00 lies before the 9:00 events used below, so a focus block is not running
// unless a test passes a later time.
WeekEventBlock::Environment environment(Date now = may12(8)) {
    return {.calendar = kCalendar, .now = now, .ownAddresses = kOwn};
}

TEST(WeekEventBlock, HeightFollowsTheEventsOwnSpanInItsDayAndTheDragOnlyStretchesTheFrame) {
    struct Case {
        const char* name;
        Date start, end;
        double resizeDelta;
        double contentHeight, frameHeight;
        Kind kind;
    };
    // The frame is the content height plus the drag less 2, and at least 15. One hour gives 60 and
    // 58; dragged down by 30 it is 88; dragged up by 50 it would be 8 and is raised to 15. Five
    // minutes count as a quarter hour, so the content is 15 and the frame, 13 by the same sum, is
    // raised as well. An event from 22:00 to 2:00 has two hours in this day, hence 120 and 118.
    const Case cases[] = {
        {"nine to ten", may12(9), may12(10), 0, 60, 58, Kind::tall},
        {"nine to ten, end dragged 30 down", may12(9), may12(10), 30, 60, 88, Kind::tall},
        {"nine to ten, end dragged 50 up", may12(9), may12(10), -50, 60, 15, Kind::tall},
        {"five minutes: a quarter hour, raised to the smallest tile", may12(9), may12(9, 5), 0, 15, 15,
         Kind::tiny},
        {"past midnight: cut at the day's end", may12(22), at(kCalendar, 2026, 5, 13, 2), 0, 120, 118,
         Kind::tall},
        {"from the day before: counted from the day's start", at(kCalendar, 2026, 5, 11, 22), may12(1), 0, 60,
         58, Kind::tall},
    };
    for (const auto& c : cases) {
        auto block = blockOf(presentation(c.start, c.end));
        // The drag reaches the frame but not the content height. The tile dragged up to 15
        // therefore stays tall and does not change its layout under the pointer.
        block.resizeHeightDelta = c.resizeDelta;
        const auto layout = block.layout(environment());
        EXPECT_DOUBLE_EQ(layout.contentHeight, c.contentHeight) << c.name;
        EXPECT_DOUBLE_EQ(layout.frame.height(), c.frameHeight) << c.name;
        EXPECT_DOUBLE_EQ(layout.frame.width(), 120) << c.name;
        EXPECT_EQ(layout.look.step.kind, c.kind) << c.name;
    }
    // The drag leaves the step alone: two title lines at 60 points either way.
    auto dragged = blockOf(presentation(may12(9), may12(10)));
    dragged.resizeHeightDelta = 30;
    EXPECT_EQ(dragged.layout(environment()).look.step,
              blockOf(presentation(may12(9), may12(10))).layout(environment()).look.step);
}

TEST(WeekEventBlock, TheStepFollowsTheContentHeightTheWidthAndTheHostsTextScale) {
    struct Case {
        double contentHeight, width, scale;
        bool routine;
        Kind kind;
        int lines;
    };
    // Rows come in pairs around a limit: 55.9 and 56 for narrow, 49.9 and 50 for tall. The scale
    // works like a divisor on the height, so 100 at scale 2 steps like 50 at scale 1, tall with
    // two title lines, and 30 steps like 15, tiny. Title lines stop at three, as the 200 row
    // shows. A routine is held to one line at 100, but a narrow width still comes first.
    const Case cases[] = {
        {200, 55.9, 1, false, Kind::narrow, 1},       {200, 56, 1, false, Kind::tall, 3},
        {15, 120, 1, false, Kind::tiny, 1},           {30, 120, 1, false, Kind::oneLine, 1},
        {49.9, 120, 1, false, Kind::titleAndMeta, 1}, {50, 120, 1, false, Kind::tall, 2},
        {60, 120, 1, false, Kind::tall, 2},           {70, 120, 1, false, Kind::tall, 3},
        {100, 120, 1, false, Kind::tall, 3},          {15, 120, 2, false, Kind::tiny, 1},
        {30, 120, 2, false, Kind::tiny, 1},           {49.9, 120, 2, false, Kind::oneLine, 1},
        {50, 120, 2, false, Kind::oneLine, 1},        {60, 120, 2, false, Kind::oneLine, 1},
        {70, 120, 2, false, Kind::titleAndMeta, 1},   {100, 120, 2, false, Kind::tall, 2},
        {100, 120, 1, true, Kind::oneLine, 1},        {100, 55.9, 1, true, Kind::narrow, 1},
    };
    for (const auto& c : cases) {
        // A one-hour event drawn at `contentHeight` points per hour.
        auto shown = presentation(may12(9), may12(10));
        shown.isRoutine = c.routine;
        auto env = environment();
        env.sizeScale = c.scale;
        const auto layout = blockOf(shown, c.width, c.contentHeight).layout(env);
        // Confirms that an hour at this hour height really gives the height the row is about, so a
        // failure of the step below is not a failure of the span.
        EXPECT_DOUBLE_EQ(layout.contentHeight, c.contentHeight);
        EXPECT_EQ(layout.look.step, (TileSizeStep{c.kind, c.lines}))
            << c.contentHeight << " x " << c.width << " @" << c.scale << (c.routine ? " routine" : "");
    }
}

TEST(WeekEventBlock, AMovedTileIsSteppedAsIfFiftySixWideAndSmallStepsShowOnlyThePreviewRange) {
    struct Case {
        const char* name;
        int minutes;
        std::optional<Date> previewStart, previewEnd;
        bool previewing;
        Kind kind;
        Content content;
        QString start, range;
    };
    // The tile is 40 wide, so it is narrow unless it counts as moved. That takes both preview
    // dates: with just the start set, the step stays narrow. The texts fall back one end at a
    // time, which is why that row starts at the previewed 11:00 and ends at the event's own 9:20.
    const Case cases[] = {
        {"one line, moved", 20, may12(11), may12(11, 20), true, Kind::oneLine, Content::previewTime, "11:00",
         "11:00 \u2013 11:20"},
        {"tiny, moved", 10, may12(11), may12(11, 10), true, Kind::tiny, Content::previewTime, "11:00",
         "11:00 \u2013 11:10"},
        {"tall, moved: the meta line carries the preview range", 60, may12(11), may12(12), true, Kind::tall,
         Content::titleAndMeta, "11:00", "11:00 \u2013 12:00"},
        {"only the start previewed: not moving, still narrow", 20, may12(11), std::nullopt, false,
         Kind::narrow, Content::stackedWords, "11:00", "11:00 \u2013 9:20"},
        {"not moved", 20, std::nullopt, std::nullopt, false, Kind::narrow, Content::stackedWords, "9:00",
         "9:00 \u2013 9:20"},
    };
    for (const auto& c : cases) {
        // The tall row passes minute 60 of hour nine, which has to come out as 10:00 for its event
        // to last an hour.
        auto block = blockOf(presentation(may12(9), may12(9, c.minutes)), 40);
        block.previewStartDate = c.previewStart;
        block.previewEndDate = c.previewEnd;
        const auto layout = block.layout(environment());
        EXPECT_EQ(layout.isPreviewing, c.previewing) << c.name;
        EXPECT_EQ(layout.look.step.kind, c.kind) << c.name;
        EXPECT_EQ(layout.content, c.content) << c.name;
        // The width of 56 serves the choice of step alone; the frame keeps the 40 it was given.
        EXPECT_DOUBLE_EQ(layout.frame.width(), 40) << c.name;
        EXPECT_EQ(layout.startText, c.start) << c.name;
        EXPECT_EQ(layout.rangeText, c.range) << c.name;
        // When the preview time is the whole content, the variants come from the previewed range
        // and start with the remaining arguments false or empty, so no suffix takes up room.
        if (c.content == Content::previewTime) {
            EXPECT_EQ(layout.metaVariants,
                      EventTileGrammar::metaVariants(false, c.range, c.start, false, std::nullopt))
                << c.name;
        }
    }
}

TEST(WeekEventBlock, NarrowTilesStackTheTitleWordsThatFitAndCutTheLastShownWord) {
    // The double space and the tab make sure that a run of white space counts as one break and
    // does not produce empty words, which would use up lines.
    const QString longTitle = QStringLiteral("Quarterly  planning\twith the design team");
    struct Case {
        const char* name;
        double width;
        int minutes;
        QString title;
        Content content;
        QStringList words;
    };
    // The ellipsis marks words left out, not a word too long for its line: with four lines for
    // seven words the fourth reads "the" with the mark, and with one line the first word carries
    // it. Two words in the same height need no mark. A title of white space alone gives no content
    // at all, the same as a tile 25 wide, though the step is narrow in both.
    const Case cases[] = {
        {"25 wide: no text", 25, 60, longTitle, Content::none, {}},
        {"40 x 58: four lines, the fourth cut",
         40,
         60,
         longTitle,
         Content::stackedWords,
         {"Quarterly", "planning", "with", "the\u2026"}},
        {"30 wide still writes", 30, 60, QStringLiteral("Standup"), Content::stackedWords, {"Standup"}},
        {"fewer words than lines",
         40,
         60,
         QStringLiteral("Short title"),
         Content::stackedWords,
         {"Short", "title"}},
        {"smallest tile: one line", 40, 5, longTitle, Content::stackedWords, {"Quarterly\u2026"}},
        {"a title without words", 40, 60, QStringLiteral(" \t "), Content::none, {}},
    };
    for (const auto& c : cases) {
        const auto layout =
            blockOf(presentation(may12(9), may12(9, c.minutes), c.title), c.width).layout(environment());
        EXPECT_EQ(layout.look.step.kind, Kind::narrow) << c.name;
        EXPECT_EQ(layout.content, c.content) << c.name;
        EXPECT_EQ(layout.words, c.words) << c.name;
    }
}

// Guards the row count against the font. A count taken from a fixed line height could pass at one
// text scale and run out of the tile at a larger one, so the limit is measured again with the real
// font for each scale.
TEST(WeekEventBlock, StackedWordsEndInsideTheTileAtEveryTextScale) {
    const QString title = QStringLiteral("Plan the next quarter with the design team");
    for (const AppTextScale scale : AppTextScales::allCases) {
        WeekEventBlock::Environment shown = environment();
        shown.theme = AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system, scale);
        // The words are drawn one line height apart plus a point, from 3 points down.
        const double lineHeight = QFontMetricsF(shown.theme.typography.paintFont(11, QFont::Medium)).height();
        // The frames run from 15 for the two shortest events to 178 for three hours, so both the
        // single row and the tallest stack are covered.
        for (const int minutes : {5, 15, 25, 40, 60, 90, 180}) {
            const auto layout =
                blockOf(presentation(may12(9), may12(9, 0).addingSeconds(minutes * 60.0), title), 40)
                    .layout(shown);
            ASSERT_EQ(layout.content, Content::stackedWords);
            // Rows take one line height plus a point each, less the point below the last. If the
            // line height were 13, four rows would need 4 x 14 - 1 = 55 and, starting at 3, would
            // end exactly at the 58 of a one-hour tile. When a line does not fit below the inset,
            // the start moves up so that a single row ends at the bottom edge.
            const auto rows = static_cast<double>(layout.words.size());
            // One row may stand higher in a tile too short for it; more rows must fit below the inset.
            EXPECT_LE(std::min(3.0, layout.frame.height() - lineHeight) + rows * (lineHeight + 1) - 1,
                      layout.frame.height())
                << AppTextScales::rawValue(scale).toStdString() << ", " << minutes << " min: " << rows
                << " rows";
        }
    }
}

TEST(WeekEventBlock, ContentAndInsetsFollowTheStep) {
    struct Case {
        const char* name;
        int minutes;
        double width;
        bool meeting, routine;
        Content content;
        double leading, trailing, top;
        bool centred;
    };
    // The trailing inset grows from 4 to 20 where a badge is shown, so text does not run under it.
    // The tiny and one-line rows are meetings too, yet keep 4, because those steps show no badge.
    // A tiny tile has no top inset and is centred instead, and a narrow one trims both sides to 5
    // and 2 to leave more width for words.
    const Case cases[] = {
        {"tiny", 15, 120, true, false, Content::titleRow, 7, 4, 0, true},
        {"one line", 30, 120, true, false, Content::titleWithStart, 7, 4, 3, false},
        {"title and meta with a badge", 45, 120, true, false, Content::titleAndMeta, 7, 20, 3, false},
        {"tall without a badge", 60, 120, false, false, Content::titleAndMeta, 7, 4, 3, false},
        {"narrow", 60, 40, true, false, Content::stackedWords, 5, 2, 3, false},
        {"routine: one line however tall", 120, 120, false, true, Content::titleWithStart, 7, 4, 3, false},
    };
    for (const auto& c : cases) {
        auto shown = presentation(may12(9), may12(9, 0).addingSeconds(c.minutes * 60.0));
        shown.hasConference = c.meeting;
        shown.isRoutine = c.routine;
        const auto layout = blockOf(shown, c.width).layout(environment());
        EXPECT_EQ(layout.content, c.content) << c.name;
        EXPECT_EQ(layout.leadingInset, c.leading) << c.name;
        EXPECT_EQ(layout.trailingInset, c.trailing) << c.name;
        EXPECT_EQ(layout.topInset, c.top) << c.name;
        EXPECT_EQ(layout.centresVertically, c.centred) << c.name;
    }
}

TEST(WeekEventBlock, TheMetaSuffixFollowsTheRestingStateAndRunningFocusBlocksCountDown) {
    auto invitation = blockOf(presentation(may12(9), may12(10), "Sync", QStringLiteral("needsAction")));
    // Selection changes the state of the look, but the label has to go on asking for a reply, so
    // it must be taken from the resting state.
    invitation.isSelected = true;
    const auto invited = invitation.layout(environment());
    EXPECT_EQ(invited.look.state, TileState::selected);
    // Calling front() on an empty list is undefined behaviour, so the test stops here if there are
    // no variants.
    ASSERT_FALSE(invited.metaVariants.isEmpty());
    EXPECT_EQ(invited.metaVariants.front().time, "9:00 \u2013 10:00");
    EXPECT_EQ(invited.metaVariants.front().label, "reply");

    auto shown = presentation(may12(9), may12(10), "Focus", std::nullopt);
    shown.focusTask = CalendarEventTilePresentation::FocusTask{QStringLiteral("Write"), false, {}};
    auto focus = blockOf(shown);

    // Live: the host repaints at each tick with the tick as now.
    const auto live = focus.layout(environment(may12(9, 20)));
    // The block ends at 10:00 and the time passed in is 9:20, which leaves 40 minutes. The first
    // variant in the list is the one with the full label.
    EXPECT_EQ(live.metaVariants.front().label, "40 min left");
    EXPECT_TRUE(live.metaVariants.front().moon);
    EXPECT_EQ(focus.liveMetaTicks(environment(may12(9, 20))),
              EventTileGrammar::minuteTicks(may12(9), may12(10), may12(9, 20)));

    // A fixed instant wins over the clock and does not tick.
    focus.nowOverride = may12(9, 50);
    // The override of 9:50 leaves 10 minutes although the environment says 9:20. A countdown tied
    // to a fixed instant cannot change, so there is nothing to tick for.
    EXPECT_EQ(focus.layout(environment(may12(9, 20))).metaVariants.front().label, "10 min left");
    EXPECT_TRUE(focus.liveMetaTicks(environment(may12(9, 20))).isEmpty());
    // The copies below are made from this block. If the override stayed, their ticks would be
    // empty for that reason, and the completed and moved cases would prove nothing.
    focus.nowOverride.reset();

    struct Still {
        const char* name;
        WeekEventBlock block;
    };
    auto done = focus;
    done.presentation.focusTask->isCompleted = true;
    // A previewed start is enough to stop the ticks, although the step needs both dates before it
    // treats the tile as moved.
    auto moving = focus;
    moving.previewStartDate = may12(11);
    auto tiny = blockOf(presentation(may12(9), may12(9, 15), "Focus", std::nullopt));
    tiny.presentation.focusTask = shown.focusTask;
    const Still still[] = {{"completed", done}, {"being moved", moving}, {"no meta line", tiny}};
    for (const auto& s : still)
        EXPECT_TRUE(s.block.liveMetaTicks(environment(may12(9, 20))).isEmpty()) << s.name;

    // 9:20 lies inside the block, so a countdown would be due; completion takes its place with the
    // done mark and a fixed label.
    const auto completed = done.layout(environment(may12(9, 20)));
    EXPECT_TRUE(completed.metaVariants.front().done);
    EXPECT_EQ(completed.metaVariants.front().label, "Focus");
}

// A fixture of its own is needed for the accounts the base class provides. GoogleTest does not
// allow TEST and TEST_F to share a suite name, so it cannot be called WeekEventBlock.
class WeekEventBlockAliases : public tile_test::TileDefaultsTest {};

// The event is built without a reply, so a pending state can come only from the attendee being
// recognised as the user. The address is partly in upper case, so the match must also ignore case.
TEST_F(WeekEventBlockAliases, WithoutAPreparedSetTheAccountsAliasesCountAsTheUser) {
    auto shown = presentation(may12(9), may12(10), "Sync", std::nullopt);
    shown.attendees = {
        {QStringLiteral("ME@old-work.com"), std::nullopt, QStringLiteral("needsAction"), false}};
    auto block = blockOf(shown);
    block.accountEmails = m_accounts;
    auto unprepared = environment();
    // With the prepared set absent, the block has to work out the user's addresses from its own
    // accounts, aliases included.
    unprepared.ownAddresses.reset();
    EXPECT_EQ(block.layout(unprepared).look.state, TileState::pending);
    EXPECT_EQ(block.layout(environment()).look.state, TileState::accepted);  // the prepared set has no alias
}

TEST(WeekEventBlock, SizesThatAreNotFiniteGiveTheSmallestTileAndPaintSafely) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double hourHeight, tileWidth, resizeDelta, sizeScale;
        QSizeF frame;
        Kind kind;
    };
    // A bad hour height falls back to the smallest height and a bad width to 1, while a bad drag
    // is ignored and leaves the 58. 1e308 is finite itself, but the largest double is about
    // 1.8e308, so multiplying it by a span can overflow; the row expects the same result as
    // infinity. A drag of 1e300 is finite and is capped instead. A bad scale leaves the frame
    // alone and gives the tiny step.
    const Case cases[] = {
        {"hour height not a number", nan, 120, 0, 1, {120, 15}, Kind::tiny},
        {"infinite hour height", inf, 120, 0, 1, {120, 15}, Kind::tiny},
        {"hour height that overflows the span", 1e308, 120, 0, 1, {120, 15}, Kind::tiny},
        {"negative hour height", -60, 120, 0, 1, {120, 15}, Kind::tiny},
        {"width not a number", 60, nan, 0, 1, {1, 58}, Kind::narrow},
        {"infinite width", 60, inf, 0, 1, {1, 58}, Kind::narrow},
        {"drag not a number", 60, 120, nan, 1, {120, 58}, Kind::tall},
        {"infinite drag", 60, 120, inf, 1, {120, 58}, Kind::tall},
        {"drag far beyond any column", 60, 120, 1e300, 1, {120, tile_painting::kMaximumExtent}, Kind::tall},
        {"scale not a number", 60, 120, 0, nan, {120, 58}, Kind::tiny},
        {"zero scale", 60, 120, 0, 0, {120, 58}, Kind::tiny},
    };
    QImage image = block_test::canvas(60, 60);
    // Declared after the image, so it is destroyed first; a QPainter must not outlive the device
    // it is painting on.
    QPainter painter(&image);
    for (const auto& c : cases) {
        auto block = blockOf(presentation(may12(9), may12(10), "A title with several words"), c.tileWidth,
                             c.hourHeight);
        block.resizeHeightDelta = c.resizeDelta;
        auto env = environment();
        env.sizeScale = c.sizeScale;
        const auto layout = block.layout(env);
        EXPECT_EQ(layout.frame, c.frame) << c.name;
        EXPECT_EQ(layout.look.step.kind, c.kind) << c.name;
        EXPECT_GE(layout.look.step.titleLines, 1) << c.name;
        // The title has five words, so more than that would mean the count had followed a broken
        // height and not the title.
        EXPECT_LE(layout.words.size(), 5) << c.name;
        // Nothing is compared after painting. The step passes if the call returns for these sizes,
        // including the tile at the maximum extent on a 60 by 60 canvas.
        block.paint(painter, QPointF(0, 0), env);
    }
}

TEST(WeekEventBlock, EqualityComparesEveryInputAndANaNWidthIsNeverEqual) {
    const auto block = blockOf(presentation(may12(9), may12(10)));
    EXPECT_EQ(block, blockOf(presentation(may12(9), may12(10))));
    // Each copy differs from the original in one field, so an inequality can come from that field
    // alone.
    auto moved = block;
    moved.previewEndDate = may12(11);
    EXPECT_NE(block, moved);
    auto extra = block;
    extra.extraCalendarColors = {QColor(Qt::red)};
    EXPECT_NE(block, extra);
    auto location = block;
    location.showsLocation = true;
    EXPECT_NE(block, location);
    const auto unsized = blockOf(presentation(may12(9), may12(10)), std::numeric_limits<double>::quiet_NaN());
    // The block is compared with itself, which shows that equality looks at the values and takes
    // no shortcut for the same object. NaN is unequal to itself, so a check for unchanged inputs
    // would treat such a block as changed each time.
    EXPECT_NE(unsized, unsized);
}

// Paints `block` at (10, 10) on a canvas of `background` and returns it.
QImage painted(const WeekEventBlock& block, const QColor& background = Qt::white,
               const WeekEventBlock::Environment& env = environment()) {
    // A tile 120 wide and 58 high drawn at (10, 10) leaves a margin of 10 on its sides and fits in
    // 140 by 80.
    QImage image = block_test::canvas(140, 80);
    image.fill(background);
    QPainter painter(&image);
    block.paint(painter, QPointF(10, 10), env);
    return image;
}

// Works out the colour expected when a translucent colour lies on an opaque one: the top counts by
// its alpha times the opacity, the bottom by the rest. With alpha 0.8 and opacity 0.55 the top has
// a share of 0.44 and the bottom 0.56. The result is opaque, like a pixel read from the filled
// canvas.
QColor over(const QColor& top, const QColor& bottom, double opacity = 1) {
    const double a = top.alphaF() * opacity;
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + bottom.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + bottom.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + bottom.blueF() * (1 - a)));
}

TEST(WeekEventBlock, PaintsTheFillAccentBarHatchingAndOpacityTheLookDecides) {
    // A point inside the 120 x 58 tile clear of its text and outline.
    const QPoint inside(10 + 105, 10 + 50);
    // One point in from the left edge and halfway down the 58 high tile, so the pixel is on the
    // bar and away from the corners.
    const QPoint onBar(10 + 1, 10 + 29);

    const auto accepted = blockOf(presentation(may12(9), may12(10)));
    const auto acceptedLook = accepted.layout(environment()).look;
    const QImage plain = painted(accepted);
    EXPECT_TRUE(near(plain.pixelColor(inside), over(acceptedLook.palette.bg, Qt::white)));
    EXPECT_TRUE(near(plain.pixelColor(onBar), acceptedLook.palette.accent, 12));

    const QImage declined =
        painted(blockOf(presentation(may12(9), may12(10), "Sync", QStringLiteral("declined"))));
    // A declined tile has a clear fill, so the white background must come through, and the pixel
    // where the bar would be must be clearly different from the accent.
    EXPECT_TRUE(near(declined.pixelColor(inside), Qt::white));
    EXPECT_FALSE(near(declined.pixelColor(onBar), acceptedLook.palette.accent, 40));

    // Hatching: the out-of-office fill is striped unless the tile is selected.
    auto away = presentation(may12(9), may12(10), "Away", std::nullopt);
    away.isOutOfOffice = true;
    // Counts the distinct colours in a row of 50 pixels, from 60 to 109 points into the tile and
    // 50 down, where a flat fill gives exactly one. The row is long enough to cross stripes
    // instead of landing on a single one.
    const auto stripedColours = [](const QImage& image) {
        QSet<QRgb> colours;
        for (int x = 10 + 60; x < 10 + 110; ++x) colours.insert(image.pixel(x, 10 + 50));
        return colours.size();
    };
    EXPECT_GT(stripedColours(painted(blockOf(away))), 2);
    auto selectedAway = blockOf(away);
    selectedAway.isSelected = true;
    EXPECT_EQ(stripedColours(painted(selectedAway)), 1);

    // A completed focus block is drawn at 55 % of its palette's opacity.
    auto focus = presentation(may12(9), may12(10), "Focus", std::nullopt);
    focus.focusTask = CalendarEventTilePresentation::FocusTask{QStringLiteral("Write"), true, {}};
    const auto doneBlock = blockOf(focus);
    const auto doneLook = doneBlock.layout(environment()).look;
    // The factor is passed on its own, so the expected colour takes the palette's dim opacity as 1
    // for this look.
    EXPECT_TRUE(near(painted(doneBlock).pixelColor(inside), over(doneLook.palette.bg, Qt::white, 0.55)));

    // A stacked translucent tile is backed by the canvas, so the tile below does not show through.
    auto travel = presentation(may12(9), may12(10), "Train", std::nullopt);
    travel.isTravelBlock = true;
    auto stacked = blockOf(travel);
    const auto travelLook = stacked.layout(environment()).look;
    // A strong red stands in for a tile underneath: any of it that comes through the fill shifts
    // the pixel far from what the canvas would give.
    const QColor below(220, 40, 40);
    EXPECT_TRUE(near(painted(stacked, below).pixelColor(inside), over(travelLook.palette.bg, below)));
    // The look was read before this flag was set and is used again below, so stacking must change
    // what lies behind the fill and not the fill itself.
    stacked.isStacked = true;
    // The environment helper sets no theme, so the canvas colour to expect is the fallback
    // theme's.
    const QColor canvas = AppTheme::fallback().palette.canvas;
    EXPECT_TRUE(near(painted(stacked, below).pixelColor(inside), over(travelLook.palette.bg, canvas)));
}

}  // namespace
}  // namespace orvu
