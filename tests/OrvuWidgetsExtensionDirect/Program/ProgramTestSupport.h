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
#include "tests/OrvuWidgetsExtensionDirect/WidgetTestSupport.h"

namespace orvu::test {

// Runs the event loop until `done` holds or `limitMs` of real time has
// passed (file system notices and bus replies arrive through it); whether
// `done` held.
inline bool spinUntil(const std::function<bool()>& done, int limitMs = 2000) {
    QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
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
