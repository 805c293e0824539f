#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuUI/Grid/EventTileBuilder.h"

namespace orvu {
namespace {

using test::at;
using test::shapeAt;
using test::warsaw;

const QString kMe = QStringLiteral("me@example.com");
const QColor kCalendarBlue(30, 100, 200);

// The own-address set is given, not read from the preferences.
GridTimedContext context(double hourHeight = 60) {
    return GridTimedContext(at(12, 0), hourHeight, {kMe}, {kMe}, at(12, 0), warsaw());
}

// The user's reply on the event, or none for an event without guests.
CalendarEventTilePresentation presentation(Date start, Date end,
                                           std::optional<QString> reply = std::nullopt) {
    QList<CalendarEventAttendeeSnapshot> attendees;
    if (reply) attendees.append({kMe, std::nullopt, reply, false});
    return CalendarEventTilePresentation("e1", "Standup", "Standup", std::nullopt, start, end, false, false,
                                         false, std::nullopt, std::nullopt, false, attendees, false, false);
}

GridTileInput input(CalendarEventTilePresentation p, double width = 120) {
    return GridTileInput{std::move(p), kCalendarBlue, 10, width, false, false, 1};
}

TEST(GridTileBuilder, FrameRunsFromStartOrMidnightToEndOrDayEndWithGapAndMinimum) {
    struct Case {
        const char* name;
        Date start, end;
        double resize, width;
        QRectF frame;
    };
    const Case cases[] = {
        {"9:00-9:05 is a quarter hour", at(9, 0), at(9, 5), 0, 120, QRectF(10, 540, 120, 15)},
        {"9:00-10:00 leaves a 2-point gap", at(9, 0), at(10, 0), 0, 120, QRectF(10, 540, 120, 58)},
        {"resizing adds its delta", at(9, 0), at(10, 0), 30, 120, QRectF(10, 540, 120, 88)},
        {"22:00-02:00 ends with the day", at(22, 0), at(2, 0, 1), 0, 120, QRectF(10, 1320, 120, 118)},
        {"an event from yesterday starts at 0", at(22, 0, -1), at(1, 0), 0, 120, QRectF(10, 0, 120, 58)},
        {"a shrinking resize stops at 15", at(9, 0), at(10, 0), -100, 120, QRectF(10, 540, 120, 15)},
        {"width 0 gives 1", at(9, 0), at(10, 0), 0, 0, QRectF(10, 540, 1, 58)},
    };
    for (const auto& c : cases) {
        GridTileInput tile = input(presentation(c.start, c.end), c.width);
        tile.resizeHeightDelta = c.resize;
        EXPECT_EQ(GridTileBuilder::frame(tile, context()), c.frame) << c.name;
    }
}

TEST(GridTileBuilder, PreviewTimesChangeTheShownTimesAndKeepDraggedTilesOutOfTheNarrowForm) {
    const auto s = test::sharedFakeStyle();
    struct Case {
        const char* name;
        std::optional<Date> previewStart, previewEnd;
        bool previewing;
        TileSizeStep::Kind kind;
    };
    const Case cases[] = {
        {"both set", at(14, 0), at(15, 0), true, TileSizeStep::Kind::titleAndMeta},
        {"only start", at(14, 0), std::nullopt, false, TileSizeStep::Kind::narrow},
        {"only end", std::nullopt, at(15, 0), false, TileSizeStep::Kind::narrow},
    };
    for (const auto& c : cases) {
        GridTileInput tile = input(presentation(at(9, 0), at(9, 45)), 40);
        tile.previewStart = c.previewStart;
        tile.previewEnd = c.previewEnd;
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        EXPECT_EQ(d.isPreviewing, c.previewing) << c.name;
        EXPECT_EQ(d.step.kind, c.kind) << c.name;
        EXPECT_EQ(d.shownStart, c.previewStart.value_or(at(9, 0))) << c.name;
        EXPECT_EQ(GridTileBuilder::tile(tile, context(), *s).frame, QRectF(10, 540, 40, 43)) << c.name;
    }
}

TEST(GridTileBuilder, RoutineEventsTakeOneLineUnlessNarrow) {
    const auto s = test::sharedFakeStyle();
    CalendarEventTilePresentation routine = presentation(at(8, 0), at(12, 0));
    routine.isRoutine = true;
    EXPECT_EQ(GridTileBuilder::decide(input(routine, 120), context(), *s).step.kind,
              TileSizeStep::Kind::oneLine);
    EXPECT_EQ(GridTileBuilder::decide(input(routine, 50), context(), *s).step.kind,
              TileSizeStep::Kind::narrow);
    EXPECT_EQ(GridTileBuilder::decide(input(presentation(at(8, 0), at(12, 0))), context(), *s).step.kind,
              TileSizeStep::Kind::tall);
}

TEST(GridTileBuilder, BrandColourPrefersFocusTaskThenEventColourThenCalendar) {
    const auto s = test::sharedFakeStyle();
    const QColor taskGreen(0, 160, 60);
    const QColor tomato = GoogleEventColor(GoogleEventColor::tomato).color();
    struct Case {
        const char* name;
        std::optional<QString> colorID;
        std::optional<QColor> focusColor;
        QColor brand;
    };
    const Case cases[] = {
        {"event colour 11", QStringLiteral("11"), std::nullopt, tomato},
        {"empty identifier", QStringLiteral(""), std::nullopt, kCalendarBlue},
        {"unknown identifier", QStringLiteral("99"), std::nullopt, kCalendarBlue},
        {"no identifier", std::nullopt, std::nullopt, kCalendarBlue},
        {"focus task colour wins", QStringLiteral("11"), taskGreen, taskGreen},
    };
    for (const auto& c : cases) {
        CalendarEventTilePresentation p = presentation(at(9, 0), at(10, 0));
        p.colorID = c.colorID;
        if (c.focusColor)
            p.focusTask = CalendarEventTilePresentation::FocusTask{"Deep work", false, c.focusColor};
        const auto d = GridTileBuilder::decide(input(p), context(), *s);
        EXPECT_EQ(d.brand, c.brand) << c.name;
        EXPECT_EQ(d.palette, s->palette(c.brand, TileState::accepted, GridTileVariant::plain)) << c.name;
    }
}

bool hasAccentBar(const GridElement& element) {
    for (const GridPart& part : element.parts)
        if (const auto* shape = std::get_if<GridShape>(&part);
            shape && std::holds_alternative<GridShape::Uneven>(shape->form))
            return true;
    return false;
}

bool hasStripes(const GridElement& element) {
    for (const GridPart& part : element.parts)
        if (std::holds_alternative<GridStripes>(part)) return true;
    return false;
}

TEST(GridTileBuilder, ReplyAndSelectionChooseStateOutlineAndAccentBar) {
    const auto s = test::sharedFakeStyle();
    struct Case {
        const char* name;
        std::optional<QString> reply;
        bool selected, free, routine;
        TileState state, baseState;
        double strokeWidth;
        bool dashed, accentBar;
    };
    // Dashed or solid follows the palette; the width is 1 for outline-only
    // states and dashed outlines, else 0.5.
    const Case cases[] = {
        {"no guests", std::nullopt, false, false, false, TileState::accepted, TileState::accepted, 0.5, false,
         true},
        {"tentative", QStringLiteral("tentative"), false, false, false, TileState::tentative,
         TileState::tentative, 1, true, true},
        {"unanswered", QStringLiteral("needsAction"), false, false, false, TileState::pending,
         TileState::pending, 1, true, false},
        {"unanswered routine is solid", QStringLiteral("needsAction"), false, false, true, TileState::pending,
         TileState::pending, 1, false, false},
        {"free", std::nullopt, false, true, false, TileState::free, TileState::free, 1, false, false},
        {"declined", QStringLiteral("declined"), false, false, false, TileState::declined,
         TileState::declined, 1, true, false},
        {"selected unanswered keeps its base", QStringLiteral("needsAction"), true, false, false,
         TileState::selected, TileState::pending, 0.5, false, true},
        {"accepted routine", QStringLiteral("accepted"), false, false, true, TileState::accepted,
         TileState::accepted, 0.5, false, true},
    };
    for (const auto& c : cases) {
        CalendarEventTilePresentation p = presentation(at(9, 0), at(10, 0), c.reply);
        p.isFree = c.free;
        p.isRoutine = c.routine;
        GridTileInput tile = input(p);
        tile.isSelected = c.selected;
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        EXPECT_EQ(d.state, c.state) << c.name;
        EXPECT_EQ(d.baseState, c.baseState) << c.name;
        EXPECT_EQ(d.palette.strokeIsDashed, c.dashed) << c.name;

        const GridElement element = GridTileBuilder::tile(tile, context(), *s);
        const GridShape& outline = shapeAt(element, element.parts.size() - 1);
        ASSERT_TRUE(outline.stroke) << c.name;
        EXPECT_FALSE(outline.fill) << c.name;
        EXPECT_EQ(outline.stroke->width, c.strokeWidth) << c.name;
        EXPECT_EQ(outline.stroke->dash, c.dashed ? QList<double>({3, 2}) : QList<double>()) << c.name;
        EXPECT_TRUE(outline.stroke->inside) << c.name;
        EXPECT_EQ(outline.stroke->color, d.palette.stroke) << c.name;
        EXPECT_EQ(hasAccentBar(element), c.accentBar) << c.name;
    }
}

TEST(GridTileBuilder, OutOfOfficeIsHatchedUnlessSelectedAndNeverHasAnAccentBar) {
    const auto s = test::sharedFakeStyle();
    for (const bool selected : {false, true}) {
        CalendarEventTilePresentation p = presentation(at(9, 0), at(10, 0));
        p.isOutOfOffice = true;
        GridTileInput tile = input(p);
        tile.isSelected = selected;
        const GridElement element = GridTileBuilder::tile(tile, context(), *s);
        EXPECT_EQ(hasStripes(element), !selected) << selected;
        EXPECT_FALSE(hasAccentBar(element)) << selected;
        if (!selected) {
            // body, text lines, stripes
            const auto& stripes = std::get<GridStripes>(element.parts.at(element.parts.size() - 2));
            EXPECT_EQ(stripes.rect, QRectF(0, 0, 120, 58));
            EXPECT_EQ(stripes.cornerRadius, 6);
            EXPECT_EQ(stripes.color, s->color(kCalendarBlue).opacity(0.28));
        }
    }
}

TEST(GridTileBuilder, StackedTilesStartWithABackdropAndEveryTileEndsWithItsOutline) {
    const auto s = test::sharedFakeStyle();
    for (const bool stacked : {false, true}) {
        GridTileInput tile = input(presentation(at(9, 0), at(10, 0)));
        tile.isStacked = stacked;
        const GridElement element = GridTileBuilder::tile(tile, context(), *s);
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        // backdrop?, body, text lines, accent bar, outline
        const qsizetype bodyIndex = stacked ? 1 : 0;
        ASSERT_GT(element.parts.size(), bodyIndex + 3);
        for (qsizetype i = bodyIndex + 1; i < element.parts.size() - 2; ++i)
            EXPECT_TRUE(std::holds_alternative<GridText>(element.parts.at(i))) << i;
        if (stacked) {
            const GridShape& backdrop = shapeAt(element, 0);
            EXPECT_EQ(backdrop.fill, s->colors().canvas);
            ASSERT_TRUE(backdrop.shadow);
            EXPECT_EQ(backdrop.shadow->color, s->colors().black.opacity(0.12));
            EXPECT_EQ(backdrop.shadow->radius, 1.5);
            EXPECT_EQ(backdrop.shadow->offset, QSizeF(-0.5, 0));
        }
        const GridShape& body = shapeAt(element, bodyIndex);
        EXPECT_EQ(body.form, GridShape::Form(GridShape::RoundedRect{6}));
        EXPECT_EQ(body.rect, QRectF(0, 0, 120, 58));
        EXPECT_EQ(body.fill, d.palette.bg);
        EXPECT_FALSE(body.stroke);
        EXPECT_FALSE(body.shadow);
        const GridShape& bar = shapeAt(element, element.parts.size() - 2);
        EXPECT_EQ(bar.form, GridShape::Form(GridShape::Uneven{{6, 6, 0, 0}}));
        EXPECT_EQ(bar.rect, QRectF(0, 0, 3, 58));
        EXPECT_EQ(bar.fill, d.palette.accent);
        EXPECT_TRUE(shapeAt(element, element.parts.size() - 1).stroke);

        EXPECT_EQ(element.id, "e1");
        EXPECT_EQ(element.kind, GridElementKind::timedTile);
        EXPECT_EQ(element.frame, QRectF(10, 540, 120, 58));
        EXPECT_TRUE(element.isInteractive);
        EXPECT_EQ(element.alphaMode, GridAlphaMode::perPart);
    }
}

TEST(GridTileBuilder, TaskBlocksAndFocusTilesTakeTheirKindAlphaAndAccentBar) {
    const auto s = test::sharedFakeStyle();
    const QColor tint(0, 160, 60);
    struct Case {
        const char* name;
        bool taskBlock, completed, selected;
        GridElementKind kind;
        bool accentBar;
        double completedFactor;
    };
    const Case cases[] = {
        {"open task block", true, false, false, GridElementKind::taskBlock, false, 1},
        {"selected task block", true, false, true, GridElementKind::taskBlock, true, 1},
        {"completed task block", true, true, false, GridElementKind::taskBlock, false, 0.55},
        {"open focus tile", false, false, false, GridElementKind::focusTile, true, 1},
        {"completed focus tile", false, true, false, GridElementKind::focusTile, true, 0.55},
    };
    for (const auto& c : cases) {
        const auto make = [&] {
            if (c.taskBlock)
                return GridTileInput::task(
                    GridTaskInput{"t1", "Write", c.completed, tint, at(9, 0), at(10, 0)}, 10, 120, c.selected,
                    0.8, 0);
            CalendarEventTilePresentation p = presentation(at(9, 0), at(10, 0));
            p.focusTask = CalendarEventTilePresentation::FocusTask{"Write", c.completed, tint};
            GridTileInput made = input(p);
            made.opacity = 0.8;
            made.isSelected = c.selected;
            return made;
        };
        const GridTileInput tile = make();
        if (c.taskBlock) {
            EXPECT_EQ(tile.presentation.id, "task:t1") << c.name;
            EXPECT_EQ(tile.accessibilityLabel, "Write") << c.name;
            EXPECT_EQ(tile.calendarColor, tint) << c.name;
            EXPECT_FALSE(tile.isStacked) << c.name;
        }
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        const GridElement element = GridTileBuilder::tile(tile, context(), *s);
        EXPECT_EQ(element.id, tile.presentation.id) << c.name;
        EXPECT_EQ(element.kind, c.kind) << c.name;
        EXPECT_EQ(d.title, "Write") << c.name;
        EXPECT_EQ(hasAccentBar(element), c.accentBar) << c.name;
        EXPECT_DOUBLE_EQ(element.alpha, d.palette.dimOpacity * 0.8 * c.completedFactor) << c.name;
        if (c.taskBlock) {
            EXPECT_EQ(d.baseState, TileState::free) << c.name;
        }
    }
}

TEST(GridTileBuilder, BadgeOnlyOnTilesWithMetaAndItNarrowsTheText) {
    const auto s = test::sharedFakeStyle();
    struct Case {
        const char* name;
        Date end;
        double width;
        bool conference;
        std::optional<TileBadge> badge;
        double available;
    };
    const Case cases[] = {
        {"meeting with meta", at(10, 0), 120, true, TileBadge::video, 120 - 7 - 20},
        {"one-line meeting", at(9, 20), 120, true, std::nullopt, 120 - 7 - 4},
        {"narrow meeting", at(10, 0), 40, true, std::nullopt, 40 - 5 - 2},
        {"no badge", at(10, 0), 120, false, std::nullopt, 120 - 7 - 4},
        {"too narrow for text", at(10, 0), 5, false, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        CalendarEventTilePresentation p = presentation(at(9, 0), c.end);
        p.hasConference = c.conference;
        const auto d = GridTileBuilder::decide(input(p, c.width), context(), *s);
        EXPECT_EQ(d.badge, c.badge) << c.name;
        EXPECT_DOUBLE_EQ(d.availableTextWidth, c.available) << c.name;
        const GridElement element = GridTileBuilder::tile(input(p, c.width), context(), *s);
        bool drawsBadge = false;
        for (const GridPart& part : element.parts) {
            if (const auto* symbol = std::get_if<GridSymbol>(&part)) {
                drawsBadge = true;
                EXPECT_EQ(symbol->name, "video.fill");
                EXPECT_EQ(symbol->color, d.palette.fgSecondary);
                EXPECT_EQ(symbol->origin.y(), 2.25);
                const auto bitmap = s->symbol("video.fill", symbol->pointSize, GridFontWeight::regular);
                ASSERT_TRUE(bitmap);
                EXPECT_DOUBLE_EQ(symbol->origin.x(), c.width - 3 - bitmap->alignmentRect.width());
            }
        }
        EXPECT_EQ(drawsBadge, c.badge.has_value()) << c.name;
    }
}

TEST(GridTileBuilder, ContextMadeFromAccountsCarriesTheirLowerCasedAddresses) {
    const GridTimedContext made(at(12, 0), 60, {QStringLiteral("Me@Example.com")}, at(12, 0), warsaw());
    EXPECT_TRUE(made.ownAddresses.contains(kMe));
    const GridTimedContext nan(at(12, 0), std::nan(""), {kMe}, {kMe}, at(12, 0), warsaw());
    EXPECT_FALSE(nan == nan);
}

}  // namespace
}  // namespace orvu
