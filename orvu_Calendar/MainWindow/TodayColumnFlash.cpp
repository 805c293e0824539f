/*
 * Tints one column and derives the strength from the time since the flash began, so late or
 * dropped frames do not stretch the animation. A changed token starts a repeating clock timer; its
 * ticks request repaints, and painting reads the strength afresh. The timer id doubles as the
 * running flag: while it is set the strength follows the clock, otherwise the stored intensity.
 */
#include "orvu_Calendar/MainWindow/TodayColumnFlash.h"

#include <QtCore/QEasingCurve>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

#include "OrvuUI/Layout/LayoutMirror.h"
#include "orvu_Calendar/Shared/DecorationRepaint.h"

namespace orvu {

namespace {

constexpr double kRiseSeconds = 0.3;
constexpr double kFadeDelaySeconds = 0.5;
constexpr double kFadeSeconds = 1.0;
constexpr std::chrono::milliseconds kFrameInterval{16};

// The standard ease-out and ease-in-out timing curves.
QEasingCurve bezierCurve(QPointF c1, QPointF c2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

const QEasingCurve& easeOut() {
    static const QEasingCurve curve = bezierCurve({0, 0}, {0.58, 1});
    return curve;
}

const QEasingCurve& easeInOut() {
    static const QEasingCurve curve = bezierCurve({0.42, 0}, {0.58, 1});
    return curve;
}

}  // namespace

TodayColumnFlash::TodayColumnFlash(std::shared_ptr<Clock> clock, QWidget* parent)
    : QWidget(parent), m_clock(std::move(clock)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

TodayColumnFlash::~TodayColumnFlash() {
    // The timer's callback holds a bare `this`, so it must not outlive the widget.
    stopTimer();
}

void TodayColumnFlash::setColumns(std::optional<int> index, int count, double leading) {
    m_index = index;
    m_count = count;
    m_leading = leading;
    update();
}

void TodayColumnFlash::setAccentColor(const QColor& accent) {
    m_accent = accent;
    update();
}

void TodayColumnFlash::setToken(const std::optional<QUuid>& token) {
    if (token == m_token) return;
    // Stored even when no column is set, so the same token does not flash later when today comes
    // into view.
    m_token = token;
    startFlash();
}

QRectF TodayColumnFlash::tintRect() const {
    if (!m_index || m_count < 1) return {};
    double available = width() - m_leading;
    // Written as a negation so that a NaN width also becomes zero; the empty rect that follows is
    // skipped in paintEvent.
    if (!(available > 0)) available = 0;
    const double columnWidth = available / m_count;
    // Worked out from the left edge, then handed to LayoutMirror with the layout direction. For
    // width 750, leading 50, 7 columns and index 2 the unmirrored rect starts at 250 and is 100
    // wide.
    return LayoutMirror(width(), layoutDirection())
        .rect(QRectF(m_leading + *m_index * columnWidth, 0, columnWidth, height()));
}

double TodayColumnFlash::intensityAt(double elapsedSeconds, double from) {
    if (elapsedSeconds <= 0) return from;
    // The rise covers only what is left above `from`: from 0.4 it adds up to 0.6, so a restarted
    // flash does not jump.
    if (elapsedSeconds < kRiseSeconds)
        return from + (1 - from) * easeOut().valueForProgress(elapsedSeconds / kRiseSeconds);
    if (elapsedSeconds <= kFadeDelaySeconds) return 1;
    // At 1.0 s this is (1.0 - 0.5) / 1.0 = 0.5, halfway through the fade.
    const double fade = (elapsedSeconds - kFadeDelaySeconds) / kFadeSeconds;
    if (fade >= 1) return 0;
    return 1 - easeInOut().valueForProgress(fade);
}

double TodayColumnFlash::intensity() const {
    if (!m_timer) return m_intensity;
    const double elapsed = std::chrono::duration<double>(m_clock->monotonicNow() - m_flashStart).count();
    return intensityAt(elapsed, m_flashFrom);
}

void TodayColumnFlash::paintEvent(QPaintEvent*) {
    const QRectF tint = tintRect();
    const double strength = intensity();
    if (tint.isEmpty() || strength <= 0) return;
    QColor color = m_accent;
    color.setAlphaF(static_cast<float>(std::clamp(strength * kPeakOpacity, 0.0, 1.0)));
    QPainter painter(this);
    painter.fillRect(tint, color);
}

void TodayColumnFlash::startFlash() {
    if (!m_index) return;
    // Must be read before stopTimer and before the new start time: without the timer, intensity()
    // returns the stored value and the strength of a running flash would be lost.
    m_flashFrom = intensity();
    stopTimer();
    m_flashStart = m_clock->monotonicNow();
    m_timer = m_clock->startTimer(kFrameInterval, true, [this] { tick(); });
}

void TodayColumnFlash::tick() {
    const double elapsed = std::chrono::duration<double>(m_clock->monotonicNow() - m_flashStart).count();
    if (elapsed >= kFadeDelaySeconds + kFadeSeconds) {
        // Needed before the timer goes, as intensity() reads it from then on; the repaint below
        // then clears the last of the tint.
        m_intensity = 0;
        stopTimer();
    }
    // Only the tint changes: the week under it is the same.
    repaintDecoration(this, tintRect().toAlignedRect());
}

void TodayColumnFlash::stopTimer() {
    if (m_timer) m_clock->cancelTimer(*m_timer);
    m_timer.reset();
}

}  // namespace orvu
