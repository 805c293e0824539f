#include <gtest/gtest.h>

#include "orvu_Calendar/Sidebars/Widgets/WidgetStackGeometry.h"

namespace orvu {
namespace {

using Entry = RightSidebarLayout::Entry;
constexpr auto kAgenda = RightSidebarWidget::agenda;
constexpr auto kTasks = RightSidebarWidget::tasks;
constexpr auto kFocus = RightSidebarWidget::pomodoro;

RightSidebarLayout twoEqual() {
    return RightSidebarLayout({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)});
}

TEST(WidgetStackGeometry, TwoEqualWidgetsShareWhatIsLeftAfterTheInsetsAndTheDivider) {
    const auto frames =
        WidgetStackGeometry::frames(twoEqual(), QSizeF(280, 300), 0, std::nullopt, std::nullopt);
    ASSERT_EQ(frames.slots.size(), 2u);
    EXPECT_EQ(WidgetStackGeometry::availableHeight(300, 2), 264);
    EXPECT_EQ(frames.slots[0].second, QRectF(3, 12, 263, 132));
    EXPECT_EQ(frames.slots[1].second, QRectF(3, 160, 263, 132));
    ASSERT_EQ(frames.dividers.size(), 1u);
    EXPECT_EQ(frames.dividers[0], QRectF(3, 144, 263, 16));
}

TEST(WidgetStackGeometry, TooLittleRoomGivesEmptySlots) {
    struct Case {
        double height, width;
        int visible;
        double slotHeight, slotWidth;
    };
    const Case cases[] = {
        {20, 280, 1, 0, 263},                                              // 20 + 16 per divider
        {36, 280, 2, 0, 263}, {52, 280, 3, 0, 263}, {10, 280, 2, 0, 263},  // less than that
        {300, 17, 2, 132, 0},                                              // narrower than the insets
        {300, 12, 2, 132, 0},
    };
    for (const Case& c : cases) {
        std::vector<Entry> entries;
        for (int i = 0; i < 3; ++i)
            entries.emplace_back(RightSidebarWidgets::allCases[i], i < c.visible, 1.0);
        const auto frames = WidgetStackGeometry::frames(
            RightSidebarLayout(entries), QSizeF(c.width, c.height), 0, std::nullopt, std::nullopt);
        for (const auto& [widget, frame] : frames.slots) {
            EXPECT_EQ(frame.height(), c.slotHeight) << c.height << "x" << c.width;
            EXPECT_EQ(frame.width(), c.slotWidth) << c.height << "x" << c.width;
        }
        for (const QRectF& divider : frames.dividers) EXPECT_EQ(divider.width(), c.slotWidth);
    }
}

TEST(WidgetStackGeometry, ADividerDragMovesThePairToThePointerWithinTheMinimum) {
    // The divider of the 300-point stack rests with its centre at 152.
    struct Case {
        double pointerY;
        double upper, lower;
    };
    const Case cases[] = {
        {202, 182, 82},   // 50 down
        {158, 138, 126},  // 6 below the centre: the centre follows the pointer
        {1000, 216, 48},  // 0.18 of 264 is 47.52; the lower takes the rest
        {-500, 48, 216},
    };
    const RightSidebarLayout layout = twoEqual();
    const std::vector<RightSidebarWidget> visible = layout.visibleWidgets();
    for (const Case& c : cases) {
        const double offset =
            WidgetStackGeometry::dividerDragOffset(layout, visible, 300, 0, std::nullopt, 0, c.pointerY);
        const auto frames = WidgetStackGeometry::frames(layout, QSizeF(280, 300), offset, 0, std::nullopt);
        EXPECT_EQ(frames.slots[0].second.height(), c.upper) << c.pointerY;
        EXPECT_EQ(frames.slots[1].second.height(), c.lower) << c.pointerY;
        EXPECT_EQ(frames.dividers[0].top(), 12 + c.upper) << c.pointerY;
    }
}

TEST(WidgetStackGeometry, AReorderLandsByTheRestingBandCentresAndLeavesAGapThere) {
    const RightSidebarLayout layout(
        {Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, true, 1)});
    // 332 high: 280 available, resting slots of 93, 93 and 94; band centres at 113 and 222.
    const auto heights = WidgetStackGeometry::slotHeights(layout, layout.visibleWidgets(),
                                                          layout.visibleWidgets(), 332, 0, {});
    ASSERT_EQ(heights.resting, (std::vector<double>{93, 93, 94}));
    struct Case {
        double pointerY;
        int target;
    };
    for (const Case c : {Case{20, 0}, Case{112.5, 0}, Case{113, 1}, Case{221, 1}, Case{222, 2}, Case{900, 2}})
        EXPECT_EQ(WidgetStackGeometry::reorderTarget(heights.resting, c.pointerY), c.target) << c.pointerY;

    // The top widget grabbed 5 below its top and dragged to 240: the other
    // two close up and the dragged slot follows the pointer.
    const WidgetStackGeometry::Reorder reorder{kAgenda, 17, 240, 2};
    const auto frames = WidgetStackGeometry::frames(layout, QSizeF(280, 332), 0, std::nullopt, reorder);
    ASSERT_EQ(frames.slots.size(), 3u);
    EXPECT_EQ(frames.slots[0].first, kTasks);
    EXPECT_EQ(frames.slots[0].second.top(), 12);
    EXPECT_EQ(frames.slots[1].first, kFocus);
    EXPECT_EQ(frames.slots[1].second.top(), 12 + 93 + 16);
    EXPECT_EQ(frames.slots[2].first, kAgenda);
    EXPECT_EQ(frames.slots[2].second.top(), 235);
}

// Least heights over three equal widgets in a 332-point stack (280
// available, 93, 93 and 94 by share): a slot below its least height is
// raised, the others give in proportion to what they have over theirs; a
// divider drag stops where a neighbour reaches its least height; a stack
// too short for all of them lays them out at their least heights, as tall
// as requiredHeight().
TEST(WidgetStackGeometry, LeastHeightsRaiseTheirSlotsAndStopADividerThere) {
    const RightSidebarLayout layout(
        {Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, true, 1)});
    struct Case {
        const char* name;
        WidgetStackGeometry::Minimums least;
        double height;
        double dragOffset;
        std::optional<int> dragging;
        std::vector<double> heights;
    };
    const Case cases[] = {
        {"none", {}, 332, 0, std::nullopt, {93, 93, 94}},
        {"met already", {{kAgenda, 90}, {kTasks, 90}}, 332, 0, std::nullopt, {93, 93, 94}},
        // 27 more for the agenda: 13.5 from each of the others' 93 and 94 over nothing.
        {"one raised", {{kAgenda, 120}}, 332, 0, std::nullopt, {120, 80, 80}},
        // The tasks' 13 over their 80 and the timer's 94 give 1 and 9 of the 10.
        {"raised from the surplus", {{kAgenda, 103}, {kTasks, 80}}, 332, 0, std::nullopt, {103, 92, 85}},
        {"a drag down stops at the lower's least height", {{kTasks, 80}}, 332, 40, 0, {106, 80, 94}},
        {"a drag up stops at the upper's least height", {{kAgenda, 85}}, 332, -40, 0, {85, 101, 94}},
        // 300 needed: the stack's 332 lays them out at their least heights, 300 + 52.
        {"too short", {{kAgenda, 120}, {kTasks, 100}, {kFocus, 80}}, 352, 0, std::nullopt, {120, 100, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto frames = WidgetStackGeometry::frames(layout, QSizeF(280, c.height), c.dragOffset,
                                                        c.dragging, std::nullopt, c.least);
        std::vector<double> heights;
        for (const auto& [widget, frame] : frames.slots) heights.push_back(frame.height());
        EXPECT_EQ(heights, c.heights);
    }
    EXPECT_EQ(WidgetStackGeometry::requiredHeight(layout, {{kAgenda, 120}, {kTasks, 100}, {kFocus, 80}}),
              352);
    EXPECT_EQ(WidgetStackGeometry::requiredHeight(layout, {}), 52);
}

}  // namespace
}  // namespace orvu
