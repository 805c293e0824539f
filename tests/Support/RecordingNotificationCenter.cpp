#include "Support/RecordingNotificationCenter.h"

#include <QtCore/QSet>
#include <algorithm>
#include <cmath>

namespace orvu::test {

namespace {

bool namesMinute(const DateComponents& parts) {
    return parts.year && parts.month && parts.day && parts.hour && parts.minute;
}

}  // namespace

RecordingNotificationCenter::RecordingNotificationCenter(std::shared_ptr<Clock> clock)
    : m_clock(std::move(clock)) {}

void RecordingNotificationCenter::setCategories(const QList<NotificationCategory>& categories) {
    m_calls.append({Call::Kind::setCategories, {}, {}, false});
    m_categorySets.append(categories);
    m_categories = categories;
}

void RecordingNotificationCenter::add(const NotificationRequest& request) {
    Call call{Call::Kind::add, request.identifier, {}, true};
    const auto refuse = [&](const std::string& why) {
        m_calls.append(call);
        throw NotificationRequestError(why);
    };
    if (request.identifier.isEmpty()) refuse("A notification needs an identifier");
    const NotificationTrigger& trigger = request.trigger;
    if (trigger.kind == NotificationTrigger::Kind::calendar) {
        if (!namesMinute(trigger.components) ||
            (trigger.date && !std::isfinite(trigger.date->secondsSinceReferenceDate())))
            refuse("The trigger of notification " + request.identifier.toStdString() +
                   " names no date and time");
    } else if (!std::isfinite(trigger.interval) || trigger.interval <= 0) {
        refuse("The trigger of notification " + request.identifier.toStdString() +
               " needs a positive interval");
    }
    if (m_failNext) {
        m_failNext = false;
        refuse("The notification " + request.identifier.toStdString() + " cannot be kept");
    }
    if (m_failWhen && m_failWhen(request))
        refuse("The notification " + request.identifier.toStdString() + " cannot be kept");

    call.failed = false;
    m_calls.append(call);
    m_added.append(request);
    const int index = pendingIndex(request.identifier);
    if (index >= 0) m_pending.removeAt(index);
    m_pending.append(Pending{request, instantOf(request)});
}

QList<NotificationRequest> RecordingNotificationCenter::pendingRequests() const {
    QList<NotificationRequest> requests;
    for (const Pending& pending : m_pending) requests.append(pending.request);
    return requests;
}

void RecordingNotificationCenter::removePendingRequests(const QStringList& identifiers) {
    m_calls.append({Call::Kind::removePending, {}, identifiers, false});
    m_removedPending.append(identifiers);
    const QSet<QString> removed(identifiers.cbegin(), identifiers.cend());
    m_pending.removeIf([&](const Pending& p) { return removed.contains(p.request.identifier); });
}

void RecordingNotificationCenter::removeDeliveredNotifications(const QStringList& identifiers) {
    m_calls.append({Call::Kind::removeDelivered, {}, identifiers, false});
    const QSet<QString> removed(identifiers.cbegin(), identifiers.cend());
    m_delivered.removeIf(
        [&](const DeliveredNotification& d) { return removed.contains(d.request.identifier); });
}

void RecordingNotificationCenter::setBadgeCount(int count) {
    m_calls.append({Call::Kind::setBadgeCount, {}, {}, false});
    m_badge = count;
}

void RecordingNotificationCenter::setResponseHandler(ResponseHandler handler) {
    ++m_handlerSets;
    m_onResponse = std::move(handler);
}

void RecordingNotificationCenter::failAdds(std::function<bool(const NotificationRequest&)> when) {
    m_failWhen = std::move(when);
}

void RecordingNotificationCenter::failNextAdd() {
    m_failNext = true;
}

void RecordingNotificationCenter::clearCalls() {
    m_calls.clear();
    m_added.clear();
    m_removedPending.clear();
    m_categorySets.clear();
}

QStringList RecordingNotificationCenter::pendingIdentifiers() const {
    QStringList identifiers;
    for (const Pending& pending : m_pending) identifiers.append(pending.request.identifier);
    return identifiers;
}

std::optional<NotificationRequest> RecordingNotificationCenter::pendingRequest(
    const QString& identifier) const {
    const int index = pendingIndex(identifier);
    if (index < 0) return std::nullopt;
    return m_pending.at(index).request;
}

std::optional<Date> RecordingNotificationCenter::fireDate(const QString& identifier) const {
    const int index = pendingIndex(identifier);
    if (index < 0) return std::nullopt;
    return m_pending.at(index).fireAt;
}

QStringList RecordingNotificationCenter::deliverDue(Date now) {
    QList<Pending> due;
    for (const Pending& pending : m_pending)
        if (pending.fireAt && *pending.fireAt <= now) due.append(pending);
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return *a.fireAt < *b.fireAt; });
    QStringList identifiers;
    for (const Pending& pending : due) {
        deliver(pending.request.identifier, *pending.fireAt);
        identifiers.append(pending.request.identifier);
    }
    return identifiers;
}

bool RecordingNotificationCenter::deliver(const QString& identifier, Date at) {
    const int index = pendingIndex(identifier);
    if (index < 0) return false;
    const NotificationRequest request = m_pending.takeAt(index).request;
    m_delivered.removeIf([&](const DeliveredNotification& d) { return d.request.identifier == identifier; });
    m_delivered.append(DeliveredNotification{request, at});
    return true;
}

bool RecordingNotificationCenter::respond(const QString& identifier, const QString& action) {
    if (!m_onResponse) return false;
    std::optional<NotificationRequest> request;
    for (const DeliveredNotification& delivered : m_delivered)
        if (delivered.request.identifier == identifier) request = delivered.request;
    const bool wasDelivered = request.has_value();
    if (!request) request = pendingRequest(identifier);
    if (!request) return false;
    m_onResponse(NotificationResponse{action, *request});
    // An answered notification is closed, as the desktop centre closes it.
    if (wasDelivered)
        m_delivered.removeIf(
            [&](const DeliveredNotification& d) { return d.request.identifier == identifier; });
    return true;
}

int RecordingNotificationCenter::pendingIndex(const QString& identifier) const {
    for (int i = 0; i < m_pending.size(); ++i)
        if (m_pending.at(i).request.identifier == identifier) return i;
    return -1;
}

std::optional<Date> RecordingNotificationCenter::instantOf(const NotificationRequest& request) const {
    if (request.trigger.kind == NotificationTrigger::Kind::calendar) return request.trigger.date;
    if (!m_clock) return std::nullopt;
    return m_clock->now().addingSeconds(request.trigger.interval);
}

}  // namespace orvu::test
