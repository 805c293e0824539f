#include <gtest/gtest.h>

#include "OrvuIntents/Today/TodaySnippetModel.h"
#include "Support/WidgetEventBuilders.h"

namespace orvu {
namespace {

using Row = TodaySnippetModel::Row;
using HeroKind = TodaySnippetModel::Hero::Kind;

using test::at;
constexpr auto event = test::widgetEvent;

WidgetTask task(const char* id, const char* day, std::optional<const char*> start,
                std::optional<const char*> end) {
    WidgetTask t;
    t.id = QString::fromLatin1(id);
    t.title = QString::fromLatin1(id);
    t.day = at(day);
    if (start) t.start = at(*start);
    if (end) t.end = at(*end);
    return t;
}

std::vector<QString> ids(const std::vector<Row>& rows) {
    std::vector<QString> out;
    for (const Row& row : rows) out.push_back(row.id);
    return out;
}
std::vector<QString> names(std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (const char* name : list) out.push_back(QString::fromLatin1(name));
    return out;
}

// Days in Warsaw; the fixed "now" is Friday 3 April 2026, 10:30.
class TodaySnippetModelTest : public ::testing::Test {
protected:
    TodaySnippetModel build(const std::vector<WidgetEvent>& events, const std::vector<WidgetTask>& tasks = {},
                            std::optional<WidgetFocusPayload::Running> running = std::nullopt,
                            Date now = at("2026-04-03T10:30:00+02:00"),
                            std::optional<Date> exportedAt = std::nullopt) const {
        return TodaySnippetModel::build(events, tasks, running, now, exportedAt, m_calendar);
    }
    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB")};
};

TEST_F(TodaySnippetModelTest, CopiesOfOneEventMergeWithColoursInIdOrderAndDeclinedCopiesGo) {
    std::vector<WidgetEvent> copies;
    struct Copy {
        const char* id;
        const char* calendar;
        const char* color;
        std::optional<const char*> response;
    };
    for (const Copy& c :
         {Copy{"work__evt", "work", "#00AA00", "needsAction"}, Copy{"home__evt", "home", "#AA0000", {}},
          Copy{"team__evt", "team", "#AA0000", "accepted"},
          Copy{"club__evt", "club", "#0000AA", "declined"}}) {
        WidgetEvent e = event(c.id, "2026-04-03T14:00:00+02:00", "2026-04-03T15:00:00+02:00");
        e.title = QStringLiteral("Planning");
        e.calendarID = QString::fromLatin1(c.calendar);
        e.calendarColorHex = QString::fromLatin1(c.color);
        e.googleEventID = QStringLiteral("evt");
        if (c.response) e.responseStatus = QString::fromLatin1(*c.response);
        copies.push_back(e);
    }
    copies[2].location = QStringLiteral("");
    copies[0].location = QStringLiteral("Room 4");
    copies[1].conferenceLink = QStringLiteral("tel:+48123");
    copies[2].conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");

    const TodaySnippetModel model = build(copies);
    ASSERT_EQ(model.total, 1);
    const Row& row = *model.hero.row;
    EXPECT_EQ(model.hero.kind, HeroKind::next);
    EXPECT_EQ(row.id, QStringLiteral("home__evt"));
    EXPECT_EQ(row.colorHex, QStringLiteral("#AA0000"));
    EXPECT_EQ(row.otherColorHexes, names({"#AA0000", "#00AA00"}));  // team, work: id order, repeats kept
    EXPECT_EQ(row.calendarCount, 3);
    EXPECT_EQ(row.location, QStringLiteral("Room 4"));
    EXPECT_FALSE(row.isInvitation);  // the first present answer (team's) is "accepted"
    EXPECT_EQ(row.conferenceURL, QUrl(QStringLiteral("https://meet.google.com/abc-defg-hij")));

    // Declined on its only calendar: gone from every count.
    WidgetEvent declined = event("solo", "2026-04-03T12:00:00+02:00", "2026-04-03T13:00:00+02:00");
    declined.responseStatus = QStringLiteral("declined");
    const TodaySnippetModel alone = build({declined});
    EXPECT_EQ(alone.total, 0);
    EXPECT_EQ(alone.left, 0);
    EXPECT_TRUE(alone.listRows.empty());
    EXPECT_EQ(alone.hero.kind, HeroKind::freeDay);
}

TEST_F(TodaySnippetModelTest, TitlesMergeOnlyAtIdenticalTimes) {
    WidgetEvent a = event("a", "2026-04-03T14:00:00+02:00", "2026-04-03T15:00:00+02:00");
    a.title = QStringLiteral(" Standup");
    a.googleEventID = QStringLiteral("g1");
    WidgetEvent b = a;
    b.id = QStringLiteral("b");
    b.title = QStringLiteral("STANDUP\n");
    b.googleEventID = QStringLiteral("g2");
    b.calendarID = QStringLiteral("other");
    WidgetEvent c = b;
    c.id = QStringLiteral("c");
    c.startDate = at("2026-04-03T14:01:00+02:00");

    const std::vector<TodaySnippetModel::Merged> merged = TodaySnippetModel::mergeDuplicates({c, b, a});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].id, QStringLiteral("a"));
    EXPECT_EQ(merged[0].calendarCount, 2);
    EXPECT_EQ(merged[1].id, QStringLiteral("c"));
}

TEST_F(TodaySnippetModelTest, DayBoundariesFollowTheCalendarDay) {
    WidgetEvent overnight = event("overnight", "2026-04-02T23:00:00+02:00", "2026-04-03T11:00:00+02:00");
    WidgetEvent endedAtMidnight =
        event("yesterday", "2026-04-02T22:00:00+02:00", "2026-04-03T00:00:00+02:00");
    WidgetEvent trip = event("trip", "2026-04-01T00:00:00+02:00", "2026-04-05T00:00:00+02:00");
    trip.isAllDay = true;
    const TodaySnippetModel model = build({overnight, endedAtMidnight, trip});
    EXPECT_EQ(model.total, 2);
    ASSERT_EQ(model.allDay.size(), 1u);
    EXPECT_EQ(model.allDay[0].id, QStringLiteral("trip"));
    ASSERT_EQ(model.hero.kind, HeroKind::now);
    EXPECT_TRUE(model.hero.row->startsBeforeToday);
    EXPECT_FALSE(model.hero.row->endsAfterToday);

    const TodaySnippetModel onlyAllDay = build({trip}, {}, std::nullopt, at("2026-04-04T09:00:00+02:00"));
    EXPECT_EQ(onlyAllDay.hero.kind, HeroKind::freeDay);
    EXPECT_EQ(onlyAllDay.total, 1);
    EXPECT_EQ(onlyAllDay.allDay.size(), 1u);
}

// Sunday 29 March 2026 has 23 hours in Warsaw, Sunday 25 October 25 hours:
// today ends at the next midnight, not 24 hours after the last one.
TEST_F(TodaySnippetModelTest, TodayAndTomorrowEndAtMidnightOnClockChangeDays) {
    const TodaySnippetModel spring =
        build({event("late", "2026-03-29T22:00:00+02:00", "2026-03-29T23:30:00+02:00"),
               event("early", "2026-03-30T00:30:00+02:00", "2026-03-30T01:00:00+02:00")},
              {}, std::nullopt, at("2026-03-29T23:45:00+02:00"));
    EXPECT_EQ(spring.total, 1);
    ASSERT_EQ(spring.hero.kind, HeroKind::doneForToday);
    ASSERT_TRUE(spring.hero.row);
    EXPECT_EQ(spring.hero.row->id, QStringLiteral("early"));
    EXPECT_TRUE(spring.hero.row->endsAfterToday);

    const TodaySnippetModel autumn =
        build({event("late", "2026-10-25T23:30:00+01:00", "2026-10-25T23:50:00+01:00")}, {}, std::nullopt,
              at("2026-10-25T23:00:00+01:00"));
    EXPECT_EQ(autumn.hero.kind, HeroKind::next);
    EXPECT_EQ(autumn.left, 1);
}

TEST_F(TodaySnippetModelTest, HeroIsTheLatestStartedRowAndStaysCountedButNotListed) {
    const char* now = "2026-04-03T10:30:00+02:00";
    const TodaySnippetModel model =
        build({event("nine", "2026-04-03T09:00:00+02:00", "2026-04-03T11:00:00+02:00"),
               event("ten", "2026-04-03T10:00:00+02:00", "2026-04-03T12:00:00+02:00"),
               event("endsNow", "2026-04-03T09:30:00+02:00", now),
               event("startsNow", now, "2026-04-03T13:00:00+02:00")});
    ASSERT_EQ(model.hero.kind, HeroKind::now);
    EXPECT_EQ(model.hero.row->id, QStringLiteral("startsNow"));
    EXPECT_EQ(model.left, 3);
    EXPECT_EQ(ids(model.past), names({"endsNow"}));
    EXPECT_EQ(ids(model.listRows), names({"nine", "ten"}));

    const TodaySnippetModel tie =
        build({event("long", "2026-04-03T10:00:00+02:00", "2026-04-03T12:00:00+02:00"),
               event("short", "2026-04-03T10:00:00+02:00", "2026-04-03T11:00:00+02:00")});
    EXPECT_EQ(tie.hero.row->id, QStringLiteral("short"));
}

TEST_F(TodaySnippetModelTest, APausedFocusSessionLeadsEvenPastItsEnd) {
    const std::vector<WidgetEvent> events = {
        event("talk", "2026-04-03T10:00:00+02:00", "2026-04-03T11:00:00+02:00")};
    WidgetFocusPayload::Running paused;
    paused.isPaused = true;
    paused.endsAt = at("2026-04-03T10:00:00+02:00");
    EXPECT_EQ(build(events, {}, paused).hero.kind, HeroKind::focusSession);
    EXPECT_EQ(build(events, {}, paused).hero.focus, paused);
    EXPECT_EQ(build(events, {}, paused).listRows.size(), 1u);

    WidgetFocusPayload::Running overdue = paused;
    overdue.isPaused = false;
    EXPECT_EQ(build(events, {}, overdue).hero.kind, HeroKind::now);
    overdue.endsAt.reset();
    EXPECT_EQ(build(events, {}, overdue).hero.kind, HeroKind::now);
}

TEST_F(TodaySnippetModelTest, OnlyTodaysTasksThatHaveNotEndedAreListed) {
    const char* today = "2026-04-03T00:00:00+02:00";
    const TodaySnippetModel model =
        build({}, {task("over", today, "2026-04-03T08:00:00+02:00", "2026-04-03T09:00:00+02:00"),
                   task("dueOnly", today, std::nullopt, "2026-04-03T18:00:00+02:00"),
                   task("startOnly", today, "2026-04-03T15:00:00+02:00", std::nullopt),
                   task("later", today, "2026-04-03T16:00:00+02:00", "2026-04-03T17:00:00+02:00"),
                   task("untimed", today, std::nullopt, std::nullopt),
                   task("tomorrow", "2026-04-04T00:00:00+02:00", std::nullopt, std::nullopt)});
    EXPECT_EQ(ids(model.listRows), names({"later"}));
    EXPECT_EQ(model.listRows[0].kind, Row::Kind::task);
    ASSERT_TRUE(model.untimedTasks);
    EXPECT_EQ(model.untimedTasks->count, 2);
    EXPECT_EQ(model.untimedTasks->firstTitle, QStringLiteral("dueOnly"));
    EXPECT_EQ(model.left, 0);
    EXPECT_EQ(model.hero.kind, HeroKind::freeDay);
}

TEST_F(TodaySnippetModelTest, DataOlderThanSixHoursIsStale) {
    const Date now = at("2026-04-03T10:30:00+02:00");
    EXPECT_FALSE(build({}, {}, std::nullopt, now, now.addingSeconds(-21600)).staleSince);
    EXPECT_EQ(build({}, {}, std::nullopt, now, now.addingSeconds(-21601)).staleSince,
              now.addingSeconds(-21601));
    EXPECT_FALSE(build({}, {}, std::nullopt, now, std::nullopt).staleSince);
}

TEST_F(TodaySnippetModelTest, VisibleRowsPutPastRowsFirstOnlyWhenAllFit) {
    auto day = [this](int toCome, int past) {
        std::vector<WidgetEvent> events;
        for (int i = 0; i < past; ++i) {
            const QByteArray start = QByteArray("2026-04-03T0") + QByteArray::number(i) + ":00:00+02:00";
            const QByteArray end = QByteArray("2026-04-03T0") + QByteArray::number(i) + ":30:00+02:00";
            events.push_back(event(QByteArray("past" + QByteArray::number(i)).constData(), start.constData(),
                                   end.constData()));
        }
        for (int i = 0; i < toCome; ++i) {
            const QByteArray start = QByteArray("2026-04-03T1") + QByteArray::number(2 + i) + ":00:00+02:00";
            const QByteArray end = QByteArray("2026-04-03T1") + QByteArray::number(2 + i) + ":30:00+02:00";
            events.push_back(event(QByteArray("next" + QByteArray::number(i)).constData(), start.constData(),
                                   end.constData()));
        }
        return build(events);
    };
    struct Case {
        int toCome, past, limit;
        std::vector<QString> rows;
        size_t apart;
        int overflow;
    };
    // The first row to come is the hero, so it is not listed.
    for (const Case& c : {Case{3, 2, 4, names({"past0", "past1", "next1", "next2"}), 0, 0},
                          Case{4, 2, 4, names({"next1", "next2", "next3"}), 2, 0},
                          Case{7, 0, 4, names({"next1", "next2", "next3", "next4"}), 0, 2},
                          Case{3, 0, 0, names({"next1"}), 0, 1}}) {
        const TodaySnippetModel::VisibleRows shown = day(c.toCome, c.past).visibleRows(c.limit);
        EXPECT_EQ(ids(shown.rows), c.rows) << c.toCome << " " << c.past;
        EXPECT_EQ(shown.past.size(), c.apart) << c.toCome << " " << c.past;
        EXPECT_EQ(shown.overflow, c.overflow) << c.toCome << " " << c.past;
    }
}

TEST(SnippetColor, ReadsSixHexDigitsOnly) {
    EXPECT_EQ(snippetColor(QStringLiteral("#2D8CFF")), QColor(0x2D, 0x8C, 0xFF));
    EXPECT_EQ(snippetColor(QStringLiteral(" 2d8cff\n")), QColor(0x2D, 0x8C, 0xFF));
    for (const char* bad : {"2D8CF", "2D8CFF0", "##2D8CFF", "", "#GGGGGG"})
        EXPECT_FALSE(snippetColor(QString::fromLatin1(bad))) << bad;
}

}  // namespace
}  // namespace orvu
