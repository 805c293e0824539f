// The right pane with the inspector editor on, driven as a user drives the
// window: a pane replaced by the very click or key it is handling.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"
#include "orvu_Calendar/Sidebars/Search/SearchResultsList.h"

namespace orvu::test {
namespace {

class InspectorEditorPane : public InspectorWindowTest {
protected:
    // The single-key shortcuts and Escape reach the window as in the
    // running app: through the application's key monitor, which asks the
    // open popovers first.
    void SetUp() override {
        InspectorWindowTest::SetUp();
        monitor.setPopoverRegistry(&popovers);
        qApp->installEventFilter(&monitor);
    }
    void TearDown() override {
        qApp->removeEventFilter(&monitor);
        InspectorWindowTest::TearDown();
    }

    MainWindow& makeAppWindow() { return makeWindow(&popovers); }

    // A key as the keyboard sends it: to the focused widget, else the window.
    void press(Qt::Key key, const QString& text = {}) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        if (text.isEmpty())
            QTest::keyClick(target, key);
        else
            QTest::keyClicks(target, text);
        pump();
    }

    WeekTimedGridView* visibleGrid() {
        for (WeekTimedGridView* grid : window->findChildren<WeekTimedGridView*>())
            if (grid->isVisible()) return grid;
        return nullptr;
    }

    PopoverRegistry popovers;
    ShortcutKeyMonitor monitor{center};
};

TEST_F(InspectorEditorPane, ClickingASearchResultOpensItsInspectorInPlaceOfTheSearch) {
    const std::shared_ptr<Event> lunch = storeMeeting("lunch-1", "Lunch with Dara", 12);
    makeAppWindow();
    window->model().updateRightSidebar([](RightSidebarState& state) { state.openSearch(); });
    pump();
    auto* search = qobject_cast<SearchPaneView*>(pane().island());
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search->field(), QStringLiteral("lunch"));
    ASSERT_TRUE(spinUntil([&] { return search->resultsModel()->rowOf(lunch->id()) >= 0; }));

    QListView* list = search->resultsView();
    const QModelIndex row = search->resultsModel()->index(search->resultsModel()->rowOf(lunch->id()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    pump();

    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(pane().islandKey(), inspectedItemID(sidebarItem()));
    const auto* inspected = std::get_if<InspectedEvent>(&sidebarItem());
    ASSERT_NE(inspected, nullptr);
    EXPECT_EQ(inspected->event->id(), lunch->id());
}

TEST_F(InspectorEditorPane, ANewEventLeftWithEscapeThenAGridClickAndAPreviousRangeKeepTheWindowWhole) {
    storeMeeting("review-1", "Review", 10);
    makeAppWindow();
    press(Qt::Key_C);
    ASSERT_NE(view(), nullptr) << "C opens a new event in the inspector";
    press(Qt::Key_unknown, QStringLiteral("a"));
    press(Qt::Key_Escape);

    WeekTimedGridView* grid = visibleGrid();
    ASSERT_NE(grid, nullptr);
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(grid->width() / 2, grid->height() / 2));
    pump();
    press(Qt::Key_Escape);
    press(Qt::Key_K);

    // The window still answers: the pane shows what the sidebar state says.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(pane().container() || pane().focusForm());
    if (window->model().rightSidebar().content.kind() == RightSidebarContent::Kind::widgets) {
        EXPECT_EQ(pane().island(), nullptr);
    }
}

}  // namespace
}  // namespace orvu::test
