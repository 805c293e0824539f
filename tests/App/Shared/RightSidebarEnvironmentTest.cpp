#include <gtest/gtest.h>

#include <cstddef>

#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"

namespace orvu {
namespace {

// The objects are compared by address only and never used, so two slots of a
// buffer stand in for two sync managers.
TEST(RightSidebarEnvironment, ObjectsCompareByIdentityThemeAndStateByValue) {
    alignas(std::max_align_t) static char objects[2][64];
    auto* first = reinterpret_cast<SyncManager*>(objects[0]);
    auto* second = reinterpret_cast<SyncManager*>(objects[1]);

    RightSidebarEnvironment a;
    a.syncManager = first;
    RightSidebarEnvironment b = a;
    EXPECT_EQ(a, b);

    b.syncManager = second;
    EXPECT_NE(a, b);

    b = a;
    b.theme.scheme = a.theme.scheme == ColorScheme::light ? ColorScheme::dark : ColorScheme::light;
    EXPECT_NE(a, b);

    b = a;
    b.scenePhase = Qt::ApplicationInactive;
    EXPECT_NE(a, b);
}

TEST(RightSidebarEnvironment, WidgetTitles) {
    EXPECT_EQ(rightSidebarWidgetTitle(RightSidebarWidget::agenda), "Agenda");
    EXPECT_EQ(rightSidebarWidgetTitle(RightSidebarWidget::tasks), "Tasks");
    EXPECT_EQ(rightSidebarWidgetTitle(RightSidebarWidget::pomodoro), "Focus");
}

}  // namespace
}  // namespace orvu
