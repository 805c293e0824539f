/*
 * Builds the shared ground for tests of the main window's event actions: one calendar known to
 * both the fake Google and the local store, a repository, a model, and the move and delete
 * confirmations on top of the actions. SetUp creates these from the bottom up and TearDown removes
 * them from the top down, after background writes have ended. Tests add events with addEvent, act,
 * and then read the pending question, the collected notices and links, or the requests that the
 * fake server received.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/RepositoryTest.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/MainWindow/EventDeleteConfirmations.h"
#include "orvu_Calendar/MainWindow/EventMoveConfirmations.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu::test {

// Inline because several test sources include this header. The string must parse, as the result is
// dereferenced unchecked.
inline Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

using Kind = PendingOperationKind;

// A main window's event actions over the app's real store in a temp dir, a
// real repository that talks to the fake Google, the manual clock and the
// window's model, all in Warsaw. a@x owns "primary" (on the fake and in the
// store); events are added in the shapes the questions depend on. Failure
// notices and the mail links the window opens are collected.
class EventActionsTest : public RepositoryTest {
protected:
    // An occurrence carries a series id, guests means two attendees (a@x itself and one other),
    // and occurrenceWithGuests has both.
    enum class Shape { plain, guests, occurrence, occurrenceWithGuests };

    void SetUp() override {
        // Set before the base and the model are built, so that nothing is created under the
        // machine's own zone.
        TimeZone::setCurrentForTesting(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        primary = insertCalendar("primary", "a@x", "Me");
        mainContext->save();
        // Takes the repository over from the base, whose own pointer is empty from here on. Tests
        // must use shared.
        shared = std::shared_ptr<CalendarRepository>(std::move(repository));
        model = std::make_unique<MainWindowModel>(
            MainWindowModel::Dependencies{.defaults = m_defaults, .clock = clock});
        model->setRepository(shared);
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
        makeActions(false);
    }
    void TearDown() override {
        // Has to come first: it needs the repository and its sync actor, and a write still in
        // flight would otherwise run on while the objects below are taken apart.
        settle();
        // The confirmations were built on the actions, and the actions hold a raw pointer to the
        // model, so each goes before what it relies on.
        deletes.reset();
        moves.reset();
        actions.reset();
        model.reset();
        shared.reset();
        RepositoryTest::TearDown();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // Also lets a test rebuild the actions with another demoMode. Both confirmations refer to the
    // old actions, so they are dropped before those are replaced. References to any of the three
    // earlier objects do not survive this call.
    void makeActions(bool demoMode) {
        deletes.reset();
        moves.reset();
        actions = std::make_unique<MainWindowEventActions>(
            MainWindowEventActions::Environment{.model = model.get(),
                                                .notificationCenter = &center,
                                                .defaults = m_defaults,
                                                .clock = clock,
                                                .modelContext = mainContext.get(),
                                                .demoMode = demoMode});
        // Collects the link instead of opening it, and answers true.
        moves = std::make_unique<EventMoveConfirmations>(*actions, [this](const QUrl& url) {
            mails.push_back(url);
            return true;
        });
        deletes = std::make_unique<EventDeleteConfirmations>(*actions);
    }

    // Runs until every send the repository started in the background ended.
    void settle() {
        SyncDriver driver(clock, transport, shared->syncActor());
        driver.settle([&] { return shared->backgroundWritesInFlight() == 0; });
    }

    // An event of "primary" from `startAt` for an hour, stored here and on Google.
    std::shared_ptr<Event> addEvent(const QString& googleID, Shape shape, Date startAt,
                                    const QString& title = QStringLiteral("Review"),
                                    const QString& series = QStringLiteral("s1")) {
        const bool occurrence = shape == Shape::occurrence || shape == Shape::occurrenceWithGuests;
        const bool guests = shape == Shape::guests || shape == Shape::occurrenceWithGuests;
        // In this JSON library a braced list of pairs that each begin with a string becomes an
        // object, hence the double braces around a single "dateTime". The fields must agree with
        // the Event built below, or the fake and the store would hold different events.
        nlohmann::ordered_json body = {
            {"id", googleID.toStdString()},
            {"summary", title.toStdString()},
            {"eventType", "default"},
            {"start", {{"dateTime", FakeGoogle::rfc3339(startAt)}}},
            {"end", {{"dateTime", FakeGoogle::rfc3339(startAt.addingSeconds(3600))}}}};
        if (occurrence) body["recurringEventId"] = series.toStdString();
        // The outer list holds objects, not pairs, so it becomes an array of two attendees. The
        // JSON text set on the stored event below repeats the same two.
        if (guests)
            body["attendees"] = {{{"email", "a@x"}, {"self", true}, {"responseStatus", "accepted"}},
                                 {{"email", "guest@y.example"}, {"responseStatus", "needsAction"}}};
        calendars.putEvent("primary", body);

        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = title;
        init.startDate = startAt;
        init.endDate = startAt.addingSeconds(3600);
        init.eventType = "default";
        // Events added with the same series, "s1" unless given, count as occurrences of one
        // series.
        if (occurrence) init.recurringEventID = series;
        auto event = std::make_shared<Event>(init);
        if (guests)
            event->setAttendeesJSON(
                QStringLiteral(R"([{"email":"a@x","self":true,"responseStatus":"accepted"},)"
                               R"({"email":"guest@y.example","responseStatus":"needsAction"}])"));
        event->setCalendar(primary);
        mainContext->insert(event);
        mainContext->save();
        return event;
    }

    // The send-updates mode of the writes that reached Google for `googleID`.
    std::vector<std::string> sentModes(const std::string& googleID) {
        std::vector<std::string> modes;
        for (const auto& request : google.server().requests())
            if (request.method != "GET" && request.path.find("/events/" + googleID) != std::string::npos)
                modes.push_back(request.queryItem("sendUpdates"));
        return modes;
    }

    // Reduces the pending operation to its kind, so a test can compare it without unpacking the
    // event and dates inside.
    Kind pendingKind() const { return kindOf(model->pendingOp()); }

    std::shared_ptr<Calendar> primary;
    std::shared_ptr<CalendarRepository> shared;
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<MainWindowEventActions> actions;
    std::unique_ptr<EventMoveConfirmations> moves;
    std::unique_ptr<EventDeleteConfirmations> deletes;
    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
    std::vector<QUrl> mails;
};

}  // namespace orvu::test
