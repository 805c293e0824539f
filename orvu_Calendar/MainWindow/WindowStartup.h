#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariantMap>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

class MainWindowDelegate;
class CalendarRepository;
class NotificationCenter;

// What a main window does each time its calendar content is shown: it gets
// its repository and installs the event actions over it (both once per
// window: a later showing keeps the repository, its undo stack and the
// actions it has), then replays the requests that arrived before the window
// could take them, each exactly once: the event the desktop asked to open
// ("orvu.openEventInApp" with that user info) and the calendar files it
// handed over ("orvu.openICSFiles" with the URLs under "urls"), both posted
// 0.2 s later on the clock, and the events queued by the automation
// commands, handed over at once.
//
// Main thread only. Timers that have not fired when the startup is
// destroyed are cancelled.
class WindowStartup : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kReplayDelay{200};

    struct Environment {
        std::shared_ptr<Clock> clock;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        // Holds the requests that arrived before the window (may be null).
        MainWindowDelegate* delegate = nullptr;
        // The repository this window works on; asked once per window.
        std::function<std::shared_ptr<CalendarRepository>()> makeRepository;
        // Stores the repository in the window's model and installs the event
        // actions over it; called once, with what makeRepository gave.
        std::function<void(const std::shared_ptr<CalendarRepository>&)> installRepository;
        // Hands the events queued by the automation commands to the window's
        // event creation, oldest first.
        std::function<void()> drainQueuedIntents;
    };

    explicit WindowStartup(Environment environment, QObject* parent = nullptr);
    ~WindowStartup() override;

    // Runs the start-up steps; see the class comment.
    void prepareWindow();

    const std::shared_ptr<CalendarRepository>& repository() const { return m_repository; }
    bool isPrepared() const { return m_prepared; }

private:
    void postLater(std::function<void()> post);

    Environment m_env;
    NotificationCenter* m_notifications;
    std::shared_ptr<CalendarRepository> m_repository;
    bool m_prepared = false;
    std::vector<Clock::TimerId> m_timers;
};

}  // namespace orvu
