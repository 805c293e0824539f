/*
 * Narrows the application's shared notification centre to focus blocks by testing every identifier
 * before it is listed, removed or added. Listing and removal drop foreign identifiers silently,
 * while an add with one is logged. Nothing is cached here, so each call works on what the centre
 * holds at that moment.
 */
#include "orvu_Calendar/Focus/SystemFocusBlockNotificationCenter.h"

#include <QtCore/QLoggingCategory>

#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

// A null clock is replaced by the system clock, so add() can use m_clock without a check.
SystemFocusBlockNotificationCenter::SystemFocusBlockNotificationCenter(LocalNotificationCenter& center,
                                                                       std::shared_ptr<Clock> clock)
    : m_center(center), m_clock(clock ? std::move(clock) : makeSystemClock()) {}

QStringList SystemFocusBlockNotificationCenter::pendingIdentifiers() const {
    QStringList identifiers;
    for (const NotificationRequest& request : m_center.pendingRequests())
        if (FocusBlockNotificationRequest::isFocusBlockIdentifier(request.identifier))
            identifiers.append(request.identifier);
    return identifiers;
}

void SystemFocusBlockNotificationCenter::removePending(const QStringList& identifiers) {
    QStringList ours;
    for (const QString& identifier : identifiers)
        if (FocusBlockNotificationRequest::isFocusBlockIdentifier(identifier)) ours.append(identifier);
    if (!ours.isEmpty()) m_center.removePendingRequests(ours);
}

void SystemFocusBlockNotificationCenter::add(const FocusBlockNotificationRequest& request) {
    if (!FocusBlockNotificationRequest::isFocusBlockIdentifier(request.identifier)) {
        qCWarning(log::category("FocusBlocks")) << "Not a focus-block notification:" << request.identifier;
        return;
    }
    // One clock reading both decides whether the request is due and starts its interval. A fire
    // date 30 seconds ahead is passed on; one equal to now is dropped, so the interval stays above
    // zero.
    const Date now = m_clock->now();
    if (request.fireDate <= now) return;
    try {
        m_center.add(request.systemRequest(now));
    } catch (const NotificationRequestError& error) {
        qCWarning(log::category("FocusBlocks"))
            << "A focus-block notification was not added:" << error.what();
    }
}

}  // namespace orvu
