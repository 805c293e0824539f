/*
 * Checks the row of working locations that GridLocationBuilder::build lays out: a label over the
 * time column, one column per day and a rule along the bottom. The tests pass a list of days, the
 * total width and a time column of 52, then look elements up by id or position. The days share
 * what the time column leaves, so a width of 252 gives two columns of 100. Element frames count
 * from the row's corner, part rects from the corner of their element.
 */
#include <gtest/gtest.h>

#include "GridRowFixtures.h"
#include "OrvuUI/Grid/GridLocationBuilder.h"

namespace orvu {
namespace {

using test::ids;
using test::march;
using test::rowStyle;

const QColor kGreen(40, 160, 90);

// Five points per unit: "Home hub" is 40 wide.
std::shared_ptr<GridStyle> chipStyle() {
    return rowStyle({.measurer = std::make_shared<test::FivePointMeasurer>()});
}

// Tuesday 10 March unless told.
GridLocationDay location(std::optional<QString> title, std::optional<QString> icon = std::nullopt,
                         bool continues = false, Date day = march(10, 12)) {
    // The empty second field is the id. Without one the builder names the element after its
    // column, such as location-0.
    return GridLocationDay{day, std::nullopt, std::move(title), std::move(icon), kGreen, continues};
}

GridShape filled(GridShape::Form form, const QRectF& rect, const GridColor& color) {
    return GridShape{form, rect, color};
}

// The label's text box ends 6 points before the time column does, 52 - 6 = 46, and its line of 15
// is centred in the height of 24 at 4.5.
TEST(GridLocationBuilder, NoDaysGiveTheLabelAndTheBottomRule) {
    const auto style = rowStyle();
    const GridScene scene = GridLocationBuilder::build({}, 300, 52, *style, GregorianCalendar::current());
    EXPECT_EQ(scene.size, QSizeF(300, 24));
    ASSERT_EQ(ids(scene), (QStringList{"location-label", "bottom-rule"}));
    EXPECT_EQ(scene.elements[0].kind, GridElementKind::rowLabel);
    EXPECT_EQ(scene.elements[0].frame, QRectF(0, 0, 52, 24));
    EXPECT_EQ(scene.elements[0].parts,
              QList<GridPart>{
                  (GridText{"location", style->font(GridFontRole::rowLabel), style->colors().textSecondary,
                            QRectF(0, 4.5, 46, 15), 1, GridText::Align::trailing, false})});
    // One point high across the whole row, time column included.
    EXPECT_EQ(scene.elements[1].kind, GridElementKind::columnRule);
    EXPECT_EQ(scene.elements[1].frame, QRectF(0, 23, 300, 1));
    EXPECT_EQ(scene.elements[1].parts,
              QList<GridPart>{filled(GridShape::Rect{}, QRectF(0, 0, 300, 1), style->colors().border)});
}

// The chip starts at 2 and has 6 points on either side of its content, so 40 points of text give
// 52. The icon case adds 20 for the symbol and 3 for the gap. In a column of 40 the text has 40 -
// 2 - 12 = 26 points left, and the chip of 38 ends exactly at the column's edge. In a column of 10
// the room stops at 0 and the chip keeps its bare 12. Text boxes are one point wider than the
// text's room.
TEST(GridLocationBuilder, ChipFitsItsTitleOrTheColumnAndTheLineRunsOnFromItsRightEdge) {
    struct Case {
        const char* name;
        double column;
        std::optional<QString> icon;
        double chipWidth;
        double textX, textWidth;
        bool hasSymbol;
    };
    const Case cases[] = {
        {"a title that fits: 8 + 40 + 4", 100, std::nullopt, 52, 8, 41, false},
        {"an icon moves the text by its width and 3", 100, "building.2", 75, 31, 41, true},
        {"an unknown icon takes no room", 100, "no.such.symbol", 52, 8, 41, false},
        {"a title wider than the room is cut to it", 40, std::nullopt, 38, 8, 27, false},
        {"no room at all", 10, std::nullopt, 12, 8, 1, false},
    };
    const auto style = chipStyle();
    const GridTilePalette palette = style->palette(kGreen, TileState::accepted, GridTileVariant::plain);
    for (const auto& c : cases) {
        const GridScene scene = GridLocationBuilder::build({location("Home hub", c.icon)}, 52 + c.column, 52,
                                                           *style, GregorianCalendar::current());
        const auto e = scene.element("location-0");
        ASSERT_TRUE(e) << c.name;
        QList<GridPart> expected{filled(GridShape::Capsule{}, QRectF(2, 4, c.chipWidth, 16), palette.bg)};
        if (c.hasSymbol)
            expected.append(GridSymbol{*c.icon, 10, GridFontWeight::regular, palette.fg, QPointF(8, 7)});
        // The string stays whole even where its box is cut; only the rect gets narrower.
        expected.append(GridText{"Home hub", style->font(GridFontRole::locationChip), palette.fg,
                                 QRectF(c.textX, 4.5, c.textWidth, 15), 1, GridText::Align::leading, false});
        // The chip's right edge, counting its offset of 2. The line is expected even with no room
        // left: in a column of 10 it starts at 14 with width 0, not -4.
        const double lineStart = c.chipWidth + 2;
        expected.append(filled(GridShape::Rect{},
                               QRectF(lineStart, 11, std::max(c.column - lineStart, 0.0), 2),
                               style->color(kGreen).opacity(0.65)));
        EXPECT_EQ(e->parts, expected) << c.name;
    }
}

// The second day continues the first: it has no chip of its own, yet it keeps the title in its
// accessibility label and stays interactive.
TEST(GridLocationBuilder, LocationElementFadesAsAGroupAndAnnouncesTheLocation) {
    const auto style = chipStyle();
    const QList<GridLocationDay> days{location("Home hub"), location("Home hub", std::nullopt, true)};
    const GridScene scene = GridLocationBuilder::build(days, 252, 52, *style, GregorianCalendar::current());
    for (const QString id : {"location-0", "location-1"}) {
        const auto e = scene.element(id);
        ASSERT_TRUE(e) << id.toStdString();
        EXPECT_EQ(e->kind, GridElementKind::workingLocation);
        EXPECT_EQ(e->alpha, 0.92);
        EXPECT_EQ(e->alphaMode, GridAlphaMode::group);
        EXPECT_TRUE(e->isInteractive);
        EXPECT_EQ(e->accessibilityLabel, "Working location, Home hub");
    }
    // The continuing day: the line alone from x 0 across its column.
    const auto continuing = scene.element("location-1");
    EXPECT_EQ(continuing->frame, QRectF(152, 0, 100, 24));
    EXPECT_EQ(continuing->parts, QList<GridPart>{filled(GridShape::Rect{}, QRectF(0, 11, 100, 2),
                                                        style->color(kGreen).opacity(0.65))});
}

// Places come from the position in the list and not from the date: the last two days are both 10
// March, after 15 and 16 March, and still take columns 2 and 3. Equal ids do not merge them.
TEST(GridLocationBuilder, EveryColumnKeepsItsIndexWhetherOrNotItShowsALocation) {
    const auto style = rowStyle({.displayScale = 2});
    GridLocationDay named = location("Home hub");
    named.id = QStringLiteral("wl-1");
    GridLocationDay sameID = location("Office");
    sameID.id = QStringLiteral("wl-1");
    // Sunday 15 March without a location, then Monday and Tuesday.
    const QList<GridLocationDay> days{location(std::nullopt, std::nullopt, false, march(15, 12)),
                                      location("Office", std::nullopt, false, march(16, 12)), named, sameID};
    const GridScene scene = GridLocationBuilder::build(days, 452, 52, *style, GregorianCalendar::current());
    // Sunday has no title, so there is a tint-0 but no location-0, and Monday's element is still
    // location-1. Rules are made for all four columns, with or without a location.
    EXPECT_EQ(ids(scene), (QStringList{"location-label", "tint-0", "location-1", "wl-1", "wl-1", "rule-0",
                                       "rule-1", "rule-2", "rule-3", "bottom-rule"}));
    const GridElement& tint = scene.elements[1];
    EXPECT_EQ(tint.kind, GridElementKind::tint);
    EXPECT_EQ(tint.frame, QRectF(52, 0, 100, 24));
    EXPECT_EQ(tint.parts,
              QList<GridPart>{filled(GridShape::Rect{}, QRectF(0, 0, 100, 24), style->colors().weekendTint)});
    // The later of two equal ids is the one found.
    EXPECT_EQ(scene.element("wl-1")->frame.x(), 352);
    // A rule stands at the left edge of its column, 52 + 3 * 100 = 352, and is 0.5 wide at a
    // display scale of 2.
    EXPECT_EQ(scene.element("rule-3")->frame, QRectF(352, 0, 0.5, 24));
    EXPECT_EQ(scene.element("rule-3")->parts,
              QList<GridPart>{filled(GridShape::Rect{}, QRectF(0, 0, 0.5, 24), style->colors().border)});
}

// With 40 points for a time column of 52, the day columns get width 0 instead of (40 - 52) / 2 =
// -6. Both then start at 52, and their rules keep their full width of 1.
TEST(GridLocationBuilder, ARowNarrowerThanItsTimeColumnHasEmptyColumns) {
    const GridScene scene = GridLocationBuilder::build({location("Office"), location("Office")}, 40, 52,
                                                       *rowStyle(), GregorianCalendar::current());
    EXPECT_EQ(scene.element("location-1")->frame, QRectF(52, 0, 0, 24));
    EXPECT_EQ(scene.element("rule-1")->frame, QRectF(52, 0, 1, 24));
}

}  // namespace
}  // namespace orvu
