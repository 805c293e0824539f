#include "orvu_Calendar/Runtime/AppBootstrap.h"

#include <QtCore/QCoreApplication>
#include <chrono>
#include <coroutine>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "OrvuCore/Store/OrvuStoreOpenError.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/CalendarStoreRegistry.h"

namespace orvu {

namespace {

constexpr qint64 kSqliteCorruptCode = 11;  // SQLITE_CORRUPT

}  // namespace

// One bootstrap run: its end, which any number of coroutines await. Main
// thread only.
struct AppBootstrap::Run : OneShotCompletion {};

// Carries a container's damage, met on any thread, to the bootstrap on the
// main thread; cut when the bootstrap goes away.
struct AppBootstrap::DamageRelay {
    std::mutex mutex;
    QPointer<AppBootstrap> bootstrap;
    std::weak_ptr<ModelContainer> container;

    void relay() {
        const std::lock_guard lock(mutex);
        if (!bootstrap) return;
        QMetaObject::invokeMethod(
            bootstrap.data(),
            [target = bootstrap, weak = container] {
                if (const std::shared_ptr<ModelContainer> damaged = weak.lock(); target && damaged)
                    target->storeFoundDamaged(damaged);
            },
            Qt::QueuedConnection);
    }
    void cut() {
        const std::lock_guard lock(mutex);
        bootstrap.clear();
    }
};

AppBootstrap::AppBootstrap(ContainerFactory makeContainer, Hooks hooks, QObject* parent)
    : QObject(parent),
      m_makeContainer(std::move(makeContainer)),
      m_hooks(std::move(hooks)),
      m_queue(std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.AppBootstrap"))) {}

AppBootstrap::~AppBootstrap() {
    if (m_damageRelay) m_damageRelay->cut();
    // A run waiting for the worker resumes in here and finishes without a
    // result; after the event loop has ended, nothing else would resume it.
    m_lifetime.end();
    // A store still opening on the worker finishes before the bootstrap goes:
    // a quit during launch must not leave the worker reading the schemas and
    // hooks that the rest of the exit frees.
    m_queue->drain();
}

QString AppBootstrap::stillClosingMessage() {
    return QCoreApplication::translate(
        "AppBootstrap", "Orvu is still closing the damaged calendar data. Please try again in a moment.");
}

QCoro::Task<void> AppBootstrap::start() {
    std::shared_ptr<Run> run = m_run;
    if (!run) {
        run = std::make_shared<Run>();
        m_run = run;
        Q_EMIT runChanged();
        runBootstrap(QPointer<AppBootstrap>(this), run, m_queue, m_makeContainer, m_hooks.trace,
                     m_lifetime.watch().token());
    }
    OneShotCompletion::Awaiter end{run};
    co_await end;
}

QCoro::Task<void> AppBootstrap::resetAndRestart(std::function<void()> beforeOpening) {
    const ContainerFactory factory = m_makeContainer;
    const std::weak_ptr<ModelContainer> damaged = m_damagedContainer;
    m_makeContainer = [factory, damaged, beforeOpening] {
        // Whatever still reads the damaged store when the user answers (a
        // reader finishing its job, a view on its way out) lets go of it
        // within moments. The worker waits for that a little before it asks
        // the user to try again; the main thread goes on meanwhile.
        const auto deadline = std::chrono::steady_clock::now() + kDamagedStoreCloseWait;
        while (!damaged.expired() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!damaged.expired()) throw StoreStillClosingError(stillClosingMessage().toStdString());
        if (beforeOpening) beforeOpening();
        return factory();
    };
    auto restarted = resetAndRestart();
    m_makeContainer = factory;  // the run took its own copy
    co_await std::move(restarted);
}

QCoro::Task<void> AppBootstrap::resetAndRestart() {
    if (m_run) {
        m_run.reset();
        Q_EMIT runChanged();
    }
    m_container.reset();
    m_calendarStore.reset();
    m_error = nullptr;
    setState(State::loading);
    auto started = start();
    co_await std::move(started);
}

QCoro::Task<void> AppBootstrap::runBootstrap(QPointer<AppBootstrap> self, std::shared_ptr<Run> run,
                                             std::shared_ptr<SerialQueue> queue,
                                             ContainerFactory makeContainer,
                                             std::function<void(const QString&)> trace,
                                             CancellationToken cancellation) {
    if (trace) trace(QStringLiteral("AppBootstrap.runBootstrap start"));
    std::shared_ptr<ModelContainer> container;
    std::exception_ptr error;
    try {
        auto job = queue->run(
            [makeContainer, trace] {
                if (trace) trace(QStringLiteral("makeContainer start (off-main)"));
                std::shared_ptr<ModelContainer> made = makeContainer();
                if (trace) trace(QStringLiteral("makeContainer end (off-main)"));
                return made;
            },
            cancellation);
        container = co_await std::move(job);
        if (!container) throw std::runtime_error("The store factory returned no container");
    } catch (...) {
        error = std::current_exception();
        container.reset();
    }
    if (cancellation.isCancelled()) {
        // Inside the bootstrap's destructor: the outcome goes to nobody.
        run->finish();
        co_return;
    }
    // A run that was reset while it worked delivers to nobody.
    if (self && self->m_run == run) self->applyResult(std::move(container), error);
    run->finish();
}

void AppBootstrap::applyResult(std::shared_ptr<ModelContainer> container, std::exception_ptr error) {
    if (!error) {
        if (m_hooks.trace) m_hooks.trace(QStringLiteral("AppBootstrap detached result received on main"));
        m_calendarStore = CalendarStoreRegistry::storeFor(container, m_hooks.clock, m_hooks.defaults);
        if (m_hooks.containerDidLoad) m_hooks.containerDidLoad(container);
        m_container = std::move(container);
        m_error = nullptr;
        watchForDamage(m_container);
        setState(State::ready);
        if (m_hooks.finishLaunch) m_hooks.finishLaunch(true);
        if (m_hooks.trace) m_hooks.trace(QStringLiteral("AppBootstrap state=.ready"));
        return;
    }
    if (m_hooks.capture) m_hooks.capture(error, QString::fromLatin1(kStoreOpenArea), storeOpenTags(error));
    if (m_hooks.finishLaunch) m_hooks.finishLaunch(false);
    m_container.reset();
    m_calendarStore.reset();
    m_error = error;
    setState(State::failed);
}

void AppBootstrap::watchForDamage(const std::shared_ptr<ModelContainer>& container) {
    if (m_damageRelay) m_damageRelay->cut();
    m_damageRelay = std::make_shared<DamageRelay>();
    m_damageRelay->bootstrap = this;
    m_damageRelay->container = container;
    container->setDamageHandler([relay = m_damageRelay] { relay->relay(); });
}

void AppBootstrap::storeFoundDamaged(const std::shared_ptr<ModelContainer>& container) {
    if (m_state != State::ready || !container || container != m_container) return;
    if (m_hooks.trace) m_hooks.trace(QStringLiteral("AppBootstrap store damaged while running"));
    const std::exception_ptr error = std::make_exception_ptr(OrvuStoreOpenError(
        OrvuStoreOpenError::Kind::damaged, QString::fromLatin1(PersistenceError::kSqliteDomain),
        kSqliteCorruptCode, OrvuStoreOpenError::Stage::open));
    if (m_hooks.capture) m_hooks.capture(error, QString::fromLatin1(kStoreOpenArea), storeOpenTags(error));
    if (m_damageRelay) m_damageRelay->cut();
    m_damageRelay.reset();
    m_damagedContainer = m_container;
    m_container.reset();
    m_calendarStore.reset();
    m_error = error;
    setState(State::failed);
}

void AppBootstrap::setState(State state) {
    m_state = state;
    Q_EMIT stateChanged();
}

QVariantMap AppBootstrap::storeOpenTags(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OrvuStoreOpenError& storeError) {
        return {{QStringLiteral("stage"), OrvuStoreOpenError::rawValue(storeError.stage())},
                {QStringLiteral("kind"), OrvuStoreOpenError::rawValue(storeError.kind())}};
    } catch (...) {
        return {};
    }
}

}  // namespace orvu
