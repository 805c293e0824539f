#include "orvu_Calendar/Sidebars/Invitations/PendingInvitationCount.h"

#include "OrvuCore/Preferences/RespondedInvitationsStore.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/NeedsActionBackfill.h"
#include "OrvuSync/PendingInvitationQueries.h"
#include "OrvuSync/SyncActor.h"
#include "orvu_Calendar/Services/IgnoredInvitations.h"
#include "orvu_Calendar/Sidebars/Invitations/ApplicationActivity.h"

namespace orvu {

PendingInvitationCount::PendingInvitationCount(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_deps(std::move(dependencies)),
      m_reader(m_deps.reader
                   ? m_deps.reader
                   : std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.InvitationCount"))) {
    if (!m_deps.activity) {
        m_ownActivity = std::make_unique<ApplicationActivity>();
        m_deps.activity = m_ownActivity.get();
    }
    if (!m_deps.counter) m_deps.counter = storeCounter();
    NotificationCenter& center = m_deps.center ? *m_deps.center : NotificationCenter::defaultCenter();
    m_syncToken =
        center.addObserver(QString::fromLatin1(kSyncFinished), [this](const Notification&) { refresh(); });
    if (m_deps.responded)
        connect(m_deps.responded.get(), &RespondedInvitationsStore::idsChanged, this,
                &PendingInvitationCount::refresh);
    connect(m_deps.activity, &ApplicationActivity::becameActive, this, [this] {
        if (!m_deferred) return;
        m_deferred = false;
        recount();
    });
}

PendingInvitationCount::~PendingInvitationCount() {
    // Ends the store counts in flight in here: their waits for the reader
    // resume at once and let go of the store without reaching this object.
    m_lifetime.end();
    if (m_pendingRefresh && m_deps.clock) m_deps.clock->cancelTimer(*m_pendingRefresh);
}

bool PendingInvitationCount::isActive() const {
    return m_deps.activity->isActive();
}

void PendingInvitationCount::start() {
    refresh();
}

void PendingInvitationCount::refresh() {
    if (!isActive()) {
        m_deferred = true;
        return;
    }
    // One waiting request at a time: a newer one takes its place and waits
    // for the same end of the window.
    if (m_pendingRefresh) m_deps.clock->cancelTimer(*m_pendingRefresh);
    m_pendingRefresh.reset();
    Clock::Duration wait{0};
    if (m_lastCountAt && m_deps.clock) {
        const Clock::Duration elapsed = m_deps.clock->monotonicNow() - *m_lastCountAt;
        if (elapsed < kThrottle)
            wait = std::chrono::duration_cast<std::chrono::milliseconds>(kThrottle - elapsed);
    }
    auto fire = [this] {
        m_pendingRefresh.reset();
        if (m_deps.clock) m_lastCountAt = m_deps.clock->monotonicNow();
        m_deferred = false;
        recount();
    };
    if (wait <= Clock::Duration::zero() || !m_deps.clock) {
        fire();
        return;
    }
    m_pendingRefresh = m_deps.clock->startTimer(wait, false, fire);
}

void PendingInvitationCount::recount() {
    QStringList accounts = m_deps.accounts ? m_deps.accounts() : QStringList();
    const QSet<QString> ignored =
        m_deps.defaults ? IgnoredInvitations::read(*m_deps.defaults) : QSet<QString>();
    const QSet<QString> responded = m_deps.responded ? m_deps.responded->ids() : QSet<QString>();
    const Date now = m_deps.now ? m_deps.now() : (m_deps.clock ? m_deps.clock->now() : Date());
    const quint64 request = ++m_request;
    ++m_countsStarted;
    runCount(QPointer<PendingInvitationCount>(this), m_deps.counter, request,
             PendingInvitationRule(now, ignored, responded), OwnReplies(accounts));
}

QCoro::Task<void> PendingInvitationCount::runCount(QPointer<PendingInvitationCount> self, Counter counter,
                                                   quint64 request, PendingInvitationRule rule,
                                                   OwnReplies replies) {
    qint64 counted = 0;
    try {
        auto counting = counter(std::move(rule), std::move(replies));
        counted = co_await std::move(counting);
    } catch (const std::exception&) {
        // A failed count keeps the number shown; the next trigger counts again.
        co_return;
    }
    if (self) self->publish(request, counted);
}

void PendingInvitationCount::publish(quint64 request, qint64 count) {
    if (request != m_request) return;  // a newer count is on its way
    if (count == m_count) return;
    m_count = count;
    Q_EMIT countChanged(count);
}

namespace {

QCoro::Task<qint64> countInStore(std::function<SyncActor*()> syncActor, std::shared_ptr<SerialQueue> reader,
                                 std::shared_ptr<ModelContainer> container, std::function<void()> hook,
                                 PendingInvitationRule rule, OwnReplies replies,
                                 CancellationToken cancellation) {
    if (SyncActor* actor = syncActor ? syncActor() : nullptr) {
        auto filling = NeedsActionBackfill::run(actor, rule.now(), rule.horizon(), cancellation);
        co_await std::move(filling);
    }
    cancellation.throwIfCancelled();
    auto counting = reader->run(
        [container, hook, rule, replies] {
            if (hook) hook();
            const auto context = container->makeContext();
            return PendingInvitationQueries::count(*context, rule, replies);
        },
        cancellation);
    co_return co_await std::move(counting);
}

}  // namespace

PendingInvitationCount::Counter PendingInvitationCount::storeCounter() const {
    return [syncActor = m_deps.syncActor, reader = m_reader, container = m_deps.container,
            hook = m_deps.readerJobHook, cancellation = m_lifetime.watch().token()](
               PendingInvitationRule rule, OwnReplies replies) -> QCoro::Task<qint64> {
        if (!container) throw std::runtime_error("no store to count invitations in");
        return countInStore(syncActor, reader, container, hook, std::move(rule), std::move(replies),
                            cancellation);
    };
}

}  // namespace orvu
