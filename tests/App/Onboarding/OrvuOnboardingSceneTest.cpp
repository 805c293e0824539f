/*
 * Checks how the onboarding scene takes over the window that hosts it and gives it back. While the
 * scene is shown, its configurator clears the title, fixes the size and paints the canvas colour;
 * hiding, deleting or moving the scene restores the title and size limits. Restyles are queued, so
 * tests call settle before they read the window. The tests also cover several colour changes in
 * one turn, deletion with a restyle still pending, and a change of theme.
 */
#include <gtest/gtest.h>

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <limits>

#include "OnboardingPageEnvironmentFixture.h"
#include "orvu_Calendar/Onboarding/OrvuOnboardingScene.h"

namespace orvu::test {
namespace {

// A main window with a title and free size, hosting whatever the test puts in it.
class HostWindow : public QWidget {
public:
    // Title, minimum and size all differ from what the scene sets, so both the takeover and the
    // restoration can be seen. Zero margins let the scene fill the window.
    HostWindow() {
        setWindowTitle(QStringLiteral("Calendar"));
        setMinimumSize(400, 300);
        resize(1000, 700);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // Adding to the layout reparents the child, so the window then owns it and deletes it unless
    // the test does so first.
    void host(QWidget* child) { layout()->addWidget(child); }
};

class OrvuOnboardingSceneTest : public ::testing::Test {
protected:
    OnboardingPageEnvironment environment = onboardingEnvironment(AppThemeID::gruvbox, ColorScheme::dark);

    // Without a parent the caller owns the scene until it is hosted. The 460 is the card's height,
    // which the size checks expect back.
    OrvuOnboardingScene* makeScene(QWidget* parent = nullptr) {
        auto* page = new QLabel(QStringLiteral("page"));
        return new OrvuOnboardingScene(460, page, environment, parent);
    }

    // Delivers posted events and then runs the event loop once, so that queued restyles and layout
    // requests take effect.
    static void settle() {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
};

TEST_F(OrvuOnboardingSceneTest, TheWindowIsAFixedUntitledCardWhileTheSceneIsShownAndGetsItsOwnLookBack) {
    HostWindow window;
    window.show();
    settle();
    OrvuOnboardingScene* scene = makeScene();
    window.host(scene);
    scene->show();
    settle();

    EXPECT_EQ(window.windowTitle(), QString());
    // The card is 120 wider than the 540 page, which leaves 60 on each side.
    EXPECT_EQ(window.size(), QSize(660, 460));
    EXPECT_EQ(window.minimumSize(), QSize(660, 460));
    EXPECT_EQ(window.maximumSize(), QSize(660, 460));  // not resizable
    EXPECT_EQ(window.palette().color(QPalette::Window), environment.theme.palette.canvas);
    EXPECT_TRUE(window.autoFillBackground());
    // The page sits 540 wide, centred, in the card.
    EXPECT_EQ(scene->content()->geometry(), QRect(60, 0, 540, 460));

    scene->hide();
    settle();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calendar"));
    EXPECT_EQ(window.minimumSize(), QSize(400, 300));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));  // resizable again
    EXPECT_EQ(window.size(), QSize(1000, 700));
    // The background is not put back: the window keeps the canvas colour after the title and size
    // limits return.
    EXPECT_EQ(window.palette().color(QPalette::Window), environment.theme.palette.canvas);

    // Shown again it restyles again; destroyed it restores.
    scene->show();
    settle();
    EXPECT_EQ(window.windowTitle(), QString());
    delete scene;
    settle();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calendar"));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(window.palette().color(QPalette::Window), environment.theme.palette.canvas);
}

TEST_F(OrvuOnboardingSceneTest, ColourUpdatesInOneTurnRestyleOnceEvenAcrossTheCounterWrapping) {
    HostWindow window;
    OrvuOnboardingScene* scene = makeScene(&window);
    window.host(scene);
    window.show();
    settle();
    OnboardingWindowConfigurator* configurator = scene->configurator();
    // Showing the scene may already have restyled the window, so the test counts from here.
    const quint64 before = configurator->restyleCount();

    configurator->apply(QColor(Qt::red));
    configurator->apply(QColor(Qt::blue));
    settle();
    EXPECT_EQ(configurator->restyleCount(), before + 1);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::blue));

    // From the largest value, the next two applies take the counter to 0 and then to 1. The second
    // must still replace the first, so the restyle count grows by one only and the generation ends
    // at 1.
    configurator->setGenerationForTesting(std::numeric_limits<std::uint64_t>::max());
    configurator->apply(QColor(Qt::green));
    configurator->apply(environment.theme.palette.canvas);
    settle();
    EXPECT_EQ(configurator->restyleCount(), before + 2);
    EXPECT_EQ(configurator->generation(), 1u);
    EXPECT_EQ(window.palette().color(QPalette::Window), environment.theme.palette.canvas);
}

TEST_F(OrvuOnboardingSceneTest, AQueuedRestyleOfADeletedSceneDoesNothing) {
    HostWindow window;
    window.show();
    OrvuOnboardingScene* scene = makeScene(&window);
    window.host(scene);
    scene->show();
    scene->configurator()->apply(QColor(Qt::red));
    delete scene;  // its queued restyles are still on their way
    settle();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calendar"));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(OrvuOnboardingSceneTest, MovingToASecondWindowRestoresTheFirstAndCentresTheSecond) {
    HostWindow first;
    HostWindow second;
    second.setWindowTitle(QStringLiteral("Second"));
    // Starts in the corner, so that the move to the centre can be observed.
    second.move(0, 0);
    first.show();
    second.show();
    OrvuOnboardingScene* scene = makeScene();
    first.host(scene);
    scene->show();
    settle();
    ASSERT_EQ(scene->configurator()->configuredWindow(), &first);

    second.host(scene);  // reparenting hides it
    scene->show();
    settle();
    EXPECT_EQ(scene->configurator()->configuredWindow(), &second);
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Calendar"));
    EXPECT_EQ(first.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(second.windowTitle(), QString());
    EXPECT_EQ(second.size(), QSize(660, 460));
    const QRect available = second.screen()->availableGeometry();
    EXPECT_NEAR(second.frameGeometry().center().x(), available.center().x(), 1);
    EXPECT_NEAR(second.frameGeometry().center().y(), available.center().y(), 1);

    delete scene;
    // There is no settle before this check: the title must be back by the time the delete returns.
    EXPECT_EQ(second.windowTitle(), QStringLiteral("Second"));
}

TEST_F(OrvuOnboardingSceneTest, ANewThemeRepaintsTheCardAndTheWindowInItsCanvas) {
    HostWindow window;
    OrvuOnboardingScene* scene = makeScene(&window);
    window.host(scene);
    window.show();
    settle();
    OnboardingPageEnvironment light = onboardingEnvironment(AppThemeID::system, ColorScheme::light);
    scene->setEnvironment(light);
    settle();
    EXPECT_EQ(window.palette().color(QPalette::Window), light.theme.palette.canvas);
    // The pixel at 5,5 lies left of the page, which starts at 60, so it shows the card's own
    // background.
    const QImage image = renderWidget(*scene);
    EXPECT_TRUE(colorsClose(image.pixelColor(5, 5), light.theme.palette.canvas, 1));
}

}  // namespace
}  // namespace orvu::test
