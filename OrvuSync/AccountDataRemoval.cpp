#include "OrvuSync/AccountDataRemoval.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/CalendarSyncState.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuCore/Store/TaskSyncCheckpoint.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/RollingBack.h"

namespace orvu {

namespace {

using P = Predicate;

QList<Value> values(const QSet<QString>& texts) {
    QList<Value> out;
    out.reserve(texts.size());
    for (const QString& text : texts) out.append(text);
    return out;
}

// Marks deleted every record of the type that matches and returns how many.
template <typename T>
qint64 deleteAllMatching(ModelContext& context, const Predicate& predicate) {
    const auto records = context.fetch<T>({predicate});
    for (const auto& record : records) context.remove(record);
    return static_cast<qint64>(records.size());
}

AccountLocalDataRemovalSummary remove(ModelContext& context, const QString& account) {
    AccountLocalDataRemovalSummary summary;
    const Predicate ofAccount = P::field("accountEmail") == account;

    const auto accountCalendars = context.fetch<Calendar>({ofAccount});
    QSet<QString> removedGoogleIDs;
    QSet<QString> removedStoreIDs;
    for (const auto& calendar : accountCalendars) {
        removedGoogleIDs.insert(calendar->googleID());
        removedStoreIDs.insert(calendar->id());
    }

    QHash<QString, std::shared_ptr<Calendar>> survivorByGoogleID;
    if (!removedGoogleIDs.isEmpty()) {
        for (const auto& calendar : context.fetch<Calendar>()) {
            if (calendar->accountEmail() != account && removedGoogleIDs.contains(calendar->googleID()) &&
                !survivorByGoogleID.contains(calendar->googleID()))
                survivorByGoogleID.insert(calendar->googleID(), calendar);
        }
    }
    const auto isShared = [&](const QString& googleID) { return survivorByGoogleID.contains(googleID); };

    std::vector<std::shared_ptr<Event>> events;
    std::vector<std::shared_ptr<CalendarSyncState>> syncStates;
    std::vector<std::shared_ptr<CalendarSyncCheckpoint>> checkpoints;
    std::vector<std::shared_ptr<PendingSyncMutation>> pendingChanges;
    if (!removedGoogleIDs.isEmpty()) {
        const Predicate ofRemovedCalendars = P::field("calendarID").in(values(removedGoogleIDs));
        events = context.fetch<Event>({ofRemovedCalendars});
        syncStates = context.fetch<CalendarSyncState>({ofRemovedCalendars});
        checkpoints = context.fetch<CalendarSyncCheckpoint>({ofAccount && ofRemovedCalendars});
        pendingChanges = context.fetch<PendingSyncMutation>({ofAccount && ofRemovedCalendars});
    }

    // A shared calendar's events stay; one attached to a removed record moves
    // to the surviving record. The store's save deletes rows before it writes
    // changed references, so the move is saved (inside the caller's write
    // transaction) before the records are marked deleted; otherwise the
    // cascade would still take the moved events.
    for (const auto& event : events) {
        const QString googleID = event->calendarID();
        if (!isShared(googleID)) continue;
        const auto owner = event->calendar();
        if (owner && removedStoreIDs.contains(owner->id())) {
            event->setCalendar(survivorByGoogleID.value(googleID));
            ++summary.preservedSharedEventCount;
        }
    }
    if (summary.preservedSharedEventCount > 0) context.save();

    QList<Value> deletedEventIDs;
    for (const auto& event : events) {
        if (isShared(event->calendarID())) continue;
        deletedEventIDs.append(event->id());
        context.remove(event);
        ++summary.deletedEventCount;
    }
    if (!deletedEventIDs.isEmpty())
        deleteAllMatching<FocusLink>(context, P::field("eventID").in(deletedEventIDs));

    for (const auto& state : syncStates) {
        if (isShared(state->calendarID())) continue;
        context.remove(state);
        ++summary.deletedSyncStateCount;
    }
    for (const auto& checkpoint : checkpoints) context.remove(checkpoint);
    for (const auto& change : pendingChanges) context.remove(change);
    for (const auto& calendar : accountCalendars) context.remove(calendar);

    summary.deletedTaskCount = deleteAllMatching<TaskItem>(context, ofAccount);
    deleteAllMatching<TaskList>(context, ofAccount);
    deleteAllMatching<TaskSchedule>(context, ofAccount);
    deleteAllMatching<TaskSyncCheckpoint>(context, ofAccount);
    deleteAllMatching<DirectoryRoom>(context, ofAccount);
    QSet<QString> sharedGoogleIDs;
    for (auto it = survivorByGoogleID.cbegin(); it != survivorByGoogleID.cend(); ++it)
        sharedGoogleIDs.insert(it.key());
    deleteAllMatching<FocusLink>(context, ofAccount && !P::field("calendarID").in(values(sharedGoogleIDs)));

    if (context.hasChanges()) context.save();

    summary.calendarIDs = QStringList(removedGoogleIDs.begin(), removedGoogleIDs.end());
    std::sort(summary.calendarIDs.begin(), summary.calendarIDs.end());
    summary.calendarCount = static_cast<qint64>(accountCalendars.size());
    return summary;
}

}  // namespace

AccountLocalDataRemovalSummary AccountDataRemoval::removeLocalData(ModelContext& context,
                                                                   const QString& accountEmail) {
    context.setAutosaveEnabled(false);
    return rollingBackOnFailure(context, [&] {
        AccountLocalDataRemovalSummary summary;
        context.writeTransaction([&] { summary = remove(context, accountEmail); });
        return summary;
    });
}

}  // namespace orvu
