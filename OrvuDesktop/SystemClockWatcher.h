#pragma once

#include <QtCore/QObject>

class QSocketNotifier;

namespace orvu {

class NotificationCenter;

// Tells everything that waits for a wall-clock instant when the computer's
// clock is set (by hand, by the desktop's settings or by a time service
// stepping it), so that a reminder or a deadline the clock now stands past
// is not left to a timer that runs on monotonic time. The kernel reports
// the change: a realtime timerfd armed with TFD_TIMER_CANCEL_ON_SET is
// cancelled whenever the clock is set discontinuously. Each report emits
// `clockSet` and posts WallClockTimer::kSystemClockDidChange on `center`
// (when given) once, and the watch is armed again. The clock slewed by a
// time service (small corrections spread over time) is no change.
//
// Main thread only; the center must outlive the watcher. Where the kernel
// offers no such timer, start() returns false and nothing is reported.
class SystemClockWatcher : public QObject {
    Q_OBJECT
public:
    explicit SystemClockWatcher(NotificationCenter* center, QObject* parent = nullptr);
    ~SystemClockWatcher() override;

    // Arms the watch. Call once; false when it cannot be armed.
    bool start();

Q_SIGNALS:
    void clockSet();

private:
    bool arm();
    void readable();

    NotificationCenter* m_center;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace orvu
