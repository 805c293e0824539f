#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Grid/EventTileBuilder.h"
#include "OrvuUI/Grid/EventTileText.h"
#include "OrvuUI/Tiles/EventTileGrammar.h"

namespace orvu {
namespace {

using test::at;
using test::partsOf;
using test::warsaw;
using test::warsawZone;

// The fake measurer: 6 points a UTF-16 unit, every font ascent 12 and line
// height 15.
const QString kMe = QStringLiteral("me@example.com");
const QColor kCalendarBlue(30, 100, 200);
const QString kEllipsis = QStringLiteral("\u2026");

Date afterNine(int minutes) {
    return at(9, 0).addingSeconds(minutes * 60.0);
}

GridTimedContext context(double hourHeight = 60) {
    return GridTimedContext(at(12, 0), hourHeight, {kMe}, {kMe}, at(12, 0), warsaw());
}

CalendarEventTilePresentation presentation(const QString& title, Date start, Date end,
                                           std::optional<QString> reply = std::nullopt,
                                           std::optional<QString> titleIcon = std::nullopt) {
    QList<CalendarEventAttendeeSnapshot> attendees;
    if (reply) attendees.append({kMe, std::nullopt, reply, false});
    return CalendarEventTilePresentation("e1", title, title, std::move(titleIcon), start, end, false, false,
                                         false, std::nullopt, std::nullopt, false, attendees, false, false);
}

GridTileInput input(CalendarEventTilePresentation p, double width) {
    return GridTileInput{std::move(p), kCalendarBlue, 10, width, false, false, 1};
}

GridTileInput taskBlock(Date end, double width, double resize = 0) {
    return GridTileInput::task(
        GridTaskInput{"t1", "Write the report", false, QColor(0, 160, 60), at(9, 0), end}, 10, width, false,
        1, resize);
}

QStringList stringsOf(const QList<GridText>& texts) {
    QStringList strings;
    for (const GridText& text : texts) strings.append(text.string);
    return strings;
}

QStringList symbolNames(const GridElement& element) {
    QStringList names;
    for (const GridSymbol& symbol : partsOf<GridSymbol>(element)) names.append(symbol.name);
    return names;
}

// Clock texts read the user's current zone: the tests pin it to the one
// their dates are made in.
class EventTileTextRules : public test::EnglishTextsTest {
protected:
    EventTileTextRules() : EnglishTextsTest(warsawZone()) {}

    std::shared_ptr<GridStyle> s = test::sharedFakeStyle();
};

TEST_F(EventTileTextRules, NarrowEventsStackOneWordALineFrom30PointsWideAndEndCutTitlesWithAnEllipsis) {
    struct Case {
        const char* name;
        QString title;
        double width;
        int minutes;
        double resize;
        QStringList words;
    };
    // Words are 15-point lines 1 point apart between 3-point margins: 55
    // minutes at 60 points an hour give a frame 53 tall with room for three,
    // 47 minutes one 45 tall with room for two.
    const Case cases[] = {
        {"29 wide shows nothing", "Plan the team offsite", 29, 47, 0, {}},
        {"30 wide, 53 tall: three words and an ellipsis",
         "Plan the team offsite",
         30,
         55,
         0,
         {"Plan", "the", "team" + kEllipsis}},
        {"45 tall: two words, the third would end below the tile",
         "Plan the team offsite",
         30,
         47,
         0,
         {"Plan", "the" + kEllipsis}},
        {"one word, no ellipsis", "Standup", 30, 47, 0, {"Standup"}},
        {"two spaces separate once", "Two  words", 30, 47, 0, {"Two", "words"}},
        {"a tab separates", "Two\twords", 30, 47, 0, {"Two", "words"}},
        {"outer white space is dropped", " Two words\n", 30, 47, 0, {"Two", "words"}},
        {"18 tall gives one line", "Plan the team", 30, 20, 0, {"Plan" + kEllipsis}},
        {"a resized frame counts, not the event",
         "Plan the team offsite",
         30,
         20,
         35,
         {"Plan", "the", "team" + kEllipsis}},
    };
    for (const auto& c : cases) {
        GridTileInput tile = input(presentation(c.title, at(9, 0), afterNine(c.minutes)), c.width);
        tile.resizeHeightDelta = c.resize;
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        ASSERT_EQ(d.step.kind, TileSizeStep::Kind::narrow) << c.name;
        const GridElement element = GridTileBuilder::tile(tile, context(), *s);
        const auto texts = partsOf<GridText>(element);
        EXPECT_EQ(stringsOf(texts), c.words) << c.name;
        EXPECT_TRUE(partsOf<GridSymbol>(element).isEmpty()) << c.name;
        const GridFont& font = s->font(GridFontRole::tileTitleNarrow);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i],
                      (GridText{texts[i].string, font, d.palette.fg, QRectF(5, 3 + i * 16, c.width - 7, 15),
                                1, GridText::Align::leading, d.palette.strikethrough}))
                << c.name << " " << i;
        }
    }
}

TEST_F(EventTileTextRules, NarrowTaskBlocksCountTheirLinesInTheirFrame) {
    struct Case {
        const char* name;
        int minutes;
        double resize;
        int lines;
        double top;
    };
    // 15-point lines between 3-point margins in the frame, 2 points shorter
    // than the natural height.
    const Case cases[] = {
        {"60 points give 3 lines", 60, 0, 3, 3},
        {"67 points give 3", 67, 0, 3, 3},
        {"68 points give 4", 68, 0, 4, 3},
        {"18 points give 1, raised to end at the 16-point frame's bottom", 18, 0, 1, 1},
        {"a resize that grows the frame to 98 gives 6", 60, 40, 6, 3},
        {"one that shrinks it to 18 leaves 1", 60, -40, 1, 3},
        {"5 minutes at 60 points an hour fill the 15-point floor", 5, 0, 1, 0},
    };
    for (const auto& c : cases) {
        const GridTileInput tile = taskBlock(afterNine(c.minutes), 40, c.resize);
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        const GridElement element = GridTileBuilder::tile(tile, context(), *s);
        const auto texts = partsOf<GridText>(element);
        ASSERT_EQ(texts.size(), 1) << c.name;
        EXPECT_EQ(texts.first(), (GridText{"Write the report", s->font(GridFontRole::tileTitleNarrow),
                                           d.palette.fg, QRectF(5, c.top, 33, c.lines * 15.0), c.lines,
                                           GridText::Align::leading, d.palette.strikethrough}))
            << c.name;
        EXPECT_TRUE(partsOf<GridSymbol>(element).isEmpty()) << c.name;
    }
}

TEST_F(EventTileTextRules, OneLineTilesEndWithTheStartTimeOnlyWhenTheTitleKeeps52Points) {
    struct Case {
        const char* name;
        double available;
        double titleWidth;
        std::optional<double> startX;
    };
    // "10:00" in the meta font is 30 points wide.
    const Case cases[] = {
        {"100 points: the time ends at the right edge", 100, 66, 77},
        {"82 points: just enough", 82, 48, 59},
        {"80 points: the time is left out", 80, 80, std::nullopt},
    };
    for (const auto& c : cases) {
        const GridTileInput tile = input(presentation("Review", at(10, 0), at(10, 20)), c.available + 11);
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        ASSERT_EQ(d.step.kind, TileSizeStep::Kind::oneLine) << c.name;
        const auto texts = partsOf<GridText>(GridTileBuilder::tile(tile, context(), *s));
        ASSERT_EQ(texts.size(), c.startX ? 2 : 1) << c.name;
        EXPECT_EQ(texts[0], (GridText{"Review", s->font(GridFontRole::tileTitle), d.palette.fg,
                                      QRectF(7, 3, c.titleWidth, 15), 1, GridText::Align::leading, false}))
            << c.name;
        if (c.startX) {
            EXPECT_EQ(texts[1], (GridText{"10:00", s->font(GridFontRole::tileMeta), d.palette.fgSecondary,
                                          QRectF(*c.startX, 3, 31, 15), 1, GridText::Align::leading, false}))
                << c.name;
        }
    }
}

TEST_F(EventTileTextRules, OneLineRoutinesUpTo15PointsAndTinyEventsAreCentredInTheirFrame) {
    struct Case {
        const char* name;
        bool routine, task;
        int minutes;
        double resize;
        TileSizeStep::Kind kind;
        double top;
    };
    // Every block here is one 15-point line; a resize by 20 makes the frame
    // 33 tall.
    const Case cases[] = {
        {"routine 15 tall is centred", true, false, 15, 0, TileSizeStep::Kind::oneLine, 0},
        {"routine 20 tall starts at 3", true, false, 20, 0, TileSizeStep::Kind::oneLine, 3},
        {"routine 16 tall: its 15-point frame raises the line to 0", true, false, 16, 0,
         TileSizeStep::Kind::oneLine, 0},
        {"routine resized to 33 centres in the frame", true, false, 15, 20, TileSizeStep::Kind::oneLine, 9},
        {"tiny event resized to 33 is centred", false, false, 10, 20, TileSizeStep::Kind::tiny, 9},
        {"tiny task block starts at 3", false, true, 10, 20, TileSizeStep::Kind::tiny, 3},
        {"tiny task block in a 15-point frame: raised to 0", false, true, 10, 0, TileSizeStep::Kind::tiny, 0},
        {"one-line task block starts at 3", false, true, 20, 20, TileSizeStep::Kind::oneLine, 3},
    };
    for (const auto& c : cases) {
        GridTileInput tile = [&] {
            if (c.task) return taskBlock(afterNine(c.minutes), 120, c.resize);
            CalendarEventTilePresentation p = presentation("Lunch", at(9, 0), afterNine(c.minutes));
            p.isRoutine = c.routine;
            GridTileInput made = input(p, 120);
            made.resizeHeightDelta = c.resize;
            return made;
        }();
        ASSERT_EQ(GridTileBuilder::decide(tile, context(), *s).step.kind, c.kind) << c.name;
        const auto texts = partsOf<GridText>(GridTileBuilder::tile(tile, context(), *s));
        ASSERT_FALSE(texts.isEmpty()) << c.name;
        EXPECT_EQ(texts.first().rect.top(), c.top) << c.name;
        EXPECT_EQ(texts.first().lines, 1) << c.name;
    }
}

TEST_F(EventTileTextRules, TallerTilesShowTheirStepsTitleLinesThatFitTheFrameThenTheMetaLine) {
    struct Case {
        const char* name;
        QString title;
        int minutes;
        double resize;
        TileSizeStep::Kind kind;
        int lines;
        std::optional<double> metaY;
        double top = 3;
    };
    // 109 points of text: 18 units a line. The meta line is left out where
    // it would end below the frame.
    const QString longTitle = "Quarterly planning review with the whole product team";
    const Case cases[] = {
        {"tall with room for 3", longTitle, 120, 0, TileSizeStep::Kind::tall, 3, 3 + 45 + 1},
        {"tall resized to 40 shows 2 and no meta line", longTitle, 120, -78, TileSizeStep::Kind::tall, 2,
         std::nullopt},
        {"resized to 64: 3 lines and room for the meta line", longTitle, 120, -54, TileSizeStep::Kind::tall,
         3, 3 + 45 + 1},
        {"resized to 63: 3 lines and none", longTitle, 120, -55, TileSizeStep::Kind::tall, 3, std::nullopt},
        {"a short title takes one line", "Standup", 120, 0, TileSizeStep::Kind::tall, 3, 3 + 15 + 1},
        {"a two-line title takes two of three", "Quarterly planning review", 120, 0, TileSizeStep::Kind::tall,
         3, 3 + 30 + 1},
        {"title and meta: one line", longTitle, 40, 0, TileSizeStep::Kind::titleAndMeta, 1, 3 + 15 + 1},
        {"a frame shrunk below a line keeps one, raised to end at its bottom", longTitle, 120, -200,
         TileSizeStep::Kind::tall, 1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        GridTileInput tile = input(presentation(c.title, at(9, 0), afterNine(c.minutes)), 120);
        tile.resizeHeightDelta = c.resize;
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        ASSERT_EQ(d.step.kind, c.kind) << c.name;
        const auto texts = partsOf<GridText>(GridTileBuilder::tile(tile, context(), *s));
        ASSERT_EQ(texts.size(), c.metaY ? 2 : 1) << c.name;
        EXPECT_EQ(texts[0],
                  (GridText{c.title, s->font(GridFontRole::tileTitle), d.palette.fg,
                            QRectF(7, c.top, 109, c.lines * 15.0), c.lines, GridText::Align::leading, false}))
            << c.name;
        if (!c.metaY) continue;
        const QString range =
            "9:00 \u2013 " + EventTileText::clockText(afterNine(c.minutes), TimeDisplayMode::twentyFourHour);
        EXPECT_EQ(texts[1], (GridText{range, s->font(GridFontRole::tileMeta), d.palette.fgSecondary,
                                      QRectF(7, *c.metaY, range.size() * 6 + 1, 15), 1,
                                      GridText::Align::leading, false}))
            << c.name;
    }
}

TEST_F(EventTileTextRules, MetaLineFallsBackFromTheFullWordingToTheRangeTheStartAndNothing) {
    const QList<TileMetaVariant> variants =
        EventTileGrammar::metaVariants(false, "9:00 \u2013 10:00", "9:00", false, QStringLiteral("reply"));
    const GridFont& font = s->font(GridFontRole::tileMeta);
    const GridColor color(QColor(10, 20, 30));
    struct Case {
        double width;
        QStringList pieces;
        QList<double> xs;
    };
    // Range 72, dot 6, "reply" 30, 3 points apart: 114 in all.
    const Case cases[] = {
        {114, {"9:00 \u2013 10:00", "\u00b7", "reply"}, {7, 82, 91}},
        {113.5, {"9:00 \u2013 10:00"}, {7}},
        {72, {"9:00 \u2013 10:00"}, {7}},
        {71.5, {"9:00"}, {7}},
        {24, {"9:00"}, {7}},
        {23.5, {}, {}},
        {std::nan(""), {}, {}},
    };
    for (const auto& c : cases) {
        const QList<GridPart> parts =
            EventTileText::metaLine(variants, font, color, QPointF(7, 20), c.width, *s);
        QStringList pieces;
        QList<double> xs;
        for (const GridPart& part : parts) {
            const GridText& text = std::get<GridText>(part);
            pieces.append(text.string);
            xs.append(text.rect.x());
            EXPECT_EQ(text.rect, QRectF(text.rect.x(), 20, text.string.size() * 6 + 1, 15)) << c.width;
            EXPECT_EQ(text.color, color) << c.width;
        }
        EXPECT_EQ(pieces, c.pieces) << c.width;
        EXPECT_EQ(xs, c.xs) << c.width;
    }
}

TEST_F(EventTileTextRules, MetaLineTakesDoneMoonAndTheBaseStatesSuffix) {
    const QColor tint(0, 160, 60);
    const auto moon = s->symbol("moon.fill", s->symbolSize(9), GridFontWeight::regular);
    ASSERT_TRUE(moon);
    const QString done = localized("OrvuUI", "Done");
    struct Case {
        const char* name;
        GridTileInput tile;
        QStringList meta;  // "moon" stands for the moon symbol
    };
    const auto focus = [&](bool completed, bool moved) {
        CalendarEventTilePresentation p = presentation("Deep work", at(9, 0), at(10, 0));
        p.focusTask = CalendarEventTilePresentation::FocusTask{"Deep work", completed, tint};
        GridTileInput made = input(p, 300);
        if (moved) {
            made.previewStart = at(14, 0);
            made.previewEnd = at(15, 0);
        }
        return made;
    };
    const auto pending = [&](bool selected) {
        GridTileInput made =
            input(presentation("Sync", at(9, 0), at(10, 0), QStringLiteral("needsAction")), 300);
        made.isSelected = selected;
        return made;
    };
    const auto startMoved = [&] {
        GridTileInput made = focus(false, false);
        made.previewStart = at(14, 0);
        return made;
    };
    const Case cases[] = {
        {"pending invitation", pending(false), {"9:00 \u2013 10:00", "\u00b7", "reply"}},
        {"selected pending keeps its reply", pending(true), {"9:00 \u2013 10:00", "\u00b7", "reply"}},
        {"completed focus block",
         focus(true, false),
         {done, "\u00b7", "9:00 \u2013 10:00", "\u00b7", "moon", "Focus"}},
        {"moved focus block: new times, no suffix", focus(false, true), {"14:00 \u2013 15:00"}},
        {"a focus block whose start moves has no suffix", startMoved(), {"14:00 \u2013 10:00"}},
        {"task block: no suffix", taskBlock(at(10, 0), 300), {"9:00 \u2013 10:00"}},
    };
    for (const auto& c : cases) {
        const auto d = GridTileBuilder::decide(c.tile, context(), *s);
        ASSERT_TRUE(d.step.showsMeta()) << c.name;
        const GridElement element = GridTileBuilder::tile(c.tile, context(), *s);
        // The title comes first; after it the meta line, then badge and outline.
        QStringList meta;
        bool afterTitle = false;
        double x = 7;
        for (const GridPart& part : element.parts) {
            if (const auto* text = std::get_if<GridText>(&part)) {
                if (!afterTitle) {
                    afterTitle = true;
                    continue;
                }
                meta.append(text->string);
                EXPECT_EQ(text->rect.x(), x) << c.name;
                x += text->string.size() * 6 + 3;
            } else if (const auto* symbol = std::get_if<GridSymbol>(&part);
                       afterTitle && symbol && symbol->name == "moon.fill") {
                meta.append("moon");
                EXPECT_EQ(symbol->origin, QPointF(x, 3 + 15 + 1 + (15 - moon->size.height()) / 2)) << c.name;
                EXPECT_EQ(symbol->color, d.palette.fgSecondary) << c.name;
                x += moon->alignmentRect.width() + 3;
            }
        }
        EXPECT_EQ(meta, c.meta) << c.name;
    }
}

TEST_F(EventTileTextRules, SmallTilesBeingDraggedShowOnlyTheirMovingTime) {
    struct Case {
        const char* name;
        int minutes;
        double width;
        QString shown;
        double top = 3;
    };
    // "14:00 – 14:20" is 78 points wide, "14:00" 30.
    const Case cases[] = {
        {"one line with room for the range", 20, 120, "14:00 \u2013 14:20"},
        {"tiny with room for the range, raised to end at its 15-point frame's bottom", 10, 120,
         "14:00 \u2013 14:20", 0},
        {"too little room: the start alone", 20, 60, "14:00"},
    };
    for (const auto& c : cases) {
        GridTileInput tile = input(
            presentation("Call", at(9, 0), afterNine(c.minutes), QStringLiteral("needsAction")), c.width);
        tile.previewStart = at(14, 0);
        tile.previewEnd = at(14, 20);
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        const GridElement element = GridTileBuilder::tile(tile, context(), *s);
        const auto texts = partsOf<GridText>(element);
        ASSERT_EQ(texts.size(), 1) << c.name;
        EXPECT_EQ(texts.first(), (GridText{c.shown, s->font(GridFontRole::tileMetaMedium), d.palette.fg,
                                           QRectF(7, c.top, c.shown.size() * 6 + 1, 15), 1,
                                           GridText::Align::leading, false}))
            << c.name;
        EXPECT_TRUE(symbolNames(element).isEmpty()) << c.name;
    }
}

TEST_F(EventTileTextRules, GlyphsStandBeforeTheTitleAndAnUnknownIconLeavesTheTitleAtTheInset) {
    struct Case {
        const char* name;
        std::optional<QString> reply, icon;
        std::optional<QString> glyph;
    };
    const Case cases[] = {
        {"invitation", QStringLiteral("needsAction"), std::nullopt, QStringLiteral("questionmark.circle")},
        {"known title icon", std::nullopt, QStringLiteral("moon.fill"), QStringLiteral("moon.fill")},
        {"unknown title icon", std::nullopt, QStringLiteral("no.such.symbol"), std::nullopt},
        {"no glyph", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const GridTileInput tile = input(presentation("Sync", at(9, 0), at(10, 0), c.reply, c.icon), 120);
        const auto d = GridTileBuilder::decide(tile, context(), *s);
        const GridElement element = GridTileBuilder::tile(tile, context(), *s);
        const GridText title = partsOf<GridText>(element).first();
        const auto symbols = partsOf<GridSymbol>(element);
        if (!c.glyph) {
            EXPECT_TRUE(symbols.isEmpty()) << c.name;
            EXPECT_EQ(title.rect, QRectF(7, 3, 109, 30)) << c.name;
            continue;
        }
        const double pointSize = s->symbolSize(11.5);
        const auto bitmap = s->symbol(*c.glyph, pointSize, GridFontWeight::regular);
        ASSERT_TRUE(bitmap) << c.name;
        const double above = bitmap->size.height() - bitmap->alignmentRect.top();
        const double baseline = 3 + std::max(12.0, above);
        ASSERT_FALSE(symbols.isEmpty()) << c.name;
        EXPECT_EQ(symbols.first(), (GridSymbol{*c.glyph, pointSize, GridFontWeight::regular, d.glyphColor,
                                               QPointF(7, baseline - above)}))
            << c.name;
        const double gw = bitmap->alignmentRect.width();
        EXPECT_EQ(title.rect, QRectF(7 + gw + 4, baseline - 12, 109 - gw - 4, 30)) << c.name;
    }
}

TEST_F(EventTileTextRules, HeightsThatAreNotNumbersOrHugeGiveOneLineOrEveryWord) {
    struct Case {
        const char* name;
        double hourHeight;
        QStringList words;
    };
    const Case cases[] = {
        {"not a number", std::nan(""), {"Plan" + kEllipsis}},
        {"huge", 1e300, {"Plan", "the", "team", "offsite"}},
    };
    for (const auto& c : cases) {
        const GridTileInput tile = input(presentation("Plan the team offsite", at(9, 0), at(10, 0)), 40);
        const GridElement element = GridTileBuilder::tile(tile, context(c.hourHeight), *s);
        EXPECT_EQ(stringsOf(partsOf<GridText>(element)), c.words) << c.name;
    }
    const GridTileInput task = taskBlock(at(10, 0), 40);
    EXPECT_EQ(partsOf<GridText>(GridTileBuilder::tile(task, context(std::nan("")), *s)).first().lines, 1);
    EXPECT_EQ(partsOf<GridText>(GridTileBuilder::tile(task, context(1e300), *s)).first().lines, 1000);
}

TEST_F(EventTileTextRules, RebuildingATileShapesNoTextAgain) {
    const GridTileInput tiles[] = {
        input(presentation("Quarterly planning review with the whole product team", at(9, 0), at(11, 0),
                           QStringLiteral("needsAction")),
              120),
        input(presentation("Review", at(10, 0), at(10, 20)), 120),
    };
    for (const GridTileInput& tile : tiles) GridTileBuilder::tile(tile, context(), *s);
    const auto shaped = s->measurer().shapingCount();
    for (const GridTileInput& tile : tiles) GridTileBuilder::tile(tile, context(), *s);
    EXPECT_EQ(s->measurer().shapingCount(), shaped);
}

TEST_F(EventTileTextRules, ClockTextsAreTheClockTimesOfTheCurrentZoneAndLocale) {
    const Date instants[] = {
        Date::fromUnixSeconds(1773137100),  // 2026-03-10 10:05 UTC
        Date::fromUnixSeconds(1784640540),  // 2026-07-21 13:29 UTC
        Date::fromUnixSeconds(-30),         // 1969-12-31 23:59:30 UTC
        Date::fromUnixSeconds(1773100799),  // 2026-03-09 23:59:59 UTC
    };
    for (const char* zone : {"Europe/Warsaw", "America/New_York", "Asia/Kolkata", "Australia/Eucla", "GMT"}) {
        TimeZone::setCurrentForTesting(*TimeZone::named(zone));
        for (const char* locale : {"en_US", "ja_JP", "de_DE"}) {
            setCurrentLocaleForTesting(QString::fromLatin1(locale));
            for (const TimeDisplayMode mode :
                 {TimeDisplayMode::twelveHour, TimeDisplayMode::twentyFourHour, TimeDisplayMode::system}) {
                for (const Date instant : instants) {
                    EXPECT_EQ(EventTileText::clockText(instant, mode), TimeFormat::clockTime(instant, mode))
                        << zone << " " << locale << " " << static_cast<int>(mode) << " "
                        << instant.unixSeconds();
                }
            }
        }
    }
}

TEST(EventTileTextWords, SplitAtEveryRunOfWhiteSpace) {
    EXPECT_EQ(EventTileText::words("  a \t b\n\nc  "), QStringList({"a", "b", "c"}));
    EXPECT_EQ(EventTileText::words(" \t "), QStringList());
    EXPECT_EQ(EventTileText::words(""), QStringList());
}

}  // namespace
}  // namespace orvu
