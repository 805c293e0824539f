/*
 * Checks the elements GridRowBuilder makes for one row item: all-day pills, task pills, the draft
 * pill and the label for hidden items. An EventSpec holds the few event properties a test varies;
 * presentation() and pill() turn it into builder input, and partsOf() and partKinds() take the
 * resulting element apart by type and order. The expected numbers rest on a fake measurer with 6
 * points a character and 15 a line, so widths can be worked out by hand. Colours are taken from
 * the style's palette for the expected tile state, which makes the state itself the thing under
 * test.
 */
#include <gtest/gtest.h>

#include "GridRowFixtures.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuUI/Grid/GridRowBuilder.h"

namespace orvu {
namespace {

using test::march;
using test::rowStyle;

const QString kMe = QStringLiteral("me@example.com");
const QString kAlias = QStringLiteral("me@alias.example.com");
const QColor kTeal(20, 140, 150);

// The defaults describe a plain event that covers 10 March alone, as its end on the 11th is
// exclusive. Tests change only the fields they are about.
struct EventSpec {
    QString title = QStringLiteral("Offsite");
    Date start = march(10);
    Date end = march(11);
    std::optional<QString> titleIcon;
    bool isOutOfOffice = false;
    bool isRecurring = false;
    bool hasConference = false;
    std::optional<QString> reply;  // the reply on the alias's guest entry
    bool isFree = false;
    bool isRoutine = false;
};

CalendarEventTilePresentation presentation(const EventSpec& s) {
    QList<CalendarEventAttendeeSnapshot> attendees;
    // Without a reply the guest list stays empty, and such an event is drawn as accepted.
    if (s.reply) attendees.append({kAlias, std::nullopt, s.reply, false});
    return CalendarEventTilePresentation("e1", s.title, s.title, s.titleIcon, s.start, s.end, s.isOutOfOffice,
                                         s.isRecurring, false, std::nullopt, std::nullopt, s.hasConference,
                                         attendees, s.isFree, s.isRoutine);
}

// The alias belongs to the user only through the set handed in: the
// preferences know nothing of it.
GridPillInput pill(const EventSpec& spec, std::optional<Date> day = march(10)) {
    return GridPillInput{presentation(spec), kTeal, false, false, day, {kMe}, {kMe, kAlias}, std::nullopt};
}

// Returns copies in the order the parts have in the element, so index 0 is the first shape, text
// or symbol of that type.
template <typename T>
QList<T> partsOf(const GridElement& element) {
    QList<T> found;
    for (const GridPart& part : element.parts)
        if (const T* typed = std::get_if<T>(&part)) found.append(*typed);
    return found;
}

// The parts as letters: s shape, t text, y symbol.
QString partKinds(const GridElement& element) {
    // A part that is neither shape nor text counts as a symbol, so a further part type would also
    // show up as y.
    QString kinds;
    for (const GridPart& part : element.parts)
        kinds += std::holds_alternative<GridShape>(part)  ? u's'
                 : std::holds_alternative<GridText>(part) ? u't'
                                                          : u'y';
    return kinds;
}

// A line of 15 plus 4 gives the 19 that the pill frames in this file use.
TEST(GridRowBuilder, PillHeightIsThePillTitleLineHeightPlusFour) {
    EXPECT_EQ(GridRowBuilder::pillHeight(*rowStyle()), 19);
}

// Offsite has 7 characters and needs 42, while its cut form, one character and the ellipsis, needs
// 12 + 2 = 14. The emoji takes two UTF-16 units, so its cut form needs 12 + 6 + 2 = 20 and fails
// at 19; splitting the pair would need only 14 and wrongly pass.
TEST(GridRowBuilder, TitleFitsWholeOrAsFirstCharacterAndEllipsisWithTwoPointsToSpare) {
    const auto style = rowStyle();
    const GridFont& font = style->font(GridFontRole::pillTitle);
    struct Case {
        const char* name;
        QString title;
        double width;
        bool fits;
    };
    const Case cases[] = {
        {"whole", "Offsite", 42, true},
        {"first character, ellipsis and 2", "Offsite", 14, true},
        {"short of the 2 points", "Offsite", 13.9, false},
        {"a surrogate pair is one whole character", QString::fromUtf8("\xF0\x9F\x8E\x89 Party"), 19, false},
        {"empty fits zero", "", 0, true},
        {"empty does not fit below zero", "", -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridRowBuilder::titleFits(style->measurer(), c.title, font, c.width), c.fits) << c.name;
}

// Below a width of 44 a pill counts as narrow. The order of parts is fill, glyph, title, badge,
// outline, so sytys is a full pill and ss one with nothing but its background. A wide pill keeps
// its title even when no room is left, with a width of 0.
TEST(GridRowBuilder, NarrowPillsUseInsetFourDropTheBadgeAndDropATitleThatCannotFitBesideAGlyph) {
    // At scale 10 a width of 43.9 survives snapping.
    const auto style = rowStyle({.displayScale = 10});
    struct Case {
        const char* name;
        double width;
        std::optional<QString> icon;
        QString parts;  // s shape, t text, y symbol
        double titleX;  // -1: no title
        double titleWidth;
    };
    const Case cases[] = {
        // inset 4; glyph 20 wide leaves 43.9 - 8 - 24 = 11.9 < "O…" + 2
        {"43.9 with a glyph and no room drops the title", 43.9, "star.fill", "sys", -1, 0},
        // a glyph without a bitmap still counts: 35.9 holds "O…" + 2
        {"43.9 with an unknown glyph keeps a title that fits cut", 43.9, "no.such.symbol", "sts", 4, 35.9},
        {"16 with an unknown glyph drops the title", 16, "no.such.symbol", "ss", -1, 0},
        {"43.9 without a glyph always shows the title", 43.9, std::nullopt, "sts", 4, 35.9},
        // inset 8, badge 18 wide: 44 - 16 - 24 (glyph) - 26 (badge) < 0
        {"44 shows glyph, title and badge", 44, "star.fill", "sytys", 32, 0},
        {"100 shows glyph, title and badge", 100, "star.fill", "sytys", 32, 34},
    };
    for (const auto& c : cases) {
        EventSpec spec;
        spec.titleIcon = c.icon;
        // Set in all cases, so a missing badge can only come from the width.
        spec.hasConference = true;
        const GridElement e = GridRowBuilder::allDayPill(pill(spec), QRectF(0, 0, c.width, 19), *style);
        EXPECT_EQ(partKinds(e), c.parts) << c.name;
        const QList<GridText> texts = partsOf<GridText>(e);
        if (c.titleX < 0) {
            EXPECT_TRUE(texts.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(texts.size(), 1) << c.name;
        // An unknown glyph takes no room in the layout, so the title starts at the inset of 4, yet
        // it still counts when deciding whether the title may be dropped.
        EXPECT_EQ(texts[0].rect, QRectF(c.titleX, 2, c.titleWidth, 15)) << c.name;
    }
}

// A glyph's box is twice its point size wide, 20 for the title's glyph and 18 for the badge, with
// a gap of 4 and 8 beside it. The title gets 120 - 16 - 24 - 26 = 54. Vertically the glyphs are
// centred: (19 - 10) / 2 = 4.5 and (19 - 9) / 2 = 5.
TEST(GridRowBuilder, AllDayPillPlacesGlyphTitleAndBadgeCentredAtTheirInsets) {
    EventSpec spec;
    spec.titleIcon = QStringLiteral("star.fill");
    spec.hasConference = true;
    spec.isRecurring = true;
    const auto style = rowStyle();
    const GridElement e = GridRowBuilder::allDayPill(pill(spec), QRectF(10.2, 4, 120, 19), *style);
    const GridTilePalette palette = style->palette(kTeal, TileState::accepted, GridTileVariant::plain);

    // The left edge 10.2 is snapped to 10; the parts are placed relative to that frame.
    EXPECT_EQ(e.frame, QRectF(10, 4, 120, 19));
    EXPECT_EQ(e.id, "e1");
    EXPECT_EQ(e.kind, GridElementKind::allDayPill);
    EXPECT_EQ(e.alphaMode, GridAlphaMode::group);
    EXPECT_TRUE(e.isInteractive);
    EXPECT_EQ(e.accessibilityLabel, "Offsite, all day");
    const QList<GridSymbol> symbols = partsOf<GridSymbol>(e);
    ASSERT_EQ(symbols.size(), 2);
    EXPECT_EQ(symbols[0],
              (GridSymbol{"star.fill", 10, GridFontWeight::regular, palette.fgSecondary, QPointF(8, 4.5)}));
    // A conference wins over the repeat symbol.
    EXPECT_EQ(symbols[1], (GridSymbol{"video.fill", 9, GridFontWeight::regular, palette.fgSecondary,
                                      QPointF(120 - 8 - 18, 5)}));
    const GridText title = partsOf<GridText>(e).at(0);
    EXPECT_EQ(title, (GridText{"Offsite", style->font(GridFontRole::pillTitle), palette.fg,
                               QRectF(32, 2, 120 - 16 - 24 - 26, 15), 1, GridText::Align::leading, false}));

    // Without the conference the repeat symbol takes the badge's place. A label given by the
    // caller replaces the generated one.
    spec.hasConference = false;
    GridPillInput labelled = pill(spec);
    labelled.accessibilityLabel = QStringLiteral("Offsite, Tuesday");
    const GridElement repeating = GridRowBuilder::allDayPill(labelled, QRectF(0, 0, 120, 19), *style);
    EXPECT_EQ(partsOf<GridSymbol>(repeating).at(1).name, "arrow.2.squarepath");
    EXPECT_EQ(repeating.accessibilityLabel, "Offsite, Tuesday");
    // With neither conference nor recurrence there is no badge, and the title's glyph is the one
    // symbol left.
    spec.isRecurring = false;
    EXPECT_EQ(
        partsOf<GridSymbol>(GridRowBuilder::allDayPill(pill(spec), QRectF(0, 0, 120, 19), *style)).size(), 1);
}

// The event from the 9th to the 12th covers the 9th, 10th and 11th, since its end is exclusive. A
// side is rounded if the event begins or ends on the drawn day, and both sides are when no day is
// given. Out-of-office pills ignore this: they have round top corners and square bottom ones
// whatever the day.
TEST(GridRowBuilder, PillCornersAreSquareWhereTheEventContinuesIntoNeighbouringDays) {
    using R = std::array<double, 4>;  // top-left, bottom-left, bottom-right, top-right
    struct Case {
        const char* name;
        Date start, end;
        std::optional<Date> day;
        bool outOfOffice;
        R radii;
    };
    const Case cases[] = {
        {"middle day of three", march(9), march(12), march(10, 12), false, {0, 0, 0, 0}},
        {"first day of three", march(9), march(12), march(9, 12), false, {9, 9, 0, 0}},
        {"last day of three", march(9), march(12), march(11, 12), false, {0, 0, 9, 9}},
        {"ends exactly at the next day's start", march(10), march(11), march(10, 12), false, {9, 9, 9, 9}},
        {"no day", march(9), march(12), std::nullopt, false, {9, 9, 9, 9}},
        {"out of office, continuing", march(9), march(12), march(10, 12), true, {8, 0, 0, 8}},
        {"out of office, no day", march(9), march(12), std::nullopt, true, {8, 0, 0, 8}},
    };
    const auto style = rowStyle();
    for (const auto& c : cases) {
        EventSpec spec;
        spec.start = c.start;
        spec.end = c.end;
        spec.isOutOfOffice = c.outOfOffice;
        const GridElement e = GridRowBuilder::allDayPill(pill(spec, c.day), QRectF(0, 0, 120, 19), *style);
        const QList<GridShape> shapes = partsOf<GridShape>(e);
        ASSERT_EQ(shapes.size(), 2) << c.name;
        for (const GridShape& shape : shapes) {
            // Fill and outline need the same corners and the same rect, or the outline would not
            // follow the fill's edge.
            EXPECT_EQ(shape.form, GridShape::Form(GridShape::Uneven{c.radii})) << c.name;
            EXPECT_EQ(shape.rect, QRectF(0, 0, 120, 19)) << c.name;
        }
    }
}

// Selection wins over both the reply and the read-only flag. Read-only turns only an accepted
// event into a free one, so a declined event stays declined, and the event's own free flag changes
// nothing here.
TEST(GridRowBuilder, PillStateComesFromTheOwnAddressesWithReadOnlyAcceptanceDrawnFree) {
    struct Case {
        const char* name;
        std::optional<QString> reply;
        bool isSelected, isReadOnly, isFree;
        TileState state;
        double outlineWidth;
        QList<double> dash;
        bool strikethrough;
    };
    const Case cases[] = {
        {"accepted", {}, false, false, false, TileState::accepted, 0.5, {}, false},
        {"own free flag ignored", {}, false, false, true, TileState::accepted, 0.5, {}, false},
        {"read-only accepted: free", {}, false, true, false, TileState::free, 1, {}, false},
        {"read-only declined stays", "declined", false, true, false, TileState::declined, 1, {3, 2}, true},
        {"alias awaits a reply", "needsAction", false, false, false, TileState::pending, 1, {3, 2}, false},
        {"tentative", "tentative", false, false, false, TileState::tentative, 1, {3, 2}, false},
        {"selected", "needsAction", true, true, false, TileState::selected, 0.5, {}, false},
    };
    const auto style = rowStyle();
    for (const auto& c : cases) {
        EventSpec spec;
        spec.reply = c.reply;
        // Set only in the case that shows it has no effect on the state.
        spec.isFree = c.isFree;
        GridPillInput input = pill(spec);
        input.isSelected = c.isSelected;
        input.isReadOnly = c.isReadOnly;
        const GridElement e = GridRowBuilder::allDayPill(input, QRectF(0, 0, 120, 19), *style);
        const GridTilePalette palette = style->palette(kTeal, c.state, GridTileVariant::plain);
        const QList<GridShape> shapes = partsOf<GridShape>(e);
        // The fill comes first and the outline second; the checks below tell them apart by that
        // order.
        ASSERT_EQ(shapes.size(), 2) << c.name;
        EXPECT_EQ(shapes[0].fill, palette.bg) << c.name;
        EXPECT_FALSE(shapes[0].stroke) << c.name;
        EXPECT_FALSE(shapes[1].fill) << c.name;
        EXPECT_EQ(shapes[1].stroke, (GridStroke{palette.stroke, c.outlineWidth, c.dash, 0, true})) << c.name;
        EXPECT_EQ(partsOf<GridText>(e).at(0).strikethrough, c.strikethrough) << c.name;
        // The state's own dimming and the general dim are multiplied, so neither replaces the
        // other.
        EXPECT_DOUBLE_EQ(e.alpha, palette.dimOpacity * gridPopoverDim) << c.name;
    }
}

// The spec has no title icon, so the glyph can only come from the pending state, which in turn
// depends on the alias being recognised as the user's address.
TEST(GridRowBuilder, PendingAliasInvitationShowsTheInvitationGlyph) {
    EventSpec spec;
    spec.reply = QStringLiteral("needsAction");
    const GridElement e = GridRowBuilder::allDayPill(pill(spec), QRectF(0, 0, 120, 19), *rowStyle());
    EXPECT_EQ(partsOf<GridSymbol>(e).at(0).name, "questionmark.circle");
}

// The factors multiply: a declined routine event ends at 0.55 * 0.4 * 0.92 = 0.2024, and a plain
// one keeps 0.92.
TEST(GridRowBuilder, RoutinePillsFadeToFiftyFivePercentOnTopOfTheDim) {
    const auto style = rowStyle();
    struct Case {
        std::optional<QString> reply;
        bool isRoutine;
        double alpha;
    };
    const Case cases[] = {
        {std::nullopt, false, 0.92},
        {std::nullopt, true, 0.55 * 0.92},
        {"declined", true, 0.55 * 0.4 * 0.92},
    };
    for (const auto& c : cases) {
        EventSpec spec;
        spec.reply = c.reply;
        spec.isRoutine = c.isRoutine;
        EXPECT_DOUBLE_EQ(GridRowBuilder::allDayPill(pill(spec), QRectF(0, 0, 120, 19), *style).alpha,
                         c.alpha);
    }
}

// The id is fixed at t7, from which the builder makes the element id task:t7.
GridTaskPillInput task(QString title, bool completed = false, std::optional<Date> start = std::nullopt) {
    return GridTaskPillInput{"t7", std::move(title), completed, kTeal, start, std::nullopt};
}

TEST(GridRowBuilder, TaskPillShowsCheckTitleAndTimeInsideACapsule) {
    const auto style = rowStyle();
    const GridTilePalette palette = style->palette(kTeal, TileState::accepted, GridTileVariant::plain);
    // Taken from the app's own formatter, so the test checks where the time goes and not how it is
    // written.
    const QString time = TimeFormat::clockTime(march(10, 9, 5), TimeDisplayMode::twentyFourHour);
    // The time's measured width at 6 a character. Five characters make 30, which leaves the title
    // 150 - 16 - 26 - 30 - 8 = 70 and keeps a gap of 8 in front of the time.
    const double tw = 6 * time.size();
    const GridElement e =
        GridRowBuilder::taskPill(task("Pay rent", false, march(10, 9, 5)), QRectF(0, 0, 150, 19), *style);
    EXPECT_EQ(e.id, "task:t7");
    EXPECT_EQ(e.kind, GridElementKind::taskPill);
    EXPECT_EQ(e.alpha, 1);
    EXPECT_EQ(e.alphaMode, GridAlphaMode::group);
    EXPECT_TRUE(e.isInteractive);
    EXPECT_EQ(e.accessibilityLabel, "Pay rent");
    // Fill, check, title, time, outline: the outline is the last part here as well.
    EXPECT_EQ(partKinds(e), "sytts");
    const QList<GridShape> shapes = partsOf<GridShape>(e);
    EXPECT_EQ(shapes[0].form, GridShape::Form(GridShape::Capsule{}));
    EXPECT_EQ(shapes[0].fill, palette.bg);
    EXPECT_EQ(shapes[1].stroke, (GridStroke{palette.stroke, 0.5, {}, 0, true}));
    EXPECT_EQ(partsOf<GridSymbol>(e).at(0),
              (GridSymbol{"circle", 11, GridFontWeight::regular, palette.fgSecondary, QPointF(8, 4)}));
    const QList<GridText> texts = partsOf<GridText>(e);
    // The check is 22 wide: the title starts at 8 + 22 + 4.
    EXPECT_EQ(texts[0],
              (GridText{"Pay rent", style->font(GridFontRole::pillTitle), palette.fg,
                        QRectF(34, 2, 150 - 16 - 26 - tw - 8, 15), 1, GridText::Align::leading, false}));
    // Right-aligned by position: the text is leading-aligned in a box that starts its own width
    // plus 8 before the right edge, and the box is one point wider than measured.
    EXPECT_EQ(texts[1], (GridText{time, style->font(GridFontRole::monthTime), palette.fgSecondary,
                                  QRectF(150 - 8 - tw, 2, tw + 1, 15), 1, GridText::Align::leading, false}));
}

// A task's alpha is 1 when open and 0.55 when completed; the 0.92 of event pills does not apply.
// Completion shows in the check and the fading, not in the title's text.
TEST(GridRowBuilder, CompletedTaskHasTheFilledCheckInAccentAtFiftyFivePercentAndNoStrikethrough) {
    const auto style = rowStyle();
    const GridTilePalette palette = style->palette(kTeal, TileState::accepted, GridTileVariant::plain);
    const GridElement e = GridRowBuilder::taskPill(task("Pay rent", true), QRectF(0, 0, 150, 19), *style);
    EXPECT_EQ(e.alpha, 0.55);
    const GridSymbol check = partsOf<GridSymbol>(e).at(0);
    EXPECT_EQ(check.name, "checkmark.circle.fill");
    EXPECT_EQ(check.color, palette.accent);
    EXPECT_FALSE(partsOf<GridText>(e).at(0).strikethrough);
}

// At 43 the pill is narrow and the title has 43 - 8 - 26 = 9 points. A needs 6 and fits whole,
// while Call mum would need 14 even when cut and is dropped. The accessibility label keeps the
// full title in that case.
TEST(GridRowBuilder, TaskPillTitleTimeAndIdFollowWidthTitleAndCaller) {
    const auto style = rowStyle();
    struct Case {
        const char* name;
        GridTaskPillInput input;
        double width;
        std::optional<QString> id;
        QStringList texts;
        QString elementID;
        QString label;
    };
    const Case cases[] = {
        {"an untitled task reads (No title) and announces nothing",
         task(""),
         150,
         std::nullopt,
         {"(No title)"},
         "task:t7",
         ""},
        {"a given id wins", task("Call"), 150, QStringLiteral("row-3"), {"Call"}, "row-3", "Call"},
        {"a narrow pill never shows the time",
         task("A", false, march(10, 9)),
         43,
         std::nullopt,
         {"A"},
         "task:t7",
         "A"},
        // 43 - 8 - 26 = 9 < "C…" + 2
        {"a narrow pill drops a title that cannot fit",
         task("Call mum"),
         43,
         std::nullopt,
         {},
         "task:t7",
         "Call mum"},
    };
    for (const auto& c : cases) {
        // Without an id from the caller the element is named after the task; a given id is used as
        // it is, without the task prefix.
        const GridElement e = GridRowBuilder::taskPill(c.input, QRectF(0, 0, c.width, 19), *style, c.id);
        QStringList texts;
        for (const GridText& text : partsOf<GridText>(e)) texts.append(text.string);
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(e.id, c.elementID) << c.name;
        EXPECT_EQ(e.accessibilityLabel, c.label) << c.name;
    }
    // As with event pills, a label supplied with the input replaces the one made from the title.
    GridTaskPillInput labelled = task("Call");
    labelled.accessibilityLabel = QStringLiteral("Call, task");
    EXPECT_EQ(GridRowBuilder::taskPill(labelled, QRectF(0, 0, 150, 19), *style).accessibilityLabel,
              "Call, task");
}

// The draft only previews an event, so it takes no input and has no accessibility label. Its alpha
// mode is perPart, unlike the group mode of event and task pills.
TEST(GridRowBuilder, DraftPillIsAFaintCapsuleWithItsOutlineAndNewEvent) {
    const auto style = rowStyle();
    const GridElement e = GridRowBuilder::draftPill(kTeal, QRectF(0.4, 0, 100, 19), *style);
    EXPECT_EQ(e.id, "draft-pill");
    EXPECT_EQ(e.kind, GridElementKind::draftPill);
    // The left edge 0.4 is snapped to 0.
    EXPECT_EQ(e.frame, QRectF(0, 0, 100, 19));
    EXPECT_EQ(e.alphaMode, GridAlphaMode::perPart);
    EXPECT_FALSE(e.isInteractive);
    EXPECT_FALSE(e.accessibilityLabel);
    ASSERT_EQ(partKinds(e), "sts");
    const QList<GridShape> shapes = partsOf<GridShape>(e);
    EXPECT_EQ(shapes[0].fill, style->color(kTeal).opacity(0.3));
    EXPECT_EQ(shapes[1].stroke, (GridStroke{style->color(kTeal), 0.5, {}, 0, true}));
    EXPECT_EQ(partsOf<GridText>(e).at(0),
              (GridText{"New Event", style->font(GridFontRole::pillTitle), style->colors().textPrimary,
                        QRectF(8, 2, 84, 15), 1, GridText::Align::leading, false}));
    // A width of 10 is less than the two insets of 8, so the title's width must stop at 0 and not
    // become -6.
    EXPECT_EQ(
        partsOf<GridText>(GridRowBuilder::draftPill(kTeal, QRectF(0, 0, 10, 19), *style)).at(0).rect.width(),
        0);
}

// The text is centred in the height, (20 - 15) / 2 = 2.5, and runs from the leading inset to the
// right edge, 80 - 4 = 76. An inset of 100 lies beyond the frame and gives a width of 0.
TEST(GridRowBuilder, MoreLabelCountsTheHiddenItems) {
    const auto style = rowStyle();
    struct Case {
        double leading;
        QRectF textRect;
    };
    const Case cases[] = {{4, QRectF(4, 2.5, 76, 15)}, {100, QRectF(100, 2.5, 0, 15)}};
    for (const auto& c : cases) {
        const GridElement e =
            GridRowBuilder::moreLabel(12, GridFontRole::allDayMore, c.leading, QRectF(0, 0, 80, 20), *style);
        // The id has no index, so a scene with several of these labels has to number them itself.
        EXPECT_EQ(e.id, "more");
        EXPECT_EQ(e.kind, GridElementKind::moreLabel);
        EXPECT_TRUE(e.isInteractive);
        EXPECT_EQ(e.accessibilityLabel, "12 more");
        EXPECT_EQ(e.parts, QList<GridPart>{(GridText{"+12 more", style->font(GridFontRole::allDayMore),
                                                     style->colors().textSecondary, c.textRect, 1,
                                                     GridText::Align::leading, false})});
    }
}

}  // namespace
}  // namespace orvu
