#include "orvu_Calendar/Settings/General/AppIconOptionButton.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

namespace {

QFont titleFont() {
    return AppTypography::standard().font(AppIconOptionButton::kTitleSize, QFont::Normal);
}

}  // namespace

AppIconOptionButton::AppIconOptionButton(AppIconStyle style, QWidget* parent)
    : QAbstractButton(parent), m_style(style) {
    setCheckable(true);
    setText(title(style));
    setAccessibleName(title(style));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString AppIconOptionButton::title(AppIconStyle style) {
    return style == AppIconStyle::modern ? tr("Modern") : tr("Classic");
}

void AppIconOptionButton::setImage(QImage image) {
    m_image = std::move(image);
    update();
}

QSize AppIconOptionButton::sizeHint() const {
    const QFontMetricsF metrics(titleFont());
    const double textWidth = metrics.horizontalAdvance(text());
    const int width = static_cast<int>(std::ceil(std::max<double>(kImageSize, textWidth))) + 2 * kPadding;
    const int height =
        kPadding + kImageSize + kSpacing + static_cast<int>(std::ceil(metrics.height())) + kPadding;
    return {width, height};
}

void AppIconOptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = QRectF(rect());
    if (isChecked() || hasFocus()) {
        QColor border = palette().color(QPalette::Highlight);
        if (!isChecked()) border.setAlphaF(0.4);
        const double inset = kBorderWidth / 2;
        QPainterPath outline;
        outline.addRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), kCornerRadius - inset,
                               kCornerRadius - inset);
        painter.setPen(QPen(border, kBorderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
    const QRectF imageRect((bounds.width() - kImageSize) / 2, kPadding, kImageSize, kImageSize);
    if (!m_image.isNull()) painter.drawImage(imageRect, m_image);
    painter.setFont(titleFont());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF textRect(kPadding, imageRect.bottom() + kSpacing, bounds.width() - 2 * kPadding,
                          bounds.height() - imageRect.bottom() - kSpacing - kPadding);
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop, text());
}

}  // namespace orvu
