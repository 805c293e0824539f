#include "OrvuUI/Badge/IntelligenceShimmer.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace orvu {

double IntelligenceShimmer::phase(Date now) {
    const double t = now.secondsSinceReferenceDate();
    if (!std::isfinite(t)) return 0.0;
    double rest = std::fmod(t, kCycleSeconds);
    if (rest < 0) rest += kCycleSeconds;
    const double p = rest / kCycleSeconds;
    return p < 1.0 ? p : 0.0;
}

bool IntelligenceShimmer::isRunning(bool isActive, const ReduceMotionSetting& reduceMotion) {
    return isActive && !reduceMotion.isReduceMotionOn();
}

double IntelligenceShimmer::maskOpacity(double phase, double fraction) {
    // Position along the gradient, which runs from 2p - 1 to 2p and keeps its
    // end colour beyond both ends.
    const double along = std::clamp(fraction - (2.0 * phase - 1.0), 0.0, 1.0);
    const double nearness = 1.0 - std::abs(2.0 * along - 1.0);
    return kDimOpacity + (1.0 - kDimOpacity) * nearness;
}

void IntelligenceShimmer::paint(QPainter& painter, const QRectF& target, const QImage& content, Date now,
                                bool isActive, const ReduceMotionSetting& reduceMotion) {
    if (!isRunning(isActive, reduceMotion)) {
        painter.drawImage(target, content);
        return;
    }
    QImage layer = content.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double width = layer.width() / layer.devicePixelRatio();
    const double height = layer.height() / layer.devicePixelRatio();
    const double p = phase(now);
    {
        QLinearGradient mask(QPointF((2.0 * p - 1.0) * width, 0.0), QPointF(2.0 * p * width, 0.0));
        mask.setSpread(QGradient::PadSpread);
        mask.setColorAt(0.0, QColor::fromRgbF(0, 0, 0, static_cast<float>(kDimOpacity)));
        mask.setColorAt(0.5, QColor::fromRgbF(0, 0, 0, 1));
        mask.setColorAt(1.0, QColor::fromRgbF(0, 0, 0, static_cast<float>(kDimOpacity)));
        QPainter layerPainter(&layer);
        layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layerPainter.fillRect(QRectF(0, 0, width, height), mask);
    }
    painter.drawImage(target, layer);
}

}  // namespace orvu
