// The event search and the agenda planner: reading the two-year snapshot out
// of a 20,000- and a 100,000-event store (30 % non-ASCII titles, 2 KB HTML
// notes, every start within the snapshot's window) against the same rows
// read by plain SQLite (BM_SearchSnapshot/N within 2x BM_SnapshotBaseline/N),
// the sections of a keystroke against one plain folded-contains scan of the
// titles, a notes snippet against one indexOf pass, and one day's agenda
// plan; then the painted parts: thirty result rows through their delegate and
// the mini calendar, each against plain QPainter text of the same rows or
// days, an equal update of the mini calendar, and a keystroke in the search
// view until its list is painted (BM_SearchKeystrokeToPaint/<query
// length>/<events>: a letter that extends the query within 16 ms at the
// median at 100,000 events), alone and while a store change reloads the
// snapshot.
//
// Memory: BM_SearchSnapshot reports what one snapshot costs, measured once
// after its timed runs from /proc/self/status: the allocator's free pages are
// handed back (malloc_trim) and the peak is reset (writing 5 to
// /proc/self/clear_refs), then heldMB is VmRSS with the snapshot held less
// VmRSS before its load, peakMB is VmHWM during the load less that same
// VmRSS, and reloadPeakMB is VmHWM while a second snapshot loads with the
// first still held and lent to it (as a reload replaces it). textMB counts the snapshot's
// strings' bytes exactly. Both snapshot benchmarks report
// processCpuMs, the CPU time of all the process's threads per read (the
// snapshot folds on Qt's pool, so its wall time depends on free cores).
//   build/release/bench/SearchBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "bench/Support/RawSqliteRow.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPlanner.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"
#include "orvu_Calendar/Sidebars/Kit/SearchResultRowDelegate.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchSections.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneState.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"
#include "orvu_Calendar/Sidebars/Search/SearchResultsList.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'805'000'000);
const QString kTitles[] = {QStringLiteral("Design review"), QStringLiteral("Stand-up"),
                           QStringLiteral("Budget planning"), QStringLiteral("1:1 with Ada")};
const QString kForeignTitles[] = {QStringLiteral("Spotkanie w Łodzi"), QStringLiteral("Réunion d'équipe"),
                                  QStringLiteral("Überprüfung Ærø"), QStringLiteral("Планёрка отдела")};

QString htmlNotes(int i) {
    QString notes;
    while (notes.size() < 2000)
        notes += QStringLiteral(
                     "<p>Agenda item %1: review the <b>Q3 budget</b> with finance, then plan "
                     "hiring.<br>Dial-in details follow.</p>")
                     .arg(i);
    return notes;
}

struct Store {
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<ModelContainer> container;
};

// A store of `count` events whose starts are spread evenly over the two
// years the snapshot covers, so that each one is in it.
Store& store(int count = 20000) {
    static std::map<int, Store*> stores;
    Store*& made = stores[count];
    if (made) return *made;
    UserDefaults::setStandardForTesting(UserDefaults::inMemory());
    auto* s = new Store;
    // The store lives to the end of the program (its container outlasts
    // the application); its folder (160 MB for 20,000 events) goes when the
    // program exits.
    static std::vector<QString> folders;
    if (folders.empty())
        std::atexit([] {
            for (const QString& folder : folders) QDir(folder).removeRecursively();
        });
    folders.push_back(s->dir.path());
    s->path = s->dir.filePath(QStringLiteral("search.store"));
    s->container = ModelContainer::open(StoreConfiguration::file(s->path), OrvuSchemaV8::schema(),
                                        OrvuMigrationPlan::plan());
    auto context = s->container->makeContext();
    // The eight calendars the events belong to, all shown in the search view.
    for (int c = 0; c < 8; ++c) {
        const QString id = QStringLiteral("cal%1").arg(c);
        context->insert(std::make_shared<Calendar>(id, id, QStringLiteral("Calendar %1").arg(c),
                                                   QStringLiteral("#3366cc"), true, c == 0,
                                                   QStringLiteral("owner"), c, QStringLiteral("me@x")));
    }
    const double spacing = 3000.0 * 20000 / count;
    for (int i = 0; i < count; ++i) {
        Event::Init init;
        init.id = QStringLiteral("evt%1").arg(i);
        init.calendarID = QStringLiteral("cal%1").arg(i % 8);
        init.title =
            (i % 10 < 3 ? kForeignTitles[i % 4] : kTitles[i % 4]) + QStringLiteral(" %1").arg(i % 97);
        init.startDate = kNow.addingSeconds((i - count / 2) * spacing);
        init.endDate = init.startDate.addingSeconds(1800);
        init.lastModified = init.startDate;
        init.eventType = QStringLiteral("default");
        init.location = QStringLiteral("Room %1").arg(i % 40);
        init.eventDescription = htmlNotes(i);
        context->insert(std::make_shared<Event>(init));
        if (i % 10000 == 9999) context->save();
    }
    context->save();
    made = s;
    return *s;
}

const std::vector<CalendarSearchEvent>& snapshot() {
    static const auto events = CalendarSearchEvent::fetchSnapshot(*store().container, kNow);
    return events;
}

// The CPU time of every thread of the process so far, in ms.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void BM_SnapshotBaseline(benchmark::State& state) {
    SQLite::Database db(store(int(state.range(0))).path.toStdString(), SQLite::OPEN_READONLY);
    const double cpu = processCpuMs();
    for (auto _ : state) {
        SQLite::Statement query(
            db,
            "SELECT id, calendarID, title, location, eventDescription, startDate, endDate "
            "FROM \"Event\" WHERE startDate >= ? AND startDate <= ? ORDER BY startDate DESC");
        query.bind(1, kNow.secondsSinceReferenceDate() - CalendarSearchEvent::kWindowSeconds);
        query.bind(2, kNow.secondsSinceReferenceDate() + CalendarSearchEvent::kWindowSeconds);
        const std::vector<std::array<QString, 5>> rows = bench::readTextRows<5>(query);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["processCpuMs"] = (processCpuMs() - cpu) / double(state.iterations());
}
BENCHMARK(BM_SnapshotBaseline)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same rows through the store runtime, without the search's records.
void BM_StoreFetch(benchmark::State& state) {
    Store& events = store(int(state.range(0)));
    for (auto _ : state) {
        auto context = events.container->makeContext();
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("startDate")) >=
                                   kNow.addingSeconds(-CalendarSearchEvent::kWindowSeconds) &&
                               Predicate::field(QStringLiteral("startDate")) <=
                                   kNow.addingSeconds(CalendarSearchEvent::kWindowSeconds);
        descriptor.sortBy = {SortDescriptor::reverse(QStringLiteral("startDate"))};
        const auto events = context->fetch<Event>(descriptor);
        qint64 size = 0;
        for (const auto& event : events) size += event->eventDescription().value_or(QString()).size();
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_StoreFetch)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

// Hands freed pages back and starts VmHWM again from VmRSS; the VmRSS then.
double resetPeakMB() {
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    return statusMB("VmRSS");
}

qint64 textBytes(const std::vector<CalendarSearchEvent>& events) {
    qint64 units = 0;
    qint64 bytes = 0;  // the UTF-8 of the folded notes
    for (const auto& e : events) {
        bytes += e.foldedNotes.size();
        units += e.eventID.size() + e.calendarID.size() + e.title.size() + e.displayTitle.size() +
                 e.location.value_or(QString()).size() + e.foldedTitle.size() + e.foldedLocation.size() +
                 e.colorID.value_or(QString()).size() + e.seriesID.value_or(QString()).size() +
                 e.conferenceLink.value_or(QString()).size();
        for (const auto& attendee : e.attendees) units += attendee.email.size();
    }
    return units * 2 + bytes;
}

void BM_SearchSnapshot(benchmark::State& state) {
    ModelContainer& container = *store(int(state.range(0))).container;
    const double cpu = processCpuMs();
    for (auto _ : state) benchmark::DoNotOptimize(CalendarSearchEvent::fetchSnapshot(container, kNow));
    state.counters["processCpuMs"] = (processCpuMs() - cpu) / double(state.iterations());
    const double before = resetPeakMB();
    const auto held = std::make_shared<const std::vector<CalendarSearchEvent>>(
        CalendarSearchEvent::fetchSnapshot(container, kNow));
    state.counters["heldMB"] = statusMB("VmRSS") - before;
    state.counters["peakMB"] = statusMB("VmHWM") - before;
    auto reloaded = CalendarSearchEvent::fetchSnapshot(container, kNow, {}, held);
    state.counters["reloadPeakMB"] = statusMB("VmHWM") - before;
    state.counters["textMB"] = double(textBytes(*held)) / (1024 * 1024);
    state.counters["events"] = double(held->size());
}
BENCHMARK(BM_SearchSnapshot)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

const QString kQueries[] = {QStringLiteral("r"), QStringLiteral("rev"), QStringLiteral("review 1")};

QString queryOf(int length) {
    return length == 1 ? kQueries[0] : length == 3 ? kQueries[1] : kQueries[2];
}

void BM_SearchSections(benchmark::State& state) {
    const auto& events = snapshot();
    const QString query = queryOf(int(state.range(0)));
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_GB"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CalendarSearchSections::make(query, kNow, std::nullopt, 30, 20, calendar, events));
}
BENCHMARK(BM_SearchSections)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_ContainsFoldedScan(benchmark::State& state) {
    const auto& events = snapshot();
    const QString query = queryOf(int(state.range(0)));
    for (auto _ : state) {
        qint64 hits = 0;
        for (const auto& event : events) hits += text::containsFolded(event.displayTitle, query) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ContainsFoldedScan)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

QString tenKilobytesOfNotes() {
    QString notes;
    while (notes.size() < 10 * 1024) notes += QStringLiteral("Review the plan with finance and légal.\n");
    return notes + QStringLiteral("Then the budget.");
}

void BM_HighlightSnippet(benchmark::State& state) {
    const QString notes = tenKilobytesOfNotes();
    const QString query = CalendarSearchEvent::normalizedQuery(QStringLiteral("budget"));
    for (auto _ : state) benchmark::DoNotOptimize(CalendarSearchEvent::snippet(notes, query, 40));
}
BENCHMARK(BM_HighlightSnippet)->Name("BM_HighlightSnippet/10KB")->Unit(benchmark::kMicrosecond);

void BM_IndexOfPass(benchmark::State& state) {
    const QString notes = tenKilobytesOfNotes();
    for (auto _ : state)
        benchmark::DoNotOptimize(notes.indexOf(QStringLiteral("budget"), 0, Qt::CaseInsensitive));
}
BENCHMARK(BM_IndexOfPass)->Name("BM_IndexOfPass/10KB")->Unit(benchmark::kMicrosecond);

void BM_AgendaPlan(benchmark::State& state) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_GB"));
    std::vector<AgendaSlot> slots;
    const Date day = kNow.addingSeconds(-std::fmod(kNow.unixSeconds(), 86400.0));
    for (int i = 0; i < state.range(0); ++i)
        slots.push_back(AgendaSlot{
            QStringLiteral("s%1").arg(i), QStringLiteral("Item"), day.addingSeconds(8 * 3600 + i * 2700.0),
            day.addingSeconds(8 * 3600 + i * 2700.0 + 1800), i % 5 == 0, false, i % 7 == 0, i % 9 == 0});
    const Date now = day.addingSeconds(10 * 3600 + 300);
    for (auto _ : state)
        benchmark::DoNotOptimize(AgendaPlanner::makePlan(slots, std::nullopt, std::nullopt, now, calendar));
}
BENCHMARK(BM_AgendaPlan)->Arg(12)->Unit(benchmark::kMicrosecond);

// ---- Painted parts ---------------------------------------------------------

const GregorianCalendar& utcCalendar() {
    static const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_GB"));
    return calendar;
}

// Thirty result rows of "rev" as the search lists them: their inputs under the
// delegate's role, their heights at a 320-pixel width and their texts.
struct ResultRows {
    static constexpr int kWidth = 320;
    AgendaContext context;
    SearchResultRowDelegate delegate{AgendaContext{}, AppTheme::fallback()};
    QStandardItemModel model;
    std::vector<QRect> rects;
    std::vector<SearchResultRowText> texts;
    int height = 0;

    explicit ResultRows(int count) {
        context.now = kNow;
        delegate.setContext(context);
        const QString query = QStringLiteral("rev");
        auto sections =
            CalendarSearchSections::make(query, kNow, std::nullopt, count, count, utcCalendar(), snapshot());
        // The notes rows' descriptions, as the search view reads them for its rows.
        QStringList ids;
        for (const auto* row : sections.allRows()) ids.append(row->event.eventID);
        const auto descriptions = CalendarSearchEvent::storedDescriptions(*store().container, ids);
        for (auto* days : {&sections.upcoming, &sections.past})
            for (auto& day : *days)
                for (auto& row : day.rows)
                    if (row.match == CalendarSearchMatch::notes)
                        row.eventDescription = descriptions.value(row.id());
        const QString folded = CalendarSearchEvent::normalizedQuery(query);
        const auto rows = sections.allRows();
        const qint64 upcoming = CalendarSearchDay::rowCount(sections.upcoming);
        for (int i = 0; i < count && i < int(rows.size()); ++i) {
            const SearchResultRowInput input =
                searchResultRowInput(*rows[size_t(i)], folded, i < upcoming, i == 0, false, std::nullopt, {});
            auto* item = new QStandardItem;
            item->setData(QVariant::fromValue(input), SearchResultRowDelegate::kInputRole);
            model.appendRow(item);
            texts.push_back(SearchResultRowText::make(input, context));
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, kWidth, 0);
            const int rowHeight = delegate.sizeHint(option, model.index(i, 0)).height();
            rects.emplace_back(0, height, kWidth, rowHeight);
            height += rowHeight;
        }
    }
};

void BM_SearchRowsPaint(benchmark::State& state) {
    ResultRows rows(int(state.range(0)));
    QImage image(ResultRows::kWidth, rows.height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (size_t i = 0; i < rows.rects.size(); ++i) {
            QStyleOptionViewItem option;
            option.rect = rows.rects[i];
            option.state = QStyle::State_Enabled;
            rows.delegate.paint(&painter, option, rows.model.index(int(i), 0));
        }
    }
    state.counters["rows"] = double(rows.rects.size());
}
BENCHMARK(BM_SearchRowsPaint)->Arg(30)->Unit(benchmark::kMicrosecond);

// The same rows' time, title, subtitle and notes as plain QPainter text in
// the delegate's fonts, without the frame, highlights or symbols.
void BM_SearchRowsPaintBaseline(benchmark::State& state) {
    ResultRows rows(int(state.range(0)));
    const AppTypography& type = AppTheme::fallback().typography;
    const QFont small = type.paintFont(12, QFont::Normal);
    const QFont title = type.paintFont(13, QFont::Medium);
    QImage image(ResultRows::kWidth, rows.height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        for (size_t i = 0; i < rows.rects.size(); ++i) {
            const SearchResultRowText& text = rows.texts[i];
            const QRectF row = QRectF(rows.rects[i]).adjusted(12, 4, -12, -4);
            const QRectF body = row.adjusted(56, 0, 0, 0);
            painter.setFont(small);
            painter.drawText(QRectF(row.left(), row.top(), 52, 18), Qt::AlignLeft | Qt::TextSingleLine,
                             text.timeLabel);
            painter.setFont(title);
            QRectF used;
            painter.drawText(body, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.title, &used);
            painter.setFont(small);
            QRectF rest = body.adjusted(0, used.height(), 0, 0);
            painter.drawText(rest, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.subtitle, &used);
            if (text.notesLine)
                painter.drawText(rest.adjusted(0, used.height(), 0, 0),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, *text.notesLine);
        }
    }
    state.counters["rows"] = double(rows.rects.size());
}
BENCHMARK(BM_SearchRowsPaintBaseline)->Arg(30)->Unit(benchmark::kMicrosecond);

struct MiniCalendar {
    MiniCalendarView view{utcCalendar(), kNow};
    MiniCalendar() {
        view.setSelectedDate(kNow.addingSeconds(2 * 86400));
        view.resize(260, view.sizeHint().height());
    }
};

void BM_MiniCalendarRender(benchmark::State& state) {
    MiniCalendar mini;
    QImage image(mini.view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        mini.view.render(&image);
    }
}
BENCHMARK(BM_MiniCalendarRender)->Unit(benchmark::kMicrosecond);

// A page to the next or previous month and the paint that shows it: the
// month worked out and drawn anew, nothing reused.
void BM_MiniCalendarRenderNewMonth(benchmark::State& state) {
    MiniCalendar mini;
    QImage image(mini.view.size(), QImage::Format_ARGB32_Premultiplied);
    int step = 1;
    for (auto _ : state) {
        mini.view.moveMonth(step);
        step = -step;
        image.fill(Qt::white);
        mini.view.render(&image);
    }
}
BENCHMARK(BM_MiniCalendarRenderNewMonth)->Unit(benchmark::kMicrosecond);

// The view's 42 day numbers in their cells and fonts, as plain QPainter text.
void BM_MiniCalendarRenderBaseline(benchmark::State& state) {
    MiniCalendar mini;
    const MiniCalendarGeometry layout = mini.view.layoutGeometry();
    const QFont medium = AppTheme::fallback().typography.paintFont(12, QFont::Medium);
    std::vector<std::pair<QRectF, QString>> days;
    for (int k = 0; k < int(mini.view.model().dates().size()); ++k)
        days.emplace_back(layout.cellFrame(k), QString::number(mini.view.model().day(k).dayOfMonth));
    QImage image(mini.view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(medium);
        painter.setPen(Qt::black);
        for (const auto& [cell, number] : days) painter.drawText(cell, Qt::AlignCenter, number);
    }
    state.counters["days"] = double(days.size());
}
BENCHMARK(BM_MiniCalendarRenderBaseline)->Unit(benchmark::kMicrosecond);

// The host setting the same day (an hour apart) and the same now: no render.
void BM_MiniCalendarUnchanged(benchmark::State& state) {
    MiniCalendar mini;
    const Date selected = mini.view.selectedDate();
    const int before = mini.view.model().renderCount();
    bool later = false;
    for (auto _ : state) {
        later = !later;
        mini.view.setSelectedDate(selected.addingSeconds(later ? 3600 : 0));
        mini.view.setNow(kNow);
    }
    state.counters["renders"] = double(mini.view.model().renderCount() - before);
}
BENCHMARK(BM_MiniCalendarUnchanged)->Unit(benchmark::kMicrosecond);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The right pane's search view over a store of `events`, shown offscreen
// with its first snapshot loaded; the clock stands still. Its list paints
// through the event loop into the window's backing store, as on screen.
struct SearchPane {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    NotificationCenter center;
    std::shared_ptr<InspectorSearchModel> search = std::make_shared<InspectorSearchModel>();
    std::unique_ptr<SearchPaneView> view;
    PaintCounter listPaints;
    qint64 keyNanoseconds = 0;  // in the key events: the query, sections and list rows

    explicit SearchPane(int events) {
        SearchPaneView::Environment environment;
        environment.container = store(events).container;
        environment.modelContext = store(events).container->makeContext();
        environment.clock = clock;
        environment.defaults = UserDefaults::inMemory();
        environment.notifications = &center;
        environment.calendar = utcCalendar();
        view = std::make_unique<SearchPaneView>(environment, SearchPaneView::Callbacks{search, {}, {}});
        view->resize(320, 700);
        view->show();
        view->resultsView()->viewport()->installEventFilter(&listPaints);
    }
    // Runs the event loop until `loads` snapshots have landed; false after 60 s.
    bool settle(int loads) const {
        QElapsedTimer guard;
        guard.start();
        while (view->state().appliedLoads() < loads) {
            if (guard.elapsed() > 60'000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    void setText(const QString& text) {
        view->field()->setText(text);
        QCoreApplication::processEvents();
    }
    // One key of the field, then the event loop until the results list has
    // painted; false when it has not within 5 s.
    bool typeAndPaint(QChar character) {
        const int before = listPaints.paints;
        const int key = character.toUpper().unicode();
        QElapsedTimer guard;
        guard.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(view->field(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(view->field(), &release);
        keyNanoseconds += guard.nsecsElapsed();
        while (listPaints.paints == before) {
            if (guard.elapsed() > 5'000) return false;
            QCoreApplication::processEvents();
        }
        return true;
    }
};

SearchPane& searchPane(int events = 20000) {
    static std::map<int, SearchPane*> panes;
    SearchPane*& pane = panes[events];
    if (!pane) pane = new SearchPane(events);
    return *pane;
}

void BM_SearchKeystrokeToPaint(benchmark::State& state) {
    SearchPane& pane = searchPane(int(state.range(1)));
    if (!pane.settle(1)) {
        state.SkipWithError("the first snapshot never landed");
        return;
    }
    const QString query = queryOf(int(state.range(0)));
    const QString typed = query.left(query.size() - 1);
    pane.keyNanoseconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pane.setText(typed);
        state.ResumeTiming();
        if (!pane.typeAndPaint(query.back())) {
            state.SkipWithError("the list was not painted");
            break;
        }
    }
    if (pane.view->field()->text() != query || pane.view->pane() != SearchPaneView::Pane::results)
        state.SkipWithError("the keystroke did not list results");
    state.counters["listRows"] = double(pane.view->resultsModel()->rowCount());
    // How many snapshot events the keystroke's query was tried on: all of
    // them for a first letter, the previous query's matches for the next.
    state.counters["triedEvents"] = double(pane.view->state().triedEvents());
    // The part of the time spent before the event loop lays the list out and paints it.
    state.counters["keyEventsMs"] =
        benchmark::Counter(double(pane.keyNanoseconds) / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SearchKeystrokeToPaint)
    ->ArgsProduct({{1, 3, 8}, {20000, 100000}})
    ->Unit(benchmark::kMillisecond);

// Two store-change posts arrive just before the keystroke: the second load
// cancels the first, and the keystroke is timed while it reads on the reader
// thread; the load is then let land, untimed, before the next round.
void BM_SearchReloadWhileTyping(benchmark::State& state) {
    SearchPane& pane = searchPane();
    if (!pane.settle(1)) {
        state.SkipWithError("the first snapshot never landed");
        return;
    }
    const QString query = queryOf(3);
    const QString typed = query.left(query.size() - 1);
    const int loadsBefore = pane.view->state().appliedLoads();
    pane.keyNanoseconds = 0;
    qint64 posts = 0;
    qint64 landedDuringKeystroke = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pane.setText(typed);
        const int loads = pane.view->state().appliedLoads();
        for (int i = 0; i < 2; ++i) {
            pane.center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
            ++posts;
        }
        state.ResumeTiming();
        const bool painted = pane.typeAndPaint(query.back());
        state.PauseTiming();
        if (!painted) {
            state.SkipWithError("the list was not painted");
            break;
        }
        if (pane.view->state().appliedLoads() > loads) ++landedDuringKeystroke;
        if (!pane.settle(loads + 1)) {
            state.SkipWithError("the reload never landed");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["posts"] = double(posts);
    state.counters["appliedLoads"] = double(pane.view->state().appliedLoads() - loadsBefore);
    state.counters["landedDuringKeystroke"] = double(landedDuringKeystroke);
    state.counters["listRows"] = double(pane.view->resultsModel()->rowCount());
    state.counters["keyEventsMs"] =
        benchmark::Counter(double(pane.keyNanoseconds) / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SearchReloadWhileTyping)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
