/*
 * Checks, with no widget or model, how a set of flags becomes the ordered list of sheet sections
 * and which of them are enabled. The one test fills the inputs for each kind and state, describe
 * flattens the resulting list into a line of names, and the line is compared with the expected
 * one, so order, presence and enabling are checked together. Inputs left at their defaults mean a
 * plain new event.
 */
#include <gtest/gtest.h>

#include "orvu_Calendar/Editor/EditorSectionList.h"

namespace orvu {
namespace {

using S = EditorSectionID;
using Type = EventEditorEventType;

// Keeps the list's order and marks only disabled entries: people disabled followed by calendar
// enabled reads "people(off) calendar".
QString describe(const QList<EditorSectionEntry>& list) {
    QStringList parts;
    for (const auto& entry : list)
        parts << editorSectionName(entry.id) + (entry.enabled ? QString() : QStringLiteral("(off)"));
    return parts.join(QLatin1Char(' '));
}

TEST(EditorSectionList, OrdersFollowKindAndState) {
    // Kind flags as the model reports them for each case.
    EditorSectionInputs newEvent;
    EditorSectionInputs withGuest = newEvent;
    withGuest.hasAttendees = true;
    EditorSectionInputs task;
    task.selectedEventType = Type::task;
    EditorSectionInputs existingTaskType;  // a stored event never shows task sections
    existingTaskType.hasEvent = true;
    existingTaskType.selectedEventType = Type::task;
    existingTaskType.showEventOptions = true;
    // A Gmail event keeps people, calendar, visibility and notification enabled and turns off the
    // rest. It gets no guest permissions although it has guests.
    EditorSectionInputs gmail;
    gmail.hasEvent = true;
    gmail.isFromGmail = true;
    gmail.hasAttendees = true;
    gmail.showEventOptions = true;
    EditorSectionInputs birthday;
    birthday.isBirthday = true;
    birthday.selectedEventType = Type::birthday;
    EditorSectionInputs focus;
    focus.isFocusTime = true;
    // Opening the options replaces the options row with the sections behind it, here calendar and
    // statusVisibility.
    EditorSectionInputs focusOpen = focus;
    focusOpen.showEventOptions = true;
    EditorSectionInputs outOfOffice;
    outOfOffice.isOutOfOffice = true;
    EditorSectionInputs workingLocation;
    workingLocation.isWorkingLocation = true;
    workingLocation.isFocusTime = true;  // the first matching kind wins
    // While the master loads, the sections stay in their places and are all disabled.
    EditorSectionInputs loading;
    loading.hasEvent = true;
    loading.showEventOptions = true;
    loading.isResolvingRecurringMaster = true;
    // A task picked for a new item wins over the kind flags.
    EditorSectionInputs newTaskWithGuests = withGuest;
    newTaskWithGuests.selectedEventType = Type::task;

    struct Case {
        const char* name;
        EditorSectionInputs inputs;
        const char* expected;
    };
    // Long expected lines are split into adjacent literals that the compiler joins, so the space
    // at the end of a part is needed to keep two names apart.
    const Case cases[] = {
        {"new event", newEvent,
         "regularDateTime people videoConferencing location description regularOptionsRow"},
        {"one guest", withGuest,
         "regularDateTime people guestPermissions videoConferencing location description regularOptionsRow"},
        {"task", task, "taskDue taskDetails taskList"},
        {"task with guests", newTaskWithGuests, "taskDue taskDetails taskList"},
        {"stored event, task type", existingTaskType,
         "regularDateTime people videoConferencing location description calendar statusAndVisibility "
         "notification"},
        {"gmail with guests", gmail,
         "regularDateTime(off) people videoConferencing(off) location(off) description(off) calendar "
         "statusAndVisibility notification"},
        {"birthday", birthday, "regularDateTime calendar"},
        {"focus time", focus, "statusDateTime focusTimeAutoDecline focusTimeOptionsRow"},
        {"focus time, options open", focusOpen,
         "statusDateTime focusTimeAutoDecline calendar statusVisibility"},
        {"out of office", outOfOffice, "statusDateTime outOfOfficeAutoDecline calendar statusVisibility"},
        {"working location", workingLocation, "workingLocationDateTime workingLocationPlace calendar"},
        {"series loading", loading,
         "regularDateTime(off) people(off) videoConferencing(off) location(off) description(off) "
         "calendar(off) "
         "statusAndVisibility(off) notification(off)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(editorSectionList(c.inputs)), QString::fromLatin1(c.expected)) << c.name;
}

}  // namespace
}  // namespace orvu
