/*
 * Shows and controls the link between a Google account and its Zoom or Microsoft account. A row
 * reads the provider e-mail and session from the authentication service in coroutines, then
 * derives its one visible control from those results and the shared busy mark. Connecting sets
 * that mark, whose change signal makes the rows of that provider work out their state again. The
 * coroutines hold the service by shared pointer and rows or the mark by QPointer, so they can
 * finish after a row is gone. The service must therefore be owned by a std::shared_ptr.
 */
#include "orvu_Calendar/Settings/Accounts/MeetingProviderRows.h"

#include <QtCore/QPointer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"

namespace orvu {

namespace {

const QColor kZoomTint(0, 122, 255);
const QColor kMicrosoftTint(88, 86, 214);
const QColor kDestructive(255, 59, 48);

QFont sizedFont(const QFont& base, int pointSize, QFont::Weight weight) {
    QFont font = base;
    font.setPointSize(pointSize);
    font.setWeight(weight);
    return font;
}

// Flat buttons draw no frame, so the tint goes into the ButtonText role, which colours the label.
QPushButton* flatButton(const QString& text, const QColor& tint, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, tint);
    button->setPalette(palette);
    return button;
}

}  // namespace

MeetingProviderBusy::MeetingProviderBusy(QObject* parent) : QObject(parent) {}

// Returns a reference to the stored mark, so it shows later changes too; copy it to keep the
// present value.
const std::optional<QString>& MeetingProviderBusy::busyAccount(Provider provider) const {
    return provider == Provider::zoom ? m_zoom : m_microsoft;
}

// An unchanged value sends no signal, so rows do no needless work. No value means that nothing is
// busy, which is not the same as an empty account name.
void MeetingProviderBusy::setZoomBusyAccount(std::optional<QString> account) {
    if (m_zoom == account) return;
    m_zoom = std::move(account);
    Q_EMIT zoomBusyAccountChanged();
}

void MeetingProviderBusy::setMicrosoftBusyAccount(std::optional<QString> account) {
    if (m_microsoft == account) return;
    m_microsoft = std::move(account);
    Q_EMIT microsoftBusyAccountChanged();
}

void MeetingProviderBusy::setBusyAccount(Provider provider, std::optional<QString> account) {
    if (provider == Provider::zoom)
        setZoomBusyAccount(std::move(account));
    else
        setMicrosoftBusyAccount(std::move(account));
}

// The provider is fixed for the life of the row: it picks the tint, the button text and the one
// busy signal the row listens to.
MeetingProviderRow::MeetingProviderRow(Provider provider, QString googleAccount, AuthenticationService& auth,
                                       MeetingProviderBusy& busy, QWidget* parent)
    : QWidget(parent),
      m_provider(provider),
      m_googleAccount(std::move(googleAccount)),
      m_auth(auth),
      m_busy(busy) {
    const bool zoom = provider == Provider::zoom;
    const QColor tint = zoom ? kZoomTint : kMicrosoftTint;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    m_avatar = new AccountAvatar(AccountAvatar::Placeholder::video, tint, this);
    row->addWidget(m_avatar, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setFont(sizedFont(font(), 12, QFont::Medium));
    m_accountLabel = new QLabel(tr("Not connected"), this);
    m_accountLabel->setTextFormat(Qt::PlainText);
    m_accountLabel->setFont(sizedFont(font(), 11, QFont::Normal));
    m_accountLabel->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_nameLabel);
    column->addWidget(m_accountLabel);
    row->addLayout(column, 1);

    m_progress = new QProgressBar(this);
    // Equal minimum and maximum make Qt show a moving bar with no percentage.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(kBusyBarSize);
    m_progress->setAccessibleName(tr("Connecting"));
    m_connectButton = flatButton(zoom ? tr("Connect Zoom") : tr("Connect Work/School Microsoft"), tint, this);
    m_disconnectButton = flatButton(tr("Disconnect"), kDestructive, this);
    row->addWidget(m_progress, 0, Qt::AlignVCenter);
    row->addWidget(m_connectButton, 0, Qt::AlignVCenter);
    row->addWidget(m_disconnectButton, 0, Qt::AlignVCenter);

    connect(m_connectButton, &QPushButton::clicked, this, &MeetingProviderRow::connectAccount);
    connect(m_disconnectButton, &QPushButton::clicked, this, &MeetingProviderRow::disconnectAccount);
    connect(&m_busy,
            zoom ? &MeetingProviderBusy::zoomBusyAccountChanged
                 : &MeetingProviderBusy::microsoftBusyAccountChanged,
            this, &MeetingProviderRow::applyState);
    // A registry change can concern any account, so it always causes a new read; a link change
    // names its account and is filtered below.
    connect(&m_auth, &AuthenticationService::registryChanged, this, &MeetingProviderRow::refresh);
    // Passing the row as context ends this connection when the row is destroyed. The lambda reads
    // the member because the constructor's own parameter has been moved from.
    connect(&m_auth, &AuthenticationService::meetingLinksChanged, this, [this](const QString& account) {
        if (account == m_googleAccount) refresh();
    });

    // Puts the controls in the loading or connecting state first, so that neither button shows
    // before the reads return.
    applyState();
    refresh();
}

// Show events come again whenever the row reappears; m_shown lets firstShown() run for the first
// one only. Calling it from the constructor would not work, as an override in a derived class is
// not reached from there.
void MeetingProviderRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    firstShown();
}

// Sets the name at once and starts a new read of the rest. Old values stay on screen until it
// ends, and m_loaded is not reset, so a later refresh does not go back to loading.
void MeetingProviderRow::refresh() {
    m_nameLabel->setText(m_auth.displayName(m_googleAccount));
    const quint64 generation = ++m_generation;
    // The lambda object dies at the end of this statement while the coroutine may still be
    // waiting, so everything it needs is passed by value and nothing is captured. Example: if a
    // second refresh raises m_generation from 1 to 2 while the first waits, the first resumes with
    // 1, finds 2 and stops without emitting refreshed().
    [](QPointer<MeetingProviderRow> self, std::shared_ptr<AuthenticationService> auth, Provider provider,
       QString account, quint64 generation) -> QCoro::Task<void> {
        const bool zoom = provider == Provider::zoom;
        auto reading = zoom ? auth->zoomAccountEmail(account) : auth->microsoftAccountEmail(account);
        const std::optional<QString> email = co_await std::move(reading);
        auto checking = zoom ? auth->hasZoomSession(account) : auth->hasMicrosoftSession(account);
        const bool hasSession = co_await std::move(checking);
        // A newer read, or a row that is gone, drops this one.
        if (!self || self->m_generation != generation) co_return;
        self->m_accountLabel->setText(email && !email->isEmpty() ? *email : tr("Not connected"));
        self->m_hasSession = hasSession;
        // Set together with the session flag and before applyState(), which would otherwise still
        // choose loading.
        self->m_loaded = true;
        self->applyState();
        Q_EMIT self->refreshed();
    }(QPointer<MeetingProviderRow>(this), m_auth.shared_from_this(), m_provider, m_googleAccount, generation);
}

// The busy mark comes before everything else: an account being connected shows progress even when
// its reads are not back or a session is stored. In the loading state all three controls are
// hidden.
void MeetingProviderRow::applyState() {
    const std::optional<QString>& busy = m_busy.busyAccount(m_provider);
    if (busy && *busy == m_googleAccount)
        m_state = State::connecting;
    else if (!m_loaded)
        m_state = State::loading;
    else
        m_state = m_hasSession ? State::connected : State::notConnected;
    m_progress->setVisible(m_state == State::connecting);
    m_connectButton->setVisible(m_state == State::notConnected);
    m_disconnectButton->setVisible(m_state == State::connected);
}

// The mark is set before the coroutine starts; its signal reaches applyState() directly and hides
// the connect button, so it can't be clicked again meanwhile.
void MeetingProviderRow::connectAccount() {
    m_busy.setBusyAccount(m_provider, m_googleAccount);
    // The task outlives the row: it ends the pane's busy mark either way.
    [](QPointer<MeetingProviderBusy> busy, std::shared_ptr<AuthenticationService> auth, Provider provider,
       QString account) -> QCoro::Task<void> {
        // An exception leaving this block would skip the line that clears the mark, and the row
        // would stay on progress.
        try {
            auto connecting =
                provider == Provider::zoom ? auth->connectZoom(account) : auth->connectMicrosoft(account);
            co_await std::move(connecting);
        } catch (...) {
            // A failed or cancelled connection shows nothing here; the sign-in logs why.
        }
        if (busy) busy->setBusyAccount(provider, std::nullopt);
    }(QPointer<MeetingProviderBusy>(&m_busy), m_auth.shared_from_this(), m_provider, m_googleAccount);
}

// Sets no busy mark and touches no widget; the row changes only when a signal from the service
// leads to refresh().
void MeetingProviderRow::disconnectAccount() {
    [](std::shared_ptr<AuthenticationService> auth, Provider provider, QString account) -> QCoro::Task<void> {
        auto disconnecting =
            provider == Provider::zoom ? auth->disconnectZoom(account) : auth->disconnectMicrosoft(account);
        co_await std::move(disconnecting);
    }(m_auth.shared_from_this(), m_provider, m_googleAccount);
}

ZoomAccountRow::ZoomAccountRow(QString googleAccount, AuthenticationService& auth, MeetingProviderBusy& busy,
                               QWidget* parent)
    : MeetingProviderRow(Provider::zoom, std::move(googleAccount), auth, busy, parent) {}

// Runs once per row, so it needs no generation check as refresh() does; it only has to make sure
// the row still exists when the image arrives.
void ZoomAccountRow::firstShown() {
    [](QPointer<ZoomAccountRow> self, std::shared_ptr<AuthenticationService> auth,
       QString account) -> QCoro::Task<void> {
        auto loading = auth->zoomAvatarImage(account);
        std::optional<QImage> image = co_await std::move(loading);
        if (!self || !image) co_return;
        self->avatar()->setImage(std::move(image));
        Q_EMIT self->avatarLoaded();
    }(QPointer<ZoomAccountRow>(this), auth().shared_from_this(), googleAccount());
}

MicrosoftAccountRow::MicrosoftAccountRow(QString googleAccount, AuthenticationService& auth,
                                         MeetingProviderBusy& busy, QWidget* parent)
    : MeetingProviderRow(Provider::microsoft, std::move(googleAccount), auth, busy, parent) {}

}  // namespace orvu
