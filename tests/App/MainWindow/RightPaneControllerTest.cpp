/*
 * Renders a right pane from a window model's sidebar state, with plain labels standing in for its
 * contents. The factories handed to the controller count their calls, so a test can tell a view
 * that was kept from one that was rebuilt. State changes go through the model, and the pane
 * follows them; what is not part of the model, such as the focus plan flag, needs an explicit
 * render. Widgets, island and focus form are asked for separately, and the ones not on show are
 * null.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// Every call makes a new object with the same content apart from the id, so a test that wants the
// same item must keep the pointer.
std::shared_ptr<Event> event(const QString& id) {
    Event::Init init;
    init.id = id;
    init.calendarID = "cal";
    init.title = "Review";
    init.startDate = Date(800'000'000);
    init.endDate = Date(800'003'600);
    return std::make_shared<Event>(init);
}

// Holds the model, the pane and the counters that the pane's callbacks write to.
class RightPaneControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<RightPaneController> pane;
    // Read by callback at render time; changing it alone does not update the pane.
    bool confirming = false;
    int widgetsBuilt = 0;
    // Counts search and inspector panes together, as both are shown as islands.
    int islandsBuilt = 0;
    QList<bool> shortcutUpdates;
    RightSidebarSearchBinding searchBinding;

    void SetUp() override {
        model = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{defaults, clock, false});
        RightSidebarPanes panes;
        // The label gets the parent that the controller passes in, so Qt deletes it with that
        // parent.
        panes.widgets = [this](QWidget* parent) {
            ++widgetsBuilt;
            return new QLabel("widgets", parent);
        };
        panes.updateWidgets = [this](QWidget*, const RightSidebarEnvironment&, bool expanded) {
            shortcutUpdates << expanded;
        };
        panes.search = [this](const RightSidebarSearchBinding& binding, QWidget* parent) {
            ++islandsBuilt;
            searchBinding = binding;
            return new QLabel("search", parent);
        };
        panes.inspector = [this](const InspectedItem& item, QWidget* parent) {
            ++islandsBuilt;
            return new QLabel(inspectedItemID(item), parent);
        };
        panes.focusForm = [](QWidget* parent) { return new QLabel("focus form", parent); };
        panes.isFocusPlanConfirming = [this] { return confirming; };
        // The controller works on this model by reference and may build views at once, so the
        // model and the callbacks have to be ready by now.
        pane = std::make_unique<RightPaneController>(*model, *defaults, panes);
        pane->resize(300, 600);
        pane->show();
    }
    // The pane goes before the model it refers to. Resetting it here also ends it before the
    // counters and the binding, which are declared after it and would otherwise be destroyed while
    // its callbacks still point at them.
    void TearDown() override {
        pane.reset();
        model.reset();
    }

    // Edits a copy of the state and sets it back whole, then gives the event loop a turn so that
    // queued work is done before the test looks.
    template <typename Operation>
    void change(Operation operation) {
        RightSidebarState state = model->rightSidebar();
        operation(state);
        model->setRightSidebar(state);
        QCoreApplication::processEvents();
    }
};

TEST_F(RightPaneControllerTest, IslandsAreKeptForTheSameItemAndReplacedForAnother) {
    // The widgets were already built during set-up, without any state change.
    ASSERT_NE(pane->widgetsView(), nullptr);
    EXPECT_EQ(pane->island(), nullptr);
    EXPECT_EQ(widgetsBuilt, 1);

    change([](RightSidebarState& s) { s.openSearch(); });
    EXPECT_EQ(pane->widgetsView(), nullptr);
    EXPECT_EQ(pane->islandKey(), "search");
    QWidget* search = pane->island();

    // Kept in a variable because the same event is inspected twice below.
    const auto standup = event("standup");
    change([&](RightSidebarState& s) { s.inspectEvent(standup, false); });
    ASSERT_TRUE(pane->islandKey().has_value());
    EXPECT_TRUE(pane->islandKey()->startsWith("event:"));
    QWidget* inspector = pane->island();
    EXPECT_NE(inspector, search);

    // A new focus request for the same event keeps the inspector and its state.
    change([&](RightSidebarState& s) { s.inspectEvent(standup, true); });
    EXPECT_EQ(pane->island(), inspector);
    // One search and one inspector so far; the repeated request built nothing.
    EXPECT_EQ(islandsBuilt, 2);

    change([&](RightSidebarState& s) { s.inspectEvent(event("review"), false); });
    EXPECT_NE(pane->island(), inspector);
    EXPECT_EQ(islandsBuilt, 3);

    // The inspector was opened on top of the search, so both are closed to get back to the
    // widgets. Those are built a second time, since opening the search had dropped the first ones.
    change([](RightSidebarState& s) { s.closeInspector(); });
    change([](RightSidebarState& s) { s.closeSearch(); });
    EXPECT_EQ(pane->island(), nullptr);
    ASSERT_NE(pane->widgetsView(), nullptr);
    EXPECT_EQ(widgetsBuilt, 2);
}

TEST_F(RightPaneControllerTest, TheSearchPaneClosesTheSearchOnTheWindowState) {
    change([](RightSidebarState& s) { s.openSearch(); });
    ASSERT_TRUE(searchBinding.closeSearch);
    EXPECT_EQ(searchBinding.search, model->rightSidebar().search);
    // The binding is called as the search pane would call it; the change shows up in the model
    // first and the pane follows.
    searchBinding.closeSearch();
    QCoreApplication::processEvents();
    EXPECT_EQ(model->rightSidebar().content.kind(), RightSidebarContent::Kind::widgets);
    EXPECT_NE(pane->widgetsView(), nullptr);
}

TEST_F(RightPaneControllerTest, TheFocusFormReplacesThePaneOnlyWithTheInspectorEditorOn) {
    QWidget* firstContainer = pane->container();
    confirming = true;
    pane->render();
    // Fresh defaults hold no value for the setting, which counts as off, so confirming alone
    // changes nothing.
    EXPECT_EQ(pane->focusForm(), nullptr);
    EXPECT_EQ(pane->container(), firstContainer);

    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    pane->render();
    ASSERT_NE(pane->focusForm(), nullptr);
    EXPECT_EQ(pane->container(), nullptr);
    // The form takes the full width from the left edge, whereas the container starts at its
    // leading inset, as checked at the end.
    EXPECT_EQ(pane->focusForm()->geometry().left(), 0);
    EXPECT_EQ(pane->focusForm()->width(), pane->width());

    confirming = false;
    pane->render();
    EXPECT_EQ(pane->focusForm(), nullptr);
    ASSERT_NE(pane->container(), nullptr);
    ASSERT_NE(pane->widgetsView(), nullptr);
    // The new container gets its final geometry only after a turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->container()->geometry().left(), RightPaneController::kContainerLeadingInset);
}

// A pane that keeps the environments it was handed.
class HostedLabel : public QLabel, public RightSidebarHostedView {
public:
    HostedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
    // One entry is added per call, so the length of the list tells how many times the view was
    // handed an environment.
    void setEnvironment(const RightSidebarEnvironment& environment) override { themes << environment.theme; }
    QList<AppTheme> themes;
};

TEST_F(RightPaneControllerTest, EveryHostedPaneGetsTheEnvironmentOnEachRender) {
    AppTheme theme = AppTheme::fallback();
    // Null until the matching factory has run, and null again once the view is deleted.
    QPointer<HostedLabel> widgets, search, inspector;
    RightSidebarPanes panes;
    panes.environment = [&] {
        RightSidebarEnvironment environment;
        environment.theme = theme;
        return environment;
    };
    panes.widgets = [&](QWidget* parent) { return widgets = new HostedLabel("widgets", parent); };
    panes.search = [&](const RightSidebarSearchBinding&, QWidget* parent) {
        return search = new HostedLabel("search", parent);
    };
    panes.inspector = [&](const InspectedItem&, QWidget* parent) {
        return inspector = new HostedLabel("inspector", parent);
    };
    // Replaces the pane from set-up with one that uses the recording factories. Building it
    // renders once, hence a single theme below.
    pane = std::make_unique<RightPaneController>(*model, *defaults, panes);
    ASSERT_TRUE(widgets);
    EXPECT_EQ(widgets->themes.size(), 1);

    // The environment callback reads this variable anew, so the next render passes on the new
    // theme.
    theme =
        AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system, AppTextScale::large);
    pane->render();
    ASSERT_EQ(widgets->themes.size(), 2);
    EXPECT_EQ(widgets->themes.last(), theme);

    change([](RightSidebarState& s) { s.openSearch(); });
    ASSERT_TRUE(search);
    EXPECT_EQ(search->themes.last(), theme);
    change([&](RightSidebarState& s) { s.inspectEvent(event("standup"), false); });
    ASSERT_TRUE(inspector);
    // A new view is handed the environment once as it is built, and the next render hands it over
    // again to the same view.
    EXPECT_EQ(inspector->themes.size(), 1);
    pane->render();
    EXPECT_EQ(inspector->themes.size(), 2);
}

TEST_F(RightPaneControllerTest, TheWidgetsFollowTheShortcutsPanelInPlace) {
    change([](RightSidebarState& s) { s.isShortcutsExpanded = true; });
    // Still the one build from set-up: the panel is unfolded through the update callback.
    EXPECT_EQ(widgetsBuilt, 1);
    EXPECT_EQ(shortcutUpdates.last(), true);
}

}  // namespace
}  // namespace orvu
