/*
 * Turns toolbar calls and posted notifications into changes of the window's model. The constructor
 * wires each notification name to a handler, and many handlers share a public method with the
 * toolbar, so both routes behave alike. Most methods only set model state and leave the views to
 * follow it; the task-time note is the exception, as a message box is opened and closed here to
 * match a model flag. Callbacks that were not supplied are skipped or replaced by a model change.
 */
#include "orvu_Calendar/MainWindow/MainWindowCommands.h"

#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <stdexcept>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/MainWindow/CalendarSnapshotRefresh.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

// The last quarter hour of a day, 1425 minutes after midnight; capping here keeps a late start
// from rolling over into the next day.
constexpr int kLastSlotMinutes = 23 * 60 + 45;

}  // namespace

MainWindowCommands::MainWindowCommands(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {
    // These three are used without further null checks by the handlers, so they are required
    // before any observer is installed. The context, window, repository and callbacks may be
    // missing and are tested where they are used.
    if (!m_deps.model) throw std::invalid_argument("MainWindowCommands needs a model");
    if (!m_deps.defaults) throw std::invalid_argument("MainWindowCommands needs user defaults");
    if (!m_deps.center) throw std::invalid_argument("MainWindowCommands needs a notification center");
    MainWindowModel& model = *m_deps.model;

    observe(QString::fromLatin1(kTasksDidChange), [this](const Notification&) { reloadTaskLists(); });
    observe(QString::fromLatin1(kShowTaskTimeExplainer),
            [this](const Notification&) { m_deps.model->setShowTaskTimeExplainer(true); });
    // The alert follows the model's flag and not the notification, so a change of the flag from
    // elsewhere opens or closes it too.
    connect(&model, &MainWindowModel::showTaskTimeExplainerChanged, this,
            &MainWindowCommands::presentTaskTimeAlertIfWanted);
    observe(AppCommandNames::syncIntervalChanged, [this](const Notification&) {
        if (m_deps.restartSyncLoop) m_deps.restartSyncLoop();
    });
    observe(AppCommandNames::toggleLeftSidebar, [this](const Notification&) {
        MainWindowModel& model = *m_deps.model;
        if (model.leftSidebarShows())
            model.setShowsLeftSidebar(false);
        else
            model.askForLeftSidebar();
    });
    observe(AppCommandNames::toggleRightSidebar, [this](const Notification&) { toggleInspector(); });
    observe(AppCommandNames::goToDate, [this](const Notification&) { goToDate(); });
    observe(AppCommandNames::undo, [this](const Notification&) { undo(); });
    observe(AppCommandNames::editSelectedEvent, [this](const Notification&) { focusInspectedTask(); });
    observe(AppCommandNames::redo, [this](const Notification&) { redo(); });
    observe(AppCommandNames::newEvent, [this](const Notification&) { newEvent(); });
    observe(QString::fromLatin1(kOpenEventEditorWithSentence),
            [this](const Notification& notification) { openEditorWithSentence(notification); });
}

MainWindowCommands::~MainWindowCommands() {
    // The alert is a child of the window, not of this controller, so it would otherwise stay open
    // after the controller is gone.
    if (m_taskTimeAlert) m_taskTimeAlert->deleteLater();
}

void MainWindowCommands::observe(const QString& name, std::function<void(const Notification&)> handler) {
    // The handlers capture this, so the tokens are kept as members and their registrations end
    // with the controller.
    m_tokens.push_back(m_deps.center->addObserver(name, std::move(handler)));
}

std::optional<Date> MainWindowCommands::newEventStart(Date selectedDate, Date now,
                                                      const GregorianCalendar& calendar) {
    if (!std::isfinite(selectedDate.secondsSinceReferenceDate()) ||
        !std::isfinite(now.secondsSinceReferenceDate()))
        return std::nullopt;
    const Date day = calendar.startOfDay(selectedDate);
    // Only the time of day is taken from now; its date is dropped in favour of the selected day.
    const DateComponents time = calendar.components(
        CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second, now);
    int minutes = time.hour.value_or(0) * 60 + time.minute.value_or(0);
    // Seconds count as a started minute, so 9:00:01 becomes 541 minutes and ends up at 9:15, while
    // 9:00:00 stays at 540 and keeps 9:00.
    if (time.second.value_or(0) > 0) minutes += 1;
    // Adding 14 before the integer division rounds up: 541 gives 555 / 15 = 37 quarters, and 540
    // gives 554 / 15 = 36.
    const int quarters = (minutes + 14) / 15;
    // Quarter 95 is 23:45 itself, so 23:30:01 reaches the cap exactly and 23:46, which rounds to
    // 96, is pulled back to it.
    const int slot = quarters < 95 ? quarters * 15 : kLastSlotMinutes;
    // If the calendar yields no such time, the event starts at the beginning of the day.
    return calendar.dateBySettingHour(slot / 60, slot % 60, 0, day).value_or(day);
}

void MainWindowCommands::selectViewMode(CalendarViewMode mode) {
    m_deps.model->setViewMode(mode);
}

void MainWindowCommands::selectSidebarMode(LeftSidebarMode mode) {
    MainWindowModel& model = *m_deps.model;
    if (model.leftSidebarShows() && model.sidebarMode() == mode) {
        model.setShowsLeftSidebar(false);
        return;
    }
    // The mode is set before the sidebar is asked for, so a pane that opens already has the chosen
    // content.
    model.setSidebarMode(mode);
    model.askForLeftSidebar();
}

void MainWindowCommands::newEventFromToolbar() {
    // Cleared here because newEvent(), which the notification also uses, leaves this mode alone.
    m_deps.model->setIsFocusSelectionMode(false);
    newEvent();
}

void MainWindowCommands::setFocusSelection(bool on) {
    m_deps.model->setIsFocusSelectionMode(on);
}

void MainWindowCommands::toggleSearch() {
    MainWindowModel& model = *m_deps.model;
    // Read before the toggle, which can replace the inspected content and so lose the answer.
    const bool wasInspecting = model.rightSidebar().isInspecting();
    // A search out of sight is shown, not closed.
    if (model.rightSidebarShows() || !model.rightSidebar().isSearching())
        model.updateRightSidebar([](RightSidebarState& state) { state.toggleSearch(); });
    // Posted after the model has changed, so an observer that looks at the sidebar sees its new
    // state.
    if (wasInspecting) m_deps.center->post(AppCommandNames::deselectCalendarEvent);
    if (model.rightSidebar().isSearching()) model.askForRightSidebar();
}

void MainWindowCommands::sync() {
    if (m_deps.syncNow) m_deps.syncNow();
}

void MainWindowCommands::toggleInspector() {
    MainWindowModel& model = *m_deps.model;
    if (model.rightSidebarShows())
        model.setShowRightSidebar(false);
    else
        model.askForRightSidebar();
}

void MainWindowCommands::newEvent() {
    MainWindowModel& model = *m_deps.model;
    // The time of day comes from the model's startDate, not from a clock read here. A date that is
    // not finite gives no start, and the command then does nothing.
    const auto start = newEventStart(model.selectedDate(), model.startDate(), m_deps.calendar);
    if (!start) return;
    // A supplied callback takes over entirely; the editor sheet is only the fallback. Both get the
    // same start, no end and a timed event.
    if (m_deps.beginNewEvent) {
        m_deps.beginNewEvent(*start, std::nullopt, false);
    } else {
        model.setEditorItem(
            EventEditorItem(nullptr, *start, std::nullopt, false, EventEditorEventType::event, {}));
    }
}

void MainWindowCommands::reloadTaskLists() {
    // No context means there are no lists to show, so the window's are cleared, unlike after a
    // failed read.
    if (!m_deps.context) {
        m_deps.model->setAllTaskLists({});
        return;
    }
    // A failed read keeps the lists the window has.
    if (auto lists = CalendarSnapshotRefresh::readTaskLists(*m_deps.context))
        m_deps.model->setAllTaskLists(std::move(*lists));
}

void MainWindowCommands::undo() {
    if (m_deps.model->repository()) m_deps.model->repository()->undoManager().undo();
}

void MainWindowCommands::redo() {
    if (m_deps.model->repository()) m_deps.model->repository()->undoManager().redo();
}

void MainWindowCommands::goToDate() {
    MainWindowModel& model = *m_deps.model;
    // The value is set before the flag that shows the prompt, so whatever reacts to the flag finds
    // the currently selected date.
    model.setGoToDateValue(model.selectedDate());
    model.setShowGoToDate(true);
}

void MainWindowCommands::chooseSidebarEvent(const std::shared_ptr<Event>& event) {
    if (!event) return;
    // The announcement does not depend on the preference below; with the editor switched off it is
    // all that happens.
    m_deps.center->post(AppNotificationNames::openEventInApp,
                        {{AppNotificationNames::dateKey, QVariant::fromValue(event->startDate())},
                         {AppNotificationNames::eventIDKey, event->id()},
                         {AppNotificationNames::keepsViewModeKey, true}});
    if (!InspectorEditorSetting::isOn(m_deps.defaults.get())) return;
    MainWindowModel& model = *m_deps.model;
    model.askForRightSidebar();
    model.updateRightSidebar([&event](RightSidebarState& state) { state.inspectEvent(event, false); });
}

void MainWindowCommands::focusInspectedTask() {
    const RightSidebarState& state = m_deps.model->rightSidebar();
    // Only an inspected task is handled; with nothing or an event inspected, the command has no
    // effect.
    if (!state.isInspecting() || !state.content.item()) return;
    const auto* task = std::get_if<InspectedTask>(&*state.content.item());
    if (!task) return;
    // Copied because task points into the sidebar state, which the following two calls may change.
    const QString taskID = task->taskID;
    m_deps.model->askForRightSidebar();
    m_deps.model->updateRightSidebar([&taskID](RightSidebarState& next) { next.inspectTask(taskID, true); });
}

void MainWindowCommands::openEditorWithSentence(const Notification& notification) {
    const QVariant sentence = notification.userInfo.value(QString::fromLatin1(kSentenceKey));
    // A missing key gives an invalid variant and is rejected here like a value of another type. An
    // empty string is still a string and opens the editor.
    if (sentence.typeId() != QMetaType::QString) return;
    MainWindowModel& model = *m_deps.model;
    model.setEditorItem(EventEditorItem(nullptr, model.selectedDate(), std::nullopt, false,
                                        EventEditorEventType::event, sentence.toString()));
}

void MainWindowCommands::presentTaskTimeAlertIfWanted() {
    MainWindowModel& model = *m_deps.model;
    if (!model.showTaskTimeExplainer()) {
        if (m_taskTimeAlert) m_taskTimeAlert->close();
        return;
    }
    // At most one alert exists at a time. Without a window nothing is shown and the flag stays as
    // it is.
    if (!m_deps.window || m_taskTimeAlert) return;
    auto* alert =
        new QMessageBox(QMessageBox::NoIcon, tr("Task times stay in Orvu"),
                        tr("Google Tasks stores only a due date — its API cannot record a time of day. "
                           "The time you just set is kept by Orvu on this computer, so the task still "
                           "appears as all-day in Google Calendar and on your other devices."),
                        QMessageBox::NoButton, m_deps.window);
    // As the box is created with no standard buttons, this is its only one, and the reject role
    // lets Escape close it too.
    alert->addButton(tr("Got it"), QMessageBox::RejectRole);
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // However the box is dismissed, the flag is cleared, so that setting it again counts as a
    // change and can show the note anew.
    connect(alert, &QMessageBox::finished, this, [this] { m_deps.model->setShowTaskTimeExplainer(false); });
    // The guarded pointer becomes null when the box deletes itself on closing, which makes room
    // for the next one.
    m_taskTimeAlert = alert;
    alert->open();
}

}  // namespace orvu
