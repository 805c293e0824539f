#include "OrvuSync/SyncActor.h"

#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/CalendarSyncCheckpointStore.h"

namespace orvu {

ModelContext& SyncActor::State::context() {
    if (!ownContext) {
        ownContext = std::make_unique<ModelContext>(container);
        ownContext->setAutosaveEnabled(false);
    }
    return *ownContext;
}

SyncActor::SyncActor(std::shared_ptr<ModelContainer> modelContainer, std::shared_ptr<Clock> clock,
                     std::shared_ptr<UserDefaults> defaults)
    : m_state(std::make_shared<State>()), m_queue(QString::fromLatin1(kQueueLabel)) {
    m_state->container = std::move(modelContainer);
    m_state->clock = std::move(clock);
    m_state->defaults = std::move(defaults);
}

SyncActor::~SyncActor() {
    // The context belongs to the worker: it goes there, after the queued jobs.
    m_queue.post([state = m_state] { state->ownContext.reset(); });
}

QCoro::Task<void> SyncActor::runJob(std::function<void(ModelContext&)> job) {
    auto task = perform([job = std::move(job)](ModelContext& context) { job(context); });
    co_await std::move(task);
}

void SyncActor::setMergeHookForTesting(std::function<void()> hook) {
    m_queue.post([state = m_state, hook = std::move(hook)] { state->mergeHook = hook; });
}

QCoro::Task<CalendarSyncCheckpointSnapshot> SyncActor::checkpointSnapshot(QString calendarID,
                                                                          QString accountEmail) {
    auto job = [calendarID, accountEmail, defaults = m_state->defaults](ModelContext& context) {
        return CalendarSyncCheckpointStore::snapshot(context, calendarID, accountEmail, *defaults);
    };
    auto task = perform(std::move(job));
    co_return co_await std::move(task);
}

QCoro::Task<void> SyncActor::resetCheckpoint(QString calendarID, QString accountEmail,
                                             CancellationToken cancellation) {
    auto job = [calendarID, accountEmail, defaults = m_state->defaults](ModelContext& context) {
        CalendarSyncCheckpointStore::reset(context, calendarID, accountEmail, *defaults);
    };
    auto task = perform(std::move(job), std::move(cancellation));
    co_await std::move(task);
}

QCoro::Task<void> SyncActor::resetCheckpoints(QString calendarID) {
    auto job = [calendarID](ModelContext& context) {
        CalendarSyncCheckpointStore::resetAllOfCalendar(context, calendarID);
    };
    auto task = perform(std::move(job));
    co_await std::move(task);
}

QCoro::Task<void> SyncActor::resetCheckpointsOfAccount(QString accountEmail) {
    auto job = [accountEmail](ModelContext& context) {
        CalendarSyncCheckpointStore::resetAllOfAccount(context, accountEmail);
    };
    auto task = perform(std::move(job));
    co_await std::move(task);
}

}  // namespace orvu
