// Starting focus on a task now: the plan's block and session length, and
// which stored events cut it short.
#include "OrvuCore/Event/EventAttendee.h"
#include "TasksFixture.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"

namespace orvu::test {
namespace {

using FocusScheduling::startNowPlan;

TEST(StartNowPlan, StartsOnTheMinuteAndStopsAtTheNextBusyStart) {
    const auto at = [](const char* time) {
        return *Date::fromIso8601(QStringLiteral("2026-03-02T%1+01:00").arg(QString::fromLatin1(time)));
    };
    struct Case {
        const char* now;
        int minutes;
        const char* busy;      // empty: nothing later
        const char* blockEnd;  // empty: no block
        int sessionMinutes;
    };
    const Case cases[] = {
        {"10:07:30", 25, "", "10:32:00", 25},
        {"10:07:30", 25, "10:15:20", "", 8},
        {"10:07:30", 25, "10:07:50", "", 1},
        {"10:00:40", 25, "10:20:30", "10:20:00", 20},
        {"10:00:40", 25, "10:09:59", "", 9},
        {"10:00:40", 25, "10:10:00", "10:10:00", 10},
        {"10:00:40", 25, "11:00:00", "10:25:00", 25},
        {"10:00:40", 5, "", "", 5},
        {"10:00:40", 0, "", "", 1},
        {"10:00:40", -3, "", "", 1},
    };
    for (const Case& c : cases) {
        const std::optional<Date> busy = *c.busy ? std::optional<Date>(at(c.busy)) : std::nullopt;
        const auto plan = startNowPlan(at(c.now), c.minutes, busy);
        EXPECT_EQ(plan.sessionMinutes, c.sessionMinutes) << c.now << " " << c.busy;
        if (*c.blockEnd) {
            ASSERT_TRUE(plan.range) << c.now << " " << c.busy;
            EXPECT_EQ(plan.range->lower, at(c.now).addingSeconds(-std::fmod(at(c.now).unixSeconds(), 60.0)));
            EXPECT_EQ(plan.range->upper, at(c.blockEnd)) << c.now << " " << c.busy;
        } else {
            EXPECT_FALSE(plan.range) << c.now << " " << c.busy;
        }
    }
}

TEST(StartNowPlan, PreferredMinutesFollowThePomodoroMode) {
    EXPECT_EQ(FocusScheduling::preferredMinutes(PomodoroMode::quick), 5);
    EXPECT_EQ(FocusScheduling::preferredMinutes(PomodoroMode::shortMode), 15);
    EXPECT_EQ(FocusScheduling::preferredMinutes(PomodoroMode::standard), 25);
    EXPECT_EQ(FocusScheduling::preferredMinutes(PomodoroMode::extended), 45);
}

using StartNowPlanning = TasksTest;

TEST_F(StartNowPlanning, OnlyTimedBusyAcceptedEventsOnShownCalendarsShortenTheSession) {
    auto hidden = insertCalendar(QStringLiteral("hidden"), QStringLiteral("a@x"), QStringLiteral("Hidden"));
    hidden->setIsVisible(false);
    const auto store = [&](const char* id, const char* start, const char* end, const QString& calendarID,
                           bool allDay = false, std::optional<QString> transparency = std::nullopt,
                           bool declined = false) {
        Event::Init init;
        init.googleEventID = QString::fromLatin1(id);
        init.id = Event::compoundID(calendarID, init.googleEventID.value());
        init.calendarID = calendarID;
        init.title = QString::fromLatin1(id);
        init.startDate = warsaw(start);
        init.endDate = warsaw(end);
        init.isAllDay = allDay;
        auto event = std::make_shared<Event>(init);
        if (transparency) event->setTransparency(transparency);
        if (declined)
            event->setAttendees(
                {EventAttendee(QStringLiteral("a@x"), std::nullopt, std::nullopt, QStringLiteral("declined"),
                               std::nullopt, std::nullopt, std::nullopt, true)});
        mainContext->insert(event);
    };
    const Date now = warsaw("2026-03-02T10:07:30");
    const int preferred = FocusScheduling::preferredMinutes(PomodoroMode::standard);
    const auto plan = [&] {
        mainContext->save();
        const auto data =
            FocusScheduling::planningData(*mainContext, now, std::nullopt, {QStringLiteral("a@x")});
        const auto next = FocusScheduling::nextBusyStart(now, FocusScheduling::candidates(data.events),
                                                         data.visibleCalendarIDs);
        return startNowPlan(now, preferred, next);
    };

    store("allday", "2026-03-02T00:00:00", "2026-03-03T00:00:00", QStringLiteral("primary"), true);
    store("free", "2026-03-02T10:12:00", "2026-03-02T11:00:00", QStringLiteral("primary"), false,
          QStringLiteral("transparent"));
    store("declined", "2026-03-02T10:13:00", "2026-03-02T11:00:00", QStringLiteral("primary"), false,
          std::nullopt, true);
    store("hidden", "2026-03-02T10:14:00", "2026-03-02T11:00:00", QStringLiteral("hidden"));
    store("under way", "2026-03-02T10:00:00", "2026-03-02T10:20:00", QStringLiteral("primary"));
    const auto unshortened = plan();
    ASSERT_TRUE(unshortened.range);
    EXPECT_EQ(unshortened.range->lower, warsaw("2026-03-02T10:07:00"));
    EXPECT_EQ(unshortened.range->upper, warsaw("2026-03-02T10:32:00"));
    EXPECT_EQ(unshortened.sessionMinutes, 25);

    store("meeting", "2026-03-02T10:15:20", "2026-03-02T11:00:00", QStringLiteral("primary"));
    const auto shortened = plan();
    EXPECT_FALSE(shortened.range);
    EXPECT_EQ(shortened.sessionMinutes, 8);
}

}  // namespace
}  // namespace orvu::test
