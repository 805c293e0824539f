#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuCore/Store/PendingMutationPayload.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuGoogleAPI/GoogleRestRequester.h"
#include "OrvuPersistence/ModelObservation.h"
#include "OrvuSync/AccountLocalDataRemovalSummary.h"
#include "OrvuSync/CalendarRepositorySyncSummary.h"
#include "OrvuSync/CalendarSyncProgress.h"
#include "OrvuSync/ChangeAnnouncement.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuSync/LocalEventCacheRemovalSummary.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "OrvuSync/PendingChangeQueueClaims.h"
#include "OrvuSync/RefreshSource.h"
#include "OrvuSync/SyncDiagnosticsRow.h"

namespace orvu {

class AccountProvider;
class PendingSyncMutation;
class Calendar;
struct ZoomMeetingResult;
class CalendarStore;
class Clock;
class Event;
class EventAttendee;
class GoogleTasksService;
class HttpTransport;
class ModelContainer;
class ModelContext;
class NotificationCenter;
class PendingTaskChangeSender;
class SyncActor;
class SyncDelegate;
class TaskSyncCoordinator;
class TeamsMeetingProvider;
class TokenProvider;
class UserDefaults;
class ZoomMeetingProvider;
struct NewEventValues;

// Where the repository's collaborators come from; an absent one takes its
// process default (the store actor's clock, the standard defaults, the
// default notification center, one network transport made on the main
// thread, the services' own defaults).
struct CalendarRepositoryEnvironment {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UserDefaults> defaults;
    NotificationCenter* notificationCenter = nullptr;
    std::shared_ptr<HttpTransport> session;
    GoogleCalendarService::Environment calendarService;
    GoogleRestRequester::Environment tasksService;
};

// One calendar rename or colour change on its way to Google; the next change
// of the same kind of the same calendar waits until it is done.
struct RenameTurn;
// One series split on its way to Google (CalendarRepositorySplit.cpp).
struct SeriesSplitRun;
struct RecurringSeriesChange;
enum class RecurrentScope;

// The application's one facade over the local store and Google: every read
// and write of events, calendars and tasks that views, intents and the sync
// loop make goes through one instance. It lives on the main thread with the
// container's main context; background store writes go through the
// container's SyncActor, taken from its CalendarStore.
//
// Change announcements: a successful saveChanges() publishes one StoreChange
// (reason localMutation) and announces the change; an announced change takes
// in the main context's pending commits, drops the calendar-name cache,
// raises calendarListVersion when the set of stored calendar ids changed, and
// posts "app.quillet.orvu.calendarDidMutate". The application may defer the
// refresh of non-local changes while it is inactive (shouldDeferUIRefresh);
// those collapse into one post and one owed refresh, performed by
// flushDeferredUIRefresh().
class CalendarRepository : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 calendarListVersion READ calendarListVersion NOTIFY calendarListVersionChanged)
    Q_PROPERTY(bool hasDeferredUIRefresh READ hasDeferredUIRefresh NOTIFY hasDeferredUIRefreshChanged)

public:
    static constexpr const char* kCalendarDidMutate = "app.quillet.orvu.calendarDidMutate";
    static constexpr const char* kEventActionFailed = "app.quillet.orvu.eventActionFailed";
    static constexpr const char* kUserValueActionSucceeded = "app.quillet.orvu.userValueActionSucceeded";
    static constexpr const char* kSaveFailedMessage =
        "Orvu could not save your calendar changes. Please try again.";
    // The refusal of a new event while no Google account could take it.
    static constexpr const char* kNoAccountMessage = "Connect a Google account to add events.";

    using Environment = CalendarRepositoryEnvironment;

    using CalendarServiceFactory = std::function<std::shared_ptr<GoogleCalendarService>(const QString&)>;
    using TasksServiceFactory = std::function<std::shared_ptr<GoogleTasksService>(const QString&)>;

    CalendarRepository(std::shared_ptr<ModelContext> modelContext, std::shared_ptr<CalendarStore> store,
                       std::shared_ptr<TokenProvider> tokenProvider,
                       std::shared_ptr<AccountProvider> accountProvider,
                       std::shared_ptr<ZoomMeetingProvider> zoomMeetingProvider = nullptr,
                       std::shared_ptr<TeamsMeetingProvider> teamsMeetingProvider = nullptr,
                       Environment environment = {}, QObject* parent = nullptr);
    // Takes the container's shared store from CalendarStoreRegistry.
    CalendarRepository(std::shared_ptr<ModelContext> modelContext,
                       std::shared_ptr<ModelContainer> modelContainer,
                       std::shared_ptr<TokenProvider> tokenProvider,
                       std::shared_ptr<AccountProvider> accountProvider,
                       std::shared_ptr<ZoomMeetingProvider> zoomMeetingProvider = nullptr,
                       std::shared_ptr<TeamsMeetingProvider> teamsMeetingProvider = nullptr,
                       Environment environment = {}, QObject* parent = nullptr);
    ~CalendarRepository() override;

    ModelContext& modelContext() const { return *m_modelContext; }
    const std::shared_ptr<ModelContainer>& modelContainer() const;
    const std::shared_ptr<CalendarStore>& store() const { return m_store; }
    SyncActor& syncActor() const { return *m_syncActor; }
    UndoManager& undoManager() { return m_undoManager; }
    const std::shared_ptr<Clock>& clock() const { return m_clock; }
    const std::shared_ptr<UserDefaults>& defaults() const { return m_defaults; }
    NotificationCenter& notificationCenter() const { return *m_notificationCenter; }
    const std::shared_ptr<AccountProvider>& accountProvider() const { return m_accountProvider; }
    const std::shared_ptr<TokenProvider>& tokenProvider() const { return m_tokenProvider; }
    const std::shared_ptr<ZoomMeetingProvider>& zoomMeetingProvider() const { return m_zoomMeetingProvider; }
    const std::shared_ptr<TeamsMeetingProvider>& teamsMeetingProvider() const {
        return m_teamsMeetingProvider;
    }

    // Tracked state.
    qint64 calendarListVersion() const { return m_calendarListVersion; }
    bool hasDeferredUIRefresh() const { return m_hasDeferredUIRefresh; }
    const std::optional<AppError>& lastSyncError() const { return m_lastSyncError; }
    void setLastSyncError(std::optional<AppError> error);
    const CalendarRepositorySyncSummary& lastSyncSummary() const { return m_lastSyncSummary; }
    void setLastSyncSummary(CalendarRepositorySyncSummary summary);
    const std::optional<CalendarSyncProgress>& syncProgress() const { return m_syncProgress; }
    void setSyncProgress(std::optional<CalendarSyncProgress> progress);

    // Hooks the application installs after the store is open.
    std::function<Date()> localCommitDate;
    std::function<bool(RefreshSource)> shouldDeferUIRefresh;
    std::function<bool()> isNetworkAvailable;  // defaults to the shared network monitor
    CalendarServiceFactory googleCalendarServiceFactoryOverride;
    TasksServiceFactory googleTasksServiceFactoryOverride;
    SyncDelegate* syncDelegate = nullptr;  // not owned

    // Plain state of the sync pass and of the writes.
    QHash<QString, QString> nextCalendarFetchStart;  // account -> Google id the next fetch starts at
    QHash<QString, QSet<QString>> pendingCalendarCreations;
    QHash<QString, QSet<QString>> pendingCalendarDeletions;
    // A rename sent to Google and not yet confirmed, under renameKey().
    struct PendingCalendarRename {
        QString accountEmail;
        QString googleID;
        quint64 generation = 0;
        QString name;
    };
    QHash<QString, PendingCalendarRename> pendingCalendarRenames;
    quint64 calendarRenameGeneration = 0;
    // The last rename sent for each calendar, under renameKey(); the next
    // rename of the calendar waits for it. Cleared once the latest is done.
    QHash<QString, std::shared_ptr<RenameTurn>> calendarRenameTasks;
    // Renames Google accepted, under renameKey(), with their generation. A
    // calendar list asked for after that shows Google's own name (the user's,
    // or a later one given elsewhere), so it no longer keeps the pending name.
    QHash<QString, quint64> acceptedCalendarRenames;
    // Colour changes of one calendar reach Google in request order (each waits
    // for the previous task under renameKey()); only the outcome of the latest
    // change of the calendar touches the store.
    quint64 calendarColorGeneration = 0;
    QHash<QString, quint64> latestCalendarColorChanges;
    QHash<QString, std::shared_ptr<RenameTurn>> calendarColorTasks;
    std::chrono::milliseconds pendingEventResolutionTimeout{10'000};

    // The calendar client of an account: the override's, else a new client
    // with the repository's token provider, session and default timeouts.
    std::shared_ptr<GoogleCalendarService> calendarService(const QString& accountEmail) const;
    // A series' instances on Google (pages of 250) under kLoadDeadline.
    QCoro::Task<GoogleEventsResponse> fetchSeriesInstances(std::shared_ptr<GoogleCalendarService> service,
                                                           QString seriesID, QString calendarID,
                                                           bool showDeleted) const;
    std::shared_ptr<GoogleTasksService> tasksService(const QString& accountEmail) const;
    static QString renameKey(const QString& accountEmail, const QString& googleID);

    // The one save path of local writes: saves the main context, publishes one
    // store change and announces it. On failure the context is rolled back,
    // lastSyncError holds the save message, nothing is published; false.
    bool saveChanges();
    // Publishes one store change and announces it, as saveChanges() does
    // after its save: for writes made with ChangeAnnouncement::byCaller.
    void announceLocalChanges();
    void notifyDataChanged(RefreshSource source);
    bool flushDeferredUIRefresh();
    void performRefresh();
    void refreshCalendarListVersion();
    qint64 computeCalendarListFingerprint();

    // The one account that owns a calendar (trimmed), else the first connected
    // account, else empty; and the account of an event. A caller that asks
    // for many events at once passes `byCalendar`, which keeps each
    // calendar's account for the next event of the same calendar.
    QString accountEmail(const QString& calendarID);
    QString accountEmail(const Event& event, QHash<QString, QString>* byCalendar = nullptr);

    std::optional<QString> calendarName(const QString& googleID);
    void rebuildCalendarNameCache();
    void invalidateCalendarNameCache() { m_calendarNameCache.reset(); }

    // ---- Sync pass, maintenance, history and date loading ----
    // These are coroutines of the main thread. A caller holds the repository
    // in shared ownership for the length of the call (the sync manager
    // keeps its own shared copy across each pass), so the repository is
    // there when a pass resumes.
    // Passes do not guard against one another: the sync manager runs one
    // at a time.

    static constexpr std::chrono::seconds kFetchDeadline{90};
    static constexpr int kMaxConcurrentFetches = 5;
    // The time limit on the clock of a history run, of one calendar's history
    // or date-range load, of a date sync's loads and of a series'
    // instances: each ends with the timed-out network error when it passes.
    static constexpr std::chrono::seconds kLoadDeadline{90};

    // The pass over every connected account: palette, calendar list, then the
    // events of the account's shown calendars. Outcomes are recorded in
    // lastSyncSummary, never thrown; only cancellation and store errors end
    // the pass early (the summary so far is still kept).
    QCoro::Task<void> syncAll(std::chrono::seconds fetchDeadline = kFetchDeadline,
                              CancellationToken cancellation = {});
    // A list that Google's listing cut short (GoogleCalendarService) is merged
    // without removing any calendar, then fails with a sync error.
    QCoro::Task<void> syncCalendarList(QString accountEmail, CancellationToken cancellation = {});
    // One account's event fetch: at most kMaxConcurrentFetches calendars at a
    // time under one deadline on the clock; everything fetched in time is
    // merged in one actor call. Updates `summary` in place.
    QCoro::Task<void> fetchCalendarEvents(QStringList calendarIDs, QString accountEmail,
                                          std::chrono::seconds deadline,
                                          CalendarRepositorySyncSummary* summary,
                                          CancellationToken cancellation = {});

    // Throws every cursor away (checkpoints and the older preference keys) and
    // runs a pass, so every calendar is fetched as a full window.
    QCoro::Task<void> forceResyncAllCalendars();
    // One row per stored calendar of every account, with the last pass's
    // outcome, grouped by account and ordered by name.
    QCoro::Task<QList<SyncDiagnosticsRow>> syncDiagnosticsRows();
    static bool diagnosticsRowPrecedes(const SyncDiagnosticsRow& a, const SyncDiagnosticsRow& b);
    // One calendar: incremental when it has a committed window (a refused
    // token gives one full refetch), else full.
    QCoro::Task<void> syncCalendar(QString calendarID, QString accountEmail);
    QCoro::Task<void> fullSyncCalendar(QString calendarID, QString accountEmail);

    struct HistorySyncTarget {
        QString calendarID;
        QString calendarName;
        QString account;
    };
    // (completed calendars, total, name of the next one or none after the last)
    using HistoryProgress = std::function<void(qint64, qint64, std::optional<QString>)>;
    QCoro::Task<void> loadEventHistory(bool force = false, HistoryProgress progress = {});
    QCoro::Task<void> resetAndLoadEventHistory();
    QList<HistorySyncTarget> historySyncTargets(bool force);
    // (events fetched, skipped)
    QCoro::Task<std::pair<qint64, bool>> loadHistory(QString calendarID, QString accountEmail,
                                                     bool force = false, CancellationToken cancellation = {});
    // Fetches one calendar from two months before to two months after `around`
    // and merges it; the ids of the events merged.
    QCoro::Task<QSet<QString>> syncDateRange(Date around, QString accountEmail, QString calendarID,
                                             CancellationToken cancellation = {});
    // The span syncDateRange reads: two calendar months either side of `around`.
    static std::pair<Date, Date> dateRangeAround(Date around);

    // Throws the event cache away (calendars and their settings stay); with
    // `preservingPendingChanges`, events that unsent changes refer to stay.
    QCoro::Task<LocalEventCacheRemovalSummary> removeLocalEventCache(
        std::shared_ptr<UserDefaults> legacyDefaults, bool preservingPendingChanges);
    QStringList pendingChangeEventIDs(bool preservingPendingChanges);

    // Any error as an AppError: itself, a transport failure as `network`,
    // anything else as `sync` with its description.
    static AppError appError(std::exception_ptr error);

    // ---- Google Tasks ----
    // One poll over every account and list (a second one started meanwhile
    // returns at once); never throws. Task writes go to Google first.
    QCoro::Task<void> syncTasks(CancellationToken cancellation = {});
    bool isSyncingTasks() const;
    std::map<QString, AppError> taskSyncErrors() const;
    TaskSyncCoordinator& tasks() { return *m_tasks; }
    // The sender of the task writes queued in the pending-change table (over
    // the main context and this repository's claims); replayPendingMutations()
    // hands their rows to it.
    std::shared_ptr<PendingTaskChangeSender> taskChanges() const { return m_taskChanges; }

    // ---- The write frame shared by every event and calendar write ----

    enum class MeetingProvider { zoom, teams };

    // Posts "app.quillet.orvu.eventActionFailed" with "title" and "message",
    // and "requestID" when the failing action was asked for under one;
    // nothing is merged or throttled.
    void postEventActionFailure(const QString& title, const QString& message, const QString& requestID = {});
    // Whether the user may start editing the event: the calendar's access
    // rule, then (unless commits are local) the event's Google type verified
    // and loaded first when the event needs it. A refusal posts its notice.
    QCoro::Task<bool> prepareEventForEditing(std::shared_ptr<Event> event);
    // Puts the times back, marks the event synced, saves and tells the user why.
    void rejectTimingChange(const std::shared_ptr<Event>& event, Date previousStart, Date previousEnd);
    static QString organizerMoveFailureMessage(std::exception_ptr error, const QString& title);
    static QString crossCalendarMoveRefusalMessage(const Event& event);
    // A DeleteRejection, or an api status 400-499 other than 408 and 429.
    static bool isPermanentDeleteFailure(std::exception_ptr error);
    bool isManagedMeeting(const Event& event, MeetingProvider provider) const;
    void applyZoomMeeting(const ZoomMeetingResult& meeting, Event& event) const;
    // Hands reminder work to the sync delegate without waiting for it.
    void refreshRemindersAfterChange();
    void removeReminders(QSet<QString> eventIDs);
    // The calendar that holds the event: its relation when it names the
    // event's calendar, else the one stored calendar of that Google id, else
    // the one primary, editable calendar with an account among several.
    std::shared_ptr<Calendar> owningCalendar(const Event& event);
    std::shared_ptr<Event> travelBlockEvent(const QString& eventID);
    QList<std::shared_ptr<Event>> travelBlocks(const QSet<QString>& sourceEventIDs);

    // Waits until the event's Google id is no longer temporary ("orvu-temp-"):
    // true. It looks again each time a send of a new event ends (Google
    // answered it, or the send gave up), so the write that waits goes after
    // its create's send has done all it does. False when `timeout` on the
    // clock (pendingEventResolutionTimeout when absent) runs out first while
    // no send of the event's create is under way (one that is awaits its
    // answer, which may come later than the timeout), and at once when the
    // repository goes. Changes nothing; never throws.
    QCoro::Task<bool> waitForRealGoogleEventID(
        std::shared_ptr<Event> event, std::optional<std::chrono::milliseconds> timeout = std::nullopt);

    // Moves one event to another Google calendar: Google's own move within an
    // account; across accounts a copy is created in the target first and the
    // source deleted after it (a failed delete removes the copy again), so a
    // failure never loses the event. The event keeps its identity until
    // Google confirmed; true when it lives in the target now. Every refusal
    // and failure has posted its notice. Records no row and no undo step.
    QCoro::Task<bool> moveSingleEvent(std::shared_ptr<Event> event, QString toCalendarID,
                                      QString sourceAccountEmail, QString targetAccountEmail,
                                      std::function<QCoro::Task<void>()> afterMove = {});

    // ---- Calendar mutations (none is undoable or queued) ----

    // A local preference: written through the actor, never sent to Google.
    QCoro::Task<void> setCalendarVisibility(std::shared_ptr<Calendar> calendar, bool visible);
    // Renames at once and sends the new list-entry title in the background;
    // renames of one calendar reach Google in order and only the latest
    // one's outcome touches the store.
    void renameCalendar(const std::shared_ptr<Calendar>& calendar, const QString& name);
    // Recolours at once from the cached palette and sends the colour in the
    // background; colour changes of one calendar reach Google in order and a
    // refusal of the latest one restores the colour it found.
    void setCalendarColor(const std::shared_ptr<Calendar>& calendar, std::optional<QString> colorID);
    // Google first, the store after Google accepted. A failure is announced
    // with `requestID` (when given) so the asking sheet can tell it is its own.
    QCoro::Task<bool> createCalendar(QString name, std::optional<QString> colorID, QString accountEmail,
                                     QString requestID = {});
    QCoro::Task<bool> deleteCalendar(std::shared_ptr<Calendar> calendar);
    // Everything stored for the account, through the actor; then the account's
    // task error, older cursor keys and name cache go and the change is told.
    // Throws CancelledError when the repository goes first (the removal's
    // job is skipped when it had not started). The caller holds the
    // repository no longer than its owner does.
    QCoro::Task<AccountLocalDataRemovalSummary> removeLocalData(QString accountEmail);
    void finishLocalDataRemoval(const AccountLocalDataRemovalSummary& summary, const QString& accountEmail);

    static constexpr const char* kDefaultCalendarColor = "#4285f4";

    // ---- Series look-ups (within the event's calendar) ----

    // The stored master of an occurrence; none for an event without a series id.
    std::shared_ptr<Event> storedSeriesMaster(const Event& event);
    // Every stored event of the event's series, master and occurrences, in no
    // order (the rows of a series kept a row per day, SeriesDayRows, are its
    // occurrences). An empty series id counts as none (it would name every event of
    // the calendar that lacks one): an event without a series id and without
    // a Google id gives an empty list. The records come with the fields the
    // series is gone through by and those `alsoReading` names; any other
    // field is read for all of them on its first use.
    QList<std::shared_ptr<Event>> seriesEvents(const Event& event,
                                               const std::vector<QString>& alsoReading = {});
    // The master when the store holds it complete; else fetched from Google,
    // written into the store (never against a live deletion tombstone) and
    // returned when complete then. None on any failure, silently.
    QCoro::Task<std::shared_ptr<Event>> loadSeriesMaster(std::shared_ptr<Event> event);

    // ---- Google Calendar settings ----

    static constexpr const char* kCalendarSettingsScope =
        "https://www.googleapis.com/auth/calendar.settings.readonly";
    // The first connected account, or none.
    std::optional<QString> defaultAccountEmail() const;
    // The account's Google Calendar settings; an account that has not granted
    // the settings scope fails with api 403 and Google is not asked.
    QCoro::Task<GoogleCalendarSettings> fetchGoogleCalendarSettings(QString accountEmail);
    // Once per set of defaults: the first account's settings fill the
    // preferences the user has not set. False when nothing was seeded; never throws.
    QCoro::Task<bool> seedPreferencesFromGoogleIfNeeded(std::shared_ptr<UserDefaults> defaults);

    // ---- Steps shared by the writes and the replay of queued changes ----

    // Google refused an edit for good: the snapshot (or, without one, a stale
    // stamp so the next fetch takes Google's copy) comes back, the row goes,
    // and the user is told.
    void revertFailedGoogleUpdate(const std::shared_ptr<Event>& event, const QString& mutationID,
                                  const std::optional<EventSnapshot>& snapshot, std::exception_ptr error);
    // Sends a created Zoom or Teams link to Google; does not save.
    QCoro::Task<void> patchConferenceLink(std::shared_ptr<Event> event, QString accountEmail);
    // After Google changed a series: the calendar's cursor is reset, the
    // months around `around` are fetched again, and stored occurrences of the
    // series that the refetch no longer saw are pruned.
    QCoro::Task<void> refreshRecurringSeriesAfterMutation(QString calendarID, Date around,
                                                          QString accountEmail,
                                                          std::optional<QString> recurringSeriesID);
    // Removes the series' stored occurrences not in `keeping`, but only synced
    // ones that start inside [from, to], the span that was fetched again: an
    // occurrence with an unsent edit, or one the refetch could not see, stays.
    void pruneSeriesInstances(const QString& seriesGoogleID, const QString& calendarID,
                              const QSet<QString>& keeping, Date from, Date to);
    // After Google accepted an edit whose payload names another calendar:
    // moves the event there (true also when nothing had to move).
    QCoro::Task<bool> moveToTargetCalendarIfNeeded(std::shared_ptr<Event> event,
                                                   PendingMutationPayload payload);
    static PendingMutationPayload decodedPayload(const PendingSyncMutation& mutation);
    // The row's event; a row whose event is gone is deleted (and saved).
    std::shared_ptr<Event> eventForPendingMutation(const std::shared_ptr<PendingSyncMutation>& mutation);

    static constexpr const char* kEditPermissionMessage = "You don't have permission to edit this event.";
    static constexpr const char* kTypeVerificationMessage =
        "Couldn't verify this event's Google type before editing.";

    // ---- The durable queue of pending changes ----
    // Every event change is recorded as a PendingSyncMutation row in the save
    // of the local change itself; a sender claims the row, calls Google and
    // applies the answer only while the row is still at the version it sent.
    // All of these work on the main context; the saves among them publish and
    // announce like saveChanges() (a claim's save excepted: it changes nothing
    // shown), and a failed one is reported the same way.

    // A row claimed by one sender and marked "inFlight" (saved). The claim
    // ends when this is destroyed, on every way out of the sender. It shares
    // the claim set, so a sender that outlives the repository (a quit while
    // Google had not answered) still releases into a live set.
    class ClaimedChange {
    public:
        ClaimedChange(std::shared_ptr<PendingChangeQueueClaims> claims, PendingChangeSend send)
            : m_claims(std::move(claims)), m_send(std::move(send)) {}
        ClaimedChange(ClaimedChange&& other) noexcept
            : m_claims(std::move(other.m_claims)), m_send(std::move(other.m_send)) {}
        ClaimedChange& operator=(ClaimedChange&&) = delete;
        ~ClaimedChange() {
            if (m_claims) m_claims->release(m_send.change.id);
        }
        const PendingChange& change() const { return m_send.change; }
        const QString& id() const { return m_send.change.id; }
        Date version() const { return m_send.version; }
        // The same row as it stands later (retakePendingMutation).
        void take(PendingChangeSend current) { m_send = std::move(current); }

    private:
        std::shared_ptr<PendingChangeQueueClaims> m_claims;
        PendingChangeSend m_send;
    };

    PendingChangeQueueClaims& pendingMutationClaims() { return *m_pendingMutationClaims; }
    // Records (or records again) the row of (event, account, operation) in the
    // main context, for the caller's own save. A payload that cannot be
    // encoded records nothing: the context is rolled back (the caller's
    // unsaved change with it), lastSyncError says so and the result is null.
    // `changedFields`: what the user changed (PendingChangeQueue::record).
    std::shared_ptr<PendingSyncMutation> recordPendingMutation(
        const Event& event, const QString& accountEmail, const QString& operation,
        PendingMutationPayload payload,
        const std::optional<PendingEventFields>& changedFields = std::nullopt);
    std::shared_ptr<PendingSyncMutation> recordPendingCreate(
        const Event& event, const QString& accountEmail,
        const std::optional<QMap<QString, QString>>& privateProperties,
        const std::optional<QString>& sendUpdates = std::nullopt);
    // The row with that id in the main context; null when gone or unreadable.
    std::shared_ptr<PendingSyncMutation> pendingMutation(const QString& rowID);
    // Claims the row, marks it "inFlight" with a new version and saves. None
    // when another sender holds it, when it is gone, or when the save failed
    // (reported; a later pass sends it). `admit`, when given, sees the row
    // inside the claim's write transaction before anything is written (the
    // sender's look-ups read the store as the claim does); false leaves the
    // row as it is and claims nothing.
    std::optional<ClaimedChange> beginPendingMutation(
        const QString& rowID, const std::function<bool(const PendingSyncMutation&)>& admit = {});
    bool isPendingMutationUnchanged(const QString& rowID, Date version);
    // For a sender that waited while it held its claim (for the event's
    // Google id): takes its row as it stands now. A change recorded during
    // the wait joined the row (its own send found the row claimed and left
    // it), so the send carries the latest state once and its answer, at the
    // row's present version, completes the row. False when the row is gone
    // or cannot be read; the sender then sends nothing.
    bool retakePendingMutation(ClaimedChange& claimed);
    // Google accepted (or refused for good): when the row is still at the
    // claimed version, `alongside` runs and the row goes, in one save. False
    // when the row changed meanwhile (nothing written) or the save failed.
    bool completePendingMutation(const ClaimedChange& claimed, const std::function<void()>& alongside = {});
    // The send failed and may be retried: when the row is unchanged it goes
    // back to "queued" with one more attempt, `alongside` runs, one save.
    // The row's kFailureNoticeAttempt-th failure posts one notice. A
    // `failure` that is Google's rate limit (429, or a 403 that says so)
    // holds the replay of the row's account until the row is due again.
    PendingChangeFailure requeuePendingMutation(const ClaimedChange& claimed,
                                                const std::function<void()>& alongside = {},
                                                std::exception_ptr failure = nullptr);
    // Points the rows of an event whose id changed at the new id ("create"
    // rows keep the old one). Not saved.
    void rekeyPendingMutations(const QString& fromEventID, const QString& toEventID);
    // Writes the answer of a Google insert into the local event (new id, rows
    // and focus links re-pointed, Google's fields taken over). A row the store
    // holds under the new id already (Google's copy of the insert, stored by
    // a fetch) is folded into the event: its unsent edits come over (where no
    // later edit of the event names the field), its rows join the event's,
    // and it goes. Not saved.
    void adoptInsertedGoogleEvent(const GoogleEvent& googleEvent, Event& event);
    void foldStoredCopy(Event& event, const QString& rowID);

    // One pass over the queue: every due row (queued or left "inFlight" by
    // an interrupted send; back-off respected, except for the rows whose last
    // change came no later than `backOffWaivedThrough`, see
    // PendingChangeQueue::isSendable), oldest first, each sent by the sender of its
    // operation and awaited before the next, at most `maxSends` of them when
    // given. Rows another sender holds are skipped, and so are the event
    // rows of an account Google rate-limited until that hold ends (a hold
    // lasts until the refused row is due again, so the queue backs off as a
    // whole, not row by row). Never throws; cancellation stops before the
    // next row.
    QCoro::Task<void> replayPendingMutations(CancellationToken cancellation = {},
                                             std::optional<Date> backOffWaivedThrough = std::nullopt,
                                             std::optional<size_t> maxSends = std::nullopt);
    // A pass of at most `share` sends (SyncManager::kReplaySendsPerCycle for
    // the sync loop's and the drain's): true when it stopped there with due
    // rows it did not come to, which the next pass sends.
    QCoro::Task<bool> replayPendingMutationShare(CancellationToken cancellation,
                                                 std::optional<Date> backOffWaivedThrough, size_t share);
    // Sends the one row, whatever its back-off, unless another sender holds
    // it or Google's rate limit holds its account: for a sender whose change
    // was recorded again while it was on its way, and no more.
    QCoro::Task<void> replayPendingMutation(QString rowID);
    // Sends the rows of these events (their own, not the rest of the queue)
    // one after another, oldest first, as replayPendingMutation() does.
    QCoro::Task<void> replayPendingMutationsOf(QStringList eventIDs);
    // Replay passes until the queue has nothing due, a share at a time with
    // the rest of the account's sync between two shares: each share is one
    // cycle of the sync loop (replayShareInCycle) when a sync manager is
    // attached, else a pass of the drain's own. After a pass that a rate
    // limit held back, the next starts when the hold ends (on the clock).
    // For many rows queued at once (an import), so that they go out now, not
    // from the sleeping loop's next cycle on. A call while one runs makes
    // that one pass once more. Never throws; ends when the repository goes.
    // Not for a sender inside a cycle's replay, which the drain would wait
    // for.
    QCoro::Task<void> drainPendingMutations();
    // One cycle of the sync loop for the drain: its replay sends the next
    // share, its fetch follows; true while due changes remain for another
    // share. Installed by the SyncManager the repository is attached to
    // (SyncManager::attach), which outlives no call it starts.
    std::function<QCoro::Task<bool>()> replayShareInCycle;
    // Puts back to the queue every row left "inFlight" that no sender of
    // this repository holds (a quit or crash left it on its way), announcing
    // the change when there was one. A launch and every cycle do it; never throws.
    void releaseInterruptedSends();
    // The changes waiting for Google: queued, not being sent now (their last
    // send failed, or they wait for their turn). 0 when the store cannot be read.
    qint64 waitingChangeCount();
    // Whether any change of the event (by its id) is queued or on its way.
    bool hasPendingChanges(const QString& eventID);
    // Whether the event's "create" is still queued or on its way: a change of
    // the event waits for it, kept, rather than failing.
    bool isCreateQueued(const QString& eventID);
    // The instant before which no replay pass sends the account's event
    // rows, while Google's rate limit holds them; none when not held.
    std::optional<Date> replayHeldUntil(const QString& accountEmail) const;
    QCoro::Task<void> replayPendingCreate(PendingChange change);
    QCoro::Task<void> replayPendingUpdate(PendingChange change);
    QCoro::Task<void> replayPendingResponse(PendingChange change);
    QCoro::Task<void> replayPendingDeletion(PendingChange change);
    // The sender of the row's operation.
    QCoro::Task<void> replayRow(PendingChange change, QString rowID);
    static constexpr const char* kPendingChangeFailureTitle = "Changes not synced";

    // Sends the writes start in the background and that no caller awaits;
    // each holds one of these for its whole run.
    class BackgroundWrite {
    public:
        explicit BackgroundWrite(std::shared_ptr<int> count) : m_count(std::move(count)) { ++*m_count; }
        BackgroundWrite(BackgroundWrite&& other) noexcept : m_count(std::move(other.m_count)) {}
        BackgroundWrite& operator=(BackgroundWrite&&) = delete;
        ~BackgroundWrite() {
            if (m_count) --*m_count;
        }

    private:
        std::shared_ptr<int> m_count;
    };
    BackgroundWrite beginBackgroundWrite() { return BackgroundWrite(m_backgroundWrites); }
    int backgroundWritesInFlight() const { return *m_backgroundWrites; }

    // ---- Event writes shared by several of them ----

    // The task a focus block is planned for.
    struct CreateTaskLink {
        QString taskGoogleID;
        std::optional<QString> taskListGoogleID;
    };
    // Stores a new event at once, records its durable "create", makes it
    // undoable and sends it to Google in the background. Never throws; every
    // refusal and failure is told through postEventActionFailure (without a
    // connected account for its calendar, at once: kNoAccountMessage,
    // nothing stored or queued).
    // A status event becomes undoable once Google has it, except inside an
    // open undo group, which it joins at once so the caller's batch stays
    // one step. `sendUpdates` (kept on the pending row, so also across a
    // restart) overrides Google's mailing of the guests.
    void createEvent(std::shared_ptr<Event> event, std::optional<CreateTaskLink> taskLink = std::nullopt,
                     std::optional<QString> sendUpdates = std::nullopt);
    // Stores many new events at once off the main thread: one job of the
    // store's writer (SyncActor) in one transaction, each event pending with
    // its durable "create" row queued, so nothing is half written; then the
    // main context takes them in and the change is announced like
    // saveChanges() does. Nothing is sent now and no undo step is made: the
    // replay passes send them (drainPendingMutations(), the sync loop's),
    // paced by the rate limiter and Google's answers. `sendUpdates` goes on
    // every row. The ids of the stored events, in order. Throws AppError
    // (kNoAccountMessage) when no account owns one of their calendars, and
    // the store's error; either way nothing of the batch is written. Under
    // local commits (localCommitDate) the events are stored synced at that
    // date and nothing is queued. With ChangeAnnouncement::byCaller the main
    // context is not refreshed and nothing is announced: the caller does it.
    QCoro::Task<QStringList> createEvents(std::vector<NewEventValues> events,
                                          std::optional<QString> sendUpdates = std::nullopt,
                                          ChangeAnnouncement announcement = ChangeAnnouncement::now);
    // Removes the event locally at once, queues and tombstones its Google
    // delete, makes it undoable and sends the delete in the background.
    void deleteEvent(std::shared_ptr<Event> event, QString sendUpdates = QStringLiteral("none"));
    // The replay of a "create" row that journals a series split.
    QCoro::Task<void> replaySplitJournal(PendingChange change);

    // ---- Series split, its undo, series moves and series colours ----

    // Applies a change to this and the following occurrences of a series: the
    // stored occurrences change at once; Google's series is ended before the
    // occurrence and a new series carrying the change starts at it (when the
    // occurrence is the series' first, the whole series changes instead).
    // Refused offline. The new series is journalled as a "create" row of its
    // own local event in the save of the local change, so a quit at any point
    // is finished or undone by the replay (replaySplitJournal). A failure up
    // to the new series' creation rolls everything back and tells the user;
    // success registers "Edit This and Following". Never throws.
    void splitRecurringSeries(std::shared_ptr<Event> event, Date originalStart, Date originalEnd,
                              RecurringSeriesChange change, QString sendUpdates);
    // The undo of a split or a whole-series change: the master goes back to
    // Google from the snapshot, then the split's new series is deleted, then
    // the series is read again. Refused offline (the step is used up).
    void undoSeriesSplit(EventSnapshot snapshot, std::optional<QString> newSeriesID, Date splitPoint,
                         QString accountEmail, QString title);
    // The user's text for a refused change of a series master.
    static QString seriesChangeFailureMessage(std::exception_ptr error, const QString& title);
    // Moves an event, or its whole series (only within one account), to
    // another calendar; Google's work runs in the background. Under local
    // commits the stored events move in the store, one step Undo takes back.
    void moveEvent(std::shared_ptr<Event> event, std::shared_ptr<Calendar> target, RecurrentScope scope);
    // Recolours one occurrence, this and the following ones (a split), or the
    // whole series (its master, with the stored occurrences at once). Under
    // local commits the stored events the scope names are recoloured in the
    // store, one step Undo takes back.
    void setEventColor(std::shared_ptr<Event> event, std::optional<QString> colorID, RecurrentScope scope);
    static constexpr const char* kSplitUndoName =
        QT_TRANSLATE_NOOP("UndoStepName", "Edit This and Following");
    // ---- Recurring series: delete and trim ----
    // Series operations act within the event's calendar and need a series id
    // (an occurrence's recurringEventID, else a master's own Google id); an
    // event without one is refused with a notice.

    // The rows a deletion of this and following occurrences journaled and
    // claimed for its trim (OrvuSync/SeriesTrimJournal.h).
    struct SeriesTrimJournal;

    // Dispatches by scope: the occurrence alone (deleteEvent), this and the
    // following occurrences, or the whole series. With localCommitDate set
    // the chosen events leave the store only (no tombstone, row or Google
    // call), as one step that Undo takes back.
    void deleteRecurringEvent(std::shared_ptr<Event> event, RecurrentScope scope,
                              QString sendUpdates = QStringLiteral("none"));
    // Removes the series' events starting at or after `from`, and their
    // travel blocks, at once behind tombstones. The same save journals the
    // series' end for Google: the stored master (when it is not removed
    // itself) carries the trimmed rule with its "update" row, and every
    // removed exception has a "delete" row; the rows are claimed at once and
    // sent by the trim, or by the replay after a quit. Registers "Delete This
    // and Following" and starts truncateRecurringSeries in the background.
    // A failed save stops everything: tombstones removed, no undo, no call.
    void deleteThisAndFollowing(std::shared_ptr<Event> event, Date from,
                                QString sendUpdates = QStringLiteral("none"));
    // Removes every stored event of the series at once (behind tombstones)
    // with a durable "delete" row for the series id in the same save,
    // registers "Delete Recurring Event" and sends the delete in the
    // background. A failed save stops everything.
    void deleteRecurringSeries(std::shared_ptr<Event> event, QString sendUpdates = QStringLiteral("none"));
    // Sends a whole-series "delete" row under its claim: Google's success (404
    // and 410 included) removes the row; any failure puts it back in the queue
    // and sets lastSyncError. Nothing is put back.
    QCoro::Task<void> syncDeletedSeries(QString accountEmail, QString seriesID, QString calendarID,
                                        QString sendUpdates, QString rowID);
    // The event's Google id when it starts more than a second away from the
    // start its series gives it; none otherwise.
    std::optional<QString> movedOccurrenceGoogleID(const Event& event) const;
    // Ends the series on Google one second before `from`: exceptions from the
    // cut on are cancelled one by one, then the master is sent with UNTIL
    // (COUNT dropped). Every write goes through a claimed journal row, so a
    // quit leaves the rest to the replay. When the master or its rule is
    // unavailable, or Google refuses the master, the removal is rolled back
    // as far as Google has not carried it out: removed events not cancelled
    // come back `failed` (ids already stored are skipped), their tombstones
    // and rows go, the master gets its old rule back (`failed`), and
    // lastSyncError says why. A series gone on Google ends the run quietly.
    // `journal` is what deleteThisAndFollowing already recorded and claimed.
    QCoro::Task<void> truncateRecurringSeries(std::shared_ptr<Event> event, Date from, QString sendUpdates,
                                              QSet<QString> tombstonedIDs, QList<EventSnapshot> removedEvents,
                                              QSet<QString> exceptionIDs,
                                              std::shared_ptr<SeriesTrimJournal> journal = nullptr);
    // Puts removed events back as `failed`, skipping ids the store holds
    // already; saves (also for an empty list) and refreshes reminders.
    void restoreRemovedEvents(const QList<EventSnapshot>& snapshots);

    static constexpr const char* kDeleteThisAndFollowingAction =
        QT_TRANSLATE_NOOP("UndoStepName", "Delete This and Following");
    static constexpr const char* kDeleteRecurringEventAction =
        QT_TRANSLATE_NOOP("UndoStepName", "Delete Recurring Event");
    static constexpr const char* kBirthdaySeriesDeleteMessage =
        "Birthday series can only delete one occurrence or the entire series.";
    static constexpr const char* kNoSeriesMessage = "This event doesn't belong to a recurring series.";
    // ---- Creating events ----

    // The undo steps' names, in English: the menu shows them translated
    // from the "UndoStepName" table.
    static constexpr const char* kCreateEventActionName = QT_TRANSLATE_NOOP("UndoStepName", "Create Event");
    static constexpr const char* kEditEventActionName = QT_TRANSLATE_NOOP("UndoStepName", "Edit Event");
    static constexpr const char* kMoveEventActionName = QT_TRANSLATE_NOOP("UndoStepName", "Move Event");
    // The last time a status event's failed create was told to the user;
    // such notices come at most once per kStatusEventFailureNoticeInterval.
    std::optional<Date> lastStatusEventCreateFailureNotificationDate;
    static constexpr std::chrono::seconds kStatusEventFailureNoticeInterval{2};

    // Registers the "Create Event" undo step: it deletes the event again
    // without notifying guests.
    void registerCreateUndo(const std::shared_ptr<Event>& event);
    // Removes a refused new event (and its focus links) when the store holds
    // this very record; otherwise nothing.
    void discardRefusedNewEvent(const std::shared_ptr<Event>& event);
    // Tells the user a status event did not reach Google, throttled.
    void noteStatusEventCreateFailure(const Event& event);
    // Focus time and out of office: a timed range with end after start; a
    // recurring master also needs a known time zone.
    static bool hasValidStatusTimedRange(const Event& event);
    // A working location: a timed range, or exactly one all-day date in the
    // event's zone.
    static bool hasValidWorkingLocationRange(const Event& event);
    // Google refused the insert for good: api 400-499 except 401 and 429.
    static bool isPermanentCreateFailure(std::exception_ptr error);

    // ---- Deleting events, answering invitations, block and shared copies ----

    static constexpr const char* kDeleteEventActionName = QT_TRANSLATE_NOOP("UndoStepName", "Delete Event");
    static constexpr const char* kDeleteFailedPrefix = "Failed to delete event: ";
    // Removes the events and their focus links from the store only (local
    // commits): no tombstone, row, undo step or Google call. False when the
    // store refused the save (rolled back: nothing is removed then).
    bool deleteEventsLocally(const QList<std::shared_ptr<Event>>& events);
    // The same as one undoable step named `undoAction`: its undo puts the
    // events back as they were, stamped synced (redone, they go again).
    void deleteEventsLocally(const QList<std::shared_ptr<Event>>& events, const char* undoAction);
    // Answers an invitation for the event alone, for it and the following
    // occurrences, or for the whole series (sent against the series id; the
    // rows of a series kept a row per day are answered each). The
    // user's own guest entry changes at once; each answered event is saved
    // with its "rsvp" row, and each row is sent in the background.
    void respondToEvent(std::shared_ptr<Event> event, QString status, RecurrentScope scope);
    // The user's own guest entry of the event, the one an answer changes
    // (EventAttendee::matchingSelf over its guests, the connected accounts
    // and its stored calendar); none when no guest is the user.
    std::optional<EventAttendee> selfAttendee(const Event& event) const;
    // The stored events that block this event's time in other calendars: they
    // mirror its calendar and have exactly its start and end. Unsorted; a
    // failed read gives none.
    QList<std::shared_ptr<Event>> blockCopies(const Event& event);
    // The names of the calendars holding its block copies, one per copy;
    // copies in calendars without a stored name are skipped.
    QStringList blockedCalendarNames(const Event& event);
    // The names of the other calendars that hold the same Google event.
    QStringList sharedCalendarNames(const Event& event);
    // Deletes each block copy with deleteEvent (no guest notification); by
    // scope also those of the following occurrences, or of the whole series.
    void deleteBlockCopies(const Event& event);
    void deleteBlockCopies(const Event& event, RecurrentScope scope);

    // ---- Event updates and moves in time ----

    // Saves an event the caller has already changed in place, and with a
    // `destination` moves it to that calendar: at once locally (pending, a
    // durable "update" row, one save, the undo step "Edit Event"), then to
    // Google in the background. A refused calendar change restores the
    // event (to `previous`, else to what the store holds) and saves nothing.
    // Never throws; failures reach the user through postEventActionFailure
    // and lastSyncError. True when the edit is stored (and on its way); false
    // when it was refused or could not be stored: nothing of it is saved.
    bool updateEvent(std::shared_ptr<Event> event, QString sendUpdates,
                     std::optional<EventSnapshot> previous = std::nullopt,
                     std::shared_ptr<Calendar> destination = nullptr);
    static QString updateFailureMessage(std::exception_ptr error, const QString& title);

    // One move in time: the event already carries its new start and end.
    struct EventTimeMove {
        std::shared_ptr<Event> event;
        Date oldStart;
        Date oldEnd;
    };
    void moveEvent(std::shared_ptr<Event> event, Date oldStart, Date oldEnd, QString sendUpdates);
    // Refuses the moves whose times Google owns, records the others (one
    // "update" row each, one save), registers the undo step "Move Event" and
    // sends them to Google one after the other in the background; the first
    // failure of a run is told once, at its end. Never throws.
    void moveEventsInTime(QList<EventTimeMove> moves, QString sendUpdates);

    // ---- Pending changes recorded in batches ----
    // recordPendingMutation() of every recording in turn with one read of
    // their existing rows; the rows come back in the recordings' order. A
    // payload that cannot be encoded records none of them: the context is
    // rolled back, lastSyncError says so and the result is empty.
    std::vector<std::shared_ptr<PendingSyncMutation>> recordPendingMutations(
        const QString& operation, std::vector<PendingChangeQueue::Recording> recordings);

    // ---- Crash points (tests only) ----
    // Named points before and after each save and each Google call of the
    // writes, such as "create.beforeSave" or "update.afterGoogle". A test's
    // hook may call simulateCrashForTesting() there: from then on the
    // repository saves nothing and sends nothing, exactly as if the process
    // had died at that point, and the test reopens the store file.
    std::function<void(const QString& point)> crashHookForTesting;
    void crashPoint(const char* point);
    void simulateCrashForTesting();
    bool hasCrashedForTesting() const { return m_crashed; }

    // Stamps events confirmed by Google; does not save.
    static void markSynced(const QList<std::shared_ptr<Event>>& events, Date at);
    // localCommitDate when installed, else the clock's time.
    Date commitDate() const;

Q_SIGNALS:
    void calendarListVersionChanged();
    void hasDeferredUIRefreshChanged();
    void lastSyncErrorChanged();
    void lastSyncSummaryChanged();
    void syncProgressChanged();

private:
    // Drops the tombstones of deletions whose save a quit lost: the store
    // still holds the event (or an occurrence of the tombstoned series) and
    // no deletion of it is queued, so nothing of it is on its way to Google
    // and the event is the user's again (a fetch keeps it, a later delete or
    // trim of it is sent). Run once over the store a launch opens; never throws.
    void releaseLostDeletionTombstones();
    // Notes the copy of the event with etag `replaced` as superseded by the
    // answer to a write the event has just taken (SupersededEventCopies).
    void noteAnsweredCopy(const Event& event, const std::optional<QString>& replaced);
    // replayPendingMutations(), and whether it stopped at `maxSends` with
    // due rows it did not come to.
    QCoro::Task<bool> replayPass(CancellationToken cancellation, std::optional<Date> backOffWaivedThrough,
                                 std::optional<size_t> maxSends);
    QCoro::Task<void> sendCalendarRename(QString key, quint64 generation, QString name, QString oldName,
                                         std::optional<QString> oldSummaryOverride,
                                         std::shared_ptr<Calendar> calendar,
                                         std::shared_ptr<RenameTurn> previous,
                                         std::shared_ptr<RenameTurn> mine);
    QCoro::Task<void> sendCalendarColor(QString key, quint64 generation, std::shared_ptr<Calendar> calendar,
                                        std::optional<QString> colorID, QString oldColor,
                                        std::shared_ptr<RenameTurn> previous,
                                        std::shared_ptr<RenameTurn> mine);
    // Waits for `previous`, then sends one change of the calendar's list
    // entry; what Google's call threw lands in `*failure`. False when the
    // repository went away meanwhile.
    QCoro::Task<bool> sendListEntryInTurn(std::shared_ptr<RenameTurn> previous,
                                          std::shared_ptr<Calendar> calendar, std::optional<QString> colorID,
                                          std::optional<QString> summaryOverride,
                                          std::exception_ptr* failure);
    // One step of a calendar create or delete: true when it succeeded; a
    // failure is logged and told as "Couldn't <verb> calendar ..."; false too
    // when the repository went away meanwhile.
    QCoro::Task<bool> calendarStepSucceeded(QCoro::Task<void> step, QString verb, QString name,
                                            QString requestID = {});
    QCoro::Task<void> sendNewCalendarColor(QString accountEmail, QString calendarID, QString colorID);

    // The calendar's default window, fetched and merged as a full list.
    QCoro::Task<void> syncCalendarWindow(QString calendarID, QString accountEmail, bool syncTokenReset);

    std::shared_ptr<ModelContext> m_modelContext;
    std::shared_ptr<CalendarStore> m_store;
    std::shared_ptr<SyncActor> m_syncActor;
    std::shared_ptr<TokenProvider> m_tokenProvider;
    std::shared_ptr<AccountProvider> m_accountProvider;
    std::shared_ptr<ZoomMeetingProvider> m_zoomMeetingProvider;
    std::shared_ptr<TeamsMeetingProvider> m_teamsMeetingProvider;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<UserDefaults> m_defaults;
    NotificationCenter* m_notificationCenter;
    std::shared_ptr<std::atomic<bool>> m_sessionGate = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<HttpTransport> m_session;
    GoogleCalendarService::Environment m_calendarServiceEnvironment;
    GoogleRestRequester::Environment m_tasksServiceEnvironment;
    UndoManager m_undoManager;
    std::unique_ptr<TaskSyncCoordinator> m_tasks;
    // Shared with every claim its senders hold (ClaimedChange).
    std::shared_ptr<PendingChangeQueueClaims> m_pendingMutationClaims =
        std::make_shared<PendingChangeQueueClaims>();
    std::shared_ptr<PendingTaskChangeSender> m_taskChanges;
    // Accounts Google rate-limited, by AccountRateLimiter::accountKey, with
    // the instant their event rows may be replayed again.
    QHash<QString, Date> m_replayHolds;
    // The deletion rows (by id) a send of which went unanswered in this
    // process: Google may have done them, so an undo cannot call them off.
    QSet<QString> m_unansweredDeletions;
    bool m_draining = false;
    bool m_drainAgain = false;
    // Cancelled when the repository goes, so a drain waiting out a hold ends.
    CancellationToken m_drainCancellation = CancellationToken::create();
    bool m_crashed = false;
    std::shared_ptr<int> m_backgroundWrites = std::make_shared<int>(0);
    // Runs a save of the main context the queue makes itself: refused after
    // a simulated crash, reported like saveChanges() on failure, announced
    // on success.
    template <typename Fn>
    bool queueSave(Fn&& save);

    std::optional<AppError> m_lastSyncError;
    CalendarRepositorySyncSummary m_lastSyncSummary;
    std::optional<CalendarSyncProgress> m_syncProgress;
    bool m_hasDeferredUIRefresh = false;
    qint64 m_calendarListVersion = 0;
    std::optional<qint64> m_calendarListFingerprint;
    // The fingerprint above is recomputed only when a commit of any context
    // of the container touched a Calendar row since (or the context holds
    // unsaved changes, which no commit announces).
    bool m_calendarListStale = true;
    ObservationToken m_calendarListObservation;
    std::optional<QHash<QString, QString>> m_calendarNameCache;

    // What the steps of a long write share (SeriesSplit, SplitJournalReplay,
    // SeriesTrim, SingleEventMove, TimeMoveSend): the repository and its
    // watch. Such a write is a short sequence of steps over its run, each run
    // through step(): a step runs only while the repository is live (checked
    // after the wait of the step before), reads the repository only then,
    // and ends with its one wait, if it has one, leaving what the wait
    // answers in the run for the next step. A step takes a Live, which only
    // step() makes, so no step can run without that check; a wait inside a
    // step is followed by its own live() before the repository is read.
    struct WatchedRun {
        // Given to a step once the repository is found live.
        class Live {
            friend struct WatchedRun;
            Live() = default;
        };

        explicit WatchedRun(CalendarRepository* owner)
            : repository(owner), alive(owner->m_lifetime.watch()) {}
        // The repository is still there and has not simulated a crash.
        bool live() const { return alive && !repository->m_crashed; }

        // Runs a step that may end the run: false when the repository went
        // or the step says the run ends.
        template <class Run, class... Params, class... Args>
        bool step(bool (Run::*run)(Live, Params...), Args&&... args) {
            return live() && (static_cast<Run*>(this)->*run)(Live(), std::forward<Args>(args)...);
        }
        // Runs a step: false when the repository went, before or during it.
        template <class Run, class... Params, class... Args>
        bool step(void (Run::*run)(Live, Params...), Args&&... args) {
            if (!live()) return false;
            (static_cast<Run*>(this)->*run)(Live(), std::forward<Args>(args)...);
            return live();
        }
        // Runs a step that waits: false when the repository went, before the
        // step or while it waited.
        template <class Run, class... Params, class... Args>
        QCoro::Task<bool> step(QCoro::Task<void> (Run::*run)(Live, Params...), Args... args) {
            if (!live()) co_return false;
            auto waiting = (static_cast<Run*>(this)->*run)(Live(), std::move(args)...);
            co_await std::move(waiting);
            co_return live();
        }

        CalendarRepository* const repository;
        const Lifetime::Watch alive;
    };

    // Series split: one run shared by its stages and rollbacks. The live
    // split and the replay of its journal, each in its steps
    // (OrvuSync/CalendarRepositorySplit.cpp).
    struct SeriesSplit;
    struct SplitJournalReplay;
    QCoro::Task<void> runSeriesSplit(std::shared_ptr<SeriesSplitRun> run);
    QCoro::Task<void> runSeriesSplitUndo(EventSnapshot snapshot, std::optional<QString> newSeriesID,
                                         Date splitPoint, QString accountEmail, QString title);
    void restoreSeriesRows(const SeriesSplitRun& run);
    void discardSplitJournal(const SeriesSplitRun& run);
    QCoro::Task<void> cancelSeriesExceptions(std::shared_ptr<GoogleCalendarService> service,
                                             QString calendarID, QStringList exceptionIDs,
                                             QString sendUpdates, int* failures);
    QCoro::Task<void> runSeriesMove(std::shared_ptr<Event> event, QString targetCalendarID,
                                    QString sourceAccount, QString targetAccount);
    QCoro::Task<void> runSeriesColor(std::shared_ptr<Event> event, std::optional<QString> colorID,
                                     bool birthday);
    void recolor(const std::shared_ptr<Event>& event, std::optional<QString> colorID);
    // Recurring series: delete and trim. A run of truncateRecurringSeries in
    // its steps (OrvuSync/CalendarRepositoryTrim.cpp).
    struct SeriesTrim;
    // Inserts the snapshots whose ids the store does not hold, in `state`;
    // does not save. The ids inserted.
    QSet<QString> reinsertRemovedEvents(const QList<EventSnapshot>& snapshots, SyncState state);
    // Removes the rows (by id) from the main context; does not save.
    void dropPendingMutations(const QStringList& rowIDs);
    // The local stage of a series deletion: records the tombstones (one load,
    // one write), removes `removed` with their focus links and `blocks`, and
    // saves once, passing the crash points "<op>.beforeSave" and
    // "<op>.afterSave". A failed save takes the tombstones back (not after a
    // simulated crash) and returns false. Once saved: the removed events'
    // reminders go and `undoAction` is registered (tombstones removed and
    // `snapshots` put back `pending`).
    bool removeSeriesEvents(const QList<std::shared_ptr<Event>>& removed, const QSet<QString>& removedIDs,
                            const QList<std::shared_ptr<Event>>& blocks, const QStringList& tombstoned,
                            const QString& calendarID, const QList<EventSnapshot>& snapshots,
                            const QByteArray& op, const char* undoAction);

    // A run of moveSingleEvent in its steps (OrvuSync/CalendarRepositoryMove.cpp).
    struct SingleEventMove;

    // Event updates and moves in time.
    struct PendingMove {
        EventTimeMove move;
        QString account;
        QString mutationID;
    };
    QCoro::Task<void> syncUpdatedEvent(std::shared_ptr<Event> event, QString mutationID, QString accountEmail,
                                       QString sendUpdates, bool touchesSeries, QString calendarID,
                                       Date startDate, std::optional<EventSnapshot> previous);
    void revertEventEdit(const std::shared_ptr<Event>& event, const EventSnapshot& snapshot,
                         const std::shared_ptr<Calendar>& sourceCalendar, const QString& sendUpdates);
    QCoro::Task<void> syncMovedEvents(QList<PendingMove> moves, QString sendUpdates);
    // A run of syncMovedEvents in its steps (OrvuSync/CalendarRepositoryTimeMove.cpp).
    struct TimeMoveSend;
    void undoEventTimeMoves(const QList<EventTimeMove>& moves, const QString& sendUpdates);
    // The Google half of an update that Google answered 404 or 410, for a
    // claimed row: adopts a calendar move Google already made, else drops
    // the row and leaves the event to the next fetch. True when the row was
    // adopted and should be sent again.
    QCoro::Task<bool> settleUpdateGoneFromGoogle(std::shared_ptr<Event> event, const ClaimedChange* claimed,
                                                 std::exception_ptr error);
    // The payloads of the events' unsent "update" rows, by event id and
    // account; one read for all.
    std::map<std::pair<QString, QString>, PendingMutationPayload> queuedUpdatePayloads(
        const QList<std::shared_ptr<Event>>& events);
    // An api 404 or 410: the event is not where the update was sent.
    static bool isGoneFromGoogle(std::exception_ptr error);

    // ---- Creating events ----
    struct NewEventSend;
    QCoro::Task<void> sendNewEvent(std::shared_ptr<NewEventSend> send);
    // Adopts Google's answer to an insert while the claimed row is unchanged:
    // the event takes its Google identity and becomes synced, the row goes,
    // one save. False (nothing written) when the row changed meanwhile.
    bool completeCreate(const ClaimedChange& claimed, const std::shared_ptr<Event>& event,
                        const GoogleEvent& created);
    // After Google took the event's insert: its other queued changes, which
    // waited for its Google id, are sent now, once each (those their own
    // sender holds are left to it).
    QCoro::Task<void> sendChangesAfterCreate(std::shared_ptr<Event> event);

    // ---- Deleting events and answering invitations ----
    // What a deletion keeps of its event once the event left the store.
    struct DeletedEvent {
        std::shared_ptr<Event> event;  // read again only for its Google id
        QString calendarID;
        QString accountEmail;
        QString googleEventID;
        EventSnapshot snapshot;
        std::optional<EventSnapshot> travelBlock;
        std::optional<CreateTaskLink> taskLink;
        bool birthdayOccurrence = false;
        bool temporary = false;
    };
    // Removes the event (with its focus links and travel block) and saves.
    bool removeDeletedEvent(const std::shared_ptr<Event>& event, const std::shared_ptr<Event>& travelBlock);
    QCoro::Task<void> syncDeletedEvent(DeletedEvent deleted, std::optional<QString> rowID,
                                       QString sendUpdates);
    QCoro::Task<void> deleteEventMeetings(DeletedEvent deleted);
    // Whether the "create" row of that (temporary) event is claimed by its sender.
    bool isCreateBeingSent(const QString& eventID);
    // The undo of a deletion: the event comes back as a new event.
    // Undoes a deletion Google has not been sent yet: the row goes and the
    // event comes back as it was. False (nothing done) when the deletion is
    // on its way or sent, or the event would come back elsewhere.
    bool callOffUnsentDeletion(const DeletedEvent& deleted);
    void restoreDeletedEvent(const DeletedEvent& deleted);
    // The deletion of one event under local commits: it leaves the store
    // only, and its undo puts it back as it was (redone, it goes again).
    void deleteEventLocally(const std::shared_ptr<Event>& event);
    void restoreLocallyDeletedEvent(const DeletedEvent& deleted);
    void restoreLocallyDeletedEvents(const QList<EventSnapshot>& snapshots, const char* undoAction);
    // After Google refused the deletion: the event (and its travel block)
    // come back as they were, unless the store holds them again already.
    void putBackDeletedEvent(const DeletedEvent& deleted);
    // After Google refused a queued deletion (no snapshot is left): the event
    // is read from Google and merged back; when it cannot be read, the
    // calendar's checkpoint is reset so its next fetch is a full one.
    QCoro::Task<void> restoreRefusedDeletion(QString googleEventID, QString calendarID, QString accountEmail);
    void respondToSingleEvent(const std::shared_ptr<Event>& event, const QString& status,
                              const std::optional<QString>& remoteEventID);
    QCoro::Task<void> sendPendingResponse(QString rowID);

    // ---- Event writes: shared send steps and the journals of a series ----
    // The user's text for a failed write of an event: "<refused> "title" —
    // you're not the organizer." when Google refused a change of organizer,
    // else "<failed> "title": <reason>".
    static QString writeFailureMessage(std::exception_ptr error, const QString& title, const QString& refused,
                                       const QString& failed);
    // The payload of the event's "update" row for the account, if one is queued.
    std::optional<PendingMutationPayload> queuedUpdatePayload(const Event& event, const QString& account);
    // The payload a write records in place of the queued one: what the queued
    // row carries and the write does not set goes on with it - a calendar
    // move not sent yet, and the end of the series the row journals (the row
    // goes on ending it and sends the write with the end).
    static PendingMutationPayload keepingQueuedUpdate(PendingMutationPayload payload,
                                                      const std::optional<PendingMutationPayload>& queued);
    // Whether a split of the series this master heads is journaled and not
    // settled yet: until it is, the master's own edits wait for it.
    bool awaitsSeriesSplit(const Event& master);
    // Whether the trim's claimed master row was recorded again by a later
    // edit that still ends the series.
    bool endsSeriesLater(const ClaimedChange& masterUpdate);
    // The row no longer journals the end of a series; what else it carries
    // stays queued. Saved with the caller's next save.
    void keepEditWithoutSeriesEnd(const QString& rowID);
    // Google took a claimed update: the event moves to the payload's calendar
    // when it names another one and the row follows the event; then the row
    // is sent again by a replay pass when an edit recorded it meanwhile,
    // queued again when the move failed, else removed with the event synced
    // (true).
    QCoro::Task<bool> settleAcceptedUpdate(std::shared_ptr<Event> event,
                                           std::optional<ClaimedChange>* claimed,
                                           PendingMutationPayload payload);
    // Google answered a claimed update 404 or 410: settleUpdateGoneFromGoogle,
    // and when it adopted a move Google had made, the claim ends and the row
    // is sent again (true).
    QCoro::Task<bool> resendAfterAdoptedMove(std::shared_ptr<Event> event,
                                             std::optional<ClaimedChange>* claimed, std::exception_ptr error);

    // Each send of a new event holds a CreateSendEnd for its whole run; on
    // every way out it ends the watches m_createSendEnds handed out, which
    // wakes waitForRealGoogleEventID() to look again.
    class CreateSendEnd {
    public:
        explicit CreateSendEnd(CalendarRepository* repository)
            : m_repository(repository), m_alive(repository->m_lifetime.watch()) {}
        ~CreateSendEnd() {
            if (m_alive) m_repository->m_createSendEnds.renew();
        }
        CreateSendEnd(const CreateSendEnd&) = delete;
        CreateSendEnd& operator=(const CreateSendEnd&) = delete;

    private:
        CalendarRepository* m_repository;
        Lifetime::Watch m_alive;
    };

    // The work the repository started checks it after each wait, and its
    // waits that take its token end when it goes. The destructor ends it
    // first, before any member goes; what follows is made from it.
    Lifetime m_lifetime;
    Lifetime::Latest m_createSendEnds{m_lifetime};
};

}  // namespace orvu
