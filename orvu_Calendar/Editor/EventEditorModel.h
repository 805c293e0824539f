#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Editor/EventEditorConferenceOption.h"
#include "OrvuUI/Editor/EventEditorEventType.h"
#include "OrvuUI/Editor/EventEditorRegularEventState.h"
#include "OrvuUI/Editor/EventEditorWorkingLocationType.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Editor/EventEditorFields.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputUndoSnapshot.h"
#include "orvu_Calendar/Editor/SmartInputPatch.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsEngine.h"
#include "orvu_Calendar/QuickAdd/QuickAddService.h"

namespace orvu {

namespace quickAddCalendarFacts {
class HistoryCache;
}

class Calendar;
class CalendarRepository;
class Clock;
class DateDetector;
class DirectoryRoom;
class DirectoryRoomCache;
class Event;
class ModelContext;
class EventEditorRecurrenceDraft;
class LocalContactsProvider;
class LocationAccess;
class PlaceSearch;
class TravelTimeService;
class NotificationCenter;
class NotificationService;
class TaskList;
class UserDefaults;
struct EventSnapshot;

// A geocoded position of the editor's location text.
struct EventEditorMapCoordinate {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const EventEditorMapCoordinate&) const = default;
};

// The working copy behind every place that edits one event: the editor sheet,
// the inspector and the menu-bar quick add. It loads its fields from a stored
// event or from the proposal of a new item (load()), judges them (the kind
// flags, the calendars, isSaveDisabled(), sendUpdates()), reshapes dates per
// kind, and saves through the repository in the scope the user chose: one
// write per save (createEvent or updateEvent), a whole-series save first
// loading the series master in the background. A save of a stored event
// writes only the fields that differ from the values the model loaded or
// last stored (savedFields()), so a change the store took meanwhile (a
// sync's new place or guest) stays in every field the user left alone.
//
// Observation: every field below is read by its getter and written by its
// setter; a setter emits `changed(field)` only when the value differs (lists
// element by element, the recurrence draft by identity). `attendees` and
// `mapCoordinate` emit on every write. The model's own operations write
// through the same setters, so a view refreshes whenever an input changes.
//
// Threading: main thread only. Background work (series loads) runs as
// coroutines on the main thread that hold the model through a QPointer and a
// CancellationToken, and write nothing once either is gone or cancelled.
//
//   EventEditorModel model(event, event->startDate(), std::nullopt, false,
//                          EventEditorEventType::event, {}, calendars, repository, environment);
//   model.load();
//   model.setTitle("Review");
//   model.save();   // updateEvent(event, "none", snapshot, calendar); didFinish()
class EventEditorModel : public QObject, public QuickAddFactsHost {
    Q_OBJECT

public:
    enum class Field {
        isSavingTask,
        didFinish,
        selectedEventType,
        taskHasDue,
        taskDue,
        taskTime,
        taskMinutes,
        taskNotes,
        taskListID,
        regularEventState,
        title,
        isAllDay,
        startDate,
        endDate,
        selectedStartTimeZoneID,
        selectedEndTimeZoneID,
        selectedTimeZoneID,
        selectedCalendarID,
        location,
        notes,
        attendeeEmail,
        attendees,
        initialAttendeeEmails,
        conferenceOption,
        originalConferenceOption,
        manualConferenceLink,
        useDefaultReminder,
        transparency,
        visibility,
        focusTimeAutoDeclineMode,
        focusTimeDeclineMessage,
        focusTimeDoNotDisturb,
        outOfOfficeAutoDeclineMode,
        outOfOfficeDeclineMessage,
        outOfOfficeUsesTime,
        automaticallyAppliedTitle,
        workingLocationType,
        workingLocationCustomLabel,
        workingLocationOfficeLabel,
        workingLocationOfficeBuildingID,
        workingLocationOfficeFloorID,
        workingLocationOfficeFloorSectionID,
        workingLocationOfficeDeskID,
        selectedStatusCalendarID,
        reminderMinutes,
        recurrenceState,
        guestsCanInviteOthers,
        guestsCanModify,
        guestsCanSeeOtherGuests,
        showPermissions,
        previousStartDate,
        previousTimedStartDate,
        previousTimedDuration,
        mapCoordinate,
        isGeocodingLocation,
        showConferenceScopeDialog,
        showRecurringMasterError,
        recurringMasterErrorMessage,
        isResolvingRecurringMaster,
        taskSaveErrorMessage,
        contactSuggestions,
        roomSuggestions,
        contactSources,
        smartInputCanApply,
        smartInputAppliedFields,
        smartInputUndoSnapshot,
        smartInputRawPhrase,
        smartInputAutoTitle,
        smartInputGuestMessage,
        smartInputIsResolvingGuests,
        // The identifiers of `calendars` changed.
        calendars,
    };
    Q_ENUM(Field)

    enum class CommitScope { thisEvent, allEvents };

    // What the model reads besides its arguments. `workspaceDomains` gives the
    // Google Workspace domain per account e-mail (the signed-in accounts'
    // registry); absent means no account is a Workspace account.
    // Looks an address up on a map; none when nothing is found.
    using Geocoder = std::function<QCoro::Task<std::optional<EventEditorMapCoordinate>>(QString address)>;
    using ContactSources = QMap<QString, std::set<ContactsService::ContactSource>>;

    // `contacts` and `rooms` answer the guest field (none: no suggestions);
    // `geocode` places the location on the map (none: no map preview).
    // `notificationCenter` hears "orvu.tasksDidChange" (the default centre
    // when absent); `showTaskTimeExplainerOnce` runs after a task got a time.
    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        std::function<QMap<QString, QString>()> workspaceDomains;
        NotificationCenter* notificationCenter = nullptr;
        std::function<void()> showTaskTimeExplainerOnce;
        std::shared_ptr<ContactsService> contacts;
        // The chosen address book, for the owner's first name in typed
        // sentences; none: the name comes from the account's address.
        std::shared_ptr<LocalContactsProvider> localContacts;
        std::shared_ptr<DirectoryRoomCache> rooms;
        // The store fetched rooms are written to (the window's main context);
        // none: the room directory is not fetched.
        std::shared_ptr<ModelContext> roomDirectoryContext;
        Geocoder geocode;
        // Reads typed sentences; none: the sentence parser.
        QuickAddService::Parser sentenceParser;
        // Plan a saved event's travel alert again (either absent: never).
        std::shared_ptr<NotificationService> notifications;
        std::shared_ptr<LocationAccess> location;
        // The map search a typed sentence's place is looked for in (none:
        // no place is looked for) and the travel-time service whose position
        // centres it (none: no position).
        std::shared_ptr<PlaceSearch> placeSearch;
        std::shared_ptr<TravelTimeService> travelTime;
        // The recent events typed sentences suggest a calendar from, kept
        // between editors of one store (it reads them again after any event
        // change); none: each editor reads its own.
        std::shared_ptr<quickAddCalendarFacts::HistoryCache> smartInputHistory;
    };

    // The calendar slot a task draft takes.
    struct TaskSlot {
        Date start;
        Date end;
        bool isAllDay = false;
        bool operator==(const TaskSlot&) const = default;
    };

    static constexpr double kRegularDurationFloorSeconds = 3600;
    static constexpr double kStatusDurationFloorSeconds = 900;

    EventEditorModel(std::shared_ptr<Event> event, Date defaultDate, std::optional<Date> defaultEndDate,
                     bool defaultIsAllDay, EventEditorEventType initialEventType, QString initialTitle,
                     QList<std::shared_ptr<Calendar>> calendars,
                     std::shared_ptr<CalendarRepository> repository, Environment environment,
                     QObject* parent = nullptr);
    ~EventEditorModel() override;

    // ---- Plain state ----
    const std::shared_ptr<Event>& event() const { return m_event; }
    Date defaultDate() const { return m_defaultDate; }
    const std::optional<Date>& defaultEndDate() const { return m_defaultEndDate; }
    bool defaultIsAllDay() const { return m_defaultIsAllDay; }
    EventEditorEventType initialEventType() const { return m_initialEventType; }
    const QString& initialTitle() const { return m_initialTitle; }
    const std::shared_ptr<CalendarRepository>& repository() const { return m_repository; }
    const QList<std::shared_ptr<Calendar>>& calendars() const { return m_calendars; }
    // Notifies `calendars` when the list's identifiers change.
    void setCalendars(QList<std::shared_ptr<Calendar>> calendars);
    // The calendar list changed while the editor is open: the default
    // calendar (and the only status calendar) again, while none is chosen.
    void calendarsDidChange();
    bool finishesOnSave() const { return m_finishesOnSave; }
    void setFinishesOnSave(bool value) { m_finishesOnSave = value; }
    // Awaited after a task save (the sheet asks the sync manager for a cycle).
    void setPerformTaskSync(std::function<QCoro::Task<void>()> action) {
        m_performTaskSync = std::move(action);
    }
    // Called with the new task item's identifier (the inspector).
    void setOnTaskCreated(std::function<void(const QString&)> action) { m_onTaskCreated = std::move(action); }
    const std::optional<QString>& sendUpdatesOverride() const { return m_sendUpdatesOverride; }
    void setSendUpdatesOverride(std::optional<QString> value) { m_sendUpdatesOverride = std::move(value); }

    // ---- Observed fields ----
    // clang-format off
#define ORVU_EDITOR_FIELD(Type, name, setter)                              \
    const Type& name() const { return m_##name; }                          \
    void setter(const Type& value) { assign(m_##name, value, Field::name); }
    // clang-format on
    ORVU_EDITOR_FIELD(bool, isSavingTask, setIsSavingTask)
    ORVU_EDITOR_FIELD(bool, didFinish, setDidFinish)
    ORVU_EDITOR_FIELD(EventEditorEventType, selectedEventType, setSelectedEventType)
    ORVU_EDITOR_FIELD(bool, taskHasDue, setTaskHasDue)
    ORVU_EDITOR_FIELD(Date, taskDue, setTaskDue)
    ORVU_EDITOR_FIELD(std::optional<Date>, taskTime, setTaskTime)
    ORVU_EDITOR_FIELD(qint64, taskMinutes, setTaskMinutes)
    ORVU_EDITOR_FIELD(QString, taskNotes, setTaskNotes)
    ORVU_EDITOR_FIELD(QString, taskListID, setTaskListID)
    ORVU_EDITOR_FIELD(std::optional<EventEditorRegularEventState>, regularEventState, setRegularEventState)
    ORVU_EDITOR_FIELD(QString, title, setTitle)
    // The clock preference ("timeFormat") the form's times are shown in;
    // system without settings.
    TimeDisplayMode timeDisplayMode() const {
        return m_environment.defaults ? TimeDisplayModes::current(*m_environment.defaults)
                                      : TimeDisplayMode::system;
    }
    ORVU_EDITOR_FIELD(bool, isAllDay, setIsAllDay)
    ORVU_EDITOR_FIELD(Date, startDate, setStartDate)
    ORVU_EDITOR_FIELD(Date, endDate, setEndDate)
    ORVU_EDITOR_FIELD(QString, selectedStartTimeZoneID, setSelectedStartTimeZoneID)
    ORVU_EDITOR_FIELD(QString, selectedEndTimeZoneID, setSelectedEndTimeZoneID)
    ORVU_EDITOR_FIELD(QString, selectedTimeZoneID, setSelectedTimeZoneID)
    ORVU_EDITOR_FIELD(QString, selectedCalendarID, setSelectedCalendarID)
    ORVU_EDITOR_FIELD(QString, location, setLocation)
    ORVU_EDITOR_FIELD(QString, notes, setNotes)
    ORVU_EDITOR_FIELD(QString, attendeeEmail, setAttendeeEmail)
    ORVU_EDITOR_FIELD(QSet<QString>, initialAttendeeEmails, setInitialAttendeeEmails)
    ORVU_EDITOR_FIELD(EventEditorConferenceOption, conferenceOption, setConferenceOption)
    ORVU_EDITOR_FIELD(EventEditorConferenceOption, originalConferenceOption, setOriginalConferenceOption)
    ORVU_EDITOR_FIELD(QString, manualConferenceLink, setManualConferenceLink)
    ORVU_EDITOR_FIELD(bool, useDefaultReminder, setUseDefaultReminder)
    ORVU_EDITOR_FIELD(QString, transparency, setTransparency)
    ORVU_EDITOR_FIELD(QString, visibility, setVisibility)
    ORVU_EDITOR_FIELD(QString, focusTimeAutoDeclineMode, setFocusTimeAutoDeclineMode)
    ORVU_EDITOR_FIELD(QString, focusTimeDeclineMessage, setFocusTimeDeclineMessage)
    ORVU_EDITOR_FIELD(bool, focusTimeDoNotDisturb, setFocusTimeDoNotDisturb)
    ORVU_EDITOR_FIELD(QString, outOfOfficeAutoDeclineMode, setOutOfOfficeAutoDeclineMode)
    ORVU_EDITOR_FIELD(QString, outOfOfficeDeclineMessage, setOutOfOfficeDeclineMessage)
    ORVU_EDITOR_FIELD(bool, outOfOfficeUsesTime, setOutOfOfficeUsesTime)
    ORVU_EDITOR_FIELD(std::optional<QString>, automaticallyAppliedTitle, setAutomaticallyAppliedTitle)
    ORVU_EDITOR_FIELD(EventEditorWorkingLocationType, workingLocationType, setWorkingLocationType)
    ORVU_EDITOR_FIELD(QString, workingLocationCustomLabel, setWorkingLocationCustomLabel)
    ORVU_EDITOR_FIELD(QString, workingLocationOfficeLabel, setWorkingLocationOfficeLabel)
    ORVU_EDITOR_FIELD(std::optional<QString>, workingLocationOfficeBuildingID,
                      setWorkingLocationOfficeBuildingID)
    ORVU_EDITOR_FIELD(std::optional<QString>, workingLocationOfficeFloorID, setWorkingLocationOfficeFloorID)
    ORVU_EDITOR_FIELD(std::optional<QString>, workingLocationOfficeFloorSectionID,
                      setWorkingLocationOfficeFloorSectionID)
    ORVU_EDITOR_FIELD(std::optional<QString>, workingLocationOfficeDeskID, setWorkingLocationOfficeDeskID)
    ORVU_EDITOR_FIELD(QString, selectedStatusCalendarID, setSelectedStatusCalendarID)
    ORVU_EDITOR_FIELD(QList<int>, reminderMinutes, setReminderMinutes)
    ORVU_EDITOR_FIELD(std::optional<bool>, guestsCanInviteOthers, setGuestsCanInviteOthers)
    ORVU_EDITOR_FIELD(std::optional<bool>, guestsCanModify, setGuestsCanModify)
    ORVU_EDITOR_FIELD(std::optional<bool>, guestsCanSeeOtherGuests, setGuestsCanSeeOtherGuests)
    ORVU_EDITOR_FIELD(bool, showPermissions, setShowPermissions)
    ORVU_EDITOR_FIELD(Date, previousStartDate, setPreviousStartDate)
    ORVU_EDITOR_FIELD(std::optional<Date>, previousTimedStartDate, setPreviousTimedStartDate)
    ORVU_EDITOR_FIELD(double, previousTimedDuration, setPreviousTimedDuration)
    ORVU_EDITOR_FIELD(bool, isGeocodingLocation, setIsGeocodingLocation)
    ORVU_EDITOR_FIELD(bool, showConferenceScopeDialog, setShowConferenceScopeDialog)
    ORVU_EDITOR_FIELD(bool, showRecurringMasterError, setShowRecurringMasterError)
    ORVU_EDITOR_FIELD(QString, recurringMasterErrorMessage, setRecurringMasterErrorMessage)
    ORVU_EDITOR_FIELD(bool, isResolvingRecurringMaster, setIsResolvingRecurringMaster)
    // Why the last task save failed; empty otherwise.
    ORVU_EDITOR_FIELD(QString, taskSaveErrorMessage, setTaskSaveErrorMessage)
    ORVU_EDITOR_FIELD(QList<ContactsService::ContactSuggestion>, contactSuggestions, setContactSuggestions)
    ORVU_EDITOR_FIELD(QList<std::shared_ptr<DirectoryRoom>>, roomSuggestions, setRoomSuggestions)
    // Where each picked guest came from, by lower-cased address.
    ORVU_EDITOR_FIELD(ContactSources, contactSources, setContactSources)
    ORVU_EDITOR_FIELD(bool, smartInputCanApply, setSmartInputCanApply)
    ORVU_EDITOR_FIELD(QList<EventEditorSmartInputPatch::Field>, smartInputAppliedFields,
                      setSmartInputAppliedFields)
    ORVU_EDITOR_FIELD(std::optional<QString>, smartInputRawPhrase, setSmartInputRawPhrase)
    ORVU_EDITOR_FIELD(std::optional<QString>, smartInputAutoTitle, setSmartInputAutoTitle)
    ORVU_EDITOR_FIELD(std::optional<QString>, smartInputGuestMessage, setSmartInputGuestMessage)
    ORVU_EDITOR_FIELD(bool, smartInputIsResolvingGuests, setSmartInputIsResolvingGuests)
#undef ORVU_EDITOR_FIELD

    // Every write notifies, equal or not.
    const QList<EventAttendee>& attendees() const {
        return m_attendees;
    }
    void setAttendees(QList<EventAttendee> value);
    const std::optional<EventEditorMapCoordinate>& mapCoordinate() const {
        return m_mapCoordinate;
    }
    void setMapCoordinate(std::optional<EventEditorMapCoordinate> value);

    // Present exactly while a sentence is applied; every write notifies.
    const std::optional<EventEditorSmartInputUndoSnapshot>& smartInputUndoSnapshot() const {
        return m_smartInputUndoSnapshot;
    }
    void setSmartInputUndoSnapshot(std::optional<EventEditorSmartInputUndoSnapshot> snapshot);

    // The repeat rule being edited; one draft for the model's life unless
    // replaced. Replacing it by another object notifies, even an identical one.
    EventEditorRecurrenceDraft& recurrenceState() const {
        return *m_recurrenceState;
    }
    void setRecurrenceState(std::shared_ptr<EventEditorRecurrenceDraft> draft);

    // ---- Loading (EventEditorModelLoad.cpp) ----

    // Fills every field from the edited event, or from the proposal and the
    // preferences for a new item. Meant to run once, before the fields show.
    void load();
    // The editable values now, and as they were loaded or last stored.
    EventEditorFields fields() const;
    const EventEditorFields& savedFields() const {
        return m_savedFields;
    }
    // The identifier when it names a zone the system knows, else the current zone's.
    static QString validTimeZoneID(const std::optional<QString>& identifier);
    // The edited event's stored guests, decoded again only when their text changed.
    const QList<EventAttendee>& storedGuests();
    // For a new event the calendar "defaultCalendarID" names (when editable and
    // shown), else the first shown editable one; for a stored status event its
    // status calendar. Does nothing when a choice is already made.
    void applyDefaultCalendar();

    // ---- Rules and derived state (EventEditorModel.cpp) ----

    bool isBirthday() const;
    bool isFocusTime() const;
    bool isOutOfOffice() const;
    bool isWorkingLocation() const;
    QList<std::shared_ptr<Calendar>> editableCalendars() const;
    // Primary, editable calendars of Workspace accounts.
    QList<std::shared_ptr<Calendar>> statusCalendars() const;
    std::shared_ptr<Calendar> primaryCalendarForSelectedAccount() const;
    bool usesSingleTimeZone() const;
    QString defaultStatusTitle() const;
    QString workingLocationTitle() const;
    bool isStatusSelectionValid() const;
    bool isSaveDisabled() const;
    std::optional<QString> trimmedOfficeLabel() const;
    // What Google is told to mail the guests: the override when set; else
    // "all" when the guest list changed since it was loaded or saved, or when
    // the user answered "Notify guests?" with yes (guestNotificationAnswer(),
    // asked for a change they see); else "none".
    QString sendUpdates() const;
    bool focusTimeAutoDeclineEnabled() const;
    bool outOfOfficeAutoDeclineEnabled() const;
    // Writing true chooses the kind's declining mode, false "declineNone".
    bool focusTimeDeclinesMeetings() const {
        return focusTimeAutoDeclineEnabled();
    }
    void setFocusTimeDeclinesMeetings(bool declines);
    bool outOfOfficeDeclinesMeetings() const {
        return outOfOfficeAutoDeclineEnabled();
    }
    void setOutOfOfficeDeclinesMeetings(bool declines);

    void moveStartDate(const QString& fromTimeZone, const QString& toTimeZone);
    // Switches from the calendar's defaults to an explicit list first, then
    // appends the minutes and keeps the normalised list.
    void addReminder(qint64 minutes);

    // ---- Dates and all-day (EventEditorModelDates.cpp) ----

    // The current calendar in the zone `selectedTimeZoneID` names, when known.
    GregorianCalendar editorCalendar() const;
    bool spansWholeDays(Date from, Date to) const;
    void allDayDidChange(bool from, bool to);
    void snapDatesToAllDay();
    // The calendar whole days are counted in, the one the save writes them
    // in: the system calendar for an all-day event (its dates carry no
    // zone), the event's zone for whole days of a timed kind (out of office).
    // Day pickers read and write days in it.
    GregorianCalendar wholeDayCalendar() const;
    // The inclusive last day of the whole-day range, and setting it (never
    // before the start's day), both in wholeDayCalendar().
    Date displayedAllDayEndDate() const;
    void setAllDayEndDay(Date day);
    // The start of the day `day` falls on, and the end as many days later as
    // the range covers (at least one), both starts of days.
    void moveAllDayStart(Date day);
    // Where the end goes when the start moves to `start`, from the range as
    // of the last start change (previousStartDate to endDate): an all-day
    // range keeps its count of calendar days (a clock change inside it
    // neither adds nor drops a day), a timed one its length. None for an
    // empty or reversed range, whose end stays.
    std::optional<Date> endKeepingLength(Date start) const;
    void normalizeDatesForSave();
    void setTimedRange(Date start, Date end);

    // ---- Per-kind schedules and the kind switch (EventEditorModelKinds.cpp) ----

    void applyAutomaticTitle(const QString& title);
    void clearAutomaticTitle();
    void applyFocusTimeSchedule(bool restoringRegularTime);
    void applyOutOfOfficeWholeDays();
    void applyOutOfOfficeWorkingHours();
    void normalizeOutOfOfficeDatesForSave();
    void applyBirthdaySchedule();
    void applyWorkingLocationTimedSchedule();
    void applyWorkingLocationDefaults();
    void ensureStatusCalendarSelection();
    void normalizeWorkingLocationDatesForSave();
    void stashRegularEventState();
    void restoreRegularEventState();
    // A new item's kind changed in the kind picker.
    void eventTypeDidChange(EventEditorEventType from, EventEditorEventType to);
    // Stops the series load; a running one ends without writing.
    void cancelBackgroundWork();
    // After a regular save: with location access always granted and a
    // non-blank place, has the notification service plan the event's travel
    // alert again. Never cancelled; touches the model only before it waits.
    QCoro::Task<void> refreshTravelAlertAfterSave(std::shared_ptr<Event> event);

    // ---- Guests, rooms and the map preview (EventEditorModelGuests.cpp) ----

    // A stored regular event with guests other than the user (rooms are no
    // guests) whose title, times, all-day, place, conference or description
    // differ from the stored ones: a change its guests see.
    bool changesWhatGuestsSee() const;
    // Whether to ask "Notify guests?" before a save: a change guests see,
    // with the guest list unchanged (a changed list always notifies), and
    // neither an answer nor an override yet.
    bool needsGuestNotificationAnswer() const;
    // The user's answer to "Notify guests?" (none: not asked); kept while
    // the editor is open.
    const std::optional<bool>& guestNotificationAnswer() const {
        return m_guestNotificationAnswer;
    }
    void setGuestNotificationAnswer(std::optional<bool> notify) {
        m_guestNotificationAnswer = notify;
    }

    // The guest field's address, trimmed and lower-cased, unless it is no
    // address or already a guest (letter case ignored).
    void addTypedGuest();
    void addGuest(const ContactsService::ContactSuggestion& suggestion);
    // A room guest; an empty location takes the room's building address.
    void addRoom(const std::shared_ptr<DirectoryRoom>& room);
    // Fetches the room directory again, when due, for the target calendar's
    // account (else the first signed-in one), so the guest field can offer
    // its rooms; the sheet and the inspector call it when they open.
    void refreshRoomDirectory();
    // Rooms at once, contacts when the search answers (and only while the
    // guest field still reads `query`); both cleared below two characters.
    void updateGuestSuggestions(const QString& query, const QString& roomAccount, ModelContext& context);
    // Geocodes the location text; only the newest request applies, and only
    // while the location still reads the text it looked up. A location that
    // names a room guest, or a blank one, shows no map.
    void updateMapPreview(const QString& location);
    // The line under a room suggestion: its building's address, else its
    // location summary, else none.
    static std::optional<QString> roomLocationText(const DirectoryRoom& room,
                                                   const DirectoryRoomCache& cache);

    // ---- Smart input (EventEditorModelSmartInput.cpp) ----

    // Made on first use and kept for the model's life.
    QuickAddService& smartInputService();
    QuickAddFactsEngine& smartInputFacts();
    // Only a new regular event reads its title as a sentence.
    bool smartInputEnabled() const;
    std::optional<std::pair<EventDraft, EventEditorSmartInputPatch>> parseSmartInput(
        const QString& text) const;
    // The word for the user's own side of a sentence: the owner's first name
    // of the selected calendar's account (the rule every sentence reader uses).
    QString smartInputOwnName() const;
    void refreshSmartInputCanApply(const QString& text);
    void applyInitialTitleAsSmartInput();
    // Return in the title field: true when a sentence was applied (else the caller saves).
    bool applySmartInput();
    // `parsed`: the parser's reading of `text` just made, handed to the quick-add service.
    void applySmartInputPatch(const EventEditorSmartInputPatch& patch, const EventDraft& draft,
                              const QString& text, std::optional<PartialDraft> parsed = std::nullopt);
    // A refined title replaces the title only while the title is still the one smart input wrote.
    void applyRefinedTitle(const PartialDraft& partial);
    void undoSmartInput();
    void clearSmartInput(bool restoringValues);
    void resolveSmartInputGuests(const EventDraft& draft, const QString& text);
    void reportBusyGuests(const QList<ResolvedAttendee>& resolved);

    QuickAddFacts currentQuickAddFacts() const override;
    QStringList editableCalendarIDs() const override;
    std::optional<QString> calendarName(const QString& calendarID) const override;
    void applyQuickAddFacts(const QuickAddFacts& facts, const std::optional<QuickAddPlace>& place,
                            const QHash<QString, QString>& displayNames) override;
    ModelContext* factsModelContext() const override;
    std::optional<QString> editingEventID() const override;
    bool canUseOnDeviceModel() const override;
    QCoro::Task<void> waitForGuestResolution() override;
    void revealGuestPermissions() override;

    // ---- Tasks (EventEditorModelTask.cpp) ----

    // The task lists that show tasks, by title in the user's locale.
    QList<std::shared_ptr<TaskList>> taskLists() const;
    // The list a new task goes to: of `taskLists`, the one Settings › Tasks
    // names ("defaultTaskListID"), else the first title; nullptr when none.
    // The editor sheet, the inspector's draft and the save all ask this.
    std::shared_ptr<TaskList> taskListForNewTasks() const;
    std::optional<TaskSlot> taskSlot() const;
    // Sends the task to Google in the background, then stores it (and its
    // time on the calendar); the edit finishes only once both succeeded. A
    // failure keeps every field and sets `taskSaveErrorMessage`. Nothing
    // happens without a task list.
    void saveTask(const QString& title);

    // ---- Commit and scopes (EventEditorModelSave.cpp) ----

    // False when nothing was stored and no series save started: the save was
    // refused (the repository or the series alert tells why) or could not be
    // written; every field keeps the user's values.
    bool save();
    // save(), or for an occurrence the save in `scope` (false without one).
    bool commit(std::optional<CommitScope> scope);
    std::shared_ptr<Event> createNewEvent(const QString& title);
    // The new record of the selected kind, not stored; none for a status
    // event without a status calendar.
    std::shared_ptr<Event> makeNewEvent(const QString& title);
    void adoptCreatedEvent(std::shared_ptr<Event> event);
    bool saveThisOccurrence();

    // ---- Writers of the working copy into an event (EventEditorModelWriters.cpp) ----

    void applyConference(Event& event) const;
    void applyWorkingLocationEdits(Event& event, bool includingRecurrence);
    void applyStatusEdits(Event& event, bool includingRecurrence,
                          void (EventEditorModel::*writer)(Event&, bool) const);
    void applyGmailEventEdits(Event& event) const;
    void applyBirthdayEdits(Event& event, bool keepingStoredDate) const;
    void applyRegularEdits(Event& event) const;
    // `editedOccurrence` (the occurrence the edit was made on) lets an edit
    // that moved the series' first occurrence to another day move the master.
    void applySeriesEdits(Event& master, const Event* editedOccurrence) const;
    // Writes the series-wide edits into the stored occurrences; returns what
    // puts back the values it replaced, so a refused save leaves them as they
    // were (none when the edits reach no occurrence).
    std::function<void()> propagateSeriesEdits(const Event& master) const;
    void writeWorkingLocationFields(Event& event, bool includingRecurrence) const;
    void writeFocusTimeFields(Event& event, bool includingRecurrence) const;
    void writeOutOfOfficeFields(Event& event, bool includingRecurrence) const;

    // ---- Series loads (EventEditorModelSeries.cpp) ----

    // Each starts at most one background load per model (ignored while one
    // runs) that loads the series master, then refuses with a message or
    // writes the editor's fields onto it with one update.
    bool saveRecurrenceToSeries();
    void saveBirthdaySeries(std::shared_ptr<Event> edited);
    void saveWorkingLocationSeries(std::shared_ptr<Event> edited);
    void saveFocusTimeSeries(std::shared_ptr<Event> edited);
    void saveOutOfOfficeSeries(std::shared_ptr<Event> edited);
    void saveRecurringSeries(std::shared_ptr<Event> edited);
    void saveCompleteRecurringSeries(std::shared_ptr<Event> edited);

Q_SIGNALS:
    void changed(EventEditorModel::Field field);

private:
    enum class SeriesLoad {
        recurrenceOnly,
        birthday,
        workingLocation,
        focusTime,
        outOfOffice,
        complete,
        recurring
    };

    template <typename T>
    void assign(T& member, const T& value, Field field) {
        if (member == value) return;
        member = value;
        Q_EMIT changed(field);
    }

    GregorianCalendar systemCalendar() const;
    Date addingDays(const GregorianCalendar& calendar, int days, Date date) const;
    Date atHour(int hour) const;
    Date dayOfStartAtTimeOf(Date timeSource, Date fallback) const;
    std::shared_ptr<Calendar> targetCalendar() const;
    void finish();
    void refuse(const QString& message);
    // The loaded master's update was refused or not stored: the series alert.
    void refuseStoredSeries();
    // The repository's update of the edited event; when it is stored, the
    // values now become the saved ones.
    bool storeUpdate(const std::shared_ptr<Event>& event, const QString& sendUpdates,
                     const EventSnapshot* previous = nullptr,
                     const std::shared_ptr<Calendar>& destination = nullptr);
    // Updates the edited event and, when the repository refused the write,
    // puts the occurrences a series edit changed back as they were.
    bool updateSeries(const std::shared_ptr<Event>& master, const QString& sendUpdates,
                      const EventSnapshot& previous, const std::shared_ptr<Calendar>& destination,
                      const std::function<void()>& restoreOccurrences);
    void startSeriesLoad(SeriesLoad load, std::shared_ptr<Event> edited);
    void reloadRecurrenceFromSeriesMaster(std::shared_ptr<Event> event);
    static QCoro::Task<void> runSeriesLoad(QPointer<EventEditorModel> model, SeriesLoad load,
                                           std::shared_ptr<Event> edited,
                                           std::shared_ptr<CalendarRepository> repository,
                                           CancellationToken token);
    static QCoro::Task<void> runRecurrenceReload(QPointer<EventEditorModel> model,
                                                 std::shared_ptr<Event> event,
                                                 std::shared_ptr<CalendarRepository> repository);
    static QCoro::Task<void> runContactSearch(QPointer<EventEditorModel> model,
                                              std::shared_ptr<ContactsService> contacts, QString query,
                                              std::optional<QString> account, QSet<QString> excluded);
    static QCoro::Task<void> resolveMapCoordinate(QPointer<EventEditorModel> model, Geocoder geocode,
                                                  QString location, quint64 request);
    TimeZone selectedZone() const;
    void tellRecurrenceTheCalendar();
    void stopSmartInputWork();
    // Lets a facts run waiting for the guest match go on.
    void finishGuestWait();
    void writeGuestMatch(const QList<ResolvedAttendee>& resolved);
    static QCoro::Task<void> runGuestMatch(QPointer<EventEditorModel> model, EventDraft draft, QString text,
                                           std::shared_ptr<ContactsService> contacts,
                                           std::optional<QString> account, CancellationToken token);
    struct TaskDraft {
        QString accountEmail;
        QString listGoogleID;
        QString title;
        std::optional<QString> notes;
        std::optional<Date> due;
        std::optional<std::pair<Date, qint64>> schedule;  // start and minutes
    };
    static QCoro::Task<void> runTaskSave(QPointer<EventEditorModel> model, TaskDraft draft,
                                         std::shared_ptr<CalendarRepository> repository,
                                         Environment environment);
    void finishSeriesLoad(SeriesLoad load, const std::shared_ptr<Event>& edited,
                          const std::shared_ptr<Event>& master);
    // The whole-series save of a series kept a row per day (SeriesDayRows):
    // every row takes the edit on its own day, as one step Undo takes back.
    void saveSeriesRows(SeriesLoad load, const std::shared_ptr<Event>& edited);
    // False, after the refusal, when the kind's series edit cannot go onto
    // `target` (a change of All Day).
    bool seriesEditFits(SeriesLoad load, const Event& target);
    void normalizeForSeries(SeriesLoad load);
    // The kind's series edit of `edited` written onto `target`, the series
    // master or one row: its day stays (a master's first occurrence moved to
    // another day aside, unless `keepsDay`), the edited clock time and
    // duration carry over.
    void writeSeriesEdits(SeriesLoad load, const Event& edited, Event& target, bool keepsDay) const;

    std::shared_ptr<Event> m_event;
    Date m_defaultDate;
    std::optional<Date> m_defaultEndDate;
    bool m_defaultIsAllDay;
    EventEditorEventType m_initialEventType;
    QString m_initialTitle;
    std::shared_ptr<CalendarRepository> m_repository;
    QList<std::shared_ptr<Calendar>> m_calendars;
    Environment m_environment;
    bool m_finishesOnSave = true;
    std::optional<QString> m_sendUpdatesOverride;
    std::optional<bool> m_guestNotificationAnswer;
    EventEditorFields m_savedFields;
    std::optional<CancellationToken> m_recurringMasterTask;
    std::function<QCoro::Task<void>()> m_performTaskSync;
    std::function<void(const QString&)> m_onTaskCreated;
    std::optional<QString> m_createdTaskID;  // the store id of the task Google took from this editor

    bool m_isSavingTask = false;
    bool m_didFinish = false;
    EventEditorEventType m_selectedEventType = EventEditorEventType::event;
    bool m_taskHasDue = true;
    Date m_taskDue;
    std::optional<Date> m_taskTime;
    qint64 m_taskMinutes = 30;
    QString m_taskNotes;
    QString m_taskListID;
    std::optional<EventEditorRegularEventState> m_regularEventState;
    QString m_title;
    bool m_isAllDay = false;
    Date m_startDate;
    Date m_endDate;
    QString m_selectedStartTimeZoneID;
    QString m_selectedEndTimeZoneID;
    QString m_selectedTimeZoneID;
    QString m_selectedCalendarID;
    QString m_location;
    QString m_notes;
    QString m_attendeeEmail;
    QList<EventAttendee> m_attendees;
    // The edited event's guests as last read, with the stored text they were
    // read from: construction and load() decode that text once between them.
    std::optional<QString> m_storedGuestsText;
    QList<EventAttendee> m_storedGuests;
    QSet<QString> m_initialAttendeeEmails;
    EventEditorConferenceOption m_conferenceOption = EventEditorConferenceOption::none;
    EventEditorConferenceOption m_originalConferenceOption = EventEditorConferenceOption::none;
    QString m_manualConferenceLink;
    bool m_useDefaultReminder = true;
    QString m_transparency = QStringLiteral("opaque");
    QString m_visibility = QStringLiteral("default");
    QString m_focusTimeAutoDeclineMode = QString::fromLatin1(FocusTimeAutoDeclineModes::kDeclineOnlyNew);
    QString m_focusTimeDeclineMessage;
    bool m_focusTimeDoNotDisturb = true;
    QString m_outOfOfficeAutoDeclineMode = QString::fromLatin1(FocusTimeAutoDeclineModes::kDeclineAll);
    QString m_outOfOfficeDeclineMessage;
    bool m_outOfOfficeUsesTime = false;
    std::optional<QString> m_automaticallyAppliedTitle;
    EventEditorWorkingLocationType m_workingLocationType = EventEditorWorkingLocationType::homeOffice;
    QString m_workingLocationCustomLabel;
    QString m_workingLocationOfficeLabel;
    std::optional<QString> m_workingLocationOfficeBuildingID;
    std::optional<QString> m_workingLocationOfficeFloorID;
    std::optional<QString> m_workingLocationOfficeFloorSectionID;
    std::optional<QString> m_workingLocationOfficeDeskID;
    QString m_selectedStatusCalendarID;
    QList<int> m_reminderMinutes;
    std::shared_ptr<EventEditorRecurrenceDraft> m_recurrenceState;
    std::optional<bool> m_guestsCanInviteOthers;
    std::optional<bool> m_guestsCanModify;
    std::optional<bool> m_guestsCanSeeOtherGuests;
    bool m_showPermissions = false;
    Date m_previousStartDate;
    std::optional<Date> m_previousTimedStartDate;
    double m_previousTimedDuration = 3600.0;
    std::optional<EventEditorMapCoordinate> m_mapCoordinate;
    bool m_isGeocodingLocation = false;
    bool m_showConferenceScopeDialog = false;
    bool m_showRecurringMasterError = false;
    QString m_recurringMasterErrorMessage;
    bool m_isResolvingRecurringMaster = false;
    QString m_taskSaveErrorMessage;
    QList<ContactsService::ContactSuggestion> m_contactSuggestions;
    QList<std::shared_ptr<DirectoryRoom>> m_roomSuggestions;
    ContactSources m_contactSources;
    quint64 m_geocodeRequest = 0;
    bool m_smartInputCanApply = false;
    QList<EventEditorSmartInputPatch::Field> m_smartInputAppliedFields;
    std::optional<EventEditorSmartInputUndoSnapshot> m_smartInputUndoSnapshot;
    std::optional<QString> m_smartInputRawPhrase;
    std::optional<QString> m_smartInputAutoTitle;
    std::optional<QString> m_smartInputGuestMessage;
    bool m_smartInputIsResolvingGuests = false;
    std::optional<CancellationToken> m_smartInputAttendeeTask;
    std::shared_ptr<OneShotCompletion> m_smartInputAttendeeDone;  // the running guest match's end
    std::unique_ptr<QuickAddService> m_smartInputService;
    std::unique_ptr<QuickAddFactsEngine> m_smartInputFacts;
    mutable std::shared_ptr<const DateDetector> m_sentenceDetector;
};

}  // namespace orvu
