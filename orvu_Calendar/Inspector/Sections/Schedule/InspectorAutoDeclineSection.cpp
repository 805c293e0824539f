/*
 * Edits how a focus-time block or an out-of-office period turns meetings down. Each control writes
 * to the event model through the controller, choosing the focus-time or the out-of-office setter
 * at the moment of the edit, and then commits or schedules a save. The model's change signal leads
 * to refresh(), which copies the stored values back into the controls, so what is shown follows
 * the model. The two switches are refreshed with their signals blocked, since a refresh would
 * otherwise count as an edit and commit.
 */
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAutoDeclineSection.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

#include "orvu_Calendar/Editor/EditorAutoDeclineSection.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleRows.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;

// The box has no text of its own because the row around it shows the title; the accessible name is
// what lets a screen reader announce it.
QCheckBox* makeSwitch(const QString& title, const char* objectName, QWidget* parent) {
    auto* toggle = new QCheckBox(parent);
    toggle->setObjectName(QString::fromLatin1(objectName));
    toggle->setAccessibleName(title);
    return toggle;
}

}  // namespace

// Only the last option is compared, so an empty or unknown mode gets the first option's label.
// This relies on modeOptions() being non-empty and on its order: a new option at the end would
// take over the comparison.
QString InspectorAutoDeclineSection::modeLabel(const QString& mode) {
    const auto options = EditorAutoDeclineSection::modeOptions();
    return mode == options.last().second ? options.last().first : options.first().first;
}

InspectorAutoDeclineSection::InspectorAutoDeclineSection(ScheduleSectionContext context, QWidget* parent)
    : InspectorSection(std::nullopt, parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("inspectorAutoDeclineSection"));

    m_decline = makeSwitch(tr("Decline meetings"), "declineMeetings", this);
    // The kind is asked for on every toggle and not captured here, because a draft can change
    // between the two kinds while this section lives.
    connect(m_decline, &QCheckBox::toggled, this, [this](bool on) {
        EventInspectorController* controller = m_context.controller;
        if (!controller) return;
        if (isFocusTime())
            controller->model().setFocusTimeDeclinesMeetings(on);
        else
            controller->model().setOutOfOfficeDeclinesMeetings(on);
        controller->commitNow();
    });
    m_declineRow = new InspectorGridRow(tr("Decline meetings"), m_decline, Qt::AlignVCenter, std::nullopt,
                                        std::nullopt, this);
    addContent(m_declineRow);

    m_mode = new InspectorPopup(tr("Which"), this);
    m_mode->setObjectName(QStringLiteral("declineMode"));
    for (const auto& [label, mode] : EditorAutoDeclineSection::modeOptions()) m_mode->addOption(label, mode);
    connect(m_mode, &InspectorPopup::chosen, this, [this](const QVariant& value) {
        EventInspectorController* controller = m_context.controller;
        if (!controller) return;
        if (isFocusTime())
            controller->model().setFocusTimeAutoDeclineMode(value.toString());
        else
            controller->model().setOutOfOfficeAutoDeclineMode(value.toString());
        controller->commitNow();
    });
    m_modeRow = scheduleRow(tr("Which"), m_mode, this);
    addContent(m_modeRow);

    m_message = new QLineEdit(this);
    m_message->setObjectName(QStringLiteral("declineMessage"));
    m_message->setPlaceholderText(tr("Decline message"));
    m_message->setAccessibleName(tr("Decline message"));
    // textEdited fires for typing but not for setText(), so refresh() can fill the field without
    // starting a save. The model gets each keystroke at once; only the save waits.
    connect(m_message, &QLineEdit::textEdited, this, [this](const QString& text) {
        EventInspectorController* controller = m_context.controller;
        if (!controller) return;
        if (isFocusTime())
            controller->model().setFocusTimeDeclineMessage(text);
        else
            controller->model().setOutOfOfficeDeclineMessage(text);
        m_context.scheduleSave();
    });
    // Return and leaving the field end the edit.
    connect(m_message, &QLineEdit::editingFinished, this, [this] {
        if (m_context.controller) m_context.controller->commitNow();
    });
    addContent(m_message);

    m_doNotDisturb = makeSwitch(tr("Chat: Do Not Disturb"), "doNotDisturb", this);
    connect(m_doNotDisturb, &QCheckBox::toggled, this, [this](bool on) {
        EventInspectorController* controller = m_context.controller;
        if (!controller) return;
        // No branch on the kind is needed, as refresh() shows this row for focus time only.
        controller->model().setFocusTimeDoNotDisturb(on);
        controller->commitNow();
    });
    m_doNotDisturbRow = new InspectorGridRow(tr("Chat: Do Not Disturb"), m_doNotDisturb, Qt::AlignVCenter,
                                             std::nullopt, std::nullopt, this);
    addContent(m_doNotDisturbRow);

    if (EventInspectorController* controller = m_context.controller) {
        connect(&controller->model(), &EventEditorModel::changed, this, [this](Field field) {
            switch (field) {
                case Field::focusTimeAutoDeclineMode:
                case Field::focusTimeDeclineMessage:
                case Field::focusTimeDoNotDisturb:
                case Field::outOfOfficeAutoDeclineMode:
                case Field::outOfOfficeDeclineMessage:
                case Field::selectedEventType:
                    refresh();
                    break;
                default:
                    break;
            }
        });
        connect(controller, &EventInspectorController::canEditChanged, this,
                &InspectorAutoDeclineSection::refresh);
        connect(controller, &EventInspectorController::changed, this,
                [this](EventInspectorController::Property property) {
                    if (property == EventInspectorController::Property::event) refresh();
                });
    }
    // Must stay last: setTheme() touches the rows, the popup and the message field, and its
    // closing refresh() gives the controls their first values.
    setTheme(m_context.theme);
}

void InspectorAutoDeclineSection::setTheme(const AppTheme& theme) {
    m_context.theme = theme;
    InspectorSection::setTheme(theme);
    for (InspectorGridRow* row : {m_declineRow, m_modeRow, m_doNotDisturbRow}) row->setTheme(theme);
    m_mode->setTheme(theme);
    m_message->setFont(theme.typography.font(12, QFont::Normal));
    refresh();
}

// Also false without a controller, so a caller that reaches a setter or getter has to check the
// controller itself first.
bool InspectorAutoDeclineSection::isFocusTime() const {
    return m_context.controller && m_context.controller->model().isFocusTime();
}

void InspectorAutoDeclineSection::refresh() {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    const EventEditorModel& model = controller->model();
    const bool focusTime = isFocusTime();
    const bool declines = focusTime ? model.focusTimeDeclinesMeetings() : model.outOfOfficeDeclinesMeetings();
    const QString& mode = focusTime ? model.focusTimeAutoDeclineMode() : model.outOfOfficeAutoDeclineMode();
    const QString& message = focusTime ? model.focusTimeDeclineMessage() : model.outOfOfficeDeclineMessage();
    {
        // The blocker lasts for this small scope only; without it setChecked() would emit toggled
        // and commit a value nobody chose.
        const QSignalBlocker blocker(m_decline);
        m_decline->setChecked(declines);
    }
    m_modeRow->setVisible(declines);
    m_message->setVisible(declines);
    if (declines) m_context.registerStatusText(m_message);
    m_mode->setSelection(mode);
    m_mode->setFace(modeLabel(mode));
    // Writing the same text again would move the cursor to the end, which matters because each
    // typed letter can come back here through the model's change signal.
    if (m_message->text() != message) m_message->setText(message);
    m_doNotDisturbRow->setVisible(focusTime);
    {
        const QSignalBlocker blocker(m_doNotDisturb);
        m_doNotDisturb->setChecked(model.focusTimeDoNotDisturb());
    }
    // Disabling the section disables its child controls with it, so the edit handlers need no
    // check of their own for canEdit().
    setEnabled(controller->canEdit());
}

}  // namespace orvu
