#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <exception>
#include <memory>
#include <type_traits>

#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarSyncCheckpointSnapshot.h"

namespace orvu {

class Clock;
class ModelContainer;
class UserDefaults;

// The one background writer of a store container: a serial queue labelled
// "app.quillet.orvu.SyncActor" with one model context that lives on the
// queue's worker thread. Every store write of the sync engine runs there, one
// job at a time; only plain values cross in and out, never records.
//
// perform(fn) runs fn(ModelContext&) as one job and hands back its result on
// the caller's thread (which runs a Qt event loop). When fn throws, the
// context is rolled back before the error reaches the caller, so nothing of a
// failed job is written by a later save. A job runs to its end; operations
// that give way to other callers (a long merge) do so by ending one job and
// starting the next, between calendars, never inside one.
//
//   const auto ids = co_await actor.perform([](ModelContext& context) { return ...; });
class SyncActor {
public:
    static constexpr const char* kQueueLabel = "app.quillet.orvu.SyncActor";

    // `clock` gives every "now" of the actor's operations; `defaults` holds
    // the tombstones and the older per-calendar preferences.
    SyncActor(std::shared_ptr<ModelContainer> modelContainer, std::shared_ptr<Clock> clock,
              std::shared_ptr<UserDefaults> defaults);
    // Finishes the jobs already queued.
    ~SyncActor();
    SyncActor(const SyncActor&) = delete;
    SyncActor& operator=(const SyncActor&) = delete;

    const std::shared_ptr<ModelContainer>& modelContainer() const { return m_state->container; }
    const std::shared_ptr<Clock>& clock() const { return m_state->clock; }
    const std::shared_ptr<UserDefaults>& defaults() const { return m_state->defaults; }
    bool isCurrentThread() const { return m_queue.isCurrentThread(); }

    template <typename Fn>
    auto perform(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn&, ModelContext&>> {
        return m_queue.run([state = m_state, fn = std::move(fn)]() mutable {
            ModelContext& context = state->context();
            context.processPendingChanges();
            try {
                return fn(context);
            } catch (...) {
                context.rollback();
                throw;
            }
        });
    }

    // The calendar's checkpoint as a value (made and saved when missing),
    // with its stored event count.
    QCoro::Task<CalendarSyncCheckpointSnapshot> checkpointSnapshot(QString calendarID, QString accountEmail);
    // Clears one checkpoint; those of a calendar id in every account; those
    // of an account.
    QCoro::Task<void> resetCheckpoint(QString calendarID, QString accountEmail);
    QCoro::Task<void> resetCheckpoints(QString calendarID);
    QCoro::Task<void> resetCheckpointsOfAccount(QString accountEmail);

private:
    struct State {
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        std::unique_ptr<ModelContext> ownContext;  // made and destroyed on the worker
        ModelContext& context();
    };
    std::shared_ptr<State> m_state;
    SerialQueue m_queue;
};

}  // namespace orvu
