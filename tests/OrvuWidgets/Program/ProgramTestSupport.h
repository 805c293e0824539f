#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <memory>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/WaitLimits.h"
#include "tests/OrvuWidgets/WidgetTestSupport.h"

namespace orvu::test {

// Runs the event loop until `done` holds or `limitMs` of real time (scaled,
// see WaitLimits.h) has passed (file system notices and bus replies arrive
// through it); whether `done` held.
inline WaitResult spinUntil(const std::function<bool()>& done, int limitMs = 30000) {
    QDeadlineTimer deadline(scaledMs(limitMs));
    while (!done()) {
        if (deadline.hasExpired()) return {false, std::chrono::milliseconds(limitMs)};
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return {true, std::chrono::milliseconds(limitMs)};
}

// Lets queued events (paints, late notices) run for a moment.
inline void drainEvents(int ms = 100) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline WidgetEvent makeEvent(const QString& id, Date start, Date end,
                             const QString& calendarID = QStringLiteral("work")) {
    WidgetEvent event = widgetTestEvent(id, start, end);
    event.calendarID = calendarID;
    return event;
}

}  // namespace orvu::test
