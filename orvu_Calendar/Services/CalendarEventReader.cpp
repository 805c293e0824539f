#include "orvu_Calendar/Services/CalendarEventReader.h"

#include <QtCore/QStringList>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventQueries.h"
#include "OrvuCore/Event/EventTypeVisibilityRules.h"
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
    return options;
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
    auto job =
        m_queue.run([state = m_state, request = std::move(request), pageSize, cancellation, generation] {
            auto context = state->container->makeContext();
            Result result = read(*context, request, pageSize, cancellation);
            result.generation = generation;
            return result;
        });
    co_return co_await std::move(job);
}

QCoro::Task<CalendarEventReader::Result> CalendarEventReader::replacingEvent(CalendarRenderEvent event,
                                                                             Result previous, Request request,
                                                                             CancellationToken cancellation) {
    const quint64 generation = m_state->generation.fetch_add(1) + 1;
    auto job = m_queue.run([event = std::move(event), previous = std::move(previous),
                            request = std::move(request), cancellation, generation] {
        Result result = replacing(event, previous, request, cancellation);
        result.generation = generation;
        return result;
    });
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
    std::vector<CalendarRenderEvent> snapshots;
    snapshots.reserve(events.size());
    for (const auto& event : events) {
        cancellation.throwIfCancelled();
        if (EventTypeVisibilityRules::isGoogleTaskMirror(*event)) continue;
        const QList<Event::Attendee> guests = event->attendees();
        if (ownReplies) {
            const OwnReplies::Of replies = ownReplies->of(*event, guests);
            if (!request.showDeclined && replies.declined) continue;
            if (!request.showPending && replies.pending) continue;
        }
        snapshots.emplace_back(*event, guests);
    }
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
