#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarSyncCheckpointSnapshot.h"
#include "OrvuSync/ClockDeadline.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/SyncManager.h"

namespace orvu {

namespace {

const QLoggingCategory& lcSync() {
    return log::category("Sync");
}

// The Google ids of the account's calendars that are shown; none when the
// read fails.
std::optional<QStringList> shownCalendarIDs(ModelContext& context, const QString& accountEmail) {
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("accountEmail") == accountEmail &&
                               Predicate::field("isVisible") == true &&
                               Predicate::field("showEvents") == true;
        QStringList ids;
        for (const auto& calendar : context.fetch<Calendar>(descriptor)) ids.append(calendar->googleID());
        return ids;
    } catch (const std::exception&) {
        qCWarning(lcSync()) << "The shown calendars of an account could not be read for a date sync";
        return std::nullopt;
    }
}

}  // namespace

bool SyncManager::looksEmptyAround(CalendarRepository& repository, const QString& calendarID,
                                   Date date) const {
    const GregorianCalendar calendar = GregorianCalendar::current();
    const std::optional<Date> from = calendar.adding(CalendarComponent::Day, -kEmptinessWindowDays, date);
    const std::optional<Date> to = calendar.adding(CalendarComponent::Day, kEmptinessWindowDays, date);
    if (!from || !to) return false;
    qint64 count = 0;
    try {
        count = repository.modelContext().fetchCount<Event>(Predicate::field("calendarID") == calendarID &&
                                                            Predicate::field("startDate") >= *from &&
                                                            Predicate::field("startDate") <= *to);
    } catch (const std::exception&) {
        count = 0;
    }
    return count == 0;
}

QCoro::Task<bool> SyncManager::syncDateWindow(std::shared_ptr<CalendarRepository> repository, Date date,
                                              QString accountEmail, QString calendarID,
                                              CancellationToken cancellation) {
    std::exception_ptr failure;
    try {
        auto fetch = repository->syncDateRange(date, accountEmail, calendarID, std::move(cancellation));
        const QSet<QString> merged = co_await std::move(fetch);
        static_cast<void>(merged);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return true;
    qCCritical(lcSync()).noquote() << "On-demand calendar sync failed" << logSummary(failure);
    co_return false;
}

QCoro::Task<void> SyncManager::ensureDateSynced(Date date) {
    if (isBusy()) {
        // The deferred-work runner brings the date back here once idle.
        if (!dateSyncRunner) dateSyncRunner = [this](Date waiting) { return ensureDateSynced(waiting); };
        setPendingDateSyncRequest(date);
        co_return;
    }
    const std::shared_ptr<CalendarRepository> repository = m_repository;
    if (!repository || !m_connectivity()) co_return;
    const Weak self = m_self;
    setIsSyncingDateRange(true);
    // One time limit for the whole date; the calendars it does not reach are
    // fetched when the date is asked for again.
    const ClockDeadline deadline(m_clock, CalendarRepository::kLoadDeadline);

    bool fetchedAny = false;
    const QStringList accounts =
        repository->accountProvider() ? repository->accountProvider()->accounts() : QStringList{};
    for (const QString& account : accounts) {
        const std::optional<QStringList> calendarIDs = shownCalendarIDs(repository->modelContext(), account);
        if (!calendarIDs) continue;
        for (const QString& calendarID : *calendarIDs) {
            if (deadline.hasPassed()) break;
            // Only the fetched range counts: a full-history load fetched a
            // bounded span, which the range already holds.
            bool covered = false;
            try {
                auto reading = repository->syncActor().checkpointSnapshot(calendarID, account);
                const CalendarSyncCheckpointSnapshot snapshot = co_await std::move(reading);
                covered = snapshot.covers(date);
            } catch (...) {
                covered = false;
            }
            if (!lock(self)) co_return;
            if (covered) {
                if (!looksEmptyAround(*repository, calendarID, date)) continue;
                const QString stampKey = QString::fromLatin1(kForcedRefreshStampPrefix) + calendarID;
                const Date now = m_clock->now();
                const std::optional<Date> stamp = m_defaults->date(stampKey);
                if (stamp && now.secondsSince(*stamp) < kForcedRefreshSpacingSeconds) continue;
                // The window is fetched on top of the calendar's cursor, which
                // stays: its next cycle is still incremental.
                m_defaults->set(stampKey, QVariant::fromValue(now));
            }
            auto window = syncDateWindow(repository, date, account, calendarID, deadline.token());
            const bool fetched = co_await std::move(window);
            if (!lock(self)) co_return;
            fetchedAny = fetchedAny || fetched;
        }
    }

    // The merges ran on the store's actor: the views learn of them here.
    if (fetchedAny) repository->notifyDataChanged(RefreshSource::sync);
    setIsSyncingDateRange(false);
    drainDeferredWork(true);
}

}  // namespace orvu
