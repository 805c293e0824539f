/*
 * Checks on real widgets that a scroll area can be restyled starting from a widget nested inside
 * it, and that a button container keeps the gap it was given. The fixture nests a marker in a
 * timeline, the timeline in a scroll area and that in a window, then shows the window so that
 * tests read laid-out sizes. Tests pass the marker, not the scroll area, to the configurator and
 * then inspect the enclosing area.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/MainWindow/GlassContainer.h"
#include "orvu_Calendar/MainWindow/TimelineScrollerConfigurator.h"

namespace orvu {
namespace {

// A timeline taller than its scroll area, in a real window.
class TimelineScrollerConfiguratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 300);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        scrollArea = new QScrollArea(&window);
        scrollArea->setWidgetResizable(true);
        timeline = new QWidget;
        // In a window 300 high this leaves the vertical bar a range of at least 1140, so there is
        // something to scroll.
        timeline->setMinimumHeight(1440);
        scrollArea->setWidget(timeline);
        marker = new QWidget(timeline);
        layout->addWidget(scrollArea);
        window.show();
    }

    // Owns the whole widget tree through Qt parenting; the raw pointers below must not be deleted
    // by a test.
    QWidget window;
    QScrollArea* scrollArea = nullptr;
    QWidget* timeline = nullptr;
    QWidget* marker = nullptr;
};

TEST_F(TimelineScrollerConfiguratorTest, TimelineGetsThinTransientBarsOverTheContentAndNoBackground) {
    ASSERT_TRUE(scrollArea->viewport()->autoFillBackground());
    // Taken before configuring, while the bar and the frame may still use up width; the later
    // comparison needs this starting value.
    const int viewportWidthBefore = scrollArea->viewport()->width();

    ASSERT_TRUE(TimelineScrollerConfigurator::configure(marker));
    // Delivers pending layout events now, so the viewport width read below is the one after the
    // restyling.
    QApplication::sendPostedEvents();

    QScrollBar* bar = scrollArea->verticalScrollBar();
    EXPECT_EQ(bar->style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar), 1);
    EXPECT_EQ(bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar),
              TimelineScrollerStyle::kScrollBarExtent);
    EXPECT_EQ(scrollArea->viewport()->width(), scrollArea->width()) << "the bar lies over the timeline";
    EXPECT_GT(scrollArea->viewport()->width(), viewportWidthBefore);
    EXPECT_FALSE(scrollArea->viewport()->autoFillBackground());
    EXPECT_EQ(scrollArea->frameShape(), QFrame::NoFrame);

    bar->setValue(200);
    EXPECT_EQ(bar->value(), 200) << "the timeline still scrolls";

    EXPECT_TRUE(TimelineScrollerConfigurator::configure(marker)) << "configuring again is harmless";
    EXPECT_EQ(scrollArea->style(), TimelineScrollerStyle::shared());
}

TEST_F(TimelineScrollerConfiguratorTest, FindsTheNearestEnclosingScrollAreaOnly) {
    auto* inner = new QScrollArea(timeline);
    auto* innerContent = new QWidget;
    inner->setWidget(innerContent);
    auto* innerMarker = new QWidget(innerContent);
    // Has no parent, so a search upwards from it ends without a scroll area.
    QWidget outside;

    EXPECT_EQ(TimelineScrollerConfigurator::scrollAreaFor(marker), scrollArea);
    EXPECT_EQ(TimelineScrollerConfigurator::scrollAreaFor(innerMarker), inner);
    EXPECT_EQ(TimelineScrollerConfigurator::scrollAreaFor(&outside), nullptr);
    EXPECT_FALSE(TimelineScrollerConfigurator::configure(&outside));
    EXPECT_FALSE(TimelineScrollerConfigurator::configure(nullptr));
}

TEST(GlassContainer, LaysOutItsContentWithTheSpacingAndPaintsNothing) {
    QWidget window;
    window.resize(300, 100);
    auto* container = new GlassContainer(8, &window);
    auto* first = new QPushButton("Today");
    auto* second = new QPushButton("Week");
    container->addContent(first);
    container->addContent(second);
    container->adjustSize();
    window.show();

    EXPECT_FALSE(container->autoFillBackground());
    // QRect::right() is left + width - 1, hence the extra 1: a button covering 0 to 79 and one
    // starting at 88 give 88 - 79 - 1 = 8.
    EXPECT_EQ(second->geometry().left() - first->geometry().right() - 1, 8);
    EXPECT_EQ(first->parentWidget(), container);
}

}  // namespace
}  // namespace orvu
