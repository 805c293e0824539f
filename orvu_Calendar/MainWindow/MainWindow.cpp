/*
 * Assembles the application's main window around one MainWindowModel, with a stack of pages for
 * the status, the calendar and a launch or onboarding view. The constructor makes what needs no
 * store and shows the opening text; attachStore then keeps the store, and showing the calendar
 * makes the event actions, prepares the repository and builds the calendar page once. Many parts
 * receive functions that read the window's members when called, so a later theme, repository or
 * controller is picked up. Notifications and stored preferences lead back into the same model.
 */
#include "orvu_Calendar/MainWindow/MainWindow.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuCore/Preferences/RespondedInvitationsStore.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuUI/Theme/ThemeEnvironment.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"
#include "orvu_Calendar/Editor/EditorRepeatSection.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"
#include "orvu_Calendar/Inspector/QuitGuard.h"
#include "orvu_Calendar/Inspector/Sections/People/PeopleSectionDependencies.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorPane.h"
#include "orvu_Calendar/MainWindow/BlockSheetPresenter.h"
#include "orvu_Calendar/MainWindow/CalendarColumn.h"
#include "orvu_Calendar/MainWindow/CalendarConnectivityBanners.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/CalendarSnapshotRefresh.h"
#include "orvu_Calendar/MainWindow/CalendarStatusOverlay.h"
#include "orvu_Calendar/MainWindow/DebugPerformanceSignpostModifier.h"
#include "orvu_Calendar/MainWindow/DraftGhostReveal.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/EditorSheetSections.h"
#include "orvu_Calendar/MainWindow/EventActionWiring.h"
#include "orvu_Calendar/MainWindow/EventConfirmationDialogs.h"
#include "orvu_Calendar/MainWindow/EventDeleteConfirmations.h"
#include "orvu_Calendar/MainWindow/EventMoveConfirmations.h"
#include "orvu_Calendar/MainWindow/FocusBlockPrompts.h"
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportView.h"
#include "orvu_Calendar/MainWindow/ICSImport.h"
#include "orvu_Calendar/MainWindow/IntentEventCreation.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindowAvailability.h"
#include "orvu_Calendar/MainWindow/MainWindowCommands.h"
#include "orvu_Calendar/MainWindow/MainWindowContacts.h"
#include "orvu_Calendar/MainWindow/MainWindowDateHeader.h"
#include "orvu_Calendar/MainWindow/MainWindowDelegate.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"
#include "orvu_Calendar/MainWindow/MainWindowFocusPlanning.h"
#include "orvu_Calendar/MainWindow/MainWindowPaste.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/MainWindow/MainWindowShortcuts.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbarBridge.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/Menu/WindowOpener.h"
#include "orvu_Calendar/MainWindow/NewCalendarSheetPresenter.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/RightSidebarContentModifier.h"
#include "orvu_Calendar/MainWindow/WindowCloseInterceptor.h"
#include "orvu_Calendar/MainWindow/WindowStartup.h"
#include "orvu_Calendar/Notifications/LocationAccess.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Notifications/TravelLocationAccess.h"
#include "orvu_Calendar/Popovers/EventDetailPopover.h"
#include "orvu_Calendar/Popovers/EventLocationMapPreview.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Runtime/AppLinks.h"
#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/Settings/About/AboutWindow.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsPresenter.h"
#include "orvu_Calendar/Shared/MainWindowBlocking.h"
#include "orvu_Calendar/Shared/MeetingJoinAction.h"
#include "orvu_Calendar/Shared/PopupColours.h"
#include "orvu_Calendar/Shared/SyncBanners.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"
#include "orvu_Calendar/Sidebars/Invitations/PendingInvitationCount.h"
#include "orvu_Calendar/Sidebars/Tasks/FocusBlockInspectorRows.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

// Texts passed through here share the translation context "MainWindow", and one without a
// translation comes back as given. The lookup happens at the call, so a text already set on a
// widget does not follow a later change of language.
QString uiText(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// installStoredWindowState writes the view mode, sidebar mode and right sidebar keys and also
// listens for changes to them from elsewhere. The left sidebar's key is only written there.
const QString kViewModeKey = QStringLiteral("calendarViewMode");
const QString kSidebarModeKey = QStringLiteral("mainWindowSidebarMode");
const QString kShowsLeftSidebarKey = QStringLiteral("mainWindowShowsLeftSidebar");
const QString kShowsRightSidebarKey = QStringLiteral("mainWindowShowsRightSidebar");
const QString kMessageKey = QStringLiteral("message");

}  // namespace

// The initialisers after m_env read the member, not the moved-from parameter, so m_env has to be
// declared before m_notifications and m_model in the class. Without a notification centre in the
// environment the default one is used throughout.
MainWindow::MainWindow(Environment environment, QWidget* parent)
    : QMainWindow(parent),
      m_env(std::move(environment)),
      m_notifications(m_env.notifications ? m_env.notifications : &NotificationCenter::defaultCenter()),
      m_model(std::make_unique<MainWindowModel>(
          MainWindowModel::Dependencies{m_env.defaults, m_env.clock, m_env.demoModeActive, std::nullopt})),
      m_theme(new ThemeEnvironment(this)) {
    setObjectName(QString::fromLatin1(kObjectName));
    setWindowTitle(QString::fromLatin1(kTitle));
    setMinimumSize(kMinimumContentSize);
    // Its menus, drop-downs and tooltips draw in its colours, also after a switch.
    PopupColours::follow();

    m_pages = new QStackedWidget(this);
    setCentralWidget(m_pages);

    // One page serves both the opening text and a failed launch: showOpening and showLaunchError
    // change its label and choose which of the three buttons show.
    m_statusPage = new QWidget(m_pages);
    m_statusPage->setObjectName(QStringLiteral("statusPage"));
    auto* statusLayout = new QVBoxLayout(m_statusPage);
    statusLayout->addStretch(1);
    m_statusLabel = new QLabel(m_statusPage);
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setWordWrap(true);
    statusLayout->addWidget(m_statusLabel);
    auto* statusButtons = new QHBoxLayout();
    statusButtons->addStretch(1);
    m_retryButton = new QPushButton(uiText("Try again"), m_statusPage);
    m_restoreButton = new QPushButton(uiText("Restore Last Backup"), m_statusPage);
    m_restoreButton->setObjectName(QStringLiteral("restoreSnapshotButton"));
    m_startAfreshButton = new QPushButton(uiText("Start Afresh…"), m_statusPage);
    m_startAfreshButton->setObjectName(QStringLiteral("startAfreshButton"));
    // The buttons start hidden because they have nothing to run until showLaunchError supplies the
    // functions behind them.
    for (QPushButton* button : {m_retryButton, m_restoreButton, m_startAfreshButton}) {
        button->setVisible(false);
        statusButtons->addWidget(button);
    }
    statusButtons->addStretch(1);
    statusLayout->addLayout(statusButtons);
    statusLayout->addStretch(1);
    connect(m_retryButton, &QPushButton::clicked, this, [this] {
        // The function is looked up at the click, so the one connection made here serves whichever
        // retry showLaunchError stored last.
        if (m_retry) m_retry();
    });
    connect(m_restoreButton, &QPushButton::clicked, this, [this] {
        if (m_recovery.restoreSnapshot) m_recovery.restoreSnapshot();
    });
    connect(m_startAfreshButton, &QPushButton::clicked, this, &MainWindow::confirmStartAfresh);
    m_pages->addWidget(m_statusPage);

    // Both need the model, which the initialiser list has already made. From here on notices such
    // as a request for the settings are answered, even while the status page shows and no store is
    // attached.
    installHandlers();
    installStoredWindowState();

    // The window's feature controllers, each over the model.
    m_icsImport = new ICSImport(*m_model, m_env.defaults, *m_notifications, ICSImport::standardParser(),
                                travelTimeFollowUp(), this);
    m_icsImport->attach(this);
    // A file handed over with the window (a launch with a file, say) may be
    // read before the window's first calendar list.
    m_icsImport->waitForCalendars();
    if (m_env.intentBuffer)
        m_intents =
            new IntentEventCreation(*m_model, *m_env.intentBuffer, *m_notifications, this, m_env.accounts);
    m_ghostReveal = new DraftGhostReveal(*m_model, m_env.defaults, this);
    // The signpost modifier needs a function it can call, so without a hook the actions go to the
    // debug log of the "MainWindow" category.
    std::function<void(const QString&)> recordAction = m_env.hooks.recordAction;
    if (!recordAction)
        recordAction = [](const QString& action) {
            qCDebug(log::category("MainWindow")) << "Action" << action;
        };
    m_signposts = new DebugPerformanceSignpostModifier(*m_model, std::move(recordAction), this);
    // Without a tray icon to bring it back, closing the window quits.
    std::function<bool()> trayShown = m_env.isTrayIconShown;
    // Made before the close interceptor and the main menu, whose quit paths both lead through
    // requestQuit to this guard.
    m_quitGuard = new QuitGuard(this);
    // An unset isTrayIconShown counts as no tray icon. The function is copied into the closure,
    // and it is asked again at each call, so a tray icon that appears or goes later is taken into
    // account.
    m_closeInterceptor = new WindowCloseInterceptor(
        this, [trayShown] { return trayShown && trayShown(); }, [this] { requestQuit(); },
        WindowCloseInterceptor::CloseWithoutTray::quitFirst);
    // Whatever ends the event loop (a termination signal too): the open
    // inspectors save unasked before the store closes.
    connect(qApp, &QCoreApplication::aboutToQuit, m_quitGuard, &QuitGuard::commitAllWithoutAsking);

    MainWindowShortcuts::Dependencies shortcuts;
    shortcuts.model = m_model.get();
    shortcuts.defaults = m_env.defaults;
    shortcuts.center = m_notifications;
    shortcuts.calendar = m_env.calendar;
    shortcuts.navigate = [this](int steps) { navigate(steps); };
    shortcuts.sync = [this] {
        // A quiet launch and a window without a sync manager leave the shortcut without effect.
        // The returned task is deliberately not awaited.
        if (m_env.quietLaunch || !m_env.syncManager) return;
        // The user's refresh: every queued change goes now, back-off or not.
        static_cast<void>(m_env.syncManager->requestRefresh());
    };
    shortcuts.focusSearch = [this] {
        // The split view exists only after buildCalendar, while the shortcuts are made here, so it
        // is looked up when the shortcut is used.
        if (m_split && m_split->inspectorController()) m_split->inspectorController()->focusSearch();
    };
    m_shortcuts = new MainWindowShortcuts(std::move(shortcuts), this);

    NewCalendarSheetPresenter::Dependencies newCalendar;
    newCalendar.model = m_model.get();
    newCalendar.defaults = m_env.defaults;
    newCalendar.center = m_notifications;
    newCalendar.window = this;
    newCalendar.accounts = m_env.accounts;
    newCalendar.displayName = m_env.accountDisplayName;
    newCalendar.demoMode = m_env.demoModeActive;
    newCalendar.clock = m_env.clock;
    m_newCalendar = new NewCalendarSheetPresenter(std::move(newCalendar), this);
    makeMainMenu();
    // Ends construction on the status page; the toolbar does not exist yet, which is why
    // showOpening tests for it.
    showOpening();
}

void MainWindow::makeMainMenu() {
    WindowOpener::Environment opener;
    // The delegate comes first when there is one; the window's own method covers a window made
    // without it.
    opener.bringMainWindowToFront = [this] {
        if (m_env.delegate)
            m_env.delegate->bringMainWindowToFront();
        else
            bringWindowToFront();
    };
    opener.openAbout = [this] { showAbout(); };
    opener.openSettingsWindow = m_env.hooks.openSettingsWindow;
    m_windowOpener = std::make_unique<WindowOpener>(std::move(opener));

    MeetingJoinAction::Environment join;
    join.clock = m_env.clock;
    join.calendar = m_env.calendar;
    join.hasMeetingApplication = hasMeetingApplication;
    m_joinNextMeeting = new MeetingJoinAction(std::move(join), this);

    AppMainMenu::Dependencies menu;
    menu.window = this;
    menu.defaults = m_env.defaults;
    menu.center = m_notifications;
    menu.opener = m_windowOpener.get();
    // A quiet launch is the controller's restricted runtime: it refuses there.
    menu.dataMaintenance = m_env.dataMaintenance;
    // Without a controller both the menu entry's function and the presenter are left out, since
    // the controller holds the state that says whether the diagnostics show.
    if (DataMaintenanceController* controller = m_env.dataMaintenance) {
        menu.showSyncDiagnostics = [controller] { controller->setShowsSyncDiagnostics(true); };
        SyncDiagnosticsView::Environment sheet;
        SyncManager* syncManager = m_env.syncManager;
        sheet.loadRows = [syncManager]() -> QCoro::Task<QList<SyncDiagnosticsRow>> {
            // The outer lambda is an ordinary function that returns a task. Its empty answer comes
            // from an inner coroutine without captures, so nothing in the coroutine refers to a
            // closure that is gone by the time it is awaited.
            if (!syncManager) return []() -> QCoro::Task<QList<SyncDiagnosticsRow>> { co_return {}; }();
            return syncManager->diagnosticsRows();
        };
        sheet.now = [clock = m_env.clock] { return clock->now(); };
        m_syncDiagnostics = new SyncDiagnosticsPresenter(*controller, std::move(sheet), this);
    }
    menu.openDesktopWidgets = m_env.hooks.openDesktopWidgets;
    // The menu is a child object of the window and is deleted after the window's members, the
    // model among them, so it holds the model through a QPointer and tests it.
    menu.showRightSidebar = [model = QPointer<MainWindowModel>(m_model.get())] {
        if (model) model->askForRightSidebar();
    };
    menu.quit = [this] { requestQuit(); };
    menu.joinNextMeeting = [this] {
        // Before a store is attached there is no container to search, and the command does
        // nothing.
        if (m_store.container) static_cast<void>(m_joinNextMeeting->join(m_store.container));
    };
    // The store's steps, the inspectors' saves among them.
    menu.undoManager = [model = QPointer<MainWindowModel>(m_model.get())]() -> UndoManager* {
        // The repository is asked for at each call because it arrives after the menu is made and
        // can be replaced later. Until then the answer is null.
        const auto repository = model ? model->repository() : nullptr;
        return repository ? &repository->undoManager() : nullptr;
    };
    // Without a delegate these three functions stay empty, so the menu has to allow for that.
    if (MainWindowDelegate* delegate = m_env.delegate) {
        menu.cut = [delegate] { delegate->cut(); };
        menu.copy = [delegate] { delegate->copy(); };
        menu.paste = [delegate] { delegate->paste(); };
    }
    if (EventClipboard* clipboard = m_env.clipboard)
        menu.hasCopiedEvent = [clipboard] { return clipboard->hasCopiedEvent(); };
    // A calendar is made in a connected account, through the repository.
    menu.newCalendarUnavailableReason = [this]() -> QString {
        if (!m_env.accounts || m_env.accounts().isEmpty())
            return uiText("Connect a Google account to add a calendar.");
        if (!m_model->repository()) return uiText("Orvu is still opening your calendar.");
        return {};
    };
    menu.pomodoro = m_env.pomodoro;
    menu.focusBlocks = m_env.focusBlocks;
    menu.clock = m_env.clock;
    m_mainMenu = new AppMainMenu(std::move(menu), this);
}

void MainWindow::postOpenSettings(const QString& tab) {
    // The request goes through the notification centre to the observer set in installHandlers, so
    // a request from a section takes the same path, with the same timing mark, as one posted
    // elsewhere.
    m_notifications->post(AppCommandNames::openSettings,
                          {{QString::fromLatin1(AppCommandNames::kOpenSettingsTabKey), tab}});
}

AboutWindow* MainWindow::aboutWindow() const {
    return m_about;
}

void MainWindow::showAbout() {
    // The window is made on the first request and reused afterwards; setTheme refreshes its look
    // for as long as it exists.
    if (!m_about) {
        AboutWindow::Environment about;
        about.defaults = m_env.defaults;
        about.systemIsDark = m_env.systemIsDark;
        about.icon = m_env.appIcon;
        about.version = QCoreApplication::applicationVersion();
        about.build = QString::fromUtf8(app_build::buildNumber);
        about.website = AppLinks::website();
        m_about = new AboutWindow(std::move(about), this);
    }
    m_about->present();
}

MainWindow::~MainWindow() {
    // The callbacks of timers still running capture `this`, so they are cancelled before any
    // member goes. Timers that fired have already removed their own ids.
    if (m_env.clock)
        for (const Clock::TimerId timer : m_focusTimers) m_env.clock->cancelTimer(timer);
    // The observers' handlers capture `this` as well. Their tokens go here, in the destructor's
    // body, while the model and the other members they use still exist.
    m_tokens.clear();
    // The overlay outlives the model it counts through (children go last).
    if (m_statusOverlay) m_statusOverlay->stopCountingWaitingChanges();
}

void MainWindow::setTheme(const AppTheme& theme) {
    // The shared theme is stored before the parts are told, because the pane environments and
    // several factories read it from m_theme when they run, as the render at the end of this
    // method does.
    m_theme->setTheme(theme);
    // The texts and glyphs of disabled controls (the toolbar's Refresh
    // without an account) fade in either scheme.
    setPalette(themedPalette(this->palette(), theme, theme.palette.canvas));
    // Without this a plain widget would not paint its palette's background, and the canvas colour
    // set above would not show there.
    setAutoFillBackground(true);
    // The parts below are made at different times, so each is tested. A part made after this call
    // gets the theme when it is made.
    if (m_content) m_content->setTheme(theme);
    if (m_dateHeader) m_dateHeader->setTheme(theme);
    if (m_connectivityBanners) m_connectivityBanners->setTheme(theme);
    if (m_statusOverlay) m_statusOverlay->setTheme(theme);
    if (m_about) m_about->refreshLook();
    if (m_overlays) m_overlays->setTheme(theme);
    if (m_popovers) m_popovers->setTheme(theme);
    if (m_toolbarBridge) m_toolbarBridge->setTypography(theme.typography);
    if (m_split) m_split->setTextScale(theme.typography.textScale);
    if (m_calendarList) m_calendarList->setTheme(theme);
    if (m_invitations) m_invitations->setTheme(theme);
    // The right pane has no setter for the theme; drawing it again makes it ask its environment
    // function, which reads the new theme.
    if (m_split) m_split->inspectorController()->render();
}

void MainWindow::navigate(int steps) {
    // The event actions own the rule for stepping days, weeks and months.
    if (m_eventActions) m_eventActions->navigate(steps);
}

void MainWindow::refreshSyncState() {
    // The bridge is made in makeToolbar, which calls this method itself once the connections
    // stand, so an earlier call loses nothing.
    if (!m_toolbarBridge) return;
    const DataMaintenanceController* controller = m_env.dataMaintenance;
    // The spinner also turns while the engine syncs on its own.
    const bool isSyncing =
        (controller && controller->activeOperation() == DataMaintenanceOperation::syncNow) ||
        (m_env.syncManager && m_env.syncManager->isSyncing());
    // There are three outcomes: an available controller gives true and no reason, an unavailable
    // one gives false with its message, and no controller gives false with an empty reason.
    const bool canSync = controller && controller->isAvailable();
    m_toolbarBridge->setSyncState(
        isSyncing, canSync,
        controller && !canSync ? DataMaintenanceController::message(controller->availability()) : QString());
}

void MainWindow::syncNow() {
    if (!m_env.dataMaintenance) return;
    // The result is not awaited here; the controller's stateChanged signal leads to
    // refreshSyncState, which updates the toolbar.
    static_cast<void>(m_env.dataMaintenance->perform(DataMaintenanceOperation::syncNow));
}

// --- What the window shows ---------------------------------------------------

void MainWindow::showOpening() {
    m_statusLabel->setText(uiText("Opening your calendar…"));
    // Functions kept from an earlier failure are dropped together with their buttons, so a retry
    // from a previous launch attempt cannot run while a new one is under way.
    m_retry = nullptr;
    m_recovery = {};
    for (QPushButton* button : {m_retryButton, m_restoreButton, m_startAfreshButton})
        button->setVisible(false);
    m_pages->setCurrentWidget(m_statusPage);
    // The toolbar belongs to the calendar page alone, so every method that shows another page
    // hides it and showCalendarUnderOnboarding brings it back.
    if (m_toolbar) m_toolbar->hide();
}

void MainWindow::showLaunchError(const QString& message, std::function<void()> retry,
                                 LaunchRecovery recovery) {
    m_statusLabel->setText(uiText("Orvu could not open your calendar.") + QStringLiteral("\n\n") + message);
    m_retry = std::move(retry);
    m_recovery = std::move(recovery);
    // A button shows exactly when its function was given: a failure with a retry but no recovery
    // offers "Try again" and nothing else.
    m_retryButton->setVisible(static_cast<bool>(m_retry));
    m_restoreButton->setVisible(static_cast<bool>(m_recovery.restoreSnapshot));
    m_startAfreshButton->setVisible(static_cast<bool>(m_recovery.startAfresh));
    m_pages->setCurrentWidget(m_statusPage);
    if (m_toolbar) m_toolbar->hide();
}

void MainWindow::confirmStartAfresh() {
    if (!m_recovery.startAfresh) return;
    auto* question = new QMessageBox(
        QMessageBox::Warning, uiText("Start with Empty Calendar Data?"),
        uiText("Orvu moves the damaged calendar data aside, where it stays, and starts with empty "
               "calendar data. Your Google calendars come back with the next sync; changes that were not "
               "sent to Google yet stay only in the file set aside."),
        QMessageBox::NoButton, this);
    question->setObjectName(QString::fromLatin1(kStartAfreshConfirmationName));
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::WindowModal);
    QPushButton* confirm = question->addButton(uiText("Start Afresh"), QMessageBox::DestructiveRole);
    question->addButton(QMessageBox::Cancel);
    // Return and Escape both lead to Cancel, so the step that sets the data aside needs a
    // deliberate click on the other button.
    question->setDefaultButton(QMessageBox::Cancel);
    connect(question, &QMessageBox::finished, this, [this, question, confirm] {
        // open returns at once, and showOpening may clear the recovery while the question is still
        // up, so the function is tested again. The button is compared by pointer because a custom
        // button has no standard code.
        if (question->clickedButton() == confirm && m_recovery.startAfresh) m_recovery.startAfresh();
    });
    question->open();
}

void MainWindow::attachStore(Store store) {
    // Only keeps the store. Nothing is read from it until the calendar is shown, so this has to
    // come before showCalendar, which returns without effect when there is no store.
    m_store = std::move(store);
}

MainWindow::Page MainWindow::page() const {
    QWidget* current = m_pages->currentWidget();
    if (current && current == m_calendarPage) return Page::calendar;
    // A view given to showLaunchView is neither the calendar nor the onboarding, so it is reported
    // as the status page.
    if (current && current == m_onboarding.data()) return Page::onboarding;
    return Page::status;
}

void MainWindow::showCalendar() {
    if (!hasStore()) return;
    // The calendar becomes the current page before the onboarding leaves the stack; removing the
    // current page first would make the stack show some other page in between.
    showCalendarUnderOnboarding();
    m_calendarUnderOnboarding = false;
    if (m_onboarding) {
        m_pages->removeWidget(m_onboarding);
        // Deletion waits for the event loop, so a call that began in the onboarding view itself
        // can return into it.
        m_onboarding->deleteLater();
    }
}

void MainWindow::makeEventActions() {
    MainWindowEventActions::Environment environment;
    environment.model = m_model.get();
    environment.notificationCenter = m_notifications;
    environment.defaults = m_env.defaults;
    environment.clock = m_env.clock;
    environment.modelContext = m_store.mainContext.get();
    environment.demoMode = m_env.demoModeActive;
    // The confirmations, and later the wiring, hold references to this object, so it comes first
    // and must not be replaced while they exist.
    m_eventActions = std::make_unique<MainWindowEventActions>(std::move(environment));
    m_moves = std::make_unique<EventMoveConfirmations>(*m_eventActions);
    m_deletes = std::make_unique<EventDeleteConfirmations>(*m_eventActions);
    // Without a clipboard m_paste stays null, and the wiring below takes it as a pointer for that
    // reason.
    if (m_env.clipboard)
        m_paste = std::make_unique<MainWindowPaste>(*m_model, *m_env.clipboard, travelTimeFollowUp());
    m_blocking = std::make_unique<MainWindowBlocking>(*m_model, MainWindowBlocking::messageBoxAsker(this),
                                                      travelTimeFollowUp());
    m_blockSheet = new BlockSheetPresenter(*m_model, *m_blocking, this, [this] { return m_theme->theme(); });
    EditorSheetPresenter::Environment editor;
    // Guests come from the Google accounts here, so Contacts access is on
    // while one is connected; this desktop has no location service.
    MainWindowContacts::Sources people;
    people.defaults = m_env.defaults;
    people.clock = m_env.clock;
    people.accounts = m_env.accounts;
    // The provider is looked up at each call because no repository is installed yet when this
    // runs; until one is, the answer is null.
    people.tokens = [repository = currentRepository()]() -> std::shared_ptr<TokenProvider> {
        const auto current = repository();
        return current ? current->tokenProvider() : nullptr;
    };
    // The contacts service is shared with editors and may live longer than the window, so it
    // reaches back through a QPointer and gets null once the window is gone.
    people.freeBusy = [self = QPointer<MainWindow>(this)]() -> std::shared_ptr<const FreeBusyService> {
        return self ? self->freeBusyService() : nullptr;
    };
    people.demoMode = m_env.demoModeActive;
    // In demo mode m_localContacts stays null, which is why installRepository tests it before
    // handing over the account addresses.
    if (!m_env.demoModeActive)
        m_localContacts = MainWindowContacts::makeLocalContacts(m_env.defaults, m_env.accounts, this);
    people.local = m_localContacts;
    auto contacts = MainWindowContacts::makeService(std::move(people));
    m_contacts = contacts;
    m_photos = MainWindowContacts::photoSources(contacts);
    std::shared_ptr<LocationAccess> location = m_env.travelTime
                                                   ? std::make_shared<TravelLocationAccess>(m_env.travelTime)
                                                   : std::make_shared<LocationAccess>();
    // A service is made when the environment has none, so the editor models get one in either
    // case.
    auto notificationService =
        m_env.notificationService ? m_env.notificationService : std::make_shared<NotificationService>();
    editor.contacts = contacts;
    editor.location = location;
    editor.openSettings = [this](const QString& tab) { postOpenSettings(tab); };
    editor.connectAccount = [this] {
        if (m_env.hooks.connectAccount) m_env.hooks.connectAccount();
    };
    // The window's editors and inspectors share one kept history of the
    // window's store for their typed sentences.
    auto smartInputHistory = std::make_shared<quickAddCalendarFacts::HistoryCache>();
    // Each call fills a new environment from the window's present state, while contacts, location,
    // notifications and the sentence history are captured once and shared by the editors. The
    // function itself captures `this`, so it may be called only while the window lives.
    m_editorModelEnvironment = [this, contacts, location, notificationService, smartInputHistory] {
        EventEditorModel::Environment model;
        model.smartInputHistory = smartInputHistory;
        model.contacts = contacts;
        model.localContacts = m_localContacts;
        model.location = location;
        model.placeSearch = placeSearch();
        model.travelTime = m_env.travelTime;
        model.notifications = notificationService;
        model.clock = m_env.clock;
        model.defaults = m_env.defaults;
        model.notificationCenter = m_notifications;
        model.rooms = roomCache();
        model.roomDirectoryContext = m_store.mainContext;
        // Asked by editor models that may outlive the window (the tray's).
        model.workspaceDomains = [self = QPointer<MainWindow>(this)] {
            // Maps each account that isWorkspaceAccount accepts to the part after its "@". The map
            // stays empty when the window is gone or when either function was not given.
            QMap<QString, QString> domains;
            if (!self) return domains;
            if (self->m_env.accounts && self->m_env.isWorkspaceAccount)
                for (const QString& account : self->m_env.accounts())
                    if (self->m_env.isWorkspaceAccount(account))
                        domains.insert(account, account.section(QLatin1Char('@'), 1));
            return domains;
        };
        return model;
    };
    editor.modelEnvironment = m_editorModelEnvironment;
    editor.theme = [this] { return m_theme->theme(); };
    EditorSheetSectionServices sections;
    // editor.theme is copied here and again for the repeat controls, so it has to be set before
    // both; `editor` itself is moved from further down.
    sections.theme = editor.theme;
    sections.clock = m_env.clock;
    sections.defaults = m_env.defaults;
    sections.context = m_store.mainContext.get();
    sections.rooms = roomCache();
    // The editor's place card is the event card's, read from the same setting.
    sections.makeMapPreview = [self = QPointer<MainWindow>(this)](
                                  const QString& location, QWidget* parent) -> EventLocationMapPreview* {
        return self ? self->makeLocationPreview(location, parent) : nullptr;
    };
    sections.placeSearch = placeSearch();
    sections.availabilityLoader = MainWindowAvailability::popoverLoader(availabilitySources());
    if (m_env.defaults)
        sections.meetingAccounts = std::make_shared<MeetingAccountLinks::DefaultsMaps>(m_env.defaults);
    sections.contacts = contacts;
    sections.photos = m_photos;
    sections.connectZoom = m_env.hooks.connectZoom;
    sections.connectMicrosoft = m_env.hooks.connectMicrosoft;
    sections.accountDisplayName = m_env.accountDisplayName;
    // The services are moved into the factories, so every field of `sections` has to be filled
    // before this step.
    editor.factories = editorSectionFactories(std::move(sections));
    editor.repeatControls = [theme = editor.theme](EventEditorModel& model, QWidget* parent) -> QWidget* {
        return new EditorRepeatSection(model, theme(), parent);
    };
    // Without a sync manager the function stays empty and the presenter has no sync to start.
    if (m_env.syncManager)
        editor.performTaskSync = [sync = m_env.syncManager] { return sync->requestSync(); };
    m_editorSheet = new EditorSheetPresenter(*m_model, std::move(editor), this);
    // The wiring takes references to the actions, moves and deletes, so it follows them. It
    // attaches nothing yet: installRepository calls installEventActions once a repository is
    // there.
    m_wiring = std::make_unique<EventActionWiring>(*m_eventActions, *m_moves, *m_deletes, m_paste.get());
    m_dialogs = new EventConfirmationDialogs(
        *m_model, this, EventConfirmationDialogs::answeredBy(*m_moves, *m_deletes), this);
    // The repository is passed as a function because this runs before the startup has installed
    // one; a pointer taken now would be null.
    m_blockPrompts = new FocusBlockPromptsController(
        {.window = this,
         .center = m_notifications,
         .context = m_store.mainContext.get(),
         .repository = [model = m_model.get()] { return model->repository(); },
         .clock = m_env.clock,
         .defaults = m_env.defaults,
         .accounts = connectedAccountSet()},
        this);
}

std::function<void(TaskChipActions::BlockPromptKind, const TaskChip&, const std::optional<QString>&,
                   ModelContext&, Date)>
MainWindow::taskBlockPromptPoster() const {
    // The returned function captures the centre and the account lookup instead of `this`, so
    // calling it does not depend on the window's members.
    return [center = m_notifications, accounts = connectedAccountSet()](
               TaskChipActions::BlockPromptKind kind, const TaskChip& chip,
               const std::optional<QString>& excludingEventID, ModelContext& context, Date now) {
        // Only the completed kind is tested; whatever else arrives is posted as a deletion.
        TaskBlockPrompts::post(kind == TaskChipActions::BlockPromptKind::completed
                                   ? TaskBlockPrompts::Kind::completed
                                   : TaskBlockPrompts::Kind::deleted,
                               chip.googleID, chip.listGoogleID, chip.title, excludingEventID, context, now,
                               accounts(), *center);
    };
}

std::function<QSet<QString>()> MainWindow::connectedAccountSet() const {
    // The accounts are read at each call, so one connected later is included. Without an accounts
    // function the set is empty, and duplicates in the list collapse.
    return [accounts = m_env.accounts] {
        const QStringList list = accounts ? accounts() : QStringList();
        return QSet<QString>(list.begin(), list.end());
    };
}

void MainWindow::makeStartup() {
    // The event actions come first because installRepository, defined below, uses the wiring they
    // create.
    makeEventActions();
    WindowStartup::Environment startup;
    startup.clock = m_env.clock;
    startup.notifications = m_notifications;
    startup.delegate = m_env.delegate;
    startup.makeRepository = m_store.makeRepository;
    startup.installRepository = [this](const std::shared_ptr<CalendarRepository>& repository) {
        // The model receives the repository before the actions are installed, since much of the
        // window reaches the repository through the model and should find the same one.
        m_model->setRepository(repository);
        m_wiring->installEventActions(repository);
        // A new repository follows a change of accounts: the own card is
        // the one carrying a signed-in address.
        if (m_localContacts && m_env.accounts) m_localContacts->setAccountAddresses(m_env.accounts());
    };
    // A window without an intent buffer has no queue to drain, and the startup's step then does
    // nothing.
    startup.drainQueuedIntents = [this] {
        if (m_intents) m_intents->prepareWindow();
    };
    m_startup = std::make_unique<WindowStartup>(std::move(startup));
}

void MainWindow::showCalendarUnderOnboarding() {
    if (!hasStore()) return;
    // Taken before the page changes. With the calendar already in front, a further call skips
    // prepareWindow; coming back from the status page or a launch view runs it again, while the
    // startup and the page are still made only once.
    const bool wasShown = page() == Page::calendar;
    if (!m_startup) makeStartup();
    // The repository exists before the pages, which take its undo stack.
    if (!wasShown) m_startup->prepareWindow();
    if (!m_calendarPage) buildCalendar();
    m_pages->setCurrentWidget(m_calendarPage);
    m_toolbar->show();
    // Remembers that an onboarding view still exists beneath the calendar, so that showOnboarding
    // with the same view leaves the calendar in front.
    m_calendarUnderOnboarding = m_onboarding != nullptr;
}

EventEditorModel::Environment MainWindow::editorModelEnvironment() const {
    // Before the first calendar there is no factory, and the caller gets an environment with its
    // default values.
    return m_editorModelEnvironment ? m_editorModelEnvironment() : EventEditorModel::Environment{};
}

void MainWindow::showLaunchView(QWidget* view) {
    if (!view) return;
    // A view already in the stack is not added twice. Adding one makes it a child of the stack,
    // which then owns it.
    if (m_pages->indexOf(view) < 0) m_pages->addWidget(view);
    m_pages->setCurrentWidget(view);
    if (m_toolbar) m_toolbar->hide();
}

void MainWindow::showOnboarding(QWidget* view) {
    if (!view) return;
    // Once the calendar has been brought up over this view, a repeated request for the same view
    // must not cover it again. A different view passes on and replaces the old one.
    if (m_calendarUnderOnboarding && view == m_onboarding) return;
    m_calendarUnderOnboarding = false;
    // Only a different view is removed and deleted; showing the current onboarding view again
    // after the status page keeps it and its state.
    if (m_onboarding && m_onboarding != view) {
        m_pages->removeWidget(m_onboarding);
        m_onboarding->deleteLater();
    }
    m_onboarding = view;
    if (m_pages->indexOf(view) < 0) m_pages->addWidget(view);
    m_pages->setCurrentWidget(view);
    if (m_toolbar) m_toolbar->hide();
}

CalendarListSidebar::Dependencies MainWindow::calendarListDependencies() {
    CalendarListSidebar::Dependencies list;
    list.model = m_model.get();
    list.defaults = m_env.defaults;
    list.clock = m_env.clock;
    list.notifications = m_notifications;
    list.container = m_store.container;
    list.mainContext = m_store.mainContext;
    list.calendar = m_env.calendar;
    list.demoModeActive = m_env.demoModeActive;
    list.accounts = m_env.accounts;
    list.displayName = m_env.accountDisplayName;
    list.connectAccount = [this] {
        if (m_env.hooks.connectAccount) m_env.hooks.connectAccount();
    };
    // The actions are tested at the drop, not when the list is made, so a drop without them
    // changes nothing.
    list.onDropEventOnCalendar = [this](const QString& eventID, const std::shared_ptr<Calendar>& calendar) {
        if (m_eventActions) m_eventActions->moveEventToCalendar(eventID, calendar);
    };
    // In a quiet launch the function stays empty, as the list must not start network work then.
    if (m_env.syncManager && !m_env.quietLaunch)
        list.forceSync = [sync = m_env.syncManager] { return sync->forceSync(); };
    list.openLink = [](const QUrl& url) { return openExternalLink(url); };
    list.recordAction = m_env.hooks.recordAction;
    // A calendar shown or hidden moves its reminders: the plan is made again.
    if (const std::shared_ptr<NotificationService> service = m_env.notificationService)
        list.requestReschedule = [service] { service->requestReschedule(true); };
    return list;
}

// The order matters: the content host creates the page, the content and the focus planning; the
// column wraps the content; the split view takes the column and the planning's panes; the toolbar
// creates the bridge that the invitation count connects to; the popovers watch the content's page.
// The snapshot starts last, when its listeners exist.
void MainWindow::buildCalendar() {
    QVBoxLayout* pageLayout = makeContentHost();
    makeCalendarColumn();
    makeSplitView(pageLayout);
    makeToolbar();
    countPendingInvitations();
    makeOverlaysAndPopovers();
    startSnapshotRefresh();
}

// The calendar page, and the content host of its grids over the window's
// store with the focus planning's plan and form; the page's layout.
QVBoxLayout* MainWindow::makeContentHost() {
    CalendarContentHost::Environment content;
    content.clock = m_env.clock;
    content.defaults = m_env.defaults;
    content.notifications = m_notifications;
    content.container = m_store.container;
    content.modelContext = m_store.mainContext;
    content.clipboard = m_env.clipboard;
    content.accountDisplayName = m_env.accountDisplayName;
    content.calendar = m_env.calendar;
    content.isWorkspaceAccount = m_env.isWorkspaceAccount;
    content.demoMode = m_env.demoModeActive;
    // prepareWindow has run by the time the page is built, so a repository it installed is found
    // here; without one the grids get no sender for task changes.
    if (const auto repository = m_model->repository()) content.taskChanges = repository->taskChanges();
    content.openTaskEditor = taskEditorOpener();
    content.recordAction = m_env.hooks.recordAction;
    content.responsivenessRecorder = m_env.responsivenessRecorder;
    // The planning is made once and supplies both the content's plan and form here and, in
    // makeSplitView, the right sidebar's panes.
    if (!m_focusPlanning) {
        MainWindowFocusPlanning::Environment planning;
        planning.model = m_model.get();
        planning.context = m_store.mainContext;
        planning.defaults = m_env.defaults;
        planning.clock = m_env.clock;
        planning.calendar = m_env.calendar;
        planning.notifications = m_notifications;
        planning.demoMode = m_env.demoModeActive;
        planning.demoFocusPlan = m_env.demoFocusPlan;
        planning.accounts = m_env.accounts;
        planning.isWorkspaceAccount = m_env.isWorkspaceAccount;
        planning.accountDisplayName = m_env.accountDisplayName;
        planning.theme = [this] { return m_theme->theme(); };
        planning.window = this;
        m_focusPlanning = new MainWindowFocusPlanning(std::move(planning), this);
    }
    content.focusPlan = m_focusPlanning->plan();
    content.makeFocusPlanForm = m_focusPlanning->formFactory();

    // The page is made here but joins the stack only in makeSplitView, after its contents are in
    // place.
    m_calendarPage = new QWidget(m_pages);
    m_calendarPage->setObjectName(QStringLiteral("calendarPage"));
    auto* layout = new QVBoxLayout(m_calendarPage);
    layout->setContentsMargins(0, 0, 0, 0);

    m_content = new CalendarContentHost(std::move(content), *m_model);
    m_content->setTheme(m_theme->theme());
    return layout;
}

// The column around the content: the date header and the status overlay.
void MainWindow::makeCalendarColumn() {
    CalendarColumn::Environment column;
    column.clock = m_env.clock;
    column.notifications = m_notifications;
    column.syncManager = m_env.syncManager;
    column.quietLaunch = m_env.quietLaunch;
    column.container = m_store.container;
    column.defaults = m_env.defaults;
    column.accounts = m_env.accounts;
    column.calendar = m_env.calendar;
    column.recorders = {m_env.hooks.recordQuery, m_env.hooks.recordAction};
    // The column calls these three functions to make its parts. Each keeps the pointer in a member
    // so that later changes reach the part, and hands on the present theme, since setTheme may
    // have run before the part existed.
    column.makeDateHeader = [this](QWidget* parent) -> QWidget* {
        MainWindowDateHeader::Dependencies header;
        header.model = m_model.get();
        header.navigate = [this](int steps) { navigate(steps); };
        header.zone = m_env.calendar.timeZone();
        m_dateHeader = new MainWindowDateHeader(std::move(header), parent);
        m_dateHeader->setTheme(m_theme->theme());
        return m_dateHeader;
    };
    column.makeConnectivityBanners = [this](QWidget* parent) -> QWidget* {
        m_connectivityBanners =
            new CalendarConnectivityBanners(m_env.syncManager, NetworkMonitor::shared(), m_env.clock, parent);
        m_connectivityBanners->setTheme(m_theme->theme());
        return m_connectivityBanners;
    };
    column.makeStatusOverlay = [this](QWidget* parent) -> QWidget* {
        CalendarStatusOverlay::Sources sources;
        sources.syncManager = m_env.syncManager;
        sources.network = NetworkMonitor::shared();
        sources.demoModeActive = m_env.demoModeActive;
        sources.clock = m_env.clock;
        sources.notifications = m_notifications;
        // The hook is copied into the closure, so the banner keeps the function it was made with.
        // Without a hook no maker is set and the overlay gets no reconnect banner from here.
        if (const auto reconnect = m_env.hooks.reconnectAccount) {
            sources.makeScopeReconnectBanner = [this, reconnect](QWidget* parent) {
                auto store = std::make_shared<GrantedScopeStore>(m_env.defaults, m_notifications);
                return new ScopeReconnectBanner(m_env.accounts ? m_env.accounts() : QStringList(),
                                                OAuthConfiguration::googleScope(), false, std::move(store),
                                                reconnect, parent);
            };
        }
        sources.waitingChangeCount = [this]() -> qint64 {
            const std::shared_ptr<CalendarRepository> repository = m_model ? m_model->repository() : nullptr;
            // No repository means nothing can be waiting, so the count is 0 instead of an error.
            return repository ? repository->waitingChangeCount() : 0;
        };
        m_statusOverlay = new CalendarStatusOverlay(
            std::move(sources), [this] { dismissActionError(); }, parent);
        m_statusOverlay->followActionError(*m_model);
        m_statusOverlay->setTheme(m_theme->theme());
        return m_statusOverlay;
    };
    // The content goes to the column as a pointer, so makeContentHost must have run first.
    m_column = new CalendarColumn(std::move(column), *m_model, m_content);
}

// The calendar list (left) and the right sidebar's other panes show their
// placeholders until their own views exist; without an account the calendar
// area offers to connect one. The split view holds them, in the page.
void MainWindow::makeSplitView(QVBoxLayout* pageLayout) {
    RightSidebarPanes panes;
    panes.search = searchPaneBuilder(
        [this] {
            SearchPaneView::Environment search;
            search.container = m_store.container;
            search.modelContext = m_store.mainContext;
            search.clock = m_env.clock;
            search.defaults = m_env.defaults;
            search.notifications = m_notifications;
            search.calendar = m_env.calendar;
            search.popovers = m_env.popovers;
            search.actions = &m_model->actions();
            search.accounts = m_env.accounts;
            search.hasMeetingApplication = hasMeetingApplication;
            search.themes = m_theme;
            return search;
        },
        [this](const std::shared_ptr<Event>& event) {
            // m_commands is made in makeToolbar, after this function is handed over, so it is
            // looked up when an event is chosen.
            if (m_commands) m_commands->chooseSidebarEvent(event);
        });
    // A new environment is filled at each call. That is how a render after setTheme shows the new
    // theme and how the application's present state reaches the pane.
    panes.environment = [this] {
        RightSidebarEnvironment environment;
        environment.actions = &m_model->actions();
        environment.modelContext = m_store.mainContext;
        environment.syncManager = m_env.syncManager;
        environment.theme = m_theme->theme();
        environment.scenePhase = QGuiApplication::applicationState();
        return environment;
    };
    // These three steps fill `panes`, which is moved into the split view next; a pane installed
    // after that move would not reach it.
    installRightSidebarWidgets(panes);
    installRightSidebarInspector(panes);
    m_focusPlanning->install(panes);
    // The defaults are dereferenced here and again for the right sidebar below, so the calendar
    // page needs them, although the window can be constructed without them.
    m_split = new MainSplitView(*m_model, *m_env.defaults, std::move(panes), m_calendarPage);
    // Set only now because the split view did not exist when the planning was made. The QPointer
    // turns a late render into no action once the split view is gone.
    m_focusPlanning->setRenderRightPane([split = QPointer<MainSplitView>(m_split)] {
        if (split) split->inspectorController()->render();
    });
    m_calendarList = new CalendarListSidebar(calendarListDependencies());
    m_calendarList->setTheme(m_theme->theme());
    m_sidebarArea = m_calendarList->calendarArea();
    m_invitations = makeInvitationsPane();
    m_calendarList->setInvitationsPane(m_invitations);
    m_split->setSidebar(m_calendarList);
    m_split->setDetail(m_column);
    // A theme set before the split view existed did not reach it, so its text scale is passed on
    // here; later ones come through setTheme.
    m_split->setTextScale(m_theme->theme().typography.textScale);
    pageLayout->addWidget(m_split);
    m_pages->addWidget(m_calendarPage);
    m_rightSidebar = new RightSidebarContentModifier(
        *m_model, *m_notifications, *m_env.defaults, this, [this](QWidget* sheet) -> QWidget* {
            return makeFocusReportView(m_store.mainContext.get(), m_env.clock, m_env.calendar, m_env.defaults,
                                       m_theme->theme(), sheet);
        });
}

// The widgets column: the agenda, the tasks and the application's focus
// timer (its slot empty without one).
void MainWindow::installRightSidebarWidgets(RightSidebarPanes& panes) {
    RightSidebarWidgetsView::Dependencies widgets;
    widgets.center = m_notifications;
    widgets.stack.defaults = m_env.defaults;
    // Without a focus timer service none of these fields is set, and the stack's timer slot has
    // nothing to show.
    if (m_env.pomodoro) {
        const QPointer<MainWindow> window(this);
        widgets.stack.pomodoro.service = m_env.pomodoro;
        widgets.stack.pomodoro.clock = m_env.clock;
        widgets.stack.pomodoro.focusLog = m_env.focusLog;
        widgets.stack.pomodoro.blocks = m_env.focusBlocks;
        widgets.stack.pomodoro.defaults = m_env.defaults;
        widgets.stack.pomodoro.notifications = m_notifications;
        widgets.stack.pomodoro.calendar = [window] {
            // Read through the window at each call, so a time zone taken over by
            // followSystemTimeZone counts from then on. The current calendar stands in once the
            // window is gone.
            return window ? window->m_env.calendar : GregorianCalendar::current();
        };
    }
    widgets.stack.makeWidget = [this](RightSidebarWidget widget, QWidget* parent) -> QWidget* {
        switch (widget) {
            case RightSidebarWidget::agenda:
                return makeAgendaWidget(parent);
            case RightSidebarWidget::tasks:
                return makeTasksWidget(parent);
            case RightSidebarWidget::pomodoro:
                return nullptr;  // the stack's own timer panel, over the timer above
        }
        // Reached only by a value outside the cases above; the function must still return
        // something.
        return nullptr;
    };
    widgets.stack.openSettings = [this] {
        if (m_env.hooks.openSettingsWindow)
            m_env.hooks.openSettingsWindow(SettingsTabs::rawValue(SettingsTab::general));
    };
    installWidgetsPane(panes, std::move(widgets));
}

// The inspector of events and of tasks, with the focus blocks' sections.
void MainWindow::installRightSidebarInspector(RightSidebarPanes& panes) {
    EventInspectorPaneSources inspector;
    inspector.model = m_model.get();
    inspector.center = m_notifications;
    inspector.quitGuard = m_quitGuard;
    inspector.accounts = m_env.accounts;
    // Filled at each call, so an inspector gets the present editor environment; before
    // makeEventActions has run, the editor part keeps its defaults.
    inspector.controllerEnvironment = [this] {
        EventInspectorController::Environment environment;
        if (m_editorModelEnvironment) environment.editor = m_editorModelEnvironment();
        environment.accountDisplayName = m_env.accountDisplayName;
        return environment;
    };
    inspector.sections = [this] {
        InspectorSectionEnvironment sections;
        sections.theme = m_theme->theme();
        sections.modelContext = m_store.mainContext.get();
        sections.actions = &m_model->actions();
        sections.syncManager = m_env.syncManager;
        sections.clock = m_env.clock;
        sections.defaults = m_env.defaults;
        sections.contacts = m_contacts;
        sections.photos = m_photos;
        sections.rooms = roomCache();
        sections.openExternalLink = [](const QUrl& url) { return openExternalLink(url); };
        sections.openSettings = [this](const QString& tab) { postOpenSettings(tab); };
        sections.extensions.insert(QString::fromLatin1(PeopleSectionExtras::kKey), peopleSectionExtras());
        return sections;
    };
    makeTaskInspectorFactory();
    inspector.taskInspector = [this](const InspectedTask& task, QWidget* parent) -> QWidget* {
        // The factory is read at the call, so one set later also applies. An empty widget stands
        // in without a factory, so the pane has something to show and to own.
        return m_taskInspector ? m_taskInspector(task, parent) : new QWidget(parent);
    };
    inspector.updateTaskInspector = [this](QWidget* view, const InspectedTask& task) {
        if (m_updateTaskInspector) m_updateTaskInspector(view, task);
    };
    inspector.makers = [center = m_notifications] {
        InspectorSectionMakers makers = eventInspectorSectionMakers();
        // The standard makers come first, and this adds the focus block row, which needs the
        // window's notification centre, under its own id.
        makers.insert(InspectorSectionID::focusBlockTask, focusBlockTaskRowMaker(center));
        return makers;
    };
    installEventInspectorPane(panes, std::move(inspector));
}

// The task inspector's factory, unless one was given: over the window's
// store, with the inspected task's focus blocks in its focus slot.
void MainWindow::makeTaskInspectorFactory() {
    // Kept in a variable because the first setTaskInspectorFactory call below fills
    // m_taskInspector; testing the member again would no longer tell a factory given from outside
    // from the one made here.
    const bool madeTaskInspector = !m_taskInspector;
    if (madeTaskInspector)
        setTaskInspectorFactory(
            makeTaskInspector([this] {
                TaskInspectorView::Dependencies task;
                task.context = m_store.mainContext.get();
                task.clock = m_env.clock;
                task.notificationCenter = m_notifications;
                task.defaults = m_env.defaults;
                task.theme = m_theme->theme();
                MainWindowModel* model = m_model.get();
                // The repository is read when an inspector is made. Without one the sender and the
                // undo manager keep their defaults, while the other fields are still set.
                if (const auto repository = model->repository()) task.sender = repository->taskChanges();
                task.onClose = [model] {
                    model->updateRightSidebar([](RightSidebarState& state) { state.closeInspector(); });
                };
                if (const auto repository = model->repository())
                    task.undoManager = &repository->undoManager();
                // The same task under a new id: the open inspector stays.
                task.onRetarget = [model](const QString& taskID) {
                    model->updateRightSidebar(
                        [&taskID](RightSidebarState& state) { state.retargetInspectedTask(taskID); });
                };
                task.postBlockPrompt = taskBlockPromptPoster();
                task.demoMode = m_env.demoModeActive;
                return task;
            }),
            updateTaskInspector);
    // The second step wraps the factory just made. The closure copies m_taskInspector before the
    // call replaces it; reading the member inside the closure would make the wrapper call itself
    // without end. A factory given from outside is left unwrapped.
    if (madeTaskInspector) {
        // The inspected task's focus blocks fill the inspector's focus slot.
        setTaskInspectorFactory(
            [make = m_taskInspector, this](const InspectedTask& task, QWidget* parent) -> QWidget* {
                QWidget* made = make(task, parent);
                // The focus section goes only into a TaskInspectorView; any other widget is
                // returned as it was made.
                if (auto* inspector = qobject_cast<TaskInspectorView*>(made)) {
                    MainWindowModel* model = m_model.get();
                    installTaskFocusSection(*inspector,
                                            {.context = m_store.mainContext.get(),
                                             .clock = m_env.clock,
                                             .center = m_notifications,
                                             .defaults = m_env.defaults,
                                             .connectedAccounts = connectedAccountSet(),
                                             .repository = [model] { return model->repository(); },
                                             .isWorkspaceAccount = m_env.isWorkspaceAccount},
                                            m_theme->theme());
                }
                return made;
            },
            m_updateTaskInspector);
    }
}

// The toolbar, the commands it sends and the sync state it shows.
void MainWindow::makeToolbar() {
    m_toolbar = new MainWindowToolbar(*m_notifications, m_env.clock, this);
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    MainWindowCommands::Dependencies commands;
    commands.model = m_model.get();
    commands.defaults = m_env.defaults;
    commands.center = m_notifications;
    commands.calendar = m_env.calendar;
    commands.context = m_store.mainContext.get();
    commands.window = this;
    commands.beginNewEvent = [this](Date start, std::optional<Date> end, bool isAllDay) {
        // No test is needed here: the startup, which makes the event actions, comes before
        // buildCalendar.
        m_eventActions->startNewEvent(start, end, isAllDay);
    };
    commands.syncNow = [this] { syncNow(); };
    commands.restartSyncLoop = [this] {
        // The loop is restarted only in a normal launch with a sync manager, the same rule as for
        // the refresh shortcut.
        if (!m_env.quietLaunch && m_env.syncManager) m_env.syncManager->restartSyncLoop();
    };
    m_commands = new MainWindowCommands(std::move(commands), this);

    // The bridge receives the actions built over m_commands, so the commands have to exist before
    // it.
    m_toolbarBridge = new MainWindowToolbarBridge(*m_model, *m_toolbar, toolbarActions(*m_commands),
                                                  m_theme->theme().typography, this);
    if (m_env.syncManager) {
        connect(m_env.syncManager, &SyncManager::isSyncingChanged, this, [this] { refreshSyncState(); });
        connect(m_env.syncManager, &SyncManager::isLoadingHistoryChanged, this,
                [this] { refreshSyncState(); });
    }
    if (m_env.dataMaintenance)
        connect(m_env.dataMaintenance, &DataMaintenanceController::stateChanged, this,
                [this] { refreshSyncState(); });
    // The signals report changes only, so the state at the start has to be read once by hand, or
    // the toolbar would show a running sync late.
    refreshSyncState();
}

// The toolbar's badge: the invitations still waiting for a reply, counted
// off the main thread after the repository's sync actor filled the index.
void MainWindow::countPendingInvitations() {
    PendingInvitationCount::Dependencies count;
    count.container = m_store.container;
    count.clock = m_env.clock;
    count.center = m_notifications;
    count.defaults = m_env.defaults;
    count.responded = RespondedInvitationsStore::over(m_env.defaults);
    count.accounts = m_env.accounts;
    count.syncActor = currentSyncActor();
    auto* counter = new PendingInvitationCount(std::move(count), this);
    // Connected before start, so that the first count cannot be missed by the badge.
    connect(counter, &PendingInvitationCount::countChanged, m_toolbarBridge,
            &MainWindowToolbarBridge::setInvitationCount);
    counter->start();
}

// The dialogs over the page and the grids' popovers with their event card.
void MainWindow::makeOverlaysAndPopovers() {
    // The same sources serve the availability sheet and the popovers, so both search over the same
    // set.
    const MainWindowAvailability::Sources availability = availabilitySources();
    OverlayDialogs::Dependencies overlays{m_model.get(), m_notifications, m_env.calendar, {}};
    overlays.availability.search = MainWindowAvailability::sheetSearch(availability);
    overlays.availability.rewrite = MainWindowAvailability::sheetRewrite(nullptr, m_env.clock);
    overlays.availability.clock = m_env.clock;
    overlays.availability.calendar = m_env.calendar;
    // The setting is read at each call, so a change of the time display applies to later texts.
    // Without defaults the system's format is used.
    overlays.availability.timeMode = [defaults = m_env.defaults] {
        return defaults ? TimeDisplayModes::current(*defaults) : TimeDisplayMode::system;
    };
    overlays.defaults = m_env.defaults;
    m_overlays = new OverlayDialogs(m_calendarPage, std::move(overlays));
    m_overlays->setTheme(m_theme->theme());

    MainWindowPopovers::Environment popovers;
    popovers.model = m_model.get();
    popovers.context = m_store.mainContext;
    popovers.defaults = m_env.defaults;
    popovers.clock = m_env.clock;
    popovers.center = m_notifications;
    popovers.clipboard = m_env.clipboard;
    popovers.accountDisplayName = m_env.accountDisplayName;
    popovers.popovers = m_env.popovers;
    popovers.availabilityLoader = MainWindowAvailability::popoverLoader(availability);
    popovers.recordAction = m_env.hooks.recordAction;
    m_popovers = new MainWindowPopovers(std::move(popovers), this);
    m_popovers->setTheme(m_theme->theme());
    // The card a tile click opens: the factory given to setEventCardFactory,
    // else the event's detail card over this window's store and actions.
    if (!m_cardFactory) m_cardFactory = makeEventDetailCardFactory(detailCardEnvironment());
    // The factory is kept in m_cardFactory; one given earlier through setEventCardFactory takes
    // the place of the detail card.
    m_popovers->setEventCardFactory(m_cardFactory);
    // pageShown tells of pages shown from now on, so the page already in front is watched by a
    // direct call.
    m_popovers->watchPage(m_content->page());
    connect(m_content, &CalendarContentHost::pageShown, m_popovers, &MainWindowPopovers::watchPage);
}

// The calendars' snapshot, which the intents and the import learn the calendar list from.
void MainWindow::startSnapshotRefresh() {
    m_snapshot =
        new CalendarSnapshotRefresh(*m_model, m_store.container, m_store.mainContext, m_notifications, this);
    // An empty first list changes no model field: the intents learn of it here.
    if (m_intents)
        connect(m_snapshot, &CalendarSnapshotRefresh::calendarsRefreshed, m_intents,
                &IntentEventCreation::calendarsLoaded);
    // The import was told in the constructor to wait for calendars; this signal is what ends the
    // wait once the store has been read.
    connect(m_snapshot, &CalendarSnapshotRefresh::calendarsRefreshed, m_icsImport,
            &ICSImport::calendarsLoaded);
    // Started after the connections above, so a first refresh that finishes quickly still reaches
    // the intents and the import.
    m_snapshot->start();
}

// --- Window-level behaviour ------------------------------------------------

void MainWindow::installHandlers() {
    // Registers a handler and keeps its token in m_tokens. The handlers capture `this`, so a new
    // observer should go through this helper to be dropped with the others in the destructor.
    auto observe = [this](const QString& name, std::function<void(const Notification&)> handler) {
        m_tokens.push_back(m_notifications->addObserver(name, std::move(handler)));
    };
    observe(QString::fromLatin1(CalendarRepository::kEventActionFailed),
            [this](const Notification& notification) { showActionError(notification.userInfo); });
    observe(AppCommandNames::openSettings, [this](const Notification& notification) {
        // Without a tab the window opens on the tab it showed last, as the
        // menu's "Settings…" does, and writes nothing.
        const QString tab =
            notification.userInfo.value(QString::fromLatin1(AppCommandNames::kOpenSettingsTabKey)).toString();
        // The wait from the command to the settings window settled on screen.
        InteractionMarks::begin(QStringLiteral("settings.open"),
                                tab.isEmpty() ? QStringLiteral("last") : tab);
        // Without the hook the request ends here, though the timing mark has already begun. The
        // tab is passed on even when empty, which asks for the tab shown last.
        if (m_env.hooks.openSettingsWindow) m_env.hooks.openSettingsWindow(tab);
    });
    observe(AppNotificationNames::showMainWindow, [this](const Notification&) { bringWindowToFront(); });
    observe(AppNotificationNames::openEventInApp,
            [this](const Notification& notification) { openEvent(notification.userInfo); });
    observe(AppCommandNames::shareAvailability,
            [this](const Notification&) { m_model->setShowAvailabilitySheet(true); });
    observe(QString::fromLatin1(TimeZone::kSystemTimeZoneDidChange),
            [this](const Notification&) { followSystemTimeZone(); });
}

// The computer moved to another zone: what the window reads of its calendar
// from now on (new pages, sheets, the header's month) counts in the new one.
// The content pages follow the same notice themselves.
void MainWindow::followSystemTimeZone() {
    const TimeZone zone = TimeZone::current();
    // A notice that leaves the zone as it was changes nothing, and the header is not told again.
    if (m_env.calendar.timeZone() == zone) return;
    m_env.calendar.setTimeZone(zone);
    if (m_dateHeader) m_dateHeader->setZone(zone);
}

void MainWindow::installStoredWindowState() {
    if (!m_env.defaults) return;
    // The connections below capture this raw pointer; m_env holds the owner, and `this` as their
    // context ends them with the window.
    UserDefaults* defaults = m_env.defaults.get();
    connect(m_model.get(), &MainWindowModel::viewModeChanged, this, [this, defaults] {
        const QString raw = CalendarViewModes::rawValue(m_model->viewMode());
        // Writing only a different value breaks the circle: a stored change sets the model, the
        // model's signal comes back here, and the equal value stops it.
        if (defaults->string(kViewModeKey) != raw) defaults->set(kViewModeKey, raw);
    });
    connect(m_model.get(), &MainWindowModel::sidebarModeChanged, this, [this, defaults] {
        const QString raw = LeftSidebarModes::rawValue(m_model->sidebarMode());
        if (defaults->string(kSidebarModeKey) != raw) defaults->set(kSidebarModeKey, raw);
    });
    // Written without a comparison, which cannot circle because the listener below does not react
    // to this key.
    connect(m_model.get(), &MainWindowModel::showsLeftSidebarChanged, this,
            [this, defaults] { defaults->set(kShowsLeftSidebarKey, m_model->showsLeftSidebar()); });
    connect(m_model.get(), &MainWindowModel::showRightSidebarChanged, this, [this, defaults] {
        // An unset value differs from both true and false, so the first change is written even
        // when it equals what a default would give.
        if (defaults->boolean(kShowsRightSidebarKey) != m_model->showRightSidebar())
            defaults->set(kShowsRightSidebarKey, m_model->showRightSidebar());
    });
    connect(defaults, &UserDefaults::changed, this, [this, defaults](const QString& key) {
        if (key == kViewModeKey) {
            // A missing or unknown stored mode falls back to the week, so a removed key resets the
            // view instead of leaving the old one.
            m_model->setViewMode(
                CalendarViewModes::fromRawValue(defaults->string(kViewModeKey).value_or(QString()))
                    .value_or(CalendarViewMode::week));
        } else if (key == kSidebarModeKey) {
            m_model->setSidebarMode(LeftSidebarModes::fromStored(defaults->string(kSidebarModeKey)));
        } else if (key == kShowsRightSidebarKey) {
            // A removed or unreadable value leaves the sidebar as it is; there is no fallback as
            // for the view mode.
            if (const std::optional<bool> shown = defaults->boolean(kShowsRightSidebarKey))
                m_model->setShowRightSidebar(*shown);
        }
    });
}

void MainWindow::showActionError(const QVariantMap& userInfo) {
    // The text goes to the model, and the status overlay, which follows it, shows it. A failure
    // that arrives before the overlay exists is still held there.
    m_model->showActionError(EventActionHandler::failureMessage(userInfo));
}

void MainWindow::dismissActionError() {
    // Called by the overlay when the message is dismissed; clearing the model's field, not the
    // overlay, keeps the two in agreement.
    m_model->setActionErrorMessage(std::nullopt);
}

void MainWindow::requestQuit() {
    // The application quits only when the guard runs this function, which gives open inspectors
    // with unsaved changes the chance to be dealt with first.
    m_quitGuard->requestQuit([] { QCoreApplication::quit(); });
}

void MainWindow::setTaskInspectorFactory(TaskInspectorFactory factory,
                                         std::function<void(QWidget*, const InspectedTask&)> update) {
    // Replaces both functions together. Called before the calendar is built, it keeps
    // makeTaskInspectorFactory from making its own; an empty factory counts as none given.
    m_taskInspector = std::move(factory);
    m_updateTaskInspector = std::move(update);
}

void MainWindow::bringWindowToFront() {
    // A minimised window has to be restored first, since show alone leaves it minimised. show
    // covers a hidden window, and the last two calls put it on top and ask for the focus.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void MainWindow::openEvent(const QVariantMap& userInfo) {
    bringWindowToFront();
    const QVariant date = userInfo.value(AppNotificationNames::dateKey);
    // The type must be Date exactly; a text that could be converted is ignored, and then neither
    // the selected day nor the view mode changes.
    if (date.metaType() == QMetaType::fromType<Date>()) {
        m_model->setSelectedDate(date.value<Date>());
        if (m_model->viewMode() != CalendarViewMode::day) {
            const QVariant keeps = userInfo.value(AppNotificationNames::keepsViewModeKey);
            // Only a true of type bool keeps the mode: a week view with the key set stays a week,
            // and with the key missing, false or of another type it becomes a day.
            const bool keepsViewMode = keeps.metaType() == QMetaType::fromType<bool>() && keeps.toBool();
            if (!keepsViewMode) m_model->setViewMode(CalendarViewMode::day);
        }
    }
    const QVariant eventID = userInfo.value(AppNotificationNames::eventIDKey);
    // Without an event id of type QString the request ends with the window in front and, if a date
    // came along, that date selected.
    if (eventID.metaType() != QMetaType::fromType<QString>()) return;
    const QVariantMap focus{{AppNotificationNames::eventIDKey, eventID.toString()}};
    // No clock means no timer, so the request to focus the event is posted at once instead of
    // after kFocusEventDelay.
    if (!m_env.clock) {
        m_notifications->post(AppCommandNames::focusEventInCalendar, focus);
        return;
    }
    // The callback needs its own timer's id, which startTimer returns only after the callback has
    // been handed over; the shared value is filled in by the assignment and read when the timer
    // fires.
    auto id = std::make_shared<Clock::TimerId>(0);
    *id = m_env.clock->startTimer(kFocusEventDelay, false, [this, id, focus] {
        // A fired timer removes its id, so the list holds only timers still running when the
        // destructor cancels them. Several requests in quick succession each keep their own entry.
        m_focusTimers.erase(std::remove(m_focusTimers.begin(), m_focusTimers.end(), *id),
                            m_focusTimers.end());
        m_notifications->post(AppCommandNames::focusEventInCalendar, focus);
    });
    m_focusTimers.push_back(*id);
}

}  // namespace orvu
