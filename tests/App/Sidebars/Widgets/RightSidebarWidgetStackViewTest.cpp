// The widget stack over a real preference store and a real repository's undo
// manager: frames, divider drags, reorders, the header menu, the accessible
// actions, following the preference and the empty state.
#include <gtest/gtest.h>

#include <QtCore/QPropertyAnimation>
#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/RepositoryTest.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "WidgetStackTestSupport.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarDividerView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarEmptyStateView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetStackView.h"

namespace orvu {
namespace {

using Entry = RightSidebarLayout::Entry;
using test::layoutOf;
using test::RecordingWidget;
using test::sendMouse;
constexpr auto kAgenda = RightSidebarWidget::agenda;
constexpr auto kTasks = RightSidebarWidget::tasks;
constexpr auto kFocus = RightSidebarWidget::pomodoro;
const QString kKey = QString::fromLatin1(RightSidebarLayout::storageKey);

// Fixture that joins an in-memory preference store, a repository with its undo manager and the
// stack under test. A test stores a layout first and then calls `makeStack`, so the stack starts
// from that layout; later calls to `store` act as writes from outside.
class WidgetStackTest : public test::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // Ownership moves out of the base fixture, whose `repository` is empty from here on. Tests
        // reach the repository through `shared`.
        shared = std::shared_ptr<CalendarRepository>(std::move(repository));
        actions.setRepository(shared);
        environment.actions = &actions;
    }
    void TearDown() override {
        // Teardown runs from user to owner. The stack goes first because its environment points at
        // `actions`, then the handler lets go of the repository, and `shared` is dropped before
        // the base fixture cleans up.
        stack.reset();
        actions.setRepository(nullptr);
        shared.reset();
        RepositoryTest::TearDown();
    }

    void store(const RightSidebarLayout& layout) { prefs->set(kKey, layout.rawValue()); }
    // A missing key reads as an empty string, so this cannot tell "never written" from "written
    // empty".
    QString stored() const { return prefs->string(kKey).value_or(QString()); }
    UndoManager& undo() { return shared->undoManager(); }

    // The default height of 300 is what most frame numbers below are worked out from; tests with
    // three visible widgets pass 332.
    void makeStack(QSize size = QSize(280, 300)) {
        RightSidebarWidgetStackView::Dependencies deps;
        deps.defaults = prefs;
        deps.reduceMotion = &reduceMotion;
        // Stands in for the real widget factory. The newest view for each widget is remembered in
        // `made`, so tests can inspect the environments and presses it received.
        deps.makeWidget = [this](RightSidebarWidget widget, QWidget* parent) -> QWidget* {
            auto* view = new RecordingWidget(parent);
            made[widget] = view;
            return view;
        };
        deps.openSettings = [this] { ++settingsOpened; };
        stack = std::make_unique<RightSidebarWidgetStackView>(std::move(deps));
        QObject::connect(stack.get(), &RightSidebarWidgetStackView::slotsRebuilt, [this] { ++rebuilds; });
        stack->resize(size);
        stack->setEnvironment(environment);
        stack->show();
        // Reset last, so that building, sizing and showing the stack do not count and tests see
        // just the rebuilds they cause.
        rebuilds = 0;
    }

    // Needs a visible widget: `slotFor` returns null for a hidden one, and this dereferences it.
    QRect frameOf(RightSidebarWidget widget) const { return stack->slotFor(widget)->geometry(); }
    // Reads the weights from the stack's current layout, not from the preference text, and skips
    // hidden entries. The result therefore lines up with the slots from top to bottom.
    std::vector<double> storedWeights() const {
        std::vector<double> weights;
        for (const Entry& entry : stack->layoutValue().entries())
            if (entry.isVisible()) weights.push_back(entry.heightWeight());
        return weights;
    }
    QWidget* bandOf(RightSidebarWidget widget) const {
        return stack->slotFor(widget)->findChild<QWidget*>(QStringLiteral("widgetSlotHeaderBand"));
    }
    // A drag of `widget`'s header band from `from` to `to`, in the stack's coordinates.
    void dragHeader(RightSidebarWidget widget, double fromY, double toY) {
        QWidget* band = bandOf(widget);
        // Mapped afresh for every event, because the band travels with its slot during a drag. A
        // local point computed once would drift away from the intended stack position.
        const auto local = [&](double y) { return band->mapFrom(stack.get(), QPointF(40, y)); };
        sendMouse(*band, QEvent::MouseButtonPress, local(fromY));
        // Moves in steps of 10 and then exactly to `toY`, as a real pointer would. The button
        // stays down, so a test can look at the state in mid-drag before calling `releaseHeader`.
        for (double y = fromY + 10; y < toY; y += 10) sendMouse(*band, QEvent::MouseMove, local(y));
        sendMouse(*band, QEvent::MouseMove, local(toY));
    }
    void releaseHeader(RightSidebarWidget widget, double atY) {
        QWidget* band = bandOf(widget);
        sendMouse(*band, QEvent::MouseButtonRelease, band->mapFrom(stack.get(), QPointF(40, atY)));
    }
    void dragDivider(double fromY, double toY) {
        // Drags the topmost divider and leaves it pressed until `releaseDivider`. `at` throws if
        // the layout has fewer than two visible widgets and so no divider.
        RightSidebarDividerView* divider = stack->dividers().at(0);
        const auto local = [&](double y) { return divider->mapFrom(stack.get(), QPointF(40, y)); };
        sendMouse(*divider, QEvent::MouseButtonPress, local(fromY));
        sendMouse(*divider, QEvent::MouseMove, local(toY));
    }
    void releaseDivider(double atY) {
        RightSidebarDividerView* divider = stack->dividers().at(0);
        sendMouse(*divider, QEvent::MouseButtonRelease, divider->mapFrom(stack.get(), QPointF(40, atY)));
    }

    std::shared_ptr<UserDefaults> prefs = UserDefaults::inMemory();
    std::shared_ptr<CalendarRepository> shared;
    EventActionHandler actions;
    RightSidebarEnvironment environment;
    // Reduced motion is on by default, so frames can be checked right after a change. The glide
    // test switches it off.
    StoredReduceMotionSetting reduceMotion{true};
    std::unique_ptr<RightSidebarWidgetStackView> stack;
    // Guarded pointers that do not own the views: an entry turns null once its view is destroyed.
    std::map<RightSidebarWidget, QPointer<RecordingWidget>> made;
    int rebuilds = 0;
    int settingsOpened = 0;
};

TEST_F(WidgetStackTest, TwoEqualWidgetsInThreeHundredPointsGetSlotsOf132) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    makeStack();
    // Of the 300 points, 12 go above, 8 below and 16 to the divider, which leaves 264, or 132 for
    // each slot. Across, 280 less 3 on the left and 14 on the right gives 263.
    EXPECT_EQ(frameOf(kAgenda), QRect(3, 12, 263, 132));
    EXPECT_EQ(frameOf(kTasks), QRect(3, 160, 263, 132));
    ASSERT_EQ(stack->dividers().size(), 1u);
    EXPECT_EQ(stack->dividers()[0]->geometry(), QRect(3, 144, 263, 16));
    EXPECT_EQ(stack->slotFor(kFocus), nullptr);
    // Each widget view fills its slot.
    EXPECT_EQ(made[kAgenda]->geometry(), QRect(0, 0, 263, 132));

    // One widget takes everything but the insets and cannot move.
    store(layoutOf({Entry(kAgenda, false, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    // With no divider the slot gets 300 - 12 - 8 = 280. No events are processed after the write,
    // so the stack must follow the preference synchronously.
    EXPECT_EQ(frameOf(kTasks), QRect(3, 12, 263, 280));
    EXPECT_TRUE(stack->dividers().empty());
    EXPECT_FALSE(stack->slotFor(kTasks)->canMoveUp());
    EXPECT_FALSE(stack->slotFor(kTasks)->canMoveDown());
}

TEST_F(WidgetStackTest, ADividerDragResizesLiveAndStoresTheShareWithoutUndo) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    makeStack();
    // Grabbed 5 below its centre line (152), one point down: the centre follows the pointer.
    dragDivider(157, 158);
    // The centre jumps to 158, so the divider's top is 158 - 8 = 150 and the upper slot is 150 -
    // 12 = 138 tall. Keeping the grab offset of 5 would have given 133.
    EXPECT_EQ(frameOf(kAgenda).height(), 138);
    dragDivider(157, 202);
    // The same sum at 202: 202 - 8 - 12 = 182, and the lower slot keeps 264 - 182 = 82.
    EXPECT_EQ(frameOf(kAgenda).height(), 182);
    EXPECT_EQ(frameOf(kTasks).height(), 82);
    EXPECT_TRUE(stack->dividers()[0]->isDragging());
    releaseDivider(202);
    const std::vector<double> weights = storedWeights();
    ASSERT_EQ(weights.size(), 2u);
    // The weights are shares scaled to add up to the number of visible widgets and rounded to
    // three decimals: 182 / 264 * 2 = 1.3788 becomes 1.379, and 82 / 264 * 2 = 0.6212 becomes
    // 0.621.
    EXPECT_DOUBLE_EQ(weights[0], 1.379);
    EXPECT_DOUBLE_EQ(weights[1], 0.621);
    // Laying out from the rounded weights must not shift the slots on release: 264 * 1.379 / 2 =
    // 182.03, still 182.
    EXPECT_EQ(frameOf(kAgenda).height(), 182);
    EXPECT_EQ(frameOf(kTasks).height(), 82);
    EXPECT_FALSE(undo().canUndo());

    QAccessibleInterface* splitter = QAccessible::queryAccessibleInterface(stack->dividers()[0]);
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->role(), QAccessible::Splitter);
    EXPECT_EQ(splitter->text(QAccessible::Name), QStringLiteral("Resize widgets"));

    // A double click evens every weight out, still without undo.
    sendMouse(*stack->dividers()[0], QEvent::MouseButtonDblClick, QPointF(40, 8));
    // Hidden entries are checked here too, not just the two on screen.
    for (const Entry& entry : stack->layoutValue().entries()) EXPECT_EQ(entry.heightWeight(), 1.0);
    EXPECT_EQ(frameOf(kAgenda).height(), 132);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(WidgetStackTest, AFarDividerDragStopsAtTheMinimumShare) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    makeStack();
    dragDivider(152, 900);
    // The pointer is far below the 300-point stack, but the lower slot keeps a share of 0.18: 0.18
    // * 264 = 47.52 rounds to 48, and 0.82 * 264 = 216.48 rounds to 216.
    EXPECT_EQ(frameOf(kAgenda).height(), 216);
    EXPECT_EQ(frameOf(kTasks).height(), 48);
    releaseDivider(900);
    EXPECT_NEAR(stack->layoutValue().heightFraction(kAgenda), 0.82, 1e-3);
    EXPECT_NEAR(stack->layoutValue().heightFraction(kTasks), 0.18, 1e-3);

    // A press without a drag ends nothing and stores nothing.
    const QString before = stored();
    sendMouse(*stack->dividers()[0], QEvent::MouseButtonPress, QPointF(40, 8));
    sendMouse(*stack->dividers()[0], QEvent::MouseButtonRelease, QPointF(40, 8));
    EXPECT_EQ(stored(), before);
}

TEST_F(WidgetStackTest, TheTopOfThreeDraggedBelowTheLowestBandLandsLastAndUndoRestoresTheText) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, true, 1)}));
    // A height of 332 leaves 332 - 12 - 8 - 2 * 16 = 280 for three slots, 93 each after rounding.
    // At rest their tops are 12, 121 and 230.
    makeStack(QSize(280, 332));
    const QString before = stored();
    // Grabbed 5 below its top, dragged below the lower band centre (222).
    dragHeader(kAgenda, 17, 240);
    EXPECT_TRUE(stack->slotFor(kAgenda)->isReordering());
    // While the drag lasts, the other two already sit where they would land, at 12 and 12 + 93 +
    // 16 = 121. The dragged slot follows the pointer and keeps its grab offset: 240 - 5 = 235.
    EXPECT_EQ(frameOf(kTasks).top(), 12);
    EXPECT_EQ(frameOf(kFocus).top(), 121);
    EXPECT_EQ(frameOf(kAgenda).top(), 235);
    // Nothing is written until the release, so one drag makes a single store and a single undo
    // step.
    EXPECT_EQ(stored(), before);
    releaseHeader(kAgenda, 240);
    EXPECT_FALSE(stack->slotFor(kAgenda)->isReordering());
    EXPECT_EQ(stack->layoutValue().visibleWidgets(),
              (std::vector<RightSidebarWidget>{kTasks, kFocus, kAgenda}));
    // On release the slot settles from 235 into its resting place at 230.
    EXPECT_EQ(frameOf(kAgenda).top(), 12 + 93 + 16 + 93 + 16);
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Move Widget"));

    ASSERT_TRUE(undo().undo());
    // Undo has to bring back the exact stored text, not merely an equal layout.
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(stack->layoutValue().visibleWidgets(),
              (std::vector<RightSidebarWidget>{kAgenda, kTasks, kFocus}));
    EXPECT_EQ(frameOf(kAgenda).top(), 12);
    ASSERT_TRUE(undo().redo());
    EXPECT_EQ(stack->layoutValue().visibleWidgets().back(), kAgenda);
}

TEST_F(WidgetStackTest, AShortDragKeepsThePlaceAndWritesNothing) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, true, 1)}));
    makeStack(QSize(280, 332));
    const QString before = stored();
    dragHeader(kAgenda, 17, 100);  // above the first band centre (113)
    // The line to cross lies in the middle of the first gap, 12 + 93 + 8 = 113. The pointer stops
    // at 100, so the order is unchanged and no undo step may appear.
    releaseHeader(kAgenda, 100);
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(undo().canUndo());
    EXPECT_EQ(frameOf(kAgenda).top(), 12);
}

TEST_F(WidgetStackTest, PressesOutsideTheHeaderBandAndClicksInItReachTheWidget) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    makeStack();
    // Events go to the window here, not straight to the band as in `dragHeader`, so the normal hit
    // testing decides who receives them. That requires a native window that is exposed.
    QWindow* window = stack->windowHandle();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // 22 points below the slot top belongs to the content.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(40, 12 + 22));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(40, 12 + 22));
    ASSERT_EQ(made[kAgenda]->presses.size(), 1u);
    // The slot starts at (3, 12), so the window point (40, 34) arrives as (37, 22) in the widget's
    // own coordinates.
    EXPECT_EQ(made[kAgenda]->presses[0], QPoint(37, 22));
    // A click in the band that never moves goes through too.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(40, 12 + 5));
    EXPECT_EQ(made[kAgenda]->presses.size(), 2u);
    // A drag in the band is a reorder, never a press of the content.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(40, 12 + 5));
    QTest::mouseMove(window, QPoint(40, 60));
    EXPECT_TRUE(stack->slotFor(kAgenda)->isReordering());
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(40, 60));
    // Still two: the press that began the reorder was withheld from the widget, and the release
    // must not deliver it late.
    EXPECT_EQ(made[kAgenda]->presses.size(), 2u);
    EXPECT_FALSE(stack->slotFor(kAgenda)->isReordering());
}

TEST_F(WidgetStackTest, TheHeaderMenuAndTheAccessibleActionsMoveAndHide) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    makeStack();
    WidgetSlotView* top = stack->slotFor(kAgenda);
    // Created without a parent, so the test owns the menu.
    std::unique_ptr<QMenu> menu(top->makeHeaderMenu(nullptr));
    QStringList titles;
    QList<bool> enabled;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        titles << action->text();
        enabled << action->isEnabled();
    }
    EXPECT_EQ(titles, (QStringList{"Move Up", "Move Down", "Hide Widget"}));
    // The top slot keeps "Move Up" in its menu but disables it.
    EXPECT_EQ(enabled, (QList<bool>{false, true, true}));

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(top);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Grouping);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Agenda"));
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // The accessible list differs from the menu: an action that cannot run is left out instead of
    // being disabled.
    EXPECT_EQ(accessible->actionInterface()->actionNames(), (QStringList{"Move Down", "Hide Widget"}));
    accessible->actionInterface()->doAction(QStringLiteral("Move Down"));
    EXPECT_EQ(stack->layoutValue().visibleWidgets(), (std::vector<RightSidebarWidget>{kTasks, kAgenda}));
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Move Widget"));
    // The same slot object is queried again after the move, so a reorder must keep slot views
    // alive and compute their action names from the current position.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(top)->actionInterface()->actionNames(),
              (QStringList{"Move Up", "Hide Widget"}));

    // A secondary click in the header band opens it over the widget.
    QContextMenuEvent secondary(QContextMenuEvent::Mouse, QPoint(40, 5), top->mapToGlobal(QPoint(40, 5)));
    QApplication::sendEvent(bandOf(kTasks), &secondary);
    auto* band = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->actions().first()->text(), QStringLiteral("Move Up"));
    // The first menu has to be gone before the next one opens, since `activePopupWidget` is also
    // how the second one is found.
    band->close();
    QCoreApplication::processEvents();

    // The Menu key on the focused slot opens the same menu.
    stack->slotFor(kTasks)->setFocus();
    QTest::keyClick(stack->slotFor(kTasks), Qt::Key_Menu);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->actions().last()->text(), QStringLiteral("Hide Widget"));
    popup->actions().last()->trigger();
    // Triggering an action from code does not close its menu, so the test closes it.
    popup->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(stack->layoutValue().visibleWidgets(), (std::vector<RightSidebarWidget>{kAgenda}));
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Hide Widget"));
}

TEST_F(WidgetStackTest, HidingTheLastWidgetShowsTheEmptyStateAndUndoBringsItBack) {
    store(layoutOf({Entry(kAgenda, false, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    makeStack();
    QPointer<RecordingWidget> tasksView = made[kTasks];
    stack->hideWidget(kTasks);
    // Hiding writes the preference that the stack itself observes; without recognizing its own
    // write it would rebuild twice.
    EXPECT_EQ(rebuilds, 1);  // its own write is not followed a second time
    ASSERT_NE(stack->emptyState(), nullptr);
    EXPECT_EQ(stack->emptyState()->geometry(), stack->rect());
    EXPECT_EQ(stack->emptyState()->message()->text(), QStringLiteral("No widgets enabled"));
    EXPECT_EQ(stack->slotFor(kTasks), nullptr);
    EXPECT_TRUE(stack->dividers().empty());
    QTest::mouseClick(stack->emptyState()->customizeButton(), Qt::LeftButton);
    EXPECT_EQ(settingsOpened, 1);

    ASSERT_EQ(undo().undoActionName(), QStringLiteral("Hide Widget"));
    ASSERT_TRUE(undo().undo());
    // Undo reaches the stack through the stored layout: the empty state goes away and the single
    // slot gets the full 280 points again.
    EXPECT_EQ(stack->emptyState(), nullptr);
    ASSERT_NE(stack->slotFor(kTasks), nullptr);
    EXPECT_EQ(frameOf(kTasks), QRect(3, 12, 263, 280));
}

TEST_F(WidgetStackTest, TheStackFollowsOutsideWritesAtOnceAndIgnoresItsOwnAndRepeats) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    makeStack();
    stack->moveWidget(kTasks, -1);
    EXPECT_EQ(rebuilds, 1);

    rebuilds = 0;
    const RightSidebarLayout outside =
        layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, true, 1)});
    store(outside);
    // One outside write changes both the order and the visible set, yet costs a single rebuild.
    // Three visible widgets then need two dividers.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_NE(stack->slotFor(kFocus), nullptr);
    EXPECT_EQ(stack->dividers().size(), 2u);

    rebuilds = 0;
    prefs->set(kKey, outside.rawValue());
    // The same layout in another spelling is the same layout.
    prefs->set(kKey, outside.rawValue().replace(QStringLiteral(","), QStringLiteral(", ")));
    // Layouts are compared by value after parsing. Comparing the raw text would rebuild for the
    // added spaces.
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(WidgetStackTest, AnUnreadableLayoutReadsAsTheDefaultAndStaysUntilTheUserChangesIt) {
    prefs->set(kKey, QStringLiteral("{not a layout"));
    makeStack();
    EXPECT_EQ(stack->layoutValue().visibleWidgets(), std::vector<RightSidebarWidget>{kFocus});
    // A new environment or size lays the stack out again but must not write the default over the
    // text it could not read.
    stack->setEnvironment(environment);
    stack->resize(280, 400);
    EXPECT_EQ(stored(), QStringLiteral("{not a layout"));

    // The first change by the user starts from the default layout, where `kFocus` alone is
    // visible, and replaces the unreadable text.
    stack->hideWidget(kFocus);
    EXPECT_EQ(stack->layoutValue().visibleWidgets(), std::vector<RightSidebarWidget>{});
    EXPECT_NE(stored(), QStringLiteral("{not a layout"));
}

TEST_F(WidgetStackTest, WidgetViewsGetTheEnvironmentWhenPlacedAndWhenItChanges) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, false, 1), Entry(kFocus, false, 1)}));
    makeStack();
    ASSERT_EQ(made[kAgenda]->environments.size(), 1u);
    stack->setEnvironment(environment);
    // An environment equal to the current one is not passed on, so widgets do no needless work.
    EXPECT_EQ(made[kAgenda]->environments.size(), 1u);

    RightSidebarEnvironment dark = environment;
    dark.theme = AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system,
                                   AppTextScale::standard);
    stack->setEnvironment(dark);
    ASSERT_EQ(made[kAgenda]->environments.size(), 2u);
    EXPECT_EQ(made[kAgenda]->environments.back().theme, dark.theme);

    // A widget that becomes visible gets the record as it is placed.
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    // The new view gets exactly one environment, the latest, and never sees the light one that
    // came before it.
    ASSERT_EQ(made[kTasks]->environments.size(), 1u);
    EXPECT_EQ(made[kTasks]->environments[0].theme, dark.theme);
}

TEST_F(WidgetStackTest, MovesGlideOverAFifthOfASecondUnlessMotionIsReduced) {
    store(layoutOf({Entry(kAgenda, true, 1), Entry(kTasks, true, 1), Entry(kFocus, false, 1)}));
    reduceMotion.setReduceMotionOn(false);
    makeStack();
    stack->moveWidget(kTasks, -1);
    auto animations = stack->findChildren<QPropertyAnimation*>();
    // One animation for each of the two slots that trade places.
    ASSERT_EQ(animations.size(), 2);
    for (QPropertyAnimation* animation : animations) {
        EXPECT_EQ(animation->duration(), 200);
        EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    }
    EXPECT_EQ(frameOf(kTasks).top(), 160);  // not there yet
    // Jumps each animation to its end instead of waiting 200 ms, which keeps the test fast and
    // independent of timing.
    for (QPropertyAnimation* animation : animations) animation->setCurrentTime(animation->duration());
    EXPECT_EQ(frameOf(kTasks), QRect(3, 12, 263, 132));
    EXPECT_EQ(frameOf(kAgenda), QRect(3, 160, 263, 132));

    reduceMotion.setReduceMotionOn(true);
    QCoreApplication::processEvents();
    stack->moveWidget(kTasks, +1);
    int running = 0;
    // Counts running animations rather than existing ones, so finished objects that are still
    // children of the stack do no harm.
    for (QPropertyAnimation* animation : stack->findChildren<QPropertyAnimation*>())
        running += animation->state() == QAbstractAnimation::Running;
    EXPECT_EQ(running, 0);
    // No time passes between the move and this check, so with reduced motion the final frame must
    // be set at once.
    EXPECT_EQ(frameOf(kAgenda), QRect(3, 12, 263, 132));
}

}  // namespace
}  // namespace orvu
