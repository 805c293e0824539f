// The composed main window switched from Light to Dark while it runs, as the
// General pane's Appearance switch does it: the glyphs of its controls are
// painted in the new scheme's colours at once, and a disabled control's
// glyph reads as disabled in both schemes; the popups it opens (the menu
// bar's menus and their submenus, the week's context menu, a tooltip) follow
// the switch both ways, and follow the desktop's scheme under "Auto". What
// is checked is what the window and its popups paint. The screenshots show
// the toolbar after the switch, with Refresh disabled (no account), and the
// popups after it:
//   scripts/screenshots 'LiveAppearanceWindow*'   (docs/screenshots/live-appearance/,
//                                                   docs/screenshots/live-appearance-popups/)
#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <map>

#include "App/AppComposition.h"
#include "App/EndToEnd/WarsawMorningWindow.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/WeekView.h"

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

// A popup as it paints: the luminance of its commonest colour (what is
// behind its text) and of the pixel that differs most from it (its text).
PaintedGlyph paintedPopup(QWidget& popup) {
    const QImage image = popup.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    PaintedGlyph found;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            found.background = luminance(colour);
        }
    found.glyph = found.background;
    for (const auto& [colour, count] : counts)
        if (std::abs(luminance(colour) - found.background) > found.contrast())
            found.glyph = luminance(colour);
    return found;
}

class LiveAppearanceWindow : public test::WarsawMorningWindow {
protected:
    // The window of a profile without an account (Refresh stays disabled), in
    // `appearance`, on screen with its toolbar laid out.
    void launch(const char* appearance = "Light") {
        defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(appearance));
        composeWithoutAccount(QStringLiteral("default.store"));
        window().resize(1200, 760);
        window().show();
        QApplication::setActiveWindow(&window());
        clock->advance(ServiceStartup::kSettleDelay);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), test::scaledMs(5000)))
            << test::gaveUp(std::chrono::seconds(5));
        ASSERT_TRUE(spinUntil([this] { return toolbar().appliedState().has_value(); }));
    }
    // The General pane's switch, once the window has taken the new scheme's colours.
    void switchTo(const char* appearance) {
        defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(appearance));
        const bool dark = QLatin1String(appearance) == QLatin1String("Dark");
        ASSERT_TRUE(spinUntil([&] { return windowIsDark() == dark; }));
    }
    bool windowIsDark() const { return luminance(window().palette().color(QPalette::Window).rgb()) < 0.5; }
    // Whether every enabled glyph of the toolbar is painted in the ink of
    // the scheme: light glyphs on the dark bar, dark ones on the light bar.
    bool toolbarGlyphsFollow(bool dark) const {
        for (const auto& [name, button] : toolbarButtons()) {
            if (!button || !button->isEnabled()) continue;
            const PaintedGlyph glyph = painted(*button);
            if ((glyph.glyph > glyph.background) != dark || glyph.contrast() <= 0.45) return false;
        }
        return true;
    }

    MainWindowToolbar& toolbar() const { return *window().findChild<MainWindowToolbar*>(); }

    // The popups the window opens, each as its user opens it; `open` gives
    // the popup window it showed (null when it did not show).
    struct Popup {
        QString name;
        std::function<QWidget*()> open;
    };
    std::vector<Popup> popups() {
        std::vector<Popup> all;
        AppMainMenu* main = window().mainMenu();
        QMenuBar* bar = window().menuBar();
        const auto dropDown = [bar](QMenu* menu) {
            menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
            return menu;
        };
        for (const char* id : {"file", "edit", "view", "go", "event", "focus", "window", "help"})
            all.push_back({QString::fromLatin1(id) + QStringLiteral(" menu"),
                           [=]() -> QWidget* { return dropDown(main->menu(QString::fromLatin1(id))); }});
        all.push_back({QStringLiteral("View > Text Size"), [=]() -> QWidget* {
                           QMenu* view = dropDown(main->menu(QStringLiteral("view")));
                           for (QAction* action : view->actions())
                               if (action->menu() && action->text().contains(QStringLiteral("Text Size"))) {
                                   action->menu()->popup(
                                       view->mapToGlobal(view->actionGeometry(action).topRight()));
                                   return action->menu();
                               }
                           return nullptr;
                       }});
        all.push_back({QStringLiteral("the week's context menu"), [this]() -> QWidget* {
                           auto* week = qobject_cast<WeekView*>(window().contentHost()->page());
                           WeekTimedGridView* grid = week ? week->timedGrid() : nullptr;
                           if (!grid) return nullptr;
                           const QPointF at(grid->width() / 2.0, grid->height() / 2.0);
                           QMenu* menu = grid->contextMenuAt(at);
                           if (menu) menu->popup(grid->mapToGlobal(at.toPoint()));
                           return menu;
                       }});
        all.push_back({QStringLiteral("the Search button's tooltip"), [this]() -> QWidget* {
                           QWidget* button = toolbar().widgetForAction(toolbar().searchAction());
                           QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
                           QApplication::sendEvent(button, &help);
                           for (QWidget* shown : QApplication::topLevelWidgets())
                               if (shown->inherits("QTipLabel") && shown->isVisible()) return shown;
                           return nullptr;
                       }});
        return all;
    }
    static void closePopups() {
        QToolTip::hideText();
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown->isVisible() && qobject_cast<QMenu*>(shown)) shown->close();
    }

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
        // The glyphs are tinted again as the palette reaches each button.
        EXPECT_TRUE(spinUntil([&] { return toolbarGlyphsFollow(dark); }));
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
    const auto darkOnDark = [this] {
        QStringList found;
        for (QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
            if (button->icon().isNull() || !button->isVisibleTo(&window()) || button->width() < 8) continue;
            const PaintedGlyph glyph = painted(*button);
            if (glyph.background < 0.35 && glyph.glyph < glyph.background + 0.1)
                found << (button->objectName().isEmpty() ? button->accessibleName() : button->objectName()) +
                             QStringLiteral(" (%1)").arg(
                                 QString::fromLatin1(button->metaObject()->className()));
        }
        return found;
    };
    // Each button's glyph is tinted again as the palette reaches it.
    spinUntil([&] { return darkOnDark().isEmpty(); });
    EXPECT_TRUE(darkOnDark().isEmpty()) << darkOnDark().join(QStringLiteral(", ")).toStdString();
}

// The menus of the menu bar stayed white with black text after a switch to
// Dark, while the context menus followed. Every popup follows a live switch,
// both ways: by the General pane's switch, and under "Auto" by the desktop's
// scheme (read from the application's palette where no portal answers).
TEST_F(LiveAppearanceWindow, EveryPopupTheWindowOpensFollowsALiveSwitchBothWays) {
    DesktopColorScheme desktop(QDBusConnection(QStringLiteral("orvu-no-session-bus")));
    colorScheme = &desktop;
    const QPalette original = QGuiApplication::palette();
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(original); });
    QPalette darkDesktop(QColor(0x30, 0x30, 0x32));
    darkDesktop.setColor(QPalette::Base, QColor(0x25, 0x25, 0x27));
    darkDesktop.setColor(QPalette::Text, Qt::white);
    darkDesktop.setColor(QPalette::WindowText, Qt::white);
    launch("Light");
    ASSERT_FALSE(desktop.isDark());

    struct Switch {
        const char* what;
        std::function<void()> apply;
        bool dark;
    };
    const Switch switches[] = {
        {"a switch to Dark", [&] { switchTo("Dark"); }, true},
        {"a switch back to Light", [&] { switchTo("Light"); }, false},
        {"Auto, the desktop turning dark",
         [&] {
             defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Auto"));
             QGuiApplication::setPalette(darkDesktop);
         },
         true},
        {"Auto, the desktop turning light again", [&] { QGuiApplication::setPalette(original); }, false},
    };
    for (const Switch& change : switches) {
        change.apply();
        ASSERT_TRUE(spinUntil([&] { return windowIsDark() == change.dark; })) << change.what;
        for (const Popup& popup : popups()) {
            const std::string where = popup.name.toStdString() + " after " + change.what;
            QPointer<QWidget> shown = popup.open();
            ASSERT_TRUE(shown) << where;
            ASSERT_TRUE(spinUntil([&] { return shown && shown->isVisible(); })) << where;
            const PaintedGlyph look = paintedPopup(*shown);
            EXPECT_EQ(look.background < 0.35, change.dark)
                << where << ": behind the text " << look.background;
            EXPECT_EQ(look.glyph > look.background, change.dark) << where << ": text " << look.glyph;
            EXPECT_GT(look.contrast(), 0.45) << where;
            closePopups();
        }
    }
}

// The Edit menu, View > Text Size, the week's context menu and the Search
// button's tooltip over the window after a live switch, both ways.
TEST_F(LiveAppearanceWindow, PopupsAfterALiveSwitchScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("live-appearance-popups"));
    launch();
    for (const char* appearance : {"Dark", "Light"}) {
        switchTo(appearance);
        const QString scheme = QString::fromLatin1(appearance).toLower();
        for (const Popup& popup : popups()) {
            if (!popup.name.startsWith(QStringLiteral("edit")) &&
                !popup.name.startsWith(QStringLiteral("View")) &&
                !popup.name.startsWith(QStringLiteral("the")))
                continue;
            QPointer<QWidget> shown = popup.open();
            ASSERT_TRUE(shown) << popup.name.toStdString();
            ASSERT_TRUE(spinUntil([&] { return shown && shown->isVisible(); }));
            QList<QWidget*> windows{&window()};
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != &window() && top->isVisible() &&
                    (qobject_cast<QMenu*>(top) || top->inherits("QTipLabel")))
                    windows.append(top);
            QString name = popup.name.toLower();
            name.replace(QStringLiteral(" > "), QStringLiteral("-"))
                .replace(QLatin1Char(' '), QLatin1Char('-'));
            name.remove(QLatin1Char('\''));
            const QString failed =
                test::saveScreenAtScales(window().frameGeometry().united(shown->geometry()), windows, shots,
                                         QStringLiteral("%1-after-switch-to-%2").arg(name, scheme));
            EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
            closePopups();
        }
    }
}

TEST_F(LiveAppearanceWindow, ToolbarAfterALiveSwitchScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("live-appearance"));
    launch();
    for (const char* appearance : {"Dark", "Light"}) {
        switchTo(appearance);
        const bool dark = QLatin1String(appearance) == QLatin1String("Dark");
        ASSERT_TRUE(spinUntil([&] { return toolbarGlyphsFollow(dark); }));
        const QString failed =
            test::saveAtScales(toolbar(), shots,
                               QStringLiteral("toolbar-after-switch-to-%1-refresh-disabled")
                                   .arg(QString::fromLatin1(appearance).toLower()));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    }
}

}  // namespace
}  // namespace orvu
