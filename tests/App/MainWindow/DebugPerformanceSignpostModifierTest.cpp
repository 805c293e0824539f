/*
 * Changes a real MainWindowModel step by step and compares the texts that a
 * DebugPerformanceSignpostModifier hands to its callback. The callback appends to a list emptied
 * before each step, so a missing, extra or repeated record fails that step.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/MainWindow/DebugPerformanceSignpostModifier.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// Attaching to the model must stay silent, since the values it starts with are no navigation.
TEST(DebugPerformanceSignpostModifier, RecordsEachNavigationChangeButNotTheStartingValues) {
    MainWindowModel model({UserDefaults::inMemory(), std::make_shared<ManualClock>(), false, {}});
    QStringList actions;
    DebugPerformanceSignpostModifier modifier(model, [&](const QString& action) { actions << action; });
    EXPECT_TRUE(actions.isEmpty());

    struct Step {
        const char* what;
        std::function<void()> change;
        QStringList recorded;
    };
    const Date next = model.selectedDate().addingSeconds(86400);
    // The order matters, as the model keeps its state from step to step: repeating a mode needs
    // day view set just before, the date record names the current mode, and the right sidebar must
    // be hidden before showing it is a change.
    const Step steps[] = {
        {"week to month",
         [&] { model.setViewMode(CalendarViewMode::month); },
         {QStringLiteral("View → Month")}},
        {"to day", [&] { model.setViewMode(CalendarViewMode::day); }, {QStringLiteral("View → Day")}},
        {"the same mode again", [&] { model.setViewMode(CalendarViewMode::day); }, {}},
        {"another date in day",
         [&] { model.setSelectedDate(next); },
         {QStringLiteral("Date navigation / Day")}},
        {"invitations",
         [&] { model.setSidebarMode(LeftSidebarMode::invitations); },
         {QStringLiteral("Left sidebar changed")}},
        {"right sidebar hidden",
         [&] { model.setShowRightSidebar(false); },
         {QStringLiteral("Right sidebar → hidden")}},
        {"right sidebar shown",
         [&] { model.setShowRightSidebar(true); },
         {QStringLiteral("Right sidebar → shown")}},
    };
    for (const Step& step : steps) {
        actions.clear();
        step.change();
        EXPECT_EQ(actions, step.recorded) << step.what;
    }
}

}  // namespace
}  // namespace orvu
