#include <gtest/gtest.h>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"

namespace orvu {
namespace {

TEST(PlanningData, OfFifteenHundredEventsInEightDaysPlanningDataKeepsTheThousandEarliest) {
    test::RenderStore store;
    std::unique_ptr<ModelContext> context = store.container->makeContext();
    context->insert(
        std::make_shared<Calendar>(Calendar::compoundID(QStringLiteral("work"), QStringLiteral("me@x")),
                                   QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"),
                                   true, false, QStringLiteral("owner"), 0, QStringLiteral("me@x")));
    const Date now = test::at("2027-03-16T08:00:00Z");
    // Stored latest first, so that reading in stored order would keep the
    // wrong end of the eight days; one already under way comes first by start.
    constexpr int kCount = 1500;
    const double step = FocusScheduling::kPlanningWindowSeconds / kCount;
    for (int i = kCount - 1; i >= 0; --i) {
        const Date start = i == 0 ? now.addingSeconds(-1800) : now.addingSeconds(i * step);
        const Date end = i == 0 ? now.addingSeconds(1800) : start.addingSeconds(300);
        context->insert(std::make_shared<Event>(
            test::eventInit(QStringLiteral("e%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("work"),
                            QStringLiteral("Busy"), start, end)));
    }
    context->save();

    const auto data = FocusScheduling::planningData(*context, now, std::nullopt, {QStringLiteral("me@x")});
    ASSERT_EQ(data.events.size(), static_cast<size_t>(FocusScheduling::kPlanningEventLimit));
    for (size_t i = 0; i < data.events.size(); ++i)
        ASSERT_EQ(data.events[i]->id().toStdString(),
                  QStringLiteral("e%1").arg(i, 4, 10, QLatin1Char('0')).toStdString())
            << i;
    EXPECT_EQ(data.visibleCalendarIDs, QSet<QString>{QStringLiteral("work")});
}

}  // namespace
}  // namespace orvu
