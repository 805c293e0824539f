/*
 * Checks how an all-day pill turns an event, the day cell it is drawn in and its flags into a
 * look, and how that look is painted. Most tests build a presentation, wrap it with pillOf, ask
 * for look(environment()) and compare single fields. The painting tests instead draw into an
 * image, one of them reading pixels back and taking its expected fill from look. All dates come
 * from one Warsaw calendar, which is also the calendar the pill uses to find day boundaries.
 */
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <limits>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuUI/Blocks/AllDayEventPill.h"
#include "OrvuUI/Tiles/EventTileGrammar.h"
#include "tests/OrvuUI/Blocks/BlockTestSupport.h"

namespace orvu {
namespace {

using block_test::at;
using block_test::blue;
using block_test::kMe;
using block_test::kOwn;
using block_test::near;
using block_test::presentation;
using Continuation = AllDayEventPill::Continuation;

// The event dates and the pill's environment must share this calendar, because midnights made in
// another zone would not line up with the pill's day boundaries.
const GregorianCalendar kCalendar = block_test::warsaw();
Date may(int day, int hour = 0) {
    return at(kCalendar, 2026, 5, day, hour);
}

// Without a day the pill cannot tell which part of a longer event it shows, so no side counts as
// continuing.
AllDayEventPill pillOf(const CalendarEventTilePresentation& shown, std::optional<Date> day = std::nullopt) {
    return AllDayEventPill{.presentation = shown, .color = blue(), .accountEmails = {kMe}, .day = day};
}

AllDayEventPill::Environment environment(AppTextScale scale = AppTextScale::standard) {
    AppTheme theme = AppTheme::fallback();
    theme.typography.textScale = scale;
    return {.theme = theme, .calendar = kCalendar, .ownAddresses = kOwn};
}

// A side continues when the event starts before the day's midnight or ends after the next one. For
// 12 to 15 May seen on the 13th both hold; on the 14th the end equals the next midnight, so the
// right side stays round.
TEST(AllDayEventPill, SidesThatContinueIntoTheNextOrPreviousDayAreSquare) {
    const TileCornerRadii round = TileCornerRadii::uniform(9);
    struct Case {
        const char* name;
        Date start, end;
        std::optional<Date> day;
        Continuation continuation;
        // The radii run clockwise from the top left: {9, 0, 0, 9} rounds the two left corners, and
        // {8, 8, 0, 0} the two top ones.
        TileCornerRadii radii;
    };
    // Several days carry an hour, such as 23:00 on the 13th, because a time within the day must
    // give the same result as its midnight. In a continuation the first flag means the previous
    // day and the second the next.
    const Case cases[] = {
        {"one day, ending at the next midnight", may(12), may(13), may(12, 15), Continuation::none, round},
        {"first of three days", may(12), may(15), may(12), {false, true}, {9, 0, 0, 9}},
        {"middle of three days", may(12), may(15), may(13, 23), {true, true}, {0, 0, 0, 0}},
        {"last of three days", may(12), may(15), may(14), {true, false}, {0, 9, 9, 0}},
        {"no day: round even across days", may(12), may(15), std::nullopt, Continuation::none, round},
        // 29 March 2026 has 23 hours in Warsaw; its next midnight ends it exactly.
        {"a one-day event on the day the clocks go forward", at(kCalendar, 2026, 3, 29),
         at(kCalendar, 2026, 3, 30), at(kCalendar, 2026, 3, 29, 12), Continuation::none, round},
        {"a day with the clocks going forward, then one more",
         at(kCalendar, 2026, 3, 29),
         at(kCalendar, 2026, 3, 31),
         at(kCalendar, 2026, 3, 29),
         {false, true},
         {9, 0, 0, 9}},
    };
    for (const auto& c : cases) {
        const auto shown = presentation(c.start, c.end);
        // continuation needs a real day, while cornerRadii and look also accept none and must then
        // give round corners.
        if (c.day) {
            EXPECT_EQ(AllDayEventPill::continuation(c.start, c.end, *c.day, kCalendar), c.continuation)
                << c.name;
        }
        EXPECT_EQ(AllDayEventPill::cornerRadii(shown, c.day, kCalendar), c.radii) << c.name;
        EXPECT_EQ(pillOf(shown, c.day).look(environment()).radii, c.radii) << c.name;
    }
}

TEST(AllDayEventPill, OutOfOfficeHasCurvedTopCornersOfEightAndSquareBottomOnEveryDay) {
    auto away = presentation(may(12), may(15), "Away", std::nullopt);
    away.isOutOfOffice = true;
    const TileCornerRadii expected{8, 8, 0, 0};
    // The days cover no day, first, middle and last. An ordinary event would be fully square on
    // the 13th, so the out-of-office shape has to take precedence over the continuation.
    for (const std::optional<Date> day :
         {std::optional<Date>(), std::optional(may(12)), std::optional(may(13)), std::optional(may(14))}) {
        EXPECT_EQ(AllDayEventPill::cornerRadii(away, day, kCalendar), expected);
    }
}

TEST(AllDayEventPill, StateFollowsReplySelectionAndReadOnlyWithItsPaletteAndOutline) {
    const QColor gray70 = EventTileGrammar::backdropPalette({}).stroke;
    struct Case {
        const char* name;
        std::optional<QString> reply;
        bool selected, readOnly, free;
        TileState state;
        double outlineWidth;
        bool dashed;
    };
    // Selection is considered before the reply, and read-only turns accepted into free but leaves
    // pending alone. With no reply at all the state is accepted, even when the event is marked
    // free.
    const Case cases[] = {
        {"accepted", QStringLiteral("accepted"), false, false, false, TileState::accepted, 0.5, false},
        {"accepted, read-only: drawn free", QStringLiteral("accepted"), false, true, false, TileState::free,
         1, false},
        {"pending, read-only: stays pending", QStringLiteral("needsAction"), false, true, false,
         TileState::pending, 1, true},
        {"tentative: dashed palette", QStringLiteral("tentative"), false, false, false, TileState::tentative,
         1, true},
        {"declined", QStringLiteral("declined"), false, false, false, TileState::declined, 1, true},
        {"selection wins over the reply", QStringLiteral("declined"), true, false, false, TileState::selected,
         0.5, false},
        {"the event's free flag plays no part", std::nullopt, false, false, true, TileState::accepted, 0.5,
         false},
    };
    for (const auto& c : cases) {
        auto shown = presentation(may(12), may(13), "Offsite", c.reply);
        shown.isFree = c.free;
        auto pill = pillOf(shown, may(12));
        pill.isSelected = c.selected;
        pill.isReadOnly = c.readOnly;
        const auto look = pill.look(environment());
        EXPECT_EQ(look.state, c.state) << c.name;
        EXPECT_EQ(look.outline.lineWidth, c.outlineWidth) << c.name;
        EXPECT_EQ(!look.outline.dashPattern.isEmpty(), c.dashed) << c.name;
        // A declined pill changes some colours of the resolved palette, so it would fail this
        // whole-palette comparison; its fields are checked one by one below.
        if (c.state != TileState::declined) {
            EXPECT_EQ(look.palette, EventTileColors::resolve(blue(), ColorScheme::light, c.state)) << c.name;
        }
    }

    const auto declined =
        pillOf(presentation(may(12), may(13), "Offsite", QStringLiteral("declined"))).look(environment());
    const auto base = EventTileColors::resolve(blue(), ColorScheme::light, TileState::declined);
    // Declined keeps the base text colour and dimming, but has a fully transparent background and
    // the backdrop's stroke.
    EXPECT_EQ(declined.palette.bg.alpha(), 0);
    EXPECT_EQ(declined.palette.stroke, gray70);
    EXPECT_TRUE(declined.palette.strikethrough);
    EXPECT_EQ(declined.palette.fg, base.fg);
    EXPECT_EQ(declined.palette.dimOpacity, base.dimOpacity);
}

TEST(AllDayEventPill, BadgeIsTheConferenceBeforeTheRecurrenceAndRoutinesAreFainter) {
    auto shown = presentation(may(12), may(13));
    EXPECT_EQ(pillOf(shown).look(environment()).badge, std::nullopt);
    shown.isRecurring = true;
    EXPECT_EQ(pillOf(shown).look(environment()).badge, TileBadge::repeating);
    // The recurring flag is still set here, so this shows that the conference badge wins when both
    // apply.
    shown.hasConference = true;
    EXPECT_EQ(pillOf(shown).look(environment()).badge, TileBadge::video);

    // Taken before the routine flag is set, so that the routine look can be compared with the same
    // event without it. Routine multiplies the palette's own dimming by 0.55 rather than replacing
    // it.
    const auto plain = pillOf(shown).look(environment());
    shown.isRoutine = true;
    EXPECT_DOUBLE_EQ(pillOf(shown).look(environment()).opacity, plain.palette.dimOpacity * 0.55);
    EXPECT_DOUBLE_EQ(plain.opacity, plain.palette.dimOpacity);
}

TEST(AllDayEventPill, FontsFollowTheTextScaleRoundedToWholePoints) {
    struct Case {
        AppTextScale scale;
        int glyph, title, badge;
    };
    // Rounding can give neighbouring scales the same size: the glyph is 10 at both comfortable and
    // large, while the title still grows from 11 to 12.
    const Case cases[] = {
        {AppTextScale::compact, 8, 9, 7},       {AppTextScale::standard, 9, 10, 8},
        {AppTextScale::comfortable, 10, 11, 9}, {AppTextScale::large, 10, 12, 10},
        {AppTextScale::extraLarge, 11, 13, 11}, {AppTextScale::huge, 12, 14, 12},
    };
    for (const auto& c : cases) {
        AppTypography typography;
        typography.textScale = c.scale;
        const auto fonts = AllDayEventPill::fonts(typography);
        EXPECT_EQ(fonts.glyph.pixelSize(), c.glyph) << AppTextScales::rawValue(c.scale).toStdString();
        EXPECT_EQ(fonts.title.pixelSize(), c.title) << AppTextScales::rawValue(c.scale).toStdString();
        EXPECT_EQ(fonts.badge.pixelSize(), c.badge) << AppTextScales::rawValue(c.scale).toStdString();
        EXPECT_EQ(fonts.title.weight(), QFont::Medium);
        EXPECT_EQ(fonts.glyph.weight(), QFont::Normal);
    }
}

TEST(AllDayEventPill, PaintsSquareCornersOnContinuingSidesAndNoFillWhenDeclined) {
    const auto paint = [](const AllDayEventPill& pill) {
        QImage image = block_test::canvas(200, 40);
        // On white, a pixel outside a rounded corner or under a transparent fill reads as white,
        // which the checks below rely on.
        image.fill(Qt::white);
        QPainter painter(&image);
        pill.paint(painter, QRectF(10, 10, 180, 20), environment());
        return image;
    };
    // The pill covers x from 10 to 189, so 189 is its last pixel column. The inside point sits at
    // half height near the right end, beyond the short title.
    const QPoint topLeft(10, 10), topRight(189, 10), inside(180, 20);
    const auto accepted = presentation(may(12), may(15));
    const QColor fill = pillOf(accepted).look(environment()).palette.bg;

    const QImage middle = paint(pillOf(accepted, may(13)));
    EXPECT_TRUE(near(middle.pixelColor(topLeft), fill, 40));
    EXPECT_TRUE(near(middle.pixelColor(topRight), fill, 40));
    const QImage first = paint(pillOf(accepted, may(12)));
    EXPECT_TRUE(near(first.pixelColor(topLeft), Qt::white));
    EXPECT_TRUE(near(first.pixelColor(topRight), fill, 40));
    EXPECT_TRUE(near(first.pixelColor(inside), fill));

    const QImage declined =
        paint(pillOf(presentation(may(12), may(13), "Offsite", QStringLiteral("declined"))));
    EXPECT_TRUE(near(declined.pixelColor(inside), Qt::white));
}

TEST(AllDayEventPill, RectanglesThatAreNotFinitePaintSafely) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QImage image = block_test::canvas(40, 40);
    QPainter painter(&image);
    const auto pill = pillOf(presentation(may(12), may(13), "A long title that stays on one line"), may(12));
    // The list mixes NaN, infinite, negative, huge and very small sizes with a NaN or infinite
    // origin. No pixels are compared; the loop only requires that painting returns for each of
    // them.
    for (const QRectF& rect :
         {QRectF(0, 0, nan, 20), QRectF(0, 0, inf, inf), QRectF(0, 0, -30, 20), QRectF(0, 0, 1e300, 20),
          QRectF(0, 0, 4, 4), QRectF(nan, 0, 30, 20), QRectF(0, -inf, 30, 20)}) {
        pill.paint(painter, rect, environment());
    }
    // The pill's own height exceeds 4, so the 4 x 4 rectangle above really is too small to hold
    // it.
    EXPECT_GT(pill.height(environment()), 4);
}

}  // namespace
}  // namespace orvu
