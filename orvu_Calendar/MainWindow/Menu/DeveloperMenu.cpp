/*
 * Builds a menu of diagnostic actions once, in the constructor, and afterwards changes only its
 * status text and check marks in answer to signals. Ordinary items go through add(), which names
 * the item, wires its hook and records it by id; the renderer items register themselves in the
 * same table. Recording hooks run directly, while the test items set a flag on the controller and
 * the count item posts a notification. Change signals from the controller and the recorder flow
 * back into the status line and the checked renderer.
 */
#include "orvu_Calendar/MainWindow/Menu/DeveloperMenu.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Diagnostics/DeveloperMenuController.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"

namespace orvu {
namespace {

QString uiText(const char* text) {
    return QCoreApplication::translate("DeveloperMenu", text);
}

}  // namespace

DeveloperMenu::DeveloperMenu(QMenuBar* menuBar, Environment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)) {
    // Resolved before any item is built, because the count item's lambda copies this pointer and
    // does not read m_env later.
    if (!m_env.center) m_env.center = &NotificationCenter::defaultCenter();
    m_menu = menuBar->addMenu(uiText(kMenuTitle));
    m_menu->setObjectName(QStringLiteral("developerMenu"));
    DeveloperMenuController* controller = m_env.controller;
    add(QStringLiteral("testCrash"), uiText("Trigger Test Crash…"),
        [controller] { controller->setConfirmsDiagnosticsTestCrash(true); });
    add(QStringLiteral("testHang"), uiText("Trigger Test Hang…"),
        [controller] { controller->setConfirmsObservabilityTestHang(true); });
    NotificationCenter* center = m_env.center;
    add(QStringLiteral("refreshCounts"), uiText("Refresh Large Store Counts"),
        [center] { center->post(AppCommandNames::refreshDeveloperDatasetStats); });
    m_menu->addSeparator();
    // The hook is copied into the item, so a later change to m_env would not reach it.
    add(QStringLiteral("startRecording"), uiText("Start Responsiveness Recording"),
        m_env.startResponsivenessRecording);
    add(QStringLiteral("stopRecording"), uiText("Stop Responsiveness Recording"),
        m_env.stopResponsivenessRecording);
    add(QStringLiteral("showReport"), uiText("Show Responsiveness Report…"), m_env.showResponsivenessReport);
    addRendererChoice();
    m_menu->addSeparator();
    // Has no hook and so no click handler. It must be registered before refreshStatus() first
    // runs, since that looks up "status" and uses the result directly.
    QAction* status = add(QStringLiteral("status"), QString(), {});
    status->setEnabled(false);
    // Either signal recomputes the whole text, so counts that arrive while a message is set leave
    // the message showing.
    connect(controller, &DeveloperMenuController::messageChanged, this, &DeveloperMenu::refreshStatus);
    connect(controller, &DeveloperMenuController::largeDatasetCountsChanged, this,
            &DeveloperMenu::refreshStatus);
    refreshStatus();
}

// Leaving the menu bar with the menu.
DeveloperMenu::~DeveloperMenu() {
    // The menu bar owns the menu too; if it was destroyed first, the guarded pointer is null and
    // the delete does nothing.
    delete m_menu.data();
}

// The id is kept in two forms: "testCrash" is the key action() looks up, and "developer.testCrash"
// is the object name. A repeated id would replace the earlier table entry while both items stayed
// in the menu.
QAction* DeveloperMenu::add(const QString& id, const QString& title, std::function<void()> run) {
    QAction* action = m_menu->addAction(title);
    action->setObjectName(QStringLiteral("developer.") + id);
    // Must be read before the next line moves the hook away. An empty hook is never connected, as
    // calling it would throw.
    action->setEnabled(static_cast<bool>(run));
    if (run) connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    m_actions.insert(id, action);
    return action;
}

// Both items are built and registered even without a recorder, so action() still finds them inside
// the disabled submenu.
void DeveloperMenu::addRendererChoice() {
    QMenu* choice = m_menu->addMenu(uiText("Week Renderer"));
    choice->setObjectName(QStringLiteral("developer.weekRenderer"));
    ResponsivenessRecorder* recorder = m_env.responsivenessRecorder;
    choice->setEnabled(recorder != nullptr);
    auto* group = new QActionGroup(choice);
    group->setExclusive(true);
    for (const ResponsivenessRecorder::Renderer renderer : ResponsivenessRecorder::kRenderers) {
        const bool experimental = renderer == ResponsivenessRecorder::Renderer::experimental;
        QAction* action = choice->addAction(experimental ? uiText("Experimental") : uiText("Standard"));
        const QString id = QStringLiteral("weekRenderer.") +
                           (experimental ? QStringLiteral("experimental") : QStringLiteral("standard"));
        action->setObjectName(QStringLiteral("developer.") + id);
        action->setCheckable(true);
        action->setActionGroup(group);
        action->setChecked(recorder && recorder->renderer() == renderer);
        // Qt emits triggered when the user picks an item but not on setChecked(), so following the
        // recorder below does not call setRenderer() again.
        if (recorder)
            connect(action, &QAction::triggered, this,
                    [recorder, renderer] { recorder->setRenderer(renderer); });
        m_actions.insert(id, action);
    }
    if (recorder)
        connect(recorder, &ResponsivenessRecorder::rendererChanged, this,
                [this](ResponsivenessRecorder::Renderer renderer) {
                    const bool experimental = renderer == ResponsivenessRecorder::Renderer::experimental;
                    // Only the chosen item is set; the exclusive group unchecks the other.
                    if (QAction* chosen = action(experimental ? QStringLiteral("weekRenderer.experimental")
                                                              : QStringLiteral("weekRenderer.standard")))
                        chosen->setChecked(true);
                });
}

// The message is tested for presence, not content, so one holding an empty string would blank the
// line.
QString DeveloperMenu::statusText(const DeveloperMenuController& controller) {
    if (controller.message()) return *controller.message();
    // Each arg() fills the lowest placeholder left, so the calls must keep this order: 3, 120, 40
    // and 15 give "3 calendars, 120 events, 40 with attendees, 15 recurring".
    if (const auto& counts = controller.largeDatasetCounts())
        return uiText("Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring")
            .arg(counts->calendars)
            .arg(counts->events)
            .arg(counts->eventsWithAttendees)
            .arg(counts->recurringInstances);
    return uiText("No large store counted");
}

void DeveloperMenu::refreshStatus() {
    m_actions.value(QStringLiteral("status"))->setText(statusText(*m_env.controller));
}

}  // namespace orvu
