#include "OrvuUI/Badge/IntelligenceBadge.h"

#include <QtGui/QConicalGradient>
#include <QtGui/QPainter>
#include <cmath>

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

const std::array<QColor, 6>& IntelligenceBadge::colors() {
    static const std::array<QColor, 6> list = {
        QColor::fromRgbF(0.99f, 0.55f, 0.20f), QColor::fromRgbF(0.95f, 0.30f, 0.55f),
        QColor::fromRgbF(0.62f, 0.35f, 0.95f), QColor::fromRgbF(0.25f, 0.55f, 1.00f),
        QColor::fromRgbF(0.20f, 0.80f, 0.75f), QColor::fromRgbF(0.99f, 0.55f, 0.20f),
    };
    return list;
}

double IntelligenceBadge::turnDegrees(Date now) {
    const double t = now.secondsSinceReferenceDate();
    if (!std::isfinite(t)) return 0.0;
    double phase = std::fmod(t, kTurnSeconds);
    if (phase < 0) phase += kTurnSeconds;
    const double degrees = phase / kTurnSeconds * 360.0;
    return degrees < 360.0 ? degrees : 0.0;
}

bool IntelligenceBadge::isAnimating(const ReduceMotionSetting& reduceMotion) const {
    return m_isWorking && !reduceMotion.isReduceMotionOn();
}

double IntelligenceBadge::rotationDegrees(Date now, const ReduceMotionSetting& reduceMotion) const {
    return isAnimating(reduceMotion) ? turnDegrees(now) : 0.0;
}

double IntelligenceBadge::markOpacity(const ReduceMotionSetting& reduceMotion) const {
    return isAnimating(reduceMotion) ? kWorkingOpacity : 1.0;
}

QRectF IntelligenceBadge::markRect(QPointF origin) const {
    const double side = layoutSide();
    const double diameter = kMarkScale * m_size;
    const double inset = (side - diameter) / 2.0;
    return QRectF(origin.x() + inset, origin.y() + inset, diameter, diameter);
}

QString IntelligenceBadge::accessibilityLabel() const {
    return localized("OrvuUI", QStringLiteral("Written by the language model on this computer"));
}

void IntelligenceBadge::paint(QPainter& painter, QPointF origin, Date now,
                              const ReduceMotionSetting& reduceMotion) const {
    const QRectF mark = markRect(origin);
    if (!(mark.width() > 0) || !std::isfinite(mark.width())) return;

    // Qt's conic gradient runs counter-clockwise from its start angle; the
    // badge's runs clockwise from three o'clock, turned clockwise by the
    // rotation, so the stops are mirrored and the start angle negated.
    QConicalGradient gradient(mark.center(), -rotationDegrees(now, reduceMotion));
    const auto& list = colors();
    const int last = static_cast<int>(list.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        gradient.setColorAt(1.0 - static_cast<double>(index) / last, list[static_cast<std::size_t>(index)]);
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(painter.opacity() * markOpacity(reduceMotion));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(mark);
    painter.restore();
}

}  // namespace orvu
