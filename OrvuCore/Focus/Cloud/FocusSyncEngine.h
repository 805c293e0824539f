#pragma once

#include <qcoro/qcorotask.h>

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "OrvuCore/Focus/Cloud/CloudRecord.h"
#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"
#include "OrvuCore/Focus/Cloud/FocusPendingChange.h"
#include "OrvuCore/Focus/Cloud/FocusSyncEngineState.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"

namespace orvu {

// What the engine tells its delegate, one at a time, in the order things
// happened.
namespace FocusSyncEvent {
// The engine's state changed (a fetch completed, a change was added, sent
// or dropped): keep it for the next launch.
struct StateUpdate {
    FocusSyncEngineState state;
};
// The backend's account is not the one of the last answer: a first
// sign-in, a sign-out, or another account.
struct AccountChange {
    enum class Type { signIn, signOut, switchAccounts };
    Type type = Type::signIn;
};
struct FetchedDatabaseChanges {
    QList<FocusCloudBackend::ZoneDeletion> deletions;
};
struct FetchedRecordZoneChanges {
    QList<CloudRecord> modified;
    QStringList deleted;
};
struct SentRecordZoneChanges {
    QList<CloudRecord> saved;
    QStringList deleted;
    QList<FocusCloudBackend::Failure> failedSaves;
    QList<FocusCloudBackend::Failure> failedDeletes;
};
using Event = std::variant<StateUpdate, AccountChange, FetchedDatabaseChanges, FetchedRecordZoneChanges,
                           SentRecordZoneChanges>;
}  // namespace FocusSyncEvent

// Keeps one device's focus zone in step with a backend: an ordered list of
// pending changes, each at most once, sent in batches, and the changes of
// the other devices fetched and handed to the delegate.
//
// Fetches run at start(), when the backend reports a change or an account
// change, when the machine wakes (kSystemDidWake on the centre) and every
// kFetchInterval. Sends run kSendDelay after the last added change, or at
// once through sendChanges(). A pending zone save goes first; a record save
// asks the delegate for the record when the batch is built, and a declined
// one is dropped from the list. After a send, a change that went through,
// or failed other than transiently, leaves the list (the delegate adds it
// again when it wants it retried); a transient failure, of one record or
// of the whole request, keeps it and retries after a back-off of
// kFirstBackOff, doubling up to kMaxBackOff, reset by a success. A change
// added again while its send is in flight stays pending.
//
// The account is asked at start and on the backend's accountChanged; the
// engine remembers a fingerprint of the last account in its state (never
// the id itself), so a switch made while the program was closed is still
// told.
//
// GUI thread. Timers run on the injected clock. The delegate may add and
// remove changes from inside any callback.
class FocusSyncEngine : public QObject {
    Q_OBJECT
public:
    static constexpr Clock::Duration kSendDelay = std::chrono::seconds(2);
    static constexpr Clock::Duration kFetchInterval = std::chrono::minutes(5);
    static constexpr Clock::Duration kFirstBackOff = std::chrono::seconds(30);
    static constexpr Clock::Duration kMaxBackOff = std::chrono::minutes(15);

    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void handleEvent(const FocusSyncEvent::Event& event) = 0;
        // The record to save under `recordName`, built now; nullopt drops
        // the save (the delegate may also have removed it itself).
        virtual std::optional<CloudRecord> recordToSave(const QString& recordName) = 0;
    };

    struct Environment {
        std::shared_ptr<Clock> clock;
        QPointer<FocusCloudBackend> backend;
        NotificationCenter* center = nullptr;  // for the wake notification; may be null
        Delegate* delegate = nullptr;
        // The state of the last launch; absent on a first run.
        std::optional<FocusSyncEngineState> state;
    };

    explicit FocusSyncEngine(Environment environment, QObject* parent = nullptr);
    ~FocusSyncEngine() override;

    // Asks the account, fetches, and arms the timers. Later calls do nothing.
    void start();

    // Appends the changes not already pending (an equal change keeps its
    // place) and arms the send delay.
    void add(const std::vector<FocusPendingChange>& changes);
    void remove(const FocusPendingChange& change);
    const std::vector<FocusPendingChange>& pendingChanges() const;
    FocusSyncEngineState state() const;

    // Sends what is pending now (one request after another until nothing
    // sendable is left or a request fails). Returns when done.
    QCoro::Task<void> sendChanges();
    // Fetches now; returns when the fetch and its events are done.
    QCoro::Task<void> fetchChanges();

    // The back-off of the next retry; zero while none is due.
    Clock::Duration currentBackOff() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace orvu
