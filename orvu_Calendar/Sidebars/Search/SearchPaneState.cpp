/*
 * Keeps the event search's result sections in step with three inputs: the stored events, the typed
 * query, and the calendar and limit choices. Loads run as a coroutine over a serial queue and end
 * in apply(), which swaps in a new snapshot. From there, as from each change of query, calendars
 * or limits, control goes to refresh(), which matches, builds the sections, fills in descriptions,
 * settles the selection and then signals. The kept matches are positions in the current snapshot,
 * so the two must be replaced together.
 */
#include "orvu_Calendar/Sidebars/Search/SearchPaneState.h"

#include <algorithm>

#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {

// Only subscribes; the first load waits for appear() or a calendar mutation, whichever comes
// first.
SearchPaneState::SearchPaneState(Environment environment, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_reads("SearchPane", m_env.clock, [this] { loadSnapshot(); }),
      m_reader(m_env.reader ? m_env.reader
                            : std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.SearchPane"))) {
    NotificationCenter& center =
        m_env.notifications ? *m_env.notifications : NotificationCenter::defaultCenter();
    m_mutations = center.addObserver(QString::fromLatin1(CalendarRepository::kCalendarDidMutate),
                                     [this](const Notification&) { loadSnapshot(); });
    if (m_env.search)
        m_queryChanges = connect(m_env.search.get(), &InspectorSearchModel::queryChanged, this,
                                 &SearchPaneState::resetLimitsAndRefresh);
    m_now = currentTime();
}

SearchPaneState::~SearchPaneState() {
    disappear();
    // Ends a load in flight in here: it lets go of the store without
    // reaching this object.
    m_lifetime.end();
}

// An injected `now` wins over the clock; with neither, the time is a default Date.
Date SearchPaneState::currentTime() const {
    if (m_env.now) return m_env.now();
    return m_env.clock ? m_env.clock->now() : Date();
}

void SearchPaneState::appear() {
    loadSnapshot();
    // A second appear() while the timer is pending loads again but leaves the first delay running.
    // A finished load doesn't cancel the timer, so its callback checks m_isLoaded itself.
    if (!m_env.clock || m_skeletonTimer) return;
    m_skeletonTimer = m_env.clock->startTimer(kSkeletonDelay, false, [this] {
        m_skeletonTimer.reset();
        if (m_isLoaded || m_showsSkeleton) return;
        m_showsSkeleton = true;
        Q_EMIT skeletonChanged();
    });
}

void SearchPaneState::disappear() {
    if (m_skeletonTimer && m_env.clock) m_env.clock->cancelTimer(*m_skeletonTimer);
    m_skeletonTimer.reset();
}

void SearchPaneState::loadSnapshot() {
    if (!m_env.container) return;
    runLoad(this, m_loads.renew(), m_reader, m_env.container, currentTime(), m_allEvents);
}

// Parameters are taken by value so that the coroutine's frame keeps the queue, the container and
// the previous events alive across each suspension. `self` is a bare pointer and may dangle after
// an await: test `alive` before using it.
QCoro::Task<void> SearchPaneState::runLoad(SearchPaneState* self, Lifetime::Watch alive,
                                           std::shared_ptr<SerialQueue> reader,
                                           std::shared_ptr<ModelContainer> container, Date now,
                                           std::shared_ptr<const std::vector<CalendarSearchEvent>> previous) {
    const CancellationToken& cancellation = alive.token();
    Loaded loaded;
    try {
        // Each awaited task is made in a statement of its own: temporaries
        // inside a co_await expression are not safe with this compiler.
        auto loading =
            CalendarSearchEvent::loadSnapshot(reader, container, now, cancellation, std::move(previous));
        loaded.events = co_await std::move(loading);
        // Cancelled waits end at once: nothing is left waiting for the
        // event loop when the state goes away after it has ended.
        auto linking = reader->run(
            [container] {
                // Only plain ids leave the queue; the context and the links it fetched end inside
                // this job.
                QSet<QString> ids;
                const auto context = container->makeContext();
                for (const auto& link : context->fetch<FocusLink>()) ids.insert(link->eventID());
                return ids;
            },
            cancellation);
        loaded.focusEventIDs = co_await std::move(linking);
    } catch (const CancelledError&) {
        co_return;  // superseded, or the state is going away
    } catch (const std::exception& error) {
        // What is shown stays; the state says it could not read.
        if (alive) self->loadFailed(error);
        co_return;
    }
    if (!alive) co_return;
    self->apply(std::move(loaded));
}

// Signals only when the state turns to failed, so repeated failures emit once.
void SearchPaneState::loadFailed(const std::exception& error) {
    const bool was = m_reads.failed();
    m_reads.recordFailure("Search snapshot", error);
    if (!was) Q_EMIT readFailedChanged();
}

void SearchPaneState::apply(Loaded loaded) {
    // Read before recordSuccess() changes it, to tell at the end whether a failure was cleared.
    const bool failedBefore = m_reads.failed();
    m_reads.recordSuccess();
    m_allEvents = std::make_shared<const std::vector<CalendarSearchEvent>>(std::move(loaded.events));
    m_focusEventIDs = std::move(loaded.focusEventIDs);
    // The kept matches are positions in the snapshot just replaced.
    m_matchedQuery.clear();
    m_matches.clear();
    ++m_appliedLoads;
    if (!m_isLoaded) {
        m_isLoaded = true;
        // Listeners run before refresh(), so they still see the earlier sections here.
        Q_EMIT loadedChanged();
    }
    refresh(false);
    if (failedBefore) Q_EMIT readFailedChanged();
}

void SearchPaneState::refresh(bool resetSelection) {
    // Taken anew on each refresh: an event that ended at 10:00 moves to the past section on a
    // refresh at 10:05, even if only a limit changed.
    m_now = currentTime();
    const QString query = m_env.search ? m_env.search->query() : QString();
    const QString folded = CalendarSearchEvent::normalizedQuery(query);
    if (folded != m_matchedQuery) {
        // With "me" matched, typing "mee" tries only the kept matches, while going back to "me"
        // scans the whole snapshot. The empty check matters because every text contains the empty
        // one, and narrowing from its empty matches would find nothing.
        const bool narrows = !m_matchedQuery.isEmpty() && folded.contains(m_matchedQuery);
        m_triedEvents = folded.isEmpty() ? 0 : narrows ? m_matches.size() : m_allEvents->size();
        m_matches = narrows
                        ? CalendarSearchSections::narrowed(folded, *m_allEvents, m_matchedQuery, m_matches)
                        : CalendarSearchSections::matching(folded, *m_allEvents);
        m_matchedQuery = folded;
    }
    // Calendars and limits are applied here, not in the matches, so changing them needs no new
    // matching.
    m_sections = CalendarSearchSections::make(query, m_now, m_shownCalendarIDs, m_upcomingLimit, m_pastLimit,
                                              m_env.calendar, *m_allEvents, m_matches);
    // make() builds rows without descriptions, so they are read again each time, before
    // sectionsChanged.
    readDescriptions();
    if (m_env.search) {
        const auto rows = m_sections.allRows();
        const auto selected = m_env.search->selectedID();
        const bool listed =
            selected && std::any_of(rows.begin(), rows.end(), [&](const CalendarSearchRow* row) {
                return row->event.eventID == *selected;
            });
        // A selection survives a reload or a raised limit while its row is listed; otherwise the
        // first row takes over, or none when nothing is listed.
        if (resetSelection || !listed)
            m_env.search->setSelectedID(rows.empty() ? std::nullopt
                                                     : std::optional<QString>(rows.front()->event.eventID));
    }
    Q_EMIT sectionsChanged();
}

void SearchPaneState::readDescriptions() {
    if (!m_env.container) return;
    std::vector<CalendarSearchRow*> rows;
    QStringList ids;
    for (auto* days : {&m_sections.upcoming, &m_sections.past})
        for (auto& day : *days)
            for (auto& row : day.rows)
                if (row.match == CalendarSearchMatch::notes) {
                    // These pointers reach into m_sections, whose vectors must not change until
                    // the last loop is done. Gathering them first lets one read serve all the
                    // rows.
                    rows.push_back(&row);
                    ids.append(row.event.eventID);
                }
    if (rows.empty()) return;
    QHash<QString, QString> descriptions;
    try {
        descriptions = CalendarSearchEvent::storedDescriptions(*m_env.container, ids);
    } catch (const std::exception&) {
        // Without its description a row shows no notes line.
        return;
    }
    for (CalendarSearchRow* row : rows) {
        const auto found = descriptions.constFind(row->event.eventID);
        // An id the store didn't return leaves its row without a description.
        if (found != descriptions.constEnd()) row->eventDescription = *found;
    }
}

void SearchPaneState::resetLimitsAndRefresh() {
    // Set directly rather than through the setters, which would each refresh and signal on their
    // own.
    m_upcomingLimit = kUpcomingLimit;
    m_pastLimit = kPastLimit;
    refresh(true);
}

void SearchPaneState::setShownCalendarIDs(std::optional<QSet<QString>> ids) {
    if (ids == m_shownCalendarIDs) return;
    m_shownCalendarIDs = std::move(ids);
    refresh(false);
}

void SearchPaneState::setUpcomingLimit(qint64 limit) {
    if (limit == m_upcomingLimit) return;
    // Stored as given; make() counts a negative limit as 0.
    m_upcomingLimit = limit;
    refresh(false);
}

void SearchPaneState::setPastLimit(qint64 limit) {
    if (limit == m_pastLimit) return;
    m_pastLimit = limit;
    refresh(false);
}

}  // namespace orvu
