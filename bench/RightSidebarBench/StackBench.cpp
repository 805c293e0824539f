// The widget stack under the pointer and the right pane's switch between the
// widgets and the search, offscreen.
//
// BM_StackDragEvent: one mouse move of a divider drag (the stack's share
//   arithmetic and the three frames it sets), against
// BM_StackDragBaseline: the same three setGeometry calls alone.
// BM_SidebarSwitch: the pane from the widgets to the search and back, each
//   content built and painted once, over an empty store.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <memory>

#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarDividerView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetStackView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetPlaceholderView.h"

namespace orvu {
namespace {

using Entry = RightSidebarLayout::Entry;

// The layout both fixtures start from. Agenda and tasks are the entries flagged true, and the
// stack benchmarks depend on it: they take the divider at index 0 and the slots of these two
// widgets.
std::shared_ptr<UserDefaults> twoWidgetDefaults() {
    auto defaults = UserDefaults::inMemory();
    defaults->set(QString::fromLatin1(RightSidebarLayout::storageKey),
                  RightSidebarLayout({Entry(RightSidebarWidget::agenda, true, 1),
                                      Entry(RightSidebarWidget::tasks, true, 1),
                                      Entry(RightSidebarWidget::pomodoro, false, 1)})
                      .rawValue());
    return defaults;
}

// The setting is declared before the view because members are destroyed in reverse order: the view
// holds a raw pointer to it and must go first.
struct Stack {
    StoredReduceMotionSetting reduceMotion{true};
    std::unique_ptr<RightSidebarWidgetStackView> view;

    Stack() {
        RightSidebarWidgetStackView::Dependencies deps;
        deps.defaults = twoWidgetDefaults();
        deps.reduceMotion = &reduceMotion;
        deps.makeWidget = &WidgetPlaceholderView::make;
        view = std::make_unique<RightSidebarWidgetStackView>(std::move(deps));
        // This size belongs with the literal frames in BM_StackDragBaseline, whose heights run to
        // 12 + 332 + 16 + 332 = 692 of the 700. Change one and the other must follow, or the two
        // benchmarks set different frames.
        view->resize(300, 700);
        view->setEnvironment(RightSidebarEnvironment{});
        view->show();
        QCoreApplication::processEvents();
    }
};

// `y` is in the stack's coordinates and is mapped anew for each event, since the divider may have
// moved after the last one. With its top at 344, y = 391 is 47 in the divider; with the top at
// 384, y = 311 is -73. mapFrom needs the divider to be a descendant of the stack.
void moveTo(QWidget& divider, QWidget& stack, double y) {
    const QPointF local = divider.mapFrom(&stack, QPointF(40, y));
    QMouseEvent event(QEvent::MouseMove, local, local, divider.mapToGlobal(local), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Delivered directly, not queued: the handler has run when this returns, so its work falls
    // inside the timed loop and the event can be a local.
    QApplication::sendEvent(&divider, &event);
}

void BM_StackDragEvent(benchmark::State& state) {
    Stack stack;
    RightSidebarDividerView* divider = stack.view->dividers().at(0);
    // Read once, before the first move; targets taken from the live geometry would drift with the
    // divider.
    const double centre = divider->geometry().center().y();
    int step = 0;
    for (auto _ : state) {
        // Alternating pointer positions, so every event moves the three frames.
        moveTo(*divider, *stack.view, centre + ((++step & 1) ? 40 : -40));
    }
}
BENCHMARK(BM_StackDragEvent);

void BM_StackDragBaseline(benchmark::State& state) {
    Stack stack;
    QWidget* upper = stack.view->slotFor(RightSidebarWidget::agenda);
    QWidget* lower = stack.view->slotFor(RightSidebarWidget::tasks);
    RightSidebarDividerView* divider = stack.view->dividers().at(0);
    int step = 0;
    for (auto _ : state) {
        const int offset = (++step & 1) ? 40 : -40;
        // The frames the drag events set: 664 points shared around the divider.
        upper->setGeometry(3, 12, 283, 332 + offset);
        // With offset 40 the upper frame ends at 12 + 372 = 384, the divider takes 384 to 400 and
        // the lower frame runs from 400 to 692, so the three still meet and the total stays fixed.
        divider->setGeometry(3, 344 + offset, 283, 16);
        lower->setGeometry(3, 360 + offset, 283, 332 - offset);
    }
}
BENCHMARK(BM_StackDragBaseline);

// Teardown runs against the declaration order: the controller goes first, while the things it was
// given still exist, and the temporary directory goes last, after the container whose store file
// lies in it.
struct Pane {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = twoWidgetDefaults();
    NotificationCenter center;
    StoredReduceMotionSetting reduceMotion{true};
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<RightPaneController> pane;

    Pane() {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath(QStringLiteral("pane.store"))),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        model = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{defaults, clock, false});
        RightSidebarPanes panes;
        RightSidebarWidgetsView::Dependencies widgets;
        widgets.center = &center;
        widgets.stack.defaults = defaults;
        widgets.stack.reduceMotion = &reduceMotion;
        widgets.stack.makeWidget = &WidgetPlaceholderView::make;
        installWidgetsPane(panes, std::move(widgets));
        auto context = std::shared_ptr<ModelContext>(container->makeContext());
        // The builder captures `this` and reads the members when it is called, so a Pane must stay
        // where it was constructed. The one context made above is shared by the environments it
        // builds.
        panes.search = searchPaneBuilder(
            [this, context] {
                SearchPaneView::Environment search;
                search.container = container;
                search.modelContext = context;
                search.clock = clock;
                search.defaults = defaults;
                search.notifications = &center;
                return search;
            },
            {});
        pane = std::make_unique<RightPaneController>(*model, *defaults, std::move(panes));
        pane->resize(320, 800);
        pane->show();
        QCoreApplication::processEvents();
    }
};

void BM_SidebarSwitch(benchmark::State& state) {
    Pane pane;
    for (auto _ : state) {
        pane.model->updateRightSidebar([](RightSidebarState& s) { s.openSearch(); });
        // repaint paints at once; update would leave the painting to the event loop, outside the
        // timing.
        pane.pane->repaint();
        pane.model->updateRightSidebar([](RightSidebarState& s) { s.closeSearch(); });
        pane.pane->repaint();
        // Events queued by the switches are handled with the timer stopped: they do not pile up
        // over the iterations, and their cost is not part of the result.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SidebarSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
