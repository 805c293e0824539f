/*
 * Exercises the sidebar layout, which holds the order, visibility and height weight of three
 * widgets, and the pixel heights worked out from it. Raw JSON is normalised when read, so the
 * editing methods can rely on each widget being present exactly once. Resizing changes the weights
 * of two visible widgets, and heightFraction gives a widget's share of the visible total.
 * RightSidebarHeights is separate: it turns plain fractions and a running drag into heights.
 */
#include "OrvuCore/Preferences/RightSidebarLayout.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

using Widget = RightSidebarWidget;
using Entry = RightSidebarLayout::Entry;

// Records a failure when the text is refused but still returns the default layout, so that the
// calling test can go on.
RightSidebarLayout parse(const char* text) {
    const auto layout = RightSidebarLayout::fromRawValue(QString::fromUtf8(text));
    EXPECT_TRUE(layout) << text;
    return layout.value_or(RightSidebarLayout::defaultLayout());
}

TEST(RightSidebarLayout, ReadingNormalisesToEachWidgetOnce) {
    EXPECT_EQ(parse("[]").entries(), RightSidebarLayout::defaultLayout().entries());
    // The first agenda entry wins over the second, and the unknown "clock" is dropped without
    // spoiling the rest. A missing weight becomes 1, and the weight -1 is raised to 0.01.
    EXPECT_EQ(parse(R"([{"widget":"pomodoro","isVisible":false,"heightWeight":2},)"
                    R"({"widget":"agenda","isVisible":true},)"
                    R"({"widget":"agenda","isVisible":false,"heightWeight":5},)"
                    R"({"widget":"clock","isVisible":true},)"
                    R"({"widget":"tasks","isVisible":true,"heightWeight":-1}])")
                  .entries(),
              (std::vector<Entry>{{Widget::pomodoro, false, 2}, {Widget::agenda, true, 1}, {Widget::tasks, true, 0.01}}));
    // A widget missing from the text is added at the end; tasks is added hidden.
    EXPECT_EQ(parse(R"([{"widget":"pomodoro","isVisible":true},{"widget":"agenda","isVisible":true}])").entries(),
              (std::vector<Entry>{{Widget::pomodoro, true, 1}, {Widget::agenda, true, 1}, {Widget::tasks, false, 1}}));

    // Unlike an unknown widget name, a missing or wrongly typed field makes the whole text
    // unreadable.
    for (const char* bad : {"", "{}", R"([{"widget":"agenda"}])", R"([{"widget":1,"isVisible":true}])",
                            R"([{"widget":"agenda","isVisible":"yes"}])"})
        EXPECT_FALSE(RightSidebarLayout::fromRawValue(QString::fromUtf8(bad))) << bad;
}

TEST(RightSidebarLayout, StoredFormRoundsWeightsToThreeDecimalsAndSortsKeys) {
    RightSidebarLayout layout({{Widget::agenda, true, 0.12345}});
    EXPECT_EQ(layout.rawValue(), QStringLiteral(R"([{"heightWeight":0.123,"isVisible":true,"widget":"agenda"},)"
                                                R"({"heightWeight":1,"isVisible":false,"widget":"tasks"},)"
                                                R"({"heightWeight":1,"isVisible":true,"widget":"pomodoro"}])"));
    // Equality works on the rounded weights: 0.1234 and 0.1231 both become 0.123, but 0.1236
    // becomes 0.124.
    EXPECT_EQ(RightSidebarLayout({{Widget::agenda, true, 0.1234}}), RightSidebarLayout({{Widget::agenda, true, 0.1231}}));
    EXPECT_FALSE(RightSidebarLayout({{Widget::agenda, true, 0.1234}}) ==
                 RightSidebarLayout({{Widget::agenda, true, 0.1236}}));
}

TEST(RightSidebarLayout, ResizeKeepsEachOfThePairAboveTheMinimumShare) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        double delta;
        double upper, lower;
    };
    // With equal weights each share is 0.5, and adding 0.4 would give 0.9, so the upper stops at
    // 0.82 to leave the other its 0.18. In the last case the weights 2 and 1 out of 10 give the
    // pair 0.3 together, less than twice 0.18, so both get half of it, 0.15.
    const Case cases[] = {
        {"grow", {{Widget::agenda, true, 1}, {Widget::tasks, true, 1}, {Widget::pomodoro, false, 1}}, 0.4, 0.82, 0.18},
        {"shrink", {{Widget::agenda, true, 1}, {Widget::tasks, true, 1}, {Widget::pomodoro, false, 1}}, -0.4, 0.18, 0.82},
        {"small pair halves", {{Widget::pomodoro, true, 7}, {Widget::agenda, true, 2}, {Widget::tasks, true, 1}}, 0.5,
         0.15, 0.15},
    };
    for (const auto& c : cases) {
        RightSidebarLayout layout(c.entries);
        const auto visible = layout.visibleWidgets();
        // Takes the last two visible widgets, which skips the hidden one in the first two cases
        // and the large first one in the third.
        const Widget upper = visible[visible.size() - 2];
        const Widget lower = visible.back();
        EXPECT_TRUE(layout.resize(upper, lower, c.delta)) << c.name;
        EXPECT_NEAR(layout.heightFraction(upper), c.upper, 1e-9) << c.name;
        EXPECT_NEAR(layout.heightFraction(lower), c.lower, 1e-9) << c.name;
    }
    RightSidebarLayout layout = RightSidebarLayout::defaultLayout();
    EXPECT_FALSE(layout.resize(Widget::agenda, Widget::pomodoro, 0.1));
    EXPECT_FALSE(layout.resize(Widget::pomodoro, Widget::pomodoro, 0.1));
}

TEST(RightSidebarLayout, MovingAmongVisibleWidgetsLeavesHiddenOnesInPlace) {
    RightSidebarLayout layout({{Widget::agenda, true, 1}, {Widget::tasks, false, 1}, {Widget::pomodoro, true, 2}});
    // The target index counts visible widgets only. Pomodoro and agenda change places in the outer
    // slots, while hidden tasks stays in the middle one.
    EXPECT_TRUE(layout.move(Widget::pomodoro, 0));
    EXPECT_EQ(layout.widgets(), (std::vector<Widget>{Widget::pomodoro, Widget::tasks, Widget::agenda}));
    EXPECT_EQ(layout.entries()[0].heightWeight(), 2);
    // A hidden widget cannot be moved, and index 2 lies past the last of the two visible widgets.
    EXPECT_FALSE(layout.move(Widget::tasks, 0));
    EXPECT_FALSE(layout.move(Widget::agenda, 2));
    EXPECT_FALSE(layout.moveUp(Widget::pomodoro));
    // Here the step is taken in the full list: pomodoro changes places with hidden tasks and still
    // stands before agenda.
    EXPECT_TRUE(layout.moveDown(Widget::pomodoro));
    EXPECT_EQ(layout.widgets(), (std::vector<Widget>{Widget::tasks, Widget::pomodoro, Widget::agenda}));
    EXPECT_FALSE(layout.canMoveDown(Widget::agenda));
}

TEST(RightSidebarHeights, HeightsFillTheAvailableSpaceAndHoldTheMinimumWhileDragging) {
    struct Case {
        const char* name;
        std::vector<double> fractions;
        double available, dragOffset;
        std::optional<int> dragging;
        std::vector<double> expected;
    };
    // Half of 301 is 150.5, which rounds to 151, and the last widget takes the remaining 150, so
    // the sum stays exact. In the dragged case the minimum is 0.18 of 301, rounded to 54, which
    // leaves 247. A single widget gets the whole space unrounded, and divider 1 has no widget
    // below it, so its drag has no effect.
    const Case cases[] = {
        {"no drag", {0.5, 0.5}, 301, 0, std::nullopt, {151, 150}},
        {"drag held at the minimum", {0.5, 0.5}, 301, 500, 0, {247, 54}},
        {"nothing available", {0.5, 0.5}, 0, 0, std::nullopt, {0, 0}},
        {"one widget", {1.0}, 123.5, 40, 0, {123.5}},
        {"last divider index ignored", {0.5, 0.5}, 100, 30, 1, {50, 50}},
        {"none", {}, 100, 0, std::nullopt, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RightSidebarHeights::heights(c.fractions, c.available, c.dragOffset, c.dragging, 0.18), c.expected)
            << c.name;
    // 26 is what remains of 300 after taking off 100, 120, 50 and half of 8.
    EXPECT_EQ(RightSidebarHeights::boundaryOffset(300, 100, 8, 120, 50), 26);
}

}  // namespace
}  // namespace orvu
