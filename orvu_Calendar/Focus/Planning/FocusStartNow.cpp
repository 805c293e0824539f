/*
 * Plans a focus session that begins right now and reads the stored data such planning needs.
 * planningData fetches calendars and events, candidates turns events into plain values, and
 * nextBusyStart picks the first later start that blocks time. startNowPlan then ends the session
 * at that start if it comes too soon. Apart from the store read and the log, the functions share
 * no state and work on what they are passed.
 */
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"

namespace orvu {

namespace {

// Seconds since 1970 cut down to the whole minute (2001's reference date
// lies on a whole minute, so either epoch gives the same instant).
Date wholeMinute(Date date) {
    // Flooring moves an instant back, never forward: 125.7 seconds becomes 120.
    return Date::fromUnixSeconds(std::floor(date.unixSeconds() / 60.0) * 60.0);
}

}  // namespace

int FocusScheduling::preferredMinutes(PomodoroMode mode) {
    return PomodoroModes::focusMinutes(mode);
}

FocusScheduling::StartNowPlan FocusScheduling::startNowPlan(Date now, int sessionMinutes,
                                                            std::optional<Date> nextBusyStart) {
    // With now at 10:03:40, 25 minutes and a busy start at 10:20:30, the block runs from 10:03 to
    // 10:20 and the session is 17 minutes. A busy start at 10:08 leaves 300 seconds, so there is
    // no range, yet the session is still 5 minutes.
    const Date start = wholeMinute(now);
    Date end = start.addingSeconds(60.0 * std::max(sessionMinutes, 1));
    if (nextBusyStart) end = std::min(end, wholeMinute(*nextBusyStart));
    // A busy start in the current minute or earlier would give a zero or negative span, which is
    // held at zero here and becomes a one-minute session below.
    const double span = std::max(end.secondsSince(start), 0.0);
    StartNowPlan plan;
    if (span >= kShortestBlockSeconds) plan.range = FocusTimeRange{start, end};
    plan.sessionMinutes = std::max(static_cast<int>(span / 60.0), 1);
    return plan;
}

std::optional<Date> FocusScheduling::nextBusyStart(Date after,
                                                   const std::vector<FocusTimeCandidate>& candidates,
                                                   const QSet<QString>& visibleCalendarIDs) {
    std::optional<Date> earliest;
    for (const FocusTimeCandidate& candidate : candidates) {
        // An event starting exactly at the given instant is passed over too, just like one already
        // under way.
        if (candidate.isAllDay || candidate.startDate <= after) continue;
        if (candidate.transparency == QStringLiteral("transparent")) continue;
        if (!visibleCalendarIDs.contains(candidate.calendarID)) continue;
        // The whole list is scanned, so candidates may come in any order.
        if (!earliest || candidate.startDate < *earliest) earliest = candidate.startDate;
    }
    return earliest;
}

std::vector<FocusTimeCandidate> FocusScheduling::candidates(
    const std::vector<std::shared_ptr<Event>>& events) {
    std::vector<FocusTimeCandidate> result;
    result.reserve(events.size());
    // The declined flag is fixed at false, so declined events have to be dropped beforehand, as
    // planningData does.
    for (const auto& event : events)
        result.push_back({event->title(), event->startDate(), event->endDate(), event->isAllDay(),
                          event->calendarID(), event->transparency(), false});
    return result;
}

std::vector<FocusTimeCandidate> FocusScheduling::candidates(const std::vector<CalendarRenderEvent>& events,
                                                            const QStringList& accountEmails) {
    // Built once, because the same address set serves every event in the loop.
    const QSet<QString> own = OrvuTileStateResolver::ownAddresses(accountEmails);
    std::vector<FocusTimeCandidate> result;
    result.reserve(events.size());
    for (const CalendarRenderEvent& event : events) {
        const bool declined = event.tilePresentation().tileState(false, own, false) == TileState::declined;
        result.push_back({event.title, event.startDate, event.endDate, event.isAllDay, event.calendarID,
                          event.transparency, declined});
    }
    return result;
}

QSet<QString> FocusScheduling::visibleCalendarIDs(const std::vector<std::shared_ptr<Calendar>>& calendars) {
    QSet<QString> visible;
    for (const auto& calendar : calendars)
        if (calendar->isVisible() && calendar->showEvents()) visible.insert(calendar->googleID());
    return visible;
}

FocusScheduling::PlanningData FocusScheduling::planningData(ModelContext& context, Date now,
                                                            const std::optional<QString>& excludingEventID,
                                                            const QStringList& myAccounts) {
    PlanningData data;
    // Each read has its own try block, so a failure with the calendars does not stop the events
    // from loading. The visible set is then empty, and nextBusyStart finds nothing busy.
    try {
        data.calendars = context.fetch<Calendar>();
    } catch (const std::exception& error) {
        qCWarning(log::category("FocusScheduling")) << "Calendars could not be read:" << error.what();
    }
    data.visibleCalendarIDs = visibleCalendarIDs(data.calendars);
    try {
        using P = Predicate;
        FetchDescriptor descriptor;
        // This is a strict overlap test: an event ending exactly at now, or starting exactly at
        // the end of the window, is left out, while one already under way is kept.
        descriptor.predicate =
            P::field(QStringLiteral("endDate")) > now &&
            P::field(QStringLiteral("startDate")) < now.addingSeconds(kPlanningWindowSeconds) &&
            P::field(QStringLiteral("isAllDay")) == false;
        // The limit keeps the nearest events: the one right after a gap must
        // never be the one cut off.
        descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate")),
                             SortDescriptor::forward(QStringLiteral("id"))};
        // The limit applies before the two checks in the loop, so the result can hold fewer events
        // than the limit even when more are stored.
        descriptor.fetchLimit = kPlanningEventLimit;
        for (auto& event : context.fetch<Event>(descriptor)) {
            // Leaving out one event lets an existing block be planned again without its own
            // current time standing in the way.
            if (excludingEventID && event->id() == *excludingEventID) continue;
            if (event->isDeclinedByCurrentUser(myAccounts)) continue;
            data.events.push_back(std::move(event));
        }
    } catch (const std::exception& error) {
        qCWarning(log::category("FocusScheduling")) << "Events could not be read:" << error.what();
    }
    return data;
}

}  // namespace orvu
