/*
 * Numbers store changes and hands them to observers through the owning thread's event queue.
 * Publishing raises the revision under the mutex and queues a call, which later copies the
 * matching observers and runs them unlocked. The shared State carries the mutex, revision and
 * observers; queued calls and tokens refer to it weakly, so neither keeps it alive after the store
 * is gone.
 */
#include "OrvuSync/CalendarStore.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QThread>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/SyncActor.h"

namespace orvu {

using ChangeObserver = std::function<void(const StoreChange&)>;

struct CalendarStore::State {
    QThread* owningThread = QThread::currentThread();
    std::unique_ptr<QObject> receiver = std::make_unique<QObject>();  // lives on the owning thread

    mutable std::mutex mutex;  // guards the fields below
    qint64 revision = 0;
    quint64 nextObserverID = 0;
    // Ids only grow, so map order is registration order. Shared ownership lets a running callback
    // survive the erasure of its own entry.
    std::map<quint64, std::shared_ptr<ChangeObserver>> observers;

    // Owning thread. Calls, in registration order, the observers registered
    // before the change was published (id below `registeredBefore`) that are
    // still registered when their turn comes.
    void deliver(const StoreChange& change, quint64 registeredBefore) {
        // Callbacks run from this copy with the mutex released, since one that publishes,
        // registers or drops a token locks the same non-recursive mutex.
        std::vector<std::pair<quint64, std::shared_ptr<ChangeObserver>>> targets;
        {
            std::lock_guard lock(mutex);
            for (const auto& [id, observer] : observers) {
                if (id >= registeredBefore) break;
                targets.emplace_back(id, observer);
            }
        }
        for (const auto& [id, observer] : targets) {
            {
                std::lock_guard lock(mutex);
                // An earlier callback in this round may have dropped this observer's token.
                if (!observers.contains(id)) continue;
            }
            (*observer)(change);
        }
    }
};

CalendarStore::CalendarStore(std::shared_ptr<ModelContainer> modelContainer, std::shared_ptr<Clock> clock,
                             std::shared_ptr<UserDefaults> defaults)
    : m_modelContainer(std::move(modelContainer)),
      m_state(std::make_shared<State>()),
      m_syncActor(std::make_shared<SyncActor>(m_modelContainer, clock ? std::move(clock) : makeSystemClock(),
                                              defaults ? std::move(defaults) : UserDefaults::standard())) {}

// Changes still queued are dropped, because their weak reference no longer locks and Qt discards
// events for a destroyed receiver.
CalendarStore::~CalendarStore() = default;

qint64 CalendarStore::revision() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->revision;
}

QThread* CalendarStore::owningThread() const {
    return m_state->owningThread;
}

void CalendarStore::publish(StoreChange::Reason reason, QSet<QString> affectedCalendarSourceKeys,
                            std::optional<GregorianCalendar::DateInterval> affectedInterval) {
    // The revision and the posting happen under one lock, so the owning
    // thread's queue holds the changes in revision order.
    std::lock_guard lock(m_state->mutex);
    StoreChange change{++m_state->revision, reason, std::move(affectedCalendarSourceKeys),
                       std::move(affectedInterval)};
    // The revision has already risen, so it counts changes that had no observer too.
    if (m_state->observers.empty()) return;
    // With ids 0 and 1 registered this is 2, so an observer added before delivery gets id 2 and is
    // passed over.
    const quint64 registeredBefore = m_state->nextObserverID;
    // A queued connection defers the call even when publish runs on the owning thread, so no
    // observer runs while the mutex is held here.
    QMetaObject::invokeMethod(
        m_state->receiver.get(),
        [weakState = std::weak_ptr<State>(m_state), change = std::move(change), registeredBefore] {
            if (auto state = weakState.lock()) state->deliver(change, registeredBefore);
        },
        Qt::QueuedConnection);
}

ObservationToken CalendarStore::observeChanges(ChangeObserver onChange) {
    if (QThread::currentThread() != m_state->owningThread)
        throw std::logic_error("CalendarStore::observeChanges called off the store's owning thread");
    quint64 id = 0;
    {
        std::lock_guard lock(m_state->mutex);
        id = m_state->nextObserverID++;
        m_state->observers.emplace(id, std::make_shared<ChangeObserver>(std::move(onChange)));
    }
    // Releasing the token after the store has gone does nothing, as the weak reference then fails
    // to lock.
    return ObservationToken([weakState = std::weak_ptr<State>(m_state), id] {
        if (auto state = weakState.lock()) {
            std::lock_guard lock(state->mutex);
            state->observers.erase(id);
        }
    });
}

}  // namespace orvu
