/*
 * Draws the intelligence badge as a widget and wraps it in the mark beside the title. setWorking()
 * swaps the badge value and decides whether the frame timer runs; each tick only asks for a
 * repaint, and paintEvent() works out the phase from phaseTime(). No animation progress is stored,
 * so a late or skipped frame does not slow the turn.
 */
#include "orvu_Calendar/Editor/EventEditorSmartInputMark.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <cmath>

namespace orvu {

namespace {

constexpr int kFrameMilliseconds = 33;

}  // namespace

// The timer starts on the first call and is never restarted. The result is elapsed seconds wrapped
// in a Date, not a calendar time: 1500 ms gives 1.5.
Date IntelligenceBadgeView::phaseTime() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return Date(static_cast<double>(timer.elapsed()) / 1000.0);
}

IntelligenceBadgeView::IntelligenceBadgeView(double size, bool isWorking, QWidget* parent)
    : QWidget(parent), m_badge(isWorking, size), m_frames(new QTimer(this)) {
    setObjectName(QStringLiteral("intelligenceBadge"));
    // Rounded up so the badge is not clipped: a layout side of 14.2 gives a widget of 15, and
    // paintEvent() centres the badge with 0.4 on each side.
    const int side = static_cast<int>(std::ceil(m_badge.layoutSide()));
    setFixedSize(side, side);
    setAccessibleName(m_badge.accessibilityLabel());
    m_frames->setInterval(kFrameMilliseconds);
    connect(m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // The desktop's reduce-motion choice stops or restarts the turn at once.
    connect(&ReduceMotionSetting::desktop(), &ReduceMotionSetting::reduceMotionChanged, this, [this] {
        // Passing the current value leaves the badge as it is but judges the timer again.
        // setWorking() repaints only on a change, hence the update() after it.
        setWorking(m_badge.isWorking());
        update();
    });
    setWorking(isWorking);
}

void IntelligenceBadgeView::setWorking(bool working) {
    if (working != m_badge.isWorking()) {
        // The size is carried over, as the widget's fixed size was computed from it once in the
        // constructor.
        m_badge = IntelligenceBadge(working, m_badge.size());
        update();
    }
    if (isAnimating())
        m_frames->start();
    else
        m_frames->stop();
}

bool IntelligenceBadgeView::isAnimating() const {
    return m_badge.needsFrames(ReduceMotionSetting::desktop());
}

QSize IntelligenceBadgeView::sizeHint() const {
    return size();
}

void IntelligenceBadgeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = m_badge.layoutSide();
    m_badge.paint(painter, QPointF((width() - side) / 2, (height() - side) / 2), phaseTime(),
                  ReduceMotionSetting::desktop());
}

EventEditorSmartInputMark::EventEditorSmartInputMark(QWidget* parent)
    : QWidget(parent), m_badge(new IntelligenceBadgeView(kBadgeSize, false, this)) {
    setObjectName(QStringLiteral("smartInputMark"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_badge);
    setVisible(false);
}

void EventEditorSmartInputMark::setInputs(bool isWorking, bool isShown) {
    m_isShown = isShown;
    // A hidden mark never works, so it runs no timer, and isWorking() then returns false whatever
    // was passed in.
    m_badge->setWorking(isWorking && isShown);
    setVisible(isShown);
}

bool EventEditorSmartInputMark::isWorking() const {
    return m_badge->badge().isWorking();
}

}  // namespace orvu
