#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Lifetime.h"

namespace orvu {

class CalendarStore;
class Clock;
class ModelContainer;
class SerialQueue;
class UserDefaults;

// Opens the application's store once per run, off the main thread, and
// publishes the outcome: `loading`, then `ready` with the container or
// `failed` with the error.
//
// start() may be called from any number of places at once and repeatedly: the
// first call begins a run, every call returns when that run has ended. A run
// that ended (also a failed one) is not repeated by start(); only
// resetAndRestart() begins a new one, from the factory's first step. The
// factory runs on the bootstrap's worker queue; everything else, including the
// hooks except `trace`, runs on the main thread. A run, once begun, always
// delivers its result, even when nobody waits any more; when the bootstrap is
// gone by then, the result is dropped. Destroying the bootstrap (also after
// the event loop has ended) waits for a store still opening on the worker,
// drops it, and ends the run there: its waiters resume, nothing is left
// suspended holding the factory and what it captured.
//
// On success, in order: the container's CalendarStore is registered, the
// `containerDidLoad` hook receives the container, the state turns `ready`, the
// launch is finished (ok). On failure: the error goes to the `capture` hook
// under the area "store_open" (an OrvuStoreOpenError with its "stage" and
// "kind" as tags), the launch is finished (not ok), the state turns `failed`.
//
//   AppBootstrap bootstrap([] { return makeStoreContainer(sources); }, hooks);
//   co_await bootstrap.start();
// A restart over a damaged store gave up because a reader still held that
// store; what() is the sentence the user reads (stillClosingMessage()).
class StoreStillClosingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AppBootstrap : public QObject {
    Q_OBJECT

public:
    enum class State { loading, ready, failed };

    static constexpr const char* kStoreOpenArea = "store_open";

    // Builds the container; runs on the worker thread, may throw.
    using ContainerFactory = std::function<std::shared_ptr<ModelContainer>()>;

    struct Hooks {
        // Gives the container to the notification service before the state turns ready.
        std::function<void(const std::shared_ptr<ModelContainer>&)> containerDidLoad;
        // Start-up trace lines; called on the worker and on the main thread.
        std::function<void(const QString&)> trace;
        // The crash reporter's capture of a handled error.
        std::function<void(std::exception_ptr error, const QString& area, const QVariantMap& tags)> capture;
        // Ends crash reporting's launch transaction; true for ok.
        std::function<void(bool ok)> finishLaunch;
        // The clock and defaults the container's CalendarStore is made with
        // (absent: the process defaults).
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
    };

    explicit AppBootstrap(ContainerFactory makeContainer, Hooks hooks = {}, QObject* parent = nullptr);
    ~AppBootstrap() override;

    State state() const { return m_state; }
    // The open store while `ready`.
    const std::shared_ptr<ModelContainer>& container() const { return m_container; }
    // Its change stream, registered before the state turned ready.
    const std::shared_ptr<CalendarStore>& calendarStore() const { return m_calendarStore; }
    // What went wrong while `failed`.
    std::exception_ptr error() const { return m_error; }
    // True once a run was begun and not reset.
    bool hasRun() const { return m_run != nullptr; }

    // Returns when the current run has ended; begins one when none was begun.
    QCoro::Task<void> start();
    // Forgets the ended run, shows `loading` again and begins a new run.
    QCoro::Task<void> resetAndRestart();
    // The same, with `beforeOpening` run on the worker first (the recovery of
    // a damaged store); its exception fails the run as the factory's would.
    // While a container that was found damaged is still held somewhere, the
    // run fails without calling it, so no file is moved under an open store.
    QCoro::Task<void> resetAndRestart(std::function<void()> beforeOpening);

    // The open store met damage while it ran: the state turns `failed` with an
    // OrvuStoreOpenError of kind `damaged` (stage `open`), captured under
    // "store_open", and the container is let go. Called by the container's
    // damage handler (on the main thread); does nothing unless `container`
    // is the ready one.
    void storeFoundDamaged(const std::shared_ptr<ModelContainer>& container);
    static QString stillClosingMessage();
    // How long a restart over a damaged store waits for the last reader of
    // that store to let it go before it gives up with stillClosingMessage().
    static constexpr std::chrono::seconds kDamagedStoreCloseWait{5};

    // The tags captured with a store-opening error: its "stage" and "kind";
    // empty for any other error.
    static QVariantMap storeOpenTags(std::exception_ptr error);

Q_SIGNALS:
    void stateChanged();
    void runChanged();

private:
    struct Run;
    struct DamageRelay;
    static QCoro::Task<void> runBootstrap(QPointer<AppBootstrap> self, std::shared_ptr<Run> run,
                                          std::shared_ptr<SerialQueue> queue, ContainerFactory makeContainer,
                                          std::function<void(const QString&)> trace,
                                          CancellationToken cancellation);
    void watchForDamage(const std::shared_ptr<ModelContainer>& container);
    void applyResult(std::shared_ptr<ModelContainer> container, std::exception_ptr error);
    void setState(State state);

    ContainerFactory m_makeContainer;
    Hooks m_hooks;
    std::shared_ptr<SerialQueue> m_queue;
    // Cancelled when the bootstrap goes: a run's wait for the worker ends
    // then, also when no event loop is left to deliver the worker's result.
    Lifetime m_lifetime;  // what its reads take and check; ended first in the destructor
    std::shared_ptr<Run> m_run;
    State m_state = State::loading;
    std::shared_ptr<ModelContainer> m_container;
    std::shared_ptr<CalendarStore> m_calendarStore;
    std::exception_ptr m_error;
    std::shared_ptr<DamageRelay> m_damageRelay;
    std::weak_ptr<ModelContainer> m_damagedContainer;
};

}  // namespace orvu
