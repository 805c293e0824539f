#include "orvu_Calendar/Focus/FocusBlockEvents.h"

#include <QtCore/QList>
#include <algorithm>
#include <exception>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Focus/FocusBlockNotificationCenter.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"

namespace orvu {

namespace {

const QLoggingCategory& category() {
    return log::category("FocusBlockEvents");
}

// The timed events of visible calendars starting in [from, to), earliest
// first, without `excludedID` and those `myAccounts` declined. The read goes
// through the start index and keeps the earliest rows, so a crowded calendar
// cannot push the nearest meeting out of the window.
std::vector<FocusTimeCandidate> startingEvents(ModelContext& context, Date from, Date to,
                                               const QSet<QString>& calendarIDs, const QString& excludedID,
                                               const QStringList& myAccounts) {
    using P = Predicate;
    QList<Value> calendars;
    for (const QString& id : calendarIDs) calendars.append(Value(id));
    FetchDescriptor descriptor;
    descriptor.predicate =
        P::field(QStringLiteral("startDate")) >= from && P::field(QStringLiteral("startDate")) < to &&
        P::field(QStringLiteral("isAllDay")) == false && P::field(QStringLiteral("calendarID")).in(calendars);
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    descriptor.indexedBy = {QStringLiteral("startDate")};
    descriptor.fetchLimit = FocusScheduling::kPlanningEventLimit;
    // Only what a conflict is judged by; anything else loads if it is asked for.
    descriptor.propertiesToFetch = {QStringLiteral("id"),           QStringLiteral("title"),
                                    QStringLiteral("startDate"),    QStringLiteral("endDate"),
                                    QStringLiteral("isAllDay"),     QStringLiteral("calendarID"),
                                    QStringLiteral("transparency"), QStringLiteral("attendeesJSON")};
    std::vector<std::shared_ptr<Event>> kept;
    for (auto& event : context.fetch<Event>(descriptor)) {
        if (event->id() == excludedID || event->isDeclinedByCurrentUser(myAccounts)) continue;
        kept.push_back(std::move(event));
    }
    return FocusScheduling::candidates(kept);
}

}  // namespace

void FocusBlockEvents::reconcileNotifications(const QList<FocusBlockNotificationRequest>& requests,
                                              FocusBlockNotificationCenter& center) {
    QSet<QString> wanted;
    for (const FocusBlockNotificationRequest& request : requests) wanted.insert(request.identifier);
    QStringList stale;
    for (const QString& identifier : center.pendingIdentifiers())
        if (FocusBlockNotificationRequest::isFocusBlockIdentifier(identifier) && !wanted.contains(identifier))
            stale.append(identifier);
    if (!stale.isEmpty()) center.removePending(stale);
    for (const FocusBlockNotificationRequest& request : requests) center.add(request);
}

std::optional<FocusBlockEvents::Conflict> FocusBlockEvents::firstConflict(
    const std::vector<FocusTimeCandidate>& candidates, Date from, Date to,
    const QSet<QString>& visibleCalendarIDs) {
    const FocusTimeCandidate* earliest = nullptr;
    for (const FocusTimeCandidate& candidate : candidates) {
        if (candidate.isAllDay || candidate.isDeclined) continue;
        if (candidate.transparency == QStringLiteral("transparent")) continue;
        if (!visibleCalendarIDs.contains(candidate.calendarID)) continue;
        if (candidate.startDate < from || !(candidate.startDate < to)) continue;
        if (!earliest || candidate.startDate < earliest->startDate) earliest = &candidate;
    }
    if (!earliest) return std::nullopt;
    return Conflict{earliest->title, earliest->startDate};
}

FocusBlockEvents::ExtendResult FocusBlockEvents::extend(const QString& eventID, Date requestedEnd,
                                                        ModelContext& context, CalendarRepository& repository,
                                                        const QStringList& myAccounts) {
    std::shared_ptr<Event> event;
    std::vector<FocusTimeCandidate> candidates;
    QSet<QString> visible;
    Date oldEnd;
    try {
        event = storedEvent(context, eventID);
        if (!event || event->isDeleted()) return ExtendResult::unavailable();
        oldEnd = event->endDate();
        if (requestedEnd <= oldEnd) return ExtendResult::extended();
        visible = FocusScheduling::visibleCalendarIDs(context.fetch<Calendar>());
        const Date windowEnd =
            std::min(requestedEnd, oldEnd.addingSeconds(FocusScheduling::kPlanningWindowSeconds));
        if (!visible.isEmpty())
            candidates = startingEvents(context, oldEnd, windowEnd, visible, eventID, myAccounts);
    } catch (const std::exception& error) {
        qCWarning(category()) << "The block could not be read for its extension:" << error.what();
        return ExtendResult::unavailable();
    }
    if (const auto blocker = firstConflict(candidates, oldEnd, requestedEnd, visible))
        return ExtendResult::conflict(blocker->title, blocker->start);

    const Date oldStart = event->startDate();
    event->setStartDate(oldStart);
    event->setEndDate(requestedEnd);
    repository.moveEvent(event, oldStart, oldEnd, QStringLiteral("none"));
    return event->endDate() == requestedEnd ? ExtendResult::extended() : ExtendResult::unavailable();
}

bool FocusBlockEvents::startsBefore(const FocusBlockSnapshot& a, const FocusBlockSnapshot& b) {
    if (a.start != b.start) return a.start < b.start;
    return a.eventID < b.eventID;
}

void FocusBlockEvents::sortSnapshots(std::vector<FocusBlockSnapshot>& snapshots) {
    std::sort(snapshots.begin(), snapshots.end(), startsBefore);
}

void FocusBlockEvents::sortSnapshots(QList<FocusBlockSnapshot>& snapshots) {
    std::sort(snapshots.begin(), snapshots.end(), startsBefore);
}

std::shared_ptr<Event> FocusBlockEvents::storedEvent(ModelContext& context, const QString& eventID) {
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("id")) == eventID;
    descriptor.fetchLimit = 1;
    auto found = context.fetch<Event>(descriptor);
    return found.empty() ? nullptr : found.front();
}

}  // namespace orvu
