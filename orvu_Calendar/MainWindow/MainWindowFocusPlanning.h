#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MainWindow/FocusPlanGridLink.h"

class QWidget;

namespace orvu {

class Clock;
class FocusPlanHost;
class FocusPlanModel;
class MainWindowModel;
class ModelContext;
class NotificationCenter;
class UserDefaults;
struct RightSidebarPanes;

// The main window's focus-time planning: the one planning mode of the window
// (on while the toolbar's focus switch is), its host, and the plan form that
// the day and week pages show in a popover and the right pane shows with
// "rightSidebar.inspectorEditor" on. The window makes it once and hands its
// pieces to the calendar content and the right pane.
//
// Main thread only; lives as long as the window.
class MainWindowFocusPlanning : public QObject {
    Q_OBJECT
public:
    struct Environment {
        MainWindowModel* model = nullptr;
        std::shared_ptr<ModelContext> context;
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar;
        NotificationCenter* notifications = nullptr;
        bool demoMode = false;
        // "--orvu-demo-focus-plan" (used only in demo mode).
        bool demoFocusPlan = false;
        std::function<QStringList()> accounts;
        std::function<bool(const QString& account)> isWorkspaceAccount;
        // The name the user gave an account, else its address (absent: the address).
        std::function<QString(const QString& account)> accountDisplayName;
        std::function<AppTheme()> theme;
        QWidget* window = nullptr;
    };

    explicit MainWindowFocusPlanning(Environment environment, QObject* parent = nullptr);
    ~MainWindowFocusPlanning() override;

    const std::shared_ptr<FocusPlanModel>& plan() const { return m_plan; }
    FocusPlanHost& host() const { return *m_host; }
    // A new form over its own model of the window's plan.
    FocusPlanFormFactory formFactory() const;
    // The right pane's focus form and its confirmation test.
    void install(RightSidebarPanes& panes) const;
    // Told whenever the form should come or go in the right pane.
    void setRenderRightPane(std::function<void()> render);

private:
    Environment m_env;
    std::shared_ptr<FocusPlanModel> m_plan;
    FocusPlanHost* m_host = nullptr;
    std::shared_ptr<std::function<void()>> m_renderRightPane;
};

}  // namespace orvu
