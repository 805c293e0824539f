#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "App/Services/ProbeSamples.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"
#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/Shared/DecorationRepaint.h"

namespace orvu {
namespace {

using Probe = CalendarPerformanceProbe;
using Marks = InteractionMarks;
using namespace std::chrono_literals;

class Canvas : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        ++paints;
    }
};

// A see-through layer over the canvas, as the tint over today's column is:
// repainting it repaints the canvas under it too.
class Tint : public QWidget {
public:
    explicit Tint(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(50, 0, 40, height()), QColor(0, 0, 255, 40));
    }
};

// A window of content under a tint, its frames watched by the marks, the
// probe's uptime on a manual clock and its samples collected.
class DecorationRepaintTest : public ::testing::Test, protected test::ProbeSamples {
protected:
    DecorationRepaintTest() {
        window.resize(200, 100);
        canvas->setGeometry(0, 0, 200, 100);
        tint->setGeometry(0, 0, 200, 100);
        window.show();
        untilFramePainted([&] { return canvas->paints > 0; });
        listen();
    }
    ~DecorationRepaintTest() override { endOpenMarks(); }
    // Asks for a frame and waits until the canvas has painted in it.
    test::WaitResult frame(const std::function<void()>& repaint) {
        const int before = canvas->paints;
        repaint();
        return untilFramePainted([&] { return canvas->paints > before; });
    }
    double now() const { return std::chrono::duration<double>(clock->monotonicNow()).count(); }

    QWidget window;
    Canvas* canvas = new Canvas(&window);
    Tint* tint = new Tint(&window);
};

const QRect kTintArea(50, 0, 40, 100);

TEST_F(DecorationRepaintTest, AWaitEndsAtItsLastContentFrameNotAtTheTintsFramesAfterIt) {
    const double began = now();
    Marks::begin(QStringLiteral("view.switch"), QStringLiteral("week"));
    clock->advance(30ms);
    ASSERT_TRUE(frame([&] { canvas->update(); }));
    const double contentEnd = now();
    // The tint animates on over the week that is already there: the canvas
    // under it repaints in each of these frames, yet nothing new shows.
    for (int tick = 0; tick < 3; ++tick) {
        clock->advance(16ms);
        ASSERT_TRUE(frame([&] { repaintDecoration(tint, kTintArea); }));
    }
    clock->advance(5s);
    ASSERT_TRUE(waitFor(QStringLiteral("view.switch")));

    const Probe::Sample settled = *sample(QStringLiteral("view.switch"));
    EXPECT_DOUBLE_EQ(settled.start, began);
    EXPECT_DOUBLE_EQ(settled.end, contentEnd);
    EXPECT_EQ(settled.count, 1);
}

TEST_F(DecorationRepaintTest, ContentRepaintedBesideTheTintStillEndsTheWaitLater) {
    const double began = now();
    Marks::begin(QStringLiteral("view.switch"), QStringLiteral("week"));
    clock->advance(30ms);
    ASSERT_TRUE(frame([&] { canvas->update(); }));
    // A read's result lands beside the tint in the same frame as its tick.
    clock->advance(16ms);
    ASSERT_TRUE(frame([&] {
        repaintDecoration(tint, kTintArea);
        canvas->update(QRect(120, 0, 40, 100));
    }));
    const double contentEnd = now();
    clock->advance(16ms);
    ASSERT_TRUE(frame([&] { repaintDecoration(tint, kTintArea); }));
    clock->advance(5s);
    ASSERT_TRUE(waitFor(QStringLiteral("view.switch")));

    const Probe::Sample settled = *sample(QStringLiteral("view.switch"));
    EXPECT_DOUBLE_EQ(settled.start, began);
    EXPECT_DOUBLE_EQ(settled.end, contentEnd);
    EXPECT_EQ(settled.count, 2);
}

}  // namespace
}  // namespace orvu
