// The month grid on a render model of 200 events a month (January to June
// 2027, UTC, Monday first, 1,400 x 900 points), each benchmark beside the
// baseline it is held against in the same run (wall time, milliseconds):
//
//   BM_MonthBuildBaseline/77     GridMonthBuilder alone on the eleven week
//                                rows of 77 day cells
//   BM_MonthDayCells/77          MonthCellBuilder making those 77 cells from
//                                the render model (target: 1.5x the baseline)
//   BM_DropHoverColumnChange     a drag over a shown row moving into the next
//                                column: the drop highlight and the paint of
//                                the two columns (target: median under 16 ms)
//   BM_MonthScrollStep/200       one row scrolled into the month view (down,
//                                then up): the row's cells, its scene and the
//                                viewport's paint (target: median under 16 ms)
//
// "paints" counts every widget paint of the run.
//   QT_QPA_PLATFORM=offscreen build/release/bench/BandMonthBench
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtCore/QMimeData>
#include <QtGui/QDragMoveEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <vector>

#include "BandFixtures.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Grid/GridMonthBuilder.h"
#include "bench/Support/Percentile.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MonthCellBuilder.h"

namespace orvu {
namespace {

using namespace bench;

constexpr int kMonthWidth = 1400;
constexpr int kMonthHeight = 900;
const char* const kAccount = "a@x";

template <typename Bench>
void monthArgs(Bench* bench) {
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("p95", percentile95);
}

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

std::shared_ptr<Calendar> primaryCalendar() {
    auto calendar =
        std::make_shared<Calendar>(Calendar::compoundID(QStringLiteral("primary"), kAccount),
                                   QStringLiteral("primary"), QStringLiteral("Me"), QStringLiteral("#3366FF"),
                                   true, true, QStringLiteral("owner"), 0, QString::fromLatin1(kAccount));
    return calendar;
}

// `perMonth` events in each month of January to June 2027: a tenth all-day,
// a tenth running over three days, the rest an hour between 08:00 and 17:00.
std::shared_ptr<const CalendarRenderData> busyMonths(int perMonth,
                                                     const std::shared_ptr<Calendar>& calendar) {
    const GregorianCalendar days = benchCalendar();
    std::vector<CalendarRenderEvent> events;
    for (int month = 1; month <= 6; ++month) {
        const Date first =
            at(qPrintable(QStringLiteral("2027-%1-01T00:00:00Z").arg(month, 2, 10, QLatin1Char('0'))));
        const int length = month == 2 ? 28 : (month == 4 || month == 6) ? 30 : 31;
        for (int i = 0; i < perMonth; ++i) {
            CalendarRenderEvent event;
            event.id = event.googleEventID = QStringLiteral("m%1-%2").arg(month).arg(i);
            event.calendarID = event.editAccess.calendarID = QStringLiteral("primary");
            event.title = event.displayTitle = QStringLiteral("Month event %1").arg(i);
            const Date day = first.addingSeconds((i % length) * 86400.0);
            if (i % 10 == 0 || i % 10 == 1) {
                event.isAllDay = true;
                event.startDate = day;
                event.endDate = day.addingSeconds((i % 10 == 0 ? 1 : 3) * 86400.0);
            } else {
                event.startDate = day.addingSeconds((8 + i % 9) * 3600.0);
                event.endDate = event.startDate.addingSeconds(3600);
            }
            event.calendarSpanEndDate = event.endDate;
            event.lastModified = day;
            events.push_back(std::move(event));
        }
    }
    CalendarRenderData::BuildOptions options;
    options.window = {at("2027-01-01T00:00:00Z"), at("2027-07-01T00:00:00Z")};
    options.visibleCalendarIDs << calendar->id() << calendar->googleID();
    options.timeMode = TimeDisplayMode::twentyFourHour;
    options.accounts = {QString::fromLatin1(kAccount)};
    options.calendar = days;
    return std::make_shared<const CalendarRenderData>(CalendarRenderData::build(std::move(events), options));
}

// The eleven live rows' cells from Monday 22 March 2027, April in view.
struct MonthCells {
    explicit MonthCells(int perMonth) {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        const auto calendar = primaryCalendar();
        sources.data = busyMonths(perMonth, calendar);
        sources.calendarColors = MonthCellBuilder::colorMap({calendar});
        sources.calendarsByGoogleID = MonthCellBuilder::calendarMap({calendar});
        sources.defaults = UserDefaults::inMemory();
        context.timeMode = TimeDisplayMode::twentyFourHour;
        context.accountEmails = {QString::fromLatin1(kAccount)};
        context.ownAddresses = {QString::fromLatin1(kAccount)};
        context.today = at("2027-04-01T00:00:00Z");
        context.now = at("2027-04-01T10:00:00Z");
        context.selectedDate = context.today;
    }
    ~MonthCells() {
        TimeZone::setCurrentForTesting(std::nullopt);
        UserDefaults::setStandardForTesting(nullptr);
    }

    static Date day(int index) { return at("2027-03-22T00:00:00Z").addingSeconds(index * 86400.0); }

    GridMonthDay cell(int index) const {
        const Date date = day(index);
        const bool inApril = calendar.component(CalendarComponent::Month, date) == 4;
        return MonthCellBuilder::makeDay(date, index % 7, inApril, context, sources, calendar).first;
    }

    QList<GridMonthWeekInputs> rows(int cells) const {
        QList<GridMonthWeekInputs> weeks;
        for (int i = 0; i < cells; ++i) {
            if (i % 7 == 0) {
                GridMonthWeekInputs week;
                week.width = kMonthWidth;
                week.rowHeight = 140;
                week.maxVisibleEvents = MonthCellBuilder::maxVisibleEvents(week.rowHeight);
                weeks.append(week);
            }
            weeks.back().days.append(cell(i));
        }
        return weeks;
    }

    GregorianCalendar calendar = benchCalendar();
    MonthCellBuilder::CellContext context;
    MonthCellBuilder::Sources sources;
};

void BM_MonthBuildBaseline(benchmark::State& state) {
    const MonthCells cells(200);
    const QList<GridMonthWeekInputs> rows = cells.rows(static_cast<int>(state.range(0)));
    const std::shared_ptr<const GridStyle> style = bandStyle();
    for (auto _ : state)
        for (const GridMonthWeekInputs& row : rows)
            benchmark::DoNotOptimize(GridMonthBuilder::build(row, *style, cells.calendar));
}
BENCHMARK(BM_MonthBuildBaseline)->Arg(77)->Apply(monthArgs);

void BM_MonthDayCells(benchmark::State& state) {
    const MonthCells cells(200);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(cells.cell(i));
}
BENCHMARK(BM_MonthDayCells)->Arg(77)->Apply(monthArgs);

// The dragged event of the drop hover: "m4-5" of the busy months, stored, so
// the month grid finds it movable as it finds a dragged event of the window.
std::shared_ptr<ModelContext> storeWithDraggedEvent(const std::shared_ptr<Calendar>& calendar) {
    auto container =
        ModelContainer::open(StoreConfiguration::memory(), OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    auto context = std::make_shared<ModelContext>(container);
    context->insert(calendar);
    Event::Init init;
    init.id = QStringLiteral("m4-5");  // its Google id the same
    init.calendarID = calendar->googleID();
    init.title = QStringLiteral("Month event 5");
    init.startDate = at("2027-04-06T13:00:00Z");
    init.endDate = at("2027-04-06T14:00:00Z");
    init.timeZone = QStringLiteral("UTC");
    init.eventType = QStringLiteral("default");
    init.lastModified = init.startDate;
    context->insert(std::make_shared<Event>(init));
    context->save();
    return context;
}

// The month view of April 2027 on screen with `perMonth` events a month,
// its task chips answered at once with none.
struct ShownMonth {
    explicit ShownMonth(int perMonth) {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        MonthView::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.actions = &actions;
        environment.calendar = benchCalendar();
        environment.loadTaskChips = [](TaskChipLoader::Request, std::function<void(TaskChipLoad)> done) {
            done({});
        };
        const auto calendar = primaryCalendar();
        context = storeWithDraggedEvent(calendar);
        environment.modelContext = context;
        view = std::make_unique<MonthView>(std::move(environment), at("2027-04-01T10:00:00Z"));
        view->setCalendars({calendar}, {QString::fromLatin1(kAccount)});
        view->setRenderData(busyMonths(perMonth, calendar));
        view->resize(kMonthWidth, kMonthHeight);
        view->show();
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        flushPosted();
        qApp->installEventFilter(&counter);
    }
    ~ShownMonth() {
        qApp->removeEventFilter(&counter);
        view.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        UserDefaults::setStandardForTesting(nullptr);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at("2027-04-01T10:00:00Z"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    EventActionHandler actions;
    std::shared_ptr<ModelContext> context;
    std::unique_ptr<MonthView> view;
    PaintCounter counter;
};

void BM_DropHoverColumnChange(benchmark::State& state) {
    ShownMonth month(200);
    ContinuousMonthGrid* grid = month.view->grid();
    MonthWeekRowView* row = grid ? grid->rows().value(grid->topWeek() + 2) : nullptr;
    if (!row || row->width() <= 0) {
        state.SkipWithError("no row in view");
        return;
    }
    QMimeData mime;
    mime.setText(QStringLiteral("m4-5"));
    const double cell = row->width() / 7.0;
    const auto at = [&](int column) { return QPointF((column + 0.5) * cell, row->height() / 2.0); };
    QDragEnterEvent enter(at(2).toPoint(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row, &enter);
    flushPosted();
    if (row->dropColumn() != 2) {
        state.SkipWithError("the row takes no drag");
        return;
    }
    const qint64 paints = month.counter.paints;
    const double area = month.counter.area;
    const int builds = row->sceneBuilds();
    bool flip = false;
    for (auto _ : state) {
        QDragMoveEvent move(at((flip = !flip) ? 3 : 2).toPoint(), Qt::MoveAction, &mime, Qt::LeftButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(row, &move);
        flushPosted();
    }
    state.counters["builds"] = double(row->sceneBuilds() - builds);
    state.counters["paints"] = double(month.counter.paints - paints);
    state.counters["painted_pt2"] =
        benchmark::Counter(month.counter.area - area, benchmark::Counter::kAvgIterations);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(row, &leave);
}
BENCHMARK(BM_DropHoverColumnChange)->Apply(monthArgs);

void BM_MonthScrollStep(benchmark::State& state) {
    ShownMonth month(static_cast<int>(state.range(0)));
    ContinuousMonthGrid* grid = month.view->grid();
    if (!grid || !(grid->rowHeight() > 0)) {
        state.SkipWithError("no month grid laid out");
        return;
    }
    QScrollBar* bar = grid->scrollArea()->verticalScrollBar();
    const int step = qRound(grid->rowHeight());
    const int top = bar->value();
    const qint64 paints = month.counter.paints;
    const double area = month.counter.area;
    bool down = false;
    for (auto _ : state) {
        bar->setValue((down = !down) ? top + step : top);
        flushPosted();
    }
    if (bar->value() != top && bar->value() != top + step) state.SkipWithError("the strip did not scroll");
    state.counters["paints"] = double(month.counter.paints - paints);
    state.counters["painted_pt2"] =
        benchmark::Counter(month.counter.area - area, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = double(grid->rows().size());
}
BENCHMARK(BM_MonthScrollStep)->Arg(200)->Apply(monthArgs);

}  // namespace
}  // namespace orvu
