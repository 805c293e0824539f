// The calendar list's groups, rows, preferences and context menus, over
// calendar records and in-memory defaults.
#include <gtest/gtest.h>

#include <QtWidgets/QMenu>

#include "OrvuCore/Preferences/StoredIDSet.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDelegate.h"
#include "CalendarListFixture.h"

namespace orvu {
namespace {

using namespace test;

// The same two calendars are listed twice, and only the set of signed-in accounts differs. A group
// carries its account id once there is more than one account to tell apart.
TEST(CalendarListGroups, AccountIDOnlyWithSeveralAccounts) {
    ListHarness list;
    const auto calendars = std::vector{calendarRecord("a-main", "a@x", "A"), calendarRecord("b-main", "b@x", "B")};
    list.accounts = {"a@x"};
    for (const auto& group : list.groups(calendars)) EXPECT_FALSE(group.accountID) << group.id.toStdString();
    list.accounts = {"a@x", "b@x"};
    const auto groups = list.groups(calendars);
    // A group id is the account, a # and the kind. The first account has an "other" group although
    // none of its calendars belongs there, because that group holds Birthdays; b@x has nothing for
    // one and gets none.
    EXPECT_EQ(groupIDs(groups), QStringList({"a@x#owned", "a@x#other", "b@x#owned"}));
    EXPECT_EQ(groups[0].accountID, QString("a@x"));
    EXPECT_EQ(groups[1].accountID, QString("a@x"));
    EXPECT_EQ(groups[2].accountID, QString("b@x"));
}

// The "writer" calendar of c@x lands in an owned group just like an owner's, while "reader" puts
// the calendar of b@x in the other group and leaves that account without an owned one.
TEST(CalendarListGroups, ReadOnlyAccountHasNoOwnedGroupAndFirstAccountAlwaysHasOtherWithBirthdays) {
    ListHarness list;
    list.accounts = {"a@x", "b@x", "c@x"};
    const auto groups = list.groups({calendarRecord("a-main", "a@x", "A"),
                                     calendarRecord("holidays", "b@x", "Holidays", "reader"),
                                     calendarRecord("c-main", "c@x", "C", "writer")});
    EXPECT_EQ(groupIDs(groups), QStringList({"a@x#owned", "a@x#other", "b@x#other", "c@x#owned"}));
    EXPECT_EQ(rowTitles(groups[1]), QStringList({"Birthdays"}));
    EXPECT_EQ(groups[1].rows[0].id, "birthdays");
    EXPECT_EQ(rowTitles(groups[2]), QStringList({"Holidays"}));
    EXPECT_FALSE(groups[2].addAction) << "no repository, no add button";
}

// Covers three reasons for leaving a calendar out: an account calendar that is not visible, one
// whose account z@x is not signed in, and a local one that is not visible. An empty account marks
// a calendar as local, and those form the last group, "unassigned".
TEST(CalendarListGroups, RemovedAndSignedOutCalendarsAreListedNowhere) {
    ListHarness list;
    list.accounts = {"a@x"};
    auto removed = calendarRecord("gone", "a@x", "Gone");
    removed->setIsVisible(false);
    auto removedLocal = calendarRecord("local-gone", "", "Old local");
    removedLocal->setIsVisible(false);
    const auto groups = list.groups({calendarRecord("a-main", "a@x", "A"), removed,
                                     calendarRecord("z-main", "z@x", "Signed out"), removedLocal,
                                     calendarRecord("local", "", "Local")});
    QStringList all;
    for (const auto& group : groups) all += rowTitles(group);
    EXPECT_EQ(all, QStringList({"A", "Birthdays", "Local"}));
    EXPECT_EQ(groups.back().id, "unassigned");
    EXPECT_EQ(groups.back().title, "Calendars");
    EXPECT_EQ(groups.back().rows[0].scope, QString("unassigned|all"));
}

// List colors are stored as one text of id=hex entries. The list l1 has no entry and gets #3F51B5,
// while the entry of l2 is not a color and falls back to standardBlue().
TEST(CalendarListGroups, TaskListRowsReadTasksWhenUntitledAndBlueForABadHex) {
    ListHarness list;
    list.defaults->set(QStringLiteral("taskListColorHexes"), QStringLiteral("l2=#zzzzzz"));
    const auto groups = list.groups({}, {taskListRecord("l1", ""), taskListRecord("l2", "Errands")});
    ASSERT_EQ(groupIDs(groups), QStringList({"tasks"}));
    EXPECT_EQ(rowTitles(groups[0]), QStringList({"Tasks", "Errands"}));
    EXPECT_EQ(groups[0].rows[0].id, "task:l1");
    EXPECT_EQ(groups[0].rows[0].tint, QColor("#3F51B5"));
    EXPECT_EQ(groups[0].rows[1].tint, standardBlue());
    EXPECT_FALSE(groups[0].rows[1].scope) << "task lists are not reordered";
}

// The stored set holds the collapsed groups, so false adds an id and true takes it out again.
// Three ids go in and "a@x#owned" leaves; the other two are written sorted and joined by a
// newline, not in the order they were collapsed.
TEST(CalendarListGroups, CollapseWritesTheSortedIDSetAndEachGroupFollowsIt) {
    ListHarness list;
    list.accounts = {"a@x"};
    list.content->setSection("unassigned", false);
    list.content->setSection("a@x#other", false);
    list.content->setSection("a@x#owned", false);
    list.content->setSection("a@x#owned", true);
    EXPECT_EQ(list.defaults->string("sidebarCollapsedSections"), QString("a@x#other\nunassigned"));
    // The groups come as owned, other and unassigned, so only the first is expanded.
    const auto groups = list.groups({calendarRecord("a-main", "a@x", "A"), calendarRecord("l", "", "L")});
    EXPECT_TRUE(groups[0].isExpanded);
    EXPECT_FALSE(groups[1].isExpanded);
    EXPECT_FALSE(groups[2].isExpanded);
}

// Saved accounts that are still signed in come first, and the remaining ones follow in the order
// of the service. With a and b signed in and "gone, b" saved, "gone" is skipped, b leads and a
// follows. An account saved twice is placed once.
TEST(CalendarListGroups, AccountsFollowTheSavedOrderThenTheService) {
    struct Case {
        QStringList signedIn;
        QStringList saved;
        QStringList expected;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, {}, {"a", "b", "c"}},
        {{"a", "b", "c"}, {"c", "a"}, {"c", "a", "b"}},
        {{"a", "b"}, {"gone", "b"}, {"b", "a"}},
        {{"a", "b"}, {"b", "b", "a"}, {"b", "a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarListContent::orderedAccounts(c.signedIn, c.saved), c.expected)
            << c.saved.join(',').toStdString();

    ListHarness list;
    list.accounts = {"a@x", "b@x"};
    const auto calendars = std::vector{calendarRecord("a-main", "a@x", "A"), calendarRecord("b-main", "b@x", "B")};
    list.content->setRecords(calendars, {});
    // Moves b@x in front of a@x, the second argument. The complete new order is stored, one
    // account per line.
    list.content->moveAccount("b@x", QString("a@x"));
    EXPECT_EQ(list.defaults->string("calendarSidebarAccountOrder.v1"), QString("b@x\na@x"));
    // The first account now is b@x: its other group holds the Birthdays row.
    EXPECT_EQ(groupIDs(list.groups(calendars)), QStringList({"b@x#owned", "b@x#other", "a@x#owned"}));
}

// Until something is moved, the rows are sorted by name: One, Three, Two. The argument of both
// move functions is the id of the dragged calendar, and the row they are called on is where it is
// dropped.
TEST(CalendarListGroups, ReorderWithinAGroupStoresTheManualOrderAndRefusesStrangers) {
    ListHarness list;
    list.accounts = {"a@x"};
    const auto calendars = std::vector{calendarRecord("one", "a@x", "One"), calendarRecord("two", "a@x", "Two"),
                                       calendarRecord("three", "a@x", "Three")};
    auto groups = list.groups(calendars);
    ASSERT_EQ(rowTitles(groups[0]), QStringList({"One", "Three", "Two"}));
    EXPECT_FALSE(groups[0].rows[0].moveBefore("one")) << "onto itself";
    EXPECT_FALSE(groups[0].rows[0].moveBefore("elsewhere"));
    EXPECT_FALSE(groups[0].rows[0].moveToEnd("elsewhere"));
    // A refused move must leave no trace, or the group would count as ordered by hand.
    EXPECT_FALSE(list.defaults->contains("calendarSidebarOrder.v1.a@x|owned"));
    // Dropping "two" on the row One puts it in front, which gives Two, One, Three.
    EXPECT_TRUE(groups[0].rows[0].moveBefore("two"));
    groups = list.groups(calendars);
    EXPECT_EQ(rowTitles(groups[0]), QStringList({"Two", "One", "Three"}));
    // The groups were rebuilt after the first move, so this row is Two itself. Moving a row to the
    // end through its own functions is allowed, unlike moving it before itself.
    EXPECT_TRUE(groups[0].rows[0].moveToEnd("two"));
    EXPECT_EQ(rowTitles(list.groups(calendars)[0]), QStringList({"One", "Three", "Two"}));
    // A separate flag for each account and kind records that the group now follows the stored
    // order instead of the names.
    EXPECT_EQ(list.defaults->boolean("calendarSidebarManualOrder.v1.a@x|owned"), true);
}

TEST(CalendarListRename, TrimsAndIgnoresBlankOrUnchangedNames) {
    ListHarness list;
    list.accounts = {"a@x"};
    auto calendar = calendarRecord("one", "a@x", "One");
    const auto groups = list.groups({calendar});
    ASSERT_TRUE(groups[0].rows[0].rename);
    // Without a repository nothing is renamed, whatever the text.
    for (const QString text : {"", "  \t", "One", "  New  "}) groups[0].rows[0].rename(text);
    EXPECT_EQ(calendar->name(), "One");
    // With only a read-only calendar the first group is the "other" one, which the calendar shares
    // with Birthdays, hence the second row.
    EXPECT_FALSE(list.groups({calendarRecord("ro", "a@x", "Read only", "reader")})[0].rows[1].rename);
}

// ---- Menus ----

QStringList titles(const std::vector<SidebarMenuEntry>& entries) {
    QStringList out;
    for (const auto& entry : entries)
        out.append(entry.kind == SidebarMenuEntry::Kind::separator ? QStringLiteral("---") : entry.title);
    return out;
}

// The three calendars differ in role and in being primary. The primary one loses only the delete
// item and can still be renamed; the read-only one loses both.
TEST(CalendarListMenus, ReadOnlyAndPrimaryCalendarsLoseRenameDeleteAndTargets) {
    ListHarness list;
    auto owned = calendarRecord("team", "a@x", "Team");
    auto primary = calendarRecord("a@x", "a@x", "Me", "owner", true);
    auto reader = calendarRecord("holidays", "a@x", "Holidays", "reader");
    list.content->setRecords({owned, primary, reader}, {});

    EXPECT_EQ(titles(list.content->calendarMenu(owned)),
              QStringList({"Color", "---", "Rename", "Make default calendar", "Show only this calendar", "---",
                           "Event blocking", "---", "Google Calendar settings", "---", "Remove from list",
                           "Delete Calendar\u2026"}));
    EXPECT_EQ(titles(list.content->calendarMenu(primary)),
              QStringList({"Color", "---", "Rename", "Make default calendar", "Show only this calendar", "---",
                           "Event blocking", "---", "Google Calendar settings", "---", "Remove from list"}));
    const auto readerMenu = list.content->calendarMenu(reader);
    EXPECT_FALSE(SidebarMenuEntry::findTitled(readerMenu, "Rename"));
    EXPECT_FALSE(SidebarMenuEntry::findTitled(readerMenu, "Delete Calendar\u2026"));
    // The reader calendar is no one's target.
    const auto ownedMenu = list.content->calendarMenu(owned);
    // The submenu offers the other calendars that can be written to. The source itself and the
    // read-only calendar drop out, which leaves the primary one.
    const auto* blocking = SidebarMenuEntry::findTitled(ownedMenu, "Event blocking");
    ASSERT_TRUE(blocking);
    EXPECT_EQ(titles(blocking->children), QStringList({"Me"}));
}

TEST(CalendarListMenus, NamesShowTheirAmpersands) {
    ListHarness list;
    auto source = calendarRecord("s", "a@x", "Source");
    auto target = calendarRecord("t", "a@x", "R&D");
    list.content->setRecords({source, target}, {});
    std::unique_ptr<QMenu> menu(buildSidebarMenu(list.content->calendarMenu(source), nullptr));
    QMenu* blocking = nullptr;
    // The submenu is looked up by its action's text, because the ampersand is doubled only when
    // the QMenu is built, not in the menu entries.
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == "Event blocking") blocking = action->menu();
    ASSERT_TRUE(blocking);
    ASSERT_EQ(blocking->actions().size(), 1);
    EXPECT_EQ(blocking->actions()[0]->text(), "R&&D") << "a single & would be read as a mnemonic";
}

// A calendar on its own has no target for blocking, so that item disappears. Its separators stay
// in the entries, which is why two follow each other here.
TEST(CalendarListMenus, ShownItemsFollowTheCalendarsState) {
    ListHarness list;
    auto only = calendarRecord("only", "a@x", "Only");
    list.content->setRecords({only}, {});
    EXPECT_EQ(titles(list.content->calendarMenu(only)),
              QStringList({"Color", "---", "Rename", "Make default calendar", "Show only this calendar", "---", "---",
                           "Google Calendar settings", "---", "Remove from list", "Delete Calendar\u2026"}));
    auto hidden = calendarRecord("hidden", "a@x", "Hidden");
    // Two different flags are involved. A calendar that does not show its events brings up "Show
    // all calendars", and one that is not visible brings up "Show removed calendars".
    hidden->setShowEvents(false);
    auto removed = calendarRecord("removed", "a@x", "Removed");
    removed->setIsVisible(false);
    // Once the calendar is the stored default, its item reads "Default calendar" with a check mark
    // instead of "Make default calendar".
    list.defaults->set("defaultCalendarID", "only");
    list.content->setRecords({only, hidden, removed}, {});
    const auto menu = list.content->calendarMenu(only);
    EXPECT_TRUE(SidebarMenuEntry::findTitled(menu, "Show all calendars"));
    EXPECT_TRUE(SidebarMenuEntry::findTitled(menu, "Show removed calendars"));
    const auto* isDefault = SidebarMenuEntry::findTitled(menu, "Default calendar");
    ASSERT_TRUE(isDefault);
    EXPECT_TRUE(isDefault->checked);
}

// A calendar may have a color outside the palette, such as #123456. Then no item is checked,
// rather than the nearest one.
TEST(CalendarListMenus, ColorItemsMarkOnlyAMatchingPaletteHex) {
    ListHarness list;
    auto peacock = calendarRecord("p", "a@x", "P", "owner", false, "#039be5");
    auto odd = calendarRecord("o", "a@x", "O", "owner", false, "#123456");
    list.content->setRecords({peacock, odd}, {});
    auto marked = [&](const std::shared_ptr<Calendar>& calendar) {
        QStringList names;
        // The menu is kept in a variable because findTitled returns a pointer into it. Looping
        // directly over the children of a temporary menu would read entries that are already
        // destroyed.
        const auto menu = list.content->calendarMenu(calendar);
        for (const auto& item : SidebarMenuEntry::findTitled(menu, "Color")->children)
            if (item.checked) names.append(item.title);
        return names;
    };
    EXPECT_EQ(marked(peacock), QStringList({"Peacock"}));
    EXPECT_TRUE(marked(odd).isEmpty());
    // The children are copied here before the temporary menu goes away at the end of the
    // statement.
    const auto colors = SidebarMenuEntry::findTitled(list.content->calendarMenu(odd), "Color")->children;
    ASSERT_EQ(colors.size(), 11u);
    EXPECT_EQ(colors.front().title, "Tomato");
    EXPECT_TRUE(colors.front().swatch);
}

// Each id has characters that mean something in a URL, or is an ordinary one for comparison.
// Unescaped, "a?b=c&d" would end the path at "a" and turn the rest into a query.
TEST(CalendarListMenus, SettingsLinkKeepsTheIDOneSegmentOnTheFixedHost) {
    const QString prefix = QStringLiteral("https://calendar.google.com/calendar/r/settings/calendar/");
    for (const QString id : {"a/../b@group.calendar.google.com", "team#x@group", "..", "a?b=c&d", "primary"}) {
        const QUrl url = CalendarListContent::settingsURL(id);
        ASSERT_TRUE(url.isValid()) << id.toStdString();
        EXPECT_EQ(url.host(), "calendar.google.com");
        const QString full = url.toString(QUrl::FullyEncoded);
        // This also covers the id "..", which must stay the last segment instead of climbing to
        // the parent path. The address has to keep the whole prefix, and what follows must decode
        // to ".." again.
        ASSERT_TRUE(full.startsWith(prefix)) << full.toStdString();
        const QString segment = full.mid(prefix.size());
        EXPECT_FALSE(segment.contains(u'/')) << full.toStdString();
        EXPECT_FALSE(segment.contains(u'?') || segment.contains(u'#')) << full.toStdString();
        EXPECT_EQ(QUrl::fromPercentEncoding(segment.toUtf8()), id);
        EXPECT_TRUE(url.query().isEmpty() && url.fragment().isEmpty());
    }
    // The exact form for one id: each slash becomes %2F and the @ becomes %40, while the dots stay
    // as they are.
    EXPECT_EQ(CalendarListContent::settingsURL("a/../b@group.calendar.google.com").toString(QUrl::FullyEncoded),
              prefix + "a%2F..%2Fb%40group.calendar.google.com");
}

TEST(CalendarListMenus, SettingsItemOpensThroughTheLinkOpener) {
    std::vector<QUrl> opened;
    CalendarListContent::Dependencies dependencies;
    // The opener records the URL instead of opening a browser. It holds a reference to opened,
    // which is declared before the list and so outlives it.
    dependencies.openLink = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    ListHarness list(std::move(dependencies));
    auto team = calendarRecord("a/../b", "a@x", "Team");
    list.content->setRecords({team}, {});
    SidebarMenuEntry::findTitled(list.content->calendarMenu(team), "Google Calendar settings")->perform();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], CalendarListContent::settingsURL("a/../b"));
}

// The demo's calendars are made up: what the list changes of one stays in
// the demo store (read back through a context of its own), announced to the
// views, with no repository to reach Google through; their settings page at
// Google is refused with the reason.
struct DemoList {
    // The order of these members matters. They are initialized from top to bottom, and the
    // container needs the clock, the context needs the container and the token needs the center.
    // They are destroyed in reverse, so the list goes before the context and the center it was
    // given as plain pointers.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(DemoMode::referenceDate());
    std::shared_ptr<ModelContainer> container = CalendarDemoFixtures::makeContainer(*clock);
    std::unique_ptr<ModelContext> context{container->makeContext()};
    NotificationCenter center;
    int mutations = 0;
    NotificationCenter::Token token = center.addObserver(QStringLiteral("app.quillet.orvu.calendarDidMutate"),
                                                         [this](const Notification&) { ++mutations; });
    std::unique_ptr<ListHarness> list;
    std::shared_ptr<Calendar> calendar;

    DemoList() {
        CalendarListContent::Dependencies dependencies;
        dependencies.modelContext = context.get();
        dependencies.notifications = &center;
        dependencies.clock = clock;
        dependencies.demoModeActive = true;
        list = std::make_unique<ListHarness>(std::move(dependencies));
        const auto calendars = context->fetch<Calendar>();
        // Takes the first calendar that can be both edited and deleted, because the tests recolor,
        // rename and delete it.
        for (const auto& candidate : calendars)
            if (!calendar && candidate->canEdit() && candidate->canDelete()) calendar = candidate;
        // The calendar's account has to count as signed in, or its row would not be listed.
        list->accounts = {calendar->accountEmail()};
        list->content->setRecords(calendars, {});
    }
    // Reads through a new context, so a change that only touched the calendar object in memory
    // would not be found. Returns null when the calendar is no longer in the store.
    std::shared_ptr<Calendar> stored() const {
        ModelContext reader(container);
        const auto found = reader.fetch<Calendar>({Predicate::field("id") == calendar->id()});
        return found.empty() ? nullptr : found.front();
    }
};

TEST(CalendarListDemo, AColourOrNameStaysInTheStoreAndTheSettingsItemSaysWhyNot) {
    DemoList demo;
    ASSERT_NE(demo.calendar, nullptr);
    const auto menu = demo.list->content->calendarMenu(demo.calendar);
    const SidebarMenuEntry* tomato = SidebarMenuEntry::findTitled(menu, "Tomato");
    ASSERT_NE(tomato, nullptr);
    // If the calendar were Tomato already, the check after perform() would pass without any
    // change.
    ASSERT_NE(demo.calendar->colorHex().toLower(), tomato->swatch->name());
    tomato->perform();
    EXPECT_EQ(demo.stored()->colorHex().toLower(), tomato->swatch->name());
    // Each change is announced exactly once: one after the color, two after the name.
    EXPECT_EQ(demo.mutations, 1);

    bool renamed = false;
    // The row is found by the calendar's current name, and the flag makes sure that only one row
    // is renamed.
    for (const auto& group : demo.list->content->outlineGroups())
        for (const auto& row : group.rows)
            if (row.title == demo.calendar->name() && row.rename && !renamed) {
                // The spaces around the name are there to be trimmed; "Side project" is what gets
                // stored.
                row.rename(QStringLiteral("  Side project "));
                renamed = true;
            }
    ASSERT_TRUE(renamed);
    EXPECT_EQ(demo.stored()->name(), "Side project");
    EXPECT_EQ(demo.mutations, 2);

    // Whether an item is enabled and its status tip are checked on the real QMenu. The item stays
    // in the menu but is disabled, and its tip gives demo mode as the reason.
    const std::unique_ptr<QMenu> shown(buildSidebarMenu(menu, nullptr));
    QAction* settings = nullptr;
    for (QAction* action : shown->actions())
        if (action->text() == u"Google Calendar settings") settings = action;
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_TRUE(settings->statusTip().contains(QStringLiteral("Demo"))) << settings->statusTip().toStdString();
}

TEST(CalendarListDemo, ADeletedCalendarLeavesTheStoreWithItsEvents) {
    DemoList demo;
    ASSERT_NE(demo.calendar, nullptr);
    // Events refer to their calendar by its googleID. A new context for each count makes sure the
    // store is asked again after the deletion.
    const auto eventsOf = [&] {
        ModelContext reader(demo.container);
        return reader.fetch<Event>({Predicate::field("calendarID") == demo.calendar->googleID()}).size();
    };
    // Without events to begin with, the zero after the deletion would prove nothing.
    ASSERT_GT(eventsOf(), 0u);
    demo.list->content->deleteCalendar(demo.calendar);
    EXPECT_EQ(demo.stored(), nullptr);
    EXPECT_EQ(eventsOf(), 0u);
    // The calendar and its events go as one change, so the views hear of it once and not once per
    // event.
    EXPECT_EQ(demo.mutations, 1);
}

// The plain list has the shared color #D50000 but no entry of its own, so nothing is checked. The
// entry of l2 is #0B8043, which marks Basil.
TEST(CalendarListMenus, TaskListColorsMarkOnlyAnOverride) {
    ListHarness list;
    auto plain = taskListRecord("l1", "Plain");
    auto tinted = taskListRecord("l2", "Tinted");
    list.defaults->set("taskDefaultColorHex", "#D50000");
    list.defaults->set("taskListColorHexes", "l2=#0B8043");
    list.content->setRecords({}, {plain, tinted});
    auto marked = [&](const std::shared_ptr<TaskList>& taskList, const QString& hex) {
        QStringList names;
        const auto menu = list.content->taskListMenu(taskList, hex);
        for (const auto& item : menu.front().children)
            if (item.checked) names.append(item.title);
        return names;
    };
    EXPECT_TRUE(marked(plain, "#D50000").isEmpty()) << "the shared colour is not an override";
    EXPECT_EQ(marked(tinted, "#0B8043"), QStringList({"Basil"}));
    // Choosing the shared color for a list without an entry must leave the entries of other lists
    // alone.
    list.content->taskListMenu(plain, "#D50000").front().children.front().perform();  // "Use the shared color"
    EXPECT_EQ(list.defaults->string("taskListColorHexes"), QString("l2=#0B8043"));
}

// The outline and the color of the check are separate decisions. White and black both get an
// outline, with a dark check on white and a light one on black. The yellow #F6BF26 needs no
// outline, yet still gets a dark check.
TEST(CalendarListCheckbox, LightAndDarkFillsAreOutlinedWithAMatchingCheck) {
    struct Case {
        QColor fill;
        bool outlined;
        bool darkCheck;
    };
    const Case cases[] = {
        {QColor(Qt::white), true, true},
        {QColor("#FAFAF5"), true, true},
        {QColor(0, 0, 255), false, false},
        {QColor("#3F51B5"), false, false},
        {QColor(Qt::black), true, false},
        {QColor("#F6BF26"), false, true},
    };
    for (const auto& c : cases) {
        const auto look = CalendarOutlineDelegate::checkboxLook(c.fill);
        EXPECT_EQ(look.outlined, c.outlined) << c.fill.name().toStdString();
        // QColor::lightness() runs from 0 to 255, so a value below 128 counts as a dark check.
        EXPECT_EQ(look.check.lightness() < 128, c.darkCheck) << c.fill.name().toStdString();
    }
}

}  // namespace
}  // namespace orvu
