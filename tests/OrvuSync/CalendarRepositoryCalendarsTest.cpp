/*
 * Exercises calendar renames, colour changes, creation, deletion and hiding through the
 * repository, with a fake Google server answering the requests. A change shows on the in-memory
 * calendar at once, a PATCH follows in the background, and the answer either lets the change stand
 * or takes it back with a failure notice. The tests steer that path by queueing refusals or
 * holding requests and answers, then call settleWrites before they look at the outcome. One
 * table-driven test stands apart and checks how a failure is worded for the user and for the log.
 */
#include <QtCore/QCoreApplication>
#include <cerrno>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "RepositoryTest.h"
#include "Support/Coro.h"
#include "Support/HeldAnswers.h"
#include "Support/HeldRoute.h"
#include "Support/LogCapture.h"

namespace orvu::test {
namespace {

// Awaits `call` and keeps its answer in `*answer`.
QCoro::Task<void> keepAnswer(QCoro::Task<bool> call, std::shared_ptr<std::optional<bool>> answer) {
    // The slot is shared between this coroutine and the test, and it stays empty until the call
    // has ended. A test can therefore tell "not finished yet" (no value) from "finished with
    // false".
    const bool value = co_await std::move(call);
    *answer = value;
}

// Fixture with one owned calendar, "team", known both to the fake server and to the local store,
// so a rename or colour change has something to reach on each side.
class CalendarRepositoryCalendarsTest : public RepositoryTest {
protected:
    // The base SetUp has to run first, because the lines after it already use the fake calendars,
    // the main context and the notification center.
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
        team = insertCalendar("team", "a@x", "Team");
        mainContext->save();
        // Each failure notice adds its userInfo to `failures` in the order of arrival, so an empty
        // vector means that no failure was announced.
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }
    // Returns the PATCH requests for "team" alone. The tests read their order as the order in
    // which the changes reached Google.
    std::vector<RecordedRequest> listEntryPatches() {
        return google.server().requests("PATCH", "/calendar/v3/users/me/calendarList/team");
    }
    // Gives the colour ids a known meaning: "5" becomes #fbd75b and "7" becomes #46d6db, the first
    // hex of each pair. Tests that expect a hex after setCalendarColor call this beforehand.
    void savePalette() {
        ColorPaletteCache::save(
            {{{"5", {"#fbd75b", "#1d1d1d"}}, {"7", {"#46d6db", "#1d1d1d"}}}, {}, clock->now()}, *m_defaults);
    }
    // Queues one refusal per call. Calling it twice refuses two PATCHes, and requests beyond the
    // queued replies get the fake's usual answer.
    void refuseNextListEntryPatch() {
        google.server()
            .route("PATCH", FakeGoogleCalendar::kCalendarListEntryPath)
            .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid value"));
    }
    // Someone renames the calendar on Google from another device.
    void renameOnGoogle(const std::string& name) {
        // The entry is copied, changed and put back whole, so its other fields, such as the access
        // role, survive. The dereference relies on "team" being on the server, which SetUp sees
        // to.
        FakeGoogleCalendar::Json entry = *calendars.calendar("team");
        entry["summaryOverride"] = name;
        calendars.addCalendar("team", entry);
    }
    // The calendar's name and colour as the store file holds them, read
    // through a context of its own.
    std::pair<QString, QString> stored() {
        // A fresh context does not see edits that are merely held in mainContext, so a value found
        // here has been saved. Without a row for "team" the result is a pair of empty strings.
        ModelContext reader(m_container);
        const auto found = reader.fetch<Calendar>({Predicate::field("googleID") == QStringLiteral("team")});
        if (found.empty()) return {};
        return {found.front()->name(), found.front()->colorHex()};
    }
    QString storedName() { return stored().first; }
    QString storedColorHex() { return stored().second; }

    std::shared_ptr<Calendar> team;
    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
};

TEST_F(CalendarRepositoryCalendarsTest, TwoQuickRenamesReachGoogleInOrderAndTheFirstOnesFailureIsSilent) {
    google.server()
        .route("PATCH", FakeGoogleCalendar::kCalendarListEntryPath)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid value"));
    // Neither call is awaited, so "B" is asked for while "A" is still unanswered. The name reads
    // "B" straight away, before Google has answered either request.
    repository->renameCalendar(team, "A");
    repository->renameCalendar(team, "B");
    EXPECT_EQ(team->name(), "B");
    settleWrites();
    const auto patches = listEntryPatches();
    // Two requests show that the refusal of "A" did not drop the rename waiting behind it.
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_NE(patches[0].body.find("\"A\""), std::string::npos);
    EXPECT_NE(patches[1].body.find("\"B\""), std::string::npos);
    // The refusal belongs to "A", which "B" had already replaced. Rolling back to "Team" at that
    // point would undo the user's newer choice, so the name stays and no notice is posted.
    EXPECT_EQ(team->name(), "B");
    EXPECT_EQ(team->summaryOverride(), std::optional<QString>("B"));
    EXPECT_TRUE(failures.empty());
    // The pending rename waits for a list that shows it.
    EXPECT_TRUE(repository->pendingCalendarRenames.contains(CalendarRepository::renameKey("a@x", "team")));
}

TEST_F(CalendarRepositoryCalendarsTest, ARefusedLatestRenameBringsTheOldNameBackAndSaysSo) {
    google.server()
        .route("PATCH", FakeGoogleCalendar::kCalendarListEntryPath)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid value"));
    // No newer rename follows this one, so its refusal counts: the name goes back, the pending
    // entry is dropped and one notice is posted.
    repository->renameCalendar(team, "Renamed");
    settleWrites();
    EXPECT_EQ(team->name(), "Team");
    EXPECT_FALSE(repository->pendingCalendarRenames.contains(CalendarRepository::renameKey("a@x", "team")));
    ASSERT_EQ(failures.size(), 1u);
    // The notice calls the calendar "Team", the name the user sees again after the rollback, and
    // not "Renamed".
    EXPECT_TRUE(failures[0]["message"].toString().startsWith("Couldn't rename calendar \"Team\": "));
}

TEST_F(CalendarRepositoryCalendarsTest, ARenameProtectsTheTypedNameOnlyUntilGoogleAcceptedIt) {
    HeldRoute held(google.server(), "PATCH", FakeGoogleCalendar::kCalendarListEntryPath);
    repository->renameCalendar(team, "Mine");
    // The list must be fetched while the rename is at the server but unanswered. Without this wait
    // the sync could run before the PATCH has even left, and the overlap would not be tested.
    ASSERT_TRUE(held.waitFor(1));
    // A list asked for while the rename is on its way still shows the old
    // name: the typed one stays.
    drive(repository->syncCalendarList("a@x"));
    // The stored row and the repository's name lookup are checked separately, as a sync could
    // overwrite one and leave the other.
    EXPECT_EQ(storedName(), "Mine");
    EXPECT_EQ(repository->calendarName("team"), std::optional<QString>("Mine"));

    held.release();
    settleWrites();
    // One PATCH in total: the list fetched in between did not cause the rename to be sent again.
    EXPECT_EQ(listEntryPatches().size(), 1u);
    // Once Google has the rename, a later rename made elsewhere wins at the
    // next list and the pending rename is over.
    renameOnGoogle("Phone");
    // The same call that kept "Mine" a moment ago now takes the server's name, because the PATCH
    // has been accepted since.
    drive(repository->syncCalendarList("a@x"));
    EXPECT_EQ(storedName(), "Phone");
    EXPECT_EQ(repository->calendarName("team"), std::optional<QString>("Phone"));
    EXPECT_FALSE(repository->pendingCalendarRenames.contains(CalendarRepository::renameKey("a@x", "team")));
}

TEST_F(CalendarRepositoryCalendarsTest,
       TwoQuickColourChangesReachGoogleInOrderAndTheFirstOnesFailureIsSilent) {
    savePalette();
    refuseNextListEntryPatch();
    // Starts the count of simultaneous requests afresh, so the high-water mark read below covers
    // just the two colour changes.
    transport->resetHighWater();
    repository->setCalendarColor(team, QStringLiteral("5"));
    repository->setCalendarColor(team, QStringLiteral("7"));
    // The second colour is already shown although the request for the first has yet to be refused.
    EXPECT_EQ(team->colorHex(), "#46d6db");
    settleWrites();
    const auto patches = listEntryPatches();
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_NE(patches[0].body.find("\"5\""), std::string::npos);
    EXPECT_NE(patches[1].body.find("\"7\""), std::string::npos);
    EXPECT_EQ(transport->highWater(), 1);  // the second waited for the first
    EXPECT_EQ(team->colorHex(), "#46d6db");
    // The store is checked as well as the object, since a late rollback of "5" could have been
    // saved without showing on `team`.
    EXPECT_EQ(storedColorHex(), "#46d6db");
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositoryCalendarsTest, ARefusedNewestColourBringsBackTheColourBeforeItAndSaysSo) {
    savePalette();
    // The server keeps the guard and calls it for each matching request, so the counter lives in
    // shared ownership and is atomic.
    auto seen = std::make_shared<std::atomic<int>>(0);
    google.server()
        .route("PATCH", FakeGoogleCalendar::kCalendarListEntryPath)
        .guard([seen](const RecordedRequest&) -> std::optional<Reply> {
            // The first PATCH (colour "5") makes the counter 1 and falls through to the fake's
            // normal answer. The second (colour "7") makes it 2 and is refused.
            if (++*seen == 2) return FakeGoogle::googleError(400, "invalid", "Invalid color");
            return std::nullopt;
        });
    repository->setCalendarColor(team, QStringLiteral("5"));
    repository->setCalendarColor(team, QStringLiteral("7"));
    settleWrites();
    // The rollback goes one step back, to the accepted "5" and its #fbd75b, and not to the colour
    // the calendar had before both changes.
    EXPECT_EQ(team->colorHex(), "#fbd75b");
    EXPECT_EQ(storedColorHex(), "#fbd75b");
    ASSERT_EQ(failures.size(), 1u);
}

TEST_F(CalendarRepositoryCalendarsTest, CalendarListEntrySendsCountAsBackgroundWritesUntilTheyEnd) {
    savePalette();
    repository->renameCalendar(team, "Mine");
    repository->setCalendarColor(team, QStringLiteral("5"));
    // Read before anything settles: one rename and one colour change make 2, although both go to
    // the same calendar list entry.
    EXPECT_EQ(repository->backgroundWritesInFlight(), 2);
    settleWrites();
    EXPECT_EQ(listEntryPatches().size(), 2u);

    EXPECT_TRUE(drive(repository->createCalendar("Side project", QStringLiteral("7"), "a@x")));
    // createCalendar has already returned true here, but the colour of the new calendar travels in
    // a PATCH of its own, which has to settle before it is counted.
    settleWrites();
    const auto made =
        mainContext->fetch<Calendar>({Predicate::field("name") == QStringLiteral("Side project")});
    ASSERT_EQ(made.size(), 1u);
    // The path uses the id of the stored calendar, so this also shows that the colour was sent for
    // the calendar just created.
    const auto colour = google.server().requests(
        "PATCH", "/calendar/v3/users/me/calendarList/" + made.front()->googleID().toStdString());
    ASSERT_EQ(colour.size(), 1u);
    EXPECT_NE(colour[0].body.find("\"7\""), std::string::npos);
    // Back at zero after successful sends of all three kinds: rename, colour, and colour after
    // creation. A count left above zero would make the repository look busy for good.
    EXPECT_EQ(repository->backgroundWritesInFlight(), 0);
}

TEST_F(CalendarRepositoryCalendarsTest, SendsThatOutliveTheRepositoryEndWithoutEffect) {
    savePalette();
    HeldRoute held(google.server(), "PATCH", FakeGoogleCalendar::kCalendarListEntryPath);
    // Two refusals are queued so that both held requests end in failure, the outcome that would
    // roll back and post a notice if the repository were still there.
    refuseNextListEntryPatch();
    refuseNextListEntryPatch();
    repository->renameCalendar(team, "A");
    repository->renameCalendar(team, "B");  // waits for the first
    repository->setCalendarColor(team, QStringLiteral("5"));
    // Two and not three: renames queue behind each other, while the colour change does not wait
    // for them. The rename to "B" is still unsent at this point.
    ASSERT_TRUE(held.waitFor(2));  // the first rename and the colour
    // The repository goes away while both requests are unanswered, so their answers arrive with
    // nobody left to act on them.
    repository.reset();
    held.release();
    ASSERT_TRUE(spinUntil([&] { return transport->inFlight() == 0; }));
    // An empty transport is not enough, as code resumed by the answers may still be waiting in the
    // event loop. It has to run before the checks below mean anything.
    ASSERT_TRUE(test::settleEvents());
    EXPECT_TRUE(failures.empty());
    // Had the refusals still taken effect, the name and colour would have gone back to their
    // earlier values.
    EXPECT_EQ(team->name(), "B");
    EXPECT_EQ(team->colorHex(), "#fbd75b");
}

TEST_F(CalendarRepositoryCalendarsTest, ARefusedColourRestoresTheOldHex) {
    savePalette();
    google.server()
        .route("PATCH", FakeGoogleCalendar::kCalendarListEntryPath)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid color"));
    repository->setCalendarColor(team, QStringLiteral("5"));
    EXPECT_EQ(team->colorHex(), "#fbd75b");
    settleWrites();
    // With no accepted colour change before it, the refused one falls back to #3366FF, the hex the
    // calendar had from the start.
    EXPECT_EQ(team->colorHex(), "#3366FF");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(
        failures[0]["message"].toString().startsWith("Couldn't change the color of calendar \"Team\": "));
}

// What a failed write says after "Couldn't … "X": ": one sentence for the
// user per kind of failure, never the error's own words, status, path or
// host; the write log keeps the failure's codes.
TEST(WriteFailureText, EachKindOfFailureIsOneSentenceForTheUserAndTheLogKeepsItsCodes) {
    // These sentences are named because they stand for a kind of failure and not for one error: a
    // lost connection and an unknown host, for instance, read the same to the user.
    const QString offline =
        QStringLiteral("Orvu couldn't reach Google. Check your internet connection and try again.");
    const QString refused =
        QStringLiteral("Google refused the change: your account may not have permission for it.");
    const QString wrong = QStringLiteral("Something went wrong. Try again.");
    // One failure and what becomes of it. Each fragment in `raw` is looked for separately, so a
    // sentence that leaks just the status or just the host name fails too.
    struct Case {
        const char* name;
        std::exception_ptr error;
        QString expected;
        QStringList raw;  // what the error itself says, kept from the user
        QString logged;   // what the log says of it
    };
    // Used twice in its case: the log must contain this text in full, while the user's sentence
    // may contain neither the operation name nor the word "host".
    const QString reason = QStringLiteral(
        "calendarList.patch refused: the configured host may not receive the account's access token");
    // Builds the error as an exception_ptr without throwing it, the form in which
    // writes::description takes it.
    const auto api = [](qint64 status, const char* message) {
        return std::make_exception_ptr(AppError::api(status, QString::fromUtf8(message)));
    };
    // The log names the error type and its code, followed by a status or network code where there
    // is one: api(401) gives "AppError#1 status 401". In the "wrapped" case the sentence follows
    // the inner 503, while the log shows the outer "AppError#5". The last case holds a plain int,
    // which shows that a value not derived from std::exception is handled as well.
    const Case cases[] = {
        {"no connection",
         std::make_exception_ptr(
             HttpTransportError(HttpTransportError::Kind::NotConnected,
                                QStringLiteral("network down reaching www.googleapis.com"))),
         offline,
         {"www.googleapis.com", "network down"},
         "HttpTransportError#-1009"},
        {"unknown host",
         std::make_exception_ptr(
             AppError::network({-1003, QStringLiteral("host oauth2.googleapis.com not found")})),
         offline,
         {"googleapis.com", "-1003"},
         "AppError#0 code -1003"},
        {"no answer in time",
         std::make_exception_ptr(HttpTransportError(HttpTransportError::Kind::TimedOut,
                                                    QStringLiteral("www.googleapis.com timed out"))),
         QStringLiteral("Google didn't answer in time. Try again in a moment."),
         {"googleapis", "timed out"},
         "HttpTransportError#-1001"},
        {"sign-in",
         api(401, "Invalid Credentials"),
         QStringLiteral("Google asked for your account's sign-in again. Sign in and try again."),
         {"Invalid Credentials", "401"},
         "AppError#1 status 401"},
        {"no permission",
         api(403, "The user does not have write access to calendar team"),
         refused,
         {"write access", "403", "team"},
         "AppError#1 status 403"},
        {"not found",
         api(404, "Not Found: /calendar/v3/calendars/team"),
         QStringLiteral("Google couldn't find it. It may have been deleted elsewhere."),
         {"Not Found", "/calendar", "404"},
         "AppError#1 status 404"},
        {"changed elsewhere",
         api(412, "Precondition Failed"),
         QStringLiteral("It was changed elsewhere meanwhile. Try again after the next sync."),
         {"Precondition", "412"},
         "AppError#1 status 412"},
        {"rate limited",
         api(429, "Rate Limit Exceeded"),
         QStringLiteral("Google is getting too many requests. Try again in a few minutes."),
         {"Rate Limit", "429"},
         "AppError#1 status 429"},
        {"server trouble",
         api(503, "Backend Error"),
         QStringLiteral("Google is having trouble right now. Try again later."),
         {"Backend", "503"},
         "AppError#1 status 503"},
        {"other refusal",
         api(400, "Invalid color"),
         QStringLiteral("Google didn't accept the change."),
         {"Invalid color", "400"},
         "AppError#1 status 400"},
        {"refused before it left",
         std::make_exception_ptr(AppError::refusal(reason)),
         QStringLiteral("Orvu didn't send it, as the server set for Google may not receive this account's "
                        "sign-in."),
         {"calendarList.patch", "host"},
         reason},
        {"sign-in failed",
         std::make_exception_ptr(AppError::authentication(QStringLiteral("token (HTTP 400): invalid_grant"))),
         QStringLiteral("Google asked for your account's sign-in again. Sign in and try again."),
         {"invalid_grant", "400"},
         "AppError#2"},
        {"unreadable answer",
         std::make_exception_ptr(AppError::parsing(QStringLiteral("unexpected token at 17"))),
         QStringLiteral("Google's answer couldn't be read. Try again later."),
         {"token", "17"},
         "AppError#4"},
        {"wrapped",
         std::make_exception_ptr(
             AppError::unknown(api(503, "Backend Error"), QStringLiteral("Backend Error"))),
         QStringLiteral("Google is having trouble right now. Try again later."),
         {"Backend", "503"},
         "AppError#5"},
        {"store",
         std::make_exception_ptr(PersistenceError(
             13, 13, ENOSPC,
             QStringLiteral("database or disk is full: /home/u/.local/share/orvu/calendar.store"))),
         QStringLiteral("Orvu couldn't save the change on this computer."),
         {"disk is full", "/home", ".store"},
         "SQLite code 13"},
        {"other",
         std::make_exception_ptr(std::runtime_error("disk full at /tmp/x")),
         wrong,
         {"disk full", "/tmp"},
         "runtime_error"},
        {"not an exception", std::make_exception_ptr(42), wrong, {"42"}, "unknown#0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the call below, since writes::description does the
        // logging while it works out the sentence. A shared capture would let one case pass on the
        // log of another.
        LogCapture log;
        const QString said = writes::description(c.error);
        EXPECT_EQ(said.toStdString(), c.expected.toStdString());
        for (const QString& raw : c.raw) EXPECT_FALSE(said.contains(raw)) << raw.toStdString();
        EXPECT_TRUE(log.text().contains(c.logged)) << log.text().toStdString();
    }
    // A meeting service's failure names that service, not Google.
    EXPECT_EQ(writes::description(api(503, "Zoom is down"), QStringLiteral("Zoom")).toStdString(),
              "Zoom is having trouble right now. Try again later.");
}

TEST_F(CalendarRepositoryCalendarsTest, CreatingAndDeletingGoToGoogleFirstAndABlankNameSendsNothing) {
    // The name is nothing but whitespace, so the call ends with false. The request list is checked
    // before the next creation, while it can still be empty.
    EXPECT_FALSE(drive(repository->createCalendar(" \n ", std::nullopt, "a@x")));
    EXPECT_TRUE(google.server().requests().empty());
    // The spaces around the name are removed, which is why the fetch below looks for exactly "Side
    // project".
    EXPECT_TRUE(drive(repository->createCalendar("  Side project ", std::nullopt, "a@x")));
    const auto made =
        mainContext->fetch<Calendar>({Predicate::field("name") == QStringLiteral("Side project")});
    ASSERT_EQ(made.size(), 1u);
    // No colour was asked for, so the calendar gets the repository's default.
    EXPECT_EQ(made.front()->colorHex(), CalendarRepository::kDefaultCalendarColor);
    // Pending creations are kept per account and hold the Google id of the new calendar.
    EXPECT_TRUE(repository->pendingCalendarCreations.value("a@x").contains(made.front()->googleID()));

    EXPECT_TRUE(drive(repository->deleteCalendar(made.front())));
    EXPECT_EQ(mainContext->fetchCount<Calendar>(Predicate::field("name") == QStringLiteral("Side project")),
              0);
    // `made` still owns the object after its row is gone, so the id can be read to check that the
    // server has lost the calendar too.
    EXPECT_FALSE(calendars.hasCalendar(made.front()->googleID().toStdString()));
}

// Google makes the calendar as it receives the insert, which is sent once,
// and answers after the client's own time-out (20 s without a byte); a fetch
// of the calendar list meanwhile stores the calendar. The answer is awaited:
// the creation succeeds without a failure notice and the store holds the
// calendar once.
TEST_F(CalendarRepositoryCalendarsTest, ACreationAnsweredLateIsSentOnceAndAFetchMeanwhileLeavesOneCalendar) {
    // Unlike a held request, the insert is carried out here and just its answer is kept back. The
    // calendar therefore exists on Google while the client still waits.
    HeldAnswers inserts(google.server(), "POST", FakeGoogleCalendar::kCalendarsPath);
    SyncDriver driver(clock, transport, repository->syncActor());
    driver.heldRequests = [&] { return inserts.held(*transport); };
    const auto created = std::make_shared<std::optional<bool>>();
    auto creation = keepAnswer(repository->createCalendar("Trips", std::nullopt, "a@x"), created);
    // Waits until Google has made the calendar. A sync started earlier could get a list without
    // "Trips", and the case of two writers for one calendar would not arise.
    driver.settle([&] { return inserts.served() == 1; }, "Google to take the insert");
    // From here the clock moves only as the test says: the answer comes 25 s on.
    driver.heldRequests = [] { return 0; };

    driver.run(repository->syncAll());
    // Pending changes are processed before each fetch. Being a lambda, it looks again every time,
    // so the count after the answer is a new one.
    const auto trips = [&] {
        mainContext->processPendingChanges();
        return mainContext->fetch<Calendar>({Predicate::field("name") == QStringLiteral("Trips")});
    };
    ASSERT_EQ(trips().size(), 1u) << "the fetch meanwhile stores Google's calendar";
    // The clock moves before the answer is let go, so by the client's clock the answer comes after
    // 25 s, beyond the 20 s time-out.
    clock->advance(std::chrono::seconds(25));
    inserts.open();
    driver.settle([&] { return created->has_value(); }, "the creation to end");

    EXPECT_TRUE(created->value_or(false)) << "a creation Google made reads as failed";
    // The streamed part is evaluated just when the expectation fails, which means `failures` has
    // an entry and front() is valid.
    EXPECT_TRUE(failures.empty()) << failures.front().value("message").toString().toStdString();
    EXPECT_EQ(trips().size(), 1u);
    // One POST in total shows that the wait did not lead to a second insert, which would have made
    // a second calendar on Google.
    EXPECT_EQ(google.server().requests("POST", FakeGoogleCalendar::kCalendarsPath).size(), 1u);
}

TEST_F(CalendarRepositoryCalendarsTest, ARefusedCreationIsAnnouncedUnderTheRequestItWasAskedWith) {
    // The first round passes an identifier and the second an empty one. `failures` is cleared each
    // time, so the expected size of 1 counts that round alone.
    for (const QString& requestID : {QStringLiteral("sheet-7"), QString()}) {
        failures.clear();
        google.server()
            .route("POST", FakeGoogleCalendar::kCalendarsPath)
            .enqueue(FakeGoogle::googleError(403, "forbidden", "Not allowed"));
        EXPECT_FALSE(drive(repository->createCalendar("Side project", std::nullopt, "a@x", requestID)));
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_TRUE(
            failures[0]["message"].toString().startsWith("Couldn't create calendar \"Side project\": "));
        // Without a request the announcement carries no identifier at all.
        EXPECT_EQ(failures[0].contains("requestID"), !requestID.isEmpty());
        // When the key is absent, value() yields an invalid QVariant whose toString() is empty, so
        // this line holds in both rounds.
        EXPECT_EQ(failures[0].value("requestID").toString(), requestID);
    }
}

TEST_F(CalendarRepositoryCalendarsTest, VisibilityIsLocalAndRemovingAnAccountTellsTheTasks) {
    int tasksChanged = 0;
    auto token = center.addObserver(QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification),
                                    [&](const Notification&) { ++tasksChanged; });
    drive(repository->setCalendarVisibility(team, true));  // already shown: nothing happens
    EXPECT_EQ(mutations, 0);
    drive(repository->setCalendarVisibility(team, false));
    EXPECT_EQ(mutations, 1);
    // Hiding the calendar changed local data and posted one mutation, yet nothing was sent to
    // Google.
    EXPECT_TRUE(google.server().requests().empty());
    const AccountLocalDataRemovalSummary summary = drive(repository->removeLocalData("a@x"));
    // The summary lists the removed calendars by Google id, here just "team".
    EXPECT_EQ(summary.calendarIDs, QStringList{"team"});
    EXPECT_EQ(tasksChanged, 1);
    EXPECT_EQ(mainContext->fetchCount<Calendar>(), 0);
}

}  // namespace
}  // namespace orvu::test
