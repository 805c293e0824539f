// The widgets column's cross-fade between the collapsed and the expanded
// shortcuts card. Animations are driven to their end by hand, never waited for.
#include <gtest/gtest.h>

#include <QtCore/QVariantAnimation>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QScrollArea>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutsSectionView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetPlaceholderView.h"

namespace orvu {
namespace {

// A view that carries no opacity effect counts as fully opaque, so 1.0 means either an effect at
// full strength or none at all.
double opacityOf(QWidget* view) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// The view is declared last and therefore destroyed first, while the notification center and the
// motion setting it was given by address still exist. Keep that order when adding members.
class WidgetsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        RightSidebarWidgetsView::Dependencies deps;
        deps.center = &center;
        deps.stack.defaults = defaults;
        deps.stack.reduceMotion = &reduceMotion;
        deps.stack.makeWidget = &WidgetPlaceholderView::make;
        view = std::make_unique<RightSidebarWidgetsView>(std::move(deps));
        // The geometry expectations below build on this size: the separator's 283 is the width of
        // 300 less 3 on the left and 14 on the right.
        view->resize(300, 700);
    }

    // The newest animation of a phase.
    QVariantAnimation* phase(const char* name) const {
        // A superseded fade can still be a child under the same object name, so the last match is
        // taken. Null means that no such phase has been started, or that its animation is already
        // gone.
        const auto found = view->findChildren<QVariantAnimation*>(QString::fromLatin1(name));
        return found.isEmpty() ? nullptr : found.last();
    }
    // Reaching the end of a running animation applies its last value and emits finished() within
    // this call, so the next line of a test already sees what the completion did.
    static void finish(QVariantAnimation* animation) { animation->setCurrentTime(animation->duration()); }

    NotificationCenter center;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    StoredReduceMotionSetting reduceMotion{false};
    RightSidebarEnvironment environment;
    std::unique_ptr<RightSidebarWidgetsView> view;
};

TEST_F(WidgetsViewTest, OutsideAShownWindowAChangeAppliesAtOnce) {
    view->refresh(environment, false);
    const int collapsed = view->shortcuts()->preferredHeight();
    // The three parts stack without gaps. With a collapsed card of 100 the scroll area takes 116,
    // the separator the one row at 116, and the stack starts at 117 with the remaining 583 of 700.
    EXPECT_EQ(view->scrollArea()->geometry(), QRect(0, 0, 300, collapsed + 16));
    EXPECT_EQ(view->separator()->geometry(), QRect(3, collapsed + 16, 283, 1));
    EXPECT_EQ(view->stack()->geometry(), QRect(0, collapsed + 17, 300, 700 - collapsed - 17));

    view->refresh(environment, true);
    EXPECT_TRUE(view->displayedExpanded());
    EXPECT_FALSE(view->isTransitioning());
    EXPECT_TRUE(view->stack()->isHidden());
    EXPECT_TRUE(view->separator()->isHidden());
    // No animation was even created, which tells an immediate change from a fade that has already
    // ended.
    EXPECT_EQ(phase("shortcutsFadeOut"), nullptr);
}

TEST_F(WidgetsViewTest, InAWindowTheCardCrossFadesInTwoPhases) {
    // The first refresh comes before show(), so the collapsed state is in place without a fade and
    // the next refresh is the one change that animates.
    view->refresh(environment, false);
    view->show();
    view->refresh(environment, true);
    EXPECT_TRUE(view->isTransitioning());
    // The card switches between the two phases: until the fade-out ends, the old content stays
    // displayed.
    EXPECT_FALSE(view->displayedExpanded());
    QVariantAnimation* out = phase("shortcutsFadeOut");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->duration(), 120);
    EXPECT_FALSE(view->stack()->isHidden());
    EXPECT_EQ(opacityOf(view->stack()), 1.0);

    // Half of the 120 ms. The wide tolerance accepts 0.25 to 0.75, so the check doesn't depend on
    // a linear easing curve.
    out->setCurrentTime(60);
    EXPECT_NEAR(opacityOf(view->stack()), 0.5, 0.25);
    finish(out);
    EXPECT_TRUE(view->displayedExpanded());
    EXPECT_TRUE(view->stack()->isHidden());
    QVariantAnimation* in = phase("shortcutsFadeIn");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->duration(), 200);
    // The added rows start transparent, otherwise they would flash at full strength before the
    // fade-in's first step.
    EXPECT_EQ(opacityOf(view->shortcuts()->moreViews().front()), 0.0);
    EXPECT_GT(view->scrollArea()->height(), view->shortcuts()->preferredHeight() / 2);

    finish(in);
    EXPECT_FALSE(view->isTransitioning());
    EXPECT_EQ(opacityOf(view->shortcuts()->moreViews().front()), 1.0);
    EXPECT_EQ(opacityOf(view->shortcuts()->toggleRow()), 1.0);
}

TEST_F(WidgetsViewTest, AChangeDuringAFadeSnapsToTheFirstTargetThenFadesToItsOwn) {
    view->refresh(environment, false);
    view->show();
    view->refresh(environment, true);
    // The second change may delete this animation, so it is held by a QPointer and tested again
    // before it is finished by hand.
    QPointer<QVariantAnimation> first = phase("shortcutsFadeOut");
    ASSERT_TRUE(first);

    view->refresh(environment, false);
    // Snapped to the first change's target, now fading back.
    EXPECT_TRUE(view->isTransitioning());
    EXPECT_TRUE(view->displayedExpanded());
    EXPECT_TRUE(view->stack()->isHidden());
    QVariantAnimation* second = phase("shortcutsFadeOut");
    ASSERT_NE(second, first.data());
    // Read after the second change, so an equal value later shows that the stale completion began
    // no transition of its own.
    const qint64 generation = view->generation();

    // The superseded fade's completion changes nothing.
    ASSERT_TRUE(first);
    finish(first);
    EXPECT_TRUE(view->displayedExpanded());
    EXPECT_TRUE(view->isTransitioning());
    EXPECT_EQ(view->generation(), generation);

    finish(second);
    EXPECT_FALSE(view->displayedExpanded());
    EXPECT_FALSE(view->stack()->isHidden());
    finish(phase("shortcutsFadeIn"));
    EXPECT_FALSE(view->isTransitioning());
    EXPECT_EQ(opacityOf(view->stack()), 1.0);
}

TEST_F(WidgetsViewTest, ReduceMotionShortensBothPhases) {
    // The setting changes after the view was built, so the durations of 50 and 100 in place of 120
    // and 200 also show that construction does not fix them.
    reduceMotion.setReduceMotionOn(true);
    view->refresh(environment, false);
    view->show();
    view->refresh(environment, true);
    ASSERT_NE(phase("shortcutsFadeOut"), nullptr);
    EXPECT_EQ(phase("shortcutsFadeOut")->duration(), 50);
    finish(phase("shortcutsFadeOut"));
    ASSERT_NE(phase("shortcutsFadeIn"), nullptr);
    EXPECT_EQ(phase("shortcutsFadeIn")->duration(), 100);
}

TEST_F(WidgetsViewTest, AShortSidebarGivesTheStackNoHeightWithoutHidingIt) {
    view->refresh(environment, false);
    view->show();
    // The card wants more than 60, so the scroll area takes all of it and the stack is clamped to
    // 0. It must not be hidden, since hiding belongs to the expanded state.
    view->resize(300, 60);
    EXPECT_EQ(view->scrollArea()->height(), 60);
    EXPECT_EQ(view->stack()->height(), 0);
    EXPECT_FALSE(view->stack()->isHidden());
    // The side insets add up to 17, so a width of 12 would leave -5; the widths have to stop at 0.
    view->resize(12, 60);
    EXPECT_EQ(view->shortcuts()->width(), 0);
    EXPECT_EQ(view->separator()->width(), 0);
}

TEST_F(WidgetsViewTest, AThemeChangeDuringAFadeRestylesWithoutDisturbingIt) {
    view->refresh(environment, false);
    view->show();
    view->refresh(environment, true);
    const qint64 generation = view->generation();
    RightSidebarEnvironment dark = environment;
    dark.theme =
        AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system, AppTextScale::huge);
    const int before = view->shortcuts()->preferredHeight();
    // The expanded flag equals the running fade's target, so this refresh differs in its theme
    // alone and must not count as a new change. The larger text still has to reach the card in
    // mid-fade, hence the greater height.
    view->refresh(dark, true);
    EXPECT_EQ(view->generation(), generation);
    EXPECT_TRUE(view->isTransitioning());
    EXPECT_GT(view->shortcuts()->preferredHeight(), before);
}

}  // namespace
}  // namespace orvu
