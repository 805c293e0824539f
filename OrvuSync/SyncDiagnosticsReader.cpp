#include "OrvuSync/SyncDiagnosticsReader.h"

#include <QtCore/QStringList>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventTypeVisibilityRules.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {

namespace {

using P = Predicate;

SyncDiagnosticsRow rowFor(ModelContext& context, const Calendar& calendar, const QString& accountEmail,
                          const QStringList& myAccounts) {
    SyncDiagnosticsRow row;
    row.calendarID = calendar.googleID();
    row.accountEmail = accountEmail;
    row.name = calendar.name();
    row.isSynced = calendar.isVisible() && calendar.showEvents();
    row.accessRole = calendar.accessRole();

    const auto events = context.fetch<Event>({P::field("calendarID") == row.calendarID});
    row.storedEventCount = static_cast<qint64>(events.size());
    for (const auto& event : events) {
        const Date start = event->startDate();
        if (!row.startDateRange)
            row.startDateRange = SyncDiagnosticsRow::ClosedDateRange{start, start};
        else {
            row.startDateRange->lowerBound = std::min(row.startDateRange->lowerBound, start);
            row.startDateRange->upperBound = std::max(row.startDateRange->upperBound, start);
        }
        if (event->isAllDay()) ++row.allDayCount;
        if (event->isPendingInvitation(myAccounts)) ++row.hiddenPendingCount;
        if (event->isDeclinedByCurrentUser(myAccounts)) ++row.hiddenDeclinedCount;
        if (EventTypeVisibilityRules::isGoogleTaskMirror(*event)) ++row.taskMirrorCount;
    }

    FetchDescriptor checkpointLookup{P::field("id") ==
                                     CalendarSyncCheckpoint::makeID(row.calendarID, accountEmail)};
    checkpointLookup.fetchLimit = 1;
    const auto checkpoints = context.fetch<CalendarSyncCheckpoint>(checkpointLookup);
    if (!checkpoints.empty()) {
        const auto token = checkpoints.front()->committedSyncToken();
        row.hasSyncToken = token && !token->isEmpty();
        row.lastSuccessfulSyncAt = checkpoints.front()->lastSuccessfulSyncAt();
    }
    return row;
}

}  // namespace

QList<SyncDiagnosticsRow> SyncDiagnosticsReader::rows(ModelContext& context, const QString& accountEmail,
                                                      const QSet<QString>& connectedAccounts) {
    QStringList myAccounts(connectedAccounts.begin(), connectedAccounts.end());
    myAccounts.sort();
    QList<SyncDiagnosticsRow> rows;
    for (const auto& calendar : context.fetch<Calendar>({P::field("accountEmail") == accountEmail}))
        rows.append(rowFor(context, *calendar, accountEmail, myAccounts));
    return rows;
}

}  // namespace orvu
