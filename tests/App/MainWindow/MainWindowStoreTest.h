/*
 * Gives the window tests a store and a fake Google server that agree on the same calendars, with
 * the clock stopped at a known moment. SetUp fills both sides, tests add events through
 * storeEvent() and read them back with stored() or eventsOf(), and TearDown lets pending writes
 * finish before anything is taken down.
 */
#pragma once

#include <QtCore/QUuid>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/RepositoryTest.h"

namespace orvu::test {

// The window's actions over the app's real store in a temp dir, a real
// repository with the fake Google on 127.0.0.1, and a manual clock; the
// user's zone is Europe/Warsaw. Two calendars of "a@x": "work" (primary) and
// "team"; one of "b@y": "home".
class MainWindowStoreTest : public RepositoryTest {
protected:
    MainWindowStoreTest() : RepositoryTest("window.store") {}

    void SetUp() override {
        // Set ahead of the base class, so that whatever it builds already sees Warsaw as the
        // current zone.
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        RepositoryTest::SetUp();
        accounts->list = {QStringLiteral("a@x"), QStringLiteral("b@y")};
        calendars.addCalendar("work", {{"summary", "Work"}, {"primary", true}, {"accessRole", "owner"}});
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "writer"}});
        calendars.addCalendar("home", {{"summary", "Home"}, {"accessRole", "owner"}});
        work = insertCalendar(QStringLiteral("work"), QStringLiteral("a@x"), QStringLiteral("Work"));
        work->setIsPrimary(true);
        team = insertCalendar(QStringLiteral("team"), QStringLiteral("a@x"), QStringLiteral("Team"));
        team->setAccessRole(QStringLiteral("writer"));
        home = insertCalendar(QStringLiteral("home"), QStringLiteral("b@y"), QStringLiteral("Home"));
        mainContext->save();
        clock->setNow(at("2027-04-01T09:41:00+02:00"));
    }
    void TearDown() override {
        // Writes still under way need the repository and the server, so they finish first. The
        // zone override is lifted last, or it would carry over into later tests in the same
        // process.
        settleWrites();
        RepositoryTest::TearDown();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The result is dereferenced unchecked, so the text must be valid ISO 8601.
    static Date at(const char* iso) { return *Date::fromIso8601(QString::fromLatin1(iso)); }

    // The repository as the window model hands it out; the fixture owns it.
    std::shared_ptr<CalendarRepository> sharedRepository() {
        // The aliasing constructor with an empty owner gives a pointer that counts no references
        // and deletes nothing. It must not be used after the fixture's repository is gone.
        return std::shared_ptr<CalendarRepository>(std::shared_ptr<void>(), repository.get());
    }

    // A stored, synced event of `calendarID`.
    std::shared_ptr<Event> storeEvent(const QString& googleID, const QString& calendarID,
                                      const QString& title, Date start, Date end, bool isAllDay = false) {
        Event::Init init;
        init.id = Event::compoundID(calendarID, googleID);
        init.googleEventID = googleID;
        init.calendarID = calendarID;
        init.title = title;
        init.startDate = start;
        init.endDate = end;
        init.isAllDay = isAllDay;
        init.eventType = QStringLiteral("default");
        init.lastModified = clock->now();
        auto event = std::make_shared<Event>(init);
        mainContext->insert(event);
        // Saved right away, so the event is in the store before a test acts on it. The returned
        // object is the inserted one; later changes to it need a save of their own.
        mainContext->save();
        return event;
    }

    std::shared_ptr<Event> stored(const QString& id) {
        auto events = mainContext->fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
        return events.empty() ? nullptr : events.front();
    }
    std::vector<std::shared_ptr<Event>> eventsOf(const QString& calendarID) {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("calendarID") == calendarID;
        // Sorted by start, earliest first, so front() is the earliest event.
        descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
        return mainContext->fetch<Event>(descriptor);
    }
    // QUuid gives a null id for text it can't parse, so a prefixed or compound id fails here.
    static bool isPlainUuid(const QString& text) { return !QUuid::fromString(text).isNull(); }

    std::shared_ptr<Calendar> work, team, home;
};

}  // namespace orvu::test
