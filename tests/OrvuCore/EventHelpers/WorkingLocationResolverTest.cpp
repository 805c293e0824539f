#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/WorkingLocationResolver.h"

namespace orvu {
namespace {

constexpr double kDay = 86400.0;

struct Location {
    QString m_id;
    Date m_lastModified;
    std::optional<QString> m_recurringEventID;
    bool m_isRecurring = false;
    std::optional<QString> m_type;
    QString m_title;

    QString id() const { return m_id; }
    Date lastModified() const { return m_lastModified; }
    std::optional<QString> recurringEventID() const { return m_recurringEventID; }
    bool isRecurring() const { return m_isRecurring; }
    std::optional<QString> workingLocationType() const { return m_type; }
    QString displayTitle() const { return m_title; }
};

// Through the abstract interface, as a render snapshot would conform.
class SnapshotLocation : public WorkingLocationCandidate {
public:
    explicit SnapshotLocation(Location data) : m_data(std::move(data)) {}
    QString id() const override { return m_data.id(); }
    Date lastModified() const override { return m_data.lastModified(); }
    std::optional<QString> recurringEventID() const override { return m_data.recurringEventID(); }
    bool isRecurring() const override { return m_data.isRecurring(); }
    std::optional<QString> workingLocationType() const override { return m_data.workingLocationType(); }
    QString displayTitle() const override { return m_data.displayTitle(); }

private:
    Location m_data;
};

Location oneOff(const char* id, double modifiedDays) {
    return {id, Date(modifiedDays * kDay), {}, false, {}, {}};
}
Location seriesInstance(const char* id, double modifiedDays, const char* series) {
    return {id, Date(modifiedDays * kDay), QString::fromLatin1(series), false, {}, {}};
}

TEST(WorkingLocationResolver, PrimaryPrefersOneOffThenLatestChangeThenSmallestId) {
    struct Case {
        const char* rule;
        std::vector<Location> candidates;
        QString expected;
    };
    const Case cases[] = {
        {"one-off beats a more recently changed series instance",
         {seriesInstance("series-1", 100, "s"), oneOff("change", 70)},
         "change"},
        {"own rules make a candidate recurring",
         {{"master", Date(100 * kDay), {}, true, {}, {}}, oneOff("change", 70)},
         "change"},
        {"an empty series identifier without rules is not recurring",
         {seriesInstance("empty-series", 100, ""), oneOff("older", 70)},
         "empty-series"},
        {"later modification wins", {oneOff("old", 10), oneOff("new", 20)}, "new"},
        {"equal modification: smaller identifier", {oneOff("b", 10), oneOff("a", 10)}, "a"},
    };
    for (const auto& c : cases) {
        const auto primary = WorkingLocationResolver::primary(c.candidates);
        ASSERT_TRUE(primary.has_value()) << c.rule;
        EXPECT_EQ(primary->id(), c.expected) << c.rule;
    }
}

TEST(WorkingLocationResolver, EmptyListHasNoPrimaryAndTiesKeepTheFirst) {
    EXPECT_FALSE(WorkingLocationResolver::primary(std::vector<Location>{}).has_value());

    const SnapshotLocation first(seriesInstance("x", 5, "first"));
    const SnapshotLocation second(seriesInstance("x", 5, "second"));
    const std::vector<const WorkingLocationCandidate*> candidates{&first, &second};
    EXPECT_EQ(WorkingLocationResolver::primary(candidates), &first);
}

TEST(WorkingLocationResolver, ContinuationComparesTypeAndTitleOnly) {
    const Location home{"1", Date(0), {}, false, QStringLiteral("homeOffice"), QStringLiteral("Home")};
    auto homeLater = home;
    homeLater.m_id = "2";
    homeLater.m_lastModified = Date(5 * kDay);
    homeLater.m_isRecurring = true;
    auto untypedHome = home;
    untypedHome.m_type.reset();
    auto office = home;
    office.m_title = QStringLiteral("Office");

    struct Case {
        const char* rule;
        Location current;
        std::optional<Location> previous;
        bool expected;
    };
    const Case cases[] = {
        {"no previous day", home, std::nullopt, false},
        {"same type and title", homeLater, home, true},
        {"type present on one day only", untypedHome, home, false},
        {"both types absent", untypedHome, untypedHome, true},
        {"different title", office, home, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkingLocationResolver::continuesPreviousDay(c.current, c.previous), c.expected) << c.rule;
}

}  // namespace
}  // namespace orvu
