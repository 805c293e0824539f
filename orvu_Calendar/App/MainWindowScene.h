#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <memory>

#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/MainWindow/ContentView.h"
#include "orvu_Calendar/MainWindow/LargeDatasetDebugLaunchView.h"

namespace orvu {

class AccountConnectFlow;
class DeveloperMenuController;
class EventClipboard;
class IntentEventBuffer;
class MainWindow;
class MainWindowHandlers;
class OnboardingFlowModel;
class OnboardingFlowView;
class OnboardingPersonalizationSession;

// The application's main-window scene: one top-level MainWindow (named
// "main", titled "Orvu", 1440 x 864 by default, 660 x 460 for a new
// user's welcome card) shown at launch.
// While the store opens it says "Opening your calendar…"; when opening
// failed it shows why, with a "Try again" that opens the store again; once the
// store is ready it hands the window the store and the services and puts the
// root content (ContentView) in charge of what the window shows. It also
// installs the handlers that follow demo mode, the tray and onboarding
// preferences, the network and the application's state. With the onboarding's
// services it makes the one onboarding flow model (flow version 5; never shown
// in demo mode) and personalisation session of the run, and hands the root
// content the onboarding's hooks. Someone who already keeps a calendar here
// (the store file from an earlier run and a signed-in account) and has no
// onboarding progress stored is no new user: the flow counts as finished
// before the window is first shown, so the calendar is the first thing drawn.
// The context's autostart question is asked once the calendar shows with no
// onboarding over it, never over a page of the flow.
//
// Made by the window factory, lives as long as the event loop runs; the
// context it is given outlives it. Main thread only.
class MainWindowScene : public QObject {
    Q_OBJECT
public:
    static inline constexpr QSize kDefaultSize{1440, 864};

    explicit MainWindowScene(ApplicationContext& context, QObject* parent = nullptr);
    ~MainWindowScene() override;

    // The factory runApplication() takes.
    static WindowFactory factory();

    MainWindow* window() const { return m_window.get(); }
    ContentView* content() const { return m_content.get(); }
    // The events the automation commands queue for the main window.
    // The context's when it has one, else the scene's own.
    IntentEventBuffer& intentBuffer() const {
        return m_context.intentBuffer ? *m_context.intentBuffer : *m_intentBuffer;
    }
    // The sidebar's Google sign-in.
    AccountConnectFlow& connectFlow() const { return *m_connectFlow; }
    // The onboarding's model and session (null without the onboarding's services).
    OnboardingFlowModel* onboardingModel() const { return m_onboardingModel.get(); }
    OnboardingPersonalizationSession* onboardingSession() const { return m_onboardingSession.get(); }
    // The large debug store's launch page while it is shown (else null).
    LargeDatasetDebugLaunchView* largeDebugLaunch() const { return m_largeDebugLaunch.data(); }
    // The developer diagnostics' state, which the confirmations and the
    // developer menu (when the context asks for it) follow.
    DeveloperMenuController& developer() const { return *m_developer; }

private:
    void makeWindow();
    void followBootstrap();
    void showLargeDebugLaunch();
    void showLaunchError();
    void makeOnboarding();
    void makeDeveloperController();
    void installDeveloperSurfaces();
    ContentView::OnboardingHooks onboardingHooks();
    // The flow view while the store still opens and onboarding is at its
    // welcome step; null otherwise.
    QWidget* welcomeWhileOpening();
    // The autostart question, once per scene, when the calendar shows with
    // no onboarding over it.
    void offerAutostartWhenDue();
    // The data operations' snapshots of the launch, with the onboarding's.
    void refreshMaintenanceSnapshot();
    // The onboarding's theme before the root content exists.
    AppTheme onboardingTheme() const;

    ApplicationContext& m_context;
    std::unique_ptr<EventClipboard> m_clipboard;
    std::unique_ptr<IntentEventBuffer> m_intentBuffer;
    // Before the window: its confirmations and menu refer to it.
    std::unique_ptr<DeveloperMenuController> m_developer;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ContentView> m_content;
    std::unique_ptr<MainWindowHandlers> m_handlers;
    std::unique_ptr<AccountConnectFlow> m_connectFlow;
    std::unique_ptr<OnboardingFlowModel> m_onboardingModel;
    std::unique_ptr<OnboardingPersonalizationSession> m_onboardingSession;
    QPointer<OnboardingFlowView> m_onboardingView;
    bool m_autostartOffered = false;
    // The large debug store's launch page, until "Open Calendar UI" sets
    // m_showLargeDebugCalendarUI for the rest of the run.
    QPointer<LargeDatasetDebugLaunchView> m_largeDebugLaunch;
    bool m_showLargeDebugCalendarUI = false;
};

}  // namespace orvu
