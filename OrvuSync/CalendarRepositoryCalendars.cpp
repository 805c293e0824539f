/*
 * Changes calendars for the user: visibility, name, colour, creation, deletion, and the removal of
 * an account's local data. Visibility, name and colour change on the calendar object first and are
 * sent afterwards, with a rollback if the send fails; creation and deletion go to Google first and
 * touch local rows only once that succeeded. Renames and colour changes of one calendar each form
 * a chain of turns, so a send starts after the one before it has ended, and generation numbers
 * decide which send may still settle the result. Code that resumes after an await checks a
 * lifetime watch before it uses the repository again.
 */
#include <QtCore/QTimer>
#include <coroutine>

#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/SyncRangeStore.h"
#include "OrvuCore/Store/SyncTokenStore.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/RetryPolicy.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/TaskSyncCoordinator.h"

namespace orvu {

// One link in the chain of sends for a calendar. The send that owns it finishes it, and the send
// queued directly after it waits on it. There is room for one waiter, which suffices because each
// new send takes the last turn of its key and at once puts its own in that place.
struct RenameTurn {
    bool finished = false;
    std::coroutine_handle<> waiter;
    // The next send is resumed through the event loop of the thread that made
    // the turn, never inside the send that finishes; the resume is dropped if
    // the turn goes first.
    QObject resumer;

    // `finished` is set before the waiter is looked at, so a send that arrives later passes
    // straight through. The handle is taken out of `waiter` before it is scheduled, so a second
    // call could not resume the same coroutine twice.
    void finish() {
        finished = true;
        if (!waiter) return;
        const auto resume = std::exchange(waiter, nullptr);
        QTimer::singleShot(0, &resumer, [resume] { resume.resume(); });
    }
};

namespace {

// Makes a turn awaitable. A null turn means no earlier send is queued for the key, so the
// coroutine goes on without suspending, just as it does for a turn that has already finished.
struct AwaitTurn {
    std::shared_ptr<RenameTurn> turn;
    bool await_ready() const noexcept { return !turn || turn->finished; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { turn->waiter = handle; }
    void await_resume() const noexcept {}
};

// Ends the turn of a send however the send ends, so the next one may go.
struct FinishTurn {
    std::shared_ptr<RenameTurn> turn;
    // Runs when the coroutine frame that holds it is destroyed, so early returns and exceptions
    // also release the next send. Without it, one send that stopped early would block the later
    // ones of that calendar.
    ~FinishTurn() { turn->finish(); }
};

// Awaits `step`; what it throws is kept in `*failure` instead.
QCoro::Task<void> awaitKeepingFailure(QCoro::Task<void> step, std::exception_ptr* failure) {
    // On success `*failure` is left untouched, so callers pass a null pointer value and read null
    // afterwards as success. The variable must outlive this coroutine; the callers here keep it in
    // their own frame while they await.
    try {
        co_await std::move(step);
    } catch (...) {
        *failure = std::current_exception();
    }
}

// Changes the user's list entry of a calendar: its colour or its title.
QCoro::Task<void> patchListEntry(std::shared_ptr<GoogleCalendarService> service, QString googleID,
                                 std::optional<QString> colorID, std::optional<QString> summaryOverride,
                                 std::vector<RetryPolicy> retries) {
    auto update = service->updateCalendarListEntry(googleID, colorID, summaryOverride, std::nullopt,
                                                   std::nullopt, retries);
    co_await std::move(update);
}

// Hands the new id back through a pointer, so the step stays a `Task<void>` that
// calendarStepSucceeded can run. `*createdID` is written only after Google has answered, and the
// string it points to must live until then.
QCoro::Task<void> createOnGoogle(std::shared_ptr<GoogleCalendarService> service, QString name,
                                 QString* createdID) {
    auto create = service->createCalendar(name, TimeZone::current().identifier());
    const GoogleCalendar created = co_await std::move(create);
    *createdID = created.id;
}

}  // namespace

QCoro::Task<void> CalendarRepository::setCalendarVisibility(std::shared_ptr<Calendar> calendar,
                                                            bool visible) {
    // Setting the value the calendar already has ends here, with no write and no notification.
    if (calendar->showEvents() == visible) co_return;
    const QString googleID = calendar->googleID();
    const QString account = calendar->accountEmail();
    calendar->setShowEvents(visible);
    // The watch is taken before the first suspension. The repository can go away while the actor
    // works, and after that no member may be touched.
    const Lifetime::Watch alive = m_lifetime.watch();
    std::exception_ptr failure;
    auto showEvents = m_syncActor->setShowEvents(googleID, account, visible);
    auto write = awaitKeepingFailure(std::move(showEvents), &failure);
    co_await std::move(write);
    if (!alive) co_return;
    if (failure) {
        calendar->setShowEvents(!calendar->showEvents());
        setLastSyncError(AppError::sync(QStringLiteral("Couldn't update calendar visibility: ") +
                                        writes::description(failure)));
    }
    // Reached after success and after a rollback alike, since what the calendar shows may have
    // changed in both cases.
    notifyDataChanged(RefreshSource::localMutation);
}

void CalendarRepository::renameCalendar(const std::shared_ptr<Calendar>& calendar, const QString& name) {
    // The name and override are read before the new name is set; they are what a failed send puts
    // back.
    const QString oldName = calendar->name();
    const std::optional<QString> oldSummaryOverride = calendar->summaryOverride();
    const QString key = renameKey(calendar->accountEmail(), calendar->googleID());
    calendar->setName(name);
    saveChanges();
    invalidateCalendarNameCache();
    // One counter serves all calendars, but generations are only compared under the same key. If
    // calendar X gets 1 and calendar Y gets 2, both are still the newest of their own key.
    const quint64 generation = ++calendarRenameGeneration;
    pendingCalendarRenames.insert(key, {calendar->accountEmail(), calendar->googleID(), generation, name});
    // The previous turn must be read before `mine` replaces it in the map. In the other order the
    // send would wait for its own turn and never start.
    const std::shared_ptr<RenameTurn> previous = calendarRenameTasks.value(key);
    auto mine = std::make_shared<RenameTurn>();
    calendarRenameTasks.insert(key, mine);
    // Runs by itself; Google is told in the background.
    sendCalendarRename(key, generation, name, oldName, oldSummaryOverride, calendar, previous, mine);
}

// Waits for the previous turn, then sends one change. False means only that the repository is
// gone; a refusal by Google still returns true and is reported through `*failure`, so callers have
// to look at both.
QCoro::Task<bool> CalendarRepository::sendListEntryInTurn(std::shared_ptr<RenameTurn> previous,
                                                          std::shared_ptr<Calendar> calendar,
                                                          std::optional<QString> colorID,
                                                          std::optional<QString> summaryOverride,
                                                          std::exception_ptr* failure) {
    const Lifetime::Watch alive = m_lifetime.watch();
    AwaitTurn turn{previous};
    co_await turn;
    // The wait can be as long as the whole previous send with its retries, so the repository is
    // checked before calendarService is called on it.
    if (!alive) co_return false;
    auto patch = patchListEntry(calendarService(calendar->accountEmail()), calendar->googleID(), colorID,
                                summaryOverride, RetryPolicy::defaultPolicies());
    auto send = awaitKeepingFailure(std::move(patch), failure);
    co_await std::move(send);
    co_return static_cast<bool>(alive);
}

QCoro::Task<void> CalendarRepository::sendCalendarRename(QString key, quint64 generation, QString name,
                                                         QString oldName,
                                                         std::optional<QString> oldSummaryOverride,
                                                         std::shared_ptr<Calendar> calendar,
                                                         std::shared_ptr<RenameTurn> previous,
                                                         std::shared_ptr<RenameTurn> mine) {
    auto write = beginBackgroundWrite();
    // Declared before the first await, so the turn ends on each of the returns below.
    const FinishTurn done{mine};
    std::exception_ptr failure;
    auto send = sendListEntryInTurn(previous, calendar, std::nullopt, name, &failure);
    if (!co_await std::move(send)) co_return;
    // A newer rename may have put its own turn under the key. Removing that one would let a third
    // rename start without waiting for the second.
    if (calendarRenameTasks.value(key) == mine) calendarRenameTasks.remove(key);
    const auto pending = pendingCalendarRenames.constFind(key);
    // Only the newest rename settles the name. Rename A to B (generation 1), then to C (generation
    // 2): when the send of B ends, the pending entry holds 2, so it leaves the name C alone,
    // whether Google took B or not.
    if (pending == pendingCalendarRenames.constEnd() || pending->generation != generation) co_return;
    if (!failure) {
        // The pending entry stays in place after success; this records which generation of it
        // Google has accepted.
        acceptedCalendarRenames.insert(key, generation);
        // The name is set again because other code may have changed it while the request was under
        // way.
        calendar->setName(name);
        calendar->setSummaryOverride(name);
        saveChanges();
        invalidateCalendarNameCache();
        co_return;
    }
    calendar->setName(oldName);
    calendar->setSummaryOverride(oldSummaryOverride);
    // Both records of the rename go before the save, so neither still speaks for a name that has
    // just been taken back.
    pendingCalendarRenames.remove(key);
    acceptedCalendarRenames.remove(key);
    saveChanges();
    invalidateCalendarNameCache();
    qCCritical(writes::log()).noquote() << "Calendar rename failed:" << logSummary(failure);
    postEventActionFailure(oldName, QStringLiteral("Couldn't rename calendar ") + writes::quoted(oldName) +
                                        QStringLiteral(": ") + writes::description(failure));
}

void CalendarRepository::setCalendarColor(const std::shared_ptr<Calendar>& calendar,
                                          std::optional<QString> colorID) {
    const QString oldColor = calendar->colorHex();
    const QString key = renameKey(calendar->accountEmail(), calendar->googleID());
    // The colour changes locally only when the cached palette knows the id. Without a palette or a
    // matching entry the old colour stays on show, but the change is still sent.
    if (colorID) {
        if (const auto palette = ColorPaletteCache::load(*m_defaults)) {
            if (const auto entry = palette->calendar.find(*colorID); entry != palette->calendar.end()) {
                calendar->setColorHex(entry->second.background);
                saveChanges();
            }
        }
    }
    const quint64 generation = ++calendarColorGeneration;
    latestCalendarColorChanges.insert(key, generation);
    // Colour changes have their own chain, apart from the renames, so a colour and a rename of the
    // same calendar do not wait for each other.
    const std::shared_ptr<RenameTurn> previous = calendarColorTasks.value(key);
    auto mine = std::make_shared<RenameTurn>();
    calendarColorTasks.insert(key, mine);
    // Runs by itself; Google is told in the background.
    sendCalendarColor(key, generation, calendar, std::move(colorID), oldColor, previous, mine);
}

QCoro::Task<void> CalendarRepository::sendCalendarColor(QString key, quint64 generation,
                                                        std::shared_ptr<Calendar> calendar,
                                                        std::optional<QString> colorID, QString oldColor,
                                                        std::shared_ptr<RenameTurn> previous,
                                                        std::shared_ptr<RenameTurn> mine) {
    auto write = beginBackgroundWrite();
    const FinishTurn done{mine};
    std::exception_ptr failure;
    auto send = sendListEntryInTurn(previous, calendar, colorID, std::nullopt, &failure);
    if (!co_await std::move(send)) co_return;
    if (calendarColorTasks.value(key) == mine) calendarColorTasks.remove(key);
    // A newer colour change of the calendar decides what it shows.
    if (latestCalendarColorChanges.value(key) != generation) co_return;
    // This was the newest change, so its entry is no longer needed. With generations 4 and 5
    // queued, the end of 4 finds 5 here and leaves it, and the end of 5 removes it.
    latestCalendarColorChanges.remove(key);
    if (!failure) co_return;
    // Goes back to the colour shown when this change was made, which may itself come from an
    // earlier change.
    calendar->setColorHex(oldColor);
    saveChanges();
    qCCritical(writes::log()).noquote() << "Calendar color update failed:" << logSummary(failure);
    postEventActionFailure(calendar->name(), QStringLiteral("Couldn't change the color of calendar ") +
                                                 writes::quoted(calendar->name()) + QStringLiteral(": ") +
                                                 writes::description(failure));
}

// Runs one step of a creation or deletion and tells the user if it fails. False covers both a
// failed step and a repository that is gone, so callers must return at once without touching a
// member.
QCoro::Task<bool> CalendarRepository::calendarStepSucceeded(QCoro::Task<void> step, QString verb,
                                                            QString name, QString requestID) {
    const Lifetime::Watch alive = m_lifetime.watch();
    std::exception_ptr failure;
    auto run = awaitKeepingFailure(std::move(step), &failure);
    co_await std::move(run);
    // Comes before the look at `failure`, because reporting a failure needs the repository.
    if (!alive) co_return false;
    if (!failure) co_return true;
    qCCritical(writes::log()).noquote()
        << QStringLiteral("Calendar %1 failed:").arg(verb) << logSummary(failure);
    postEventActionFailure(name,
                           QStringLiteral("Couldn't %1 calendar ").arg(verb) + writes::quoted(name) +
                               QStringLiteral(": ") + writes::description(failure),
                           requestID);
    co_return false;
}

QCoro::Task<bool> CalendarRepository::createCalendar(QString name, std::optional<QString> colorID,
                                                     QString accountEmail, QString requestID) {
    // Surrounding spaces are dropped: "  Work " is created as "Work", while a name of spaces alone
    // returns false before any request is made.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) co_return false;
    QString createdID;
    auto create = createOnGoogle(calendarService(accountEmail), trimmed, &createdID);
    auto created = calendarStepSucceeded(std::move(create), QStringLiteral("create"), trimmed, requestID);
    if (!co_await std::move(created)) co_return false;
    // Recorded as soon as Google has the calendar and before the local insert is awaited, so the
    // id is already noted while that insert runs, and stays noted if it fails.
    pendingCalendarCreations[accountEmail].insert(createdID);
    // Runs by itself, so a slow or failed colour request neither delays nor undoes the creation.
    if (colorID) sendNewCalendarColor(accountEmail, createdID, *colorID);
    // The local row gets its colour from the cached palette, or the default if that yields none,
    // without waiting for Google's answer about the colour.
    const QString colorHex = ColorPaletteCache::calendarBackground(colorID, *m_defaults)
                                 .value_or(QString::fromLatin1(kDefaultCalendarColor));
    auto insert = m_syncActor->insertCalendar(createdID, trimmed, colorHex, accountEmail);
    auto stored = calendarStepSucceeded(std::move(insert), QStringLiteral("create"), trimmed, requestID);
    if (!co_await std::move(stored)) co_return false;
    notifyDataChanged(RefreshSource::localMutation);
    co_return true;
}

// The calendar already exists when this runs, so a failure is only logged, and the empty policy
// list is passed in place of the default retries.
QCoro::Task<void> CalendarRepository::sendNewCalendarColor(QString accountEmail, QString calendarID,
                                                           QString colorID) {
    auto write = beginBackgroundWrite();
    std::exception_ptr failure;
    auto patch = patchListEntry(calendarService(accountEmail), calendarID, colorID, std::nullopt,
                                std::vector<RetryPolicy>{});
    auto send = awaitKeepingFailure(std::move(patch), &failure);
    co_await std::move(send);
    if (failure) qCCritical(writes::log()).noquote() << "New calendar color failed:" << logSummary(failure);
}

QCoro::Task<bool> CalendarRepository::deleteCalendar(std::shared_ptr<Calendar> calendar) {
    // Copied up front, because the messages of both steps need it, the second one after Google has
    // already deleted the calendar.
    const QString name = calendar->name();
    if (!calendar->canDelete()) co_return false;
    const QString googleID = calendar->googleID();
    const QString account = calendar->accountEmail();
    const auto service = calendarService(account);
    auto remove = service->deleteCalendar(googleID);
    auto removed = calendarStepSucceeded(std::move(remove), QStringLiteral("delete"), name);
    // If Google refuses, the local calendar and its sync state stay as they were.
    if (!co_await std::move(removed)) co_return false;
    pendingCalendarDeletions[account].insert(googleID);
    auto local = m_syncActor->deleteCalendar(googleID, account);
    auto removedLocally = calendarStepSucceeded(std::move(local), QStringLiteral("delete"), name);
    if (!co_await std::move(removedLocally)) co_return false;
    // The token and range are stored apart from the calendar rows, so they are cleared separately,
    // and only after the local deletion has succeeded.
    SyncTokenStore::setToken(std::nullopt, googleID, account, *m_defaults);
    SyncRangeStore::clear(googleID, account, *m_defaults);
    notifyDataChanged(RefreshSource::localMutation);
    refreshRemindersAfterChange();
    co_return true;
}

QCoro::Task<AccountLocalDataRemovalSummary> CalendarRepository::removeLocalData(QString accountEmail) {
    const Lifetime::Watch alive = m_lifetime.watch();
    // The wait ends with the repository (a quit): nothing is left waiting
    // for the actor's answer, and the rows stay as the actor left them.
    auto removal = m_syncActor->removeLocalData(accountEmail, alive.token());
    const AccountLocalDataRemovalSummary summary = co_await std::move(removal);
    // The summary is returned even when the repository has gone; only the follow-up work, which
    // uses its members, is left out.
    if (alive) finishLocalDataRemoval(summary, accountEmail);
    co_return summary;
}

void CalendarRepository::finishLocalDataRemoval(const AccountLocalDataRemovalSummary& summary,
                                                const QString& accountEmail) {
    m_tasks->forgetTaskSyncError(accountEmail);
    // The ids come from the actor's summary, since the account's rows may no longer be there to
    // ask.
    for (const QString& calendarID : summary.calendarIDs) {
        SyncTokenStore::setToken(std::nullopt, calendarID, accountEmail, *m_defaults);
        SyncRangeStore::clear(calendarID, accountEmail, *m_defaults);
    }
    notifyDataChanged(RefreshSource::localMutation);
    invalidateCalendarNameCache();
    m_notificationCenter->post(QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification));
}

}  // namespace orvu
