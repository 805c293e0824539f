#include "orvu_Calendar/Diagnostics/DailyActivityGate.h"

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

DailyActivityGate::DailyActivityGate(std::shared_ptr<UserDefaults> storage, QString key,
                                     std::shared_ptr<Clock> clock,
                                     std::function<GregorianCalendar()> calendar)
    : m_storage(std::move(storage)),
      m_key(std::move(key)),
      m_clock(std::move(clock)),
      m_calendar(std::move(calendar)) {}

bool DailyActivityGate::shouldRecordToday() {
    const std::lock_guard<std::mutex> hold(m_lock);
    const Date now = m_clock->now();
    const std::optional<Date> last = m_storage->date(m_key);
    if (last && m_calendar().isDateInSameDay(*last, now)) return false;
    m_storage->set(m_key, QVariant::fromValue(now));
    return true;
}

}  // namespace orvu
