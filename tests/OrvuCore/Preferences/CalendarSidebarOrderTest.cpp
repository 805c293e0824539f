/*
 * Checks how calendars are grouped and ordered in the sidebar, how a first order is seeded from
 * the store, and which task list receives new tasks. Seeding reads saved calendars through a
 * ModelContext and writes one text value per group into the defaults, so the test needs a real
 * container on disk. The task list test needs just objects in memory and one preference.
 */
#include "OrvuCore/Preferences/CalendarSidebarOrder.h"
#include "OrvuCore/Preferences/NewTaskList.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuPersistence/ModelContext.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace orvu {
namespace {

// Only the values the tests vary are parameters. The id is derived from the Google id and the
// account, so it need not be passed separately.
std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& name, const QString& role, qint64 sortOrder,
                                   const QString& account, bool visible = true) {
    return std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, name, QStringLiteral("#3F51B5"),
                                      visible, false, role, sortOrder, account);
}

TEST(CalendarSidebarOrder, GroupsByAccountAndEditability) {
    // With no account the section is "all" whatever the role, even for an owner. With an account,
    // owner and writer count as owned and a reader falls under other.
    EXPECT_EQ(CalendarSidebarOrder::groupKey(*calendar("a", "A", "owner", 0, "")), QStringLiteral("unassigned|all"));
    EXPECT_EQ(CalendarSidebarOrder::groupKey(*calendar("a", "A", "writer", 0, "jane@x.com")),
              QStringLiteral("jane@x.com|owned"));
    EXPECT_EQ(CalendarSidebarOrder::groupKey(*calendar("a", "A", "reader", 0, "jane@x.com")),
              QStringLiteral("jane@x.com|other"));
}

TEST(CalendarSidebarOrder, DefaultOrderIsSortOrderThenNameIgnoringCase) {
    const auto first = calendar("1", "beta", "owner", 1, "a@x.com");
    const auto second = calendar("2", "Alpha", "owner", 2, "a@x.com");
    const auto sameOrderUpper = calendar("3", "Gamma", "owner", 1, "a@x.com");
    const auto sameOrderLower = calendar("4", "gamma", "owner", 1, "a@x.com");
    // Sort order wins over name: "beta" with 1 comes before "Alpha" with 2. Names decide only
    // between equal sort orders.
    EXPECT_TRUE(CalendarSidebarOrder::bySortOrder(*first, *second));
    EXPECT_TRUE(CalendarSidebarOrder::bySortOrder(*first, *sameOrderUpper));
    // Names that differ only in case are equivalent, so neither may come before the other.
    // Returning true both ways would break the strict weak ordering that std::sort requires.
    EXPECT_FALSE(CalendarSidebarOrder::bySortOrder(*sameOrderUpper, *sameOrderLower));
    EXPECT_FALSE(CalendarSidebarOrder::bySortOrder(*sameOrderLower, *sameOrderUpper));
}

TEST(CalendarSidebarOrder, SeedsOnlyHandOrderedGroupsWithoutAStoredOrder) {
    // Declared first so that it is destroyed last, after the context and container that keep their
    // files in it.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    auto container = OrvuModelContainerFactory::makePersistentContainer(directory.filePath("default.store"), Date(0));
    ModelContext context(container);
    const QString jane = QStringLiteral("jane@x.com");
    // Jane's owned group should give a, b, c: "alpha" and "Bravo" share sort order 1 and are
    // ordered by name ignoring case, and "Charlie" has 2. "Hidden" would come first with 0 but is
    // left out because it isn't visible.
    for (const auto& record : {calendar("c", "Charlie", "owner", 2, jane), calendar("a", "alpha", "owner", 1, jane),
                               calendar("b", "Bravo", "writer", 1, jane), calendar("h", "Hidden", "owner", 0, jane, false),
                               calendar("r", "Reader", "reader", 0, jane), calendar("s", "Stored", "owner", 0, "bob@x.com")})
        context.insert(record);
    context.save();

    auto defaults = UserDefaults::inMemory();
    // Seeding requires the manual flag. It is set for both owned groups but not for Jane's reader
    // calendar, so that group gets no seed. Bob's group has the flag but already has a stored
    // order, which also rules a seed out.
    defaults->set(CalendarSidebarOrder::manualKey(jane + QStringLiteral("|owned")), true);
    defaults->set(CalendarSidebarOrder::manualKey(QStringLiteral("bob@x.com|owned")), true);
    CalendarSidebarOrder::store({QStringLiteral("s")}, QStringLiteral("bob@x.com|owned"), *defaults);

    CalendarSidebarOrder::seedMissing(context, *defaults);
    EXPECT_EQ(defaults->string(QStringLiteral("calendarSidebarOrder.seed.v1.jane@x.com|owned")),
              QStringLiteral("a\nb\nc"));
    EXPECT_FALSE(defaults->object(QStringLiteral("calendarSidebarOrder.seed.v1.jane@x.com|other")).isValid());
    EXPECT_FALSE(defaults->object(QStringLiteral("calendarSidebarOrder.seed.v1.bob@x.com|owned")).isValid());

    // Connected after the first seeding, so it counts just the second call. That call must write
    // nothing, not even the same value again, because a write could announce a change to
    // listeners.
    int writes = 0;
    QObject::connect(defaults.get(), &UserDefaults::changed, [&writes](const QString&) { ++writes; });
    CalendarSidebarOrder::seedMissing(context, *defaults);
    EXPECT_EQ(writes, 0);
}

TEST(NewTaskList, PrefersTheChosenShownListElseTheFirstTitle) {
    auto defaults = UserDefaults::inMemory();
    const auto beta = std::make_shared<TaskList>("beta-id", "jane@x.com", "beta", std::nullopt, true);
    const auto alpha = std::make_shared<TaskList>("alpha-id", "jane@x.com", "Alpha", std::nullopt, true);
    const auto hidden = std::make_shared<TaskList>("hidden-id", "jane@x.com", "Aardvark", std::nullopt, false);
    // "Aardvark" would be first by title but is hidden, so the fallback must pass over it and give
    // "Alpha", even though beta is first in the list.
    const std::vector<std::shared_ptr<TaskList>> lists = {beta, hidden, alpha};

    EXPECT_EQ(NewTaskList::forNewTasks(lists, *defaults), alpha);
    defaults->set(QStringLiteral("defaultTaskListID"), QStringLiteral("beta-id"));
    EXPECT_EQ(NewTaskList::forNewTasks(lists, *defaults), beta);
    defaults->set(QStringLiteral("defaultTaskListID"), QStringLiteral("hidden-id"));
    // A chosen list that is hidden is treated as no choice. When no list is shown at all, the
    // result is null and callers have to handle that.
    EXPECT_EQ(NewTaskList::forNewTasks(lists, *defaults), alpha);
    EXPECT_EQ(NewTaskList::forNewTasks({hidden}, *defaults), nullptr);
}

}  // namespace
}  // namespace orvu
