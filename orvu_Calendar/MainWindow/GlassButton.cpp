/*
 * Sizes and paints a button from its shape, glass surface, theme and text or icon. The two
 * factories are the way in, since the constructor is private: each stores the measures that
 * sizeHint() works from, and paintEvent() then fits the shape to whatever rectangle the widget
 * has. A new theme asks for a layout pass as well as a repaint.
 */
#include "orvu_Calendar/MainWindow/GlassButton.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace orvu {

namespace {

// Rounds up so the widget is no smaller than its content: 28.2 gives 29. Zero, negative, infinite
// and NaN sizes give 0.
int wholePoints(double value) {
    return std::isfinite(value) && value > 0 ? int(std::ceil(value)) : 0;
}

}  // namespace

GlassButton::GlassButton(Shape shape, GlassSurface surface, QWidget* parent)
    : QAbstractButton(parent), m_shape(shape), m_surface(std::move(surface)) {
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

GlassButton* GlassButton::circle(double side, GlassSurface surface, QWidget* parent) {
    auto* button = new GlassButton(Shape::circle, std::move(surface), parent);
    button->m_side = side;
    // The hint is computed from m_side, so the side has to be stored first.
    button->setFixedSize(button->sizeHint());
    return button;
}

GlassButton* GlassButton::capsule(double horizontal, double vertical, GlassSurface surface, QWidget* parent) {
    auto* button = new GlassButton(Shape::capsule, std::move(surface), parent);
    button->m_horizontalPadding = horizontal;
    button->m_verticalPadding = vertical;
    // The capsule gets no fixed size: a layout holds it at its hint, which follows the text.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

void GlassButton::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    updateGeometry();
    update();
}

QSize GlassButton::sizeHint() const {
    if (m_shape == Shape::circle) return QSize(wholePoints(m_side), wholePoints(m_side));
    const QFontMetricsF metrics(font());
    return QSize(wholePoints(metrics.horizontalAdvance(text()) + 2 * m_horizontalPadding),
                 wholePoints(metrics.height() + 2 * m_verticalPadding));
}

void GlassButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    const QPainterPath shape =
        m_shape == Shape::circle ? GlassSurface::circle(bounds) : GlassSurface::capsule(bounds);
    paintGlassSurface(painter, shape, m_surface, m_theme.palette);
    // The pressed look lies over the glass but under the icon and text.
    if (isDown()) painter.fillPath(shape, m_surface.outlineColor(m_theme.palette));
    if (!icon().isNull()) {
        const QSize size = iconSize();
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        icon().paint(&painter, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(m_theme.palette.textPrimary);
        painter.drawText(bounds, Qt::AlignCenter, text());
    }
}

}  // namespace orvu
