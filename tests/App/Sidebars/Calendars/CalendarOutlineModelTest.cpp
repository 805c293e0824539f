// The outline's item model and view across updates: items reused by id,
// changes kept to the group they touch, selection, scroll and the wanted
// expansion restored.
#include <gtest/gtest.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

namespace orvu {
namespace {

// An empty title falls back to the ID, so tests that do not care about titles can leave it out.
CalendarOutlineRow row(const QString& id, const QString& title = {}) {
    CalendarOutlineRow value;
    value.id = id;
    value.title = title.isEmpty() ? id : title;
    value.isOn = true;
    return value;
}

CalendarOutlineGroup group(const QString& id, std::vector<CalendarOutlineRow> rows, bool expanded = true) {
    CalendarOutlineGroup value;
    value.id = id;
    value.title = id;
    value.rows = std::move(rows);
    value.isExpanded = expanded;
    return value;
}

CalendarOutlineList list(std::vector<CalendarOutlineGroup> groups) {
    CalendarOutlineList value;
    value.groups = std::move(groups);
    return value;
}

// Watches the model's structural and data signals together. It is built after a test's first
// update, so the counts cover just the updates that follow.
struct Spies {
    explicit Spies(CalendarOutlineModel& model)
        : reset(&model, &QAbstractItemModel::modelReset),
          inserted(&model, &QAbstractItemModel::rowsInserted),
          removed(&model, &QAbstractItemModel::rowsRemoved),
          changed(&model, &QAbstractItemModel::dataChanged),
          layout(&model, &QAbstractItemModel::layoutChanged) {}
    QSignalSpy reset, inserted, removed, changed, layout;
    void clear() {
        for (QSignalSpy* spy : {&reset, &inserted, &removed, &changed, &layout}) spy->clear();
    }
};

TEST(CalendarOutlineModel, SameIDsWithANewTitleEmitOnlyDataChanged) {
    CalendarOutlineModel model;
    // Checks the model's own consistency on every signal it emits and aborts the test run at the
    // first breach, so the updates below are tested beyond the explicit expectations.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.update(list({group("a", {row("r1"), row("r2")}), group("b", {row("r3")})}));
    // Row 1 of group 0, which is r2. The persistent copy follows the row through the update, while
    // the plain index keeps the old node pointer for the comparison at the end.
    const QModelIndex before = model.index(1, 0, model.index(0, 0));
    const QPersistentModelIndex kept(before);
    Spies spies(model);
    model.update(list({group("a", {row("r1"), row("r2", "Renamed")}), group("b", {row("r3")})}));
    EXPECT_EQ(spies.reset.count(), 0);
    EXPECT_EQ(spies.inserted.count(), 0);
    EXPECT_EQ(spies.removed.count(), 0);
    EXPECT_EQ(spies.layout.count(), 0);
    // The exact number is left open, so the model may also report rows whose contents stayed the
    // same.
    EXPECT_GT(spies.changed.count(), 0);
    EXPECT_TRUE(kept.isValid());
    EXPECT_EQ(kept.data().toString(), "Renamed");
    EXPECT_EQ(kept.internalPointer(), before.internalPointer()) << "the node is reused";
}

TEST(CalendarOutlineModel, AnInsertedOrRemovedCalendarTouchesOnlyItsGroup) {
    CalendarOutlineModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.update(list({group("a", {row("r1"), row("r2")}), group("b", {row("r3"), row("r4")})}));
    // Points at r4 in group b, which the first update leaves alone; it has to survive an insertion
    // in the other group.
    const QPersistentModelIndex other(model.index(1, 0, model.index(1, 0)));
    Spies spies(model);
    model.update(list({group("a", {row("r1"), row("new"), row("r2")}), group("b", {row("r3"), row("r4")})}));
    EXPECT_EQ(spies.reset.count(), 0);
    ASSERT_EQ(spies.inserted.count(), 1);
    // The signal's arguments are the parent, the first and the last row. "new" lands between r1
    // and r2 of group a, so first and last are both 1.
    EXPECT_EQ(spies.inserted[0][0].value<QModelIndex>(), model.index(0, 0));
    EXPECT_EQ(spies.inserted[0][1].toInt(), 1);
    EXPECT_EQ(spies.inserted[0][2].toInt(), 1);
    EXPECT_EQ(spies.removed.count(), 0);
    EXPECT_TRUE(other.isValid());

    spies.clear();
    // Now r3 leaves group b, so one removal is expected with that group as parent, and r4 moves up
    // to row 0.
    model.update(list({group("a", {row("r1"), row("new"), row("r2")}), group("b", {row("r4")})}));
    ASSERT_EQ(spies.removed.count(), 1);
    EXPECT_EQ(spies.removed[0][0].value<QModelIndex>(), model.index(1, 0));
    EXPECT_EQ(spies.inserted.count(), 0);
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 1);
    EXPECT_EQ(model.index(0, 0, model.index(1, 0)).data(CalendarOutlineModel::NodeIDRole).toString(), "r4");

    // A reorder inside the group keeps the other group's rows.
    spies.clear();
    // How the reorder is signalled is left open; the test rules out a reset and then checks the
    // resulting order.
    model.update(list({group("a", {row("r2"), row("r1"), row("new")}), group("b", {row("r4")})}));
    EXPECT_EQ(spies.reset.count(), 0);
    QStringList ids;
    for (int r = 0; r < 3; ++r) ids << model.index(r, 0, model.index(0, 0)).data(CalendarOutlineModel::NodeIDRole).toString();
    EXPECT_EQ(ids, QStringList({"r2", "r1", "new"}));
}

class CalendarOutlineViewUpdates : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept low so that the content overflows: 20 rows and a header of 32 pixels each make 672
        // pixels against a height of 160.
        view.resize(240, 160);
        view.show();
    }
    CalendarOutlineView view;
};

TEST_F(CalendarOutlineViewUpdates, ANewGroupResetsKeepingSelectionAndScroll) {
    std::vector<CalendarOutlineRow> many;
    for (int i = 0; i < 20; ++i) many.push_back(row(QStringLiteral("r%1").arg(i)));
    view.setList(list({group("a", many)}));
    QAbstractItemModelTester tester(view.outlineModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex chosen = view.indexForNode("r12");
    view.selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    view.verticalScrollBar()->setValue(150);
    // Read back instead of assuming 150, because a scroll bar clamps the value to its range. Were
    // it 0, the later comparison would pass without any restoring.
    const int scroll = view.verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);

    QSignalSpy reset(view.outlineModel(), &QAbstractItemModel::modelReset);
    // A new group is handled with a full reset, unlike a new row. A reset makes Qt drop selection
    // and expansion, so the view has to put them back, finding the selected row again by its ID.
    // Group b is added at the bottom, which leaves the old scroll value within range.
    view.setList(list({group("a", many), group("b", {row("x")})}));
    EXPECT_EQ(reset.count(), 1);
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].data(CalendarOutlineModel::NodeIDRole).toString(), "r12");
    EXPECT_EQ(view.verticalScrollBar()->value(), scroll);
    EXPECT_TRUE(view.isExpanded(view.indexForNode("group:b")));

    // A selected row that is gone leaves nothing selected.
    many.erase(many.begin() + 12);
    // Index 12 held r12, the selected row, and group b is gone as well. The selection must not
    // slide to r13, which now has that position.
    view.setList(list({group("a", many)}));
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
}

// The list's isExpanded is what counts, and the view only reports what the user does. Whoever owns
// the list has to record a report and send the new value in the next list, or the group returns to
// its former state.
TEST_F(CalendarOutlineViewUpdates, AnUnrecordedExpansionSnapsBackAndUpdatesNeverReport) {
    std::vector<std::pair<QString, bool>> reports;
    auto make = [&](bool expanded) {
        auto value = list({group("a", {row("r1")}, expanded), group("b", {row("r2")})});
        value.onExpansionChange = [&](const QString& id, bool open) { reports.emplace_back(id, open); };
        return value;
    };
    view.setList(make(false));
    // Group a starts collapsed and the next list opens it, so the view really expands something
    // during an update; the empty report list would otherwise prove little.
    EXPECT_FALSE(view.isExpanded(view.indexForNode("group:a")));
    view.setList(make(true));
    EXPECT_TRUE(view.isExpanded(view.indexForNode("group:a")));
    EXPECT_TRUE(reports.empty()) << "expansion made by updates is not reported";

    // A collapse from outside setList is treated as the user's, and it is reported with the plain
    // group ID "a", not the node ID "group:a".
    view.collapse(view.indexForNode("group:a"));  // the user
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(QString("a"), false));
    view.setList(make(true));  // the owner did not record it
    EXPECT_TRUE(view.isExpanded(view.indexForNode("group:a")));
    // Still one report: opening the group again came from the update, so it stays silent too.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(CalendarOutlineViewUpdates, HeadersAreNotSelectableAndEveryRowIs32PointsHigh) {
    view.setList(list({group("a", {row("r1"), row("r2")})}));
    const QModelIndex header = view.indexForNode("group:a");
    EXPECT_FALSE(view.outlineModel()->flags(header) & Qt::ItemIsSelectable);
    EXPECT_EQ(view.visualRect(header).height(), 32);
    EXPECT_EQ(view.visualRect(view.indexForNode("r2")).height(), 32);
    // The upper case is in the displayed text alone. The node is still looked up as "group:a".
    EXPECT_EQ(header.data().toString(), "A") << "headers read upper-cased";
}

}  // namespace
}  // namespace orvu
