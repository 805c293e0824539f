#pragma once

#include <optional>
#include <string>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "RepositoryTest.h"

namespace orvu::test {

// The ground of the event write tests: a@x's calendars "primary" (its own)
// and "team" on the fake and in the store, b@x's stored "team" as `other`,
// and the event "e1" ("Lunch", tomorrow for an hour) in "primary" on both
// sides; the notices writes post are collected.
class EventWriteTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
        source = insertCalendar("primary", "a@x", "Me");
        target = insertCalendar("team", "a@x", "Team");
        other = insertCalendar("team", "b@x", "Team of B");
        start = clock->now().addingSeconds(86400);
        event = addEvent("e1", "Lunch");
        mainContext->save();
        observeNotices();
        google.server().clearRequests();
    }

    void observeNotices() {
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
        successToken = center.addObserver(QString::fromLatin1(CalendarRepository::kUserValueActionSucceeded),
                                          [this](const Notification&) { ++successes; });
    }

    // An event of "primary" in the store only, from `start` for an hour.
    std::shared_ptr<Event> storedEvent(const QString& googleID, const QString& title,
                                       std::optional<QString> recurringEventID = std::nullopt) {
        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = title;
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.eventType = "default";
        auto stored = std::make_shared<Event>(init);
        stored->setRecurringEventID(recurringEventID);
        stored->setCalendar(source);
        mainContext->insert(stored);
        return stored;
    }
    // The same event stored here and, unless its id is temporary, on Google.
    std::shared_ptr<Event> addEvent(const QString& googleID, const QString& title,
                                    std::optional<QString> recurringEventID = std::nullopt) {
        if (!Event::isTemporaryGoogleID(googleID)) {
            nlohmann::ordered_json body = {
                {"id", googleID.toStdString()},
                {"summary", title.toStdString()},
                {"eventType", "default"},
                {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}};
            if (recurringEventID) body["recurringEventId"] = recurringEventID->toStdString();
            calendars.putEvent("primary", body);
        }
        return storedEvent(googleID, title, recurringEventID);
    }

    std::vector<std::shared_ptr<PendingSyncMutation>> rows() {
        return mainContext->fetch<PendingSyncMutation>();
    }
    std::shared_ptr<Event> reloaded(const QString& id) {
        const auto found = mainContext->fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
        return found.empty() ? nullptr : found.front();
    }

    std::shared_ptr<Calendar> source, target, other;
    Date start;
    std::shared_ptr<Event> event;
    NotificationCenter::Token failureToken, successToken;
    std::vector<QVariantMap> failures;
    int successes = 0;
};

}  // namespace orvu::test
