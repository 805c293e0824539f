#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"

class QMessageBox;
class QStackedWidget;

namespace orvu {

class Calendar;
class CalendarListContent;
class CalendarOutlineView;
class CalendarSidebarArea;
class MainWindowModel;
class MiniCalendarView;
class ModelContainer;
class ModelContext;
class SerialQueue;
class UserDefaults;

// The main window's left sidebar: in the calendars mode the calendar list
// (or, without an account and without anything to list, the offer to connect
// Google Calendar) above the mini calendar, whose chosen day becomes the
// window's selected date; in the invitations mode the invitations pane
// above it. It follows the window model's sidebar mode and reloads the list
// when the store's calendars, the task lists or the list's preferences
// change. Deleting a calendar asks in a window-modal box first. Main thread
// only; the model, defaults and store outlive the sidebar.
class CalendarListSidebar : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        MainWindowModel* model = nullptr;
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Clock> clock;
        NotificationCenter* notifications = nullptr;
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<ModelContext> mainContext;
        GregorianCalendar calendar;
        bool demoModeActive = false;
        std::function<QStringList()> accounts;
        std::function<QString(const QString&)> displayName;
        std::function<void()> connectAccount;
        std::function<void(const QString& eventID, const std::shared_ptr<Calendar>&)> onDropEventOnCalendar;
        std::function<void()> requestReschedule;
        std::function<QCoro::Task<void>()> forceSync;
        std::function<bool(const QUrl&)> openLink;
        std::function<void(const QString&)> recordAction;
        // Replaces the repository's visibility write (tests).
        std::function<QCoro::Task<void>(std::shared_ptr<Calendar>, bool)> writeVisibility;
    };

    explicit CalendarListSidebar(Dependencies dependencies, QWidget* parent = nullptr);
    ~CalendarListSidebar() override;

    // The pane the invitations mode shows; a placeholder until it is given.
    // The sidebar takes ownership.
    void setInvitationsPane(QWidget* pane);
    void setTheme(const AppTheme& theme);
    // Reads the calendars and task lists again and rebuilds the outline now.
    void reload();

    CalendarListContent& content() const { return *m_content; }
    CalendarOutlineView* outline() const { return m_outline; }
    CalendarSidebarArea* calendarArea() const { return m_area; }
    MiniCalendarView* miniCalendar() const { return m_mini; }
    QWidget* upperPane() const;
    // The delete confirmation on screen, if any.
    QMessageBox* deleteConfirmation() const;
    void confirmDelete(const std::shared_ptr<Calendar>& calendar);

private:
    void scheduleReload();
    void followMode();

    Dependencies m_deps;
    std::unique_ptr<CalendarListContent> m_content;
    CalendarOutlineView* m_outline = nullptr;
    CalendarSidebarArea* m_area = nullptr;
    QStackedWidget* m_upper = nullptr;
    QWidget* m_invitations = nullptr;
    MiniCalendarView* m_mini = nullptr;
    QWidget* m_divider = nullptr;
    QPointer<QMessageBox> m_deleteBox;
    bool m_reloadPending = false;
    bool m_hasGroups = false;
    std::vector<NotificationCenter::Token> m_tokens;
};

}  // namespace orvu
