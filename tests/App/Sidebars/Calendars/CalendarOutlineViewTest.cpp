// The outline in a real offscreen window: clicks on headers, checkboxes and
// the "+", Space, the right click's selection and menu, and in-place renames.
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDelegate.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

namespace orvu {
namespace {

// Drives the view with synthetic events and compares what its callbacks append to `log`. The
// callbacks only record: neither `expanded` nor `titles` changes by itself, so a test that wants
// the view to show a result edits those members and calls apply() again.
class OutlineViewInput : public ::testing::Test {
protected:
    // The list is applied before the window is shown, and the focus is taken last, so a test
    // starts with laid-out rows and a view that can receive keys.
    void SetUp() override {
        view.resize(260, 300);
        apply();
        view.show();
        view.activateWindow();
        view.setFocus();
    }
    // Builds the whole list anew from the fixture's members. Calling it again stands for an update
    // arriving from outside, also while a rename field is open.
    void apply() {
        CalendarOutlineList list;
        CalendarOutlineGroup group;
        group.id = "a#owned";
        group.title = "Ann";
        group.isExpanded = expanded;
        group.addAction = [this] { log.append("add"); };
        for (const char* id : {"one", "two", "three"}) {
            CalendarOutlineRow row;
            row.id = QString::fromLatin1(id);
            // Falls back to the id, so row "one" is titled "one" until a test puts another title
            // into `titles`.
            row.title = titles.value(row.id, row.id);
            // The id is copied into the closure because `row` is a local that ends with its loop
            // pass, while the callbacks run much later.
            row.toggle = [this, id = row.id] { log.append("toggle " + id); };
            row.rename = [this, id = row.id](const QString& text) {
                log.append("rename " + id + " [" + text + "]");
            };
            row.menu = [this, id = row.id] {
                // This entry carries an empty action, yet the rename test expects triggering it to
                // open the field, so that behaviour has to come from the view.
                SidebarMenuEntry rename = SidebarMenuEntry::action("Rename", {});
                rename.identifier = "rename";
                return std::vector<SidebarMenuEntry>{
                    SidebarMenuEntry::action("Show only this calendar",
                                             [this, id] { log.append("only " + id); }),
                    rename};
            };
            group.rows.push_back(row);
        }
        list.groups.push_back(group);
        // The id reported here is the bare group id, "a#owned", although the node is addressed as
        // "group:a#owned". The flag is logged as 1 or 0.
        list.onExpansionChange = [this](const QString& id, bool open) {
            log.append(QString("expand %1 %2").arg(id).arg(open));
        };
        view.setList(std::move(list));
    }
    QPoint center(const QString& node) const { return view.rectForNode(node).center(); }
    // A point ten pixels past where the title starts, level with the row's middle, so that a click
    // there misses the checkbox on the left.
    QPoint title(const QString& node) const {
        const QRect rect = view.rectForNode(node);
        return QPoint(rect.left() + CalendarOutlineDelegate::kTitleLeading + 10, rect.center().y());
    }
    // The open rename field; closed ones are gone once their deletion ran.
    QLineEdit* editor() const {
        // A field closed with deleteLater() stays a child of the view until its deferred delete is
        // delivered, and the tests run no event loop that would do it. Without this line
        // findChild() could return a field that is already closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view.findChild<QLineEdit*>("calendarRenameField");
    }

    CalendarOutlineView view;
    QStringList log;
    QHash<QString, QString> titles;
    bool expanded = true;
};

TEST_F(OutlineViewInput, OneClickOnAHeaderTogglesItButNotTheSecondClickOrTheAddButton) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, title("group:a#owned"));
    EXPECT_EQ(log, QStringList({"expand a#owned 0"}));
    // The click above was only logged. Collapsing the group here makes the next toggle report 1
    // instead of 0.
    expanded = false;
    apply();
    log.clear();
    // A double click as the window system delivers it: press, release,
    // double-click, release.
    const QPoint header = title("group:a#owned");
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, header);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, header);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, header);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, header);
    // The comparison covers the whole log, so a second entry from the double-click event would
    // fail it.
    EXPECT_EQ(log, QStringList({"expand a#owned 1"})) << "a double click toggles once";

    log.clear();
    // The button lies inside the header's own rectangle. Expecting exactly "add" also proves that
    // the click did not toggle the group.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      CalendarOutlineDelegate::addButtonRect(view.rectForNode("group:a#owned")).center());
    EXPECT_EQ(log, QStringList({"add"}));
}

TEST_F(OutlineViewInput, TheAddButtonAndTheChecksSayWhatTheyDo) {
    // The help event is sent directly, so the test doesn't wait for the hover delay. It needs the
    // position twice, in viewport and in screen coordinates.
    QHelpEvent overTitle(QEvent::ToolTip, title("two"), view.viewport()->mapToGlobal(title("two")));
    QApplication::sendEvent(view.viewport(), &overTitle);
    EXPECT_TRUE(QToolTip::text().isEmpty()) << "a calendar row has no tool tip";
    const QPoint add = CalendarOutlineDelegate::addButtonRect(view.rectForNode("group:a#owned")).center();
    QHelpEvent overAdd(QEvent::ToolTip, add, view.viewport()->mapToGlobal(add));
    QApplication::sendEvent(view.viewport(), &overAdd);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("New Calendar"));
    QToolTip::hideText();

    // What an assistive tool reads for each shown row: its title and what its control does.
    QAccessibleInterface* outline = QAccessible::queryAccessibleInterface(&view);
    // Stops the test here, since the loop below dereferences the interface.
    ASSERT_NE(outline, nullptr);
    QHash<QString, QString> described;
    for (int i = 0; i < outline->childCount(); ++i)
        if (QAccessibleInterface* cell = outline->child(i); cell && cell->role() != QAccessible::ColumnHeader)
            described.insert(cell->text(QAccessible::Name), cell->text(QAccessible::Description));
    // value() gives an empty string for a title that was not collected, so an undescribed row
    // fails the comparison instead of crashing.
    EXPECT_EQ(described.value("two"), QStringLiteral("Toggle visibility"));
    EXPECT_EQ(described.value("Ann"), QStringLiteral("New Calendar"));
}

TEST_F(OutlineViewInput, CheckboxClicksAndSpaceToggleTheRow) {
    const QRect row = view.rectForNode("two");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      CalendarOutlineDelegate::checkboxRect(row).center().toPoint());
    EXPECT_EQ(log, QStringList({"toggle two"}));
    log.clear();
    // This click also makes "three" the current row, which the Space presses below depend on.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, title("three"));
    EXPECT_TRUE(log.isEmpty()) << "a click on the title only selects";
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool toggles;
    };
    // Shift still toggles, while Control, Alt and Meta each have to leave the log empty.
    const Case cases[] = {{Qt::NoModifier, true},
                          {Qt::ShiftModifier, true},
                          {Qt::ControlModifier, false},
                          {Qt::AltModifier, false},
                          {Qt::MetaModifier, false}};
    for (const auto& c : cases) {
        log.clear();
        // Keys go to the view itself, which holds the focus, whereas mouse events go to its
        // viewport.
        QTest::keyClick(&view, Qt::Key_Space, c.modifiers);
        EXPECT_EQ(log, c.toggles ? QStringList({"toggle three"}) : QStringList()) << int(c.modifiers);
    }
}

TEST_F(OutlineViewInput, ARightClickSelectsTheRowAndOpensItsMenu) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, center("two"),
                            view.viewport()->mapToGlobal(center("two")));
    // sendEvent() returns only when the handler is done, so the menu has to open without a
    // blocking loop of its own. Otherwise the lines below would not run until it closed.
    QApplication::sendEvent(view.viewport(), &event);
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].data(CalendarOutlineModel::NodeIDRole).toString(), "two");
    QMenu* menu = nullptr;
    // The menu is a window of its own, so it is looked up among the visible top-level widgets and
    // not among the view's children.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QMenu*>(widget); found && found->isVisible()) menu = found;
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions()[0]->trigger();
    EXPECT_EQ(log, QStringList({"only two"}));
    menu->close();

    // A header has no menu and is not selected.
    QContextMenuEvent onHeader(QContextMenuEvent::Mouse, center("group:a#owned"),
                               view.viewport()->mapToGlobal(center("group:a#owned")));
    QApplication::sendEvent(view.viewport(), &onHeader);
    // The one selected index is still the row from the first right click; the header neither joins
    // the selection nor clears it.
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(view.menuFor(view.indexForNode("group:a#owned")), nullptr);
}

TEST_F(OutlineViewInput, EscapeCancelsReturnCommitsEvenEmptyAndAnotherRowCommits) {
    // The caller owns the menu that menuFor() returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(view.menuFor(view.indexForNode("one")));
    ASSERT_TRUE(menu);
    menu->actions()[1]->trigger();  // "Rename"
    ASSERT_TRUE(editor());
    editor()->setText("Draft");
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(editor());

    view.beginRename("one");
    ASSERT_TRUE(editor());
    // The field opens with the row's current title, which is the id here as `titles` has no entry
    // for it.
    EXPECT_EQ(editor()->text(), "one");
    editor()->clear();
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();  // the field hands its text on after its own key handling
    // The view hands an empty name on as it is. What an empty name means is left to the row's
    // rename callback.
    EXPECT_EQ(log, QStringList({"rename one []"}));
    EXPECT_FALSE(editor());

    log.clear();
    view.beginRename("two");
    ASSERT_TRUE(editor());
    editor()->setText("Team");
    // An update while typing leaves the text alone.
    titles["two"] = "Changed elsewhere";
    // Replaces the list under the open field. The row is now titled "Changed elsewhere", but the
    // field must survive and keep the typed "Team".
    apply();
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->text(), "Team");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, title("three"));
    QApplication::processEvents();
    // Exactly one entry: the click and the loss of focus it causes must not both commit the text.
    EXPECT_EQ(log, QStringList({"rename two [Team]"}));
}

}  // namespace
}  // namespace orvu
