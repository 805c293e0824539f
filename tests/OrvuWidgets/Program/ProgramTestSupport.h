#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuWidgets/Program/WidgetProgram.h"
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

// Runs the event loop for `bound` (scaled, see WaitLimits.h), for a check
// that nothing more comes: no late file notice, no second paint.
inline void runQuietly(std::chrono::milliseconds bound) {
    QDeadlineTimer deadline(scaled(bound));
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Until `window` is shown and exposed, then the events it posted meanwhile
// (its layout, its pending paints) are delivered.
inline WaitResult spinUntilExposed(const QWidget& window, int limitMs = 30000) {
    WaitResult shown = spinUntil(
        [&] { return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed(); },
        limitMs);
    QCoreApplication::sendPostedEvents();
    return shown;
}

// The program as a test runs it: its widget files in `folder`, Warsaw's
// calendar, the standard grid and the desktop's scheme from `isDark`.
inline WidgetProgram::Environment programEnvironment(std::shared_ptr<ManualClock> clock,
                                                     const GregorianCalendar& calendar, const QString& folder,
                                                     std::shared_ptr<UserDefaults> defaults,
                                                     std::function<bool()> isDark) {
    WidgetProgram::Environment environment;
    environment.clock = std::move(clock);
    environment.calendar = calendar;
    environment.directory = folder;
    environment.urlScheme = QStringLiteral("orvu");
    environment.defaults = std::move(defaults);
    environment.platform = GridPlatform::standard();
    environment.isDark = std::move(isDark);
    return environment;
}

inline WidgetEvent makeEvent(const QString& id, Date start, Date end,
                             const QString& calendarID = QStringLiteral("work")) {
    WidgetEvent event = widgetTestEvent(id, start, end);
    event.calendarID = calendarID;
    return event;
}

}  // namespace orvu::test
