// Every window of the application inside its screen together with the
// frame the window manager draws around it: the main window, Settings,
// About and the event editor's sheet, each opened as a person opens it, on
// the screen the test runs on; every dialog, sheet and secondary window
// centred on the frame of the window that opened it; the main window where
// it was after Window › Zoom and back. Offscreen nothing draws a frame; the
// tests are registered in real X11 windows under a window manager that
// frames its windows with a 28-pixel title bar and maximizes them: on a
// 1366 x 768 screen at QT_SCALE_FACTOR=2 (683 x 384 points,
// WindowScreenFit.UnderXvfbAtScale2WithFrames), where a window fitted
// without its frame puts its title bar or its bottom edge off the screen,
// and on a 1600 x 1000 screen at scale 1 (WindowScreenFit.UnderXvfbWithFrames).
// On the small screen the main window can still be made narrower than the
// screen, and the calendar list shows every row under one scroll bar. The
// screenshots show those screens, light and dark, taken there only:
//   scripts/screenshots 'WindowScreenFitWindow*'   (docs/screenshots/window-fit-frames/,
//                                                   docs/screenshots/dialogs-over-opener/)
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "App/AppComposition.h"
#include "App/EndToEnd/WarsawMorningWindow.h"
#include "App/Settings/DataMaintenance/ScriptedMaintenanceEngine.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/Screenshots.h"
#include "Support/SettleEvents.h"
#include "Support/XScreenGrab.h"
#include "orvu_Calendar/App/SettingsScene.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportView.h"
#include "orvu_Calendar/MainWindow/ICSImportDestinationSheet.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Settings/About/AboutWindow.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsView.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Shared/NewCalendarSheet.h"
#include "orvu_Calendar/Shared/WindowPlacement.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::spinUntil;

std::string describe(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) +
           "x" + std::to_string(rect.height());
}

class WindowScreenFitWindow : public test::WarsawMorningWindow {
protected:
    void TearDown() override {
        settings.reset();
        release();
        WarsawMorningWindow::TearDown();
    }

    // The application over a profile without an account, its Settings as
    // the application opens it (over the main window), every window fitted.
    void open(const QString& appearance = QStringLiteral("Light"), bool demo = false) {
        ASSERT_NO_FATAL_FAILURE(composeFitted(demo, appearance));
        SettingsPaneServices services;
        services.defaults = defaults;
        settings = std::make_unique<SettingsScene>(test::settingsEnvironment(services));
    }

    // Whether the window manager has drawn its frame, where one runs.
    static bool framed(const QWidget& window) {
        return !window.windowHandle()->frameMargins().isNull() || !framesWindows();
    }
    // Offscreen, or an X server without a window manager, gives no frame.
    static bool framesWindows() {
        return QGuiApplication::platformName() == QLatin1String("xcb") &&
               qEnvironmentVariableIsSet("ORVU_XVFB_WM");
    }

    // The frame the window system shows around `window` now (the widget's
    // own copy of its frame lags a frame drawn after its last move).
    static QRect shownFrame(const QWidget& window) {
        return window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
    }

    // `window` shown, framed where frames are drawn, and its frame inside
    // the free area of its screen; waits for the window manager's frame and
    // the fit that follows it.
    void expectInsideWithItsFrame(QWidget* window, const char* name) {
        ASSERT_NE(window, nullptr) << name;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->windowHandle())) << name;
        ASSERT_TRUE(spinUntil([&] { return framed(*window); })) << name << " got no frame";
        const QRect free = window->screen()->availableGeometry();
        const auto inside = [&] { return free.contains(shownFrame(*window)); };
        EXPECT_TRUE(spinUntil(inside, std::chrono::seconds(5)))
            << name << ": frame " << describe(shownFrame(*window)) << " (window "
            << describe(window->geometry()) << ") on " << describe(free);
        // What the window system shows is what the window lays out.
        EXPECT_TRUE(spinUntil([&] { return window->windowHandle()->geometry() == window->geometry(); }))
            << name;
    }

    // The frame `window` has once the window manager has placed it where
    // the application put it: centred on `opener`'s frame as near as the
    // free area of its screen lets it be, inside that area.
    void expectCentredOver(QWidget* window, const QWidget* opener, const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(expectInsideWithItsFrame(window, name.c_str()));
        const QRect free = window->screen()->availableGeometry();
        const auto expected = [&] {
            const QMargins frame = window->windowHandle()->frameMargins();
            return WindowScreenFit::centredInside(window->size(), QSize(), frame, free, shownFrame(*opener))
                .marginsAdded(frame);
        };
        const auto centred = [&] {
            return (shownFrame(*window).topLeft() - expected().topLeft()).manhattanLength() <= 2;
        };
        EXPECT_TRUE(spinUntil(centred, 5s)) << name << ": frame " << describe(shownFrame(*window))
                                            << ", centred over " << describe(shownFrame(*opener)) << " it is "
                                            << describe(expected()) << ", on " << describe(free);
    }

    // The shown top-level window of type `T` (named `name`, when given).
    template <typename T>
    static T* shownWindow(const QString& name = QString()) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(top);
                found && found->isVisible() && (name.isEmpty() || found->objectName() == name))
                return found;
        return nullptr;
    }

    // A calendar file of one event, for the import.
    QString icsFile() const {
        const QString path = folder.filePath(QStringLiteral("placed.ics"));
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.write(
                "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvu tests//Placement//EN\r\n"
                "BEGIN:VEVENT\r\nUID:placed@example.com\r\nDTSTAMP:20270301T080000Z\r\n"
                "DTSTART:20270310T100000Z\r\nDTEND:20270310T110000Z\r\nSUMMARY:Placed\r\n"
                "END:VEVENT\r\nEND:VCALENDAR\r\n");
        return path;
    }

    void triggerMenu(const char* id) {
        QAction* action = window().mainMenu()->action(QString::fromLatin1(id));
        ASSERT_NE(action, nullptr) << id;
        QApplication::setActiveWindow(&window());
        action->trigger();
    }

    std::unique_ptr<SettingsScene> settings;
    std::shared_ptr<test::ScriptedMaintenanceEngine> engine =
        std::make_shared<test::ScriptedMaintenanceEngine>();
    std::unique_ptr<DataMaintenanceController> maintenance;
};

TEST_F(WindowScreenFitWindow, EveryWindowOpensInsideItsScreenWithItsFrame) {
    open();
    expectInsideWithItsFrame(&window(), "main window");

    settings->open(QStringLiteral("general"));
    expectInsideWithItsFrame(settings->window(), "Settings");
    settings->window()->close();

    QAction* about = window().mainMenu()->action(QStringLiteral("about"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    ASSERT_TRUE(spinUntil([this] { return window().aboutWindow() && window().aboutWindow()->isVisible(); }));
    expectInsideWithItsFrame(window().aboutWindow(), "About");
    window().aboutWindow()->close();

    QApplication::setActiveWindow(&window());
    center.post(AppCommandNames::newEvent);
    ASSERT_TRUE(spinUntil(
        [this] { return window().editorSheet()->sheet() && window().editorSheet()->sheet()->isVisible(); }));
    expectInsideWithItsFrame(window().editorSheet()->sheet(), "the editor's sheet");
}

// On a screen smaller than the window's usual minimum the minimum is what
// its layout needs, so a person can still narrow it; the demo's calendar
// list keeps every row and scrolls with the part around it, one scroll bar.
TEST_F(WindowScreenFitWindow, OnASmallScreenTheWindowNarrowsAndTheCalendarListScrollsOnce) {
    open(QStringLiteral("Light"), true);
    const QRect free = window().screen()->availableGeometry();
    const QSize room = free.size() - (window().frameGeometry().size() - window().size());
    if (room.width() >= 900) GTEST_SKIP() << "a screen with room for the usual minimum";
    EXPECT_LT(window().minimumWidth(), room.width()) << "minimum " << window().minimumWidth();
    const int narrower = (window().minimumWidth() + room.width()) / 2;
    window().resize(narrower, window().height());
    EXPECT_TRUE(spinUntil([&] { return window().width() == narrower; })) << "width " << window().width();
    // As wide as the screen: the calendar list beside the calendar.
    window().resize(room.width(), room.height());
    EXPECT_TRUE(spinUntil([&] { return window().width() == room.width(); })) << "width " << window().width();
    ASSERT_TRUE(spinUntil([&] { return !window().splitView()->isSidebarCollapsed(); }))
        << "the calendar list is folded in a window " << window().width() << " wide";

    auto* outline = window().findChild<CalendarOutlineView*>();
    auto* upper = window().findChild<QScrollArea*>(QStringLiteral("calendarListUpperScroll"));
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(upper, nullptr);
    ASSERT_TRUE(spinUntil([&] { return outline->isVisible() && outline->model()->rowCount() > 0; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Every row lies inside the list's own area.
    int rows = 0;
    for (QModelIndex index = outline->model()->index(0, 0); index.isValid();
         index = outline->indexBelow(index)) {
        ++rows;
        const QRect row = outline->visualRect(index);
        EXPECT_TRUE(outline->viewport()->rect().contains(row))
            << "row " << rows << " at " << row.y() << ".." << row.bottom() << " in a list "
            << outline->viewport()->height() << " high";
    }
    EXPECT_GT(rows, 2);
    // One scroll bar for the list and the part around it.
    int bars = 0;
    for (const QScrollBar* bar : upper->parentWidget()->findChildren<QScrollBar*>())
        if (bar->isVisible() && bar->orientation() == Qt::Vertical) ++bars;
    EXPECT_LE(bars, 1);
    EXPECT_FALSE(outline->verticalScrollBar()->isVisible()) << "the list scrolls inside the scrolled part";
}

// Every dialog, sheet and secondary window opens over the window that
// opened it, as a person opens it: its frame centred on the opener's, as
// near as the screen lets it be, and inside the screen. In the demo, with
// its calendars and events.
TEST_F(WindowScreenFitWindow, EveryDialogOpensCentredOverTheWindowThatOpenedIt) {
    maintenance =
        std::make_unique<DataMaintenanceController>(DataMaintenanceController::Environment{clock, {}});
    maintenance->setService(engine);
    maintenance->setHasAccountsSnapshot(true);
    dataMaintenance = maintenance.get();
    open(QStringLiteral("Light"), true);
    expectInsideWithItsFrame(&window(), "main window");
    ASSERT_TRUE(spinUntil([this] {
        const CalendarContentHost* host = window().contentHost();
        return host && host->data() && !host->data()->events.empty();
    }));
    MainWindowModel& model = window().model();
    const auto anEvent = [&] {
        const std::vector<std::shared_ptr<Event>> events = model.repository()->modelContext().fetch<Event>();
        return events.empty() ? nullptr : events.front();
    };
    ASSERT_NE(anEvent(), nullptr);
    QWidget* main = &window();
    // How each opens: the window it opens over, once it is open.
    const struct Row {
        const char* name;
        std::function<QWidget*()> open;
        std::function<QWidget*()> shown;
    } rows[] = {
        {".ics file dialog",
         [&] {
             triggerMenu("importICS");
             return main;
         },
         [] { return shownWindow<QFileDialog>(); }},
        {"the import's destination sheet",
         [&]() -> QWidget* {
             // The file's name typed, and Open.
             QFileDialog* picker = shownWindow<QFileDialog>();
             auto* name = picker ? picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
             auto* buttons = picker ? picker->findChild<QDialogButtonBox*>() : nullptr;
             QPushButton* accept = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
             if (!name || !accept) return nullptr;
             name->clear();
             QTest::keyClicks(name, icsFile());
             if (!spinUntil([accept] { return accept->isEnabled(); }, 5s)) return nullptr;
             QTest::mouseClick(accept, Qt::LeftButton);
             return main;
         },
         [] { return shownWindow<ICSImportDestinationSheet>(); }},
        {"the import's result",
         [&]() -> QWidget* {
             ICSImportDestinationSheet* sheet = shownWindow<ICSImportDestinationSheet>();
             if (!sheet) return nullptr;
             sheet->importButton()->click();
             return main;
         },
         [] { return shownWindow<QMessageBox>(); }},
        {"the recurring event's question after a drag",
         [&] {
             model.setPendingOp(PendingOp::MoveAskScope{anEvent(), clock->now()});
             return main;
         },
         [] { return shownWindow<QMessageBox>(); }},
        {"the recurring event's question after a delete",
         [&] {
             model.setPendingOp(PendingOp::DeleteAskScope{anEvent()});
             return main;
         },
         [] { return shownWindow<QMessageBox>(); }},
        {"Notify attendees",
         [&] {
             model.setPendingOp(PendingOp::DeleteAskNotify{anEvent(), RecurrentScope::thisEvent});
             return main;
         },
         [] { return shownWindow<QMessageBox>(); }},
        {"the event editor",
         [&] {
             triggerMenu("newEvent");
             return main;
         },
         [this]() -> QWidget* { return window().editorSheet()->sheet(); }},
        // For the account File › New Calendar… picks (this profile has none).
        {"New Calendar",
         [&] {
             model.setNewCalendarAccount(QStringLiteral("wren@example.com"));
             return main;
         },
         [] { return shownWindow<NewCalendarSheet>(); }},
        {"Sync Diagnostics",
         [&] {
             maintenance->setShowsSyncDiagnostics(true);
             return main;
         },
         [] { return shownWindow<SyncDiagnosticsView>(); }},
        {"the Focus report",
         [&] {
             triggerMenu("focusReport");
             return main;
         },
         [main]() -> QWidget* {
             for (QDialog* dialog : main->findChildren<QDialog*>())
                 if (dialog->isVisible() && dialog->isWindow() && dialog->findChild<FocusReportView*>())
                     return dialog;
             return nullptr;
         }},
        {"Settings",
         [&] {
             settings->open(QStringLiteral("general"));
             return main;
         },
         [this]() -> QWidget* { return settings->window(); }},
        {"Settings' Right Sidebar sheet",
         [&]() -> QWidget* {
             settings->open(QStringLiteral("general"));
             for (QPushButton* button : settings->window()->findChildren<QPushButton*>())
                 if (button->text() == QStringLiteral("Customize…") && button->isVisible()) {
                     button->click();
                     return settings->window();
                 }
             return nullptr;
         },
         [] { return shownWindow<QDialog>(QStringLiteral("sidebarSettingsSheet")); }},
        {"About",
         [&] {
             triggerMenu("about");
             return main;
         },
         [this]() -> QWidget* { return window().aboutWindow(); }},
        {"About's Licenses sheet",
         [&]() -> QWidget* {
             AboutWindow* about = window().aboutWindow();
             if (!about) return nullptr;
             about->findChild<QPushButton*>(QStringLiteral("aboutLicenses"))->click();
             return about;
         },
         [] { return shownWindow<QDialog>(QStringLiteral("aboutLicensesSheet")); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* opener = row.open();
        ASSERT_NE(opener, nullptr) << "what opens " << row.name << " is not there";
        QWidget* shown = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (shown = row.shown()) != nullptr; }, 10s))
            << row.name << " did not open";
        expectCentredOver(shown, opener, row.name);
        // The rows that follow open from what this one leaves open: the
        // import's steps from the one before, the Licenses from About.
        const std::string name = row.name;
        if (name == ".ics file dialog" || name == "the import's destination sheet" || name == "About" ||
            name == "Settings")
            continue;
        shown->close();
        if (auto* box = qobject_cast<QMessageBox*>(shown)) box->done(QMessageBox::Cancel);
        model.setPendingOp(PendingOp::None{});
        model.setNewCalendarAccount(std::nullopt);
        ASSERT_TRUE(spinUntil([&] { return !row.shown(); }, 5s)) << row.name << " stays open";
    }
}

// The main window where a person left it, where the screen has room for
// that: smaller than the screen and off its centre. Answers its frame.
QRect leftOffCentre(QWidget& window) {
    const QRect free = window.screen()->availableGeometry();
    const QSize chrome = window.frameGeometry().size() - window.size();
    if (free.width() - chrome.width() > window.minimumWidth() + 80 &&
        free.height() - chrome.height() > window.minimumHeight() + 60) {
        const QMargins frame = window.windowHandle()->frameMargins();
        const QRect left(free.topLeft() + QPoint(40 + frame.left(), 30 + frame.top()),
                         QSize(free.width() - chrome.width() - 80, free.height() - chrome.height() - 60));
        window.setGeometry(left);
        EXPECT_TRUE(spinUntil([&] { return window.geometry() == left; }, 5s)) << describe(window.geometry());
    }
    return window.frameGeometry();
}

// The client rectangle the X server has for `window`, in the program's
// coordinates.
std::optional<QRect> onServer(const QWidget& window) {
    const std::optional<QRect> server =
        test::xWindowGeometry(qEnvironmentVariable("DISPLAY"), window.winId());
    if (!server) return std::nullopt;
    const qreal scale = window.devicePixelRatioF();
    return QRect(QPoint(qRound(server->x() / scale), qRound(server->y() / scale)), server->size() / scale);
}

// Window › Zoom and back: the main window lands where it was, with its
// size, under a window manager that maximizes it: straight from where a
// person left it, and after Window › Minimize and back as the tray, a
// reminder or a second launch brings it (the window manager maps it where
// it was).
TEST_F(WindowScreenFitWindow, TheMainWindowKeepsItsPlaceAfterZoomAndBack) {
    if (!framesWindows()) GTEST_SKIP() << "maximized by a window manager";
    open(QStringLiteral("Light"), true);
    expectInsideWithItsFrame(&window(), "main window");
    const QRect free = window().screen()->availableGeometry();
    const QRect before = leftOffCentre(window());
    const QRect beforeClient = window().geometry();
    const auto back = [&] {
        return !window().isMaximized() && window().frameGeometry() == before &&
               onServer(window()) == window().geometry();
    };
    for (const bool minimizedFirst : {false, true}) {
        SCOPED_TRACE(minimizedFirst ? "Minimize, back, Zoom and back" : "Zoom and back");
        if (minimizedFirst) {
            triggerMenu("minimize");
            ASSERT_TRUE(spinUntil([&] { return !window().windowHandle()->isExposed(); }, 5s))
                << "not minimized";
            delegate->bringMainWindowToFront();
            ASSERT_TRUE(spinUntil(
                [&] {
                    return window().windowHandle()->isExposed() && !window().isMinimized() &&
                           window().frameGeometry() == before;
                },
                5s))
                << "minimized and back: frame " << describe(window().frameGeometry()) << ", before "
                << describe(before);
        }
        triggerMenu("zoom");
        // The whole free area, but for a pixel a scaled frame's margins round by.
        const auto zoomed = [&] {
            const QSize off = window().frameGeometry().size() - free.size();
            return window().isMaximized() && std::abs(off.width()) <= 1 && std::abs(off.height()) <= 1;
        };
        ASSERT_TRUE(spinUntil(zoomed, 5s))
            << "zoomed: frame " << describe(window().frameGeometry()) << " on " << describe(free);
        triggerMenu("zoom");
        EXPECT_TRUE(spinUntil(back, 5s))
            << "back: frame " << describe(window().frameGeometry()) << ", before " << describe(before);
        // And stays there once everything that follows has run.
        ASSERT_TRUE(test::settleEvents());
        EXPECT_EQ(describe(window().frameGeometry()), describe(before));
        if (window().geometry() != beforeClient) {
            window().setGeometry(beforeClient);
            ASSERT_TRUE(spinUntil([&] { return window().geometry() == beforeClient; }, 5s));
        }
    }
}

// A size the window manager gives the main window is its own, even one its
// frame does not fit the screen with: the size it had maximized, which may
// reach the program only after Zoom back asked for the window back, is
// followed by the window manager's own answer to that.
TEST_F(WindowScreenFitWindow, ASizeTheWindowManagerGivesIsItsOwn) {
    if (!framesWindows()) GTEST_SKIP() << "sized by a window manager";
    open(QStringLiteral("Light"), true);
    expectInsideWithItsFrame(&window(), "main window");
    leftOffCentre(window());
    const QRect before = window().geometry();
    const QSize whole = window().screen()->availableGeometry().size();
    const qreal scale = window().devicePixelRatioF();
    ASSERT_TRUE(test::xResizeWindow(qEnvironmentVariable("DISPLAY"), window().winId(), whole * scale));
    ASSERT_TRUE(spinUntil([&] { return window().windowHandle()->geometry().size() != before.size(); }, 5s));
    ASSERT_TRUE(test::settleEvents());
    const std::optional<QRect> given = onServer(window());
    ASSERT_TRUE(given);
    const auto sized = [](const QSize& size) {
        return std::to_string(size.width()) + "x" + std::to_string(size.height());
    };
    EXPECT_EQ(sized(given->size()), sized(whole)) << "the window lies at " << describe(*given);
    EXPECT_EQ(describe(window().geometry()), describe(*given));
}

// A place or a size the program gives the shown main window is kept inside
// the screen, frame included: a place that reaches past the screen's bottom,
// and a place chosen for a smaller size than the window's minimum lets it
// have (as a window centred at its calendar size before its layout raised
// the minimum), where only the place changes.
TEST_F(WindowScreenFitWindow, APlaceOrSizeTheProgramGivesIsKeptInsideTheScreen) {
    open(QStringLiteral("Light"), true);
    expectInsideWithItsFrame(&window(), "main window");
    const QRect free = window().screen()->availableGeometry();
    const QSize chrome = window().frameGeometry().size() - window().size();
    const QMargins frame = window().windowHandle()->frameMargins();
    // Half the free height, but no less than the window's minimum.
    const QSize size = QSize(free.width() - chrome.width() - 40, (free.height() - chrome.height()) / 2)
                           .expandedTo(window().minimumSize());
    window().setGeometry(QRect(free.topLeft() + QPoint(frame.left() + 20, frame.top()), size));
    ASSERT_TRUE(spinUntil([&] { return window().size() == size; }, 5s)) << describe(window().geometry());
    ASSERT_NO_FATAL_FAILURE(expectInsideWithItsFrame(&window(), "main window"));
    const int below = free.bottom() + 1 - size.height() / 2;
    const struct {
        const char* name;
        QRect asked;
    } places[] = {
        {"a place past the screen's bottom", QRect(QPoint(window().x(), below), size)},
        // Centred for half the size: the minimum keeps the size, the place reaches past the bottom.
        {"a place for a size below the minimum",
         QRect(QPoint(window().x(), below - size.height() / 4), QSize(size.width(), size.height() / 2))},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        if (window().minimumHeight() < size.height()) window().setMinimumHeight(size.height());
        window().setGeometry(place.asked);
        ASSERT_TRUE(test::settleEvents());
        const auto inside = [&] {
            // What the X server shows is where the window lies.
            return free.contains(window().frameGeometry()) &&
                   (QGuiApplication::platformName() != QLatin1String("xcb") ||
                    onServer(window()) == window().geometry());
        };
        EXPECT_TRUE(spinUntil(inside, 5s)) << "frame " << describe(window().frameGeometry()) << " on "
                                           << describe(free) << ", asked " << describe(place.asked);
        EXPECT_EQ(window().size().height(), size.height());
    }
}

// Dialogs over the main window as the X server shows the screen (the test's
// window manager draws no frames: the band a title bar takes is the
// screen's black): the .ics file dialog, the recurring event's question,
// the event editor and Settings' Right Sidebar sheet, and the main window
// after Window › Zoom and back. Named after the screen and the scale.
TEST_F(WindowScreenFitWindow, DialogScreenshots) {
    if (!framesWindows()) GTEST_SKIP() << "drawn in real X11 windows under a framing window manager";
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("dialogs-over-opener"));
    const QString display = qEnvironmentVariable("DISPLAY");
    open(QStringLiteral("Light"), true);
    expectInsideWithItsFrame(&window(), "main window");
    ASSERT_TRUE(spinUntil([this] {
        const CalendarContentHost* host = window().contentHost();
        return host && host->data() && !host->data()->events.empty();
    }));
    const QScreen* screen = window().screen();
    const QString tag = QStringLiteral("%1x%2-at-scale-%3")
                            .arg(qRound(screen->geometry().width() * screen->devicePixelRatio()))
                            .arg(qRound(screen->geometry().height() * screen->devicePixelRatio()))
                            .arg(screen->devicePixelRatio());
    const auto shoot = [&](const QString& name, QWidget* shown) {
        ASSERT_NE(shown, nullptr) << name.toStdString();
        expectCentredOver(shown, shown == &window() ? &window() : shown->parentWidget()->window(),
                          name.toStdString());
        // Above the window it belongs to, as a desktop's window manager
        // keeps it (the test's stacks windows as they map or raise).
        shown->raise();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) top->repaint();
        QGuiApplication::sync();
        const QImage image = test::grabXScreen(display);
        ASSERT_FALSE(image.isNull()) << "the X server's screen could not be read";
        EXPECT_TRUE(image.save(QStringLiteral("%1/%2-%3.png").arg(shots, name, tag)));
    };
    const auto waitFor = [](const std::function<QWidget*()>& find) {
        QWidget* found = nullptr;
        spinUntil([&] { return (found = find()) != nullptr; }, 10s);
        return found;
    };

    triggerMenu("importICS");
    QWidget* picker = waitFor([] { return shownWindow<QFileDialog>(); });
    shoot(QStringLiteral("ics-file-dialog"), picker);
    if (picker) picker->close();

    MainWindowModel& model = window().model();
    const std::vector<std::shared_ptr<Event>> events = model.repository()->modelContext().fetch<Event>();
    ASSERT_FALSE(events.empty());
    model.setPendingOp(PendingOp::DeleteAskScope{events.front()});
    QWidget* question = waitFor([] { return shownWindow<QMessageBox>(); });
    shoot(QStringLiteral("recurring-event-question"), question);
    model.setPendingOp(PendingOp::None{});
    ASSERT_TRUE(spinUntil([] { return !shownWindow<QMessageBox>(); }, 5s));

    triggerMenu("newEvent");
    QWidget* editor = waitFor([this]() -> QWidget* {
        QWidget* sheet = window().editorSheet()->sheet();
        return sheet && sheet->isVisible() ? sheet : nullptr;
    });
    shoot(QStringLiteral("event-editor"), editor);
    if (editor) editor->close();
    ASSERT_TRUE(spinUntil([this] { return !window().editorSheet()->sheet(); }, 5s));

    settings->open(QStringLiteral("general"));
    for (QPushButton* button : settings->window()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Customize…") && button->isVisible()) button->click();
    QWidget* sidebar = waitFor([] { return shownWindow<QDialog>(QStringLiteral("sidebarSettingsSheet")); });
    shoot(QStringLiteral("settings-right-sidebar-sheet"), sidebar);
    if (sidebar) sidebar->close();
    settings->window()->close();

    triggerMenu("zoom");
    ASSERT_TRUE(spinUntil([this] { return window().isMaximized(); }, 5s));
    triggerMenu("zoom");
    ASSERT_TRUE(spinUntil([this] { return !window().isMaximized(); }, 5s));
    ASSERT_TRUE(test::settleEvents());
    shoot(QStringLiteral("main-window-after-zoom-and-back"), &window());
}

TEST_F(WindowScreenFitWindow, Screenshots) {
    if (!framesWindows()) GTEST_SKIP() << "drawn in real X11 windows under a framing window manager";
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("window-fit-frames"));
    const QString display = qEnvironmentVariable("DISPLAY");
    // The screen as the X server shows it (the frames are not drawn: the
    // test's window manager draws none, so the band a title bar takes is the
    // screen's black).
    const auto shoot = [&](const QString& name, const QList<QWidget*>& windows) {
        // Drawn at their sizes, and what was sent is on the server.
        for (QWidget* shown : windows) shown->repaint();
        QGuiApplication::sync();
        const QImage screen = test::grabXScreen(display);
        ASSERT_FALSE(screen.isNull()) << "the X server's screen could not be read";
        EXPECT_TRUE(screen.save(QStringLiteral("%1/%2-x11.png").arg(shots, name)));
    };
    for (const char* appearance : {"Light", "Dark"}) {
        open(QString::fromLatin1(appearance), true);
        expectInsideWithItsFrame(&window(), "main window");
        // The demo week read.
        ASSERT_TRUE(spinUntil([this] {
            const CalendarContentHost* host = window().contentHost();
            return host && host->data() && !host->data()->events.empty();
        }));
        const QString look = QString::fromLatin1(appearance).toLower();
        shoot(QStringLiteral("main-window-%1").arg(look), {&window()});
        // Widened to the whole screen: the calendar list beside the calendar.
        const QRect wide =
            window().screen()->availableGeometry().marginsRemoved(window().windowHandle()->frameMargins());
        window().setGeometry(wide);
        EXPECT_TRUE(spinUntil([&] {
            return window().geometry() == wide && window().splitView()->width() == wide.width() &&
                   !window().splitView()->isSidebarCollapsed();
        }));
        expectInsideWithItsFrame(&window(), "main window");
        shoot(QStringLiteral("main-window-widened-%1").arg(look), {&window()});
        settings->open(QStringLiteral("general"));
        expectInsideWithItsFrame(settings->window(), "Settings");
        shoot(QStringLiteral("settings-over-main-%1").arg(look), {&window(), settings->window()});
        settings->window()->close();
        QApplication::setActiveWindow(&window());
        center.post(AppCommandNames::newEvent);
        ASSERT_TRUE(spinUntil([this] {
            return window().editorSheet()->sheet() && window().editorSheet()->sheet()->isVisible();
        }));
        expectInsideWithItsFrame(window().editorSheet()->sheet(), "the editor's sheet");
        shoot(QStringLiteral("editor-sheet-over-main-%1").arg(look),
              {&window(), window().editorSheet()->sheet()});
        settings.reset();
        release();
    }
}

}  // namespace
}  // namespace orvu
