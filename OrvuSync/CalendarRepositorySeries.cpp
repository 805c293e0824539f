/*
 * Finds the stored events of one series and obtains its master, from the store or from Google.
 * fetchSeriesEvents is the shared read: it goes by day rows when SeriesDayRows gives the event an
 * id, and by the series' Google id otherwise; seriesEvents wraps it with a fixed list of fields.
 * loadSeriesMaster tries the store first and, when the master is absent or incomplete, fetches it,
 * merges or inserts it, saves and checks the result. It suspends once, at the Google request, so
 * it then tests the repository's lifetime and looks an occurrence's master up anew.
 */
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarRepositorySeriesFetch.h"
#include "OrvuSync/ConferenceLinkPattern.h"
#include "OrvuSync/EventMergeContext.h"
#include "OrvuSync/GoogleEventDateReaders.h"
#include "OrvuSync/GoogleEventFieldMapping.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "OrvuSync/RepositoryWriteSupport.h"

namespace orvu {

namespace {

// An incomplete master makes loadSeriesMaster ask Google although a row is stored. Recurrence
// lines that are present but empty still pass, since only their presence is tested.
bool isComplete(const Event& master) {
    return master.recurrenceLinesJSON().has_value() && !master.requiresGoogleEventTypeMetadataHydration();
}

// The event's series id: its recurringEventID when it names one, else its
// own Google id when it is a master; none otherwise.
std::optional<QString> seriesIdentifier(const Event& event) {
    const QString recurring = event.recurringEventID().value_or(QString());
    if (!recurring.isEmpty()) return recurring;
    // isRecurring is not consulted, so a single event with a Google id passes too; its series is
    // then whichever rows carry that id.
    if (!event.googleEventID().isEmpty()) return event.googleEventID();
    return std::nullopt;
}

}  // namespace

std::shared_ptr<Event> CalendarRepository::storedSeriesMaster(const Event& event) {
    const QString recurring = event.recurringEventID().value_or(QString());
    // An event without a recurringEventID gets null even when it is itself the master; callers
    // cover that case themselves.
    if (recurring.isEmpty()) return nullptr;
    return writes::firstStored<Event>(*m_modelContext, Predicate::field("calendarID") == event.calendarID() &&
                                                           Predicate::field("googleEventID") == recurring);
}

QList<std::shared_ptr<Event>> series::fetchSeriesEvents(ModelContext& context, const Event& event,
                                                        const std::vector<QString>& fields) {
    QList<std::shared_ptr<Event>> events;
    if (const std::optional<QString> rows = SeriesDayRows::seriesID(event)) {
        // The series' rows are its occurrences; the fields that tell one are read with them.
        std::vector<QString> reading = fields;
        // An empty list asks for every field, so it stays empty: adding these names would narrow
        // the read to them alone.
        if (!reading.empty())
            for (const char* name :
                 {"googleEventID", "recurringEventID", "recurrenceRule", "recurrenceLinesJSON"})
                if (std::find(reading.begin(), reading.end(), QLatin1String(name)) == reading.end())
                    reading.push_back(QString::fromLatin1(name));
        try {
            FetchDescriptor descriptor;
            descriptor.predicate = SeriesDayRows::candidates(event.calendarID(), *rows);
            descriptor.propertiesToFetch = reading;
            // The predicate gives only candidates. Each row's own series id is worked out and
            // compared, which drops rows of other series.
            for (auto& row : context.fetch<Event>(descriptor))
                if (SeriesDayRows::seriesID(*row) == rows) events.append(std::move(row));
        } catch (const std::exception&) {
            // Rows may already have been appended when something throws; clearing them keeps the
            // result all or nothing, so no caller acts on part of a series.
            events.clear();
        }
        return events;
    }
    const std::optional<QString> series = seriesIdentifier(event);
    if (!series) return events;
    try {
        FetchDescriptor descriptor;
        // Each branch names the calendar so that both are answered from the
        // (calendarID, googleEventID) and (calendarID, recurringEventID) indexes.
        descriptor.predicate = (Predicate::field("calendarID") == event.calendarID() &&
                                Predicate::field("googleEventID") == *series) ||
                               (Predicate::field("calendarID") == event.calendarID() &&
                                Predicate::field("recurringEventID") == *series);
        descriptor.propertiesToFetch = fields;
        auto rows = context.fetch<Event>(descriptor);
        events.reserve(static_cast<qsizetype>(rows.size()));
        for (auto& row : rows) events.append(std::move(row));
    } catch (const std::exception&) {
        events.clear();
    }
    return events;
}

QList<std::shared_ptr<Event>> CalendarRepository::seriesEvents(const Event& event,
                                                               const std::vector<QString>& alsoReading) {
    // What the callers go through a series by; a read of any other field
    // takes it for every event of the series in one statement.
    static const std::vector<QString> browsed = {QStringLiteral("id"),
                                                 QStringLiteral("googleEventID"),
                                                 QStringLiteral("recurringEventID"),
                                                 QStringLiteral("startDate"),
                                                 QStringLiteral("endDate"),
                                                 QStringLiteral("originalStartTimeJSON")};
    if (alsoReading.empty()) return series::fetchSeriesEvents(*m_modelContext, event, browsed);
    std::vector<QString> fields = browsed;
    // Names already listed are skipped: asking for startDate and colorID adds only colorID, making
    // seven fields of six.
    for (const QString& field : alsoReading)
        if (std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
    return series::fetchSeriesEvents(*m_modelContext, event, fields);
}

QCoro::Task<std::shared_ptr<Event>> CalendarRepository::loadSeriesMaster(std::shared_ptr<Event> event) {
    QString series;
    std::shared_ptr<Event> candidate;
    const bool isOccurrence = !event->recurringEventID().value_or(QString()).isEmpty();
    if (isOccurrence) {
        series = *event->recurringEventID();
        candidate = storedSeriesMaster(*event);
    } else if (event->isRecurring() && !event->googleEventID().isEmpty()) {
        series = event->googleEventID();
        candidate = event;
    } else {
        co_return std::shared_ptr<Event>();
    }
    // A complete stored master ends the work here, before any request is made.
    if (candidate && isComplete(*candidate)) co_return candidate;

    const QString calendarID = event->calendarID();
    // Taken before the wait, so that the test after it can tell whether the repository still
    // exists before its members are used again.
    const Lifetime::Watch alive = m_lifetime.watch();
    std::optional<GoogleEvent> fetched;
    try {
        auto service = calendarService(accountEmail(*event));
        auto fetch = service->fetchEvent(series, calendarID, alive.token());
        fetched = co_await std::move(fetch);
    } catch (const std::exception&) {
        // A failed request gives the same null as an event that has no series; callers decide what
        // to tell the user.
        co_return std::shared_ptr<Event>();
    }
    if (!alive || !fetched->start) co_return std::shared_ptr<Event>();
    // The store may have moved while Google answered: look again.
    if (isOccurrence) candidate = storedSeriesMaster(*event);

    static const ConferenceLinkPattern links;
    const GoogleEventDateReaders readers = GoogleEventDateReaders::standard(TimeZone::current());
    const Date now = m_clock->now();
    const GoogleEventTiming timing = GoogleEventTiming::of(*fetched, readers, now);
    if (candidate) {
        applyGoogleEvent(*candidate, *fetched, timing, readers, links);
    } else {
        const PendingDeletionTombstones tombstones(m_defaults, m_clock);
        // A master whose deletion is still pending must not come back through this fetch. Only the
        // insert is guarded; a row still stored is updated in place.
        if (tombstones.hasPendingDeletionTombstone(fetched->id, calendarID))
            co_return std::shared_ptr<Event>();
        EventMergeContext merge;
        merge.calendarID = calendarID;
        merge.accountEmail = accountEmail(*event);
        merge.now = now;
        // The context holds plain pointers to readers and links, so both must outlive the call
        // that builds the row.
        merge.readers = &readers;
        merge.links = &links;
        m_modelContext->insert(
            makeFetchedEventRow(*fetched, Event::compoundID(calendarID, fetched->id), timing, merge));
    }
    saveChanges();
    // A newly inserted master is reached only by this lookup, because candidate stays null on that
    // path. An event that is its own master is simply the candidate.
    const std::shared_ptr<Event> master = isOccurrence ? storedSeriesMaster(*event) : candidate;
    // The row may have been deleted during the wait, or still be incomplete after the merge;
    // either way the caller gets null rather than a master it cannot use.
    co_return master && !master->isDeleted() && isComplete(*master) ? master : std::shared_ptr<Event>();
}

}  // namespace orvu
