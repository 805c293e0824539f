/*
 * Builds the window's single focus plan and its host, and makes plan forms on demand for popovers
 * and the right pane. Each form gets its own form model, while all of them work on the one shared
 * plan. The functions handed out hold the plan weakly, so they can outlive this object and then
 * yield no form. The right pane's redraw function may be supplied after construction, through a
 * shared slot that the host's callback reads.
 */
#include "orvu_Calendar/MainWindow/MainWindowFocusPlanning.h"

#include <QtWidgets/QWidget>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanFormModel.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/MainWindow/FocusPlanHost.h"
#include "orvu_Calendar/Shared/RightSidebarPanes.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

// The environment is moved into m_env first and read from there only. Its model must be set, since
// the start date is read from it here and the host takes it by reference.
MainWindowFocusPlanning::MainWindowFocusPlanning(Environment environment, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_renderRightPane(std::make_shared<std::function<void()>>()) {
    FocusPlanModel::Environment plan;
    plan.clock = m_env.clock;
    plan.calendar = m_env.calendar;
    // The demo plan needs both flags; demoFocusPlan alone changes nothing.
    plan.demoFocusPlan = m_env.demoMode && m_env.demoFocusPlan;
    plan.demoReferenceDate = m_env.model->startDate();
    m_plan = std::make_shared<FocusPlanModel>(std::move(plan));
    // The callback captures the shared slot instead of `this`. It finds whichever function is in
    // the slot when it runs, and does nothing while the slot is empty, as it is until
    // setRenderRightPane is called.
    const std::shared_ptr<std::function<void()>> render = m_renderRightPane;
    m_host = new FocusPlanHost(*m_env.model, m_plan, m_env.defaults, m_env.window, [render] {
        if (*render) (*render)();
    });
}

MainWindowFocusPlanning::~MainWindowFocusPlanning() = default;

void MainWindowFocusPlanning::setRenderRightPane(std::function<void()> render) {
    *m_renderRightPane = std::move(render);
}

FocusPlanFormFactory MainWindowFocusPlanning::formFactory() const {
    // A copy of the environment goes into the factory, so making a form never reaches back into
    // this object.
    const Environment env = m_env;
    const std::weak_ptr<FocusPlanModel> weakPlan = m_plan;
    return [env, weakPlan](FocusPlanForm::Style style, QWidget* parent) -> QWidget* {
        const std::shared_ptr<FocusPlanModel> plan = weakPlan.lock();
        // Once the plan is gone no form is made, so callers must be ready for null.
        if (!plan) return nullptr;
        FocusPlanFormModel::Dependencies deps;
        // The plan and the context are passed as plain pointers, which do not keep either object
        // alive for the form.
        deps.plan = plan.get();
        deps.context = env.context.get();
        // The repository is looked up through the model at each request, so a form left open
        // follows a change of repository, and gets null once the model is deleted.
        const QPointer<MainWindowModel> model(env.model);
        deps.repository = [model]() -> std::shared_ptr<CalendarRepository> {
            return model ? model->repository() : nullptr;
        };
        deps.defaults = env.defaults;
        deps.clock = env.clock;
        deps.calendar = env.calendar;
        deps.demoMode = env.demoMode;
        deps.demoPrimaryAccount = DemoMode::primaryAccountEmail();
        deps.accounts = env.accounts;
        // The names the accounts go by, as the calendar list shows them.
        deps.displayName = env.accountDisplayName;
        deps.isWorkspace = env.isWorkspaceAccount;
        deps.center = env.notifications;
        auto formModel = std::make_shared<FocusPlanFormModel>(std::move(deps));
        // The theme is read as each form is made, with the fallback when no theme function was
        // given.
        return new FocusPlanForm(style, std::move(formModel), env.theme ? env.theme() : AppTheme::fallback(),
                                 parent);
    };
}

void MainWindowFocusPlanning::install(RightSidebarPanes& panes) const {
    const FocusPlanFormFactory factory = formFactory();
    panes.focusForm = [factory](QWidget* parent) { return factory(FocusPlanForm::Style::inspector, parent); };
    const std::weak_ptr<FocusPlanModel> plan = m_plan;
    // A plan that no longer exists counts as not confirming.
    panes.isFocusPlanConfirming = [plan] {
        const auto shared = plan.lock();
        return shared && shared->isConfirming();
    };
}

}  // namespace orvu
