// Smart input: a sentence typed into the title of a new event fills the
// editor's fields, with the guests it names matched in the background, the
// chips of the facts engine and one undo of everything it changed.

#include <QCoro/QCoroTask>
#include <QtCore/QUuid>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Contacts/AttendeeResolver.h"
#include "orvu_Calendar/Contacts/Local/AddressBookQueries.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"
#include "orvu_Calendar/Editor/SmartInputPatch.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsServices.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"
#include "orvu_Calendar/QuickAdd/OwnerFirstName.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/QuickAddService.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

namespace orvu {

namespace {

// Lower bound, in seconds, for the event length remembered from a sentence, so that a sentence
// whose start and end coincide doesn't leave a length of zero.
constexpr double kShortestSmartInputLengthSeconds = 60;

// Guests are appended only after this check, so two spellings of an address that differ only in
// case count as one guest.
bool hasGuestIgnoringCase(const QList<EventAttendee>& attendees, const QString& email) {
    for (const EventAttendee& attendee : attendees)
        if (attendee.email().compare(email, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// No names give an empty string and one name gives itself. Ann, Ben and Cem become "Ann, Ben and
// Cem": the first two are joined by a comma and the last fills %2.
QString joinedNames(const QStringList& names) {
    if (names.size() <= 1) return names.join(QString());
    // Both values go into a single arg() call, so a name that happens to contain "%2" is not
    // treated as a placeholder.
    return QCoreApplication::translate("EventEditorModel", "%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

}  // namespace

// ---- The lazily made services ----

QuickAddService& EventEditorModel::smartInputService() {
    // Built on first use and then kept, so the address book setting is read once for the service,
    // whereas smartInputOwnName reads it again for each parse.
    if (!m_smartInputService) {
        QuickAddService::Dependencies dependencies;
        dependencies.parser = m_environment.sentenceParser;
        // The owner's first name comes from their own card only while the
        // address book may be used at all.
        if (m_environment.defaults && AddressBookQueries::localContactsEnabled(*m_environment.defaults))
            dependencies.contacts = m_environment.localContacts;
        m_smartInputService = std::make_unique<QuickAddService>(std::move(dependencies));
    }
    return *m_smartInputService;
}

QuickAddFactsEngine& EventEditorModel::smartInputFacts() {
    // The engine is also built once. Services missing from the environment are replaced by fresh
    // defaults, and setHost(this) lets the engine call back into the host methods further down.
    if (!m_smartInputFacts) {
        // The window's place search and position when given; no model.
        std::shared_ptr<TravelTimeService> travel =
            m_environment.travelTime ? m_environment.travelTime
                                     : std::make_shared<TravelTimeService>(m_environment.clock);
        std::shared_ptr<ContactsService> contacts =
            m_environment.contacts ? m_environment.contacts : std::make_shared<ContactsService>();
        QuickAddFactsEngine::Services services = makeQuickAddFactsServices(
            m_environment.clock, m_environment.placeSearch, std::move(travel),
            contactsPersonResolver(std::move(contacts)), modelCandidates(FMModelAccess()));
        services.history = m_environment.smartInputHistory;
        m_smartInputFacts = std::make_unique<QuickAddFactsEngine>(std::move(services));
        m_smartInputFacts->setHost(this);
    }
    return *m_smartInputFacts;
}

// The snapshot doubles as the sign that smart input has been applied: while it is set, applying
// again is refused, and once it is gone late guest matches and refined titles are dropped.
void EventEditorModel::setSmartInputUndoSnapshot(std::optional<EventEditorSmartInputUndoSnapshot> snapshot) {
    m_smartInputUndoSnapshot = std::move(snapshot);
    Q_EMIT changed(Field::smartInputUndoSnapshot);
}

// ---- Parsing ----

bool EventEditorModel::smartInputEnabled() const {
    return !m_event && m_selectedEventType == EventEditorEventType::event;
}

// A zone ID that can't be resolved falls back to the system's current zone.
TimeZone EventEditorModel::selectedZone() const {
    return TimeZone::named(m_selectedTimeZoneID).value_or(TimeZone::current());
}

namespace {

// The detector of the current locale, one for every editor: the patterns are
// the process's, and only the locale's order of numeric dates (an ICU look-up)
// is a detector's own. A new locale gets a new detector.
std::shared_ptr<const DateDetector> sharedSentenceDetector() {
    // These statics are shared by the whole process and have no lock, so calls must come from one
    // thread. A model that already holds the detector of an earlier locale keeps it alive through
    // its own shared pointer.
    static QString locale;
    static std::shared_ptr<const DateDetector> detector;
    QString current = currentLocaleIdentifier();
    if (!detector || current != locale) {
        detector = std::make_shared<IcuDateDetector>(current);
        locale = std::move(current);
    }
    return detector;
}

// The parser's reading of a sentence and the patch it makes; none for a
// blank sentence, one the parser cannot read, or one that fills nothing.
struct SentenceReading {
    PartialDraft partial;
    EventEditorSmartInputPatch patch;
};

// Reads everything from its arguments and touches no model, so the preview check and the real
// apply get their reading in the same way.
std::optional<SentenceReading> readSentence(const QString& text, Date now, const TimeZone& zone,
                                            const QList<std::shared_ptr<Calendar>>& calendars,
                                            const QString& ownName, const DateDetector* detector,
                                            const QuickAddService::Parser& parser) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    SentenceParseContext context;
    context.now = now;
    context.currentMoment = now;
    context.zone = zone;
    for (const auto& calendar : calendars) context.calendarNames.append(calendar->name());
    context.userFirstName = ownName;
    context.patterns = &QuickAddPatterns::shared();
    context.detector = detector;
    std::optional<PartialDraft> partial;
    try {
        // A parser supplied by the environment takes precedence; without one the built-in
        // SentenceParser is used.
        partial = parser ? parser(text, context) : SentenceParser::parse(text, context);
    } catch (const std::exception&) {
        return std::nullopt;  // a sentence the parser cannot read fills nothing
    }
    if (!partial->draft) return std::nullopt;
    // The patch is made while the draft is still inside partial, which is moved into the result
    // only at the end.
    auto patch = EventEditorSmartInputPatch::make(
        *partial->draft, text, std::vector<std::shared_ptr<Calendar>>(calendars.begin(), calendars.end()));
    if (!patch) return std::nullopt;
    return SentenceReading{std::move(*partial), std::move(*patch)};
}

}  // namespace

// The selected calendar is matched by googleID, but ownerFirstName is given its id. Should several
// calendars match, the last one counts.
QString EventEditorModel::smartInputOwnName() const {
    std::optional<QString> calendarID;
    for (const auto& calendar : m_calendars)
        if (calendar->googleID() == m_selectedCalendarID) calendarID = calendar->id();
    // The card only while the address book may be used at all.
    const bool addressBook =
        m_environment.defaults && AddressBookQueries::localContactsEnabled(*m_environment.defaults);
    return ownerFirstName(
        std::vector<std::shared_ptr<Calendar>>(m_calendars.begin(), m_calendars.end()), calendarID,
        addressBook ? grantedCardGivenName(m_environment.localContacts.get()) : std::nullopt);
}

std::optional<std::pair<EventDraft, EventEditorSmartInputPatch>> EventEditorModel::parseSmartInput(
    const QString& text) const {
    // Blank text leaves here, before the detector is created and the owner's name is looked up.
    if (text.trimmed().isEmpty()) return std::nullopt;
    // Kept per model after the first parse, so an open editor goes on reading dates with the same
    // detector even if the locale changes.
    if (!m_sentenceDetector) m_sentenceDetector = sharedSentenceDetector();
    auto reading = readSentence(text, m_environment.clock->now(), selectedZone(), m_calendars,
                                smartInputOwnName(), m_sentenceDetector.get(), m_environment.sentenceParser);
    if (!reading) return std::nullopt;
    return std::pair<EventDraft, EventEditorSmartInputPatch>(std::move(*reading->partial.draft),
                                                             std::move(reading->patch));
}

// The parse is the expensive part and stands last: && skips it when the editor isn't on a new
// plain event or when smart input is already applied.
void EventEditorModel::refreshSmartInputCanApply(const QString& text) {
    setSmartInputCanApply(smartInputEnabled() && !m_smartInputUndoSnapshot &&
                          parseSmartInput(text).has_value());
}

// m_initialTitle only decides whether this runs; the text parsed is the present m_title. No
// PartialDraft is passed along, unlike in applySmartInput.
void EventEditorModel::applyInitialTitleAsSmartInput() {
    if (m_initialTitle.isEmpty() || m_event || !smartInputEnabled() || m_smartInputUndoSnapshot) return;
    if (auto parsed = parseSmartInput(m_title)) applySmartInputPatch(parsed->second, parsed->first, m_title);
}

// Returns true only if the fields were filled. A second call before undo or clearing returns
// false, because the snapshot is still set.
bool EventEditorModel::applySmartInput() {
    if (m_event || m_selectedEventType != EventEditorEventType::event || m_smartInputUndoSnapshot)
        return false;
    if (m_title.trimmed().isEmpty()) return false;
    // A copy is needed, since applying the patch replaces m_title while the original sentence is
    // still used for the raw phrase, the guests and the refinement.
    const QString text = m_title;
    if (!m_sentenceDetector) m_sentenceDetector = sharedSentenceDetector();
    auto reading = readSentence(text, m_environment.clock->now(), selectedZone(), m_calendars,
                                smartInputOwnName(), m_sentenceDetector.get(), m_environment.sentenceParser);
    if (!reading) return false;
    // The quick-add service publishes this reading rather than parsing the sentence again.
    const EventDraft draft = *reading->partial.draft;
    // draft is a separate copy because the reading that holds the original is moved away in this
    // same call.
    applySmartInputPatch(reading->patch, draft, text, std::move(reading->partial));
    return true;
}

// ---- Applying ----

void EventEditorModel::tellRecurrenceTheCalendar() {
    // Called once the selected calendar is set, and ahead of updateStartDate and updateAllDay
    // wherever those follow.
    m_recurrenceState->updateCalendar(editorCalendar());
}

void EventEditorModel::applySmartInputPatch(const EventEditorSmartInputPatch& patch, const EventDraft& draft,
                                            const QString& text, std::optional<PartialDraft> parsed) {
    // Has to be the first step, as the setters below overwrite these values. The initialiser is
    // positional, so its order must match the fields of the snapshot type.
    setSmartInputUndoSnapshot(EventEditorSmartInputUndoSnapshot{
        m_title, m_isAllDay, m_startDate, m_endDate, m_previousStartDate, m_previousTimedStartDate,
        m_previousTimedDuration, m_selectedCalendarID, m_location, m_attendees, m_attendeeEmail,
        m_contactSuggestions, m_contactSources, m_conferenceOption, m_manualConferenceLink, m_showPermissions,
        m_smartInputGuestMessage});
    setSmartInputRawPhrase(text);
    setSmartInputAppliedFields(patch.appliedFields);
    setSmartInputCanApply(false);

    // The title is also remembered as the automatic one, which lets applyRefinedTitle tell it from
    // a title the user has typed since.
    if (!patch.title.isEmpty()) {
        setTitle(patch.title);
        setSmartInputAutoTitle(patch.title);
    }
    // The sentence changes no zone: the repeat rows hear the editor calendar once.
    const bool movesDates = patch.startDate && patch.endDate && patch.isAllDay;
    if (patch.calendarID) {
        setSelectedCalendarID(*patch.calendarID);
        if (!movesDates) tellRecurrenceTheCalendar();
    }
    // Dates are taken as a set of three or not at all. The condition asks whether isAllDay is
    // present, not whether it is true, so a timed event with isAllDay holding false gets in here
    // too.
    if (movesDates) {
        setStartDate(*patch.startDate);
        setEndDate(*patch.endDate);
        setIsAllDay(*patch.isAllDay);
        setPreviousStartDate(*patch.startDate);
        // An all-day result clears the remembered timed start; a timed one stores its own start
        // there.
        setPreviousTimedStartDate(*patch.isAllDay ? std::nullopt : std::optional<Date>(*patch.startDate));
        // For 14:00 to 15:30 this remembers 5400 seconds.
        setPreviousTimedDuration(
            editor::atLeast(patch.endDate->secondsSince(*patch.startDate), kShortestSmartInputLengthSeconds));
        tellRecurrenceTheCalendar();
        m_recurrenceState->updateStartDate(m_startDate);
        m_recurrenceState->updateAllDay(m_isAllDay);
    }
    if (patch.location) {
        setLocation(*patch.location);
        updateMapPreview(*patch.location);
    }
    // The check runs against m_attendees as it grows, so an address that appears twice in the
    // patch is added once.
    for (const QString& email : patch.attendeeEmails) {
        if (hasGuestIgnoringCase(m_attendees, email)) continue;
        QList<EventAttendee> attendees = m_attendees;
        attendees.append(EventAttendee(email, {}, {}, {}, {}, {}, {}, {}));
        setAttendees(std::move(attendees));
    }
    if (!m_attendees.isEmpty()) setShowPermissions(true);
    // A conference option found in the sentence replaces a link entered by hand.
    if (patch.conferenceOption) {
        setConferenceOption(*patch.conferenceOption);
        setManualConferenceLink(QString());
    }
    // The waiting message is set before the match starts: the coroutine runs at once up to its
    // first suspension, so a match that finishes without suspending would otherwise have its own
    // message overwritten.
    if (!patch.attendeeNames.isEmpty()) {
        setSmartInputGuestMessage(editor::translated("Finding guest matches…"));
        resolveSmartInputGuests(draft, text);
    } else {
        setSmartInputGuestMessage(std::nullopt);
    }
    smartInputFacts().update(draft,
                             QuickAddPatch{patch.startDate, patch.endDate, patch.isAllDay, patch.location,
                                           patch.calendarID, patch.attendeeEmails, patch.attendeeNames},
                             text);

    QuickAddService& service = smartInputService();
    service.cancel();
    // The first primary calendar is preferred, then the first in the list; with no calendars the
    // default stays empty. It is given as id, not as googleID.
    std::optional<QString> defaultCalendarID;
    for (const auto& calendar : m_calendars)
        if (calendar->isPrimary()) {
            defaultCalendarID = calendar->id();
            break;
        }
    if (!defaultCalendarID && !m_calendars.isEmpty()) defaultCalendarID = m_calendars.first()->id();
    // A reading handed over by applySmartInput goes along here; after
    // applyInitialTitleAsSmartInput there is none.
    service.refine(text, m_environment.clock->now(), selectedZone(),
                   std::vector<std::shared_ptr<Calendar>>(m_calendars.begin(), m_calendars.end()),
                   defaultCalendarID, std::move(parsed));
}

// A refined title arrives later, so it is used only if the user hasn't touched the one set by
// smart input. If "Lunch" was filled in and the title now reads "Lunch with Ann", the refinement
// is dropped. Storing the refined text as the new automatic title lets a further refinement
// replace it.
void EventEditorModel::applyRefinedTitle(const PartialDraft& partial) {
    if (!m_smartInputRawPhrase || !m_smartInputUndoSnapshot) return;
    if (!m_smartInputAutoTitle || m_title != *m_smartInputAutoTitle) return;
    if (!partial.draft) return;
    const QString refined = partial.draft->title.trimmed();
    if (refined.isEmpty()) return;
    setTitle(refined);
    setSmartInputAutoTitle(refined);
}

// ---- Guests named in the sentence ----

void EventEditorModel::resolveSmartInputGuests(const EventDraft& draft, const QString& text) {
    // A cancelled match returns without releasing those who wait for it, so finishGuestWait has to
    // be called here before the new match begins.
    if (m_smartInputAttendeeTask) m_smartInputAttendeeTask->cancel();
    finishGuestWait();
    setSmartInputIsResolvingGuests(true);
    const CancellationToken token = CancellationToken::create();
    m_smartInputAttendeeTask = token;
    std::optional<QString> account;
    if (const auto calendar = targetCalendar()) account = calendar->accountEmail();
    std::shared_ptr<ContactsService> contacts =
        m_environment.contacts ? m_environment.contacts : std::make_shared<ContactsService>();
    runGuestMatch(QPointer<EventEditorModel>(this), draft, text, std::move(contacts), account, token);
}

// The arguments are copies because they outlive the caller's frame, and the QPointer shows after
// the wait whether the editor still exists.
QCoro::Task<void> EventEditorModel::runGuestMatch(QPointer<EventEditorModel> model, EventDraft draft,
                                                  QString text, std::shared_ptr<ContactsService> contacts,
                                                  std::optional<QString> account, CancellationToken token) {
    QList<ResolvedAttendee> resolved;
    try {
        Q_UNUSED(account);  // names resolve over every account, the calendar's included
        resolved = co_await AttendeeResolver(contacts).resolve(draft, token);
    } catch (const std::exception&) {
        resolved.clear();  // the resolver's failures leave the names open
    }
    // On cancellation the flag and the waiters are left alone: whoever cancelled has dealt with
    // them, and they may already belong to a newer match.
    if (!model || token.isCancelled()) co_return;
    model->setSmartInputIsResolvingGuests(false);
    model->finishGuestWait();
    // The names were found for one particular sentence. If smart input was undone, cleared or
    // applied to other text meanwhile, the result no longer fits and is dropped.
    if (model->m_smartInputRawPhrase != text || !model->m_smartInputUndoSnapshot) co_return;
    model->writeGuestMatch(resolved);
}

// A person with one match becomes a guest. One with several stays open and offers the candidates
// as suggestions, and one with none stays open with nothing to choose from.
void EventEditorModel::writeGuestMatch(const QList<ResolvedAttendee>& resolved) {
    reportBusyGuests(resolved);
    QStringList open;
    QList<ContactsService::ContactSuggestion> suggestions;
    for (const ResolvedAttendee& person : resolved) {
        if (const auto* one = std::get_if<ResolvedAttendee::Resolved>(&person.status)) {
            // The name counts as settled even when the guest is already in the list, so it isn't
            // added to the open ones.
            if (hasGuestIgnoringCase(m_attendees, one->candidate.email)) continue;
            QList<EventAttendee> attendees = m_attendees;
            attendees.append(
                EventAttendee(one->candidate.email, {}, one->candidate.name, {}, {}, {}, {}, {}));
            setAttendees(std::move(attendees));
        } else if (const auto* several = std::get_if<ResolvedAttendee::Ambiguous>(&person.status)) {
            open.append(person.name);
            for (const auto& candidate : several->candidates)
                suggestions.append({QUuid::createUuid().toString(QUuid::WithoutBraces), candidate.name,
                                    candidate.email, std::nullopt, ContactsService::ContactSource::local});
        } else {
            open.append(person.name);
        }
    }
    // Two open names can share a candidate. Only the first suggestion for an address is kept,
    // compared in lower case, and the order stays as found.
    QSet<QString> seen;
    QList<ContactsService::ContactSuggestion> unique;
    for (const auto& suggestion : suggestions)
        if (!seen.contains(suggestion.email.toLower())) {
            seen.insert(suggestion.email.toLower());
            unique.append(suggestion);
        }
    setContactSuggestions(unique);
    // Unlike applySmartInputPatch, which only turns the permissions on, this also hides them when
    // there are no guests.
    setShowPermissions(!m_attendees.isEmpty());
    // With Ann and Ben open, the message is "Choose a contact for Ann, Ben" if there is at least
    // one suggestion, even if only Ann has one, and "Add Ann, Ben manually" if there is none.
    if (open.isEmpty()) {
        setSmartInputGuestMessage(std::nullopt);
    } else if (!m_contactSuggestions.isEmpty()) {
        setSmartInputGuestMessage(editor::translated("Choose a contact for ") +
                                  open.join(QStringLiteral(", ")));
    } else {
        setSmartInputGuestMessage(editor::translated("Add ") + open.join(QStringLiteral(", ")) +
                                  editor::translated(" manually"));
    }
}

// Goes by the busy state alone, so a person whose address is still open can be named too. Ann and
// Ben give "Ann and Ben busy then"; with nobody busy no notice is added.
void EventEditorModel::reportBusyGuests(const QList<ResolvedAttendee>& resolved) {
    QStringList busy;
    for (const ResolvedAttendee& person : resolved)
        if (person.busy == ResolvedAttendee::Busy::busy) busy.append(person.name);
    if (busy.isEmpty()) return;
    smartInputFacts().addNotice(
        QStringLiteral("busy"),
        QCoreApplication::translate("EventEditorModel", "%1 busy then").arg(joinedNames(busy)));
}

// ---- Undo and clearing ----

void EventEditorModel::stopSmartInputWork() {
    QuickAddService& service = smartInputService();
    service.cancel();
    service.refine(QString(), m_environment.clock->now(), selectedZone(), {}, std::nullopt);
    // Cancelling alone leaves the resolving flag up, since the cancelled coroutine returns before
    // lowering it; the lines after this block lower it and release the waiters.
    if (m_smartInputAttendeeTask) {
        m_smartInputAttendeeTask->cancel();
        m_smartInputAttendeeTask.reset();
    }
    setSmartInputIsResolvingGuests(false);
    finishGuestWait();
    smartInputFacts().reset();
}

// Background work stops first, so a late guest match or refinement can't write over the restored
// values. Without a snapshot the call does nothing.
void EventEditorModel::undoSmartInput() {
    if (!m_smartInputUndoSnapshot) return;
    stopSmartInputWork();
    const EventEditorSmartInputUndoSnapshot before = *m_smartInputUndoSnapshot;
    setTitle(before.title);
    setIsAllDay(before.isAllDay);
    setStartDate(before.startDate);
    setEndDate(before.endDate);
    setPreviousStartDate(before.previousStartDate);
    setPreviousTimedStartDate(before.previousTimedStartDate);
    setPreviousTimedDuration(before.previousTimedDuration);
    setSelectedCalendarID(before.selectedCalendarID);
    setLocation(before.location);
    setAttendees(before.attendees);
    setAttendeeEmail(before.attendeeEmail);
    setContactSuggestions(before.contactSuggestions);
    setContactSources(before.contactSources);
    setConferenceOption(before.conferenceOption);
    setManualConferenceLink(before.manualConferenceLink);
    setShowPermissions(before.showPermissions);
    setSmartInputGuestMessage(before.guestMessage);
    // The repeat rows keep their own calendar, start and all-day state, so they are told again
    // once the fields are back.
    tellRecurrenceTheCalendar();
    m_recurrenceState->updateStartDate(m_startDate);
    m_recurrenceState->updateAllDay(m_isAllDay);
    // The map coordinate isn't part of the snapshot; it is found again from the restored location,
    // or cleared if that is empty.
    if (!m_location.isEmpty())
        updateMapPreview(m_location);
    else
        setMapCoordinate(std::nullopt);
    // Cleared before refreshSmartInputCanApply runs, which would answer no as long as a snapshot
    // exists.
    setSmartInputUndoSnapshot(std::nullopt);
    setSmartInputRawPhrase(std::nullopt);
    setSmartInputAutoTitle(std::nullopt);
    setSmartInputAppliedFields({});
    refreshSmartInputCanApply(m_title);
}

// With restoringValues false the filled-in fields stay as they are, and only the means to undo
// them and the traces of the sentence are removed.
void EventEditorModel::clearSmartInput(bool restoringValues) {
    if (restoringValues) {
        undoSmartInput();
        return;
    }
    stopSmartInputWork();
    if (m_smartInputUndoSnapshot) setSmartInputUndoSnapshot(std::nullopt);
    setSmartInputRawPhrase(std::nullopt);
    setSmartInputAutoTitle(std::nullopt);
    setSmartInputAppliedFields({});
    setSmartInputCanApply(false);
    setSmartInputGuestMessage(std::nullopt);
}

// ---- The facts engine's host ----

ModelContext* EventEditorModel::factsModelContext() const {
    return m_repository ? &m_repository->modelContext() : nullptr;
}

std::optional<QString> EventEditorModel::editingEventID() const {
    if (!m_event) return std::nullopt;
    return m_event->id();
}

// Doesn't create the service just to ask, so the answer is false until smart input has first
// needed it.
bool EventEditorModel::canUseOnDeviceModel() const {
    return m_smartInputService && m_smartInputService->fmAvailable();
}

namespace {

// Waits on a completion the caller keeps alive; a plain pointer, as an
// awaiter with a non-trivial destructor is not safe across a suspension with
// the compilers we build with.
struct CompletionWait {
    // The pointer doesn't own the completion. Whoever awaits must hold it elsewhere until resumed,
    // as waitForGuestResolution does with its local shared pointer.
    OneShotCompletion* completion;
    // A completion that has already finished is not waited for, as nothing would resume the
    // coroutine afterwards.
    bool await_ready() const noexcept { return completion->finished; }
    void await_suspend(std::coroutine_handle<> handle) { completion->waiters.push_back(handle); }
    void await_resume() const noexcept {}
};

}  // namespace

// Returns at once when no match is running. Several callers can wait on the same completion, which
// is created by the first of them.
QCoro::Task<void> EventEditorModel::waitForGuestResolution() {
    if (!m_smartInputIsResolvingGuests) co_return;
    if (!m_smartInputAttendeeDone) m_smartInputAttendeeDone = std::make_shared<OneShotCompletion>();
    // Keeps the completion alive during the suspension, because finishGuestWait takes it out of
    // the member.
    const std::shared_ptr<OneShotCompletion> done = m_smartInputAttendeeDone;
    co_await CompletionWait{done.get()};
}

void EventEditorModel::finishGuestWait() {
    // The member is emptied before finish() is called, so a coroutine that resumes and waits again
    // gets a new completion. With nobody waiting there is nothing to do.
    if (auto done = std::exchange(m_smartInputAttendeeDone, nullptr)) done->finish();
}

void EventEditorModel::revealGuestPermissions() {
    setShowPermissions(true);
}

QuickAddFacts EventEditorModel::currentQuickAddFacts() const {
    QuickAddFacts facts{m_location, m_selectedCalendarID, {}};
    for (const EventAttendee& attendee : m_attendees) facts.attendeeEmails.append(attendee.email());
    return facts;
}

// Calendars that are read-only or hidden are left out, and an ID shared by several calendars is
// listed once, at its first position.
QStringList EventEditorModel::editableCalendarIDs() const {
    QStringList ids;
    for (const auto& calendar : m_calendars)
        if (calendar->canEdit() && calendar->showEvents() && !ids.contains(calendar->googleID()))
            ids.append(calendar->googleID());
    return ids;
}

std::optional<QString> EventEditorModel::calendarName(const QString& calendarID) const {
    for (const auto& calendar : m_calendars)
        if (calendar->googleID() == calendarID) return calendar->name();
    return std::nullopt;
}

// Writes the facts back into the editor. Location and calendar are set only when they differ,
// while the guest list is made to match the given addresses.
void EventEditorModel::applyQuickAddFacts(const QuickAddFacts& facts,
                                          const std::optional<QuickAddPlace>& place,
                                          const QHash<QString, QString>& displayNames) {
    if (facts.location != m_location) {
        setLocation(facts.location);
        // A known place supplies its coordinate directly, so updateMapPreview is needed only for a
        // location given as text alone.
        if (place)
            setMapCoordinate(EventEditorMapCoordinate{place->latitude, place->longitude});
        else if (!m_location.isEmpty())
            updateMapPreview(m_location);
        else
            setMapCoordinate(std::nullopt);
    }
    if (facts.calendarID != m_selectedCalendarID) {
        setSelectedCalendarID(facts.calendarID);
        tellRecurrenceTheCalendar();
    }
    // Guests still wanted keep their existing entry and order, the rest are dropped and new ones
    // go to the end. With ann@ and ben@ in the editor and BEN@ and cem@ in the facts, ben@ stays
    // as it was and cem@ is added.
    QSet<QString> wanted;
    for (const QString& email : facts.attendeeEmails) wanted.insert(email.toLower());
    QList<EventAttendee> kept;
    for (const EventAttendee& attendee : m_attendees)
        if (wanted.contains(attendee.email().toLower())) kept.append(attendee);
    setAttendees(kept);
    for (const QString& email : facts.attendeeEmails) {
        if (hasGuestIgnoringCase(m_attendees, email)) continue;
        QList<EventAttendee> attendees = m_attendees;
        // Names are looked up by the address exactly as the facts spell it; without an entry the
        // guest is added with no name.
        const auto name = displayNames.constFind(email);
        attendees.append(EventAttendee(
            email, {}, name == displayNames.constEnd() ? std::nullopt : std::optional<QString>(*name), {}, {},
            {}, {}, {}));
        setAttendees(std::move(attendees));
    }
}

}  // namespace orvu
