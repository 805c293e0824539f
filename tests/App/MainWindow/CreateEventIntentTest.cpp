#include <gtest/gtest.h>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuIntents/Intents/CreateEventIntent.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"
#include "OrvuIntents/Intents/IntentFailure.h"
#include "orvu_Calendar/MainWindow/IntentEventCreation.h"

namespace orvu {
namespace {

// The create-event intent against the main window's real handler over the
// app's store: it answers once the window has stored the event.
class CreateEventIntentTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        posts = center.addObserver(QString(), [this](const Notification& notice) {
            if (notice.name.startsWith(QStringLiteral("orvu."))) posted.append(notice.name);
        });
    }
    void TearDown() override {
        window.reset();
        setCurrentLocaleForTesting(std::nullopt);
        MainWindowStoreTest::TearDown();
    }

    void openWindow() {
        window = std::make_unique<IntentEventCreation>(
            IntentEventCreation::Window{[this] { return sharedRepository(); },
                                        [this] {
                                            return std::vector<std::shared_ptr<Calendar>>{work, team, home};
                                        },
                                        {}},
            buffer, center, clock);
        window->prepareWindow();
    }
    CreateEventIntent::Environment environment() { return {&buffer, &center, clock}; }
    CreateEventIntent::Parameters review(int minutes = 60) {
        return {QStringLiteral("  Review \n"), at("2027-04-01T10:00:00+02:00"), minutes, std::nullopt};
    }
    static QString failureOf(const std::exception_ptr& error) {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const IntentFailure& failure) {
            return failure.name() + ": " + failure.message();
        }
        return {};
    }

    IntentEventBuffer buffer;
    std::unique_ptr<IntentEventCreation> window;
    NotificationCenter::Token posts;
    QStringList posted;
};

TEST_F(CreateEventIntentTest, ABlankTitleAsksForOneAndHandsNothingOver) {
    openWindow();
    window->calendarsLoaded();
    test::Pending<IntentOutcome> run(CreateEventIntent::perform(
        {QStringLiteral(" \n\t "), at("2027-04-01T10:00:00+02:00"), 60, std::nullopt}, environment()));
    ASSERT_TRUE(run.done());
    EXPECT_EQ(failureOf(run.error()), QStringLiteral("NeedsValue: What's the event title?"));
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(mainContext->fetch<Event>().empty());
}

TEST_F(CreateEventIntentTest, AnOpenWindowStoresTheEventOnceBeforeTheAnswer) {
    openWindow();
    window->calendarsLoaded();
    CreateEventIntent::Parameters parameters = review();
    parameters.calendar = CalendarEntity{"team", "Team", "#3366FF", "a@x"};
    test::Pending<IntentOutcome> run(CreateEventIntent::perform(parameters, environment()));
    ASSERT_TRUE(run.done()) << "answered inside the post, no waiting";
    ASSERT_FALSE(run.error()) << failureOf(run.error()).toStdString();

    const auto events = mainContext->fetch<Event>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->title(), QStringLiteral("Review"));
    EXPECT_EQ(events[0]->calendarID(), QStringLiteral("team"));
    EXPECT_EQ(events[0]->endDate(), at("2027-04-01T11:00:00+02:00"));
    EXPECT_EQ(posted,
              (QStringList{AppNotificationNames::showMainWindow, AppNotificationNames::createEventFromIntent,
                           AppNotificationNames::intentEventHandled}));
    EXPECT_TRUE(buffer.isEmpty());

    const IntentOutcome& outcome = *run.value();
    EXPECT_EQ(outcome.dialog.full, QStringLiteral("Added to Orvu: Review"));
    EXPECT_EQ(outcome.value, nlohmann::json({{"eventID", events[0]->id().toStdString()}}));
    EXPECT_EQ(outcome.snippet, nlohmann::json::parse(R"({"kind": "createdEvent", "title": "Review",
        "startDate": "2027-04-01T08:00:00Z", "endDate": "2027-04-01T09:00:00Z",
        "day": "Thursday, Apr 1", "timeRange": "10:00\u202fAM\u201311:00\u202fAM", "calendarName": "Team",
        "timeZone": "Europe/Warsaw", "locale": "en_US"})"));
}

TEST_F(CreateEventIntentTest, ARequestSentBeforeTheWindowIsReadyIsAnsweredWhenTheWindowStoresIt) {
    test::Pending<IntentOutcome> run(CreateEventIntent::perform(review(), environment()));
    clock->advance(std::chrono::seconds(12));
    EXPECT_FALSE(run.done());
    openWindow();  // the window appears, its calendars still loading
    clock->advance(std::chrono::seconds(5));
    EXPECT_FALSE(run.done());
    window->calendarsLoaded();
    ASSERT_TRUE(run.done());
    ASSERT_FALSE(run.error()) << failureOf(run.error()).toStdString();
    EXPECT_EQ(mainContext->fetch<Event>().size(), 1u);
    EXPECT_TRUE(run.value()->snippet["calendarName"].is_null());
}

TEST_F(CreateEventIntentTest, TheWindowsFailureOrItsSilenceIsAnErrorAndNothingIsCreatedLater) {
    openWindow();
    window->calendarsLoaded();
    accounts->list = {};
    test::Pending<IntentOutcome> refused(CreateEventIntent::perform(review(), environment()));
    ASSERT_TRUE(refused.done());
    EXPECT_EQ(failureOf(refused.error()),
              QStringLiteral("NoWritableCalendar: Orvu has no writable calendar to add this to."));

    window.reset();  // no window: nobody answers
    accounts->list = {QStringLiteral("a@x")};
    test::Pending<IntentOutcome> unanswered(CreateEventIntent::perform(review(), environment()));
    clock->advance(std::chrono::milliseconds(29999));
    EXPECT_FALSE(unanswered.done());
    clock->advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(unanswered.done());
    EXPECT_EQ(failureOf(unanswered.error()), QStringLiteral("NotSaved: Orvu couldn\u2019t save the event."));
    EXPECT_TRUE(buffer.isEmpty()) << "the request was taken back";
    openWindow();
    window->calendarsLoaded();
    EXPECT_TRUE(mainContext->fetch<Event>().empty());
}

// 28 March 2027: Warsaw's clocks go from 02:00 to 03:00, so an hour from
// 01:30 ends at 03:30 on the clock.
TEST_F(CreateEventIntentTest, TheLengthIsElapsedTimeAlsoWhenTheClocksChange) {
    openWindow();
    window->calendarsLoaded();
    CreateEventIntent::Parameters parameters = review();
    parameters.startDate = at("2027-03-28T01:30:00+01:00");
    const QVariantMap request = CreateEventIntent::request(parameters, QStringLiteral("Review"));
    EXPECT_EQ(request.keys(), (QStringList{"endDate", "startDate", "title"}));
    EXPECT_EQ(request.value("endDate").value<Date>(), at("2027-03-28T03:30:00+02:00"));
    CreateEventIntent::Parameters day = parameters;
    day.durationMinutes = 1440;
    EXPECT_EQ(CreateEventIntent::request(day, QStringLiteral("Review")).value("endDate").value<Date>(),
              at("2027-03-29T02:30:00+02:00"))
        << "24 hours, which that day is not one calendar day";

    test::Pending<IntentOutcome> run(CreateEventIntent::perform(parameters, environment()));
    ASSERT_TRUE(run.done());
    ASSERT_FALSE(run.error()) << failureOf(run.error()).toStdString();
    EXPECT_EQ(run.value()->snippet["timeRange"], "1:30\u202fAM\u20133:30\u202fAM");
    EXPECT_EQ(run.value()->snippet["day"], "Sunday, Mar 28");
    EXPECT_EQ(mainContext->fetch<Event>().front()->endDate(), at("2027-03-28T03:30:00+02:00"));
}

}  // namespace
}  // namespace orvu
