#include <gtest/gtest.h>

#include <QtCore/QVariantAnimation>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include "PageView/PageView.h"

namespace orvu {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Three plain pages in a shown pager of 400 × 300.
struct Pager {
    explicit Pager(qint64 start = 0, Qt::LayoutDirection direction = Qt::LeftToRight) : index(start) {
        view = PageView::build<int>({0, 1, 2}, &index, [](const int&) { return new QWidget; });
        view->setLayoutDirection(direction);
        view->resize(kWidth, kHeight);
        view->show();
    }
    ~Pager() { delete view; }

    QWidget* page(int i) const { return view->pages()[i]; }
    void tap(int page, int x) {
        QTest::mouseClick(view->pages()[page], Qt::LeftButton, {}, QPoint(x, kHeight / 2));
    }
    void drag(int page, QPoint from, QPoint to) {
        QTest::mousePress(this->page(page), Qt::LeftButton, {}, from);
        QTest::mouseMove(this->page(page), (from + to) / 2);
        QTest::mouseMove(this->page(page), to);
        QTest::mouseRelease(this->page(page), Qt::LeftButton, {}, to);
    }
    void key(Qt::Key key) { QTest::keyClick(view, key); }
    void finishScroll() {
        if (view->scrollAnimation()->state() == QAbstractAnimation::Running)
            view->scrollAnimation()->setCurrentTime(view->scrollAnimation()->duration());
    }

    PageIndexBinding index;
    PageView* view;
};

TEST(PageView, ATrailingTapMovesOnWithAnAnimatedScrollAndALeadingTapAtTheFirstPageDoesNothing) {
    Pager pager;
    pager.tap(0, kWidth / 4);
    EXPECT_EQ(pager.index.value(), 0);

    pager.tap(0, kWidth * 3 / 4);
    EXPECT_EQ(pager.index.value(), 1);
    QVariantAnimation* scroll = pager.view->scrollAnimation();
    ASSERT_EQ(scroll->state(), QAbstractAnimation::Running);
    EXPECT_EQ(scroll->duration(), 350);
    scroll->setCurrentTime(175);
    EXPECT_DOUBLE_EQ(pager.view->scrollOffset(), kWidth / 2.0);  // constant speed
    scroll->setCurrentTime(350);
    EXPECT_DOUBLE_EQ(pager.view->scrollOffset(), kWidth);
    EXPECT_EQ(pager.view->shownPage(), 1);
}

TEST(PageView, AtTheLastPageNoTapSwipeOrKeyMovesOn) {
    Pager pager(2);
    pager.tap(2, kWidth * 3 / 4);
    pager.drag(2, QPoint(300, 150), QPoint(200, 150));
    pager.key(Qt::Key_Right);
    EXPECT_EQ(pager.index.value(), 2);
    EXPECT_DOUBLE_EQ(pager.view->scrollOffset(), 2.0 * kWidth);
}

TEST(PageView, SwipesLeftForNextAndRightForPreviousWhileContentTakesItsOwnClicks) {
    Pager pager;
    pager.drag(0, QPoint(300, 150), QPoint(250, 160));
    EXPECT_EQ(pager.index.value(), 1);
    pager.finishScroll();
    pager.drag(1, QPoint(100, 150), QPoint(180, 150));
    EXPECT_EQ(pager.index.value(), 0);
    // A vertical swipe has no callback in the pager, and no tap follows it.
    pager.drag(0, QPoint(300, 50), QPoint(300, 200));
    EXPECT_EQ(pager.index.value(), 0);
}

TEST(PageView, ArrowKeysSwapUnderRightToLeftWhileSwipesAndHalvesFollowTheirOwnRules) {
    {
        Pager pager(1);
        pager.key(Qt::Key_Right);
        EXPECT_EQ(pager.index.value(), 2);
        pager.key(Qt::Key_Left);
        pager.key(Qt::Key_Up);
        pager.key(Qt::Key_Down);
        EXPECT_EQ(pager.index.value(), 1);
    }
    Pager pager(1, Qt::RightToLeft);
    pager.key(Qt::Key_Right);
    EXPECT_EQ(pager.index.value(), 0);
    pager.key(Qt::Key_Left);
    EXPECT_EQ(pager.index.value(), 1);
    pager.finishScroll();
    // The swipe keeps its mapping: left is next.
    pager.drag(1, QPoint(300, 150), QPoint(200, 150));
    EXPECT_EQ(pager.index.value(), 2);
    pager.finishScroll();
    // The leading half is the right half, and the strip runs from the right.
    EXPECT_DOUBLE_EQ(pager.view->scrollOffset(), 0);
    EXPECT_EQ(pager.page(2)->mapTo(pager.view, QPoint(0, 0)), QPoint(0, 0));
    pager.tap(2, kWidth * 3 / 4);
    EXPECT_EQ(pager.index.value(), 1);
    pager.finishScroll();
    EXPECT_DOUBLE_EQ(pager.view->scrollOffset(), kWidth);
}

TEST(PageView, AnIndexWithNoPageShowsNoPageAndNoCurrentDotAndPreviousStillStepsDown) {
    Pager pager(5);
    pager.view->setIndicatorDisplayMode(PageViewIndicatorDisplayMode::Always);
    EXPECT_EQ(pager.view->shownPage(), -1);
    EXPECT_FALSE(pager.view->pages()[0]->parentWidget()->isVisible());
    const QList<QRectF> dots = pager.view->indicator()->dotRects();
    ASSERT_EQ(dots.size(), 3);
    pager.key(Qt::Key_Right);
    EXPECT_EQ(pager.index.value(), 5);
    pager.key(Qt::Key_Left);
    EXPECT_EQ(pager.index.value(), 4);

    // Pressing the first dot brings the first page.
    QTest::mouseClick(pager.view->indicator(), Qt::LeftButton, {}, dots[0].center().toPoint());
    EXPECT_EQ(pager.index.value(), 0);
    EXPECT_EQ(pager.view->shownPage(), 0);
    EXPECT_TRUE(pager.view->pages()[0]->parentWidget()->isVisible());
}

TEST(PageView, DotsJumpWithThePagersOwnAnimation) {
    Pager pager;
    pager.view->setIndicatorDisplayMode(PageViewIndicatorDisplayMode::Always);
    pager.view->setAnimation({120, QEasingCurve::InOutQuad});
    const QList<QRectF> dots = pager.view->indicator()->dotRects();
    QTest::mouseClick(pager.view->indicator(), Qt::LeftButton, {}, dots[2].center().toPoint());
    EXPECT_EQ(pager.index.value(), 2);
    EXPECT_EQ(pager.view->scrollAnimation()->duration(), 120);
    EXPECT_EQ(pager.view->scrollAnimation()->easingCurve().type(), QEasingCurve::InOutQuad);
}

TEST(PageView, TheOwnersIndexChangeScrollsAndAnEmptyPagerDoesNothing) {
    Pager pager;
    pager.index.setValue(2);
    pager.finishScroll();
    EXPECT_DOUBLE_EQ(pager.view->scrollOffset(), 2.0 * kWidth);

    PageIndexBinding index;
    PageView empty({}, &index);
    empty.resize(kWidth, kHeight);
    empty.show();
    QTest::keyClick(&empty, Qt::Key_Right);
    QTest::keyClick(&empty, Qt::Key_Left);
    EXPECT_EQ(index.value(), 0);
    EXPECT_FALSE(empty.indicator()->isVisibleTo(&empty));
    empty.setIndicatorDisplayMode(PageViewIndicatorDisplayMode::Always);
    EXPECT_TRUE(empty.indicator()->isVisibleTo(&empty));
    EXPECT_TRUE(empty.indicator()->dotRects().isEmpty());
}

TEST(PageViewIndicator, ShowsDotsByModeAndCountAndMarksOnlyTheCurrentOne) {
    struct Case {
        PageViewIndicatorDisplayMode mode;
        qint64 pages;
        bool shown;
    };
    const Case cases[] = {
        {PageViewIndicatorDisplayMode::Automatic, 0, false},
        {PageViewIndicatorDisplayMode::Automatic, 1, false},
        {PageViewIndicatorDisplayMode::Automatic, 3, true},
        {PageViewIndicatorDisplayMode::Always, 1, true},
        {PageViewIndicatorDisplayMode::Always, 0, true},
        {PageViewIndicatorDisplayMode::Never, 3, false},
    };
    for (const Case& c : cases) EXPECT_EQ(indicatorShown(c.mode, c.pages), c.shown) << c.pages;

    PageViewIndicatorStyle style = PageViewIndicatorStyle::standard();
    style.currentDotSize = 11;
    const QList<QRectF> three = PageViewIndicator::dotRects(3, 1, style, 20);
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three[0], QRectF(0, 6.5, 7, 7));
    EXPECT_EQ(three[1], QRectF(15, 4.5, 11, 11));
    EXPECT_EQ(three[2], QRectF(34, 6.5, 7, 7));
    EXPECT_TRUE(PageViewIndicator::dotRects(0, 0, style, 20).isEmpty());
    EXPECT_TRUE(PageViewIndicator::dotRects(-2, 0, style, 20).isEmpty());
    EXPECT_EQ(PageViewIndicator::dotRects(1, 0, style, 20).size(), 1);
    // An index past the end marks no dot.
    for (const QRectF& dot : PageViewIndicator::dotRects(3, 5, style, 20)) EXPECT_EQ(dot.width(), 7);

    style.dotSpacing = 0;
    EXPECT_FALSE(style == PageViewIndicatorStyle::standard());
    EXPECT_EQ(PageViewIndicator::dotRects(2, 9, style, 7)[1].left(), 7);  // edge to edge
}

TEST(PageViewState, ClampsEveryAssignmentAndAnnouncesOnlyChanges) {
    struct Case {
        qint64 pages, assigned, expected;
    };
    const Case cases[] = {
        {3, 7, 2}, {3, -4, 0}, {3, 1, 1}, {3, 2, 2}, {1, 5, 0}, {0, 7, 7}, {0, -4, -4},
    };
    for (const Case& c : cases) {
        PageViewStateBase state(c.pages);
        state.setPageIndex(c.assigned);
        EXPECT_EQ(state.pageIndex(), c.expected) << c.pages << " " << c.assigned;
    }

    PageViewState<QString> state({"a", "b", "c"});
    QSignalSpy changes(&state, &PageIndexBinding::valueChanged);
    state.setPageIndex(0);
    EXPECT_EQ(changes.count(), 0);
    state.setPageIndex(9);
    state.setPageIndex(9);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(state.isLastPage());
    state.showNextPage();
    EXPECT_EQ(state.pageIndex(), 2);
    state.setPageIndex(0);
    EXPECT_TRUE(state.isFirstPage());
    state.showPreviousPage();
    EXPECT_EQ(state.pageIndex(), 0);
    EXPECT_FALSE(state.isOutsideOfBounds());
}

TEST(PageViewState, APagerOverAStateMovesItThroughItsDots) {
    PageViewState<int> state({10, 20, 30});
    PageView* view = PageView::build<int>(state.pages(), &state, [](const int&) { return new QWidget; });
    view->resize(kWidth, kHeight);
    view->show();
    QSignalSpy changes(&state, &PageIndexBinding::valueChanged);
    QTest::mouseClick(view->indicator(), Qt::LeftButton, {},
                      view->indicator()->dotRects()[1].center().toPoint());
    EXPECT_EQ(state.pageIndex(), 1);
    EXPECT_EQ(changes.count(), 1);
    delete view;
}

}  // namespace
}  // namespace orvu
