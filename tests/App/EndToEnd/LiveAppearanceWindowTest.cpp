// The composed main window switched from Light to Dark while it runs, as the
// General pane's Appearance switch does it: the glyphs of its controls are
// painted in the new scheme's colours at once, and a disabled control's
// glyph reads as disabled in both schemes. What is checked is what the
// window paints. The screenshots show the toolbar after the switch, with
// Refresh disabled (no account):
//   scripts/screenshots 'LiveAppearanceWindow*'   (docs/screenshots/live-appearance/)
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include "App/AppComposition.h"
#include "App/EndToEnd/WarsawMorningWindow.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"

namespace orvu {
namespace {

using test::spinUntil;

double luminance(QRgb pixel) {
    return (0.2126 * qRed(pixel) + 0.7152 * qGreen(pixel) + 0.0722 * qBlue(pixel)) / 255.0;
}

// A button as painted: the luminance of what is behind its glyph (the
// colour of its corner) and of the glyph's strongest pixel, the one that
// differs most from it.
struct PaintedGlyph {
    double background = 0;
    double glyph = 0;
    double contrast() const { return std::abs(glyph - background); }
};

PaintedGlyph painted(QWidget& button) {
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    PaintedGlyph found;
    if (image.isNull()) return found;
    found.background = luminance(image.pixel(1, 1));
    found.glyph = found.background;
    // The glyph sits in the middle of the button.
    const QRect middle =
        image.rect().adjusted(image.width() / 4, image.height() / 4, -image.width() / 4, -image.height() / 4);
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const double value = luminance(image.pixel(x, y));
            if (std::abs(value - found.background) > found.contrast()) found.glyph = value;
        }
    return found;
}

class LiveAppearanceWindow : public test::WarsawMorningWindow {
protected:
    // The window of a profile without an account (Refresh stays disabled), in Light.
    void launch() {
        defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Light"));
        composeWithoutAccount(QStringLiteral("default.store"));
        window().resize(1200, 760);
        window().show();
        QApplication::setActiveWindow(&window());
        clock->advance(ServiceStartup::kSettleDelay);
        settle();
        ASSERT_TRUE(spinUntil([this] { return toolbar().appliedState().has_value(); }));
        settle();
    }
    // The General pane's switch, then the turns of the event loop it takes.
    void switchTo(const char* appearance) {
        defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(appearance));
        const bool dark = QLatin1String(appearance) == QLatin1String("Dark");
        ASSERT_TRUE(spinUntil(
            [&] { return (luminance(window().palette().color(QPalette::Window).rgb()) < 0.5) == dark; }));
        settle();
    }
    static void settle() {
        for (int pass = 0; pass < 5; ++pass) QApplication::processEvents();
    }

    MainWindowToolbar& toolbar() const { return *window().findChild<MainWindowToolbar*>(); }

    // The toolbar's glyph buttons by what they are for.
    std::vector<std::pair<const char*, QAbstractButton*>> toolbarButtons() const {
        MainWindowToolbar& bar = toolbar();
        const auto of = [&bar](QAction* action) {
            return qobject_cast<QAbstractButton*>(bar.widgetForAction(action));
        };
        return {{"calendars", bar.sidebarModeSegment(0, LeftSidebarMode::calendars)},
                {"invitations", bar.sidebarModeSegment(0, LeftSidebarMode::invitations)},
                {"new event", of(bar.newEventAction())},
                {"focus", bar.focusButton()},
                {"search", of(bar.searchAction())},
                {"refresh", bar.syncButton()},
                {"right sidebar", of(bar.inspectorAction())}};
    }
};

// After the switch to Dark the toolbar's glyphs stayed black on the dark
// bar until a restart, and Refresh, disabled without an account, was drawn
// as strongly as Search beside it.
TEST_F(LiveAppearanceWindow, TheToolbarsGlyphsFollowASwitchToDarkAndADisabledOneFades) {
    launch();
    ASSERT_FALSE(toolbar().syncButton()->isEnabled());
    for (const char* appearance : {"Light", "Dark", "Light"}) {
        SCOPED_TRACE(appearance);
        switchTo(appearance);
        const bool dark = QLatin1String(appearance) == QLatin1String("Dark");
        double searchContrast = 0;
        for (const auto& [name, button] : toolbarButtons()) {
            ASSERT_NE(button, nullptr) << name;
            if (!button->isEnabled()) continue;
            const PaintedGlyph glyph = painted(*button);
            // Dark glyphs on the light bar, light ones on the dark bar.
            EXPECT_EQ(glyph.glyph > glyph.background, dark)
                << name << ": glyph " << glyph.glyph << " on " << glyph.background;
            EXPECT_GT(glyph.contrast(), 0.45) << name;
            if (QLatin1String(name) == QLatin1String("search")) searchContrast = glyph.contrast();
        }
        const PaintedGlyph refresh = painted(*toolbar().syncButton());
        EXPECT_EQ(refresh.glyph > refresh.background, dark) << "refresh " << refresh.glyph;
        EXPECT_GT(refresh.contrast(), 0.08) << "refresh is still there";
        EXPECT_LT(refresh.contrast(), searchContrast * 0.6)
            << "refresh " << refresh.contrast() << " beside search " << searchContrast;
    }
}

// Every glyph the window shows on a button, not only the toolbar's: none
// keeps the light scheme's dark ink on the dark scheme's surfaces.
TEST_F(LiveAppearanceWindow, NoButtonOfTheWindowKeepsItsLightGlyphAfterASwitchToDark) {
    launch();
    switchTo("Dark");
    QStringList darkOnDark;
    for (QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
        if (button->icon().isNull() || !button->isVisibleTo(&window()) || button->width() < 8) continue;
        const PaintedGlyph glyph = painted(*button);
        if (glyph.background < 0.35 && glyph.glyph < glyph.background + 0.1)
            darkOnDark << (button->objectName().isEmpty() ? button->accessibleName() : button->objectName()) +
                              QStringLiteral(" (%1)").arg(
                                  QString::fromLatin1(button->metaObject()->className()));
    }
    EXPECT_TRUE(darkOnDark.isEmpty()) << darkOnDark.join(QStringLiteral(", ")).toStdString();
}

TEST_F(LiveAppearanceWindow, ToolbarAfterALiveSwitchScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("live-appearance"));
    launch();
    for (const char* appearance : {"Dark", "Light"}) {
        switchTo(appearance);
        const QString failed =
            test::saveAtScales(toolbar(), shots,
                               QStringLiteral("toolbar-after-switch-to-%1-refresh-disabled")
                                   .arg(QString::fromLatin1(appearance).toLower()));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    }
}

}  // namespace
}  // namespace orvu
