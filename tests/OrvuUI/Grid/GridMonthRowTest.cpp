/*
 * Tests the two steps behind a month row: which clock time, if any, GridMonthTime picks for an
 * event in a given day's cell, and how GridRowBuilder::monthRow turns one event into an element of
 * shapes, symbols and texts. A timed event becomes a bar, a time, a badge, a glyph and a title, in
 * that order; an all-day event becomes a capsule whose badge follows the title. The expected
 * positions rest on the fixtures' fake text sizes, 6 points a character, and the expected opacity
 * is a product of several factors.
 */
#include <gtest/gtest.h>

#include <limits>

#include "MonthFixtures.h"
#include "OrvuUI/Grid/GridMonthRows.h"
#include "OrvuUI/Grid/GridMonthTime.h"
#include "OrvuUI/Grid/GridTextCache.h"

namespace orvu {
namespace {

using test::december;
using test::event;
using test::partsOf;
using test::row;

class GridMonthRowTest : public test::EnglishTextsTest {
protected:
    GridMonthRowTest() : EnglishTextsTest(TimeZone::utc()) {}

    // Decides where days begin and end. The clock times written in a row come from another
    // calendar, as the test on day boundaries shows.
    const GregorianCalendar calendar = test::utcCalendar();
};

// The day may be any moment within the cell's day, as 9:00 on the 11th shows. An end exactly at
// midnight does not reach into the new day, so an event that ends at 0:00 on the 11th has no time
// there. Where start and end both fall on the day, the start wins. Events without a positive
// length get no time at all.
TEST_F(GridMonthRowTest, MonthTimeIsTheStartOnTheFirstDayTheEndOnTheLastAndNothingElsewhere) {
    struct Case {
        const char* name;
        Date start, end;
        bool isAllDay;
        Date day;
        std::optional<Date> shown;
    };
    const Case cases[] = {
        {"one hour on its day", december(10, 10), december(10, 11), false, december(10), december(10, 10)},
        {"overnight, first day", december(10, 22), december(11, 2), false, december(10), december(10, 22)},
        {"overnight, next day", december(10, 22), december(11, 2), false, december(11, 9), december(11, 2)},
        {"ends at midnight, first day", december(10, 22), december(11), false, december(10),
         december(10, 22)},
        {"ends at midnight, next day", december(10, 22), december(11), false, december(11), std::nullopt},
        {"three days, first", december(10, 9), december(12, 17), false, december(10), december(10, 9)},
        {"three days, middle", december(10, 9), december(12, 17), false, december(11), std::nullopt},
        {"three days, last", december(10, 9), december(12, 17), false, december(12), december(12, 17)},
        {"three days, the day after", december(10, 9), december(12, 17), false, december(13), std::nullopt},
        {"all day", december(10), december(11), true, december(10), std::nullopt},
        {"zero length", december(10, 10), december(10, 10), false, december(10), std::nullopt},
        {"end before start", december(10, 11), december(10, 10), false, december(10), std::nullopt},
        {"day before the start", december(10, 10), december(10, 11), false, december(9), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GridMonthTime::date(c.start, c.end, c.isAllDay, c.day, calendar), c.shown) << c.name;
        // The day's span, read once for all its events, gives the same time.
        EXPECT_EQ(
            GridMonthTime::date(c.start, c.end, c.isAllDay, GridMonthTime::day(c.day, calendar), calendar),
            c.shown)
            << c.name << " (the day's span)";
    }
}

// Warsaw's clock goes from 02:00 to 03:00 on 28 March 2027: that day lasts
// 23 hours, and its span ends at the next midnight, not 24 hours on.
TEST_F(GridMonthRowTest, MonthTimeOnTheDayTheClockChangesFollowsTheDaysOwnSpan) {
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("en_US"));
    // Dereferences the parse result at once, so it takes only well-formed ISO 8601 literals.
    const auto at = [](const char* iso) { return *Date::fromIso8601(QString::fromLatin1(iso)); };
    struct Case {
        const char* name;
        Date start, end, day;
        std::optional<Date> shown;
    };
    // 28 March 00:00 is 27 March 23:00 UTC; 29 March 00:00 is 28 March 22:00 UTC.
    const Case cases[] = {
        {"overnight into the change, its end", at("2027-03-27T21:00:00Z"), at("2027-03-28T03:00:00Z"),
         at("2027-03-28T10:00:00Z"), at("2027-03-28T03:00:00Z")},
        {"late on the change day, its start", at("2027-03-28T21:30:00Z"), at("2027-03-28T23:30:00Z"),
         at("2027-03-28T10:00:00Z"), at("2027-03-28T21:30:00Z")},
        {"late on the change day, the day after", at("2027-03-28T21:30:00Z"), at("2027-03-28T23:30:00Z"),
         at("2027-03-29T10:00:00Z"), at("2027-03-28T23:30:00Z")},
        {"just after midnight after the change", at("2027-03-28T22:30:00Z"), at("2027-03-28T23:00:00Z"),
         at("2027-03-28T10:00:00Z"), std::nullopt},
    };
    // The last case tells the real day from a fixed 24 hours: 22:30 UTC is already 00:30 on the
    // 29th in Warsaw, so the cell of the 28th shows nothing, while 24 hours from 23:00 UTC would
    // run to 23:00 and take the event in. In the second and third cases one event, 23:30 to 01:30
    // by Warsaw's clock, gives its start to the 28th and its end to the 29th.
    for (const auto& c : cases) {
        EXPECT_EQ(GridMonthTime::date(c.start, c.end, false, c.day, warsaw), c.shown) << c.name;
        EXPECT_EQ(GridMonthTime::date(c.start, c.end, false, GridMonthTime::day(c.day, warsaw), warsaw),
                  c.shown)
            << c.name << " (the day's span)";
    }
    const GridMonthTime::Day change = GridMonthTime::day(at("2027-03-28T10:00:00Z"), warsaw);
    EXPECT_EQ(change.start, at("2027-03-27T23:00:00Z"));
    // The end is optional, so it is asserted before it is read.
    ASSERT_TRUE(change.end);
    EXPECT_EQ(change.end->secondsSince(change.start), 23 * 3600.0);
}

TEST_F(GridMonthRowTest, TimedRowHasBarTimeAndTitleInTheCallersFrame) {
    const auto style = test::monthStyle();
    const GridColors& colors = style->colors();
    GridMonthRowInput input = row(event(december(17, 10), december(17, 11)), december(17));
    input.accessibilityLabel = QStringLiteral("Standup, 10:00");
    // The fractional origin shows that the caller's frame is kept as given, without rounding.
    // Parts are relative to it, so 5.3 and 40.2 appear in none of them.
    const QRectF frame(5.3, 40.2, 140, 20);
    const GridElement element = GridRowBuilder::monthRow(input, frame, *style, calendar);

    EXPECT_EQ(element.id, "e1");
    EXPECT_EQ(element.kind, GridElementKind::monthRow);
    EXPECT_EQ(element.frame, frame);
    EXPECT_EQ(element.alphaMode, GridAlphaMode::group);
    EXPECT_TRUE(element.isInteractive);
    EXPECT_EQ(element.accessibilityLabel, QStringLiteral("Standup, 10:00"));
    ASSERT_EQ(element.parts.size(), 3);

    const auto bar = std::get<GridShape>(element.parts[0]);
    EXPECT_EQ(bar.form, GridShape::Form(GridShape::RoundedRect{1}));
    EXPECT_EQ(bar.rect, QRectF(3, 2, 3, 16));
    EXPECT_EQ(bar.fill, style->palette(test::kBlue, TileState::accepted, GridTileVariant::plain).accent);
    EXPECT_FALSE(bar.stroke);

    // "10:00" is 30 points wide; 3 points from the right edge.
    const auto time = std::get<GridText>(element.parts[1]);
    EXPECT_EQ(time.string, "10:00");
    EXPECT_EQ(time.font, style->font(GridFontRole::monthTime));
    EXPECT_EQ(time.color, colors.textSecondary);
    EXPECT_EQ(time.rect, QRectF(107, 2.5, 31, 15));

    const auto title = std::get<GridText>(element.parts[2]);
    EXPECT_EQ(title.string, "Standup");
    EXPECT_EQ(title.font, style->font(GridFontRole::monthTitle));
    EXPECT_EQ(title.color, colors.textPrimary);
    // The title starts 4 points after the bar, which ends at 3 + 3 = 6. It takes its own width,
    // seven characters of 6 points, and not the room up to the time. Vertically, a 15-point line
    // in a 20-point row starts at 2.5.
    EXPECT_EQ(title.rect, QRectF(10, 2.5, 42, 15));
    EXPECT_EQ(title.lines, 1);
    EXPECT_EQ(title.align, GridText::Align::leading);
}

TEST_F(GridMonthRowTest, ARowsTextIsLaidOutOnceForItsBoxAndItsDrawing) {
    const auto style = test::monthStyle();
    for (const bool isAllDay : {false, true}) {
        for (const char* title : {"Ana 1:1", "Quarterly planning review with the whole product group"}) {
            CalendarEventTilePresentation p = event(december(17, 10), december(17, 11));
            // The suffix gives the all-day pass its own text, so a layout cached by the timed pass
            // cannot answer for it.
            p.displayTitle = QString::fromLatin1(title) + (isAllDay ? " (all day)" : "");
            const GridElement element = GridRowBuilder::monthRow(row(p, december(17), isAllDay),
                                                                 QRectF(0, 0, 140, 20), *style, calendar);
            // The count is taken after the row is built. Laying out its texts again must then come
            // entirely from the style's cache, which works only if the builder has already laid
            // out each text in the very form the part carries. The long title, far wider than 140
            // points, checks this for a cut text too.
            const auto shaped = style->measurer().shapingCount();
            const auto texts = partsOf<GridText>(element);
            ASSERT_FALSE(texts.isEmpty());
            for (const GridText& text : texts) style->textCache().layout(text);  // what the painter draws
            EXPECT_EQ(style->measurer().shapingCount(), shaped) << p.displayTitle.toStdString();
        }
    }
}

TEST_F(GridMonthRowTest, TimedRowPlacesBadgeBeforeTheTimeAndGlyphBeforeTheTitle) {
    const QString longTitle = QStringLiteral("Quarterly planning review");  // 150 points
    struct Case {
        const char* name;
        QSet<QString> missing;
        Date day;
        QString title;
        std::optional<QPointF> badge;
        std::optional<QPointF> glyph;
        QRectF titleRect;
    };
    // Time "10:00" from x 107; badge 7 wide: from 96, 4 points before the
    // time; glyph 7 wide: the title from 21 to 8 points before the badge.
    // Without a time the 31-point time column stays free (from 106).
    const Case cases[] = {
        {"badge and glyph",
         {},
         december(17),
         longTitle,
         QPointF(96, 5.5),
         QPointF(10, 5.5),
         QRectF(21, 2.5, 67, 15)},
        {"short title keeps its width",
         {},
         december(17),
         "Standup",
         QPointF(96, 5.5),
         QPointF(10, 5.5),
         QRectF(21, 2.5, 42, 15)},
        {"no badge bitmap",
         {"arrow.2.squarepath"},
         december(17),
         longTitle,
         std::nullopt,
         QPointF(10, 5.5),
         QRectF(21, 2.5, 78, 15)},
        {"no glyph bitmap",
         {"car.fill"},
         december(17),
         longTitle,
         QPointF(96, 5.5),
         std::nullopt,
         QRectF(10, 2.5, 78, 15)},
        {"middle day: no time",
         {},
         december(18),
         longTitle,
         QPointF(95, 5.5),
         QPointF(10, 5.5),
         QRectF(21, 2.5, 66, 15)},
        {"empty title", {}, december(17), "", QPointF(96, 5.5), QPointF(10, 5.5), QRectF(21, 2.5, 0, 15)},
    };
    // The event runs from the 17th to the 19th, so the cell's day alone decides whether there is a
    // time: the 17th shows the start, the 18th nothing. With badge and glyph the title gets 96 - 8
    // - 21 = 67 points; without the badge it runs to 8 points before the time, 99 - 21 = 78.
    for (const auto& c : cases) {
        const auto style = test::monthStyle(c.missing);
        CalendarEventTilePresentation p = event(december(17, 10), december(19, 11), c.title);
        p.isRecurring = true;
        p.titleIcon = QStringLiteral("car.fill");
        const GridElement element =
            GridRowBuilder::monthRow(row(p, c.day), QRectF(0, 0, 140, 20), *style, calendar);
        const auto symbols = partsOf<GridSymbol>(element);
        // Walks the symbols in drawing order, badge before glyph. A symbol without a bitmap takes
        // no place in the list, so the glyph moves up to index 0 when the badge is missing.
        qsizetype next = 0;
        if (c.badge) {
            ASSERT_GT(symbols.size(), next) << c.name;
            EXPECT_EQ(symbols[next].name, "arrow.2.squarepath") << c.name;
            EXPECT_EQ(symbols[next].color, style->colors().textSecondary) << c.name;
            EXPECT_EQ(symbols[next++].origin, *c.badge) << c.name;
        }
        if (c.glyph) {
            ASSERT_GT(symbols.size(), next) << c.name;
            EXPECT_EQ(symbols[next].name, "car.fill") << c.name;
            EXPECT_EQ(symbols[next].pointSize, 9) << c.name;
            EXPECT_EQ(symbols[next++].origin, *c.glyph) << c.name;
        }
        EXPECT_EQ(symbols.size(), next) << c.name;
        const auto texts = partsOf<GridText>(element);
        ASSERT_FALSE(texts.isEmpty()) << c.name;
        // Even an empty title leaves a text part of width 0, so the last text is the title in each
        // case.
        EXPECT_EQ(texts.back().rect, c.titleRect) << c.name;
        EXPECT_EQ(texts.size(), c.day == december(17) ? 2 : 1) << c.name;
        // Parts: bar, time, badge, glyph, title.
        EXPECT_TRUE(std::holds_alternative<GridShape>(element.parts.front())) << c.name;
        EXPECT_TRUE(std::holds_alternative<GridText>(element.parts.back())) << c.name;
    }
}

TEST_F(GridMonthRowTest, AllDayRowIsACapsuleWithGlyphTitleAndABadgeRightBehindTheTitle) {
    struct Case {
        const char* name;
        QSet<QString> missing;
        QString title;
        double titleWidth;
        std::optional<double> badgeX;
    };
    // Inner pill (2, 1, 96, 18); text from 10 to 90; glyph 7 wide moves the
    // title to 21; a badge 6 wide keeps 10 points: 59 left for the title.
    const Case cases[] = {
        {"short title", {}, "Offsite", 42, 67},
        {"cut title: the badge follows the shown text", {}, "Quarterly planning", 59, 79},
        {"no badge bitmap: the title takes its room", {"video.fill"}, "Quarterly planning", 69, std::nullopt},
        {"empty title", {}, "", 0, 25},
    };
    // The badge stands 4 points behind the text as drawn, not behind its box. "Offsite" is 42
    // wide, so 21 + 42 + 4 = 67. "Quarterly planning" would need 108 and gets a box of 59, but cut
    // to whole characters it covers just 54, hence 79 and not 84. An empty title leaves the badge
    // at 25.
    for (const auto& c : cases) {
        const auto style = test::monthStyle(c.missing);
        const GridTilePalette palette =
            style->palette(test::kBlue, TileState::accepted, GridTileVariant::plain);
        CalendarEventTilePresentation p = event(december(17), december(18), c.title);
        p.isOutOfOffice = true;
        // The event has a conference and also recurs, yet one badge at most is drawn, and the
        // conference wins. If its bitmap is missing, the recurrence badge does not step in; the
        // title takes the 10 points instead and grows from 59 to 69.
        p.hasConference = true;
        p.isRecurring = true;
        const GridElement element =
            GridRowBuilder::monthRow(row(p, december(17), true), QRectF(0, 0, 100, 20), *style, calendar);
        ASSERT_GE(element.parts.size(), 3) << c.name;

        const auto pill = std::get<GridShape>(element.parts[0]);
        EXPECT_EQ(pill.form, GridShape::Form(GridShape::Capsule{})) << c.name;
        EXPECT_EQ(pill.rect, QRectF(2, 1, 96, 18)) << c.name;
        EXPECT_EQ(pill.fill, palette.bg) << c.name;
        ASSERT_TRUE(pill.stroke) << c.name;
        EXPECT_EQ(pill.stroke->width, 0.5) << c.name;
        EXPECT_TRUE(pill.stroke->inside) << c.name;

        const auto glyph = std::get<GridSymbol>(element.parts[1]);
        EXPECT_EQ(glyph.name, "house.fill") << c.name;
        EXPECT_EQ(glyph.color, palette.fgSecondary) << c.name;
        EXPECT_EQ(glyph.origin, QPointF(10, 5.5)) << c.name;

        const auto title = std::get<GridText>(element.parts[2]);
        EXPECT_EQ(title.font, style->font(GridFontRole::pillTitle)) << c.name;
        EXPECT_EQ(title.color, palette.fg) << c.name;
        EXPECT_EQ(title.rect, QRectF(21, 2.5, c.titleWidth, 15)) << c.name;

        ASSERT_EQ(element.parts.size(), c.badgeX ? 4 : 3) << c.name;
        if (c.badgeX) {
            const auto badge = std::get<GridSymbol>(element.parts[3]);
            EXPECT_EQ(badge.name, "video.fill") << c.name;
            EXPECT_EQ(badge.pointSize, 8) << c.name;
            EXPECT_EQ(badge.origin, QPointF(*c.badgeX, 6)) << c.name;
        }
    }
}

TEST_F(GridMonthRowTest, AnAllDayRowWithNoInnerWidthIsAnEmptyInertElement) {
    const auto style = test::monthStyle();
    // The capsule is inset 2 points on both sides, so a width of 4 leaves nothing and a width of 1
    // leaves less. NaN needs its own care, because comparing it with zero is false either way. The
    // element keeps its id and kind but has no parts, is not interactive and drops the label that
    // the input gives it.
    for (const double width : {4.0, 1.0, std::numeric_limits<double>::quiet_NaN()}) {
        GridMonthRowInput input = row(event(december(17), december(18)), december(17), true);
        input.accessibilityLabel = QStringLiteral("Offsite");
        const QRectF frame(0, 0, width, 20);
        const GridElement element = GridRowBuilder::monthRow(input, frame, *style, calendar);
        EXPECT_EQ(element.id, "e1") << width;
        EXPECT_EQ(element.kind, GridElementKind::monthRow) << width;
        EXPECT_TRUE(element.parts.isEmpty()) << width;
        EXPECT_EQ(element.alpha, 1) << width;
        EXPECT_EQ(element.alphaMode, GridAlphaMode::perPart) << width;
        EXPECT_FALSE(element.isInteractive) << width;
        EXPECT_FALSE(element.accessibilityLabel) << width;
    }
}

TEST_F(GridMonthRowTest, StateComesFromTheReplyWithReadOnlyAcceptedEventsDrawnFree) {
    struct Case {
        const char* name;
        std::optional<QString> reply;
        bool isReadOnly;
        bool isFree;
        TileState state;
        double outline;
        QList<double> dash;
    };
    const Case cases[] = {
        {"accepted", std::nullopt, false, false, TileState::accepted, 0.5, {}},
        {"read-only accepted is free", std::nullopt, true, false, TileState::free, 1, {}},
        {"the event's free flag is ignored", std::nullopt, false, true, TileState::accepted, 0.5, {}},
        {"read-only tentative stays tentative", "tentative", true, false, TileState::tentative, 1, {3, 2}},
        {"pending", "needsAction", false, false, TileState::pending, 1, {3, 2}},
        {"declined: its palette's dashed outline is heavy",
         "declined",
         false,
         false,
         TileState::declined,
         1,
         {3, 2}},
    };
    const auto style = test::monthStyle();
    // The two flags act differently: isFree on the event has no effect, while isReadOnly on the
    // row input turns an accepted event into a free one. A read-only tentative event keeps its
    // state, and an event with no reply counts as accepted. Fill, stroke colour and strikethrough
    // are then those of the resulting state's palette.
    for (const auto& c : cases) {
        CalendarEventTilePresentation p = event(december(17), december(18), "Offsite", c.reply);
        p.isFree = c.isFree;
        GridMonthRowInput input = row(p, december(17), true);
        input.isReadOnly = c.isReadOnly;
        const GridElement element = GridRowBuilder::monthRow(input, QRectF(0, 0, 100, 20), *style, calendar);
        const GridTilePalette palette = style->palette(test::kBlue, c.state, GridTileVariant::plain);
        const auto pill = std::get<GridShape>(element.parts[0]);
        EXPECT_EQ(pill.fill, palette.bg) << c.name;
        EXPECT_EQ(pill.stroke->color, palette.stroke) << c.name;
        EXPECT_EQ(pill.stroke->width, c.outline) << c.name;
        EXPECT_EQ(pill.stroke->dash, c.dash) << c.name;
        EXPECT_EQ(partsOf<GridText>(element).front().strikethrough, palette.strikethrough) << c.name;
        // The palette's own dimming is multiplied by a fixed 0.92, so neither factor replaces the
        // other.
        EXPECT_DOUBLE_EQ(element.alpha, palette.dimOpacity * 0.92) << c.name;
    }
}

TEST_F(GridMonthRowTest, OnlyTodaysCellDrawsEventsThatAreOverAtThePastOpacity) {
    const auto style = test::monthStyle();
    const double dim = style->palette(test::kBlue, TileState::accepted, GridTileVariant::plain).dimOpacity;
    struct Case {
        const char* name;
        Date start, end, day;
        double opacity;
    };
    // Now is 12:00 on 16 December; the past opacity is 0.5.
    const Case cases[] = {
        {"over, today", december(16, 9), december(16, 10), december(16), 0.5},
        {"ending now, today", december(16, 9), december(16, 12), december(16), 0.5},
        {"running, today", december(16, 11), december(16, 13), december(16), 1},
        {"over, yesterday's cell", december(15, 9), december(15, 10), december(15), 1},
        {"started yesterday, over, today's cell", december(15, 22), december(16, 2), december(16), 0.5},
    };
    // An end equal to now already counts as over, and the start does not matter, as the event from
    // yesterday evening shows. Yesterday's cell keeps its finished event at full strength here;
    // days marked as past are dimmed by the month builder instead, and applying both would fade
    // their rows twice.
    for (const auto& c : cases) {
        const GridElement element = GridRowBuilder::monthRow(row(event(c.start, c.end), c.day),
                                                             QRectF(0, 0, 140, 20), *style, calendar);
        // Three factors multiply: a finished event in today's cell ends at 0.5 * 0.92 = 0.46 times
        // the palette's dimOpacity.
        EXPECT_DOUBLE_EQ(element.alpha, c.opacity * dim * 0.92) << c.name;
    }
}

TEST_F(GridMonthRowTest, AFocusBlockShowsItsTaskWithACheckAndCompletedTasksAreDimmedFurther) {
    const auto style = test::monthStyle();
    const GridTilePalette palette = style->palette(test::kBlue, TileState::accepted, GridTileVariant::plain);
    for (const bool completed : {true, false}) {
        CalendarEventTilePresentation p = event(december(17, 9), december(17, 10), "Focus");
        // The task's title replaces the event's own, so "Focus" does not appear in the row.
        p.focusTask = CalendarEventTilePresentation::FocusTask{"Write report", completed, std::nullopt};
        const GridElement element =
            GridRowBuilder::monthRow(row(p, december(17)), QRectF(0, 0, 140, 20), *style, calendar);
        const auto symbols = partsOf<GridSymbol>(element);
        ASSERT_EQ(symbols.size(), 1) << completed;
        EXPECT_EQ(symbols[0].name, completed ? "checkmark.circle.fill" : "circle") << completed;
        EXPECT_EQ(symbols[0].color, completed ? palette.accent : palette.fgSecondary) << completed;
        EXPECT_EQ(symbols[0].pointSize, 11) << completed;
        EXPECT_EQ(symbols[0].origin, QPointF(10, 4.5)) << completed;
        const GridText title = partsOf<GridText>(element).back();
        EXPECT_EQ(title.string, "Write report") << completed;
        // The 11-point check is wider than a 9-point title glyph, so the title starts at 23 and
        // not at 21. Its height also sets the symbol's top: (20 - 11) / 2 = 4.5.
        EXPECT_EQ(title.rect.left(), 23) << completed;
        EXPECT_DOUBLE_EQ(element.alpha, (completed ? 0.55 : 1.0) * palette.dimOpacity * 0.92) << completed;
    }
}

TEST_F(GridMonthRowTest, NeighbouringMonthRowsFadeTheirTextUnlessMuted) {
    const auto style = test::monthStyle();
    const GridColors& colors = style->colors();
    const GridTilePalette pending = style->palette(test::kBlue, TileState::pending, GridTileVariant::plain);
    struct Case {
        const char* name;
        std::optional<QString> reply;
        bool isCurrentMonth;
        GridColor time, title;
    };
    const Case cases[] = {
        {"current month", std::nullopt, true, colors.textSecondary, colors.textPrimary},
        {"other month", std::nullopt, false, colors.textSecondary.opacity(0.25),
         colors.textSecondary.opacity(0.35)},
        {"pending, other month", "needsAction", false, pending.fgSecondary, pending.fg},
        {"pending, current month", "needsAction", true, pending.fgSecondary, pending.fg},
    };
    // Outside the month, both texts of an accepted event use the secondary colour, the time at
    // 0.25 and the title at 0.35. A pending event takes both colours from its palette, and the
    // month makes no difference to it.
    for (const auto& c : cases) {
        GridMonthRowInput input =
            row(event(december(17, 10), december(17, 11), "Standup", c.reply), december(17));
        input.isCurrentMonth = c.isCurrentMonth;
        const auto texts =
            partsOf<GridText>(GridRowBuilder::monthRow(input, QRectF(0, 0, 140, 20), *style, calendar));
        ASSERT_EQ(texts.size(), 2) << c.name;
        EXPECT_EQ(texts[0].color, c.time) << c.name;
        EXPECT_EQ(texts[1].color, c.title) << c.name;
    }
}

TEST_F(GridMonthRowTest, DayBoundariesComeFromTheGivenCalendarAndClockTimesFromTheCurrentOne) {
    const auto style = test::monthStyle();
    TimeZone::setCurrentForTesting(*TimeZone::named("Europe/Warsaw"));
    // 23:30 UTC on the 17th is 00:30 on the 18th in Warsaw; the UTC cell of
    // the 17th shows it, written in Warsaw's clock.
    const GridMonthRowInput input = row(event(december(17, 23, 30), december(18, 1)), december(17));
    const auto current =
        partsOf<GridText>(GridRowBuilder::monthRow(input, QRectF(0, 0, 140, 20), *style, calendar));
    // Finding both texts proves that the boundaries are UTC: in Warsaw the 17th ends at 23:00 UTC,
    // before the event starts, and the time would be missing.
    ASSERT_EQ(current.size(), 2);
    EXPECT_EQ(current[0].string, "0:30");
    // The extra calendar at the end replaces the current one for writing the time, so the row says
    // 23:30 although the current zone is still Warsaw.
    const auto given = partsOf<GridText>(
        GridRowBuilder::monthRow(input, QRectF(0, 0, 140, 20), *style, calendar, test::utcCalendar()));
    ASSERT_EQ(given.size(), 2);
    EXPECT_EQ(given[0].string, "23:30");
}

TEST_F(GridMonthRowTest, TheRowUsesTheOwnAddressesItIsGiven) {
    const auto style = test::monthStyle();
    const QString alias = QStringLiteral("alias@example.com");
    CalendarEventTilePresentation p = event(december(17, 10), december(17, 11));
    p.attendees.append({alias, std::nullopt, QStringLiteral("needsAction"), false});
    // The alias is one more attendee whose reply is needsAction. Only when it is among the row's
    // own addresses does that reply count for the event, which brings the question mark badge;
    // otherwise it is just another guest's reply and the row has no symbol.
    for (const bool knowsAlias : {true, false}) {
        GridMonthRowInput input = row(p, december(17));
        if (knowsAlias) input.ownAddresses.insert(alias);
        const auto symbols =
            partsOf<GridSymbol>(GridRowBuilder::monthRow(input, QRectF(0, 0, 140, 20), *style, calendar));
        ASSERT_EQ(symbols.size(), knowsAlias ? 1 : 0) << knowsAlias;
        if (knowsAlias) {
            EXPECT_EQ(symbols[0].name, "questionmark.circle");
        }
    }
}

}  // namespace
}  // namespace orvu
