#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include "OnboardingKit/OnboardingSlideshow.h"

namespace orvu {
namespace {

// A shown slideshow of the given pages whose timer the test drives by hand.
struct Show {
    explicit Show(int pages, qint64 start = 0) : index(start) {
        QList<int> items;
        for (int i = 0; i < pages; ++i) items.append(i);
        view = new OnboardingSlideshow(
            items, &index,
            std::function<QWidget*(const OnboardingPage<int>&)>([](const OnboardingPage<int>& page) {
                return new QLabel(QString::number(page.pageIndex()));
            }));
        view->resize(400, 300);
        view->show();
        view->tickTimer()->stop();
        completions = std::make_unique<QSignalSpy>(view, &OnboardingSlideshow::storyCompleted);
    }
    ~Show() {
        completions.reset();
        delete view;
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) view->tick();
    }

    PageIndexBinding index;
    OnboardingSlideshow* view;
    std::unique_ptr<QSignalSpy> completions;
};

TEST(OnboardingSlideshow, ABarFillsInTwentyTicksAndThePageChangesOnTheTwentyFirst) {
    Show show(3);
    EXPECT_EQ(show.view->tickTimer()->interval(), 250);
    show.ticks(19);
    EXPECT_LT(show.view->currentProgress(), 1);
    show.ticks(1);
    EXPECT_EQ(show.view->currentProgress(), 1);
    EXPECT_EQ(show.index.value(), 0);
    show.ticks(1);  // 21 ticks: 5.25 s
    EXPECT_EQ(show.index.value(), 1);
    EXPECT_EQ(show.view->currentProgress(), 0);
    EXPECT_EQ(show.view->bars()[0]->fill(), 1);
    EXPECT_EQ(show.view->bars()[2]->fill(), 0);
}

TEST(OnboardingSlideshow, CompletesOnceAfterTheLastBarAndAPressStartsItAgain) {
    Show show(2, 1);
    show.ticks(21);
    EXPECT_EQ(show.completions->count(), 1);
    EXPECT_FALSE(show.view->isTimerRunning());
    show.ticks(30);
    EXPECT_EQ(show.completions->count(), 1);
    EXPECT_EQ(show.view->currentProgress(), 1);

    // The bar row lies in front of the pager: a press at a bar reaches it.
    OnboardingSlideshowProgressView* first = show.view->bars()[0];
    const QPoint centre = first->mapTo(show.view, first->rect().center());
    EXPECT_EQ(show.view->childAt(centre), first);
    QTest::mouseClick(show.view->childAt(centre), Qt::LeftButton);
    EXPECT_EQ(show.index.value(), 0);
    EXPECT_TRUE(show.view->isTimerRunning());
    EXPECT_EQ(show.view->currentProgress(), 0);
    show.ticks(21 + 21);
    EXPECT_EQ(show.completions->count(), 2);
}

TEST(OnboardingSlideshow, PressingTheCurrentBarRestartsItAndOtherPageChangesKeepTheProgress) {
    Show show(3);
    show.ticks(10);
    show.view->bars()[0]->click();
    EXPECT_EQ(show.view->currentProgress(), 0);
    EXPECT_EQ(show.index.value(), 0);
    show.ticks(6);
    show.index.setValue(2);  // the owner moves the show
    EXPECT_DOUBLE_EQ(show.view->currentProgress(), 0.3);
    EXPECT_EQ(show.view->bars()[1]->fill(), 1);
    EXPECT_DOUBLE_EQ(show.view->bars()[2]->fill(), 0.3);
    // On the last page a full bar completes rather than moving on.
    show.ticks(15);
    EXPECT_EQ(show.completions->count(), 1);
    EXPECT_EQ(show.index.value(), 2);
}

TEST(OnboardingSlideshow, WithoutPagesTheInvisibleProgressStillCompletes) {
    Show show(0);
    EXPECT_TRUE(show.view->bars().isEmpty());
    show.ticks(20);
    EXPECT_EQ(show.completions->count(), 0);
    show.ticks(1);
    EXPECT_EQ(show.completions->count(), 1);
}

TEST(OnboardingSlideshow, TheTickIntervalAndStepFollowTheScopedConfiguration) {
    QWidget host;
    OnboardingSlideshowConfiguration config;
    config.slideDurationSeconds = 2;
    config.timerTickIncrement = 0.3;
    StyleScope<OnboardingSlideshowConfiguration>::set(&host, config);
    PageIndexBinding index;
    auto* view = new OnboardingSlideshow(QList<int>{0, 1}, &index,
                                         std::function<QWidget*(const OnboardingPage<int>&)>(
                                             [](const OnboardingPage<int>&) { return new QWidget; }),
                                         &host);
    host.show();
    view->tickTimer()->stop();
    EXPECT_EQ(view->tickTimer()->interval(), 600);
    // 0.3, 0.6, 0.9, then clamped to 1; the fifth tick moves on.
    for (int i = 0; i < 4; ++i) view->tick();
    EXPECT_EQ(view->currentProgress(), 1);
    view->tick();
    EXPECT_EQ(index.value(), 1);
}

TEST(OnboardingSlideshowProgressView, EarlierBarsAreFullAndLaterOnesEmpty) {
    EXPECT_EQ(OnboardingSlideshowProgressView::fillFraction(0, 2, 0.4), 1);
    EXPECT_EQ(OnboardingSlideshowProgressView::fillFraction(3, 2, 0.4), 0);
    EXPECT_EQ(OnboardingSlideshowProgressView::fillFraction(2, 2, 0.4), 0.4);
}

}  // namespace
}  // namespace orvu
