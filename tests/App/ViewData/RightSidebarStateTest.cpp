/*
 * Exercises the state machine behind the right sidebar, which shows widgets, search or an
 * inspector for an event, a task or a draft. Two values drive it: the content on show and the
 * resting content that closing the inspector falls back to. Search moves both, while inspecting
 * moves the content alone. The tests copy states freely and compare them, so they also pin down
 * what equality covers, because the model announces a change just when the new state is unequal to
 * the old one.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <functional>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {
namespace {

using Kind = RightSidebarContent::Kind;

class RightSidebarStateTest : public ::testing::Test {
protected:
    // Standard defaults are swapped for a fresh in-memory store before each test, so values
    // written there by one test do not reach the next.
    void SetUp() override { UserDefaults::setStandardForTesting(UserDefaults::inMemory()); }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // Every call builds a new object, so two calls with one id give distinct records of the same
    // event. Tests rely on this to tell comparison by id from comparison by pointer.
    static std::shared_ptr<Event> event(const QString& id) {
        Event::Init init;
        init.id = id;
        init.calendarID = "cal";
        init.title = "Review";
        init.startDate = Date(800'000'000);
        init.endDate = Date(800'003'600);
        return std::make_shared<Event>(init);
    }

    // States are reached through the public transitions, not by setting fields, so the resting
    // content is what real use would leave: search rests on search, but the inspector opened here
    // still rests on widgets. For widgets neither branch runs and the initial state is returned.
    static RightSidebarState stateShowing(Kind kind) {
        auto state = RightSidebarState::initial();
        if (kind == Kind::search) state.openSearch();
        if (kind == Kind::inspector) state.inspectTask("t1", false);
        return state;
    }
};

TEST_F(RightSidebarStateTest, TransitionsMoveContentAndRestingAsTabled) {
    struct Case {
        const char* name;
        Kind before;
        std::function<void(RightSidebarState&)> operation;
        Kind contentAfter;
        std::optional<Kind> restingAfter;  // absent: unchanged
    };
    // Toggling and opening differ when the inspector is showing: toggling replaces it with search,
    // while opening search leaves it in place. Closing search does nothing unless search is the
    // content. Inspecting, from whichever content, leaves the resting value alone.
    const Case cases[] = {
        {"toggle from widgets", Kind::widgets, [](auto& s) { s.toggleSearch(); }, Kind::search, Kind::search},
        {"open from widgets", Kind::widgets, [](auto& s) { s.openSearch(); }, Kind::search, Kind::search},
        {"toggle from search", Kind::search, [](auto& s) { s.toggleSearch(); }, Kind::widgets, Kind::widgets},
        {"close from search", Kind::search, [](auto& s) { s.closeSearch(); }, Kind::widgets, Kind::widgets},
        {"toggle from inspector", Kind::inspector, [](auto& s) { s.toggleSearch(); }, Kind::search,
         Kind::search},
        {"open from inspector", Kind::inspector, [](auto& s) { s.openSearch(); }, Kind::inspector,
         std::nullopt},
        {"close search from widgets", Kind::widgets, [](auto& s) { s.closeSearch(); }, Kind::widgets,
         std::nullopt},
        {"close search from inspector", Kind::inspector, [](auto& s) { s.closeSearch(); }, Kind::inspector,
         std::nullopt},
        {"inspect task from search", Kind::search, [](auto& s) { s.inspectTask("t2", false); },
         Kind::inspector, std::nullopt},
        {"draft from widgets", Kind::widgets, [](auto& s) { s.inspectDraft(Date(1), std::nullopt, false); },
         Kind::inspector, std::nullopt},
        {"close inspector", Kind::inspector, [](auto& s) { s.closeInspector(); }, Kind::widgets,
         std::nullopt},
    };
    for (const auto& c : cases) {
        auto state = stateShowing(c.before);
        // Copied before the operation so that an unchanged resting value can be compared whole,
        // not just by kind.
        const auto restingBefore = state.resting;
        c.operation(state);
        EXPECT_EQ(state.content.kind(), c.contentAfter) << c.name;
        if (c.restingAfter)
            EXPECT_EQ(state.resting.kind(), *c.restingAfter) << c.name;
        else
            EXPECT_EQ(state.resting, restingBefore) << c.name;
    }
}

// Search rests beneath the inspector: inspecting the task covers it without touching the resting
// value, so closing uncovers search, not widgets.
TEST_F(RightSidebarStateTest, ClosingTheInspectorReturnsToTheRestingSearch) {
    auto state = RightSidebarState::initial();
    state.openSearch();
    state.inspectTask("t1", true);
    state.closeInspector();
    EXPECT_TRUE(state.isSearching());
}

// The first toggle makes search both content and resting. The second must move both back; if
// resting stayed on search, closing a later inspector would bring search up again.
TEST_F(RightSidebarStateTest, ToggleFromInspectorThenAgainRestsOnWidgets) {
    auto state = stateShowing(Kind::inspector);
    state.toggleSearch();
    state.toggleSearch();
    EXPECT_EQ(state.content.kind(), Kind::widgets);
    EXPECT_EQ(state.resting.kind(), Kind::widgets);
}

TEST_F(RightSidebarStateTest, ShortcutsStayExpandedOnlyWhileWidgetsShow) {
    auto expanded = RightSidebarState::initial();
    expanded.isShortcutsExpanded = true;

    // Closing a search that is not open is no transition, so it must not collapse the shortcuts.
    auto state = expanded;
    state.closeSearch();
    EXPECT_TRUE(state.isShortcutsExpanded);

    const std::function<void(RightSidebarState&)> showingOthers[] = {
        [](auto& s) { s.openSearch(); },
        [](auto& s) { s.toggleSearch(); },
        [](auto& s) { s.inspectTask("t", false); },
        [](auto& s) { s.inspectDraft(Date(5), Date(6), true); },
    };
    for (const auto& operation : showingOthers) {
        // Starts from the expanded state on each pass, since the flag left false by one operation
        // would make the next check pass by itself.
        auto s = expanded;
        operation(s);
        EXPECT_FALSE(s.isShortcutsExpanded);
    }
}

TEST_F(RightSidebarStateTest, ReinspectingTheSameEventKeepsTheViewUnlessFocusIsAsked) {
    auto state = RightSidebarState::initial();
    const auto first = event("cal__a");
    state.inspectEvent(first, false);
    // Held by value, because the checks below compare it with the items of other states.
    const auto viewID = std::get<InspectedEvent>(*state.content.item()).viewID;

    auto again = state;
    again.inspectEvent(event("cal__a"), false);  // another record of the same id
    EXPECT_EQ(again, state);
    // Checked apart from the state comparison, which ignores an event's view ID and would not
    // notice a new one.
    EXPECT_EQ(std::get<InspectedEvent>(*again.content.item()).viewID, viewID);

    auto focused = state;
    focused.inspectEvent(first, true);
    const auto& shown = std::get<InspectedEvent>(*focused.content.item());
    EXPECT_EQ(shown.viewID, viewID);
    ASSERT_TRUE(shown.focusTitleToken);
    EXPECT_NE(focused, state);

    // A copy is refocused because `shown` refers into `focused`. Asking for focus again must give
    // a fresh token, as a repeated one would leave the state equal and the request unnoticed.
    auto refocused = focused;
    refocused.inspectEvent(first, true);
    EXPECT_NE(std::get<InspectedEvent>(*refocused.content.item()).focusTitleToken, shown.focusTitleToken);
}

TEST_F(RightSidebarStateTest, AnotherItemMintsANewViewID) {
    auto state = RightSidebarState::initial();
    state.inspectEvent(event("cal__a"), false);
    const auto first = inspectedItemID(*state.content.item());
    state.inspectEvent(event("cal__b"), false);
    const auto second = inspectedItemID(*state.content.item());
    state.inspectTask("t1", false);
    const auto third = inspectedItemID(*state.content.item());
    EXPECT_NE(first, second);
    // Cuts off "event:" (6 characters) and "task:" (5) so that the view IDs themselves are
    // compared; with the prefixes left on, the two strings would differ even for the same view.
    EXPECT_NE(second.mid(6), third.mid(5));
    EXPECT_TRUE(third.startsWith("task:"));
}

// Equality is uneven by design of the types: events compare by event and focus token but not by
// view ID, while tasks include the view ID.
TEST_F(RightSidebarStateTest, EventsDifferingOnlyInViewIDAreEqual) {
    const auto e = event("cal__a");
    EXPECT_EQ((InspectedEvent{e, std::nullopt, QUuid::createUuid()}),
              (InspectedEvent{event("cal__a"), std::nullopt, QUuid::createUuid()}));
    const QUuid token = QUuid::createUuid();
    EXPECT_NE((InspectedEvent{e, token, QUuid()}), (InspectedEvent{e, std::nullopt, QUuid()}));
    const QUuid view = QUuid::createUuid();
    EXPECT_NE((InspectedTask{"t", std::nullopt, view}),
              (InspectedTask{"t", std::nullopt, QUuid::createUuid()}));
}

TEST_F(RightSidebarStateTest, DraftAndTheItemsAdoptedFromItShareTheViewIdentity) {
    auto state = RightSidebarState::initial();
    state.inspectDraft(Date(100), std::nullopt, false);
    const auto& draft = std::get<InspectedDraft>(*state.content.item());
    ASSERT_TRUE(draft.focusTitleToken);
    // The text form has 36 characters, hyphens included, in upper case. QUuid's own default string
    // is lower case with braces, 38 characters long, so it cannot stand in here.
    const QString view = uuidText(draft.viewID);
    EXPECT_EQ(view.size(), 36);
    EXPECT_EQ(view, view.toUpper());
    EXPECT_EQ(inspectedItemID(*state.content.item()), "event:" + view);

    // Each adoption works on its own copy, since adopting consumes the draft. A draft already
    // identifies itself with the "event:" prefix, so becoming an event keeps the whole item ID,
    // while becoming a task changes the prefix but not the view part.
    auto asEvent = state;
    asEvent.adoptDraftAsEvent(event("cal__new"));
    EXPECT_EQ(inspectedItemID(*asEvent.content.item()), "event:" + view);
    EXPECT_FALSE(std::get<InspectedEvent>(*asEvent.content.item()).focusTitleToken);

    auto asTask = state;
    asTask.adoptDraftAsTask("task-9");
    EXPECT_EQ(inspectedItemID(*asTask.content.item()), "task:" + view);
    EXPECT_EQ(std::get<InspectedTask>(*asTask.content.item()).taskID, "task-9");
}

TEST_F(RightSidebarStateTest, AdoptingWithoutADraftChangesNothing) {
    // Covers widgets, search, an inspected task and, added below, an inspected event: the contents
    // that hold no draft.
    std::vector<RightSidebarState> states{RightSidebarState::initial(), stateShowing(Kind::search),
                                          stateShowing(Kind::inspector)};
    auto withEvent = RightSidebarState::initial();
    withEvent.inspectEvent(event("cal__a"), false);
    states.push_back(withEvent);
    for (const auto& before : states) {
        auto s = before;
        s.adoptDraftAsEvent(event("cal__b"));
        s.adoptDraftAsTask("t9");
        EXPECT_EQ(s, before);
    }
}

TEST_F(RightSidebarStateTest, RetargetingOnlyMovesAnotherTaskAndKeepsItsView) {
    auto state = RightSidebarState::initial();
    state.inspectTask("old", true);
    // Taken by value, because retargeting changes the item inside `state`.
    const auto before = std::get<InspectedTask>(*state.content.item());

    auto same = state;
    same.retargetInspectedTask("old");
    EXPECT_EQ(same, state);

    // Retargeting swaps the task ID under the same view: view ID and focus token survive, unlike a
    // new inspection, which mints a view ID. It has no effect on the same task or on an inspected
    // event.
    state.retargetInspectedTask("new");
    const auto after = std::get<InspectedTask>(*state.content.item());
    EXPECT_EQ(after.taskID, "new");
    EXPECT_EQ(after.viewID, before.viewID);
    EXPECT_EQ(after.focusTitleToken, before.focusTitleToken);

    auto inspectingEvent = RightSidebarState::initial();
    inspectingEvent.inspectEvent(event("cal__a"), false);
    auto retargeted = inspectingEvent;
    retargeted.retargetInspectedTask("new");
    EXPECT_EQ(retargeted, inspectingEvent);
}

TEST_F(RightSidebarStateTest, StatesWithDifferentSearchModelsAreUnequal) {
    const auto a = RightSidebarState::initial();
    // Copying a state shares its search model through the pointer, so the copies are equal. A new
    // model makes them unequal even though neither has been used, so it is the model's identity
    // that counts.
    auto b = a;
    EXPECT_EQ(a, b);
    b.search = std::make_shared<InspectorSearchModel>();
    EXPECT_NE(a, b);
}

TEST_F(RightSidebarStateTest, ModelNotifiesOnlyOnARealChange) {
    RightSidebarModel model;
    QSignalSpy changed(&model, &RightSidebarModel::stateChanged);
    const auto e = event("cal__a");
    // Of the three updates one counts: the second inspects the same event without focus, and the
    // third opens search while the inspector is showing, which changes nothing.
    model.update([&](RightSidebarState& s) { s.inspectEvent(e, false); });
    model.update([&](RightSidebarState& s) { s.inspectEvent(e, false); });
    model.update([](RightSidebarState& s) { s.openSearch(); });
    EXPECT_EQ(changed.count(), 1);

    auto& search = *model.state().search;
    QSignalSpy query(&search, &InspectorSearchModel::queryChanged);
    QSignalSpy selection(&search, &InspectorSearchModel::selectedIDChanged);
    // The search model reports its own changes through its own signals. Repeating a value is
    // silent, and so is clearing a selection that was never made, which leaves one signal for each
    // property.
    search.setQuery("standup");
    search.setQuery("standup");
    search.setSelectedID(std::nullopt);
    search.setSelectedID(QString("r1"));
    search.setSelectedID(QString("r1"));
    EXPECT_EQ(query.count(), 1);
    EXPECT_EQ(selection.count(), 1);
}

}  // namespace
}  // namespace orvu
