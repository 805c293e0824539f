/*
 * Works out whether a selected event can be deleted, and which of several sources speaks for the
 * menu. A pure function turns selection, events and calendars into a state, a registry keeps one
 * state per source name and tracks the one in front, and a publisher ties one source to the
 * visibility of a widget. An absent state means that nothing valid is selected, which differs from
 * a state saying that deletion is not allowed.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"

namespace orvu {
namespace {

using Activation = CalendarSelectionMenuState::Activation;

// Calendars made here differ in Google ID and access role; two with the same Google ID share their
// identifier too.
std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& accessRole) {
    return std::make_shared<Calendar>(googleID + "__me", googleID, "Calendar", "3366ff", true, false,
                                      accessRole, 0, "me@example.com");
}

// Each entry pairs an event identifier with the Google ID of its calendar. No test supplies a
// calendar for the last one.
const std::vector<SelectableEvent> kEvents = {
    {"work__a", "work"}, {"team__b", "team"}, {"shared__c", "shared"}, {"gone__d", "gone"}};

TEST(SelectedEventMenuState, CanDeleteFollowsTheFirstMatchingCalendar) {
    // The shared calendar is listed twice with different roles, so the result shows which match
    // counts: the reader comes first and deletion is refused.
    const std::vector<std::shared_ptr<Calendar>> calendars = {
        calendar("work", "owner"), calendar("team", "writer"), calendar("shared", "reader"),
        calendar("shared", "owner")};
    struct Case {
        const char* name;
        std::optional<QString> selected;
        std::vector<SelectableEvent> events;
        std::optional<SelectedEventMenuState> expected;
    };
    // An event whose calendar is not known may be deleted; only a known calendar without write
    // access refuses. An identifier has to match an event exactly, or there is no state at all.
    const Case cases[] = {
        {"owner calendar", "work__a", kEvents, SelectedEventMenuState{true}},
        {"writer calendar", "team__b", kEvents, SelectedEventMenuState{true}},
        {"reader calendar, the first of two matches", "shared__c", kEvents, SelectedEventMenuState{false}},
        {"calendar not known", "gone__d", kEvents, SelectedEventMenuState{true}},
        {"nothing selected", std::nullopt, kEvents, std::nullopt},
        {"identifier not among the events", "work__zz", kEvents, std::nullopt},
        {"identifier differs in case only", "WORK__A", kEvents, std::nullopt},
        {"no events", "work__a", {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selectedEventMenuState(c.selected, c.events, calendars), c.expected) << c.name;
}

TEST(CalendarSelectionMenuState, FrontStateIsTheSourceActivatedLast) {
    CalendarSelectionMenuState registry;
    // An empty registry has no front state.
    EXPECT_FALSE(registry.frontState());

    registry.setState("week", SelectedEventMenuState{true}, Activation::selectionChanged);
    registry.setState("popover", SelectedEventMenuState{false}, Activation::selectionChanged);
    EXPECT_EQ(registry.frontState(), SelectedEventMenuState{false});

    // A recomputation of the week page keeps the popover in front.
    registry.setState("week", SelectedEventMenuState{true}, Activation::recomputed);
    EXPECT_EQ(registry.frontState(), SelectedEventMenuState{false});

    // A new selection in the week page brings it to the front.
    registry.setState("week", SelectedEventMenuState{true}, Activation::selectionChanged);
    EXPECT_EQ(registry.frontState(), SelectedEventMenuState{true});

    // Removing the front source falls back to the one activated before it.
    registry.removeState("week");
    EXPECT_EQ(registry.frontState(), SelectedEventMenuState{false});
    EXPECT_FALSE(registry.state("week"));

    // Reusing a source name overwrites its entry.
    registry.setState("popover", SelectedEventMenuState{true}, Activation::recomputed);
    EXPECT_EQ(registry.state("popover"), SelectedEventMenuState{true});
    // Setting no state removes the entry instead of keeping an empty one.
    registry.setState("popover", std::nullopt, Activation::selectionChanged);
    EXPECT_TRUE(registry.isEmpty());
}

// Provides a registry and a page inside a shown window, since the publisher reacts to the page
// being visible.
class SelectedEventMenuPublisherTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 300);
        page = new QWidget(&window);
        window.show();
    }

    // Declared before the window, so it is destroyed after it and is still there when the page
    // goes.
    CalendarSelectionMenuState registry;
    QWidget window;
    QWidget* page = nullptr;
};

TEST_F(SelectedEventMenuPublisherTest, EntryFollowsSelectionAndDisappearsOnDeselect) {
    SelectedEventMenuPublisher publisher("week", page, registry);
    publisher.setContent(1, kEvents, {calendar("work", "owner"), calendar("shared", "reader")});
    // Content without a selection publishes nothing.
    EXPECT_TRUE(registry.isEmpty());

    publisher.setSelectedEventID(QStringLiteral("shared__c"));
    // A reader calendar still gives an entry, one that refuses deletion.
    EXPECT_EQ(registry.state("week"), SelectedEventMenuState{false});
    publisher.setSelectedEventID(QStringLiteral("work__a"));
    EXPECT_EQ(registry.state("week"), SelectedEventMenuState{true});

    publisher.setSelectedEventID(std::nullopt);
    EXPECT_FALSE(registry.state("week"));

    // The identifier is set but matches no event, which counts as no selection.
    publisher.setSelectedEventID(QStringLiteral("work__zz"));
    EXPECT_FALSE(registry.state("week"));
}

TEST_F(SelectedEventMenuPublisherTest, NewRevisionRecomputesTheSameSelection) {
    SelectedEventMenuPublisher publisher("week", page, registry);
    publisher.setContent(1, kEvents, {calendar("work", "owner")});
    publisher.setSelectedEventID(QStringLiteral("work__a"));
    ASSERT_EQ(registry.state("week"), SelectedEventMenuState{true});

    // Same revision: the new content waits for the next change.
    publisher.setContent(1, kEvents, {calendar("work", "reader")});
    EXPECT_EQ(registry.state("week"), SelectedEventMenuState{true});

    // The calendars are the same as in the call before; only the higher revision makes the
    // publisher compute again.
    publisher.setContent(2, kEvents, {calendar("work", "reader")});
    EXPECT_EQ(registry.state("week"), SelectedEventMenuState{false});

    // The selection is unchanged, but its event is no longer in the list, so the entry goes.
    publisher.setContent(3, {{"team__b", "team"}}, {});
    EXPECT_FALSE(registry.state("week"));
}

TEST_F(SelectedEventMenuPublisherTest, HidingThePageDropsTheEntryAndShowingRestoresIt) {
    SelectedEventMenuPublisher publisher("week", page, registry);
    publisher.setContent(1, kEvents, {calendar("work", "owner")});
    publisher.setSelectedEventID(QStringLiteral("work__a"));
    ASSERT_TRUE(registry.state("week"));

    page->hide();
    EXPECT_FALSE(registry.state("week"));
    // Nothing is published while hidden.
    publisher.setSelectedEventID(QStringLiteral("team__b"));
    EXPECT_FALSE(registry.state("week"));

    page->show();
    // This is the state of the event selected while hidden. Its calendar is not in the content,
    // and an unknown calendar allows deletion.
    EXPECT_EQ(registry.state("week"), SelectedEventMenuState{true});

    // Hiding the whole window hides the page too.
    window.hide();
    EXPECT_FALSE(registry.state("week"));
    window.show();
    EXPECT_TRUE(registry.state("week"));
}

TEST_F(SelectedEventMenuPublisherTest, DestroyingThePageDropsItsEntryOnly) {
    auto* sheet = new QWidget(&window);
    sheet->show();
    auto* weekPublisher = new SelectedEventMenuPublisher("week", page, registry);
    SelectedEventMenuPublisher sheetPublisher("sheet", sheet, registry);
    // With no calendars the week page's state allows deletion, while the sheet's refuses it, so
    // the two entries can be told apart. The sheet was selected last and is in front.
    weekPublisher->setContent(1, kEvents, {});
    weekPublisher->setSelectedEventID(QStringLiteral("work__a"));
    sheetPublisher.setContent(1, kEvents, {calendar("team", "reader")});
    sheetPublisher.setSelectedEventID(QStringLiteral("team__b"));
    ASSERT_EQ(registry.frontState(), SelectedEventMenuState{false});

    delete page;
    // The page is already gone, and Qt has taken it off the window's list of children, so it is
    // not deleted twice.
    page = nullptr;
    EXPECT_FALSE(registry.state("week"));
    EXPECT_EQ(registry.state("sheet"), SelectedEventMenuState{false});
}

}  // namespace
}  // namespace orvu
