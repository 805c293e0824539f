#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/ModelObservation.h"
#include "OrvuUI/Editor/EventEditorConferenceOption.h"
#include "OrvuUI/Editor/EventEditorEventType.h"
#include "OrvuUI/Editor/EventEditorRecurrenceEndType.h"
#include "OrvuUI/Editor/EventEditorRecurrenceMode.h"
#include "OrvuUI/Editor/EventEditorWeekday.h"
#include "OrvuUI/Editor/EventEditorWorkingLocationType.h"
#include "orvu_Calendar/Editor/EventEditorFields.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Inspector/Controller/InspectorDebouncer.h"
#include "orvu_Calendar/Inspector/Controller/InspectorQuestion.h"
#include "orvu_Calendar/Inspector/Controller/InspectorSaveStatus.h"
#include "orvu_Calendar/Inspector/QuitGuard.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class Event;
enum class RecurrentScope;

// The model behind the right-sidebar inspector of one stored event or one
// unsaved draft. It wraps an EventEditorModel (which holds every value the
// form shows) and saves every change without a Save button: at once for
// finished edits (commitNow()), after a pause for typing (scheduleSave()),
// and when the inspector goes away or the application quits
// (commitBeforeLeaving()). After each save it keeps a snapshot of the
// editable fields (`committed`) so the next change can be told apart from
// what is saved. A save writes only the fields the user changed (the editor
// model's rule) and is one step of the window's undo manager (the
// repository's), which has no other history of this inspector's: while the
// controller lives the step's undo takes back only the fields its save
// changed (a change the store took meanwhile in another field stays); after
// it has gone, the repository's own undo of the write runs. A save the model
// refuses records nothing and shows as failed.
//
// Questions: the first change of an occurrence of a series asks its scope,
// the first time change of an event with guests asks whether to tell them;
// each is asked once per controller. The change waits (`awaiting`) until the
// shell hands the answer back (answerQuestion()); Cancel puts the form back
// and asks again next time. Replies to a series ask their scope the same way.
//
// Store changes: the controller observes its stored event in the
// repository's main context. A new lastModified reloads the form unless a
// field is edited, a question waits, or it is the echo of its own save; a
// sync state that becomes failed springs a calendar move back; a deleted
// event (looked up again by its id) makes the controller gone.
//
// Observation: `changed(property)` is emitted only when a property's value
// changes; the derived values (canEdit, saveStatus, draftGhost, question,
// gone) have signals of their own, emitted when their value changes. Form
// values live in model() and notify through EventEditorModel::changed.
//
// Main thread only.
//
//   EventInspectorController controller(event, calendars, repository, environment);
//   controller.prepare(calendars);
//   controller.model().setTitle("Review");
//   controller.commitNow();   // one updateEvent; committed() now says "Review"
class EventInspectorController : public QObject, public QuitParticipant {
    Q_OBJECT

public:
    // The editable values of the form, copied from the editor model (equal
    // when every field is, attendees by their keys).
    using Fields = EventEditorFields;

    // One recorded save: the saved values before and after it.
    struct SavedChange {
        Fields before;
        Fields after;
    };

    // The proposal of a new event drawn or asked for.
    struct Draft {
        Date start;
        std::optional<Date> end;
        bool isAllDay = false;
    };

    // What the controller reads besides its arguments: the editor model's
    // environment (clock, preferences, contacts, ...) and the accounts'
    // display names (none: every account is shown by its address).
    struct Environment {
        EventEditorModel::Environment editor;
        std::function<QString(const QString& account)> accountDisplayName;
    };

    enum class Property {
        event,
        isDraft,
        createdTaskID,
        isDiscarded,
        hasChosenLocation,
        isLoaded,
        hasCommitted,
        scope,
        notifiesGuestsOnTimeChange,
        isAskingScope,
        isAskingGuestNotification,
        pendingRSVP,
        committed,
        ownWriteStamp,
        isSaveRefused,
        awaiting,
    };
    Q_ENUM(Property)

    static constexpr const char* kDraftIDPrefix = "orvu-draft-";

    // A stored event (it must belong to the repository's main context).
    EventInspectorController(std::shared_ptr<Event> event, QList<std::shared_ptr<Calendar>> calendars,
                             std::shared_ptr<CalendarRepository> repository, Environment environment,
                             QObject* parent = nullptr);
    // A new draft.
    EventInspectorController(const Draft& draft, QList<std::shared_ptr<Calendar>> calendars,
                             std::shared_ptr<CalendarRepository> repository, Environment environment,
                             QObject* parent = nullptr);
    ~EventInspectorController() override;

    // ---- State ----
    const std::shared_ptr<Event>& event() const { return m_event; }
    EventEditorModel& model() const { return *m_model; }
    const std::shared_ptr<CalendarRepository>& repository() const { return m_repository; }
    InspectorDebouncer& debouncer() { return m_debouncer; }
    bool isDraft() const { return m_isDraft; }
    const QUuid& draftID() const { return m_draftID; }
    const std::optional<QString>& createdTaskID() const { return m_createdTaskID; }
    bool isDiscarded() const { return m_isDiscarded; }
    bool hasChosenLocation() const { return m_hasChosenLocation; }
    bool isLoaded() const { return m_isLoaded; }
    bool hasCommitted() const { return m_hasCommitted; }
    const std::optional<EventEditorModel::CommitScope>& scope() const { return m_scope; }
    const std::optional<bool>& notifiesGuestsOnTimeChange() const { return m_notifiesGuestsOnTimeChange; }
    bool isAskingScope() const { return m_isAskingScope; }
    bool isAskingGuestNotification() const { return m_isAskingGuestNotification; }
    const std::optional<QString>& pendingRSVP() const { return m_pendingRSVP; }
    const Fields& committed() const { return m_committed; }
    const std::optional<Date>& ownWriteStamp() const { return m_ownWriteStamp; }
    // The last save was refused or could not be stored: the header shows
    // the failure until a save succeeds (Retry saves again).
    bool isSaveRefused() const { return m_isSaveRefused; }
    const std::optional<Fields>& awaiting() const { return m_awaiting; }

    // ---- Loading ----

    // On every appearance of the form and every change of the calendar list,
    // with the current calendars; loads the item the first time.
    void prepare(QList<std::shared_ptr<Calendar>> calendars);
    Fields currentFields() const;
    // The store wrote the event (a new lastModified): reloads unless edited,
    // asked, resolving a series, or the echo of this controller's save. An
    // undo or redo of the window's steps reloads the same way, whatever the
    // lastModified it leaves (a demo store's frozen clock gives the same).
    void eventDidChange();
    // The event's sync state became failed: a calendar move springs back.
    void syncDidFail();

    // ---- Derived values ----
    std::shared_ptr<Calendar> selectedCalendar() const;
    std::shared_ptr<Calendar> pendingCalendar() const;
    bool canEdit() const;
    bool canEditDetails() const;
    bool canEditRecurrence() const;
    InspectorSaveStatus saveStatus() const;
    std::optional<DraftEventGhost> draftGhost() const;
    // The stored event is no longer in the store (looked up by its id).
    bool isEventGone() const;
    QSet<QString> selfEmails() const;
    QString selfName() const;
    // The name the user gave `account`, else the address.
    QString accountDisplayName(const QString& account) const;
    std::optional<EventAttendee> selfAttendee() const;
    // The question the shell should show now, if any.
    std::optional<InspectorQuestion> question() const;

    // ---- Commits ----

    // Drops the delayed save and saves the current fields when they differ
    // from `committed` (a draft is created when it may be).
    void commitNow();
    // The delayed save of typing: commitNow() `debouncer().delay()` after the
    // last request. Nothing for drafts and for items that cannot be edited.
    void scheduleSave();
    // commitNow(), except for a draft whose title is only what smart input wrote.
    void commitBeforeLeaving();
    // Saves what the form holds and undoes the window's newest step (the
    // repository's undo manager): each recorded save of this inspector is
    // one, which this inspector takes back while it lives, putting back only
    // the fields that save changed (its redo brings the save again; the undo
    // files no step of its own). False for a draft, while a question waits,
    // or when the window had nothing to undo.
    bool undo();
    // What the form holds that is not saved yet (typing the delayed save
    // has not reached): an undo saves it first and takes it back.
    bool hasUnsavedEdit() const;
    // Undo may not run while this inspector shows: it holds a draft, or a
    // question about an edit waits.
    bool holdsUndo() const;
    // The series update failed: back to the snapshot before the last save, unsaved.
    void revertAfterSeriesError();
    // Abandons a draft: never saved afterwards.
    void discardDraft();
    // Asks the repository to send its pending changes again.
    QCoro::Task<void> retry();

    // ---- Questions ----
    void chooseScope(EventEditorModel::CommitScope scope);
    void chooseGuestNotification(bool notify);
    void cancelPrompt();
    // The shell's entry for any question(): dispatches to the members above,
    // to respond() with the pending reply, or clears the pending reply.
    void answerQuestion(InspectorQuestion::Answer answer);

    // ---- Replies ----
    // "accepted", "tentative" or "declined"; a series asks its scope first.
    void respondToInvitation(const QString& status);
    void respond(QString status, RecurrentScope scope);
    // The reply question was dismissed: nothing is sent.
    void clearPendingRSVP();

    // ---- Field operations the form calls ----
    void setEventType(EventEditorEventType type);
    void chooseWorkingLocationType(EventEditorWorkingLocationType type);
    void locationDidChange(const QString& location);
    void setAllDay(bool isAllDay);
    void setStartDate(Date date);
    void setRecurrenceMode(EventEditorRecurrenceMode mode);
    void setStartTimeZone(const QString& identifier);
    void setEndTimeZone(const QString& identifier);
    void setBothTimeZones(const QString& identifier);
    void setSharedTimeZone(const QString& identifier);
    void setConferenceOption(EventEditorConferenceOption option);
    // False (nothing changes) for a link that is not a valid web address.
    bool applyManualConferenceLink(const QString& link, EventEditorConferenceOption option);
    // The typed text as a web link ("https://" added when it has no scheme);
    // none when it is blank, holds a space, is not http(s) or its host has no dot.
    static std::optional<QString> normalizedLink(const QString& text);
    void addReminder(qint64 minutes);
    void removeReminder(qint64 minutes);
    void addTypedGuest();
    void removeGuest(const QString& email);
    void moveToCalendar(const std::shared_ptr<Calendar>& calendar);
    // A description holding HTML tags as its plain text; other text unchanged.
    static QString plainNotes(const QString& description);

    // ---- Quitting ----
    // Registers with `guard` (and leaves it when destroyed); null leaves.
    void setQuitGuard(QuitGuard* guard);
    void prepareToQuit(std::function<void(bool mayQuit)> done) override;
    void commitWithoutAsking() override;

Q_SIGNALS:
    void changed(EventInspectorController::Property property);
    void canEditChanged(bool canEdit);
    void saveStatusChanged(InspectorSaveStatus status);
    void draftGhostChanged(const std::optional<DraftEventGhost>& ghost);
    // A question appeared, changed or went away (question() says which).
    void questionChanged();
    // The draft became this stored event (isDraft() is now false).
    void draftCreated(const std::shared_ptr<Event>& event);
    // The draft became a task with this identifier.
    void taskCreated(const QString& taskID);
    // The stored event left the store; the inspector should close.
    void eventGone();
    // A quit waits for the answer to question(): the shell shows it now.
    void questionNeedsAttention();

private:
    void setUp();
    template <typename T>
    void assign(T& member, const T& value, Property property) {
        if (member == value) return;
        member = value;
        Q_EMIT changed(property);
    }
    void setEvent(std::shared_ptr<Event> event);
    void watchRecurrence();
    void recurrenceDidLoadLate();
    void observeEvent();
    void eventRecordChanged(const RecordChange& change);
    void refreshDerived();
    void reloadIfUnedited();
    void reload();
    void windowStepDidRun();
    void commitDraft();
    void commit(Fields fields, bool recordsUndo);
    void save(const Fields& fields, bool timeChanged, bool recordsUndo, bool recurrenceOnly);
    void apply(const Fields& fields);
    void takeBack(const Fields& before, const Fields& after);
    void finishQuitIfAnswered(bool cancelled);
    void tellCalendarTheZone(const QString& identifier);

    std::shared_ptr<Event> m_event;
    std::unique_ptr<EventEditorModel> m_model;
    std::shared_ptr<CalendarRepository> m_repository;
    Environment m_environment;
    bool m_isDraft = false;
    QUuid m_draftID;
    std::optional<QString> m_createdTaskID;
    bool m_isDiscarded = false;
    bool m_hasChosenLocation = false;
    InspectorDebouncer m_debouncer;
    bool m_isLoaded = false;
    bool m_hasCommitted = false;
    std::optional<EventEditorModel::CommitScope> m_scope;
    std::optional<bool> m_notifiesGuestsOnTimeChange;
    bool m_isAskingScope = false;
    bool m_isAskingGuestNotification = false;
    std::optional<QString> m_pendingRSVP;
    Fields m_committed;
    std::optional<Date> m_ownWriteStamp;
    // The last recorded save, which a failed series update reverts.
    std::optional<SavedChange> m_lastSave;
    std::optional<Fields> m_awaiting;

    ObservationToken m_eventObservation;
    QMetaObject::Connection m_recurrenceConnection;
    bool m_isGone = false;
    bool m_isSaveRefused = false;
    bool m_isUndoing = false;
    bool m_lastCanEdit = false;
    InspectorSaveStatus m_lastSaveStatus = InspectorSaveStatus::idle;
    std::optional<DraftEventGhost> m_lastDraftGhost;
    QPointer<QuitGuard> m_quitGuard;
    std::function<void(bool)> m_quitDone;
    QMetaObject::Connection m_quitWaitsForSeries;
};

}  // namespace orvu
