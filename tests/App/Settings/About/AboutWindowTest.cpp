// The About window as a person sees it, offscreen: what it shows, the
// website link only for an https website, and the licences sheet; and the
// pictures of it for a person to look at, light and dark, at scales 1 and 2
// (with ORVU_SCREENSHOT_DIR set, in its settings/ folder as
// "about-<light|dark>@<scale>x.png"):
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_settings_tests --gtest_filter='AboutWindow*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/Settings/About/AboutWindow.h"

namespace orvu {
namespace {

// Orvu's plain icon as the application draws it for the window.
QImage plainIcon(bool dark) {
    DateIcon::Environment environment;
    environment.clock = std::make_shared<ManualClock>();
    environment.isDark = [dark] { return dark; };
    environment.announce = [](const AppIconChoice&) {};
    environment.setIcon = [](const QIcon&) {};
    return DateIcon(std::move(environment)).plainIconImage(AppIconStyle::modern, dark);
}

// The icon as the window shows it: `style`'s plain drawing at twice its size.
QImage plainIconDrawnAs(AppIconStyle style, bool dark) {
    DateIcon::Environment environment;
    environment.clock = std::make_shared<ManualClock>();
    environment.isDark = [dark] { return dark; };
    environment.announce = [](const AppIconChoice&) {};
    environment.setIcon = [](const QIcon&) {};
    const QImage image = DateIcon(std::move(environment)).plainIconImage(style, dark);
    const int side = AboutWindow::kIconSize * 2;
    QPixmap pixmap =
        QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(2);
    return pixmap.toImage();
}

class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override { AppFontRegistry::shared().registerBundledFonts(); }

    AboutWindow::Environment environment(const QUrl& website = {}) {
        AboutWindow::Environment env;
        env.defaults = defaults;
        env.icon = [this](bool dark) {
            iconAsks.append(dark);
            return plainIcon(dark);
        };
        env.website = website;
        env.openLink = [this](const QUrl& url) { opened.append(url); };
        env.licenses =
            QList<OpenSourceLicense>{{QStringLiteral("Qt"), QStringLiteral("6.4"),
                                      QStringLiteral("https://www.qt.io"), QStringLiteral("LGPL-3.0-only"),
                                      QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE"), std::nullopt}};
        return env;
    }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    QList<QUrl> opened;
    QList<bool> iconAsks;
};

// Without a version or build from the application, its fallbacks; given
// ones verbatim. The build can be selected for copying, the version not;
// the window is 320 points wide whatever it holds.
TEST_F(AboutWindowTest, ShowsTheIconNameVersionAndASelectableBuild) {
    AboutWindow plain(environment());
    plain.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("About Orvu"));
    EXPECT_EQ(plain.nameLabel()->text(), QStringLiteral("Orvu"));
    EXPECT_EQ(plain.versionValue()->text(), QStringLiteral("0.0.1"));
    EXPECT_EQ(plain.buildValue()->text(), QStringLiteral("0"));
    EXPECT_TRUE(plain.buildValue()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(plain.versionValue()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(plain.width(), AboutWindow::kWidth);
    EXPECT_EQ(iconAsks, QList<bool>{false});
    ASSERT_FALSE(plain.iconView()->pixmap().isNull());
    EXPECT_EQ(plain.iconView()->size(), QSize(128, 128));
    EXPECT_TRUE(plain.findChild<QLabel*>(QStringLiteral("aboutTagline"))->isVisible());

    AboutWindow::Environment given = environment();
    given.name = QStringLiteral("Orvu for the whole long team of people who plan together");
    given.version = QStringLiteral("2.3.0");
    given.build = QStringLiteral("417");
    AboutWindow window(std::move(given));
    window.present();
    EXPECT_EQ(window.versionValue()->text(), QStringLiteral("2.3.0"));
    EXPECT_EQ(window.buildValue()->text(), QStringLiteral("417"));
    EXPECT_EQ(window.width(), AboutWindow::kWidth) << "a long name wraps, the window keeps its width";
    EXPECT_GT(window.height(), plain.height());
    EXPECT_TRUE(window.nameLabel()->geometry().right() < AboutWindow::kWidth);
}

// "Website" is there only for an https website and opens exactly it.
TEST_F(AboutWindowTest, WebsiteShowsOnlyForAnHttpsWebsite) {
    struct Case {
        const char* website;
        bool shown;
    };
    for (const Case& c :
         {Case{"", false}, Case{"http://orvu.example/", false}, Case{"file:///etc/passwd", false},
          Case{"https:///", false}, Case{"https://orvu.example/", true}}) {
        AboutWindow window(environment(QUrl(QString::fromLatin1(c.website))));
        window.present();
        EXPECT_EQ(window.websiteButton()->isVisible(), c.shown) << c.website;
        EXPECT_TRUE(window.licensesButton()->isVisible());
        if (c.shown) {
            window.websiteButton()->click();
            EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://orvu.example/"))});
        }
    }
}

// "Licenses" shows the sheet over the window each time, however it was
// closed before.
TEST_F(AboutWindowTest, LicensesOpensTheSheetEachTime) {
    AboutWindow window(environment());
    window.present();
    for (int round = 0; round < 2; ++round) {
        window.licensesButton()->click();
        OpenSourceLicensesView* sheet = window.licensesSheet();
        ASSERT_NE(sheet, nullptr) << round;
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->size(), QSize(440, 520));
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        EXPECT_EQ(sheet->list()->count(), 1);
        if (round == 0)
            sheet->reject();
        else
            sheet->close();
        EXPECT_EQ(window.licensesSheet(), nullptr) << round;
    }
}

// Each opening reads the stored icon style and, with "appearanceMode" Auto,
// the desktop's scheme anew: a style chosen or a scheme switched while the
// window was closed shows at the next opening, and a style chosen while it
// is open shows at once.
TEST_F(AboutWindowTest, EachOpeningShowsTheIconStyleAndTheDesktopSchemeOfThatMoment) {
    DateIcon::Environment iconEnvironment;
    iconEnvironment.clock = std::make_shared<ManualClock>();
    iconEnvironment.defaults = defaults;
    iconEnvironment.isDark = [] { return false; };
    iconEnvironment.announce = [](const AppIconChoice&) {};
    iconEnvironment.setIcon = [](const QIcon&) {};
    DateIcon icon(std::move(iconEnvironment));
    bool desktopDark = false;
    AboutWindow::Environment env = environment();
    env.icon = [&icon](bool dark) { return icon.plainIconImage(std::nullopt, dark); };
    env.systemIsDark = [&desktopDark] { return desktopDark; };
    defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Auto"));
    AboutWindow window(std::move(env));
    const auto shownIcon = [&] { return window.iconView()->pixmap().toImage(); };

    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(shownIcon() == plainIconDrawnAs(AppIconStyle::modern, false));
    EXPECT_EQ(window.theme().scheme, ColorScheme::light);
    window.close();

    defaults->set(QString::fromLatin1(DateIcon::kStyleKey), QStringLiteral("classic"));
    desktopDark = true;
    window.present();
    EXPECT_TRUE(shownIcon() == plainIconDrawnAs(AppIconStyle::classic, true))
        << "the style and scheme of this opening";
    EXPECT_EQ(window.theme().scheme, ColorScheme::dark);
    EXPECT_EQ(window.palette().color(QPalette::Window), window.theme().palette.canvas);

    defaults->set(QString::fromLatin1(DateIcon::kStyleKey), QStringLiteral("modern"));
    EXPECT_TRUE(shownIcon() == plainIconDrawnAs(AppIconStyle::modern, true)) << "a style chosen while open";
    desktopDark = false;
    window.refreshLook();
    EXPECT_EQ(window.theme().scheme, ColorScheme::light) << "a scheme switched while open";
    EXPECT_TRUE(shownIcon() == plainIconDrawnAs(AppIconStyle::modern, false));
}

TEST_F(AboutWindowTest, ScreenshotsLightAndDark) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("settings"));
    for (const char* mode : {"Light", "Dark"}) {
        defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(mode));
        AboutWindow window(environment(QUrl(QStringLiteral("https://orvu.example/"))));
        window.present();
        QApplication::processEvents();
        const QString name = QStringLiteral("about-%1").arg(QString::fromLatin1(mode).toLower());
        const QString failed = test::saveAtScales(window, folder, name);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        EXPECT_EQ(window.theme().scheme == ColorScheme::dark, QLatin1String(mode) == QLatin1String("Dark"));
    }
    EXPECT_EQ(iconAsks, (QList<bool>{false, true}));
}

}  // namespace
}  // namespace orvu
