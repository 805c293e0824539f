#pragma once

#include <QtCore/QObject>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class MainWindowModel;
class UserDefaults;

// Turns the keyboard-shortcut and menu notifications (posted by the key
// monitor, the main menu and the toolbar) into changes of the window's date,
// view mode, focus selection, right sidebar and week length. Handlers are
// installed at construction and removed with the controller.
//
// Closing the inspector (on a view-mode change, the picker or focus
// selection from month) returns the right sidebar to its resting content and
// announces "orvu.deselectCalendarEvent"; nothing is announced when nothing
// was inspected. The week length is the "weekViewDays" preference (3, 5 or
// 7; 7 when unset), read and written in the given defaults.
//
// Main thread only.
class MainWindowShortcuts : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kWeekViewDaysKey = "weekViewDays";
    static constexpr int kDefaultWeekViewDays = 7;

    struct Dependencies {
        MainWindowModel* model = nullptr;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* center = &NotificationCenter::defaultCenter();
        GregorianCalendar calendar = GregorianCalendar::current();
        // Steps the shown day, week or month by -1 or +1.
        std::function<void(int step)> navigate;
        // Starts an ordinary sync cycle.
        std::function<void()> sync;
        // Gives the shown search's field the keyboard.
        std::function<void()> focusSearch;
    };

    explicit MainWindowShortcuts(Dependencies dependencies, QObject* parent = nullptr);

    int weekViewDays() const;

    void closeInspector();
    void goToToday();
    void toggleFocusSelection();
    // Shows the search (also when it shows already) with the keyboard in its field.
    void openSearch();
    void toggleWorkingWeek();
    // Only 3, 5 or 7 are taken; anything else changes nothing.
    void setWeekViewDays(int days);
    void moveSelectedDate(int days);

private:
    void observe(const QString& name, std::function<void(const Notification&)> handler);

    Dependencies m_deps;
    std::vector<NotificationCenter::Token> m_tokens;
};

}  // namespace orvu
