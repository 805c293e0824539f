// The timer panel's first line: title, phase symbol, the waiting time of a
// check-in, the optional more button, and the bounce on a check-in.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QVariantAnimation>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include "orvu_Calendar/Sidebars/Kit/SidebarSectionTitle.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseHeader.h"

namespace orvu {
namespace {

// The contents here are put together by hand, so the header is tested with a given colour and not
// with one taken from a model.
const QColor kFocusOrange = QColor::fromRgbF(1.0f, 0.62f, 0.04f);

AppTheme theme() {
    return AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                             AppTextScale::standard);
}

// The values are in field order: title, symbol, tint, whether it is a check-in, and the waiting
// time.
PomodoroPhaseHeader::Content running() {
    return {QStringLiteral("Deep work"), QStringLiteral("moon.fill"), kFocusOrange, false, std::nullopt};
}

// Without an argument it stands for the first minute of a check-in, when there is no waiting time
// to show.
PomodoroPhaseHeader::Content checkIn(std::optional<QString> overtime = std::nullopt) {
    return {QStringLiteral("Focus done"), QStringLiteral("moon.fill"), kFocusOrange, true, overtime};
}

struct HeaderFixture {
    // The header gets a size but is not shown yet, so a test can set content first and watch what
    // coming on screen does.
    explicit HeaderFixture(bool reduceMotion = false, bool showsMenu = true)
        : motion(reduceMotion), header(showsMenu, theme(), motion) {
        header.resize(260, header.sizeHint().height());
    }
    void show() {
        header.show();
        QCoreApplication::processEvents();
    }

    // Must stay above the header: members are built in this order, and the header's constructor
    // takes this setting.
    StoredReduceMotionSetting motion;
    PomodoroPhaseHeader header;
};

TEST(PomodoroPhaseHeader, ShowsTheTitleUpperCasedAndTheWaitingTimeOnlyInACheckIn) {
    HeaderFixture fixture;
    fixture.header.setContent(running());
    fixture.show();
    EXPECT_EQ(fixture.header.titleLabel()->text(), QStringLiteral("DEEP WORK"));
    EXPECT_TRUE(fixture.header.overtimeLabel()->isHidden());

    fixture.header.setContent(checkIn());
    EXPECT_EQ(fixture.header.titleLabel()->text(), QStringLiteral("FOCUS DONE"));
    EXPECT_TRUE(fixture.header.overtimeLabel()->isHidden()) << "under a minute of overtime";

    fixture.header.setContent(checkIn(QStringLiteral("+2 min over")));
    // Lets the layout place the label that has just appeared, before its geometry is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(fixture.header.overtimeLabel()->isHidden());
    EXPECT_EQ(fixture.header.overtimeLabel()->text(), QStringLiteral("+2 min over"));
    ASSERT_NE(fixture.header.moreButton(), nullptr);
    // QRect::right() is the last column inside the rectangle, hence the + 1. A label at x 100 and
    // 50 wide has right() 149, so the button starts at 150 plus the spacing.
    EXPECT_EQ(fixture.header.overtimeLabel()->geometry().right() + 1 + PomodoroPhaseHeader::kSpacing,
              fixture.header.moreButton()->x())
        << "the waiting time sits at the trailing edge, before the more button";
    EXPECT_FALSE(fixture.header.moreButton()->includesExtend());

    // Compares the widths of the 2 and the 1, so the label does not shift as the minutes go up.
    const int width = fixture.header.overtimeLabel()->sizeHint().width();
    fixture.header.setContent(checkIn(QStringLiteral("+1 min over")));
    EXPECT_EQ(fixture.header.overtimeLabel()->sizeHint().width(), width)
        << "digits stand in cells of one width";
}

TEST(PomodoroPhaseHeader, DrawsThePhaseSymbolInThePhaseColour) {
    const QColor green = QColor::fromRgbF(0.19f, 0.82f, 0.35f);
    // One symbol is drawn in two colours, which shows that the colour comes from the content's
    // tint and not from the symbol.
    for (const QColor& tint : {kFocusOrange, green}) {
        HeaderFixture fixture;
        PomodoroPhaseHeader::Content content = running();
        content.symbol = QStringLiteral("cup.and.saucer.fill");
        content.tint = tint;
        fixture.header.setContent(content);
        fixture.show();
        QWidget* icon = fixture.header.phaseIcon();
        QImage image(icon->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves the widget's background out, so the
        // transparent image receives just the symbol.
        icon->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int tinted = 0;
        int other = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Smoothed edge pixels are partly transparent, and their colour is rounded in the
                // premultiplied format, so only nearly solid ones are compared.
                if (pixel.alpha() < 250) continue;
                (pixel.rgb() == tint.rgb() ? tinted : other) += 1;
            }
        // Without this lower bound an icon that drew nothing would pass the next check.
        EXPECT_GT(tinted, 4) << tint.name().toStdString();
        EXPECT_EQ(other, 0) << "every solid pixel is the phase colour";
    }
}

TEST(PomodoroPhaseHeader, WithoutTheMenuTheWaitingTimeReachesTheTrailingEdge) {
    HeaderFixture fixture(false, false);
    fixture.header.setContent(checkIn(QStringLiteral("+1 min over")));
    fixture.show();
    EXPECT_EQ(fixture.header.moreButton(), nullptr);
    EXPECT_TRUE(fixture.header.findChildren<PomodoroMoreButton*>().isEmpty());
    // In a header 260 wide the last column is 259, which is what right() gives for a label
    // touching the edge.
    EXPECT_EQ(fixture.header.overtimeLabel()->geometry().right(), fixture.header.width() - 1);
}

TEST(PomodoroPhaseHeader, BouncesWhenItComesOnScreenInACheckInOrEntersOne) {
    HeaderFixture shown;
    // The check-in is set while the header is hidden, so the single bounce counted below comes
    // from showing it.
    shown.header.setContent(checkIn());
    EXPECT_EQ(shown.header.bounceCount(), 0) << "not on screen yet";
    shown.show();
    EXPECT_EQ(shown.header.bounceCount(), 1);
    ASSERT_NE(shown.header.bounceAnimation(), nullptr);
    EXPECT_EQ(shown.header.bounceAnimation()->state(), QAbstractAnimation::Running);
    shown.header.setContent(checkIn(QStringLiteral("+1 min over")));
    EXPECT_EQ(shown.header.bounceCount(), 1) << "a new waiting time is no new check-in";
    shown.header.hide();
    // The content is unchanged; being shown again is enough for another bounce.
    shown.show();
    EXPECT_EQ(shown.header.bounceCount(), 2) << "back on screen in a check-in";

    HeaderFixture entering;
    entering.header.setContent(running());
    entering.show();
    EXPECT_EQ(entering.header.bounceCount(), 0) << "a running phase stays still";
    entering.header.setContent(checkIn());
    EXPECT_EQ(entering.header.bounceCount(), 1);
    // Leaving a check-in adds no bounce, so the count stays where entering put it.
    entering.header.setContent(running());
    EXPECT_EQ(entering.header.bounceCount(), 1);
}

TEST(PomodoroPhaseHeader, ReduceMotionKeepsTheSymbolStill) {
    // Both ways to a bounce are tried, being shown in a check-in and entering one while visible.
    // The animation is still null afterwards, so none was made.
    HeaderFixture fixture(true);
    fixture.header.setContent(checkIn());
    fixture.show();
    fixture.header.setContent(running());
    fixture.header.setContent(checkIn());
    EXPECT_EQ(fixture.header.bounceCount(), 0);
    EXPECT_EQ(fixture.header.bounceAnimation(), nullptr);
}

}  // namespace
}  // namespace orvu
