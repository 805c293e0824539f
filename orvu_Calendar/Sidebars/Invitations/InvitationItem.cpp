#include "orvu_Calendar/Sidebars/Invitations/InvitationItem.h"

#include <QtCore/QHash>
#include <algorithm>
#include <deque>

#include "OrvuCore/Event/Event.h"

namespace orvu {

QString InvitationItem::id() const {
    const Event& event = *first();
    if (kind == Kind::single) return event.id();
    const std::optional<QString> series = event.recurringEventID();
    return QStringLiteral("recurring_") + (series ? *series : event.id());
}

std::vector<std::shared_ptr<Event>> InvitationItem::byStart() const {
    std::vector<std::shared_ptr<Event>> sorted = events;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->startDate() < b->startDate(); });
    return sorted;
}

std::vector<InvitationItem> InvitationItem::group(const std::vector<std::shared_ptr<Event>>& sorted) {
    struct Key {
        QString value;
        bool isSeries;
    };
    std::vector<Key> order;
    QHash<QString, std::vector<std::shared_ptr<Event>>> buckets;
    std::deque<std::shared_ptr<Event>> singles;
    for (const auto& event : sorted) {
        const std::optional<QString> series = event->recurringEventID();
        if (series) {
            auto bucket = buckets.find(*series);
            if (bucket == buckets.end()) {
                order.push_back({*series, true});
                bucket = buckets.insert(*series, {});
            }
            bucket->push_back(event);
        } else {
            order.push_back({event->id(), false});
            singles.push_back(event);
        }
    }
    std::vector<InvitationItem> items;
    items.reserve(order.size());
    for (const Key& key : order) {
        if (!key.isSeries) {
            items.push_back({Kind::single, {singles.front()}});
            singles.pop_front();
            continue;
        }
        std::vector<std::shared_ptr<Event>> bucket = buckets.take(key.value);
        if (bucket.size() == 1)
            items.push_back({Kind::single, std::move(bucket)});
        else
            items.push_back({Kind::recurring, std::move(bucket)});
    }
    return items;
}

}  // namespace orvu
