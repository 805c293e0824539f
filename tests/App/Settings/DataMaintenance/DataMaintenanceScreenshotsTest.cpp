// The data-and-sync sections (idle, running, offline, failed) and the sync
// diagnostics sheet with rows, light and dark, at scales 1 and 2, for a
// person to look at. The committed pictures come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_settings_tests
//   --gtest_filter='DataMaintenanceScreenshots.*'
// (without the variable they go to a temporary folder and are only checked).
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include "App/Settings/DataMaintenance/ScriptedMaintenanceEngine.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsView.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

// Holds what both picture tests share. Times come from the manual clock and the zone is fixed, so
// the dates in the pictures do not depend on the machine.
class DataMaintenanceScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        // The zone is global to the process. TearDown clears it again, or the tests that run later
        // would stay in UTC.
        TimeZone::setCurrentForTesting(TimeZone::utc());
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    // Resolves the theme for the given scheme and not for the one the system is using, so one run
    // can draw both light and dark.
    static QPalette paletteFor(ColorScheme scheme) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        return themedPalette(QApplication::palette(), theme, theme.palette.canvas);
    }
    // The assertions return from this function only; the test that called it goes on to its next
    // picture, though it still counts as failed.
    void save(QWidget& widget, const QString& name) {
        // The layouts follow rows shown and hidden, each nested layout (sections, group,
        // row) on a pass of the event loop of its own, until none is left.
        ASSERT_TRUE(test::settleEvents());
        // Returns an empty string on success and otherwise what could not be saved, which becomes
        // the failure text.
        const QString failed = test::saveAtScales(widget, folder, name);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    bool online = true;
    SyncManager sync{SyncManager::Environment{clock, defaults, [] { return true; }}};
    // Declared before the folder, whose initializer takes it, and kept as a member so that the
    // temporary folder lasts as long as the test does.
    QTemporaryDir temporary;
    QString folder = test::screenshotFolder(temporary, QStringLiteral("settings-shell"));
};

// Takes one controller through four states in a row. The order matters: each state is reached from
// the one before, and the running operation has to end before the later ones can be shown.
TEST_F(DataMaintenanceScreenshots, SectionsIdleRunningOfflineAndFailed) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString suffix =
            scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark");
        // Each scheme starts from a controller that has run nothing yet.
        auto engine = std::make_shared<test::ScriptedMaintenanceEngine>();
        // Declared before the host, so the host and the sections inside it are destroyed first,
        // while the controller they point to still exists.
        DataMaintenanceController controller{{clock, [this] { return online; }}};
        controller.setService(engine);
        controller.setIsBootstrapReady(true);
        controller.setHasAccountsSnapshot(true);
        QWidget host;
        host.setPalette(paletteFor(scheme));
        host.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(24, 12, 24, 12);
        // The host owns the sections as their parent and deletes them; they are not to be deleted
        // here.
        auto* sections = new DataAndSyncSections({&controller, &sync, defaults, &center, nullptr}, &host);
        layout->addWidget(sections);
        host.resize(620, 560);
        host.show();

        online = true;
        // The online flag is shared by both rounds of the loop, so it is set again and read in
        // before the first picture.
        controller.refreshSnapshots();
        save(host, QStringLiteral("data-sections-idle-") + suffix);

        auto running = controller.perform(DataMaintenanceOperation::rebuildLocalCalendarCache);
        // The engine does not finish by itself, so the bar stands at 0.55 for as long as the
        // picture takes.
        engine->progress(0.55);
        save(host, QStringLiteral("data-sections-running-") + suffix);
        clock->advance(std::chrono::minutes(2));
        // Ends the rebuild before the next state; while it was active, the later perform would be
        // ignored.
        engine->finish();

        online = false;
        controller.refreshSnapshots();
        save(host, QStringLiteral("data-sections-offline-") + suffix);

        online = true;
        // The controller has to know it is online again. Otherwise the resync would be refused,
        // and the picture would show the offline reason in place of the engine's failure.
        controller.refreshSnapshots();
        engine->immediate = true;
        engine->failure = std::make_exception_ptr(
            AppError::sync(QStringLiteral("Some calendars could not be refreshed (1).")));
        static_cast<void>(controller.perform(DataMaintenanceOperation::forceResyncAllCalendars));
        save(host, QStringLiteral("data-sections-failed-") + suffix);
        engine->immediate = false;
        engine->failure = nullptr;
    }
}

// Builds a row of a calendar that syncs without trouble; the test then changes only the fields in
// which a row differs. The id starts with the name in lower case, so "Work" gives one that begins
// with "work".
SyncDiagnosticsRow diagnosticsRow(const char* name, const char* account, qint64 events) {
    SyncDiagnosticsRow row;
    row.calendarID = QString::fromLatin1(name).toLower() + QStringLiteral("@group.calendar.google.com");
    row.accountEmail = QString::fromLatin1(account);
    row.name = QString::fromLatin1(name);
    row.isSynced = true;
    row.accessRole = QStringLiteral("owner");
    row.storedEventCount = events;
    row.hasSyncToken = true;
    row.lastOutcome = QStringLiteral("fetched");
    return row;
}

// Gives each row a state of its own, so that one picture shows them all: synced lately, synced
// over a day ago, failed, and not synced at all.
TEST_F(DataMaintenanceScreenshots, DiagnosticsSheetWithRows) {
    QList<SyncDiagnosticsRow> rows = {diagnosticsRow("Work", "ada@example.com", 1834),
                                      diagnosticsRow("Family", "ada@example.com", 212),
                                      diagnosticsRow("Team rota", "ada@work.example.com", 48),
                                      diagnosticsRow("Holidays in Poland", "ada@work.example.com", 0)};
    // Five minutes ago, against 26 hours for the next row, so the two times fall on either side of
    // a full day. The last two rows keep no date.
    rows[0].lastSuccessfulSyncAt = clock->now().addingSeconds(-300);
    rows[1].lastSuccessfulSyncAt = clock->now().addingSeconds(-26 * 3600);
    rows[2].lastOutcome = QStringLiteral("failed");
    rows[2].lastErrorKind = QStringLiteral("server");
    rows[2].lastErrorCode = 503;
    rows[3].isSynced = false;
    rows[3].hasSyncToken = false;
    rows[3].accessRole = QStringLiteral("reader");
    // The helper has filled in "fetched"; a calendar that is not synced has no outcome, so it is
    // taken out again.
    rows[3].lastOutcome.reset();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString suffix =
            scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark");
        // The loader is a coroutine that reads the rows from its closure, so the closure has to
        // live until the loading ends. It holds a copy of the rows, not a reference.
        SyncDiagnosticsView view({[rows]() -> QCoro::Task<QList<SyncDiagnosticsRow>> { co_return rows; },
                                  [this] { return clock->now(); }});
        view.setPalette(paletteFor(scheme));
        view.show();
        // Loading ends on a later pass of the event loop. The limit of five passes turns a load
        // that never ends into a failed assertion instead of a test that hangs.
        for (int round = 0; round < 5 && view.isLoading(); ++round) QCoreApplication::processEvents();
        ASSERT_FALSE(view.isLoading());
        save(view, QStringLiteral("data-diagnostics-") + suffix);
    }
}

}  // namespace
}  // namespace orvu
