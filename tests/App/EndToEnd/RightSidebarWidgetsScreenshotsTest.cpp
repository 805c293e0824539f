// The widgets column for a person to look at, light and dark, at scales 1
// and 2: three widgets (placeholders where a widget is not plugged in), the
// top slot lifted in the middle of a drag, the expanded shortcuts card and
// the empty state; the demo window's sidebar, also after its shortcut list
// was unfolded and folded again (shortcuts-fold/). With ORVU_SCREENSHOT_DIR
// set the PNGs land there:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='RightSidebarWidgetsScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutsSectionView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetPlaceholderView.h"

namespace orvu {
namespace {

using Entry = RightSidebarLayout::Entry;

// Renders the widgets column to PNG files, either as a lone view built by shoot with placeholder
// widgets or as the inspector pane of a demo window. The lone view takes its state from a stored
// layout, an expanded flag and simulated drag calls, while the window tests reach theirs through
// key presses and a click. Pictures are taken only after events have been processed or the fold
// has come to rest. The tests check that the images are saved and the fold states are reached, not
// what the pixels look like.
class RightSidebarWidgetsScreenshots : public ::testing::Test {
protected:
    enum class Scene { threeWidgets, midDrag, expandedCard, empty };

    // Each call writes four files, two colour schemes at two scales. A failed ASSERT here returns
    // from this helper only, so the calls after it in the test still run.
    void shoot(Scene scene, const QString& name) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const AppTheme theme =
                AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
            // Fresh defaults for each scheme, so nothing the previous view stored carries over.
            auto defaults = UserDefaults::inMemory();
            const bool shown = scene != Scene::empty;
            // Stored before the view is built from the same defaults. In the empty scene all three
            // entries are kept in the layout but marked as not shown.
            defaults->set(QString::fromLatin1(RightSidebarLayout::storageKey),
                          RightSidebarLayout({Entry(RightSidebarWidget::agenda, shown, 1.2),
                                              Entry(RightSidebarWidget::tasks, shown, 1.0),
                                              Entry(RightSidebarWidget::pomodoro, shown, 0.8)})
                              .rawValue());
            RightSidebarWidgetsView::Dependencies deps;
            deps.center = &center;
            deps.stack.defaults = defaults;
            deps.stack.reduceMotion = &reduceMotion;
            // A placeholder for every widget, the focus timer's too, so all three show.
            deps.stack.makeWidget = [](RightSidebarWidget widget, QWidget* parent) -> QWidget* {
                // The raw pointer is handed out with the parent it was asked for, which owns it in
                // the Qt way.
                return new WidgetPlaceholderView(widget, parent);
            };
            // Declared after the defaults and the dependencies, so at the end of each pass it is
            // destroyed before them.
            RightSidebarWidgetsView view(deps);
            view.setPalette(themedPalette(view.palette(), theme, theme.palette.canvas));
            view.setAutoFillBackground(true);
            view.resize(300, 720);
            RightSidebarEnvironment environment;
            environment.theme = theme;
            view.refresh(environment, scene == Scene::expandedCard);
            view.show();
            // Lets the pending layout and show events run, since the drag below reads the slot's
            // position.
            QApplication::processEvents();
            if (scene == Scene::midDrag) {
                RightSidebarWidgetStackView* stack = view.stack();
                // Both calls pass the same first position, 8 below the slot's top; the second
                // position goes from 8 to 260 below it, a travel of 252. No closing phase is sent,
                // so the picture catches the drag still under way.
                const double top = stack->slotFor(RightSidebarWidget::agenda)->geometry().top();
                stack->handleReorder(RightSidebarWidget::agenda, WidgetSlotView::ReorderPhase::changed,
                                     top + 8, top + 8);
                stack->handleReorder(RightSidebarWidget::agenda, WidgetSlotView::ReorderPhase::changed,
                                     top + 8, top + 260);
            }
            QApplication::processEvents();
            for (const int scale : {1, 2}) {
                const QImage image = test::renderAtScale(view, scale);
                ASSERT_FALSE(image.isNull());
                const QString path =
                    QStringLiteral("%1/%2-%3@%4x.png")
                        .arg(folder, name,
                             scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                        .arg(scale);
                ASSERT_TRUE(image.save(path)) << path.toStdString();
            }
        }
    }

    // The centre and the motion setting are passed to the views by address, so they live in the
    // fixture, which outlasts each view.
    NotificationCenter center;
    StoredReduceMotionSetting reduceMotion{true};
    // Must stay above folder, whose initializer uses it: members are initialized in the order they
    // are declared. The directory is removed with the fixture.
    QTemporaryDir temporary;
    QString folder = test::screenshotFolder(temporary);
};

// Four scenes make sixteen files; each needs its own name, or a later scene would overwrite an
// earlier one.
TEST_F(RightSidebarWidgetsScreenshots, WidgetsColumn) {
    shoot(Scene::threeWidgets, QStringLiteral("right-sidebar-widgets"));
    shoot(Scene::midDrag, QStringLiteral("right-sidebar-widgets-drag"));
    shoot(Scene::expandedCard, QStringLiteral("right-sidebar-shortcuts-expanded"));
    shoot(Scene::empty, QStringLiteral("right-sidebar-widgets-empty"));
}

TEST_F(RightSidebarWidgetsScreenshots, InTheDemoWindow) {
    // The zone is a global setting, so it is set before the windows are made and cleared again
    // after the last one.
    TimeZone::setCurrentForTesting(CalendarDemoFixtures::demoCalendar().timeZone());
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        test::DemoWindow shown(scheme);
        QWidget* pane = shown.window->splitView()->inspectorController();
        QApplication::processEvents();
        for (const int scale : {1, 2}) {
            const QImage image = test::renderAtScale(*pane, scale);
            const QString path = QStringLiteral("%1/right-sidebar-in-window-%2@%3x.png")
                                     .arg(folder, scheme == ColorScheme::dark ? QStringLiteral("dark")
                                                                              : QStringLiteral("light"))
                                     .arg(scale);
            ASSERT_TRUE(image.save(path)) << path.toStdString();
        }
    }
    TimeZone::setCurrentForTesting(std::nullopt);
}

// The demo window's sidebar once "?" has unfolded the shortcut list and
// "Fewer shortcuts" folded it again: the widgets are back with their rows.
TEST_F(RightSidebarWidgetsScreenshots, AfterTheShortcutListFolds) {
    TimeZone::setCurrentForTesting(CalendarDemoFixtures::demoCalendar().timeZone());
    // A guard rather than a last line, because a failed ASSERT leaves the test early and the zone
    // must still be restored.
    const auto restoreZone = qScopeGuard([] { TimeZone::setCurrentForTesting(std::nullopt); });
    const QString topic = test::screenshotFolder(temporary, QStringLiteral("shortcuts-fold"));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        test::DemoWindow shown(scheme);
        ShortcutKeyMonitor monitor(shown.center);
        qApp->installEventFilter(&monitor);
        // Declared after the monitor, so it runs first when the pass ends and the application
        // never keeps a filter that has been destroyed.
        const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
        RightPaneController* pane = shown.window->splitView()->inspectorController();
        // Looks the view up anew at each call instead of holding a pointer across the fold.
        const auto widgets = [pane] { return qobject_cast<RightSidebarWidgetsView*>(pane->widgetsView()); };
        // The key goes to whichever widget has the focus, so the calendar page is given it first.
        shown.window->contentHost()->page()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Question, Qt::ShiftModifier);
        // Being expanded is not enough: the click that folds the list should meet a card whose
        // transition has ended.
        ASSERT_TRUE(
            test::spinUntil([&] { return widgets()->isExpanded() && !widgets()->isTransitioning(); }));
        QTest::mouseClick(widgets()->shortcuts()->toggleButton(), Qt::LeftButton);
        ASSERT_TRUE(
            test::spinUntil([&] { return !widgets()->isExpanded() && !widgets()->isTransitioning(); }));
        QApplication::processEvents();
        for (const int scale : {1, 2}) {
            const QImage image = test::renderAtScale(*pane, scale);
            const QString path = QStringLiteral("%1/right-sidebar-after-fold-%2@%3x.png")
                                     .arg(topic, scheme == ColorScheme::dark ? QStringLiteral("dark")
                                                                             : QStringLiteral("light"))
                                     .arg(scale);
            ASSERT_TRUE(image.save(path)) << path.toStdString();
        }
    }
}

// The demo window's sidebar after "?" unfolded the shortcut list and a
// second "?" folded it again, as its last row "Fewer shortcuts ?" says.
TEST_F(RightSidebarWidgetsScreenshots, QuestionMarkTwiceFoldsTheShortcutListAgain) {
    TimeZone::setCurrentForTesting(CalendarDemoFixtures::demoCalendar().timeZone());
    const auto restoreZone = qScopeGuard([] { TimeZone::setCurrentForTesting(std::nullopt); });
    const QString topic = test::screenshotFolder(temporary, QStringLiteral("shortcuts-toggle"));
    test::DemoWindow shown(ColorScheme::light);
    ShortcutKeyMonitor monitor(shown.center);
    qApp->installEventFilter(&monitor);
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    RightPaneController* pane = shown.window->splitView()->inspectorController();
    const auto widgets = [pane] { return qobject_cast<RightSidebarWidgetsView*>(pane->widgetsView()); };
    // Sets the focus before each press, so the second key starts from the page wherever the first
    // one left the focus.
    const auto question = [&] {
        shown.window->contentHost()->page()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Question, Qt::ShiftModifier);
    };
    // Gives false if the wanted state, with no transition running, is not reached before the wait
    // runs out.
    const auto atRest = [&](bool unfolded) {
        return test::spinUntil(
            [&] { return widgets()->isExpanded() == unfolded && !widgets()->isTransitioning(); });
    };
    question();
    // An ASSERT, since a second press only tests folding if the first has unfolded the list.
    ASSERT_TRUE(atRest(true)) << "the first ? unfolds the list";
    // An empty string means the pictures were saved; otherwise the text is printed as the failure.
    const QString first =
        test::saveAtScales(*pane, topic, QStringLiteral("right-sidebar-after-one-question-mark"));
    EXPECT_TRUE(first.isEmpty()) << first.toStdString();
    question();
    // Only an EXPECT, so that the picture below is still taken and shows the state the list was
    // left in.
    EXPECT_TRUE(atRest(false)) << "the second ? folds it";
    const QString second =
        test::saveAtScales(*pane, topic, QStringLiteral("right-sidebar-after-two-question-marks"));
    EXPECT_TRUE(second.isEmpty()) << second.toStdString();
}

}  // namespace
}  // namespace orvu
