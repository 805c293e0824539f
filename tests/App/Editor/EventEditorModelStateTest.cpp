// The model's observation rule, its save rules and whom Google notifies.

#include "EditorModelFixture.h"
#include "OrvuCore/Store/ReminderPreferences.h"

namespace orvu::test {
namespace {

using Field = EventEditorModel::Field;

// Signals for other fields are skipped, so a setter that touches several fields does not disturb
// the count. The count runs over the whole life of the spy, so later expectations include the
// earlier notices.
int notices(const QSignalSpy& spy, Field field) {
    int count = 0;
    for (const auto& arguments : spy)
        if (arguments.at(0).value<Field>() == field) ++count;
    return count;
}

// Nothing is added to the shared fixture; the class gives these tests a suite name of their own.
class EditorModelState : public EditorModelTest {};

TEST_F(EditorModelState, SettersNotifyOnlyOnRealChangesExceptAttendees) {
    auto model = newModel(warsaw("2026-03-02T10:00:00"));
    QSignalSpy spy(model.get(), &EventEditorModel::changed);

    model->setTitle(text("Review"));
    model->setTitle(text("Review"));
    EXPECT_EQ(notices(spy, Field::title), 1);

    model->setReminderMinutes({30, 10});
    model->setReminderMinutes({30, 10});
    EXPECT_EQ(notices(spy, Field::reminderMinutes), 1) << "an equal list never notifies";
    // Order is part of the comparison, so {10, 30} differs from {30, 10}. The total goes from 1 to
    // 2.
    model->setReminderMinutes({10, 30});
    EXPECT_EQ(notices(spy, Field::reminderMinutes), 2) << "a reordered list notifies once";

    // Guests and the map coordinate below follow another rule than the title: setting an equal
    // value notifies again, so two calls give two notices.
    const QList<EventAttendee> guests{EventAttendee(text("kim@y.example"), {}, {}, {}, {}, {}, {}, {})};
    model->setAttendees(guests);
    model->setAttendees(guests);
    EXPECT_EQ(notices(spy, Field::attendees), 2);
    model->setMapCoordinate(EventEditorMapCoordinate{52.2, 21.0});
    model->setMapCoordinate(EventEditorMapCoordinate{52.2, 21.0});
    EXPECT_EQ(notices(spy, Field::mapCoordinate), 2);

    // Not-a-number compares unequal to itself, so a check by value sees a difference on the second
    // call too.
    model->setPreviousTimedDuration(std::numeric_limits<double>::quiet_NaN());
    model->setPreviousTimedDuration(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(notices(spy, Field::previousTimedDuration), 2) << "not-a-number always counts as a change";
}

TEST_F(EditorModelState, RecurrenceDraftComparesByIdentity) {
    auto model = newModel(warsaw("2026-03-02T10:00:00"));
    QSignalSpy spy(model.get(), &EventEditorModel::changed);
    auto draft = std::make_shared<EventEditorRecurrenceDraft>(*clock);
    // The same pointer is set twice and counts once. A separate object made from the same clock
    // counts as new, because the pointers are compared and not the contents.
    model->setRecurrenceState(draft);
    model->setRecurrenceState(draft);
    EXPECT_EQ(notices(spy, Field::recurrenceState), 1);
    model->setRecurrenceState(std::make_shared<EventEditorRecurrenceDraft>(*clock));
    EXPECT_EQ(notices(spy, Field::recurrenceState), 2) << "a fresh, identical draft notifies";
}

TEST_F(EditorModelState, ConstructionShowsTheProposedTitleOnlyForANewItem) {
    auto fresh = newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, EventEditorEventType::event,
                          text("Lunch"));
    EXPECT_EQ(fresh->title(), text("Lunch"));

    auto init = timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    auto event = storeEvent(init);
    // The guest list is written before the model is built, since the constructor derives
    // showPermissions() from the event it is given.
    event->setAttendeesJSON(text(R"([{"email":"kim@y.example"}])"));
    EventEditorModel stored(event, event->startDate(), std::nullopt, false, EventEditorEventType::event,
                            text("ignored"), calendarList(), shared, environment());
    // The proposed title is dropped for an event that exists, and load() has not been called yet
    // at this point.
    EXPECT_EQ(stored.title(), QString());
    EXPECT_TRUE(stored.showPermissions());
    EXPECT_FALSE(fresh->showPermissions());
}

TEST_F(EditorModelState, SaveIsDisabledByTheRulesInOrder) {
    struct Case {
        const char* title;
        EventEditorEventType type;
        bool workspace;
        bool disabled;
    };
    // Blank means spaces and tabs: a title of "  \t " disables Save, while a lone newline does
    // not. Focus time also needs a workspace domain, and a working location is accepted with an
    // empty title.
    const Case cases[] = {
        {"", EventEditorEventType::event, true, true},
        {"  \t ", EventEditorEventType::event, true, true},
        {"\n", EventEditorEventType::event, true, false},
        {" Review ", EventEditorEventType::event, true, false},
        {"Deep work", EventEditorEventType::focusTime, true, false},
        {"Deep work", EventEditorEventType::focusTime, false, true},
        {"", EventEditorEventType::workingLocation, true, false},
    };
    for (const auto& c : cases) {
        // The map belongs to the fixture and keeps its entries between rows. Without clearing it,
        // the focus time row without a workspace would inherit the domain of the row before it.
        workspaceDomains.clear();
        if (c.workspace) workspaceDomains.insert(text("a@x"), text("x.example"));
        auto model = newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, c.type);
        model->load();
        model->eventTypeDidChange(EventEditorEventType::event, c.type);
        // The title is set last, so neither load() nor the change of type can replace the value
        // under test.
        model->setTitle(text(c.title));
        EXPECT_EQ(model->isSaveDisabled(), c.disabled) << c.title << " workspace " << c.workspace;
    }
}

TEST_F(EditorModelState, ACustomWorkingLocationNeedsALabel) {
    auto model =
        newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, EventEditorEventType::workingLocation);
    model->load();
    model->setWorkingLocationType(EventEditorWorkingLocationType::customLocation);
    // A label of spaces counts as missing, and the real label further down is shown without the
    // spaces around it.
    model->setWorkingLocationCustomLabel(text("  "));
    EXPECT_TRUE(model->isSaveDisabled());
    model->setWorkingLocationCustomLabel(text(" Café "));
    EXPECT_FALSE(model->isSaveDisabled());
    EXPECT_EQ(model->workingLocationTitle(), text("Café"));
}

TEST_F(EditorModelState, SendUpdatesFollowsTheGuestSetUnlessOverridden) {
    auto init = timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    auto event = storeEvent(init);
    event->setAttendeesJSON(text(R"([{"email":"Kim@Y.example"},{"email":"lee@y.example"}])"));
    const EventAttendee ann(text("ann@y.example"), {}, {}, {}, {}, {}, {}, {});

    auto model = modelFor(event);
    EXPECT_EQ(model->sendUpdates(), text("none")) << "untouched";

    auto reordered = model->attendees();
    std::reverse(reordered.begin(), reordered.end());
    // Reversing puts Lee first and Kim at index 1. Kim's address is then given in lower case and
    // with spaces around it, so the comparison has to ignore order, case and padding to still
    // answer "none".
    reordered[1] = EventAttendee(text(" kim@y.example "), {}, {}, {}, {}, {}, {}, {});
    model->setAttendees(reordered);
    EXPECT_EQ(model->sendUpdates(), text("none")) << "reordered, other letter case";

    auto added = model->attendees();
    added.append(ann);
    model->setAttendees(added);
    EXPECT_EQ(model->sendUpdates(), text("all")) << "after an add";
    // Taking Ann out again returns to "none", so the answer comes from comparing with the guests
    // the event was opened with and not from a flag that an edit has set.
    added.removeLast();
    model->setAttendees(added);
    EXPECT_EQ(model->sendUpdates(), text("none")) << "after add then remove";

    // The guest set is unchanged at this point and would give "none", so "all" can come from
    // nothing but the override.
    model->setSendUpdatesOverride(text("all"));
    EXPECT_EQ(model->sendUpdates(), text("all")) << "by override";
}

TEST_F(EditorModelState, AddingAReminderStartsFromTheCalendarDefault) {
    primary->setNotificationMinutesBefore(30);
    auto model = newModel(warsaw("2026-03-02T10:00:00"));
    model->load();
    // The calendar default of 30 is first copied into the event's own list and 10 is added behind
    // it, giving {30, 10}. The list is not sorted, and the event stops using the default.
    model->addReminder(10);
    EXPECT_FALSE(model->useDefaultReminder());
    EXPECT_EQ(model->reminderMinutes(), (QList<int>{30, 10}));

    QSignalSpy spy(model.get(), &EventEditorModel::changed);
    model->addReminder(10);
    EXPECT_EQ(model->reminderMinutes(), (QList<int>{30, 10}));
    // A duplicate must leave every field alone, so the signals are counted without a filter.
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(EditorModelState, StatusCalendarsNeedAWorkspaceDomain) {
    // A domain of spaces counts as no domain.
    workspaceDomains = {{text("a@x"), text("   ")}};
    auto model = newModel(warsaw("2026-03-02T10:00:00"));
    EXPECT_TRUE(model->statusCalendars().isEmpty());
    // The model is neither rebuilt nor reloaded, so the second result shows that the domains are
    // read at the time of the call.
    workspaceDomains = {{text("a@x"), text("x.example")}};
    EXPECT_EQ(model->statusCalendars().size(), 1);
}

}  // namespace
}  // namespace orvu::test
