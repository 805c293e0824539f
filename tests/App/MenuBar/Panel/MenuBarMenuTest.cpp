// The tray panel over a real store and a manual clock, in an offscreen popup.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "../MenuBarStoreSupport.h"
#include "MenuBarPanelSupport.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarJoinPill.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarProgressBar.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowItem.h"

namespace orvu {
namespace {

using test::at;
using test::describe;

// Wires a MenuBarMenu to plain fields. The events, status, scheme and storeOpen are what the panel
// reads; the calls, links and counters are what it did. A test sets the first group, calls make(),
// opens the panel and compares the second. The hooks read the fields when called, so a later
// change shows at the next opening or tick without a new menu.
class MenuBarMenuTest : public ::testing::Test, public test::MenuBarStore {
protected:
    // 10:00 in Warsaw on Thursday 1 April 2027.
    const Date now = at("2027-04-01T08:00:00Z");
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(now);
    NotificationCenter center;
    std::vector<MenuBarPanelEventSnapshot> events;
    QString status = QStringLiteral("in 30m");
    int labelUpdates = 0;
    std::shared_ptr<UserDefaults> timerDefaults = UserDefaults::inMemory();
    FocusSessionLog focusLog{timerDefaults, clock};
    // Member order matters here: timerEnvironment() runs during construction and reads clock and
    // timerDefaults, and the timer takes focusLog, so those three stand above it.
    PomodoroService timer{timerEnvironment(), focusLog};
    PomodoroServiceControl pomodoro{timer};
    bool storeOpen = true;
    ColorScheme scheme = ColorScheme::light;  // what the application's appearance resolves to now
    QStringList calls;  // what the panel asked of the application, "active day" left out
    QList<QUrl> openedLinks;
    // Counted apart from calls, so that tests can compare that list exactly.
    int activeDays = 0;
    std::unique_ptr<MenuBarMenu> menu;

    // The menu's hooks point into this fixture, so it goes before the members they use.
    void TearDown() override { menu.reset(); }

    PomodoroService::Environment timerEnvironment() {
        PomodoroService::Environment environment;
        environment.clock = clock;
        environment.defaults = timerDefaults;
        return environment;
    }

    // An event `fromHours` after 10:00 today lasting `hours`.
    MenuBarPanelEventSnapshot event(const QString& id, const QString& title, double fromHours,
                                    double hours = 0.5) {
        // Hours may be negative or fractions: 0.5 gives 10:30 to 11:00, and -2 with a length of 1
        // gives 8:00 to 9:00, already over.
        MenuBarPanelEventSnapshot row;
        row.id = id;
        row.title = title;
        row.startDate = now.addingSeconds(fromHours * 3600);
        row.endDate = row.startDate.addingSeconds(hours * 3600);
        // Shows up again in the Meet link, which is opened for this account.
        row.accountEmail = QStringLiteral("me@example.com");
        return row;
    }

    // Builds the menu without opening it, replacing an earlier one. Without the focus row the menu
    // gets no timer, which leaves just the events and the three fixed commands to step through.
    MenuBarMenu& make(bool withFocusRow = true) {
        MenuBarMenu::Environment environment;
        environment.clock = clock;
        environment.notifications = &center;
        environment.calendar = calendar;
        environment.timeDisplayMode = [] { return TimeDisplayMode::twentyFourHour; };
        environment.panelEvents = [this] { return events; };
        environment.statusText = [this] { return status; };
        environment.updateLabel = [this](Date) { ++labelUpdates; };
        environment.pomodoro = withFocusRow ? &pomodoro : nullptr;
        environment.bringMainWindowToFront = [this] { calls.append(QStringLiteral("front")); };
        // The panel's "Settings…" names no tab: the window shows its last one.
        environment.openSettingsWindow = [this](const QString& tab) {
            calls.append(tab.isEmpty() ? QStringLiteral("settings") : QStringLiteral("settings:") + tab);
        };
        environment.quit = [this] { calls.append(QStringLiteral("quit")); };
        environment.recordActiveDay = [this] { ++activeDays; };
        environment.openLink = [this](const QUrl& url) {
            openedLinks.append(url);
            return true;
        };
        environment.windowKind = int(MenuBarPanelWindow::Kind::popup);
        environment.colorScheme = [this] { return scheme; };
        menu = std::make_unique<MenuBarMenu>(
            [this]() -> std::shared_ptr<ModelContainer> { return storeOpen ? container : nullptr; },
            std::move(environment));
        return *menu;
    }

    // Needs make() first. The events are processed so that work posted by the opening is done
    // before the rows are read. The result has one string per row, its kind before the colon.
    QStringList openAndDescribe() {
        menu->open(QRect(600, 0, 22, 22));
        QApplication::processEvents();
        return describe(*menu->panel());
    }

    MenuBarEventRowView* row(const QString& id) const {
        // Rows are found by object name; the result is null when the event is not listed.
        return menu->panel()->findChild<MenuBarEventRowView*>(QStringLiteral("event:") + id);
    }
};

TEST_F(MenuBarMenuTest, ListsTheRestOfTodayAndTomorrowOnceEach) {
    // Around 10:00 on Thursday: "ended" stopped at 9:00, "yesterday" began on Wednesday at 14:00
    // and runs until 14:00 today, "review" is Friday at 9:00 and "later" Saturday at 9:00.
    events = {
        event(QStringLiteral("ended"), QStringLiteral("Ended earlier"), -2, 1),
        event(QStringLiteral("yesterday"), QStringLiteral("Began yesterday"), -20, 24),
        event(QStringLiteral("running"), QStringLiteral("Running"), -0.5, 1),
        event(QStringLiteral("standup"), QStringLiteral("Standup"), 0.5),
        event(QStringLiteral("copy"), QStringLiteral("  STANDUP\t"), 0.5),
        event(QStringLiteral("broken"), QStringLiteral("Standup\n"), 0.5),
        event(QStringLiteral("review"), QStringLiteral("Review"), 23),
        event(QStringLiteral("later"), QStringLiteral("Day after"), 47),
    };
    const MenuBarMenu::Sections lists = MenuBarMenu::sections(events, now, calendar);
    const auto ids = [](const std::vector<MenuBarPanelEventSnapshot>& list) {
        QStringList out;
        for (const auto& each : list) out.append(each.id);
        return out;
    };
    // Case and spaces or tabs around the title make no new event; a line break does.
    EXPECT_EQ(ids(lists.today), (QStringList{"running", "standup", "broken"}));
    EXPECT_EQ(ids(lists.tomorrow), (QStringList{"review"}));
    // The key joins the trimmed, lower-case title with start and end in Unix seconds: 10:30 in
    // Warsaw is 08:30Z, or 1806568200, and half an hour later is 1800 more. Events with equal keys
    // are listed once.
    EXPECT_EQ(MenuBarMenu::uniqueKey(events[3]), QStringLiteral("standup|1806568200|1806570000"));
}

TEST_F(MenuBarMenuTest, SectionsHeadersAndFixedCommandsFollowWhatIsListed) {
    make();
    // The end of the list does not depend on the events, so the cases spell out just what comes
    // before it.
    const QStringList tail{"separator",        "focus:Focus", "separator",       "action:Orvu",
                           "action:Settings…", "separator",   "action:Quit Orvu"};
    const struct Case {
        const char* name;
        std::vector<MenuBarPanelEventSnapshot> events;
        QStringList rows;
    } cases[] = {
        {"both days",
         {event("a", "Standup", 0.5), event("b", "Review", 23)},
         {"quick add", "separator", "header:Upcoming in 30m", "event:10:30, Standup", "separator",
          "header:Tomorrow", "event:9:00, Review"}},
        {"only tomorrow",
         {event("b", "Review", 23)},
         {"quick add", "separator", "header:Tomorrow", "event:9:00, Review"}},
        {"nothing", {}, {"quick add", "separator", "note:No upcoming events"}},
    };
    for (const Case& c : cases) {
        events = c.events;
        EXPECT_EQ(openAndDescribe(), c.rows + tail) << c.name;
        // Closed so that the next round opens afresh and reads the new events.
        menu->close();
    }

    // A running focus timer has the tray's text: the header reads "Upcoming".
    events = {event("a", "Standup", 0.5)};
    // Started after make(): the header's choice is taken from the timer's state at opening, not
    // when the menu is built.
    timer.start();
    EXPECT_EQ(openAndDescribe().at(2), QStringLiteral("header:Upcoming"));
}

TEST_F(MenuBarMenuTest, RowsSayTimeTitleAndPlaceAndAllDayEventsCarryTheBadge) {
    make(false);
    // Ten hours before 10:00 is midnight, and 24 hours on is the next one, so the event fills
    // today.
    MenuBarPanelEventSnapshot allDay = event("holiday", "Holiday", -10, 24);
    allDay.isAllDay = true;
    allDay.startDate = calendar.startOfDay(now);
    MenuBarPanelEventSnapshot placed = event("lunch", "Lunch <b>x</b>", 2);
    placed.location = QStringLiteral("Canteen");
    MenuBarPanelEventSnapshot unplaced = event("call", "Call", 3);
    // A location that is present but empty must count as none: no place in the row and no trailing
    // comma in its text.
    unplaced.location = QString();
    events = {allDay, placed, unplaced};
    const QStringList rows = openAndDescribe();
    // Skips the quick-add row, the separator and the header. The markup in the title comes out as
    // typed.
    EXPECT_EQ(rows.mid(3, 3), (QStringList{"event:All day, Holiday", "event:12:00, Lunch <b>x</b>, Canteen",
                                           "event:13:00, Call"}));
    ASSERT_NE(row("holiday")->allDayPill(), nullptr);
    EXPECT_EQ(row("holiday")->allDayPill()->text(), QStringLiteral("ALL DAY"));
    EXPECT_TRUE(row("lunch")->hasLocation());
    EXPECT_EQ(row("lunch")->shownTitle(), QStringLiteral("Lunch <b>x</b>"));
    EXPECT_FALSE(row("call")->hasLocation());
    // Every row's time column is as wide as "22:59" needs, at least 48 px.
    EXPECT_EQ(row("lunch")->currentLayout().time.width(), row("holiday")->currentLayout().time.width());
    EXPECT_GE(row("lunch")->currentLayout().time.width(), 48);
}

// Each row's bar is its calendar's colour; a colour text that does not read
// gives the default calendar blue.
TEST_F(MenuBarMenuTest, EachRowsBarIsItsCalendarsColour) {
    make(false);
    MenuBarPanelEventSnapshot green = event("green", "Gym", 1);
    green.calendarColorHex = QStringLiteral("#0B8043");
    MenuBarPanelEventSnapshot red = event("red", "Review", 2);
    red.calendarColorHex = QStringLiteral("#D50000");
    MenuBarPanelEventSnapshot unreadable = event("plain", "Call", 3);
    unreadable.calendarColorHex = QStringLiteral("not a colour");
    events = {green, red, unreadable};
    openAndDescribe();
    const struct {
        const char* id;
        QColor colour;
    } cases[] = {{"green", QColor(0x0B, 0x80, 0x43)},
                 {"red", QColor(0xD5, 0x00, 0x00)},
                 {"plain", QColor(0x42, 0x85, 0xF4)}};
    for (const auto& c : cases) {
        MenuBarEventRowView* shown = row(QString::fromLatin1(c.id));
        ASSERT_NE(shown, nullptr) << c.id;
        // Drawn into an image and sampled at the bar's centre as the row's own layout reports it,
        // so the check follows the bar if the layout moves.
        const QImage image = shown->grab().toImage();
        const QPoint bar = shown->currentLayout().bar.center().toPoint();
        EXPECT_EQ(image.pixelColor(bar).rgb(), c.colour.rgb())
            << c.id << ": " << image.pixelColor(bar).name().toStdString();
    }
}

TEST_F(MenuBarMenuTest, JoinPillsTakeTheFirstUsableLinkAndOpenOnlyThroughTheConferenceRules) {
    make(false);
    const struct Case {
        const char* id;
        std::optional<QString> conference, description, location;
        QString label;  // empty: no pill
        // The conference link comes first, then the description, then the location: "described"
        // has a Zoom link in its notes and a Teams link as its place, and Zoom wins. In "both
        // names" the host says zoom and the path says teams, and the pill says Zoom. The script
        // and plain http links get no pill at all.
        QString opens;
    } cases[] = {
        {"meet",
         QStringLiteral("https://meet.google.com/abc-defg-hij"),
         {},
         {},
         "Join Google Meet call",
         "https://meet.google.com/abc-defg-hij?authuser=me%40example.com"},
        {"described",
         {},
         QStringLiteral("Notes https://acme.zoom.us/j/123"),
         QStringLiteral("https://teams.microsoft.com/l/x"),
         "Join Zoom call",
         "https://acme.zoom.us/j/123"},
        {"located",
         {},
         {},
         QStringLiteral("https://teams.microsoft.com/l/meetup-join/x"),
         "Join Teams call",
         "https://teams.microsoft.com/l/meetup-join/x"},
        {"both names",
         QStringLiteral("https://zoom.example.com/teams/1"),
         {},
         {},
         "Join Zoom call",
         "https://zoom.example.com/teams/1"},
        {"script", QStringLiteral("javascript:alert(1)"), {}, {}, "", ""},
        {"plain http", QStringLiteral("http://example.com/call"), {}, {}, "", ""},
    };
    events.clear();
    for (const Case& c : cases) {
        MenuBarPanelEventSnapshot row = event(QString::fromLatin1(c.id), QStringLiteral("Call"), 1);
        row.conferenceLink = c.conference;
        row.eventDescription = c.description;
        row.location = c.location;
        // The rows share one title, and equal title, start and end would fold them into one.
        // Starts a minute apart, 11:00 to 11:05, keep the six distinct.
        row.startDate = row.startDate.addingSeconds(60.0 * events.size());
        events.push_back(row);
    }
    openAndDescribe();
    for (const Case& c : cases) {
        MenuBarEventRowView* view = row(QString::fromLatin1(c.id));
        ASSERT_NE(view, nullptr) << c.id;
        MenuBarJoinPill* pill = view->joinPill();
        ASSERT_EQ(pill != nullptr, !c.label.isEmpty()) << c.id;
        if (!pill) continue;
        EXPECT_EQ(pill->accessibleName(), c.label) << c.id;
        if (!menu->isOpen()) menu->open();
        openedLinks.clear();
        calls.clear();
        // A click on the pill closes the panel and joins; the row's own handler never runs.
        QTest::mouseClick(pill, Qt::LeftButton, {}, pill->rect().center());
        EXPECT_FALSE(menu->isOpen()) << c.id;
        // The link opens on a turn after the click, not inside it.
        QApplication::processEvents();
        ASSERT_EQ(openedLinks.size(), 1) << c.id;
        EXPECT_EQ(openedLinks.constFirst().toString().toStdString(), c.opens.toStdString()) << c.id;
        // Opening an event has a delayed part, so the clock moves well past it before calls is
        // checked. Had the row's handler run, "front" would be in the list.
        clock->advance(std::chrono::seconds(1));
        EXPECT_TRUE(calls.isEmpty()) << c.id << ": " << calls.join(u',').toStdString();
    }
}

TEST_F(MenuBarMenuTest, BeforeTheStoreOpensOnlyTheStartingNoteAndTheFixedCommandsShow) {
    storeOpen = false;
    events = {event("a", "Standup", 0.5)};
    make();
    // The event given above is not shown, and the focus row stays away too, although the menu has
    // a timer.
    EXPECT_EQ(openAndDescribe(),
              (QStringList{"quick add", "separator", "note:Starting Orvu\u2026", "separator", "action:Orvu",
                           "action:Settings…", "separator", "action:Quit Orvu"}));
    EXPECT_FALSE(menu->quickAddView()->isStoreReady());
    // Opening the panel before there is a store does not count as a day of use; the opening
    // further down does.
    EXPECT_EQ(activeDays, 0);
    menu->close();

    // The menu asks for the store again at each opening, so the same menu recovers without being
    // rebuilt.
    storeOpen = true;
    EXPECT_TRUE(openAndDescribe().contains(QStringLiteral("event:10:30, Standup")));
    EXPECT_TRUE(menu->quickAddView()->isStoreReady());
    EXPECT_EQ(activeDays, 1);
}

TEST_F(MenuBarMenuTest, TheTickFollowsTheStatusTextAndRebuildsTheFocusRowOnlyWhenItsKindChanges) {
    events = {event("a", "Standup", 0.5)};
    timer.start();
    make();
    openAndDescribe();
    MenuBarFocusView* running = menu->focusView();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(menu->headerView()->title(), QStringLiteral("Upcoming"));

    // Running: the time and progress move in place, one label update a tick.
    clock->advance(std::chrono::seconds(750));
    // The same object as before: a tick updates the row in place, which keeps its buttons alive
    // under the mouse.
    EXPECT_EQ(menu->focusView(), running);
    // Half of the 25 minutes is gone: 1500 - 750 = 750 s, which reads 12:30 and gives a progress
    // of exactly 0.5.
    EXPECT_EQ(running->time(), QStringLiteral("12:30"));
    EXPECT_EQ(running->progressBar()->progress(), 0.5);
    // Dividing two durations gives a plain count of ticks. Opening the panel adds none, or the
    // number would be higher.
    EXPECT_EQ(labelUpdates, int(std::chrono::seconds(750) / MenuBarMenu::kTickInterval));

    // Paused from the row: a new row by the next tick, the header takes the status text back once idle.
    MenuBarFlatButton* toggle = running->buttons().at(1);
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Pause"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.timeRemaining(), 750);
    EXPECT_TRUE(menu->isOpen());
    // Compared by address alone; from here on the old row is not used, since the rebuild may have
    // removed it.
    ASSERT_NE(menu->focusView(), running);
    EXPECT_EQ(menu->focusView()->buttons().at(1)->accessibleName(), QStringLiteral("Start"));
    // A timer paused part-way still holds the tray's text, so the countdown stays out of the
    // header until the timer is stopped.
    EXPECT_EQ(menu->headerView()->title(), QStringLiteral("Upcoming"));

    timer.stop();
    status = QStringLiteral("in 29m");
    // Neither the stop nor the new status is announced to the menu here; it finds both when it
    // ticks.
    clock->advance(MenuBarMenu::kTickInterval);
    EXPECT_EQ(menu->headerView()->title(), QStringLiteral("Upcoming in 29m"));
    EXPECT_EQ(menu->focusView()->height(), MenuBarFocusView::kIdleHeight);

    // Closed: no tick runs.
    menu->close();
    EXPECT_FALSE(menu->isTicking());
    const int before = labelUpdates;
    clock->advance(std::chrono::seconds(5));
    EXPECT_EQ(labelUpdates, before);
}

TEST_F(MenuBarMenuTest, KeysMoveTheHighlightChooseRowsAndRunTheFixedCommands) {
    events = {event("a", "Standup", 0.5), event("b", "Review", 1)};
    make(false);
    openAndDescribe();
    QWidget* panel = menu->panel();
    // Two events and three fixed commands. The quick-add row, headers and separators are not
    // items, so the arrows pass over them.
    ASSERT_EQ(menu->items().size(), 5u);

    // The arrows reach the panel from the quick-add field too.
    QTest::keyClick(menu->quickAddView()->field(), Qt::Key_Down);
    // With nothing highlighted, Down takes the first item. Up from there wraps to the last, Down
    // wraps back to the first, and one more Down reaches the second.
    EXPECT_EQ(menu->highlightedItem(), menu->items().at(0));
    QTest::keyClick(panel, Qt::Key_Up);
    EXPECT_EQ(menu->highlightedItem(), menu->items().back());
    QTest::keyClick(panel, Qt::Key_Down);
    QTest::keyClick(panel, Qt::Key_Down);
    EXPECT_EQ(menu->highlightedItem(), menu->items().at(1));
    EXPECT_TRUE(menu->items().at(1)->rowView()->isHighlighted());
    EXPECT_FALSE(menu->items().at(0)->rowView()->isHighlighted());

    // Return opens the highlighted event: the window first, the event 0.3 s later.
    QVariantMap posted;
    int posts = 0;
    const NotificationCenter::Token token =
        center.addObserver(AppNotificationNames::openEventInApp, [&](const Notification& n) {
            posted = n.userInfo;
            ++posts;
        });
    QTest::keyClick(panel, Qt::Key_Return);
    EXPECT_FALSE(menu->isOpen());
    // Checked without running the event loop: a key acts at once, unlike a click, whose handler
    // waits for the next turn.
    EXPECT_EQ(calls, QStringList{"front"});
    // 299 ms and then 1 ms mark the delay from both sides: nothing is posted early, and the post
    // comes at 300 ms exactly.
    clock->advance(std::chrono::milliseconds(299));
    EXPECT_EQ(posts, 0);
    clock->advance(std::chrono::milliseconds(1));
    ASSERT_EQ(posts, 1);
    EXPECT_EQ(posted.value(AppNotificationNames::eventIDKey).toString(), QStringLiteral("b"));
    // The start date goes along with the ID, so the receiver learns the event's day as well.
    EXPECT_EQ(posted.value(AppNotificationNames::dateKey).value<Date>(), events[1].startDate);

    // The fixed commands' keys, also while the quick-add field has the keyboard.
    const struct {
        QKeySequence key;
        const char* call;
    } commands[] = {{QKeySequence(Qt::CTRL | Qt::Key_0), "front"},
                    {QKeySequence(Qt::CTRL | Qt::Key_Comma), "settings"},
                    {QKeySequence(Qt::CTRL | Qt::Key_Q), "quit"}};
    for (const auto& command : commands) {
        // Each command closes the panel, so it is opened again for the next one.
        openAndDescribe();
        calls.clear();
        QTest::keySequence(menu->quickAddView()->field(), command.key);
        EXPECT_EQ(calls, QStringList{QString::fromLatin1(command.call)}) << command.call;
        EXPECT_FALSE(menu->isOpen()) << command.call;
    }

    openAndDescribe();
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(MenuBarMenuTest, AClickOnARowClosesThePanelBeforeItsEventOpens) {
    events = {event("a", "Standup", 0.5)};
    make(false);
    openAndDescribe();
    MenuBarEventRowView* view = row(QStringLiteral("a"));
    ASSERT_NE(view, nullptr);
    // Pressed inside and released outside: nothing.
    QTest::mousePress(view, Qt::LeftButton, {}, view->rect().center());
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() + 10));
    QApplication::processEvents();
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(calls.isEmpty());

    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    // The order that matters: the panel is already gone when the handler brings the main window
    // forward.
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(calls.isEmpty());  // the handler waits for the next turn
    QApplication::processEvents();
    EXPECT_EQ(calls, QStringList{"front"});
}

TEST_F(MenuBarMenuTest, TheMouseHighlightsTheRowUnderItAndThePanelDrawsInTheGivenScheme) {
    events = {event("a", "Standup", 0.5), event("b", "Review", 1)};
    make(false);
    openAndDescribe();
    EXPECT_EQ(menu->panel()->scheme(), ColorScheme::light);
    MenuBarEventRowView* second = row(QStringLiteral("b"));
    QTest::mouseMove(second, second->rect().center());
    QApplication::processEvents();
    // The row's view and its item are separate objects; item() leads from the widget under the
    // mouse to what the menu highlights.
    EXPECT_EQ(menu->highlightedItem(), second->item());
    // Closing clears every highlight.
    menu->close();
    EXPECT_EQ(menu->highlightedItem(), nullptr);
}

// A switch of the appearance while the panel shows (the desktop's scheme
// under "Auto"): the panel and its quick-add row take it at the next tick,
// both ways, as their pixels show.
TEST_F(MenuBarMenuTest, AnOpenPanelTakesANewSchemeAtItsNextTick) {
    events = {event("a", "Standup", 0.5)};
    make(false);
    openAndDescribe();
    // Samples the panel's own background, three pixels from the right edge at half height.
    // QColor's lightness runs from 0 to 255, so 128 is the middle.
    const auto backgroundIsDark = [this] {
        const QImage image = menu->panel()->grab().toImage();
        return QColor(image.pixel(image.width() - 3, image.height() / 2)).lightness() < 128;
    };
    ASSERT_EQ(menu->panel()->scheme(), ColorScheme::light);
    ASSERT_FALSE(backgroundIsDark());
    // Dark first and then light again, so that a change taken up in one direction alone would
    // fail.
    for (const ColorScheme next : {ColorScheme::dark, ColorScheme::light}) {
        // Nothing is signalled: the panel learns of the change by asking its colorScheme hook at
        // the tick.
        scheme = next;
        clock->advance(MenuBarMenu::kTickInterval);
        EXPECT_EQ(menu->panel()->scheme(), next);
        EXPECT_EQ(menu->quickAddView()->theme().scheme, next);
        EXPECT_EQ(backgroundIsDark(), next == ColorScheme::dark);
    }
}

// A window of this kind lacks the Qt::Popup flag, so Qt does not close it on a click elsewhere.
// The panel has to close itself once another window becomes active, and its ticking has to end
// with it.
TEST_F(MenuBarMenuTest, ACompositorPlacedPanelClosesWhenItLosesActivation) {
    MenuBarMenu::Environment environment;
    environment.clock = clock;
    environment.colorScheme = [] { return ColorScheme::dark; };
    environment.windowKind = int(MenuBarPanelWindow::Kind::window);
    // There is no store and most hooks are unset, so the menu must open without them.
    MenuBarMenu panel([] { return std::shared_ptr<ModelContainer>(); }, std::move(environment));
    panel.open();
    // The panel has to be active first, otherwise there would be no activation to lose.
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.panel()));
    EXPECT_EQ(panel.panel()->scheme(), ColorScheme::dark);
    EXPECT_FALSE(panel.panel()->windowFlags().testFlag(Qt::Popup));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(panel.isTicking());
}

// Joins both halves: the manager reads the real store, and the menu takes its events, status text
// and label updates from that manager, both on one clock.
TEST_F(MenuBarMenuTest, ThePanelShowsWhatTheMenuBarModelReadFromTheStore) {
    const QString account = QStringLiteral("me@example.com");
    addCalendar(QStringLiteral("work"), account);
    addEvent(QStringLiteral("standup"), QStringLiteral("work"), QStringLiteral("Standup"),
             now.addingSeconds(1800), now.addingSeconds(3600),
             {.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij")});
    addEvent(QStringLiteral("review"), QStringLiteral("work"), QStringLiteral("Review"),
             now.addingSeconds(23 * 3600), now.addingSeconds(24 * 3600));
    // No build function is set, so the manager's own reading of the store is used in place of a
    // scripted one.
    MenuBarManager::Environment model;
    model.clock = clock;
    model.defaults = UserDefaults::inMemory();
    model.notifications = &center;
    model.calendar = calendar;
    // Declared before the panel, whose hooks refer to it, so it is destroyed after the panel.
    MenuBarManager manager(std::move(model));
    manager.configure(container);
    clock->advance(MenuBarManager::kSettleDelay);
    // Waits for the events as well as for the end of the refresh, so that the panel does not open
    // on an empty list.
    ASSERT_TRUE(
        test::spinUntil([&] { return !manager.isRefreshInFlight() && !manager.panelEvents().empty(); }));
    // Counted from 10:00:00.075, after the model's pause: whole minutes toward zero.

    MenuBarMenu::Environment environment;
    environment.clock = clock;
    environment.notifications = &center;
    environment.calendar = calendar;
    environment.timeDisplayMode = [] { return TimeDisplayMode::twentyFourHour; };
    environment.panelEvents = [&manager] { return manager.panelEvents(); };
    environment.statusText = [&manager] { return manager.statusText(); };
    environment.updateLabel = [&manager](Date at) { manager.updateLabel(at); };
    environment.windowKind = int(MenuBarPanelWindow::Kind::popup);
    MenuBarMenu panel([this] { return container; }, std::move(environment));
    panel.open();
    QApplication::processEvents();
    // The event starts 1800 s after 10:00, and the 0.075 s pause leaves 1799.925 s, or 29 whole
    // minutes. "+join" marks the pill that the event's conference link gave it.
    EXPECT_EQ(describe(*panel.panel()).mid(2, 5),
              (QStringList{"header:Upcoming in 29m", "event:10:30, Standup +join", "separator",
                           "header:Tomorrow", "event:9:00, Review"}));
    // The label moves with the clock, and the open panel's header with it.
    clock->setNow(now.addingSeconds(600));
    // setNow() moves the time and this tick makes the menu act on it: it updates the manager's
    // label, then shows the new text in its header. A little under 1200 s remain, so it reads 19
    // minutes.
    clock->advance(MenuBarMenu::kTickInterval);
    EXPECT_EQ(panel.headerView()->title(), QStringLiteral("Upcoming in 19m"));
    panel.close();
}

}  // namespace
}  // namespace orvu
