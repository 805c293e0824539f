/*
 * Sets up the window's repository on the first call only, then on every call empties the
 * delegate's pending requests and drains the queued intents. Requests are posted through
 * postLater, whose timer ids the destructor uses to cancel whatever has not fired.
 */
#include "orvu_Calendar/MainWindow/WindowStartup.h"

#include <QtCore/QUrl>
#include <algorithm>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/MainWindow/MainWindowDelegate.h"

namespace orvu {

WindowStartup::WindowStartup(Environment environment, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_notifications(m_env.notifications ? m_env.notifications : &NotificationCenter::defaultCenter()) {}

WindowStartup::~WindowStartup() {
    // The timer callbacks capture this, so none may outlive the object.
    if (m_env.clock)
        for (const Clock::TimerId timer : m_timers) m_env.clock->cancelTimer(timer);
}

void WindowStartup::prepareWindow() {
    if (!m_prepared) {
        // Set before the factory runs, so a null repository is not asked for again on a later
        // showing.
        m_prepared = true;
        if (m_env.makeRepository) m_repository = m_env.makeRepository();
        if (m_repository && m_env.installRepository) m_env.installRepository(m_repository);
    }

    if (m_env.delegate) {
        if (const std::optional<AppEventRequest> request =
                m_env.delegate->takePendingEventRequest()) {
            const QVariantMap userInfo = request->userInfo();
            postLater(
                [this, userInfo] { m_notifications->post(AppNotificationNames::openEventInApp, userInfo); });
        }
        const QList<QUrl> files = m_env.delegate->takePendingICSURLs();
        if (!files.isEmpty()) {
            postLater([this, files] {
                m_notifications->post(AppCommandNames::openICSFiles,
                                      {{AppCommandNames::urlsKey, QVariant::fromValue(files)}});
            });
        }
    }

    // Comes after the installation above, so the intents find the repository and actions in place.
    if (m_env.drainQueuedIntents) m_env.drainQueuedIntents();
}

void WindowStartup::postLater(std::function<void()> post) {
    // Without a clock the post happens at once, before prepareWindow reaches the drain.
    if (!m_env.clock) {
        post();
        return;
    }
    // The id is known only once startTimer returns, so the callback reads it through this shared
    // slot.
    auto id = std::make_shared<Clock::TimerId>(0);
    *id = m_env.clock->startTimer(kReplayDelay, false, [this, id, post = std::move(post)] {
        // A fired timer drops its id before posting, so m_timers holds pending ones and is not
        // touched after the observers run.
        m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), *id), m_timers.end());
        post();
    });
    m_timers.push_back(*id);
}

}  // namespace orvu
