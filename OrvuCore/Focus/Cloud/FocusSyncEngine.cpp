#include "OrvuCore/Focus/Cloud/FocusSyncEngine.h"

#include <QtCore/QSet>
#include <algorithm>
#include <coroutine>
#include <deque>
#include <exception>

#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Logging/Log.h"

// What the engine decides beyond its header:
// - A send request carries at most kBatchLimit changes in their order, and
//   never two changes of one record (the second waits for the next request).
//   A change tried once by a send and added again meanwhile waits for the
//   next send (the send delay the addition armed), so a delegate that adds
//   back every refused save cannot spin.
// - A whole request refused with a code that is not transient is told as
//   every change of it failing with that code, and those changes leave the
//   list. A failed zone save that is not transient leaves the list too; the
//   records after it then meet the missing zone and are told as such.
// - Transient failures are told in SentRecordZoneChanges too (their changes
//   stay pending). A send that ends without a transient failure resets the
//   back-off; while a retry is due, additions do not send sooner, but
//   sendChanges() does. With nothing left pending no retry is due and the
//   back-off is zero.
// - A save the delegate removes while it builds the record is declined too.
// - A fetch tells FetchedDatabaseChanges only when a zone was deleted and
//   FetchedRecordZoneChanges only when a record changed; the new token and its
//   StateUpdate come after them. A failed fetch keeps the token and is tried
//   again at the next trigger.
// - Any account change forgets the change token (the next fetch asks for
//   everything); pending changes stay. Only an answer of no account is a
//   sign-out: an account that cannot be reached for now keeps its
//   fingerprint and tells nothing.
// - Consecutive StateUpdates nobody has seen yet collapse into the newest.

namespace orvu {

namespace {

// The most changes one send request carries; what is left goes in the next
// request of the same send.
constexpr std::size_t kBatchLimit = 200;

const QLoggingCategory& syncLog() {
    return log::category("FocusCloudSync");
}

bool isTransient(int code) {
    return FocusCloudCode::classify(code) == FocusCloudCode::Class::transient;
}

QString keyOf(const FocusPendingChange& change) {
    return QString::number(static_cast<int>(change.kind)) + u':' + change.recordName;
}

qint64 wholeSeconds(Clock::Duration duration) {
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

enum class Work { fetch, send };

// Everything the engine keeps, shared with its running coroutines so that
// one suspended in a backend request outlives the engine safely: after each
// resumption it checks `closed` and touches nothing else once it is set.
//
// All backend work runs in one pump, one request at a time: the account
// question first, then a fetch, then a send. A request for work only raises
// its counter; the pump serves every request made before it began the work,
// so overlapping triggers collapse into one running and one queued.
struct EngineCore : std::enable_shared_from_this<EngineCore> {
    struct Waiter {
        Work work;
        quint64 target;
        std::coroutine_handle<> handle;
    };

    // Awaits the completion of the work numbered `target` (or the close).
    // The awaiting frame keeps the core alive; the awaiter holds it plainly
    // (a temporary with a destructor in a co_await is not safe on every
    // compiler we build with).
    struct WorkDone {
        EngineCore* core;
        Work work;
        quint64 target;
        bool await_ready() const { return core->closed || core->done(work) >= target; }
        void await_suspend(std::coroutine_handle<> handle) {
            core->waiters.push_back({work, target, handle});
        }
        void await_resume() const {}
    };

    std::shared_ptr<Clock> clock;
    QPointer<FocusCloudBackend> backend;
    FocusSyncEngine::Delegate* delegate = nullptr;

    std::vector<FocusPendingChange> pending;
    QSet<QString> pendingKeys;
    std::optional<QByteArray> token;
    std::optional<QString> account;

    bool started = false;
    bool closed = false;
    bool available = false;
    bool pumping = false;
    bool accountWanted = false;
    quint64 fetchAsked = 0;
    quint64 fetchDone = 0;
    quint64 sendAsked = 0;
    quint64 sendDone = 0;
    std::vector<Waiter> waiters;

    // The changes of the request awaiting its answer, and those of them
    // added again meanwhile (they stay pending whatever the answer).
    std::vector<FocusPendingChange> inFlight;
    QSet<QString> addedAgain;

    std::deque<FocusSyncEvent::Event> events;
    bool delivering = false;

    Clock::Duration backOff{0};
    std::optional<Clock::TimerId> sendTimer;
    std::optional<Clock::TimerId> backOffTimer;
    std::optional<Clock::TimerId> fetchTimer;
    NotificationCenter::Token wakeObserver;

    FocusSyncEngineState snapshot() const { return {token, pending, account}; }

    quint64 done(Work work) const { return work == Work::fetch ? fetchDone : sendDone; }

    bool isPending(const FocusPendingChange& change) const { return pendingKeys.contains(keyOf(change)); }

    bool isInFlight(const FocusPendingChange& change) const {
        return std::find(inFlight.begin(), inFlight.end(), change) != inFlight.end();
    }

    bool append(const FocusPendingChange& change) {
        if (!pendingKeys.contains(keyOf(change))) {
            pendingKeys.insert(keyOf(change));
            pending.push_back(change);
            return true;
        }
        return false;
    }

    // Removes the changes named in `keys` in one pass; true when any was
    // pending.
    bool erase(const QSet<QString>& keys) {
        if (keys.isEmpty()) return false;
        const std::size_t before = pending.size();
        std::erase_if(pending,
                      [&](const FocusPendingChange& change) { return keys.contains(keyOf(change)); });
        for (const QString& key : keys) pendingKeys.remove(key);
        return pending.size() != before;
    }

    void enqueue(FocusSyncEvent::Event event) {
        if (std::holds_alternative<FocusSyncEvent::StateUpdate>(event) && !events.empty() &&
            std::holds_alternative<FocusSyncEvent::StateUpdate>(events.back())) {
            // The newer state replaces an older one nobody has seen yet, at
            // the end of the queue, so the order of events stays.
            events.back() = std::move(event);
            return;
        }
        events.push_back(std::move(event));
    }

    void enqueueStateUpdate() { enqueue(FocusSyncEvent::StateUpdate{snapshot()}); }

    // Hands queued events to the delegate one at a time; an event queued
    // by a handler waits for the handler to return.
    void drain() {
        if (delivering) return;
        const std::shared_ptr<EngineCore> keep = shared_from_this();
        // A handler that throws leaves the rest queued for the next drain.
        struct Delivering {
            bool& flag;
            ~Delivering() { flag = false; }
        } guard{delivering};
        delivering = true;
        while (!events.empty() && !closed) {
            const FocusSyncEvent::Event event = std::move(events.front());
            events.pop_front();
            if (delegate) delegate->handleEvent(event);
        }
    }

    void deliverStateUpdate() {
        enqueueStateUpdate();
        drain();
    }

    quint64 ask(Work work) {
        const quint64 target = work == Work::fetch ? ++fetchAsked : ++sendAsked;
        kick();
        return target;
    }

    void kick() {
        if (!started || closed || pumping) return;
        QCoro::Task<void> running = pump(shared_from_this());
        Q_UNUSED(running);
    }

    void resumeWaiters() {
        std::vector<std::coroutine_handle<>> ready;
        std::erase_if(waiters, [&](const Waiter& waiter) {
            if (!closed && done(waiter.work) < waiter.target) return false;
            ready.push_back(waiter.handle);
            return true;
        });
        for (const std::coroutine_handle<> handle : ready) handle.resume();
    }

    void cancelTimer(std::optional<Clock::TimerId>& timer) {
        if (timer) clock->cancelTimer(*timer);
        timer.reset();
    }

    std::function<void()> onTimer(std::optional<Clock::TimerId> EngineCore::*timer, Work work) {
        return [weak = weak_from_this(), timer, work] {
            const std::shared_ptr<EngineCore> core = weak.lock();
            if (!core || core->closed) return;
            if (timer) (core.get()->*timer).reset();
            core->ask(work);
        };
    }

    void armSendDelay() {
        // A retry that is due decides when the next send goes.
        if (backOffTimer || closed) return;
        cancelTimer(sendTimer);
        sendTimer = clock->startTimer(FocusSyncEngine::kSendDelay, false,
                                      onTimer(&EngineCore::sendTimer, Work::send));
    }

    void armBackOff() {
        backOff = backOff == Clock::Duration::zero() ? FocusSyncEngine::kFirstBackOff
                                                     : std::min(backOff * 2, FocusSyncEngine::kMaxBackOff);
        cancelTimer(sendTimer);
        cancelTimer(backOffTimer);
        backOffTimer = clock->startTimer(backOff, false, onTimer(&EngineCore::backOffTimer, Work::send));
        qCInfo(syncLog()).noquote() << QStringLiteral("send retried in %1 s").arg(wholeSeconds(backOff));
    }

    void resetBackOff() {
        backOff = Clock::Duration::zero();
        cancelTimer(backOffTimer);
    }

    void add(const std::vector<FocusPendingChange>& changes) {
        bool appended = false;
        for (const FocusPendingChange& change : changes) {
            if (isInFlight(change)) addedAgain.insert(keyOf(change));
            appended = append(change) || appended;
        }
        if (appended) deliverStateUpdate();
        if (!pending.empty()) armSendDelay();
    }

    void remove(const FocusPendingChange& change) {
        addedAgain.remove(keyOf(change));
        if (!erase({keyOf(change)})) return;
        if (pending.empty()) resetBackOff();
        deliverStateUpdate();
    }

    void close() {
        closed = true;
        delegate = nullptr;
        events.clear();
        cancelTimer(sendTimer);
        cancelTimer(backOffTimer);
        cancelTimer(fetchTimer);
        wakeObserver.reset();
        resumeWaiters();
    }

    static QCoro::Task<void> pump(std::shared_ptr<EngineCore> self) {
        self->pumping = true;
        while (!self->closed) {
            try {
                if (self->accountWanted) {
                    self->accountWanted = false;
                    co_await checkAccount(self);
                } else if (self->fetchDone < self->fetchAsked) {
                    const quint64 serving = self->fetchAsked;
                    co_await fetch(self);
                    self->fetchDone = std::max(self->fetchDone, serving);
                    self->resumeWaiters();
                } else if (self->sendDone < self->sendAsked) {
                    const quint64 serving = self->sendAsked;
                    co_await send(self);
                    self->sendDone = std::max(self->sendDone, serving);
                    self->resumeWaiters();
                } else {
                    break;
                }
            } catch (const std::exception&) {
                // A backend that throws instead of answering with a code:
                // the work counts as done and its changes stay pending.
                qCWarning(syncLog()) << "request failed without an answer";
                self->fetchDone = self->fetchAsked;
                self->sendDone = self->sendAsked;
                self->resumeWaiters();
            }
        }
        self->pumping = false;
    }

    static QCoro::Task<void> checkAccount(std::shared_ptr<EngineCore> self) {
        const QPointer<FocusCloudBackend> backend = self->backend;
        if (!backend) {
            self->available = false;
            co_return;
        }
        const FocusCloudBackend::Account answer = co_await backend->account();
        if (self->closed) co_return;

        const bool wasAvailable = self->available;
        std::optional<FocusSyncEvent::AccountChange::Type> change;
        if (answer.status == FocusCloudBackend::AccountStatus::available && !answer.accountID.isEmpty()) {
            self->available = true;
            const QString fingerprint = FocusSyncEngineState::accountFingerprint(answer.accountID);
            if (!self->account)
                change = FocusSyncEvent::AccountChange::Type::signIn;
            else if (*self->account != fingerprint)
                change = FocusSyncEvent::AccountChange::Type::switchAccounts;
            self->account = fingerprint;
        } else {
            // Only an answer of no account is a sign-out; an account that
            // cannot be reached for now keeps its fingerprint.
            self->available = false;
            if (answer.status == FocusCloudBackend::AccountStatus::noAccount && self->account) {
                change = FocusSyncEvent::AccountChange::Type::signOut;
                self->account.reset();
            }
        }
        qCInfo(syncLog()).noquote()
            << QStringLiteral("account status %1").arg(static_cast<int>(answer.status));
        if (change) {
            // The token belongs to the account it was fetched from.
            self->token.reset();
            self->enqueue(FocusSyncEvent::AccountChange{*change});
            self->enqueueStateUpdate();
            self->drain();
        }
        if (self->available && (!wasAvailable || change)) {
            ++self->fetchAsked;
            if (!self->pending.empty()) ++self->sendAsked;
        }
    }

    static QCoro::Task<void> fetch(std::shared_ptr<EngineCore> self) {
        const QPointer<FocusCloudBackend> backend = self->backend;
        if (!self->available || !backend) co_return;
        const FocusCloudBackend::Fetched fetched =
            co_await backend->fetchChanges(self->token.value_or(QByteArray()));
        if (self->closed) co_return;
        if (fetched.failure) {
            qCWarning(syncLog()).noquote() << QStringLiteral("fetch failed: %1").arg(*fetched.failure);
            co_return;
        }
        if (!fetched.zoneDeletions.isEmpty())
            self->enqueue(FocusSyncEvent::FetchedDatabaseChanges{fetched.zoneDeletions});
        if (!fetched.modified.isEmpty() || !fetched.deleted.isEmpty())
            self->enqueue(FocusSyncEvent::FetchedRecordZoneChanges{fetched.modified, fetched.deleted});
        self->drain();
        if (self->closed) co_return;
        if (self->token != fetched.token) {
            self->token = fetched.token;
            self->deliverStateUpdate();
        }
    }

    static QCoro::Task<void> send(std::shared_ptr<EngineCore> self) {
        std::vector<FocusPendingChange> attempted;
        const auto wasAttempted = [&](const FocusPendingChange& change) {
            return std::find(attempted.begin(), attempted.end(), change) != attempted.end();
        };
        bool transientFailure = false;
        while (!self->closed && self->available && self->backend) {
            const QPointer<FocusCloudBackend> backend = self->backend;

            if (self->isPending(FocusPendingChange::saveZone())) {
                // Records wait for their zone; a zone save added again during
                // this send goes with the next one.
                if (wasAttempted(FocusPendingChange::saveZone())) break;
                attempted.push_back(FocusPendingChange::saveZone());
                self->inFlight = {FocusPendingChange::saveZone()};
                self->addedAgain.clear();
                const std::optional<int> code = co_await backend->saveZone();
                if (self->closed) co_return;
                const QSet<QString> again = std::exchange(self->addedAgain, {});
                self->inFlight.clear();
                if (code && isTransient(*code)) {
                    qCInfo(syncLog()).noquote() << QStringLiteral("zone save failed: %1").arg(*code);
                    transientFailure = true;
                    break;
                }
                if (code) qCWarning(syncLog()).noquote() << QStringLiteral("zone not saved: %1").arg(*code);
                const QString key = keyOf(FocusPendingChange::saveZone());
                if (!again.contains(key) && self->erase({key})) self->deliverStateUpdate();
                continue;
            }

            // The next changes in order, never two of one record in one
            // request (their order would be lost).
            std::vector<FocusPendingChange> batch;
            QSet<QString> names;
            for (const FocusPendingChange& change : self->pending) {
                if (batch.size() == kBatchLimit) break;
                if (wasAttempted(change)) continue;
                if (names.contains(change.recordName)) break;
                names.insert(change.recordName);
                batch.push_back(change);
            }
            if (batch.empty()) break;
            attempted.insert(attempted.end(), batch.begin(), batch.end());

            QList<CloudRecord> saves;
            QStringList deletes;
            std::vector<FocusPendingChange> sending;
            QSet<QString> declined;
            for (const FocusPendingChange& change : batch) {
                // The delegate may have removed it while building another.
                if (!self->isPending(change)) continue;
                if (change.kind == FocusPendingChange::Kind::deleteRecord) {
                    deletes.append(change.recordName);
                    sending.push_back(change);
                    continue;
                }
                std::optional<CloudRecord> record;
                if (self->delegate) record = self->delegate->recordToSave(change.recordName);
                if (self->closed) co_return;
                // Removed while it was built: declined as well.
                if (!record || record->recordName() != change.recordName || !self->isPending(change)) {
                    declined.insert(keyOf(change));
                    continue;
                }
                saves.append(std::move(*record));
                sending.push_back(change);
            }
            if (self->erase(declined)) self->deliverStateUpdate();
            if (self->closed) co_return;
            if (sending.empty()) continue;

            self->inFlight = sending;
            self->addedAgain.clear();
            FocusCloudBackend::Sent sent = co_await backend->send(saves, deletes);
            if (self->closed) co_return;
            const QSet<QString> again = std::exchange(self->addedAgain, {});
            self->inFlight.clear();

            if (sent.failure) {
                if (isTransient(*sent.failure)) {
                    qCInfo(syncLog()).noquote() << QStringLiteral("send failed: %1").arg(*sent.failure);
                    transientFailure = true;
                    break;
                }
                // The whole request failed for good: every change of it is
                // told as failed with that code.
                qCWarning(syncLog()).noquote() << QStringLiteral("send failed: %1").arg(*sent.failure);
                sent.saved.clear();
                sent.deleted.clear();
                sent.failedSaves.clear();
                sent.failedDeletes.clear();
                for (const CloudRecord& record : saves)
                    sent.failedSaves.append({record.recordName(), *sent.failure, std::nullopt});
                for (const QString& name : deletes)
                    sent.failedDeletes.append({name, *sent.failure, std::nullopt});
            }

            QSet<QString> leaving;
            const auto leave = [&](const FocusPendingChange& change) {
                const QString key = keyOf(change);
                if (!again.contains(key)) leaving.insert(key);
            };
            for (const CloudRecord& record : sent.saved)
                leave(FocusPendingChange::saveRecord(record.recordName()));
            for (const QString& name : sent.deleted) leave(FocusPendingChange::deleteRecord(name));
            for (const FocusCloudBackend::Failure& failure : sent.failedSaves) {
                if (isTransient(failure.code))
                    transientFailure = true;
                else
                    leave(FocusPendingChange::saveRecord(failure.recordName));
            }
            for (const FocusCloudBackend::Failure& failure : sent.failedDeletes) {
                if (isTransient(failure.code))
                    transientFailure = true;
                else
                    leave(FocusPendingChange::deleteRecord(failure.recordName));
            }
            qCInfo(syncLog()).noquote() << QStringLiteral("sent %1 saves, %2 deletes, %3 failed")
                                               .arg(sent.saved.size())
                                               .arg(sent.deleted.size())
                                               .arg(sent.failedSaves.size() + sent.failedDeletes.size());
            const bool changed = self->erase(leaving);
            self->enqueue(FocusSyncEvent::SentRecordZoneChanges{
                std::move(sent.saved), std::move(sent.deleted), std::move(sent.failedSaves),
                std::move(sent.failedDeletes)});
            if (changed) self->enqueueStateUpdate();
            self->drain();
            if (transientFailure) break;
        }
        if (self->closed) co_return;
        // No retry is due for changes removed meanwhile.
        if (transientFailure && !self->pending.empty())
            self->armBackOff();
        else
            self->resetBackOff();
    }
};

}  // namespace

struct FocusSyncEngine::Impl {
    std::shared_ptr<EngineCore> core = std::make_shared<EngineCore>();
    NotificationCenter* center = nullptr;
};

FocusSyncEngine::FocusSyncEngine(Environment environment, QObject* parent)
    : QObject(parent), m_impl(std::make_unique<Impl>()) {
    EngineCore& core = *m_impl->core;
    core.clock = std::move(environment.clock);
    core.backend = environment.backend;
    core.delegate = environment.delegate;
    m_impl->center = environment.center;
    if (environment.state) {
        core.token = environment.state->changeToken;
        core.account = environment.state->account;
        for (const FocusPendingChange& change : environment.state->pendingChanges) core.append(change);
    }
}

FocusSyncEngine::~FocusSyncEngine() {
    m_impl->core->close();
}

void FocusSyncEngine::start() {
    EngineCore* core = m_impl->core.get();
    if (core->started || core->closed) return;
    core->started = true;
    if (FocusCloudBackend* backend = core->backend) {
        // The connections end with this object, which outlives nothing of
        // the core they reach.
        connect(backend, &FocusCloudBackend::changed, this, [core] { core->ask(Work::fetch); });
        connect(backend, &FocusCloudBackend::accountChanged, this, [core] {
            core->accountWanted = true;
            core->ask(Work::fetch);
        });
    }
    if (m_impl->center) {
        core->wakeObserver = m_impl->center->addObserver(
            QString::fromLatin1(WallClockTimer::kSystemDidWake),
            [weak = std::weak_ptr<EngineCore>(m_impl->core)](const Notification&) {
                if (const std::shared_ptr<EngineCore> alive = weak.lock(); alive && !alive->closed)
                    alive->ask(Work::fetch);
            },
            thread());
    }
    core->fetchTimer = core->clock->startTimer(kFetchInterval, true, core->onTimer(nullptr, Work::fetch));
    core->accountWanted = true;
    core->ask(Work::fetch);
}

void FocusSyncEngine::add(const std::vector<FocusPendingChange>& changes) {
    m_impl->core->add(changes);
}

void FocusSyncEngine::remove(const FocusPendingChange& change) {
    m_impl->core->remove(change);
}

const std::vector<FocusPendingChange>& FocusSyncEngine::pendingChanges() const {
    return m_impl->core->pending;
}

FocusSyncEngineState FocusSyncEngine::state() const {
    return m_impl->core->snapshot();
}

QCoro::Task<void> FocusSyncEngine::sendChanges() {
    const std::shared_ptr<EngineCore> core = m_impl->core;
    if (!core->started || core->closed) co_return;
    const quint64 target = core->ask(Work::send);
    co_await EngineCore::WorkDone{core.get(), Work::send, target};
}

QCoro::Task<void> FocusSyncEngine::fetchChanges() {
    const std::shared_ptr<EngineCore> core = m_impl->core;
    if (!core->started || core->closed) co_return;
    const quint64 target = core->ask(Work::fetch);
    co_await EngineCore::WorkDone{core.get(), Work::fetch, target};
}

Clock::Duration FocusSyncEngine::currentBackOff() const {
    return m_impl->core->backOff;
}

}  // namespace orvu
