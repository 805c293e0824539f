/*
 * Lays out the accounts page and joins it to two controllers, one that removes a single account
 * and one that deletes them all. A click changes a controller's state; its signal then runs a
 * present method, which opens, updates or closes the dialog for that state, and the user's answer
 * goes back to the controller. The account sections are rebuilt when the accounts or the client
 * settings change, and the rows of remaining accounts are moved across. Sign-in, removal and
 * deletion are coroutines that may outlast the page, so they work with copies, shared pointers or
 * a lifetime watch.
 */
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QDesktopServices>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <exception>
#include <utility>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Accounts/AccountDeletionController.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/SignInUnavailableError.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"
#include "orvu_Calendar/Settings/Accounts/GoogleClientForm.h"
#include "orvu_Calendar/Settings/Accounts/MeetingProviderRows.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsRowParts.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {
namespace {

const QLoggingCategory& accountsLog() {
    return log::category("AccountsSettings");
}

// The small mark of a service beside its section's title: a rounded tile in
// the service's colour with its letter, drawn here (no vendor artwork).
class ServiceMark : public QWidget {
public:
    // One size serves as width and height, and the rest scales with it: at 16 the corner radius is
    // 4 (16 × 0.25) and the letter's point size 9.92 (16 × 0.62). Mouse events pass through to the
    // header beneath.
    ServiceMark(QColor color, QString letter, int size, bool round, QWidget* parent = nullptr)
        : QWidget(parent), m_color(std::move(color)), m_letter(std::move(letter)), m_round(round) {
        setFixedSize(size, size);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        const QRectF bounds(rect());
        if (m_round)
            painter.drawEllipse(bounds);
        else
            painter.drawRoundedRect(bounds, bounds.width() * 0.25, bounds.height() * 0.25);
        QFont font = AppTypography::standard().font(bounds.height() * 0.62, QFont::Bold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(bounds, Qt::AlignCenter, m_letter);
    }

private:
    QColor m_color;
    QString m_letter;
    bool m_round;
};

// A section header: the service's mark, 6 points, its title, then `trailing` at the far end.
QWidget* serviceHeader(ServiceMark* mark, const QString& title, QWidget* trailing = nullptr) {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // The layout makes the mark, the label and the trailing widget children of the header, so they
    // are destroyed with it. For the Google section that includes the Add Account button, which is
    // therefore made anew at each rebuild.
    row->addWidget(mark);
    auto* label = new QLabel(title);
    label->setObjectName(QStringLiteral("settingsSectionHeader"));
    label->setFont(AppTypography::standard().font(13, QFont::DemiBold));
    row->addWidget(label);
    row->addStretch(1);
    if (trailing) row->addWidget(trailing);
    return header;
}

// A muted line that stands where account rows would be. It takes the margins and the minimum
// height of a section row, so it lines up with its neighbours.
QLabel* secondaryText(const QString& text, double pointSize, const QString& objectName) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setFont(AppTypography::standard().font(pointSize, QFont::Normal));
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setContentsMargins(SettingsSection::kRowMargins);
    label->setMinimumHeight(SettingsSection::kRowHeight);
    return label;
}

// The least width in pixels of an alert's message text, applied in makeAlert.
constexpr int kAlertTextWidth = 340;

// The red of the destructive buttons.
void markDestructive(QAbstractButton* button) {
    // The disabled group is left out, so a disabled button keeps its usual grey instead of a red
    // that looks clickable.
    QPalette destructive = button->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        destructive.setColor(group, QPalette::ButtonText, QColor(0xe5, 0x39, 0x35));
    button->setPalette(destructive);
}

// Whether the privacy policy's address may be offered at all.
bool offersServerDeletion(const QUrl& url) {
    // All three conditions must hold. An http address, or an https one without a host, gives
    // false, and presentDeletionSuccess then leaves its extra button out.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// What a failed step says of itself, for the log only (never shown).
QString failureDetail(std::exception_ptr failure) {
    return AccountRemovalController::describe(std::move(failure));
}

// Signing out fails only where the keyring keeps the account's sign-in; the
// keyring's own status goes to the log, the user reads what to do.
QCoro::Task<GoogleAccessRevocation> signOut(std::shared_ptr<AuthenticationService> service, QString account) {
    // Having no service is an error here, since the account would otherwise count as signed out;
    // revoke below treats the same case as nothing to do.
    if (!service) throw AppError::authentication(QStringLiteral("No account service is available."));
    std::exception_ptr failure;
    try {
        auto removing = service->removeAccount(std::move(account));
        co_return co_await std::move(removing);
    } catch (...) {
        // The handler only stores the exception. The log line and the new error follow outside it,
        // and are reached only after a failure, as success has already returned.
        failure = std::current_exception();
    }
    qCWarning(accountsLog()).noquote()
        << "Signing an account out failed:" << log::privateValue(failureDetail(failure));
    // A keyring failure reads as the keyring's sentence (AccountRemovalController::userSentence).
    throw KeychainError(KeychainError::Kind::AccessDenied, QStringLiteral("the sign-in was kept"));
}

// The store's own error goes to the log; the user reads that nothing changed.
// The removal is the repository's own work: this frame does not keep the
// repository past its owner, so a quit ends the removal with it
// (CancelledError) instead of leaving it waiting.
QCoro::Task<void> deleteLocalData(std::function<std::shared_ptr<CalendarRepository>()> repositoryOf,
                                  QString account) {
    // The repository is looked up when a removal runs, not when the page is built, so the one open
    // at that moment is used. A missing lookup function and a null result end in the same error.
    std::shared_ptr<CalendarRepository> repository = repositoryOf ? repositoryOf() : nullptr;
    if (!repository)
        throw AppError::sync(
            localized("AccountsSettingsTab", QStringLiteral("The calendar data is not open right now.")));
    std::exception_ptr failure;
    try {
        auto removing = repository->removeLocalData(std::move(account));
        // The call above has already begun the removal, since a QCoro task runs up to its first
        // suspension as soon as it is called. The reference is dropped before the wait; kept any
        // longer, it would hold the repository open until the removal ended.
        repository.reset();
        co_await std::move(removing);
    } catch (const CancelledError&) {
        // A cancellation is not a failure of the store, so it passes on unchanged, without a log
        // line or a message for the user.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    qCWarning(accountsLog()).noquote()
        << "Removing an account's calendar data failed:" << log::privateValue(failureDetail(failure));
    throw AppError::sync(
        localized("AccountsSettingsTab",
                  QStringLiteral("The calendar data could not be changed. Nothing was removed.")));
}

// The service is taken by value, so this frame keeps it alive until the revocation has ended.
QCoro::Task<void> revoke(std::shared_ptr<AuthenticationService> service, QString account) {
    if (!service) co_return;
    co_await service->revokeGoogleAccess(std::move(account));
}

}  // namespace

// The order of the steps matters. The two controllers and the provider-busy object must exist
// before rebuildAccountSections, because the rows take references to them. So must the deletion
// section and its button, which the rebuild and updateBusyState use. The rebuild is therefore the
// last step.
AccountsSettingsTab::AccountsSettingsTab(Environment environment, QWidget* parent)
    : SettingsForm(parent), m_env(std::move(environment)) {
    setObjectName(QStringLiteral("accountsPane"));
    AccountRemovalController::Steps steps;
    // The steps capture the service, the repository lookup and the callbacks by value, and not the
    // page, so none of them reaches into the page's members while it works.
    steps.signOut = [service = m_env.authentication](QString account) {
        return signOut(service, std::move(account));
    };
    steps.deleteLocalData = [repository = m_env.repository](QString account) {
        return deleteLocalData(repository, std::move(account));
    };
    steps.finished = [forgetRooms = m_env.forgetRooms, reschedule = m_env.requestNotificationReschedule,
                      refreshTray = m_env.refreshTray, center = m_env.notifications](const QString& account) {
        // Each hook is optional and is skipped when it is not set. The calendar refresh is posted
        // last, after the rooms, the notifications and the tray have had their turn.
        if (forgetRooms) forgetRooms(account);
        if (reschedule) reschedule();
        if (refreshTray) refreshTray();
        if (center) center->post(AppCommandNames::refreshCalendar);
    };
    m_removal = new AccountRemovalController(std::move(steps), this);
    m_deletion = new AccountDeletionController(this);
    m_providerBusy = new MeetingProviderBusy(this);

    addRow(new SettingsScrollableHeader(
        tr("Accounts"),
        tr("Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are "
           "stored securely in your keyring."),
        QStringLiteral("at.circle.fill")));

    auto* accountArea = new QWidget;
    accountArea->setObjectName(QStringLiteral("accountSections"));
    // This column keeps a fixed place in the form, so rebuildAccountSections can empty and refill
    // it without moving the sections that follow.
    m_accountColumn = new QVBoxLayout(accountArea);
    m_accountColumn->setContentsMargins(0, 0, 0, 0);
    m_accountColumn->setSpacing(SettingsForm::kSpacing);
    addRow(accountArea);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SettingsForm::kSpacing);
    if (m_env.makeDataAndSyncSections)
        if (QWidget* sections = m_env.makeDataAndSyncSections(content)) column->addWidget(sections);
    m_advanced = new SettingsAdvanced(m_env.defaults, QString::fromLatin1(kAdvancedPane), content);
    addRow(m_advanced);

    m_deletionSection = addSection();
    m_deletionSection->setObjectName(QStringLiteral("accountDeletionSection"));
    m_deleteAll = new QPushButton(tr("Delete Account and Data…"));
    m_deleteAll->setObjectName(QStringLiteral("deleteAccountAndData"));
    m_deleteAll->setFlat(true);
    markDestructive(m_deleteAll);
    connect(m_deleteAll, &QPushButton::clicked, m_deletion, &AccountDeletionController::requestConfirmation);
    m_deletionSection->addRow(m_deleteAll);

    // The slots take no value from these signals. Each reads the controller's present state, so
    // one slot handles both the setting and the clearing of a question or message.
    connect(m_removal, &AccountRemovalController::pendingAccountEmailChanged, this,
            &AccountsSettingsTab::presentRemovalConfirmation);
    connect(m_removal, &AccountRemovalController::errorMessageChanged, this,
            &AccountsSettingsTab::presentRemovalFailure);
    connect(m_removal, &AccountRemovalController::noticeMessageChanged, this,
            &AccountsSettingsTab::presentRemovalNotice);
    connect(m_deletion, &AccountDeletionController::isConfirmingChanged, this,
            &AccountsSettingsTab::presentDeletionConfirmation);
    connect(m_deletion, &AccountDeletionController::errorMessageChanged, this,
            &AccountsSettingsTab::presentDeletionFailure);
    connect(m_deletion, &AccountDeletionController::didFinishChanged, this,
            &AccountsSettingsTab::presentDeletionSuccess);
    connect(m_deletion, &AccountDeletionController::isDeletingChanged, this,
            &AccountsSettingsTab::updateBusyState);
    // Without a service accounts() stays empty, so there is no change to listen for.
    if (m_env.authentication) {
        connect(m_env.authentication.get(), &AuthenticationService::accountsChanged, this,
                &AccountsSettingsTab::rebuildAccountSections);
        // After the form's own click has ended: the rebuild replaces the form.
        connect(m_env.authentication.get(), &AuthenticationService::clientSettingsChanged, this,
                &AccountsSettingsTab::rebuildAccountSections, Qt::QueuedConnection);
    }

    rebuildAccountSections();
}

AccountsSettingsTab::~AccountsSettingsTab() = default;

// Gives an empty list when there is no service. The loops that make rows rely on it: they
// dereference m_env.authentication without a check, because they run only for accounts found here.
QStringList AccountsSettingsTab::accounts() const {
    return m_env.authentication ? m_env.authentication->accounts() : QStringList();
}

QList<QWidget*> AccountsSettingsTab::aliasSections() const {
    return m_aliasSections;
}

// Replaces whatever depends on the accounts or the clients in one go: the Google section, the form
// for an own client, the aliases and the meeting providers. The constructor runs it once, later
// changes run it again.
void AccountsSettingsTab::rebuildAccountSections() {
    // The rows of accounts still connected move to the new section, so a
    // name being edited or a picture loaded stays with its account.
    QHash<QString, QWidget*> reusable;
    const QStringList current = accounts();
    for (auto it = m_accountRows.cbegin(); it != m_accountRows.cend(); ++it) {
        // With rows for a and b, and b and c now connected, row b is detached and kept, row a
        // stays in its old section and is destroyed with it, and c gets a new row in
        // makeGoogleSection.
        if (!current.contains(it.key())) continue;
        // Must happen before the old sections are deleted below, because a widget destroys its
        // children along with itself.
        it.value()->setParent(nullptr);
        reusable.insert(it.key(), it.value());
    }
    m_accountRows.clear();
    // takeAt() only hands the item over. Neither the item nor its widget is freed by the layout
    // any more, so both are deleted here.
    while (QLayoutItem* item = m_accountColumn->takeAt(0)) {
        if (QWidget* widget = item->widget()) delete widget;
        delete item;
    }
    // These pointed into the sections just deleted. The provider pointers stay null if no client
    // ID brings their section back.
    m_aliasSections.clear();
    m_zoomSection = nullptr;
    m_microsoftSection = nullptr;

    m_googleSection = makeGoogleSection(reusable);
    m_accountColumn->addWidget(m_googleSection);
    m_googleClientForm = nullptr;
    // The form is there only while no Google client is set. Once one is, clientSettingsChanged
    // leads to a rebuild without the form and with Add Account enabled.
    if (m_env.authentication && !m_env.authentication->isDemoMode() &&
        !m_env.authentication->clientSettings().hasGoogle()) {
        auto* section = new SettingsSection(tr("Your Own Google Client"));
        section->setObjectName(QStringLiteral("googleClientSection"));
        m_googleClientForm = new GoogleClientForm(m_env.authentication, m_env.clientEnvironment);
        section->addRow(m_googleClientForm);
        m_accountColumn->addWidget(section);
    }
    for (const QString& account : current) {
        auto* section = new SettingsSection(QString());
        section->setObjectName(QStringLiteral("aliasSection"));
        auto* aliases = new AccountAliasesSection(account, true, m_env.defaults);
        aliases->setObjectName(QStringLiteral("aliases:") + account);
        section->addRow(aliases);
        m_aliasSections.append(aliases);
        m_accountColumn->addWidget(section);
    }
    if (!m_env.zoomClientID.isEmpty()) {
        m_zoomSection = makeProviderSection(tr("Zoom Meetings"), QStringLiteral("Z"), true);
        m_accountColumn->addWidget(m_zoomSection);
    }
    if (!m_env.microsoftClientID.isEmpty()) {
        m_microsoftSection = makeProviderSection(tr("Microsoft Teams"), QStringLiteral("T"), false);
        m_accountColumn->addWidget(m_microsoftSection);
    }
    m_deletionSection->setVisible(!current.isEmpty());
    // After the new rows' own handlers, so a running deletion keeps their trash buttons off.
    disconnect(m_trashGuard);
    m_trashGuard = connect(m_removal, &AccountRemovalController::removingAccountEmailChanged, this,
                           &AccountsSettingsTab::updateBusyState);
    updateBusyState();
}

// Uses the rows it finds in `reusable`, makes the others, and records them all in m_accountRows,
// which the caller has just cleared. The hash is empty when this returns.
SettingsSection* AccountsSettingsTab::makeGoogleSection(QHash<QString, QWidget*>& reusable) {
    auto* add = new QToolButton;
    add->setObjectName(QStringLiteral("addAccount"));
    add->setText(tr("Add Account"));
    add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add->setAutoRaise(true);
    add->setFont(AppTypography::standard().font(12, QFont::Normal));
    const QColor blue(0x1e, 0x88, 0xe5);
    add->setIcon(symbolIcon(u"plus", 12, blue));
    QPalette tinted = add->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        tinted.setColor(group, QPalette::ButtonText, blue);
    add->setPalette(tinted);
    // Without a configured Google client no sign-in can start, and the demo's
    // accounts are made up: the button says why instead of doing nothing.
    const bool demo = m_env.authentication && m_env.authentication->isDemoMode();
    const bool canSignIn =
        !demo && m_env.authentication && m_env.authentication->clientSettings().hasGoogle();
    add->setEnabled(canSignIn);
    if (demo)
        add->setToolTip(tr("Demo mode shows made-up accounts: no account can be added."));
    else if (!canSignIn)
        add->setToolTip(tr("Google sign-in isn’t set up yet: add your own Google client below."));
    add->setStatusTip(add->toolTip());
    // The returned task is dropped. A QCoro task that nobody awaits still runs to its end, and
    // runAddAccount shows the outcome itself.
    connect(add, &QToolButton::clicked, this, [this] { static_cast<void>(addAccount()); });
    m_addAccount = add;

    auto* section = new SettingsSection(
        serviceHeader(new ServiceMark(QColor(0x42, 0x85, 0xf4), QStringLiteral("G"), 14, true),
                      tr("Google Accounts"), add));
    section->setObjectName(QStringLiteral("googleAccountsSection"));
    // Why the last Add Account ended without an account, until the next one starts.
    m_addAccountFailureRow = settingsWarningRow(&m_addAccountFailureText, section);
    m_addAccountFailureText->setObjectName(QStringLiteral("addAccountFailure"));
    // The text comes from the stored explanation and not from the previous label, so it survives a
    // rebuild that happens while it is on show.
    m_addAccountFailureText->setText(m_addAccountFailure.value_or(QString()));
    section->addRow(m_addAccountFailureRow);
    section->setRowVisible(m_addAccountFailureRow, m_addAccountFailure.has_value());
    const QStringList current = accounts();
    if (current.isEmpty()) {
        section->addRow(secondaryText(tr("No accounts connected"), 13, QStringLiteral("noAccounts")));
        return section;
    }
    for (const QString& account : current) {
        // take() gives null for an account without a row and removes a found row from the hash, so
        // the clean-up after the loop cannot delete a row in use.
        QWidget* row = reusable.take(account);
        if (!row) {
            AccountRow::Options options;
            options.defaults = m_env.defaults;
            options.demoAccount = m_env.authentication->isDemoMode();
            row = new AccountRow(account, *m_env.authentication, *m_removal, std::move(options));
        }
        m_accountRows.insert(account, row);
        section->addRow(row);
    }
    // Rows left in the hash have no parent, so nothing else would free them.
    qDeleteAll(reusable);
    reusable.clear();
    return section;
}

// The flag picks all that differs between the two providers: the colour, the object name and the
// class of the rows. Both kinds of row share one busy object.
SettingsSection* AccountsSettingsTab::makeProviderSection(const QString& title, const QString& letter,
                                                          bool zoom) {
    const QColor color = zoom ? QColor(0x2d, 0x8c, 0xff) : QColor(0x50, 0x59, 0xc9);
    auto* section = new SettingsSection(serviceHeader(new ServiceMark(color, letter, 16, false), title));
    section->setObjectName(zoom ? QStringLiteral("zoomSection") : QStringLiteral("microsoftSection"));
    const QStringList current = accounts();
    // Each meeting row belongs to a Google account, so without one there is only the hint to
    // connect it first.
    if (current.isEmpty()) {
        section->addRow(
            secondaryText(tr("Connect a Google account first."), 11, QStringLiteral("connectGoogleFirst")));
        return section;
    }
    for (const QString& account : current) {
        if (zoom)
            section->addRow(new ZoomAccountRow(account, *m_env.authentication, *m_providerBusy));
        else
            section->addRow(new MicrosoftAccountRow(account, *m_env.authentication, *m_providerBusy));
    }
    return section;
}

// Works out the enabled states afresh from the two controllers and the demo flag, so it may run at
// any moment and more than once. The rows also set their trash buttons in refreshRemoval, but know
// nothing of a running deletion, so this has to run after them.
void AccountsSettingsTab::updateBusyState() {
    const bool removing = m_removal->removingAccountEmail().has_value();
    const bool deleting = m_deletion->isDeleting();
    // The demo's accounts and data are made up: nothing of them is deleted.
    const bool demo = m_env.authentication && m_env.authentication->isDemoMode();
    m_deleteAll->setEnabled(!demo && !deleting && !removing);
    m_deleteAll->setToolTip(demo ? tr("Demo mode shows made-up accounts: there is nothing to delete.")
                                 : QString());
    m_deleteAll->setStatusTip(m_deleteAll->toolTip());
    // Between the accounts of a deletion no removal runs, yet none may start.
    for (QWidget* row : std::as_const(m_accountRows))
        if (auto* accountRow = qobject_cast<AccountRow*>(row))
            if (accountRow->trashButton())
                accountRow->trashButton()->setEnabled(!demo && !deleting && !removing);
}

// The page, its watch and the service go in as arguments, which the coroutine copies into its
// frame; after a wait it can then ask the watch without touching the page.
QCoro::Task<void> AccountsSettingsTab::addAccount() {
    return runAddAccount(this, m_lifetime.watch(), m_env.authentication);
}

QCoro::Task<void> AccountsSettingsTab::runAddAccount(AccountsSettingsTab* pane, Lifetime::Watch alive,
                                                     std::shared_ptr<AuthenticationService> service) {
    if (!service) co_return;
    // Runs before the first suspension, while the caller's page still exists. An explanation from
    // an earlier attempt goes before the browser step begins.
    pane->showAddAccountFailure(std::nullopt);
    std::optional<QString> explanation;
    try {
        auto signingIn = signInToGoogle(std::move(service));
        co_await std::move(signingIn);
    } catch (...) {
        // Cancelling the browser ends it quietly; anything else is said here.
        explanation = signInFailureExplanation(std::current_exception());
        qCInfo(accountsLog()) << "Adding an account ended without a new account";
    }
    // The page may have been closed while the browser was open. `pane` is a bare pointer, so the
    // watch is asked before it is used again.
    if (!alive) co_return;
    pane->showAddAccountFailure(explanation);
}

// Stores the explanation first, so a later rebuild can show it again, and then updates the row if
// there is one. The sign-in may have rebuilt the section in the meantime; the members then already
// point to the new row.
void AccountsSettingsTab::showAddAccountFailure(const std::optional<QString>& explanation) {
    m_addAccountFailure = explanation;
    if (!m_addAccountFailureText) return;
    m_addAccountFailureText->setText(explanation.value_or(QString()));
    m_googleSection->setRowVisible(m_addAccountFailureRow, explanation.has_value());
}

QCoro::Task<void> AccountsSettingsTab::removeAccount(QString account) {
    // During a deletion of all accounts a single removal is turned away with a task that has
    // already finished, so the caller can await the result in both cases.
    if (m_deletion->isDeleting()) return []() -> QCoro::Task<void> { co_return; }();
    return m_removal->removeAccount(std::move(account));
}

QCoro::Task<void> AccountsSettingsTab::deleteAccounts(QStringList accounts) {
    // A removal under way would make each account's removal a silent no-op,
    // and the deletion would then report accounts as gone that are not.
    if (m_removal->removingAccountEmail()) {
        // The question has been answered, so the confirming state ends although no deletion
        // starts.
        m_deletion->setConfirming(false);
        return []() -> QCoro::Task<void> { co_return; }();
    }
    // Hands over the account list and two steps to be run for an account: revoking the access at
    // Google, and removing it through m_removal, whose result goes back to the deletion
    // controller.
    return m_deletion->deleteAllData(
        std::move(accounts),
        [service = m_env.authentication](QString account) { return revoke(service, std::move(account)); },
        [removal = m_removal,
         alive = m_lifetime.watch()](QString account) -> QCoro::Task<std::optional<QString>> {
            // The removal controller is a child of the page and is destroyed with it, so the bare
            // pointer is used only while the watch says the page lives. Otherwise the step returns
            // an empty result at once.
            if (!alive) return []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }();
            return removal->removeAccountTakingError(std::move(account));
        });
}

QString AccountsSettingsTab::removalConfirmationMessage(const QString& account) {
    return tr("Orvu will sign out %1 and remove its local calendar data from this computer. Nothing "
              "will be deleted from Google Calendar.")
        .arg(account);
}

QString AccountsSettingsTab::deletionConfirmationMessage() {
    return tr(
        "Orvu will sign out all connected accounts, revoke its access to your Google "
        "accounts, "
        "and delete all calendar data stored on this computer. Unsynced changes will be discarded. "
        "Nothing will be deleted from Google Calendar.");
}

QString AccountsSettingsTab::deletionSuccessMessage() {
    return tr("Orvu signed out of all accounts and deleted the calendar data stored on this computer.");
}

// Makes the frame shared by the dialogs of this page; the caller adds the icon, the buttons and
// the handler, and opens it. The box deletes itself when it closes, so a caller must let go of its
// pointer by then.
QMessageBox* AccountsSettingsTab::makeAlert(const QString& title, const QString& message) {
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Drawn in the settings window's light or dark look, not the desktop's.
    box->setAttribute(Qt::WA_WindowPropagation);
    box->setPalette(palette());
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(message);
    box->setTextFormat(Qt::PlainText);
    // The two labels can be found only by the object names Qt gives them. If a name is not found,
    // the box simply keeps its standard look. The informative label is created by
    // setInformativeText, so this must come after it.
    if (auto* heading = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        heading->setFont(AppTypography::standard().font(13, QFont::DemiBold));
    if (auto* body = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        body->setMinimumWidth(kAlertTextWidth);
    return box;
}

// Brings the dialog in line with the pending account. None pending closes an open box, a first one
// opens it, and a different one while it is open only changes the text.
void AccountsSettingsTab::presentRemovalConfirmation() {
    const std::optional<QString>& pending = m_removal->pendingAccountEmail();
    if (pending && m_deletion->isDeleting()) {
        // While all accounts are being deleted a single removal may not start, so the request is
        // withdrawn before a question appears.
        m_removal->cancelPending();
        return;
    }
    if (!pending) {
        // Cleared elsewhere (a removal started): the dialog goes without acting.
        if (m_removalConfirmation) {
            QMessageBox* box = m_removalConfirmation;
            // The pointer is cleared and the handler disconnected before close(), because closing
            // emits finished, which would otherwise be taken for the user's answer.
            m_removalConfirmation = nullptr;
            box->disconnect(this);
            box->close();
        }
        return;
    }
    if (m_removalConfirmation)
        m_removalConfirmation->setInformativeText(removalConfirmationMessage(*pending));
    if (m_removalConfirmation) return;
    QMessageBox* box = makeAlert(tr("Remove account?"), removalConfirmationMessage(*pending));
    box->setIcon(QMessageBox::Warning);
    box->setObjectName(QStringLiteral("removeAccountConfirmation"));
    QPushButton* remove = box->addButton(tr("Remove Account"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("confirmRemoveAccount"));
    markDestructive(remove);
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Cancel is both the default and the Escape button, so pressing Return or Escape in a freshly
    // opened box does not remove the account.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // open() returns at once, so the answer arrives here, however the box was closed. Anything but
    // a click on the remove button counts as a cancel.
    connect(box, &QMessageBox::finished, this, [this, box, remove] {
        if (m_removalConfirmation != box) return;
        // Cleared before acting on the answer: starting or cancelling the removal changes the
        // pending account, which runs presentRemovalConfirmation again, and this box must not
        // count as open by then.
        m_removalConfirmation = nullptr;
        // Read at the moment of the answer, because the text of the box follows the pending
        // account. It is a copy, since the controller's own value may be cleared while the removal
        // starts.
        const std::optional<QString> account = m_removal->pendingAccountEmail();
        if (box->clickedButton() == remove && account) {
            static_cast<void>(removeAccount(*account));
            return;
        }
        m_removal->cancelPending();
    });
    m_removalConfirmation = box;
    box->open();
}

// Follows the error message as the confirmation follows the pending account: no message closes the
// box, a new one replaces the text of an open box, and otherwise a box is opened.
void AccountsSettingsTab::presentRemovalFailure() {
    const std::optional<QString>& message = m_removal->errorMessage();
    if (!message) {
        if (m_removalFailure) {
            QMessageBox* box = m_removalFailure;
            m_removalFailure = nullptr;
            box->disconnect(this);
            box->close();
        }
        return;
    }
    if (m_removalFailure) {
        m_removalFailure->setInformativeText(*message);
        return;
    }
    QMessageBox* box = makeAlert(tr("Couldn’t Remove Account"), *message);
    box->setIcon(QMessageBox::Critical);
    box->setObjectName(QStringLiteral("removeAccountFailure"));
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (m_removalFailure != box) return;
        // The pointer goes first: dismissing the error changes the message and may call this
        // method again, which must then find no open box.
        m_removalFailure = nullptr;
        m_removal->dismissError();
    });
    m_removalFailure = box;
    box->open();
}

// The counterpart of the failure box for something worth telling after an account was removed. It
// has its own pointer, so showing or closing it leaves the failure box alone.
void AccountsSettingsTab::presentRemovalNotice() {
    const std::optional<QString>& message = m_removal->noticeMessage();
    if (!message) {
        if (m_removalNotice) {
            QMessageBox* box = m_removalNotice;
            m_removalNotice = nullptr;
            box->disconnect(this);
            box->close();
        }
        return;
    }
    if (m_removalNotice) {
        m_removalNotice->setInformativeText(*message);
        return;
    }
    QMessageBox* box = makeAlert(tr("Account Removed"), *message);
    box->setIcon(QMessageBox::Information);
    box->setObjectName(QStringLiteral("removeAccountNotice"));
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (m_removalNotice != box) return;
        m_removalNotice = nullptr;
        m_removal->dismissNotice();
    });
    m_removalNotice = box;
    box->open();
}

// The state is a plain yes or no and the text names no account, so a box that is already open
// needs no update, unlike the one for a single removal.
void AccountsSettingsTab::presentDeletionConfirmation() {
    if (!m_deletion->isConfirming()) {
        if (m_deletionConfirmation) {
            QMessageBox* box = m_deletionConfirmation;
            m_deletionConfirmation = nullptr;
            box->disconnect(this);
            box->close();
        }
        return;
    }
    if (m_deletionConfirmation) return;
    QMessageBox* box = makeAlert(tr("Delete account and data?"), deletionConfirmationMessage());
    box->setIcon(QMessageBox::Warning);
    box->setObjectName(QStringLiteral("deleteAccountsConfirmation"));
    QPushButton* confirm = box->addButton(tr("Delete Account and Data"), QMessageBox::DestructiveRole);
    confirm->setObjectName(QStringLiteral("confirmDeleteAccounts"));
    markDestructive(confirm);
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::finished, this, [this, box, confirm] {
        if (m_deletionConfirmation != box) return;
        m_deletionConfirmation = nullptr;
        if (box->clickedButton() == confirm) {
            // The accounts of this moment: one added while the deletion runs stays.
            static_cast<void>(deleteAccounts(accounts()));
            return;
        }
        // Cancel, Escape and closing the window end here. The pointer is already null, so the call
        // that may follow from this change finds no box to close.
        m_deletion->setConfirming(false);
    });
    m_deletionConfirmation = box;
    box->open();
}

// A message that changes while the box is open replaces the text on show, so failures do not pile
// up as several boxes.
void AccountsSettingsTab::presentDeletionFailure() {
    const std::optional<QString>& message = m_deletion->errorMessage();
    if (!message) {
        if (m_deletionFailure) {
            QMessageBox* box = m_deletionFailure;
            m_deletionFailure = nullptr;
            box->disconnect(this);
            box->close();
        }
        return;
    }
    if (m_deletionFailure) {
        m_deletionFailure->setInformativeText(*message);
        return;
    }
    QMessageBox* box = makeAlert(tr("Couldn’t Delete Account and Data"), *message);
    box->setIcon(QMessageBox::Critical);
    box->setObjectName(QStringLiteral("deleteAccountsFailure"));
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (m_deletionFailure != box) return;
        m_deletionFailure = nullptr;
        m_deletion->dismissError();
    });
    m_deletionFailure = box;
    box->open();
}

// Opens when the controller reports a finished deletion. The report stands until the user closes
// the box, and acknowledgeFinished then hands it back to the controller.
void AccountsSettingsTab::presentDeletionSuccess() {
    if (!m_deletion->didFinish()) {
        if (m_deletionSuccess) {
            QMessageBox* box = m_deletionSuccess;
            m_deletionSuccess = nullptr;
            box->disconnect(this);
            box->close();
        }
        return;
    }
    if (m_deletionSuccess) return;
    QMessageBox* box = makeAlert(tr("Account and data deleted"), deletionSuccessMessage());
    box->setIcon(QMessageBox::Information);
    box->setObjectName(QStringLiteral("deleteAccountsSuccess"));
    QPushButton* request = nullptr;
    if (offersServerDeletion(m_env.privacyPolicy)) {
        request =
            box->addButton(tr("Request deletion of data stored on our servers"), QMessageBox::ActionRole);
        request->setObjectName(QStringLiteral("requestServerDeletion"));
    }
    QPushButton* ok = box->addButton(tr("OK"), QMessageBox::RejectRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    // Null when the extra button is not offered; set anew for each box.
    m_requestServerDeletion = request;
    connect(box, &QMessageBox::finished, this, [this, box, request] {
        if (m_deletionSuccess != box) return;
        m_deletionSuccess = nullptr;
        // The null test matters. Without the extra button `request` is null, and clickedButton()
        // can be null too if the box was closed without a click, so comparing the two alone could
        // match.
        if (request && box->clickedButton() == request) {
            const QUrl url = m_env.privacyPolicy;
            // An openUrl function in the environment takes the place of the desktop's own handler.
            // A failure to open the page is only logged, and the deletion is acknowledged either
            // way.
            const bool opened = m_env.openUrl ? m_env.openUrl(url) : QDesktopServices::openUrl(url);
            if (!opened) qCWarning(accountsLog()) << "The privacy page could not be opened";
        }
        m_deletion->acknowledgeFinished();
    });
    m_deletionSuccess = box;
    box->open();
}

}  // namespace orvu
