// See the steps an operation passes with ORVU_CRASH_TRACE=1.
//
// A user operation dies at each step of a clean run in turn: at each crash
// point of the code, and before and after each of its Google requests. The
// app starts again on the same file, replays its queue and syncs until quiet.
// Google and the store must then agree and hold what the user meant: the
// finished operation once its change was saved (before that save, the old
// state is as good), one Google event per created id, no deleted event back
// and no edit lost.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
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

// One row of the test table. `intended` edits the normalised state the seeded world had before the
// operation, so it needs only the difference the operation makes. An entry in `knownFaults` must
// equal what siteLabel builds up to " (step", for example "crash at point X #1".
struct CrashCase {
    std::string name;
    // What the app does before the user acts (not a place to die).
    std::function<void(CrashWorld&)> prepare;
    // The user's operation on the seeded store, run until it returns.
    std::function<void(CrashWorld&)> act;
    // What the user meant: the seeded state (Google's view) as the finished
    // operation leaves it.
    std::function<void(VisibleState&)> intended;
    // The operation's replay may undo a half-done change instead of finishing it.
    bool mayRollBackAfterSave = false;
    // Sites where the operation is known to break the rules (reported, and
    // awaiting their mend): listed and skipped, each by its label without
    // the step count. Remove an entry once its operation is mended.
    std::vector<std::string> knownFaults = {};
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it a failure would
// show the raw bytes of the struct instead of the case's name.
void PrintTo(const CrashCase& crashCase, std::ostream* out) {
    *out << crashCase.name;
}

// ---- The seeded world ----
// Account a@x: "primary" with a standup, a lunch, an invitation from
// boss@y and a daily series of six (its fifth occurrence customised), and
// "team"; account b@x, on a Google of its own: "b-team".

constexpr int kSeriesLength = 6;
// Zero-based, like the index seriesStart takes: 4 is the fifth occurrence, at day 8.
constexpr int kCustomised = 4;

// Occurrence 0 starts on day 4 and occurrence 5 on day 9, each at hour 8, so the series shares no
// day with the single events seeded on days 1 to 3.
Date seriesStart(int index) {
    return CrashWorld::at(4 + index, 8);
}

// Builds the id Google gives one occurrence: the master's id, an underscore and the occurrence's
// start in UTC. A start of 08:00 UTC on 5 March 2030 gives "series_20300305T080000Z". The seconds
// are rounded, not cut, because a floating-point value a hair below the whole second would
// otherwise name the second before.
std::string seriesInstanceID(const std::string& seriesID, Date start) {
    const auto unix = static_cast<qint64>(std::llround(start.unixSeconds()));
    return seriesID + "_" +
           QDateTime::fromSecsSinceEpoch(unix, Qt::UTC)
               .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
               .toStdString();
}

// VisibleEvent keeps its times as text, so each expected time has to go through here to compare
// equal. Fractions of a second are dropped.
std::string seconds(Date instant) {
    return std::to_string(static_cast<long long>(instant.secondsSinceReferenceDate()));
}

// Names the zone explicitly, so the daily rule expands at a fixed UTC hour and the occurrences
// match the UTC ids that seriesInstanceID builds.
Json timedInUTC(Date instant) {
    return {{"dateTime", FakeGoogle::rfc3339(instant)}, {"timeZone", "UTC"}};
}

// Puts an hour-long event straight into the fake Google. The app's store doesn't know it until the
// next sync.
void putSingle(FakeGoogleCalendar& google, const std::string& calendarID, const std::string& id,
               const std::string& title, Date start, Json extra = Json::object()) {
    Json event = {{"id", id},
                  {"summary", title},
                  {"status", "confirmed"},
                  {"eventType", "default"},
                  {"start", CrashWorld::timed(start)},
                  {"end", CrashWorld::timed(start.addingSeconds(3600))}};
    // Merged last, so a key in `extra` replaces the default of the same name and new keys are
    // added.
    event.update(extra);
    google.putEvent(calendarID, event);
}

// Fills Google first and syncs last: the operations look their events up in the store, so whatever
// they act on must have been pulled in by then. runCase calls this on a new world for each run,
// which gives the clean run and each crashing run the same start.
void seed(CrashWorld& world) {
    world.addCalendar(kAccount, "primary", true);
    world.addCalendar(kAccount, "team", false);
    world.addCalendar(kOther, "b-team", true);
    FakeGoogleCalendar& google = world.calendarsOf(kAccount);
    putSingle(google, "primary", "standup", "Standup", CrashWorld::at(1, 9));
    putSingle(google, "primary", "lunch", "Lunch", CrashWorld::at(2, 12));
    // The account is an invited guest who hasn't answered, and somebody else is the organizer. The
    // Rsvp case changes just the "needsAction" of the entry marked `self`.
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
    // An exception to the series: it points to its master and keeps its original start. Only the
    // title differs from the rule's occurrence, so its id and start are those seriesStart(4)
    // predicts, and code that picks occurrences by start catches it too.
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
    // A missing event is a mistake in the test table, so it is recorded as a failure. The static
    // dummy below gives the caller a reference that stays valid to write to, and the test goes on
    // to report the rest.
    ADD_FAILURE() << "the seeded state has no " << googleID;
    static VisibleEvent none;
    return none;
}
// Unlike find, this reports nothing when no event matches; the state is then left as it was.
void removeWhere(VisibleState& state, const std::function<bool(const VisibleEvent&)>& which) {
    state.erase(std::remove_if(state.begin(), state.end(), which), state.end());
}
// Compares the times as text, which agrees with their order in time as long as both numbers have
// the same count of digits. With index 2 it matches occurrences 2 to 5, the customised one
// included, and leaves 0 and 1.
bool ofSeriesFrom(const VisibleEvent& event, int index) {
    return event.series == "series" && event.start >= seconds(seriesStart(index));
}

// ---- The user's operations ----

std::shared_ptr<Event> stored(CrashWorld& world, const std::string& googleID) {
    // The key joins the calendar's id and Google's event id, here always for "primary", so this
    // finds events where the seed put them and not after a move to another calendar.
    auto event = world.storedEvent(QString::fromStdString("primary__" + googleID));
    EXPECT_NE(event, nullptr) << googleID;
    return event;
}
// Works for the customised occurrence as well, since the seed built its id from the same start.
std::shared_ptr<Event> occurrence(CrashWorld& world, int index) {
    return stored(world, seriesInstanceID("series", seriesStart(index)));
}

// The series' master, read from Google and stored (as the editor does).
void loadMaster(CrashWorld& world) {
    // Any occurrence would do to reach the master; the third is the one the Trim and Split cases
    // act on. The load is driven to its end here, so as a `prepare` step it is over before steps
    // are recorded and a crash can be set off.
    ASSERT_NE(world.drive(world.repository().loadSeriesMaster(occurrence(world, 2))), nullptr);
}

// The table of operations, one row per test. The fields are given in the order of CrashCase, and
// `nullptr` means there is nothing to prepare. "orvu*" is written where an id is made during the
// run and can't be known here; both sides of a comparison go through normalised() first.
std::vector<CrashCase> cases() {
    std::vector<CrashCase> list;
    list.push_back({"Create", nullptr,
                    [](CrashWorld& world) {
                        // The event starts under a temporary id, as it has none from Google yet.
                        // runCase checks that no stored event still carries such an id once the
                        // sync is quiet.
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
    list.push_back({"Update", nullptr,
                    [](CrashWorld& world) {
                        auto lunch = stored(world, "lunch");
                        lunch->setTitle(QStringLiteral("Team lunch"));
                        world.repository().updateEvent(lunch, QStringLiteral("none"));
                    },
                    [](VisibleState& state) { find(state, "lunch").title = "Team lunch"; }});
    list.push_back({"MoveInTime", nullptr,
                    [](CrashWorld& world) {
                        auto lunch = stored(world, "lunch");
                        // The old times are read before the setters overwrite them, because
                        // moveEvent takes the changed event together with the times it had.
                        const Date start = lunch->startDate(), end = lunch->endDate();
                        lunch->setStartDate(start.addingSeconds(5400));
                        lunch->setEndDate(end.addingSeconds(5400));
                        world.repository().moveEvent(lunch, start, end, QStringLiteral("none"));
                    },
                    [](VisibleState& state) {
                        VisibleEvent& lunch = find(state, "lunch");
                        // Lunch was seeded from 12 to 13. Moved by 5400 seconds, an hour and a
                        // half, it runs from 13.5 to 14.5.
                        lunch.start = seconds(CrashWorld::at(2, 13.5));
                        lunch.end = seconds(CrashWorld::at(2, 14.5));
                    }});
    list.push_back({"Rsvp", nullptr,
                    [](CrashWorld& world) {
                        world.repository().respondToEvent(stored(world, "invite"), QStringLiteral("accepted"),
                                                          RecurrentScope::thisEvent);
                    },
                    [](VisibleState& state) { find(state, "invite").myResponse = "accepted"; }});
    list.push_back({"Delete", nullptr,
                    [](CrashWorld& world) {
                        world.repository().deleteEvent(stored(world, "lunch"), QStringLiteral("none"));
                    },
                    [](VisibleState& state) {
                        removeWhere(state,
                                    [](const VisibleEvent& event) { return event.googleID == "lunch"; });
                    }});
    // Deletes the series through one of its occurrences. The customised occurrence must go as
    // well, as it belongs to the same series.
    list.push_back(
        {"SeriesDelete", nullptr,
         [](CrashWorld& world) {
             world.repository().deleteRecurringSeries(occurrence(world, 2), QStringLiteral("none"));
         },
         [](VisibleState& state) {
             removeWhere(state, [](const VisibleEvent& event) { return event.series == "series"; });
         }});
    // The cut falls on the third occurrence's own start, so that one goes too and just the first
    // two stay. No `prepare` loads the master here; the next case runs the same operation with the
    // master already in the store.
    list.push_back({
        "Trim",
        nullptr,
        [](CrashWorld& world) {
            auto third = occurrence(world, 2);
            world.repository().deleteThisAndFollowing(third, third->startDate(), QStringLiteral("none"));
        },
        [](VisibleState& state) {
            removeWhere(state, [](const VisibleEvent& event) { return ofSeriesFrom(event, 2); });
        },
    });
    list.push_back({
        "TrimWithStoredMaster",
        loadMaster,
        [](CrashWorld& world) {
            auto third = occurrence(world, 2);
            world.repository().deleteThisAndFollowing(third, third->startDate(), QStringLiteral("none"));
        },
        [](VisibleState& state) {
            removeWhere(state, [](const VisibleEvent& event) { return ofSeriesFrom(event, 2); });
        },
    });
    // The one case that sets mayRollBackAfterSave, so at each place to die checkSite accepts
    // either the old series in full or the finished split. A state between the two still fails,
    // such as a shortened series without its new second half.
    list.push_back({"Split", loadMaster,
                    [](CrashWorld& world) {
                        auto third = occurrence(world, 2);
                        // Kept before the setters run: splitRecurringSeries gets the occurrence
                        // with its new times, its old start and end, and the change to apply to
                        // the new series.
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
                        // Adds four events, for indexes 2 to 5, each starting at hour 9 instead of
                        // 8 and lasting 1800 seconds. Index 4 is again plain "Daily": its custom
                        // title isn't carried over. The ids use the new start, as the new series'
                        // own rule gives it.
                        for (int index = 2; index < kSeriesLength; ++index) {
                            const Date start = seriesStart(index).addingSeconds(3600);
                            state.push_back({kAccount, "primary", seriesInstanceID("orvu*", start), "Daily",
                                             seconds(start), seconds(start.addingSeconds(1800)), "",
                                             "orvu*"});
                        }
                    },
                    true});
    // Within one account the event keeps its Google id, so only the calendar differs in the
    // expected state. A copy left in "primary" or a new id would fail.
    list.push_back({"MoveToAnotherCalendar", nullptr,
                    [](CrashWorld& world) {
                        auto lunch = stored(world, "lunch");
                        world.repository().updateEvent(lunch, QStringLiteral("none"), std::nullopt,
                                                       world.storedCalendar(kAccount, "team"));
                    },
                    [](VisibleState& state) { find(state, "lunch").calendar = "team"; }});
    // The other account has a Google of its own, so the event arrives there under a new id and
    // must be gone from the first account. Rewriting the one entry states both: two copies or none
    // would fail the comparison.
    list.push_back({"MoveToAnotherAccount",
                    nullptr,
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
                    },
                    false});
    return list;
}

// What one run leaves for comparison. The two states are normalised, so they can be compared
// across runs, and `steps` is the list whose indexes a CrashSite refers to.
struct CrashRun {
    std::vector<std::string> steps;
    bool crashed = false;
    VisibleState before;
    VisibleState after;
};

// Seeds, runs the operation (dying at `site`, if given), lets the dead
// process's leftovers run, and after a restart (only when it died) replays
// and syncs until quiet. Checks the rules every end state keeps and returns
// Google's view before and after.
CrashRun runCase(const CrashCase& crashCase, std::optional<CrashSite> site) {
    CrashRun run;
    CrashWorld world;
    seed(world);
    // Taken before `prepare`, so it holds the seed alone, which is the state `intended` edits and
    // the "old state" checkSite accepts.
    run.before = normalised(world.googleState());
    if (crashCase.prepare) crashCase.prepare(world);

    std::string fileAtCrash;
    int sentAtCrash = 0;
    Timeline& timeline = *world.timeline;
    timeline.crashAt = site;
    // The file's digest and the request count are taken before world.crash(), to fix the moment of
    // death. The checks after settle() compare against them.
    timeline.crash = [&] {
        run.crashed = true;
        fileAtCrash = world.fileDigest();
        sentAtCrash = world.requestsSent();
        world.crash();
    };
    // Reports each crash point as a step named "point ..." and dies there if it is the chosen
    // site. sitesOf tells points from requests by that prefix, so it must stay the same in both
    // places.
    world.repository().crashHookForTesting = [&](const QString& point) {
        if (timeline.reached("point " + point.toStdString(), CrashSite::Kind::point)) timeline.crash();
    };
    // Recording covers just the operation and the work it leaves behind. Requests made by the
    // seed, by `prepare` or by the sync after the restart are not steps, so they are no places to
    // die either.
    timeline.recording = true;
    crashCase.act(world);
    // Runs the work still waiting. After a crash this gives the dead process's leftovers their
    // chance to do harm, which the two checks below would show.
    world.settle();
    timeline.recording = false;
    run.steps = timeline.steps;

    // These checks must come before open(), since the restarted app sends requests and writes to
    // the same file. A clean run skips the block and goes on in the process it began in.
    if (run.crashed) {
        EXPECT_EQ(world.requestsSent(), sentAtCrash) << "the dead process sent a request";
        EXPECT_TRUE(world.fileDigest() == fileAtCrash) << "the dead process wrote to the store";
        world.open();
    }
    const bool quiet = world.syncUntilQuiet();
    // Lists the operations still queued with their states, for the message if the sync never came
    // to rest.
    std::string rows;
    for (const auto& row : world.pendingRows())
        rows += " " + row->operation().toStdString() + ":" + row->state().toStdString();
    EXPECT_TRUE(quiet) << "the queue never drained:" << rows;

    const VisibleState google = world.googleState();
    const VisibleState inStore = world.storeState();
    // Compared without normalising, so the ids must match exactly: the store has to know each
    // event by the very id Google holds.
    EXPECT_EQ(inStore, google) << "store:\n" << describe(inStore) << "Google:\n" << describe(google);
    world.context().processPendingChanges();
    // Agreement on what is visible isn't enough. An event still waiting to be synced, or still
    // under a temporary id, could cause another write later.
    for (const auto& event : world.context().fetch<Event>()) {
        EXPECT_EQ(event->syncState(), SyncState::synced) << event->title().toStdString();
        EXPECT_FALSE(Event::isTemporaryGoogleID(event->googleEventID())) << event->title().toStdString();
    }
    run.after = normalised(google);
    return run;
}

// With position 0, rfind tries only the start of the text and doesn't search the rest.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}
// The size is checked first because the subtraction is unsigned and would wrap round for a text
// shorter than the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Every way to die along a clean run: at each crash point, and before and
// after each Google request.
std::vector<CrashSite> sitesOf(const std::vector<std::string>& steps) {
    // A crash point gives one site and a request two. One point and two requests thus make five
    // sites, and five more runs of the operation. A site is an index into the clean run's steps,
    // so it means the same place only if the operation repeats those steps in the same order.
    std::vector<CrashSite> sites;
    for (size_t step = 0; step < steps.size(); ++step) {
        if (startsWith(steps[step], "point ")) {
            sites.push_back({step, CrashSite::Kind::point});
        } else {
            sites.push_back({step, CrashSite::Kind::beforeRequest});
            sites.push_back({step, CrashSite::Kind::afterAnswer});
        }
    }
    return sites;
}

// Names a site for messages and for `knownFaults`. The position comes last in brackets so that it
// can be cut off: a known fault's entry then survives when other steps are added before it.
std::string siteLabel(const std::vector<std::string>& steps, const CrashSite& site) {
    const char* how = site.kind == CrashSite::Kind::point           ? "at "
                      : site.kind == CrashSite::Kind::beforeRequest ? "before sending "
                                                                    : "after Google answered ";
    int occurrence = 0;
    // Counts the equal steps up to and including this one, to tell repeats apart. For steps A, B,
    // A the site at index 2 gets "#2 (step 3 of 3)".
    for (size_t i = 0; i <= site.step; ++i) occurrence += steps[i] == steps[site.step];
    return std::string("crash ") + how + steps[site.step] + " #" + std::to_string(occurrence) + " (step " +
           std::to_string(site.step + 1) + " of " + std::to_string(steps.size()) + ")";
}

// One death at `site` and the restart after it, against the clean run.
void checkSite(const CrashCase& crashCase, const CrashRun& clean, const CrashSite& site, size_t saved) {
    const CrashRun crashed = runCase(crashCase, site);
    // If the site was never reached, the run was a clean one and its end state would prove nothing
    // about a crash, so the check stops here.
    ASSERT_TRUE(crashed.crashed) << "the operation did not pass the step again";
    // Both runs must have started from the same state, or comparing their ends would mean nothing.
    EXPECT_EQ(crashed.before, clean.before);
    // `saved` is the index of the first step after the save, so a death at that very step already
    // counts as saved and must end in the finished state. With `saved` 3, sites at steps 0 to 2
    // may also end in the old state.
    if (site.step >= saved && !crashCase.mayRollBackAfterSave) {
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

class CrashRestartTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashRestartTest, ACrashAnywhereEndsInTheUsersIntendedStateAfterRestartAndReplay) {
    const CrashCase& crashCase = GetParam();
    // The run without a crash has two uses: its end is checked against `intended`, and its steps
    // and states are then the measure for each run that dies.
    const CrashRun clean = runCase(crashCase, std::nullopt);
    VisibleState intended = clean.before;
    crashCase.intended(intended);
    intended = normalised(intended);
    EXPECT_EQ(clean.after, intended) << "a clean run ended in:\n"
                                     << describe(clean.after) << "the user meant:\n"
                                     << describe(intended);
    // Without this a case whose operation passes no crash point would be tested at its requests
    // alone, and nobody would notice.
    ASSERT_TRUE(std::any_of(clean.steps.begin(), clean.steps.end(), [](const std::string& step) {
        return startsWith(step, "point ");
    })) << "the operation passed no crash point";
    if (qEnvironmentVariableIsSet("ORVU_CRASH_TRACE")) {
        std::printf("%s passes:\n", crashCase.name.c_str());
        for (const std::string& step : clean.steps) std::printf("  %s\n", step.c_str());
    }
    // Stops if the clean run already failed. Its steps and end state are the reference below, so a
    // wrong one would only repeat the same failure at every site.
    ASSERT_FALSE(HasFailure());

    // Once the change is saved it must be finished; before, it may also be as if never made.
    const auto firstSave = std::find_if(clean.steps.begin(), clean.steps.end(),
                                        [](const std::string& step) { return endsWith(step, ".afterSave"); });
    // If no step ends in ".afterSave", the search yields the end and `saved` equals the number of
    // steps. No site reaches that, so each may then end in the old state or the finished one.
    const size_t saved = static_cast<size_t>(firstSave - clean.steps.begin());
    std::set<std::string> knownSeen;
    for (const CrashSite& site : sitesOf(clean.steps)) {
        const std::string label = siteLabel(clean.steps, site);
        // Cuts the label to the form that entries in `knownFaults` have: "crash at point X #1
        // (step 3 of 9)" becomes "crash at point X #1".
        const std::string key = label.substr(0, label.find(" (step"));
        SCOPED_TRACE(label);
        const auto& known = crashCase.knownFaults;
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            checkSite(crashCase, clean, site, saved);
            continue;
        }
        // A known fault still runs: it must still fail, else its entry is stale.
        knownSeen.insert(key);
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            // Failures reported on this thread, fatal ones included, land in `failures` and don't
            // fail the test while the reporter lives.
            checkSite(crashCase, clean, site, saved);
        }
        // Outside the block on purpose: the usual reporter is back by now, so this failure counts
        // and isn't collected with the others.
        if (failures.size() == 0)
            ADD_FAILURE() << "the known fault at \"" << key << "\" no longer happens: remove its entry";
        else
            std::printf("[ KNOWN FAULT ] %s: %s\n", crashCase.name.c_str(), key.c_str());
    }
    // Catches entries that were misspelt or whose step is gone. They match no site, so the loop
    // above never tried them.
    for (const std::string& key : crashCase.knownFaults)
        EXPECT_TRUE(knownSeen.count(key))
            << "the known fault \"" << key << "\" names no site of the operation";
}

INSTANTIATE_TEST_SUITE_P(Writes, CrashRestartTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<CrashCase>& info) { return info.param.name; });

}  // namespace
}  // namespace orvu::test
