#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuFoundation/Defaults/NotificationCenter.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;

namespace orvu {

class AccountRemovalController;
class AuthenticationService;
class UserDefaults;

// The account rows' "busy" indicator: a short indeterminate bar, in the
// place of the control whose work runs.
inline constexpr QSize kBusyBarSize{36, 6};

// The round picture of an account row: the loaded picture filling a
// 32-pixel circle, else a circle tinted with `tint` at 15 % showing either
// the given initials or a video glyph (the meeting-provider rows).
class AccountAvatar : public QWidget {
    Q_OBJECT
public:
    enum class Placeholder { initials, video };

    AccountAvatar(Placeholder placeholder, QColor tint, QWidget* parent = nullptr);

    void setImage(std::optional<QImage> image);
    const std::optional<QImage>& image() const { return m_image; }
    void setInitials(const QString& initials);
    const QString& initials() const { return m_initials; }

    static constexpr int kDiameter = 32;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Placeholder m_placeholder;
    QColor m_tint;
    std::optional<QImage> m_image;
    QString m_initials;
};

// One connected Google account in the Accounts settings: its picture or
// initials, its display name (renamed in place), its current e-mail, a
// "Reconnect" button while the account lacks a Google permission the
// application requires, and the button that asks to remove it (the removal
// itself is the removal controller's). The service and the controller must
// outlive the row. Main thread only.
class AccountRow : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // Where the granted scopes are read; absent: the service's defaults.
        std::shared_ptr<UserDefaults> defaults;
        // Where the granted-scopes changes are announced.
        NotificationCenter* center = &NotificationCenter::defaultCenter();
        // The space-separated scopes the application needs; empty: the Google sign-in's.
        QString requiredScopes;
        // A made-up account of demo mode: it never signs in (no Reconnect)
        // and cannot be removed (its trash button says why).
        bool demoAccount = false;
    };

    AccountRow(QString email, AuthenticationService& auth, AccountRemovalController& removal,
               QWidget* parent = nullptr);
    AccountRow(QString email, AuthenticationService& auth, AccountRemovalController& removal, Options options,
               QWidget* parent = nullptr);
    ~AccountRow() override;

    // The first letters of the first two words of the name, else its first
    // two characters; upper-cased.
    static QString initials(const QString& displayName);

    const QString& email() const { return m_email; }
    bool isEditingName() const { return m_editingName; }
    bool needsReconnect() const { return m_needsReconnect; }
    // A reconnect's sign-in runs (the button is disabled meanwhile).
    bool isReconnecting() const { return m_reconnecting; }

    AccountAvatar* avatar() const { return m_avatar; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLabel* emailLabel() const { return m_emailLabel; }
    QToolButton* reconnectButton() const { return m_reconnectButton; }
    QToolButton* renameButton() const { return m_renameButton; }
    QToolButton* trashButton() const { return m_trashButton; }
    // Shown in place of the trash button while this account is removed.
    QProgressBar* removalProgress() const { return m_removalProgress; }

    // The rename button's action: starts editing, or saves the typed name.
    void toggleRename();
    void commitName();
    // Leaves the name as it was (Escape in the name field does it, and the
    // window stays open).
    void cancelRename();
    void startReconnect();
    void requestRemoval();

Q_SIGNALS:
    // The picture arrived (none leaves the initials and says nothing).
    void avatarLoaded();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshAccount();
    void refreshRemoval();
    void refreshReconnect();
    void loadAvatar();

    QString m_email;
    AuthenticationService& m_auth;
    AccountRemovalController& m_removal;
    Options m_options;
    bool m_editingName = false;
    bool m_needsReconnect = false;
    bool m_loadStarted = false;
    bool m_reconnecting = false;
    NotificationCenter::Token m_scopesObserver;

    AccountAvatar* m_avatar = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_emailLabel = nullptr;
    QToolButton* m_reconnectButton = nullptr;
    QToolButton* m_renameButton = nullptr;
    QToolButton* m_trashButton = nullptr;
    QProgressBar* m_removalProgress = nullptr;
};

}  // namespace orvu
