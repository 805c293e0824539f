// What a click on empty calendar space selects, in the composed window of
// the demo and of a profile signed in to the fake Google: a click on an
// empty hour (week and day) or on an empty day cell (month) leaves no event
// selected, so Delete afterwards removes nothing and asks nothing; on the
// week it also makes the clicked day the selected date. A double click on an
// empty hour marks that hour for half a second while the new event opens.
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "App/ProfileWindow.h"
#include "Support/ScreenGeometry.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::ProfileWindow;
using test::WindowProfile;

namespace demo = CalendarDemoFixtures;

class EmptySlotSelectionWindow : public ::testing::TestWithParam<WindowProfile> {
protected:
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    ProfileWindow shown{GetParam()};
    GregorianCalendar calendar = demo::demoCalendar();

    void SetUp() override {
        ASSERT_TRUE(shown.showsEvent()) << "the week never showed Design review";
        settle();
        id = shown.eventID();
    }

    void settle() {
        ASSERT_TRUE(test::settleEvents());
        shown.clock->advance(400ms);
        ASSERT_TRUE(test::settleEvents());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MainWindowModel& model() const { return shown.window().model(); }
    bool stillStored() const {
        const std::shared_ptr<Event> event = shown.stored(id);
        return event && !event->isDeleted();
    }
    // The point of `hour`:30 in the grid's column of the demo day + `offset`.
    static std::optional<QPoint> slotPoint(WeekTimedGridView& grid, const GregorianCalendar& calendar,
                                           int offset, int hour) {
        const Date day = *calendar.adding(CalendarComponent::Day, offset, demo::demoAnchor());
        const auto& days = grid.data().inputs.days;
        for (qsizetype i = 0; i < days.size(); ++i) {
            if (!calendar.isDateInSameDay(days[i].day, day)) continue;
            const double gutter = grid.data().inputs.gutterWidth;
            const double column = (grid.width() - gutter) / static_cast<double>(days.size());
            return QPointF(gutter + (double(i) + 0.5) * column, (hour + 0.5) * grid.data().inputs.hourHeight)
                .toPoint();
        }
        return std::nullopt;
    }
    // Two clicks within the double-click interval, as the pointer delivers them.
    void doubleClick(QWidget& view, QPoint at) {
        for (int click = 0; click < 2; ++click)
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                event.setTimestamp(m_time += 40);
                QApplication::sendEvent(&view, &event);
            }
    }
    // Delete as the desktop delivers it, once the card is gone.
    void pressDelete() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QApplication::setActiveWindow(&shown.window());
        ProfileWindow::press(Qt::Key_Delete);
        settle();
    }
    void expectNothingDeleted(const char* where) {
        EXPECT_TRUE(stillStored()) << where << ": Delete removed the event clicked before";
        EXPECT_EQ(kindOf(model().pendingOp()), PendingOperationKind::none)
            << where << ": Delete asked about the event clicked before";
    }

    QString id;
    quint64 m_time = 1'000'000;
};

// The week: click the event, Escape, click an empty hour on Saturday,
// press Delete.
TEST_P(EmptySlotSelectionWindow, AClickOnAnEmptyWeekHourDropsTheSelectionAndSelectsItsDay) {
    WeekView* week = shown.window().contentHost()->weekView();
    ASSERT_NE(week, nullptr);
    QTest::mouseClick(shown.grid(), Qt::LeftButton, {}, *shown.tileCentre(id));
    settle();
    ASSERT_EQ(week->selectedEventID(), std::optional<QString>(id));
    ProfileWindow::press(Qt::Key_Escape);
    settle();

    const auto saturday = slotPoint(*shown.grid(), calendar, 2, 15);
    ASSERT_TRUE(saturday);
    QTest::mouseClick(shown.grid(), Qt::LeftButton, {}, *saturday);
    settle();
    EXPECT_EQ(week->selectedEventID(), std::nullopt);
    const Date saturdayDay =
        *calendar.adding(CalendarComponent::Day, 2, calendar.startOfDay(demo::demoAnchor()));
    EXPECT_TRUE(calendar.isDateInSameDay(model().selectedDate(), saturdayDay))
        << "the clicked day is not the selected date";
    ASSERT_TRUE(week->host().selectedSlotDay());
    EXPECT_TRUE(calendar.isDateInSameDay(*week->host().selectedSlotDay(), saturdayDay));
    EXPECT_EQ(week->host().selectedSlotHour(), std::optional<int>(15));
    pressDelete();
    expectNothingDeleted("week");
}

// The day page: the same on the event's own day.
TEST_P(EmptySlotSelectionWindow, AClickOnAnEmptyDayHourDropsTheSelection) {
    model().setViewMode(CalendarViewMode::day);
    settle();
    DayView* day = shown.window().contentHost()->dayView();
    ASSERT_NE(day, nullptr);
    WeekTimedGridView& grid = *day->timedGrid();
    std::optional<QPoint> tile;
    ASSERT_TRUE(test::spinUntil([&] {
        for (const GridElement& element : grid.scene().elements)
            if (element.kind == GridElementKind::timedTile && element.id == id)
                tile = element.frame.center().toPoint();
        return tile.has_value();
    })) << "the day page never showed the event";
    QTest::mouseClick(&grid, Qt::LeftButton, {}, *tile);
    settle();
    ASSERT_EQ(day->host().selectedEventID(), std::optional<QString>(id));
    ProfileWindow::press(Qt::Key_Escape);
    settle();

    const auto evening = slotPoint(grid, calendar, 0, 21);
    ASSERT_TRUE(evening);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, *evening);
    settle();
    EXPECT_EQ(day->host().selectedEventID(), std::nullopt);
    EXPECT_EQ(day->host().selectedSlotHour(), std::optional<int>(21));
    pressDelete();
    expectNothingDeleted("day");
}

// The month: click the event in its cell, Escape, click an empty part of
// another day's cell, press Delete.
TEST_P(EmptySlotSelectionWindow, AClickOnAnotherMonthDayDropsTheSelection) {
    model().setViewMode(CalendarViewMode::month);
    settle();
    auto* month = qobject_cast<MonthView*>(shown.window().contentHost()->page());
    ASSERT_NE(month, nullptr);
    // The event, or where its cell shows it under "more", the first one a cell shows.
    MonthWeekRowView* row = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        for (MonthWeekRowView* candidate : month->grid()->rows())
            if (candidate->isVisible() && candidate->target(id)) row = candidate;
        if (!row)
            for (MonthWeekRowView* candidate : month->grid()->rows())
                for (const MonthDayRefs& day : candidate->refs())
                    for (const CalendarRenderEvent& event : day.events)
                        if (!row && candidate->isVisible() && !event.presentsAsAllDay &&
                            !day.focusTasks.count(event.id) && candidate->target(event.id)) {
                            row = candidate;
                            id = event.id;
                        }
        return row != nullptr;
    })) << "the month shows no event";
    const QRectF frame = *row->rect(*row->target(id));
    QTest::mouseClick(row, Qt::LeftButton, {}, frame.center().toPoint());
    settle();
    ASSERT_EQ(month->selectedEventID(), std::optional<QString>(id));
    ProfileWindow::press(Qt::Key_Escape);
    settle();

    // The bottom of the next day's cell, below its rows.
    const int column = row->target(id)->column;
    const int other = column < 6 ? column + 1 : column - 1;
    const QPoint empty(static_cast<int>((other + 0.5) * row->inputs().cellWidth()), row->height() - 3);
    ASSERT_TRUE(row->target(QPointF(empty)));
    ASSERT_EQ(row->target(QPointF(empty))->kind, MonthTarget::Kind::day);
    QTest::mouseClick(row, Qt::LeftButton, {}, empty);
    settle();
    EXPECT_EQ(month->selectedEventID(), std::nullopt);
    pressDelete();
    expectNothingDeleted("month");
}

// A double click on an empty hour shows the hour's new-event highlight for
// half a second and selects that hour, on the week and the day page.
TEST_P(EmptySlotSelectionWindow, ADoubleClickedHourIsMarkedForHalfASecond) {
    const auto highlight = [](WeekTimedGridView& grid) -> std::optional<GridElement> {
        for (const GridElement& element : grid.scene().elements)
            if (element.kind == GridElementKind::dropHighlight && element.id.startsWith(u"new-event-slot-"))
                return element;
        return std::nullopt;
    };
    for (const CalendarViewMode mode : {CalendarViewMode::week, CalendarViewMode::day}) {
        const char* what = mode == CalendarViewMode::week ? "week" : "day";
        model().setViewMode(mode);
        settle();
        CalendarContentHost* host = shown.window().contentHost();
        WeekTimedGridView* grid =
            mode == CalendarViewMode::week ? host->weekView()->timedGrid() : host->dayView()->timedGrid();
        DayWeekPageHost& page =
            mode == CalendarViewMode::week ? host->weekView()->host() : host->dayView()->host();
        const auto point = slotPoint(*grid, calendar, 0, 20);
        ASSERT_TRUE(point) << what;
        doubleClick(*grid, *point);
        ASSERT_TRUE(test::settleEvents());
        const auto shownSlot = highlight(*grid);
        ASSERT_TRUE(shownSlot) << what << ": no new-event highlight";
        EXPECT_NEAR(shownSlot->frame.top(), 20 * grid->data().inputs.hourHeight, 1) << what;
        EXPECT_EQ(page.selectedSlotHour(), std::optional<int>(20)) << what;
        shown.clock->advance(450ms);
        ASSERT_TRUE(test::settleEvents());
        EXPECT_TRUE(highlight(*grid)) << what << ": gone before half a second";
        shown.clock->advance(100ms);
        ASSERT_TRUE(test::settleEvents());
        EXPECT_FALSE(highlight(*grid)) << what << ": still marked after half a second";
        // The new event that the double click opened goes away unsaved.
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        model().setPendingOp(PendingOp::None{});
        if (auto* sheet = shown.window().editorSheet()->sheet()) sheet->reject();
        model().setEditorItem(std::nullopt);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, EmptySlotSelectionWindow,
                         ::testing::Values(WindowProfile::demo, WindowProfile::signedIn),
                         [](const ::testing::TestParamInfo<WindowProfile>& info) {
                             return std::string(test::profileName(info.param));
                         });

}  // namespace
}  // namespace orvu
