/*
 * Exercises the sidebar kit's widgets as live objects: they are resized, clicked or rendered into
 * an image, and then their geometry, pixels and accessible state are read back. The themed widgets
 * start from lightTheme(), so expected sizes belong to the standard text scale until a test
 * switches to the huge one. Where a layout settles only through the event loop, events are
 * processed before anything is measured. fillOf() and barCoverage() turn painting into values that
 * can be compared.
 */
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

#include "orvu_Calendar/Sidebars/Kit/AgendaRowFrame.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarDisclosure.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarHeightReader.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarOverflowScroll.h"
#include "orvu_Calendar/Sidebars/Kit/WidgetEmptyState.h"

namespace orvu {
namespace {

// The scale is fixed because expected lengths hold for one scale only: the 24-hour time column is
// 34 points wide here and 49 at the huge scale.
AppTheme lightTheme() {
    return AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                             AppTextScale::standard);
}

// A scroll of `contentHeight` points in a 200-point viewport, shown.
struct OverflowFixture {
    explicit OverflowFixture(int contentHeight, bool reduceMotion = false) : motion(reduceMotion) {
        auto* content = new QWidget();
        // The fixed height sets how much is hidden: 204 points in the 200-point viewport leave 4,
        // and 205 leave 5.
        content->setFixedHeight(contentHeight);
        scroll = std::make_unique<SidebarOverflowScroll>(content, lightTheme(), Qt::white, motion);
        scroll->resize(240, 200);
        scroll->show();
        // Lets the posted layout work finish so that the scroll bar has its real range. QScrollBar
        // clamps setValue() to its range, so a value set too early would be pulled back.
        QCoreApplication::processEvents();
    }
    QScrollBar* bar() const { return scroll->verticalScrollBar(); }

    // Declared before the scroll, so it is built first and destroyed last; the scroll receives it
    // in its constructor and may go on using it.
    StoredReduceMotionSetting motion;
    std::unique_ptr<SidebarOverflowScroll> scroll;
};

TEST(KitOverflowScroll, FadeAndButtonShowOnlyWhileMoreThanFourPointsAreHidden) {
    OverflowFixture exact(204);
    EXPECT_EQ(exact.scroll->metrics().remaining(), 4);
    EXPECT_TRUE(exact.scroll->fade()->isHidden());
    EXPECT_TRUE(exact.scroll->moreBelowButton()->isHidden());

    OverflowFixture over(205);
    EXPECT_FALSE(over.scroll->fade()->isHidden());
    EXPECT_FALSE(over.scroll->moreBelowButton()->isHidden());
    EXPECT_EQ(over.scroll->fade()->height(), 48);
    // QRect::bottom() is the last row inside the rectangle, not the one after it. Both sides use
    // the same convention, so equality means the fade ends on the viewport's last row.
    EXPECT_EQ(over.scroll->fade()->geometry().bottom(), over.scroll->viewport()->geometry().bottom());
    EXPECT_EQ(over.scroll->moreBelowButton()->geometry().bottom(),
              over.scroll->viewport()->geometry().bottom() - 4);

    // One point of scrolling leaves 205 - 200 - 1 = 4 hidden, which is back at the limit and no
    // longer above it.
    over.bar()->setValue(1);
    EXPECT_TRUE(over.scroll->fade()->isHidden()) << "scrolled to 4 points from the end";
    EXPECT_TRUE(over.scroll->moreBelowButton()->isHidden());
}

TEST(KitOverflowScroll, MoreBelowJumpsUnderReduceMotionAndElseEasesToTheClampedEnd) {
    OverflowFixture still(350, true);
    // Starts close enough to the end for a full step to overshoot: 80 % of 200 is 160, and 100 +
    // 160 = 260 lies past the maximum of 350 - 200 = 150.
    still.bar()->setValue(100);
    QTest::mouseClick(still.scroll->moreBelowButton(), Qt::LeftButton);
    EXPECT_EQ(still.bar()->value(), 150) << "the end, not 100 + 160";
    // Under Reduce Motion no animation object is made, which is why the value could be read
    // straight after the click.
    EXPECT_EQ(still.scroll->scrollAnimation(), nullptr);
    EXPECT_TRUE(still.scroll->moreBelowButton()->isHidden());

    OverflowFixture moving(1000, false);
    QTest::mouseClick(moving.scroll->moreBelowButton(), Qt::LeftButton);
    QPropertyAnimation* animation = moving.scroll->scrollAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    EXPECT_EQ(animation->duration(), 250);
    // From 0 the whole step of 160 fits, because the end is at 1000 - 200 = 800.
    EXPECT_EQ(animation->endValue().toInt(), 160);
    EXPECT_EQ(animation->targetObject(), moving.bar());
    // Moves the animation to its end by hand, so the test neither waits 250 ms nor depends on how
    // fast the machine is.
    animation->setCurrentTime(animation->duration());
    EXPECT_EQ(moving.bar()->value(), 160);
}

// The colour of the button's fill next to its left edge, on white.
QColor fillOf(SidebarActionButton& button) {
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // DrawChildren without DrawWindowBackground keeps the widget's window background out of the
    // image, so a translucent fill blends with the white put there above.
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Half the height keeps the sample away from the rounded corners, and x = 3 keeps it near the
    // left edge.
    return image.pixelColor(3, button.height() / 2);
}

TEST(KitActionButton, PressedFillIsStrongerAndDisabledIsHalfFaded) {
    SidebarActionButton button(QStringLiteral("Focus"), QStringLiteral("moon.fill"), Qt::blue, lightTheme());
    button.resize(button.sizeHint());
    const QColor normal = fillOf(button);
    // setDown() changes only the look and emits no clicked signal. It is taken back before the
    // button is disabled, so the third sample shows the disabled look alone.
    button.setDown(true);
    const QColor pressed = fillOf(button);
    button.setDown(false);
    button.setEnabled(false);
    const QColor disabled = fillOf(button);
    // Blue at 14 % and 26 % over white; half of 14 % while disabled.
    EXPECT_NEAR(normal.red(), 255 * 0.86, 3);
    // Blue adds no red, so the red channel tells how much white shows through: about 219 normally,
    // 189 pressed and 237 disabled. A tolerance of 3 absorbs rounding and still keeps the three
    // states apart.
    EXPECT_NEAR(pressed.red(), 255 * 0.74, 3);
    EXPECT_NEAR(disabled.red(), 255 * 0.93, 3);
    // Both the tint and the background have full blue, so this channel stays at 255 at whatever
    // opacity the fill has.
    EXPECT_EQ(normal.blue(), 255);

    // Declared before the button because the connected lambda holds a reference to it.
    int clicks = 0;
    SidebarActionButton enabled(QStringLiteral("Go"), QStringLiteral("play.fill"), Qt::blue, lightTheme());
    QObject::connect(&enabled, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    enabled.resize(enabled.sizeHint());
    QTest::mouseClick(&enabled, Qt::LeftButton, {}, enabled.rect().center());
    // The point lies inside the widget's rectangle but outside its rounded shape, so this second
    // click must not raise the count.
    QTest::mouseClick(&enabled, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicks, 1) << "the rounded corner is outside the hit area";
}

// Whether each point down the middle of the bar is painted (a gap between
// round-capped dashes is one point, blended over two pixels).
std::vector<bool> barCoverage(const AgendaRowFrame& frame, const AgendaContext& context) {
    const AppTheme theme = lightTheme();
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    frame.paint(painter, QRectF(0, 0, 200, 60), context, theme);
    painter.end();
    // Asks the row's own layout where the bar is, with the same column width for the time mode, so
    // the sampled column follows the bar if the widths change.
    const QRectF bar =
        AgendaRowFrame::layout(QRectF(0, 0, 200, 60),
                               agendaTimeColumnWidth(context.timeMode, theme.typography.textScale))
            .bar;
    std::vector<bool> painted;
    // Leaves out four rows at each end. Dark green has no red and white has 255, so below 100
    // means painted; a gap spread over two pixels leaves each near 128, and both count as
    // unpainted.
    for (int y = 4; y < 56; ++y)
        painted.push_back(image.pixelColor(static_cast<int>(bar.center().x()), y).red() < 100);
    return painted;
}

TEST(KitRowFrame, BarRunsTheFullHeightSolidOrDashedAndTheTimeShrinksBeforeItIsCut) {
    AgendaContext context;
    context.timeMode = TimeDisplayMode::twentyFourHour;
    const auto solid = barCoverage({QStringLiteral("9:00"), false, Qt::darkGreen, false}, context);
    EXPECT_EQ(std::count(solid.begin(), solid.end(), false), 0);
    const auto dashed = barCoverage({QStringLiteral("9:00"), false, Qt::darkGreen, true}, context);
    const auto gaps = std::count(dashed.begin(), dashed.end(), false);
    EXPECT_GT(gaps, 5) << "the pattern repeats down the whole row";
    EXPECT_GT(std::count(dashed.begin(), dashed.end(), true), gaps);

    const QFont font = AgendaRowFrame::timeFont(AppTypography::standard(), false);
    // 34 is the width of the 24-hour column at the standard scale, so an ordinary time must come
    // back with its text and font size untouched.
    const auto fits = AgendaRowFrame::fitTime(QStringLiteral("9:00"), font, 34);
    EXPECT_EQ(fits.text, QStringLiteral("9:00"));
    EXPECT_EQ(fits.font.pixelSize(), font.pixelSize());
    const QString wide = QStringLiteral("all-day and more");
    const auto cut = AgendaRowFrame::fitTime(wide, font, 34);
    // Shrinking stops at three quarters of the size, rounded up: a font of 11 pixels would stop at
    // 9, since 8.25 rounds up. Only then is the text itself shortened.
    EXPECT_EQ(cut.font.pixelSize(), static_cast<int>(std::ceil(font.pixelSize() * 0.75)));
    EXPECT_NE(cut.text, wide);
    // Measured with the shrunken font, because that is the font the shortened text is meant for.
    EXPECT_LE(QFontMetricsF(cut.font).horizontalAdvance(cut.text), 34);
}

TEST(KitRowFrame, AWidgetRowPlacesItsContentAfterTheTimeColumnAndTheBar) {
    AgendaContext context;
    context.timeMode = TimeDisplayMode::twentyFourHour;
    auto* content = new QLabel(QStringLiteral("Design review"));
    AgendaRowFrameView row({QStringLiteral("9:00"), true, Qt::darkGreen, false}, context, lightTheme(),
                           content);
    row.resize(280, 40);
    row.show();
    QCoreApplication::processEvents();
    // The sum is the time column, a gap of 8, the bar of 3 and another gap of 8, giving 53; the
    // huge scale below changes only the first term and gives 68.
    EXPECT_EQ(content->x(), 34 + 8 + 3 + 8) << "the 24-hour column at the standard scale";
    row.setTheme(
        AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system, AppTextScale::huge));
    QCoreApplication::processEvents();
    EXPECT_EQ(content->x(), 49 + 8 + 3 + 8);
}

TEST(KitDisclosure, HeaderClickOpensAndClosesAndSaysWhichForAssistiveTechnology) {
    auto* content = new QLabel(QStringLiteral("Earlier events"));
    SidebarDisclosure section(QStringLiteral("Earlier"), 12, content, lightTheme());
    section.resize(240, 120);
    // isVisible() is true only if all ancestors are visible too, so without this the content would
    // count as hidden even when expanded.
    section.show();
    // One interface is kept through both clicks, so its value has to be read from the current
    // state each time it is asked.
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(section.header());
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(section.isExpanded());
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(header->text(QAccessible::Value), QStringLiteral("Collapsed"));
    EXPECT_EQ(SidebarDisclosureHeader::chevronRotation(false), 0);

    // Aims near the top right corner, while the second click below uses the default position, the
    // centre of the header.
    QTest::mouseClick(section.header(), Qt::LeftButton, {}, QPoint(section.header()->width() - 4, 4));
    EXPECT_TRUE(section.isExpanded()) << "anywhere on the row";
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(header->text(QAccessible::Value), QStringLiteral("Expanded"));
    EXPECT_TRUE(header->state().expanded);
    EXPECT_EQ(SidebarDisclosureHeader::chevronRotation(true), 90);

    QTest::mouseClick(section.header(), Qt::LeftButton);
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(header->text(QAccessible::Value), QStringLiteral("Collapsed"));
}

TEST(KitHeightReader, ReportsEachNewHeightItIsGiven) {
    std::vector<double> heights;
    SidebarHeightReader reader([&heights](double height) { heights.push_back(height); });
    // Qt holds back the resize event of a hidden widget until it is shown. After show() a resize
    // is delivered at once, so no event processing is needed here.
    reader.resize(200, 300);
    reader.show();
    reader.resize(240, 300);
    reader.resize(240, 180);
    EXPECT_EQ(heights, (std::vector<double>{300, 180})) << "a change of width alone is not reported";
}

TEST(KitEmptyState, ShowsTheMessageAsPlainCentredWrappingText) {
    // The tags are there on purpose: under Qt's automatic text format this string would be taken
    // as rich text and the tags would vanish from view.
    const QString message = QStringLiteral("<b>Nothing</b> scheduled for today or tomorrow in any calendar");
    WidgetEmptyState empty(QStringLiteral("calendar"), message, lightTheme());
    // QWidget::heightForWidth() returns -1 when the height does not depend on the width; 160 then
    // stands in as the height.
    empty.resize(120, empty.heightForWidth(120) > 0 ? empty.heightForWidth(120) : 160);
    empty.show();
    EXPECT_EQ(empty.messageLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(empty.messageLabel()->wordWrap());
    // Tests the horizontal flag alone, so the vertical alignment stays free.
    EXPECT_TRUE(empty.messageLabel()->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(empty.iconLabel()->pixmap().isNull());
    EXPECT_EQ(empty.accessibleName(), message);

    const int standardIcon = empty.iconLabel()->pixmap().height();
    empty.setTheme(
        AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system, AppTextScale::huge));
    EXPECT_GT(empty.iconLabel()->pixmap().height(), standardIcon) << "the icon follows the text scale";
}

}  // namespace
}  // namespace orvu
