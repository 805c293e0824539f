#include "orvu_Calendar/ViewData/EventActionHandler.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuSync/CalendarRepository.h"

namespace orvu {

namespace {

// A callback that does nothing, for a freshly created handler and for a
// caller that clears an action.
template <typename Action>
Action doNothing() {
    return [](auto&&...) {};
}

// Keeps the handler's contract that a stored callback is always callable.
template <typename Action>
Action orDoNothing(Action action) {
    return action ? std::move(action) : doNothing<Action>();
}

}  // namespace

EventActionHandler::EventActionHandler(QObject* parent)
    : QObject(parent),
      m_editEvent(doNothing<EditEventAction>()),
      m_inspectEvent(doNothing<InspectEventAction>()),
      m_inspectTask(doNothing<InspectTaskAction>()),
      m_clickEmptySlot(doNothing<ClickEmptySlotAction>()),
      m_deleteEvent(doNothing<DeleteEventAction>()),
      m_moveEvent(doNothing<MoveEventAction>()),
      m_createEvent(doNothing<CreateEventAction>()),
      m_createEventInRange(doNothing<CreateEventInRangeAction>()),
      m_createAllDayEvent(doNothing<CreateAllDayEventAction>()),
      m_createWorkingLocation(doNothing<CreateWorkingLocationAction>()),
      m_duplicateEvent(doNothing<DuplicateEventAction>()),
      m_colorChange(doNothing<ColorChangeAction>()),
      m_colorChangeRecurrent(doNothing<ColorChangeRecurrentAction>()),
      m_blockOnCalendar(doNothing<BlockOnCalendarAction>()),
      m_moveToCalendar(doNothing<MoveToCalendarAction>()),
      m_deleteRecurrent(doNothing<DeleteRecurrentAction>()),
      m_unblock(doNothing<UnblockAction>()),
      m_unblockRecurrent(doNothing<UnblockRecurrentAction>()),
      m_pasteEvent(doNothing<PasteEventAction>()),
      m_resizeEvent(doNothing<ResizeEventAction>()),
      m_resizeEventStart(doNothing<ResizeEventStartAction>()),
      m_moveEventInTime(doNothing<MoveEventInTimeAction>()),
      m_navigate(doNothing<NavigateAction>()) {}

EventActionHandler::~EventActionHandler() = default;

QString EventActionHandler::failureMessage(const std::optional<QVariantMap>& userInfo) {
    const QString fallback = QCoreApplication::translate("EventActionHandler", "Action failed.");
    if (!userInfo) return fallback;
    const auto found = userInfo->constFind(QStringLiteral("message"));
    if (found == userInfo->constEnd() || found->typeId() != QMetaType::QString) return fallback;
    const QString trimmed = found->toString().trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

void EventActionHandler::setEditEvent(EditEventAction action) {
    m_editEvent = orDoNothing(std::move(action));
    Q_EMIT editEventChanged();
}

void EventActionHandler::setInspectEvent(InspectEventAction action) {
    m_inspectEvent = orDoNothing(std::move(action));
    Q_EMIT inspectEventChanged();
}

void EventActionHandler::setInspectTask(InspectTaskAction action) {
    m_inspectTask = orDoNothing(std::move(action));
    Q_EMIT inspectTaskChanged();
}

void EventActionHandler::setClickEmptySlot(ClickEmptySlotAction action) {
    m_clickEmptySlot = orDoNothing(std::move(action));
    Q_EMIT clickEmptySlotChanged();
}

void EventActionHandler::setDeleteEvent(DeleteEventAction action) {
    m_deleteEvent = orDoNothing(std::move(action));
    Q_EMIT deleteEventChanged();
}

void EventActionHandler::setMoveEvent(MoveEventAction action) {
    m_moveEvent = orDoNothing(std::move(action));
    Q_EMIT moveEventChanged();
}

void EventActionHandler::setCreateEvent(CreateEventAction action) {
    m_createEvent = orDoNothing(std::move(action));
    Q_EMIT createEventChanged();
}

void EventActionHandler::setCreateEventInRange(CreateEventInRangeAction action) {
    m_createEventInRange = orDoNothing(std::move(action));
    Q_EMIT createEventInRangeChanged();
}

void EventActionHandler::setCreateAllDayEvent(CreateAllDayEventAction action) {
    m_createAllDayEvent = orDoNothing(std::move(action));
    Q_EMIT createAllDayEventChanged();
}

void EventActionHandler::setCreateWorkingLocation(CreateWorkingLocationAction action) {
    m_createWorkingLocation = orDoNothing(std::move(action));
    Q_EMIT createWorkingLocationChanged();
}

void EventActionHandler::setDuplicateEvent(DuplicateEventAction action) {
    m_duplicateEvent = orDoNothing(std::move(action));
    Q_EMIT duplicateEventChanged();
}

void EventActionHandler::setColorChange(ColorChangeAction action) {
    m_colorChange = orDoNothing(std::move(action));
    Q_EMIT colorChangeChanged();
}

void EventActionHandler::setColorChangeRecurrent(ColorChangeRecurrentAction action) {
    m_colorChangeRecurrent = orDoNothing(std::move(action));
    Q_EMIT colorChangeRecurrentChanged();
}

void EventActionHandler::setBlockOnCalendar(BlockOnCalendarAction action) {
    m_blockOnCalendar = orDoNothing(std::move(action));
    Q_EMIT blockOnCalendarChanged();
}

void EventActionHandler::setMoveToCalendar(MoveToCalendarAction action) {
    m_moveToCalendar = orDoNothing(std::move(action));
    Q_EMIT moveToCalendarChanged();
}

void EventActionHandler::setDeleteRecurrent(DeleteRecurrentAction action) {
    m_deleteRecurrent = orDoNothing(std::move(action));
    Q_EMIT deleteRecurrentChanged();
}

void EventActionHandler::setUnblock(UnblockAction action) {
    m_unblock = orDoNothing(std::move(action));
    Q_EMIT unblockChanged();
}

void EventActionHandler::setUnblockRecurrent(UnblockRecurrentAction action) {
    m_unblockRecurrent = orDoNothing(std::move(action));
    Q_EMIT unblockRecurrentChanged();
}

void EventActionHandler::setPasteEvent(PasteEventAction action) {
    m_pasteEvent = orDoNothing(std::move(action));
    Q_EMIT pasteEventChanged();
}

void EventActionHandler::setResizeEvent(ResizeEventAction action) {
    m_resizeEvent = orDoNothing(std::move(action));
    Q_EMIT resizeEventChanged();
}

void EventActionHandler::setResizeEventStart(ResizeEventStartAction action) {
    m_resizeEventStart = orDoNothing(std::move(action));
    Q_EMIT resizeEventStartChanged();
}

void EventActionHandler::setMoveEventInTime(MoveEventInTimeAction action) {
    m_moveEventInTime = orDoNothing(std::move(action));
    Q_EMIT moveEventInTimeChanged();
}

void EventActionHandler::setNavigate(NavigateAction action) {
    m_navigate = orDoNothing(std::move(action));
    Q_EMIT navigateChanged();
}

void EventActionHandler::setDraftGhost(const std::optional<DraftEventGhost>& ghost) {
    if (m_draftGhost == ghost) {
        m_draftGhost = ghost;
        return;
    }
    m_draftGhost = ghost;
    Q_EMIT draftGhostChanged();
}

void EventActionHandler::clearDraftGhost(const QUuid& draftID) {
    if (m_draftGhost && m_draftGhost->id == draftID) setDraftGhost(std::nullopt);
}

void EventActionHandler::setRepository(std::shared_ptr<CalendarRepository> repository) {
    if (m_repository == repository) return;
    m_repository = std::move(repository);
    Q_EMIT repositoryChanged();
}

}  // namespace orvu
