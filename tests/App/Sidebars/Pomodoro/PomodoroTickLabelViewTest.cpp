/*
 * Checks what a ticking Pomodoro label shows, measures, paints and reports to assistive tools in
 * several clock states. Small builders make clocks relative to one fixed instant, modelOf wraps
 * them in a widget model, and the tests pass that model to the static textOf or to a label through
 * setModel. Labels get a ManualClock set to the same instant, so time passes for them only when a
 * test advances it. Paint counts are read after processEvents, because painting waits for the
 * event loop.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>
#include <QtGui/QHelpEvent>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QToolTip>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroClockFont.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickLabelView.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using Style = PomodoroTickLabelView::Style;

// The models and the labels' clocks both start here; moving only one of them would shift the
// expected times left.
constexpr Date kNow = ManualClock::kDefaultStart;

// The calendar is pinned to UTC and en_US so that texts do not depend on the settings of the
// machine that runs the tests.
PomodoroWidgetModel modelOf(const PomodoroClock& clock, bool showsExactTime = true) {
    PomodoroWidgetModel model{clock, kNow};
    model.showsExactTime = showsExactTime;
    model.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
    return model;
}

// A running clock stores no time left, only a deadline; the rest is its distance from the model's
// now, so 299 gives 4:59.
PomodoroClock running(double left, bool isBreak = false) {
    PomodoroClock clock;
    clock.isBreak = isBreak;
    clock.deadline = kNow.addingSeconds(left);
    return clock;
}

// Without a deadline the time left is the frozen value: 754 is 12 * 60 + 34, hence 12:34. The ten
// seconds since pausedAt take nothing off it.
PomodoroClock paused(qint64 left) {
    PomodoroClock clock;
    clock.frozenRemaining = left;
    clock.pausedAt = kNow.addingSeconds(-10);
    return clock;
}

// isBreak is the opposite of endedBreak because the clock already stands in the phase that
// follows: once a focus has ended, it is a break.
PomodoroClock checkIn(double secondsAgo, bool endedBreak = false) {
    PomodoroClock clock;
    clock.isBreak = !endedBreak;
    clock.checkIn = PomodoroCheckIn{kNow.addingSeconds(-secondsAgo), endedBreak};
    return clock;
}

// Counts its own paint events.
class CountingLabel : public PomodoroTickLabelView {
public:
    using PomodoroTickLabelView::PomodoroTickLabelView;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        PomodoroTickLabelView::paintEvent(event);
    }
};

TEST(PomodoroTickLabelViewTest, TheTitleNamesTheStateWithItsTime) {
    struct Case {
        const char* name;
        PomodoroClock clock;
        QString title;
    };
    // Time left rounds up to the second, so 1499.2 s reads 25:00. Overtime counts full minutes: 59
    // s adds no suffix, 61 s gives +1 and 200 s gives +3.
    const Case cases[] = {
        {"ready", PomodoroClock{}, "READY"},
        {"running focus", running(1499.2), "FOCUS \u00B7 25:00"},
        {"running break", running(299, true), "BREAK \u00B7 4:59"},
        {"paused", paused(754), "PAUSED \u00B7 12:34"},
        {"check-in 59 s after", checkIn(59), "FOCUS DONE"},
        {"check-in 61 s after", checkIn(61), "FOCUS DONE \u00B7 +1 MIN OVER"},
        {"break over", checkIn(200, true), "BREAK OVER \u00B7 +3 MIN OVER"},
    };
    for (const Case& c : cases) {
        const PomodoroWidgetModel model = modelOf(c.clock);
        EXPECT_EQ(PomodoroTickLabelView::textOf(model, Style::title()), c.title) << c.name;
    }
    EXPECT_EQ(PomodoroTickLabelView::textOf(modelOf(paused(754)), Style::time(28)), "12:34");
    // A check-in has no time to show, so the time style yields an empty text while the title still
    // has words.
    EXPECT_EQ(PomodoroTickLabelView::textOf(modelOf(checkIn(61)), Style::time(28)), QString());
    EXPECT_EQ(PomodoroTickLabelView::textOf(modelOf(running(1499.2), false), Style::title()),
              "FOCUS \u00B7 " + modelOf(running(1499.2), false).timeText()->toUpper());
}

TEST(PomodoroTickLabelViewTest, APausedTimeIsSecondaryAndTheHelpTextBecomesTheToolTip) {
    auto clock = std::make_shared<ManualClock>(kNow);
    QWidget host;
    host.show();
    // The host is the Qt parent and deletes the label when the test ends.
    PomodoroTickLabelView& label = *new PomodoroTickLabelView(clock, &host);
    label.show();
    label.setStyle(Style::time(28));
    const PomodoroWidgetModel pausedModel = modelOf(paused(754));
    label.setModel(pausedModel);
    EXPECT_EQ(label.color(), pausedModel.secondaryColor);
    EXPECT_EQ(label.helpText(), pausedModel.exactTimeHint());
    // sendEvent delivers the event synchronously, so the tool tip can be read right after it
    // without running the event loop.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&label, &help);
    EXPECT_EQ(QToolTip::text(), pausedModel.exactTimeHint());
    QToolTip::hideText();
    EXPECT_EQ(label.spoken(), pausedModel.spokenDescription());

    label.setModel(modelOf(running(600)));
    EXPECT_EQ(label.color(), label.palette().color(QPalette::WindowText));
    QPalette themed = label.palette();
    themed.setColor(QPalette::WindowText, QColor(200, 40, 40));
    label.setPalette(themed);  // a theme change: the running time takes the new primary colour
    EXPECT_EQ(label.color(), QColor(200, 40, 40));
    // Reusing the label shows that the hint and the text of an earlier model do not linger.
    label.setModel(modelOf(PomodoroClock{}));
    EXPECT_TRUE(label.helpText().isEmpty());
    EXPECT_TRUE(label.text().isEmpty());

    label.setStyle(Style::title());
    label.setModel(modelOf(paused(754)));
    EXPECT_EQ(label.color(), label.palette().color(QPalette::WindowText)) << "a title stays primary";
}

TEST(PomodoroTickLabelViewTest, OnlyAChangedTextRepaintsAndResizes) {
    auto clock = std::make_shared<ManualClock>(kNow);
    QWidget host;
    host.resize(300, 80);
    auto* label = new CountingLabel(clock, &host);
    label->resize(200, 40);
    label->setStyle(Style::time(28));
    host.show();
    // The first false is isBreak, the second showsExactTime.
    label->setModel(modelOf(running(1499.5, false), false));  // "~25 min": the rounded time
    QCoreApplication::processEvents();
    // Taken after the first showing has been painted, so that a later difference can only come
    // from a tick or a new model.
    const int paints = label->paints;
    const QString text = label->text();
    clock->advance(5s);  // five ticks, the same rounded text
    QCoreApplication::processEvents();
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(label->paints, paints);

    label->setModel(modelOf(running(1499.5)));  // exact time now
    clock->advance(1s);
    QCoreApplication::processEvents();
    // Asks only for more paints, not a number, since Qt may merge the updates from the new model
    // and the tick into one.
    EXPECT_GT(label->paints, paints);
}

TEST(PomodoroTickLabelViewTest, AWideTextShrinksToSeventyPercentAndNoFurther) {
    struct Case {
        double textWidth;
        double viewWidth;
        double scale;
    };
    // The scale is view width over text width, kept between 0.7 and 1: 80 / 100 gives 0.8, 50 /
    // 100 is held at 0.7. A view of width 0 gives 1, not the lower limit.
    const Case cases[] = {
        {100, 120, 1}, {100, 100, 1}, {100, 80, 0.8}, {100, 70, 0.7}, {100, 50, 0.7}, {100, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PomodoroTickLabelView::shrinkScale(c.textWidth, c.viewWidth), c.scale)
            << c.textWidth << " in " << c.viewWidth;
}

TEST(PomodoroTickLabelViewTest, MeasuresTheUnshrunkTextOneLineHighEvenWhenEmpty) {
    auto clock = std::make_shared<ManualClock>(kNow);
    // Declared before the label so that it is destroyed after the label that was given its
    // address.
    PomodoroClockFont fonts;
    PomodoroTickLabelView label(clock, nullptr, &fonts);
    label.setStyle(Style::time(28));
    const QSize empty = label.measure(QString());
    EXPECT_EQ(empty.width(), 0);
    EXPECT_GT(empty.height(), 20);
    label.setModel(modelOf(running(754)));
    EXPECT_EQ(label.sizeHint(), label.measure(label.text()));
    // Equal sizes for narrow and wide digits keep the layout still while the countdown changes.
    EXPECT_EQ(label.measure(QStringLiteral("11:11")), label.measure(QStringLiteral("00:00")));
    // The minimum matches the strongest shrink, rounded up to a whole pixel: a hint of 71 gives
    // 49.7, so 50.
    EXPECT_EQ(label.minimumSizeHint().width(), static_cast<int>(std::ceil(label.sizeHint().width() * 0.7)));

    const QSize time = label.sizeHint();
    label.setTypography({AppFontFamily::system, AppTextScale::huge});
    EXPECT_GT(label.sizeHint().width(), time.width());
    // The title is measured at the huge scale but compared with the time's height from before the
    // scale changed, and still has to be lower.
    label.setStyle(Style::title());
    EXPECT_LT(label.measure(QStringLiteral("READY")).height(), time.height());
}

TEST(PomodoroTickLabelViewTest, IsStaticTextSpeakingTheDescriptionOnlyWhileItShowsAText) {
    auto clock = std::make_shared<ManualClock>(kNow);
    QWidget host;
    auto* label = new PomodoroTickLabelView(clock, &host);
    label->setStyle(Style::time(28));
    host.show();
    label->setModel(modelOf(running(754)));
    // Qt keeps one interface per object and owns it, so the same pointer can be asked again after
    // the model changes and must not be deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), modelOf(running(754)).spokenDescription());
    EXPECT_FALSE(accessible->state().invisible);
    label->setModel(modelOf(checkIn(30)));  // no time in a check-in
    EXPECT_TRUE(accessible->state().invisible);
}

}  // namespace
}  // namespace orvu
