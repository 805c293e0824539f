#pragma once

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/MainWindow/OverlayCard.h"

class QDateEdit;
class QPushButton;

namespace orvu {

class MainWindowModel;

// The card (an OverlayCard) in which the user picks a day to jump to: a date field over the
// model's goToDateValue and "Today", "Cancel" and "Go". Picking a day changes
// only goToDateValue (the start of that day); Go (or Return) selects it and
// closes; Today selects the model's start date (the demo reference date in
// demo mode) in both places and closes; Cancel (or Escape) only closes.
// Keys typed while it has the focus are the field's, not the main window's
// shortcuts (its host marks it an in-window sheet).
// Closing sets the model's showGoToDate to false. Main thread only; the model
// must outlive the panel.
class GoToDatePanel : public OverlayCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 260;

    GoToDatePanel(MainWindowModel* model, GregorianCalendar calendar, QWidget* parent = nullptr);

    void go();
    void goToToday();
    void cancel();
    // Gives the keyboard focus to the date field with its day selected, so
    // the digits typed next change the day; nothing when the focus is in
    // the panel already. The panel's own focus goes to the field as well.
    void focusDateField();

    QDateEdit* dateField() const { return m_date; }
    QPushButton* todayButton() const { return m_today; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* goButton() const { return m_go; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValue();
    void pick(const QDate& day);

    MainWindowModel* m_model;
    GregorianCalendar m_calendar;
    QDateEdit* m_date = nullptr;
    QPushButton* m_today = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_go = nullptr;
};

}  // namespace orvu
