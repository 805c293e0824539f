#pragma once

#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Settings/SettingsTab.h"

class QStackedWidget;
class QTabBar;

namespace orvu {

class UserDefaults;

// The settings window: a tab bar over one page per SettingsTab, each page
// building its pane the first time it is shown. The content is 680 points
// wide and opens 588 points tall; on a lower screen it opens as tall as the
// screen's free area allows (and a person may make it lower still), and the
// pages scroll.
//
// The tab shown is the stored text "selectedSettingsTab": a tab's raw value
// opens that tab, the older "sidebar" General and "dataSync" Accounts, any
// other text General; reading it writes nothing, so such a text stays stored
// until the user clicks a tab, and a click stores the clicked tab's raw value.
//
// The window draws light or dark as "appearanceMode" says ("Light", "Dark",
// or the desktop's scheme found when the window was made, for "Auto" and
// anything else), following every later write of that key, and always with
// the `system` theme, its font family and the standard text scale, whatever
// the rest of Orvu uses. The windows its panes open (drop-down lists, menus,
// sheets and alerts) open in the same colours, since a window does not take
// its parent's palette by itself.
//
// Escape and Ctrl+W close the window, as the desktop's other windows close;
// an Escape that a field, an open list or a sheet of the window takes for
// itself (a rename being typed, a drop-down) only closes that.
//
// Pages carry the accessible name "settings-content-<raw value>". Main
// thread only.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kSelectedTabKey = "selectedSettingsTab";
    static constexpr const char* kObjectName = "settings";
    static constexpr int kContentWidth = 680;
    static constexpr int kContentHeight = 500;
    static constexpr int kPageMinimumHeight = kContentHeight + 88;
    // The lowest a page gets when the window is made smaller.
    static constexpr int kPageLowestHeight = 160;

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // The desktop's scheme (DesktopColorScheme's answer), asked once when
        // the window is made (absent: light).
        std::function<bool()> systemIsDark;
        // The panes other parts build (absent: an empty pane, or an empty
        // sheet or group where a pane hosts one).
        std::function<QWidget*(QWidget* parent)> makeSidebarPane;
        std::function<QWidget*(QWidget* parent)> makeTasksPane;
        std::function<QWidget*(QWidget* parent)> makeDataAndSyncSections;
        // The full panes over the application's services (absent, or null
        // from the factory: the pane over the preferences alone, or an
        // empty one).
        std::function<QWidget*(QWidget* parent)> makeGeneralPane;
        std::function<QWidget*(QWidget* parent)> makeCalendarsPane;
        std::function<QWidget*(QWidget* parent)> makeNotificationsPane;
        std::function<QWidget*(QWidget* parent)> makeFocusPane;
        std::function<QWidget*(QWidget* parent)> makeAccountsPane;
    };

    explicit SettingsWindow(Environment environment, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // Shows the window, raised and active, on `tab` (a raw value; a text
    // naming no tab: General), storing it; an empty text keeps the stored tab.
    // A window not on screen yet opens fitted to the screen's free area and
    // centred on `over` (the window it was opened from; none: the screen).
    void open(const QString& tab, const QWidget* over = nullptr);

    SettingsTab currentTab() const;
    // The page of a tab, and its pane once built (null before).
    QWidget* page(SettingsTab tab) const;
    QWidget* pane(SettingsTab tab) const;
    QTabBar* tabBar() const { return m_tabs; }
    const AppTheme& theme() const { return m_theme; }

    // The theme of the window for a stored appearance and the desktop's scheme.
    static AppTheme windowTheme(const UserDefaults* defaults, bool systemIsDark);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void selectTab(SettingsTab tab);
    void followStoredTab();
    void applyTheme();
    void buildPane(SettingsTab tab);
    QWidget* makePane(SettingsTab tab, QWidget* parent);

    Environment m_env;
    bool m_systemIsDark = false;
    AppTheme m_theme;
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;
    std::array<QWidget*, SettingsTabs::allCases.size()> m_panes{};
    bool m_selecting = false;
    bool m_sized = false;  // given its opening size once shown
};

}  // namespace orvu
