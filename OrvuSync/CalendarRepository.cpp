/*
 * Builds the repository's collaborators and holds its shared plumbing: one save path, one refresh
 * path, service clients and calendar look-ups. A local write goes through saveChanges(), which
 * commits the main context, publishes a store change and then either refreshes at once or records
 * one owed refresh for flushDeferredUIRefresh(). A refresh takes in other contexts' commits, drops
 * the name cache and raises the list version when the stored calendar ids changed, before it posts
 * the notification. The Calendar observer only sets a stale flag; the reading and hashing wait for
 * the next refresh. Look-ups read the main context and treat a failed fetch as an empty result.
 */
#include "OrvuSync/CalendarRepository.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QPointer>
#include <algorithm>
#include <cstring>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/CalendarStoreRegistry.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "OrvuSync/TeamsMeetingProvider.h"
#include "OrvuSync/ZoomMeetingProvider.h"

namespace orvu {

namespace {

const QLoggingCategory& lcRepository() {
    return log::category("CalendarRepository");
}

// The repository's transport: once a test has simulated a crash, nothing
// more leaves the process.
class CrashGateTransport : public HttpTransport {
public:
    // The flag is shared with the repository rather than copied, so closing it takes effect on
    // clients that were already handed this transport.
    CrashGateTransport(std::shared_ptr<HttpTransport> inner, std::shared_ptr<std::atomic<bool>> closed)
        : m_inner(std::move(inner)), m_closed(std::move(closed)) {}

    // This is a plain function, not a coroutine: with the gate closed the exception leaves the
    // call itself, before any task exists. The gate is read once per request, so a request already
    // passed to the inner transport is not stopped here.
    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation = {}) override {
        if (m_closed->load())
            throw HttpTransportError(HttpTransportError::Kind::NotConnected, QStringLiteral("process ended"));
        return m_inner->send(std::move(request), std::move(cancellation));
    }

private:
    std::shared_ptr<HttpTransport> m_inner;
    std::shared_ptr<std::atomic<bool>> m_closed;
};

// Errors are logged and swallowed, so an empty list can mean no match or a failed read; a caller
// that must tell them apart passes `failed`. The flag is only ever set to true, so the caller has
// to initialise it to false.
QList<std::shared_ptr<Calendar>> fetchCalendars(ModelContext& context, const Predicate& predicate = {},
                                                bool* failed = nullptr) {
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = predicate;
        const auto rows = context.fetch<Calendar>(descriptor);
        return QList<std::shared_ptr<Calendar>>(rows.begin(), rows.end());
    } catch (const std::exception& error) {
        qCWarning(lcRepository()) << "Calendar fetch failed:" << error.what();
        if (failed) *failed = true;
        return {};
    }
}

}  // namespace

// The initialisers depend on the members' declaration order: the sync actor comes from m_store,
// the fallback clock from the sync actor, and the default transport takes m_clock and
// m_sessionGate. Moving one of these declarations in the header could read a member before it is
// constructed.
CalendarRepository::CalendarRepository(std::shared_ptr<ModelContext> modelContext,
                                       std::shared_ptr<CalendarStore> store,
                                       std::shared_ptr<TokenProvider> tokenProvider,
                                       std::shared_ptr<AccountProvider> accountProvider,
                                       std::shared_ptr<ZoomMeetingProvider> zoomMeetingProvider,
                                       std::shared_ptr<TeamsMeetingProvider> teamsMeetingProvider,
                                       Environment environment, QObject* parent)
    : QObject(parent),
      m_modelContext(std::move(modelContext)),
      m_store(std::move(store)),
      m_syncActor(m_store->syncActor()),
      m_tokenProvider(std::move(tokenProvider)),
      m_accountProvider(std::move(accountProvider)),
      m_zoomMeetingProvider(std::move(zoomMeetingProvider)),
      m_teamsMeetingProvider(std::move(teamsMeetingProvider)),
      m_clock(environment.clock ? std::move(environment.clock) : m_syncActor->clock()),
      m_defaults(environment.defaults ? std::move(environment.defaults) : UserDefaults::standard()),
      m_notificationCenter(environment.notificationCenter ? environment.notificationCenter
                                                          : &NotificationCenter::defaultCenter()),
      m_session(std::make_shared<CrashGateTransport>(
          environment.session ? std::move(environment.session) : makeNetworkTransport(nullptr, m_clock),
          m_sessionGate)),
      m_calendarServiceEnvironment(std::move(environment.calendarService)),
      m_tasksServiceEnvironment(std::move(environment.tasksService)) {
    // A service environment that brings its own clock keeps it; otherwise the services run on the
    // repository's clock, so a clock given in the environment reaches them too.
    if (!m_calendarServiceEnvironment.clock) m_calendarServiceEnvironment.clock = m_clock;
    if (!m_tasksServiceEnvironment.clock) m_tasksServiceEnvironment.clock = m_clock;
    isNetworkAvailable = [] { return NetworkMonitor::shared()->isConnected(); };
    // These callbacks may capture the repository directly because it is the coordinator's sole
    // owner. The task change sender below is shared, which is why its callback goes through a
    // QPointer instead.
    m_tasks = std::make_unique<TaskSyncCoordinator>(TaskSyncCoordinator::Dependencies{
        .storeJobs = m_syncActor,
        .tasksService = [this](const QString& account) { return tasksService(account); },
        .accounts = m_accountProvider,
        .grantedScopes = GrantedScopeStore(m_defaults, m_notificationCenter),
        .notificationCenter = m_notificationCenter,
        .clock = m_clock,
        .mainContext = m_modelContext.get(),
        .onDataChanged = [this](RefreshSource source) { notifyDataChanged(source); },
    });
    // The sender is shared with the windows and may outlive the repository:
    // a send then ends as a cancelled one, its row left to the next replay.
    m_taskChanges = std::make_shared<PendingTaskChangeSender>(PendingTaskChangeSender::Dependencies{
        .context = m_modelContext.get(),
        .claims = m_pendingMutationClaims,
        .tasksService =
            [self = QPointer<CalendarRepository>(this)](const QString& account) {
                if (!self) throw CancelledError();
                return self->tasksService(account);
            },
        .clock = m_clock,
        .notificationCenter = m_notificationCenter,
    });
    try {
        // Registered before the first fingerprint is taken, so that a commit arriving after that
        // read marks the list stale instead of going unnoticed. The callback does no reading
        // itself.
        m_calendarListObservation =
            m_modelContext->observe<Calendar>([this](const EntityChange&) { m_calendarListStale = true; });
    } catch (const std::exception& error) {
        // Unobserved, the list is read again at every refresh.
        qCWarning(lcRepository()) << "Calendar changes cannot be observed:" << error.what();
    }
    // Set before the fingerprint is computed, because a failed read in there sets the flag back to
    // true and that must not be overwritten.
    m_calendarListStale = m_modelContext->hasChanges();
    m_calendarListFingerprint = computeCalendarListFingerprint();
    releaseLostDeletionTombstones();
}

CalendarRepository::CalendarRepository(std::shared_ptr<ModelContext> modelContext,
                                       std::shared_ptr<ModelContainer> modelContainer,
                                       std::shared_ptr<TokenProvider> tokenProvider,
                                       std::shared_ptr<AccountProvider> accountProvider,
                                       std::shared_ptr<ZoomMeetingProvider> zoomMeetingProvider,
                                       std::shared_ptr<TeamsMeetingProvider> teamsMeetingProvider,
                                       Environment environment, QObject* parent)
    : CalendarRepository(
          std::move(modelContext),
          CalendarStoreRegistry::storeFor(modelContainer, environment.clock, environment.defaults),
          std::move(tokenProvider), std::move(accountProvider), std::move(zoomMeetingProvider),
          std::move(teamsMeetingProvider), std::move(environment), parent) {}

CalendarRepository::~CalendarRepository() {
    // Work in flight ends here, while every member it might reach is still there.
    m_lifetime.end();
    m_drainCancellation.cancel();
}

const std::shared_ptr<ModelContainer>& CalendarRepository::modelContainer() const {
    return m_store->modelContainer();
}

// Unlike the two setters below, this one signals even when the value is equal, so the same failure
// happening twice is announced twice.
void CalendarRepository::setLastSyncError(std::optional<AppError> error) {
    m_lastSyncError = std::move(error);
    Q_EMIT lastSyncErrorChanged();
}

void CalendarRepository::setLastSyncSummary(CalendarRepositorySyncSummary summary) {
    if (summary == m_lastSyncSummary) return;
    m_lastSyncSummary = std::move(summary);
    Q_EMIT lastSyncSummaryChanged();
}

void CalendarRepository::setSyncProgress(std::optional<CalendarSyncProgress> progress) {
    if (progress == m_syncProgress) return;
    m_syncProgress = std::move(progress);
    Q_EMIT syncProgressChanged();
}

// Clients are not cached: each call builds a new one, but all of them share the token provider and
// the gated session. An override receives only the account, and its client is returned as it is.
std::shared_ptr<GoogleCalendarService> CalendarRepository::calendarService(
    const QString& accountEmail) const {
    if (googleCalendarServiceFactoryOverride) return googleCalendarServiceFactoryOverride(accountEmail);
    return std::make_shared<GoogleCalendarService>(accountEmail, m_tokenProvider, m_session,
                                                   GoogleRequestTimeoutPolicy::defaultPolicy,
                                                   m_calendarServiceEnvironment);
}

std::shared_ptr<GoogleTasksService> CalendarRepository::tasksService(const QString& accountEmail) const {
    if (googleTasksServiceFactoryOverride) return googleTasksServiceFactoryOverride(accountEmail);
    return std::make_shared<GoogleTasksService>(accountEmail, m_tokenProvider, m_session,
                                                GoogleRequestTimeoutPolicy::defaultPolicy,
                                                m_tasksServiceEnvironment);
}

// The control character keeps the two parts apart. Without it, account "ab" with id "c" and
// account "a" with id "bc" would both give "abc" and share one entry in the rename and colour
// tables.
QString CalendarRepository::renameKey(const QString& accountEmail, const QString& googleID) {
    return accountEmail + QChar(0x1F) + googleID;
}

bool CalendarRepository::saveChanges() {
    // A simulated crash refuses the save quietly: no rollback, no error and no announcement, so
    // the store stays at its last commit.
    if (m_crashed) return false;
    try {
        m_modelContext->save();
    } catch (const std::exception& error) {
        // This discards everything unsaved in the main context, including changes made by others
        // than the caller.
        m_modelContext->rollback();
        setLastSyncError(AppError::sync(QString::fromLatin1(kSaveFailedMessage)));
        qCCritical(lcRepository()) << "SwiftData save failed" << error.what();
        return false;
    }
    // Announced only after the commit, so listeners that read the store in response find the
    // change there.
    announceLocalChanges();
    return true;
}

void CalendarRepository::announceLocalChanges() {
    m_store->publish(StoreChange::Reason::localMutation);
    notifyDataChanged(RefreshSource::localMutation);
}

// For three deferred changes in a row, the first sets the flag, signals and posts; the other two
// return at the flag. The later flush then does one refresh with its own post. Until then the name
// cache and the list version stay as they were. The hook is asked for every source, local
// mutations included.
void CalendarRepository::notifyDataChanged(RefreshSource source) {
    if (shouldDeferUIRefresh && shouldDeferUIRefresh(source)) {
        if (m_hasDeferredUIRefresh) return;
        m_hasDeferredUIRefresh = true;
        Q_EMIT hasDeferredUIRefreshChanged();
        m_notificationCenter->post(QString::fromLatin1(kCalendarDidMutate));
        return;
    }
    performRefresh();
}

bool CalendarRepository::flushDeferredUIRefresh() {
    if (!m_hasDeferredUIRefresh) return false;
    // Cleared before the signal and the refresh, so a handler that flushes again gets false, and a
    // change deferred meanwhile is owed a refresh of its own.
    m_hasDeferredUIRefresh = false;
    Q_EMIT hasDeferredUIRefreshChanged();
    performRefresh();
    return true;
}

// The post comes last because its observers may read names and the list version straight away;
// both must already reflect the commits taken in at the start.
void CalendarRepository::performRefresh() {
    m_modelContext->processPendingChanges();
    m_calendarNameCache.reset();
    refreshCalendarListVersion();
    m_notificationCenter->post(QString::fromLatin1(kCalendarDidMutate));
}

void CalendarRepository::refreshCalendarListVersion() {
    // Commits of every context touching calendars mark the list stale once
    // taken in. Unsaved changes may hold calendars no commit announced (nor
    // will, if they are rolled back): the list is read again while there are
    // any, and after a read that failed.
    m_modelContext->processPendingChanges();
    const bool unsaved = m_modelContext->hasChanges();
    if (!m_calendarListStale && !unsaved && m_calendarListObservation.isActive()) return;
    // Assigned before the read, since computing the fingerprint raises the flag again when the
    // fetch fails. With unsaved changes it stays true, so the refresh after a rollback or save
    // reads once more.
    m_calendarListStale = unsaved;
    const qint64 fingerprint = computeCalendarListFingerprint();
    // A commit that changed only a name or a colour ends here: the ids are the same, so the
    // version stays put.
    if (m_calendarListFingerprint && *m_calendarListFingerprint == fingerprint) return;
    m_calendarListFingerprint = fingerprint;
    ++m_calendarListVersion;
    Q_EMIT calendarListVersionChanged();
}

qint64 CalendarRepository::computeCalendarListFingerprint() {
    QStringList ids;
    bool failed = false;
    for (const auto& calendar : fetchCalendars(*m_modelContext, {}, &failed))
        ids.append(calendar->googleID());
    if (failed) m_calendarListStale = true;
    // Fetch order carries no meaning, so sorting makes equal sets of ids hash alike. Duplicates
    // are kept: an id held by two accounts hashes differently from the same id held by one.
    std::sort(ids.begin(), ids.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& id : ids) {
        const QByteArray bytes = id.toUtf8();
        const qint64 size = bytes.size();
        // The length in front of each id marks where it ends. Otherwise the ids "ab", "c" and "a",
        // "bc" would feed the same bytes to the hash and a real change would be missed.
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        hash.addData(bytes);
    }
    const QByteArray digest = hash.result();
    qint64 fingerprint = 0;
    // Takes the first 8 of the digest's 32 bytes in the machine's own byte order, which is enough
    // for an equality test.
    std::memcpy(&fingerprint, digest.constData(), sizeof fingerprint);
    return fingerprint;
}

QString CalendarRepository::accountEmail(const QString& calendarID) {
    QStringList distinct;
    for (const auto& calendar : fetchCalendars(*m_modelContext, Predicate::field("googleID") == calendarID)) {
        const QString account = calendar->accountEmail().trimmed();
        if (!account.isEmpty() && !distinct.contains(account)) distinct.append(account);
    }
    // Two rows of the same account count as one owner, since names are trimmed and collected once.
    // No owner, or two different ones, falls through to the first connected account, which need
    // not hold the calendar.
    if (distinct.size() == 1) return distinct.front();
    const QStringList accounts = m_accountProvider ? m_accountProvider->accounts() : QStringList{};
    return accounts.isEmpty() ? QString() : accounts.front();
}

QString CalendarRepository::accountEmail(const Event& event, QHash<QString, QString>* byCalendar) {
    // The event's calendar relation counts only while it names the same Google id as the event
    // itself and has an account; otherwise the owner is looked up by id.
    if (const auto calendar = event.calendar(); calendar && calendar->googleID() == event.calendarID() &&
                                                !calendar->accountEmail().trimmed().isEmpty())
        return calendar->accountEmail().trimmed();
    const QString type = event.eventType().value_or(QString());
    // Google keeps these event types on primary calendars, so there is no fallback to the first
    // account: unless exactly one primary, editable row with an account matches, the result is
    // empty.
    if (type == u"focusTime" || type == u"outOfOffice" || type == u"workingLocation") {
        QStringList owners;
        for (const auto& calendar :
             fetchCalendars(*m_modelContext, Predicate::field("googleID") == event.calendarID())) {
            const QString account = calendar->accountEmail().trimmed();
            if (calendar->isPrimary() && calendar->canEdit() && !account.isEmpty()) owners.append(account);
        }
        return owners.size() == 1 ? owners.front() : QString();
    }
    // Only this last path uses the caller's map, because its answer depends on the calendar id
    // alone. A hundred events of one calendar then cost one look-up. Nothing here invalidates the
    // map, so it should not outlive the batch.
    if (!byCalendar) return accountEmail(event.calendarID());
    auto known = byCalendar->constFind(event.calendarID());
    if (known == byCalendar->constEnd())
        known = byCalendar->insert(event.calendarID(), accountEmail(event.calendarID()));
    return *known;
}

// The cache is built on the first request after a reset. An id it lacks is not looked up again, so
// a newly stored calendar gets its name only once a refresh or an explicit invalidation drops the
// cache.
std::optional<QString> CalendarRepository::calendarName(const QString& googleID) {
    if (!m_calendarNameCache) rebuildCalendarNameCache();
    const auto found = m_calendarNameCache->constFind(googleID);
    if (found == m_calendarNameCache->constEnd()) return std::nullopt;
    return *found;
}

void CalendarRepository::rebuildCalendarNameCache() {
    QHash<QString, QString> names;
    for (const auto& calendar : fetchCalendars(*m_modelContext))
        if (!names.contains(calendar->googleID())) names.insert(calendar->googleID(), calendar->name());
    m_calendarNameCache = std::move(names);
}

void CalendarRepository::markSynced(const QList<std::shared_ptr<Event>>& events, Date at) {
    for (const auto& event : events) {
        event->setSyncState(SyncState::synced);
        event->setLastModified(at);
    }
}

QCoro::Task<void> CalendarRepository::syncTasks(CancellationToken cancellation) {
    auto poll = m_tasks->syncTasks(std::move(cancellation));
    co_await std::move(poll);
}

bool CalendarRepository::isSyncingTasks() const {
    return m_tasks->isSyncingTasks();
}

std::map<QString, AppError> CalendarRepository::taskSyncErrors() const {
    return m_tasks->taskSyncErrors();
}

Date CalendarRepository::commitDate() const {
    // Evaluated anew on each call, so a caller that wants several events to carry one identical
    // stamp takes the date once and passes it on, as markSynced() expects.
    return localCommitDate ? localCommitDate() : m_clock->now();
}

}  // namespace orvu
