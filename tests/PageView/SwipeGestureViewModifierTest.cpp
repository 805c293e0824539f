#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include "PageView/SwipeGestureViewModifier.h"

namespace orvu {
namespace {

TEST(SwipeGestureViewModifier, DecidesTheDominantAxisAndRunsOnlyThatCallback) {
    struct Case {
        QPointF translation;
        bool withUp;
        const char* expected;  // "" for nothing
    };
    const Case cases[] = {
        {{-30, 30}, true, "left"},                            // exact diagonal is horizontal
        {{5, -40}, true, "up"},       {{5, -40}, false, ""},  // no fallback to right
        {{0, 0}, true, "right"},                              // no movement is rightwards
        {{200000, 3}, true, ""},                              // beyond the maximum distance
        {{100000, 3}, true, "right"},                         // exactly the maximum is accepted
        {{3, -100001}, true, ""},     {{-11, 0}, true, "left"}, {{2, 50}, true, "down"},
    };
    for (const Case& c : cases) {
        QString ran;
        SwipeGestureViewModifier modifier;
        if (c.withUp) modifier.up = [&] { ran += "up"; };
        modifier.left = [&] { ran += "left"; };
        modifier.right = [&] { ran += "right"; };
        modifier.down = [&] { ran += "down"; };
        EXPECT_EQ(modifier.decide(c.translation), *c.expected != '\0');
        EXPECT_EQ(ran, QString::fromLatin1(c.expected)) << c.translation.x() << "," << c.translation.y();
    }
}

TEST(SwipeGestureFilter, ADragShorterThanTheMinimumNeverStartsAndPassesItsReleaseOn) {
    QWidget surface;
    surface.resize(300, 200);
    int swipes = 0;
    SwipeGestureViewModifier modifier;
    modifier.left = [&] { ++swipes; };
    modifier.right = [&] { ++swipes; };
    new SwipeGestureFilter(modifier, &surface);

    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&surface, QPoint(95, 100));
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(95, 100));
    EXPECT_EQ(swipes, 0);

    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&surface, QPoint(60, 100));
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(60, 100));
    EXPECT_EQ(swipes, 1);
}

TEST(SwipeGestureFilter, WithMinimumDistanceZeroAReleaseWithoutMovementRunsRight) {
    QWidget surface;
    surface.resize(300, 200);
    QString ran;
    SwipeGestureViewModifier modifier;
    modifier.minimumDistance = 0;
    modifier.left = [&] { ran += "left"; };
    modifier.right = [&] { ran += "right"; };
    new SwipeGestureFilter(modifier, &surface);
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(ran, "right");
}

}  // namespace
}  // namespace orvu
