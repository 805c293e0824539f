// The tray panel on a screen 768 pixels high, at scale 1 and at scale 2
// (683 x 384 points), with the tray at the top and at the bottom: opened on
// a busy day, a sentence typed into its quick add and read (the preview
// grows the panel), it stays inside the screen's free area beside the tray,
// and "Quit Orvu" can still be reached. The real panel window, quick add
// and editor model over the app's store, offscreen on a lent screen. The
// screenshots show the panel at scale 2, tray at the top, light and dark,
// as it opens and scrolled to its end:
//   scripts/screenshots 'TrayPanelScreenFit*'   (docs/screenshots/tray-panel-fit/)
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "../../Editor/EditorModelFixture.h"
#include "Support/Coro.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPanelWindow.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddView.h"

namespace orvu::test {
namespace {

struct Screen {
    const char* name;
    QRect geometry;  // in points
};
const Screen kScreens[] = {
    {"1366 x 768 at scale 1", QRect(0, 0, 1366, 768)},
    {"1366 x 768 at scale 2", QRect(0, 0, 683, 384)},
};

class TrayPanelScreenFit : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
    }
    void TearDown() override {
        menu.reset();
        setCurrentLocaleForTesting(std::nullopt);
        EditorModelTest::TearDown();
    }

    // A busy day: every half hour from now to the evening, and tomorrow's morning.
    std::vector<MenuBarPanelEventSnapshot> busyDay() const {
        std::vector<MenuBarPanelEventSnapshot> rows;
        for (int slot = 1; slot <= 24; ++slot) {
            MenuBarPanelEventSnapshot row;
            row.id = QStringLiteral("e%1").arg(slot);
            row.title = QStringLiteral("Meeting %1").arg(slot);
            row.startDate = clock->now().addingSeconds(slot * 1800.0);
            row.endDate = row.startDate.addingSeconds(1500);
            row.accountEmail = QStringLiteral("a@x");
            rows.push_back(row);
        }
        return rows;
    }

    void make(ColorScheme scheme = ColorScheme::light) {
        MenuBarMenu::Environment environment;
        environment.clock = clock;
        environment.notifications = &center;
        environment.calendar = GregorianCalendar::current();
        environment.timeDisplayMode = [] { return TimeDisplayMode::twentyFourHour; };
        environment.panelEvents = [this] { return busyDay(); };
        environment.statusText = [] { return QStringLiteral("in 30m"); };
        environment.updateLabel = [](Date) {};
        environment.bringMainWindowToFront = [] {};
        environment.openSettingsWindow = [](const QString&) {};
        environment.quit = [] {};
        environment.recordActiveDay = [] {};
        environment.colorScheme = [scheme] { return scheme; };
        environment.windowKind = int(MenuBarPanelWindow::Kind::popup);
        environment.quickAdd.clock = clock;
        environment.quickAdd.defaults = m_defaults;
        environment.quickAdd.makeModel = MenuBarQuickAddView::editorModelFactory(
            [this] { return shared; }, [this] { return this->environment(); });
        menu = std::make_unique<MenuBarMenu>([this] { return m_container; }, std::move(environment));
    }

    // Opens the panel beside `icon`, types a sentence and waits for its reading.
    void openAndType(const QRect& icon) {
        menu->open(icon);
        MenuBarPanelWindow* panel = menu->panel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        MenuBarQuickAddView* quickAdd = menu->quickAddView();
        ASSERT_TRUE(spinUntil([&] { return quickAdd->isStoreReady(); }));
        quickAdd->field()->setFocus();
        QTest::keyClicks(quickAdd->field(), QStringLiteral("Lunch with Sam tomorrow 12pm at the harbour"));
        clock->advance(MenuBarQuickAddView::kDebounce);
        ASSERT_TRUE(spinUntil([&] { return quickAdd->shownPreview().has_value(); })) << "no preview";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    QWidget* quitRow() const {
        for (QWidget* row : menu->panel()->rows())
            if (row->accessibleName() == QStringLiteral("Quit Orvu")) return row;
        return nullptr;
    }

    std::unique_ptr<MenuBarMenu> menu;
};

// The desktop's panel that holds the tray: 24 points along the screen's top
// or bottom edge, outside the free area.
constexpr int kDesktopPanel = 24;

TEST_F(TrayPanelScreenFit, ThePanelStaysOnItsScreenWhateverItsContentGrowsTo) {
    for (const Screen& screen : kScreens) {
        const QRect whole = screen.geometry;
        const struct {
            const char* name;
            QRect free;
            QRect icon;
        } trays[] = {
            {"tray at the top", whole.adjusted(0, kDesktopPanel, 0, 0),
             QRect(whole.right() - 300, 1, 22, 22)},
            {"tray at the bottom", whole.adjusted(0, 0, 0, -kDesktopPanel),
             QRect(whole.right() - 300, whole.bottom() - 22, 22, 22)},
        };
        for (const auto& tray : trays) {
            SCOPED_TRACE(std::string(screen.name) + ", " + tray.name);
            const ScreenGeometry lent(whole, tray.free);
            const QRect free = tray.free;
            make();
            openAndType(tray.icon);
            if (HasFatalFailure()) return;
            MenuBarPanelWindow* panel = menu->panel();
            const QRect frame = panel->frameGeometry();
            EXPECT_TRUE(free.contains(frame))
                << "panel at " << frame.y() << ".." << frame.bottom() << ", " << frame.height()
                << " high, on a screen " << free.height() << " high";
            // Beside the tray: below an icon at the top, above one at the bottom.
            if (tray.icon.top() < free.top())
                EXPECT_GE(frame.top(), tray.icon.bottom());
            else
                EXPECT_LE(frame.bottom(), tray.icon.top());
            // "Quit Orvu" on the screen, once what the panel scrolls is at its end.
            QWidget* quit = quitRow();
            ASSERT_NE(quit, nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (auto* scroll = panel->findChild<QScrollArea*>())
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            const QRect quitOnScreen(quit->mapToGlobal(QPoint(0, 0)), quit->size());
            EXPECT_TRUE(free.contains(quitOnScreen) && frame.contains(quitOnScreen))
                << "Quit Orvu at " << quitOnScreen.y() << ".." << quitOnScreen.bottom();
            EXPECT_FALSE(quit->visibleRegion().isEmpty()) << "Quit Orvu is hidden under the panel's edge";
            menu.reset();
        }
    }
}

TEST_F(TrayPanelScreenFit, Screenshots) {
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary, QStringLiteral("tray-panel-fit"));
    const Screen& small = kScreens[1];
    const ScreenGeometry lent(small.geometry, small.geometry.adjusted(0, kDesktopPanel, 0, 0));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        make(scheme);
        openAndType(QRect(small.geometry.right() - 300, 1, 22, 22));
        if (HasFatalFailure()) return;
        const QString name = scheme == ColorScheme::dark ? QStringLiteral("panel-on-683x384-dark")
                                                         : QStringLiteral("panel-on-683x384-light");
        EXPECT_EQ(saveScreenAtScales(small.geometry, {menu->panel()}, folder, name), QString());
        // Scrolled to its end: the fixed commands, "Quit Orvu" last.
        auto* scroll = menu->panel()->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        EXPECT_EQ(
            saveScreenAtScales(small.geometry, {menu->panel()}, folder, name + QStringLiteral("-at-its-end")),
            QString());
        menu.reset();
    }
}

}  // namespace
}  // namespace orvu::test
