// The assistant's event, calendar, task and task-list entities, read from a
// real store file.
#include <gtest/gtest.h>

#include "../../../OrvuSync/SyncStoreTest.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Automation/Assistant/AssistantCalendarQuery.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventQuery.h"
#include "orvu_Calendar/Automation/Assistant/AssistantTaskListQuery.h"
#include "orvu_Calendar/Automation/Assistant/AssistantTaskQuery.h"

namespace orvu::test {
namespace {

// The text must be valid ISO 8601, as the parsed result is dereferenced without a check.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Keeps the order of the entities, so comparing with a QStringList checks the order and the
// duplicates as well as which ids were found.
QStringList idsOf(const auto& entities) {
    QStringList ids;
    for (const auto& entity : entities) ids << entity.id;
    return ids;
}

class AssistantEntityQueries : public SyncStoreTest {
protected:
    AssistantEntityQueries() : SyncStoreTest("assistant.store") {}

    // The base class goes first, before context() is used. The three calendars differ in what
    // suggestions look at: one is visible and writable, one is read-only by its role "reader", and
    // one is writable but hidden.
    void SetUp() override {
        SyncStoreTest::SetUp();
        work = calendar("work", "a@x", "Work", "owner");
        calendar("shared", "a@x", "Shared Café", "reader");
        auto hidden = calendar("hidden", "a@x", "Hidden", "writer");
        hidden->setIsVisible(false);
        context().save();
    }

    // The record's id joins the Google id and the account, so "work" and "a@x" give "work__a@x".
    // The record is inserted but not saved; the caller has to save the context afterwards.
    std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& account, const QString& name,
                                       const QString& role) {
        auto record = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, name,
                                                 QStringLiteral("#3366FF"), true, false, role, 0, account);
        context().insert(record);
        return record;
    }

    // The record names its calendar by the Google id "work" in any case; linkCalendar decides
    // whether it is also tied to the calendar record. The end is the start plus the given seconds.
    // Saving is left to the caller.
    std::shared_ptr<Event> event(const QString& id, const QString& title, Date start, double seconds = 3600,
                                 bool linkCalendar = true) {
        Event::Init init;
        init.id = id;
        init.calendarID = QStringLiteral("work");
        init.title = title;
        init.startDate = start;
        init.endDate = start.addingSeconds(seconds);
        auto record = std::make_shared<Event>(init);
        if (linkCalendar) record->setCalendar(work);
        context().insert(record);
        return record;
    }

    // Set in SetUp and used by event(), so events can be linked only after SetUp has run.
    std::shared_ptr<Calendar> work;
};

TEST_F(AssistantEntityQueries, AnEventEntityCarriesWhatTheStoreHolds) {
    auto full = event("e1", "Review", at("2027-04-01T10:00:00Z"));
    full->setEventDescription(QStringLiteral("<b>Agenda</b>"));
    // A location that was set, even to an empty string, is different from one never set: this
    // event reports an empty address, while the second one has no location at all.
    full->setLocation(QString());
    full->setConferenceLink(QStringLiteral("https://meet.example/abc-def"));
    auto bare = event("e2", "Gone calendar", at("2027-04-02T10:00:00Z"), 3600, false);
    // No stored calendar has this id. The entity then shows the id in place of the title too,
    // rather than being left out.
    bare->setCalendarID(QStringLiteral("gone"));
    // Text that is no link is left out of the entity, so virtualLocation stays empty.
    bare->setConferenceLink(QStringLiteral("not a link"));
    // Synced events carry their calendar's Google id only: the stored record
    // of that id is their calendar.
    event("e3", "Synced", at("2027-04-03T10:00:00Z"), 3600, false);
    context().save();

    // The ids are out of order, one comes twice and one is unknown. The result follows neither the
    // order nor the number of the ids asked for.
    const auto entities = AssistantEventQuery::entities({"e2", "e3", "e1", "e1", "unknown"}, context());
    ASSERT_EQ(idsOf(entities), QStringList({"e1", "e2", "e3"}));  // store order, each once
    const auto& first = entities[0];
    EXPECT_EQ(first.calendar, (AssistantCalendarEntity{"work__a@x", "Work"}));
    EXPECT_EQ(first.note, std::optional<QString>("<b>Agenda</b>"));
    ASSERT_TRUE(first.location && first.location->addressText());
    EXPECT_TRUE(first.location->addressText()->isEmpty());
    // The empty address stays in the entity but is not offered to search as a named location.
    EXPECT_FALSE(first.searchAttributes().namedLocation.has_value());
    EXPECT_EQ(first.virtualLocation, std::optional<QUrl>(QUrl("https://meet.example/abc-def")));
    // The whole object is compared, so an added or missing key fails too. The empty location is
    // written as "" and not dropped.
    EXPECT_EQ(first.toJson(),
              json::parse(R"({"calendar":{"id":"work__a@x","title":"Work"},)"
                          R"("endDate":"2027-04-01T11:00:00Z","id":"e1","isAllDay":false,)"
                          R"("location":"","note":"<b>Agenda</b>","startDate":"2027-04-01T10:00:00Z",)"
                          R"("title":"Review","virtualLocation":"https://meet.example/abc-def"})"));

    const auto& second = entities[1];
    EXPECT_EQ(second.calendar, (AssistantCalendarEntity{"gone", "gone"}));
    EXPECT_FALSE(second.note || second.location || second.virtualLocation);
    // The third event has no linked calendar record, only the Google id "work", and still resolves
    // to the same calendar as the first.
    EXPECT_EQ(entities[2].calendar, first.calendar);
}

TEST_F(AssistantEntityQueries, TextSearchFoldsCaseKeepsAccentsAndIsNoPattern) {
    event("accented", "Café with Ana", at("2027-04-01T08:00:00Z"));
    event("plain", "CAFETERIA lunch", at("2027-04-01T09:00:00Z"));
    event("percent", "100% review", at("2027-04-01T10:00:00Z"));
    context().save();

    // "cafe" finds CAFETERIA because case is ignored, but not Café, because é and e stay different
    // letters. The next search shows that case is also ignored for É and é.
    EXPECT_EQ(idsOf(AssistantEventQuery::entitiesMatching("cafe", context())), QStringList({"plain"}));
    EXPECT_EQ(idsOf(AssistantEventQuery::entitiesMatching("CAFÉ", context())), QStringList({"accented"}));
    // In an SQL LIKE pattern, "%" and "_" would match every title here. They have to be taken as
    // plain characters: one title contains "%" and none contains "_".
    EXPECT_EQ(idsOf(AssistantEventQuery::entitiesMatching("%", context())), QStringList({"percent"}));
    EXPECT_TRUE(AssistantEventQuery::entitiesMatching("_", context()).isEmpty());
    // An empty search text gives no events, rather than all of them.
    EXPECT_TRUE(AssistantEventQuery::entitiesMatching("", context()).isEmpty());
    EXPECT_EQ(idsOf(AssistantCalendarQuery::entitiesMatching("café", context())),
              QStringList({"shared__a@x"}));
    EXPECT_TRUE(AssistantCalendarQuery::entitiesMatching("cafe", context()).isEmpty());
}

TEST_F(AssistantEntityQueries, ASearchGivesTheThirtyEarliestMatchesInStartOrder) {
    // 45 matches stored latest first, past ones among them; two share a start.
    const Date base = at("2020-01-06T09:00:00Z");
    // The events lie 40 days apart and are inserted from the latest to the earliest, so a result
    // in insertion order would be the exact reverse of the expected one.
    for (int i = 44; i >= 0; --i)
        event(QStringLiteral("m%1").arg(i), QStringLiteral("Sync %1").arg(i),
              base.addingSeconds(i * 86400.0 * 40));
    // Starts at the same moment as m3, which is 3 times 40 days after the base.
    event("tie", "sync tie", base.addingSeconds(3 * 86400.0 * 40));
    // Has the earliest start but not the searched word, so it must not take one of the thirty
    // places.
    event("other", "Lunch", base);
    context().save();

    const QStringList ids = idsOf(AssistantEventQuery::entitiesMatching("SYNC", context()));
    ASSERT_EQ(ids.size(), 30);
    EXPECT_EQ(ids.mid(0, 5), QStringList({"m0", "m1", "m2", "m3", "tie"}));
    // The tie takes up one place: m0 to m3, then tie, then m4 to m28 make 4 + 1 + 25 = 30.
    EXPECT_EQ(ids.last(), QStringLiteral("m28"));
}

TEST_F(AssistantEntityQueries, SuggestionsAreTheEventsNotEndedYet) {
    const Date now = at("2027-04-01T12:00:00Z");
    // With the default length of 3600 seconds this event ends exactly at now, which counts as
    // ended. The next one starts a second later, so it ends a second after now and is still
    // suggested.
    event("ended", "Ended now", now.addingSeconds(-3600));
    event("running", "Ends in a second", now.addingSeconds(-3599));
    event("later", "Later", now.addingSeconds(7200));
    context().save();
    EXPECT_EQ(idsOf(AssistantEventQuery::suggestedEntities(now, context())),
              QStringList({"running", "later"}));
}

TEST_F(AssistantEntityQueries, CalendarSuggestionsLeaveOutHiddenAndReadOnlyCalendars) {
    EXPECT_EQ(idsOf(AssistantCalendarQuery::suggestedEntities(context())), QStringList({"work__a@x"}));
    // Asking by id skips the filter of the suggestions: the hidden and the read-only calendar are
    // both returned. The unknown id is dropped, and the order is not that of the request.
    EXPECT_EQ(idsOf(AssistantCalendarQuery::entities({"hidden__a@x", "shared__a@x", "nope"}, context())),
              QStringList({"shared__a@x", "hidden__a@x"}));
}

class AssistantTaskQueries : public SyncStoreTest {
protected:
    AssistantTaskQueries() : SyncStoreTest("tasks.store") {}

    void SetUp() override {
        SyncStoreTest::SetUp();
        // Both lists share the Google id "L1" and the title; only the account tells them apart. A
        // lookup by Google id alone would mix them up.
        context().insert(std::make_shared<TaskList>("L1", "a@x", "Groceries", std::nullopt, true));
        context().insert(std::make_shared<TaskList>("L1", "b@x", "Groceries", std::nullopt, true));
        context().save();
    }

    // Returns the record's own id, which the queries expect, not the Google id passed in. The
    // caller saves the context.
    QString task(const QString& googleID, const QString& list, const QString& account,
                 std::optional<Date> due, bool deleted = false, const QString& status = "needsAction") {
        auto record = std::make_shared<TaskItem>(googleID, list, account, "Buy " + googleID, QString(),
                                                 status, due, std::nullopt, deleted, false, std::nullopt,
                                                 std::nullopt, std::nullopt, std::nullopt);
        context().insert(record);
        return record->id();
    }
};

TEST_F(AssistantTaskQueries, ATaskDueOnADayReadsThatDayWestAndEastOfUtc) {
    // A due day is stored as midnight UTC. In Los Angeles that instant is 16:00 on 2 March and in
    // Tokyo 09:00 on 3 March, so reading the day in the local zone would give the wrong date in
    // the west.
    const QString id = task("t1", "L1", "a@x", at("2027-03-03T00:00:00Z"));
    context().save();
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        const GregorianCalendar calendar(*TimeZone::named(QString::fromLatin1(zone)),
                                         QStringLiteral("en_US"));
        const auto tasks = AssistantTaskQuery::entities({id}, context(), calendar);
        ASSERT_EQ(tasks.size(), 1) << zone;
        EXPECT_EQ(tasks[0].dueDate, (AssistantTaskEntity::Day{2027, 3, 3})) << zone;
        EXPECT_EQ(json::encodeSortedKeys(tasks[0].toJson()).contains("\"dueDate\":\"2027-03-03\""), true)
            << zone;
    }
    // The day the clocks go forward in Los Angeles (14 March 2027).
    const QString spring = task("t2", "L1", "a@x", at("2027-03-14T00:00:00Z"));
    context().save();
    const GregorianCalendar la(*TimeZone::named(QStringLiteral("America/Los_Angeles")),
                               QStringLiteral("en_US"));
    EXPECT_EQ(AssistantTaskQuery::entities({spring}, context(), la)[0].dueDate,
              (AssistantTaskEntity::Day{2027, 3, 14}));
}

TEST_F(AssistantTaskQueries, LookupsSkipDeletedTasksAndTasksWithoutTheirList) {
    const QString open = task("t1", "L1", "a@x", std::nullopt);
    const QString done = task("t2", "L1", "b@x", std::nullopt, false, "completed");
    const QString deleted = task("t3", "L1", "a@x", std::nullopt, true);
    // No list "L9" was stored, so this task has no list to show and is skipped.
    const QString orphan = task("t4", "L9", "a@x", std::nullopt);
    context().save();
    const auto tasks =
        AssistantTaskQuery::entities({orphan, deleted, done, open}, context(), GregorianCalendar::current());
    // The ids went in as orphan, deleted, done, open, and the two that remain come back in another
    // order. A completed task is kept; only deleted ones and those without a list are dropped.
    ASSERT_EQ(idsOf(tasks), QStringList({open, done}));
    // Both accounts have a list "L1", so the task must be matched with the list of its own
    // account.
    EXPECT_EQ(tasks[1].list.accountEmail, QStringLiteral("b@x"));
    EXPECT_EQ(tasks[1].list.id, TaskList::makeID("L1", "b@x"));
    EXPECT_TRUE(tasks[1].isCompleted);
    EXPECT_EQ(tasks[0].note, std::optional<QString>(QString()));
}

TEST_F(AssistantTaskQueries, TaskListsOfTwoAccountsAreBothFoundAndTaskIdsDecodeOnlyInTheirOwnForm) {
    // The search text is only the start of the title and in another case.
    EXPECT_EQ(idsOf(AssistantTaskListQuery::entitiesMatching("GROCER", context())),
              QStringList({TaskList::makeID("L1", "a@x"), TaskList::makeID("L1", "b@x")}));
    EXPECT_EQ(AssistantTaskListQuery::suggestedEntities(context()).size(), 2);

    // The dot inside "t.1" and the non-ASCII letter must survive the round trip, although dots
    // also separate the parts of an id.
    const QString id = TaskItem::makeID("t.1", "L1", "ä@x");
    EXPECT_EQ(AssistantTaskQuery::decodeTaskID(id), (AssistantTaskQuery::TaskKey{"t.1", "L1", "ä@x"}));
    // Each text is close to a valid id: a part is missing, the prefix is that of a list, a
    // character is added or cut off, or the "=" signs are left out. Decoding has to refuse them
    // instead of repairing them.
    const QStringList bad = {
        "tasks.item.dDE=.TDE=", "tasks.list.dDE=.TDE=.YUB4", id + "=",
        id.left(id.size() - 1), "tasks.item.dDE.TDE.YUB4",   "tasks.item./w==.TDE=.YUB4"};
    for (const QString& text : bad)
        EXPECT_FALSE(AssistantTaskQuery::decodeTaskID(text).has_value()) << text.toStdString();
}

}  // namespace
}  // namespace orvu::test
