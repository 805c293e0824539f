/*
 * Keeps three things in step: the window's focus selection switch, the plan's mode and the Escape
 * shortcut. The switch leads: Escape and the plan's exit callback only turn it off, and the
 * handler of its change signal then activates or deactivates the plan. Changes of the confirmation
 * or the mode come back from the plan to re-evaluate the shortcut.
 */
#include "orvu_Calendar/MainWindow/FocusPlanHost.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

FocusPlanHost::FocusPlanHost(MainWindowModel& model, std::shared_ptr<FocusPlanModel> plan,
                             std::shared_ptr<UserDefaults> defaults, QWidget* window,
                             std::function<void()> renderRightPane)
    : QObject(window),
      m_model(model),
      m_plan(std::move(plan)),
      m_defaults(std::move(defaults)),
      m_renderRightPane(std::move(renderRightPane)) {
    // The plan is shared and can outlive the model, so the callback holds a guarded pointer and
    // does nothing once the model is gone.
    const QPointer<MainWindowModel> guarded(&model);
    m_plan->setExitMode([guarded] {
        if (guarded) guarded->setIsFocusSelectionMode(false);
    });
    connect(&m_model, &MainWindowModel::isFocusSelectionModeChanged, this, [this] {
        if (m_model.isFocusSelectionMode())
            m_plan->activate();
        else
            m_plan->deactivate();
        updateEscape();
    });
    connect(m_plan.get(), &FocusPlanModel::isConfirmingChanged, this, &FocusPlanHost::confirmingChanged);
    connect(m_plan.get(), &FocusPlanModel::modeChanged, this, &FocusPlanHost::updateEscape);

    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    m_escape->setObjectName(QStringLiteral("stopPlanningFocusTime"));
    m_escape->setContext(Qt::WindowShortcut);
    m_escape->setWhatsThis(tr("Stop planning Focus time"));
    connect(m_escape, &QShortcut::activated, this, [this] { m_model.setIsFocusSelectionMode(false); });
    // The signals above report changes only, so the shortcut's first state is set here.
    updateEscape();
}

FocusPlanHost::~FocusPlanHost() {
    // Other holders may keep the plan alive, so the callback set by the constructor is taken back.
    m_plan->setExitMode({});
}

void FocusPlanHost::updateEscape() {
    // While a selection waits for confirmation the shortcut is off, so Escape is left to whatever
    // has the keyboard.
    m_escape->setEnabled(m_model.isFocusSelectionMode() && !m_plan->isConfirming());
}

void FocusPlanHost::confirmingChanged() {
    updateEscape();
    if (m_plan->isConfirming() && InspectorEditorSetting::isOn(m_defaults.get()))
        m_model.askForRightSidebar();
    if (m_renderRightPane) m_renderRightPane();
}

}  // namespace orvu
