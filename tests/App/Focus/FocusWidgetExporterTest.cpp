#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <chrono>
#include <limits>

#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Focus/FocusWidgetExporter.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

class FocusWidgetExporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_container =
            OrvuModelContainerFactory::makePersistentContainer(m_folder.filePath("store.sqlite"), m_now);
        FocusWidgetExporter::Environment environment;
        environment.clock = m_clock;
        environment.defaults = m_defaults;
        environment.calendar = [this] { return m_calendar; };
        environment.directory = m_folder.filePath(QStringLiteral("shared"));
        environment.beforeWrite = [this](quint64 generation) {
            if (generation == m_holdGeneration) m_release.acquire();
        };
        m_exporter = std::make_unique<FocusWidgetExporter>(std::move(environment));
        m_exporter->setContainer(m_container);
    }

    // Runs the queue's work and what it handed back to this thread, until a
    // round of both finds nothing more.
    void settle() {
        ASSERT_TRUE(test::settleEvents([this] { m_exporter->drain(); }));
    }
    std::optional<WidgetFocusPayload> file() const {
        QFile file(m_folder.filePath(QStringLiteral("shared/widget-focus.json")));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return WidgetSnapshotCodec<WidgetFocusPayload>::decode(file.readAll());
    }

    QTemporaryDir m_folder;
    Date m_now = Date(800'000'000);
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(m_now);
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US")};
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<FocusWidgetExporter> m_exporter;
    quint64 m_holdGeneration = 0;
    QSemaphore m_release;
};

TEST_F(FocusWidgetExporterTest, NothingIsWrittenBeforeTheAccountsAreKnown) {
    QSignalSpy exported(m_exporter.get(), &FocusWidgetExporter::exported);
    m_exporter->scheduleExport();
    m_clock->advance(5s);
    settle();
    EXPECT_EQ(exported.count(), 0);
    EXPECT_FALSE(file().has_value());
}

TEST_F(FocusWidgetExporterTest, ABurstOfRequestsIsOneWriteASecondAfterTheLast) {
    m_exporter->setConnectedAccounts([] { return QSet<QString>{QStringLiteral("ada@example.com")}; });
    QSignalSpy exported(m_exporter.get(), &FocusWidgetExporter::exported);
    for (int i = 0; i < 5; ++i) {
        m_exporter->scheduleExport();
        m_clock->advance(200ms);
    }
    m_clock->advance(799ms);  // 999 ms after the last request
    settle();
    EXPECT_EQ(exported.count(), 0);
    m_clock->advance(1ms);
    settle();
    ASSERT_EQ(exported.count(), 1);
    EXPECT_TRUE(exported.at(0).at(0).toBool());
    const auto written = file();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->goalSeconds, FocusWidgetExporter::kDefaultGoalMinutes * 60);
    EXPECT_EQ(written->exportedAt, m_clock->now());
}

TEST_F(FocusWidgetExporterTest, TheStoresSessionsAndTheStoredGoalReachTheFile) {
    m_exporter->setConnectedAccounts([] { return QSet<QString>{}; });
    {
        auto context = m_container->makeContext();
        FocusSessionRecord session;
        session.recordName = QStringLiteral("S1");
        session.startDate = m_clock->now().addingSeconds(-3000);
        session.endDate = m_clock->now().addingSeconds(-1500);
        session.focusSeconds = 1500;
        session.deviceID = QStringLiteral("OWN");
        session.devicePlatform = QStringLiteral("linux");
        session.modifiedAt = session.endDate;
        FocusSessionStore::upsert(session, *context);
        context->save();
    }
    m_defaults->set(QString::fromLatin1(FocusWidgetExporter::kGoalKey), QVariant(qint64{45}));
    m_exporter->scheduleExport();
    m_clock->advance(1s);
    settle();
    const auto written = file();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->goalSeconds, 45 * 60);
    EXPECT_EQ(written->today.focusSeconds, 1500);
    EXPECT_EQ(written->today.sessions, 1);
}

// A stored row that counts more than one session can hold never reaches the
// widgets' file.
TEST_F(FocusWidgetExporterTest, ARowBeyondOneSessionIsLeftOutOfTheFile) {
    m_exporter->setConnectedAccounts([] { return QSet<QString>{}; });
    {
        auto context = m_container->makeContext();
        for (const qint64 focus : {qint64{1500}, std::numeric_limits<qint64>::max()}) {
            FocusSessionRecord session;
            session.recordName = QStringLiteral("S%1").arg(focus);
            session.startDate = m_clock->now().addingSeconds(-3000);
            session.endDate = m_clock->now().addingSeconds(-1500);
            session.focusSeconds = focus;
            session.deviceID = QStringLiteral("OWN");
            session.devicePlatform = QStringLiteral("linux");
            session.modifiedAt = session.endDate;
            FocusSessionStore::upsert(session, *context);
        }
        context->save();
    }
    m_exporter->scheduleExport();
    m_clock->advance(1s);
    settle();
    const auto written = file();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->today.focusSeconds, 1500);
    EXPECT_EQ(written->week.focusSeconds, 1500);
    EXPECT_EQ(written->today.sessions, 1);
}

TEST_F(FocusWidgetExporterTest, AnOlderExportHeldBackLeavesTheNewerFile) {
    m_exporter->setConnectedAccounts([] { return QSet<QString>{}; });
    m_holdGeneration = 1;
    m_defaults->set(QString::fromLatin1(FocusWidgetExporter::kGoalKey), QVariant(qint64{30}));
    m_exporter->scheduleExport();
    m_clock->advance(1s);  // the first export waits in its hook
    m_defaults->set(QString::fromLatin1(FocusWidgetExporter::kGoalKey), QVariant(qint64{90}));
    m_exporter->scheduleExport();
    m_clock->advance(1s);
    m_release.release();
    settle();
    const auto written = file();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->goalSeconds, 90 * 60);
}

}  // namespace
}  // namespace orvu
