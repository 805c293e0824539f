// The right-sidebar pane over a real preference file: what first use shows,
// that showing writes nothing, the moves over hidden widgets, "Reset", and an
// open sidebar stack following the pane's writes.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Settings/Sidebar/SidebarSettingsTab.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarEmptyStateView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetStackView.h"

namespace orvu {
namespace {

using Entry = RightSidebarLayout::Entry;
constexpr auto kAgenda = RightSidebarWidget::agenda;
constexpr auto kTasks = RightSidebarWidget::tasks;
// What these tests call Focus is the enumerator named pomodoro.
constexpr auto kFocus = RightSidebarWidget::pomodoro;
const QString kKey = QString::fromLatin1(RightSidebarLayout::storageKey);

// A file that cannot be opened reads as "<missing>". A preference file that does not exist yet
// therefore compares equal before and after, and one that the pane creates by being opened makes
// the comparison fail.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class SidebarSettingsTabTest : public ::testing::Test {
protected:
    void SetUp() override { defaults = UserDefaults::atPath(dir.filePath("standard.json")); }

    // The pane is really shown, because the tests click on its buttons by position. Assigning over
    // an earlier pane would build the new one before the old one is destroyed, so tests that open
    // several in a row call pane.reset() in between.
    void openPane() {
        pane = std::make_unique<SidebarSettingsTab>(SidebarSettingsTab::Environment{defaults});
        pane->resize(520, 460);
        pane->show();
    }
    QString stored() const { return defaults->string(kKey).value_or(QString()); }
    void store(const RightSidebarLayout& layout) { defaults->set(kKey, layout.rawValue()); }
    // A click where the button stands once the pane has laid itself out.
    void click(QAbstractButton* button) {
        // QTest aims at the centre of the button when it is given no position, so pending layout
        // events have to be delivered first.
        QApplication::processEvents();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // What the pane shows: per row in order, widget, switch, and which moves are enabled.
    struct Shown {
        RightSidebarWidget widget;
        bool on, canMoveUp, canMoveDown;
        bool operator==(const Shown&) const = default;
    };
    // Reads the rows in the pane's own order, so comparing two of these vectors checks the order
    // together with the switches and the move buttons.
    std::vector<Shown> shown() const {
        std::vector<Shown> rows;
        for (const RightSidebarWidget widget : pane->rowOrder()) {
            const auto& row = pane->row(widget);
            rows.push_back(
                {widget, row.visibleSwitch->isChecked(), row.moveUp->isEnabled(), row.moveDown->isEnabled()});
        }
        return rows;
    }

    // Members are destroyed in reverse order: the pane goes first, then the defaults it writes to,
    // and the directory with the preference file last.
    QTemporaryDir dir;
    std::shared_ptr<UserDefaults> defaults;
    std::unique_ptr<SidebarSettingsTab> pane;
};

TEST_F(SidebarSettingsTabTest, FirstUseShowsTheDefaultLayoutAndShowingWritesNothing) {
    // Never written, and a stored text that does not read back: both show the
    // default, and opening the pane leaves the preference file as it was.
    for (const std::optional<QString>& text :
         {std::optional<QString>(), std::optional<QString>("{not a layout")}) {
        SCOPED_TRACE(text.value_or("<missing>").toStdString());
        // The first round must be the one without a value, since the text set in the second stays
        // in the defaults afterwards.
        if (text) defaults->set(kKey, *text);
        // Taken after the test's own write, so a difference found later comes from the pane.
        const QByteArray before = fileBytes(defaults->filePath());
        openPane();
        // Switched-off widgets keep their rows and can be moved too. The limits come from the
        // place alone: the first row cannot go up and the last cannot go down.
        const std::vector<Shown> expected = {
            {kAgenda, false, false, true}, {kTasks, false, true, true}, {kFocus, true, true, false}};
        EXPECT_EQ(shown(), expected);
        EXPECT_FALSE(pane->resetButton()->isEnabled());
        EXPECT_EQ(pane->row(kAgenda).moveUp->toolTip(), "Move up");
        EXPECT_EQ(pane->row(kFocus).moveDown->accessibleName(), "Move down");
        // The pane is destroyed before the file is compared, so a write made while closing would
        // be noticed as well.
        pane.reset();
        EXPECT_EQ(fileBytes(defaults->filePath()), before);
    }
    // The first edit replaces the unreadable text with the edited default.
    openPane();
    click(pane->row(kTasks).visibleSwitch);
    const auto edited = RightSidebarLayout::fromRawValue(stored());
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->visibleWidgets(), (std::vector<RightSidebarWidget>{kTasks, kFocus}));
}

TEST_F(SidebarSettingsTabTest, MovingFocusUpPastHiddenWidgetsSwapsItWithTasks) {
    openPane();
    // One click moves Focus by one row, hidden or not: agenda, tasks, focus becomes agenda, focus,
    // tasks. The sidebar itself looks the same afterwards, as Focus is still its one visible
    // widget.
    click(pane->row(kFocus).moveUp);

    const auto afterMove = RightSidebarLayout::fromRawValue(stored());
    ASSERT_TRUE(afterMove);
    EXPECT_EQ(afterMove->widgets(), (std::vector<RightSidebarWidget>{kAgenda, kFocus, kTasks}));
    EXPECT_EQ(afterMove->visibleWidgets(), std::vector<RightSidebarWidget>{kFocus});
    const std::vector<Shown> expected = {
        {kAgenda, false, false, true}, {kFocus, true, true, true}, {kTasks, false, true, false}};
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(pane->resetButton()->isEnabled());

    // Tasks, switched on, now comes after Focus.
    click(pane->row(kTasks).visibleSwitch);
    EXPECT_EQ(RightSidebarLayout::fromRawValue(stored())->visibleWidgets(),
              (std::vector<RightSidebarWidget>{kFocus, kTasks}));
}

TEST_F(SidebarSettingsTabTest, ResetRestoresOrderVisibilityAndEqualHeights) {
    // Each layout differs from the default in one way only; heights count too.
    const RightSidebarLayout changed[] = {
        RightSidebarLayout({Entry(kTasks, false, 1), Entry(kAgenda, false, 1), Entry(kFocus, true, 1)}),
        RightSidebarLayout({Entry(kAgenda, true, 1), Entry(kTasks, false, 1), Entry(kFocus, true, 1)}),
        RightSidebarLayout({Entry(kAgenda, false, 1), Entry(kTasks, false, 1), Entry(kFocus, true, 1.4)}),
    };
    // In the third layout only the height of Focus differs, 1.4 instead of 1. No row shows that,
    // so the enabled Reset button is the pane's one sign of it here.
    for (const auto& layout : changed) {
        SCOPED_TRACE(layout.rawValue().toStdString());
        store(layout);
        openPane();
        ASSERT_TRUE(pane->resetButton()->isEnabled());
        click(pane->resetButton());
        // Compared as raw text, so the order, the switches and the heights must all be back at the
        // default.
        EXPECT_EQ(stored(), RightSidebarLayout::defaultLayout().rawValue());
        EXPECT_FALSE(pane->resetButton()->isEnabled());
        EXPECT_EQ(pane->rowOrder(), (std::vector<RightSidebarWidget>{kAgenda, kTasks, kFocus}));
        pane.reset();
    }
}

TEST_F(SidebarSettingsTabTest, TheRowsFollowChangesMadeElsewhere) {
    openPane();
    // No events are processed between this write and the check below, so the rows have to follow
    // within the set call itself.
    store(RightSidebarLayout({Entry(kFocus, true, 1), Entry(kTasks, true, 1), Entry(kAgenda, false, 1)}));
    const std::vector<Shown> expected = {
        {kFocus, true, false, true}, {kTasks, true, true, true}, {kAgenda, false, true, false}};
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(pane->resetButton()->isEnabled());
}

TEST_F(SidebarSettingsTabTest, AnOpenSidebarFollowsThePane) {
    RightSidebarWidgetStackView::Dependencies deps;
    deps.defaults = defaults;
    // Plain widgets stand in for the real ones; the stack's slots are what is tested. Each belongs
    // to the parent it is given.
    deps.makeWidget = [](RightSidebarWidget, QWidget* parent) { return new QWidget(parent); };
    RightSidebarWidgetStackView stack(std::move(deps));
    stack.resize(280, 400);
    stack.setEnvironment(RightSidebarEnvironment{});
    stack.show();
    // A widget that is switched off has no slot at all, so the null pointer for the agenda is the
    // starting point for the change below.
    ASSERT_NE(stack.slotFor(kFocus), nullptr);
    ASSERT_EQ(stack.slotFor(kAgenda), nullptr);

    // The pane and the stack are connected by nothing but the shared defaults object, so each
    // change below reaches the stack through the stored layout.
    openPane();
    click(pane->row(kAgenda).visibleSwitch);
    EXPECT_EQ(stack.layoutValue().visibleWidgets(), (std::vector<RightSidebarWidget>{kAgenda, kFocus}));
    EXPECT_NE(stack.slotFor(kAgenda), nullptr);

    click(pane->row(kFocus).visibleSwitch);
    click(pane->row(kAgenda).visibleSwitch);
    EXPECT_TRUE(stack.layoutValue().visibleWidgets().empty());
    // The view is tested for null first, then asked whether it would show whenever the stack does.
    EXPECT_TRUE(stack.emptyState() && stack.emptyState()->isVisibleTo(&stack));

    // Switched on again, the agenda is back in its first place.
    click(pane->row(kAgenda).visibleSwitch);
    EXPECT_EQ(stack.layoutValue().visibleWidgets(), std::vector<RightSidebarWidget>{kAgenda});
    // Switching the agenda off and on changed its visibility and not its position, so its row is
    // still the first.
    EXPECT_EQ(pane->rowOrder().front(), kAgenda);
}

}  // namespace
}  // namespace orvu
