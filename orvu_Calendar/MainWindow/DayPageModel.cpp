/*
 * Turns a stream of horizontal wheel deltas into single day steps and answers the day page's date
 * questions through the calendar. Between deltas the sum lives in m_swipeAccumulator, while one
 * pending timer in m_decay clears it and m_lastSwipeNav holds off the next step. The destructor
 * cancels that timer, whose callback uses this object.
 */
#include "orvu_Calendar/MainWindow/DayPageModel.h"

#include <cmath>

#include "OrvuUI/Geometry/DayClock.h"

namespace orvu {

DayPageModel::DayPageModel(std::shared_ptr<Clock> clock, GregorianCalendar calendar)
    : m_clock(std::move(clock)), m_calendar(std::move(calendar)) {}

DayPageModel::~DayPageModel() {
    cancelDecay();
}

std::optional<int> DayPageModel::handleDaySwipe(const ScrollWheelDelta& delta) {
    if (!delta.isFinite() || std::abs(delta.x) <= std::abs(delta.y)) return std::nullopt;
    // Elapsed time, not the wall clock: a demo run's wall clock stands still.
    if (m_lastSwipeNav && m_clock->monotonicNow() - *m_lastSwipeNav <= kSwipeCooldown) return std::nullopt;
    m_swipeAccumulator += delta.x;
    cancelDecay();
    m_decay = m_clock->startTimer(kSwipeDecay, false, [this] {
        m_decay.reset();
        m_swipeAccumulator = 0;
    });
    // Deltas of 5, 5 and 3 sum to 13 and return -1; a sum of exactly 12 still waits. Clearing the
    // sum makes the next step start from zero.
    if (m_swipeAccumulator > kSwipeThreshold || m_swipeAccumulator < -kSwipeThreshold) {
        const int step = m_swipeAccumulator > 0 ? -1 : 1;
        m_swipeAccumulator = 0;
        m_lastSwipeNav = m_clock->monotonicNow();
        return step;
    }
    return std::nullopt;
}

std::optional<Date> DayPageModel::steppedDate(Date selectedDate, int days) const {
    return m_calendar.adding(CalendarComponent::Day, days, selectedDate);
}

std::pair<Date, Date> DayPageModel::chipRange(Date selectedDate) const {
    const DayClock day(selectedDate, m_calendar);
    return {day.dayStart(), day.nextDayStart()};
}

bool DayPageModel::showsNowIndicator(Date selectedDate, Date now) const {
    return m_calendar.isDateInSameDay(selectedDate, now);
}

void DayPageModel::cancelDecay() {
    if (m_decay) m_clock->cancelTimer(*m_decay);
    m_decay.reset();
}

}  // namespace orvu
