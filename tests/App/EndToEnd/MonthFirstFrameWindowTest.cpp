// The first frame the month page paints after a switch to it, in the demo
// main window: every week row it paints already shows what the row shows at
// rest (the month's events and tasks), never an empty grid that fills, or
// rows that change, a moment later.
#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/MainWindow/CalendarColumn.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Shared/EventQueryView.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// What one paint of a week row showed: its week, where it sat and its
// scene; `serial` counts the rows' paints up to this one.
struct RowFrame {
    int week = -1;
    QRect geometry;
    QList<GridElement> elements;
    int serial = 0;
};

// Records the paints of the month page's week rows, as they are painted:
// each row's first one and its latest one, with how many there were.
class RowPaints : public QObject {
public:
    explicit RowPaints(QObject* application) { application->installEventFilter(this); }

    const QHash<const QObject*, RowFrame>& first() const { return m_first; }
    const QHash<const QObject*, RowFrame>& latest() const { return m_latest; }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        const auto* row = qobject_cast<const MonthWeekRowView*>(watched);
        if (!row) return false;
        const RowFrame frame{row->weekIndex(), row->geometry(), row->scene().elements, ++m_count};
        if (!m_first.contains(row)) m_first.insert(row, frame);
        m_latest.insert(row, frame);
        return false;
    }

private:
    QHash<const QObject*, RowFrame> m_first;
    QHash<const QObject*, RowFrame> m_latest;
    int m_count = 0;
};

class MonthFirstFrameWindowTest : public test::DemoWindowTest {
protected:
    MonthView* month() { return qobject_cast<MonthView*>(window().contentHost()->page()); }
    CalendarQueryLoader* loader() { return window().calendarColumn()->query()->loader(); }
};

TEST_F(MonthFirstFrameWindowTest, TheFirstFrameOfASwitchToTheMonthShowsEveryRowAtRest) {
    // The week at rest: its reads, and the reads ahead, ended.
    ASSERT_TRUE(test::spinUntil(
        [this] { return loader() && !loader()->foregroundWork() && !loader()->prefetchWork(); }));
    RowPaints paints(QApplication::instance());
    shown->center.post(AppCommandNames::switchToMonth);
    ASSERT_EQ(window().model().viewMode(), CalendarViewMode::month);
    ASSERT_NE(month(), nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return !paints.first().isEmpty(); })) << "no week row was painted";
    const QHash<const QObject*, RowFrame> first = paints.first();

    // The month at rest: its reads ended and its task chips loaded; then
    // every row painted once more, after everything that came before.
    ASSERT_TRUE(test::spinUntil([this] {
        return loader() && !loader()->foregroundWork() && !loader()->prefetchWork() && month() &&
               !month()->isLoadingTaskChips();
    }));
    const int before = paints.count();
    for (MonthWeekRowView* row : month()->grid()->rows())
        if (first.contains(row)) row->update();
    ASSERT_TRUE(test::spinUntil([&] {
        for (auto it = first.constBegin(); it != first.constEnd(); ++it)
            if (paints.latest().value(it.key()).serial <= before) return false;
        return true;
    })) << "the rows were not painted again";

    int withEvents = 0;
    for (auto it = first.constBegin(); it != first.constEnd(); ++it) {
        ASSERT_TRUE(paints.latest().contains(it.key())) << "week " << it->week;
        const RowFrame& settled = paints.latest()[it.key()];
        EXPECT_EQ(it->week, settled.week);
        EXPECT_EQ(it->geometry, settled.geometry) << "week " << it->week;
        EXPECT_EQ(it->elements.size(), settled.elements.size()) << "week " << it->week;
        EXPECT_TRUE(it->elements == settled.elements)
            << "week " << it->week << ": the first frame's scene differs";
        for (const GridElement& element : settled.elements)
            if (element.kind == GridElementKind::monthRow) {
                ++withEvents;
                break;
            }
    }
    EXPECT_GT(withEvents, 0) << "no painted row shows an event at rest";
}

}  // namespace
}  // namespace orvu
