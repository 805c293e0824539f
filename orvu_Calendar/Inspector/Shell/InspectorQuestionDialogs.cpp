/*
 * Turns the state of the controller, its model and the form into message boxes, and the user's
 * clicks back into calls on them. The constructor subscribes to their change signals, and each
 * handler reads the current state again before it shows anything. Boxes open without blocking, so
 * an answer arrives later through buttonClicked or finished. A question box that code takes down
 * must lose its connections first, or its closing would count as the user's Cancel.
 */
#include "orvu_Calendar/Inspector/Shell/InspectorQuestionDialogs.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "orvu_Calendar/Editor/EditorPermissionPrompts.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"

namespace orvu {

// The controller and the form are held by reference, so both must stay alive while a signal or an
// open box can still reach this object. The host becomes the QObject parent and is also kept as a
// QPointer, which makeBox tests before use.
InspectorQuestionDialogs::InspectorQuestionDialogs(EventInspectorController& controller,
                                                   InspectorFormState& form, QWidget* host,
                                                   std::function<void(const QString& tab)> openSettings)
    : QObject(host),
      m_controller(controller),
      m_form(form),
      m_host(host),
      m_openSettings(std::move(openSettings)) {
    connect(&controller, &EventInspectorController::questionChanged, this,
            &InspectorQuestionDialogs::followQuestion);
    connect(&controller, &EventInspectorController::changed, this,
            [this](EventInspectorController::Property p) {
                using Property = EventInspectorController::Property;
                if (p == Property::isAskingScope || p == Property::isAskingGuestNotification ||
                    p == Property::pendingRSVP)
                    followQuestion();
            });
    // followQuestion runs first so that a box exists if a question is waiting but none is shown
    // yet. With no question m_question stays null and nothing is raised.
    connect(&controller, &EventInspectorController::questionNeedsAttention, this, [this] {
        followQuestion();
        if (m_question) {
            m_question->show();
            m_question->raise();
            m_question->activateWindow();
        }
    });
    connect(&controller.model(), &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        if (field == EventEditorModel::Field::showRecurringMasterError &&
            m_controller.model().showRecurringMasterError())
            showSeriesError();
    });
    connect(&form, &InspectorFormState::changed, this, [this](InspectorFormState::Key key) {
        if (key == InspectorFormState::Key::showsContactsSettingsExplanation &&
            m_form.showsContactsSettingsExplanation())
            showContactsExplanation();
    });
    // Signals report changes only, so a question that was already waiting when this object was
    // made is picked up here.
    followQuestion();
}

InspectorQuestionDialogs::~InspectorQuestionDialogs() {
    // The boxes are children of the host's window, not of this object, so they would outlive it.
    // Disconnecting first keeps a late finished signal from answering or clearing anything.
    for (QMessageBox* box : {m_question.data(), m_seriesError.data(), m_contacts.data()}) {
        if (!box) continue;
        box->disconnect(this);
        box->deleteLater();
    }
}

QMessageBox* InspectorQuestionDialogs::makeBox(const QString& objectName, const QString& title,
                                               const QString& message) {
    QWidget* parent = m_host ? m_host->window() : nullptr;
    auto* box = new QMessageBox(parent);
    box->setObjectName(objectName);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(title);
    box->setText(title);
    box->setTextFormat(Qt::PlainText);
    if (!message.isEmpty()) box->setInformativeText(message);
    box->setWindowModality(Qt::WindowModal);
    // A closed box deletes itself, which empties its QPointer. That is what lets the guards on
    // m_seriesError and m_contacts pass the next time.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

// Brings the box in line with the controller and may be called any number of times. A waiting
// question of the kind already shown leaves the box untouched, another kind replaces it, and no
// question closes it. The kind is kept as a property on the box for this comparison.
void InspectorQuestionDialogs::followQuestion() {
    const std::optional<InspectorQuestion> question = m_controller.question();
    if (m_question) {
        if (question && m_question->property("question.kind").toInt() == int(question->kind)) return;
        // Answered or withdrawn elsewhere: the box goes without answering.
        QMessageBox* old = m_question;
        old->disconnect(this);
        old->close();
        m_question = nullptr;
    }
    if (!question) return;

    QMessageBox* box = makeBox(QStringLiteral("inspectorQuestion"), question->title, question->message);
    box->setProperty("question.kind", int(question->kind));
    QAbstractButton* cancel = nullptr;
    QHash<QAbstractButton*, InspectorQuestion::Answer> answers;
    for (const InspectorQuestion::Choice& choice : question->choices) {
        QPushButton* button =
            box->addButton(choice.text, choice.isCancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        answers.insert(button, choice.answer);
        if (choice.isCancel) cancel = button;
    }
    if (cancel) box->setEscapeButton(cancel);
    connect(box, &QMessageBox::buttonClicked, this, [this, box, answers](QAbstractButton* button) {
        // A click is followed by finished, whose handler would answer a second time with Cancel,
        // so the connections go first. m_question is cleared before the answer because answering
        // can bring up the next question at once, and followQuestion must not take this box for
        // it.
        box->disconnect(this);
        m_question = nullptr;
        m_controller.answerQuestion(answers.value(button, InspectorQuestion::Answer::cancel));
    });
    // Closed from the title bar without a button: Cancel.
    connect(box, &QMessageBox::finished, this, [this, box] {
        box->disconnect(this);
        m_question = nullptr;
        m_controller.answerQuestion(InspectorQuestion::Answer::cancel);
    });
    m_question = box;
    box->open();
}

void InspectorQuestionDialogs::showSeriesError() {
    // Runs before the guard below, so a second failure while the alert is still open also takes
    // the controller back.
    m_controller.revertAfterSeriesError();
    if (m_seriesError) return;
    QMessageBox* box = makeBox(QStringLiteral("inspectorSeriesError"), tr("Couldn’t update series"),
                               m_controller.model().recurringMasterErrorMessage());
    QPushButton* ok = box->addButton(tr("OK"), QMessageBox::RejectRole);
    box->setEscapeButton(ok);
    // However the box closes, the model's flag goes down here. The constructor's watcher reacts to
    // a raised flag only, so this change opens nothing.
    connect(box, &QMessageBox::finished, this,
            [this] { m_controller.model().setShowRecurringMasterError(false); });
    m_seriesError = box;
    box->open();
}

void InspectorQuestionDialogs::showContactsExplanation() {
    if (m_contacts) return;
    QMessageBox* box =
        makeBox(QStringLiteral("inspectorContactsAccess"), tr("Contacts access is off"),
                tr("You can keep adding guests manually or enable Contacts for Orvu in Settings."));
    QPushButton* notNow = box->addButton(tr("Not Now"), QMessageBox::RejectRole);
    QPushButton* settings = box->addButton(tr("Open Settings"), QMessageBox::AcceptRole);
    box->setEscapeButton(notNow);
    // Handles just the choice to open the settings. Lowering the form's flag is left to finished,
    // which also covers Escape and the title bar.
    connect(box, &QMessageBox::buttonClicked, this, [this, settings](QAbstractButton* button) {
        if (button == settings && m_openSettings)
            m_openSettings(QString::fromLatin1(EditorPermissionTexts::kContactsSettingsTab));
    });
    connect(box, &QMessageBox::finished, this, [this] { m_form.setShowsContactsSettingsExplanation(false); });
    m_contacts = box;
    box->open();
}

}  // namespace orvu
