/*
 * Builds the grid's temporary tiles with a fake style and compares the resulting elements part by
 * part: drag previews, draft blocks, focus windows and focus drafts. A tile's frame is in column
 * coordinates, while its parts are placed relative to the tile's own top left corner. The order of
 * the parts matters, since the tests take several of them by index. What a tile shows depends on
 * its height, so many rows sit at or just beside a height limit. Fonts and symbols come from the
 * same style the builder gets, because the expected rectangles use their measured sizes.
 */
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuUI/Grid/EventTileBuilder.h"
#include "OrvuUI/Grid/GridGhostBuilder.h"

namespace orvu {
namespace {

using test::at;
using test::partsOf;
using test::warsaw;

const QColor kGreen(0, 160, 60);

// Both dates are noon of the same day, yet y counts from midnight: 10:00 lands at 600 with the
// default 60 points an hour.
GridTimedContext context(double hourHeight = 60) {
    return GridTimedContext(at(12, 0), hourHeight, {}, {}, at(12, 0), warsaw());
}

TEST(GridGhostBuilder, PreviewTileLastsAQuarterHourAtLeastStopsAtMidnightAndIsLabelledFrom24Points) {
    const auto s = test::sharedFakeStyle();
    struct Case {
        const char* name;
        Date start, end;
        double hourHeight;
        QRectF frame;
        bool labelled;
    };
    // The arguments of at() are hour, minute and an optional day offset. The 15-minute minimum
    // applies to time, so 10:00 to 10:05 at 4 points an hour is 1 point tall and is then raised to
    // the 2-point minimum. Midnight beats the 15 minutes: from 23:55 there are 5 left, and the
    // tile is 5 points tall.
    const Case cases[] = {
        {"10:00-10:05 lasts 15 min", at(10, 0), at(10, 5), 60, QRectF(2, 600, 96, 15), false},
        {"10:00-10:30 is labelled", at(10, 0), at(10, 30), 60, QRectF(2, 600, 96, 30), true},
        {"an end before the start still spans 15 min", at(10, 0), at(9, 0), 60, QRectF(2, 600, 96, 15),
         false},
        {"23:55-00:30 stops at the day's end", at(23, 55), at(0, 30, 1), 60, QRectF(2, 1435, 96, 5), false},
        {"a start yesterday begins at 0", at(22, 0, -1), at(1, 0), 60, QRectF(2, 0, 96, 60), true},
        {"23 points have no label", at(10, 0), at(10, 23), 60, QRectF(2, 600, 96, 23), false},
        {"24 points have a label", at(10, 0), at(10, 24), 60, QRectF(2, 600, 96, 24), true},
        {"at least 2 points tall", at(10, 0), at(10, 5), 4, QRectF(2, 40, 96, 2), false},
    };
    for (const auto& c : cases) {
        const GridElement e = GridGhostBuilder::previewTile(
            "drag-create", kGreen, c.start, c.end, "New event", std::nullopt, 100, context(c.hourHeight), *s);
        EXPECT_EQ(e.frame, c.frame) << c.name;
        EXPECT_EQ(e.id, "drag-create") << c.name;
        EXPECT_EQ(e.kind, GridElementKind::ghostTile) << c.name;
        EXPECT_EQ(e.alpha, 1) << c.name;
        EXPECT_FALSE(e.isInteractive) << c.name;
        EXPECT_FALSE(e.accessibilityLabel) << c.name;

        ASSERT_FALSE(e.parts.isEmpty()) << c.name;
        // std::get throws if the first part is not a shape, so the outline's place at the front is
        // checked too.
        const GridShape& outline = std::get<GridShape>(e.parts.first());
        EXPECT_EQ(outline.form, GridShape::Form(GridShape::RoundedRect{4})) << c.name;
        EXPECT_EQ(outline.rect, QRectF(QPointF(0, 0), c.frame.size())) << c.name;
        EXPECT_EQ(outline.fill, s->color(kGreen).opacity(0.3)) << c.name;
        ASSERT_TRUE(outline.stroke) << c.name;
        EXPECT_EQ(outline.stroke->color, s->color(kGreen)) << c.name;
        EXPECT_EQ(outline.stroke->width, 1) << c.name;
        EXPECT_TRUE(outline.stroke->dash.isEmpty()) << c.name;
        EXPECT_FALSE(outline.stroke->inside) << c.name;
        EXPECT_FALSE(outline.shadow) << c.name;

        const auto texts = partsOf<GridText>(e);
        ASSERT_EQ(texts.size(), c.labelled ? 1 : 0) << c.name;
        if (c.labelled) {
            const GridFont& font = s->font(GridFontRole::ghostLabel);
            // The 84 points of label width are the tile's 96 less 6 on either side.
            EXPECT_EQ(texts.first(),
                      (GridText{"New event", font, s->colors().textPrimary, QRectF(6, 4, 84, font.lineHeight),
                                1, GridText::Align::leading, false}))
                << c.name;
        }
    }
}

TEST(GridGhostBuilder, PreviewTileTakesItsSpanOrSitsInsideTheColumn) {
    const auto s = test::sharedFakeStyle();
    struct Case {
        const char* name;
        std::optional<GridGhostBuilder::Span> span;
        double columnWidth;
        double x, width;
    };
    // Without a span, the tile starts 2 points in and is 4 narrower than the column; 3 - 4 would
    // be negative, so the width is held at 1. A given span replaces both x and width, with no
    // inset added.
    const Case cases[] = {
        {"2 in, 4 narrower", std::nullopt, 100, 2, 96},
        {"a 3-point column gives 1", std::nullopt, 3, 2, 1},
        {"a span wins", GridGhostBuilder::Span{140, 57}, 100, 140, 57},
    };
    for (const auto& c : cases) {
        const GridElement e = GridGhostBuilder::previewTile("p", kGreen, at(10, 0), at(11, 0), "x", c.span,
                                                            c.columnWidth, context(), *s);
        EXPECT_EQ(e.frame, QRectF(c.x, 600, c.width, 60)) << c.name;
        // The insets of 12 exceed the 1-point tile, so the label's width is floored at 0 instead
        // of reaching -11. One hour is 60 points tall, so the label is present as the second part.
        EXPECT_EQ(std::get<GridText>(e.parts.at(1)).rect.width(), std::max(c.width - 12, 0.0)) << c.name;
    }
}

// Frames are one point shorter than the time they cover. Two title lines need 3 + 2 * 15 = 33
// points: 31 minutes give 30 and stay at one line, while 34 give exactly 33 and get two. Unlike
// the preview tile, 23:00 to 01:00 keeps its 119 points and runs past 1440.
TEST(GridGhostBuilder, DraftBlockGrowsTitleLinesAndTimeWithItsHeightAndIsNotCutAtMidnight) {
    const auto s = test::sharedFakeStyle();
    const GridFont& title = s->font(GridFontRole::draftTitle);
    const GridFont& time = s->font(GridFontRole::draftTime);
    struct Case {
        const char* name;
        QString title;
        Date start, end;
        QRectF frame;
        // Lines the title may use, not lines it fills; a short title can still get a rectangle two
        // lines high.
        int lines;
        // Empty when no time is drawn. Otherwise y follows the lines the title really fills: 19
        // under one line, 34 under a wrapped title.
        std::optional<double> timeY;
    };
    // Column 100 wide: text width 96 - 11 = 85, 14 units of the fake font.
    const Case cases[] = {
        {"30 points: one line, no time", "Plan", at(10, 0), at(10, 30), QRectF(2, 600, 96, 29), 1,
         std::nullopt},
        {"31 points keep one line: a second would end below", "Plan", at(10, 0), at(10, 31),
         QRectF(2, 600, 96, 30), 1, std::nullopt},
        {"34 points: two lines", "Plan", at(10, 0), at(10, 34), QRectF(2, 600, 96, 33), 2, std::nullopt},
        {"50 points add the time under one line", "Plan", at(10, 0), at(10, 50), QRectF(2, 600, 96, 49), 2,
         3 + 15 + 1},
        {"the time goes under a wrapped title", "Plan the quarter review", at(10, 0), at(10, 50),
         QRectF(2, 600, 96, 49), 2, 3 + 2 * 15 + 1},
        {"at least 15 points", "Plan", at(10, 0), at(10, 0), QRectF(2, 600, 96, 14), 1, std::nullopt},
        {"past midnight runs on", "Late", at(23, 0), at(1, 0, 1), QRectF(2, 1380, 96, 119), 2, 3 + 15 + 1},
    };
    for (const auto& c : cases) {
        const GridElement e =
            GridGhostBuilder::draftBlock(c.title, kGreen, c.start, c.end, 100, context(), *s);
        EXPECT_EQ(e.id, "draft-block") << c.name;
        EXPECT_EQ(e.kind, GridElementKind::ghostTile) << c.name;
        EXPECT_TRUE(e.isInteractive) << c.name;
        EXPECT_EQ(e.frame, c.frame) << c.name;
        const double h = c.frame.height();

        ASSERT_EQ(e.parts.size(), c.timeY ? 4 : 3) << c.name;
        const GridShape& body = std::get<GridShape>(e.parts.at(0));
        EXPECT_EQ(body.form, GridShape::Form(GridShape::RoundedRect{5})) << c.name;
        EXPECT_EQ(body.fill, s->color(kGreen).opacity(0.85)) << c.name;
        EXPECT_FALSE(body.stroke) << c.name;
        const GridShape& bar = std::get<GridShape>(e.parts.at(1));
        EXPECT_EQ(bar.form, GridShape::Form(GridShape::Uneven{{5, 5, 0, 0}})) << c.name;
        EXPECT_EQ(bar.rect, QRectF(0, 0, 3, h)) << c.name;
        EXPECT_EQ(bar.fill, s->color(kGreen)) << c.name;
        EXPECT_EQ(std::get<GridText>(e.parts.at(2)),
                  (GridText{c.title, title, s->colors().white, QRectF(7, 3, 85, c.lines * title.lineHeight),
                            c.lines, GridText::Align::leading, false}))
            << c.name;
        if (c.timeY) {
            const GridText& range = std::get<GridText>(e.parts.at(3));
            // The expected text goes through the same formatter as the rest of the program's clock
            // times, so this fixes the 24-hour mode and the spaced en dash, not the digits.
            const QString expected = TimeFormat::clockTime(c.start, TimeDisplayMode::twentyFourHour) +
                                     QStringLiteral(" \u2013 ") +
                                     TimeFormat::clockTime(c.end, TimeDisplayMode::twentyFourHour);
            EXPECT_EQ(range, (GridText{expected, time, s->colors().white.opacity(0.7),
                                       QRectF(7, *c.timeY, 85, time.lineHeight), 1, GridText::Align::leading,
                                       false}))
                << c.name;
            EXPECT_EQ(range.string, expected) << c.name;
        }
    }
    EXPECT_EQ(GridGhostBuilder::draftBlock("anything", kGreen, at(9, 0), at(10, 0), 100, context(), *s).id,
              "draft-block");
}

TEST(GridGhostBuilder, FocusWindowIsHatchedAndDashedUntilSelectedThenChecked) {
    const auto s = test::sharedFakeStyle();
    const GridColor solid = s->color(kGreen);
    const GridFont& font = s->font(GridFontRole::ghostLabel);
    struct Case {
        const char* name;
        bool selected;
        double height;
        // The label appears from 19 points on; the circle is there at 30 but not at 19. The
        // checkmark needs both the circle and the selection.
        bool circle, label;
    };
    // The label needs 4 + 15 points.
    const Case cases[] = {
        {"open, 30 tall", false, 30, true, true},    {"picked, 30 tall", true, 30, true, true},
        {"open, 19 tall", false, 19, false, true},   {"picked, 18 tall", true, 18, false, false},
        {"at least 2 tall", false, 0, false, false},
    };
    for (const auto& c : cases) {
        const GridElement e = GridGhostBuilder::focusWindowTile("w1", "Focus 9-10", "Focus window, 9 to 10",
                                                                kGreen, c.selected, 540, c.height, 100, *s);
        // The height is raised to 2 before anything is laid out, so the stripes must span h and
        // not the height passed in.
        const double h = std::max(c.height, 2.0);
        EXPECT_EQ(e.frame, QRectF(2, 540, 96, h)) << c.name;
        EXPECT_EQ(e.kind, GridElementKind::focusDraftTile) << c.name;
        EXPECT_TRUE(e.isInteractive) << c.name;
        EXPECT_EQ(e.accessibilityLabel, "Focus window, 9 to 10") << c.name;

        // Stripes mark a window still open; selecting it drops them and the dashes and raises the
        // fill from 0.07 to 0.26.
        const auto stripes = partsOf<GridStripes>(e);
        ASSERT_EQ(stripes.size(), c.selected ? 0 : 1) << c.name;
        if (!c.selected) {
            EXPECT_EQ(stripes.first(), (GridStripes{QRectF(0, 0, 96, h), 5, solid.opacity(0.16)})) << c.name;
        }
        const auto shapes = partsOf<GridShape>(e);
        ASSERT_EQ(shapes.size(), c.circle ? 2 : 1) << c.name;
        const GridShape& body = shapes.first();
        EXPECT_EQ(body.fill, solid.opacity(c.selected ? 0.26 : 0.07)) << c.name;
        ASSERT_TRUE(body.stroke) << c.name;
        EXPECT_EQ(body.stroke->color, c.selected ? solid : solid.opacity(0.75)) << c.name;
        EXPECT_EQ(body.stroke->width, c.selected ? 1.5 : 1) << c.name;
        EXPECT_EQ(body.stroke->dash, c.selected ? QList<double>() : QList<double>({4, 3})) << c.name;
        EXPECT_TRUE(body.stroke->inside) << c.name;
        if (c.circle) {
            const GridShape& circle = shapes.at(1);
            EXPECT_EQ(circle.form, GridShape::Form(GridShape::Circle{})) << c.name;
            // Both circles share the centre (13, 12): 5 + 16 / 2 and 5.5 + 15 / 2 are both 13. The
            // checkmark below is centred on the same point, so these numbers move together.
            EXPECT_EQ(circle.rect, c.selected ? QRectF(5, 4, 16, 16) : QRectF(5.5, 4.5, 15, 15)) << c.name;
            EXPECT_EQ(circle.fill.has_value(), c.selected) << c.name;
            EXPECT_EQ(circle.stroke.has_value(), !c.selected) << c.name;
        }
        const auto symbols = partsOf<GridSymbol>(e);
        ASSERT_EQ(symbols.size(), c.selected && c.circle ? 1 : 0) << c.name;
        if (!symbols.isEmpty()) {
            const auto bitmap = s->symbol("checkmark", s->symbolSize(9), GridFontWeight::bold);
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(symbols.first().name, "checkmark");
            EXPECT_EQ(symbols.first().color, s->colors().white);
            EXPECT_EQ(symbols.first().origin,
                      QPointF(13 - bitmap->size.width() / 2, 12 - bitmap->size.height() / 2));
        }
        const auto texts = partsOf<GridText>(e);
        ASSERT_EQ(texts.size(), c.label ? 1 : 0) << c.name;
        if (c.label) {
            // The label is centred on the whole tile, 96 points wide, without making room for the
            // circle: at 30 points its top is (30 - 15) / 2 = 7.5.
            EXPECT_EQ(texts.first().rect, QRectF(0, (h - font.lineHeight) / 2, 96, font.lineHeight))
                << c.name;
            EXPECT_EQ(texts.first().align, GridText::Align::center) << c.name;
            EXPECT_EQ(texts.first().color, c.selected ? s->colors().label : s->colors().label.opacity(0.6))
                << c.name;
        }
    }
}

TEST(GridGhostBuilder, FocusDraftCentresShortTilesAndShowsMetaAbove30Points) {
    const auto s = test::sharedFakeStyle();
    const GridTilePalette palette = s->palette(kGreen, TileState::accepted, GridTileVariant::plain);
    const GridFont& titleFont = s->font(GridFontRole::tileTitleFocus);
    const double moonSize = s->symbolSize(9);
    const auto moon = s->symbol("moon.fill", moonSize, GridFontWeight::regular);
    ASSERT_TRUE(moon);
    // The title starts after the 7-point inset, the moon's alignment width and a gap of 4. The
    // alignment width counts across, while the full bitmap height is what centres the moon on the
    // title line.
    const double titleX = 7 + moon->alignmentRect.width() + 4;
    // Height at which the second line ends exactly inside the tile: top inset, title, gap of 1,
    // meta.
    const double metaFits = 3 + titleFont.lineHeight + 1 + s->font(GridFontRole::tileMeta).lineHeight;
    struct Case {
        const char* name;
        double height;
        QString meta;
        double top;
        bool showsMeta;
    };
    // Meta needs more than 30 points and also metaFits, whose value comes from the fake fonts; the
    // fourth row therefore computes its expectation, and the fifth takes whichever limit is
    // larger. Reaching metaFits exactly is enough.
    const Case cases[] = {
        {"15 points are centred", 15, "2 h", 0, false},  {"16 points start at 3", 16, "2 h", 3, false},
        {"30 points have no meta", 30, "2 h", 3, false},
        {"31 points have meta only where it ends inside", 31, "2 h", 3, 31 >= metaFits},
        {"meta that fits is shown", std::max(31.0, metaFits), "2 h", 3, true},
        {"empty meta is left out", 40, "", 3, false},
    };
    for (const auto& c : cases) {
        const GridElement e =
            GridGhostBuilder::focusDraftTile("f1", "Focus", c.meta, kGreen, 300, c.height, 100, *s);
        EXPECT_EQ(e.frame, QRectF(2, 300, 96, c.height)) << c.name;
        EXPECT_EQ(e.kind, GridElementKind::focusDraftTile) << c.name;
        EXPECT_FALSE(e.isInteractive) << c.name;
        EXPECT_DOUBLE_EQ(e.alpha, palette.dimOpacity) << c.name;

        const QRectF whole(0, 0, 96, c.height);
        // With meta the order is background, moon, title, meta, bar, outline; without it the last
        // two move up one, which is why the bar is looked up from the end below.
        ASSERT_EQ(e.parts.size(), c.showsMeta ? 6 : 5) << c.name;
        EXPECT_EQ(std::get<GridShape>(e.parts.at(0)).fill, palette.bg) << c.name;
        const GridSymbol& symbol = std::get<GridSymbol>(e.parts.at(1));
        EXPECT_EQ(symbol.name, "moon.fill") << c.name;
        EXPECT_EQ(symbol.color, palette.fg) << c.name;
        EXPECT_EQ(symbol.origin, QPointF(7, c.top + (titleFont.lineHeight - moon->size.height()) / 2))
            << c.name;
        const GridText& title = std::get<GridText>(e.parts.at(2));
        EXPECT_EQ(title.rect, QRectF(titleX, c.top, 96 - 4 - titleX, titleFont.lineHeight)) << c.name;
        EXPECT_EQ(title.color, palette.fg) << c.name;
        if (c.showsMeta) {
            const GridText& meta = std::get<GridText>(e.parts.at(3));
            EXPECT_EQ(meta.string, c.meta) << c.name;
            // 85 is 96 less 7 on the left and 4 on the right; the line begins under the moon, not
            // under the title.
            EXPECT_EQ(meta.rect, QRectF(7, c.top + titleFont.lineHeight + 1, 85,
                                        s->font(GridFontRole::tileMeta).lineHeight))
                << c.name;
            EXPECT_EQ(meta.color, palette.fgSecondary) << c.name;
        }
        const GridShape& bar = std::get<GridShape>(e.parts.at(e.parts.size() - 2));
        EXPECT_EQ(bar.form, GridShape::Form(GridShape::Uneven{{6, 6, 0, 0}})) << c.name;
        EXPECT_EQ(bar.fill, palette.accent) << c.name;
        const GridShape& outline = std::get<GridShape>(e.parts.last());
        EXPECT_EQ(outline.rect, whole) << c.name;
        EXPECT_FALSE(outline.fill) << c.name;
        ASSERT_TRUE(outline.stroke) << c.name;
        EXPECT_EQ(outline.stroke->color, palette.stroke) << c.name;
        EXPECT_EQ(outline.stroke->dash, QList<double>({3, 2})) << c.name;
        EXPECT_TRUE(outline.stroke->inside) << c.name;
    }
}

}  // namespace
}  // namespace orvu
