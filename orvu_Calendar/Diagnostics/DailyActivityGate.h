#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <mutex>

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class Clock;
class UserDefaults;

// Lets one active day through per calendar day. The time of the last one
// that passed is kept under `key`; "the same day" is decided by the
// Gregorian calendar of the zone `calendar` answers at each check, so a
// change of zone or a clock-change day moves the boundary with the user's
// midnight. A stored value that is not a date counts as nothing recorded
// and is overwritten.
//
// Thread-safe: the read, compare and write are one step under the gate's
// own lock, so two checks at once cannot both pass on one day.
class DailyActivityGate {
public:
    static constexpr const char* kDefaultKey = "orvu.analytics.daily-activity.v1";

    DailyActivityGate(std::shared_ptr<UserDefaults> storage, QString key, std::shared_ptr<Clock> clock,
                      std::function<GregorianCalendar()> calendar);

    // True, storing the current time, when nothing passed on today's date.
    bool shouldRecordToday();

private:
    std::shared_ptr<UserDefaults> m_storage;
    QString m_key;
    std::shared_ptr<Clock> m_clock;
    std::function<GregorianCalendar()> m_calendar;
    std::mutex m_lock;
};

}  // namespace orvu
