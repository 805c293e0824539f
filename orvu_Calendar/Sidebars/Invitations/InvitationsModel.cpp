/*
 * Keeps the lists of upcoming and ignored invitations in two stages. startLoad, which is
 * debounced, leads to runLoad, which may first backfill through the sync actor and then queries
 * candidate ids on the reader queue; apply looks these up in the main context and stores the
 * events and calendars. refreshFilter, which is throttled, leads to rebuildLists, which sorts the
 * stored events into the two lists by the ignored keys and responded ids of that moment and emits
 * listsChanged. Ignoring an invitation therefore needs only the second stage. m_load belongs to
 * the newest load, and starting another cancels it.
 */
#include "orvu_Calendar/Sidebars/Invitations/InvitationsModel.h"

#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Preferences/RespondedInvitationsStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/NeedsActionBackfill.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "OrvuSync/SyncActor.h"
#include "orvu_Calendar/Services/IgnoredInvitations.h"
#include "orvu_Calendar/Sidebars/Invitations/ApplicationActivity.h"

namespace orvu {

namespace {

const QString kSyncFinished = QStringLiteral("orvu.syncFinished");

// The part of the throttle window still to wait, or zero when nothing ran yet or the window has
// passed. With a window of 500 ms and a last run 200 ms ago it is 300 ms. The cast drops fractions
// of a millisecond, so a smaller remainder counts as zero.
template <typename Duration>
Clock::Duration remainingOf(const std::optional<Clock::Duration>& last, const Clock& clock, Duration window) {
    if (!last) return Clock::Duration::zero();
    const Clock::Duration elapsed = clock.monotonicNow() - *last;
    if (elapsed >= window) return Clock::Duration::zero();
    return std::chrono::duration_cast<std::chrono::milliseconds>(window - elapsed);
}

}  // namespace

// Sets up the observers but starts no load; that waits for appear or for one of the two
// notifications.
InvitationsModel::InvitationsModel(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_deps(std::move(dependencies)),
      m_reader(m_deps.reader
                   ? m_deps.reader
                   : std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.Invitations"))) {
    // isActive dereferences the activity without a check, so one must exist before anything below
    // can ask for it. m_ownActivity owns the substitute, while m_deps.activity just points to it.
    if (!m_deps.activity) {
        m_ownActivity = std::make_unique<ApplicationActivity>();
        m_deps.activity = m_ownActivity.get();
    }
    // The stored keys are read once. From here on m_ignoredKeys is the working copy, and
    // storeIgnored writes it back whole.
    if (m_deps.defaults) m_ignoredKeys = IgnoredInvitations::read(*m_deps.defaults);
    NotificationCenter& center = m_deps.center ? *m_deps.center : NotificationCenter::defaultCenter();
    auto reloadOrDefer = [this](const Notification&) {
        if (!isActive()) {
            m_deferred = true;
            return;
        }
        m_deferred = false;
        startLoad();
    };
    m_tokens.push_back(center.addObserver(kSyncFinished, reloadOrDefer));
    m_tokens.push_back(
        center.addObserver(QString::fromLatin1(CalendarRepository::kCalendarDidMutate), reloadOrDefer));
    if (m_deps.responded)
        connect(m_deps.responded.get(), &RespondedInvitationsStore::idsChanged, this,
                &InvitationsModel::keyMayHaveChanged);
    connect(m_deps.activity, &ApplicationActivity::becameActive, this, [this] {
        keyMayHaveChanged();
        if (!m_deferred) return;
        m_deferred = false;
        startLoad();
    });
    // Taken last, because the key depends on the activity and the ignored keys set up above.
    m_lastKey = refreshKey();
}

InvitationsModel::~InvitationsModel() {
    // Ends a load in flight in here: its wait for the reader resumes at once
    // and lets go of the store without reaching the model.
    m_load.cancel();
    // Both timer callbacks capture this, so neither may fire after the model is gone.
    if (m_deps.clock) {
        if (m_loadTimer) m_deps.clock->cancelTimer(*m_loadTimer);
        if (m_filterTimer) m_deps.clock->cancelTimer(*m_filterTimer);
    }
}

bool InvitationsModel::isActive() const {
    return m_deps.activity->isActive();
}

// An injected now takes precedence over the clock; with neither, the result is a default Date.
Date InvitationsModel::currentTime() const {
    if (m_deps.now) return m_deps.now();
    return m_deps.clock ? m_deps.clock->now() : Date();
}

QStringList InvitationsModel::accounts() const {
    return m_deps.accounts ? m_deps.accounts() : QStringList();
}

void InvitationsModel::appear() {
    reloadSources(true);
    refreshFilter(true);
}

// Stops the load in flight and the one still waiting for its timer. A scheduled filter pass is
// left alone and still updates the lists from the events already held.
void InvitationsModel::disappear() {
    m_load.cancel();
    if (m_loadTimer && m_deps.clock) m_deps.clock->cancelTimer(*m_loadTimer);
    m_loadTimer.reset();
}

void InvitationsModel::reloadSources(bool checkActive) {
    if (checkActive && !isActive()) {
        m_deferred = true;
        return;
    }
    m_deferred = false;
    startLoad();
}

// Cancels the running load and restarts the full debounce time, so a burst of calls ends in one
// load, timed from the last call. Without a clock the load starts before this returns.
void InvitationsModel::startLoad() {
    m_load.cancel();
    m_load = CancellationToken::create();
    if (m_loadTimer && m_deps.clock) m_deps.clock->cancelTimer(*m_loadTimer);
    m_loadTimer.reset();
    // The callback holds its own copy of the token: m_load may already belong to a newer load, and
    // this one must see its own cancellation.
    auto run = [this, token = m_load] {
        m_loadTimer.reset();
        if (token.isCancelled()) return;
        // The returned task is dropped on purpose of the design: a QCoro task starts at once and
        // runs on without its handle.
        runLoad(QPointer<InvitationsModel>(this), m_deps.syncActor, m_reader, m_deps.container,
                m_deps.readerJobHook, currentTime(), token);
    };
    if (!m_deps.clock) {
        run();
        return;
    }
    m_loadTimer = m_deps.clock->startTimer(kLoadDebounce, false, run);
}

// Takes its inputs by value, so they live in the coroutine and stay valid across each wait even if
// the model is destroyed. The model is reached only through self, after the last wait. An
// exception from the backfill also skips the fetch.
QCoro::Task<void> InvitationsModel::runLoad(QPointer<InvitationsModel> self,
                                            std::function<SyncActor*()> syncActor,
                                            std::shared_ptr<SerialQueue> reader,
                                            std::shared_ptr<ModelContainer> container,
                                            std::function<void()> hook, Date now,
                                            CancellationToken cancellation) {
    if (!container) co_return;
    PendingInvitationQueries::Candidates candidates;
    try {
        if (SyncActor* actor = syncActor ? syncActor() : nullptr) {
            // Used just for its time span, so the backfill covers the span that the same rule
            // gives for this now.
            const PendingInvitationRule window(now, {}, {});
            // Cancelled waits end at once, here and on the reader: nothing is
            // left waiting for the event loop when the model goes away after
            // it has ended.
            auto filling = NeedsActionBackfill::run(actor, window.now(), window.horizon(), cancellation);
            co_await std::move(filling);
        }
        if (cancellation.isCancelled()) co_return;
        // The job captures the container and not the model, and makes its own context on the
        // reader. What comes back is used as ids, which apply resolves in the main context.
        auto fetching = reader->run(
            [container, hook, now] {
                if (hook) hook();
                const auto context = container->makeContext();
                // The empty sets mean ignored and answered invitations are not left out here.
                // rebuildLists sorts them out later, which is why unignore can bring one back
                // without a load.
                return PendingInvitationQueries::candidates(*context, PendingInvitationRule(now, {}, {}),
                                                            kFetchLimit);
            },
            cancellation);
        candidates = co_await std::move(fetching);
    } catch (const std::exception&) {
        // Cancelled (a newer load, or the model is going away) or failed:
        // the lists stay as they are.
        co_return;
    }
    // The model may have gone, or a newer load may have started, during the wait; either way this
    // result is dropped.
    if (!self || cancellation.isCancelled()) co_return;
    self->apply(candidates);
}

// Both lookups fill local vectors first, so a failure in the second cannot leave new events beside
// old calendars.
void InvitationsModel::apply(const PendingInvitationQueries::Candidates& candidates) {
    if (!m_deps.mainContext) return;
    std::vector<std::shared_ptr<Event>> events;
    std::vector<std::shared_ptr<Calendar>> calendars;
    try {
        events = PendingInvitationQueries::events(*m_deps.mainContext, candidates.eventIDs);
        calendars = PendingInvitationQueries::calendars(*m_deps.mainContext, candidates.calendarIDs);
    } catch (const std::exception&) {
        return;
    }
    m_events = std::move(events);
    m_calendars = std::move(calendars);
    // The first calendar with a given id supplies the colour, the same choice rebuildLists makes
    // for its lookup.
    m_colors.clear();
    for (const auto& calendar : m_calendars)
        if (!m_colors.contains(calendar->googleID()))
            m_colors.insert(calendar->googleID(), calendar->color());
    ++m_loadsApplied;
    // Recording the key before filtering keeps keyMayHaveChanged from asking for a second pass
    // over the same counts. The pass skips the activity check, so a load that ends after the
    // application went inactive still shows.
    m_lastKey = refreshKey();
    refreshFilter(false);
}

// A cheap summary that tells keyMayHaveChanged whether to filter again: 12 events, 3 calendars, 2
// ignored keys and 5 responded ids give "12-3-2-5". Inactivity replaces the counts altogether.
QString InvitationsModel::refreshKey() const {
    if (!isActive()) return QStringLiteral("inactive");
    const qsizetype responded = m_deps.responded ? m_deps.responded->ids().size() : 0;
    return QStringLiteral("%1-%2-%3-%4")
        .arg(m_events.size())
        .arg(m_calendars.size())
        .arg(m_ignoredKeys.size())
        .arg(responded);
}

void InvitationsModel::keyMayHaveChanged() {
    const QString key = refreshKey();
    if (key == m_lastKey) return;
    m_lastKey = key;
    refreshFilter(true);
}

// Runs a pass at once when the throttle window is over, otherwise at its end. A repeated call
// replaces the timer but measures from the last pass, so unlike the load debounce it does not push
// the pass back.
void InvitationsModel::refreshFilter(bool checkActive) {
    if (checkActive && !isActive()) {
        m_deferred = true;
        return;
    }
    if (m_filterTimer && m_deps.clock) m_deps.clock->cancelTimer(*m_filterTimer);
    m_filterTimer.reset();
    auto pass = [this] {
        m_filterTimer.reset();
        // The monotonic clock is used so that a change of the wall time neither stretches nor
        // shortens the throttle.
        if (m_deps.clock) m_lastFilterAt = m_deps.clock->monotonicNow();
        m_deferred = false;
        rebuildLists();
    };
    if (!m_deps.clock) {
        pass();
        return;
    }
    const Clock::Duration wait = remainingOf(m_lastFilterAt, *m_deps.clock, kFilterThrottle);
    if (wait <= Clock::Duration::zero()) {
        pass();
        return;
    }
    m_filterTimer = m_deps.clock->startTimer(wait, false, pass);
}

void InvitationsModel::rebuildLists() {
    const OwnReplies replies(accounts());
    const QSet<QString> responded = m_deps.responded ? m_deps.responded->ids() : QSet<QString>();
    const PendingInvitationRule rule(currentTime(), m_ignoredKeys, responded);
    // Borrowed pointers, valid because m_calendars keeps the calendars alive during the pass. An
    // event whose calendar is not among them reaches the rule with a null calendar.
    QHash<QString, const Calendar*> listed;
    for (const auto& calendar : m_calendars)
        if (!listed.contains(calendar->googleID())) listed.insert(calendar->googleID(), calendar.get());
    std::vector<std::shared_ptr<Event>> upcoming;
    std::vector<std::shared_ptr<Event>> ignored;
    for (const auto& event : m_events) {
        // An event may have been deleted since the load that stored it.
        if (event->isDeleted()) continue;
        switch (rule.place(*event, listed.value(event->calendarID()), replies)) {
            case PendingInvitationRule::Placement::pending:
                upcoming.push_back(event);
                break;
            case PendingInvitationRule::Placement::ignored:
                ignored.push_back(event);
                break;
            case PendingInvitationRule::Placement::none:
                break;
        }
    }
    // Upcoming invitations run from the earliest start, ignored ones from the latest: starts at
    // 9:00 and 11:00 are listed in that order here and reversed below. Equal starts keep their
    // loaded order. Sorting comes first so that grouping receives ordered events.
    std::stable_sort(upcoming.begin(), upcoming.end(),
                     [](const auto& a, const auto& b) { return a->startDate() < b->startDate(); });
    std::stable_sort(ignored.begin(), ignored.end(),
                     [](const auto& a, const auto& b) { return a->startDate() > b->startDate(); });
    m_upcoming = InvitationItem::group(upcoming);
    m_ignored = InvitationItem::group(ignored);
    ++m_filterPasses;
    Q_EMIT listsChanged();
}

void InvitationsModel::setTab(Tab tab) {
    if (tab == m_tab) return;
    m_tab = tab;
    Q_EMIT tabChanged();
}

// The limit may grow past the number of items; visibleUpcoming clamps it.
void InvitationsModel::showMore() {
    m_visibleLimit += kPageSize;
    Q_EMIT visibleLimitChanged();
}

// Counts items after grouping, not single events. With a limit of 20 and 7 items, all 7 are
// returned.
std::vector<InvitationItem> InvitationsModel::visibleUpcoming() const {
    const auto count = std::min<std::size_t>(m_upcoming.size(), static_cast<std::size_t>(m_visibleLimit));
    return {m_upcoming.begin(), m_upcoming.begin() + static_cast<std::ptrdiff_t>(count)};
}

QColor InvitationsModel::colorFor(const QString& calendarID) const {
    return m_colors.value(calendarID, standardBlue());
}

void InvitationsModel::withdraw(const QStringList& eventIDs) {
    if (m_deps.withdrawNotifications) m_deps.withdrawNotifications(eventIDs);
}

// Saves the whole set, then asks for a filter pass if the key differs. Ignoring an invitation
// whose key is already in the set leaves the count, and so the lists, as they are.
void InvitationsModel::storeIgnored() {
    if (m_deps.defaults) IgnoredInvitations::write(*m_deps.defaults, m_ignoredKeys);
    keyMayHaveChanged();
}

void InvitationsModel::ignore(const std::shared_ptr<Event>& event) {
    if (!event) return;
    m_ignoredKeys.insert(PendingInvitationRule::invitationKey(*event));
    storeIgnored();
    withdraw({event->id()});
}

// Entries must not be null. The set is saved once after the loop, so the whole batch costs one
// write and at most one filter request.
void InvitationsModel::ignoreAll(const std::vector<std::shared_ptr<Event>>& events) {
    QStringList ids;
    for (const auto& event : events) {
        m_ignoredKeys.insert(PendingInvitationRule::invitationKey(*event));
        ids.append(event->id());
    }
    storeIgnored();
    withdraw(ids);
}

void InvitationsModel::unignore(const std::vector<std::shared_ptr<Event>>& events) {
    for (const auto& event : events) {
        m_ignoredKeys.remove(PendingInvitationRule::invitationKey(*event));
        storeIgnored();
        withdraw({});
    }
}

void InvitationsModel::respond(const std::shared_ptr<Event>& event, const QString& status) {
    if (!event) return;
    // Only this occurrence is answered: the series' other occurrences still wait.
    if (m_deps.responded) m_deps.responded->markResponded(event->id());
    withdraw({event->id()});
    if (CalendarRepository* repository = m_deps.repository ? m_deps.repository() : nullptr)
        repository->respondToEvent(event, status, RecurrentScope::thisEvent);
}

// Answers a series as a whole: each listed occurrence is marked as responded together with its
// series id, if it has one, but the repository gets a single request with the scope allEvents.
void InvitationsModel::respondAll(const std::vector<std::shared_ptr<Event>>& events, const QString& status) {
    if (events.empty()) return;
    std::vector<std::pair<QString, std::optional<QString>>> pairs;
    QStringList ids;
    for (const auto& event : events) {
        pairs.emplace_back(event->id(), event->recurringEventID());
        ids.append(event->id());
    }
    if (m_deps.responded) m_deps.responded->markAllResponded(pairs);
    withdraw(ids);
    // The series is answered through its earliest pending occurrence.
    const auto earliest = std::min_element(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return a->startDate() < b->startDate();
    });
    if (CalendarRepository* repository = m_deps.repository ? m_deps.repository() : nullptr)
        repository->respondToEvent(*earliest, status, RecurrentScope::allEvents);
}

}  // namespace orvu
