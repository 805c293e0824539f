// Every way the calendar list changes whether a calendar's events show, in
// the main window as the user meets it: the row's tick, "Show only this
// calendar" and "Show all calendars", "Remove from list" and "Show removed
// calendars", and Settings › Calendars' "Use" switch. Each one reaches the views at once: the week and the
// month grid, the sidebar's agenda and the tray's panel rows. In the demo window and in a window signed in to
// the fake Google on 127.0.0.1.
#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"
#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsModel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaWidget.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListContent.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetStackView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Where one event shows, read from what each view holds now.
struct Shown {
    bool grid = false;  // the week's or the month's, whichever is in view
    bool agenda = false;
    bool tray = false;
    std::string describe() const {
        return std::string("grid ") + (grid ? "yes" : "no") + ", agenda " + (agenda ? "yes" : "no") +
               ", tray " + (tray ? "yes" : "no");
    }
};

// The user of one window: the calendar list's rows and menus, the views.
struct VisibilityUser {
    MainWindow& window;
    MenuBarManager& tray;
    std::shared_ptr<Clock> clock;

    CalendarListContent& list() const { return window.calendarListSidebar()->content(); }
    // The row of the calendar `googleID` as the outline shows it now.
    std::optional<CalendarOutlineRow> row(const QString& googleID) const {
        for (const CalendarOutlineGroup& group : list().outlineGroups())
            for (const CalendarOutlineRow& row : group.rows)
                if (row.calendarID == googleID) return row;
        return std::nullopt;
    }
    // Chooses `title` in the context menu of the row of `googleID`.
    void choose(const QString& googleID, const QString& title) const {
        const std::optional<CalendarOutlineRow> found = row(googleID);
        ASSERT_TRUE(found && found->menu) << googleID.toStdString();
        const std::vector<SidebarMenuEntry> entries = found->menu();
        const SidebarMenuEntry* entry = SidebarMenuEntry::findTitled(entries, title);
        ASSERT_TRUE(entry && entry->perform) << title.toStdString() << " is not in the menu";
        entry->perform();
    }
    void tick(const QString& googleID) const {
        const std::optional<CalendarOutlineRow> found = row(googleID);
        ASSERT_TRUE(found && found->toggle) << googleID.toStdString();
        found->toggle();
    }

    Shown where(const QString& eventID) const {
        Shown shown;
        QWidget* page = window.contentHost()->page();
        if (auto* week = qobject_cast<WeekView*>(page); week && week->timedGrid())
            for (const GridElement& element : week->timedGrid()->scene().elements)
                shown.grid =
                    shown.grid || (element.kind == GridElementKind::timedTile && element.id == eventID);
        if (auto* month = qobject_cast<MonthView*>(page))
            for (MonthWeekRowView* row : month->grid()->rows())
                for (const auto& day : row->refs())
                    for (const CalendarRenderEvent& event : day.events)
                        shown.grid = shown.grid || event.id == eventID;
        if (AgendaWidget* agenda = window.findChild<AgendaWidget*>())
            shown.agenda = agenda->model().byID.contains(eventID);
        for (const MenuBarPanelEventSnapshot& row : tray.panelEvents())
            shown.tray = shown.tray || row.id == eventID;
        return shown;
    }
};

// The routes, each with where the event of `calendar` then shows.
void walkTheRoutes(VisibilityUser& user, const QString& eventID, const QString& calendar,
                   const QString& other, ManualClock& clock, const std::shared_ptr<UserDefaults>& defaults,
                   const std::shared_ptr<ModelContainer>& container, NotificationCenter& center) {
    // Settings › Calendars, its "Use" switch of the calendar's row.
    CalendarsSettingsModel::Environment pane;
    pane.defaults = defaults;
    pane.container = [container] { return container; };
    pane.notifications = &center;
    CalendarsSettingsModel settings(std::move(pane));
    const auto use = [&](bool on) {
        settings.loadCalendars();
        for (const auto& listed : settings.calendars())
            if (listed->googleID() == calendar) {
                EXPECT_TRUE(settings.setFlag(CalendarsSettingsModel::Column::use, on, listed));
                return;
            }
        ADD_FAILURE() << "Settings > Calendars does not list " << calendar.toStdString();
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool shows;
    };
    const Step steps[] = {
        {"Remove from list", [&] { user.choose(calendar, QStringLiteral("Remove from list")); }, false},
        {"Show removed calendars", [&] { user.choose(other, QStringLiteral("Show removed calendars")); },
         true},
        {"tick off", [&] { user.tick(calendar); }, false},
        {"tick on", [&] { user.tick(calendar); }, true},
        {"Show only this calendar (another)",
         [&] { user.choose(other, QStringLiteral("Show only this calendar")); }, false},
        {"Show all calendars", [&] { user.choose(other, QStringLiteral("Show all calendars")); }, true},
        {"Settings > Calendars > Use off", [&] { use(false); }, false},
        {"Settings > Calendars > Use on", [&] { use(true); }, true},
    };
    // The event shows everywhere (`shows`) or nowhere, the tray's rows built
    // a settle pause after the change, on its clock.
    const auto reaches = [&](bool shows) {
        const std::string expected = Shown{shows, shows, shows}.describe();
        return test::spinUntil([&] {
            clock.advance(MenuBarManager::kSettleDelay);
            return user.where(eventID).describe() == expected;
        });
    };
    ASSERT_TRUE(reaches(true)) << "at first: " << user.where(eventID).describe();

    // Removed from the list in an earlier run: the views open without it.
    for (const auto& listed : user.list().calendars())
        if (listed->googleID() == calendar) {
            listed->setIsVisible(false);
            listed->modelContext()->save();
        }
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    ASSERT_TRUE(reaches(false)) << "removed before: " << user.where(eventID).describe();
    ASSERT_TRUE(test::spinUntil([&] { return !user.row(calendar); })) << "the list shows no row for it";
    user.choose(other, QStringLiteral("Show removed calendars"));
    EXPECT_TRUE(reaches(true)) << "Show removed calendars, of one removed before: "
                               << user.where(eventID).describe();
    ASSERT_TRUE(test::spinUntil([&] { return user.row(calendar) && user.row(calendar)->isOn; }))
        << "back in the list, ticked";

    for (const Step& step : steps) {
        step.act();
        EXPECT_TRUE(reaches(step.shows)) << step.what << ": " << user.where(eventID).describe();
    }
}

// An event still to come today that the grid, the agenda and the tray
// show, of a calendar that is not primary, and another listed calendar.
struct Chosen {
    CalendarRenderEvent event;
    QString other;
};
std::optional<Chosen> choose(test::DemoWindow& shown, VisibilityUser& user) {
    AgendaWidget* agenda = shown.window->findChild<AgendaWidget*>();
    if (!agenda) return std::nullopt;
    std::optional<Chosen> chosen;
    const bool found = test::spinUntil([&] {
        shown.clock->advance(MenuBarManager::kSettleDelay);
        for (const CalendarRenderEvent& timed : agenda->model().today.timed) {
            const auto& listed = user.list().calendars();
            const auto own = std::find_if(listed.begin(), listed.end(),
                                          [&](const auto& c) { return c->googleID() == timed.calendarID; });
            // Settings' "Use" is fixed for a primary calendar.
            if (own != listed.end() && !(*own)->isPrimary() &&
                user.where(timed.id).describe() == Shown{true, true, true}.describe())
                chosen = Chosen{timed, {}};
        }
        return chosen.has_value();
    });
    if (!found) return std::nullopt;
    for (const auto& listed : user.list().calendars())
        if (listed->googleID() != chosen->event.calendarID && listed->isVisible() && listed->showEvents() &&
            user.row(listed->googleID()))
            chosen->other = listed->googleID();
    if (chosen->other.isEmpty()) return std::nullopt;
    return chosen;
}

// The demo week, today's events of its first account's calendars.
class CalendarVisibilityDemoWindow : public ::testing::TestWithParam<CalendarViewMode> {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

TEST_P(CalendarVisibilityDemoWindow, EveryRouteThatShowsOrHidesACalendarReachesTheGridTheAgendaAndTheTray) {
    test::DemoWindow shown(ColorScheme::light);
    shown.window->model().setViewMode(GetParam());
    MenuBarManager tray({shown.clock, shown.defaults, &shown.center, demo::demoCalendar(), true});
    tray.configure(shown.container);
    VisibilityUser user{*shown.window, tray, shown.clock};
    const std::optional<Chosen> chosen = choose(shown, user);
    ASSERT_TRUE(chosen) << "no event of today shows in the grid, the agenda and the tray";
    walkTheRoutes(user, chosen->event.id, chosen->event.calendarID, chosen->other, *shown.clock,
                  shown.defaults, shown.container, shown.center);
}

// The demo week once "Show removed calendars" brought back a calendar
// removed from the list before: its events are drawn at once. Light, scale 1 and 2:
//   scripts/screenshots 'CalendarVisibilityScreenshots.*'
//   (docs/screenshots/show-removed-calendars/)
TEST(CalendarVisibilityScreenshots, TheWeekAfterShowRemovedCalendars) {
    TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
    const auto restoreZone = qScopeGuard([] { TimeZone::setCurrentForTesting(std::nullopt); });
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("show-removed-calendars"));
    test::DemoWindow shown(ColorScheme::light);
    MenuBarManager tray({shown.clock, shown.defaults, &shown.center, demo::demoCalendar(), true});
    tray.configure(shown.container);
    VisibilityUser user{*shown.window, tray, shown.clock};
    const std::optional<Chosen> chosen = choose(shown, user);
    ASSERT_TRUE(chosen);
    // Removed from the list in an earlier run: the week opens without it.
    for (const auto& listed : user.list().calendars())
        if (listed->googleID() == chosen->event.calendarID) {
            listed->setIsVisible(false);
            listed->modelContext()->save();
        }
    shown.center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    ASSERT_TRUE(test::spinUntil(
        [&] { return !user.row(chosen->event.calendarID) && !user.where(chosen->event.id).grid; }));
    user.choose(chosen->other, QStringLiteral("Show removed calendars"));
    ASSERT_TRUE(test::spinUntil([&] { return user.row(chosen->event.calendarID).has_value(); }));
    EXPECT_TRUE(test::spinUntil([&] { return user.where(chosen->event.id).grid; }))
        << "the week draws its events";
    const QString failed =
        test::saveAtScales(*shown.window, shots, QStringLiteral("week-after-show-removed-calendars"));
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Views, CalendarVisibilityDemoWindow,
                         ::testing::Values(CalendarViewMode::week, CalendarViewMode::month),
                         [](const auto& info) {
                             return info.param == CalendarViewMode::week ? "Week" : "Month";
                         });

// A window signed in to the fake Google, over the app's store.
class CalendarVisibilityConnectedWindow : public test::MainWindowStoreTest,
                                          public ::testing::WithParamInterface<CalendarViewMode> {
protected:
    void TearDown() override {
        window.reset();
        QApplication::setActiveWindow(nullptr);
        MainWindowStoreTest::TearDown();
    }

    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::unique_ptr<MainWindow> window;
};

TEST_P(CalendarVisibilityConnectedWindow,
       EveryRouteThatShowsOrHidesACalendarReachesTheGridTheAgendaAndTheTray) {
    const Date start = at("2027-04-01T11:00:00+02:00");
    calendars.putEvent("team",
                       {{"id", "t1"},
                        {"summary", "Planning"},
                        {"eventType", "default"},
                        {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
                        {"end", {{"dateTime", test::FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
    const auto planning = storeEvent(QStringLiteral("t1"), QStringLiteral("team"), QStringLiteral("Planning"),
                                     start, start.addingSeconds(3600));

    // The sidebar shows the agenda.
    m_defaults->set(
        QString::fromLatin1(RightSidebarLayout::storageKey),
        RightSidebarLayout({RightSidebarLayout::Entry(RightSidebarWidget::agenda, true, 1.0)}).rawValue());
    MainWindow::Environment environment = test::quietWindowEnvironment(
        clock, m_defaults, center, delegate, clipboard, {QStringLiteral("a@x"), QStringLiteral("b@y")});
    window = std::make_unique<MainWindow>(std::move(environment));
    test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
    window->model().setViewMode(GetParam());
    ASSERT_TRUE(test::spinUntil([this] { return !window->model().allCalendars().empty(); }));

    MenuBarManager tray({clock, m_defaults, &center, GregorianCalendar::current()});
    tray.configure(m_container);
    VisibilityUser user{*window, tray, clock};
    ASSERT_NE(window->findChild<AgendaWidget*>(), nullptr) << "the sidebar shows the agenda";
    walkTheRoutes(user, planning->id(), QStringLiteral("team"), QStringLiteral("work"), *clock, m_defaults,
                  m_container, center);
}

INSTANTIATE_TEST_SUITE_P(Views, CalendarVisibilityConnectedWindow,
                         ::testing::Values(CalendarViewMode::week, CalendarViewMode::month),
                         [](const auto& info) {
                             return info.param == CalendarViewMode::week ? "Week" : "Month";
                         });

}  // namespace
}  // namespace orvu
