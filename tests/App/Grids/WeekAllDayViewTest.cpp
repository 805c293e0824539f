/*
 * Checks how the all-day row of the week turns its data into a scene, when it builds that scene
 * again and which day column lies under a horizontal position. The tests start from the same
 * three-day data and pass it through a helper that sets the style, then the data, then refreshes.
 * Results are read back from the built inputs, the scene, the accessibility entries and a count of
 * assigned scenes.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuUI/Grid/GridAllDayBuilder.h"
#include "StripFixtures.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"

namespace orvu {
namespace {

using test::presentation;
using test::stripDay;
using test::stripStyle;

GridPillInput pill(const QString& id, int dayOffset) {
    GridPillInput input{presentation(id, id, stripDay(dayOffset), stripDay(dayOffset + 1)),
                        QColor(30, 100, 200)};
    // The label matters to the entry test, which expects entries only for interactive elements
    // that have one.
    input.accessibilityLabel = id + QStringLiteral(", all day");
    return input;
}

// Three days right of a 60-point time column; two pills on the first day,
// a task pill on the second.
WeekAllDayData threeDays() {
    WeekAllDayData data;
    for (int i = 0; i < 3; ++i) data.inputs.days.append(GridAllDayDay{stripDay(i), {}, {}, {}});
    data.inputs.days[0].events = {pill("trip", 0), pill("holiday", 0)};
    data.inputs.days[1].tasks = {GridTaskPillInput{"t1", "Pay rent", false, QColor(0, 160, 60), {}, {}}};
    data.inputs.timeColumnWidth = 60;
    data.editableEventIDs = {QStringLiteral("trip")};
    return data;
}

void update(WeekAllDayView& view, WeekAllDayData data) {
    // The style goes first because its result decides whether the refresh is forced.
    const bool force = view.setStyle(stripStyle());
    view.setData(std::move(data));
    view.refresh(force);
}

TEST(WeekAllDayView, BuildsTheRowForItsOwnWidthWithEntriesForPills) {
    WeekAllDayView view;
    view.resize(360, 60);
    auto data = threeDays();
    data.inputs.width = 9999;  // the view's width counts, not the host's
    update(view, data);

    ASSERT_TRUE(view.builtInputs());
    EXPECT_EQ(view.builtInputs()->width, 360);
    EXPECT_EQ(view.scene().size.width(), 360);
    const auto trip = view.scene().element(QStringLiteral("trip"));
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->kind, GridElementKind::allDayPill);
    // The 300 points right of the time column are shared by three days, so the first column runs
    // from 60 to 160.
    EXPECT_GE(trip->frame.left(), 60);
    EXPECT_LE(trip->frame.right(), 160);
    // The data here still says 9999, since the helper worked on a copy; the expected height must
    // therefore come out the same for either width. Fractions round up to whole pixels.
    EXPECT_EQ(
        view.sizeHint().height(),
        static_cast<int>(std::ceil(GridAllDayBuilder::rowHeight(data.inputs, view.gridStyle()->metrics()))));

    QStringList ids;
    for (auto* entry : view.accessibilityEntries()) ids.append(entry->element()->id);
    QStringList expected;
    for (const GridElement& element : view.scene().elements)
        if (element.isInteractive && element.accessibilityLabel) expected.append(element.id);
    EXPECT_EQ(ids, expected);
    // Two empty lists would also be equal, so an event and a task are looked up by name.
    EXPECT_TRUE(ids.contains("trip"));
    EXPECT_TRUE(ids.contains("task:t1"));
}

TEST(WeekAllDayView, RebuildsForNewDaysWidthOrTimeColumnOnly) {
    WeekAllDayView view;
    view.resize(360, 60);
    // Qt holds back resize events for a hidden widget, so the view must be visible for the resizes
    // below to take effect at once.
    view.show();
    update(view, threeDays());
    QSignalSpy rebuilt(&view, &WeekSceneView::sceneAssigned);

    // Each step copies the data of the step before and changes one thing, so a rise in the count
    // has a single cause.
    auto editable = threeDays();
    editable.editableEventIDs.insert(QStringLiteral("holiday"));
    update(view, editable);
    EXPECT_EQ(rebuilt.count(), 0) << "editable events are not drawn";

    auto gutter = editable;
    gutter.inputs.timeColumnWidth = 80;
    update(view, gutter);
    EXPECT_EQ(rebuilt.count(), 1) << "time column";

    auto fewer = gutter;
    fewer.inputs.days[0].events.removeLast();
    update(view, fewer);
    EXPECT_EQ(rebuilt.count(), 2) << "days";
    EXPECT_FALSE(view.scene().element(QStringLiteral("holiday")));

    view.resize(500, 60);
    EXPECT_EQ(rebuilt.count(), 3) << "width";
    view.resize(500, 90);
    EXPECT_EQ(rebuilt.count(), 3) << "height alone";
}

TEST(WeekAllDayView, ColumnUnderAnX) {
    WeekAllDayView view;
    view.resize(360, 60);  // three 100-point columns right of 60
    update(view, threeDays());
    struct Case {
        double x;
        std::optional<int> expected;
    };
    // The column is the distance past 60 divided by 100, rounded down: 159.9 gives 0 and 160 gives
    // 1. Past the right end the last column is kept, so 900 gives 2 and not 8.
    const Case cases[] = {{59.9, std::nullopt}, {60, 0}, {159.9, 0}, {160, 1}, {359, 2}, {900, 2}};
    for (const auto& c : cases) EXPECT_EQ(view.columnAt(c.x), c.expected) << c.x;

    // No refresh follows, so the answer for a row without days has to come from the data just set.
    view.setData(WeekAllDayData{});
    EXPECT_EQ(view.columnAt(100), std::nullopt);
}

}  // namespace
}  // namespace orvu
