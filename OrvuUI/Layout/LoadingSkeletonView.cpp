/*
 * Lays out a fixed set of rounded blocks and paints them under one shared opacity that rises and
 * falls with the time since the first appearance. No frame depends on the one before: paint()
 * works the opacity out afresh from the stored start instant and the instant passed in, so a
 * skipped or repeated frame leaves the pulse undisturbed. Until appear() has stored that instant,
 * the resting opacity is used.
 */
#include "OrvuUI/Layout/LoadingSkeletonView.h"

#include <QtCore/QEasingCurve>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

#include "OrvuUI/Theme/ColorValues.h"

namespace orvu {

namespace {

constexpr double kSidePadding = 20;
constexpr double kTopPadding = 60;
constexpr double kRowSpacing = 12;
constexpr double kPartSpacing = 10;
constexpr QSizeF kShortBlock(45, 14);
constexpr double kShortRadius = 4;
constexpr double kShortOpacity = 0.15;
constexpr double kLongHeight = 36;
constexpr double kLongRadius = 6;
constexpr double kLongOpacity = 0.12;

// The standard ease-in-out timing curve, (0.42, 0) to (0.58, 1).
double easeInOut(double progress) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
        return c;
    }();
    return curve.valueForProgress(progress);
}

}  // namespace

std::vector<LoadingSkeletonView::Block> LoadingSkeletonView::blocks() {
    std::vector<Block> result;
    const double rowHeight = std::max(kShortBlock.height(), kLongHeight);
    for (std::size_t row = 0; row < 6; ++row) {
        // Row 1 starts at 60 + 1 x (36 + 12) = 108; its short block then has its top at 108 + (36
        // - 14) / 2 = 119, and its long block begins at 20 + 45 + 10 = 75 from the left.
        const double top = kTopPadding + static_cast<double>(row) * (rowHeight + kRowSpacing);
        const QRectF shortFrame(QPointF(kSidePadding, top + (rowHeight - kShortBlock.height()) / 2.0),
                                kShortBlock);
        result.push_back({shortFrame, kShortRadius, kShortOpacity});
        const QRectF longFrame(shortFrame.right() + kPartSpacing, top + (rowHeight - kLongHeight) / 2.0,
                               kRowWidths[row % kRowWidths.size()], kLongHeight);
        result.push_back({longFrame, kLongRadius, kLongOpacity});
    }
    return result;
}

void LoadingSkeletonView::appear(Date now) {
    if (!m_appearedAt) m_appearedAt = now;
}

double LoadingSkeletonView::opacity(Date now) const {
    if (!m_appearedAt) return kRestingOpacity;
    const double elapsed = now.secondsSince(*m_appearedAt);
    if (!std::isfinite(elapsed) || !(elapsed > 0)) return kRestingOpacity;
    // 2.5 s after the start is 0.5 s into the second cycle, on the rising half: 0.3 + 0.3 x 0.5 =
    // 0.45. 1.5 s is on the falling half and gives 0.6 - 0.3 x 0.5 = 0.45 as well.
    const double inCycle = std::fmod(elapsed, 2.0 * kPulseSeconds);
    const double swing = kRaisedOpacity - kRestingOpacity;
    if (inCycle < kPulseSeconds) return kRestingOpacity + swing * easeInOut(inCycle / kPulseSeconds);
    return kRaisedOpacity - swing * easeInOut((inCycle - kPulseSeconds) / kPulseSeconds);
}

void LoadingSkeletonView::paint(QPainter& painter, const QRectF& bounds, const QColor& secondary,
                                Date now) const {
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Multiplied into the opacity the painter already has, so a fade set by the caller still
    // counts.
    painter.setOpacity(painter.opacity() * opacity(now));
    painter.setPen(Qt::NoPen);
    for (const Block& block : blocks()) {
        painter.setBrush(theme::scaledOpacity(secondary, block.fillOpacity));
        painter.drawRoundedRect(block.frame.translated(bounds.topLeft()), block.cornerRadius,
                                block.cornerRadius);
    }
    painter.restore();
}

}  // namespace orvu
