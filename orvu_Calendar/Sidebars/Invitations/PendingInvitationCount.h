#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuSync/PendingInvitationRule.h"

namespace orvu {

class ApplicationActivity;
class ModelContainer;
class RespondedInvitationsStore;
class SerialQueue;
class SyncActor;
class UserDefaults;

// How many invitations wait for the user's reply, for the toolbar's badge.
// It counts when started, whenever the answered set changes and after every
// sync ("orvu.syncFinished"): at most one count per kThrottle of the clock
// (a request inside the window waits for its end, and requests meanwhile
// fold into that one count); while the application is not active a request
// only marks a catch-up, and activation then counts once at once.
//
// A count first awaits the sync actor's fill of the guests-still-to-answer
// index (the only write), then reads on its reader queue, on a store context
// of its own, through PendingInvitationRule: the main thread never waits for
// the store. Each count carries a request number; a result that a newer
// count overtook is dropped, and a count that fails keeps the last number.
// Destroying it (also after the event loop has ended) ends the store counts
// in flight at once: they let go of the store and never reach it; a read
// already running finishes on the reader and is dropped. Main thread only.
//
//   auto* count = new PendingInvitationCount(std::move(dependencies), window);
//   connect(count, &PendingInvitationCount::countChanged, bridge,
//   &MainWindowToolbarBridge::setInvitationCount); count->start();
class PendingInvitationCount : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kThrottle{750};
    static constexpr const char* kSyncFinished = "orvu.syncFinished";

    // The count itself: the rule and the user's addresses in, the number out
    // (it may throw: the last number then stays).
    using Counter = std::function<QCoro::Task<qint64>(PendingInvitationRule rule, OwnReplies replies)>;

    struct Dependencies {
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<Clock> clock;
        NotificationCenter* center = nullptr;    // none: the default center
        std::shared_ptr<UserDefaults> defaults;  // the ignored invitations
        std::shared_ptr<RespondedInvitationsStore> responded;
        std::function<QStringList()> accounts;    // the signed-in accounts
        std::function<SyncActor*()> syncActor;    // fills the index first; none: no fill
        std::function<Date()> now;                // the counting window's start (demo mode); none: the clock
        ApplicationActivity* activity = nullptr;  // none: the application's own state
        std::shared_ptr<SerialQueue> reader;      // none: one of its own
        Counter counter;                          // none: the fill, then the reader's count
        // For tests: told on the reader's thread at every count it runs.
        std::function<void()> readerJobHook;
    };

    explicit PendingInvitationCount(Dependencies dependencies, QObject* parent = nullptr);
    ~PendingInvitationCount() override;

    qint64 count() const { return m_count; }
    // The first count (a throttled refresh).
    void start();
    // A throttled, deferrable request for a count.
    void refresh();
    // A count now, without the throttle.
    void recount();

    bool hasDeferredRefresh() const { return m_deferred; }
    int countsStarted() const { return m_countsStarted; }

Q_SIGNALS:
    void countChanged(qint64 count);

private:
    static QCoro::Task<void> runCount(QPointer<PendingInvitationCount> self, Counter counter, quint64 request,
                                      PendingInvitationRule rule, OwnReplies replies);
    Counter storeCounter() const;
    void publish(quint64 request, qint64 count);
    bool isActive() const;

    Dependencies m_deps;
    std::shared_ptr<SerialQueue> m_reader;
    std::unique_ptr<ApplicationActivity> m_ownActivity;
    NotificationCenter::Token m_syncToken;
    std::optional<Clock::TimerId> m_pendingRefresh;
    std::optional<Clock::Duration> m_lastCountAt;
    quint64 m_request = 0;
    qint64 m_count = 0;
    bool m_deferred = false;
    int m_countsStarted = 0;
    Lifetime m_lifetime;  // what its reads take and check; ended first in the destructor
};

}  // namespace orvu
