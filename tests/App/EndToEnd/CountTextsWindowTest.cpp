// Texts about a count read in the singular for one and the plural for more,
// from the translation tables the build makes (the English one holds the
// singular forms), in the composed demo window: the focus plan's block count.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "Support/EnglishTable.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Grids/FocusPlanForm.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

void settle() {
    ASSERT_TRUE(test::settleEvents());
}

// The form's "<count> block(s) · <duration>" line for a plan of these ranges
// on the demo Saturday.
QString planCountLine(test::DemoWindow& demoWindow, const std::vector<std::pair<int, int>>& hours) {
    demoWindow.window->model().setIsFocusSelectionMode(true);
    settle();
    const GregorianCalendar calendar = demo::demoCalendar();
    const Date saturday = *calendar.adding(CalendarComponent::Day, 2, demo::demoAnchor());
    std::vector<FocusTimeRange> ranges;
    for (const auto& [from, to] : hours)
        ranges.push_back({*calendar.dateBySettingHour(from, 0, 0, saturday),
                          *calendar.dateBySettingHour(to, 0, 0, saturday)});
    auto& planning = dynamic_cast<FocusPlanModel&>(
        demoWindow.window->contentHost()->weekView()->popoverPresenter().focusPlanState());
    if (!planning.dragChanged(true)) return QStringLiteral("no drag");
    planning.setDraftRanges(ranges);
    planning.endDrag();
    settle();
    PopoverHost* popover = demoWindow.window->contentHost()->weekView()->popoverPresenter().popover();
    if (!popover) return QStringLiteral("no popover");
    for (QLabel* label : popover->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral(" block"))) return label->text();
    return QStringLiteral("no count");
}

TEST(CountTextsWindow, TheFocusPlanCountsOneBlockAndTwoBlocks) {
    TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    const test::EnglishTable english;
    ASSERT_TRUE(english.loaded) << "the build makes orvu_en.qm beside the program";
    {
        test::DemoWindow one(ColorScheme::light);
        const QString line = planCountLine(one, {{16, 17}});
        EXPECT_TRUE(line.startsWith(QStringLiteral("1 block \u00B7"))) << line.toStdString();
    }
    {
        test::DemoWindow two(ColorScheme::light);
        const QString line = planCountLine(two, {{10, 11}, {16, 17}});
        EXPECT_TRUE(line.startsWith(QStringLiteral("2 blocks \u00B7"))) << line.toStdString();
    }
    setCurrentLocaleForTesting(std::nullopt);
    TimeZone::setCurrentForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu
