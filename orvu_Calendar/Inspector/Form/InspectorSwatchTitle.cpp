/*
 * Draws a round colour dot as a pixmap or icon and shows it beside a wrapping title. The widget
 * keeps the colour itself but reads the title back from its label, so the label is the only store
 * of the text. Colour and theme changes go through the same setters that the constructor uses.
 */
#include "orvu_Calendar/Inspector/Form/InspectorSwatchTitle.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace orvu {

namespace {
constexpr int kDotImageSize = 10;
constexpr double kDotMargin = 1;
}  // namespace

QPixmap inspectorColorDot(const QColor& color, double devicePixelRatio) {
    // A ratio of zero or less falls back to 1, so the pixmap never ends up empty. At ratio 2 the
    // image is 20 by 20 pixels.
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(QSize(kDotImageSize, kDotImageSize) * ratio);
    // Set before the painter opens, so that drawing below is in points: the circle runs from 1 to
    // 9 at any ratio.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap starts with undefined content, so the margin has to be cleared.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, kDotImageSize, kDotImageSize)
                            .adjusted(kDotMargin, kDotMargin, -kDotMargin, -kDotMargin));
    return pixmap;
}

QIcon inspectorColorDotIcon(const QColor& color) {
    const QPixmap dot = inspectorColorDot(color);
    QIcon icon;
    // For a mode without a pixmap of its own Qt derives one, greying the disabled dot, so the same
    // image is registered for each mode.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected})
        icon.addPixmap(dot, mode);
    return icon;
}

InspectorSwatchTitle::InspectorSwatchTitle(const QString& title, const QColor& color, QWidget* parent)
    : QWidget(parent), m_color(color) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    m_dot = new QLabel(this);
    m_dot->setObjectName(QStringLiteral("swatchDot"));
    m_dot->setFixedSize(kDotImageSize, kDotImageSize);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("swatchTitle"));
    m_title->setTextFormat(Qt::PlainText);
    // A long name wraps in the row's width instead of widening the pane.
    m_title->setWordWrap(true);
    m_title->setText(title);
    row->addWidget(m_dot, 0, Qt::AlignVCenter);
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    // Both setters write to the labels, so they run only after these exist.
    setColor(color);
    setTheme(AppTheme::fallback());
}

void InspectorSwatchTitle::setTitle(const QString& title) {
    m_title->setText(title);
}

void InspectorSwatchTitle::setColor(const QColor& color) {
    m_color = color;
    // The dot is rendered for the pixel ratio the widget has at this moment.
    m_dot->setPixmap(inspectorColorDot(color, devicePixelRatioF()));
}

void InspectorSwatchTitle::setTheme(const AppTheme& theme) {
    m_title->setFont(theme.typography.font(13, QFont::Normal));
}

QString InspectorSwatchTitle::title() const {
    return m_title->text();
}

}  // namespace orvu
