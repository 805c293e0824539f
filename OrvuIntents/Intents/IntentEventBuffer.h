#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <mutex>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"

namespace orvu {

class NotificationCenter;

// The event payloads that the create-event command handed to the application
// and no main window has taken yet. Each payload carries an id under
// "intentID" (added when it has none), so the window can tell a payload it
// already handled through the notification from the same one met again in a
// drain.
//
// Thread-safe (one lock around the queue). The application owns one for the
// life of the process and hands it to each main window.
//
//   buffer.submit({{"title", title}, {"startDate", QVariant::fromValue(start)}, ...}, center);
class IntentEventBuffer {
public:
    static inline const QString& kIntentIDKey = AppNotificationNames::intentIDKey;

    // Queues `payload` with its id and returns the queued copy.
    QVariantMap enqueue(QVariantMap payload);
    // Queues the payload and posts it as "orvu.createEventFromIntent", as the
    // create-event command does: a window that exists handles it at once, a
    // window made later finds it in the queue.
    void submit(QVariantMap payload, NotificationCenter& center);
    // Every queued payload in queue order; the queue is left empty.
    QList<QVariantMap> drain();
    // Drops the queued payloads with this id.
    void remove(const QString& intentID);
    bool isEmpty() const;

    // The payload's id: its "intentID" text, empty when it has none.
    static QString intentID(const QVariantMap& payload);

private:
    mutable std::mutex m_lock;
    QList<QVariantMap> m_queue;
};

}  // namespace orvu
