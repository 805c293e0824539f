/*
 * Follows an invitation answer from respondToEvent, which changes the guest's own entry in the
 * store and queues an rsvp row, to the PATCH that delivers it and clears the row. The same events
 * are planted in the store and on a fake Google server, so local status, queued row and remote
 * status can be compared. Tests look at the queue before settleWrites, because a delivered answer
 * leaves no row. Series scopes, refused sends, undeliverable rows, local commits and simulated
 * crashes each change one part of that path.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

constexpr double kDay = 86400.0;

class CalendarRepositoryRespondTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // Two connected accounts, so that a row recorded for the wrong one can be told apart.
        accounts->list = {"ann@work.com", "ann@home.com"};
        calendars.addCalendar("primary", {{"summary", "Ann"}, {"primary", true}, {"accessRole", "owner"}});
        primary = insertCalendar("primary", "ann@work.com", "Ann");
        // The guest address differs from the account address in case only, so finding the own
        // entry must ignore case.
        event = putEvent("e1", 1, std::nullopt, guests("Ann@Work.com"));
        mainContext->save();
        // Request counts in the tests start from zero, whatever the set-up sent.
        google.server().clearRequests();
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }

    // The organizer, then the given guest still to answer (optional, named).
    static QList<EventAttendee> guests(const QString& email) {
        // Tests rely on this order: index 0 is the organizer, who has already accepted, and index
        // 1 the guest whose answer changes.
        return {EventAttendee("boss@corp.com", std::nullopt, QStringLiteral("Boss"),
                              QStringLiteral("accepted"), true, std::nullopt, std::nullopt, std::nullopt),
                EventAttendee(email, QStringLiteral("p1"), QStringLiteral("Ann"),
                              QStringLiteral("needsAction"), std::nullopt, true, std::nullopt, std::nullopt)};
    }
    // Carries only address and status to the fake; a guest without a status is written as
    // needsAction.
    static Json wireGuests(const QList<EventAttendee>& list) {
        Json out = Json::array();
        for (const EventAttendee& a : list)
            out.push_back({{"email", a.email().toStdString()},
                           {"responseStatus", a.responseStatus.value_or("needsAction").toStdString()}});
        return out;
    }

    // The event on the fake and in the store, `offsetDays` from now.
    std::shared_ptr<Event> putEvent(const QString& googleID, double offsetDays,
                                    std::optional<QString> recurringEventID,
                                    const QList<EventAttendee>& list) {
        const Date start = clock->now().addingSeconds(offsetDays * kDay);
        Json body{{"id", googleID.toStdString()},
                  {"summary", "Review"},
                  {"eventType", "default"},
                  {"attendees", wireGuests(list)},
                  {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                  {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(1800))}}}};
        calendars.putEvent("primary", body);
        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = "Review";
        init.startDate = start;
        init.endDate = start.addingSeconds(1800);
        init.eventType = "default";
        // The series link is set on the stored event alone; the body given to the fake does not
        // carry it.
        init.recurringEventID = recurringEventID;
        auto stored = std::make_shared<Event>(init);
        stored->setAttendees(list);
        stored->setCalendar(primary);
        // Inserted but not saved. Callers save after adding their last event.
        mainContext->insert(stored);
        return stored;
    }

    std::vector<std::shared_ptr<PendingSyncMutation>> rows() {
        return mainContext->fetch<PendingSyncMutation>();
    }
    std::vector<RecordedRequest> patchesOf(const std::string& googleID) {
        return google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/" + googleID);
    }
    static std::string statusOf(const Json& body, const std::string& email) {
        for (const Json& a : body.value("attendees", Json::array()))
            if (QString::fromStdString(a.value("email", ""))
                    .compare(QString::fromStdString(email), Qt::CaseInsensitive) == 0)
                return a.value("responseStatus", "");
        return "";
    }
    // The lookup is dereferenced unchecked, so the event must already be on the fake.
    std::string googleStatus(const std::string& googleID, const std::string& email) {
        return statusOf(*calendars.event("primary", googleID), email);
    }

    std::shared_ptr<Calendar> primary;
    std::shared_ptr<Event> event;
    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
};

TEST_F(CalendarRepositoryRespondTest, TheOwnEntryChangesInPlaceAtOnceAndGoogleGetsTheAnswer) {
    repository->respondToEvent(event, "accepted", RecurrentScope::thisEvent);

    // Read before the writes settle, because the answer must show locally at once. Name, profile
    // id and optional flag are checked too, since the entry has to be edited and not rebuilt from
    // the address.
    const auto local = event->attendees();
    ASSERT_EQ(local.size(), 2);
    EXPECT_EQ(local[0].email(), "boss@corp.com");
    EXPECT_EQ(local[0].responseStatus, "accepted");
    EXPECT_EQ(local[1].email(), "Ann@Work.com");
    EXPECT_EQ(local[1].responseStatus, "accepted");
    EXPECT_EQ(local[1].displayName, "Ann");
    EXPECT_EQ(local[1].optional, true);
    EXPECT_EQ(local[1].googleProfileID, "p1");
    EXPECT_EQ(event->syncState(), SyncState::pending);
    auto queued = rows();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->operation(), "rsvp");
    EXPECT_EQ(queued[0]->accountEmail(), "ann@work.com");
    EXPECT_EQ(queued[0]->payload().responseStatus, "accepted");
    EXPECT_EQ(queued[0]->payload().responseEmail, "Ann@Work.com");
    // An answer for one event leaves the target unset; the whole-series scope is the one that
    // fills it in.
    EXPECT_EQ(queued[0]->payload().remoteEventID, std::nullopt);
    // The claim belongs to the first send. The replay started next has to respect it, or Google
    // would receive two patches instead of the one counted below.
    EXPECT_TRUE(repository->pendingMutationClaims().isClaimed(queued[0]->id()));
    drive(repository->replayPendingMutations());  // the first send holds the row
    settleWrites();

    ASSERT_EQ(patchesOf("e1").size(), 1u);
    // With this value Google sends the guests no notification about the change.
    EXPECT_EQ(patchesOf("e1")[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(googleStatus("e1", "ann@work.com"), "accepted");
    EXPECT_EQ(googleStatus("e1", "boss@corp.com"), "accepted");
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
    // The answer must also be in the stored JSON, not only in the parsed list.
    EXPECT_TRUE(event->attendeesJSON()->contains("accepted"));
    EXPECT_FALSE(repository->undoManager().canUndo());
}

TEST_F(CalendarRepositoryRespondTest, TheRowBelongsToTheAccountThatOwnsTheAnsweringAddress) {
    // responseEmail is the address that answers, and account the connected account whose row
    // carries the answer. The two differ when the address is an alias.
    struct Case {
        const char* rule;
        QString guest;
        QString responseEmail;
        QString account;
    };
    AccountAliasStore::setAliases({"ann@corp.org"}, "ann@home.com", *m_defaults);
    const Case cases[] = {
        {"the calendar's own address", "ann@work.com", "ann@work.com", "ann@work.com"},
        {"an alias of another connected account", "ann@corp.org", "ann@corp.org", "ann@home.com"},
        {"not invited: the calendar's account answers", "someone@else.com", "ann@work.com", "ann@work.com"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own event, i1 to i3, so the lookup by eventID below cannot pick up a
        // row from an earlier case that is still waiting.
        auto invited =
            putEvent(QStringLiteral("i%1").arg(++n), 2, std::nullopt,
                     {EventAttendee(c.guest, std::nullopt, std::nullopt, QStringLiteral("needsAction"),
                                    std::nullopt, std::nullopt, std::nullopt, std::nullopt)});
        mainContext->save();
        repository->respondToEvent(invited, "tentative", RecurrentScope::thisEvent);
        const auto row =
            mainContext->fetch<PendingSyncMutation>({Predicate::field("eventID") == invited->id()});
        ASSERT_EQ(row.size(), 1u) << c.rule;
        EXPECT_EQ(row[0]->payload().responseEmail, c.responseEmail) << c.rule;
        EXPECT_EQ(row[0]->accountEmail(), c.account) << c.rule;
        // Someone who is not invited has no entry of their own to change, so the one listed guest
        // keeps needsAction even though a row is queued.
        EXPECT_EQ(invited->attendees()[0].responseStatus,
                  c.guest == "someone@else.com" ? "needsAction" : "tentative")
            << c.rule;
    }
    settleWrites();
}

TEST_F(CalendarRepositoryRespondTest, ThisAndFollowingAnswersEveryStoredEventOfTheSeriesFromThatStartOn) {
    // The master starts on day 2, like the answered occurrence, and so falls within the range. Of
    // days 2, 1, 2 and 3 only the occurrence on day 1 is left out.
    auto master = putEvent("s1", 2, std::nullopt, guests("ann@work.com"));
    master->setRecurrenceRule(QStringLiteral("FREQ=DAILY"));
    auto earlier = putEvent("s1_d1", 1, QStringLiteral("s1"), guests("ann@work.com"));
    auto answered = putEvent("s1_d2", 2, QStringLiteral("s1"), guests("ann@work.com"));
    auto later = putEvent("s1_d3", 3, QStringLiteral("s1"), guests("ann@work.com"));
    mainContext->save();

    repository->respondToEvent(answered, "declined", RecurrentScope::thisAndFuture);
    std::set<QString> answeredIDs;
    for (const auto& row : rows()) answeredIDs.insert(row->eventID());
    EXPECT_EQ(answeredIDs, (std::set<QString>{master->id(), answered->id(), later->id()}));
    EXPECT_EQ(earlier->attendees()[1].responseStatus, "needsAction");
    settleWrites();

    // The occurrences are patched one by one along with the master; the answer on s1 does not
    // stand in for them.
    for (const char* id : {"s1", "s1_d2", "s1_d3"})
        EXPECT_EQ(googleStatus(id, "ann@work.com"), "declined") << id;
    EXPECT_EQ(googleStatus("s1_d1", "ann@work.com"), "needsAction");
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryRespondTest, TheWholeSeriesIsAnsweredOnItsMasterAndOnlyTheAnsweredEventChangesHere) {
    // target is the Google id that should receive the PATCH, which is not always the id of the
    // answered event.
    struct Case {
        const char* rule;
        std::optional<QString> series;
        std::string target;
    };
    const Case cases[] = {{"an occurrence answers through its series", QStringLiteral("w1"), "w1"},
                          {"an event without a series answers itself", std::nullopt, "single"}};
    putEvent("w1", 1, std::nullopt, guests("ann@work.com"));
    for (const Case& c : cases) {
        auto answered = putEvent(c.series ? "w1_d2" : "single", 2, c.series, guests("ann@work.com"));
        auto sibling = putEvent(c.series ? "w1_d3" : "other", 3, c.series, guests("ann@work.com"));
        mainContext->save();
        google.server().clearRequests();

        repository->respondToEvent(answered, "accepted", RecurrentScope::allEvents);
        ASSERT_EQ(rows().size(), 1u) << c.rule;
        // In the first case w1_d2 is answered, yet the row stays tied to that occurrence and only
        // its remote target is w1.
        EXPECT_EQ(rows()[0]->payload().remoteEventID, QString::fromStdString(c.target)) << c.rule;
        EXPECT_EQ(answered->attendees()[1].responseStatus, "accepted") << c.rule;
        EXPECT_EQ(sibling->attendees()[1].responseStatus, "needsAction") << c.rule;
        settleWrites();

        EXPECT_EQ(patchesOf(c.target).size(), 1u) << c.rule;
        // The answered occurrence itself must get no PATCH. Without a series it is also the
        // target, so the request counted above is counted here again.
        EXPECT_EQ(google.server()
                      .requests("PATCH", "/calendar/v3/calendars/primary/events/" +
                                             answered->googleEventID().toStdString())
                      .size(),
                  c.series ? 0u : 1u)
            << c.rule;
        EXPECT_EQ(googleStatus(c.target, "ann@work.com"), "accepted") << c.rule;
        EXPECT_TRUE(rows().empty()) << c.rule;
        EXPECT_EQ(answered->syncState(), SyncState::synced) << c.rule;
    }
}

TEST_F(CalendarRepositoryRespondTest, ASeriesAnswerFromSomeoneNotInvitedToTheSeriesIsDroppedWithANotice) {
    putEvent("w1", 1, std::nullopt, guests("colleague@corp.com"));
    auto answered = putEvent("w1_d2", 2, QStringLiteral("w1"), guests("ann@work.com"));
    mainContext->save();

    repository->respondToEvent(answered, "accepted", RecurrentScope::allEvents);
    settleWrites();

    EXPECT_TRUE(patchesOf("w1").empty());
    EXPECT_TRUE(rows().empty()) << "not retried forever";
    // With its row dropped, nothing would ever settle the event later, so it must not stay pending
    // or failed.
    EXPECT_EQ(answered->syncState(), SyncState::synced);
    EXPECT_EQ(answered->lastModified(), Date::distantPast()) << "the next fetch restores Google's answer";
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["title"], "Review");
    EXPECT_EQ(failures[0]["message"],
              "Couldn't answer \"Review\" for the whole series: the invitation covers only this occurrence.");
}

TEST_F(CalendarRepositoryRespondTest, AFailedSendWaitsInTheQueueAndTheNextPassDeliversIt) {
    // Even a 403 only counts as a failed attempt for an answer: the row stays queued and the local
    // status is not put back.
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([](const RecordedRequest&) {
        return std::optional<Reply>(FakeGoogle::googleError(403, "forbiddenForNonOrganizer", "Forbidden"));
    });
    repository->respondToEvent(event, "declined", RecurrentScope::thisEvent);
    settleWrites();
    auto queued = rows();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->state(), "queued");
    EXPECT_EQ(queued[0]->retryCount(), 1);
    EXPECT_EQ(event->syncState(), SyncState::failed);
    EXPECT_TRUE(failures.empty()) << "a failed answer waits silently";

    // A guard that returns no reply lets the request through to the fake calendar.
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([](const RecordedRequest&) {
        return std::optional<Reply>();
    });
    // One failed attempt means a wait of one minute, so the row is now due.
    clock->advance(1min);
    drive(repository->replayPendingMutations());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(googleStatus("e1", "ann@work.com"), "declined");
}

TEST_F(CalendarRepositoryRespondTest, RowsThatCanNeverBeSentAreDroppedWithoutARequest) {
    struct Case {
        const char* rule;
        QString eventID;
        QString payload;
    };
    // Each row lacks one thing a send needs: the status, the address, or the event itself. The
    // third payload is complete, so only the missing event can be the reason it is dropped.
    const Case cases[] = {
        {"no status", event->id(), R"({"version":1,"responseEmail":"ann@work.com"})"},
        {"no address", event->id(), R"({"version":1,"responseStatus":"accepted"})"},
        {"the event is gone", "primary__gone",
         R"({"version":1,"responseStatus":"accepted","responseEmail":"a@b.c"})"},
    };
    for (const Case& c : cases) {
        // The id r1 can serve every case only because the pass removes the row before the next one
        // is inserted. With no retries counted, the row is due without moving the clock.
        mainContext->insert(std::make_shared<PendingSyncMutation>("r1", "primary", "ann@work.com", c.eventID,
                                                                  "rsvp", c.payload, std::nullopt, "queued",
                                                                  0, clock->now(), clock->now()));
        mainContext->save();
        drive(repository->replayPendingMutations());
        EXPECT_TRUE(rows().empty()) << c.rule;
    }
    EXPECT_TRUE(google.server().requests().empty());
    // The first two rows name this event, and dropping them must not leave it marked as failed.
    EXPECT_EQ(event->syncState(), SyncState::synced);
}

TEST_F(CalendarRepositoryRespondTest, WithLocalCommitsTheAnswerIsStoredSyncedAndNothingIsQueued) {
    // An hour in the past, so that lastModified cannot match by accident with the current time of
    // the clock.
    const Date committed = clock->now().addingSeconds(-3600);
    // Setting this hook switches the repository to local commits: the answer is final as soon as
    // it is stored, and the date returned here becomes the event's lastModified.
    repository->localCommitDate = [committed] { return committed; };
    repository->respondToEvent(event, "accepted", RecurrentScope::thisEvent);
    settleWrites();
    EXPECT_EQ(event->attendees()[1].responseStatus, "accepted");
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(event->lastModified(), committed);
    // The change has to be saved, not merely held in memory, since there is no queued row to carry
    // it.
    EXPECT_FALSE(event->hasChanges());
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(google.server().requests().empty());
}

// Adds the name of a crash point as the test parameter and keeps the whole set-up of the respond
// tests, including the event e1.
class RespondCrashTest : public CalendarRepositoryRespondTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(RespondCrashTest, ARestartAfterACrashDeliversTheAnswerOnceSavedAndForgetsItOtherwise) {
    const QString point = QString::fromLatin1(GetParam());
    // The hook hears the name of each point reached and stops the repository only at the one under
    // test.
    repository->crashHookForTesting = [&](const QString& reached) {
        if (reached == point) repository->simulateCrashForTesting();
    };
    repository->respondToEvent(event, "accepted", RecurrentScope::thisEvent);
    settleWrites();
    // Without this check a point that is never reached would go unnoticed, because an undisturbed
    // answer also ends as accepted.
    ASSERT_TRUE(repository->hasCrashedForTesting());

    // A second repository plays the restarted app. It has to finish the work from what the store
    // holds, with no help from the one that stopped.
    makeRepository();
    drive(repository->replayPendingMutations());
    settleWrites();

    // Before the save neither the change nor its row exists in the store, so the answer is
    // forgotten on both sides. At the other three points both were saved, and the result must be
    // accepted whether or not the PATCH had already gone out.
    const bool saved = point != "rsvp.beforeSave";
    EXPECT_TRUE(rows().empty()) << point.toStdString();
    EXPECT_EQ(googleStatus("e1", "ann@work.com"), saved ? "accepted" : "needsAction") << point.toStdString();
    // Fetched anew, because the event member was changed in memory before the crash and would not
    // show what was really stored.
    const auto reread = mainContext->fetch<Event>({Predicate::field("id") == QStringLiteral("primary__e1")});
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_EQ(reread[0]->attendees()[1].responseStatus, saved ? "accepted" : "needsAction");
    EXPECT_EQ(reread[0]->syncState(), SyncState::synced);
}

// The points follow the path of an answer: around the local save, then around the request to
// Google.
INSTANTIATE_TEST_SUITE_P(Points, RespondCrashTest,
                         ::testing::Values("rsvp.beforeSave", "rsvp.afterSave", "rsvp.beforeGoogle",
                                           "rsvp.afterGoogle"));

}  // namespace
}  // namespace orvu::test
