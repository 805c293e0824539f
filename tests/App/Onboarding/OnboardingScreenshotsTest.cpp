// The welcome card and a page with the setup bar over its title, light and
// dark, in the system look and one app theme, at scales 1 and 2. The
// committed images in docs/screenshots/onboarding/ come from
//   scripts/screenshots 'OnboardingScreenshots.*'
// or ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='OnboardingScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "OnboardingPageEnvironmentFixture.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingWelcomeView.h"
#include "orvu_Calendar/Onboarding/OrvuOnboardingScene.h"

namespace orvu::test {
namespace {

// A connect-like page: the title with its setup bar, a line of text and the
// Google button with a secondary line.
QWidget* titlePage(const OnboardingPageEnvironment& environment) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(0);
    layout->addWidget(new OnboardingPageTitle(QStringLiteral("Connect Google Calendar"), 1, environment));
    auto* body =
        new QLabel(QStringLiteral("Orvu keeps a copy of your calendars on this computer and keeps it "
                                  "in step with Google."));
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignHCenter);
    body->setFont(environment.theme.typography.fontForBaseSize(14, QFont::Normal));
    QPalette palette = body->palette();
    palette.setColor(QPalette::WindowText, environment.theme.palette.textSecondary);
    body->setPalette(palette);
    layout->addSpacing(12);
    layout->addWidget(body);
    layout->addStretch();
    auto* skip = new QLabel(QStringLiteral("Skip for now"));
    skip->setFont(environment.theme.typography.fontForBaseSize(12, QFont::Medium));
    QPalette skipPalette = skip->palette();
    skipPalette.setColor(QPalette::WindowText, onboardingAccentRed());
    skip->setPalette(skipPalette);
    layout->addWidget(new OnboardingPageActions(
        new OrvuGoogleButton(QStringLiteral("Continue with Google"), environment), skip, environment));
    layout->addSpacing(14);
    return page;
}

TEST(OnboardingScreenshots, WelcomeAndSetupBarPagesInEachLook) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary, QStringLiteral("onboarding"));

    struct Look {
        const char* name;
        AppThemeID theme;
    };
    const Look looks[] = {{"system", AppThemeID::system}, {"catppuccin", AppThemeID::catppuccin}};
    for (const Look& look : looks) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const OnboardingPageEnvironment environment = onboardingEnvironment(look.theme, scheme);
            const QString schemeName =
                scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            struct Page {
                const char* name;
                QWidget* content;
            };
            auto* welcome = new OnboardingWelcomeView(
                OnboardingWelcomeView::defaultSubtitle(), OnboardingWelcomeView::defaultJourney(), [] {},
                environment);
            welcome->setLinks({.terms = QUrl(QStringLiteral("https://orvu.example/terms/")),
                               .privacy = QUrl(QStringLiteral("https://orvu.example/privacy/"))});
            const Page pages[] = {{"welcome", welcome}, {"setup-title", titlePage(environment)}};
            for (const Page& page : pages) {
                OrvuOnboardingScene scene(460, page.content, environment);
                scene.resize(660, 460);
                scene.show();
                QApplication::sendPostedEvents();
                QApplication::processEvents();
                ASSERT_EQ(scene.size(), QSize(660, 460));
                for (const int scale : {1, 2}) {
                    const QImage image = renderAtScale(scene, scale);
                    // The card is the canvas edge to edge.
                    EXPECT_TRUE(colorsClose(image.pixelColor(2 * scale, 2 * scale),
                                            environment.theme.palette.canvas, 1))
                        << page.name;
                    const QString path = folder + QStringLiteral("/onboarding-%1-%2-%3@%4x.png")
                                                      .arg(QString::fromUtf8(page.name),
                                                           QString::fromUtf8(look.name), schemeName)
                                                      .arg(scale);
                    ASSERT_TRUE(image.save(path)) << path.toStdString();
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvu::test
