// The store reads that give the title model its context: the events around
// the blocks, the open tasks and the titles of recent focus blocks.

#include <QtCore/QSet>
#include <algorithm>
#include <exception>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Focus/Titles/FocusTimeTitle.h"

namespace orvu {

namespace {

constexpr qint64 kEventLimit = 1000;
// Bounds how many tasks are loaded. The cut to kMaximumTasks comes later, after hidden lists are
// dropped and the rest is sorted.
constexpr qint64 kTaskLimit = 1000;
constexpr qsizetype kMaximumTasks = 15;
// Larger than kMaximumRecentTitles because repeated and default titles use up rows: 30 past blocks
// that share one title yield a single entry.
constexpr qint64 kPastFocusEventLimit = 30;
constexpr qsizetype kMaximumRecentTitles = 5;
const QString kDefaultBlockTitle = QStringLiteral("Focus Time Block");

// Only the user's own answer counts. An event without attendees, or one that only others declined,
// is kept.
bool declinedBySelf(const Event& event) {
    for (const EventAttendee& attendee : event.attendees())
        if (attendee.isSelf == true && attendee.responseStatus == QStringLiteral("declined")) return true;
    return false;
}

// An event without a calendar counts as shown; otherwise the calendar must be visible and also set
// to show events.
bool onShownCalendar(const Event& event) {
    const std::shared_ptr<Calendar> calendar = event.calendar();
    return !calendar || (calendar->isVisible() && calendar->showEvents());
}

// The candidate's isDeclined is not set here, because surroundingEvents() has already dropped the
// events the user declined.
FocusTimeCandidate candidateOf(const Event& event) {
    FocusTimeCandidate candidate;
    candidate.title = event.title();
    candidate.startDate = event.startDate();
    candidate.endDate = event.endDate();
    candidate.isAllDay = event.isAllDay();
    candidate.calendarID = event.calendarID();
    candidate.transparency = event.transparency();
    return candidate;
}

}  // namespace

std::vector<FocusTimeCandidate> FocusTimeTitle::surroundingEvents(const FocusTimeRange& window,
                                                                  ModelContext& context) {
    std::vector<FocusTimeCandidate> events;
    try {
        using P = Predicate;
        FetchDescriptor descriptor;
        // Tests for overlap, not containment, with both ends strict. For a window starting Monday
        // 00:00, an event from Sunday 23:30 to Monday 00:30 is fetched, while one ending exactly
        // at 00:00 is not.
        descriptor.predicate = P::field(QStringLiteral("endDate")) > window.lower &&
                               P::field(QStringLiteral("startDate")) < window.upper &&
                               P::field(QStringLiteral("isAllDay")) == false;
        descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
        descriptor.fetchLimit = kEventLimit;
        for (const auto& event : context.fetch<Event>(descriptor)) {
            if (!onShownCalendar(*event) || declinedBySelf(*event)) continue;
            events.push_back(candidateOf(*event));
        }
    } catch (const std::exception&) {
        // Events gathered before the failure are dropped too, so the prompt is never built on part
        // of the window.
        events.clear();
    }
    return events;
}

QStringList FocusTimeTitle::openTaskTitles(ModelContext& context) {
    QSet<QString> hiddenLists;
    try {
        for (const auto& list : context.fetch<TaskList>())
            if (!list->showsTasks()) hiddenLists.insert(list->googleID());
    } catch (const std::exception&) {
        // When the lists cannot be read, none counts as hidden and the tasks of all lists are
        // considered.
        hiddenLists.clear();
    }
    std::vector<std::shared_ptr<TaskItem>> tasks;
    try {
        using P = Predicate;
        FetchDescriptor descriptor;
        descriptor.predicate =
            P::field(QStringLiteral("isDeleted")) == false && P::field(QStringLiteral("isHidden")) == false &&
            P::field(QStringLiteral("status")) != QString::fromLatin1(TaskItem::kStatusCompleted);
        descriptor.fetchLimit = kTaskLimit;
        for (auto& task : context.fetch<TaskItem>(descriptor))
            if (!hiddenLists.contains(task->taskListGoogleID())) tasks.push_back(std::move(task));
    } catch (const std::exception&) {
        tasks.clear();
    }
    // Undated tasks come after every dated one.
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) {
        const std::optional<Date> dueA = a->due();
        const std::optional<Date> dueB = b->due();
        // Due dates decide first, and equal ones, including two missing ones, fall through to the
        // title. Tasks due Friday, due Monday and undated come out as Monday, Friday, undated.
        // Comparing titles by code point gives the same order in every locale.
        if (dueA != dueB) {
            if (!dueA) return false;
            if (!dueB) return true;
            return *dueA < *dueB;
        }
        return text::codePointLess(a->title(), b->title());
    });
    QStringList titles;
    for (const auto& task : tasks) {
        if (titles.size() == kMaximumTasks) break;
        titles << task->title();
    }
    return titles;
}

QStringList FocusTimeTitle::recentFocusTitles(ModelContext& context) {
    // Reads the real time, so a caller with its own clock must pass its moment to the other
    // overload.
    return recentFocusTitles(context, makeSystemClock()->now());
}

// Works in two steps: the links give the ids of events that are focus blocks, then those events
// are fetched newest first. Without links there is nothing to look up, and the second fetch is
// skipped.
QStringList FocusTimeTitle::recentFocusTitles(ModelContext& context, Date now) {
    QList<Value> eventIDs;
    try {
        for (const auto& link : context.fetch<FocusLink>()) eventIDs.append(Value(link->eventID()));
    } catch (const std::exception&) {
        eventIDs.clear();
    }
    if (eventIDs.isEmpty()) return {};
    QStringList titles;
    try {
        using P = Predicate;
        FetchDescriptor descriptor;
        // The comparison is strict, so a block starting exactly at `now` is not yet recent.
        descriptor.predicate =
            P::field(QStringLiteral("id")).in(eventIDs) && P::field(QStringLiteral("startDate")) < now;
        descriptor.sortBy = {SortDescriptor::reverse(QStringLiteral("startDate"))};
        descriptor.fetchLimit = kPastFocusEventLimit;
        for (const auto& event : context.fetch<Event>(descriptor)) {
            const QString title = event->title();
            // The default title names no topic to reuse. Duplicates are found by exact text, so
            // titles that differ only in letter case both stay.
            if (title == kDefaultBlockTitle || titles.contains(title)) continue;
            titles << title;
            if (titles.size() == kMaximumRecentTitles) break;
        }
    } catch (const std::exception&) {
        titles.clear();
    }
    return titles;
}

}  // namespace orvu
