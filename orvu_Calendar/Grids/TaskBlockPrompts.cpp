/*
 * Asks FocusLinkStore for a task's focus blocks, filters them and posts what is left as one
 * notification. Ids and starts are appended in the same pass, so entry i of one list belongs to
 * entry i of the other. The kind picks both the filter and the string sent.
 */
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"

#include <QtCore/QStringList>
#include <QtCore/QVariantList>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuSync/FocusLinkStore.h"

namespace orvu {

QString TaskBlockPrompts::rawValue(Kind kind) {
    return kind == Kind::completed ? QStringLiteral("completed") : QStringLiteral("deleted");
}

void TaskBlockPrompts::post(Kind kind, const QString& taskGoogleID,
                            const std::optional<QString>& taskListGoogleID, const QString& taskTitle,
                            const std::optional<QString>& excludingEventID, ModelContext& context, Date now,
                            const QSet<QString>& accounts, NotificationCenter& center) {
    QStringList eventIDs;
    QVariantList starts;
    for (const auto& event :
         FocusLinkStore::focusBlockEvents(taskGoogleID, taskListGoogleID, accounts, now, context)) {
        // With now at 10:00, a block from 09:30 to 10:30 is skipped for a completion but listed
        // for a deletion; a block starting at exactly 10:00 counts as under way.
        if (excludingEventID && event->id() == *excludingEventID) continue;
        // A block under way stays without a question when its task is done.
        if (kind == Kind::completed && !(event->startDate() > now)) continue;
        eventIDs << event->id();
        starts << QVariant::fromValue(event->startDate());
    }
    if (eventIDs.isEmpty()) return;
    center.post(QString::fromLatin1(kNotification), {{QStringLiteral("kind"), rawValue(kind)},
                                                     {QStringLiteral("taskTitle"), taskTitle},
                                                     {QStringLiteral("eventIDs"), eventIDs},
                                                     {QStringLiteral("starts"), starts}});
}

}  // namespace orvu
