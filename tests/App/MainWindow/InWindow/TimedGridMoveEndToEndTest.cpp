#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>

#include "App/Grids/StripFixtures.h"
#include "App/MainWindow/EventActionsFixture.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/EventActionWiring.h"
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu::test {
namespace {

// Tuesday 15 December 2026, 10:00 in Warsaw.
const Date kTen = at("2026-12-15T09:00:00Z");
constexpr double kHour = 40;

// A timed grid of one day in front of the window's real event actions:
// real store, real repository, the fake Google.
class TimedGridMoveEndToEnd : public EventActionsTest {
protected:
    void SetUp() override {
        EventActionsTest::SetUp();
        wiring = std::make_unique<EventActionWiring>(*actions, *moves, *deletes);
        wiring->installEventActions(shared);
        event = addEvent(QStringLiteral("g1"), Shape::plain, kTen, QStringLiteral("Plan"));
        view = std::make_unique<WeekTimedGridView>();
        view->resize(356, static_cast<int>(24 * kHour));
        view->setClock(clock);
        TimedGridActionRoutes routes;
        routes.view = view.get();
        routes.handler = &model->actions();
        routes.resolveEvent = [this](const QString& id) { return id == event->id() ? event : nullptr; };
        routes.recordAction = [this](const QString& action) { recorder->recordAction(action); };
        gridActions = routes.actions();
        show();
    }
    void TearDown() override {
        view.reset();
        wiring.reset();
        event.reset();
        EventActionsTest::TearDown();
    }

    // The host's update: the grid shows the event as the window's memory has it.
    void show() {
        WeekTimedGridData data;
        const Date day = GregorianCalendar::current().startOfDay(kTen);
        data.inputs.days.append(GridTimedDay{day, {}, {}, {}, {}, {}});
        data.inputs.days[0].events.append(GridEventInput{
            presentation(event->id(), event->title(), event->startDate(), event->endDate()), QColor(30, 100, 200),
            event->title(), std::nullopt});
        data.inputs.gutterWidth = 56;
        data.inputs.hourHeight = kHour;
        data.inputs.now = kTen;
        data.inputs.selectedDate = day;
        data.editableEventIDs = {event->id()};
        view->hostUpdate(gridActions, stripStyle(), std::move(data));
    }
    QRectF tileFrame() const {
        for (const GridElement& e : view->scene().elements)
            if (e.id == event->id() && e.isInteractive) return e.frame;
        return {};
    }
    void drag(QPointF from, QPointF to) {
        auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons bs) {
            QMouseEvent e(type, p, view->mapToGlobal(p), b, bs, Qt::NoModifier);
            e.setTimestamp(m_time += 5000);
            QCoreApplication::sendEvent(view.get(), &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // The event as the store has it, read through a context of its own.
    std::pair<Date, Date> storedTimes() {
        ModelContext reader(m_container);
        const auto found = reader.fetch<Event>(FetchDescriptor{Predicate::field("id") == event->id()});
        if (found.empty()) return {};
        return {found.front()->startDate(), found.front()->endDate()};
    }

    std::unique_ptr<ResponsivenessRecorder> recorder =
        std::make_unique<ResponsivenessRecorder>(ResponsivenessRecorder::Environment{clock, {}});
    std::unique_ptr<EventActionWiring> wiring;
    std::shared_ptr<Event> event;
    std::unique_ptr<WeekTimedGridView> view;
    WeekTimedGridActions gridActions;
    quint64 m_time = 100000;
};

TEST_F(TimedGridMoveEndToEnd, APlainEventDraggedTwoHoursDownIsStoredThereNeverJumpsBackAndUndoes) {
    const QRectF before = tileFrame();
    drag(before.center(), before.center() + QPointF(0, 2 * kHour));

    EXPECT_EQ(pendingKind(), Kind::none);  // nothing asked
    EXPECT_EQ(event->startDate(), kTen.addingSeconds(7200));
    EXPECT_EQ(storedTimes(), std::pair(kTen.addingSeconds(7200), kTen.addingSeconds(10800)));
    // Until the host's next update the dropped tile stands at its new place.
    ASSERT_TRUE(view->pendingDrop());
    EXPECT_NEAR(view->pendingDrop()->element.frame.top(), before.top() + 2 * kHour, 0.5);
    show();
    EXPECT_FALSE(view->pendingDrop());
    clock->advance(std::chrono::seconds(3));
    show();
    EXPECT_NEAR(tileFrame().top(), before.top() + 2 * kHour, 0.5);

    settle();
    ASSERT_TRUE(shared->undoManager().canUndo());
    shared->undoManager().undo();
    EXPECT_EQ(event->startDate(), kTen);
    EXPECT_EQ(storedTimes(), std::pair(kTen, kTen.addingSeconds(3600)));
}

TEST_F(TimedGridMoveEndToEnd, ARefusedMoveLeavesMemoryAndStoreAtTheOldTimesAndNoDropBehind) {
    primary->setAccessRole(QStringLiteral("reader"));
    mainContext->save();
    const QRectF before = tileFrame();
    drag(before.center(), before.center() + QPointF(0, 2 * kHour));

    EXPECT_EQ(event->startDate(), kTen);
    EXPECT_EQ(event->endDate(), kTen.addingSeconds(3600));
    EXPECT_FALSE(mainContext->hasChanges());
    EXPECT_EQ(storedTimes(), std::pair(kTen, kTen.addingSeconds(3600)));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(view->pendingDrop());
    EXPECT_EQ(view->element(before.center()).value_or(GridElement{}).id, event->id());
}

TEST_F(TimedGridMoveEndToEnd, ACancelledTimeQuestionPutsTheOldTimesBackAndTheDropEnds) {
    event->setAttendeesJSON(QStringLiteral(
        R"([{"email":"a@x","self":true,"responseStatus":"accepted"},{"email":"guest@y.example","responseStatus":"needsAction"}])"));
    mainContext->save();
    const QRectF before = tileFrame();
    drag(before.center(), before.center() + QPointF(0, 2 * kHour));
    EXPECT_EQ(pendingKind(), Kind::moveInTimeAskNotify);
    moves->onMoveInTimeCancel();
    EXPECT_EQ(event->startDate(), kTen);
    EXPECT_EQ(storedTimes(), std::pair(kTen, kTen.addingSeconds(3600)));
    show();  // the host shows the event where it is again
    clock->advance(std::chrono::seconds(2));
    EXPECT_FALSE(view->pendingDrop());
    EXPECT_NEAR(tileFrame().top(), before.top(), 0.5);
}

TEST_F(TimedGridMoveEndToEnd, ADragAndAResizeLogFixedNamesAndTheReportNeverNamesTheEvent) {
    const QString title = QStringLiteral("Dentist with Sam");
    event = addEvent(QStringLiteral("g2"), Shape::plain, kTen.addingSeconds(4 * 3600), title);
    show();
    recorder->start();
    const QRectF before = tileFrame();
    drag(before.center(), before.center() + QPointF(0, kHour));
    show();
    clock->advance(std::chrono::seconds(1));
    const QRectF moved = tileFrame();
    drag({moved.center().x(), moved.bottom() - 2}, {moved.center().x(), moved.bottom() - 2 + kHour});
    settle();
    recorder->stop(false);

    EXPECT_EQ(storedTimes(), std::pair(kTen.addingSeconds(5 * 3600), kTen.addingSeconds(7 * 3600)));
    QStringList names;
    for (const auto& action : recorder->actions()) names << action.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Event drag"), QStringLiteral("Event resize")}));
    EXPECT_TRUE(recorder->report().contains(QStringLiteral(" s · Event resize")));
    EXPECT_FALSE(recorder->report().contains(QStringLiteral("Dentist")));
    EXPECT_FALSE(recorder->report().contains(title));
}

}  // namespace
}  // namespace orvu::test
