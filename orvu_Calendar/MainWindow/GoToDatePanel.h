#pragma once

#include <memory>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/MainWindow/OverlayCard.h"

class QPushButton;

namespace orvu {

class MainWindowModel;
class MiniCalendarView;
class UserDefaults;

// The card (an OverlayCard) in which the user picks a day to jump to: a mini
// month calendar over the model's goToDateValue, then "Today", "Cancel" and
// "Go". Picking a day changes only goToDateValue (the start of that day); Go
// (or Return) selects it and closes; Today selects the model's start date
// (the demo reference date in demo mode) in both places and closes; Cancel
// (or Escape) only closes. Each time it is shown the calendar shows the
// month of goToDateValue and reads "weekStartDay" and "showWeekNumbers"
// from `defaults` (without defaults: the calendar's own first weekday, with
// week numbers). Keys typed while it has the focus are the card's, not the
// main window's shortcuts (its host marks it an in-window sheet).
// Closing sets the model's showGoToDate to false. Main thread only; the model
// must outlive the panel.
class GoToDatePanel : public OverlayCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 260;
    static constexpr int kCalendarInset = 8;
    static constexpr const char* kShowWeekNumbersKey = "showWeekNumbers";

    GoToDatePanel(MainWindowModel* model, GregorianCalendar calendar,
                  std::shared_ptr<const UserDefaults> defaults = nullptr, QWidget* parent = nullptr);

    void go();
    void goToToday();
    void cancel();
    // Gives the keyboard focus to the mini calendar, so Return and Escape
    // reach the card; nothing when the focus is in the panel already.
    void focusCalendar();
    // The card's theme, also the mini calendar's.
    void setTheme(const AppTheme& theme);

    MiniCalendarView* miniCalendar() const { return m_calendarView; }
    QPushButton* todayButton() const { return m_today; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* goButton() const { return m_go; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showValue();
    void readPreferences();

    MainWindowModel* m_model;
    GregorianCalendar m_calendar;
    std::shared_ptr<const UserDefaults> m_defaults;
    MiniCalendarView* m_calendarView = nullptr;
    QWidget* m_divider = nullptr;
    QPushButton* m_today = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_go = nullptr;
};

}  // namespace orvu
