// Pasting in month mode, in the composed window of the demo and of a
// profile signed in to the fake Google: a copied 9:30 event lands at 9:30
// of the day by every route to the paste (Edit › Paste and the paste
// command Ctrl+V posts, on the selected day; the day cell's "Paste event"),
// also on the day the clocks go forward (Sunday 28 March in Warsaw).
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "App/ProfileWindow.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/ScreenGeometry.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::ProfileWindow;
using test::WindowProfile;

namespace demo = CalendarDemoFixtures;

class MonthPasteWindow : public ::testing::TestWithParam<WindowProfile> {
protected:
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    ProfileWindow shown{GetParam()};
    GregorianCalendar calendar = demo::demoCalendar();

    void SetUp() override {
        ASSERT_TRUE(shown.showsEvent()) << "the week never showed Design review";
        shown.window().model().setViewMode(CalendarViewMode::month);
        settle();
        month = qobject_cast<MonthView*>(shown.window().contentHost()->page());
        ASSERT_NE(month, nullptr);
        ASSERT_TRUE(test::spinUntil([this] { return !month->isLoadingTaskChips(); }));
    }
    void settle() {
        ASSERT_TRUE(test::settleEvents());
        shown.clock->advance(400ms);
        ASSERT_TRUE(test::settleEvents());
    }

    // The copies titled `title` stored on `day` since the test began, each
    // checked to start at 9:30.
    int pastedOn(const QString& title, Date day) const {
        int found = 0;
        const Date expected = *calendar.dateBySettingHour(9, 30, 0, day);
        for (const auto& event : shown.storedWithTitle(title))
            if (!event->isDeleted() && !before.contains(event->id()) &&
                calendar.isDateInSameDay(event->startDate(), day)) {
                EXPECT_EQ(event->startDate(), expected)
                    << "pasted at " << event->startDate().iso8601().toStdString();
                ++found;
            }
        return found;
    }
    // The day's cell in the grid's rows and an empty point at its foot.
    std::pair<MonthWeekRowView*, QPointF> cellOf(Date day) const {
        for (MonthWeekRowView* row : month->grid()->rows())
            for (int column = 0; column < row->refs().size(); ++column)
                if (calendar.isDateInSameDay(row->refs()[column].date, day))
                    return {row, QPointF((column + 0.5) * row->inputs().cellWidth(), row->height() - 3)};
        return {nullptr, {}};
    }
    // "Paste event" of the day cell's menu.
    void pasteFromTheDaysMenu(Date day) {
        const auto [row, at] = cellOf(day);
        ASSERT_NE(row, nullptr) << "no row shows " << day.iso8601().toStdString();
        const auto target = row->target(at);
        ASSERT_TRUE(target);
        ASSERT_EQ(target->kind, MonthTarget::Kind::day);
        QMenu* menu = month->controller().menu(target, *row);
        ASSERT_NE(menu, nullptr);
        bool found = false;
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Paste event")) {
                found = true;
                action->trigger();
            }
        delete menu;
        EXPECT_TRUE(found) << "the day's menu offers no Paste event";
    }
    void selectDay(Date day) {
        shown.window().model().setSelectedDate(*calendar.dateBySettingHour(12, 0, 0, day));
        settle();
    }

    MonthView* month = nullptr;
    QSet<QString> before;  // the events of the copied title before any paste
};

TEST_P(MonthPasteWindow, EveryPasteRouteKeepsTheCopiedTimeOfDay) {
    // The shown event, copied once moved to 9:30 (only the clipboard sees the move).
    std::shared_ptr<Event> source = shown.stored(shown.eventID());
    ASSERT_TRUE(source);
    const Date start = source->startDate();
    const Date end = source->endDate();
    source->setStartDate(*calendar.dateBySettingHour(9, 30, 0, start));
    source->setEndDate(source->startDate().addingSeconds(45 * 60));
    ASSERT_TRUE(shown.window().clipboard()->copy(*source));
    source->setStartDate(start);
    source->setEndDate(end);
    const QString title = source->title();
    for (const auto& event : shown.storedWithTitle(title)) before.insert(event->id());
    MainWindow& main = shown.window();

    const Date thursday = calendar.startOfDay(demo::demoAnchor());
    const auto day = [&](int offset) { return *calendar.adding(CalendarComponent::Day, offset, thursday); };
    const Date clockChange = day(-4);
    ASSERT_EQ(calendar.component(CalendarComponent::Day, clockChange), 28);
    const struct Route {
        const char* how;
        Date day;
        std::function<void(Date)> paste;
    } routes[] = {
        {"Edit > Paste", day(5),
         [&](Date on) {
             selectDay(on);
             QApplication::setActiveWindow(&main);
             main.mainMenu()->validate(main.mainMenu()->menu(QStringLiteral("edit")));
             QAction* paste = main.mainMenu()->action(QStringLiteral("paste"));
             ASSERT_NE(paste, nullptr);
             ASSERT_TRUE(paste->isEnabled()) << paste->toolTip().toStdString();
             paste->trigger();
         }},
        {"Ctrl+V", day(6),
         [&](Date on) {
             selectDay(on);
             QApplication::setActiveWindow(&main);
             ProfileWindow::press(Qt::Key_V, Qt::ControlModifier);
         }},
        {"Ctrl+V on the clock change", clockChange,
         [&](Date on) {
             selectDay(on);
             QApplication::setActiveWindow(&main);
             ProfileWindow::press(Qt::Key_V, Qt::ControlModifier);
         }},
        {"the day's Paste event", day(7), [&](Date on) { pasteFromTheDaysMenu(on); }},
    };
    for (const Route& route : routes) {
        ASSERT_EQ(pastedOn(title, route.day), 0) << route.how;
        route.paste(route.day);
        settle();
        EXPECT_TRUE(test::spinUntil([&] { return pastedOn(title, route.day) == 1; })) << route.how;
    }
    // The day's menu on the clock change itself, beside the paste already there.
    pasteFromTheDaysMenu(clockChange);
    settle();
    EXPECT_TRUE(test::spinUntil([&] { return pastedOn(title, clockChange) == 2; }))
        << "the day's Paste event on the clock change";
}

INSTANTIATE_TEST_SUITE_P(Profiles, MonthPasteWindow,
                         ::testing::Values(WindowProfile::demo, WindowProfile::signedIn),
                         [](const ::testing::TestParamInfo<WindowProfile>& info) {
                             return std::string(test::profileName(info.param));
                         });

}  // namespace
}  // namespace orvu
