// Paging the main window's week: one week forward from the command (the
// model's selected date moved by seven days) until the week page's visible
// band is painted (the page rendered into an image of its size), over a store
// with 2,000 events in every week. Two cases: the next week already read
// ahead by the event query (the normal paging case) and cold (the cache holds
// only the shown week, so the command waits for a read).
//   build/release/bench/MainWindowBench --benchmark_repetitions=10
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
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
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "bench/Support/Percentile.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/MainWindow/WeekView.h"

std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

namespace orvu {
namespace {

constexpr int kCalendars = 12;
constexpr int kWeeks = 10;
constexpr double kDay = 86400.0;
const QString kAccount = QStringLiteral("me@example.com");

QString calendarID(int index) {
    return QStringLiteral("team-%1@group.calendar.google.com").arg(index % kCalendars);
}

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

// Monday 5 April 2027, 00:00 in Warsaw: the first of the stored weeks.
const Date kFirstWeek = Date::fromUnixSeconds(1'806'876'000);

Date wednesdayOf(int week) {
    return kFirstWeek.addingSeconds((7 * week + 2) * kDay + 12 * 3600);
}

// `perWeek` synced events in each of kWeeks weeks: meetings of 30 to 90
// minutes through working hours with two attendees, a location and half of
// them a meeting link; one in a hundred all-day. Written once per process.
struct NavigationStore {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;

    explicit NavigationStore(int perWeek) {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath(QStringLiteral("nav.store"))),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        for (int c = 0; c < kCalendars; ++c)
            context->insert(std::make_shared<Calendar>(Calendar::compoundID(calendarID(c), kAccount),
                                                       calendarID(c), QStringLiteral("Team %1").arg(c),
                                                       QStringLiteral("#3366CC"), true, c == 0,
                                                       QStringLiteral("owner"), c, kAccount));
        for (int i = 0; i < perWeek * kWeeks; ++i) {
            const int week = i / perWeek;
            const int n = i % perWeek;
            const bool allDay = n % 100 == 0;
            Event::Init init;
            init.calendarID = calendarID(i);
            init.googleEventID = QStringLiteral("evt%1x7f3k2q9").arg(i);
            init.id = Event::compoundID(init.calendarID, *init.googleEventID);
            init.title = QStringLiteral("Design review %1 with the platform team").arg(i % 500);
            init.startDate = kFirstWeek.addingSeconds(week * 7 * kDay + (n % 7) * kDay +
                                                      (allDay ? 0 : 7 * 3600 + (n * 900) % (12 * 3600)));
            init.endDate = init.startDate.addingSeconds(allDay ? kDay : 1800 * (1 + n % 3));
            init.isAllDay = allDay;
            init.timeZone = QStringLiteral("Europe/Warsaw");
            init.location = QStringLiteral("HQ, Building 2, Room %1").arg(i % 40);
            init.colorID = QString::number(i % 11 + 1);
            init.eventType = QStringLiteral("default");
            init.lastModified = kFirstWeek;
            auto event = std::make_shared<Event>(init);
            event->setAttendeesJSON(
                QStringLiteral(
                    R"([{"email":"me@example.com","responseStatus":"accepted"},)"
                    R"({"email":"lead%1@example.com","responseStatus":"accepted","isOrganizer":true}])")
                    .arg(i % 9));
            if (i % 2 == 0)
                event->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-%1").arg(i % 1000));
            event->setOrganizerEmail(QStringLiteral("lead%1@example.com").arg(i % 9));
            context->insert(event);
        }
        context->save();
    }
};

NavigationStore& navigationStore(int perWeek) {
    static std::map<int, std::unique_ptr<NavigationStore>> stores;
    auto& store = stores[perWeek];
    if (!store) store = std::make_unique<NavigationStore>(perWeek);
    return *store;
}

// The main window's week column: the model, the week page in a 1440 x 864
// window and the event query view that feeds it, wired as the window wires them.
struct WeekColumn {
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> context;
    NotificationCenter center;
    EventActionHandler actions;
    CalendarSelectionMenuState registry;
    EventClipboard clipboard;
    std::unique_ptr<MainWindowModel> model;
    QWidget window;
    WeekView* page = nullptr;
    EventQueryView* query = nullptr;

    explicit WeekColumn(const std::shared_ptr<ModelContainer>& store)
        : clock(std::make_shared<ManualClock>(wednesdayOf(0))),
          container(store),
          context(store->makeContext()) {
        defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        model = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{defaults, clock, false, {}});
        model->setSelectedDate(wednesdayOf(0));

        WeekView::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.actions = &actions;
        environment.modelContext = context;
        environment.menuRegistry = &registry;
        environment.clipboard = &clipboard;
        page = new WeekView(environment, warsaw(), model->selectedDate());
        WeekView::Content content;
        content.calendars = context->fetch<Calendar>();
        content.accountEmails = {kAccount};
        content.revision = 1;
        page->setContent(std::move(content));

        EventQueryView::Environment queryEnvironment;
        queryEnvironment.container = container;
        queryEnvironment.defaults = defaults;
        queryEnvironment.notifications = &center;
        queryEnvironment.accounts = [] { return QStringList{kAccount}; };
        queryEnvironment.isApplicationActive = [] { return true; };
        queryEnvironment.calendar = [] { return warsaw(); };
        query = new EventQueryView(queryEnvironment, QueryWindow::Shape::week(), model->selectedDate(),
                                   EventQueryView::deliverTo(page), &window);
        query->setContentWidget(page);
        query->followDate(*model);
        QObject::connect(model.get(), &MainWindowModel::selectedDateChanged, page,
                         [this] { page->setSelectedDate(model->selectedDate()); });

        window.resize(1440, 864);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(query);
        window.show();
        QApplication::setActiveWindow(&window);
        settle();
    }

    ~WeekColumn() { QApplication::setActiveWindow(nullptr); }

    CalendarQueryLoader& loader() const { return *query->loader(); }

    static void spin(const std::function<bool()>& done) {
        while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    // Every read (foreground and read-ahead) has ended.
    void settle() {
        spin([this] { return query->loader() && !loader().foregroundWork() && !loader().prefetchWork(); });
    }

    // Reads the shown week again and stops the read-ahead that follows, so
    // the cache holds the shown week only.
    void dropReadAhead() {
        center.post(QString::fromLatin1(EventQueryView::kCalendarDidMutate));
        spin([this] { return !loader().foregroundWork(); });
        const auto readAhead = loader().prefetchWork();
        loader().reset();
        if (readAhead) spin([&readAhead] { return readAhead->finished; });
    }

    struct Timing {
        double total = 0;  // seconds, the command until the band is painted
        double paint = 0;  // seconds of that spent laying out and painting
    };

    // The command, then the visible band painted.
    Timing navigateWeekForward(QImage& image) {
        const quint64 shown = query->revision();
        QElapsedTimer timer;
        timer.start();
        model->setSelectedDate(model->selectedDate().addingSeconds(7 * kDay));
        spin([&] { return query->revision() != shown; });
        const qint64 delivered = timer.nsecsElapsed();
        // The new week's rows laid out, then the page painted into the image;
        // the window's own repaint happens after the measurement.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        page->render(&image);
        const qint64 painted = timer.nsecsElapsed();
        return {double(painted) / 1e9, double(painted - delivered) / 1e9};
    }
};

enum class ReadAhead { prefetched, cold };

void navigateWeek(benchmark::State& state, ReadAhead readAhead) {
    UserDefaults::setStandardForTesting(UserDefaults::inMemory());
    TimeZone::setCurrentForTesting(warsaw().timeZone());
    AppFontRegistry::shared().registerBundledFonts();
    NavigationStore& store = navigationStore(int(state.range(0)));
    WeekColumn column(store.container);
    QImage image(column.page->size() * column.page->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(column.page->devicePixelRatio());
    int week = 0;
    double paintSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (week == kWeeks - 1) {
            week = 0;
            column.model->setSelectedDate(wednesdayOf(0));
        }
        column.settle();
        if (readAhead == ReadAhead::cold) column.dropReadAhead();
        state.ResumeTiming();
        const auto timing = column.navigateWeekForward(image);
        state.SetIterationTime(timing.total);
        paintSeconds += timing.paint;
        ++week;
    }
    // Of each navigation, the milliseconds spent after the data reached the
    // page: laying out and painting the band.
    state.counters["paint_ms"] = benchmark::Counter(paintSeconds * 1000, benchmark::Counter::kAvgIterations);
    column.settle();
    TimeZone::setCurrentForTesting(std::nullopt);
}

void BM_NavigateWeek(benchmark::State& state) {
    navigateWeek(state, ReadAhead::prefetched);
}

void BM_NavigateWeekCold(benchmark::State& state) {
    navigateWeek(state, ReadAhead::cold);
}

using bench::percentile95;

}  // namespace

BENCHMARK(BM_NavigateWeek)
    ->Arg(2000)
    ->Iterations(9)
    ->Repetitions(10)
    ->UseManualTime()
    ->ComputeStatistics("p95", percentile95)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavigateWeekCold)
    ->Arg(2000)
    ->Iterations(9)
    ->Repetitions(10)
    ->UseManualTime()
    ->ComputeStatistics("p95", percentile95)
    ->Unit(benchmark::kMillisecond);

}  // namespace orvu
