/*
 * Draws a thin bar in two layers: setProgress() stores the value unclamped and schedules a
 * repaint, then paintEvent() fills the track and asks filledWidth() how much of it to cover.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarProgressBar.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

#include "orvu_Calendar/MenuBar/Panel/MenuBarAccessible.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"

namespace orvu {

MenuBarProgressBar::MenuBarProgressBar(const QColor& tint, QWidget* parent) : QWidget(parent), m_tint(tint) {
    installMenuBarAccessibility();
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // setProgress(0) would return early on the initial 0, so the first description is set here.
    setAccessibleDescription(percentText(0));
}

bool MenuBarProgressBar::setProgress(double progress) {
    if (progress == m_progress) return false;
    m_progress = progress;
    setAccessibleDescription(percentText(progress));
    update();
    return true;
}

// In a bar 200 wide, 0.5 fills 100, and 0.001 gives 0.2, which is raised to 3; the outer min keeps
// that minimum inside a bar narrower than 3. NaN and infinities draw no fill.
double MenuBarProgressBar::filledWidth(double width, double progress) {
    if (!std::isfinite(progress)) return 0;
    const double filled = width * std::clamp(progress, 0.0, 1.0);
    if (filled <= 0) return 0;
    return std::min(width, std::max(3.0, filled));
}

QString MenuBarProgressBar::percentText(double progress) {
    // Converting a non-finite double to an integer is undefined, so such a value reads as 0%.
    const double percent = std::isfinite(progress) ? std::trunc(progress * 100) : 0;
    return QString::number(qint64(percent)) + QLatin1Char('%');
}

void MenuBarProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    fillRounded(painter, bounds, 1.5, menuInk(0.1, menuScheme(this)));
    const double filled = filledWidth(bounds.width(), m_progress);
    if (filled > 0) {
        QRectF fill = bounds;
        fill.setWidth(filled);
        if (layoutDirection() == Qt::RightToLeft) fill.moveRight(bounds.right());
        fillRounded(painter, fill, 1.5, m_tint);
    }
}

}  // namespace orvu
