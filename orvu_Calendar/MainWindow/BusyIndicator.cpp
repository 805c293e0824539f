/*
 * Paints a ring of spokes that turns by one spoke per clock tick between start and stop. The timer
 * callback only advances the step and asks for a repaint; twelve steps of 80 ms make a turn of 960
 * ms.
 */
#include "orvu_Calendar/MainWindow/BusyIndicator.h"

#include <QtGui/QPainter>
#include <chrono>
#include <cmath>

namespace orvu {

namespace {

constexpr int kSpokes = 12;
constexpr auto kStepInterval = std::chrono::milliseconds(80);

}  // namespace

BusyIndicator::BusyIndicator(std::shared_ptr<Clock> clock, QWidget* parent)
    : QWidget(parent), m_clock(std::move(clock)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
    hide();
}

BusyIndicator::~BusyIndicator() {
    // The callback captures this, so the timer must not outlive the widget.
    if (m_timer) m_clock->cancelTimer(*m_timer);
}

void BusyIndicator::start() {
    show();
    // A repeated start keeps the running timer; without a clock the ring shows but stands still.
    if (m_timer || !m_clock) return;
    m_timer = m_clock->startTimer(kStepInterval, true, [this] {
        m_step = (m_step + 1) % kSpokes;
        update();
    });
}

void BusyIndicator::stop() {
    if (m_timer) m_clock->cancelTimer(*m_timer);
    m_timer.reset();
    hide();
}

QSize BusyIndicator::sizeHint() const {
    return QSize(16, 16);
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double outer = std::min(width(), height()) / 2.0 - 1;
    const double inner = outer * 0.45;
    QColor colour = palette().color(QPalette::WindowText);
    for (int i = 0; i < kSpokes; ++i) {
        // The spoke at the current step is darkest; the ones behind it fade.
        const int age = (m_step - i + kSpokes) % kSpokes;
        // Age 0 gives full opacity and age 11 gives 0.25.
        colour.setAlphaF(static_cast<float>(1.0 - 0.75 * age / (kSpokes - 1)));
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
        const double angle = 2 * M_PI * i / kSpokes;
        // With y growing downwards, spoke 0 points up and spoke 3 right, so the ring turns
        // clockwise.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
}

}  // namespace orvu
