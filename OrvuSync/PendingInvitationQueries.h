#pragma once

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <memory>
#include <vector>

namespace orvu {

class Calendar;
class Event;
class ModelContext;
class OwnReplies;
class PendingInvitationRule;

// The reads behind the invitations list and the toolbar's count, made on a
// reader's own context off the main thread. They never write: the index of
// guests still to answer is filled beforehand by
// NeedsActionBackfill on the sync actor, which both callers await.
// Store errors throw PersistenceError.
class PendingInvitationQueries {
public:
    // What may wait, as the `id`s for the main context to look up (one
    // fetch each through the unique index): the events of the listed
    // calendars in the rule's window whose index names somebody, by start
    // ascending (at most `limit`), and the listed calendars by sortOrder.
    struct Candidates {
        QStringList eventIDs;
        QStringList calendarIDs;
    };
    static Candidates candidates(ModelContext& context, const PendingInvitationRule& rule, qint64 limit);

    // The records of `ids` in `context` (one fetch through the unique
    // index), in the order of `ids`; ids no longer stored are skipped.
    static std::vector<std::shared_ptr<Event>> events(ModelContext& context, const QStringList& ids);
    static std::vector<std::shared_ptr<Calendar>> calendars(ModelContext& context, const QStringList& ids);

    // How many invitations are pending by the rule, a series counting once.
    static qint64 count(ModelContext& context, const PendingInvitationRule& rule, const OwnReplies& replies);
    // Their keys (PendingInvitationRule::invitationKey): what count() counts.
    static QSet<QString> keys(ModelContext& context, const PendingInvitationRule& rule, const OwnReplies& replies);
};

}  // namespace orvu
