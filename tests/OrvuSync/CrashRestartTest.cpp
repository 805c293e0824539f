// A user operation dies at each of its crash points in turn; the app starts
// again on the same file, replays its queue and syncs until quiet. Google and
// the store must then hold what the user meant: the finished operation once
// its change was saved (or, before that save, either the old state or the
// finished one), one Google event per created id, no deleted event back and
// no edit lost. The points come from a clean run of the operation itself.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CrashRestartFixture.h"

namespace orvu::test {
namespace {

struct CrashCase {
    std::string name;
    // Google's state before the user acts; the store takes it from a pass.
    std::function<void(CrashWorld&)> seed;
    // The user's operation on the seeded store, run until it returns.
    std::function<void(CrashWorld&)> act;
    // What a clean run must end in (Google's view, ids normalised).
    VisibleState intended;
    // The operation's replay may undo a half-done change instead of finishing it.
    bool mayRollBackAfterSave = false;
};

struct CrashRun {
    std::vector<std::string> points;
    bool crashed = false;
    VisibleState before;
    VisibleState after;
};

// Seeds, runs the operation (crashing at the `crashAt`-th point it passes, if
// given), lets the dead process's leftovers run, and after a restart (only
// when it crashed) replays and syncs until quiet. Checks the rules every end
// state keeps and returns Google's view before and after.
CrashRun runCase(const CrashCase& crashCase, std::optional<size_t> crashAt) {
    CrashRun run;
    CrashWorld world;
    crashCase.seed(world);
    world.syncSeed();
    run.before = normalised(world.googleState());

    std::string fileAtCrash;
    int sentAtCrash = 0;
    world.repository().crashHookForTesting = [&](const QString& point) {
        run.points.push_back(point.toStdString());
        if (!crashAt || run.points.size() - 1 != *crashAt) return;
        run.crashed = true;
        fileAtCrash = world.fileDigest();
        sentAtCrash = world.requestsSent();
        world.crash();
    };
    crashCase.act(world);
    world.settle();

    if (run.crashed) {
        EXPECT_EQ(world.requestsSent(), sentAtCrash) << "the dead process sent a request";
        EXPECT_TRUE(world.fileDigest() == fileAtCrash) << "the dead process wrote to the store";
        world.open();
    }
    const bool quiet = world.syncUntilQuiet();
    std::string rows;
    for (const auto& row : world.pendingRows())
        rows += " " + row->operation().toStdString() + ":" + row->state().toStdString();
    EXPECT_TRUE(quiet) << "the queue never drained:" << rows;

    const VisibleState google = world.googleState();
    const VisibleState stored = world.storeState();
    EXPECT_EQ(stored, google) << "store:\n" << describe(stored) << "Google:\n" << describe(google);
    world.context().processPendingChanges();
    for (const auto& event : world.context().fetch<Event>()) {
        EXPECT_EQ(event->syncState(), SyncState::synced) << event->title().toStdString();
        EXPECT_FALSE(Event::isTemporaryGoogleID(event->googleEventID())) << event->title().toStdString();
    }
    run.after = normalised(google);
    return run;
}

std::string pointLabel(const std::vector<std::string>& points, size_t index) {
    int occurrence = 0;
    for (size_t i = 0; i <= index; ++i) occurrence += points[i] == points[index];
    return "crash at " + points[index] + " #" + std::to_string(occurrence) + " (point " +
           std::to_string(index + 1) + " of " + std::to_string(points.size()) + ")";
}

bool isSave(const std::string& point) {
    const std::string suffix = ".afterSave";
    return point.size() > suffix.size() &&
           point.compare(point.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// ---- The operations ----

constexpr const char* kAccount = CrashWorld::kAccount;

void putTimed(CrashWorld& world, const std::string& calendarID, const std::string& id,
              const std::string& title, Date start, double hours = 1) {
    world.calendarsOf(kAccount).putEvent(calendarID,
                                         {{"id", id},
                                          {"summary", title},
                                          {"status", "confirmed"},
                                          {"eventType", "default"},
                                          {"start", CrashWorld::timed(start)},
                                          {"end", CrashWorld::timed(start.addingSeconds(hours * 3600))}});
}

VisibleEvent visible(const std::string& calendar, const std::string& id, const std::string& title,
                     double days, double hours) {
    const Date start = CrashWorld::at(days, hours);
    return {kAccount,
            calendar,
            id,
            title,
            std::to_string(static_cast<long long>(start.secondsSinceReferenceDate())),
            std::to_string(static_cast<long long>(start.addingSeconds(3600).secondsSinceReferenceDate())),
            "",
            ""};
}

void seedOneCalendar(CrashWorld& world) {
    world.addCalendar(kAccount, "primary", true);
    putTimed(world, "primary", "standup", "Standup", world.at(1, 9));
}

std::vector<CrashCase> cases() {
    std::vector<CrashCase> list;

    list.push_back({
        "Create",
        seedOneCalendar,
        [](CrashWorld& world) {
            const QString temporaryID = Event::makeTemporaryGoogleID();
            Event::Init init;
            init.id = Event::compoundID(QStringLiteral("primary"), temporaryID);
            init.googleEventID = temporaryID;
            init.calendarID = QStringLiteral("primary");
            init.title = QStringLiteral("Lunch");
            init.startDate = world.at(2, 12);
            init.endDate = world.at(2, 13);
            init.eventType = QStringLiteral("default");
            init.lastModified = world.clock->now();
            auto event = std::make_shared<Event>(init);
            event->setCalendar(world.storedCalendar(kAccount, "primary"));
            world.repository().createEvent(event);
        },
        normalised(
            {visible("primary", "standup", "Standup", 1, 9), visible("primary", "orvu*", "Lunch", 2, 12)}),
    });

    return list;
}

class CrashRestartTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashRestartTest, ACrashAtAnyPointEndsInTheUsersIntendedStateAfterRestartAndReplay) {
    const CrashCase& crashCase = GetParam();
    const CrashRun clean = runCase(crashCase, std::nullopt);
    EXPECT_EQ(clean.after, crashCase.intended) << "clean run ended in:\n" << describe(clean.after);
    ASSERT_FALSE(clean.points.empty()) << "the operation passed no crash point";
    ASSERT_FALSE(HasFailure());

    const auto firstSave = std::find_if(clean.points.begin(), clean.points.end(), isSave);
    const size_t saved = static_cast<size_t>(firstSave - clean.points.begin());
    for (size_t index = 0; index < clean.points.size(); ++index) {
        SCOPED_TRACE(pointLabel(clean.points, index));
        const CrashRun crashed = runCase(crashCase, index);
        ASSERT_TRUE(crashed.crashed) << "the operation did not pass the point again";
        EXPECT_EQ(crashed.before, clean.before);
        if (index >= saved && !crashCase.mayRollBackAfterSave) {
            EXPECT_EQ(crashed.after, clean.after) << "after the restart Google holds:\n"
                                                  << describe(crashed.after) << "the user meant:\n"
                                                  << describe(clean.after);
        } else {
            EXPECT_TRUE(crashed.after == clean.after || crashed.after == clean.before)
                << "after the restart Google holds neither the old state nor the finished one:\n"
                << describe(crashed.after) << "old:\n"
                << describe(clean.before) << "finished:\n"
                << describe(clean.after);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, CrashRestartTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<CrashCase>& info) { return info.param.name; });

}  // namespace
}  // namespace orvu::test
