#include "OrvuDesktop/SystemClockWatcher.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QtCore/QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>

#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

SystemClockWatcher::SystemClockWatcher(NotificationCenter* center, QObject* parent)
    : QObject(parent), m_center(center) {}

SystemClockWatcher::~SystemClockWatcher() {
    delete m_notifier;
    if (m_fd >= 0) ::close(m_fd);
}

bool SystemClockWatcher::start() {
    if (m_fd >= 0) return true;
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0 || !arm()) {
        qCWarning(log::category("SystemClock")) << "The clock's changes cannot be followed:" << errno;
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SystemClockWatcher::readable);
    return true;
}

// A timer for the farthest instant the clock can name: it never expires,
// and setting the clock cancels it.
bool SystemClockWatcher::arm() {
    itimerspec never{};
    never.it_value.tv_sec = std::numeric_limits<time_t>::max();
    return ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr) == 0;
}

void SystemClockWatcher::readable() {
    std::uint64_t expirations = 0;
    const ssize_t read = ::read(m_fd, &expirations, sizeof expirations);
    if (read >= 0 || errno != ECANCELED) return;
    // Armed again before anyone hears of it, so a second change is caught too.
    if (!arm())
        qCWarning(log::category("SystemClock")) << "The clock's changes are no longer followed:" << errno;
    Q_EMIT clockSet();
    if (m_center) m_center->post(QString::fromLatin1(WallClockTimer::kSystemClockDidChange));
}

}  // namespace orvu
