// The composed main window on a screen smaller than its default size: it
// opens inside the screen's free area, with its menus and toolbar on
// screen, and can be made no smaller than what fits there; narrowed, its
// side panes fold before the calendar gets narrower than its minimum.
// Offscreen the screen is the platform's; registered once more in real X11
// windows at QT_SCALE_FACTOR=2 on a 1366 x 768 screen
// (MainWindowScreenFit.UnderXvfbAtScale2), 683 x 384 points, and on a
// 1600 x 1000 screen (MainWindowScreenFit.UnderXvfbAt1600x1000). The
// screenshots show the small screen and the narrowest window on the large
// one, light and dark:
//   scripts/screenshots 'MainWindowScreenFit*'   (docs/screenshots/window-fit/, narrow-window/,
//                                                 panes-at-scale-2/)
#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include "App/AppComposition.h"
#include "App/EndToEnd/SidebarDrawing.h"
#include "App/EndToEnd/WarsawMorningWindow.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridInputs.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "Support/XScreenGrab.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationRow.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsModel.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using test::spinUntil;

class MainWindowScreenFit : public test::WarsawMorningWindow {
protected:
    // The window as the application opens it, over a store file of a
    // profile without an account (`demo`: the demo store of a demo run).
    void open(bool demo, const QString& appearance = QStringLiteral("Light")) {
        ASSERT_NO_FATAL_FAILURE(composeFitted(demo, appearance));
        // The sizing that follows the content's mode waits on the clock.
        clock->advance(ServiceStartup::kSettleDelay);
        ASSERT_TRUE(spinUntil([this] { return settled(); })) << "the window did not settle";
    }

    // The window system has the window where the window lays itself out,
    // and what its layouts took in is shown and laid out.
    bool settled() const {
        if (!test::widgetsWaitingToShow(window()).isEmpty()) return false;
        // The native window's word of a move the window manager made reaches
        // the widget with its next configure event.
        if (window().windowHandle() && window().windowHandle()->geometry() != window().geometry())
            return false;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const std::optional<QRect> server =
                test::xWindowGeometry(qEnvironmentVariable("DISPLAY"), window().winId());
            const qreal scale = window().devicePixelRatioF();
            const QRect client = window().geometry();
            const QRect laidOut(QPoint(qRound(client.x() * scale), qRound(client.y() * scale)),
                                client.size() * scale);
            if (!server || *server != laidOut) return false;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return true;
    }

    QRect freeArea() const { return window().screen()->availableGeometry(); }

    // The window's frame, menus and toolbar inside its screen's free area,
    // and a minimum that fits there.
    void expectInsideItsScreen() {
        const QRect free = freeArea();
        const QRect frame = window().frameGeometry();
        EXPECT_TRUE(free.contains(frame))
            << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
            << " on " << free.width() << "x" << free.height();
        // What the window system shows is what the window lays out.
        EXPECT_EQ(window().windowHandle()->geometry(), window().geometry());
        QToolBar* toolbar = window().findChild<MainWindowToolbar*>();
        ASSERT_NE(toolbar, nullptr);
        for (QWidget* bar : {static_cast<QWidget*>(window().menuBar()), static_cast<QWidget*>(toolbar)}) {
            if (!bar->isVisible()) continue;
            const QRect global(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            EXPECT_TRUE(free.contains(global.topLeft())) << bar->metaObject()->className();
        }
        // A person can make it as small as the screen, and no layout asks for more.
        const QSize chrome = frame.size() - window().size();
        EXPECT_TRUE((window().minimumSize() + chrome).boundedTo(free.size()) ==
                    window().minimumSize() + chrome)
            << "minimum " << window().minimumWidth() << "x" << window().minimumHeight();
        EXPECT_LE(window().minimumSizeHint().width() + chrome.width(), free.width());
        EXPECT_LE(window().minimumSizeHint().height() + chrome.height(), free.height());
    }

    // The side panes, by their place in the split view.
    enum Pane { left = 0, right = 2 };
    bool flag(Pane pane) {
        MainWindowModel& model = window().model();
        return pane == left ? model.showsLeftSidebar() : model.showRightSidebar();
    }
    // The pane on screen, at least as wide as its minimum, the calendar beside it.
    bool shows(Pane pane) {
        MainSplitView* split = window().splitView();
        const int minimum = pane == left ? split->sidebarLimits().minimum : MainSplitView::kRightMinimumWidth;
        return flag(pane) && split->sizes().value(pane) >= minimum && split->widget(pane)->isVisible() &&
               split->sizes().value(1) > 0;
    }
    std::string describePanes() {
        MainSplitView* split = window().splitView();
        return "left " + std::to_string(split->sizes().value(0)) + ", calendar " +
               std::to_string(split->sizes().value(1)) + ", right " +
               std::to_string(split->sizes().value(2)) + " in a window " + std::to_string(window().width()) +
               " wide; flags " + std::to_string(flag(left)) + " " + std::to_string(flag(right));
    }
    // A key pressed in the calendar, as the user presses it there.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QApplication::setActiveWindow(&window());
        window().contentHost()->page()->setFocus();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
        QTest::keyClick(target, key, modifiers);
    }
    // The window `width` wide (what it takes of it), laid out.
    void resizeTo(int width) {
        width = std::max(width, window().minimumWidth());
        window().resize(width, window().height());
        ASSERT_TRUE(spinUntil([&] { return window().width() == width && settled(); }))
            << "asked for " << width << ": " << describePanes();
    }
    int widestWidth() const {
        return freeArea().width() - (window().frameGeometry().width() - window().width());
    }
};

// Day and Week open on the current hour, demo (on the demo's own clock) and
// signed out, on the platform's screen and, offscreen, on a 1366 x 768
// screen at scale 2 (683 x 384 points) and a 1600 x 1000 one: the hour is
// inside the hours the page shows, however small the page is when it
// first shows.
TEST_F(MainWindowScreenFit, TheWindowOpensItsDayAndWeekOnTheCurrentHour) {
    std::vector<std::optional<QRect>> screens{std::nullopt};
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        screens = {QRect(0, 0, 683, 384), QRect(0, 0, 1600, 1000)};
    for (const std::optional<QRect>& screen : screens)
        for (const bool demo : {false, true})
            for (const CalendarViewMode mode : {CalendarViewMode::day, CalendarViewMode::week}) {
                const std::string where =
                    std::string(demo ? "demo" : "signed out") +
                    (mode == CalendarViewMode::day ? ", Day" : ", Week") + " on " +
                    (screen ? std::to_string(screen->width()) + "x" + std::to_string(screen->height())
                            : std::string("the platform's screen"));
                SCOPED_TRACE(where);
                std::optional<test::ScreenGeometry> lent;
                if (screen) lent.emplace(*screen);
                // A profile of its own each time; the demo runs on its own
                // clock, whose day is today.
                defaults = UserDefaults::inMemory();
                clock =
                    std::make_shared<ManualClock>(demo ? DemoMode::referenceDate() : test::kWarsawMorning);
                const int hour = 9;  // 09:41 in the demo, 09:00 signed out (Warsaw)
                defaults->set(QStringLiteral("calendarViewMode"),
                              mode == CalendarViewMode::day ? QStringLiteral("day") : QStringLiteral("week"));
                ASSERT_NO_FATAL_FAILURE(open(demo));
                window().model().setViewMode(mode);
                const auto page = [&]() -> std::pair<QScrollArea*, WeekTimedGridView*> {
                    CalendarContentHost* host = window().contentHost();
                    if (DayView* day = host->dayView()) return {day->timelineScrollArea(), day->timedGrid()};
                    if (WeekView* week = host->weekView())
                        return {week->timelineScrollArea(), week->timedGrid()};
                    return {nullptr, nullptr};
                };
                // The hours the page shows once it is drawn, at rest.
                std::string shown;
                const auto showsTheHour = [&] {
                    const auto [area, grid] = page();
                    if (!area || !grid || !settled()) return false;
                    const double hourHeight = grid->data().inputs.hourHeight;
                    const int top = area->verticalScrollBar()->value();
                    const int bottom = top + area->viewport()->height();
                    shown = std::to_string(top / hourHeight) + " to " + std::to_string(bottom / hourHeight);
                    return hourHeight > 0 && area->viewport()->height() > 0 && top <= hour * hourHeight &&
                           (hour + 1) * hourHeight <= bottom;
                };
                EXPECT_TRUE(spinUntil(showsTheHour)) << "the page shows hours " << shown;
                release();
            }
}

// Screens in points: the platform's own, and offscreen, as at scale 2, a
// screen 1000 pixels high (1600 x 1000) and one of 1366 x 768 pixels (in
// real X11 windows the screen is the server's only).
TEST_F(MainWindowScreenFit, TheWindowOpensInsideItsScreenWithItsMenusAndToolbarOnIt) {
    const std::optional<QRect> screens[] = {std::nullopt, QRect(0, 0, 800, 500), QRect(0, 0, 683, 384)};
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    for (const std::optional<QRect>& screen : screens) {
        if (screen && !offscreen) continue;
        for (const bool demo : {false, true}) {
            SCOPED_TRACE(demo ? "demo run" : "profile without an account");
            SCOPED_TRACE(
                screen ? QStringLiteral("%1 x %2").arg(screen->width()).arg(screen->height()).toStdString()
                       : std::string("the platform's screen"));
            std::optional<test::ScreenGeometry> lent;
            if (screen) lent.emplace(*screen);
            open(demo);
            expectInsideItsScreen();
            release();
        }
    }
}

// A window narrowed below what the calendar and its open side panes need
// folds the right pane first, and narrower still the left one too, before
// the calendar gets narrower than its own minimum; as it widens again they
// come back at the widths they had. The person's show and hide choices stay
// as they were, in the window's model and in the profile. Offscreen on the
// platform's screen and on one 560 points wide; in real X11 windows on a
// 1600 x 1000 screen (MainWindowScreenFit.UnderXvfbAt1600x1000) and at scale
// 2 on 1366 x 768 pixels (MainWindowScreenFit.UnderXvfbAtScale2).
TEST_F(MainWindowScreenFit, ANarrowWindowFoldsItsSidePanesAndAWideOneBringsThemBack) {
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    // The platform's screen, then (offscreen only) one narrower than the
    // calendar's minimum beside the left pane.
    const std::optional<QRect> screens[] = {std::nullopt, QRect(0, 0, 560, 420)};
    for (const std::optional<QRect>& screen : screens) {
        if (screen && !offscreen) continue;
        SCOPED_TRACE(screen ? "a screen 560 points wide" : "the platform's screen");
        std::optional<test::ScreenGeometry> lent;
        if (screen) lent.emplace(*screen);
        defaults->set(QString::fromLatin1(MainWindowModel::kShowsLeftSidebarKey), true);
        defaults->set(QString::fromLatin1(MainWindowModel::kShowsRightSidebarKey), true);
        open(true);
        MainWindowModel& model = window().model();
        MainSplitView* split = window().splitView();
        ASSERT_NE(split, nullptr);
        // What the profile holds of the panes: their choices and dragged widths.
        const auto stored = [this] {
            QVariantMap kept;
            for (const char* key :
                 {MainWindowModel::kShowsLeftSidebarKey, MainWindowModel::kShowsRightSidebarKey,
                  MainSplitView::kLeftWidthKey, MainSplitView::kRightWidthKey})
                kept.insert(QString::fromLatin1(key), defaults->snapshot().value(QString::fromLatin1(key)));
            return kept;
        };
        const QVariantMap storedBefore = stored();
        const auto describe = [&] {
            return "left " + std::to_string(split->sizes().value(0)) + ", calendar " +
                   std::to_string(split->sizes().value(1)) + ", right " +
                   std::to_string(split->sizes().value(2)) + " in a window " +
                   std::to_string(window().width()) + " wide (minimum " +
                   std::to_string(window().minimumWidth()) + ")";
        };
        // The window at `asked` (what it takes of it), its panes open as the room holds them.
        const auto expectPanes = [&](int asked) {
            const int width = std::max(asked, window().minimumWidth());
            window().resize(width, window().height());
            ASSERT_TRUE(spinUntil([&] { return window().width() == width && split->width() == width; }))
                << "asked for " << width << ": " << describe();
            const int room = width - 2 * split->handleWidth();
            const int left = split->sidebarLimits().minimum;
            // The narrowest a week reads at: seven 56-point days beside the
            // 52-point hour gutter ("Code review" shows as "Code re…").
            const int calendar = 52 + 7 * 56;
            const bool leftOpen = left + calendar <= room;
            const bool rightOpen = left + calendar + MainSplitView::kRightMinimumWidth <= room;
            EXPECT_TRUE(spinUntil([&] {
                return split->isSidebarCollapsed() != leftOpen && split->isInspectorCollapsed() != rightOpen;
            })) << "expected the left pane "
                << (leftOpen ? "open" : "folded") << ", the right " << (rightOpen ? "open" : "folded") << ": "
                << describe();
            EXPECT_GE(split->sizes().value(1), std::min(calendar, room)) << describe();
            EXPECT_TRUE(model.showsLeftSidebar());
            EXPECT_TRUE(model.showRightSidebar());
        };
        // As wide as the screen lets it be, up to 1400.
        const int chrome = window().frameGeometry().width() - window().width();
        const int widest = std::min(1400, freeArea().width() - chrome);
        expectPanes(widest);
        const QList<int> wide = split->sizes();
        // As narrow as the window goes on this screen, then wide again: the
        // panes come back at the widths they had.
        expectPanes(window().minimumWidth());
        expectPanes(widest);
        EXPECT_EQ(split->sizes(), wide) << describe();
        expectPanes(window().minimumWidth());
        EXPECT_EQ(stored(), storedBefore);
        release();
    }
}

// A side pane the user asks for shows, in Day, Week and Month, whether the
// pane was hidden or folded for the window's width: the other pane folds,
// and where the calendar still lacks its room it gives way. Asked for by
// every command that shows a side pane or its content: the left by the
// calendars and invitations buttons, Ctrl+Alt+S and View > Toggle Left
// Sidebar; the right by its button, Ctrl+Alt+I and View > Toggle Right
// Sidebar, the search button, Ctrl+F, Edit > Find Events and "/", "?" and
// Help > Keyboard Shortcuts, a hidden widget turned on in View > Right
// Sidebar Widgets, and (with the inspector editor on) a click on an event or
// a task in the calendar, Return on the task the inspector shows, a new
// event, the focus-time plan's form and an invitation chosen in the
// invitations list. On a screen of 1366 x 768 pixels at scale 2 (offscreen
// lent as 683 x 384 points; in real X11 windows under
// MainWindowScreenFit.UnderXvfbAtScale2), at the width the window opens at
// and as wide as the screen lets it be; and on a 1600 x 1000 screen
// (MainWindowScreenFit.UnderXvfbAt1600x1000), where both have room.
TEST_F(MainWindowScreenFit, APaneTheUserAsksForShowsInEveryView) {
    std::optional<test::ScreenGeometry> lent;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) lent.emplace(QRect(0, 0, 683, 384));
    // Clicks and the focus plan's form go to the inspector.
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    open(true);
    // The application's keys ("?", "/"), as the running program has them.
    ShortcutKeyMonitor monitor(center);
    qApp->installEventFilter(&monitor);
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    MainWindowModel& model = window().model();
    MainSplitView* split = window().splitView();
    auto* toolbar = window().findChild<MainWindowToolbar*>();
    AppMainMenu* menu = window().mainMenu();
    ASSERT_TRUE(split && toolbar && menu);
    const auto setFlag = [&](Pane pane, bool shown) {
        pane == left ? model.setShowsLeftSidebar(shown) : model.setShowRightSidebar(shown);
    };
    const auto inspected = [&]() -> const InspectedItem* {
        const RightSidebarState& state = model.rightSidebar();
        return state.isInspecting() && state.content.item() ? &*state.content.item() : nullptr;
    };
    // What the user clicked last, and whether the inspector shows it.
    QString clicked;
    const auto inspects = [&] {
        const InspectedItem* item = inspected();
        if (!item) return false;
        if (const auto* event = std::get_if<InspectedEvent>(item)) return event->id() == clicked;
        if (const auto* task = std::get_if<InspectedTask>(item)) return task->taskID == clicked;
        return false;
    };
    // A still left click, a while after the one before (never a double click).
    qint64 time = 0;
    const auto send = [&](QWidget& view, QEvent::Type type, QPointF at, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, Qt::NoModifier);
        event.setTimestamp(quint64(time += 5000));
        QCoreApplication::sendEvent(&view, &event);
    };
    const auto click = [&](QWidget& view, QPointF at) {
        send(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    const auto sceneViews = [&]() -> std::vector<WeekSceneView*> {
        CalendarContentHost* host = window().contentHost();
        if (WeekView* week = host->weekView()) return {week->allDayRow(), week->timedGrid()};
        if (DayView* day = host->dayView()) return {day->allDayRow(), day->timedGrid()};
        return {};
    };
    // A click on the first item of the shown page that an event (a task:
    // `task`) draws.
    struct Item {
        QWidget* view;
        QPointF at;
        QString id;  // the event's, or the task's
    };
    const auto findItem = [&](bool task) -> std::optional<Item> {
        // The day page draws the hours it shows: those of a working morning.
        if (DayView* day = window().contentHost()->dayView()) {
            QScrollBar* hours = day->timelineScrollArea()->verticalScrollBar();
            const int morning = int(9 * day->timedGrid()->data().inputs.hourHeight);
            if (hours->value() != std::min(morning, hours->maximum())) hours->setValue(morning);
        }
        for (WeekSceneView* view : sceneViews())
            for (const GridElement& element : view->scene().elements) {
                const bool isTask = element.kind == GridElementKind::taskPill;
                const bool isEvent =
                    element.kind == GridElementKind::timedTile || element.kind == GridElementKind::allDayPill;
                if (task ? !isTask : !isEvent) continue;
                QPointF at = element.frame.center();
                if (!isTask) return Item{view, at, element.id};
                // Beside the pill's tick, which completes the task.
                if (WeekAllDayView::tickRect(element).contains(at)) at.setX(element.frame.right() - 3);
                return Item{view, at, element.id.mid(GridTaskInput::selectionID(QString()).size())};
            }
        auto* month = qobject_cast<MonthView*>(window().contentHost()->page());
        for (MonthWeekRowView* row : month ? month->grid()->rows().values() : QList<MonthWeekRowView*>{}) {
            if (!row->isVisible()) continue;
            for (int column = 0; column < row->refs().size(); ++column) {
                const MonthDayRefs& refs = row->refs()[column];
                std::optional<MonthTarget> target;
                if (task && !refs.taskChips.isEmpty()) {
                    target = MonthTarget::task(column, refs.taskChips.front().id, false);
                } else if (!task) {
                    for (const CalendarRenderEvent& event : refs.events)
                        if (!refs.focusTasks.contains(event.id) && row->target(event.id))
                            target = row->target(event.id);
                }
                if (const std::optional<QRectF> rect = target ? row->rect(*target) : std::nullopt)
                    return Item{row, rect->center(), target->id};
            }
        }
        return std::nullopt;
    };
    const auto clickItem = [&](bool task) {
        std::optional<Item> item;
        ASSERT_TRUE(spinUntil([&] { return (item = findItem(task)).has_value(); }))
            << "the page draws no " << (task ? "task" : "event");
        clicked = item->id;
        click(*item->view, item->at);
    };
    // A drag across a free evening of the selected day, focus time on.
    const auto planFocusTime = [&] {
        press(Qt::Key_F);
        ASSERT_TRUE(model.isFocusSelectionMode());
        std::vector<WeekSceneView*> views = sceneViews();
        ASSERT_FALSE(views.empty());
        auto* grid = static_cast<WeekTimedGridView*>(views.back());
        const WeekTimedGridData& data = grid->data();
        const GregorianCalendar calendar = GregorianCalendar::current();
        qsizetype index = -1;
        for (qsizetype i = 0; i < data.inputs.days.size(); ++i)
            if (calendar.isDateInSameDay(data.inputs.days[i].day, model.selectedDate())) index = i;
        ASSERT_GE(index, 0);
        const double column = (grid->width() - data.inputs.gutterWidth) / double(data.inputs.days.size());
        const double x = data.inputs.gutterWidth + (double(index) + 0.5) * column;
        const QPointF from(x, 19 * data.inputs.hourHeight + 1), to(x, 21 * data.inputs.hourHeight + 1);
        send(*grid, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(*grid, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(*grid, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(*grid, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(*grid, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    };
    const auto chooseInvitation = [&] {
        // The list loads while the application is in front (in X11 without
        // a window manager it is not until the window is activated).
        window().activateWindow();
        ASSERT_TRUE(spinUntil([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
        const int copy = toolbar->sidebarModeItem(0)->isVisible() ? 0 : 1;
        toolbar->sidebarModeSegment(copy, LeftSidebarMode::invitations)->click();
        ASSERT_TRUE(spinUntil([&] { return settled() && shows(left); }));
        InvitationsPane* invitations = window().invitationsPane();
        ASSERT_NE(invitations, nullptr);
        if (invitations->rows().isEmpty()) {
            // The list loads on the clock.
            const int loads = invitations->model().loadsApplied();
            clock->advance(InvitationsModel::kLoadDebounce);
            ASSERT_TRUE(spinUntil([&] { return invitations->model().loadsApplied() > loads; }))
                << "the invitations did not load";
            clock->advance(InvitationsModel::kFilterThrottle);
            QApplication::processEvents();
        }
        ASSERT_FALSE(invitations->rows().isEmpty()) << "no invitation to choose";
        auto* row = qobject_cast<InvitationRow*>(invitations->rows().front());
        ASSERT_NE(row, nullptr);
        clicked = row->event()->id();
        // A click on its title, which the row's main button holds.
        QLabel* title = row->titleLabel();
        click(*row->mainArea(), title->mapTo(row->mainArea(), QPointF(title->rect().center())));
    };
    // A widget of the right sidebar that View > Right Sidebar Widgets turns
    // on; hidden first where every one shows.
    const RightSidebarWidget widget = RightSidebarWidget::agenda;
    const auto widgetItem = [&] {
        return menu->action(QStringLiteral("widget.") + RightSidebarWidgets::rawValue(widget));
    };
    const auto searching = [](RightSidebarState& state) { state.openSearch(); };
    const auto unfolded = [](RightSidebarState& state) { state.isShortcutsExpanded = true; };
    const struct Way {
        const char* name;
        Pane pane;
        std::function<void()> ask;
        // What the pane shows for it (none: the pane itself).
        std::function<bool()> content;
        // Month plans no focus time (its focus key goes to Week).
        bool inMonth = true;
        // What the right sidebar holds before, out of sight (none: its
        // widgets, the shortcuts list folded); a toggle of it shows it.
        std::function<void(RightSidebarState&)> holds = {};
    } ways[] = {
        {"the calendars button", left,
         [&] {
             const int copy = toolbar->sidebarModeItem(0)->isVisible() ? 0 : 1;
             toolbar->sidebarModeSegment(copy, LeftSidebarMode::calendars)->click();
         },
         [&] { return model.sidebarMode() == LeftSidebarMode::calendars; }},
        {"the invitations button", left,
         [&] {
             const int copy = toolbar->sidebarModeItem(0)->isVisible() ? 0 : 1;
             toolbar->sidebarModeSegment(copy, LeftSidebarMode::invitations)->click();
         },
         [&] { return model.sidebarMode() == LeftSidebarMode::invitations; }},
        {"Ctrl+Alt+S", left, [&] { press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier); }, {}},
        {"View > Toggle Left Sidebar",
         left,
         [&] { menu->action(QStringLiteral("toggleLeftSidebar"))->trigger(); },
         {}},
        {"the right sidebar button",
         right,
         [&] {
             QAction* inspector = toolbar->findChild<QAction*>(QStringLiteral("orvu.toolbar.inspector"));
             ASSERT_NE(inspector, nullptr);
             inspector->trigger();
         },
         {}},
        {"Ctrl+Alt+I", right, [&] { press(Qt::Key_I, Qt::ControlModifier | Qt::AltModifier); }, {}},
        {"View > Toggle Right Sidebar",
         right,
         [&] { menu->action(QStringLiteral("toggleRightSidebar"))->trigger(); },
         {}},
        {"the search button", right,
         [&] {
             QAction* search = toolbar->findChild<QAction*>(QStringLiteral("orvu.toolbar.search"));
             ASSERT_NE(search, nullptr);
             search->trigger();
         },
         [&] { return model.rightSidebar().isSearching(); }, true, searching},
        {"Ctrl+F", right, [&] { press(Qt::Key_F, Qt::ControlModifier); },
         [&] { return model.rightSidebar().isSearching(); }, true, searching},
        {"Edit > Find Events", right, [&] { menu->action(QStringLiteral("findEvents"))->trigger(); },
         [&] { return model.rightSidebar().isSearching(); }, true, searching},
        {"/", right, [&] { press(Qt::Key_Slash); }, [&] { return model.rightSidebar().isSearching(); }, true,
         searching},
        {"?", right, [&] { press(Qt::Key_Question, Qt::ShiftModifier); },
         [&] { return model.rightSidebar().isShortcutsExpanded; }, true, unfolded},
        {"Help > Keyboard Shortcuts", right,
         [&] { menu->action(QStringLiteral("keyboardShortcuts"))->trigger(); },
         [&] { return model.rightSidebar().isShortcutsExpanded; }, true, unfolded},
        {"View > Right Sidebar Widgets", right,
         [&] {
             if (menu->currentSidebarLayout().isVisible(widget)) widgetItem()->trigger();
             widgetItem()->trigger();
         },
         [&] { return menu->currentSidebarLayout().isVisible(widget); }},
        {"a click on an event", right, [&] { clickItem(false); }, inspects},
        {"a click on a task", right, [&] { clickItem(true); }, inspects},
        {"the new event button", right,
         [&] {
             QAction* add = toolbar->findChild<QAction*>(QStringLiteral("orvu.toolbar.newEvent"));
             ASSERT_NE(add, nullptr);
             add->trigger();
         },
         [&] {
             const InspectedItem* item = inspected();
             return item && std::holds_alternative<InspectedDraft>(*item);
         }},
        {"Return on the task the inspector shows", right,
         [&] {
             // The task inspected, then its pane out of sight again.
             const bool folded = model.showRightSidebar();
             clickItem(true);
             ASSERT_TRUE(spinUntil([&] { return settled() && shows(right) && inspects(); }));
             if (folded)
                 press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
             else
                 model.setShowRightSidebar(false);
             ASSERT_TRUE(spinUntil([&] { return settled() && !shows(right); }));
             press(Qt::Key_Return);
         },
         [&] {
             const InspectedItem* item = inspected();
             const auto* task = item ? std::get_if<InspectedTask>(item) : nullptr;
             return task && task->taskID == clicked && task->focusTitleToken;
         },
         // Month keeps an event clicked before selected, and Return edits it.
         false},
        {"the focus plan's form", right, planFocusTime,
         [&] { return split->inspectorController()->focusForm() != nullptr; }, false},
        {"an invitation chosen", right, chooseInvitation, inspects},
    };
    // The day shown, where an invitation chosen moves it.
    const Date day = model.selectedDate();
    const int opened = window().width();
    const int chrome = window().frameGeometry().width() - window().width();
    const int widest = freeArea().width() - chrome;
    for (const CalendarViewMode mode :
         {CalendarViewMode::week, CalendarViewMode::day, CalendarViewMode::month}) {
        model.setViewMode(mode);
        for (const int width : {opened, widest}) {
            window().resize(width, window().height());
            ASSERT_TRUE(spinUntil([&] { return window().width() == width && settled(); }))
                << "width " << window().width();
            for (const Way& way : ways) {
                if (mode == CalendarViewMode::month && !way.inMonth) continue;
                // Hidden by the user; or open, then folded for the other one
                // the user opened after it, where the width holds one.
                for (const bool folded : {false, true}) {
                    SCOPED_TRACE(std::string(way.name) +
                                 (mode == CalendarViewMode::week  ? " in Week"
                                  : mode == CalendarViewMode::day ? " in Day"
                                                                  : " in Month") +
                                 " at " + std::to_string(width) +
                                 (folded ? ", the pane folded" : ", the pane hidden"));
                    model.setIsFocusSelectionMode(false);
                    model.setSelectedDate(day);
                    RightSidebarState holds;
                    if (way.holds) way.holds(holds);
                    model.setRightSidebar(holds);
                    model.setSidebarMode(LeftSidebarMode::calendars);
                    setFlag(way.pane, false);
                    if (folded) {
                        const Pane other = way.pane == left ? right : left;
                        setFlag(way.pane, true);
                        setFlag(other, false);
                        setFlag(other, true);
                        if (shows(way.pane)) continue;  // the width holds it
                    }
                    ASSERT_TRUE(spinUntil([&] { return settled(); }));
                    way.ask();
                    EXPECT_TRUE(
                        spinUntil([&] { return settled() && shows(way.pane); }, std::chrono::seconds(5)))
                        << describePanes();
                    if (way.content) {
                        EXPECT_TRUE(way.content()) << "what the pane shows";
                    }
                }
            }
        }
    }
    model.setIsFocusSelectionMode(false);
    release();
}

// What asks for a pane moves nothing else. On a window wide enough for
// both, a pane's content asked for (the inspector, the search, the
// shortcuts list, the invitations) leaves the other pane open at its width,
// and each toggle hides its own pane only. On a narrow one (1366 x 768 at
// scale 2), a pane the user closed stays closed, in the model and the
// profile, through what does not ask for it: the window narrowed and
// widened, every view, the other pane's toggles and modes, Escape; the pane
// the one asked for folded comes back once that one closes. Offscreen on
// lent screens; in real X11 windows on the server's screen
// (MainWindowScreenFit.UnderXvfbAtScale2, MainWindowScreenFit.UnderXvfbAt1600x1000).
TEST_F(MainWindowScreenFit, AskingForAPaneMovesNoOtherPane) {
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    const auto stored = [this](Pane pane) {
        return defaults->boolean(QString::fromLatin1(pane == left ? MainWindowModel::kShowsLeftSidebarKey
                                                                  : MainWindowModel::kShowsRightSidebarKey));
    };
    const auto toolbarAction = [this](const char* name) {
        auto* toolbar = window().findChild<MainWindowToolbar*>();
        return toolbar ? toolbar->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    };
    const auto sidebarButton = [this](LeftSidebarMode mode) {
        auto* toolbar = window().findChild<MainWindowToolbar*>();
        const int copy = toolbar->sidebarModeItem(0)->isVisible() ? 0 : 1;
        toolbar->sidebarModeSegment(copy, mode)->click();
    };
    const auto settles = [&](const std::function<bool()>& state) {
        return spinUntil([&] { return settled() && state(); }, std::chrono::seconds(5));
    };

    {
        SCOPED_TRACE("a window wide enough for both panes");
        std::optional<test::ScreenGeometry> lent;
        if (offscreen) lent.emplace(QRect(0, 0, 1600, 1000));
        defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
        open(true);
        EXPECT_TRUE(!offscreen || widestWidth() >= 1400) << "the lent screen holds both panes";
        if (widestWidth() >= 1400) {
            ShortcutKeyMonitor monitor(center);
            qApp->installEventFilter(&monitor);
            const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
            MainWindowModel& model = window().model();
            MainSplitView* split = window().splitView();
            ASSERT_NO_FATAL_FAILURE(resizeTo(widestWidth()));
            ASSERT_TRUE(settles([&] { return shows(left) && shows(right); })) << describePanes();
            const QList<int> both = split->sizes();
            const struct {
                const char* name;
                std::function<void()> ask;
                std::function<bool()> content;
            } asks[] = {
                {"?", [&] { press(Qt::Key_Question, Qt::ShiftModifier); },
                 [&] { return model.rightSidebar().isShortcutsExpanded; }},
                {"Ctrl+F", [&] { press(Qt::Key_F, Qt::ControlModifier); },
                 [&] { return model.rightSidebar().isSearching(); }},
                {"the new event button", [&] { toolbarAction("orvu.toolbar.newEvent")->trigger(); },
                 [&] { return model.rightSidebar().isInspecting(); }},
                {"the invitations button", [&] { sidebarButton(LeftSidebarMode::invitations); },
                 [&] { return model.sidebarMode() == LeftSidebarMode::invitations; }},
                {"the calendars button", [&] { sidebarButton(LeftSidebarMode::calendars); },
                 [&] { return model.sidebarMode() == LeftSidebarMode::calendars; }},
            };
            for (const auto& ask : asks) {
                SCOPED_TRACE(ask.name);
                model.setRightSidebar(RightSidebarState());
                ask.ask();
                EXPECT_TRUE(settles(ask.content)) << "what the pane shows";
                EXPECT_TRUE(settles([&] { return shows(left) && shows(right) && split->sizes() == both; }))
                    << describePanes();
            }
            model.setRightSidebar(RightSidebarState());
            // Each toggle hides its own pane, and shows it again; the other one stays.
            const struct {
                const char* name;
                Pane pane;
                std::function<void()> toggle;
            } toggles[] = {
                {"the right sidebar button", right,
                 [&] { toolbarAction("orvu.toolbar.inspector")->trigger(); }},
                {"Ctrl+Alt+I", right, [&] { press(Qt::Key_I, Qt::ControlModifier | Qt::AltModifier); }},
                {"Ctrl+Alt+S", left, [&] { press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier); }},
            };
            for (const auto& toggle : toggles) {
                SCOPED_TRACE(toggle.name);
                const Pane other = toggle.pane == left ? right : left;
                toggle.toggle();
                EXPECT_TRUE(settles([&] { return !flag(toggle.pane) && shows(other); })) << describePanes();
                EXPECT_EQ(split->sizes().value(toggle.pane), 0) << describePanes();
                EXPECT_EQ(stored(toggle.pane), false);
                toggle.toggle();
                EXPECT_TRUE(settles([&] { return shows(left) && shows(right) && split->sizes() == both; }))
                    << describePanes();
                EXPECT_EQ(stored(toggle.pane), true);
            }
        }
        release();
    }

    SCOPED_TRACE("a screen of 1366 x 768 pixels at scale 2");
    std::optional<test::ScreenGeometry> lent;
    if (offscreen) lent.emplace(QRect(0, 0, 683, 384));
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), false);
    defaults->set(QString::fromLatin1(MainWindowModel::kShowsLeftSidebarKey), true);
    defaults->set(QString::fromLatin1(MainWindowModel::kShowsRightSidebarKey), true);
    open(true);
    ShortcutKeyMonitor monitor(center);
    qApp->installEventFilter(&monitor);
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    MainWindowModel& model = window().model();
    const int opened = window().width();
    // The right pane asked for, then closed by its button: the left one,
    // folded for it where the width holds one, comes back.
    QAction* rightButton = toolbarAction("orvu.toolbar.inspector");
    ASSERT_NE(rightButton, nullptr);
    if (!shows(right)) rightButton->trigger();
    ASSERT_TRUE(settles([&] { return shows(right); })) << describePanes();
    rightButton->trigger();
    EXPECT_TRUE(settles([&] { return !flag(right) && shows(left); })) << describePanes();
    // What does not ask for a pane leaves a closed one closed.
    const auto staysClosed = [&](Pane pane, const char* after) {
        SCOPED_TRACE(after);
        ASSERT_TRUE(spinUntil([&] { return settled(); }));
        EXPECT_FALSE(flag(pane)) << describePanes();
        EXPECT_EQ(window().splitView()->sizes().value(pane), 0) << describePanes();
        EXPECT_EQ(stored(pane), false);
    };
    const auto leaveClosed = [&](Pane closed) {
        staysClosed(closed, "closed");
        ASSERT_NO_FATAL_FAILURE(resizeTo(window().minimumWidth()));
        staysClosed(closed, "the window at its narrowest");
        ASSERT_NO_FATAL_FAILURE(resizeTo(widestWidth()));
        staysClosed(closed, "the window as wide as the screen");
        ASSERT_NO_FATAL_FAILURE(resizeTo(opened));
        for (const CalendarViewMode mode :
             {CalendarViewMode::day, CalendarViewMode::month, CalendarViewMode::week}) {
            model.setViewMode(mode);
            staysClosed(closed, "another view");
        }
        press(Qt::Key_Escape);
        staysClosed(closed, "Escape");
    };
    ASSERT_NO_FATAL_FAILURE(leaveClosed(right));
    sidebarButton(LeftSidebarMode::invitations);
    EXPECT_TRUE(settles([&] { return shows(left); })) << describePanes();
    staysClosed(right, "the invitations button");
    sidebarButton(LeftSidebarMode::calendars);
    staysClosed(right, "the calendars button");
    press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(settles([&] { return !flag(left); })) << describePanes();
    staysClosed(right, "the left pane closed");
    // The left pane closed by the user stays closed while the right one is
    // asked for and closed again.
    ASSERT_NO_FATAL_FAILURE(leaveClosed(left));
    press(Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(settles([&] { return shows(right); })) << describePanes();
    staysClosed(left, "the right pane asked for");
    press(Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(settles([&] { return !flag(right); })) << describePanes();
    staysClosed(left, "the right pane closed");
    release();
}

// The side panes asked for on a screen of 1366 x 768 pixels at scale 2
// (683 x 384 points), light: the right sidebar in Week, the calendars
// beside the calendar in Day, then the shortcuts list Help asks for there;
// the @2x image is that screen as a person sees it.
TEST_F(MainWindowScreenFit, AskedPaneAtScaleTwoScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("panes-at-scale-2"));
    const QRect screen(0, 0, 683, 384);
    const test::ScreenGeometry small(screen);
    // On the demo's own clock, as a demo run has it: its day is today, and
    // Day and Week open on its morning.
    clock = std::make_shared<ManualClock>(DemoMode::referenceDate());
    open(true);
    MainWindowModel& model = window().model();
    auto* toolbar = window().findChild<MainWindowToolbar*>();
    ASSERT_NE(toolbar, nullptr);
    const auto shoot = [&](const QString& name) {
        // The view at rest: the demo's events read, its tasks drawn in the
        // all-day row, the toolbar showing the view.
        const auto tasksDrawn = [&] {
            CalendarContentHost* host = window().contentHost();
            WeekSceneView* row = host->weekView()  ? host->weekView()->allDayRow()
                                 : host->dayView() ? host->dayView()->allDayRow()
                                                   : nullptr;
            if (!row) return false;
            for (const GridElement& element : row->scene().elements)
                if (element.kind == GridElementKind::taskPill) return true;
            return false;
        };
        ASSERT_TRUE(spinUntil([&] {
            const CalendarContentHost* host = window().contentHost();
            return host && host->data() && !host->data()->events.empty() && tasksDrawn() &&
                   toolbar->viewModeSegment(model.viewMode())->isChecked() && settled();
        })) << "the view did not come to rest";
        const QString failed = test::saveScreenAtScales(screen, {&window()}, shots, name);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    };
    model.setViewMode(CalendarViewMode::week);
    model.setShowRightSidebar(false);
    QAction* inspector = toolbar->findChild<QAction*>(QStringLiteral("orvu.toolbar.inspector"));
    ASSERT_NE(inspector, nullptr);
    inspector->trigger();
    shoot(QStringLiteral("week-right-sidebar-asked-1366x768-at-scale-2"));
    model.setViewMode(CalendarViewMode::day);
    model.setShowsLeftSidebar(false);
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    shoot(QStringLiteral("day-calendars-asked-1366x768-at-scale-2"));
    // The right pane folded beside the calendars, then asked for by Help >
    // Keyboard Shortcuts: the list shows unfolded, the calendars fold.
    QAction* shortcuts = window().mainMenu()->action(QStringLiteral("keyboardShortcuts"));
    ASSERT_NE(shortcuts, nullptr);
    shortcuts->trigger();
    EXPECT_TRUE(spinUntil([&] {
        const auto* widgets = qobject_cast<RightSidebarWidgetsView*>(
            window().splitView()->inspectorController()->widgetsView());
        return widgets && widgets->isVisible() && widgets->isExpanded() && !widgets->isTransitioning();
    })) << "the list shows unfolded";
    shoot(QStringLiteral("day-shortcuts-asked-1366x768-at-scale-2"));
    release();
}

// A screen of 1366 x 768 pixels at scale 2 (683 x 384 points), drawn at
// both scales: the @2x image is that screen as a person sees it.
TEST_F(MainWindowScreenFit, SmallScreenAtScaleTwoScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("window-fit"));
    const QRect screen(0, 0, 683, 384);
    const test::ScreenGeometry small(screen);
    for (const char* appearance : {"Light", "Dark"}) {
        open(false, QString::fromLatin1(appearance));
        const QString failed = test::saveScreenAtScales(screen, {&window()}, shots,
                                                        QStringLiteral("main-window-1366x768-at-scale-2-%1")
                                                            .arg(QString::fromLatin1(appearance).toLower()));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        release();
    }
}

// The demo window on a 1600 x 1000 screen narrowed to its minimum width,
// drawn at both scales, light and dark: the calendar beside the calendar
// list, the right sidebar folded.
TEST_F(MainWindowScreenFit, NarrowWindowScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("narrow-window"));
    std::optional<test::ScreenGeometry> lent;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) lent.emplace(QRect(0, 0, 1600, 1000));
    for (const char* appearance : {"Light", "Dark"}) {
        defaults->set(QString::fromLatin1(MainWindowModel::kShowsLeftSidebarKey), true);
        defaults->set(QString::fromLatin1(MainWindowModel::kShowsRightSidebarKey), true);
        open(true, QString::fromLatin1(appearance));
        const int narrowest = window().minimumWidth();
        window().resize(narrowest, window().height());
        // The demo week read and drawn at that width.
        ASSERT_TRUE(spinUntil([&] {
            const CalendarContentHost* host = window().contentHost();
            return window().width() == narrowest && host && host->data() && !host->data()->events.empty() &&
                   settled();
        }));
        const QString failed = test::saveAtScales(window(), shots,
                                                  QStringLiteral("demo-window-%1-wide-%2")
                                                      .arg(narrowest)
                                                      .arg(QString::fromLatin1(appearance).toLower()));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        release();
    }
}

}  // namespace
}  // namespace orvu
