#pragma once

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/FocusBlockSession.h"

namespace orvu::test {

// A working morning in UTC: at(10, 27) is 10:27:00 on 2026-03-02.
inline Date at(int hour, int minute, int second = 0) {
    static const GregorianCalendar utc(TimeZone::utc());
    return *utc.date(
        DateComponents{.year = 2026, .month = 3, .day = 2, .hour = hour, .minute = minute, .second = second});
}

// 10:00 to 10:50 with a task: focus 25, break 5, focus 25 (the last cut at the end).
inline FocusBlockSession block25525() {
    return FocusBlockSession{.eventID = QStringLiteral("ev1"),
                             .title = QStringLiteral("Report"),
                             .taskGoogleID = QStringLiteral("t1"),
                             .taskListGoogleID = QStringLiteral("l1"),
                             .start = at(10, 0),
                             .end = at(10, 50),
                             .phases = {{false, 25}, {true, 5}, {false, 25}},
                             .phaseIndex = 0};
}

}  // namespace orvu::test
