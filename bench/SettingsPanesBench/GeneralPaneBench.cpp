// How long the General pane takes to open: built over its services, laid out
// at the settings window's width with every row shown (the advanced group
// open, the consent rows present), and painted once. Its four icon previews
// (two styles, light and dark) are drawn at the size shown the first time
// and taken from the panes' preview cache afterwards, as every later opening
// in a running orvu does ("cached_tiles": the full-size tiles the process's
// renderer holds, none for previews); the figure beside it is the same
// number of plain form rows.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>

#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "bench/SettingsPanesBench/PlainRows.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/CrashReporterClient.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu::bench {
namespace {

// The rows the pane shows with everything present: four of the look, the
// sidebar's, six of the tray, two of typography and language, the widgets',
// the contacts', and three switches and the links of privacy.
constexpr int kGeneralPaneRows = 19;

void BM_GeneralPaneOpen(benchmark::State& state) {
    auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
    Diagnostics::Settings crashSettings;
    crashSettings.isTestRun = [] { return true; };
    Diagnostics diagnostics(std::make_shared<UnavailableCrashReporterClient>(), defaults, crashSettings);
    ConsentWriters consents(defaults, diagnostics, {});
    const auto clock = std::make_shared<ManualClock>();
    for (auto _ : state) {
        GeneralSettingsTab::Environment environment;
        environment.defaults = defaults;
        environment.clock = clock;
        environment.consents = &consents;
        environment.crashReportsAvailable = true;
        environment.usageCountsAvailable = true;
        environment.privacyPolicy = QUrl(QStringLiteral("https://orvu.invalid/privacy/"));
        environment.autostartEnabled = [] { return false; };
        environment.setAutostartEnabled = [](bool) { return true; };
        environment.datedIconUpdaterInstalled = [] { return false; };
        GeneralSettingsTab pane(std::move(environment));
        QWidget* document = pane.document();
        document->setFixedWidth(SettingsWindow::kContentWidth);
        document->adjustSize();
        QImage image(document->size(), QImage::Format_ARGB32_Premultiplied);
        document->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cached_tiles"] = static_cast<double>(DateIconRenderer::shared().cachedKeys().size());
}

}  // namespace
}  // namespace orvu::bench

BENCHMARK(orvu::bench::BM_GeneralPaneOpen)->UseRealTime();
BENCHMARK(orvu::bench::BM_PlainRows)->Arg(orvu::bench::kGeneralPaneRows)->UseRealTime();
