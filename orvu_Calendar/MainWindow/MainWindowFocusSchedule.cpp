// The window's focus schedule popover: what a task row's "Schedule…" or
// "Move…" and an agenda gap's focus button open.
#include <QtCore/QFileInfo>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Theme/ThemeEnvironment.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePresentation.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

// Made on first use and kept, so the agenda's and the tasks widget's openers share one
// presentation. Later calls return the same object.
FocusSchedulePresentation* MainWindow::focusSchedule() {
    if (m_focusSchedule) return m_focusSchedule;
    const QPointer<MainWindow> self(this);
    // Passed as a function, so the environment is gathered from the window when the function is
    // called, not when the presentation is made. The guarded pointer covers a call after the
    // window has gone: an environment of defaults comes back.
    auto environment = [self]() {
        FocusSchedulePopoverModel::Environment environment;
        if (!self) return environment;
        const Environment& window = self->m_env;
        environment.context = self->m_store.mainContext;
        environment.clock = window.clock;
        environment.defaults = window.defaults;
        environment.calendar = window.calendar;
        const QPointer<EventActionHandler> actions(&self->m_model->actions());
        // The returned pointer owns nothing: it lasts only as long as something else holds the
        // repository. It is meant to be asked for at each use, not stored.
        environment.repository = [actions]() -> CalendarRepository* {
            return actions ? actions->repository().get() : nullptr;
        };
        // These are the accounts for an ordinary store. planningAccounts below is set in addition
        // when the store's file name matches the large one, and otherwise keeps its default.
        environment.accounts = window.accounts;
        // The large debug store's events answer for its own stand-in accounts.
        if (QFileInfo(LargeDatasetSeeder::storeURL()).fileName() ==
            QLatin1String(LargeDatasetSeeder::kLargeStoreFileName))
            environment.planningAccounts = [] { return LargeDatasetSeeder::accountEmails(); };
        environment.isWorkspaceAccount = window.isWorkspaceAccount;
        environment.accountDisplayName = window.accountDisplayName;
        environment.demoMode = window.demoModeActive;
        environment.notifications = self->m_notifications;
        return environment;
    };
    // Also read at call time, so a theme changed since the presentation was made is seen.
    auto theme = [self] { return self ? self->m_theme->theme() : AppTheme::fallback(); };
    m_focusSchedule =
        new FocusSchedulePresentation(std::move(environment), std::move(theme), m_env.popovers, this);
    return m_focusSchedule;
}

}  // namespace orvu
