/*
 * Both actions build a fresh Event marked pending, hand it to the repository's createEvent and
 * then call the optional travel-time callback. A paste works from the clipboard's snapshot, while
 * a duplicate copies field by field from the live source. Only the paste of a cut goes further:
 * finishCutMove looks the copy up in the store, then deletes the source and last tells the
 * clipboard that the move is over. That order has to stay, since stopping at any point before the
 * delete leaves the source event in place.
 */
#include "orvu_Calendar/MainWindow/MainWindowPaste.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

const QLoggingCategory& mainWindowLog() {
    return log::category("MainWindow");
}

// The store holds this very record: the create was not refused and its save
// went through.
bool isStored(CalendarRepository& repository, const std::shared_ptr<Event>& event) {
    if (event->isDeleted()) return false;
    // Compares the shared pointers, not the ids, so another record stored under the same id does
    // not count; nor does an empty result.
    return writes::firstStored<Event>(repository.modelContext(), Predicate::field("id") == event->id()) ==
           event;
}

}  // namespace

MainWindowPaste::MainWindowPaste(RepositoryAccess repository, EventClipboard& clipboard,
                                 std::shared_ptr<Clock> clock, TravelTimeFollowUp travelTimeFollowUp)
    : m_repository(std::move(repository)),
      m_clipboard(clipboard),
      m_clock(std::move(clock)),
      m_travelTimeFollowUp(std::move(travelTimeFollowUp)) {}

// The lambda holds the model by reference, so the model must outlive this object. The repository
// is asked for at each action, while the clock is taken once, here.
MainWindowPaste::MainWindowPaste(MainWindowModel& model, EventClipboard& clipboard,
                                 TravelTimeFollowUp travelTimeFollowUp)
    : MainWindowPaste([&model] { return model.repository(); }, clipboard, model.clock(),
                      std::move(travelTimeFollowUp)) {}

void MainWindowPaste::paste(Date target, bool onDay) {
    const auto snapshot = m_clipboard.copiedEvent();
    if (!snapshot) return;
    // The local shared pointer keeps the repository alive through the create and the whole cut
    // move.
    const auto repository = m_repository ? m_repository() : nullptr;
    if (!repository) return;

    const auto timeOfDay =
        onDay ? EventClipboard::PasteTimeOfDay::keepHeld : EventClipboard::PasteTimeOfDay::fromTarget;
    auto pasted = EventClipboard::makePastedEvent(*snapshot, target, timeOfDay, GregorianCalendar::current(),
                                                  m_clock->now());
    pasted->setSyncState(SyncState::pending);
    repository->createEvent(pasted);
    if (m_travelTimeFollowUp) m_travelTimeFollowUp(pasted);

    // A cut whose snapshot has no source id is pasted like a copy: nothing is deleted.
    if (m_clipboard.isCut() && snapshot->sourceEventID) finishCutMove(*repository, pasted);
}

void MainWindowPaste::finishCutMove(CalendarRepository& repository, const std::shared_ptr<Event>& pasted) {
    if (!isStored(repository, pasted)) {
        qCInfo(mainWindowLog()) << "Paste kept the cut event: its copy was not created";
        return;
    }
    const auto sourceID = m_clipboard.cutSourceEventID();
    if (!sourceID) return;
    std::shared_ptr<Event> source;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("id") == *sourceID;
        const auto rows = repository.modelContext().fetch<Event>(descriptor);
        if (!rows.empty()) source = rows.front();
    } catch (const std::exception&) {
        return;  // the cut stays on the clipboard
    }
    // With no row for the source there is nothing to delete, and finishMove is not reached, so the
    // clipboard is left as it is.
    if (!source) return;
    repository.deleteEvent(source, QStringLiteral("none"));
    m_clipboard.finishMove();
}

void MainWindowPaste::duplicate(const Event& source) {
    if (source.isBirthday()) return;
    const auto repository = m_repository ? m_repository() : nullptr;
    if (!repository) return;

    const QString identifier = Event::makeTemporaryGoogleID();
    Event::Init init;
    init.id = identifier;
    init.googleEventID = identifier;
    init.calendarID = source.calendarID();
    init.title = source.title();
    init.startDate = source.startDate();
    init.endDate = source.endDate();
    init.isAllDay = source.isAllDay();
    init.timeZone = source.timeZone();
    init.location = source.location();
    init.eventDescription = source.eventDescription();
    init.colorID = source.colorID();
    init.syncState = SyncState::pending;
    // The copy counts as modified now, not when its source was.
    init.lastModified = m_clock->now();
    auto copy = std::make_shared<Event>(init);
    // The copy carries only what init and these setters name. A further Event field needs its own
    // line here, before createEvent receives the copy.
    copy->setAttendeesJSON(source.attendeesJSON());
    copy->setNeedsActionAttendeeEmailsJSON(source.needsActionAttendeeEmailsJSON());
    copy->setConferenceLink(source.conferenceLink());
    copy->setConferenceName(source.conferenceName());
    copy->setReminderMinutesJSON(source.reminderMinutesJSON());
    copy->setTransparency(source.transparency());
    copy->setVisibility(source.visibility());
    repository->createEvent(copy);
    if (m_travelTimeFollowUp) m_travelTimeFollowUp(copy);
}

}  // namespace orvu
