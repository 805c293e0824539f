// A real process creates an event and is killed with SIGKILL while Google
// holds its insert; the next start replays the create from the file.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <atomic>

#include "CrashRestartFixture.h"
#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"

namespace orvu::test {
namespace {

struct KillCase {
    const char* name;
    // Google stores the insert before it holds the request (only the answer is lost).
    bool googleAppliesTheInsert;
};
void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

class KillRestartTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillRestartTest, ACreateKilledWhileGoogleHoldsItIsSentOnceUnderItsDurableIDAfterRestart) {
    const bool applies = GetParam().googleAppliesTheInsert;
    CrashWorld world;
    world.addCalendar(CrashWorld::kAccount, "primary", true);
    world.syncSeed();

    // Google holds the first insert and never answers it; later ones pass.
    std::atomic<bool> held{false};
    world.google.server()
        .route("POST", FakeGoogleCalendar::kEventsPath)
        .guard([&](const RecordedRequest& request) -> std::optional<Reply> {
            if (!world.google.isAuthorized(request)) return FakeGoogle::unauthorized();
            if (held.load()) return std::nullopt;
            if (applies) {
                auto body = nlohmann::ordered_json::parse(request.body, nullptr, false);
                if (body.is_object() && body.contains("id")) world.calendars.putEvent("primary", body);
            }
            held = true;
            return Reply::hang();
        });

    const QString temporaryID = Event::makeTemporaryGoogleID();
    const std::string durableID = Event::durableGoogleInsertID(temporaryID).value().toStdString();
    const Date start = CrashWorld::at(2, 12);
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    test::endWithThisProgram(helper);
    helper.start(QStringLiteral(ORVU_CRASH_HELPER_PATH),
                 {world.storePath(), world.google.origin().toString(),
                  QString::fromLatin1(CrashWorld::kAccount), QStringLiteral("primary"),
                  QStringLiteral("Lunch"), QString::number(start.secondsSinceReferenceDate(), 'f', 0),
                  temporaryID, QString::number(world.clock->now().secondsSinceReferenceDate(), 'f', 0)});
    ASSERT_TRUE(helper.waitForStarted(test::scaledMs(30000)));

    // Spins on the fake's record of the insert, never on a timer (the
    // events let QProcess notice a helper that ended by itself).
    QDeadlineTimer guard(test::scaled(std::chrono::seconds(60)));
    while (!held.load() && helper.state() == QProcess::Running && !guard.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    ASSERT_TRUE(held.load()) << "the helper never sent its insert; it said: "
                             << helper.readAllStandardOutput().toStdString();
    const auto inserts = world.google.server().requests("POST", "/calendar/v3/calendars/primary/events");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(inserts[0].body).value("id", ""), durableID);

    helper.kill();  // SIGKILL
    ASSERT_TRUE(helper.waitForFinished(test::scaledMs(30000)));
    EXPECT_EQ(helper.exitStatus(), QProcess::CrashExit);

    world.open();
    ASSERT_TRUE(world.syncUntilQuiet());

    // Google holds the event once, under the id the first send proposed.
    const VisibleState google = world.googleState();
    ASSERT_EQ(google.size(), 1u) << describe(google);
    EXPECT_EQ(google[0].googleID, durableID);
    EXPECT_EQ(google[0].title, "Lunch");
    EXPECT_EQ(google[0].start, std::to_string(static_cast<long long>(start.secondsSinceReferenceDate())));
    // The store holds it once, synced under Google's id, and nothing is queued.
    const auto stored = world.storedEvent(QString::fromStdString("primary__" + durableID));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->syncState(), SyncState::synced);
    EXPECT_EQ(world.storeState(), google);
    EXPECT_TRUE(world.pendingRows().empty());
    // The replay asked Google again; after a stored insert the answer is a 409 resolved by a read.
    const auto replays = world.google.server().requests("POST", "/calendar/v3/calendars/primary/events");
    EXPECT_EQ(replays.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kill, KillRestartTest,
                         ::testing::Values(KillCase{"HeldBeforeGoogleStoredIt", false},
                                           KillCase{"HeldAfterGoogleStoredIt", true}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.name; });

}  // namespace
}  // namespace orvu::test
