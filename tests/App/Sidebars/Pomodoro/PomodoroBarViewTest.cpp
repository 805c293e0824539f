/*
 * Tests the bar that draws a pomodoro phase, partly through its static layout functions and partly
 * by rendering the widget and reading pixels back. Each bar gets a manual clock started at kNow
 * that no test advances, and modelOf() puts the same moment into the model. The time left
 * therefore follows from the deadline or the frozen remainder alone, and the drawn lengths can be
 * predicted.
 */
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroBarView.h"

namespace orvu {
namespace {

using Kind = PomodoroBarView::Kind;
using Mark = PomodoroWidgetModel::BarMark;

constexpr Date kNow = ManualClock::kDefaultStart;

PomodoroWidgetModel modelOf(const PomodoroClock& clock) {
    PomodoroWidgetModel model{clock, kNow};
    model.showsExactTime = true;
    // A fixed zone and region keep the text of the time labels the same on every machine.
    model.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
    return model;
}

QImage grab(PomodoroBarView& bar) {
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    // Starts from full transparency, so an alpha above 0 means that the bar painted there.
    image.fill(Qt::transparent);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // no window background
    return image;
}

TEST(PomodoroBarViewTest, SizesByKind) {
    auto clock = std::make_shared<ManualClock>(kNow);
    PomodoroBarView bar(clock);
    struct Case {
        Kind kind;
        QSize size;
    };
    // The phase kind carries a bar height and a label flag: labels raise the height from 6 to 23,
    // so 17 points lie under the bar.
    const Case cases[] = {
        {Kind::thin(), {100, 4}},
        {Kind::edge(), {100, 2}},
        {Kind::phase(6, true), {100, 23}},
        {Kind::phase(6, false), {100, 6}},
    };
    for (const Case& c : cases) {
        bar.setKind(c.kind);
        EXPECT_EQ(bar.sizeHint(), c.size);
    }
    EXPECT_EQ(Kind::phase(6, true), Kind::phase(6, true));
    // Equality covers the kind together with its height and label flag, so a change in either one
    // makes a different kind.
    EXPECT_NE(Kind::phase(6, true), Kind::phase(6, false));
    EXPECT_NE(Kind::phase(6, true), Kind::phase(8, true));
    EXPECT_NE(Kind::thin(), Kind::edge());
}

TEST(PomodoroBarViewTest, SegmentsGiveUpAPixelOfTheirShareAndLeaveAGapOfTwo) {
    // Here 1500 units share 300 points: 600 units are 120 points, drawn as 119, so the next
    // segment starts at 119 + 2 = 121. The empty segment gets width 0, not -1, and still has a gap
    // after it.
    const auto frames = PomodoroBarView::segmentFrames({600, 300, 0, 600}, 1500, 300, 6);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0], QRectF(0, 0, 119, 6));
    EXPECT_EQ(frames[1], QRectF(121, 0, 59, 6));
    EXPECT_EQ(frames[2], QRectF(182, 0, 0, 6));  // an empty share stays empty
    EXPECT_EQ(frames[3], QRectF(184, 0, 119, 6));
    // Two segments summing to the scale end exactly at the width.
    const auto two = PomodoroBarView::segmentFrames({1000, 500}, 1500, 300, 6);
    // The two shares are 200 and 100 points, drawn as 199 and 99; with the gap of 2 that makes
    // 300.
    EXPECT_DOUBLE_EQ(two[1].right(), 300);
}

TEST(PomodoroBarViewTest, MarksCloserThanFortyFourAreDroppedAndTheFirstAlwaysStays) {
    struct Case {
        const char* name;
        // Positions are fractions of the width. Centres are held at least 16 points from either
        // end, so at width 200 they run from 16 to 184. In the second case 0.2 lands at 40, only
        // 24 from the first mark, and is dropped.
        std::vector<Mark> marks;
        double width;
        std::vector<double> centres;
    };
    const Case cases[] = {
        {"now, end, next end", {{"Now", 0}, {"9:25", 0.5}, {"9:30", 1}}, 200, {16, 100, 184}},
        {"the end too close to now", {{"Now", 0}, {"9:25", 0.2}, {"9:30", 1}}, 200, {16, 184}},
        // a at 50 is 34 from Now; b at 80 is kept; c at 110 is only 30 from b
        {"a later mark measured from the last kept",
         {{"Now", 0}, {"a", 0.25}, {"b", 0.4}, {"c", 0.55}},
         200,
         {16, 80}},
        {"kept inside the insets", {{"x", 0.01}, {"y", 1.2}}, 100, {16, 84}},
    };
    for (const Case& c : cases) {
        std::vector<double> centres;
        for (const auto& placed : PomodoroBarView::placedMarks(c.marks, c.width))
            centres.push_back(placed.centre);
        EXPECT_EQ(centres, c.centres) << c.name;
    }
}

TEST(PomodoroBarViewTest, AThinBarFillsThePartOfThePhaseLeftInThePhaseColour) {
    auto clock = std::make_shared<ManualClock>(kNow);
    PomodoroBarView bar(clock);
    bar.setKind(Kind::thin());
    bar.resize(200, 4);
    PomodoroClock half;
    // With 750 of 1500 seconds left, a bar of 200 points is filled up to 100, so the samples at 50
    // and 150 fall in the middle of each half.
    half.deadline = kNow.addingSeconds(750);  // half of a 25-minute focus phase
    const PomodoroWidgetModel model = modelOf(half);
    bar.setModel(model);
    const QImage image = grab(bar);
    const QColor left = image.pixelColor(50, 2);
    const QColor right = image.pixelColor(150, 2);
    // QColor::rgb() leaves opacity out, so this compares the colour only.
    EXPECT_EQ(left.rgb(), model.phaseTint().rgb());
    EXPECT_LT(right.alpha(), 60) << "the track behind the spent half is faint";

    PomodoroClock pausedClock;
    // A paused clock gives its remainder directly and needs no deadline. The same half is filled,
    // now in the secondary colour.
    pausedClock.frozenRemaining = 750;
    pausedClock.pausedAt = kNow;
    bar.setModel(modelOf(pausedClock));
    EXPECT_EQ(grab(bar).pixelColor(50, 2).rgb(), modelOf(pausedClock).secondaryColor.rgb());
}

TEST(PomodoroBarViewTest, APhaseBarOfAReadyClockDrawsOnlyItsTrack) {
    auto clock = std::make_shared<ManualClock>(kNow);
    PomodoroBarView bar(clock);
    bar.setKind(Kind::phase(6, true));
    bar.resize(200, 23);
    bar.setModel(modelOf(PomodoroClock{}));
    const QImage image = grab(bar);
    int inkedBelowTrack = 0;
    // The track takes rows 0 to 5; reading from row 7 leaves one row of margin, so a soft edge of
    // the track is not mistaken for a label.
    for (int y = 7; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inkedBelowTrack += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_EQ(inkedBelowTrack, 0) << "no labels";
    EXPECT_LT(image.pixelColor(100, 3).alpha(), 60) << "no segments, only the faint track";
    // Together with the upper limit this shows that the track is really painted, though faintly.
    EXPECT_GT(image.pixelColor(100, 3).alpha(), 0);

    PomodoroClock runningClock;
    runningClock.deadline = kNow.addingSeconds(1200);
    bar.setModel(modelOf(runningClock));
    const QImage drawn = grab(bar);
    EXPECT_EQ(drawn.pixelColor(20, 3).rgb(), PomodoroWidgetModel::focusColor().rgb());
    int labelInk = 0;
    // Starts lower than the loop above, so that ink from the bar itself cannot pass for a label.
    for (int y = 9; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) labelInk += qAlpha(drawn.pixel(x, y)) > 0;
    EXPECT_GT(labelInk, 0) << "the time labels under the bar";
}

TEST(PomodoroBarViewTest, IsNoAccessibilityElement) {
    auto clock = std::make_shared<ManualClock>(kNow);
    PomodoroBarView bar(clock);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(accessible, nullptr);
    // Qt supplies an interface for a plain widget too, so a null pointer cannot be expected; the
    // invisible state is what tells assistive technology to skip the bar.
    EXPECT_TRUE(accessible->state().invisible);
}

}  // namespace
}  // namespace orvu
