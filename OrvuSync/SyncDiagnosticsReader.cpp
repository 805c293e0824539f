/*
 * Turns the stored calendars of one account into diagnostics rows, reading through the context it
 * is given. The entry point prepares a single reply classifier from the connected addresses, then
 * builds the rows one by one. A row takes its counts from one call, its date bounds from two
 * single-row fetches and its reply counts from the events whose guest text could match. The
 * checkpoint comes last and is looked up for a calendar without events too.
 */
#include "OrvuSync/SyncDiagnosticsReader.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventTypeVisibilityRules.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {

namespace {

using P = Predicate;

// With no checkpoint under this id the row keeps its defaults: no token and no last success.
void fillCheckpoint(ModelContext& context, SyncDiagnosticsRow& row, const QString& accountEmail) {
    FetchDescriptor checkpointLookup{P::field("id") ==
                                     CalendarSyncCheckpoint::makeID(row.calendarID, accountEmail)};
    checkpointLookup.fetchLimit = 1;
    const auto checkpoints = context.fetch<CalendarSyncCheckpoint>(checkpointLookup);
    if (!checkpoints.empty()) {
        const auto token = checkpoints.front()->committedSyncToken();
        row.hasSyncToken = token && !token->isEmpty();
        row.lastSuccessfulSyncAt = checkpoints.front()->lastSuccessfulSyncAt();
    }
}

SyncDiagnosticsRow rowFor(ModelContext& context, const Calendar& calendar, const QString& accountEmail,
                          const OwnReplies& ownReplies) {
    SyncDiagnosticsRow row;
    row.calendarID = calendar.googleID();
    row.accountEmail = accountEmail;
    row.name = calendar.name();
    row.isSynced = calendar.isVisible() && calendar.showEvents();
    row.accessRole = calendar.accessRole();

    // Counts and bounds come from the store, the counts in one read of the
    // calendar's rows; only events whose guest list names a reply of
    // interest are read.
    const Predicate inCalendar = P::field("calendarID") == row.calendarID;
    // The total comes first, then one count per extra predicate in the order given, so the indexes
    // below must change together with this list.
    const std::vector<qint64> counts = context.fetchCounts<Event>(
        inCalendar, {P::field("isAllDay") == true,
                     P::field("eventDescription")
                         .contains(QLatin1String(EventTypeVisibilityRules::kGoogleTaskLinkText))});
    row.storedEventCount = counts[0];
    // Returning here keeps `boundary` from calling front() on an empty result. The range stays
    // absent and the other counts stay zero.
    if (row.storedEventCount == 0) {
        fillCheckpoint(context, row, accountEmail);
        return row;
    }
    row.allDayCount = counts[1];
    row.taskMirrorCount = counts[2];
    // Reads the first event in the given order. For starts on 3, 9 and 14 May the forward sort
    // yields 3 May and the reverse sort 14 May.
    const auto boundary = [&](SortDescriptor order) {
        FetchDescriptor descriptor{inCalendar};
        descriptor.sortBy = {std::move(order)};
        descriptor.fetchLimit = 1;
        descriptor.propertiesToFetch = {QStringLiteral("startDate")};
        return context.fetch<Event>(descriptor).front()->startDate();
    };
    row.startDateRange = SyncDiagnosticsRow::ClosedDateRange{boundary(SortDescriptor::forward("startDate")),
                                                             boundary(SortDescriptor::reverse("startDate"))};
    // A reply is stored verbatim in the guest list's JSON, so an event whose
    // text lacks it cannot carry it. The replies are told from the guest list
    // (and, for the entry of the calendar itself, from the calendar's role).
    FetchDescriptor withReplies{inCalendar &&
                                (P::field("attendeesJSON").contains(QStringLiteral("needsAction")) ||
                                 P::field("attendeesJSON").contains(QStringLiteral("declined")))};
    withReplies.propertiesToFetch = {QStringLiteral("attendeesJSON"), QStringLiteral("calendar")};
    const auto replies = context.fetch<Event>(withReplies);
    for (const auto& event : replies) {
        // Another guest's "declined" passes the text filter as well, so a fetched event counts
        // only once the classifier finds the reply to be the user's own.
        const OwnReplies::Of own = ownReplies.of(*event);
        if (own.pending) ++row.hiddenPendingCount;
        if (own.declined) ++row.hiddenDeclinedCount;
    }

    fillCheckpoint(context, row, accountEmail);
    return row;
}

}  // namespace

QList<SyncDiagnosticsRow> SyncDiagnosticsReader::rows(ModelContext& context, const QString& accountEmail,
                                                      const QSet<QString>& connectedAccounts) {
    // A QSet has no fixed iteration order; sorting hands the classifier the same list on every
    // run.
    QStringList myAccounts(connectedAccounts.begin(), connectedAccounts.end());
    myAccounts.sort();
    const OwnReplies ownReplies(myAccounts);
    QList<SyncDiagnosticsRow> rows;
    for (const auto& calendar : context.fetch<Calendar>({P::field("accountEmail") == accountEmail}))
        rows.append(rowFor(context, *calendar, accountEmail, ownReplies));
    return rows;
}

}  // namespace orvu
