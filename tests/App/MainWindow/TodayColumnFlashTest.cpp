/*
 * Steps a column highlight through its rise, hold and fade with a hand-driven clock, so no test
 * waits in real time. A flash starts when a token differs from the last one, and its strength is
 * read both as a number and as the alpha of a rendered image. Column index, column count and
 * leading width decide where the tint falls; when they leave no column to show, nothing is
 * painted.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/MainWindow/TodayColumnFlash.h"

namespace orvu {
namespace {

using std::chrono::milliseconds;

// The flash over a week of seven 100-point columns after a 100-point gutter,
// in a real window.
class TodayColumnFlashTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(800, 300);
        flash = new TodayColumnFlash(clock, &window);
        flash->setGeometry(window.rect());
        flash->setAccentColor(QColor(0, 100, 255));
        // The index counts from 0: (800 - 100) / 7 gives columns 100 wide, and index 2 spans x
        // from 300 to 400, so x = 350 is its middle.
        flash->setColumns(2, 7, 100);
        window.show();
    }

    // The tint's alpha at a point, as the flash paints it on a clear image.
    int alphaAt(int x, int y) {
        // Starting from full transparency makes the alpha read back that of the flash alone,
        // without the window behind it.
        QImage image(flash->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        flash->render(&image);
        return qAlpha(image.pixel(x, y));
    }

    // Declared before the window, so it is destroyed after it and outlives the flash, which the
    // window deletes as its child.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    QWidget window;
    TodayColumnFlash* flash = nullptr;
};

TEST_F(TodayColumnFlashTest, TintRisesToItsPeakHoldsAndIsGoneAfterASecondAndAHalf) {
    EXPECT_EQ(alphaAt(350, 150), 0) << "a fresh page draws no tint";

    flash->setToken(QUuid::createUuid());
    clock->advance(milliseconds(100));
    EXPECT_GT(flash->intensity(), 0.0);
    EXPECT_LT(flash->intensity(), 1.0);

    clock->advance(milliseconds(200));
    EXPECT_DOUBLE_EQ(flash->intensity(), 1.0);
    // 0.18 * 255 is 45.9, and the tolerance accepts the whole alphas 45, 46 and 47, leaving room
    // for rounding.
    EXPECT_NEAR(alphaAt(350, 150), 0.18 * 255, 1.5) << "today's column";
    EXPECT_EQ(alphaAt(250, 150), 0) << "the column before today";
    EXPECT_EQ(alphaAt(450, 150), 0) << "the column after today";
    EXPECT_EQ(alphaAt(50, 150), 0) << "the gutter";

    clock->advance(milliseconds(200));
    EXPECT_DOUBLE_EQ(flash->intensity(), 1.0) << "held until 0.5 s";
    clock->advance(milliseconds(500));
    EXPECT_GT(flash->intensity(), 0.0);
    EXPECT_LT(flash->intensity(), 1.0);

    clock->advance(milliseconds(500));
    EXPECT_DOUBLE_EQ(flash->intensity(), 0.0);
    EXPECT_EQ(alphaAt(350, 150), 0);
    // The fade has ended at 1.5 s; this short extra step lets a last pending tick run before
    // checking that no deadline remains.
    clock->advance(milliseconds(20));
    EXPECT_FALSE(clock->advanceToNextDeadline()) << "no timer left running";
}

TEST_F(TodayColumnFlashTest, OnlyANewTokenStartsAFlash) {
    const QUuid token = QUuid::createUuid();
    flash->setToken(token);
    // Lets the first flash end completely, so a strength above zero later could only come from a
    // new one.
    clock->advance(milliseconds(2000));
    flash->setToken(token);
    clock->advance(milliseconds(300));
    EXPECT_DOUBLE_EQ(flash->intensity(), 0.0) << "same token";

    flash->setToken(QUuid::createUuid());
    clock->advance(milliseconds(300));
    EXPECT_DOUBLE_EQ(flash->intensity(), 1.0) << "new token";
}

TEST_F(TodayColumnFlashTest, NothingIsDrawnWithoutAVisibleColumn) {
    struct Case {
        const char* name;
        std::optional<int> index;
        int count;
        double leading;
    };
    const Case cases[] = {
        {"today not shown", std::nullopt, 7, 100},
        {"no columns", 0, 0, 100},
        {"gutter wider than the page", 0, 7, 900},
    };
    for (const auto& c : cases) {
        flash->setColumns(c.index, c.count, c.leading);
        // A new token per case would start a flash, and 300 ms later it would be at its peak, so
        // an empty picture is due to the columns and not to the timing.
        flash->setToken(QUuid::createUuid());
        clock->advance(milliseconds(300));
        EXPECT_TRUE(flash->tintRect().isEmpty()) << c.name;
        QImage image(flash->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        flash->render(&image);
        bool anyTint = false;
        // Sampling each tenth pixel across the middle row is enough to hit a tint at least 10
        // pixels wide.
        for (int x = 0; x < image.width(); x += 10) anyTint = anyTint || qAlpha(image.pixel(x, 150)) != 0;
        EXPECT_FALSE(anyTint) << c.name;
        clock->advance(milliseconds(2000));
    }
}

TEST_F(TodayColumnFlashTest, TakesNoMouseInput) {
    EXPECT_TRUE(flash->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The flash covers the whole window, yet childAt skips widgets that are transparent for mouse
    // events, so it finds none here.
    EXPECT_EQ(window.childAt(350, 150), nullptr);
}

}  // namespace
}  // namespace orvu
