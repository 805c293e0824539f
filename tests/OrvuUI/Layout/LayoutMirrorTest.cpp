#include <gtest/gtest.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>

#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuUI/Grid/GridScene.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Layout/LayoutMirror.h"

namespace orvu {
namespace {

GridStyle standardStyle() {
    return GridStyle(
        GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, 1, GridIdiom::desktop, 1,
                        GridSystemColors{GridColor(QColor(Qt::gray)), GridColor(QColor(Qt::gray))}),
        GridPlatform::standard());
}

// A tile 100 wide at x 20 of a view 400 wide: its accent bar on the
// leading edge with uneven corners, a title, a symbol, a rule and a shadow.
GridElement tile(const GridStyle& style) {
    GridElement element;
    element.id = QStringLiteral("tile");
    element.frame = QRectF(20, 10, 100, 40);
    GridShape bar =
        GridShape::filled(GridShape::Uneven{{4, 4, 0, 0}}, QRectF(0, 0, 3, 40), GridColor(Qt::blue));
    bar.shadow = GridShadow{GridColor(Qt::black), 2, QSizeF(1, 2)};
    element.parts.append(bar);
    element.parts.append(GridText::oneLine(QStringLiteral("Design review"),
                                           style.font(GridFontRole::tileTitle), GridColor(Qt::black),
                                           QRectF(6, 2, 80, 14)));
    element.parts.append(GridSymbol{QStringLiteral("video.fill"), 10, GridFontWeight::regular,
                                    GridColor(Qt::black), QPointF(88, 2)});
    element.parts.append(GridLines{{QPointF(0, 39), QPointF(30, 39)}, GridColor(Qt::gray), 1});
    return element;
}

// Right to left, an element lands on the other side of the view and its
// parts on the other side of its frame; text keeps its direction and only
// trades its leading alignment for trailing; mirroring twice gives it back.
TEST(LayoutMirror, MirrorsAnElementAndItsPartsAcrossTheView) {
    const GridStyle style = standardStyle();
    const GridElement logical = tile(style);
    const LayoutMirror mirror(400, Qt::RightToLeft);
    const GridElement shown = mirror.element(logical, style);

    EXPECT_EQ(shown.frame, QRectF(280, 10, 100, 40));
    const auto& bar = std::get<GridShape>(shown.parts[0]);
    EXPECT_EQ(bar.rect, QRectF(97, 0, 3, 40));
    EXPECT_EQ(std::get<GridShape::Uneven>(bar.form).radii, (std::array<double, 4>{0, 0, 4, 4}));
    EXPECT_EQ(bar.shadow->offset, QSizeF(-1, 2));
    const auto& title = std::get<GridText>(shown.parts[1]);
    EXPECT_EQ(title.rect, QRectF(14, 2, 80, 14));
    EXPECT_EQ(title.align, GridText::Align::trailing);
    EXPECT_EQ(title.string, QStringLiteral("Design review"));
    const auto& symbol = std::get<GridSymbol>(shown.parts[2]);
    const auto bitmap = style.symbol(symbol.name, symbol.pointSize, symbol.weight);
    ASSERT_TRUE(bitmap);
    EXPECT_DOUBLE_EQ(symbol.origin.x(), 100 - 88 - bitmap->size.width());
    EXPECT_EQ(std::get<GridLines>(shown.parts[3]).segments,
              (QList<QPointF>{QPointF(100, 39), QPointF(70, 39)}));

    EXPECT_EQ(mirror.element(shown, style), logical);
    EXPECT_EQ(LayoutMirror(400, Qt::LeftToRight).element(logical, style), logical);
}

// A pointer event reaches the view's handlers at its logical position, its
// global position, buttons and time kept; what they answer goes back.
TEST(LayoutMirror, HandsPointerEventsOnAtTheirLogicalPosition) {
    const LayoutMirror mirror(400, Qt::RightToLeft);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(390, 30), QPointF(390, 30), QPointF(1390, 530),
                      Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    press.setTimestamp(1234);
    const std::unique_ptr<QEvent> logical = mirror.logicalEvent(press);
    ASSERT_NE(logical, nullptr);
    const auto& mouse = static_cast<const QMouseEvent&>(*logical);
    EXPECT_EQ(mouse.position(), QPointF(10, 30));
    EXPECT_EQ(mouse.globalPosition(), QPointF(1390, 530));
    EXPECT_EQ(mouse.button(), Qt::LeftButton);
    EXPECT_EQ(mouse.modifiers(), Qt::ShiftModifier);
    EXPECT_EQ(mouse.timestamp(), 1234u);
    logical->ignore();
    LayoutMirror::answer(press, *logical);
    EXPECT_FALSE(press.isAccepted());

    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(100, 5), QPoint(1100, 505));
    const std::unique_ptr<QEvent> logicalMenu = mirror.logicalEvent(menu);
    ASSERT_NE(logicalMenu, nullptr);
    EXPECT_EQ(static_cast<const QContextMenuEvent&>(*logicalMenu).pos(), QPoint(300, 5));

    EXPECT_EQ(LayoutMirror(400, Qt::LeftToRight).logicalEvent(press), nullptr);
    const QEvent paint(QEvent::UpdateRequest);
    EXPECT_EQ(mirror.logicalEvent(paint), nullptr);
}

}  // namespace
}  // namespace orvu
