#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>
#include <functional>

namespace orvu {

class EventInspectorController;
class InspectorFormState;

// The event inspector's questions and alerts, each a window-modal message
// box over the inspector's window:
// - the controller's question (scope of a change to a series, whether to
//   tell the guests about a new time, scope of a reply to a series), with its
//   answers as buttons in their order; Escape or closing the box is Cancel.
//   The box follows the controller: it opens when a question appears, goes
//   when it is answered elsewhere, and is brought forward when a quit waits
//   for it;
// - "Couldn’t update series" when a series update failed (the controller
//   first goes back to its last saved state);
// - "Contacts access is off", with "Open Settings" (Orvu's own settings, on
//   the General tab that holds the contacts switch).
//
// Object names: "inspectorQuestion", "inspectorSeriesError",
// "inspectorContactsAccess". Main thread only.
class InspectorQuestionDialogs : public QObject {
    Q_OBJECT

public:
    InspectorQuestionDialogs(EventInspectorController& controller, InspectorFormState& form, QWidget* host,
                             std::function<void(const QString& tab)> openSettings);
    ~InspectorQuestionDialogs() override;

    QMessageBox* questionBox() const { return m_question; }
    QMessageBox* seriesErrorBox() const { return m_seriesError; }
    QMessageBox* contactsBox() const { return m_contacts; }

private:
    void followQuestion();
    void showSeriesError();
    void showContactsExplanation();
    QMessageBox* makeBox(const QString& objectName, const QString& title, const QString& message);

    EventInspectorController& m_controller;
    InspectorFormState& m_form;
    QPointer<QWidget> m_host;
    std::function<void(const QString& tab)> m_openSettings;
    QPointer<QMessageBox> m_question;
    QPointer<QMessageBox> m_seriesError;
    QPointer<QMessageBox> m_contacts;
};

}  // namespace orvu
