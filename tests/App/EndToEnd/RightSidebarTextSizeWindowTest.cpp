// The right sidebar's widgets in the demo window as the application opens
// it on a 1600 x 1000 screen (and a 1366 x 768 one), through View > Text
// Size: every step Bigger
// to the largest size, every step Smaller to the smallest, then Default
// Size. At each size the agenda, the tasks and the focus timer show their
// rows (no widget falls back to a one-line row: the timer keeps its
// header, length picker and start button), drawn inside their
// slots, the task list with its "Add a task" field; when the three need
// more height than the sidebar has, the stack scrolls. The screenshots
// (light and dark, at scales 1 and 2) show the sidebar at the default, the
// large and the largest size (that one also scrolled to its end):
//   scripts/screenshots 'RightSidebarTextSize*'   (docs/screenshots/text-size-widgets/)
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

#include "App/AppComposition.h"
#include "App/EndToEnd/SidebarDrawing.h"
#include "App/EndToEnd/WarsawMorningWindow.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaWidget.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroWidgetView.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskAddRow.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"

namespace orvu {
namespace {

using test::spinUntil;
constexpr auto kAgenda = RightSidebarWidget::agenda;
constexpr auto kTasks = RightSidebarWidget::tasks;
constexpr auto kFocus = RightSidebarWidget::pomodoro;

class RightSidebarTextSize : public test::WarsawMorningWindow {
protected:
    void SetUp() override {
        WarsawMorningWindow::SetUp();
        // The demo's own morning, as a demo run shows it.
        clock = std::make_shared<ManualClock>(CalendarDemoFixtures::demoAnchor());
        lendScreen(QSize(1600, 1000));
    }
    // Offscreen the platform's screen is 800 x 800: a screen of `size` is
    // lent to it (under X11 the server's is used).
    void lendScreen(QSize size) {
        screen.reset();
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            screen.emplace(QRect(QPoint(0, 0), size));
    }
    void TearDown() override {
        release();
        timer.reset();
        log.reset();
        screen.reset();
        WarsawMorningWindow::TearDown();
    }

    // The demo run's window with the focus timer, light or dark.
    void open(ColorScheme scheme = ColorScheme::light) {
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        defaults->set(QStringLiteral("appearanceMode"),
                      scheme == ColorScheme::dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
        PomodoroService::Environment timerEnvironment;
        timerEnvironment.clock = clock;
        timerEnvironment.defaults = defaults;
        timerEnvironment.center = &center;
        log = std::make_unique<FocusSessionLog>(defaults, clock);
        timer = std::make_unique<PomodoroService>(timerEnvironment, *log);
        pomodoro = timer.get();
        focusLog = log.get();
        demoMode = true;
        fitsWindowsToScreen = true;
        compose(test::demoContainer(clock), test::signedOutDemoStartup(clock, defaults));
        ASSERT_TRUE(spinUntil([this] { return scene->window() && window().isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window().windowHandle()));
        // The widgets have read the demo day.
        ASSERT_TRUE(spinUntil([this] {
            return tasks() && agenda() && focus() && !agenda()->model().today.timed.empty() &&
                   !tasks()->shownRows().isEmpty();
        }));
    }

    RightSidebarWidgetsView* widgets() const {
        return qobject_cast<RightSidebarWidgetsView*>(
            window().splitView()->inspectorController()->widgetsView());
    }
    template <typename View>
    View* content(RightSidebarWidget widget) const {
        RightSidebarWidgetsView* view = widgets();
        WidgetSlotView* slot = view ? view->stack()->slotFor(widget) : nullptr;
        return slot ? qobject_cast<View*>(slot->content()) : nullptr;
    }
    TasksWidget* tasks() const { return content<TasksWidget>(kTasks); }
    AgendaWidget* agenda() const { return content<AgendaWidget>(kAgenda); }
    PomodoroWidgetView* focus() const { return content<PomodoroWidgetView>(kFocus); }

    // The View menu's item, brought up to date as opening the menu does, then chosen.
    void choose(const char* item) {
        AppMainMenu* menu = window().mainMenu();
        menu->validateAll();
        QAction* action = menu->action(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }

    // Every widget has its new text size, and the sidebar has shown what
    // its layouts took in for it and laid it out.
    void waitForTextScale(AppTextScale scale) {
        QWidget* pane = window().splitView()->inspectorController();
        ASSERT_TRUE(spinUntil([&] {
            return tasks() && agenda() && focus() && tasks()->theme().typography.textScale == scale &&
                   agenda()->theme().typography.textScale == scale &&
                   focus()->theme().typography.textScale == scale &&
                   test::widgetsWaitingToShow(*pane).isEmpty();
        })) << AppTextScales::rawValue(scale).toStdString()
            << ", waiting to show: " << test::widgetsWaitingToShow(*pane).join(u", ").toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // Each widget shows its rows, inside its slot: the tasks' rows and the
    // add field drawn, the agenda in its medium or large layout, the timer
    // above its one-line row.
    void expectRowsShown(const std::string& when) {
        RightSidebarWidgetStackView* stack = widgets()->stack();
        TasksWidget* list = tasks();
        EXPECT_NE(list->layout(), TasksWidget::Layout::summary)
            << when << ": the tasks show only \"" << list->summaryLabel()->text().toStdString()
            << "\" in a slot " << stack->slotFor(kTasks)->height() << " high";
        EXPECT_NE(agenda()->layoutKind(), AgendaLayoutKind::collapsed)
            << when << ": the agenda is one line in a slot " << stack->slotFor(kAgenda)->height() << " high";
        // The timer keeps its header, its length picker and its start
        // button: neither one-line row (small or collapsed).
        const PomodoroSizeClass timer = focus()->timerView()->timerLayout()->currentSizeClass();
        EXPECT_TRUE(timer == PomodoroSizeClass::large || timer == PomodoroSizeClass::medium)
            << when << ": the timer is one line in a slot " << stack->slotFor(kFocus)->height() << " high";

        WidgetSlotView* slot = stack->slotFor(kTasks);
        // Where the stack scrolls, the task list is scrolled into view first,
        // as the wheel would.
        if (auto* bar = stack->findChild<QScrollBar*>();
            bar && slot->geometry().bottom() >= stack->height()) {
            bar->setValue(bar->value() + slot->geometry().bottom() + 1 - stack->height());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
        const QImage drawn = slot->grab().toImage();
        QList<QWidget*> rows;
        for (TaskRowView* row : list->shownRows()) rows.append(row);
        EXPECT_FALSE(rows.isEmpty()) << when;
        rows.append(list->addRow()->field());
        for (QWidget* row : rows) {
            const QRect inSlot(row->mapTo(slot, QPoint(0, 0)), row->size());
            EXPECT_TRUE(row->isVisible()) << when << ": " << row->objectName().toStdString();
            EXPECT_TRUE(slot->rect().contains(inSlot))
                << when << ": " << row->objectName().toStdString() << " at " << inSlot.y() << ".."
                << inSlot.bottom() << " in a slot " << slot->height() << " high";
            EXPECT_TRUE(test::showsPixels(drawn, *slot, *row))
                << when << ": " << row->objectName().toStdString();
        }
        // What the three need beyond the sidebar's height scrolls: the
        // scroll bar reaches the last slot's bottom inset.
        int content = 0;
        for (const RightSidebarWidget widget : {kAgenda, kTasks, kFocus})
            content = std::max(content, stack->slotFor(widget)->geometry().bottom() + 1);
        auto* bar = stack->findChild<QScrollBar*>();
        const int overflow =
            content + int(WidgetStackGeometry::kBottomInset) + (bar ? bar->value() : 0) - stack->height();
        if (overflow > 0) {
            ASSERT_NE(bar, nullptr) << when << ": the slots end " << overflow << " below the sidebar";
            EXPECT_TRUE(bar->isVisible()) << when;
            EXPECT_EQ(bar->maximum(), overflow) << when;
        } else {
            EXPECT_TRUE(!bar || !bar->isVisible()) << when;
        }
    }

    // The window opened, then View > Text Size: Bigger up to the largest
    // size, Smaller down to the smallest, Default Size; the rows checked at each.
    void walkTextSizes() {
        open();
        if (HasFatalFailure()) return;
        expectRowsShown("at the default size");
        const auto& scales = AppTextScales::allCases;
        const auto standard = std::find(scales.begin(), scales.end(), AppTextScale::standard);
        // Bigger up to the largest size, Smaller down to the smallest, Default Size.
        struct Step {
            const char* item;
            AppTextScale scale;
        };
        std::vector<Step> steps;
        for (auto it = standard + 1; it != scales.end(); ++it) steps.push_back({"biggerText", *it});
        for (auto it = scales.end() - 1; it != scales.begin(); --it)
            steps.push_back({"smallerText", *(it - 1)});
        steps.push_back({"defaultTextSize", AppTextScale::standard});
        for (const Step& step : steps) {
            choose(step.item);
            waitForTextScale(step.scale);
            expectRowsShown(std::string(step.item) + " to " +
                            AppTextScales::rawValue(step.scale).toStdString());
        }
    }

    std::optional<test::ScreenGeometry> screen;
    std::unique_ptr<FocusSessionLog> log;
    std::unique_ptr<PomodoroService> timer;
};

// On a 1600 x 1000 screen and on a 1366 x 768 one.
TEST_F(RightSidebarTextSize, EveryWidgetKeepsItsRowsAtEveryTextSizeAndAfterEveryStepBack) {
    for (const QSize size : {QSize(1600, 1000), QSize(1366, 768)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        lendScreen(size);
        walkTextSizes();
        release();
        timer.reset();
    }
}

// The sidebar at the default size, after Bigger twice and at the largest
// size (also scrolled to its end), light and dark.
TEST_F(RightSidebarTextSize, Screenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("text-size-widgets"));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        open(scheme);
        const QString look = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        struct Shot {
            std::vector<const char*> items;
            AppTextScale scale;
            const char* name;
        };
        const Shot shotsInOrder[] = {
            {{}, AppTextScale::standard, "default"},
            {{"biggerText", "biggerText"}, AppTextScale::large, "bigger-twice"},
            {{"biggerText", "biggerText"}, AppTextScale::huge, "largest"},
            {{"smallerText"}, AppTextScale::extraLarge, "largest-one-step-back"},
        };
        for (const Shot& shot : shotsInOrder) {
            for (const char* item : shot.items) {
                choose(item);
                if (HasFatalFailure()) return;
            }
            waitForTextScale(shot.scale);
            const QString failed =
                test::saveAtScales(*window().splitView()->inspectorController(), shots,
                                   QStringLiteral("sidebar-%1-%2").arg(QString::fromLatin1(shot.name), look));
            EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
            // At the largest size the stack scrolls: its end, the focus timer whole.
            auto* bar = widgets()->stack()->findChild<QScrollBar*>();
            if (shot.scale != AppTextScale::huge || !bar || bar->maximum() == 0) continue;
            bar->setValue(bar->maximum());
            QApplication::processEvents();
            const QString end = test::saveAtScales(*window().splitView()->inspectorController(), shots,
                                                   QStringLiteral("sidebar-%1-scrolled-to-the-end-%2")
                                                       .arg(QString::fromLatin1(shot.name), look));
            EXPECT_TRUE(end.isEmpty()) << end.toStdString();
            bar->setValue(0);
            QApplication::processEvents();
        }
        release();
        timer.reset();
    }
}

}  // namespace
}  // namespace orvu
