/*
 * Exercises the popover presenter of a calendar grid and the menu factory beside it, against a
 * real store that holds one event. The fixture hands the presenter its clock, registry, anchor
 * window and actions, then keeps the inputs of the latest event card, so a test can press that
 * card's buttons through the stored callbacks. The presenter tests follow what is shown, which
 * closes run the dismissal and when delayed work runs on the manual clock. The menu tests reuse
 * the fixture and trigger the built entries, with the calls recorded as text in the order they
 * happen.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "orvu_Calendar/ViewData/FocusPlanState.h"
#include "orvu_Calendar/Grids/GridMenuFactory.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using Presented = GridPopoverPresenter::Presented;

// A shown grid window over the real store with one stored event, and a
// presenter whose event cards are labels that keep what they were built from.
class GridPopoverPresenterTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // The shared pointer is kept so that the id and title stay readable after a test has
        // removed the event from the store.
        event = storeEvent(QStringLiteral("g1"), QStringLiteral("work"), QStringLiteral("Standup"),
                           at("2027-04-01T10:00:00+02:00"), at("2027-04-01T10:30:00+02:00"));
        window.resize(400, 300);
        window.show();
        // The clock is shared with the test, which moves time by hand; the registry is passed as a
        // bare pointer and has to outlive the presenter.
        presenter = std::make_unique<GridPopoverPresenter>(clock, &registry);
        presenter->setAnchorView(&window);
        presenter->setContext(
            GridPopoverPresenter::Context{&actions, mainContext.get(), AppTheme::fallback()});
        // Copying the inputs keeps onEdit and onDelete callable after the card has closed or its
        // event is gone, which is how the tests stand in for its buttons.
        presenter->setEventDetailFactory([this](const EventPopoverContentInputs& in) {
            inputs = in;
            return new QLabel(in.event->title());
        });
    }
    void TearDown() override {
        // The presenter goes before the base fixture is torn down, because its context holds a
        // bare pointer to mainContext. A test that has already reset it does no harm, as resetting
        // an empty unique_ptr does nothing.
        presenter.reset();
        MainWindowStoreTest::TearDown();
    }

    // Presents a throwaway label at a fixed 40 by 20 rectangle and answers the host now current.
    // The last argument, the view, is null, so the window given to setAnchorView serves as the
    // anchor.
    PopoverHost* show(Presented presented) {
        presenter->present(new QLabel(QStringLiteral("content")), presented, QRect(10, 10, 40, 20), nullptr);
        return presenter->popover();
    }
    // Removes and saves, so later lookups by id find nothing, while the fixture's own pointer
    // still gives the id to look up.
    void removeEvent() {
        mainContext->remove(event);
        mainContext->save();
    }

    std::shared_ptr<Event> event;
    QWidget window;
    EventActionHandler actions;
    // The window, the actions and the registry are declared ahead of the presenter that points at
    // them, so they are also destroyed after it.
    PopoverRegistry registry;
    std::unique_ptr<GridPopoverPresenter> presenter;
    EventPopoverContentInputs inputs;
};

TEST_F(GridPopoverPresenterTest, ASecondPopoverClosesTheFirstWithoutItsDismissAndIgnoresItsLateClose) {
    // A QPointer turns null if the host is deleted, so the checks below accept both a closed host
    // and one already gone.
    QPointer<PopoverHost> first = show(Presented::task(QStringLiteral("chip-1")));
    ASSERT_TRUE(first && first->isOpen());
    int firstDismissed = 0;
    // The handler is set after showing, and so belongs to the first popover. Replacing that
    // popover must drop the handler without running it.
    presenter->setOnDismiss([&] { ++firstDismissed; });

    QPointer<PopoverHost> second = show(Presented::event(event->id()));
    EXPECT_FALSE(first && first->isOpen());
    EXPECT_EQ(firstDismissed, 0);
    ASSERT_TRUE(second && second->isOpen());
    EXPECT_EQ(presenter->presented(), Presented::event(event->id()));
    // The registry must agree with the presenter: the new popover is the topmost one, not the
    // replaced one.
    EXPECT_EQ(registry.topmost(), second.data());

    // A close reported for the replaced popover changes nothing.
    if (first) Q_EMIT first->closed(PopoverCloseReason::user);
    EXPECT_EQ(presenter->popover(), second.data());
    EXPECT_EQ(presenter->presented(), Presented::event(event->id()));

    // The user's close of the current one runs its dismissal, once.
    int secondDismissed = 0;
    // A fresh counter and handler for the second popover, so that its count cannot be mixed up
    // with the first one's.
    presenter->setOnDismiss([&] { ++secondDismissed; });
    // Closing with the user reason is the path that runs the dismissal; the test after this one
    // covers the paths that do not.
    second->closeAs(PopoverCloseReason::user);
    EXPECT_EQ(secondDismissed, 1);
    EXPECT_EQ(presenter->popover(), nullptr);
    EXPECT_EQ(presenter->presented(), std::nullopt);
}

TEST_F(GridPopoverPresenterTest, ClosingByTheProgramRunsNoDismissal) {
    int dismissed = 0;
    show(Presented::other());
    presenter->setOnDismiss([&] { ++dismissed; });
    presenter->closeSilently();
    show(Presented::other());
    // Set again for the second popover, so the zero below covers both closeSilently and
    // setShown(false).
    presenter->setOnDismiss([&] { ++dismissed; });
    presenter->setShown(false);  // the binding chip cards use
    EXPECT_EQ(dismissed, 0);
    EXPECT_FALSE(presenter->isShown());

    presenter->setShown(true);  // asks for nothing
    EXPECT_EQ(presenter->popover(), nullptr);
}

TEST_F(GridPopoverPresenterTest, PresentedNotifiesOnlyWhenItsValueChanges) {
    // Counts the notifications alone; the values behind them are given by the steps.
    QSignalSpy changes(presenter.get(), &GridPopoverPresenter::presentedChanged);
    struct Step {
        std::optional<Presented> value;
        // The total number of notices since the start, not those of this step: a repeated value
        // keeps the number of the row before it.
        int expectedChanges;
    };
    const Step steps[] = {
        {Presented::event(QStringLiteral("a")), 1},
        {Presented::event(QStringLiteral("a")), 1},  // equal: nothing
        {Presented::event(QStringLiteral("b")), 2},  // another id
        {Presented::task(QStringLiteral("b")), 3},   // same id, another kind
        {Presented::focusTask(QStringLiteral("b")), 4},
        {Presented::focusPlan(), 5},
        {Presented::focusPlan(), 5},
        {Presented::other(), 6},
        {std::nullopt, 7},
        {std::nullopt, 7},
    };
    for (const Step& step : steps) {
        // Kind and id both take part in the comparison, so going from event "b" to task "b" raises
        // the total from 2 to 3.
        presenter->setPresented(step.value);
        EXPECT_EQ(changes.count(), step.expectedChanges);
    }

    // Showing the same item again resets it first: two notices.
    show(Presented::task(QStringLiteral("chip")));
    // Read after the first showing, so the difference holds just the second one: a notice for the
    // reset to nothing and another for the same value set again.
    const int before = int(changes.count());
    show(Presented::task(QStringLiteral("chip")));
    EXPECT_EQ(changes.count(), before + 2);
}

TEST_F(GridPopoverPresenterTest, DismissWaitsOnTheClockOnlyWhenSomethingWasShown) {
    int ran = 0;
    // Nothing has been presented yet, so there is no closing to wait for and the action is merely
    // queued.
    presenter->dismiss([&] { ++ran; });
    EXPECT_EQ(ran, 0);  // on the next turn of the event loop, not inside the call
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);

    show(Presented::other());
    presenter->dismiss([&] { ++ran; });
    // The popover is gone at once; it is the action that waits for the 300 ms.
    EXPECT_FALSE(presenter->isShown());
    QCoreApplication::processEvents();
    // Turning the event loop was not enough this time, and neither are 299 ms. The next
    // millisecond completes the 300.
    clock->advance(299ms);
    EXPECT_EQ(ran, 1);
    clock->advance(1ms);
    EXPECT_EQ(ran, 2);

    // A presenter that is gone runs nothing.
    show(Presented::other());
    presenter->dismiss([&] { ++ran; });
    // Destroys the presenter with an action still pending. The clock lives on and is moved well
    // past the 300 ms, so a callback that ignored the presenter's end would raise the count to 3.
    presenter.reset();
    clock->advance(1s);
    EXPECT_EQ(ran, 2);
}

TEST_F(GridPopoverPresenterTest, WithoutAnyViewNothingIsShownAndNothingClosed) {
    QPointer<PopoverHost> shown = show(Presented::task(QStringLiteral("chip")));
    // With this view cleared and a null view passed to present, there is nothing left to anchor
    // to. The call has to refuse before it touches the popover already open.
    presenter->setAnchorView(nullptr);
    // Watches the label, since the presenter takes charge of the content even when it declines to
    // show it.
    QPointer<QLabel> content = new QLabel;
    EXPECT_FALSE(presenter->present(content, Presented::other(), QRect(0, 0, 1, 1), nullptr));
    EXPECT_TRUE(shown && shown->isOpen());
    EXPECT_EQ(presenter->presented(), Presented::task(QStringLiteral("chip")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(content);  // not leaked
}

TEST_F(GridPopoverPresenterTest, EventDetailsHoldTheIdAndLookTheEventUpOnUse) {
    std::vector<QString> calls;
    actions.setDeleteEvent([&](Event& e) { calls.push_back("delete " + e.title()); });
    presenter->showEventDetail(event->id(), Qt::red, QRect(5, 5, 30, 20), nullptr,
                               [&](Event& e) { calls.push_back("edit " + e.title()); });
    ASSERT_TRUE(presenter->isShown());
    EXPECT_EQ(presenter->presented(), Presented::event(event->id()));
    // The colour passed to showEventDetail must reach the card's inputs unchanged.
    EXPECT_EQ(inputs.calendarColor, QColor(Qt::red));

    inputs.onEdit();
    // The handler still receives the event after the card has closed, so the delete must not
    // depend on the card being alive.
    inputs.onDelete();  // closes first, then deletes
    EXPECT_FALSE(presenter->isShown());
    EXPECT_EQ(calls, (std::vector<QString>{"edit Standup", "delete Standup"}));

    // Gone from the store: the buttons of a card built before do nothing, and
    // no new card opens.
    presenter->showEventDetail(event->id(), Qt::red, QRect(5, 5, 30, 20), nullptr,
                               [&](Event& e) { calls.push_back("edit " + e.title()); });
    // Removed while the card is open. The callbacks hold an id and look it up when pressed, so
    // both now find nothing and the list stays at its two earlier calls.
    removeEvent();
    inputs.onEdit();
    inputs.onDelete();
    EXPECT_EQ(calls.size(), 2u);
    presenter->showEventDetail(event->id(), Qt::red, QRect(5, 5, 30, 20), nullptr, {});
    EXPECT_FALSE(presenter->isShown());

    // Without a context nothing shows either.
    presenter->setContext(std::nullopt);
    presenter->showEventDetail(QStringLiteral("work__other"), Qt::red, QRect(), nullptr, {});
    EXPECT_FALSE(presenter->isShown());
}

TEST_F(GridPopoverPresenterTest, TheFocusPlanFormShowsOnlyForAPlan) {
    int built = 0;
    // Counting the builds shows that without a plan the form is not even constructed, rather than
    // built and left unshown.
    presenter->setFocusPlanFactory([&](FocusPlanState&, PresentationCloser) {
        ++built;
        return new QLabel(QStringLiteral("plan"));
    });
    presenter->showFocusPlan(QRect(0, 0, 10, 10), nullptr);  // the default has no plan
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(presenter->isShown());

    // Overriding hasPlan is enough for the form to appear; the other answers stay those of the
    // base class.
    struct OnePlan : FocusPlanState {
        bool hasPlan() const override { return true; }
    };
    presenter->setFocusPlanState(std::make_shared<OnePlan>());
    presenter->showFocusPlan(QRect(0, 0, 10, 10), nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(presenter->presented(), Presented::focusPlan());
}

// The menus of a grid over the same store.
class GridMenuFactoryTest : public GridPopoverPresenterTest {
protected:
    // Makes a new factory on each call, with no blocked ids, so a test that changes its own copy
    // leaves later ones as they were.
    GridMenuFactory factory() {
        GridMenuFactory f;
        f.actions = &actions;
        f.modelContext = mainContext.get();
        f.calendars = {work, team, home};
        return f;
    }
    // Answers the first entry with that title, or null. The pointer leads into the list passed in,
    // so the list has to stay alive and unchanged while the entry is used.
    static const MenuEntry* find(const QList<MenuEntry>& entries, const QString& title) {
        for (const MenuEntry& entry : entries)
            if (entry.title == title) return &entry;
        return nullptr;
    }
};

TEST_F(GridMenuFactoryTest, ADeletedEventHasNoMenu) {
    // The factory is a temporary that ends with this statement, so the menu must not lean on it
    // afterwards.
    QMenu* menu = factory().eventMenu(event->id(), &window);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions().isEmpty());
    // The menu is the caller's to delete; deleting it also takes it off its parent window.
    delete menu;
    removeEvent();
    // The two forms report a missing event differently: a null menu here, an empty optional for
    // the content below.
    EXPECT_EQ(factory().eventMenu(event->id(), &window), nullptr);
    EXPECT_FALSE(factory().eventMenuContent(event->id()).has_value());
}

TEST_F(GridMenuFactoryTest, EventEntriesRunTheHandlersActionsAsTheyAreWhenChosen) {
    GridMenuFactory f = factory();
    f.blockedEventIDs = {event->id()};
    const std::optional<EventContextMenuContent> content = f.eventMenuContent(event->id());
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->isBlocked);
    // The same event through a factory without blocked ids is not blocked, so the flag comes from
    // the factory's set and not from the event.
    EXPECT_FALSE(factory().eventMenuContent(event->id())->isBlocked);

    std::vector<QString> calls;
    // Registered before the entries are built and replaced after. If an entry captured the action
    // it was built with, "old edit" would turn up in the calls.
    actions.setEditEvent([&](Event&) { calls.push_back("old edit"); });
    actions.setDuplicateEvent([&](Event& e) { calls.push_back("duplicate " + e.title()); });
    const QList<MenuEntry> entries = content->entries();
    // Replaced while the menu is open: the new action runs.
    actions.setEditEvent([&](Event& e) { calls.push_back("edit " + e.title()); });
    for (const QString& title : {QStringLiteral("Edit"), QStringLiteral("Duplicate")}) {
        const MenuEntry* entry = find(entries, title);
        ASSERT_NE(entry, nullptr) << title.toStdString();
        entry->trigger();
    }
    EXPECT_EQ(calls, (std::vector<QString>{"edit Standup", "duplicate Standup"}));
}

TEST_F(GridMenuFactoryTest, EmptySlotsCreateAndPasteAsTheirRowDoes) {
    std::vector<std::string> calls;
    actions.setCreateEvent([&](Date) { calls.push_back("timed"); });
    actions.setCreateAllDayEvent([&](Date) { calls.push_back("all-day"); });
    // The flag tells the two kinds of paste apart: an all-day slot keeps the copied time, a timed
    // slot pastes at the slot's own.
    actions.setPasteEvent(
        [&](Date, bool keep) { calls.push_back(keep ? "paste keeping time" : "paste at"); });
    struct Case {
        bool isAllDay;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, {"timed", "paste at"}},
        {true, {"all-day", "paste keeping time"}},
    };
    const Date day = at("2027-04-02T10:00:00+02:00");
    for (const Case& c : cases) {
        calls.clear();
        const EmptySlotMenuContent content = factory().emptySlotMenuContent(day, c.isAllDay);
        const QList<MenuEntry> entries = content.entries();
        const MenuEntry* create = find(entries, QStringLiteral("Create event"));
        ASSERT_NE(create, nullptr);
        create->trigger();
        // Called directly instead of through an entry, so this half checks the callback and the
        // create half checks the menu row.
        content.onPasteEvent(day);
        EXPECT_EQ(calls, c.expected) << c.isAllDay;
    }
}

}  // namespace
}  // namespace orvu
