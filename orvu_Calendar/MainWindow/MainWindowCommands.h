#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/MainWindowItems.h"

class QWidget;

namespace orvu {

class Event;
class MainWindowModel;
class ModelContext;
class UserDefaults;

// The main window's commands: the toolbar's actions and the window-level
// notifications that menus, keys, automation and other views post, each
// turned into a change of the window's model (and its right sidebar). The
// notification handlers are installed at construction and removed with the
// controller; they act on the one model given. A side pane's toggle (its
// toolbar button, its menu item and key) hides the pane only while it is
// on screen; one out of sight, hidden or folded for the window's width, it
// asks the model for.
//
// Work that belongs to other parts arrives as callbacks: beginning a new
// event (a draft in the inspector or the editor sheet; without a callback
// the editor sheet opens), the toolbar's sync, restarting the sync loop.
// Undo and redo go to the undo manager of the model's repository (nothing
// without one). With a window, the task-time note is presented on it as a
// window-modal alert bound to the model's showTaskTimeExplainer.
//
// Main thread only.
//
//   MainWindowCommands commands({&model, defaults, &NotificationCenter::defaultCenter(),
//                                GregorianCalendar::current(), &repository->modelContext(), window,
//                                beginNewEvent, syncNow, [&] { syncManager.restartSyncLoop(); }});
class MainWindowCommands : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kTasksDidChange = "orvu.tasksDidChange";
    static constexpr const char* kShowTaskTimeExplainer = "orvu.showTaskTimeExplainer";
    static constexpr const char* kOpenEventEditorWithSentence = "orvu.openEventEditorWithSentence";
    static constexpr const char* kSentenceKey = "sentence";

    using BeginNewEvent = std::function<void(Date start, std::optional<Date> end, bool isAllDay)>;

    struct Dependencies {
        MainWindowModel* model = nullptr;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* center = &NotificationCenter::defaultCenter();
        GregorianCalendar calendar = GregorianCalendar::current();
        // Where task lists are read; none reads as an empty list.
        ModelContext* context = nullptr;
        // The window the task-time note is presented on; none presents nothing.
        QWidget* window = nullptr;
        BeginNewEvent beginNewEvent;
        std::function<void()> syncNow;
        std::function<void()> restartSyncLoop;
    };

    explicit MainWindowCommands(Dependencies dependencies, QObject* parent = nullptr);
    ~MainWindowCommands() override;

    // The start of a new event on the day of `selectedDate`: `now`'s time of
    // day rounded up to the next quarter hour (a started minute counts as a
    // whole one), at most 23:45, on that day in `calendar`; a wall time the
    // day skips gives the next existing one. None when either date is not
    // finite.
    static std::optional<Date> newEventStart(Date selectedDate, Date now, const GregorianCalendar& calendar);

    // ---- Toolbar actions ----------------------------------------------------
    void selectViewMode(CalendarViewMode mode);
    // The current mode while the left sidebar is on screen hides the
    // sidebar; otherwise the mode is selected and the sidebar asked for.
    void selectSidebarMode(LeftSidebarMode mode);
    // Leaves focus selection, then begins a new event at the default start.
    void newEventFromToolbar();
    void setFocusSelection(bool on);
    // Opens the search, or closes it while it is on screen; a search that
    // opens, or one out of sight, asks for the right sidebar.
    void toggleSearch();
    void sync();
    void toggleInspector();

    // ---- Commands shared with the notifications ---------------------------
    // Begins a new event at the default start; focus selection is left as it is.
    void newEvent();
    void reloadTaskLists();
    void undo();
    void redo();
    void goToDate();
    // An event chosen in the right sidebar: announced with "orvu.openEventInApp"
    // ("date", "eventID", "keepsViewMode" true), then inspected without
    // focusing its title when the inspector editor preference is on.
    void chooseSidebarEvent(const std::shared_ptr<Event>& event);

    QMessageBox* taskTimeAlert() const { return m_taskTimeAlert; }

private:
    void observe(const QString& name, std::function<void(const Notification&)> handler);
    void presentTaskTimeAlertIfWanted();
    void openEditorWithSentence(const Notification& notification);
    void focusInspectedTask();

    Dependencies m_deps;
    std::vector<NotificationCenter::Token> m_tokens;
    QPointer<QMessageBox> m_taskTimeAlert;
};

}  // namespace orvu
