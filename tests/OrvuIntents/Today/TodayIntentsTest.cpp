#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuCore/WidgetContract/WidgetTasksPayload.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuIntents/Today/TodayContent.h"
#include "Support/WidgetEventBuilders.h"

namespace orvu {
namespace {

using test::at;
constexpr auto event = test::widgetEvent;

class TodayIntentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_environment.set("LC_ALL", "en_US.UTF-8");
        ASSERT_TRUE(m_folder.isValid());
        m_sources = TodaySources{m_folder.path(), m_calendar};
    }
    void writeEvents(std::vector<WidgetEvent> events, Date exportedAt) {
        ASSERT_TRUE(writeSnapshot(m_folder.path(), WidgetPayload{std::move(events), exportedAt}));
    }
    void writeClock(const char* raw) {
        WidgetAppearancePayload appearance;
        appearance.appearance.timeFormatRaw = QString::fromLatin1(raw);
        ASSERT_TRUE(writeSnapshot(m_folder.path(), appearance));
    }
    TodayContent content(const std::vector<WidgetEvent>& events, Date now,
                         std::optional<WidgetFocusPayload::Running> running = std::nullopt) const {
        return TodayContent{TodaySnippetModel::build(events, {}, running, now, now, m_calendar),
                            SnippetFormat{TimeDisplayMode::twentyFourHour, m_calendar}, now};
    }

    ScopedEnvironment m_environment;
    QTemporaryDir m_folder;
    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US")};
    TodaySources m_sources;
};

TEST_F(TodayIntentsTest, WithoutAnEventsFileEveryIntentAsksToOpenOrvu) {
    ManualClock clock(at("2026-04-03T10:30:00+02:00"));
    const QString notLoaded = QStringLiteral("Orvu hasn't loaded your calendar yet. Open it once to sync.");
    const IntentOutcome plain = performTodayIntent(TodayIntent::showTodayEvents, clock, m_sources);
    EXPECT_EQ(plain.dialog, (IntentDialog{notLoaded, QString()}));
    ASSERT_TRUE(plain.status);
    EXPECT_EQ(plain.status->systemImage, QStringLiteral("calendar.badge.exclamationmark"));
    EXPECT_FALSE(plain.status->showsActions);
    EXPECT_TRUE(plain.snippet.is_null());

    const IntentOutcome snippet = performTodayIntent(TodayIntent::todaySnippet, clock, m_sources);
    EXPECT_TRUE(snippet.dialog.full.isEmpty());
    ASSERT_TRUE(snippet.status);
    EXPECT_TRUE(snippet.status->showsActions);
    EXPECT_EQ(snippet.toJson()["snippet"]["kind"], "status");
}

TEST_F(TodayIntentsTest, EachRunReadsTheFilesAfresh) {
    ManualClock clock(at("2026-04-03T10:30:00+02:00"));
    writeClock("12h");
    writeEvents({event("Review", "2026-04-03T14:00:00+02:00", "2026-04-03T15:00:00+02:00")}, clock.now());
    const IntentOutcome first = performTodayIntent(TodayIntent::showTodayEventsInteractive, clock, m_sources);
    EXPECT_EQ(first.dialog, (IntentDialog{QStringLiteral("One event today: Review at 2:00\u202fPM."),
                                          QStringLiteral("1 event")}));
    EXPECT_EQ(first.snippet["kind"], "today");
    EXPECT_EQ(first.snippet["showsActions"], true);

    writeClock("24h");
    writeEvents({}, clock.now());
    clock.advance(std::chrono::seconds(21601));
    const IntentOutcome second = performTodayIntent(TodayIntent::showTodayEvents, clock, m_sources);
    EXPECT_EQ(second.dialog.full, QStringLiteral("Nothing on your calendar today."));
    const std::optional<TodayContent> painted = TodayContent::fromSnippetJson(second.snippet);
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->model.staleSince, at("2026-04-03T10:30:00+02:00"));
    EXPECT_EQ(painted->format.timeMode, TimeDisplayMode::twentyFourHour);
}

TEST_F(TodayIntentsTest, TheSentenceFollowsTheHero) {
    const char* now = "2026-04-03T10:30:00+02:00";
    const WidgetEvent standup = event("Standup", "2026-04-03T10:00:00+02:00", "2026-04-03T11:00:00+02:00");
    const WidgetEvent lunch = event("Lunch", "2026-04-03T12:00:00+02:00", "2026-04-03T13:00:00+02:00");
    const WidgetEvent early = event("Early", "2026-04-03T08:00:00+02:00", "2026-04-03T09:00:00+02:00");
    const WidgetEvent overnight = event("Flight", "2026-04-03T10:00:00+02:00", "2026-04-04T07:15:00+02:00");
    const WidgetEvent tomorrow = event("Gym", "2026-04-04T07:00:00+02:00", "2026-04-04T08:00:00+02:00");
    WidgetEvent holiday = event("Holiday", "2026-04-03T00:00:00+02:00", "2026-04-04T00:00:00+02:00");
    holiday.isAllDay = true;
    WidgetFocusPayload::Running focusing;
    focusing.endsAt = at("2026-04-03T11:15:00+02:00");
    WidgetFocusPayload::Running paused;
    paused.isPaused = true;
    paused.title = QStringLiteral("Writing");

    struct Case {
        std::vector<WidgetEvent> events;
        std::optional<WidgetFocusPayload::Running> running;
        const char* sentence;
        const char* supporting;
    };
    const std::vector<Case> cases = {
        {{standup}, {}, "You're in Standup until 11:00.", "1 event"},
        {{early, standup, lunch},
         {},
         "3 events today, 2 left. You're in Standup until 11:00.",
         "3 events · 2 left"},
        {{overnight}, {}, "You're in Flight until Sat 7:15.", "1 event"},
        {{lunch}, {}, "One event today: Lunch at 12:00.", "1 event"},
        {{early, lunch}, {}, "2 events today, 1 left. Next is Lunch at 12:00.", "2 events · 1 left"},
        {{early}, {}, "That's all for today.", "Done for today"},
        {{early, tomorrow}, {}, "That's all for today. Tomorrow starts at 7:00 with Gym.", "Done for today"},
        {{}, {}, "Nothing on your calendar today.", "Free day"},
        {{holiday, tomorrow}, {}, "You have no timed events today.", "Free day"},
        {{standup}, focusing, "You're in Focus until 11:15.", "1 event"},
        {{}, paused, "Focus is paused.", "0 events · 0 left"},
    };
    for (const Case& c : cases) {
        const IntentDialog dialog = content(c.events, at(now), c.running).summaryDialog();
        EXPECT_EQ(dialog.full, QString::fromUtf8(c.sentence));
        EXPECT_EQ(dialog.supporting, QString::fromUtf8(c.supporting));
    }
}

TEST_F(TodayIntentsTest, ASnippetReplyPaintsTheSameCard) {
    WidgetEvent call = event("Call", "2026-04-03T11:00:00+02:00", "2026-04-03T11:30:00+02:00");
    call.conferenceLink = QStringLiteral("https://zoom.us/j/123");
    call.location = QStringLiteral("Room 1, Floor 2");
    WidgetFocusPayload::Running running;
    running.title = QStringLiteral("Deep work");
    running.endsAt = at("2026-04-03T12:00:00+02:00");
    running.remainingSeconds = 5400;
    const TodayContent original = content({call}, at("2026-04-03T10:30:00+02:00"), running);
    const std::optional<TodayContent> back = TodayContent::fromSnippetJson(original.toSnippetJson(true));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->model, original.model);
    EXPECT_EQ(back->now, original.now);
    EXPECT_EQ(back->format.calendar.timeZone().identifier(), QStringLiteral("Europe/Warsaw"));

    nlohmann::json broken = original.toSnippetJson(true);
    broken["model"]["listRows"][0]["conferenceURL"] = "javascript:alert(1)";
    EXPECT_FALSE(TodayContent::fromSnippetJson(broken));
    broken = original.toSnippetJson(true);
    broken["model"]["total"] = "three";
    EXPECT_FALSE(TodayContent::fromSnippetJson(broken));
    EXPECT_FALSE(TodayContent::fromSnippetJson(nlohmann::json::array()));
}

}  // namespace
}  // namespace orvu
