#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <memory>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"

namespace orvu::test {

// A quiet main window (no sync work, no tray) of `accounts`, under the
// test's clock, defaults, notification centre, delegate and clipboard.
inline MainWindow::Environment quietWindowEnvironment(std::shared_ptr<Clock> clock,
                                                      std::shared_ptr<UserDefaults> defaults,
                                                      NotificationCenter& center,
                                                      MainWindowDelegate& delegate, EventClipboard& clipboard,
                                                      QStringList accounts = {QStringLiteral("a@x")}) {
    MainWindow::Environment environment;
    environment.clock = std::move(clock);
    environment.defaults = std::move(defaults);
    environment.notifications = &center;
    environment.delegate = &delegate;
    environment.clipboard = &clipboard;
    environment.quietLaunch = true;
    environment.calendar = GregorianCalendar::current();
    environment.accounts = [accounts] { return accounts; };
    return environment;
}

// `window` on `store` as a user first meets it: 1440×864, shown, active,
// on the calendar.
inline MainWindow& openOnStore(MainWindow& window, MainWindow::Store store) {
    window.attachStore(std::move(store));
    window.resize(1440, 864);
    window.show();
    QApplication::setActiveWindow(&window);
    window.showCalendar();
    return window;
}

}  // namespace orvu::test
