#pragma once

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/RepositoryTest.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

namespace orvu::test {

using Suggestion = ContactsService::ContactSuggestion;

// Contacts whose answer to a query comes after the delay given for it.
class ScriptedContacts : public ContactsService {
public:
    explicit ScriptedContacts(std::shared_ptr<ManualClock> clock) : m_clock(std::move(clock)) {}
    QMap<QString, std::pair<int, QList<Suggestion>>> answers;

protected:
    QCoro::Task<QList<Suggestion>> lookUp(QString query, std::optional<QString>) override {
        const auto answer = answers.value(query);
        co_await m_clock->sleep(std::chrono::seconds(answer.first));
        co_return answer.second;
    }

private:
    std::shared_ptr<ManualClock> m_clock;
};

// The editor model over the app's real store in a temp dir and a real
// repository that talks to the fake Google, under the manual clock, all in
// Warsaw. a@x is a Workspace account owning "primary" (stored and on the
// fake); events are stored in the shapes a case needs.
class EditorModelTest : public RepositoryTest {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
        RepositoryTest::SetUp();
        clock->setNow(warsaw("2026-03-02T08:00:00"));
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        primary = insertCalendar("primary", "a@x", "Me");
        primary->setIsPrimary(true);
        mainContext->save();
        shared = std::shared_ptr<CalendarRepository>(std::move(repository));
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }
    void TearDown() override {
        settle();
        shared.reset();
        RepositoryTest::TearDown();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // A wall-clock time in Warsaw's winter time ("2026-03-02T10:00:00"); a
    // time given with its own offset ("2026-03-29T09:00:00+02:00") is taken as written.
    static Date warsaw(const char* local) {
        const QString text = QString::fromLatin1(local);
        return *Date::fromIso8601(text.size() > 19 ? text : text + QStringLiteral("+01:00"));
    }

    EventEditorModel::Environment environment() {
        return {clock, m_defaults, [this] { return workspaceDomains; }, &center, {}};
    }

    std::unique_ptr<EventEditorModel> newModel(Date start, std::optional<Date> end = std::nullopt,
                                               bool allDay = false,
                                               EventEditorEventType type = EventEditorEventType::event,
                                               const QString& title = {}) {
        return std::make_unique<EventEditorModel>(nullptr, start, end, allDay, type, title, calendarList(),
                                                  shared, environment());
    }

    std::unique_ptr<EventEditorModel> modelFor(const std::shared_ptr<Event>& event) {
        auto model = std::make_unique<EventEditorModel>(event, event->startDate(), std::nullopt, false,
                                                        EventEditorEventType::event, QString(),
                                                        calendarList(), shared, environment());
        model->load();
        return model;
    }

    QList<std::shared_ptr<Calendar>> calendarList() const {
        QList<std::shared_ptr<Calendar>> list{primary};
        for (const auto& extra : extraCalendars) list.append(extra);
        return list;
    }

    // An event of "primary", stored here and (unless told) on Google.
    std::shared_ptr<Event> storeEvent(Event::Init init, bool onGoogle = true) {
        if (init.id.isEmpty()) init.id = Event::compoundID("primary", *init.googleEventID);
        init.calendarID = "primary";
        if (init.title.isEmpty()) init.title = QStringLiteral("Review");
        if (!init.eventType) init.eventType = QStringLiteral("default");
        if (onGoogle) {
            nlohmann::ordered_json body = {{"id", init.googleEventID->toStdString()},
                                           {"summary", init.title.toStdString()},
                                           {"eventType", init.eventType->toStdString()},
                                           {"start", {{"dateTime", FakeGoogle::rfc3339(init.startDate)}}},
                                           {"end", {{"dateTime", FakeGoogle::rfc3339(init.endDate)}}}};
            if (init.recurrenceRule) body["recurrence"] = {init.recurrenceRule->toStdString()};
            if (init.recurringEventID) body["recurringEventId"] = init.recurringEventID->toStdString();
            calendars.putEvent("primary", body);
        }
        auto event = std::make_shared<Event>(init);
        event->setCalendar(primary);
        mainContext->insert(event);
        mainContext->save();
        return event;
    }

    // A weekly series "s1" from Monday 2 March 10:00 to 11:00 (its master
    // stored here and on Google) and its occurrence of 9 March, stored here.
    std::shared_ptr<Event> storeWeeklyOccurrence() {
        auto master = timed("s1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        master.recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY");
        storeEvent(master);
        auto occurrence = timed("s1_a", warsaw("2026-03-09T10:00:00"), warsaw("2026-03-09T11:00:00"));
        occurrence.recurringEventID = QStringLiteral("s1");
        return storeEvent(occurrence, false);
    }

    static Event::Init timed(const char* googleID, Date start, Date end) {
        Event::Init init;
        init.googleEventID = QString::fromLatin1(googleID);
        init.startDate = start;
        init.endDate = end;
        init.timeZone = QStringLiteral("Europe/Warsaw");
        return init;
    }

    // The pending rows of one kind ("create", "update").
    std::vector<std::shared_ptr<PendingSyncMutation>> pendingRows(const char* kind) {
        std::vector<std::shared_ptr<PendingSyncMutation>> rows;
        for (const auto& row : mainContext->fetch<PendingSyncMutation>())
            if (row->operation() == QString::fromLatin1(kind)) rows.push_back(row);
        return rows;
    }

    std::vector<std::shared_ptr<Event>> storedEvents() { return mainContext->fetch<Event>(); }

    // The event as a fresh context reads it from disk.
    std::shared_ptr<Event> onDisk(const QString& eventID) {
        ModelContext reader(m_container);
        return reader.fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == eventID);
    }

    void settle() {
        if (!shared) return;
        SyncDriver driver(clock, transport, shared->syncActor());
        driver.settle([&] { return shared->backgroundWritesInFlight() == 0; });
    }

    // Runs events, moving the clock while the work is quiet, until the model's
    // series load has ended.
    void settleSeriesLoad(const EventEditorModel& model) {
        SyncDriver driver(clock, transport, shared->syncActor());
        driver.settle([&] { return !model.isResolvingRecurringMaster(); });
    }

    // The send-updates values of the writes that reached Google for `googleID`.
    std::vector<std::string> sentModes(const std::string& googleID) {
        std::vector<std::string> modes;
        for (const auto& request : google.server().requests())
            if (request.method != "GET" && request.path.find("/events") != std::string::npos &&
                (googleID.empty() || request.path.find(googleID) != std::string::npos))
                modes.push_back(request.queryItem("sendUpdates"));
        return modes;
    }

    // The bodies of the PATCHes Google received for the event `googleID` of
    // "primary", once the background work has settled.
    std::vector<nlohmann::ordered_json> patchBodies(const std::string& googleID) {
        settle();
        std::vector<nlohmann::ordered_json> bodies;
        for (const auto& request :
             google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/" + googleID))
            bodies.push_back(nlohmann::ordered_json::parse(request.body));
        return bodies;
    }

    std::shared_ptr<Calendar> primary;
    QList<std::shared_ptr<Calendar>> extraCalendars;
    QMap<QString, QString> workspaceDomains{{QStringLiteral("a@x"), QStringLiteral("x.example")}};
    std::shared_ptr<CalendarRepository> shared;
    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
};

// A section widget of the editor over a model the test makes; the section
// goes before the model, and children are found by object name.
template <typename Section>
class EditorSectionTest : public EditorModelTest {
protected:
    void TearDown() override {
        section.reset();
        model.reset();
        EditorModelTest::TearDown();
    }

    template <typename T = QWidget>
    T* child(const QString& name) const {
        return section->template findChild<T*>(name);
    }
    template <typename T = QWidget>
    T* child(const char* name) const {
        return child<T>(QString::fromLatin1(name));
    }

    std::unique_ptr<EventEditorModel> model;
    std::unique_ptr<Section> section;
};

inline QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

}  // namespace orvu::test
