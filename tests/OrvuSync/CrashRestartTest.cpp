// A user operation dies at each of its crash points in turn; the app starts
// again on the same file, replays its queue and syncs until quiet. Google and
// the store must then hold what the user meant: the finished operation once
// its change was saved (or, before that save, either the old state or the
// finished one), one Google event per created id, no deleted event back and
// no edit lost. The points come from a clean run of the operation itself.

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CrashRestartFixture.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuSync/RecurringSeriesChange.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kAccount = CrashWorld::kAccount;
constexpr const char* kOther = CrashWorld::kOtherAccount;

struct CrashCase {
    std::string name;
    // The user's operation on the seeded store, run until it returns.
    std::function<void(CrashWorld&)> act;
    // What the user meant: the seeded state (Google's view) as the finished
    // operation leaves it.
    std::function<void(VisibleState&)> intended;
    // The operation's replay may undo a half-done change instead of finishing it.
    bool mayRollBackAfterSave = false;
};

void PrintTo(const CrashCase& crashCase, std::ostream* out) {
    *out << crashCase.name;
}

// ---- The seeded world ----
// Account a@x: "primary" with a standup, a lunch, an invitation from
// boss@y and a daily series of six (its fifth occurrence customised), and
// "team"; account b@x, on a Google of its own: "b-team".

constexpr int kSeriesLength = 6;
constexpr int kCustomised = 4;

Date seriesStart(int index) {
    return CrashWorld::at(4 + index, 8);
}

std::string seriesInstanceID(const std::string& seriesID, Date start) {
    const auto unix = static_cast<qint64>(std::llround(start.unixSeconds()));
    return seriesID + "_" +
           QDateTime::fromSecsSinceEpoch(unix, Qt::UTC)
               .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
               .toStdString();
}

std::string seconds(Date instant) {
    return std::to_string(static_cast<long long>(instant.secondsSinceReferenceDate()));
}

Json timedInUTC(Date instant) {
    return {{"dateTime", FakeGoogle::rfc3339(instant)}, {"timeZone", "UTC"}};
}

void putSingle(FakeGoogleCalendar& google, const std::string& calendarID, const std::string& id,
               const std::string& title, Date start, Json extra = Json::object()) {
    Json event = {{"id", id},
                  {"summary", title},
                  {"status", "confirmed"},
                  {"eventType", "default"},
                  {"start", CrashWorld::timed(start)},
                  {"end", CrashWorld::timed(start.addingSeconds(3600))}};
    event.update(extra);
    google.putEvent(calendarID, event);
}

void seed(CrashWorld& world) {
    world.addCalendar(kAccount, "primary", true);
    world.addCalendar(kAccount, "team", false);
    world.addCalendar(kOther, "b-team", true);
    FakeGoogleCalendar& google = world.calendarsOf(kAccount);
    putSingle(google, "primary", "standup", "Standup", CrashWorld::at(1, 9));
    putSingle(google, "primary", "lunch", "Lunch", CrashWorld::at(2, 12));
    putSingle(google, "primary", "invite", "Planning", CrashWorld::at(3, 15),
              {{"organizer", {{"email", "boss@y"}}},
               {"attendees",
                {{{"email", "boss@y"}, {"organizer", true}, {"responseStatus", "accepted"}},
                 {{"email", kAccount}, {"self", true}, {"responseStatus", "needsAction"}}}}});
    google.putEvent("primary", {{"id", "series"},
                                {"summary", "Daily"},
                                {"status", "confirmed"},
                                {"eventType", "default"},
                                {"recurrence", {"RRULE:FREQ=DAILY;COUNT=" + std::to_string(kSeriesLength)}},
                                {"start", timedInUTC(seriesStart(0))},
                                {"end", timedInUTC(seriesStart(0).addingSeconds(1800))}});
    const Date customised = seriesStart(kCustomised);
    google.putEvent("primary", {{"id", seriesInstanceID("series", customised)},
                                {"recurringEventId", "series"},
                                {"summary", "Daily (moved room)"},
                                {"status", "confirmed"},
                                {"eventType", "default"},
                                {"originalStartTime", timedInUTC(customised)},
                                {"start", timedInUTC(customised)},
                                {"end", timedInUTC(customised.addingSeconds(1800))}});
    world.syncSeed();
}

// ---- Editing the expected state ----

VisibleEvent& find(VisibleState& state, const std::string& googleID) {
    for (VisibleEvent& event : state)
        if (event.googleID == googleID) return event;
    ADD_FAILURE() << "the seeded state has no " << googleID;
    static VisibleEvent none;
    return none;
}
void removeWhere(VisibleState& state, const std::function<bool(const VisibleEvent&)>& which) {
    state.erase(std::remove_if(state.begin(), state.end(), which), state.end());
}
bool ofSeriesFrom(const VisibleEvent& event, int index) {
    return event.series == "series" && event.start >= seconds(seriesStart(index));
}

// ---- The user's operations ----

std::shared_ptr<Event> stored(CrashWorld& world, const std::string& googleID) {
    auto event = world.storedEvent(QString::fromStdString("primary__" + googleID));
    EXPECT_NE(event, nullptr) << googleID;
    return event;
}
std::shared_ptr<Event> occurrence(CrashWorld& world, int index) {
    return stored(world, seriesInstanceID("series", seriesStart(index)));
}

std::vector<CrashCase> cases() {
    std::vector<CrashCase> list;
    list.push_back({"Create",
                    [](CrashWorld& world) {
                        const QString temporaryID = Event::makeTemporaryGoogleID();
                        Event::Init init;
                        init.id = Event::compoundID(QStringLiteral("primary"), temporaryID);
                        init.googleEventID = temporaryID;
                        init.calendarID = QStringLiteral("primary");
                        init.title = QStringLiteral("Coffee");
                        init.startDate = CrashWorld::at(2, 15);
                        init.endDate = CrashWorld::at(2, 16);
                        init.eventType = QStringLiteral("default");
                        init.lastModified = world.clock->now();
                        auto event = std::make_shared<Event>(init);
                        event->setCalendar(world.storedCalendar(kAccount, "primary"));
                        world.repository().createEvent(event);
                    },
                    [](VisibleState& state) {
                        state.push_back({kAccount, "primary", "orvu*", "Coffee",
                                         seconds(CrashWorld::at(2, 15)), seconds(CrashWorld::at(2, 16)), "",
                                         ""});
                    }});
    list.push_back({"Update",
                    [](CrashWorld& world) {
                        auto lunch = stored(world, "lunch");
                        lunch->setTitle(QStringLiteral("Team lunch"));
                        world.repository().updateEvent(lunch, QStringLiteral("none"));
                    },
                    [](VisibleState& state) { find(state, "lunch").title = "Team lunch"; }});
    list.push_back({"MoveInTime",
                    [](CrashWorld& world) {
                        auto lunch = stored(world, "lunch");
                        const Date start = lunch->startDate(), end = lunch->endDate();
                        lunch->setStartDate(start.addingSeconds(5400));
                        lunch->setEndDate(end.addingSeconds(5400));
                        world.repository().moveEvent(lunch, start, end, QStringLiteral("none"));
                    },
                    [](VisibleState& state) {
                        VisibleEvent& lunch = find(state, "lunch");
                        lunch.start = seconds(CrashWorld::at(2, 13.5));
                        lunch.end = seconds(CrashWorld::at(2, 14.5));
                    }});
    list.push_back({"Rsvp",
                    [](CrashWorld& world) {
                        world.repository().respondToEvent(stored(world, "invite"), QStringLiteral("accepted"),
                                                          RecurrentScope::thisEvent);
                    },
                    [](VisibleState& state) { find(state, "invite").myResponse = "accepted"; }});
    list.push_back({"Delete",
                    [](CrashWorld& world) {
                        world.repository().deleteEvent(stored(world, "lunch"), QStringLiteral("none"));
                    },
                    [](VisibleState& state) {
                        removeWhere(state,
                                    [](const VisibleEvent& event) { return event.googleID == "lunch"; });
                    }});
    list.push_back(
        {"SeriesDelete",
         [](CrashWorld& world) {
             world.repository().deleteRecurringSeries(occurrence(world, 2), QStringLiteral("none"));
         },
         [](VisibleState& state) {
             removeWhere(state, [](const VisibleEvent& event) { return event.series == "series"; });
         }});
    list.push_back({"Trim",
                    [](CrashWorld& world) {
                        auto third = occurrence(world, 2);
                        world.repository().deleteThisAndFollowing(third, third->startDate(),
                                                                  QStringLiteral("none"));
                    },
                    [](VisibleState& state) {
                        removeWhere(state, [](const VisibleEvent& event) { return ofSeriesFrom(event, 2); });
                    }});
    list.push_back({"TrimWithStoredMaster",
                    [](CrashWorld& world) {
                        auto third = occurrence(world, 2);
                        ASSERT_NE(world.drive(world.repository().loadSeriesMaster(third)), nullptr);
                        world.repository().deleteThisAndFollowing(third, third->startDate(),
                                                                  QStringLiteral("none"));
                    },
                    [](VisibleState& state) {
                        removeWhere(state, [](const VisibleEvent& event) { return ofSeriesFrom(event, 2); });
                    }});
    list.push_back({"Split",
                    [](CrashWorld& world) {
                        auto third = occurrence(world, 2);
                        ASSERT_NE(world.drive(world.repository().loadSeriesMaster(third)), nullptr);
                        const Date start = third->startDate(), end = third->endDate();
                        third->setStartDate(start.addingSeconds(3600));
                        third->setEndDate(end.addingSeconds(3600));
                        world.repository().splitRecurringSeries(
                            third, start, end,
                            RecurringSeriesChange::time(start.addingSeconds(3600), end.addingSeconds(3600)),
                            QStringLiteral("none"));
                    },
                    [](VisibleState& state) {
                        // From the third on, a new series an hour later, with
                        // the rule's plain occurrences.
                        removeWhere(state, [](const VisibleEvent& event) { return ofSeriesFrom(event, 2); });
                        for (int index = 2; index < kSeriesLength; ++index) {
                            const Date start = seriesStart(index).addingSeconds(3600);
                            state.push_back({kAccount, "primary", seriesInstanceID("orvu*", start), "Daily",
                                             seconds(start), seconds(start.addingSeconds(1800)), "",
                                             "orvu*"});
                        }
                    },
                    true});
    list.push_back({"MoveToAnotherCalendar",
                    [](CrashWorld& world) {
                        auto lunch = stored(world, "lunch");
                        world.repository().updateEvent(lunch, QStringLiteral("none"), std::nullopt,
                                                       world.storedCalendar(kAccount, "team"));
                    },
                    [](VisibleState& state) { find(state, "lunch").calendar = "team"; }});
    list.push_back({"MoveToAnotherAccount",
                    [](CrashWorld& world) {
                        auto lunch = stored(world, "lunch");
                        world.repository().updateEvent(lunch, QStringLiteral("none"), std::nullopt,
                                                       world.storedCalendar(kOther, "b-team"));
                    },
                    [](VisibleState& state) {
                        VisibleEvent& lunch = find(state, "lunch");
                        lunch.account = kOther;
                        lunch.calendar = "b-team";
                        lunch.googleID = "orvu*";
                    }});
    return list;
}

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
    seed(world);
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
    const VisibleState inStore = world.storeState();
    EXPECT_EQ(inStore, google) << "store:\n" << describe(inStore) << "Google:\n" << describe(google);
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

class CrashRestartTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashRestartTest, ACrashAtAnyPointEndsInTheUsersIntendedStateAfterRestartAndReplay) {
    const CrashCase& crashCase = GetParam();
    const CrashRun clean = runCase(crashCase, std::nullopt);
    VisibleState intended = clean.before;
    crashCase.intended(intended);
    intended = normalised(intended);
    EXPECT_EQ(clean.after, intended) << "a clean run ended in:\n"
                                     << describe(clean.after) << "the user meant:\n"
                                     << describe(intended);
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
