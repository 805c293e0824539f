#include <gtest/gtest.h>

#include <map>

#include "OrvuCore/Event/Event.h"
#include "OrvuUI/Geometry/WeekEventLayout.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

class WeekEventLayoutTest : public editor_test::EventFixture {
protected:
    static std::shared_ptr<Event> event(const QString& id, double startHour, double endHour) {
        Event::Init init;
        init.id = id;
        init.calendarID = QStringLiteral("team@example.com");
        init.title = id;
        init.startDate = Date(800'000'000 + startHour * 3600);
        init.endDate = Date(800'000'000 + endHour * 3600);
        return std::make_shared<Event>(init);
    }
    static bool never(const Event&) { return false; }
};

TEST_F(WeekEventLayoutTest, NoEventsGiveNoItems) {
    EXPECT_TRUE(WeekEventLayout::layout({}, never, never, never).empty());
}

TEST_F(WeekEventLayoutTest, KeysOnTheStoredDatesAndHandsThePredicatesOn) {
    const auto standup = event("standup", 9, 10);
    const auto review = event("review", 9, 11);
    const auto away = event("away", 8, 12);
    const auto later = event("later", 13, 14);
    const auto items = WeekEventLayout::layout(
        {standup, review, away, later}, never, [](const Event& e) { return e.id() == "away"; }, never);

    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].item, away);  // backdrops are drawn first, across the column
    EXPECT_DOUBLE_EQ(items[0].width, 1.0);
    std::map<QString, const TimedEventLayoutItem<std::shared_ptr<Event>>*> byId;
    for (const auto& placed : items) byId[placed.item->id()] = &placed;
    EXPECT_EQ(byId["standup"]->columnCount, 2);
    EXPECT_EQ(byId["review"]->columnCount, 2);
    EXPECT_NE(byId["standup"]->column, byId["review"]->column);
    EXPECT_EQ(byId["later"]->columnCount, 1);
    EXPECT_DOUBLE_EQ(byId["later"]->width, 1.0);
}

}  // namespace
}  // namespace orvu
