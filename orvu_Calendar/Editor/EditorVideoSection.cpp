#include "orvu_Calendar/Editor/EditorVideoSection.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuUI/Editor/EventEditorConferenceOption.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

EditorVideoSection::EditorVideoSection(EventEditorModel& model, Environment environment, QWidget* parent)
    : QWidget(parent), m_model(&model), m_env(std::move(environment)) {
    setObjectName(QStringLiteral("editor-video-section"));
    const AppTheme& theme = m_env.theme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* pickerRow = new QHBoxLayout;
    pickerRow->setSpacing(10);
    pickerRow->addWidget(editorIconLabel(QStringLiteral("video"), theme, this));
    auto* pickerLabel = new QLabel(tr("Add video conferencing"), this);
    pickerLabel->setFont(editorFont(theme, 12));
    pickerRow->addWidget(pickerLabel, 1);
    m_picker = new QComboBox(this);
    m_picker->setObjectName(QStringLiteral("conference-picker"));
    m_picker->setAccessibleName(pickerLabel->text());
    for (const EventEditorConferenceOption option : EventEditorConferenceOptions::allCases)
        m_picker->addItem(EventEditorConferenceOptions::title(option), static_cast<int>(option));
    pickerRow->addWidget(m_picker);
    column->addLayout(pickerRow);

    const int indent = editorIconColumnWidth(theme) + 10;
    m_link = new QLineEdit(this);
    m_link->setObjectName(QStringLiteral("meeting-link"));
    m_link->setAccessibleName(tr("Meeting link"));
    m_link->setFont(editorFont(theme, 12));
    auto* linkRow = new QHBoxLayout;
    linkRow->setContentsMargins(indent, 0, 0, 0);
    linkRow->addWidget(m_link);
    column->addLayout(linkRow);

    m_connect = new QWidget(this);
    m_connect->setObjectName(QStringLiteral("conference-connect"));
    auto* connectRow = new QHBoxLayout(m_connect);
    connectRow->setContentsMargins(indent, 0, 0, 0);
    connectRow->setSpacing(8);
    auto* badge = new QLabel(m_connect);
    badge->setPixmap(editorSymbolIcon(u"link.badge.plus", 11, theme.palette.warning).pixmap(14, 14));
    connectRow->addWidget(badge);
    m_connectText = editorSecondaryLabel(QString(), theme, 11, m_connect);
    m_connectText->setObjectName(QStringLiteral("conference-connect-text"));
    m_connectText->setWordWrap(true);
    connectRow->addWidget(m_connectText, 1);
    m_connectButton = new QPushButton(m_connect);
    m_connectButton->setObjectName(QStringLiteral("conference-connect-button"));
    m_connectButton->setFlat(true);
    m_connectButton->setFont(editorFont(theme, 11, QFont::Medium));
    m_connectButton->setIcon(editorSymbolIcon(u"person.crop.circle.badge.plus", 11, theme.palette.accent));
    connectRow->addWidget(m_connectButton);
    column->addWidget(m_connect);

    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        chooseOption(static_cast<EventEditorConferenceOption>(m_picker->itemData(index).toInt()));
    });
    // Stored as typed: the link is only ever opened through the link opener.
    connect(m_link, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_model) m_model->setManualConferenceLink(text);
    });
    connect(m_connectButton, &QPushButton::clicked, this, [this] {
        const auto account = eventAccount();
        if (!account || !m_model) return;
        if (m_model->conferenceOption() == EventEditorConferenceOption::zoom)
            connectZoom(*account);
        else
            connectMicrosoft(*account);
    });
    connect(&model, &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        using F = EventEditorModel::Field;
        if (field == F::conferenceOption || field == F::manualConferenceLink ||
            field == F::selectedCalendarID)
            refresh();
    });
    refresh();
}

std::optional<QString> EditorVideoSection::eventAccount() const {
    if (!m_model) return std::nullopt;
    for (const auto& calendar : m_model->calendars())
        if (calendar->googleID() == m_model->selectedCalendarID()) return calendar->accountEmail();
    return std::nullopt;
}

void EditorVideoSection::chooseOption(EventEditorConferenceOption option) {
    if (!m_model) return;
    if (option != m_model->conferenceOption()) m_model->setManualConferenceLink(QString());
    m_model->setConferenceOption(option);
}

bool EditorVideoSection::isConnected(Provider provider, const QString& account) const {
    if (!m_env.accountMaps) return false;
    const auto map = provider == Provider::zoom ? MeetingAccountLinks::Map::zoomAccounts
                                                : MeetingAccountLinks::Map::microsoftAccounts;
    return m_env.accountMaps->value(map, account).has_value();
}

void EditorVideoSection::connectZoom(const QString& account) {
    startConnect(Provider::zoom, account);
}

void EditorVideoSection::connectMicrosoft(const QString& account) {
    startConnect(Provider::microsoft, account);
}

void EditorVideoSection::startConnect(Provider provider, const QString& account) {
    bool& busy = provider == Provider::zoom ? m_zoomBusy : m_teamsBusy;
    const Connect& flow = provider == Provider::zoom ? m_env.connectZoom : m_env.connectMicrosoft;
    if (busy || !flow) return;
    busy = true;
    refresh();
    runConnect(QPointer<EditorVideoSection>(this), flow, account, provider);
}

QCoro::Task<void> EditorVideoSection::runConnect(QPointer<EditorVideoSection> self, Connect connect,
                                                 QString account, Provider provider) {
    try {
        co_await connect(account);
    } catch (...) {
        // A cancelled or failed sign-in leaves the account unconnected; the offer stays.
    }
    if (!self) co_return;
    (provider == Provider::zoom ? self->m_zoomBusy : self->m_teamsBusy) = false;
    self->refresh();
}

void EditorVideoSection::refresh() {
    if (!m_model) return;
    const EventEditorConferenceOption option = m_model->conferenceOption();
    m_picker->setCurrentIndex(m_picker->findData(static_cast<int>(option)));
    const auto account = eventAccount();
    const bool isZoom = option == EventEditorConferenceOption::zoom;
    const bool isTeams = option == EventEditorConferenceOption::teams;
    const bool connected = account && ((isZoom && isConnected(Provider::zoom, *account)) ||
                                       (isTeams && isConnected(Provider::microsoft, *account)));
    const bool showsLink = EventEditorConferenceOptions::needsManualLink(option) && !connected;
    m_link->setVisible(showsLink);
    m_link->setPlaceholderText(EventEditorConferenceOptions::linkPrompt(option));
    if (m_link->text() != m_model->manualConferenceLink()) m_link->setText(m_model->manualConferenceLink());

    const bool offersConnect = showsLink && account && (isZoom || isTeams);
    m_connect->setVisible(offersConnect);
    if (!offersConnect) return;
    const QString name = m_env.displayName ? m_env.displayName(*account) : *account;
    const bool busy = isZoom ? m_zoomBusy : m_teamsBusy;
    m_connectText->setText(
        isZoom
            ? tr("Connect Zoom for %1 to auto-create and sync Zoom meetings.").arg(name)
            : tr("Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.").arg(name));
    m_connectButton->setText(busy     ? tr("Connecting…")
                             : isZoom ? tr("Connect Zoom")
                                      : tr("Connect Work/School Microsoft"));
    // A provider without a configured client offers the row but no sign-in.
    const bool configured =
        isZoom ? static_cast<bool>(m_env.connectZoom) : static_cast<bool>(m_env.connectMicrosoft);
    m_connectButton->setEnabled(!busy && configured);
    m_connectButton->setToolTip(configured ? QString()
                                : isZoom   ? AuthenticationService::zoomNotSetUpText()
                                           : AuthenticationService::microsoftNotSetUpText());
}

void EditorVideoSection::showEvent(QShowEvent* event) {
    // The connected accounts are read each time the section appears.
    refresh();
    QWidget::showEvent(event);
}

}  // namespace orvu
