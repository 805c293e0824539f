#pragma once

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>

#include "App/Editor/EditorModelFixture.h"
#include "OrvuPersistence/Predicate.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"

namespace orvu::test {

// Inspector controllers over the editor fixture's real store, real
// repository and fake Google, under the manual clock. Store writes "by sync"
// go through a second context of the same container, as the sync worker's do.
class InspectorControllerTest : public EditorModelTest {
protected:
    void TearDown() override {
        controller.reset();
        EditorModelTest::TearDown();
    }

    EventInspectorController::Environment inspectorEnvironment() {
        return {environment(),
                [this](const QString& account) { return displayNames.value(account, account); }};
    }

    // A loaded controller of a stored event.
    std::unique_ptr<EventInspectorController> inspect(const std::shared_ptr<Event>& event) {
        auto made =
            std::make_unique<EventInspectorController>(event, calendarList(), shared, inspectorEnvironment());
        made->prepare(calendarList());
        return made;
    }

    // A loaded controller of a new draft.
    std::unique_ptr<EventInspectorController> draft(Date start, std::optional<Date> end = std::nullopt,
                                                    bool allDay = false) {
        auto made =
            std::make_unique<EventInspectorController>(EventInspectorController::Draft{start, end, allDay},
                                                       calendarList(), shared, inspectorEnvironment());
        made->prepare(calendarList());
        return made;
    }

    // Delivers the store's pending observations (the event loop's work).
    void pump() {
        mainContext->processPendingChanges();
        QCoreApplication::processEvents();
        mainContext->processPendingChanges();
    }

    // A write by sync: another context changes the stored row and stamps it.
    void writeBySync(const QString& eventID, const std::function<void(Event&)>& change) {
        auto event = context().fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == eventID);
        ASSERT_TRUE(event) << eventID.toStdString();
        change(*event);
        context().save();
        pump();
    }

    static EventAttendee guest(const char* email, const char* name = nullptr, const char* answer = nullptr,
                               bool optional = false) {
        return EventAttendee(text(email), std::nullopt,
                             name ? std::optional<QString>(text(name)) : std::nullopt,
                             answer ? std::optional<QString>(text(answer)) : std::nullopt, std::nullopt,
                             optional ? std::optional<bool>(true) : std::nullopt, std::nullopt, std::nullopt);
    }

    // A timed event of "primary" with these guests, stored here and on Google.
    std::shared_ptr<Event> storeMeeting(const char* googleID, QList<EventAttendee> guests = {}) {
        auto init = timed(googleID, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        auto event = storeEvent(init);
        if (!guests.isEmpty()) {
            event->setAttendees(guests);
            mainContext->save();
        }
        return event;
    }

    QMap<QString, QString> displayNames;
    std::unique_ptr<EventInspectorController> controller;
};

}  // namespace orvu::test
