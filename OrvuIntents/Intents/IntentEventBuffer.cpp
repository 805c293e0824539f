/*
 * Holds create-event payloads in one queue until a window takes them. A payload gets its id before
 * it enters the queue, and the notification carries that same id, so a receiver can pass it to
 * remove() after handling the posted copy. A window made later calls drain() instead.
 */
#include "OrvuIntents/Intents/IntentEventBuffer.h"

#include <QtCore/QMetaType>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Text/Uuid.h"

namespace orvu {

QString IntentEventBuffer::intentID(const QVariantMap& payload) {
    const QVariant value = payload.value(kIntentIDKey);
    // A value of another type counts as no id, so enqueue() replaces a number stored under the key
    // with a new UUID.
    if (value.metaType() != QMetaType::fromType<QString>()) return {};
    return value.toString();
}

QVariantMap IntentEventBuffer::enqueue(QVariantMap payload) {
    if (intentID(payload).isEmpty()) payload.insert(kIntentIDKey, text::newUuidString());
    const std::lock_guard guard(m_lock);
    m_queue.append(payload);
    return payload;
}

void IntentEventBuffer::submit(QVariantMap payload, NotificationCenter& center) {
    const QVariantMap queued = enqueue(std::move(payload));
    // Queued before posting, so a handler can already remove the payload. enqueue() has released
    // the non-recursive lock by now, so that handler can take it again.
    center.post(AppNotificationNames::createEventFromIntent, queued);
}

QList<QVariantMap> IntentEventBuffer::drain() {
    const std::lock_guard guard(m_lock);
    return std::exchange(m_queue, {});
}

void IntentEventBuffer::remove(const QString& id) {
    if (id.isEmpty()) return;
    const std::lock_guard guard(m_lock);
    // Drops every payload with the id, so duplicates go together; an unknown id changes nothing.
    m_queue.removeIf([&](const QVariantMap& payload) { return intentID(payload) == id; });
}

bool IntentEventBuffer::isEmpty() const {
    const std::lock_guard guard(m_lock);
    return m_queue.isEmpty();
}

}  // namespace orvu
