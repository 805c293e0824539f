#include <gtest/gtest.h>

#include <chrono>

#include "ScriptingFixture.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Failure = OrvuScripting::Failure;

class ScriptingCore : public ScriptingTest {};

TEST_F(ScriptingCore, ACallBeforeConfigureSucceedsAtTheFirstPollAfterIt) {
    const auto started = clock->monotonicNow();
    auto wait = start(scripting->waitForStore());
    auto listing = start(scripting->listCalendars());
    EXPECT_FALSE(wait->done || listing->done);

    clock->advance(3s);
    EXPECT_FALSE(wait->done || listing->done);
    clock->advance(50ms);
    configure();
    EXPECT_FALSE(wait->done || listing->done);  // no poll has seen it yet
    clock->advance(50ms);
    ASSERT_TRUE(wait->done && listing->done);
    ASSERT_FALSE(wait->error || listing->error);
    EXPECT_EQ(*wait->value, m_container);
    EXPECT_EQ(*listing->value, QStringLiteral("[]"));
    EXPECT_EQ(clock->monotonicNow() - started, std::chrono::duration_cast<Clock::Duration>(3100ms));
}

TEST_F(ScriptingCore, ACallLongBeforeConfigureFailsAfterTwentySeconds) {
    auto pending = start(scripting->waitForStore());
    auto adding = start(scripting->createEvent(QStringLiteral("Lunch tomorrow 12pm"), true));
    clock->advance(19900ms);
    EXPECT_FALSE(pending->done || adding->done);
    clock->advance(100ms);
    ASSERT_TRUE(pending->done && adding->done);
    EXPECT_EQ(adding->failure(), Failure::notReady());
    const Failure failure = pending->failure();
    EXPECT_EQ(failure.failureCase(), Failure::Case::notReady);
    EXPECT_EQ(failure.message(),
              QStringLiteral("Orvu is still opening its calendar store. Try again in a moment."));
    EXPECT_EQ(failure.caseName(), QStringLiteral("NotReady"));

    clock->advance(5s);
    configure();  // 25 s after the call: too late for it
    EXPECT_FALSE(pending->value);
}

TEST_F(ScriptingCore, ReadinessFollowsTheConfiguration) {
    ASSERT_TRUE(scripting->writeBlockingFailure());
    EXPECT_EQ(scripting->writeBlockingFailure()->failureCase(), Failure::Case::notReady);

    configure();
    EXPECT_FALSE(scripting->writeBlockingFailure());
    // A zero timeout fails at once even when configured.
    EXPECT_EQ(start(scripting->waitForStore(Clock::Duration::zero()))->failure().failureCase(),
              Failure::Case::notReady);
    auto ready = start(scripting->waitForStore());
    EXPECT_TRUE(ready->done && ready->value && *ready->value == m_container);
    // Answering a wait leaves the configuration in place for the next one.
    EXPECT_FALSE(scripting->writeBlockingFailure());
    auto again = start(scripting->waitForStore());
    EXPECT_TRUE(again->done && again->value && *again->value == m_container);

    scripting->reset();
    EXPECT_TRUE(scripting->writeBlockingFailure());
}

TEST_F(ScriptingCore, AWaitOutlivesItsInstance) {
    auto pending = start(scripting->waitForStore());
    scripting.reset();
    clock->advance(20s);
    ASSERT_TRUE(pending->done);
    EXPECT_EQ(pending->failure().failureCase(), Failure::Case::notReady);
}

TEST_F(ScriptingCore, JsonTextIsCompactSortedWithPlainSlashes) {
    json::Value record{{"title", "Standup"},
                       {"calendarColorHex", "#3366FF"},
                       {"added", true},
                       {"endsAt", nullptr},
                       {"conferenceLink", "https://meet.example/abc-defg-hij"},
                       {"nested", {{"z", 1}, {"a", json::Value::array({"x/y"})}}}};
    std::optional<QString> location;
    json::putIfPresent(record, "location", location);
    EXPECT_EQ(OrvuScripting::jsonText(record),
              QStringLiteral(R"({"added":true,"calendarColorHex":"#3366FF",)"
                             R"("conferenceLink":"https://meet.example/abc-defg-hij","endsAt":null,)"
                             R"("nested":{"a":["x/y"],"z":1},"title":"Standup"})"));
    EXPECT_EQ(OrvuScripting::isoText(Date(762773400.5)), QStringLiteral("2025-03-04T09:30:00Z"));
}

TEST_F(ScriptingCore, EveryFailureHasItsMessage) {
    struct Case {
        Failure failure;
        const char* caseName;
        QString message;
    };
    const Case cases[] = {
        {Failure::noWritableCalendar(), "NoWritableCalendar",
         "Orvu has no writable calendar to add this to."},
        {Failure::noWritableCalendar(QStringLiteral("Work")), "NoWritableCalendar",
         "Orvu has no writable calendar named \u201CWork\u201D."},
        {Failure::unparseable(QStringLiteral("   ")), "Unparseable",
         "Orvu could not read a date or a title out of \u201C   \u201D."},
        {Failure::eventNotFound(QStringLiteral("abc")), "EventNotFound",
         "Orvu has no event with identifier \u201C"
         "abc\u201D."},
        {Failure::noConference(QStringLiteral("Review")), "NoConference",
         "\u201CReview\u201D has no meeting link to join."},
        {Failure::noTaskList(), "NoTaskList", "Orvu has no task list to add this to."},
        {Failure::noTaskList(QStringLiteral("Home")), "NoTaskList",
         "Orvu has no task list named \u201CHome\u201D."},
        {Failure::ambiguousTaskList(QStringLiteral("Home")), "AmbiguousTaskList",
         "More than one task list is named \u201CHome\u201D. Specify its account or list ID."},
        {Failure::taskNotSaved(QStringLiteral("Quota exceeded")), "TaskNotSaved",
         "Orvu could not save the task: Quota exceeded"},
        {Failure::notReady(), "NotReady", "Orvu is still opening its calendar store. Try again in a moment."},
        {Failure::noAccount(), "NoAccount", "No Google account is connected to Orvu."},
        {Failure::taskListAccountRequired(), "TaskListAccountRequired",
         "Specify both the task list ID and its connected account email."},
        {Failure::unsupportedRecurrence(), "UnsupportedRecurrence",
         "Orvu can delete one event at a time from automation. Open Orvu to change a whole series."},
        {Failure::notSaved(), "NotSaved", "Orvu could not save the event."},
        {Failure::unsupportedResponse(QStringLiteral("maybe")), "UnsupportedResponse",
         "Orvu can answer an invitation only with \u201C"
         "accepted\u201D, \u201C"
         "declined\u201D or "
         "\u201Ctentative\u201D, not \u201Cmaybe\u201D."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.failure.message(), c.message) << c.caseName;
        EXPECT_EQ(c.failure.caseName(), QLatin1String(c.caseName));
        EXPECT_STREQ(c.failure.what(), c.message.toUtf8().constData());
    }
}

}  // namespace
}  // namespace orvu::test
