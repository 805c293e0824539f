#pragma once

#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSectionContext.h"

class QCheckBox;
class QLineEdit;

namespace orvu {

class InspectorGridRow;
class InspectorPopup;

// Declining meetings while a focus-time block or an out-of-office period
// lasts: "Decline meetings", and while it is on "Which" and the decline
// message; focus time adds "Chat: Do Not Disturb". Switching on starts from
// the kind's own mode (focus time only new meetings, out of office new and
// existing ones, the editor model's rule); switching off keeps the message.
// The switches and "Which" commit at once; the message saves after the
// typing pause, on Return and when it loses the focus. Which kind's fields
// it edits follows the model, so a draft switched between the two kinds
// keeps one section. The whole section takes no input while the item may not
// be edited. Main thread only.
//
// Object names: "declineMeetings", "declineMode", "declineMessage", "doNotDisturb".
class InspectorAutoDeclineSection : public InspectorSection {
    Q_OBJECT

public:
    explicit InspectorAutoDeclineSection(ScheduleSectionContext context, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    // "New and existing meetings" for "declineAllConflictingInvitations", else "Only new meetings".
    static QString modeLabel(const QString& mode);

private:
    bool isFocusTime() const;
    void refresh();

    ScheduleSectionContext m_context;
    InspectorGridRow* m_declineRow;
    QCheckBox* m_decline;
    InspectorGridRow* m_modeRow;
    InspectorPopup* m_mode;
    QLineEdit* m_message;
    InspectorGridRow* m_doNotDisturbRow;
    QCheckBox* m_doNotDisturb;
};

}  // namespace orvu
