/*
 * Checks how the splitter's pane widths and collapse state stay in step with the window model's
 * flags and the stored defaults. The fixture's open() builds a model and a shown view over one
 * in-memory defaults object, so a test that needs remembered values writes them before calling it.
 * Tests then act from two sides, by dragging dividers with synthetic mouse events or by setting
 * model flags and the text scale, and read the outcome from the splitter's sizes, the flags and
 * the stored widths.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QSplitterHandle>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

TEST(LeftSidebarWidthLimits, FitSevenDayCellsAtEveryTextScale) {
    // The minimum grows with the text while the maximum stays at 300, so huge text leaves a range
    // of two pixels, 298 to 300. Compact text does not go below the standard 220.
    const std::pair<AppTextScale, int> cases[] = {
        {AppTextScale::compact, 220}, {AppTextScale::standard, 220},   {AppTextScale::comfortable, 235},
        {AppTextScale::large, 251},   {AppTextScale::extraLarge, 275}, {AppTextScale::huge, 298},
    };
    for (const auto& [scale, minimum] : cases) {
        EXPECT_EQ(leftSidebarWidthLimits(scale).minimum, minimum)
            << AppTextScales::rawValue(scale).toStdString();
        EXPECT_EQ(leftSidebarWidthLimits(scale).maximum, 300);
    }
}

class MainSplitViewTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<MainSplitView> split;

    void TearDown() override {
        split.reset();
        model.reset();
    }

    MainSplitView& open(int width = 1400) {
        model = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{defaults, clock, false});
        split = std::make_unique<MainSplitView>(*model, *defaults, RightSidebarPanes{});
        // The size is set before show() so the first layout already has the full width, and the
        // events are run so that sizes() is settled when a test reads it.
        split->resize(width, 800);
        split->show();
        QCoreApplication::processEvents();
        return *split;
    }

    int leftWidth() const { return split->sizes().at(0); }
    int rightWidth() const { return split->sizes().at(2); }

    // Drags divider `index` (1: left of the calendar, 2: right of it) to x.
    void drag(int index, int x) {
        QSplitterHandle* handle = split->handle(index);
        const int y = handle->height() / 2;
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(0, y));
        // Mouse positions are local to the handle, so the target is shifted by the handle's own x:
        // a handle at 300 dragged to 260 gets -40. The press at local 0 makes the handle's left
        // edge land on x.
        QTest::mouseMove(handle, QPoint(x - handle->x(), y));
        // handle->x() is read again because the move has already shifted the handle; once it
        // stands at x, the offset is 0.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(x - handle->x(), y));
        QCoreApplication::processEvents();
    }
};

TEST_F(MainSplitViewTest, AFreshWindowShowsWeekCalendarsAndBothSidebarsAtTheirDefaultWidths) {
    open();
    EXPECT_EQ(model->viewMode(), CalendarViewMode::week);
    EXPECT_EQ(model->sidebarMode(), LeftSidebarMode::calendars);
    EXPECT_TRUE(model->showsLeftSidebar());
    EXPECT_TRUE(model->showRightSidebar());
    EXPECT_EQ(leftWidth(), 300);
    EXPECT_EQ(rightWidth(), 260);
    EXPECT_EQ(split->sizes().at(1), split->width() - 300 - 260 - 2 * split->handleWidth());
}

TEST_F(MainSplitViewTest, RememberedWidthsOpenClampedIntoTheirRanges) {
    struct Case {
        QVariant left, right;
        int expectedLeft, expectedRight;
    };
    // A stored 0 counts as no width and gives the default, so left 0.0 opens at 300 and not at the
    // minimum of 220. Other values are rounded and clamped: on the left, 275.5 becomes 276, 150
    // becomes 220 and 420 becomes 300.
    const Case cases[] = {
        {QVariant(), QVariant(), 300, 260}, {0.0, 500.0, 300, 320},
        {250.0, 100.0, 250, 260},           {275.5, 0.0, 276, 260},
        {150.0, 261.0, 220, 261},           {420.0, 320.0, 300, 320},
    };
    for (const auto& c : cases) {
        defaults->set(MainSplitView::kLeftWidthKey, c.left);
        defaults->set(MainSplitView::kRightWidthKey, c.right);
        open();
        EXPECT_EQ(leftWidth(), c.expectedLeft) << c.left.toDouble();
        EXPECT_EQ(rightWidth(), c.expectedRight) << c.right.toDouble();
        // Opening stores nothing.
        EXPECT_EQ(defaults->object(MainSplitView::kRightWidthKey), c.right);
    }
}

TEST_F(MainSplitViewTest, DraggedWidthsAreStoredOnlyWithinThePaneRange) {
    open();
    // Nothing is written while the drag goes on.
    QSplitterHandle* handle = split->handle(2);
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(0, 10));
    QTest::mouseMove(handle, QPoint(-20, 10));
    const int dragged = rightWidth();
    EXPECT_GT(dragged, 270);
    EXPECT_FALSE(defaults->contains(MainSplitView::kRightWidthKey));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-20, 10));
    EXPECT_EQ(defaults->dbl(MainSplitView::kRightWidthKey), static_cast<double>(dragged));

    drag(2, split->width() - 300 - split->handleWidth());
    EXPECT_EQ(rightWidth(), 300);
    EXPECT_EQ(defaults->dbl(MainSplitView::kRightWidthKey), 300.0);

    // A width outside 260...320 is skipped, and the stored one stays.
    split->inspectorController()->setMaximumWidth(400);
    // With the pane's maximum raised to 400 the layout accepts 330, so it is the check on storing
    // that has to turn the value down.
    drag(2, split->width() - 330 - split->handleWidth());
    ASSERT_EQ(rightWidth(), 330);
    EXPECT_EQ(defaults->dbl(MainSplitView::kRightWidthKey), 300.0);

    drag(1, 260);
    EXPECT_EQ(leftWidth(), 260);
    EXPECT_EQ(defaults->dbl(MainSplitView::kLeftWidthKey), 260.0);
}

TEST_F(MainSplitViewTest, DraggingAPaneToTheEdgeClearsItsFlagAndSettingTheFlagReopensIt) {
    open();
    drag(1, 260);
    drag(1, 0);
    EXPECT_TRUE(split->isSidebarCollapsed());
    EXPECT_FALSE(model->showsLeftSidebar());
    // A collapsed pane stores nothing.
    EXPECT_EQ(defaults->dbl(MainSplitView::kLeftWidthKey), 260.0);

    model->setShowsLeftSidebar(true);
    EXPECT_FALSE(split->isSidebarCollapsed());
    EXPECT_GE(leftWidth(), 220);

    drag(2, split->width());
    EXPECT_TRUE(split->isInspectorCollapsed());
    EXPECT_FALSE(model->showRightSidebar());
    model->setShowRightSidebar(true);
    EXPECT_FALSE(split->isInspectorCollapsed());
    EXPECT_GE(rightWidth(), 260);

    // The flag closes the pane just as well, and the pane's state does not echo back.
    model->setShowRightSidebar(false);
    EXPECT_TRUE(split->isInspectorCollapsed());
    EXPECT_FALSE(model->showRightSidebar());
}

TEST_F(MainSplitViewTest, APaneHiddenAtLaunchGetsItsRememberedWidthWhenFirstShownOnly) {
    // 300 differs from the default of 260, so the width seen on first showing must come from the
    // defaults.
    defaults->set(MainSplitView::kRightWidthKey, 300.0);
    defaults->set(QStringLiteral("mainWindowShowsRightSidebar"), false);
    open();
    EXPECT_TRUE(split->isInspectorCollapsed());
    model->setShowRightSidebar(true);
    EXPECT_EQ(rightWidth(), 300);

    drag(2, split->width() - 280 - split->handleWidth());
    ASSERT_EQ(rightWidth(), 280);
    model->setShowRightSidebar(false);
    model->setShowRightSidebar(true);
    EXPECT_EQ(rightWidth(), 280);
}

TEST_F(MainSplitViewTest, ALargerTextScaleWidensANarrowSidebarAndASmallerOneLeavesItAlone) {
    // 230 lies between the standard minimum of 220 and the large one of 251, so it opens unchanged
    // and is then pushed up by the larger scale.
    defaults->set(MainSplitView::kLeftWidthKey, 230.0);
    open();
    ASSERT_EQ(leftWidth(), 230);
    split->setTextScale(AppTextScale::large);
    EXPECT_EQ(leftWidth(), 251);
    split->setTextScale(AppTextScale::huge);
    EXPECT_EQ(split->sidebarLimits(), (LeftSidebarWidthLimits{298, 300}));
    EXPECT_EQ(leftWidth(), 298);
    // A lower minimum just widens the permitted range; 298 still lies within 220 to 300, so the
    // width has no reason to move.
    split->setTextScale(AppTextScale::standard);
    EXPECT_EQ(split->sidebarLimits(), (LeftSidebarWidthLimits{220, 300}));
    EXPECT_EQ(leftWidth(), 298);

    // A collapsed sidebar is never widened.
    model->setShowsLeftSidebar(false);
    split->setTextScale(AppTextScale::huge);
    EXPECT_TRUE(split->isSidebarCollapsed());
}

}  // namespace
}  // namespace orvu
