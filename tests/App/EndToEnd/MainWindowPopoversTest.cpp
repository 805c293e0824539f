// The main window's popovers over real stores: the demo store for the card
// a tile click opens, Escape's order and the demo availability search; the
// app's store in a temp dir with the fake Google on 127.0.0.1 for free/busy,
// the context menu's block sheet and the card's answer.
#include <gtest/gtest.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/AllDayBandRoutes.h"
#include "orvu_Calendar/MainWindow/BlockEventSheet.h"
#include "orvu_Calendar/MainWindow/BlockSheetPresenter.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/GridEventClickOpener.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"
#include "orvu_Calendar/Popovers/AvailabilitySheet.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Where a grid's element of `id` and `kind` is, in the view's coordinates.
std::optional<QPointF> centreOf(const WeekSceneView& view, const QString& id, GridElementKind kind) {
    // Both id and kind have to match, and the first match in scene order wins, so an event drawn
    // as several elements of one kind gives the centre of its first piece.
    for (const GridElement& element : view.scene().elements)
        if (element.id == id && element.kind == kind) return element.frame.center();
    // An empty result is an ordinary answer: tileOf polls until it goes away, while tests that
    // dereference at once took the id from the same scene.
    return std::nullopt;
}

using test::clickAt;
using test::clickEventAt;

// A right-click: the button's press and the context-menu request Qt makes of it.
void rightClick(QWidget& view, QPointF at) {
    // sendEvent hands the event straight to the widget, past the window layer that would turn a
    // right press into a context-menu request, so that request has to be sent by hand between
    // press and release.
    QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at.toPoint(), view.mapToGlobal(at.toPoint()));
    QApplication::sendEvent(&view, &menu);
    // The last button argument is the state after the event: RightButton during the press,
    // NoButton here because nothing is held any more.
    QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
}

// The key press as the desktop delivers it: to the focus widget, else the active window.
void press(Qt::Key key) {
    // A failed ASSERT in this helper returns from the helper only, so the calling test runs on
    // after it and reports its own expectations too.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(first, nullptr);
    QTest::keyClick(first, key);
}

// A null host, or a card with neither label, gives an empty string, so a missing card shows up as
// a title mismatch and not as a crash.
QString cardTitle(PopoverHost* host) {
    // The event's detail card, or the window's small stand-in card.
    auto* title = host ? host->findChild<QLabel*>(QStringLiteral("eventDetailTitle")) : nullptr;
    if (!title && host) title = host->findChild<QLabel*>(QStringLiteral("eventCardTitle"));
    return title ? title->text() : QString();
}

// Compares the full action text and looks at one menu level only; for a submenu, pass the action's
// own menu(), as the block test does with "Team".
QAction* actionNamed(QMenu& menu, const QString& title) {
    for (QAction* action : menu.actions())
        if (action->text() == title) return action;
    return nullptr;
}

// The window is built on first use, after SetUp has fixed the time zone, so the demo week is laid
// out in the demo calendar's zone wherever the test runs.
class MainWindowPopoversDemoTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override {
        // The window goes before the zone override is lifted, so its teardown still sees the zone
        // it was built in.
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // Later calls return the same window. `shown` is null until the first call, so a test calls
    // this before it reads the clock, the defaults or the context.
    MainWindow& window() {
        if (!shown) shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
        return *shown->window;
    }
    // Dereferences the week page without a check, so it is for use while the week is the page on
    // show.
    WeekView& week() { return *window().contentHost()->weekView(); }
    // The stored events with a tile of `kind` in `view`, in scene order.
    std::vector<std::shared_ptr<Event>> eventsWithTiles(const WeekSceneView& view, GridElementKind kind) {
        // Elements whose id resolves to no stored event are skipped, and an event with two tiles
        // of the kind is listed twice. Reads the context through `shown`, so the window must
        // exist.
        std::vector<std::shared_ptr<Event>> out;
        for (const GridElement& element : view.scene().elements)
            if (element.kind == kind)
                if (auto event = CalendarEventSource(element.id).resolve(*shown->context))
                    out.push_back(event);
        return out;
    }

    std::unique_ptr<test::DemoWindow> shown;
};

// The cards are not closed between cases, so each click after the first also checks that a new
// card takes the place of the one before it.
TEST_F(MainWindowPopoversDemoTest, ATileClickOpensItsEventsCardOneAtATimeAndEmptyGridOpensNothing) {
    MainWindow& main = window();
    ASSERT_NE(main.popovers(), nullptr);
    MainWindowPopovers& popovers = *main.popovers();
    WeekTimedGridView& timed = *week().timedGrid();
    WeekAllDayView& allDay = *week().allDayRow();
    const auto timedEvents = eventsWithTiles(timed, GridElementKind::timedTile);
    const auto allDayEvents = eventsWithTiles(allDay, GridElementKind::allDayPill);
    ASSERT_GE(timedEvents.size(), 2u);
    ASSERT_FALSE(allDayEvents.empty());

    // Holds the view by its base class so that the timed grid and the all-day row go through the
    // same checks.
    struct Case {
        WeekSceneView* view;
        std::shared_ptr<Event> event;
        GridElementKind kind;
    };
    // The second case replaces a card opened from the same view, the third one opened from another
    // view.
    const Case cases[] = {{&timed, timedEvents[0], GridElementKind::timedTile},
                          {&timed, timedEvents[1], GridElementKind::timedTile},
                          {&allDay, allDayEvents[0], GridElementKind::allDayPill}};
    for (const Case& c : cases) {
        // Looked up just before each click, so the point comes from the scene as it stands after
        // the previous selection.
        const auto at = centreOf(*c.view, c.event->id(), c.kind);
        ASSERT_TRUE(at) << c.event->title().toStdString();
        clickEventAt(*c.view, *at, *shown->clock);
        PopoverHost* card = popovers.eventCard();
        ASSERT_NE(card, nullptr) << c.event->title().toStdString();
        ASSERT_NE(card->content(), nullptr);
        EXPECT_EQ(card->content()->objectName(), QStringLiteral("eventDetailPopover"))
            << "the event's detail card";
        EXPECT_EQ(cardTitle(card), c.event->title());
        // Comparing with a one-element list checks count and identity together: an earlier card
        // left open would make the list longer.
        EXPECT_EQ(popovers.registry().openPopovers(), std::vector<PopoverHost*>{card})
            << "one card at a time";
        EXPECT_EQ(popovers.eventCardController()->source().id(), c.event->id());
        EXPECT_EQ(week().selectedEventID(), std::optional<QString>(c.event->id())) << "the click selects it";
        // The card sits beside the tile: its arrow on the leading edge unless the screen flipped it.
        EXPECT_TRUE(card->placement().arrowEdge == PopoverEdge::leading ||
                    card->placement().arrowEdge == PopoverEdge::trailing);
    }

    // Empty grid: the open card stays the only one and nothing new opens.
    EventPopoverController* controller = popovers.eventCardController();
    // A point 3 pixels from the right edge and 2 below the top, such as (697, 2) in a grid 700
    // wide. The next line checks that no event tile lies there, as the demo data could put one
    // there.
    QPointF empty(timed.width() - 3, 2);
    ASSERT_FALSE(timed.elementAt(empty) && GridEventClickOpener::isEventTile(timed.elementAt(empty)->kind));
    clickAt(timed, empty);
    // The same controller pointer shows that the card was left alone, not closed and opened again.
    EXPECT_EQ(popovers.eventCardController(), controller);
    EXPECT_EQ(popovers.registry().openPopovers().size(), 1u);

    // The day page that replaces the week takes clicks too.
    main.model().setViewMode(CalendarViewMode::day);
    // Declared outside the polling lambda so that the events found by the last poll are still
    // there once the wait ends.
    std::vector<std::shared_ptr<Event>> dayEvents;
    // The day page may not exist, or may have no tiles yet, right after the mode changes; the
    // lambda counts both as "not yet".
    ASSERT_TRUE(test::spinUntil([&] {
        DayView* day = main.contentHost()->dayView();
        dayEvents = day ? eventsWithTiles(*day->timedGrid(), GridElementKind::timedTile)
                        : std::vector<std::shared_ptr<Event>>{};
        return !dayEvents.empty();
    }));
    WeekTimedGridView& dayGrid = *main.contentHost()->dayView()->timedGrid();
    clickEventAt(dayGrid, *centreOf(dayGrid, dayEvents.front()->id(), GridElementKind::timedTile),
                 *shown->clock);
    ASSERT_NE(popovers.eventCard(), nullptr);
    EXPECT_EQ(popovers.eventCardController()->source().id(), dayEvents.front()->id());
    // Still one popover: the card opened over the week page has not stayed open beside the day's
    // card.
    EXPECT_EQ(popovers.registry().openPopovers().size(), 1u);
}

TEST_F(MainWindowPopoversDemoTest, WithTheInspectorEditorOnAClickHandsTheEventToTheInspector) {
    MainWindow& main = window();
    // Written after the window is built, so the click has to go by the changed setting and not by
    // the one the window started with.
    shown->defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    WeekTimedGridView& timed = *week().timedGrid();
    const auto events = eventsWithTiles(timed, GridElementKind::timedTile);
    ASSERT_FALSE(events.empty());
    clickAt(timed, *centreOf(timed, events.front()->id(), GridElementKind::timedTile));
    EXPECT_EQ(main.popovers()->eventCard(), nullptr);
    EXPECT_TRUE(main.model().rightSidebar().isInspecting());
}

TEST_F(MainWindowPopoversDemoTest, EscapeClosesTheOpenCardBeforeTheGoToDatePanel) {
    MainWindow& main = window();
    // The monitor needs the window's registry to know which popovers are open, and as a filter on
    // the application it sees the key before the widget that would receive it.
    ShortcutKeyMonitor monitor(shown->center);
    monitor.setPopoverRegistry(&main.popovers()->registry());
    qApp->installEventFilter(&monitor);
    // The panel is opened before the card, so both are open when Escape is pressed and the order
    // of closing can be told apart.
    main.model().setShowGoToDate(true);
    QApplication::processEvents();
    WeekTimedGridView& timed = *week().timedGrid();
    const auto events = eventsWithTiles(timed, GridElementKind::timedTile);
    ASSERT_FALSE(events.empty());
    clickEventAt(timed, *centreOf(timed, events.front()->id(), GridElementKind::timedTile), *shown->clock);
    ASSERT_NE(main.popovers()->eventCard(), nullptr);

    press(Qt::Key_Escape);
    EXPECT_EQ(main.popovers()->eventCard(), nullptr) << "the card closes first";
    EXPECT_TRUE(main.model().showGoToDate()) << "and Escape goes no further";
    // With no popover left, the same key now reaches the panel.
    press(Qt::Key_Escape);
    EXPECT_FALSE(main.model().showGoToDate());
    // The monitor is a local of this test, so it is unhooked before it goes out of scope.
    qApp->removeEventFilter(&monitor);
}

TEST_F(MainWindowPopoversDemoTest, TheDemoAvailabilitySheetFindsFreeSlotsInTheStoredWeek) {
    MainWindow& main = window();
    main.model().setShowAvailabilitySheet(true);
    AvailabilitySheet* sheet = main.overlays()->availabilitySheet();
    ASSERT_NE(sheet, nullptr);
    // The search finishes later, so the results are read only once isLoading() has turned false.
    sheet->generateButton()->click();
    ASSERT_TRUE(test::spinUntil([sheet] { return !sheet->isLoading(); }));
    EXPECT_FALSE(sheet->errorMessage()) << sheet->errorMessage().value_or(QString()).toStdString();
    EXPECT_FALSE(sheet->freeSlots().empty());
    EXPECT_FALSE(sheet->rawText().isEmpty());
}

TEST_F(MainWindowPopoversDemoTest, FindATimeOnTheStandInCardShowsTheDemoFreeBusyOfTheGuests) {
    MainWindow& main = window();
    // The detail card leaves finding a time to the editor; the stand-in card
    // a window shows without a card factory offers it.
    main.setEventCardFactory({});
    WeekTimedGridView& timed = *week().timedGrid();
    // The loop does not stop at a match, so the last tile with guests wins: of A with guests, B
    // without and C with guests, it picks C.
    std::shared_ptr<Event> meeting;
    for (const auto& event : eventsWithTiles(timed, GridElementKind::timedTile))
        if (!event->attendees().isEmpty()) meeting = event;
    ASSERT_NE(meeting, nullptr);
    clickEventAt(timed, *centreOf(timed, meeting->id(), GridElementKind::timedTile), *shown->clock);
    PopoverHost* card = main.popovers()->eventCard();
    ASSERT_NE(card, nullptr);
    auto* find = card->findChild<QPushButton*>(QStringLiteral("eventCardFindATime"));
    ASSERT_NE(find, nullptr);
    find->click();
    // The button swaps one popover for the other. From here on the test leaves `card` and `find`
    // alone, since the card they belong to has closed.
    EXPECT_EQ(main.popovers()->eventCard(), nullptr);
    PopoverHost* host = main.popovers()->availabilityPopover();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isOpen());
    EXPECT_EQ(main.popovers()->registry().openPopovers(), std::vector<PopoverHost*>{host});
    auto* lanes = qobject_cast<AvailabilityPopover*>(host->content());
    ASSERT_NE(lanes, nullptr);
    ASSERT_TRUE(test::spinUntil([lanes] { return !lanes->isLoading(); }));
    EXPECT_FALSE(lanes->errorMessage()) << lanes->errorMessage().value_or(QString()).toStdString();
    EXPECT_GE(lanes->lanes().size(), 2u);

    // A picked slot closes the popover and moves the meeting through the window's actions.
    const auto chips = lanes->suggestionChips();
    // Chips and suggestions run in parallel, so an index found in one list is used in the other.
    ASSERT_EQ(chips.size(), qsizetype(lanes->suggestions().size()));
    // Picking the meeting's own time would let the final check pass without any move, so a
    // different suggestion is needed; a negative index means there is none.
    const qsizetype pick = test::firstOtherSuggestion(*lanes);
    ASSERT_GE(pick, 0) << "no suggestion other than the meeting's own time";
    // The start is copied before the click, because the click closes the popover that holds the
    // suggestions.
    const Date start = lanes->suggestions()[std::size_t(pick)].start;
    // The QPointer turns null if the host is destroyed, so the check accepts a popover that is
    // closed and one that is already deleted.
    const QPointer<PopoverHost> picked(host);
    chips[pick]->click();
    EXPECT_TRUE(!picked || !picked->isOpen());
    // Resolved again by id, so the new start is read from the event the context holds for that id.
    const auto moved = CalendarEventSource(meeting->id()).resolve(*shown->context);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->startDate(), start);
}

// A connected window over the app's store, Google being the fake on loopback.
// A working location's card is the window's card, not the band's small one.
TEST_F(MainWindowPopoversDemoTest, ALocationChipsCardIsTheWindowsCard) {
    MainWindow& main = window();
    QStringList shownIDs;
    // The factory records each id it is asked for and marks its label with an object name, so the
    // test can tell this card from the band's own.
    main.setEventCardFactory([&](const EventPopoverContentInputs& inputs) -> QWidget* {
        shownIDs << inputs.event->id();
        auto* card = new QLabel(inputs.event->title());
        card->setObjectName(QStringLiteral("windowsCard"));
        return card;
    });
    WeekLocationView& row = *week().locationRow();
    ASSERT_TRUE(row.isVisible());
    // Takes the first location event that has an element in the row; events without one leave
    // `chip` empty and the search goes on.
    std::optional<GridElement> chip;
    for (const auto& day : week().bandRoutes()->inputs().locationsByDay)
        for (const CalendarRenderEvent& event : day)
            if (!chip) chip = row.scene().element(event.id);
    ASSERT_TRUE(chip) << "the demo week shows a working location";

    clickAt(row, chip->frame.center());
    // Comparing the whole list checks that the factory ran exactly once and for the clicked chip.
    ASSERT_EQ(shownIDs, QStringList{chip->id});
    // The card comes from the band's own presenter, not from the window's popovers; only its
    // content is made by the window's factory.
    PopoverHost* card = week().bandRoutes()->presenter().popover();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isOpen());
    EXPECT_NE(card->findChild<QLabel*>(QStringLiteral("windowsCard")), nullptr);
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("eventCardTitle")), nullptr) << "not the small card";
}

class MainWindowPopoversStoreTest : public test::MainWindowStoreTest {
protected:
    void TearDown() override {
        // The window works on the base fixture's container and context, so it has to go before the
        // base tears them down.
        window.reset();
        QApplication::setActiveWindow(nullptr);
        MainWindowStoreTest::TearDown();
    }

    // Fills the environment completely before it is moved into the window, then opens the window
    // on the store. Tests that need an event store it first, so it is there when the window opens.
    MainWindow& makeWindow() {
        MainWindow::Environment environment = test::quietWindowEnvironment(
            clock, m_defaults, center, delegate, clipboard, {QStringLiteral("a@x"), QStringLiteral("b@y")});
        // Ignores the repository it is given and builds the service on the fixture's tokens and
        // transport, with the fake server's origin in place of Google's.
        environment.makeFreeBusy = [this](const std::shared_ptr<CalendarRepository>&) {
            return std::make_shared<FreeBusyService>(
                tokens, transport, GoogleRequestTimeoutPolicy::foreground,
                GoogleRestRequester::Environment{clock, limiter, google.origin(), true});
        };
        window = std::make_unique<MainWindow>(std::move(environment));
        test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
        return *window;
    }

    // The point of the event's timed tile once the week grid shows it.
    QPointF tileOf(const Event& event) {
        // Waits for the tile and for the calendars, since the tests click right after this and the
        // menus and actions need the calendars loaded.
        WeekTimedGridView* timed = nullptr;
        std::optional<QPointF> at;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a point. On a timeout the failure is recorded and (0, 0) comes back.
        EXPECT_TRUE(test::spinUntil([&] {
            WeekView* week = window->contentHost()->weekView();
            timed = week ? week->timedGrid() : nullptr;
            at = timed ? centreOf(*timed, event.id(), GridElementKind::timedTile) : std::nullopt;
            return at.has_value() && !window->model().allCalendars().empty();
        }));
        return at.value_or(QPointF());
    }
    WeekTimedGridView& timedGrid() { return *window->contentHost()->weekView()->timedGrid(); }

    // For waits that depend on the fake server's replies or on work timed by the test clock; each
    // call builds a driver on the repository's sync actor, so the repository must exist.
    void settle(const std::function<bool()>& done) {
        test::SyncDriver driver(clock, transport, repository->syncActor());
        driver.settle(done);
    }

    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    // Declared last, so it is destroyed before the delegate and the clipboard that its environment
    // was built with.
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowPopoversStoreTest, TheSheetOfAConnectedWindowAsksGoogleFreeBusyForEachAccount) {
    test::FakeGoogleFreeBusy freeBusy(google);
    freeBusy.addBusy("work", "2027-04-02T08:00:00Z", "2027-04-02T10:00:00Z");  // Friday 10:00 to 12:00
    MainWindow& main = makeWindow();
    // The sheet asks for the calendars of each account, so they must be loaded before it opens.
    ASSERT_TRUE(test::spinUntil([&] { return !main.model().allCalendars().empty(); }));
    main.model().setShowAvailabilitySheet(true);
    AvailabilitySheet* sheet = main.overlays()->availabilitySheet();
    ASSERT_NE(sheet, nullptr);
    sheet->generateButton()->click();
    settle([sheet] { return !sheet->isLoading(); });

    EXPECT_FALSE(sheet->errorMessage()) << sheet->errorMessage().value_or(QString()).toStdString();
    const auto requests = freeBusy.requestedCalendarLists();
    // Three calendars make two queries: "team" and "work" share an account and go out together,
    // "home" goes alone.
    ASSERT_EQ(requests.size(), 2u) << "one query per account";
    EXPECT_EQ(requests[0], (std::vector<std::string>{"team", "work"}));
    EXPECT_EQ(requests[1], (std::vector<std::string>{"home"}));
    ASSERT_FALSE(sheet->freeSlots().empty());
    // The same instants as the busy time given in UTC above: 08:00Z is 10:00 at +02:00, and 10:00Z
    // is 12:00.
    const Date busyStart = at("2027-04-02T10:00:00+02:00");
    const Date busyEnd = at("2027-04-02T12:00:00+02:00");
    // Two ranges overlap when each starts before the other ends. A slot from 09:00 to 10:00 only
    // touches the busy time, as 10:00 < 10:00 is false, and passes; one from 09:30 to 10:30 fails.
    for (const auto& slot : sheet->freeSlots())
        EXPECT_FALSE(slot.start < busyEnd && busyStart < slot.end) << "a free slot inside the busy time";
}

TEST_F(MainWindowPopoversStoreTest, RightClickBlockOnCalendarThenReturnInTheSheetLandsOneCopy) {
    const auto event = storeEvent(QStringLiteral("e1"), QStringLiteral("work"), QStringLiteral("Review"),
                                  at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:00:00+02:00"));
    MainWindow& main = makeWindow();
    const QPointF tile = tileOf(*event);
    rightClick(timedGrid(), tile);
    QMenu* menu = main.popovers()->contextMenu();
    ASSERT_NE(menu, nullptr);
    QAction* block = actionNamed(*menu, QStringLiteral("Block on calendar"));
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->menu(), nullptr);
    QAction* team = actionNamed(*block->menu(), QStringLiteral("Team"));
    ASSERT_NE(team, nullptr);
    // trigger() runs the action without a click on the menu, which therefore stays open and is
    // closed by hand.
    team->trigger();
    menu->close();

    BlockEventSheet* sheet = main.blockSheet()->sheet();
    ASSERT_NE(sheet, nullptr);
    QWidget* focus = QApplication::focusWidget();
    // Return goes to the focused widget only if that is inside the sheet; with no focus, or focus
    // elsewhere in the window, it goes to the sheet itself.
    QTest::keyClick(focus && sheet->isAncestorOf(focus) ? focus : sheet, Qt::Key_Return);
    EXPECT_EQ(main.blockSheet()->sheet(), nullptr);
    const auto copies = eventsOf(QStringLiteral("team"));
    // Exactly one copy, in the chosen calendar, with the original's start but the title "Busy" in
    // place of "Review"; the untouched "home" calendar shows that nothing else was written.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front()->startDate(), event->startDate());
    EXPECT_EQ(copies.front()->title(), QStringLiteral("Busy"));
    EXPECT_TRUE(eventsOf(QStringLiteral("home")).empty());
}

TEST_F(MainWindowPopoversStoreTest, ThePluggedCardsAnswerReachesTheRepository) {
    const auto event = storeEvent(QStringLiteral("e1"), QStringLiteral("work"), QStringLiteral("Review"),
                                  at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:00:00+02:00"));
    // The order matters: a@x, an account of this window, is second, and the check on guests[1]
    // below relies on it.
    event->setAttendees(
        {EventAttendee(QStringLiteral("boss@corp.com"), {}, {}, QStringLiteral("accepted"), true, {}, {}, {}),
         EventAttendee(QStringLiteral("a@x"), {}, {}, QStringLiteral("needsAction"), {}, {}, {}, true)});
    mainContext->save();
    MainWindow& main = makeWindow();
    // Keeps a copy of the inputs, so the test can call the card's callbacks itself without a real
    // card's buttons.
    std::optional<EventPopoverContentInputs> shownInputs;
    main.setEventCardFactory([&](const EventPopoverContentInputs& inputs) -> QWidget* {
        shownInputs = inputs;
        return new QLabel(inputs.event->title());
    });
    clickEventAt(timedGrid(), tileOf(*event), *clock);
    ASSERT_TRUE(shownInputs);
    ASSERT_NE(main.popovers()->eventCard(), nullptr);
    EXPECT_EQ(shownInputs->event->id(), event->id());
    // Calls what an answer button would call; the popover has to close without the plugged label
    // doing anything.
    shownInputs->onRSVP(QStringLiteral("tentative"), RecurrentScope::thisEvent);

    EXPECT_EQ(main.popovers()->eventCard(), nullptr) << "an answer closes the card";
    const auto answered = stored(event->id());
    ASSERT_NE(answered, nullptr);
    const auto guests = answered->attendees();
    ASSERT_EQ(guests.size(), 2);
    EXPECT_EQ(guests[1].responseStatus, QStringLiteral("tentative"));
    // The answer is both written to the event and queued: one pending row, with the operation
    // "rsvp", waits to be synced.
    const auto rows = mainContext->fetch<PendingSyncMutation>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->operation(), QStringLiteral("rsvp"));
}

TEST_F(MainWindowPopoversStoreTest, ThePluggedCardsEditAndDeleteGoThroughTheWindowsActions) {
    const auto event = storeEvent(QStringLiteral("e1"), QStringLiteral("work"), QStringLiteral("Standup"),
                                  at("2027-04-02T10:00:00+02:00"), at("2027-04-02T10:30:00+02:00"));
    MainWindow& main = makeWindow();
    std::optional<EventPopoverContentInputs> shownInputs;
    main.setEventCardFactory([&](const EventPopoverContentInputs& inputs) -> QWidget* {
        shownInputs = inputs;
        return new QLabel(inputs.event->title());
    });
    // Taken once and used for both clicks; opening and leaving the editor does not move the event.
    const QPointF tile = tileOf(*event);

    clickEventAt(timedGrid(), tile, *clock);
    ASSERT_TRUE(shownInputs);
    shownInputs->onEdit();
    EXPECT_EQ(main.popovers()->eventCard(), nullptr);
    EXPECT_FALSE(main.model().editorItem()) << "the editor waits for the card to go";
    // The delay runs on the test clock, so the editor cannot open until the clock is advanced;
    // settle then lets the due work run.
    clock->advance(EventPopoverController::kEditDelay);
    settle([&] { return main.model().editorItem().has_value(); });
    ASSERT_TRUE(main.model().editorItem());
    EXPECT_EQ(main.model().editorItem()->event()->id(), event->id());
    // Clears the editor, so the second click starts from the same state as the first.
    main.model().setEditorItem(std::nullopt);

    // Emptied so that the check after the next click proves the factory ran again and did not just
    // leave the old inputs.
    shownInputs.reset();
    clickEventAt(timedGrid(), tile, *clock);
    ASSERT_TRUE(shownInputs);
    shownInputs->onDelete();
    EXPECT_EQ(main.popovers()->eventCard(), nullptr);
    // A delete may remove the row or only mark it as deleted; both count as gone here.
    const auto gone = stored(event->id());
    EXPECT_TRUE(!gone || gone->isDeleted());
}

}  // namespace
}  // namespace orvu
