/*
 * Drives the event-write side of CalendarRepository against a fake Google server and a test clock:
 * failure notices, delete and move errors, meetings, edit preparation, calendar lookup and the
 * wait for a Google id. The fixture stores events straight into mainContext and collects the
 * failure notices, so a test can check a return value together with the message that goes with it.
 * Repository tasks run through drive() where only the result matters, and through Pending where
 * the test must look at a task before it ends.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuSync/DeleteRejection.h"
#include "OrvuSync/ZoomMeetingPayload.h"
#include "OrvuSync/ZoomMeetingProvider.h"
#include "OrvuSync/ZoomMeetingResult.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// Gives a repository a provider that is present but never connected and does no work, for code
// that depends on having one at all.
class NoZoom : public ZoomMeetingProvider {
public:
    QCoro::Task<bool> isConnected(QString) override { co_return false; }
    QCoro::Task<ZoomMeetingResult> createMeeting(QString, ZoomMeetingPayload) override { co_return {}; }
    QCoro::Task<std::optional<ZoomMeetingResult>> updateMeeting(QString, QString,
                                                                ZoomMeetingPayload) override {
        // Yields an empty optional, so no meeting, whereas createMeeting above yields a
        // default-constructed result.
        co_return {};
    }
    QCoro::Task<void> deleteMeeting(QString, QString) override { co_return; }
};

class CalendarRepositoryWriteFrameTest : public RepositoryTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the observer below is registered on the center it
        // provides.
        RepositoryTest::SetUp();
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }

    // Stores a one-hour event starting at the test clock's present. A null type stands for an
    // event whose kind is not known yet. Without a calendar the event carries only the calendarID
    // "primary", which is what the lookup by shared id needs. The id is built from googleID, so
    // events within one test need different ones.
    std::shared_ptr<Event> storedEvent(const QString& googleID, std::optional<QString> type,
                                       const std::shared_ptr<Calendar>& calendar = nullptr) {
        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = "Focus";
        init.startDate = clock->now();
        init.endDate = clock->now().addingSeconds(3600);
        init.eventType = std::move(type);
        auto event = std::make_shared<Event>(init);
        if (calendar) event->setCalendar(calendar);
        mainContext->insert(event);
        // Saving here leaves the context without changes, so a later hasChanges() tells only about
        // what the repository did.
        mainContext->save();
        return event;
    }

    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
};

TEST_F(CalendarRepositoryWriteFrameTest, EveryFailureNoticeCarriesTitleAndMessageAndNoneIsMerged) {
    repository->postEventActionFailure("", "first");
    repository->postEventActionFailure("Lunch", "second");
    // Two posts in a row must give two entries; the assertion also guards the indexing below.
    ASSERT_EQ(failures.size(), 2u);
    // An empty title stays in the notice as an empty string; the key is not left out.
    EXPECT_EQ(failures[0], (QVariantMap{{"title", ""}, {"message", "first"}}));
    EXPECT_EQ(failures[1], (QVariantMap{{"title", "Lunch"}, {"message", "second"}}));
}

TEST_F(CalendarRepositoryWriteFrameTest,
       OnlyARejectionOrAClientErrorOtherThan408And429IsAPermanentDeleteFailure) {
    // The rows probe the edges of the 4xx range: 399 lies just below it and 500 above it, while
    // 408 and 429 lie inside but count as temporary. A network error has no HTTP status and is not
    // permanent either. Exception pointers let AppError and DeleteRejection share one column.
    const struct {
        std::exception_ptr error;
        bool permanent;
    } cases[] = {
        {std::make_exception_ptr(AppError::api(400, "bad")), true},
        {std::make_exception_ptr(AppError::api(404, "gone")), true},
        {std::make_exception_ptr(AppError::api(410, "deleted")), true},
        {std::make_exception_ptr(DeleteRejection()), true},
        {std::make_exception_ptr(AppError::api(399, "odd")), false},
        {std::make_exception_ptr(AppError::api(408, "timeout")), false},
        {std::make_exception_ptr(AppError::api(429, "slow down")), false},
        {std::make_exception_ptr(AppError::api(500, "backend")), false},
        {std::make_exception_ptr(AppError::network({-1009, "offline"})), false},
    };
    for (const auto& c : cases) EXPECT_EQ(CalendarRepository::isPermanentDeleteFailure(c.error), c.permanent);
}

TEST_F(CalendarRepositoryWriteFrameTest, MoveMessagesNameTheOrganizerRuleAndTheEventKind) {
    EXPECT_EQ(CalendarRepository::organizerMoveFailureMessage(
                  std::make_exception_ptr(AppError::api(403, "cannotChangeOrganizer")), "Lunch"),
              "Can't move \"Lunch\" — you're not the organizer.");
    // Any other error keeps its own text after the colon, so only the prefix is checked.
    EXPECT_TRUE(CalendarRepository::organizerMoveFailureMessage(
                    std::make_exception_ptr(AppError::api(500, "x")), "Lunch")
                    .startsWith("Couldn't move \"Lunch\": "));
    const auto focus = storedEvent("f1", QStringLiteral("focusTime"));
    EXPECT_EQ(CalendarRepository::crossCalendarMoveRefusalMessage(*focus),
              "Google Calendar doesn't support moving focusTime events between calendars.");
    // With no type to quote, the message falls back to the word "special".
    const auto untyped = storedEvent("f2", std::nullopt);
    EXPECT_EQ(CalendarRepository::crossCalendarMoveRefusalMessage(*untyped),
              "Google Calendar doesn't support moving special events between calendars.");
}

TEST_F(CalendarRepositoryWriteFrameTest, AMeetingIsManagedOnlyWithItsProviderAndNameInAnyCase) {
    const auto event = storedEvent("m1", QStringLiteral("default"));
    event->setConferenceName(QStringLiteral("zOOm"));
    // The name already matches apart from case, so it is the lack of a provider that makes this
    // false.
    EXPECT_FALSE(repository->isManagedMeeting(*event, CalendarRepository::MeetingProvider::zoom));
    // A second repository over the same context and store, differing in that it has a Zoom
    // provider. Being connected is not required: NoZoom answers false to that.
    CalendarRepository withZoom(mainContext, store, tokens, accounts, std::make_shared<NoZoom>(), nullptr,
                                fakeGoogleEnvironment(google, clock, m_defaults, center, transport, limiter));
    EXPECT_TRUE(withZoom.isManagedMeeting(*event, CalendarRepository::MeetingProvider::zoom));
    EXPECT_FALSE(withZoom.isManagedMeeting(*event, CalendarRepository::MeetingProvider::teams));
    withZoom.applyZoomMeeting({"123", "https://zoom.us/j/123", std::nullopt, QStringLiteral("pw")}, *event);
    EXPECT_EQ(event->conferenceLink(), std::optional<QString>("https://zoom.us/j/123"));
    // The sync time comes from the test clock, which stands still here, so an exact comparison
    // holds.
    EXPECT_EQ(event->zoomLastSyncedAt(), std::optional<Date>(clock->now()));
}

TEST_F(CalendarRepositoryWriteFrameTest, EditingIsRefusedWithoutAccessAndAllowedLocallyWithoutAnyRequest) {
    auto reader = insertCalendar("primary", "a@x");
    reader->setAccessRole("reader");
    mainContext->save();
    const auto denied = storedEvent("e1", QStringLiteral("default"), reader);
    EXPECT_FALSE(drive(repository->prepareEventForEditing(denied)));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"], CalendarRepository::kEditPermissionMessage);

    // The same calendar now grants write access, so the role alone turns the refusal into a
    // permission.
    reader->setAccessRole("owner");
    mainContext->save();
    const auto untyped = storedEvent("e2", std::nullopt, reader);
    // With localCommitDate set, an event without a type simply becomes "default". The next test
    // leaves it unset, and there the type is fetched from Google.
    repository->localCommitDate = [this] { return clock->now(); };
    EXPECT_TRUE(drive(repository->prepareEventForEditing(untyped)));
    EXPECT_EQ(untyped->eventType(), std::optional<QString>("default"));
    // Covers both calls above: neither the refusal nor the local approval sent a request.
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(CalendarRepositoryWriteFrameTest, AnEventOfUnknownTypeIsVerifiedOnGoogleBeforeEditing) {
    calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
    insertCalendar("primary", "a@x");
    mainContext->save();
    const Date start = clock->now();
    // Google's copy is typed while the stored one below is not, so "focusTime" can only have come
    // from the server.
    calendars.putEvent("primary", {{"id", "typed"},
                                   {"summary", "Focus"},
                                   {"eventType", "focusTime"},
                                   {"focusTimeProperties", {{"chatStatus", "doNotDisturb"}}},
                                   {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                                   {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
    const auto typed = storedEvent("typed", std::nullopt);
    EXPECT_TRUE(drive(repository->prepareEventForEditing(typed)));
    EXPECT_EQ(typed->eventType(), std::optional<QString>("focusTime"));
    // The type that was found is saved, not merely set on the object.
    EXPECT_FALSE(mainContext->hasChanges());

    const auto unknown = storedEvent("missing", std::nullopt);  // Google has no such event
    EXPECT_FALSE(drive(repository->prepareEventForEditing(unknown)));
    // A failed check leaves the type unknown; it is not replaced by "default".
    EXPECT_EQ(unknown->eventType(), std::nullopt);
    // Exactly one notice also shows that the successful check before it posted none.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"], CalendarRepository::kTypeVerificationMessage);
}

TEST_F(CalendarRepositoryWriteFrameTest, TheOwningCalendarOfASharedIdIsTheOnePrimaryEditableOne) {
    auto first = insertCalendar("primary", "a@x");
    auto second = insertCalendar("primary", "b@x");
    mainContext->save();
    // Stored without a calendar object, so the lookup has only "primary" to go by, and both
    // accounts have a calendar of that id.
    const auto event = storedEvent("e1", QStringLiteral("default"));
    // While neither candidate stands out the answer is null, not the first match.
    EXPECT_EQ(repository->owningCalendar(*event), nullptr);
    second->setIsPrimary(true);
    mainContext->save();
    EXPECT_EQ(repository->owningCalendar(*event), second);
    EXPECT_TRUE(repository->travelBlocks({}).isEmpty());
    EXPECT_EQ(repository->travelBlockEvent("primary__e1"), nullptr);
}

// The wait for a new event's Google id looks again when a send of a new
// event ends (here its own, whose insert Google held): no time passes on
// the clock. Without an answer it ends at its deadline, and when the
// repository goes it ends at once, leaving no wait on the clock.
TEST_F(CalendarRepositoryWriteFrameTest, TheWaitForARealGoogleIdEndsWithTheCreatesSendItsDeadlineOrTheRepository) {
    calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
    insertCalendar("primary", "a@x", "Me");
    mainContext->save();
    // Neither id counts as temporary. The prefix is matched by case, so "ORVU-TEMP-3" is a real
    // id, while "orvu-temp-2" further down has to wait.
    for (const char* id : {"real", "ORVU-TEMP-3"}) {
        Pending<bool> immediate(repository->waitForRealGoogleEventID(storedEvent(id, QStringLiteral("default"))));
        EXPECT_TRUE(immediate.done()) << id;
        EXPECT_EQ(immediate.value(), std::optional<bool>(true)) << id;
    }
    // An immediate answer must not register a sleep on the clock.
    EXPECT_EQ(clock->pendingSleepCount(), 0u);

    // Holding the insert keeps the event on its temporary id. The route has to be held before
    // createEvent, or the answer could arrive before the wait starts.
    HeldRoute inserts(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    Event::Init init;
    // Set before id, which is derived from it.
    init.googleEventID = Event::makeTemporaryGoogleID();
    init.id = Event::compoundID("primary", *init.googleEventID);
    init.calendarID = "primary";
    init.title = "Lunch";
    init.startDate = clock->now().addingSeconds(86400);
    init.endDate = init.startDate.addingSeconds(3600);
    init.eventType = QStringLiteral("default");
    const auto created = std::make_shared<Event>(init);
    repository->createEvent(created);
    // Makes sure the send is under way, so the wait below has something to be woken by.
    ASSERT_TRUE(inserts.waitFor(1));
    const auto begin = clock->monotonicNow();
    Pending<bool> resolved(repository->waitForRealGoogleEventID(created));
    EXPECT_FALSE(resolved.done());
    inserts.release();
    ASSERT_TRUE(spinUntil([&] { return resolved.done(); }));
    EXPECT_EQ(resolved.value(), std::optional<bool>(true));
    EXPECT_FALSE(Event::isTemporaryGoogleID(created->googleEventID()));
    // The clock never moved, so the wait was ended by the send and not by a timeout.
    EXPECT_EQ(clock->monotonicNow(), begin);

    // No send belongs to this event, so only the deadline can end its wait.
    const auto stuck = storedEvent("orvu-temp-2", QStringLiteral("default"));
    Pending<bool> timedOut(repository->waitForRealGoogleEventID(stuck));
    timedOut.runClock(*clock);
    EXPECT_EQ(timedOut.value(), std::optional<bool>(false));
    // Measuring from begin is exact, because the first wait used up no clock time.
    EXPECT_EQ(clock->monotonicNow() - begin, repository->pendingEventResolutionTimeout);
    // A zero timeout answers false at once, without suspending.
    Pending<bool> zero(repository->waitForRealGoogleEventID(stuck, std::chrono::milliseconds(0)));
    EXPECT_TRUE(zero.done());
    EXPECT_EQ(zero.value(), std::optional<bool>(false));

    Pending<bool> orphaned(repository->waitForRealGoogleEventID(stuck));
    EXPECT_FALSE(orphaned.done());
    // Destroying the repository must finish the suspended task with false; otherwise the caller
    // would wait forever.
    repository.reset();
    EXPECT_TRUE(orphaned.done());
    EXPECT_EQ(orphaned.value(), std::optional<bool>(false));
    EXPECT_EQ(clock->pendingSleepCount(), 0u);
}

}  // namespace
}  // namespace orvu::test
