/*
 * Checks how a timed event tile's colours, outline, glyph, badge and opacity are chosen, without
 * painting anything. Some tests call single rules directly: the brand colour, the palette
 * adjustment, the outline style and the two width rules. The others build a presentation, change a
 * field or two and send it through the full resolve by way of one helper, so they also cover how
 * state, selection and size combine. The tests share a start and an end time but keep no changing
 * state between them, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuUI/Blocks/TimedEventTileRules.h"
#include "OrvuUI/Tiles/EventTileGrammar.h"
#include "tests/OrvuUI/Blocks/BlockTestSupport.h"

namespace orvu {
namespace {

using block_test::blue;
using block_test::kOwn;
using block_test::presentation;

const Date kStart(800'000'000);
const Date kEnd(800'003'600);

// Resolves a look from fixed inputs and leaves open the ones these tests vary. The defaults, 60
// high and 120 wide at scale 1, give a tile that is neither narrow nor short, so a test that names
// no size is not testing size by accident. Selection comes first among the optional arguments, so
// a test that changes a size has to pass it too.
TimedEventTileLook lookOf(const CalendarEventTilePresentation& shown, bool isSelected = false,
                          double contentHeight = 60, double width = 120) {
    return TimedEventTileRules::resolve({.presentation = shown,
                                         .calendarColor = blue(),
                                         .scheme = ColorScheme::light,
                                         .isSelected = isSelected,
                                         .loweredAccounts = kOwn,
                                         .contentHeight = contentHeight,
                                         .frameWidth = width,
                                         .sizeScale = 1,
                                         .isPreviewing = false});
}

// Pins the order in which the brand is picked. Both task rows also carry colour id 5, so a task
// colour has to beat a real event colour, and a task without one has to fall through to banana
// instead of straight to the calendar's blue. An id such as 12 and an empty id both count as
// having no event colour.
TEST(TimedEventTileRules, BrandIsTheFocusTaskColourThenTheEventColourThenTheCalendarColour) {
    const QColor taskGreen(30, 160, 90);
    struct Case {
        const char* name;
        std::optional<QString> colorID;
        std::optional<CalendarEventTilePresentation::FocusTask> task;
        QColor brand;
    };
    const Case cases[] = {
        {"banana event colour", QStringLiteral("5"), std::nullopt,
         GoogleEventColor(GoogleEventColor::banana).color()},
        {"tomato event colour", QStringLiteral("11"), std::nullopt,
         GoogleEventColor(GoogleEventColor::tomato).color()},
        {"unknown id", QStringLiteral("12"), std::nullopt, blue()},
        {"empty id", QString(), std::nullopt, blue()},
        {"no id", std::nullopt, std::nullopt, blue()},
        {"task colour wins", QStringLiteral("5"),
         CalendarEventTilePresentation::FocusTask{"Write", false, taskGreen}, taskGreen},
        {"task without colour", QStringLiteral("5"),
         CalendarEventTilePresentation::FocusTask{"Write", false, {}},
         GoogleEventColor(GoogleEventColor::banana).color()},
    };
    for (const auto& c : cases) {
        auto shown = presentation(kStart, kEnd);
        shown.colorID = c.colorID;
        shown.focusTask = c.task;
        EXPECT_EQ(TimedEventTileRules::brandColor(shown, blue()), c.brand) << c.name;
    }
}

TEST(TimedEventTileRules, TravelThenRoutineThenBackdropAdjustThePalette) {
    // The colours are opaque, so the alpha read back below is the variant's own factor. The dim
    // opacity is 0.8 and not 1, so a variant that reset or multiplied it would be caught.
    const EventTilePalette base{QColor(200, 210, 255),
                                QColor(10, 20, 80),
                                QColor(60, 70, 120),
                                QColor(40, 60, 200),
                                QColor(66, 133, 244),
                                0.8,
                                false,
                                false};
    const auto alphaOf = [](const QColor& color) { return color.alphaF(); };
    using Variant = TimedTileVariant;

    const auto travel = TimedEventTileRules::adjustedPalette(base, Variant::travel, TileState::declined);
    // QColor keeps alpha as a 16-bit integer, so 0.42 need not come back exactly. The tolerance
    // absorbs that rounding and still tells the factors apart.
    EXPECT_NEAR(alphaOf(travel.bg), 0.42, 0.005);
    // rgb() reports full alpha whatever the colour holds, so this compares red, green and blue
    // alone and shows that the fade leaves them as they were.
    EXPECT_EQ(travel.bg.rgb(), base.bg.rgb());
    EXPECT_NEAR(alphaOf(travel.stroke), 0.7, 0.005);
    EXPECT_NEAR(alphaOf(travel.accent), 0.7, 0.005);
    EXPECT_EQ(travel.fg, base.fg);
    EXPECT_EQ(travel.fgSecondary, base.fgSecondary);
    EXPECT_FALSE(travel.strikethrough);  // travel wins over the backdrop of a declined event
    EXPECT_FALSE(travel.strokeIsDashed);
    EXPECT_EQ(travel.dimOpacity, 0.8);

    const auto routine = TimedEventTileRules::adjustedPalette(base, Variant::routine, TileState::accepted);
    EXPECT_NEAR(alphaOf(routine.bg), 0.4, 0.005);
    // Routine text is softened by swapping in the secondary colour, not by lowering the alpha of
    // the main one.
    EXPECT_EQ(routine.fg, base.fgSecondary);
    EXPECT_NEAR(alphaOf(routine.stroke), 0.35, 0.005);
    EXPECT_NEAR(alphaOf(routine.accent), 0.5, 0.005);
    EXPECT_EQ(routine.dimOpacity, 0.8);

    for (const TileState state : {TileState::declined, TileState::cancelled}) {
        EXPECT_EQ(TimedEventTileRules::adjustedPalette(base, Variant::plain, state),
                  EventTileGrammar::backdropPalette(base));
    }
    // For the plain variant these five states return the base untouched, so a dashed or cleared
    // look for a tentative or pending tile has to be in the palette before this step.
    for (const TileState state : {TileState::accepted, TileState::tentative, TileState::pending,
                                  TileState::free, TileState::selected}) {
        EXPECT_EQ(TimedEventTileRules::adjustedPalette(base, Variant::plain, state), base);
    }

    // A colour that is already translucent keeps its own alpha in the product.
    EventTilePalette translucent = base;
    translucent.bg.setAlphaF(0.5f);
    // The factor multiplies: 0.5 x 0.42 = 0.21. Overwriting the alpha would give 0.42, a
    // difference the opaque base above cannot reveal.
    EXPECT_NEAR(
        TimedEventTileRules::adjustedPalette(translucent, Variant::travel, TileState::accepted).bg.alphaF(),
        0.21, 0.005);
}

TEST(TimedEventTileRules, OutlineIsHalfAPointSolidUnlessOutlineOnlyOrDashed) {
    struct Case {
        TileState state;
        bool dashed;
        double width;
        bool hasDashes;
    };
    // Width depends on both the state and the dashed flag. An accepted tile goes from 0.5 to 1
    // once it is dashed, while pending and free have 1 even without dashes.
    const Case cases[] = {
        {TileState::accepted, false, 0.5, false}, {TileState::accepted, true, 1, true},
        {TileState::selected, false, 0.5, false}, {TileState::pending, false, 1, false},
        {TileState::pending, true, 1, true},      {TileState::free, false, 1, false},
        {TileState::declined, true, 1, true},     {TileState::cancelled, true, 1, true},
    };
    for (const auto& c : cases) {
        const auto style = TimedEventTileRules::outlineStyle(c.state, c.dashed);
        EXPECT_EQ(style.lineWidth, c.width) << static_cast<int>(c.state) << c.dashed;
        EXPECT_EQ(style.dashPattern.isEmpty(), !c.hasDashes) << static_cast<int>(c.state) << c.dashed;
        if (c.hasDashes) {
            EXPECT_EQ(style.dashPattern, (QList<double>{3, 2}));
        }
        // A flat cap keeps the dashes at their stated length. A square cap adds half a line width
        // at both ends, which at width 1 would turn 3 on and 2 off into 4 on and 1 off.
        EXPECT_EQ(style.cap, Qt::FlatCap);
        EXPECT_EQ(style.join, Qt::MiterJoin);
        EXPECT_EQ(style.miterLimit, 10);
    }
}

TEST(TimedEventTileRules, EachStateGetsItsPaletteAccentBarAndOutline) {
    struct Case {
        const char* name;
        std::optional<QString> reply;
        bool selected;
        TileState state;
        bool accentBar;
        double outlineWidth;
        bool dashed;
        bool struckThrough;
    };
    // Tentative is the mixed row: it keeps the accent bar of an accepted tile but takes the wider
    // dashed outline. The two selected rows show that selection replaces the reply's state as a
    // whole, so a declined tile loses its strikethrough and regains the bar while it is selected.
    const Case cases[] = {
        {"accepted", QStringLiteral("accepted"), false, TileState::accepted, true, 0.5, false, false},
        {"no guests", std::nullopt, false, TileState::accepted, true, 0.5, false, false},
        {"tentative: dashed palette", QStringLiteral("tentative"), false, TileState::tentative, true, 1, true,
         false},
        {"pending: clear and dashed", QStringLiteral("needsAction"), false, TileState::pending, false, 1,
         true, false},
        {"declined", QStringLiteral("declined"), false, TileState::declined, false, 1, true, true},
        {"declined and selected", QStringLiteral("declined"), true, TileState::selected, true, 0.5, false,
         false},
        {"pending and selected", QStringLiteral("needsAction"), true, TileState::selected, true, 0.5, false,
         false},
    };
    for (const auto& c : cases) {
        const auto look = lookOf(presentation(kStart, kEnd, "Sync", c.reply), c.selected);
        EXPECT_EQ(look.state, c.state) << c.name;
        EXPECT_EQ(look.showsAccentBar, c.accentBar) << c.name;
        EXPECT_EQ(look.outline.lineWidth, c.outlineWidth) << c.name;
        EXPECT_EQ(!look.outline.dashPattern.isEmpty(), c.dashed) << c.name;
        EXPECT_EQ(look.palette.strikethrough, c.struckThrough) << c.name;
        // A selected tile takes the palette resolved for that state unchanged, with no backdrop
        // step left over from a declined reply.
        if (c.selected) {
            EXPECT_EQ(look.palette, EventTileColors::resolve(blue(), ColorScheme::light, TileState::selected))
                << c.name;
        }
    }
    // Selection changes the look but the suffix keeps following the reply.
    EXPECT_EQ(lookOf(presentation(kStart, kEnd, "Sync", "needsAction"), true).restingState,
              TileState::pending);

    auto free = presentation(kStart, kEnd, "Hold", std::nullopt);
    // There is no reply, so this flag alone turns what would be an accepted tile into a free one.
    free.isFree = true;
    const auto freeLook = lookOf(free);
    EXPECT_EQ(freeLook.state, TileState::free);
    EXPECT_FALSE(freeLook.showsAccentBar);
    EXPECT_EQ(freeLook.outline.lineWidth, 1);
}

TEST(TimedEventTileRules, OutOfOfficeIsHatchedUnlessSelectedAndNeverHasAnAccentBar) {
    auto away = presentation(kStart, kEnd, "Away", std::nullopt);
    away.isOutOfOffice = true;
    const auto resting = lookOf(away);
    EXPECT_TRUE(resting.showsHatching);
    EXPECT_FALSE(resting.showsAccentBar);
    // Selection removes the hatching but does not bring the bar back, unlike the selected declined
    // and pending tiles above.
    const auto selected = lookOf(away, true);
    EXPECT_FALSE(selected.showsHatching);
    EXPECT_FALSE(selected.showsAccentBar);
    EXPECT_FALSE(lookOf(presentation(kStart, kEnd)).showsHatching);
}

TEST(TimedEventTileRules, ACompletedFocusTaskShowsItsCheckInTheAccentAndDrawsAtFiftyFivePercent) {
    auto focus = presentation(kStart, kEnd, "Focus", std::nullopt);
    focus.focusTask = CalendarEventTilePresentation::FocusTask{QStringLiteral("Write the report"), true, {}};
    const auto resting = lookOf(focus);
    EXPECT_EQ(resting.title, "Write the report");
    // ASSERT ends the test here on failure, because the next line dereferences the optional and
    // doing so on an empty one is undefined behaviour.
    ASSERT_TRUE(resting.glyph.has_value());
    EXPECT_EQ(resting.glyph->symbolName(), "checkmark.circle.fill");
    EXPECT_EQ(resting.glyphColor, resting.palette.accent);
    EXPECT_TRUE(resting.isCompleted);
    // Completion multiplies the palette's dim opacity instead of replacing it: 1 would become
    // 0.55, and 0.8 would become 0.44.
    EXPECT_DOUBLE_EQ(resting.opacity, resting.palette.dimOpacity * 0.55);
    const auto selected = lookOf(focus, true);
    // On a selected tile the check gives up the accent for the secondary text colour, the same
    // colour an open task's glyph has.
    EXPECT_EQ(selected.glyphColor, selected.palette.fgSecondary);

    focus.focusTask->isCompleted = false;
    const auto open = lookOf(focus);
    EXPECT_EQ(open.glyphColor, open.palette.fgSecondary);
    EXPECT_DOUBLE_EQ(open.opacity, open.palette.dimOpacity);
}

TEST(TimedEventTileRules, BadgesShowOnlyFromTheTitleAndMetaStepWithVideoBeforeRepeating) {
    auto meeting = presentation(kStart, kEnd);
    meeting.hasConference = true;
    meeting.isRecurring = true;
    // At scale 1 a height of 45 gives a title and a meta line, the first step with room for a
    // badge. Both flags are set, so this also shows that video takes the single badge; repeating
    // appears once the conference is cleared.
    EXPECT_EQ(lookOf(meeting, false, 45).badge, TileBadge::video);
    EXPECT_EQ(lookOf(meeting, false, 30).badge, std::nullopt);  // one line
    meeting.hasConference = false;
    EXPECT_EQ(lookOf(meeting, false, 60).badge, TileBadge::repeating);
    EXPECT_EQ(lookOf(meeting, false, 60, 40).badge, std::nullopt);  // narrow
}

TEST(TimedEventTileRules, WidthsThatAreNotFiniteGiveTheSmallestTileAndMovedTilesAreNeverNarrow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double tileWidth, frameWidth;
    };
    // Widths below 1 and widths that are not finite all end at 1. Positive infinity is the row a
    // plain lower bound would miss, since the larger of infinity and 1 is still infinity.
    const Case cases[] = {{120, 120}, {1, 1}, {0.5, 1}, {0, 1}, {-20, 1}, {nan, 1}, {inf, 1}, {-inf, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TimedEventTileRules::frameWidth(c.tileWidth), c.frameWidth) << c.tileWidth;

    // 56 is the smallest width that is not stepped as narrow. A moved tile is raised to it, so 40
    // becomes 56, while 90 is already wider and stays.
    EXPECT_EQ(TimedEventTileRules::stepWidth(40, true), 56);
    EXPECT_EQ(TimedEventTileRules::stepWidth(40, false), 40);
    EXPECT_EQ(TimedEventTileRules::stepWidth(90, true), 90);
}

}  // namespace
}  // namespace orvu
