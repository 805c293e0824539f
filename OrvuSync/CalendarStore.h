#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuPersistence/ModelObservation.h"
#include "OrvuSync/StoreChange.h"

class QThread;

namespace orvu {

class Clock;
class ModelContainer;
class SyncActor;
class UserDefaults;

// Stands for one open store container and announces its changes as a stream
// of StoreChange values numbered with a store-wide revision. Obtain it from
// CalendarStoreRegistry so every component working on a container shares one
// store and one revision count.
//
// Threads: the store belongs to the thread that created it (its owning
// thread, which needs a Qt event loop or processEvents to deliver). publish()
// may be called from any thread; observeChanges() and the delivery of changes
// happen on the owning thread only, in revision order, never inside publish().
//
// Delivery: a change reaches the observers that were registered when it was
// published and are still registered when it is delivered. Nothing is kept
// for observers that come later, so the store holds no backlog: a change
// nobody observes is dropped once its delivery runs.
//
//     auto store = CalendarStoreRegistry::storeFor(container);
//     auto token = store->observeChanges([](const StoreChange& c) { ... });
//     store->publish(StoreChange::Reason::localMutation);
class CalendarStore {
public:
    // Makes the container's SyncActor with `clock` and `defaults` (the
    // system clock and the standard defaults when none are given).
    explicit CalendarStore(std::shared_ptr<ModelContainer> modelContainer,
                           std::shared_ptr<Clock> clock = nullptr,
                           std::shared_ptr<UserDefaults> defaults = nullptr);
    ~CalendarStore();
    CalendarStore(const CalendarStore&) = delete;
    CalendarStore& operator=(const CalendarStore&) = delete;

    const std::shared_ptr<ModelContainer>& modelContainer() const { return m_modelContainer; }
    // The container's one background writer.
    const std::shared_ptr<SyncActor>& syncActor() const { return m_syncActor; }

    // The revision of the last published change; 0 before the first.
    qint64 revision() const;

    // Raises the revision by one and sends the change with the new revision to
    // the current observers on the owning thread. Any thread; never throws for
    // want of observers.
    void publish(StoreChange::Reason reason, QSet<QString> affectedCalendarSourceKeys = {},
                 std::optional<GregorianCalendar::DateInterval> affectedInterval = std::nullopt);

    // Registers an observer of the changes published from now on; keep the
    // token (destroy it on the owning thread; it may outlive the store).
    // Throws std::logic_error when called off the owning thread.
    [[nodiscard]] ObservationToken observeChanges(std::function<void(const StoreChange&)> onChange);

    QThread* owningThread() const;

private:
    struct State;
    std::shared_ptr<ModelContainer> m_modelContainer;
    std::shared_ptr<State> m_state;
    std::shared_ptr<SyncActor> m_syncActor;
};

}  // namespace orvu
