#include "OrvuFoundation/Defaults/NotificationCenter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <atomic>
#include <mutex>
#include <vector>

namespace orvu {

namespace {

struct Observer {
    quint64 id = 0;
    QString name;  // empty: every name
    std::function<void(const Notification&)> handler;
    // Lives in the delivery thread and receives the queued calls; null for
    // synchronous observers. Guarded by the state's mutex.
    std::shared_ptr<QObject> context;
    std::atomic<bool> registered{true};
};

// The last owner of a context deletes it: at once when nothing can still be
// queued to it (its own thread, or a thread that has ended), else in its thread.
std::shared_ptr<QObject> makeContext(QThread* thread) {
    auto* context = new QObject;
    context->moveToThread(thread);
    return std::shared_ptr<QObject>(context, [](QObject* object) {
        QThread* const home = object->thread();
        if (!home || home == QThread::currentThread() || home->isFinished())
            delete object;
        else
            object->deleteLater();
    });
}

}  // namespace

struct NotificationCenterState {
    std::mutex mutex;
    std::vector<std::shared_ptr<Observer>> observers;  // registration order
    quint64 nextId = 1;

    ~NotificationCenterState() {
        for (const auto& observer : observers) {
            observer->registered = false;
            observer->context.reset();
        }
    }

    void remove(quint64 id) {
        std::shared_ptr<QObject> context;  // declared first: released after the lock
        const std::lock_guard lock(mutex);
        for (auto it = observers.begin(); it != observers.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->registered = false;
                context = std::move((*it)->context);
                observers.erase(it);
                break;
            }
        }
    }
};

NotificationCenter::Token::~Token() {
    reset();
}

NotificationCenter::Token::Token(Token&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(std::exchange(other.m_id, 0)) {}

NotificationCenter::Token& NotificationCenter::Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        reset();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void NotificationCenter::Token::reset() {
    if (m_id == 0) return;
    if (auto state = m_state.lock()) state->remove(m_id);
    m_state.reset();
    m_id = 0;
}

NotificationCenter::NotificationCenter() : m_state(std::make_shared<NotificationCenterState>()) {}

NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter() {
    static auto* center = new NotificationCenter;  // outlives every token held in a static
    return *center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name,
                                                          std::function<void(const Notification&)> handler,
                                                          QThread* thread) {
    auto observer = std::make_shared<Observer>();
    observer->name = name;
    observer->handler = std::move(handler);
    if (thread) observer->context = makeContext(thread);
    Token token;
    {
        const std::lock_guard lock(m_state->mutex);
        observer->id = m_state->nextId++;
        m_state->observers.push_back(observer);
    }
    token.m_state = m_state;
    token.m_id = observer->id;
    return token;
}

void NotificationCenter::post(const QString& name, const QVariantMap& userInfo) {
    post(m_state, name, userInfo);
}

void NotificationCenter::postLater(const QString& name, const QVariantMap& userInfo) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    const std::weak_ptr<NotificationCenterState> weak = m_state;
    QMetaObject::invokeMethod(
        application,
        [weak, name, userInfo] {
            if (const std::shared_ptr<NotificationCenterState> state = weak.lock()) post(state, name, userInfo);
        },
        Qt::QueuedConnection);
}

void NotificationCenter::post(const std::shared_ptr<NotificationCenterState>& state, const QString& name,
                              const QVariantMap& userInfo) {
    struct Receiver {
        std::shared_ptr<Observer> observer;
        std::shared_ptr<QObject> context;
    };
    std::vector<Receiver> receivers;
    {
        const std::lock_guard lock(state->mutex);
        for (const auto& observer : state->observers)
            if (observer->name.isEmpty() || observer->name == name)
                receivers.push_back({observer, observer->context});
    }
    const Notification notification{name, userInfo};
    QThread* const current = QThread::currentThread();
    for (const Receiver& receiver : receivers) {
        const std::shared_ptr<Observer>& observer = receiver.observer;
        if (!observer->registered) continue;
        if (!receiver.context || receiver.context->thread() == current) {
            observer->handler(notification);
            continue;
        }
        // Queued calls die with the context; the flag covers a removal that
        // happens between queueing and running.
        QMetaObject::invokeMethod(
            receiver.context.get(),
            [observer, notification] {
                if (observer->registered) observer->handler(notification);
            },
            Qt::QueuedConnection);
    }
}

}  // namespace orvu
