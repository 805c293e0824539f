/*
 * Builds a small form for a Google client ID and secret, judges both fields on each edit and saves
 * them when its button is pressed. An edit runs refresh(), which sets the button's state and the
 * hint; save() writes the values, loads the settings back and gives them to the authentication
 * service. The hint and the error are separate labels: typing changes the first, and only a save
 * changes the second. Writing and loading use the same stored environment, so both work from the
 * same configuration.
 */
#include "orvu_Calendar/Settings/Accounts/GoogleClientForm.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/OAuthClientSettings.h"
#include "orvu_Calendar/Settings/SettingsRowParts.h"
#include "orvu_Calendar/Settings/SettingsSection.h"

namespace orvu {

GoogleClientForm::GoogleClientForm(std::shared_ptr<AuthenticationService> authentication,
                                   QProcessEnvironment environment, QWidget* parent)
    : QWidget(parent), m_authentication(std::move(authentication)), m_environment(std::move(environment)) {
    setObjectName(QStringLiteral("googleClientForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(SettingsSection::kRowMargins);
    column->setSpacing(8);

    auto* explanation = new QLabel(
        tr("This copy of Orvu comes without a Google client for signing in. You can use one of your own: "
           "create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client "
           "ID and secret here. Orvu keeps them in your own settings, readable only by you."),
        this);
    explanation->setObjectName(QStringLiteral("googleClientExplanation"));
    explanation->setWordWrap(true);
    explanation->setFont(AppTypography::standard().font(12, QFont::Normal));
    explanation->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(explanation);

    // The column takes ownership of this layout when it is added below; the fields themselves are
    // children of the form.
    auto* fields = new QFormLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    m_clientID = new QLineEdit(this);
    m_clientID->setObjectName(QStringLiteral("googleClientID"));
    // A placeholder is not part of text(), so refresh() still sees an untouched field as empty.
    m_clientID->setPlaceholderText(QStringLiteral("123456789012-abc123.apps.googleusercontent.com"));
    m_clientID->setAccessibleName(tr("Client ID"));
    fields->addRow(tr("Client ID"), m_clientID);
    m_clientSecret = new QLineEdit(this);
    m_clientSecret->setObjectName(QStringLiteral("googleClientSecret"));
    // Never shown, never copied out of the field.
    m_clientSecret->setEchoMode(QLineEdit::Password);
    m_clientSecret->setAccessibleName(tr("Client secret"));
    fields->addRow(tr("Client secret"), m_clientSecret);
    column->addLayout(fields);

    // The call fills m_hint through the pointer, so the label can be used only after it. The row
    // is hidden as a whole, so that nothing of it stays behind without a text.
    m_hintRow = settingsWarningRow(&m_hint, this);
    m_hint->setObjectName(QStringLiteral("googleClientHint"));
    m_hintRow->hide();
    column->addWidget(m_hintRow);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("googleClientError"));
    m_error->setWordWrap(true);
    // Plain text keeps Qt from taking a message for rich text and rendering markup in it.
    m_error->setTextFormat(Qt::PlainText);
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, QColor(0xd9, 0x30, 0x25));
    m_error->setPalette(errorPalette);
    m_error->hide();
    column->addWidget(m_error);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_save = new QPushButton(tr("Use This Client"), this);
    m_save->setObjectName(QStringLiteral("saveGoogleClient"));
    // Inside a dialog, Enter pressed in a field could otherwise trigger this button.
    m_save->setAutoDefault(false);
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    connect(m_clientID, &QLineEdit::textChanged, this, &GoogleClientForm::refresh);
    connect(m_clientSecret, &QLineEdit::textChanged, this, &GoogleClientForm::refresh);
    connect(m_save, &QPushButton::clicked, this, &GoogleClientForm::save);
    // No textChanged has fired yet, so the first state is set by hand. This has to come after the
    // button, hint and hint row exist.
    refresh();
}

// Runs on every edit of either field. One hint is shown at a time and the ID goes first: with both
// malformed, the user reads about the ID, and about the secret once the ID passes. An accepted ID
// with an empty secret gives no hint. Spaces alone count as nothing typed in the ID field, but as
// typed text in the secret field.
void GoogleClientForm::refresh() {
    const bool idShaped = OAuthClientSettings::isGoogleClientID(m_clientID->text());
    const bool secretShaped = OAuthClientSettings::isGoogleClientSecret(m_clientSecret->text());
    m_save->setEnabled(idShaped && secretShaped);
    // Say what is wrong only once something has been typed.
    QString hint;
    if (!m_clientID->text().trimmed().isEmpty() && !idShaped)
        hint = tr("A client ID ends in “.apps.googleusercontent.com”.");
    else if (!m_clientSecret->text().isEmpty() && !secretShaped)
        hint = tr("A client secret is 16 to 128 letters, digits, “-” and “_”.");
    // Said under the fields too: a disabled button's tooltip is read by few.
    m_hint->setText(hint);
    m_hintRow->setVisible(!hint.isEmpty());
    m_save->setToolTip(hint);
    m_save->setStatusTip(hint);
}

// An empty message hides the label, so it takes no room in the column.
void GoogleClientForm::showError(const QString& message) {
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
}

// A failed write returns early with both fields as typed, so the user can correct them and try
// again. Only a successful write goes on to the read-back.
void GoogleClientForm::save() {
    const OAuthClientSettings::SaveResult result =
        OAuthClientSettings::saveUserGoogleClient(m_clientID->text(), m_clientSecret->text(), m_environment);
    switch (result) {
        case OAuthClientSettings::SaveResult::saved:
            break;
        case OAuthClientSettings::SaveResult::malformed:
            showError(tr("Enter the client ID and secret as Google’s cloud console shows them."));
            return;
        case OAuthClientSettings::SaveResult::unreadableFile:
            showError(tr("Orvu couldn’t read the client settings you already have, so it changed nothing."));
            return;
        case OAuthClientSettings::SaveResult::notWritten:
            showError(tr("Orvu couldn’t save the client. Nothing was changed."));
            return;
    }
    // Clearing emits textChanged, so refresh() runs here and judges the now empty secret.
    m_clientSecret->clear();
    const OAuthClientSettings loaded = OAuthClientSettings::load(m_environment);
    // The service gets new settings only if they hold a Google client; otherwise it keeps the ones
    // it has.
    if (!loaded.hasGoogle()) {
        qCWarning(log::category("AccountsSettings")) << "The saved Google client was not read back";
        showError(tr("Orvu saved the client but couldn’t read it back."));
        return;
    }
    // Removes the message of an earlier failed save. The handoff stays the last step, because it
    // can lead to this form being replaced.
    showError(QString());
    // The service tells the pane, which shows Add Account in place of this form.
    if (m_authentication) m_authentication->setClientSettings(loaded);
}

}  // namespace orvu
