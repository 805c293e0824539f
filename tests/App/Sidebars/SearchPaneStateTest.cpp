#include <gtest/gtest.h>

#include <future>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/Coro.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneState.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

const Date kNow = test::at("2027-03-16T09:30:00+01:00");

class SearchPaneStateTest : public ::testing::Test {
protected:
    test::RenderStore store;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    std::shared_ptr<InspectorSearchModel> search = std::make_shared<InspectorSearchModel>();
    NotificationCenter center;
    std::shared_ptr<SerialQueue> reader = std::make_shared<SerialQueue>(QStringLiteral("search.reader"));
    std::unique_ptr<SearchPaneState> state;

    void SetUp() override {
        SearchPaneState::Environment environment;
        environment.container = store.container;
        environment.clock = clock;
        environment.search = search;
        environment.notifications = &center;
        environment.calendar = test::warsawCalendar();
        environment.reader = reader;
        state = std::make_unique<SearchPaneState>(environment);
    }

    void insert(const QString& id, const QString& calendar, const QString& title, double hoursFromNow) {
        auto context = store.container->makeContext();
        const Date start = kNow.addingSeconds(hoursFromNow * 3600);
        context->insert(std::make_shared<Event>(test::eventInit(id, calendar, title, start, start.addingSeconds(1800))));
        context->save();
    }

    // Holds the reader's worker until the returned promise is set.
    std::promise<void> blockReader() {
        std::promise<void> gate;
        reader->post([opened = gate.get_future().share()] { opened.wait(); });
        return gate;
    }

    void settle(int loads) {
        ASSERT_TRUE(test::spinUntil([&] { return state->appliedLoads() >= loads; }));
    }

    QStringList shownIDs() const {
        QStringList ids;
        for (const auto* row : state->sections().allRows()) ids.append(row->id());
        return ids;
    }
};

TEST_F(SearchPaneStateTest, AQueryTypedBeforeTheFirstLoadSelectsItsFirstRowOnceLoaded) {
    insert("later", "A", "Review", 5);
    insert("sooner", "A", "Review", 1);
    state->appear();
    search->setQuery(QStringLiteral("rev"));
    EXPECT_EQ(search->selectedID(), std::nullopt);
    settle(1);
    EXPECT_TRUE(state->isLoaded());
    EXPECT_EQ(shownIDs(), (QStringList{"sooner", "later"}));
    EXPECT_EQ(search->selectedID(), QStringLiteral("sooner"));
    // A fast first load never shows the placeholder rows.
    clock->advance(SearchPaneState::kSkeletonDelay);
    EXPECT_FALSE(state->showsSkeleton());
}

TEST_F(SearchPaneStateTest, PlaceholdersShowOnlyWhileAFirstLoadOutlastsTheDelay) {
    insert("soon", "A", "Review", 1);
    {
        std::promise<void> gate = blockReader();
        state->appear();
        clock->advance(100ms);
        gate.set_value();
        settle(1);
        clock->advance(50ms);
        EXPECT_FALSE(state->showsSkeleton());
    }
    SearchPaneState::Environment environment;
    environment.container = store.container;
    environment.clock = clock;
    environment.search = search;
    environment.notifications = &center;
    environment.reader = reader;
    SearchPaneState slow(environment);
    std::promise<void> gate = blockReader();
    slow.appear();
    clock->advance(149ms);
    EXPECT_FALSE(slow.showsSkeleton());
    clock->advance(1ms);
    EXPECT_TRUE(slow.showsSkeleton());
    EXPECT_FALSE(slow.isLoaded());
    gate.set_value();
    ASSERT_TRUE(test::spinUntil([&] { return slow.isLoaded(); }));
}

TEST_F(SearchPaneStateTest, OnlyTheLatestOfTwoQuickReloadsIsApplied) {
    insert("first", "A", "Review", 1);
    state->appear();
    settle(1);
    std::promise<void> gate = blockReader();
    insert("second", "A", "Review", 2);
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    insert("third", "A", "Review", 3);
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    gate.set_value();
    settle(2);
    // Let a superseded load land, if it would.
    QCoreApplication::processEvents();
    EXPECT_EQ(state->appliedLoads(), 2);
    EXPECT_EQ(state->allEvents().size(), 3u);
}

TEST_F(SearchPaneStateTest, ANewQueryResetsTheLimitsAndHidingACalendarMovesTheSelection) {
    for (int i = 0; i < 40; ++i) insert(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')), "A", "Review", 1 + i);
    insert("b", "B", "Review", 0.5);
    state->appear();
    search->setQuery(QStringLiteral("review"));
    settle(1);
    EXPECT_EQ(search->selectedID(), QStringLiteral("b"));
    state->setUpcomingLimit(80);
    EXPECT_EQ(CalendarSearchDay::rowCount(state->sections().upcoming), 41);
    search->setSelectedID(QStringLiteral("a05"));
    search->setQuery(QStringLiteral("revie"));
    EXPECT_EQ(state->upcomingLimit(), 30);
    EXPECT_EQ(state->pastLimit(), 20);
    EXPECT_EQ(search->selectedID(), QStringLiteral("b"));

    // Hiding another calendar keeps the selection; hiding its own moves it.
    search->setSelectedID(QStringLiteral("a03"));
    state->setShownCalendarIDs(QSet<QString>{"A"});
    EXPECT_EQ(search->selectedID(), QStringLiteral("a03"));
    state->setShownCalendarIDs(QSet<QString>{"B"});
    EXPECT_EQ(search->selectedID(), QStringLiteral("b"));
    state->setShownCalendarIDs(QSet<QString>{});
    EXPECT_EQ(search->selectedID(), std::nullopt);
}

}  // namespace
}  // namespace orvu
