// The tray's quick add, against what a person notices (16 ms for a frame):
// BM_QuickAddPreview is the end of the typing pause up to the preview on
// screen: a fresh editor model over the real store (50 events in the week)
// reads the sentence with the real parser, the facts engine looks for
// overlaps, and the row builds, lays out and paints its preview (title,
// tokens, an overlap warning). BM_QuickAddPreviewBaseline is the parse of
// the same sentence alone, with the detector and patterns made once.
//   build/release/bench/MenuBarTrayBench --benchmark_filter=QuickAdd --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
// The program's QApplication comes from WidgetApplication.cpp.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <memory>

#include "bench/Support/SentenceParseLoop.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "bench/Support/BenchRepository.h"
#include "bench/Support/InstantGoogle.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddView.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

const QString kSentence = QStringLiteral("Book club thursday 7:30pm with kim@example.com on Zoom");

bool hasWidgets(benchmark::State& state) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    state.SkipWithError("the quick add paints widgets: the program needs a QApplication");
    return false;
}

class OneAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {QStringLiteral("a@x")}; }
};

class AnyToken : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override { co_return QStringLiteral("token"); }
};

// The app's real store in a temp dir with a real repository (Google answers
// at once, in process) and one owned calendar "primary" of a@x holding an
// two-hour event every 3 hours over the next week, so that one overlaps the
// sentence's Thursday evening.
struct QuickAddStore {
    QuickAddStore() {
        container =
            ModelContainer::open(StoreConfiguration::file(dir.filePath(QStringLiteral("quick-add.store"))),
                                 OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        calendarStore = std::make_shared<CalendarStore>(container, clock, defaults);
        repository = std::make_shared<CalendarRepository>(
            mainContext, calendarStore, std::make_shared<AnyToken>(), std::make_shared<OneAccount>(), nullptr,
            nullptr,
            bench::unlimitedRepositoryEnvironment(clock, defaults, center, google,
                                                  QStringLiteral("https://www.googleapis.com")));
        calendar = std::make_shared<Calendar>(Calendar::compoundID("primary", "a@x"), "primary", "Me",
                                              "#3366FF", true, false, "owner", 0, "a@x");
        calendar->setIsPrimary(true);
        mainContext->insert(calendar);
        const Date start = clock->now();
        for (int i = 0; i < 50; ++i) {
            Event::Init init;
            init.googleEventID = QStringLiteral("e%1").arg(i);
            init.id = Event::compoundID("primary", *init.googleEventID);
            init.calendarID = QStringLiteral("primary");
            init.title = QStringLiteral("Meeting %1").arg(i);
            init.eventType = QStringLiteral("default");
            init.startDate = start.addingSeconds(i * 3 * 3600.0);
            init.endDate = init.startDate.addingSeconds(2 * 3600.0);
            auto event = std::make_shared<Event>(init);
            event->setCalendar(calendar);
            mainContext->insert(event);
        }
        mainContext->save();
    }

    QTemporaryDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Clock> clock = makeSystemClock();
    std::shared_ptr<bench::InstantGoogle> google = std::make_shared<bench::InstantGoogle>();
    NotificationCenter center;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> calendarStore;
    std::shared_ptr<CalendarRepository> repository;
    std::shared_ptr<Calendar> calendar;
};

QuickAddStore& store() {
    static QuickAddStore* shared = new QuickAddStore;  // lives as long as the program
    return *shared;
}

void BM_QuickAddPreviewBaseline(benchmark::State& state) {
    const bool dated = bench::parseEachIteration(state, kSentence, store().clock->now(), TimeZone::current(),
                                                 store().calendar->name(), QStringLiteral("Me"));
    if (!dated) state.SkipWithError("the sentence gave no date");
}
BENCHMARK(BM_QuickAddPreviewBaseline)->Unit(benchmark::kMillisecond);

void BM_QuickAddPreview(benchmark::State& state) {
    if (!hasWidgets(state)) return;
    QuickAddStore& shared = store();
    benchmark::DoNotOptimize(QuickAddPatterns::shared());
    { const IcuDateDetector warm; }
    // The pause never ends by itself: the parse is started by hand, as the pause would.
    MenuBarQuickAddView::Services services;
    services.clock = std::make_shared<ManualClock>();
    services.defaults = shared.defaults;
    services.makeModel =
        MenuBarQuickAddView::editorModelFactory([&shared] { return shared.repository; },
                                                [&shared] {
                                                    EventEditorModel::Environment environment;
                                                    environment.clock = shared.clock;
                                                    environment.defaults = shared.defaults;
                                                    environment.notificationCenter = &shared.center;
                                                    return environment;
                                                });
    MenuBarQuickAddView view(true, {shared.calendar}, std::move(services));
    view.resize(MenuBarQuickAddView::kDefaultWidth, MenuBarQuickAddView::kRowHeight);
    view.show();
    view.field()->setText(kSentence);
    QImage frame(MenuBarQuickAddView::kDefaultWidth, 200, QImage::Format_ARGB32_Premultiplied);
    qsizetype tokens = 0;
    qsizetype notices = 0;
    for (auto _ : state) {
        view.parseNow();
        QApplication::processEvents();  // the model's queued news
        view.render(&frame);
        state.PauseTiming();
        tokens = view.shownPreview() ? view.shownPreview()->tokens.size() : 0;
        notices = view.shownPreview() ? view.shownPreview()->notices.size() : 0;
        state.ResumeTiming();
    }
    if (tokens == 0) state.SkipWithError("no preview was shown");
    state.counters["tokens"] = double(tokens);
    state.counters["notices"] = double(notices);
    view.reset();
}
BENCHMARK(BM_QuickAddPreview)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
