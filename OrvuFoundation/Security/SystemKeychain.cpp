#include <qt6keychain/keychain.h>

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <algorithm>
#include <coroutine>
#include <vector>

#include "OrvuFoundation/Security/Keychain.h"

namespace orvu {

KeychainError::KeychainError(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail)) {
    m_what = QByteArray(toString(kind)) + ": " + m_detail.toUtf8();
}

const char* toString(KeychainError::Kind kind) {
    switch (kind) {
        case KeychainError::Kind::NotFound:
            return "keychain item not found";
        case KeychainError::Kind::DuplicateItem:
            return "keychain item already exists";
        case KeychainError::Kind::AccessDenied:
            return "keychain access denied";
        case KeychainError::Kind::Unavailable:
            return "keychain unavailable";
        case KeychainError::Kind::Other:
            return "keychain failure";
    }
    return "keychain failure";
}

namespace {

struct JobDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};
template <typename JobType>
using JobPtr = std::unique_ptr<JobType, JobDeleter>;

template <typename JobType>
JobPtr<JobType> makeJob(const QString& service, const QString& account) {
    JobPtr<JobType> job(new JobType(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);  // never a plaintext file instead of the keyring
    job->setKey(account);
    return job;
}

// A one-shot event a coroutine can wait for. Firing resumes the waiter
// through the event loop of `context`, never inside the code that fires it
// (such as QtKeychain's own signal emission).
struct OneShot {
    bool fired = false;
    std::coroutine_handle<> waiter;

    void fire(QObject* context) {
        fired = true;
        if (auto resumed = std::exchange(waiter, {}))
            QMetaObject::invokeMethod(
                context, [resumed] { resumed.resume(); }, Qt::QueuedConnection);
    }
};

// Waits for `event`; a null event is ready at once.
struct OneShotAwaiter {
    std::shared_ptr<OneShot> event;
    bool await_ready() const noexcept { return !event || event->fired; }
    void await_suspend(std::coroutine_handle<> handle) { event->waiter = handle; }
    void await_resume() const noexcept {}
};

// Starts a job and resumes when it has finished (a job may finish inside
// start()).
QCoro::Task<void> runJob(QKeychain::Job* job) {
    auto finished = std::make_shared<OneShot>();
    QObject::connect(job, &QKeychain::Job::finished, job, [job, finished] { finished->fire(job); });
    job->start();
    OneShotAwaiter awaiter{finished};  // named: g++ 12 mishandles temporaries in co_await
    co_await awaiter;
}

KeychainError errorOf(const QKeychain::Job& job) {
    using Kind = KeychainError::Kind;
    Kind kind = Kind::Other;
    switch (job.error()) {
        case QKeychain::EntryNotFound:
            kind = Kind::NotFound;
            break;
        case QKeychain::AccessDeniedByUser:
        case QKeychain::AccessDenied:
            kind = Kind::AccessDenied;
            break;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
            kind = Kind::Unavailable;
            break;
        default:
            break;
    }
    return KeychainError(kind, job.errorString());
}

void validateAddress(const QString& service, const QString& account) {
    if (service.isEmpty() || account.isEmpty() || account == QLatin1String(Keychain::kIndexAccount))
        throw KeychainError(KeychainError::Kind::Other,
                            QStringLiteral("the service or account name is empty or reserved"));
}

// One account per line, each as Base64 of its UTF-8, so any name survives.
QByteArray encodeIndex(const QStringList& accounts) {
    QByteArrayList lines;
    for (const auto& account : accounts) lines.append(account.toUtf8().toBase64());
    return lines.join('\n');
}

QStringList decodeIndex(const QByteArray& data) {
    QStringList accounts;
    for (const auto& line : data.split('\n'))
        if (!line.isEmpty()) accounts.append(QString::fromUtf8(QByteArray::fromBase64(line)));
    accounts.removeDuplicates();
    accounts.sort();
    return accounts;
}

// Operations run one after another: each waits for the event of the one
// before it, and fires its own when it ends, however it ends.
class TurnEnd {
public:
    TurnEnd(std::shared_ptr<OneShot> end, QObject* context) : m_end(std::move(end)), m_context(context) {}
    ~TurnEnd() { m_end->fire(m_context); }
    TurnEnd(const TurnEnd&) = delete;
    TurnEnd& operator=(const TurnEnd&) = delete;

private:
    std::shared_ptr<OneShot> m_end;
    QObject* m_context;
};

class SystemKeychain final : public Keychain {
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) override {
        validateAddress(service, account);
        const Turn turn = enterQueue();
        OneShotAwaiter wait{turn.previous};
        co_await wait;
        TurnEnd end(turn.mine, &m_context);
        co_return co_await readItem(service, account);
    }

    QCoro::Task<void> add(QString service, QString account, QByteArray secret) override {
        validateAddress(service, account);
        const Turn turn = enterQueue();
        OneShotAwaiter wait{turn.previous};
        co_await wait;
        TurnEnd end(turn.mine, &m_context);
        if (co_await readItem(service, account))
            throw KeychainError(KeychainError::Kind::DuplicateItem,
                                QStringLiteral("the item already exists"));
        co_await writeItem(service, account, secret);
        QStringList accounts = co_await readIndex(service);
        if (!accounts.contains(account)) {
            accounts.append(account);
            co_await writeIndex(service, accounts);
        }
    }

    QCoro::Task<void> update(QString service, QString account, QByteArray secret) override {
        validateAddress(service, account);
        const Turn turn = enterQueue();
        OneShotAwaiter wait{turn.previous};
        co_await wait;
        TurnEnd end(turn.mine, &m_context);
        if (!co_await readItem(service, account))
            throw KeychainError(KeychainError::Kind::NotFound, QStringLiteral("no such item"));
        co_await writeItem(service, account, secret);
    }

    QCoro::Task<bool> remove(QString service, QString account) override {
        validateAddress(service, account);
        const Turn turn = enterQueue();
        OneShotAwaiter wait{turn.previous};
        co_await wait;
        TurnEnd end(turn.mine, &m_context);
        const bool existed = (co_await readItem(service, account)).has_value();
        if (existed) co_await deleteItem(service, account);
        QStringList accounts = co_await readIndex(service);
        if (accounts.removeAll(account) > 0) co_await writeIndex(service, accounts);
        co_return existed;
    }

    QCoro::Task<QStringList> accounts(QString service) override {
        if (service.isEmpty())
            throw KeychainError(KeychainError::Kind::Other, QStringLiteral("the service name is empty"));
        const Turn turn = enterQueue();
        OneShotAwaiter wait{turn.previous};
        co_await wait;
        TurnEnd end(turn.mine, &m_context);
        co_return co_await readIndex(service);
    }

private:
    struct Turn {
        std::shared_ptr<OneShot> previous;  // fires when the operation before ends
        std::shared_ptr<OneShot> mine;      // fired when this one ends
    };

    // Queues the calling operation behind the last one queued.
    Turn enterQueue() {
        Turn turn{std::move(m_last), std::make_shared<OneShot>()};
        m_last = turn.mine;
        return turn;
    }

    static QCoro::Task<std::optional<QByteArray>> readItem(QString service, QString account) {
        auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
        co_await runJob(job.get());
        if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
        if (job->error() != QKeychain::NoError) throw errorOf(*job);
        co_return job->binaryData();
    }

    static QCoro::Task<void> writeItem(QString service, QString account, QByteArray secret) {
        auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
        job->setBinaryData(secret);
        co_await runJob(job.get());
        if (job->error() != QKeychain::NoError) throw errorOf(*job);
    }

    static QCoro::Task<void> deleteItem(QString service, QString account) {
        auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
        co_await runJob(job.get());
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            throw errorOf(*job);
    }

    static QCoro::Task<QStringList> readIndex(QString service) {
        const auto data = co_await readItem(service, QString::fromLatin1(kIndexAccount));
        co_return data ? decodeIndex(*data) : QStringList();
    }

    static QCoro::Task<void> writeIndex(QString service, QStringList accounts) {
        if (accounts.isEmpty()) {
            co_await deleteItem(service, QString::fromLatin1(kIndexAccount));
            co_return;
        }
        co_await writeItem(service, QString::fromLatin1(kIndexAccount), encodeIndex(accounts));
    }

    QObject m_context;  // resumes queued operations on this thread
    std::shared_ptr<OneShot> m_last;
};

}  // namespace

std::shared_ptr<Keychain> makeSystemKeychain() {
    return std::make_shared<SystemKeychain>();
}

}  // namespace orvu
