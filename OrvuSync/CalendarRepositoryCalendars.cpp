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

struct RenameTurn {
    bool finished = false;
    std::coroutine_handle<> waiter;

    void finish() {
        finished = true;
        if (!waiter) return;
        const auto resume = std::exchange(waiter, nullptr);
        QTimer::singleShot(0, [resume] { resume.resume(); });
    }
};

namespace {

struct AwaitTurn {
    std::shared_ptr<RenameTurn> turn;
    bool await_ready() const noexcept { return !turn || turn->finished; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { turn->waiter = handle; }
    void await_resume() const noexcept {}
};

}  // namespace

QCoro::Task<void> CalendarRepository::setCalendarVisibility(std::shared_ptr<Calendar> calendar,
                                                            bool visible) {
    if (calendar->showEvents() == visible) co_return;
    const QString googleID = calendar->googleID();
    const QString account = calendar->accountEmail();
    calendar->setShowEvents(visible);
    const std::weak_ptr<bool> alive = m_alive;
    std::exception_ptr failure;
    try {
        auto write = m_syncActor->setShowEvents(googleID, account, visible);
        co_await std::move(write);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) co_return;
    if (failure) {
        calendar->setShowEvents(!calendar->showEvents());
        setLastSyncError(AppError::sync(QStringLiteral("Couldn't update calendar visibility: ") +
                                        writes::description(failure)));
    }
    notifyDataChanged(RefreshSource::localMutation);
}

void CalendarRepository::renameCalendar(const std::shared_ptr<Calendar>& calendar, const QString& name) {
    const QString oldName = calendar->name();
    const std::optional<QString> oldSummaryOverride = calendar->summaryOverride();
    const QString key = renameKey(calendar->accountEmail(), calendar->googleID());
    calendar->setName(name);
    saveChanges();
    invalidateCalendarNameCache();
    const quint64 generation = ++calendarRenameGeneration;
    pendingCalendarRenames.insert(key, {calendar->accountEmail(), calendar->googleID(), generation, name});
    const std::shared_ptr<RenameTurn> previous = calendarRenameTasks.value(key);
    auto mine = std::make_shared<RenameTurn>();
    calendarRenameTasks.insert(key, mine);
    // Runs by itself; Google is told in the background.
    sendCalendarRename(key, generation, name, oldName, oldSummaryOverride, calendar, previous, mine);
}

QCoro::Task<void> CalendarRepository::sendCalendarRename(QString key, quint64 generation, QString name,
                                                         QString oldName,
                                                         std::optional<QString> oldSummaryOverride,
                                                         std::shared_ptr<Calendar> calendar,
                                                         std::shared_ptr<RenameTurn> previous,
                                                         std::shared_ptr<RenameTurn> mine) {
    struct Done {
        std::shared_ptr<RenameTurn> turn;
        ~Done() { turn->finish(); }
    } done{mine};
    const std::weak_ptr<bool> alive = m_alive;
    AwaitTurn turn{previous};
    co_await turn;
    if (alive.expired()) co_return;
    std::exception_ptr failure;
    try {
        auto service = calendarService(calendar->accountEmail());
        auto update = service->updateCalendarListEntry(calendar->googleID(), std::nullopt, name, std::nullopt,
                                                       std::nullopt, RetryPolicy::defaultPolicies());
        co_await std::move(update);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) co_return;
    const auto pending = pendingCalendarRenames.constFind(key);
    if (pending == pendingCalendarRenames.constEnd() || pending->generation != generation) co_return;
    calendarRenameTasks.remove(key);
    if (!failure) {
        calendar->setName(name);
        calendar->setSummaryOverride(name);
        saveChanges();
        invalidateCalendarNameCache();
        co_return;
    }
    calendar->setName(oldName);
    calendar->setSummaryOverride(oldSummaryOverride);
    pendingCalendarRenames.remove(key);
    saveChanges();
    invalidateCalendarNameCache();
    qCCritical(writes::log()).noquote() << "Calendar rename failed:" << logSummary(failure);
    postEventActionFailure(oldName, QStringLiteral("Couldn't rename calendar ") + writes::quoted(oldName) +
                                        QStringLiteral(": ") + writes::description(failure));
}

void CalendarRepository::setCalendarColor(const std::shared_ptr<Calendar>& calendar,
                                          std::optional<QString> colorID) {
    const QString oldColor = calendar->colorHex();
    if (colorID) {
        if (const auto palette = ColorPaletteCache::load(*m_defaults)) {
            if (const auto entry = palette->calendar.find(*colorID); entry != palette->calendar.end()) {
                calendar->setColorHex(entry->second.background);
                saveChanges();
            }
        }
    }
    sendCalendarColor(calendar, std::move(colorID), oldColor);
}

QCoro::Task<void> CalendarRepository::sendCalendarColor(std::shared_ptr<Calendar> calendar,
                                                        std::optional<QString> colorID, QString oldColor) {
    const std::weak_ptr<bool> alive = m_alive;
    std::exception_ptr failure;
    try {
        auto service = calendarService(calendar->accountEmail());
        auto update =
            service->updateCalendarListEntry(calendar->googleID(), colorID, std::nullopt, std::nullopt,
                                             std::nullopt, RetryPolicy::defaultPolicies());
        co_await std::move(update);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || alive.expired()) co_return;
    calendar->setColorHex(oldColor);
    saveChanges();
    qCCritical(writes::log()).noquote() << "Calendar color update failed:" << logSummary(failure);
    postEventActionFailure(calendar->name(), QStringLiteral("Couldn't change the color of calendar ") +
                                                 writes::quoted(calendar->name()) + QStringLiteral(": ") +
                                                 writes::description(failure));
}

QCoro::Task<bool> CalendarRepository::createCalendar(QString name, std::optional<QString> colorID,
                                                     QString accountEmail) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) co_return false;
    const auto report = [this, trimmed](std::exception_ptr failure) {
        qCCritical(writes::log()).noquote() << "Calendar create failed:" << logSummary(failure);
        postEventActionFailure(trimmed, QStringLiteral("Couldn't create calendar ") +
                                            writes::quoted(trimmed) + QStringLiteral(": ") +
                                            writes::description(failure));
    };
    const std::weak_ptr<bool> alive = m_alive;
    std::optional<GoogleCalendar> created;
    std::exception_ptr failure;
    try {
        auto service = calendarService(accountEmail);
        auto create = service->createCalendar(trimmed, TimeZone::current().identifier());
        created = co_await std::move(create);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) co_return false;
    if (failure) {
        report(failure);
        co_return false;
    }
    pendingCalendarCreations[accountEmail].insert(created->id);
    if (colorID) sendNewCalendarColor(accountEmail, created->id, *colorID);
    const QString colorHex = ColorPaletteCache::calendarBackground(colorID, *m_defaults)
                                 .value_or(QString::fromLatin1(kDefaultCalendarColor));
    try {
        auto insert = m_syncActor->insertCalendar(created->id, trimmed, colorHex, accountEmail);
        co_await std::move(insert);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) co_return false;
    if (failure) {
        report(failure);
        co_return false;
    }
    notifyDataChanged(RefreshSource::localMutation);
    co_return true;
}

QCoro::Task<void> CalendarRepository::sendNewCalendarColor(QString accountEmail, QString calendarID,
                                                           QString colorID) {
    try {
        auto service = calendarService(accountEmail);
        auto update = service->updateCalendarListEntry(calendarID, colorID, std::nullopt, std::nullopt,
                                                       std::nullopt, std::vector<RetryPolicy>{});
        co_await std::move(update);
    } catch (const std::exception& error) {
        qCCritical(writes::log()).noquote() << "New calendar color failed:" << logSummary(error);
    }
}

QCoro::Task<bool> CalendarRepository::deleteCalendar(std::shared_ptr<Calendar> calendar) {
    const QString name = calendar->name();
    if (!calendar->canDelete()) co_return false;
    const QString googleID = calendar->googleID();
    const QString account = calendar->accountEmail();
    const auto report = [this, name](std::exception_ptr failure) {
        qCCritical(writes::log()).noquote() << "Calendar delete failed:" << logSummary(failure);
        postEventActionFailure(name, QStringLiteral("Couldn't delete calendar ") + writes::quoted(name) +
                                         QStringLiteral(": ") + writes::description(failure));
    };
    const std::weak_ptr<bool> alive = m_alive;
    std::exception_ptr failure;
    try {
        auto service = calendarService(account);
        auto remove = service->deleteCalendar(googleID);
        co_await std::move(remove);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) co_return false;
    if (failure) {
        report(failure);
        co_return false;
    }
    pendingCalendarDeletions[account].insert(googleID);
    try {
        auto local = m_syncActor->deleteCalendar(googleID, account);
        co_await std::move(local);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) co_return false;
    if (failure) {
        report(failure);
        co_return false;
    }
    SyncTokenStore::setToken(std::nullopt, googleID, account, *m_defaults);
    SyncRangeStore::clear(googleID, account, *m_defaults);
    notifyDataChanged(RefreshSource::localMutation);
    refreshRemindersAfterChange();
    co_return true;
}

QCoro::Task<AccountLocalDataRemovalSummary> CalendarRepository::removeLocalData(QString accountEmail) {
    const std::weak_ptr<bool> alive = m_alive;
    auto removal = m_syncActor->removeLocalData(accountEmail);
    const AccountLocalDataRemovalSummary summary = co_await std::move(removal);
    if (!alive.expired()) finishLocalDataRemoval(summary, accountEmail);
    co_return summary;
}

void CalendarRepository::finishLocalDataRemoval(const AccountLocalDataRemovalSummary& summary,
                                                const QString& accountEmail) {
    m_tasks->forgetTaskSyncError(accountEmail);
    for (const QString& calendarID : summary.calendarIDs) {
        SyncTokenStore::setToken(std::nullopt, calendarID, accountEmail, *m_defaults);
        SyncRangeStore::clear(calendarID, accountEmail, *m_defaults);
    }
    notifyDataChanged(RefreshSource::localMutation);
    invalidateCalendarNameCache();
    m_notificationCenter->post(QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification));
}

}  // namespace orvu
