#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/CalendarSyncProgress.h"
#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"
#include "orvu_Calendar/Onboarding/OnboardingPermissionSettings.h"
#include "orvu_Calendar/Onboarding/OnboardingRoles.h"
#include "orvu_Calendar/Onboarding/OnboardingServiceRows.h"

class QLabel;
class QVariantAnimation;

namespace orvu {

class ConsentWriters;
class ContactsService;
class ModelContext;
class OrvuGoogleButton;
class OnboardingPageTitle;

// What the connect page's own first import found in the local store.
struct OnboardingImportResult {
    QString account;  // the first connected account, else "Google account"
    qint64 calendarCount = 0;
    qint64 eventCount = 0;
    qint64 invitationCount = 0;  // upcoming events still waiting for an answer

    bool operator==(const OnboardingImportResult&) const = default;
};

// The three counts of an import, read from the store at `now`: all
// calendars, all events, and the events ending after `now` whose list of
// guests still to answer is present, is not "[]" and reads as a non-empty
// JSON list of addresses (a value that does not decode counts as none).
// The first two are store counts; the third counts in the store the
// upcoming events with a list, then reads only that one field of those
// rows to drop lists that do not decode. A count the store cannot answer is
// 0. Main thread (the context's).
struct OnboardingImportCounts {
    qint64 calendars = 0;
    qint64 events = 0;
    qint64 invitations = 0;
    bool operator==(const OnboardingImportCounts&) const = default;

    static OnboardingImportCounts read(ModelContext& context, Date now);
};

// The message an onboarding page shows for a failure: a plain sentence for a
// sign-in that is not set up or cannot reach Google, else the error's own
// user-facing description (AppError, a cancelled sign-in, the first sync
// that did not finish), else its plain description.
QString onboardingErrorMessage(std::exception_ptr error);

// The stages of the connect page.
enum class ImportStage { readyToConnect, authenticating, syncing, finishing, complete, failed };

// The connect page's logic, without widgets: the stage machine, when a
// connection may start, the button's title, the automatic start, "Skip for
// now", the page's own import and the permission rows' state.
//
// A connection starts only while canStartConnection() holds (not asked for
// already, not busy or complete, not skipped): from readyToConnect or failed.
// It signs in (or reuses the connected account), then either hands over to
// the flow through onSyncStarted, or runs the first sync itself, counts the
// store and reports through onComplete. A cancelled sign-in goes back to
// readyToConnect quietly; any other failure is `failed` with its message.
// There is no time-out of the page's own.
//
// Results that arrive after the model is gone are dropped. A sign-in the
// page started by itself (autoStart) is cancelled when the page goes away
// (pageDisappeared() or destruction). The role objects, `store`, `contacts`
// and `consents` must outlive the model. Main thread.
class ConnectStepModel : public QObject {
    Q_OBJECT
public:
    enum class PermissionAlert { contacts, notifications };

    struct Configuration {
        OnboardingAccountConnecting* accountService = nullptr;
        OnboardingNotificationAuthorizing* notifications = nullptr;
        OnboardingCalendarSynchronizing* synchronizer = nullptr;
        OnboardingPermissionSettings permissionSettings;
        OnboardingGoogleSignInMode signInMode = OnboardingGoogleSignInMode::live;
        bool reusesConnectedAccount = false;
        bool autoStart = false;
        std::function<void()> onAuthenticationStarted;
        std::function<void()> onSyncStarted;
        std::function<void()> onContinueWithoutLogin;
        std::function<void(OnboardingImportResult)> onComplete;
        std::shared_ptr<ModelContext> store;
        std::shared_ptr<Clock> clock;
        ContactsService* contacts = nullptr;
        std::shared_ptr<UserDefaults> defaults;  // "localContactsEnabled"
        // Opens a settings address (none on this desktop); unset: QDesktopServices.
        std::function<void(const QUrl&)> openURL;
    };

    static constexpr const char* kLocalContactsKey = "localContactsEnabled";

    explicit ConnectStepModel(Configuration configuration, QObject* parent = nullptr);
    ~ConnectStepModel() override;

    ImportStage stage() const { return m_stage; }
    bool isBusy() const;
    bool canStartConnection() const;
    bool connectionRequested() const { return m_connectionRequested; }
    bool didContinueWithoutLogin() const { return m_didContinueWithoutLogin; }
    bool hasAutoStarted() const { return m_hasAutoStarted; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::optional<OnboardingImportResult>& result() const { return m_result; }
    // Whether a connection would reuse the connected account.
    bool reusesAccount() const;
    QString buttonTitle() const;
    bool showsSkip() const { return static_cast<bool>(m_config.onContinueWithoutLogin); }

    // The page came on screen: reads the notification status, then starts
    // connecting once in the page's life when autoStart is set.
    void pageAppeared();
    // The page left the screen: a sign-in it started by itself is cancelled.
    void pageDisappeared();
    // The Google button (and Return).
    void primaryAction();
    // "Skip for now".
    void continueWithoutLogin();

    // ---- Permission rows ----
    NotificationAuthorizationStatus notificationStatus() const { return m_notificationStatus; }
    bool notificationsShownOn() const;
    // Turning on asks for permission; turning off opens the notification
    // settings (when there is an address) and changes nothing else.
    void setNotificationsSwitch(bool on);
    bool localContactsEnabled() const { return m_localContactsEnabled; }
    // Stores the value; turning on asks for access, and a refusal turns the
    // switch off again and raises the contacts alert.
    void setLocalContactsEnabled(bool on);
    std::optional<PermissionAlert> permissionAlert() const { return m_permissionAlert; }
    void dismissPermissionAlert();
    // "Open Settings" on the alert; does nothing without an address.
    void openSettingsForAlert();
    QUrl settingsURL(PermissionAlert alert) const;

Q_SIGNALS:
    // Any observable value changed (stage, message, flags, permissions).
    void changed();
    void permissionAlertRaised(ConnectStepModel::PermissionAlert alert);

private:
    static QCoro::Task<void> runConnect(QPointer<ConnectStepModel> self, quint64 run, bool tiedToPage);
    static QCoro::Task<void> readNotificationStatus(QPointer<ConnectStepModel> self, bool thenAutoStart);
    static QCoro::Task<void> requestNotifications(QPointer<ConnectStepModel> self);
    static QCoro::Task<void> requestContacts(QPointer<ConnectStepModel> self);
    bool isCurrent(quint64 run) const { return run == m_run; }
    void setStage(ImportStage stage);
    void fail(std::exception_ptr error);
    // Shows the failure, if any, and ends the connection; true when it failed.
    bool endedBy(std::exception_ptr failure);
    void startConnection(bool tiedToPage);
    void finishConnection();
    void raise(PermissionAlert alert);

    Configuration m_config;
    ImportStage m_stage = ImportStage::readyToConnect;
    std::optional<OnboardingImportResult> m_result;
    std::optional<QString> m_errorMessage;
    // Whether pressing the button again may end the failure (not for a
    // sign-in this installation has no Google client for).
    bool m_failureIsRetryable = true;
    bool m_hasAutoStarted = false;
    bool m_connectionRequested = false;
    bool m_didContinueWithoutLogin = false;
    bool m_localContactsEnabled = false;
    NotificationAuthorizationStatus m_notificationStatus = NotificationAuthorizationStatus::notDetermined;
    std::optional<PermissionAlert> m_permissionAlert;
    quint64 m_run = 0;             // the connection whose outcome counts
    bool m_runTiedToPage = false;  // it was started by the page itself
    bool m_gone = false;           // being destroyed: outcomes are dropped
};

// The first download's progress: a thin bar in the accent colour and the
// count under it. Without a known total of at least 1 the bar is
// indeterminate and the text "Looking for your calendars"; a total of 1
// reads "1 calendar"; otherwise "3 of 7 calendars" with the bar at
// completed / total, never past full. Value changes ease out over 0.35 s
// (at once under reduce motion).
class OnboardingDownloadProgress : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 6;
    static constexpr int kSpacing = 8;

    OnboardingDownloadProgress(const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);

    void setProgress(std::optional<CalendarSyncProgress> progress);
    const std::optional<CalendarSyncProgress>& progress() const { return m_progress; }

    // The rules, pure: none when indeterminate, else the capped fraction.
    static std::optional<double> fraction(const std::optional<CalendarSyncProgress>& progress);
    static QString countText(const std::optional<CalendarSyncProgress>& progress);

    bool isIndeterminate() const { return !fraction(m_progress).has_value(); }
    // The fraction the bar shows now (it may still be easing towards fraction()).
    double shownFraction() const { return m_shown; }
    QLabel* countLabel() const { return m_label; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateIndeterminateAnimation();

    OnboardingPageEnvironment m_env;
    std::optional<CalendarSyncProgress> m_progress;
    QLabel* m_label = nullptr;
    double m_shown = 0;
    double m_sweep = 0;  // the moving segment's phase while indeterminate
    QVariantAnimation* m_valueAnimation = nullptr;
    QVariantAnimation* m_sweepAnimation = nullptr;
};

// Our own calendar drawing for the connect and first-sync pages: a sheet
// with a blue header band and two rings, fitted into its square.
class OnboardingCalendarLogo : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 92;
    OnboardingCalendarLogo(const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OnboardingPageEnvironment m_env;
};

// The onboarding page on which a new user connects a Google account: a thin
// view over ConnectStepModel. Title "Add your calendar" (setup phase 2, or 3
// with the permission rows), a subtitle, then either the calendar drawing
// with its tagline or the permission rows (Google Calendar, Contacts,
// Notifications and the optional consents), the status line (the error in
// red, the download progress while syncing, else the account notice), and
// the actions: the Google button (Return) and, with onContinueWithoutLogin,
// "Skip for now". The alerts of refused permissions offer "OK" only, as this
// desktop has no settings page to open for them.
class OnboardingConnectView : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        OnboardingAccountConnecting* accountService = nullptr;
        OnboardingNotificationAuthorizing* notifications = nullptr;
        OnboardingCalendarSynchronizing* synchronizer = nullptr;
        OnboardingPermissionSettings permissionSettings;
        OnboardingGoogleSignInMode signInMode = OnboardingGoogleSignInMode::live;
        bool reusesConnectedAccount = false;
        bool autoStart = false;
        bool showsPermissionSettings = false;
        QString accountNotice;
        QString calendarSubtitle;
        std::function<void()> onAuthenticationStarted, onSyncStarted, onContinueWithoutLogin;
        std::function<void(OnboardingImportResult)> onComplete;
        std::shared_ptr<ModelContext> store;  // for the import counts
        ConsentWriters* consents = nullptr;   // the consent rows (permission variant)
        ContactsService* contacts = nullptr;  // the Contacts row (permission variant)
        OnboardingConsentAvailability consentAvailability;
    };

    OnboardingConnectView(Inputs inputs, const OnboardingPageEnvironment& environment,
                          QWidget* parent = nullptr);
    ~OnboardingConnectView() override;

    ConnectStepModel& model() const { return *m_model; }
    // The running pass's counts, shown while the page itself downloads.
    void setProgress(std::optional<CalendarSyncProgress> progress);

    OrvuGoogleButton* googleButton() const { return m_google; }
    QAbstractButton* skipButton() const { return m_skip; }
    OnboardingPageTitle* title() const { return m_title; }
    QLabel* statusLabel() const { return m_status; }
    OnboardingDownloadProgress* downloadProgress() const { return m_progress; }
    // The permission variant's rows; null in the other one.
    OnboardingServiceRow* contactsRow() const { return m_contactsRow; }
    OnboardingServiceRow* notificationsRow() const { return m_notificationsRow; }
    OnboardingExtraConsentControls* consentControls() const { return m_consentControls; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void showAlert(ConnectStepModel::PermissionAlert alert);

    Inputs m_inputs;
    OnboardingPageEnvironment m_env;
    ConnectStepModel* m_model = nullptr;
    OnboardingPageTitle* m_title = nullptr;
    QLabel* m_status = nullptr;
    OnboardingDownloadProgress* m_progress = nullptr;
    OrvuGoogleButton* m_google = nullptr;
    QAbstractButton* m_skip = nullptr;
    OnboardingServiceRow* m_contactsRow = nullptr;
    OnboardingServiceRow* m_notificationsRow = nullptr;
    OnboardingExtraConsentControls* m_consentControls = nullptr;
};

}  // namespace orvu
