/*
 * Checks how copies of an event in other calendars are found, named and deleted. A block copy
 * carries the id of the calendar it was blocked from and is matched by exact start and end, while
 * a shared copy is the same Google event id in another calendar. Events are inserted directly into
 * the main context and saved before the repository is asked. The calendar id "unstored" has no
 * calendar row, which separates finding a copy from naming its calendar.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

// Seconds in a day, as a double to match the fractional seconds that addingSeconds takes.
constexpr double kDay = 86400.0;

class CalendarRepositoryCopiesTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        insertCalendar("work", "a@x", "Work");
        insertCalendar("home", "a@x", "Home");
        insertCalendar("shared", "a@x", "Shared");
        start = clock->now().addingSeconds(kDay);
    }

    // A stored event only (the fake answers 404 to its deletion, which
    // counts as done).
    std::shared_ptr<Event> add(const QString& calendarID, const QString& googleID, Date from, Date to,
                               std::optional<QString> blockedFrom = std::nullopt,
                               std::optional<QString> recurringEventID = std::nullopt) {
        // The id joins both parts, so calendar "home" and Google id "c1" give "home__c1", the form
        // in which the expectations name events.
        Event::Init init;
        init.id = Event::compoundID(calendarID, googleID);
        init.googleEventID = googleID;
        init.calendarID = calendarID;
        init.title = "Block";
        init.startDate = from;
        init.endDate = to;
        init.eventType = "default";
        init.recurringEventID = recurringEventID;
        auto event = std::make_shared<Event>(init);
        // This mark makes the event a block copy; without a value it is an ordinary event. The
        // event is then inserted but not saved, which is left to the caller.
        event->setBlockedFromCalendarID(blockedFrom);
        mainContext->insert(event);
        return event;
    }
    // Collecting ids in a set makes the comparison independent of the order in which events are
    // returned.
    std::set<QString> ids(const QList<std::shared_ptr<Event>>& events) {
        std::set<QString> out;
        for (const auto& e : events) out.insert(e->id());
        return out;
    }
    bool isStored(const QString& id) {
        return !mainContext->fetch<Event>({Predicate::field("id") == id}).empty();
    }

    Date start;
};

TEST_F(CalendarRepositoryCopiesTest, ABlockCopyMirrorsTheCalendarAndExactlyTheTimesOfItsEvent) {
    const Date end = start.addingSeconds(3600);
    auto source = add("work", "e1", start, end);
    add("home", "c1", start, end, QStringLiteral("work"));
    add("home", "c2", start, end, QStringLiteral("work"));
    add("unstored", "c3", start, end, QStringLiteral("work"));
    // One millisecond of difference at either end is enough for an event not to count as a copy,
    // so there is no tolerance in the match.
    add("home", "late", start, end.addingSeconds(0.001), QStringLiteral("work"));
    add("home", "early", start.addingSeconds(-0.001), end, QStringLiteral("work"));
    // Same times but blocked from "shared", and below it an event without any mark: equal times
    // alone do not make a copy.
    add("home", "elsewhere", start, end, QStringLiteral("shared"));
    add("home", "plain", start, end);
    mainContext->save();

    EXPECT_EQ(ids(repository->blockCopies(*source)),
              (std::set<QString>{"home__c1", "home__c2", "unstored__c3"}));
    // One name per copy; a calendar that is not stored has none.
    EXPECT_EQ(repository->blockedCalendarNames(*source), (QStringList{"Home", "Home"}));
    auto lone = add("work", "lone", start.addingSeconds(kDay), end.addingSeconds(kDay));
    EXPECT_TRUE(repository->blockCopies(*lone).isEmpty());
    EXPECT_TRUE(repository->blockedCalendarNames(*lone).isEmpty());
}

TEST_F(CalendarRepositoryCopiesTest, SharedCopiesAreTheSameGoogleEventInTheOtherStoredCalendars) {
    const Date end = start.addingSeconds(3600);
    auto source = add("work", "e1", start, end);
    add("shared", "e1", start, end);
    add("unstored", "e1", start, end);
    add("home", "e2", start, end);
    // Two events with an empty Google id in different calendars. Comparing the ids alone would
    // take them for the same event.
    auto anonymous = add("work", "", start, end);
    add("home", "", start, end);
    mainContext->save();

    EXPECT_EQ(repository->sharedCalendarNames(*source), QStringList{"Shared"});
    EXPECT_TRUE(repository->sharedCalendarNames(*anonymous).isEmpty()) << "no Google id, no shared copies";
}

TEST_F(CalendarRepositoryCopiesTest, DeletingBlockCopiesReachesAsFarAsTheScopeAndNoFurther) {
    struct Case {
        const char* rule;
        RecurrentScope scope;
        std::set<QString> copiesLeft;
    };
    // The call starts from the middle occurrence, number 1. "This event" leaves copies 0 and 2,
    // "this and following" also takes copy 2, and the whole series takes copy 0 as well.
    const Case cases[] = {
        {"this event", RecurrentScope::thisEvent, {"home__copy0", "home__copy2"}},
        {"this and following", RecurrentScope::thisAndFuture, {"home__copy0"}},
        {"the whole series", RecurrentScope::allEvents, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<Event>> occurrences;
        // Occurrence 0 is the series master "m"; the others are "m_1" and "m_2" and point back to
        // it. The copies have no link to a series, so they can be matched just by calendar and
        // time.
        for (int i = 0; i < 3; ++i) {
            const Date from = start.addingSeconds(i * kDay);
            occurrences.push_back(i == 0 ? add("work", "m", from, from.addingSeconds(1800))
                                         : add("work", QStringLiteral("m_%1").arg(i), from,
                                               from.addingSeconds(1800), std::nullopt, QStringLiteral("m")));
            add("home", QStringLiteral("copy%1").arg(i), from, from.addingSeconds(1800),
                QStringLiteral("work"));
        }
        // A second copy of occurrence 1, in a calendar without a row. It is missing from each
        // `copiesLeft`, so it must go under every scope.
        add("unstored", "copy1b", occurrences[1]->startDate(), occurrences[1]->endDate(),
            QStringLiteral("work"));
        occurrences[0]->setRecurrenceRule(QStringLiteral("FREQ=DAILY;COUNT=3"));
        mainContext->save();

        repository->deleteBlockCopies(*occurrences[1], c.scope);
        settleWrites();

        std::set<QString> left;
        for (const auto& e : mainContext->fetch<Event>())
            if (e->blockedFromCalendarID()) left.insert(e->id());
        EXPECT_EQ(left, c.copiesLeft) << c.rule;
        // The originals stay, whatever the scope: deleting copies must not touch the events they
        // were made from.
        for (const auto& o : occurrences) EXPECT_TRUE(isStored(o->id())) << c.rule;
        // No retry row is left behind, as the 404 answers count as finished deletions.
        EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty()) << c.rule;
        // Copy 0 is deleted just under the whole-series scope, so the loop body has work in that
        // case alone. The value "none" asks Google not to mail guests about the deletion.
        for (const RecordedRequest& r :
             google.server().requests("DELETE", "/calendar/v3/calendars/home/events/copy0"))
            EXPECT_EQ(r.queryItem("sendUpdates"), "none");

        // Clean slate for the next case.
        for (const auto& e : mainContext->fetch<Event>()) mainContext->remove(e);
        mainContext->save();
        google.server().clearRequests();
    }
}

}  // namespace
}  // namespace orvu::test
