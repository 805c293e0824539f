#pragma once

#include <QtWidgets/QStackedWidget>
#include <functional>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

class SidebarConnectAccountState;
class UserDefaults;

// The calendar area at the top of the left sidebar: the connect-account
// state while no Google account is connected (outside demo mode, in the
// calendars mode) and the list has nothing else to show, else the calendar
// list. It follows the stored accounts
// ("accounts") and is told of mode changes through refresh(). Main thread only.
class CalendarSidebarArea : public QStackedWidget {
    Q_OBJECT
public:
    static constexpr const char* kAccountsKey = "accounts";

    struct Dependencies {
        std::shared_ptr<UserDefaults> defaults;
        bool demoModeActive = false;
        // The signed-in accounts.
        std::function<QStringList()> accounts;
        // Whether the sidebar is in its calendars mode (absent: always).
        std::function<bool()> showsCalendars;
        // Whether the list has something to show without an account (task
        // lists, calendars without an account); absent: nothing.
        std::function<bool()> hasContent;
        // The connect button's action.
        std::function<void()> connectAccount;
    };

    // The rule: the connect state shows in the calendars mode, outside demo
    // mode, while no account is connected.
    static bool showsConnectState(bool demoModeActive, bool showsCalendars, const QStringList& accounts);

    // `calendarList` is what the area shows once an account is connected.
    CalendarSidebarArea(Dependencies dependencies, QWidget* calendarList, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    void refresh();
    bool isShowingConnectState() const;
    SidebarConnectAccountState* connectState() const { return m_connectState; }

private:
    Dependencies m_dependencies;
    QWidget* m_calendarList = nullptr;
    SidebarConnectAccountState* m_connectState = nullptr;
};

}  // namespace orvu
