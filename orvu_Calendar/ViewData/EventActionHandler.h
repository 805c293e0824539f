#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class Event;

// The outline of a new event being drafted in the inspector, drawn by the
// grids. Equal when all five fields are equal.
struct DraftEventGhost {
    QUuid id;
    Date start;
    Date end;
    bool isAllDay = false;
    QString calendarID;

    friend bool operator==(const DraftEventGhost&, const DraftEventGhost&) = default;
};

// The one dispatcher of event actions of a main window: views never act on an
// event themselves, they call the matching callback here with the event and
// the times they know. The main window installs the implementations (and its
// repository) once it has built its repository; until then every callback
// does nothing.
//
// Each stored value has its own change signal. Replacing a callback always
// emits (closures cannot be compared; a new one is a new value); the
// repository emits when the pointer changes and the draft ghost only when its
// value changes, so views reading one value are not redrawn for another.
// Setting an empty callback stores one that does nothing.
//
// Main thread only. Owned by the main-window model for its whole life.
//
//   handler.setDeleteEvent([this](Event& event) { askAndDelete(event); });
//   handler.deleteEvent()(event);
class EventActionHandler : public QObject {
    Q_OBJECT
public:
    using EditEventAction = std::function<void(Event&)>;
    using InspectEventAction = std::function<void(Event&)>;
    using InspectTaskAction = std::function<void(const QString& taskID, bool focusTitle)>;
    using ClickEmptySlotAction = std::function<void()>;
    using DeleteEventAction = std::function<void(Event&)>;
    using MoveEventAction = std::function<void(Event&, Date day)>;
    using CreateEventAction = std::function<void(Date start)>;
    using CreateEventInRangeAction = std::function<void(Date start, Date end)>;
    using CreateAllDayEventAction = std::function<void(Date day)>;
    using CreateWorkingLocationAction = std::function<void(Date day)>;
    using DuplicateEventAction = std::function<void(Event&)>;
    using ColorChangeAction = std::function<void(Event&, const std::optional<QString>& colorID)>;
    using ColorChangeRecurrentAction =
        std::function<void(Event&, const std::optional<QString>& colorID, RecurrentScope)>;
    using BlockOnCalendarAction = std::function<void(Event&, Calendar& target)>;
    using MoveToCalendarAction = std::function<void(Event&, Calendar& target, RecurrentScope)>;
    using DeleteRecurrentAction = std::function<void(Event&, RecurrentScope)>;
    using UnblockAction = std::function<void(Event&)>;
    using UnblockRecurrentAction = std::function<void(Event&, RecurrentScope)>;
    using PasteEventAction = std::function<void(Date target, bool keepTimeOfDay)>;
    using ResizeEventAction = std::function<void(Event&, Date newEnd)>;
    using ResizeEventStartAction = std::function<void(Event&, Date newStart)>;
    // The event is handed over as stored: the grid previews the drag on its
    // own and passes the new times as values, so a refused move leaves the
    // event untouched.
    using MoveEventInTimeAction = std::function<void(Event&, Date newStart, Date newEnd)>;
    using NavigateAction = std::function<void(int periods)>;

    explicit EventActionHandler(QObject* parent = nullptr);
    ~EventActionHandler() override;

    // The text a view shows for an action-failed notification: the trimmed
    // "message" text of `userInfo`, or "Action failed." when there is none,
    // it is not text, or it is blank.
    static QString failureMessage(const std::optional<QVariantMap>& userInfo);

    const EditEventAction& editEvent() const { return m_editEvent; }
    void setEditEvent(EditEventAction action);
    const InspectEventAction& inspectEvent() const { return m_inspectEvent; }
    void setInspectEvent(InspectEventAction action);
    const InspectTaskAction& inspectTask() const { return m_inspectTask; }
    void setInspectTask(InspectTaskAction action);
    const ClickEmptySlotAction& clickEmptySlot() const { return m_clickEmptySlot; }
    void setClickEmptySlot(ClickEmptySlotAction action);
    const DeleteEventAction& deleteEvent() const { return m_deleteEvent; }
    void setDeleteEvent(DeleteEventAction action);
    const MoveEventAction& moveEvent() const { return m_moveEvent; }
    void setMoveEvent(MoveEventAction action);
    const CreateEventAction& createEvent() const { return m_createEvent; }
    void setCreateEvent(CreateEventAction action);
    const CreateEventInRangeAction& createEventInRange() const { return m_createEventInRange; }
    void setCreateEventInRange(CreateEventInRangeAction action);
    const CreateAllDayEventAction& createAllDayEvent() const { return m_createAllDayEvent; }
    void setCreateAllDayEvent(CreateAllDayEventAction action);
    const CreateWorkingLocationAction& createWorkingLocation() const { return m_createWorkingLocation; }
    void setCreateWorkingLocation(CreateWorkingLocationAction action);
    const DuplicateEventAction& duplicateEvent() const { return m_duplicateEvent; }
    void setDuplicateEvent(DuplicateEventAction action);
    const ColorChangeAction& colorChange() const { return m_colorChange; }
    void setColorChange(ColorChangeAction action);
    const ColorChangeRecurrentAction& colorChangeRecurrent() const { return m_colorChangeRecurrent; }
    void setColorChangeRecurrent(ColorChangeRecurrentAction action);
    const BlockOnCalendarAction& blockOnCalendar() const { return m_blockOnCalendar; }
    void setBlockOnCalendar(BlockOnCalendarAction action);
    const MoveToCalendarAction& moveToCalendar() const { return m_moveToCalendar; }
    void setMoveToCalendar(MoveToCalendarAction action);
    const DeleteRecurrentAction& deleteRecurrent() const { return m_deleteRecurrent; }
    void setDeleteRecurrent(DeleteRecurrentAction action);
    const UnblockAction& unblock() const { return m_unblock; }
    void setUnblock(UnblockAction action);
    const UnblockRecurrentAction& unblockRecurrent() const { return m_unblockRecurrent; }
    void setUnblockRecurrent(UnblockRecurrentAction action);
    const PasteEventAction& pasteEvent() const { return m_pasteEvent; }
    void setPasteEvent(PasteEventAction action);
    const ResizeEventAction& resizeEvent() const { return m_resizeEvent; }
    void setResizeEvent(ResizeEventAction action);
    const ResizeEventStartAction& resizeEventStart() const { return m_resizeEventStart; }
    void setResizeEventStart(ResizeEventStartAction action);
    const MoveEventInTimeAction& moveEventInTime() const { return m_moveEventInTime; }
    void setMoveEventInTime(MoveEventInTimeAction action);
    const NavigateAction& navigate() const { return m_navigate; }
    void setNavigate(NavigateAction action);

    const std::optional<DraftEventGhost>& draftGhost() const { return m_draftGhost; }
    // Stores `ghost`; emits draftGhostChanged only when it differs from the
    // stored value (empty and empty are equal).
    void setDraftGhost(const std::optional<DraftEventGhost>& ghost);
    // Empties the ghost only when the stored one outlines the draft `draftID`;
    // a ghost published by another draft stays.
    void clearDraftGhost(const QUuid& draftID);

    const std::shared_ptr<CalendarRepository>& repository() const { return m_repository; }
    void setRepository(std::shared_ptr<CalendarRepository> repository);

Q_SIGNALS:
    void editEventChanged();
    void inspectEventChanged();
    void inspectTaskChanged();
    void clickEmptySlotChanged();
    void deleteEventChanged();
    void moveEventChanged();
    void createEventChanged();
    void createEventInRangeChanged();
    void createAllDayEventChanged();
    void createWorkingLocationChanged();
    void duplicateEventChanged();
    void colorChangeChanged();
    void colorChangeRecurrentChanged();
    void blockOnCalendarChanged();
    void moveToCalendarChanged();
    void deleteRecurrentChanged();
    void unblockChanged();
    void unblockRecurrentChanged();
    void pasteEventChanged();
    void resizeEventChanged();
    void resizeEventStartChanged();
    void moveEventInTimeChanged();
    void navigateChanged();
    void draftGhostChanged();
    void repositoryChanged();

private:
    EditEventAction m_editEvent;
    InspectEventAction m_inspectEvent;
    InspectTaskAction m_inspectTask;
    ClickEmptySlotAction m_clickEmptySlot;
    DeleteEventAction m_deleteEvent;
    MoveEventAction m_moveEvent;
    CreateEventAction m_createEvent;
    CreateEventInRangeAction m_createEventInRange;
    CreateAllDayEventAction m_createAllDayEvent;
    CreateWorkingLocationAction m_createWorkingLocation;
    DuplicateEventAction m_duplicateEvent;
    ColorChangeAction m_colorChange;
    ColorChangeRecurrentAction m_colorChangeRecurrent;
    BlockOnCalendarAction m_blockOnCalendar;
    MoveToCalendarAction m_moveToCalendar;
    DeleteRecurrentAction m_deleteRecurrent;
    UnblockAction m_unblock;
    UnblockRecurrentAction m_unblockRecurrent;
    PasteEventAction m_pasteEvent;
    ResizeEventAction m_resizeEvent;
    ResizeEventStartAction m_resizeEventStart;
    MoveEventInTimeAction m_moveEventInTime;
    NavigateAction m_navigate;
    std::optional<DraftEventGhost> m_draftGhost;
    std::shared_ptr<CalendarRepository> m_repository;
};

}  // namespace orvu
