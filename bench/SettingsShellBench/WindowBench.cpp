// The settings window, offscreen, over in-memory preferences.
//
// BM_SwitchTab: a click's switch from one built tab to the next (the stored
//   tab written, the page shown, its layout settled, the window painted).
// BM_OpenSettingsWindow: the window made, opened on its stored tab (General),
//   laid out, painted once and closed, against
// BM_OpenPlainTabWidget: a plain QTabWidget of six tabs whose first holds
//   the same General pane, made, shown, painted once and closed.
//   build/release/bench/SettingsShellBench --benchmark_filter='SwitchTab|Open'
//   --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <memory>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsTab.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

SettingsWindow::Environment windowEnvironment(std::shared_ptr<UserDefaults> defaults) {
    SettingsWindow::Environment environment;
    environment.defaults = std::move(defaults);
    environment.systemIsDark = [] { return false; };
    return environment;
}

void paint(QWidget& widget, QImage& image) {
    widget.render(&image);
}

void BM_SwitchTab(benchmark::State& state) {
    SettingsWindow window(windowEnvironment(UserDefaults::inMemory()));
    window.open(QString());
    QCoreApplication::processEvents();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    // Every pane built once, as after a first look at each tab.
    const int tabs = window.tabBar()->count();
    for (int i = 0; i < tabs; ++i) {
        window.tabBar()->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % tabs;
        window.tabBar()->setCurrentIndex(next);
        QCoreApplication::processEvents();
        paint(window, image);
    }
    window.close();
}
BENCHMARK(BM_SwitchTab)->UseRealTime();

void BM_OpenSettingsWindow(benchmark::State& state) {
    auto defaults = UserDefaults::inMemory();
    QImage image(QSize(SettingsWindow::kContentWidth, 700), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        SettingsWindow window(windowEnvironment(defaults));
        window.open(QString());
        QCoreApplication::processEvents();
        paint(window, image);
        window.close();
    }
}
BENCHMARK(BM_OpenSettingsWindow)->UseRealTime();

void BM_OpenPlainTabWidget(benchmark::State& state) {
    auto defaults = UserDefaults::inMemory();
    QImage image(QSize(SettingsWindow::kContentWidth, 700), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QTabWidget window;
        GeneralSettingsTab::Environment general;
        general.defaults = defaults;
        window.addTab(new GeneralSettingsTab(general), SettingsTabs::label(SettingsTab::general));
        for (const SettingsTab tab : SettingsTabs::allCases)
            if (tab != SettingsTab::general) window.addTab(new QWidget, SettingsTabs::label(tab));
        window.resize(SettingsWindow::kContentWidth, 640);
        window.show();
        QCoreApplication::processEvents();
        paint(window, image);
        window.close();
    }
}
BENCHMARK(BM_OpenPlainTabWidget)->UseRealTime();

}  // namespace
}  // namespace orvu
