#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuFoundation/Async/Clock.h"

namespace orvu::test {

// A LocalNotificationCenter in memory that records what it is asked to do,
// for tests of the code that schedules notifications. It checks requests as
// the desktop centre does (an identifier, a trigger that names a time) and
// keeps one pending request per identifier, in the order they were added
// (a replaced one moves to the end). Nothing fires by itself: a test hands
// due requests to the "desktop" with deliverDue() and answers them with
// respond(), which calls the response handler.
//
// With a clock, an interval trigger's instant is the clock's time of the add
// plus its interval; a calendar trigger's instant is its kept date (one
// without a date has none). Without a clock no interval request has one.
//
//   RecordingNotificationCenter center(clock);
//   center.failAdds([](const NotificationRequest& r) { return r.identifier == "a"; });
//   service.run();  // its add("a") throws NotificationRequestError
//   EXPECT_EQ(center.pendingIdentifiers(), QStringList{"b"});
class RecordingNotificationCenter : public LocalNotificationCenter {
public:
    // One call the centre received, in order.
    struct Call {
        enum class Kind { setCategories, add, removePending, removeDelivered, setBadgeCount };
        Kind kind;
        QString identifier;       // add: the request's identifier
        QStringList identifiers;  // removePending, removeDelivered
        bool failed = false;      // add: threw NotificationRequestError
    };

    explicit RecordingNotificationCenter(std::shared_ptr<Clock> clock = nullptr);

    void setCategories(const QList<NotificationCategory>& categories) override;
    QList<NotificationCategory> categories() const override { return m_categories; }
    void add(const NotificationRequest& request) override;
    QList<NotificationRequest> pendingRequests() const override;
    void removePendingRequests(const QStringList& identifiers) override;
    QList<DeliveredNotification> deliveredNotifications() const override { return m_delivered; }
    void removeDeliveredNotifications(const QStringList& identifiers) override;
    void setBadgeCount(int count) override;
    void setResponseHandler(ResponseHandler handler) override;

    // From now on add() throws NotificationRequestError (changing nothing)
    // for each request `when` accepts; an empty function stops the failures.
    void failAdds(std::function<bool(const NotificationRequest&)> when);
    // The next add() throws, whatever its request; later ones do not.
    void failNextAdd();

    // Every call, in order.
    const QList<Call>& calls() const { return m_calls; }
    // The requests of the adds that were accepted, in order (replacements too).
    const QList<NotificationRequest>& addedRequests() const { return m_added; }
    // The identifiers passed to removePendingRequests, in order, flattened.
    const QStringList& removedPendingIdentifiers() const { return m_removedPending; }
    // Each set of categories passed to setCategories, in order.
    const QList<QList<NotificationCategory>>& categorySets() const { return m_categorySets; }
    int badgeCount() const { return m_badge; }
    bool hasResponseHandler() const { return bool(m_onResponse); }
    int responseHandlerSetCount() const { return m_handlerSets; }
    void clearCalls();

    QStringList pendingIdentifiers() const;
    std::optional<NotificationRequest> pendingRequest(const QString& identifier) const;
    // When the pending request fires (see the class comment); nullopt for an
    // unknown identifier or a request without an instant.
    std::optional<Date> fireDate(const QString& identifier) const;

    // Moves every pending request whose instant is at or before `now` to the
    // delivered ones, in instant order, and returns their identifiers.
    QStringList deliverDue(Date now);
    // Moves the pending request to the delivered ones at once; false when
    // no request of that identifier is pending.
    bool deliver(const QString& identifier, Date at);
    // Calls the response handler as if the user chose `action` on the
    // delivered (or else pending) request, then closes a delivered one;
    // false when there is no handler or no such request.
    bool respond(const QString& identifier, const QString& action);

private:
    struct Pending {
        NotificationRequest request;
        std::optional<Date> fireAt;
    };

    int pendingIndex(const QString& identifier) const;
    std::optional<Date> instantOf(const NotificationRequest& request) const;

    std::shared_ptr<Clock> m_clock;
    QList<NotificationCategory> m_categories;
    QList<Pending> m_pending;
    QList<DeliveredNotification> m_delivered;
    ResponseHandler m_onResponse;
    std::function<bool(const NotificationRequest&)> m_failWhen;
    bool m_failNext = false;
    int m_badge = 0;
    int m_handlerSets = 0;

    QList<Call> m_calls;
    QList<NotificationRequest> m_added;
    QStringList m_removedPending;
    QList<QList<NotificationCategory>> m_categorySets;
};

}  // namespace orvu::test
