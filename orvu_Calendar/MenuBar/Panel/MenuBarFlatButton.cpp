#include "orvu_Calendar/MenuBar/Panel/MenuBarFlatButton.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "OrvuUI/Symbols/SymbolTable.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"

namespace orvu {

namespace {

// The two glyphs the bundled symbols lack, drawn in a square of `size`.
QPainterPath drawnGlyph(const QString& name, double size) {
    QPainterPath path;
    if (name == u"forward.fill") {
        const double h = size * 0.8;
        const double top = (size - h) / 2;
        for (const double left : {0.0, size / 2}) {
            path.moveTo(left, top);
            path.lineTo(left + size / 2, size / 2);
            path.lineTo(left, top + h);
            path.closeSubpath();
        }
    } else if (name == u"arrow.counterclockwise") {
        QPainterPath ring;
        const QRectF circle(size * 0.1, size * 0.1, size * 0.8, size * 0.8);
        ring.arcMoveTo(circle, 110);
        ring.arcTo(circle, 110, 290);
        QPainterPathStroker stroker;
        stroker.setWidth(size * 0.16);
        stroker.setCapStyle(Qt::FlatCap);
        path = stroker.createStroke(ring);
        const QPointF tip = ring.pointAtPercent(0);
        path.moveTo(tip + QPointF(-size * 0.3, -size * 0.05));
        path.lineTo(tip + QPointF(size * 0.12, -size * 0.28));
        path.lineTo(tip + QPointF(size * 0.14, size * 0.2));
        path.closeSubpath();
    }
    return path;
}

}  // namespace

MenuBarFlatButton::MenuBarFlatButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    titleFont = menuFont(11, QFont::Normal);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onPress) onPress();
    });
}

QSize MenuBarFlatButton::sizeHint() const {
    if (circle) return {22, 22};
    const QFontMetricsF metrics(titleFont);
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + padding.width(),
            int(std::ceil(metrics.height())) + padding.height()};
}

void MenuBarFlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = menuScheme(this);
    const QRectF bounds = rect();
    const double radius = bounds.height() / 2;
    QPainterPath path;
    path.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (circle) {
        painter.fillPath(path, MenuBarColors::roundButtonFill(scheme));
        if (isDown())
            painter.fillPath(path, menuInk(0.1, scheme));
        else if (m_hovered)
            painter.fillPath(path, menuInk(0.05, scheme));
        painter.strokePath(path, QPen(MenuBarColors::roundButtonOutline(scheme), 1));
        drawSymbol(painter);
        return;
    }
    if (fill)
        painter.fillPath(path, *fill);
    else if (isDown())
        painter.fillPath(path, menuInk(0.08, scheme));
    else if (m_hovered)
        painter.fillPath(path, menuInk(0.04, scheme));
    painter.setFont(titleFont);
    painter.setPen(titleColor.isValid() ? titleColor : MenuBarColors::label(scheme));
    painter.drawText(bounds, Qt::AlignCenter, text());
}

void MenuBarFlatButton::drawSymbol(QPainter& painter) {
    if (symbol.isEmpty()) return;
    const QColor tint = symbolTint.isValid() ? symbolTint : MenuBarColors::label(menuScheme(this));
    const QPointF origin =
        QPointF((width() - symbolPointSize) / 2, (height() - symbolPointSize) / 2) + symbolOffset;
    if (SymbolTable::contains(symbol)) {
        SymbolRenderer::draw(painter, symbol, symbolPointSize, origin, tint);
        return;
    }
    const QPainterPath glyph = drawnGlyph(symbol, symbolPointSize);
    if (!glyph.isEmpty()) painter.fillPath(glyph.translated(origin), tint);
}

void MenuBarFlatButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    update();
}

void MenuBarFlatButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

}  // namespace orvu
