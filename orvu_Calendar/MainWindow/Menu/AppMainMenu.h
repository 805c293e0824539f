#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMessageBox>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/Services/ExternalLinks.h"

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

namespace orvu {

class CalendarSelectionMenuState;
class UndoManager;
class Clock;
class DataMaintenanceController;
class FocusBlockActions;
class PomodoroDisplayState;
class PomodoroService;
class UserDefaults;
class WindowOpener;

// The main window's menu bar, built once from one table of entries (id,
// title, key, what it runs, how it validates): File, Edit, View, Go, Event,
// Focus, Window and Help. Most commands are posted on the notification
// centre as the window's views expect them; the rest call the window opener,
// the sync manager, the links or the hooks given.
//
// Validators run when a menu is about to show and before a key of the main
// window is matched against the items' shortcuts, so checks, titles and
// enablement always reflect that moment, for the pointer and the keyboard
// alike. Bare-letter keys (T, G, K, J, C, 1, 2, 3, 5, 7, R, F) and Undo and
// Redo are shown but registered as widget shortcuts of the menu, so the
// application's key monitor alone acts on them (never while the user types,
// never twice). The other edit items act on the focused text widget (which
// takes its own keys first), else on the selected event, and each is
// enabled only when it can act there. Undo and Redo go to the focused text
// widget while it has a step of its own, else to the window, and are
// disabled when neither has one. A disabled item says why in its tooltip
// and status tip. The Focus menu follows the window's pomodoro timer.
//
// Links open only as https (openExternalLink). Refresh reports a failure in
// a window-modal alert ("Data Operation Failed"), without a nested event loop.
// Main thread only.
class AppMainMenu : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kTextScaleKey = "appTextScale";

    struct Dependencies {
        QMainWindow* window = nullptr;  // the menu bar goes on it; alerts are modal to it
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* center = nullptr;  // the default centre when null
        WindowOpener* opener = nullptr;
        // View > Refresh runs "sync now" through it (absent: disabled).
        DataMaintenanceController* dataMaintenance = nullptr;
        CalendarSelectionMenuState* selection = nullptr;  // the shared registry when null
        // The window that has the keyboard (absent: QApplication::activeWindow()).
        std::function<QWidget*()> keyWindow;
        // File > Quit (absent: QCoreApplication::quit).
        std::function<void()> quit;
        // Event > Join Next Meeting (absent: disabled).
        std::function<void()> joinNextMeeting;
        // A widget View > Right Sidebar Widgets turns on asks for the right
        // sidebar through it, as a pane the user asks for.
        std::function<void()> showRightSidebar;
        // Help > Sync Diagnostics… (absent: disabled).
        std::function<void()> showSyncDiagnostics;
        // Window > Desktop Widgets…: opens the desktop widgets' gallery; false
        // when it could not (an alert says so). Absent: the item is not shown.
        std::function<bool()> openDesktopWidgets;
        // Where Help's links go (absent: openExternalLink, https only).
        LinkOpener openLink;
        // The window's undo history (null: none yet), which says what Edit >
        // Undo and Redo offer and name when the focused text widget has no
        // typing of its own to take back or bring again (absent: an unnamed
        // step).
        std::function<UndoManager*()> undoManager;
        // The edit items on the selected event when no text widget has the focus.
        std::function<void()> cut;
        std::function<void()> copy;
        std::function<void()> paste;
        // Whether the event clipboard holds an event to paste (absent: it never does).
        std::function<bool()> hasCopiedEvent;
        // Why File > New Calendar… cannot act now; empty when it can (absent: it can).
        std::function<QString()> newCalendarUnavailableReason;
        // The Focus menu's timer and the focus blocks' commands; End Session
        // ends a running block through the coordinator, else stops the timer
        // (absent timer: the timer items are disabled and say why).
        PomodoroService* pomodoro = nullptr;
        FocusBlockActions* focusBlocks = nullptr;
        // "Now" for the timer's state (absent: the timer items are disabled).
        std::shared_ptr<Clock> clock;
    };

    // One item of the table. A validator sets the action's enabled state
    // (and its check or title); none leaves it enabled. A disabled item
    // says why in its tooltip and status tip (setAvailable).
    struct Entry {
        QString id;
        QString title;
        QKeySequence key;
        std::function<void()> run;
        std::function<void(QAction&)> validate;
        bool checkable = false;
    };

    explicit AppMainMenu(Dependencies dependencies, QObject* parent = nullptr);
    ~AppMainMenu() override;

    QMenuBar* menuBar() const { return m_menuBar; }
    // The item or the top-level menu of an id ("file", "edit", "view", "go",
    // "event", "focus", "window", "help"; "textSize" and "widgets" for the
    // submenus); null for an unknown one.
    QAction* action(const QString& id) const;
    QMenu* menu(const QString& id) const;
    // Runs the validators of a menu's items, as showing it does.
    void validate(QMenu* menu);
    // Runs every validator: before a key is matched against the items'
    // shortcuts, so a key acts on the state of that moment as the menu does.
    void validateAll();
    // Enables `action`, or disables it with `reason` as its tooltip and
    // status tip (the enabled item's tooltip is its title again).
    static void setAvailable(QAction& action, bool enabled, const QString& reason);

    // The Focus menu's first item for a timer state: its title, and whether
    // it is disabled (a check-in while a focus block is attached).
    struct FocusPrimary {
        QString title;
        bool disabled = false;
    };
    static FocusPrimary focusPrimaryTitle(const PomodoroDisplayState& state, bool blockAttached);
    QMessageBox* failureAlert() const { return m_failureAlert; }

    // --- The View menu's preferences ----------------------------------------
    bool boolPreference(const QString& key, bool fallback) const;
    void toggleBoolPreference(const QString& key, bool fallback);
    void stepTextScale(int step);
    RightSidebarLayout currentSidebarLayout() const;
    void toggleSidebarWidget(RightSidebarWidget widget);

private:
    struct Section {
        QString id;
        QString title;
        std::vector<std::optional<Entry>> entries;  // none: a separator
    };

    void build();
    QMenu* addSection(QMenu* parent, const Section& section);
    QAction* addEntry(QMenu* menu, const Entry& entry);
    void fillWidgetsMenu();
    void post(const QString& name, const QVariantMap& userInfo = {});
    Entry poster(const QString& id, const QString& title, const QKeySequence& key, const QString& name,
                 QVariantMap userInfo = {});
    Entry checkEntry(const QString& id, const QString& title, const QString& key, bool fallback);
    Entry editEntry(const QString& id, const QString& title, const QKeySequence& key, const char* slot,
                    std::function<void()> fallback);
    void openLink(const QUrl& url);
    std::optional<SelectedEventMenuState> selectedEventState() const;
    bool isMainKeyWindow() const;
    void refresh();
    void showFailure(const QString& message);
    void showDesktopWidgetsFailure();

    std::vector<Section> fileAndEditSections();
    Section viewSection();
    void addViewMenuTail(QMenu* view);
    std::vector<Section> goEventFocusSections();
    Section focusSection();
    std::vector<Section> windowAndHelpSections();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Dependencies m_deps;
    NotificationCenter* m_center;
    QMenuBar* m_menuBar = nullptr;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QAction*, std::function<void(QAction&)>> m_validators;
    QPointer<QMessageBox> m_failureAlert;
};

}  // namespace orvu
