#pragma once

#include <QtCore/QString>
#include <memory>
#include <vector>

namespace orvu {

class Event;

// One entry of an invitations list: one invitation, or the pending
// occurrences of one recurring series (two or more, in the order of the
// list they were grouped from). The first event stands for the entry: its
// title, colour and sender, and its id: the event's id for a single one,
// "recurring_" and the first occurrence's series id (its own id when it has
// none) for a series.
struct InvitationItem {
    enum class Kind { single, recurring };

    Kind kind = Kind::single;
    std::vector<std::shared_ptr<Event>> events;  // never empty

    QString id() const;
    const std::shared_ptr<Event>& first() const { return events.front(); }
    // The occurrences by start, ascending; equal starts keep their order.
    std::vector<std::shared_ptr<Event>> byStart() const;

    // Groups a sorted list: each series at its first occurrence, holding its
    // occurrences in list order; a series with one pending occurrence and an
    // event of no series become single entries.
    static std::vector<InvitationItem> group(const std::vector<std::shared_ptr<Event>>& sorted);
};

}  // namespace orvu
