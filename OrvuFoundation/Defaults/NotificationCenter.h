#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtCore/QVariantMap>
#include <functional>
#include <memory>

namespace orvu {

struct Notification {
    QString name;
    QVariantMap userInfo;
};

// Named broadcast notifications. Observers register for one name (or every
// name with an empty one) and keep the returned token: dropping the token
// unregisters, also after the center itself is gone. Delivery is synchronous
// on the posting thread, in registration order, or queued to `thread` when
// one is given and it is not the posting thread (that thread must run a Qt
// event loop). An observer may add or remove observers, itself included,
// while it is being called: one removed during a post is not called after
// that, one added during a post first hears the next post. Thread-safe; no
// lock is held while a handler runs, so handlers may post.
class NotificationCenter {
public:
    class Token {
    public:
        Token() = default;
        ~Token();
        Token(Token&&) noexcept;
        Token& operator=(Token&&) noexcept;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        void reset();

    private:
        friend class NotificationCenter;
        std::weak_ptr<struct NotificationCenterState> m_state;
        quint64 m_id = 0;
    };

    NotificationCenter();
    ~NotificationCenter();

    static NotificationCenter& defaultCenter();

    [[nodiscard]] Token addObserver(const QString& name, std::function<void(const Notification&)> handler,
                                    QThread* thread = nullptr);
    void post(const QString& name, const QVariantMap& userInfo = {});
    // Posts from the application's event loop, on the main thread; nothing
    // when the center is gone by then. Any thread.
    void postLater(const QString& name, const QVariantMap& userInfo = {});

private:
    static void post(const std::shared_ptr<struct NotificationCenterState>& state, const QString& name,
                     const QVariantMap& userInfo);
    std::shared_ptr<struct NotificationCenterState> m_state;
};

}  // namespace orvu
