#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orvu {

class AccountAvatar;
class AuthenticationService;

// Which Google account's Zoom and Microsoft connections are being made, one
// account per provider for the whole Accounts pane. A second connection of
// the same provider moves the mark; the first connection to end clears it.
// Main thread only.
class MeetingProviderBusy : public QObject {
    Q_OBJECT
public:
    enum class Provider { zoom, microsoft };

    explicit MeetingProviderBusy(QObject* parent = nullptr);

    const std::optional<QString>& zoomBusyAccount() const { return m_zoom; }
    const std::optional<QString>& microsoftBusyAccount() const { return m_microsoft; }
    const std::optional<QString>& busyAccount(Provider provider) const;
    void setZoomBusyAccount(std::optional<QString> account);
    void setMicrosoftBusyAccount(std::optional<QString> account);
    void setBusyAccount(Provider provider, std::optional<QString> account);

Q_SIGNALS:
    void zoomBusyAccountChanged();
    void microsoftBusyAccountChanged();

private:
    std::optional<QString> m_zoom;
    std::optional<QString> m_microsoft;
};

// One Google account's link to one meeting provider: the Google account's
// display name, the provider account's e-mail or "Not connected", and the
// control: progress while the pane's busy mark is on this account, else
// connect while no provider session is stored, else "Disconnect" (at once,
// no confirmation). A failed or cancelled connection shows nothing and only
// ends the busy mark. The service and the busy mark must outlive the row;
// a connection still running when the row goes away ends without it.
// Main thread only.
class MeetingProviderRow : public QWidget {
    Q_OBJECT
public:
    using Provider = MeetingProviderBusy::Provider;

    const QString& googleAccount() const { return m_googleAccount; }
    Provider provider() const { return m_provider; }
    // The state the row shows once its reads have come back.
    enum class State { loading, connecting, notConnected, connected };
    State state() const { return m_state; }

    AccountAvatar* avatar() const { return m_avatar; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLabel* accountLabel() const { return m_accountLabel; }
    QPushButton* connectButton() const { return m_connectButton; }
    QPushButton* disconnectButton() const { return m_disconnectButton; }
    QProgressBar* progress() const { return m_progress; }

    void connectAccount();
    void disconnectAccount();

Q_SIGNALS:
    // The provider e-mail and session state were read again and shown.
    void refreshed();

protected:
    MeetingProviderRow(Provider provider, QString googleAccount, AuthenticationService& auth,
                       MeetingProviderBusy& busy, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    virtual void firstShown() {}
    AuthenticationService& auth() const { return m_auth; }

private:
    void refresh();
    void applyState();

    Provider m_provider;
    QString m_googleAccount;
    AuthenticationService& m_auth;
    MeetingProviderBusy& m_busy;
    State m_state = State::loading;
    bool m_loaded = false;
    bool m_hasSession = false;
    bool m_shown = false;
    quint64 m_generation = 0;

    AccountAvatar* m_avatar = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_accountLabel = nullptr;
    QPushButton* m_connectButton = nullptr;
    QPushButton* m_disconnectButton = nullptr;
    QProgressBar* m_progress = nullptr;
};

// The Zoom row: "Connect Zoom", and the Zoom picture once shown.
class ZoomAccountRow : public MeetingProviderRow {
    Q_OBJECT
public:
    ZoomAccountRow(QString googleAccount, AuthenticationService& auth, MeetingProviderBusy& busy,
                   QWidget* parent = nullptr);

Q_SIGNALS:
    // The Zoom picture arrived (none leaves the placeholder and says nothing).
    void avatarLoaded();

protected:
    void firstShown() override;
};

// The Microsoft work or school row: "Connect Work/School Microsoft", never a picture.
class MicrosoftAccountRow : public MeetingProviderRow {
    Q_OBJECT
public:
    MicrosoftAccountRow(QString googleAccount, AuthenticationService& auth, MeetingProviderBusy& busy,
                        QWidget* parent = nullptr);
};

}  // namespace orvu
