/*
 * Switches a stack between two pages, the calendar list and the connect-account state. refresh()
 * asks the callbacks in Dependencies anew each time and picks the page. It runs at construction
 * and when the stored accounts change; for a change in the mode or in the list's content the owner
 * must call it.
 */
#include "orvu_Calendar/Sidebars/CalendarSidebarArea.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Sidebars/SidebarConnectAccountState.h"

namespace orvu {

bool CalendarSidebarArea::showsConnectState(bool demoModeActive, bool showsCalendars,
                                            const QStringList& accounts) {
    return !demoModeActive && showsCalendars && accounts.isEmpty();
}

CalendarSidebarArea::CalendarSidebarArea(Dependencies dependencies, QWidget* calendarList, QWidget* parent)
    : QStackedWidget(parent), m_dependencies(std::move(dependencies)), m_calendarList(calendarList) {
    setObjectName(QStringLiteral("calendarSidebarArea"));
    // The stack takes ownership of the list, which becomes the current page as the first one
    // added.
    addWidget(m_calendarList);
    m_connectState = new SidebarConnectAccountState(
        [this] {
            // Looked up when the button is used; without an action nothing happens.
            if (m_dependencies.connectAccount) m_dependencies.connectAccount();
        },
        this);
    addWidget(m_connectState);
    if (m_dependencies.defaults) {
        connect(m_dependencies.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
            if (key == QLatin1String(kAccountsKey)) refresh();
        });
    }
    refresh();
}

void CalendarSidebarArea::setTheme(const AppTheme& theme) {
    m_connectState->setTheme(theme);
}

void CalendarSidebarArea::refresh() {
    const QStringList accounts = m_dependencies.accounts ? m_dependencies.accounts() : QStringList();
    // A missing callback counts as true here, but as false for hasContent below.
    const bool calendars = !m_dependencies.showsCalendars || m_dependencies.showsCalendars();
    const bool hasContent = m_dependencies.hasContent && m_dependencies.hasContent();
    // Content outweighs the rule: with no account, outside demo mode and in the calendars mode, a
    // list that has content still shows.
    setCurrentWidget(showsConnectState(m_dependencies.demoModeActive, calendars, accounts) && !hasContent
                         ? static_cast<QWidget*>(m_connectState)
                         : m_calendarList);
}

bool CalendarSidebarArea::isShowingConnectState() const {
    return currentWidget() == m_connectState;
}

}  // namespace orvu
