#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "OnboardingKit/OnboardingFlowContainer.h"

namespace orvu {
namespace {

TEST(OnboardingFlowContainer, TheButtonTupleFollowsTheIndexAndDismissesOnlyAtTheLastPage) {
    struct Case {
        qint64 pages, index;
        bool first, last;
        qint64 afterPrevious, afterNext;
        bool dismisses;
    };
    const Case cases[] = {
        {3, 0, true, false, 0, 1, false},     {3, 2, false, true, 1, 2, true},
        {0, 0, true, false, 0, 1, false},  // no pages: next keeps counting, never dismisses
        {0, 5, false, false, 4, 6, false},    {1, 0, true, true, 0, 0, true},
        {3, -2, false, false, -3, -1, false},  // a negative index keeps counting down
        {3, 7, false, false, 6, 8, false},
    };
    for (const Case& c : cases) {
        PageIndexBinding index(c.index);
        int dismissals = 0;
        const OnboardingFlowButtons buttons =
            OnboardingFlowContainer::buttonsFor(c.pages, &index, [&] { ++dismissals; });
        EXPECT_EQ(buttons.isFirstPage, c.first) << c.pages << "/" << c.index;
        EXPECT_EQ(buttons.isLastPage, c.last) << c.pages << "/" << c.index;
        buttons.previousPage();
        EXPECT_EQ(index.value(), c.afterPrevious) << c.pages << "/" << c.index;
        index.setValue(c.index);
        buttons.nextPageOrDismiss();
        EXPECT_EQ(index.value(), c.afterNext) << c.pages << "/" << c.index;
        EXPECT_EQ(dismissals, c.dismisses ? 1 : 0) << c.pages << "/" << c.index;
    }
}

TEST(OnboardingFlowContainer, RebuildsItsBarOnEveryIndexChangeAndOffersDoneOnlyWhenAsked) {
    PageIndexBinding index;
    QList<OnboardingFlowButtons> built;
    OnboardingFlowContainer container(3, &index, true, new QLabel("content"),
                                      [&](const OnboardingFlowButtons& b) {
                                          built.append(b);
                                          return new QPushButton("Next");
                                      });
    QSignalSpy dismissals(&container, &OnboardingFlowContainer::dismissRequested);
    ASSERT_EQ(built.size(), 1);
    built.last().nextPageOrDismiss();
    ASSERT_EQ(built.size(), 2);
    EXPECT_FALSE(built.last().isFirstPage);
    index.setValue(2);
    EXPECT_TRUE(built.last().isLastPage);
    built.last().nextPageOrDismiss();
    EXPECT_EQ(dismissals.count(), 1);
    EXPECT_EQ(index.value(), 2);
    ASSERT_NE(container.doneButton(), nullptr);
    EXPECT_EQ(container.doneButton()->text(), "Done");
    container.doneButton()->click();
    EXPECT_EQ(dismissals.count(), 2);

    OnboardingFlowContainer plain(3, &index, false, new QLabel,
                                  [](const OnboardingFlowButtons&) { return new QWidget; });
    EXPECT_EQ(plain.doneButton(), nullptr);
}

TEST(OnboardingFlowState, MovesWithinItsPagesAndEndsThroughTheGivenFunction) {
    {
        OnboardingFlowState<QString> one({"only"});
        EXPECT_TRUE(one.isCurrentPageFirst());
        EXPECT_TRUE(one.isCurrentPageLast());
        int ended = 0;
        one.showNextPage([&] { ++ended; });
        one.showPreviousPage();
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(one.currentPageIndex(), 0);
        EXPECT_EQ(*one.currentPage(), "only");
    }
    {
        OnboardingFlowState<QString> none({});
        int ended = 0;
        none.showNextPage([&] { ++ended; });
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(none.currentPage(), nullptr);
    }
    OnboardingFlowState<int> three({1, 2, 3});
    QSignalSpy changes(&three, &PageIndexBinding::valueChanged);
    three.setCurrentPageIndex(0);
    EXPECT_EQ(changes.count(), 0);
    three.setCurrentPageIndex(5);
    int ended = 0;
    three.showNextPage([&] { ++ended; });
    EXPECT_EQ(ended, 1);
    three.showPreviousPage();
    EXPECT_EQ(three.currentPageIndex(), 4);
    EXPECT_EQ(three.currentPage(), nullptr);
    EXPECT_TRUE(three.isFirstPage(0));
    EXPECT_FALSE(three.isFirstPage(1));
    EXPECT_TRUE(three.isLastPage(2));
}

TEST(OnboardingPage, KnowsItsPlaceAndMovesTheWholeFlow) {
    PageIndexBinding flow(0);
    OnboardingPage<QString> last("c", 2, &flow, 3);
    EXPECT_TRUE(last.isLastPage());
    EXPECT_FALSE(last.isCurrentPage());
    EXPECT_TRUE(last.isFirstPage());
    last.setCurrentPageIndex(2);
    EXPECT_EQ(flow.value(), 2);
    EXPECT_TRUE(last.isCurrentPage());
}

TEST(OnboardingFlowCenteredContent, CentresItsBlockAtMostMaxWidthWide) {
    auto* block = new QLabel("Centred");
    OnboardingFlowCenteredContent centred(block, 200);
    centred.resize(600, 400);
    centred.show();
    EXPECT_EQ(block->width(), 200);
    EXPECT_EQ(block->geometry().center().x(), centred.rect().center().x());
    EXPECT_NEAR(block->geometry().center().y(), centred.rect().center().y(), 1);
    centred.resize(150, 400);
    EXPECT_LT(block->width(), 150);
}

}  // namespace
}  // namespace orvu
