#include <gtest/gtest.h>

#include "OrvuCore/Preferences/CalendarSidebarOrder.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/CalendarSidebarOrderStore.h"

namespace orvu {
namespace {

using Store = CalendarSidebarOrderStore;

const QString kGroup = QStringLiteral("ada@example.com|owned");

std::shared_ptr<Calendar> calendar(const QString& id, const QString& name, qint64 sortOrder = 0) {
    return std::make_shared<Calendar>(Calendar::compoundID(id, QStringLiteral("ada@example.com")), id, name,
                                      QStringLiteral("#123456"), true, false, QStringLiteral("owner"),
                                      sortOrder, QStringLiteral("ada@example.com"));
}

QStringList ids(const Store::Calendars& calendars) {
    QStringList result;
    for (const auto& c : calendars) result.append(c->googleID());
    return result;
}

class CalendarSidebarOrderStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Store::resetMemoForTesting(); }
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
};

TEST_F(CalendarSidebarOrderStoreTest, AnUnorderedGroupIsAlphabeticalWithTheDefaultFirst) {
    const Store::Calendars group{calendar("g", "gamma"), calendar("b", "Beta"), calendar("p", "zeta primary"),
                                 calendar("a", "alpha")};
    EXPECT_EQ(ids(Store::ordered(group, kGroup, QStringLiteral("p"), *defaults)),
              (QStringList{"p", "a", "b", "g"}));
}

TEST_F(CalendarSidebarOrderStoreTest, AStoredOrderComesFirstAndNewCalendarsFollowBySortOrder) {
    CalendarSidebarOrder::store({QStringLiteral("g"), QStringLiteral("a")}, kGroup, *defaults);
    const Store::Calendars group{calendar("a", "alpha", 1), calendar("new", "New", 0),
                                 calendar("g", "gamma", 2), calendar("old", "Old", 5)};
    EXPECT_EQ(ids(Store::ordered(group, kGroup, QString(), *defaults)),
              (QStringList{"g", "a", "new", "old"}));

    // The stored order cleared but the group still marked as ordered by hand:
    // sort order, not names.
    CalendarSidebarOrder::store({}, kGroup, *defaults);
    Store::saveManualOrder(std::nullopt, kGroup, *defaults);
    EXPECT_EQ(ids(Store::ordered(group, kGroup, QStringLiteral("g"), *defaults)),
              (QStringList{"new", "a", "g", "old"}));
}

TEST_F(CalendarSidebarOrderStoreTest, AnUnchangedRequestSortsNothingAndAChangeSortsAgain) {
    const Store::Calendars group{calendar("b", "Beta"), calendar("a", "alpha")};
    EXPECT_EQ(ids(Store::ordered(group, kGroup, QString(), *defaults)), (QStringList{"a", "b"}));
    EXPECT_EQ(ids(Store::ordered(group, kGroup, QString(), *defaults)), (QStringList{"a", "b"}));
    EXPECT_EQ(Store::computationsForTesting(), 1);

    group[1]->setName(QStringLiteral("zulu"));
    EXPECT_EQ(ids(Store::ordered(group, kGroup, QString(), *defaults)), (QStringList{"b", "a"}));
    EXPECT_EQ(Store::computationsForTesting(), 2);
}

TEST_F(CalendarSidebarOrderStoreTest, SavingTheManualOrderStoresItAndMarksTheGroup) {
    const Store::Calendars order{calendar("b", "Beta"), calendar("a", "alpha")};
    Store::saveManualOrder(order, kGroup, *defaults);
    EXPECT_EQ(CalendarSidebarOrder::storedIDs(kGroup, *defaults), (QStringList{"b", "a"}));
    EXPECT_TRUE(defaults->boolValue(CalendarSidebarOrder::manualKey(kGroup)));
    EXPECT_EQ(ids(Store::ordered(order, kGroup, QString(), *defaults)), (QStringList{"b", "a"}));
}

TEST(CalendarSidebarOrderStoreLists, MergeKeepsStoredOrderThenAppendsNewOnes) {
    EXPECT_EQ(Store::merged({"a", "b", "c", "d"}, {"c", "x", "a", "c"}),
              (QStringList{"c", "a", "c", "b", "d"}));
}

TEST(CalendarSidebarOrderStoreLists, MovingFollowsTheRules) {
    const QStringList three{"first", "second", "third"};
    struct Case {
        const char* name;
        QString id;
        std::optional<QString> target;
        std::optional<QStringList> expected;
    };
    const Case cases[] = {
        {"third before first", "third", QStringLiteral("first"), QStringList{"third", "first", "second"}},
        {"first to the end", "first", std::nullopt, QStringList{"second", "third", "first"}},
        {"before itself", "second", QStringLiteral("second"), std::nullopt},
        {"before an absent target", "second", QStringLiteral("nine"), std::nullopt},
        {"an absent identifier", "nine", QStringLiteral("first"), std::nullopt},
        {"the last to the end", "third", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Store::moving(c.id, c.target, three), c.expected) << c.name;
}

}  // namespace
}  // namespace orvu
