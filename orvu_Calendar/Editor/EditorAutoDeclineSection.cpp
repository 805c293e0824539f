/*
 * Edits the automatic declining of meetings for one of two event kinds with the same set of
 * widgets. The kind is fixed at construction and decides which group of model properties each
 * handler reads and writes. User input goes straight to the model, and refresh copies the model's
 * state back into the widgets after a relevant change. The handlers must therefore react to the
 * user but not to refresh, which is done with user-only signals or with signal blockers.
 */
#include "orvu_Calendar/Editor/EditorAutoDeclineSection.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"

namespace orvu {

// The second element is the mode string as the model stores it; the label is for display. The
// constructor makes one radio button per pair, in this order.
QList<std::pair<QString, QString>> EditorAutoDeclineSection::modeOptions() {
    return {{tr("Only new meetings"), QString::fromLatin1(FocusTimeAutoDeclineModes::kDeclineOnlyNew)},
            {tr("New and existing meetings"), QString::fromLatin1(FocusTimeAutoDeclineModes::kDeclineAll)}};
}

// Builds the widgets for the given kind, connects them, and calls refresh last, when every widget
// it touches exists.
EditorAutoDeclineSection::EditorAutoDeclineSection(EventEditorModel& model, Kind kind, AppTheme theme,
                                                   QWidget* parent)
    : QWidget(parent), m_model(&model), m_kind(kind) {
    setObjectName(QStringLiteral("editor-auto-decline-section"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_switch = new QCheckBox(tr("Automatically decline meetings"), this);
    m_switch->setObjectName(QStringLiteral("auto-decline-switch"));
    m_switch->setFont(editorFont(theme, 12));
    column->addWidget(m_switch);

    m_details = new QWidget(this);
    m_details->setObjectName(QStringLiteral("auto-decline-details"));
    auto* details = new QVBoxLayout(m_details);
    details->setContentsMargins(editorIconColumnWidth(theme), 0, 0, 0);
    auto* declineLabel = editorSecondaryLabel(tr("Decline"), theme, 11, m_details);
    details->addWidget(declineLabel);
    // Makes the choices exclusive. refresh relies on this: checking one button unchecks the other,
    // while unchecking the marked button directly has no effect in an exclusive group.
    auto* group = new QButtonGroup(this);
    for (const auto& [label, value] : modeOptions()) {
        auto* choice = new QRadioButton(label, m_details);
        choice->setObjectName(QStringLiteral("decline-") + value);
        // Lets refresh match a button to the model's mode without depending on the translated
        // label.
        choice->setProperty("mode", value);
        choice->setFont(editorFont(theme, 12));
        group->addButton(choice);
        details->addWidget(choice);
        m_choices.append(choice);
        // clicked comes from the user and not from setChecked, so marking a button in refresh
        // doesn't write the mode again.
        connect(choice, &QRadioButton::clicked, this, [this, mode = value] { setMode(mode); });
    }
    m_message = new QLineEdit(m_details);
    m_message->setObjectName(QStringLiteral("decline-message"));
    m_message->setPlaceholderText(tr("Decline message"));
    m_message->setAccessibleName(tr("Decline message"));
    m_message->setFont(editorFont(theme, 12));
    details->addWidget(m_message);
    column->addWidget(m_details);

    // For out of office the pointer stays null, and refresh tests it before use.
    if (kind == Kind::focusTime) {
        m_doNotDisturb = new QCheckBox(tr("Do Not Disturb in Google Chat"), this);
        m_doNotDisturb->setObjectName(QStringLiteral("do-not-disturb"));
        m_doNotDisturb->setFont(editorFont(theme, 12));
        column->addWidget(m_doNotDisturb);
        connect(m_doNotDisturb, &QCheckBox::toggled, this, [this](bool on) {
            if (m_model) m_model->setFocusTimeDoNotDisturb(on);
        });
    }

    // On always starts from the kind's own mode: focus time declines only new
    // invitations, out of office declines all conflicting ones.
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_model) return;
        if (m_kind == Kind::focusTime)
            m_model->setFocusTimeDeclinesMeetings(on);
        else
            m_model->setOutOfOfficeDeclinesMeetings(on);
    });
    // textEdited is not emitted by setText, so refresh can fill the field without the message
    // returning to the model.
    connect(m_message, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!m_model) return;
        if (m_kind == Kind::focusTime)
            m_model->setFocusTimeDeclineMessage(text);
        else
            m_model->setOutOfOfficeDeclineMessage(text);
    });
    // Listens to the fields of both kinds. A change to the other kind's fields just makes refresh
    // set the values already shown.
    connect(&model, &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        using F = EventEditorModel::Field;
        if (field == F::focusTimeAutoDeclineMode || field == F::focusTimeDeclineMessage ||
            field == F::focusTimeDoNotDisturb || field == F::outOfOfficeAutoDeclineMode ||
            field == F::outOfOfficeDeclineMessage)
            refresh();
    });
    refresh();
}

// Reads the model without a null check, so a caller has to make sure it still exists, as refresh
// does.
QString EditorAutoDeclineSection::mode() const {
    return m_kind == Kind::focusTime ? m_model->focusTimeAutoDeclineMode()
                                     : m_model->outOfOfficeAutoDeclineMode();
}

// Stores a mode picked from the radio buttons in the property of this section's kind; the buttons
// themselves are brought into line by refresh.
void EditorAutoDeclineSection::setMode(const QString& mode) {
    if (!m_model) return;
    if (m_kind == Kind::focusTime)
        m_model->setFocusTimeAutoDeclineMode(mode);
    else
        m_model->setOutOfOfficeAutoDeclineMode(mode);
}

void EditorAutoDeclineSection::refresh() {
    if (!m_model) return;
    const bool on = m_kind == Kind::focusTime ? m_model->focusTimeAutoDeclineEnabled()
                                              : m_model->outOfOfficeAutoDeclineEnabled();
    // The blocker protects the chosen mode. If the model holds "New and existing meetings" for
    // focus time and setChecked emitted toggled, the switch handler would start again from the
    // kind's own mode and replace it with "Only new meetings".
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(on);
    m_details->setVisible(on);
    const QString current = mode();
    for (QRadioButton* choice : m_choices) {
        const QSignalBlocker choiceBlocker(choice);
        choice->setChecked(choice->property("mode").toString() == current);
    }
    const QString& message =
        m_kind == Kind::focusTime ? m_model->focusTimeDeclineMessage() : m_model->outOfOfficeDeclineMessage();
    // Written only when different, because setText moves the cursor to the end, which would
    // disturb someone typing in the middle of the message.
    if (m_message->text() != message) m_message->setText(message);
    if (m_doNotDisturb) {
        const QSignalBlocker dndBlocker(m_doNotDisturb);
        m_doNotDisturb->setChecked(m_model->focusTimeDoNotDisturb());
    }
}

}  // namespace orvu
