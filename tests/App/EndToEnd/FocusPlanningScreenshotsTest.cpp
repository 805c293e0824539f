// Focus-time planning in the demo main window, light and dark, at scales 1
// and 2: the plan form in its popover over the week it plans, the form in
// the right pane, and the hint beside the pointer before the first drag. The
// committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='FocusPlanningScreenshots.*'
// (into docs/screenshots/focus-planning/; without the variable they go to a
// temporary folder and are only checked by probing pixels).
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanFormModel.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Grids/FocusDragHint.h"
#include "orvu_Calendar/Grids/FocusPlanForm.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

using test::DemoWindow;

// Each scheme is paired with the suffix its image names end in; the tests loop over both and build
// a new window for each.
const std::pair<ColorScheme, const char*> kSchemes[] = {{ColorScheme::light, "light"},
                                                        {ColorScheme::dark, "dark"}};

// The tests drive the plan model directly instead of dragging with the mouse, then check the form
// or the hint and write the images. The helpers are static where they need only the window passed
// to them; save() also uses the folder.
class FocusPlanningScreenshots : public ::testing::Test {
protected:
    // The time zone, the locale and the bundled fonts are set before any window is built, so the
    // times and texts in the images do not depend on the machine.
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        AppFontRegistry::shared().registerBundledFonts();
        folder = test::screenshotFolder(temporary, QStringLiteral("focus-planning"));
    }
    // Both overrides are process-wide and would otherwise reach into later tests.
    void TearDown() override {
        setCurrentLocaleForTesting(std::nullopt);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    static void settle() { ASSERT_TRUE(test::settleEvents()); }
    // The window must be showing the week, because the view is dereferenced at once.
    static WeekView& week(DemoWindow& demoWindow) { return *demoWindow.window->contentHost()->weekView(); }
    // The presenter hands out the plan state under a more general type. The cast is to a
    // reference, so a state of another type throws std::bad_cast instead of giving null.
    static FocusPlanModel& plan(DemoWindow& demoWindow) {
        return dynamic_cast<FocusPlanModel&>(week(demoWindow).popoverPresenter().focusPlanState());
    }
    // The demo Thursday to Saturday, 10:30 to 15:30, marked as a drag does.
    static void markThreeDays(DemoWindow& demoWindow) {
        // Selection mode is switched on and settled before the drag begins, as it would be for a
        // user who then starts to mark time.
        demoWindow.window->model().setIsFocusSelectionMode(true);
        settle();
        const GregorianCalendar calendar = demo::demoCalendar();
        std::vector<FocusTimeRange> ranges;
        // k runs from 0 to 2, counted from the demo Thursday. Both ends are set by the calendar on
        // each day, giving three separate five-hour ranges rather than one long one.
        for (int k = 0; k < 3; ++k) {
            const Date day = *calendar.adding(CalendarComponent::Day, k, demo::demoAnchor());
            ranges.push_back(
                {*calendar.dateBySettingHour(10, 30, 0, day), *calendar.dateBySettingHour(15, 30, 0, day)});
        }
        FocusPlanModel& planning = plan(demoWindow);
        // The model must accept the start of the drag before ranges are drafted; endDrag() then
        // finishes the selection, and the form is looked for only after that.
        ASSERT_TRUE(planning.dragChanged(true));
        planning.setDraftRanges(ranges);
        planning.endDrag();
        settle();
    }
    // The window with `popup` drawn where it stands on the screen.
    void save(QWidget& window, QWidget* popup, const QString& name) {
        for (const int scale : {1, 2}) {
            QImage image = test::renderAtScale(window, scale);
            if (popup) {
                // The popup is a window of its own, so rendering the main window leaves it out.
                // Its place is the difference of the two global origins: a popup at (500, 300)
                // over a window at (100, 50) is drawn at (400, 250).
                const QPoint offset = popup->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
                QPainter painter(&image);
                // Without the window-background flag, the popup's backdrop is not filled, so the
                // week stays visible wherever the popup paints nothing. The painter ends with this
                // block, before the image is saved.
                popup->render(&painter, offset, QRegion(), QWidget::DrawChildren);
            }
            const QString path = QStringLiteral("%1/%2@%3x.png").arg(folder, name).arg(scale);
            ASSERT_TRUE(image.save(path)) << path.toStdString();
        }
    }

    QTemporaryDir temporary;
    QString folder;
};

TEST_F(FocusPlanningScreenshots, ThePlanFormInItsPopoverOverTheWeek) {
    for (const auto& [scheme, suffix] : kSchemes) {
        DemoWindow demoWindow(scheme);
        markThreeDays(demoWindow);
        PopoverHost* popover = week(demoWindow).popoverPresenter().popover();
        ASSERT_NE(popover, nullptr);
        auto* form = qobject_cast<FocusPlanForm*>(popover->content());
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->scheduleButton()->isEnabled()) << suffix;
        EXPECT_TRUE(form->scheduleButton()->text().startsWith(QStringLiteral("Schedule"))) << suffix;
        save(*demoWindow.window, popover, QStringLiteral("plan-form-%1").arg(QLatin1String(suffix)));
        // The form's surface follows the scheme.
        const QImage shot = test::renderAtScale(*popover, 1);
        // Probes one pixel in the middle, 12 pixels above the bottom edge. Lightness runs from 0
        // to 255; below 128 counts as dark, and that must hold exactly when the scheme is dark.
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 12).lightness() < 128,
                  scheme == ColorScheme::dark)
            << suffix;
        // The popover is closed while its window still exists; the window itself goes at the end
        // of the loop pass.
        popover->closeAs(PopoverCloseReason::program);
    }
}

// On a 1440 x 900 screen: the form for the demo Saturday and Sunday, the
// week's last columns, with long block titles, and then its calendar list
// open.
TEST_F(FocusPlanningScreenshots, ThePlanFormForTheLastColumnsOnTheScreen) {
    const QRect screenArea(0, 0, 1440, 900);
    // The second rectangle leaves out the top 32 pixels: 32 + 868 is the full height of 900. The
    // window is moved to its top left corner below.
    test::ScreenGeometry screen(screenArea, QRect(0, 32, 1440, 868));
    for (const auto& [scheme, suffix] : kSchemes) {
        DemoWindow demoWindow(scheme);
        demoWindow.window->move(0, 32);
        settle();
        demoWindow.window->model().setIsFocusSelectionMode(true);
        settle();
        const GregorianCalendar calendar = demo::demoCalendar();
        std::vector<FocusTimeRange> ranges;
        // Two and three days after the demo Thursday are Saturday and Sunday.
        for (const int k : {2, 3}) {
            const Date day = *calendar.adding(CalendarComponent::Day, k, demo::demoAnchor());
            ranges.push_back(
                {*calendar.dateBySettingHour(11, 0, 0, day), *calendar.dateBySettingHour(12, 30, 0, day)});
        }
        // The same sequence as in markThreeDays(), with other days and hours.
        FocusPlanModel& planning = plan(demoWindow);
        ASSERT_TRUE(planning.dragChanged(true));
        planning.setDraftRanges(ranges);
        planning.endDrag();
        settle();
        PopoverHost* popover = week(demoWindow).popoverPresenter().popover();
        ASSERT_NE(popover, nullptr);
        auto* form = qobject_cast<FocusPlanForm*>(popover->content());
        ASSERT_NE(form, nullptr);
        const QStringList titles{QStringLiteral("Draft the quarterly planning memo for the board"),
                                 QStringLiteral("Review the onboarding checklist with design")};
        // The slots are read after the drag has ended, since they come from the finished plan.
        // Their number is not assumed: the two titles alternate, the first for even positions and
        // the second for odd ones.
        const std::vector<FocusTimeRange> slots = planning.plan().allSlots();
        for (std::size_t i = 0; i < slots.size(); ++i)
            form->model().setTitle(slots[i], titles[static_cast<qsizetype>(i % 2)]);
        settle();
        EXPECT_EQ(
            test::saveScreenAtScales(screenArea, {demoWindow.window.get(), popover}, folder,
                                     QStringLiteral("plan-form-last-column-%1").arg(QLatin1String(suffix))),
            QString());
        QComboBox* calendars = form->calendarPicker();
        ASSERT_NE(calendars, nullptr);
        calendars->showPopup();
        // The open list lives in a top-level window of its own, so that window is what must be
        // waited for and passed to the screenshot; the popover's image would not contain it.
        QWidget* list = calendars->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        settle();
        EXPECT_EQ(
            test::saveScreenAtScales(screenArea, {demoWindow.window.get(), popover, list}, folder,
                                     QStringLiteral("plan-form-calendar-list-%1").arg(QLatin1String(suffix))),
            QString());
        // Closed from the inside out: the list belongs to the form's picker, and the form to the
        // popover.
        calendars->hidePopup();
        popover->closeAs(PopoverCloseReason::program);
    }
}

TEST_F(FocusPlanningScreenshots, ThePlanFormInTheRightPane) {
    for (const auto& [scheme, suffix] : kSchemes) {
        DemoWindow demoWindow(scheme);
        // The setting has to be stored before the drag ends, because the form then opens in the
        // right pane instead of the popover.
        demoWindow.defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
        markThreeDays(demoWindow);
        QWidget* form = demoWindow.window->splitView()->inspectorController()->focusForm();
        ASSERT_NE(qobject_cast<FocusPlanForm*>(form), nullptr) << suffix;
        // No popup is passed: the form is part of the main window here and is drawn with it.
        save(*demoWindow.window, nullptr,
             QStringLiteral("plan-form-inspector-%1").arg(QLatin1String(suffix)));
    }
}

TEST_F(FocusPlanningScreenshots, TheDragHintBesideThePointer) {
    for (const auto& [scheme, suffix] : kSchemes) {
        DemoWindow demoWindow(scheme);
        demoWindow.window->model().setIsFocusSelectionMode(true);
        settle();
        WeekTimedGridView& grid = *week(demoWindow).timedGrid();
        // Over the demo Friday's afternoon, in view.
        const WeekTimedGridData& data = grid.data();
        // The gutter is taken off before dividing by the number of days. With a width of 760, a
        // gutter of 60 and seven days, a column is 100 wide, and 4.5 columns put the pointer at x
        // = 510, the middle of the fifth. Vertically, 13.5 hour heights stand for 13:30.
        const double column = (grid.width() - data.inputs.gutterWidth) / data.inputs.days.size();
        const QPointF pointer(data.inputs.gutterWidth + 4.5 * column, 13.5 * data.inputs.hourHeight);
        // The hover position goes straight to the model, so the image does not depend on where the
        // real pointer is.
        plan(demoWindow).setHover(pointer);
        settle();
        FocusDragHint* hint = week(demoWindow).focusPlanLink()->hint();
        ASSERT_TRUE(hint->isVisible()) << suffix;
        // The expected place comes from the same function that the next test checks with fixed
        // numbers; here it only matters that the hint uses it, rounded to whole pixels.
        EXPECT_EQ(hint->pos(), FocusDragHint::position(pointer, grid.width()).toPoint()) << suffix;
        save(*demoWindow.window, nullptr, QStringLiteral("drag-hint-%1").arg(QLatin1String(suffix)));
    }
}

TEST(FocusDragHintPlacement, TheHintFlipsToThePointersLeftBeyondTheRightEdgeBand) {
    struct Case {
        double x;
        double expectedX;
    };
    const double width = 1000;
    // Up to x = 760 the hint stands 14 to the right of the pointer (760 gives 774); from 761 it
    // stands 214 to the left (761 gives 547). The two middle cases pin the limit, 240 before the
    // right edge of a width of 1000.
    const Case cases[] = {{100, 114}, {760, 774}, {761, 547}, {990, 776}};
    for (const Case& c : cases) {
        const QPointF at = FocusDragHint::position({c.x, 50}, width);
        EXPECT_EQ(at.x(), c.expectedX) << c.x;
        // Vertically the hint stands 18 below the pointer on either side: 50 gives 68.
        EXPECT_EQ(at.y(), 68) << c.x;
    }
}

}  // namespace
}  // namespace orvu
