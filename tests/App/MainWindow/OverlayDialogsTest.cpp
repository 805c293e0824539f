/*
 * Opens the go-to-date panel and the availability card by setting flags on a window model, then
 * closes them by posted command, mouse and keyboard. The model is the shared state: the dialogs
 * show what its flags say and write the outcome back, so most tests check the model rather than
 * the widgets. A picked day stays in a separate go-to-date value until Go or Return copies it to
 * the selected date. Dates are built and read in UTC against a manual clock.
 */
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/MainWindow/GoToDatePanel.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"

namespace orvu {
namespace {

// Both the dialogs and the helpers below read dates in this calendar, so the results do not depend
// on the zone of the machine.
const GregorianCalendar kUTC(TimeZone::utc(), QStringLiteral("en_GB"));

// The hour defaults to midnight, the value a picked day is expected to have.
Date utc(int year, int month, int day, int hour = 0) {
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC));
}

// Member order matters: the model takes the clock, and the dialogs take pointers to the host, the
// model and the centre, so they are declared last and destroyed first.
struct Fixture {
    explicit Fixture(bool demo = false) : model({UserDefaults::inMemory(), clock, demo, {}}) {
        host.resize(900, 600);
        host.show();
    }

    // Set to 14:00 so that a value taken from the clock differs from the start of a day, which is
    // 00:00.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(utc(2027, 3, 10, 14));
    NotificationCenter center;
    MainWindowModel model;
    QWidget host;
    OverlayDialogs dialogs{&host, {&model, &center, kUTC}};

    // The value is set before the flag, so the panel opens on the selected date and not on a day
    // picked earlier.
    void openGoToDate() {
        model.setGoToDateValue(model.selectedDate());
        model.setShowGoToDate(true);
    }

    // Clicks the day in the go-to-date calendar, paging to its month first.
    void pick(const QDate& day) {
        MiniCalendarView* mini = dialogs.goToDatePanel()->miniCalendar();
        // The limit ends the search if paging never reaches the month. The longest trip here,
        // March 2027 to January 2028, takes ten pages.
        for (int pages = 0; pages < 24; ++pages) {
            const auto& dates = mini->model().dates();
            for (size_t k = 0; k < dates.size(); ++k) {
                const DateComponents shown = kUTC.components(
                    CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, dates[k]);
                // Month and year are compared as well as the day, so a cell of a neighbouring
                // month with the same day number is not clicked.
                const bool inMonth = shown.month == day.month() && shown.year == day.year();
                if (inMonth && shown.day == day.day()) {
                    QTest::mouseClick(
                        mini, Qt::LeftButton, {},
                        mini->layoutGeometry().dayButton(static_cast<int>(k)).center().toPoint());
                    return;
                }
            }
            const Date month = mini->model().displayedMonth();
            // Counting months as year * 12 + month makes the order hold across years: March 2027
            // is 24327 and January 2028 is 24337, so the next button is pressed.
            const bool later = kUTC.component(CalendarComponent::Year, month) * 12 +
                                   kUTC.component(CalendarComponent::Month, month) <
                               day.year() * 12 + day.month();
            QTest::mouseClick(
                mini, Qt::LeftButton, {},
                (later ? mini->layoutGeometry().nextButton() : mini->layoutGeometry().previousButton())
                    .center()
                    .toPoint());
        }
        // This failure does not stop the calling test, whose later expectations still run.
        ADD_FAILURE() << "no cell for " << day.toString(Qt::ISODate).toStdString();
    }
};

TEST(OverlayDialogs, EscapeClosesTheAvailabilityCardBeforeTheGoToDatePanel) {
    Fixture f;
    f.openGoToDate();
    f.model.setShowAvailabilitySheet(true);
    EXPECT_TRUE(f.dialogs.goToDateLayer()->isVisible());
    EXPECT_TRUE(f.dialogs.availabilityLayer()->isVisible());
    // The layer fills the whole host, so a click beside the card lands on the layer.
    EXPECT_EQ(f.dialogs.availabilityLayer()->geometry(), f.host.rect());

    // Both layers are open, and one command closes just one of them.
    f.center.post(AppCommandNames::dismissOverlay);
    EXPECT_FALSE(f.model.showAvailabilitySheet());
    EXPECT_TRUE(f.model.showGoToDate());
    EXPECT_FALSE(f.dialogs.availabilityLayer()->isVisible());
    f.center.post(AppCommandNames::dismissOverlay);
    EXPECT_FALSE(f.model.showGoToDate());
    EXPECT_FALSE(f.dialogs.goToDateLayer()->isVisible());
    // With nothing left open the command must still go through without trouble.
    f.center.post(AppCommandNames::dismissOverlay);
}

TEST(OverlayDialogs, BackdropClickClosesWithoutChangingTheSelectedDate) {
    Fixture f;
    const Date selected = f.model.selectedDate();
    f.openGoToDate();
    f.pick(QDate(2027, 6, 2));
    EXPECT_EQ(f.model.goToDateValue(), utc(2027, 6, 2));
    // A point near the corner is on the backdrop, outside the panel.
    QTest::mouseClick(f.dialogs.goToDateLayer(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(f.model.showGoToDate());
    EXPECT_EQ(f.model.selectedDate(), selected);
}

TEST(OverlayDialogs, GoToDatePanelGoesOnGoOrReturnCancelsOnEscapeAndTodayMovesBoth) {
    Fixture f;
    GoToDatePanel* panel = f.dialogs.goToDatePanel();
    f.openGoToDate();
    // The selected date keeps its 14:00 on opening; the time is dropped only when a day is picked.
    EXPECT_EQ(panel->miniCalendar()->selectedDate(), utc(2027, 3, 10, 14));
    EXPECT_EQ(panel->miniCalendar()->model().title(), QStringLiteral("March 2027"));

    f.pick(QDate(2027, 6, 2));
    EXPECT_EQ(f.model.goToDateValue(), utc(2027, 6, 2)) << "the start of the picked day";
    EXPECT_EQ(f.model.selectedDate(), utc(2027, 3, 10, 14)) << "picking alone selects nothing";
    QTest::keyClick(panel->miniCalendar(), Qt::Key_Escape);
    EXPECT_FALSE(f.model.showGoToDate());
    EXPECT_EQ(f.model.selectedDate(), utc(2027, 3, 10, 14));

    f.openGoToDate();
    EXPECT_EQ(panel->miniCalendar()->model().title(), QStringLiteral("March 2027"))
        << "opened again, it starts from the selected date";
    f.pick(QDate(2027, 6, 2));
    QTest::keyClick(panel->miniCalendar(), Qt::Key_Return);
    EXPECT_FALSE(f.model.showGoToDate());
    EXPECT_EQ(f.model.selectedDate(), utc(2027, 6, 2));

    f.openGoToDate();
    f.pick(QDate(2027, 8, 1));
    QTest::mouseClick(panel->goButton(), Qt::LeftButton);
    EXPECT_EQ(f.model.selectedDate(), utc(2027, 8, 1));

    f.openGoToDate();
    f.pick(QDate(2028, 1, 1));
    QTest::mouseClick(panel->todayButton(), Qt::LeftButton);
    // Today overrides the picked 1 January with the clock's current moment, 14:00 included, in
    // both the value and the selection, and closes the panel without Go.
    EXPECT_EQ(f.model.selectedDate(), f.clock->now());
    EXPECT_EQ(f.model.goToDateValue(), f.clock->now());
    EXPECT_FALSE(f.model.showGoToDate());
}

TEST(OverlayDialogs, TodayInDemoModeIsTheReferenceDay) {
    Fixture f(true);
    // Moves the selection away first, so that the start date found below can only come from the
    // button.
    f.model.setSelectedDate(utc(2020, 1, 1));
    f.openGoToDate();
    QTest::mouseClick(f.dialogs.goToDatePanel()->todayButton(), Qt::LeftButton);
    EXPECT_EQ(f.model.selectedDate(), f.model.startDate());
    EXPECT_NE(f.model.selectedDate(), f.clock->now());
}

TEST(OverlayDialogs, AvailabilityCardClosesFromItsButton) {
    Fixture f;
    f.model.setShowAvailabilitySheet(true);
    QTest::mouseClick(f.dialogs.availabilityCloseButton(), Qt::LeftButton);
    EXPECT_FALSE(f.model.showAvailabilitySheet());
    EXPECT_FALSE(f.dialogs.availabilityLayer()->isVisible());
}

}  // namespace
}  // namespace orvu
