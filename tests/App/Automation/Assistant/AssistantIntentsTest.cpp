// The assistant's intents over the scripting operations (quick add, upcoming
// events, meetings, replies, deletion, lists) and its task intents.
#include "AssistantIntentTest.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "orvu_Calendar/Automation/Assistant/AssistantTaskQuery.h"
#include "orvu_Calendar/Automation/Assistant/OrvuAssistant.h"

namespace orvu::test {
namespace {

using Failure = OrvuScripting::Failure;

// These tests drive the assistant's intents to completion over a store that is already configured,
// then compare the answer with what the fake Google server received. Refusals are checked from
// both sides: the failure the caller sees, and the absence of requests or stored changes. The task
// list exists both in the local store and on the fake server. SetUp clears the request log last,
// so a test that expects no requests counts only its own.
class AssistantIntents : public AssistantIntentTest {
protected:
    void SetUp() override {
        // The current time zone is global state, so it is pinned before the base fixture builds
        // anything and released at the end of TearDown. Without this, day-based results would
        // depend on the machine running the tests.
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Berlin")));
        AssistantIntentTest::SetUp();
        OrvuAssistant::Environment env;
        env.clock = clock;
        env.repository = [this]() -> CalendarRepository* { return repository.get(); };
        env.calendar = [] { return berlin(); };
        assistant = std::make_unique<OrvuAssistant>(*scripting, env);
        fakeTasks.addList("L1", "Groceries");
        // The local list carries the same id and account as the fake server's, so
        // TaskList::makeID("L1", "a@x") names a list that both sides know.
        mainContext->insert(std::make_shared<TaskList>("L1", "a@x", "Groceries", std::nullopt, true));
        mainContext->save();
        google.server().clearRequests();
    }
    void TearDown() override {
        // The assistant was built on *scripting, which the base TearDown destroys, so it has to go
        // first.
        assistant.reset();
        AssistantIntentTest::TearDown();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // Runs the task to its end and returns the scripting failure it threw, or nothing if it
    // succeeded. Other exceptions pass through and fail the test, so an
    // AssistantConfirmationRequired is not mistaken for a Failure.
    template <typename T>
    std::optional<Failure> failureOf(QCoro::Task<T> task) {
        try {
            drive(std::move(task));
        } catch (const Failure& failure) {
            return failure;
        }
        return std::nullopt;
    }

    FakeGoogleTasks fakeTasks{google};
    std::unique_ptr<OrvuAssistant> assistant;
};

TEST_F(AssistantIntents, DeletionReachesOneEventOnlyAndOnlyOnceConfirmed) {
    auto occurrence = addEvent("s1_20270401", "Standup", QStringLiteral("s1"));
    mainContext->save();
    // Clears the log after the setup, so the later check for no requests covers just the four
    // refused deletions.
    google.server().clearRequests();
    const QString oneAtATime = QStringLiteral(
        "Orvu can delete one event at a time from automation. Open Orvu to change a whole series.");
    // Confirmation is given here, so the span alone causes the refusal.
    for (const auto span : {OrvuEventSpan::future, OrvuEventSpan::all}) {
        const auto failure = failureOf(assistant->deleteEvent(event->id(), span, std::nullopt, true));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message(), oneAtATime);
    }
    // No span is passed, yet the deletion is refused because the event belongs to series s1.
    const auto series = failureOf(assistant->deleteEvent(occurrence->id(), std::nullopt, std::nullopt, true));
    ASSERT_TRUE(series);
    EXPECT_EQ(series->failureCase(), Failure::Case::unsupportedRecurrence);
    try {
        drive(assistant->deleteEvent(event->id(), OrvuEventSpan::thisEvent, std::nullopt, false));
        ADD_FAILURE() << "deleted without a confirmation";
    } catch (const AssistantConfirmationRequired& asked) {
        EXPECT_EQ(asked.dialog(), QStringLiteral("Delete this event from Orvu?"));
    }
    // Pending writes are allowed to finish first; otherwise an empty log could just mean that a
    // deletion had not been sent yet.
    settleWrites();
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_NE(reloaded(event->id()), nullptr);

    // For an event outside a series, a missing span counts as that one event, so confirmation is
    // all it needs.
    const auto outcome = drive(assistant->deleteEvent(event->id(), std::nullopt, std::nullopt, true));
    EXPECT_EQ(outcome.value, QStringLiteral("{}"));
    EXPECT_FALSE(outcome.dialog);
    settleWrites();
    EXPECT_EQ(reloaded(event->id()), nullptr);
    ASSERT_EQ(requests("DELETE").size(), 1u);
    // With "none", Google Calendar sends guests no notice of the deletion.
    EXPECT_EQ(requests("DELETE")[0].queryItem("sendUpdates"), "none");
}

TEST_F(AssistantIntents, TheIntentsAnswerTheOperationsTextWithTheirDialog) {
    const auto opened =
        drive(assistant->parseSentence(QStringLiteral("Lunch tomorrow at noon"), false, std::nullopt));
    EXPECT_EQ(opened.dialog, std::optional<QString>(QStringLiteral("Opened Quick Add in Orvu.")));
    EXPECT_TRUE(opened.value.contains(QStringLiteral("\"opened\":true")));

    // An invitation of the user's account.
    event->setAttendees(
        {EventAttendee(QStringLiteral("a@x"), std::nullopt, std::nullopt, QStringLiteral("needsAction"),
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt)});
    mainContext->save();
    const auto replied = drive(assistant->respondToEvent(event->id(), OrvuRSVPResponse::tentative));
    EXPECT_EQ(replied.dialog, std::optional<QString>(QStringLiteral("Response saved in Orvu.")));
    EXPECT_TRUE(replied.value.contains(QStringLiteral("\"response\":\"tentative\"")))
        << replied.value.toStdString();
    // The JSON keeps the value "tentative", while people are shown "Maybe".
    EXPECT_EQ(AssistantIntentValues::displayName(OrvuRSVPResponse::tentative), QStringLiteral("Maybe"));

    const auto lists = drive(assistant->list(OrvuListKind::taskLists));
    EXPECT_TRUE(lists.value.contains(QStringLiteral("Groceries")));
    const auto calendarsOutcome = drive(assistant->list(OrvuListKind::calendars));
    // This listing includes the read-only calendar, unlike the assistant's queryCalendars, which
    // leaves it out.
    EXPECT_TRUE(calendarsOutcome.value.contains(QStringLiteral("Holidays")));
    EXPECT_FALSE(calendarsOutcome.dialog);

    // The fixture's event has no conference, so joining fails with a specific case instead of
    // answering with an empty link.
    const auto noLink = failureOf(assistant->joinConference(event->id()));
    ASSERT_TRUE(noLink);
    EXPECT_EQ(noLink->failureCase(), Failure::Case::noConference);
}

TEST_F(AssistantIntents, ACreatedTaskIsNamedAsTheStoreWillKeepIt) {
    OrvuAssistant::CreateTaskRequest request;
    request.title = QStringLiteral("  Milk ");
    request.listID = TaskList::makeID("L1", "a@x");
    // An explicit false is accepted; a flag is refused only when it is true.
    request.isFlagged = false;
    // 14 March 2027 in Berlin, given at 23:30 of that day.
    request.dueDate = at("2027-03-14T23:30:00+01:00");
    const auto entity = json::parse(drive(assistant->createTask(request)).toUtf8());
    const auto saved = fakeTasks.tasks("L1");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["title"], "Milk");
    // The due date is sent as a day, written as midnight UTC: 23:30 on 14 March in Berlin becomes
    // 2027-03-14T00:00:00.000Z, and the time of day is dropped.
    EXPECT_EQ(saved[0]["due"], "2027-03-14T00:00:00.000Z");
    // The server gets the trimmed title, but the answer repeats the title as requested, spaces
    // included.
    EXPECT_EQ(entity["title"], "  Milk ");
    EXPECT_EQ(entity["dueDate"], "2027-03-14");
    // The id is built from the one the server gave the saved task, so the answer can only be put
    // together after the save succeeds.
    EXPECT_EQ(entity["id"],
              TaskItem::makeID(QString::fromStdString(saved[0]["id"].get<std::string>()), "L1", "a@x")
                  .toStdString());
    EXPECT_EQ(entity["list"]["id"], TaskList::makeID("L1", "a@x").toStdString());
}

TEST_F(AssistantIntents, TaskFieldsGoogleCannotHoldAreRefusedBeforeSaving) {
    // Each request sets one unsupported field and is otherwise an ordinary task, so if the check
    // for a field were lost, its own request would fail the test.
    std::vector<OrvuAssistant::CreateTaskRequest> refused(7);
    refused[0].isFlagged = true;
    refused[1].images = {QStringLiteral("photo.png")};
    refused[2].tags = {QStringLiteral("home")};
    refused[3].urls = {QStringLiteral("https://example.com")};
    refused[4].hasRecurrence = true;
    refused[5].hasLocationTrigger = true;
    refused[6].hasSection = true;
    for (auto& request : refused) {
        request.title = QStringLiteral("Milk");
        const auto failure = failureOf(assistant->createTask(request));
        ASSERT_TRUE(failure);
        // The message is the same for all seven and names every unsupported kind, whichever one
        // was set.
        EXPECT_EQ(failure->message(),
                  QStringLiteral("Orvu could not save the task: Orvu cannot add images, tags, URLs, "
                                 "flags, recurrence, sections, or location triggers to Google "
                                 "Tasks."));
    }
    EXPECT_TRUE(fakeTasks.tasks("L1").empty());
    // Checking the whole request log, not just the task list, shows that the refusal comes before
    // any contact with the server.
    EXPECT_TRUE(google.server().requests().empty());
}

}  // namespace
}  // namespace orvu::test
