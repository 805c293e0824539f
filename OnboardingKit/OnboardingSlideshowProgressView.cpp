/*
 * Paints a rounded track and lays the filled part over it. The owner pushes the show's index and
 * progress in through setSlideshow(), which stores them and schedules a repaint; fillFraction()
 * turns them into a share when painting. The style is resolved afresh for each size hint and
 * paint, so none is stored.
 */
#include "OnboardingKit/OnboardingSlideshowProgressView.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <cmath>

#include "OnboardingKit/OnboardingViewSupport.h"

namespace orvu {

OnboardingSlideshowProgressView::OnboardingSlideshowProgressView(qint64 index, QWidget* parent)
    : QAbstractButton(parent), m_index(index) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

double OnboardingSlideshowProgressView::fillFraction(qint64 index, qint64 slideshowIndex,
                                                     double slideshowProgress) {
    // With the show on page 2 at 0.4, bars 0 and 1 give 1, bar 2 gives 0.4 and bar 3 gives 0.
    if (index < slideshowIndex) return 1;
    if (index > slideshowIndex) return 0;
    return slideshowProgress;
}

void OnboardingSlideshowProgressView::setSlideshow(qint64 slideshowIndex, double slideshowProgress) {
    m_slideshowIndex = slideshowIndex;
    m_progress = slideshowProgress;
    update();
}

QSize OnboardingSlideshowProgressView::sizeHint() const {
    // The bar with the default padding above and below, all of it pressable.
    const auto style = StyleScope<OnboardingSlideshowStyle>::resolve(this);
    // The local style hides QWidget::style(), hence the explicit this.
    const int padding = this->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    return QSize(40, int(std::ceil(style.progressBarHeight)) + 2 * padding);
}

void OnboardingSlideshowProgressView::paintEvent(QPaintEvent*) {
    const auto style = StyleScope<OnboardingSlideshowStyle>::resolve(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double height = style.progressBarHeight;
    const QRectF track(0, (this->height() - height) / 2, width(), height);
    painter.setBrush(foregroundColor(style.progressBarBackgroundColor, this, 0.2));
    painter.drawRoundedRect(track, height / 2, height / 2);
    QRectF filled = track;
    filled.setWidth(track.width() * fill());
    // In a right-to-left layout the fill is anchored at the right end and grows leftwards.
    if (isRightToLeft()) filled.moveRight(track.right());
    painter.setBrush(foregroundColor(style.progressBarForegroundColor, this));
    if (filled.width() > 0) painter.drawRoundedRect(filled, height / 2, height / 2);
}

}  // namespace orvu
