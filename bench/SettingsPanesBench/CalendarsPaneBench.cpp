// The calendars pane over a store file of 60 calendars in three accounts:
// opening it (built over the store, laid out at its full height and painted
// once) against the same number of plain form rows, and one keystroke in its
// filter field up to the repainted window.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/SettingsPanesBench/PlainRows.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu::bench {
namespace {

constexpr int kAccounts = 3;
// The rows a person sees with the group closed: three defaults, three view
// pickers, the list's header, an account row per account, a row per
// calendar and the "Advanced" toggle.
constexpr int paneRows(int calendars) {
    return 3 + 3 + 1 + kAccounts + calendars + 1;
}

struct PaneWorld {
    explicit PaneWorld(int calendars) {
        container = ModelContainer::open(StoreConfiguration::file(directory.filePath("orvu.store")),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        QStringList accounts;
        for (int account = 0; account < kAccounts; ++account)
            accounts.append(QStringLiteral("person%1@example.org").arg(account));
        {
            ModelContext writer(container);
            for (int i = 0; i < calendars; ++i) {
                const QString account = accounts[i % kAccounts];
                const QString googleID = QStringLiteral("calendar-%1@group.example.org").arg(i);
                auto calendar = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID,
                                                           QStringLiteral("Calendar %1").arg(i),
                                                           QStringLiteral("#3366FF"), true, i < kAccounts,
                                                           QStringLiteral("owner"), qint64(i), account);
                calendar->setShowEvents(i % 7 != 3);
                calendar->setShowInMenuBar(true);
                calendar->setNotificationsEnabled(i % 2 == 0);
                writer.insert(calendar);
            }
            writer.save();
        }
        defaults->set("accounts", accounts);
        AuthenticationService::Environment auth;
        auth.clock = clock;
        auth.defaults = defaults;
        auth.keychain = makeInMemoryKeychain();
        authentication = AuthenticationService::create(auth);
    }

    std::unique_ptr<CalendarsSettingsTab> makePane() {
        CalendarsSettingsTab::Environment environment;
        environment.defaults = defaults;
        environment.container = [this] { return container; };
        environment.authentication = authentication;
        environment.notifications = &center;
        return std::make_unique<CalendarsSettingsTab>(std::move(environment), clock);
    }

    QTemporaryDir directory;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<AuthenticationService> authentication;
    NotificationCenter center;
};

void BM_CalendarsPaneOpen(benchmark::State& state) {
    const int calendars = static_cast<int>(state.range(0));
    PaneWorld world(calendars);
    for (auto _ : state) {
        const auto pane = world.makePane();
        pane->setFixedWidth(SettingsWindow::kContentWidth);
        // Every row laid out and painted, as the plain rows are.
        const int height = pane->form()->document()->sizeHint().height();
        pane->resize(SettingsWindow::kContentWidth, height);
        QImage image(pane->size(), QImage::Format_ARGB32_Premultiplied);
        pane->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["rows"] = paneRows(calendars);
}

void BM_CalendarFilter(benchmark::State& state) {
    PaneWorld world(static_cast<int>(state.range(0)));
    const auto pane = world.makePane();
    pane->resize(SettingsWindow::kContentWidth, SettingsWindow::kPageMinimumHeight);
    pane->show();
    QCoreApplication::processEvents();
    QImage image(pane->size(), QImage::Format_ARGB32_Premultiplied);
    QLineEdit* filter = pane->filterField();
    // "1" keeps the calendars whose number has a one; the next keystroke takes it back.
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(filter, typed ? Qt::Key_Backspace : Qt::Key_1);
        typed = !typed;
        QCoreApplication::processEvents();
        pane->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace
}  // namespace orvu::bench

BENCHMARK(orvu::bench::BM_CalendarsPaneOpen)->Arg(60)->UseRealTime();
BENCHMARK(orvu::bench::BM_PlainRows)->Arg(orvu::bench::paneRows(60))->UseRealTime();
BENCHMARK(orvu::bench::BM_CalendarFilter)->Arg(60)->UseRealTime();
