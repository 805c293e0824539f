#include "orvu_Calendar/ViewData/CalendarEventReader.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventQueries.h"
#include "OrvuCore/Event/EventTypeVisibilityRules.h"
#include "OrvuCore/Event/LocalSeriesOccurrences.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {
namespace {

CalendarRenderData::BuildOptions buildOptions(const CalendarEventReader::Request& request,
                                              CalendarRenderData::Window window,
                                              QSet<QString> visibleCalendarIDs) {
    CalendarRenderData::BuildOptions options;
    options.window = window;
    options.visibleCalendarIDs = std::move(visibleCalendarIDs);
    options.defaultCalendarID = request.defaultCalendarID;
    options.showsTravel = request.showsTravel;
    options.timeMode = request.timeMode;
    options.accounts = QStringList(request.accounts.begin(), request.accounts.end());
    options.routineSeriesIDs = request.routineSeriesIDs;
    options.calendar = request.calendar;
    options.agenda = request.agenda;
    return options;
}

// The master's snapshot moved to one of its local occurrences. Its timing is
// read-only: the occurrence is not stored, so no gesture may move it.
CalendarRenderEvent occurrenceSnapshot(const CalendarRenderEvent& master,
                                       const LocalSeriesOccurrences::Occurrence& occurrence,
                                       const GregorianCalendar& calendar) {
    CalendarRenderEvent snapshot = master;
    snapshot.id = occurrence.id;
    snapshot.startDate = occurrence.start;
    snapshot.endDate = occurrence.end;
    snapshot.calendarSpanEndDate = occurrence.end;
    if (master.calendarSpanEndDate < master.endDate) {
        // A birthday keeps to the day it starts on.
        const Date nextDay = calendar.adding(CalendarComponent::Day, 1, calendar.startOfDay(occurrence.start))
                                 .value_or(occurrence.end);
        snapshot.calendarSpanEndDate = std::min(nextDay, occurrence.end);
    }
    snapshot.isReadOnlyTiming = true;
    return snapshot;
}

}  // namespace

CalendarEventReader::CalendarEventReader(std::shared_ptr<ModelContainer> container)
    : m_state(std::make_shared<State>()), m_queue(QStringLiteral("app.quillet.orvu.CalendarEventReader")) {
    m_state->container = std::move(container);
}

CalendarEventReader::~CalendarEventReader() = default;

QCoro::Task<CalendarEventReader::Result> CalendarEventReader::read(Request request, qint64 pageSize,
                                                                   CancellationToken cancellation) {
    const quint64 generation = m_state->generation.fetch_add(1) + 1;
    auto job = m_queue.run(
        [state = m_state, request = std::move(request), pageSize, cancellation, generation] {
            auto context = state->container->makeContext();
            Result result = read(*context, request, pageSize, cancellation);
            result.generation = generation;
            return result;
        },
        cancellation);
    co_return co_await std::move(job);
}

QCoro::Task<CalendarEventReader::Result> CalendarEventReader::replacingEvent(CalendarRenderEvent event,
                                                                             Result previous, Request request,
                                                                             CancellationToken cancellation) {
    const quint64 generation = m_state->generation.fetch_add(1) + 1;
    auto job = m_queue.run(
        [event = std::move(event), previous = std::move(previous), request = std::move(request), cancellation,
         generation] {
            Result result = replacing(event, previous, request, cancellation);
            result.generation = generation;
            return result;
        },
        cancellation);
    co_return co_await std::move(job);
}

bool CalendarEventReader::isLatest(const Result& result) const {
    return result.generation == m_state->generation.load();
}

CalendarEventReader::Result CalendarEventReader::read(ModelContext& context, const Request& request,
                                                      qint64 pageSize,
                                                      const CancellationToken& cancellation) {
    cancellation.throwIfCancelled();
    Result result;
    result.window = request.window;

    FetchDescriptor calendars;
    calendars.predicate = Predicate::field(QStringLiteral("isVisible")) == true &&
                          Predicate::field(QStringLiteral("showEvents")) == true;
    QStringList visible;
    for (const auto& calendar : context.fetch<Calendar>(calendars)) {
        const QString googleID = calendar->googleID();
        if (!request.excludedCalendarIDs.contains(googleID)) visible.push_back(googleID);
    }
    result.visibleCalendarCount = visible.size();
    if (visible.isEmpty()) return result;

    // The events that overlap the window, in two walks: those that start
    // before the window and are still running at its start, then those that
    // start inside it. Each walk is ordered by start (then id) and every event
    // of the first starts before every event of the second, so together they
    // are one walk in that order. The second reads through the start index,
    // named because the store would otherwise take the (endDate, startDate)
    // index and go over every later event. The first reads through the
    // (endDate, startDate) index: it goes
    // over the index entries of the events that end after the window's start
    // and reads only the rows of those that began before it (without the
    // index named, the store takes the start index and reads every earlier
    // row). It leaves the calendar test to memory, which keeps the store off
    // the calendar indexes.
    const QSet<QString> visibleSet(visible.begin(), visible.end());
    QList<Value> calendarValues;
    calendarValues.reserve(visible.size());
    for (const auto& id : visible) calendarValues.push_back(id);
    const Date lower = request.window.lower;
    const Date upper = request.window.upper;
    Predicate birthdays = Predicate::all();
    if (!request.showBirthdays)
        birthdays = Predicate::field(QStringLiteral("eventType")).isNull() ||
                    Predicate::field(QStringLiteral("eventType")) != QStringLiteral("birthday");
    const Predicate running = Predicate::field(QStringLiteral("startDate")) < lower &&
                              Predicate::field(QStringLiteral("endDate")) > lower && birthdays;
    auto events =
        fetchEventsByStartDate(context, pageSize,
                               [&running](Date cursor) {
                                   return Predicate::field(QStringLiteral("startDate")) >= cursor && running;
                               },
                               cancellation, {QStringLiteral("endDate"), QStringLiteral("startDate")});
    std::erase_if(events, [&](const std::shared_ptr<Event>& event) {
        return !visibleSet.contains(event->calendarID());
    });
    const Predicate inside = Predicate::field(QStringLiteral("startDate")) < upper &&
                             Predicate::field(QStringLiteral("endDate")) > lower &&
                             Predicate::field(QStringLiteral("calendarID")).in(calendarValues) && birthdays;
    const auto starting = fetchEventsByStartDate(
        context, pageSize,
        [&inside, lower](Date cursor) {
            return Predicate::field(QStringLiteral("startDate")) >= std::max(cursor, lower) && inside;
        },
        cancellation, {QStringLiteral("startDate")});
    events.insert(events.end(), starting.begin(), starting.end());
    result.matchingCount = qint64(events.size());

    const QStringList accounts(request.accounts.begin(), request.accounts.end());
    // The user's addresses resolved once; each guest list read once for the
    // replies and the snapshot.
    const bool filtersReplies = !accounts.isEmpty() && (!request.showDeclined || !request.showPending);
    const std::optional<OwnReplies> ownReplies =
        filtersReplies ? std::optional<OwnReplies>(OwnReplies(accounts)) : std::nullopt;
    const auto shows = [&](const Event& event, const QList<Event::Attendee>& guests) {
        if (EventTypeVisibilityRules::isGoogleTaskMirror(event)) return false;
        if (!request.showBirthdays && event.eventType() == QStringLiteral("birthday")) return false;
        if (ownReplies) {
            const OwnReplies::Of replies = ownReplies->of(event, guests);
            if (!request.showDeclined && replies.declined) return false;
            if (!request.showPending && replies.pending) return false;
        }
        return true;
    };
    std::vector<CalendarRenderEvent> snapshots;
    snapshots.reserve(events.size());
    for (const auto& event : events) {
        cancellation.throwIfCancelled();
        const QList<Event::Attendee> guests = event->attendees();
        if (shows(*event, guests)) snapshots.emplace_back(*event, guests);
    }
    // Series that Google has not expanded yet show their later occurrences
    // from their own rule.
    QHash<QString, std::optional<CalendarRenderEvent>> masters;
    for (const auto& occurrence :
         LocalSeriesOccurrences::within(context, visibleSet, lower, upper, request.calendar, cancellation)) {
        auto found = masters.find(occurrence.master->id());
        if (found == masters.end()) {
            const QList<Event::Attendee> guests = occurrence.master->attendees();
            found = masters.insert(
                occurrence.master->id(),
                shows(*occurrence.master, guests)
                    ? std::optional<CalendarRenderEvent>(std::in_place, *occurrence.master, guests)
                    : std::nullopt);
        }
        if (*found) snapshots.push_back(occurrenceSnapshot(**found, occurrence, request.calendar));
    }
    if (!masters.isEmpty())
        std::stable_sort(snapshots.begin(), snapshots.end(),
                         [](const CalendarRenderEvent& a, const CalendarRenderEvent& b) {
                             return a.startDate < b.startDate;
                         });
    cancellation.throwIfCancelled();
    result.data = CalendarRenderData::build(
        std::move(snapshots),
        buildOptions(request, request.window, QSet<QString>(visible.begin(), visible.end())), cancellation);
    return result;
}

CalendarEventReader::Result CalendarEventReader::replacing(const CalendarRenderEvent& event,
                                                           const Result& previous, const Request& request,
                                                           const CancellationToken& cancellation) {
    cancellation.throwIfCancelled();
    std::vector<CalendarRenderEvent> events;
    events.reserve(previous.data.events.size());
    QSet<QString> calendars;
    for (const auto& snapshot : previous.data.events) {
        events.push_back(snapshot.id == event.id ? event : snapshot);
        calendars.insert(events.back().calendarID);
    }
    Result result;
    result.window = previous.window;
    result.visibleCalendarCount = previous.visibleCalendarCount;
    result.matchingCount = previous.matchingCount;
    result.generation = previous.generation;
    result.data = CalendarRenderData::build(
        std::move(events), buildOptions(request, previous.window, std::move(calendars)), cancellation);
    return result;
}

}  // namespace orvu
