// The assistant's entry points as the bus calls them: they wait for the store
// through the scripting layer and answer JSON text.
#include <chrono>

#include "App/Automation/Scripting/ScriptingFixture.h"
#include "AssistantIntentTest.h"
#include "orvu_Calendar/Automation/Assistant/OrvuAssistant.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

// These tests run the assistant's JSON entry points against a scripting layer whose readiness they
// control. SetUp undoes the configuration the base fixture made, so calls start out waiting, and
// configure() opens the store partway through a test. Time moves only through the manual clock,
// which lets a test stop just before a poll or a timeout. Links the assistant would open are
// collected in a list instead of leaving the process.
class AssistantEntry : public AssistantIntentTest {
protected:
    void SetUp() override {
        AssistantIntentTest::SetUp();
        // This calls the scripting object's own reset and keeps the object alive; the smart
        // pointer's reset in TearDown destroys it.
        scripting->reset();  // the store is still opening
        OrvuAssistant::Environment env;
        env.clock = clock;
        // The lambda reads the flag on every call, so the same assistant sees no repository at
        // first and a real one after configure().
        env.repository = [this]() -> CalendarRepository* { return configured ? repository.get() : nullptr; };
        env.calendar = [] { return berlin(); };
        env.openLink = [this](const QUrl& link) { opened << link; };
        assistant = std::make_unique<OrvuAssistant>(*scripting, env);
    }
    void TearDown() override {
        // The assistant was built on *scripting, so it goes first. The base TearDown then resets
        // an already empty pointer, which does nothing.
        assistant.reset();
        scripting.reset();
        AssistantIntentTest::TearDown();
    }

    // Opens both halves of the store: the scripting configuration and the repository the
    // assistant's environment hands out.
    void configure() {
        configureScripting();
        configured = true;
    }

    AssistantCreateEventIntent::Request review() {
        AssistantCreateEventIntent::Request request;
        request.title = QStringLiteral("Review");
        request.startDate = at("2027-04-01T10:00:00+02:00");
        return request;
    }

    bool configured = false;
    QList<QUrl> opened;
    std::unique_ptr<OrvuAssistant> assistant;
};

TEST_F(AssistantEntry, AQueryBeforeTheStoreOpensAnswersAtTheFirstPollAfterIt) {
    auto pending = test::start(assistant->queryEvents(QStringList{event->id()}, std::nullopt));
    clock->advance(3s);
    configure();
    // Configuring alone does not finish the waiting query; it notices the store at its next poll,
    // 100 ms later.
    EXPECT_FALSE(pending->done);
    clock->advance(100ms);
    ASSERT_TRUE(pending->done);
    ASSERT_FALSE(pending->error);
    const auto reply = json::parse(pending->value->toUtf8());
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(reply[0]["id"], "primary__e1");
    EXPECT_EQ(reply[0]["calendar"]["title"], "Me");

    // The fixture has four calendars: primary and team of a@x, team of b@x, and holidays. Leaving
    // out the last gives 3.
    const QString calendars = drive(assistant->queryCalendars(std::nullopt, std::nullopt));
    EXPECT_EQ(json::parse(calendars.toUtf8()).size(), 3u)
        << calendars.toStdString();  // Holidays is read-only
}

TEST_F(AssistantEntry, ACreateLongBeforeTheStoreOpensFailsAfterTwentySecondsAndStoresNothing) {
    const qint64 before = storedEvents();
    auto pending = test::start(assistant->createEvent(review(), false));
    clock->advance(19900ms);
    EXPECT_FALSE(pending->done);
    // 19.9 s plus 0.1 s reaches the 20 s limit exactly.
    clock->advance(100ms);
    ASSERT_TRUE(pending->done);
    try {
        std::rethrow_exception(pending->error);
    } catch (const AssistantEventError& error) {
        EXPECT_EQ(error.errorCase(), AssistantEventError::Case::appNotReady);
        EXPECT_EQ(error.message(),
                  QStringLiteral("Orvu is still opening its calendar store. Try again in a moment."));
    }
    // Opening the store after the timeout must not revive the failed create, so the count stays as
    // it was.
    clock->advance(5s);
    configure();
    EXPECT_EQ(storedEvents(), before);

    // Guests nobody confirmed are refused at once, before any wait.
    auto invite = review();
    AssistantAttendeeEntity ada;
    ada.person.handle =
        AssistantPerson::Handle{QStringLiteral("ada@x.example"), AssistantPerson::Handle::Kind::emailAddress};
    invite.attendees = {ada};
    // Scripting waits again and the clock stands still from here, so a create that waited would
    // still be pending below.
    scripting->reset();
    auto unconfirmed = test::start(assistant->createEvent(invite, false));
    ASSERT_TRUE(unconfirmed->done);
    EXPECT_THROW(std::rethrow_exception(unconfirmed->error), AssistantConfirmationRequired);
}

TEST_F(AssistantEntry, ACreatedEventAnswersAsSortedJsonWithPlainSlashes) {
    configure();
    auto request = review();
    request.location = AssistantEventLocation::address(QStringLiteral("Room 1/2"));
    const QString reply = drive(assistant->createEvent(request, false));
    // Keys come in alphabetical order. The start, 10:00 at +02:00, is 08:00Z, and with no end
    // given the event ends an hour later, at 09:00Z. The prefix stops at the id, which differs per
    // event.
    EXPECT_TRUE(
        reply.startsWith(QStringLiteral("{\"calendar\":{\"id\":\"primary__a@x\",\"title\":\"Me\"},"
                                        "\"endDate\":\"2027-04-01T09:00:00Z\",\"id\":\"")))
        << reply.toStdString();
    EXPECT_TRUE(reply.contains(QStringLiteral("\"location\":\"Room 1/2\""))) << reply.toStdString();
}

TEST_F(AssistantEntry, OpeningAnEventHandsTheApplicationItsOwnLink) {
    configure();
    const QString reply = drive(assistant->openEvent(event->id()));
    EXPECT_EQ(reply, QStringLiteral("{\"id\":\"primary__e1\",\"opened\":true}"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("orvu"));
    EXPECT_EQ(opened[0].host(), QStringLiteral("event"));
    EXPECT_TRUE(opened[0].path().contains(QStringLiteral("primary__e1")));

    try {
        drive(assistant->openEvent(QStringLiteral("gone")));
        ADD_FAILURE() << "a missing event opened";
    } catch (const AssistantEventError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("That event is no longer in Orvu."));
    }
    // The count is still 1, so the failed call handed over no link.
    EXPECT_EQ(opened.size(), 1);
}

}  // namespace
}  // namespace orvu::test
