#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/QuitGuard.h"
#include "orvu_Calendar/Inspector/Shell/InspectorQuestionDialogs.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {

namespace {
std::optional<QUuid> focusTokenOf(const InspectedItem& item) {
    return std::visit([](const auto& inspected) { return inspected.focusTitleToken; }, item);
}

EventEditorPermissionState permissionOf(ContactsService::AuthorizationStatus status) {
    using Status = ContactsService::AuthorizationStatus;
    switch (status) {
        case Status::notDetermined:
            return EventEditorPermissionState::notDetermined;
        case Status::restricted:
            return EventEditorPermissionState::restricted;
        case Status::denied:
            return EventEditorPermissionState::denied;
        case Status::authorized:
        case Status::limited:
            return EventEditorPermissionState::granted;
    }
    return EventEditorPermissionState::restricted;
}
}  // namespace

EventInspectorView::EventInspectorView(const InspectedItem& item, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_item(item), m_deps(std::move(dependencies)), m_actions(m_deps.actions) {
    setObjectName(QStringLiteral("eventInspectorView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    build();
}

void EventInspectorView::build() {
    const QList<std::shared_ptr<Calendar>> calendars =
        m_deps.calendars ? m_deps.calendars() : QList<std::shared_ptr<Calendar>>{};
    if (const auto* event = std::get_if<InspectedEvent>(&m_item)) {
        if (!event->event) return;
        m_controller = std::make_unique<EventInspectorController>(event->event, calendars, m_deps.repository,
                                                                  m_deps.controller);
    } else if (const auto* draft = std::get_if<InspectedDraft>(&m_item)) {
        m_controller = std::make_unique<EventInspectorController>(
            EventInspectorController::Draft{draft->start, draft->end, draft->isAllDay}, calendars,
            m_deps.repository, m_deps.controller);
    } else {
        return;  // a task has an inspector of its own
    }
    EventInspectorController& controller = *m_controller;
    controller.prepare(calendars);
    if (m_deps.quitGuard) controller.setQuitGuard(m_deps.quitGuard);

    InspectorSectionEnvironment sections = m_deps.sections;
    sections.repository = m_deps.repository.get();
    if (!sections.calendars) sections.calendars = m_deps.calendars;
    sections.onClose = [this] { later(m_deps.onClose); };
    sections.onDelete = [this] {
        // A new event has no delete: closing discards it.
        if (m_controller && !m_controller->isDraft()) later(m_deps.onDelete);
    };
    sections.onOpenInEditor = [this] { later(m_deps.onOpenInEditor); };
    if (!sections.accountEmail)
        sections.accountEmail = [this] {
            if (const auto calendar = m_controller->selectedCalendar()) return calendar->accountEmail();
            const QStringList accounts = m_deps.accounts ? m_deps.accounts() : QStringList{};
            return accounts.isEmpty() ? QString() : accounts.first();
        };

    InspectorSectionMakers makers = m_deps.makers;
    if (!makers.contains(InspectorSectionID::title)) EventInspectorForm::addShellSections(makers);
    m_form = new EventInspectorForm(controller, std::move(sections), makers, this);
    layout()->addWidget(m_form);
    m_dialogs = new InspectorQuestionDialogs(controller, m_form->state(), this, m_deps.sections.openSettings);

    connect(&controller, &EventInspectorController::draftCreated, this,
            [this](const std::shared_ptr<Event>& event) {
                if (!m_deps.onDraftCreated) return;
                later([callback = m_deps.onDraftCreated, event] { callback(event); });
            });
    connect(&controller, &EventInspectorController::taskCreated, this, [this](const QString& taskID) {
        if (!m_deps.onDraftTaskCreated) return;
        later([callback = m_deps.onDraftTaskCreated, taskID] { callback(taskID); });
    });
    connect(&controller, &EventInspectorController::eventGone, this, [this] {
        m_closing = true;
        later(m_deps.onClose);
    });
    connect(&controller, &EventInspectorController::draftGhostChanged, this,
            &EventInspectorView::publishGhost);
    publishGhost();

    // While it shows, the window's undo saves its typing first and leaves
    // the steps alone for a new event or while a question waits.
    controller.repository()->undoManager().setHolder(
        &controller, {.unfiledEdit = [&controller]() -> std::optional<QString> {
                          if (!controller.hasUnsavedEdit()) return std::nullopt;
                          return QString::fromLatin1(CalendarRepository::kEditEventActionName);
                      },
                      .fileEdit = [&controller] { controller.commitBeforeLeaving(); },
                      .holdsSteps = [&controller] { return controller.holdsUndo(); }});

    refreshContactsPermission();
    m_form->setFocusTitleToken(focusTokenOf(m_item));
    if (controller.isEventGone()) {
        m_closing = true;
        later(m_deps.onClose);
    }
}

void EventInspectorView::leavePane() {
    if (m_hasLeft) return;
    m_hasLeft = true;
    if (!m_controller) return;
    EventInspectorController& controller = *m_controller;
    controller.repository()->undoManager().clearHolder(&controller);
    disconnect(&controller, nullptr, this, nullptr);
    if (!controller.isEventGone()) controller.commitBeforeLeaving();
    if (controller.isDraft()) controller.model().cancelBackgroundWork();
    // Only this inspector's outline goes; another's stays.
    if (m_actions) {
        const std::optional<DraftEventGhost>& ghost = m_actions->draftGhost();
        if (ghost && ghost->id == controller.draftID()) m_actions->setDraftGhost(std::nullopt);
    }
}

EventInspectorView::~EventInspectorView() {
    leavePane();
    if (!m_controller) return;
    EventInspectorController& controller = *m_controller;
    // The form and its dialogs hold the controller: they go before it.
    delete m_dialogs;
    m_dialogs = nullptr;
    delete m_form;
    m_form = nullptr;
    controller.setQuitGuard(nullptr);
    m_controller.reset();
}

void EventInspectorView::setItem(const InspectedItem& item) {
    m_item = item;
    if (m_form) m_form->setFocusTitleToken(focusTokenOf(item));
}

void EventInspectorView::calendarsDidChange() {
    if (m_controller && !m_hasLeft && m_deps.calendars) m_controller->prepare(m_deps.calendars());
}

void EventInspectorView::setEnvironment(const RightSidebarEnvironment& environment) {
    if (m_form) m_form->setTheme(environment.theme);
    if (environment.actions && !m_actions) m_actions = environment.actions;
    // Back from elsewhere (the settings, say): the permission again.
    if (environment.scenePhase == Qt::ApplicationActive) refreshContactsPermission();
}

void EventInspectorView::later(std::function<void()> callback) {
    if (!callback) return;
    QTimer::singleShot(0, this, [callback = std::move(callback)] { callback(); });
}

void EventInspectorView::refreshContactsPermission() {
    if (!m_form) return;
    const std::shared_ptr<ContactsService>& contacts = m_deps.sections.contacts;
    if (contacts) m_form->state().setContactsPermissionState(permissionOf(contacts->authorizationStatus()));
}

void EventInspectorView::publishGhost() {
    if (m_actions && m_controller) m_actions->setDraftGhost(m_controller->draftGhost());
}

}  // namespace orvu
