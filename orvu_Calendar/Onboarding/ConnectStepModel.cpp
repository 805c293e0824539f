// ConnectStepModel, the import counts and the failure messages of the
// connect page (OnboardingConnectView.h).

#include <QtCore/QCoreApplication>
#include <QtGui/QDesktopServices>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Accounts/AuthenticationFlowError.h"
#include "orvu_Calendar/Accounts/SignInUnavailableError.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"
#include "orvu_Calendar/Runtime/FirstSyncWait.h"

namespace orvu {

namespace {

const QString kNeedsActionField = QStringLiteral("needsActionAttendeeEmailsJSON");

template <typename Count>
qint64 countOrZero(Count count) {
    try {
        return count();
    } catch (const std::exception&) {
        return 0;
    }
}

// What `start`'s work failed with (null when it did not); a throw from
// `start` itself counts.
struct Outcome {
    std::exception_ptr failure;
};
QCoro::Task<Outcome> failureOf(std::function<QCoro::Task<void>()> start) {
    Outcome outcome;
    try {
        auto work = start();
        co_await std::move(work);
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

bool statusShowsOn(NotificationAuthorizationStatus status) {
    return status == NotificationAuthorizationStatus::authorized ||
           status == NotificationAuthorizationStatus::provisional;
}

}  // namespace

OnboardingImportCounts OnboardingImportCounts::read(ModelContext& context, Date now) {
    OnboardingImportCounts counts;
    counts.calendars = countOrZero([&] { return context.fetchCount<Calendar>(); });
    counts.events = countOrZero([&] { return context.fetchCount<Event>(); });
    counts.invitations = countOrZero([&]() -> qint64 {
        using P = Predicate;
        const Predicate waiting = P::field(QStringLiteral("endDate")) > Value(now) &&
                                  P::field(kNeedsActionField).isNotNull() &&
                                  P::field(kNeedsActionField) != Value(QStringLiteral("[]"));
        if (context.fetchCount<Event>(waiting) == 0) return 0;
        FetchDescriptor descriptor;
        descriptor.predicate = waiting;
        descriptor.propertiesToFetch = {kNeedsActionField};
        qint64 decoded = 0;
        for (const auto& event : context.fetch<Event>(descriptor))
            if (!event->needsActionAttendeeEmails().isEmpty()) ++decoded;
        return decoded;
    });
    return counts;
}

QString onboardingErrorMessage(std::exception_ptr error) {
    if (!error) return onboardingPageText("Something went wrong.");
    // Not set up and offline read as everywhere Orvu signs in; the
    // transport's own words would name the address it tried.
    if (const auto unavailable = SignInUnavailableError::classify(error)) {
        const QString sentence = SignInUnavailableError::description(*unavailable);
        if (*unavailable == SignInUnavailableError::Case::offline) return sentence;
        return sentence + QLatin1Char(' ') +
               onboardingPageText("You can also skip this step and use Orvu without an account.");
    }
    // The user reads one sentence; the error's own text goes to the log.
    try {
        std::rethrow_exception(error);
    } catch (const AppError&) {
        return *signInFailureExplanation(error);
    } catch (const AuthenticationFlowError& flowError) {
        return flowError.errorDescription();
    } catch (const OnboardingSyncError&) {
        return onboardingPageText(
            "The calendar refresh did not finish. Check your connection and try again.");
    } catch (const std::exception& other) {
        qCWarning(log::category("Onboarding")).noquote()
            << "Connecting failed:" << log::privateValue(QString::fromUtf8(other.what()));
        return AppError::unknown(other).userSentence();
    } catch (...) {
        return onboardingPageText("Something went wrong.");
    }
}

// ---- ConnectStepModel ----

ConnectStepModel::ConnectStepModel(Configuration configuration, QObject* parent)
    : QObject(parent), m_config(std::move(configuration)) {
    if (!m_config.clock) m_config.clock = makeSystemClock();
    const bool preferenceOn =
        !m_config.defaults ||
        m_config.defaults->boolean(QString::fromLatin1(kLocalContactsKey)).value_or(true);
    m_localContactsEnabled =
        preferenceOn && m_config.contacts &&
        m_config.contacts->authorizationStatus() == ContactsService::AuthorizationStatus::authorized;
}

ConnectStepModel::~ConnectStepModel() {
    m_gone = true;
    pageDisappeared();
}

bool ConnectStepModel::isBusy() const {
    return m_stage == ImportStage::authenticating || m_stage == ImportStage::syncing ||
           m_stage == ImportStage::finishing;
}

bool ConnectStepModel::canStartConnection() const {
    return !m_connectionRequested && !isBusy() && m_stage != ImportStage::complete &&
           !m_didContinueWithoutLogin;
}

bool ConnectStepModel::reusesAccount() const {
    if (m_config.signInMode == OnboardingGoogleSignInMode::existingAccount) return true;
    return m_config.reusesConnectedAccount && m_config.accountService &&
           m_config.accountService->hasConnectedAccount();
}

QString ConnectStepModel::buttonTitle() const {
    switch (m_stage) {
        case ImportStage::authenticating:
            return onboardingPageText("Connecting to Google");
        case ImportStage::syncing:
            return onboardingPageText("Downloading your calendars");
        case ImportStage::finishing:
            return onboardingPageText("Checking invitations");
        case ImportStage::failed:
            // A sign-in this installation cannot begin is not tried again
            // by the same press: the page says where to set it up, and the
            // button is the ordinary one, for after that.
            if (!m_failureIsRetryable) break;
            return onboardingPageText("Try again");
        case ImportStage::readyToConnect:
        case ImportStage::complete:
            break;
    }
    if (!reusesAccount()) return onboardingPageText("Continue with Google");
    const QStringList accounts =
        m_config.accountService ? m_config.accountService->accounts() : QStringList();
    if (accounts.isEmpty()) return onboardingPageText("Continue as Google account");
    const QString email = accounts.first();
    QString name = m_config.accountService->displayName(email);
    if (name == email) name = m_config.accountService->currentEmail(email);
    return onboardingPageText("Continue as %1").arg(name);
}

void ConnectStepModel::setStage(ImportStage stage) {
    if (m_stage == stage) return;
    m_stage = stage;
    Q_EMIT changed();
}

void ConnectStepModel::pageAppeared() {
    if (m_config.notifications) {
        readNotificationStatus(QPointer<ConnectStepModel>(this), true);
        return;
    }
    if (m_config.autoStart && !m_hasAutoStarted && canStartConnection()) {
        m_hasAutoStarted = true;
        startConnection(true);
    }
}

void ConnectStepModel::pageDisappeared() {
    if (!m_connectionRequested || !m_runTiedToPage) return;
    // The page's own start ends with the page: its outcome no longer counts.
    const bool signingIn = m_stage == ImportStage::authenticating;
    ++m_run;
    m_connectionRequested = false;
    m_runTiedToPage = false;
    if (!m_gone) {
        m_stage = ImportStage::readyToConnect;
        Q_EMIT changed();
    }
    if (signingIn && m_config.accountService) m_config.accountService->cancelSignIn();
}

void ConnectStepModel::primaryAction() {
    if (!canStartConnection()) return;
    startConnection(false);
}

void ConnectStepModel::continueWithoutLogin() {
    if (!canStartConnection() || !m_config.onContinueWithoutLogin) return;
    m_didContinueWithoutLogin = true;
    Q_EMIT changed();
    m_config.onContinueWithoutLogin();
}

void ConnectStepModel::startConnection(bool tiedToPage) {
    m_connectionRequested = true;
    m_runTiedToPage = tiedToPage;
    const quint64 run = ++m_run;
    Q_EMIT changed();
    runConnect(QPointer<ConnectStepModel>(this), run, tiedToPage);
}

void ConnectStepModel::finishConnection() {
    m_connectionRequested = false;
    m_runTiedToPage = false;
    Q_EMIT changed();
}

void ConnectStepModel::fail(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AuthenticationFlowError&) {
        setStage(ImportStage::readyToConnect);
        return;
    } catch (...) {
    }
    m_errorMessage = onboardingErrorMessage(error);
    m_failureIsRetryable =
        SignInUnavailableError::classify(error) != SignInUnavailableError::Case::notConfigured;
    m_stage = ImportStage::failed;
    Q_EMIT changed();
}

bool ConnectStepModel::endedBy(std::exception_ptr failure) {
    if (!failure) return false;
    fail(failure);
    finishConnection();
    return true;
}

QCoro::Task<void> ConnectStepModel::runConnect(QPointer<ConnectStepModel> self, quint64 run,
                                               bool tiedToPage) {
    Q_UNUSED(tiedToPage);
    // Whether the run still counts after a wait: the model is alive, not
    // being destroyed, and no newer run (or the page leaving) replaced it.
    const auto current = [&] { return self && !self->m_gone && self->isCurrent(run); };
    if (self->isBusy()) {
        self->finishConnection();
        co_return;
    }
    self->m_errorMessage.reset();
    self->m_result.reset();
    Q_EMIT self->changed();

    if (self->reusesAccount()) {
        self->setStage(ImportStage::authenticating);
        self->setStage(ImportStage::syncing);
    } else {
        if (self->m_config.onAuthenticationStarted) self->m_config.onAuthenticationStarted();
        if (!current()) co_return;
        self->setStage(ImportStage::authenticating);
        auto signingIn = failureOf([accounts = self->m_config.accountService]() -> QCoro::Task<void> {
            if (!accounts) throw AppError::authentication(QStringLiteral("No sign-in is available"));
            return accounts->signIn();
        });
        const std::exception_ptr failure = (co_await std::move(signingIn)).failure;
        if (!current() || self->endedBy(failure)) co_return;
        self->setStage(ImportStage::syncing);
    }

    if (self->m_config.onSyncStarted) {
        self->m_config.onSyncStarted();
        if (current()) self->finishConnection();
        co_return;
    }

    auto syncing = failureOf([synchronizer = self->m_config.synchronizer]() -> QCoro::Task<void> {
        if (!synchronizer) throw OnboardingSyncError(OnboardingSyncError::Case::noCompletedCycle);
        return synchronizer->performFirstSync();
    });
    const std::exception_ptr failure = (co_await std::move(syncing)).failure;
    if (!current() || self->endedBy(failure)) co_return;
    self->setStage(ImportStage::finishing);
    OnboardingImportResult result;
    const QStringList accounts =
        self->m_config.accountService ? self->m_config.accountService->accounts() : QStringList();
    result.account = accounts.isEmpty() ? onboardingPageText("Google account") : accounts.first();
    if (self->m_config.store) {
        const OnboardingImportCounts counts =
            OnboardingImportCounts::read(*self->m_config.store, self->m_config.clock->now());
        result.calendarCount = counts.calendars;
        result.eventCount = counts.events;
        result.invitationCount = counts.invitations;
    }
    self->m_result = result;
    self->setStage(ImportStage::complete);
    if (self->m_config.onComplete) self->m_config.onComplete(result);
    if (current()) self->finishConnection();
}

// ---- Permission rows ----

bool ConnectStepModel::notificationsShownOn() const {
    return statusShowsOn(m_notificationStatus);
}

QCoro::Task<void> ConnectStepModel::readNotificationStatus(QPointer<ConnectStepModel> self,
                                                           bool thenAutoStart) {
    auto reading = self->m_config.notifications->authorizationStatus();
    const NotificationAuthorizationStatus status = co_await std::move(reading);
    if (!self || self->m_gone) co_return;
    if (self->m_notificationStatus != status) {
        self->m_notificationStatus = status;
        Q_EMIT self->changed();
    }
    if (thenAutoStart && self->m_config.autoStart && !self->m_hasAutoStarted && self->canStartConnection()) {
        self->m_hasAutoStarted = true;
        self->startConnection(true);
    }
}

void ConnectStepModel::setNotificationsSwitch(bool on) {
    if (!on) {
        const QUrl url = m_config.permissionSettings.notificationsSettingsURL;
        if (!url.isEmpty()) {
            if (m_config.openURL)
                m_config.openURL(url);
            else
                QDesktopServices::openUrl(url);
        }
        Q_EMIT changed();  // the switch keeps showing the stored status
        return;
    }
    if (!m_config.notifications) {
        Q_EMIT changed();
        return;
    }
    requestNotifications(QPointer<ConnectStepModel>(this));
}

QCoro::Task<void> ConnectStepModel::requestNotifications(QPointer<ConnectStepModel> self) {
    auto requesting = self->m_config.notifications->requestAuthorization();
    const NotificationAuthorizationStatus status = co_await std::move(requesting);
    if (!self || self->m_gone) co_return;
    self->m_notificationStatus = status;
    Q_EMIT self->changed();
    if (!statusShowsOn(status)) self->raise(PermissionAlert::notifications);
}

void ConnectStepModel::setLocalContactsEnabled(bool on) {
    if (m_localContactsEnabled == on) return;
    m_localContactsEnabled = on;
    if (m_config.defaults) m_config.defaults->set(QString::fromLatin1(kLocalContactsKey), on);
    Q_EMIT changed();
    if (on) requestContacts(QPointer<ConnectStepModel>(this));
}

QCoro::Task<void> ConnectStepModel::requestContacts(QPointer<ConnectStepModel> self) {
    ContactsService* contacts = self->m_config.contacts;
    bool granted = false;
    if (contacts) {
        auto asking = contacts->requestAccess();
        co_await std::move(asking);
        if (!self || self->m_gone) co_return;
        granted = contacts->authorizationStatus() == ContactsService::AuthorizationStatus::authorized;
    }
    if (granted) co_return;
    self->setLocalContactsEnabled(false);
    self->raise(PermissionAlert::contacts);
}

void ConnectStepModel::raise(PermissionAlert alert) {
    m_permissionAlert = alert;
    Q_EMIT changed();
    Q_EMIT permissionAlertRaised(alert);
}

void ConnectStepModel::dismissPermissionAlert() {
    if (!m_permissionAlert) return;
    m_permissionAlert.reset();
    Q_EMIT changed();
}

QUrl ConnectStepModel::settingsURL(PermissionAlert alert) const {
    return alert == PermissionAlert::contacts ? m_config.permissionSettings.contactsSettingsURL
                                              : m_config.permissionSettings.notificationsSettingsURL;
}

void ConnectStepModel::openSettingsForAlert() {
    if (!m_permissionAlert) return;
    const QUrl url = settingsURL(*m_permissionAlert);
    dismissPermissionAlert();
    if (url.isEmpty()) return;
    if (m_config.openURL)
        m_config.openURL(url);
    else
        QDesktopServices::openUrl(url);
}

}  // namespace orvu
