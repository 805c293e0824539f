#include <gtest/gtest.h>

#include <QtCore/QAbstractAnimation>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OnboardingKit/OnboardingIntroScreen.h"
#include "OnboardingKit/OnboardingPageView.h"
#include "OnboardingKit/OnboardingPrimaryButton.h"
#include "OnboardingKit/OnboardingUspList.h"
#include "OnboardingKit/OnboardingVerticalProgressList.h"
#include "OnboardingKit/OnboardingViewSupport.h"
#include "Support/Screenshots.h"

namespace orvu {
namespace {

struct Spacing {
    double value = 8;
    static Spacing standard() { return {}; }
};

TEST(StyleScope, TheNearestSetterWinsAndAViewWithoutOneSeesTheStandard) {
    QWidget root;
    auto* outer = new QWidget(&root);
    auto* inner = new QWidget(outer);
    auto* deep = new QWidget(inner);
    auto* sibling = new QWidget(outer);
    auto* elsewhere = new QWidget(&root);
    StyleScope<Spacing>::set(outer, {20});
    StyleScope<Spacing>::set(inner, {30});
    EXPECT_EQ(StyleScope<Spacing>::resolve(deep).value, 30);
    EXPECT_EQ(StyleScope<Spacing>::resolve(inner).value, 30);
    EXPECT_EQ(StyleScope<Spacing>::resolve(sibling).value, 20);
    EXPECT_EQ(StyleScope<Spacing>::resolve(elsewhere).value, 8);
    StyleScope<Spacing>::set(inner, {40});  // a second set replaces, not stacks
    EXPECT_EQ(StyleScope<Spacing>::resolve(deep).value, 40);
    StyleScope<Spacing>::clear(inner);
    EXPECT_EQ(StyleScope<Spacing>::resolve(deep).value, 20);
}

TEST(StyleScope, ASetRestylesTheKitsViewsBelowIt) {
    QWidget sheet;
    auto* list = new OnboardingVerticalProgressList({{"One", "First"}, {"Two", "Second"}}, 0, {}, &sheet);
    EXPECT_EQ(list->circleColor(0), QColor(0, 122, 255));
    StyleScope<OnboardingVerticalProgressListStyle>::set(
        &sheet, OnboardingVerticalProgressListStyle::withAccents(QColor(Qt::gray), QColor(Qt::red)));
    EXPECT_EQ(list->circleColor(0), QColor(Qt::red));
    EXPECT_EQ(list->titleColor(1), QColor(Qt::gray));
}

TEST(OnboardingPopover, ShowsItsStringVerbatimAndClosingMakesItNotPresented) {
    QWidget anchor;
    anchor.resize(100, 30);
    anchor.show();
    const QString text = QStringLiteral("<b>Done</b> & more");
    OnboardingPopover popover(&anchor, text);
    QSignalSpy changes(&popover, &OnboardingPopover::presentedChanged);
    popover.setPresented(true);
    ASSERT_TRUE(popover.isPresented());
    auto* label = popover.popup()->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    popover.popup()->close();
    EXPECT_FALSE(popover.isPresented());
    EXPECT_EQ(changes.count(), 2);
}

TEST(OnboardingPageView, EachPageKnowsItsPlaceAndItsDotsTakeTheStylesColours) {
    PageIndexBinding index(1);
    QList<bool> current;
    QList<qint64> totals;
    std::optional<OnboardingPage<QString>> first;
    QWidget host;
    OnboardingPageViewStyle style;
    style.pageIndicatorTintColor = QColor(Qt::gray);
    style.currentPageIndicatorTintColor = QColor(Qt::blue);
    StyleScope<OnboardingPageViewStyle>::set(&host, style);
    auto* view = new OnboardingPageView(
        QList<QString>{"a", "b", "c"}, &index,
        std::function<QWidget*(const OnboardingPage<QString>&)>([&](const OnboardingPage<QString>& page) {
            current.append(page.isCurrentPage());
            totals.append(page.totalPageCount());
            if (page.pageIndex() == 0) first = page;
            return new QLabel(page.page());
        }),
        &host);
    host.resize(400, 300);
    view->resize(400, 300);
    host.show();
    EXPECT_EQ(current, (QList<bool>{false, true, false}));
    EXPECT_EQ(totals, (QList<qint64>{3, 3, 3}));
    const PageViewIndicatorStyle dots = view->pager()->indicator()->indicatorStyle();
    EXPECT_EQ(dots.dotColor, QColor(Qt::gray));
    EXPECT_EQ(dots.currentDotColor, QColor(Qt::blue));
    EXPECT_EQ(dots.dotSize, 7);
    EXPECT_FALSE(dots.dotSpacing.has_value());
    // A page's write goes through the shared index and moves the pager.
    first->setCurrentPageIndex(2);
    EXPECT_EQ(view->pager()->shownPage(), 2);
    EXPECT_TRUE(view->pager()->indicator()->isVisible());

    PageIndexBinding single;
    OnboardingPageView one(QList<int>{1}, &single,
                           std::function<QWidget*(const OnboardingPage<int>&)>(
                               [](const OnboardingPage<int>&) { return new QWidget; }));
    one.show();
    EXPECT_TRUE(one.pager()->indicator()->isVisible());
    EXPECT_EQ(one.pager()->indicator()->dotRects().size(), 1);
}

TEST(OnboardingUspList, FiveItemsComeInOneAfterAnotherAndEndAt1300Ms) {
    QList<OnboardingUsp> usps;
    for (int i = 0; i < 5; ++i)
        usps.append(OnboardingUsp::iconView(std::nullopt, QString("Point %1").arg(i), {}));
    OnboardingUspList list(usps);
    list.show();
    QAbstractAnimation* entrance = list.presentationAnimation();
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->duration(), 1300);
    entrance->pause();
    entrance->setCurrentTime(0);
    for (qsizetype i = 0; i < 5; ++i) EXPECT_EQ(list.itemPresentation(i), 0) << i;
    entrance->setCurrentTime(500);
    EXPECT_EQ(list.itemPresentation(0), 1);
    EXPECT_GT(list.itemPresentation(1), 0);
    EXPECT_EQ(list.itemPresentation(3), 0);  // starts at 600 ms
    entrance->setCurrentTime(1299);
    EXPECT_LT(list.itemPresentation(4), 1);
    entrance->setCurrentTime(1300);
    for (qsizetype i = 0; i < 5; ++i) EXPECT_EQ(list.itemPresentation(i), 1) << i;

    // Showing again hides every item and plays the entrance anew.
    list.hide();
    list.show();
    EXPECT_EQ(list.itemPresentation(4), 0);

    OnboardingUspList empty({});
    empty.show();
    EXPECT_EQ(empty.presentationAnimation(), nullptr);
}

TEST(OnboardingUspListItem, ShowsTextAloneWithoutATitleAndTintsItsIconWithTheAccent) {
    QWidget host;
    OnboardingUspListItem plain(OnboardingUsp::iconView(std::nullopt, "Syncs in the background", {}), {},
                                &host);
    EXPECT_EQ(plain.titleLabel(), nullptr);
    EXPECT_EQ(plain.textLabel()->text(), "Syncs in the background");
    EXPECT_EQ(plain.iconColor(), plain.palette().color(QPalette::Highlight));
    OnboardingUspListItemStyle style;
    style.iconColor = QColor(Qt::green);
    style.iconSize = 44;
    StyleScope<OnboardingUspListItemStyle>::set(&host, style);
    EXPECT_EQ(plain.iconColor(), QColor(Qt::green));
    EXPECT_EQ(plain.iconBox()->width(), 44);
}

TEST(OnboardingVerticalProgressList, ColoursStepsUpToTheCurrentOneAndDrawsNoLineAfterTheLast) {
    const QList<OnboardingVerticalProgressListStep> steps{{"Sign in", "a"}, {"Pick", "b"}, {"Done", "c"}};
    struct Case {
        qint64 current;
        QList<bool> active;
    };
    const Case cases[] = {
        {-1, {false, false, false}}, {0, {true, false, false}}, {1, {true, true, false}},
        {3, {true, true, true}},     {9, {true, true, true}},
    };
    const QColor active(0, 122, 255);
    for (const Case& c : cases) {
        OnboardingVerticalProgressList list(steps, c.current);
        for (qint64 i = 0; i < 3; ++i) {
            EXPECT_EQ(list.circleColor(i) == active, c.active[i]) << c.current << " step " << i;
            EXPECT_EQ(list.titleColor(i) == active, c.active[i]) << c.current << " step " << i;
        }
        EXPECT_TRUE(list.drawsConnector(0));
        EXPECT_TRUE(list.drawsConnector(1));
        EXPECT_FALSE(list.drawsConnector(2));
    }
    OnboardingVerticalProgressList one({{"Only", "x"}}, 0);
    EXPECT_FALSE(one.drawsConnector(0));
    OnboardingVerticalProgressList none({}, 0);
    EXPECT_EQ(none.stepCount(), 0);
}

// Light and dark windows; the PNGs land in progress-list/ of
// $ORVU_SCREENSHOT_DIR when it is set.
TEST(OnboardingVerticalProgressList, EveryNumberIsCutOutOfItsCircleSoTheWindowShowsThrough) {
    struct Look {
        const char* name;
        QColor window;
        QColor text;
    };
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("progress-list"));
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
    };
    for (const Look& look : {Look{"light", QColor(255, 255, 255), QColor(0, 0, 0)},
                             Look{"dark", QColor(50, 50, 54), QColor(255, 255, 255)}}) {
        SCOPED_TRACE(look.name);
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, look.window);
        palette.setColor(QPalette::WindowText, look.text);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&window);
        auto* list = new OnboardingVerticalProgressList(
            {{"Connect your calendars", "Sign in with Google."},
             {"Pick what to show", "Choose the calendars of the week view."},
             {"Plan your first focus", "Drag across the week to book time."}},
            1, {}, &window);
        column->addWidget(list);
        window.resize(340, 260);
        window.show();
        QApplication::processEvents();
        ASSERT_TRUE(
            test::saveAtScales(window, folder, QStringLiteral("progress-list-") + look.name).isEmpty());

        constexpr int kScale = 2;
        const QImage image = test::renderAtScale(window, kScale);
        for (qint64 step = 0; step < list->stepCount(); ++step) {
            SCOPED_TRACE(step);
            const QColor circle = list->circleColor(step);
            const QPointF centre =
                QPointF(list->circleView(step)->mapTo(&window, QPoint(0, 0))) + QPointF(12.5, 12.5);
            const auto at = [&](QPointF point) { return image.pixelColor((point * kScale).toPoint()); };
            EXPECT_LE(distance(at(centre + QPointF(-10, 0)), circle), 16) << "the ring around the number";
            // Inside the ring, the pixel least like the circle lies in the number.
            QColor farthest = circle;
            for (double dy = -8; dy <= 8; dy += 0.5)
                for (double dx = -8; dx <= 8; dx += 0.5) {
                    const QColor pixel = at(centre + QPointF(dx, dy));
                    if (distance(pixel, circle) > distance(farthest, circle)) farthest = pixel;
                }
            EXPECT_LE(distance(farthest, look.window), 16)
                << "the number shows the window: expected " << look.window.name().toStdString() << ", got "
                << farthest.name(QColor::HexArgb).toStdString();
        }
    }
}

TEST(OnboardingPrimaryButton, GlassTypesLookExactlyLikeThePlainOnesOnOneLargeLine) {
    auto render = [](OnboardingPrimaryButtonType type) {
        OnboardingPrimaryButton button("Continue with a rather long label that cannot fit", {}, type,
                                       nullptr);
        button.resize(160, button.sizeHint().height());
        return button.grab().toImage();
    };
    EXPECT_EQ(render(OnboardingPrimaryButtonType::PrimaryGlass),
              render(OnboardingPrimaryButtonType::Primary));
    EXPECT_EQ(render(OnboardingPrimaryButtonType::SecondaryGlass),
              render(OnboardingPrimaryButtonType::Secondary));
    EXPECT_NE(render(OnboardingPrimaryButtonType::Primary), render(OnboardingPrimaryButtonType::Secondary));
    int pressed = 0;
    OnboardingPrimaryButton button("Go", {}, OnboardingPrimaryButtonType::Secondary, [&] { ++pressed; });
    EXPECT_EQ(button.sizeHint().height(), OnboardingPrimaryButton::kLargeControlHeight);
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    button.click();
    EXPECT_EQ(pressed, 1);
}

TEST(OnboardingIntroScreen, LeavesOutAnAbsentWelcomeLineAndKeepsTheIconWithinItsSize) {
    QImage icon(400, 200, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    OnboardingIntroScreen screen(icon, std::nullopt, "Welcome to Orvu", "Your calendar.", {}, {});
    screen.resize(600, 700);
    screen.show();
    EXPECT_EQ(screen.welcomeLabel(), nullptr);
    EXPECT_EQ(screen.titleLabel()->text(), "Welcome to Orvu");
    EXPECT_EQ(screen.iconLabel()->pixmap().deviceIndependentSize().width(), 100);
    EXPECT_EQ(screen.iconLabel()->pixmap().deviceIndependentSize().height(), 50);
    EXPECT_TRUE(screen.uspList()->items().isEmpty());
}

}  // namespace
}  // namespace orvu
