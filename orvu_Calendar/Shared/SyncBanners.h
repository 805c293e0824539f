#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Theme/AppTheme.h"

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace orvu {

class GrantedScopeStore;

// Whole seconds from `now` to `until`, a fraction counting as a whole second;
// 0 once `until` is not after `now`.
qint64 rateLimitCountdownSeconds(Date until, Date now);

// The strip that says synchronisation is paused by Google's rate limit,
// counts down to the end of the pause once a second on the injected clock
// (while shown) and, given a callback, offers "Sync now". Main thread only.
class RateLimitBanner : public QWidget {
    Q_OBJECT
public:
    RateLimitBanner(Date until, std::function<void()> onSyncNow, std::shared_ptr<Clock> clock,
                    QWidget* parent = nullptr);
    ~RateLimitBanner() override;

    QString countdownText() const;
    // Absent without a callback.
    QPushButton* syncNowButton() const { return m_syncNow; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tick();

    Date m_until;
    std::shared_ptr<Clock> m_clock;
    Date m_now;
    std::optional<Clock::TimerId> m_timer;
    QLabel* m_text = nullptr;
    QPushButton* m_syncNow = nullptr;
};

// The capsule (on glass tinted with the accent red) that asks the user to reconnect Google accounts lacking
// scopes the application needs, and lets them silence the reminder per account (stored through
// GrantedScopeStore, never expiring until a further scope is required). Hidden when no account needs a
// reminder, unless forced. The reconnect action is told when it is over through `finished`; until then a
// second reconnect does nothing. Main thread only.
class ScopeReconnectBanner : public QWidget {
    Q_OBJECT
public:
    using ReconnectAction = std::function<void(std::function<void()> finished)>;

    ScopeReconnectBanner(QStringList accounts, QString requiredScopes, bool isForced,
                         std::shared_ptr<GrantedScopeStore> store, ReconnectAction reconnect,
                         QWidget* parent = nullptr);

    QStringList visibleAccounts() const;
    QString helpText() const;
    bool isReconnecting() const { return m_isReconnecting; }
    // Whether the banner has anything to show (visible accounts, or forced).
    bool isWanted() const;

    void dismiss(const QStringList& accounts);
    void startReconnect();
    // One "Don't ask again for <account>" entry per visible account.
    QMenu* buildContextMenu(QWidget* parent) const;

    // The capsule's glass takes the theme's colours.
    void setTheme(const AppTheme& theme);

    QPushButton* reconnectButton() const { return m_reconnectButton; }
    QToolButton* dismissButton() const { return m_dismissButton; }

Q_SIGNALS:
    void dismissalsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QStringList m_accounts;
    QString m_requiredScopes;
    bool m_isForced;
    std::shared_ptr<GrantedScopeStore> m_store;
    ReconnectAction m_reconnect;
    bool m_isReconnecting = false;
    AppTheme m_theme = AppTheme::fallback();
    QPushButton* m_reconnectButton = nullptr;
    QToolButton* m_dismissButton = nullptr;
};

}  // namespace orvu
