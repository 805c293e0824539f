// The usage counters' outgoing events: a calendar connection's two events
// (the connection and its cohort active day) built through the gates and
// the allow-list and written as the batch JSON a sending client posts,
// beside the same JSON built directly with nlohmann-json:
//   build/release/bench/SettingsShellBench --benchmark_filter=OutgoingEvents --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QtCore/QUuid>
#include <nlohmann/json.hpp>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"

namespace orvu {
namespace {

struct CountersBench {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    GregorianCalendar calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("pl_PL")};
    std::unique_ptr<ProductAnalytics> analytics;

    CountersBench() {
        defaults->set(QString::fromLatin1(ProductAnalytics::kEnabledKey), true);
        // Connected nine days ago: the active day carries the "8-14" cohort.
        defaults->set(QString::fromLatin1(ProductAnalytics::kConnectedAtKey),
                      QVariant::fromValue(clock->now().addingSeconds(-9 * 86400.0)));
        ProductAnalytics::Settings settings;
        settings.applicationId = QStringLiteral("app.quillet.orvu");
        settings.appVersion = QStringLiteral("1.4.0");
        settings.osVersion = QStringLiteral("24.04");
        settings.clock = clock;
        const GregorianCalendar fixed = calendar;
        settings.calendar = [fixed] { return fixed; };
        settings.isAutomatedTestRun = [] { return false; };
        analytics = std::make_unique<ProductAnalytics>(defaults, nullptr, settings);
    }
};

void BM_OutgoingEvents(benchmark::State& state) {
    CountersBench bench;
    const CounterEvent connected = CounterEvent::calendarConnected();
    for (auto _ : state) {
        const QByteArray json = analyticsBatchJson(bench.analytics->outgoingEvents(connected));
        benchmark::DoNotOptimize(json.constData());
    }
}
BENCHMARK(BM_OutgoingEvents);

// The same two events with the same keys and values (ids included), built
// and written by nlohmann-json.
void BM_OutgoingEventsNlohmann(benchmark::State& state) {
    for (auto _ : state) {
        const nlohmann::json base = {
            {"app_version", "1.4.0"}, {"channel", "direct"}, {"os_major", 24}, {"platform", "linux"}};
        nlohmann::json active = base;
        active["connect_cohort_week"] = "2025-W52";
        active["days_since_connect_bucket"] = "8-14";
        active["first_in_bucket"] = false;
        const nlohmann::json batch = nlohmann::json::array(
            {{{"event", "calendar_connected"},
              {"distinct_id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
              {"properties", base}},
             {{"event", "active_day"},
              {"distinct_id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
              {"properties", active}}});
        const std::string json = batch.dump();
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_OutgoingEventsNlohmann);

}  // namespace
}  // namespace orvu
