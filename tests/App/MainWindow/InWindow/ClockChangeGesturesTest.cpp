// The grids' gestures on days whose clock changes, in front of the window's
// real event actions: the running week page and a month row over the real
// store and repository, with the fake Google on 127.0.0.1. Every gesture
// lands on the wall time and the calendar days the user sees, in the store
// and in what Google is sent.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include "App/MainWindow/EventActionsFixture.h"
#include "OrvuUI/Grid/GridAllDayInputs.h"
#include "OrvuUI/Grid/GridTimedInputs.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/MonthCellBuilder.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthTarget.h"
#include "orvu_Calendar/Grids/MonthWeekIndex.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/EventActionWiring.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"

namespace orvu::test {
namespace {

// A Sunday whose clock changes, with the Saturday before it. Warsaw skips
// 02:00 to 03:00 on 29 March and repeats 02:00 to 03:00 on 25 October;
// Santiago's Sunday 6 September has no midnight and starts at 01:00.
struct ChangeSunday {
    // The three date texts are the days in Google's all-day form, where the end is the first day
    // after the event. A day-long event on Saturday runs from saturdayText to sundayText, and once
    // moved to Sunday it runs from sundayText to mondayText.
    const char* name;
    const char* zone;
    int month;
    int day;
    const char* saturdayText;
    const char* sundayText;
    const char* mondayText;
};

// In all three the Sunday is not 24 hours long, so code that adds fixed hours in place of calendar
// days misses the expected times: it has 23 hours in the Warsaw spring and in Santiago, and 25 in
// the Warsaw autumn.
constexpr ChangeSunday kSundays[] = {
    {"Warsaw, spring", "Europe/Warsaw", 3, 29, "2026-03-28", "2026-03-29", "2026-03-30"},
    {"Warsaw, autumn", "Europe/Warsaw", 10, 25, "2026-10-24", "2026-10-25", "2026-10-26"},
    {"Santiago, no midnight", "America/Santiago", 9, 6, "2026-09-05", "2026-09-06", "2026-09-07"},
};

// A new gesture needs a name in nameOf, an entry in the first test's list and a case in its
// switch. A gesture in the list without a case would run a round that checks almost nothing.
enum class Gesture { monthDrag, bandDrag, seriesMove, doubleClick, slotMenu, resize };

const char* nameOf(Gesture gesture) {
    switch (gesture) {
        case Gesture::monthDrag:
            return "month drag";
        case Gesture::bandDrag:
            return "all-day band drag";
        case Gesture::seriesMove:
            return "series move, all events";
        case Gesture::doubleClick:
            return "double click on an empty slot";
        case Gesture::slotMenu:
            return "empty-slot menu";
        case Gesture::resize:
            return "resize";
    }
    return "";
}

// Each test calls enter() first, which sets the zone, calendar and reference day, then stores
// events, opens one page and sends it synthetic mouse or drag events. Results are read back from
// the store with storedTimes() or storedEvent(), and from the fake server's recorded requests with
// lastWrite().
class ClockChangeGestures : public EventActionsTest {
protected:
    void SetUp() override {
        EventActionsTest::SetUp();
        // The wiring is built on objects that belong to the base fixture, so the base SetUp has to
        // run first, and TearDown drops the wiring before the base takes those objects away.
        wiring = std::make_unique<EventActionWiring>(*actions, *moves, *deletes);
        wiring->installEventActions(shared);
        // The value 2 makes Monday the first column. Saturday and the Sunday after it are then
        // columns 5 and 6 of one week; with Sunday first they would lie in different weeks, and a
        // drag one column to the right would leave the row.
        m_defaults->set(QStringLiteral("weekStartDay"), 2);
        m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    }
    void TearDown() override {
        // Pages go first because they were opened on the model's actions, the context and the
        // clock of the base fixture, which must still exist while the widgets are destroyed.
        closePages();
        wiring.reset();
        EventActionsTest::TearDown();
    }

    // The user's zone becomes the Sunday's, with its calendar and its noon.
    void enter(const ChangeSunday& sunday) { enter(sunday.zone, sunday.month, sunday.day); }
    void enter(const char* zone, int month, int dayOfMonth) {
        // The order matters: the calendar is built from the current zone, noon from the calendar,
        // and the clock from day(), which needs both. An unknown zone name would leave the
        // optional that is dereferenced here empty.
        TimeZone::setCurrentForTesting(*TimeZone::named(QString::fromLatin1(zone)));
        calendar = GregorianCalendar(TimeZone::current(), QStringLiteral("en_GB"));
        DateComponents fields;
        fields.year = 2026;
        fields.month = month;
        fields.day = dayOfMonth;
        // Noon exists on every day used here, while midnight does not: Santiago's 6 September
        // starts at 01:00. Day offsets are therefore counted from noon.
        fields.hour = 12;
        noon = *calendar.date(fields);
        // The current time becomes the start of the day four days before the reference day. For
        // the Sundays that is the Wednesday of the same week, so the events still lie ahead when
        // they are moved.
        clock->setNow(day(-4));
    }
    Date day(int offset) const {
        // Days are added to noon first, and only then is the start of the resulting day taken.
        // day(0) is thus 00:00 in Warsaw but 01:00 on Santiago's Sunday, the first moment that day
        // has.
        return calendar.startOfDay(*calendar.adding(CalendarComponent::Day, offset, noon));
    }
    Date wall(int offset, int hour, int minute = 0) const {
        // Sets the clock time on the day instead of adding hours to its start. On Warsaw's spring
        // Sunday, ten hours after midnight is already 11:00, and on the autumn one it is only
        // 09:00; both would be wrong expectations for 10:00.
        return *calendar.dateBySettingHour(hour, minute, 0, day(offset));
    }

    // Puts the same event on both sides, in the fake calendar and in the local store, under
    // matching ids, so that a later write finds it at Google. startDay and endDay are read only
    // for an all-day event and must then be given; endDay is the day after the last one. A series
    // id makes the event an occurrence of that series.
    std::shared_ptr<Event> storeEvent(const QString& googleID, Date start, Date end, bool allDay,
                                      const char* startDay = nullptr, const char* endDay = nullptr,
                                      const QString& series = {}) {
        nlohmann::ordered_json body = {
            {"id", googleID.toStdString()}, {"summary", "Plan"}, {"eventType", "default"}};
        if (allDay) {
            body["start"] = {{"date", startDay}};
            body["end"] = {{"date", endDay}};
        } else {
            const std::string zone = TimeZone::current().identifier().toStdString();
            body["start"] = {{"dateTime", FakeGoogle::rfc3339(start)}, {"timeZone", zone}};
            body["end"] = {{"dateTime", FakeGoogle::rfc3339(end)}, {"timeZone", zone}};
        }
        if (!series.isEmpty()) body["recurringEventId"] = series.toStdString();
        calendars.putEvent("primary", body);
        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = "Plan";
        init.startDate = start;
        init.endDate = end;
        init.isAllDay = allDay;
        init.eventType = "default";
        if (!allDay) init.timeZone = TimeZone::current().identifier();
        if (!series.isEmpty()) init.recurringEventID = series;
        init.lastModified = clock->now();
        auto event = std::make_shared<Event>(init);
        event->setCalendar(primary);
        mainContext->insert(event);
        // Saved at once, because storedTimes() reads through another context on the same
        // container.
        mainContext->save();
        return event;
    }

    std::shared_ptr<Event> storedEvent(const QString& id) {
        const auto found = mainContext->fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
        return found.empty() ? nullptr : found.front();
    }
    std::pair<Date, Date> storedTimes(const QString& id) {
        // A context of its own reads what the container holds, not the objects mainContext has in
        // hand. If the event is missing, the default pair comes back and fails the comparison with
        // real dates.
        ModelContext reader(m_container);
        const auto found = reader.fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
        if (found.empty()) return {};
        return {found.front()->startDate(), found.front()->endDate()};
    }

    // The body of the last write Google was sent for `googleID`.
    nlohmann::json lastWrite(const QString& googleID) {
        nlohmann::json body;
        // Runs through all recorded requests and lets each match replace the one before, so the
        // last write wins. Reads are skipped, and a write without a body counts as an empty
        // object. With no write at all the result stays null.
        for (const auto& request : google.server().requests())
            if (request.method != "GET" &&
                request.path.find("/events/" + googleID.toStdString()) != std::string::npos)
                body = nlohmann::json::parse(request.body.empty() ? "{}" : request.body);
        return body;
    }
    static std::optional<Date> sentInstant(const nlohmann::json& edge) {
        // A missing or all-day edge gives no value, so comparing it with an expected Date fails as
        // an ordinary expectation. sentDay() does the same for dates by returning an empty string.
        if (!edge.is_object() || !edge.contains("dateTime") || !edge["dateTime"].is_string())
            return std::nullopt;
        return Date::fromIso8601(QString::fromStdString(edge["dateTime"].get<std::string>()));
    }
    static std::string sentDay(const nlohmann::json& edge) {
        return edge.is_object() && edge.contains("date") && edge["date"].is_string()
                   ? edge["date"].get<std::string>()
                   : std::string();
    }

    // Takes snapshots of the given events only, so a page shows just what the test hands over and
    // events left in the store by earlier rounds stay out of the picture. The options carry the
    // fixture's calendar, so days are cut in the zone set by enter().
    std::shared_ptr<const CalendarRenderData> renderData(const std::vector<std::shared_ptr<Event>>& shown,
                                                         Date from, Date to) const {
        std::vector<CalendarRenderEvent> snapshots;
        for (const auto& event : shown) snapshots.emplace_back(*event);
        CalendarRenderData::BuildOptions options;
        options.window = {from, to};
        options.visibleCalendarIDs << primary->id() << primary->googleID();
        options.timeMode = TimeDisplayMode::twentyFourHour;
        options.accounts = {QStringLiteral("a@x")};
        options.calendar = calendar;
        return std::make_shared<const CalendarRenderData>(
            CalendarRenderData::build(std::move(snapshots), options));
    }

    // ---- The week page ----

    void openWeek(const std::vector<std::shared_ptr<Event>>& shown) {
        WeekView::Environment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.notifications = &center;
        environment.actions = &model->actions();
        environment.modelContext = mainContext;
        window = std::make_unique<QWidget>();
        window->resize(1200, 800);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The window is the page's parent and deletes it, so `page` is only a borrowed pointer and
        // is valid as long as `window` lives.
        page = new WeekView(environment, calendar, day(0), window.get());
        layout->addWidget(page);
        DayWeekPageContent content;
        content.calendars = {primary};
        content.accountEmails = {QStringLiteral("a@x")};
        content.revision = 1;
        page->setContent(content);
        // The range of two weeks on either side covers the whole shown week wherever the reference
        // day falls in it.
        page->setRenderData(renderData(shown, day(-14), day(14)));
        window->show();
        // Lets the show and layout events run, so the grids have their real size and scene before
        // a test reads widths, elements or points from them.
        QApplication::processEvents();
    }
    void send(QWidget* target, QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons,
              quint64 step = 5000) {
        QMouseEvent e(type, p, target->mapToGlobal(p), button, buttons, Qt::NoModifier);
        // Time is made up and only moves forward. The default step of 5000 keeps a press far from
        // the one before it, so two separate gestures are not taken for a double click, however
        // fast the test runs.
        e.setTimestamp(time += step);
        QCoreApplication::sendEvent(target, &e);
    }
    void drag(QWidget* target, QPointF from, QPointF to) {
        send(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A stop halfway and one at the end give the grid a real path of moves instead of a single
        // jump. As Qt does for moves, the changed button is none while the held buttons still
        // include the left one.
        send(target, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void click(QWidget* target, QPointF p, int count) {
        for (int n = 0; n < count; ++n) {
            // Only the first press waits the long step. With a count of 2 the second press comes
            // 40 after the first, 20 for the release and 20 for the press, which marks the pair as
            // a double click by timestamps alone; no MouseButtonDblClick is sent.
            send(target, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, n == 0 ? 5000 : 20);
            send(target, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, 20);
        }
    }
    // The point of the timed grid on the day `offset` at the wall minutes given.
    QPointF timedPoint(int offset, double minutes) const {
        WeekTimedGridView* grid = page->timedGrid();
        GridTimedInputs inputs = grid->data().inputs;
        inputs.width = grid->width();
        const int column = static_cast<int>(grid->columnDays().indexOf(day(offset)));
        EXPECT_GE(column, 0);
        const QRectF r = inputs.columns().value(column);
        // Rows are all equally high and follow the labels, not the hours elapsed. Minute 620 is
        // 10.33 rows down, a third into the row labelled 10, also on a Sunday that has only 23
        // hours.
        return {r.center().x(), minutes / 60 * inputs.hourHeight};
    }

    // ---- A month row ----

    void openMonthRow(const std::vector<std::shared_ptr<Event>>& shown) {
        controller =
            std::make_unique<MonthGridController>(MonthGridController::Dependencies{.clock = clock,
                                                                                    .popovers = &registry,
                                                                                    .defaults = m_defaults,
                                                                                    .center = &center,
                                                                                    .calendar = calendar});
        row = std::make_unique<MonthWeekRowView>();
        row->resize(700, 150);
        row->show();
        row->setController(controller.get());
        controller->addRow(row.get());
        // The test keeps the mime data in place of running a system drag, which would wait for a
        // real mouse. dragInMonth() then delivers the enter and drop events itself with this data.
        row->setDragStarter([this](QMimeData* data, const QImage&, QPoint) { carried.reset(data); });
        // The same first weekday as in the defaults, so days[0] is Monday and days[6] Sunday. The
        // render data must reach to the start of the day after days[6], or Sunday's events would
        // be cut off.
        const MonthWeekIndex weeks(calendar, 2);
        const auto days = weeks.days(weeks.week(noon));
        const std::vector<std::shared_ptr<Calendar>> all{primary};
        MonthCellBuilder::Sources sources;
        sources.data = renderData(shown, days[0], *calendar.adding(CalendarComponent::Day, 1, days[6]));
        sources.calendarColors = MonthCellBuilder::colorMap(all);
        sources.calendarsByGoogleID = MonthCellBuilder::calendarMap(all);
        MonthCellBuilder::CellContext context;
        GridMonthWeekInputs inputs{{}, 700, 150, 5};
        QList<MonthDayRefs> refs;
        for (int column = 0; column < 7; ++column) {
            auto [cell, refsOfDay] = MonthCellBuilder::makeDay(days[static_cast<std::size_t>(column)], column,
                                                               true, context, sources, calendar);
            inputs.days.append(cell);
            refs.append(refsOfDay);
        }
        MonthGridContext grid;
        grid.actions = &model->actions();
        grid.modelContext = mainContext.get();
        grid.calendars = all;
        controller->setContext(grid);
        const auto pair = controller->gridStyle(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, 1);
        row->setRefs(refs);
        // The refs are set before the row's inputs, both in column order from the same loop, so
        // that a hit in a column can be led back to the event drawn there.
        row->updateRow(inputs, pair.style, pair.painter);
    }
    // Drags the event's cell in the month row `columns` columns sideways and
    // drops it; the cell pressed is the one in column `from`, else the first.
    void dragInMonth(const QString& id, int columns = 1, std::optional<int> from = std::nullopt) {
        std::optional<QRectF> frame;
        int pressed = 0;
        for (const GridElement& element : row->scene().elements) {
            // Each element is asked through the row's own hit test at its centre, so the search
            // finds exactly what a press there would grab. A multi-day event can match in several
            // columns, which is why `from` can narrow it to one.
            const auto target = row->target(element.frame.center());
            if (frame || !target || target->kind != MonthTarget::Kind::event || target->id != id) continue;
            if (from && target->column != *from) continue;
            frame = element.frame;
            pressed = target->column;
        }
        // An assertion in a helper leaves only the helper; the calling test goes on, and its own
        // checks then show that nothing moved.
        ASSERT_TRUE(frame);
        carried.reset();
        send(row.get(), QEvent::MouseButtonPress, frame->center(), Qt::LeftButton, Qt::LeftButton);
        // Eight pixels of movement with the button held are what starts the drag. If the row did
        // not hand over its mime data, `carried` would still be empty after the reset above.
        send(row.get(), QEvent::MouseMove, frame->center() + QPointF(0, 8), Qt::NoButton, Qt::LeftButton);
        ASSERT_TRUE(carried);
        // The middle of the target column. Saturday is column 5, so one column to the right gives
        // 6.5 cell widths, the centre of Sunday. Zero columns drops the event back on its own day.
        const QPointF over((pressed + columns + 0.5) * row->inputs().cellWidth(), frame->center().y());
        QDragEnterEvent enter(over.toPoint(), Qt::MoveAction | Qt::CopyAction, carried.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(row.get(), &enter);
        QDropEvent drop(over, Qt::MoveAction | Qt::CopyAction, carried.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row.get(), &drop);
    }

    void closePages() {
        // The row was given a plain pointer to the controller, so it goes first. `page` is cleared
        // before its window deletes it, so it never points at a destroyed widget.
        row.reset();
        controller.reset();
        carried.reset();
        page = nullptr;
        window.reset();
    }

    // The calendar and noon mean nothing until enter() has run; day(), wall() and both open
    // functions depend on them.
    GregorianCalendar calendar;
    Date noon;
    std::unique_ptr<EventActionWiring> wiring;
    std::unique_ptr<QWidget> window;
    WeekView* page = nullptr;
    PopoverRegistry registry;
    std::unique_ptr<MonthGridController> controller;
    std::unique_ptr<MonthWeekRowView> row;
    std::unique_ptr<QMimeData> carried;
    quint64 time = 100000;
};

TEST_F(ClockChangeGestures, EveryGestureLandsOnTheWallTimeAndDaysShownInTheStoreAndAtGoogle) {
    const Gesture gestures[] = {Gesture::monthDrag,   Gesture::bandDrag, Gesture::seriesMove,
                                Gesture::doubleClick, Gesture::slotMenu, Gesture::resize};
    int n = 0;
    for (const ChangeSunday& sunday : kSundays) {
        for (const Gesture gesture : gestures) {
            SCOPED_TRACE(std::string(sunday.name) + ", " + nameOf(gesture));
            enter(sunday);
            // A fresh id for each round keeps its event and its requests apart from those of the
            // rounds before, since the store and the server's record last for the whole test.
            const QString googleID = QStringLiteral("c%1").arg(++n);
            std::vector<Date> created;
            // Set again each round, because it captures that round's own vector. The later
            // comparisons want exactly one entry, so a gesture that creates twice fails just like
            // one that creates nothing.
            model->actions().setCreateEvent([&](Date start) { created.push_back(start); });

            switch (gesture) {
                case Gesture::monthDrag: {
                    // Saturday 10:00 to 11:00 dropped on Sunday.
                    const auto event = storeEvent(googleID, wall(-1, 10), wall(-1, 11), false);
                    openMonthRow({event});
                    dragInMonth(event->id());
                    // A move of a single event must go through without asking anything; a pending
                    // question here would mean that nothing has been stored yet.
                    EXPECT_EQ(pendingKind(), Kind::none);
                    settle();
                    // From Saturday 10:00 to Sunday 10:00 is 23 hours in the Warsaw spring and 25
                    // in the autumn. A move by a flat 24 hours would store 11:00 or 09:00.
                    EXPECT_EQ(storedTimes(event->id()), std::pair(wall(0, 10), wall(0, 11)));
                    const auto sent = lastWrite(googleID);
                    EXPECT_EQ(sentInstant(sent["start"]), wall(0, 10));
                    EXPECT_EQ(sentInstant(sent["end"]), wall(0, 11));
                    break;
                }
                case Gesture::bandDrag: {
                    // A day-long event of Saturday dragged onto Sunday.
                    const auto event =
                        storeEvent(googleID, day(-1), day(0), true, sunday.saturdayText, sunday.sundayText);
                    openWeek({event});
                    WeekAllDayView* band = page->allDayRow();
                    const auto pill = band->scene().element(event->id());
                    ASSERT_TRUE(pill);
                    // The drag is exactly one column wide, so it ends at the same place within
                    // Sunday's column as it began within Saturday's.
                    const double column = band->builtInputs()->columnWidth();
                    drag(band, pill->frame.center(), pill->frame.center() + QPointF(column, 0));
                    EXPECT_EQ(pendingKind(), Kind::none);
                    settle();
                    // The end must be the start of Monday, not the new start plus the old length.
                    // Saturday lasts 24 hours and Warsaw's spring Sunday 23, so keeping the length
                    // would end the event at 01:00 on Monday.
                    EXPECT_EQ(storedTimes(event->id()), std::pair(day(0), day(1)));
                    const auto sent = lastWrite(googleID);
                    EXPECT_EQ(sentDay(sent["start"]), sunday.sundayText);
                    EXPECT_EQ(sentDay(sent["end"]), sunday.mondayText);
                    break;
                }
                case Gesture::seriesMove: {
                    // A weekly series that begins on Saturday 10:00; its
                    // first occurrence is dragged to Sunday for all events.
                    const QString series = googleID + QStringLiteral("s");
                    // The master is stored and given its rule before the occurrence that names it.
                    // Only the occurrence is shown and dragged, yet the change is expected in
                    // both, and the write is looked up under the series id.
                    const auto master = storeEvent(series, wall(-1, 10), wall(-1, 11), false);
                    master->setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=WEEKLY")});
                    mainContext->save();
                    const auto occurrence =
                        storeEvent(googleID, wall(-1, 10), wall(-1, 11), false, nullptr, nullptr, series);
                    openMonthRow({occurrence});
                    dragInMonth(occurrence->id());
                    // Nothing may move until the scope is chosen. The test then answers in place
                    // of the dialog, by calling the handler with allEvents.
                    ASSERT_EQ(pendingKind(), Kind::moveAskScope);
                    moves->onMoveScope(RecurrentScope::allEvents);
                    // As stored at once; Google then sends its own instances.
                    EXPECT_EQ(storedTimes(occurrence->id()), std::pair(wall(0, 10), wall(0, 11)));
                    EXPECT_EQ(storedTimes(master->id()), std::pair(wall(0, 10), wall(0, 11)));
                    settle();
                    const auto sent = lastWrite(series);
                    EXPECT_EQ(sentInstant(sent["start"]), wall(0, 10));
                    EXPECT_EQ(sentInstant(sent["end"]), wall(0, 11));
                    break;
                }
                case Gesture::doubleClick: {
                    // On the row labelled 10 of Sunday.
                    openWeek({});
                    // Twenty minutes into the row, while 10:00 is expected: the start comes from
                    // the row and not from the exact point of the click.
                    click(page->timedGrid(), timedPoint(0, 10 * 60 + 20), 2);
                    EXPECT_EQ(created, std::vector<Date>{wall(0, 10)});
                    break;
                }
                case Gesture::slotMenu: {
                    // The slot of the row labelled 9 is selected; the menu's
                    // "Create event" starts at 09:00.
                    openWeek({});
                    WeekTimedGridView* grid = page->timedGrid();
                    click(grid, timedPoint(0, 9 * 60 + 20), 1);
                    // The menu is opened four rows below the selected slot, so the expected 09:00
                    // proves that the selection decides the start, not the place of the right
                    // click.
                    const QPointF p = timedPoint(0, 13 * 60);
                    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, p.toPoint(),
                                                grid->mapToGlobal(p.toPoint()));
                    QCoreApplication::sendEvent(grid, &menuEvent);
                    QMenu* menu = nullptr;
                    for (QMenu* candidate : grid->findChildren<QMenu*>())
                        if (candidate->isVisible()) menu = candidate;
                    ASSERT_NE(menu, nullptr);
                    ASSERT_FALSE(menu->actions().isEmpty());
                    menu->actions().front()->trigger();
                    menu->close();
                    EXPECT_EQ(created, std::vector<Date>{wall(0, 9)});
                    break;
                }
                case Gesture::resize: {
                    // The top edge of Sunday's 03:00 to 04:00 dragged up two
                    // rows, to the row labelled 1.
                    const auto event = storeEvent(googleID, wall(0, 3), wall(0, 4), false);
                    openWeek({event});
                    WeekTimedGridView* grid = page->timedGrid();
                    QRectF tile;
                    for (const GridElement& element : grid->scene().elements)
                        if (element.id == event->id() && element.isInteractive) tile = element.frame;
                    // Only the interactive element with the event's id counts as its tile. An
                    // empty rectangle means the event was not drawn, and the drag would then start
                    // from a meaningless point.
                    ASSERT_FALSE(tile.isEmpty());
                    const double hour = grid->data().inputs.hourHeight;
                    // Two pixels inside the tile, so that the press takes hold of the top edge and
                    // resizes instead of landing outside the tile.
                    const QPointF top(tile.center().x(), tile.top() + 2);
                    drag(grid, top, top - QPointF(0, 2 * hour));
                    EXPECT_EQ(pendingKind(), Kind::none);
                    settle();
                    // Only the start moves. In the Warsaw spring the rows labelled 1 and 3 are one
                    // real hour apart, so taking two real hours from 03:00 would give 00:00, not
                    // 01:00.
                    EXPECT_EQ(storedTimes(event->id()), std::pair(wall(0, 1), wall(0, 4)));
                    EXPECT_EQ(sentInstant(lastWrite(googleID)["start"]), wall(0, 1));
                    break;
                }
            }
            EXPECT_TRUE(failures.empty());
            failures.clear();
            // The pages must be gone before the next round changes the zone and the calendar they
            // were built with.
            closePages();
        }
    }
}

// A multi-day event dragged by a later day's pill or cell moves as far as
// that day travelled: 15 to 17 December 2026, in Warsaw.
using MultiDayMoves = ClockChangeGestures;

TEST_F(MultiDayMoves, AnEventMovesByTheDaysItsPressedDayTravelledInTheBandAndTheMonthGrid) {
    enter("Europe/Warsaw", 12, 15);
    struct Step {
        const char* what;
        int pressed;   // the day pressed, from the 15th
        int columns;   // columns dragged
        // The event starts on days 0, then -1, then -2, then 0 again. Before the second step it
        // covers the 14th to the 16th, so pressing the 15th grabs its second day; before the third
        // it covers the 13th to the 15th, so the same press grabs its last.
        int newStart;  // the first day after the move, from the 15th
    };
    // Applied one after the other to an event first on the 15th to the 17th.
    const Step steps[] = {
        {"the third day one column left", 2, -1, -1},
        {"the second day onto the first", 0, -1, -2},
        {"the last day two columns right", 0, 2, 0},
    };
    // The same steps run with an event of its own for each grid, so both must agree on how far a
    // drag moves an event.
    for (const bool month : {false, true}) {
        SCOPED_TRACE(month ? "month grid" : "all-day band");
        const QString googleID = month ? QStringLiteral("tourm") : QStringLiteral("tourb");
        auto event = storeEvent(googleID, day(0), day(3), true, "2026-12-15", "2026-12-18");
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            if (month) {
                openMonthRow({event});
                const MonthWeekIndex weeks(calendar, 2);
                const auto days = weeks.days(weeks.week(noon));
                // The 15th is a Tuesday, so pressing day 0 means column 1 and pressing day 2 means
                // column 3.
                int column = 0;
                while (column < 7 && days[static_cast<std::size_t>(column)] != day(step.pressed)) ++column;
                dragInMonth(event->id(), step.columns, column);
            } else {
                openWeek({event});
                WeekAllDayView* band = page->allDayRow();
                const GridAllDayInputs& inputs = *band->builtInputs();
                int column = 0;
                while (column < inputs.days.size() && inputs.days[column].day != day(step.pressed)) ++column;
                ASSERT_LT(column, inputs.days.size());
                // The pill's part over the pressed day.
                const double x = inputs.timeColumnWidth + (column + 0.5) * inputs.columnWidth();
                std::optional<QPointF> press;
                for (const GridElement& element : band->scene().elements)
                    if (element.id == event->id() && element.frame.left() <= x && x <= element.frame.right())
                        press = QPointF(x, element.frame.center().y());
                ASSERT_TRUE(press);
                drag(band, *press, *press + QPointF(step.columns * inputs.columnWidth(), 0));
            }
            EXPECT_EQ(pendingKind(), Kind::none);
            settle();
            // The event keeps its three days. The end is the start of the day after the last one,
            // hence three days past the new start.
            EXPECT_EQ(storedTimes(event->id()), std::pair(day(step.newStart), day(step.newStart + 3)));
            closePages();
            // The next step opens its page with the event as the store now holds it, so each drag
            // starts where the one before ended.
            event = storedEvent(event->id());
            ASSERT_TRUE(event);
        }
        // The last step brings the event back to where it began, so the last body sent must carry
        // the first dates again.
        const auto sent = lastWrite(googleID);
        EXPECT_EQ(sentDay(sent["start"]), "2026-12-15");
        EXPECT_EQ(sentDay(sent["end"]), "2026-12-18");
    }
    EXPECT_TRUE(failures.empty());
}

// Dropped text comes from anywhere, the window's own text fields included:
// only what names an event of the grid is taken, and a move is reported only
// for the grid's own drag, so every other source keeps what it dragged.
using GridDrops = ClockChangeGestures;

TEST_F(GridDrops, TextNamingNoEventIsRefusedAndOnlyTheGridsOwnDragReportsAMove) {
    enter("Europe/Warsaw", 12, 15);
    const auto event = storeEvent(QStringLiteral("drop1"), wall(0, 10), wall(0, 11), false);
    openMonthRow({event});
    const double cell = row->inputs().cellWidth();
    // The centre of column 3, two days after the event's Tuesday, which is why a drop there gives
    // a start on day 2.
    const QPointF thursday(3.5 * cell, 80);
    struct Case {
        const char* what;
        QString text;
        bool marked;              // carries the grid's own mark
        bool taken;               // hovering and dropping are accepted
        // An event dropped from elsewhere still moves on the grid, but its source hears a copy. A
        // source told of a move may delete what it dragged, such as the text in a field.
        Qt::DropAction reported;  // what the source hears when taken
        int movedToDay;           // the event's start day afterwards, from the 15th
    };
    const Case cases[] = {
        {"plain text of a note", QStringLiteral("Agenda for the offsite"), false, false, Qt::IgnoreAction, 0},
        {"text that looks like an id", QStringLiteral("primary:drop2"), false, false, Qt::IgnoreAction, 0},
        {"an event's id from elsewhere", event->id(), false, true, Qt::CopyAction, 2},
        {"the grid's own drag", event->id(), true, true, Qt::MoveAction, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMimeData data;
        data.setText(c.text);
        if (c.marked) {
            // The mark as the grid's own drag sets it.
            dragInMonth(event->id(), 0);
            ASSERT_TRUE(carried);
            for (const QString& format : carried->formats()) data.setData(format, carried->data(format));
        }
        // Over the target column, then a drop on it; move and copy allowed.
        const QPointF over = c.marked ? QPointF(4.5 * cell, 80) : thursday;
        QDragEnterEvent enter(over.toPoint(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(row.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken);
        // The column highlighted for the drop must follow the answer: a refused text may not leave
        // a target on the row.
        EXPECT_EQ(row->dropColumn().has_value(), c.taken);
        QDropEvent drop(over, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row.get(), &drop);
        EXPECT_EQ(drop.isAccepted(), c.taken);
        if (c.taken) {
            EXPECT_EQ(drop.dropAction(), c.reported);
        }
        EXPECT_EQ(storedEvent(event->id())->startDate(), wall(c.movedToDay, 10));
        EXPECT_EQ(data.text(), c.text) << "the dragged text stays whole";
        // Shows the event where it now lies, so that the next case, and the search for its cell in
        // dragInMonth(), start from the stored day.
        openMonthRow({storedEvent(event->id())});
    }

    EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace orvu::test
