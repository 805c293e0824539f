#pragma once

#include <QtCore/QHash>
#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Services/ExternalLinks.h"

class QWidget;

namespace orvu {

class AuthenticationService;
class Calendar;
class CalendarRepository;
class Clock;
class ContactsService;
class DirectoryRoomCache;
class Event;
class EventActionHandler;
class EventInspectorController;
class InspectorFormState;
class ModelContext;
class PopoverHost;
class SyncManager;
class UserDefaults;
struct AttendeePhotoSources;

// Every section the event inspector form can show, in no particular order
// (the form orders them per kind of item). A section without a maker is an
// empty slot that stays hidden.
enum class InspectorSectionID {
    title,            // the title row (a field, or the read-only title)
    draftHeader,      // a new event's smart-input hint and "Type" row
    focusBlockTask,   // the focus block's task row: an empty slot for now
    taskFields,       // due date, list and notes of a new event turned into a task
    attendance,       // "Going?"
    dateTime,         // date, time, zones and the repeat rows
    guests,           // "Guests", with rooms and permissions
    location,         // "Location & Video"
    description,      // "Notes"
    calendar,         // "Calendar": calendar, show-as, routine, visibility, "Open in editor…"
    alerts,           // "Alerts"
    autoDecline,      // focus time and out of office
    workingLocation,  // a working-location event's place
    deleteFooter,     // "Delete Event…"
};

inline size_t qHash(InspectorSectionID id, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(id), seed);
}
// "title", "dateTime", ... for object names and test messages.
QString inspectorSectionName(InspectorSectionID id);

// What a section of the event inspector reads and calls. The form fills it
// once, before making the sections; every pointer outlives the form (the
// controller and form state belong to the inspector view; the services to
// the window). An empty member is a service the application does not have
// here: the section offers less.
struct InspectorSectionEnvironment {
    EventInspectorController* controller = nullptr;
    InspectorFormState* form = nullptr;
    // The theme the form starts in, so that its sections are made in it.
    std::optional<AppTheme> theme;

    // All calendars of all accounts, read when a section needs them.
    std::function<QList<std::shared_ptr<Calendar>>()> calendars;
    CalendarRepository* repository = nullptr;
    ModelContext* modelContext = nullptr;
    EventActionHandler* actions = nullptr;
    SyncManager* syncManager = nullptr;
    AuthenticationService* authentication = nullptr;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<ContactsService> contacts;
    std::shared_ptr<DirectoryRoomCache> rooms;
    std::shared_ptr<AttendeePhotoSources> photos;
    // Where the form's popovers (time picker, availability, place card) open.
    std::function<PopoverHost*()> popoverHost;

    // Links leave only through this opener (openExternalLink's checks).
    LinkOpener openExternalLink;
    // Opens Orvu's own settings on a tab's raw value (the "Open Settings"
    // of an explanation).
    std::function<void(const QString& tab)> openSettings;

    // The inspector's callbacks.
    std::function<void()> onClose;
    std::function<void()> onDelete;
    std::function<void()> onOpenInEditor;

    // The account the inspected item belongs to: the shown calendar's
    // account, else the first signed-in account, else "".
    std::function<QString()> accountEmail;

    // Room for what other sections need beyond the above: a section family
    // keeps a small struct of its own here (looked up with std::any_cast).
    QHash<QString, std::any> extensions;
};

// Makes one section as a child of `parent`: the whole section (an
// InspectorSection with its title and accessory, or bare rows for the
// untitled ones). Called once per form; the section connects to the
// controller's and the form state's signals itself and refreshes only what
// changed. Returning null leaves the slot empty.
//
// The form puts each section in a slot of its own and shows or hides the
// slot by the kind of item and the rules of the shells (Guests hidden when
// the item cannot be edited and has no guests; Location & Video when it
// cannot be edited and has neither place nor video; Notes when it cannot be
// edited and has no description; auto-decline disabled when it cannot be
// edited). Inside its slot a section may still hide itself ("Going?" for
// anything but an invitation).
using InspectorSectionMaker =
    std::function<QWidget*(InspectorSectionEnvironment& environment, QWidget* parent)>;
using InspectorSectionMakers = QHash<InspectorSectionID, InspectorSectionMaker>;

// The "Open in editor…" button of the Calendar section: bordered and small,
// its label filling the button; a click calls the environment's
// `onOpenInEditor`. Object name "openInEditorButton".
QWidget* makeOpenInEditorButton(InspectorSectionEnvironment& environment, QWidget* parent);
QString openInEditorLabel();

}  // namespace orvu
