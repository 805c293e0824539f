/*
 * Starts four derivations for an applied sentence and turns what they find into host edits plus
 * chips. update replaces the current Run, runAll launches the coroutines, and they reach the
 * editor through applyPlace, applyCalendar, applyGuest and addNotice. These share one pattern:
 * read the host's facts, change at most one field, hand the facts back, then publish the new chip
 * list. A coroutine may resume after the engine is gone or the sentence was replaced, so after a
 * wait it tests its QPointer first and isCurrent second. undoChip reverses one chip with the
 * values stored in it.
 */
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsEngine.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddCalendarFacts.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddLookups.h"

namespace orvu {

QString QuickAddPlace::displayText() const {
    QStringList parts;
    if (!name.isEmpty()) parts.append(name);
    if (!address.isEmpty()) parts.append(address);
    return parts.join(QStringLiteral(", "));
}

// What one run works from, copied so that a later update can't change it under a suspended
// coroutine. The coroutines share ownership, so it outlives its replacement in m_run.
struct QuickAddFactsEngine::Run {
    EventDraft draft;
    QuickAddPatch patch;
    QString text;
    // Created with the Run, so cancelling one run leaves the token of the next untouched.
    CancellationToken token = CancellationToken::create();
};

QuickAddFactsEngine::QuickAddFactsEngine(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)) {
    // deriveCalendar dereferences the clock without a check, so a missing one is filled in here.
    if (!m_services.clock) m_services.clock = makeSystemClock();
    m_history = m_services.history ? m_services.history : std::make_shared<quickAddCalendarFacts::HistoryCache>();
}

void QuickAddFactsEngine::setHost(QuickAddFactsHost* host) {
    m_host = host;
    // An own history is of the host it was read for; a shared one knows its context.
    if (!m_services.history) m_history = std::make_shared<quickAddCalendarFacts::HistoryCache>();
}

// Coroutines still waiting can outlive the engine: their QPointer turns null, and the cancelled
// token tells pending lookups to stop.
QuickAddFactsEngine::~QuickAddFactsEngine() {
    if (m_run) m_run->token.cancel();
}

// The order counts. Input and working flag are set before runAll because the derivations start
// eagerly: deriveConflicts has no wait and tests isCurrent against m_input during this very call.
// If the four finish without suspending, runAll has already cleared the flag when it returns, and
// setting it afterwards would leave it on.
void QuickAddFactsEngine::update(const EventDraft& draft, const QuickAddPatch& patch, const QString& text) {
    if (m_run) m_run->token.cancel();
    // The host isn't touched: facts the previous run wrote stay in the editor, now without a chip
    // to take them back.
    setChips({});
    m_input = text;
    setWorking(true);
    m_run = std::make_shared<Run>(Run{draft, patch, text});
    runAll(QPointer<QuickAddFactsEngine>(this), m_run);
}

void QuickAddFactsEngine::reset() {
    if (m_run) m_run->token.cancel();
    m_run.reset();
    m_input.reset();
    setWorking(false);
    setChips({});
}

// The token tells apart two runs of the same sentence, which comparing the text alone would not.
// After reset m_input has no value and so equals no text, not even an empty one.
bool QuickAddFactsEngine::isCurrent(const Run& run) const {
    return !run.token.isCancelled() && m_input == run.text && m_host != nullptr;
}

QCoro::Task<void> QuickAddFactsEngine::runAll(QPointer<QuickAddFactsEngine> engine, std::shared_ptr<Run> run) {
    // All four start at once (the tasks run eagerly up to their first wait)
    // and are then awaited in turn: the run ends when the last has.
    QCoro::Task<void> place = derivePlace(engine, run);
    QCoro::Task<void> calendar = deriveCalendar(engine, run);
    QCoro::Task<void> conflicts = deriveConflicts(engine, run);
    QCoro::Task<void> model = deriveFromModel(engine, run);
    co_await std::move(place);
    co_await std::move(calendar);
    co_await std::move(conflicts);
    co_await std::move(model);
    // A replaced run leaves the flag alone, since it then belongs to the successor; after reset it
    // is already cleared.
    if (engine && engine->isCurrent(*run)) engine->setWorking(false);
}

// Looks up a location the sentence gave. deriveFromModel takes the opposite case, so within one
// run the place chip has a single source.
QCoro::Task<void> QuickAddFactsEngine::derivePlace(QPointer<QuickAddFactsEngine> engine, std::shared_ptr<Run> run) {
    if (!engine || !run->patch.location || !engine->m_services.findPlace) co_return;
    const QString location = *run->patch.location;
    std::optional<QuickAddPlace> place;
    try {
        place = co_await engine->m_services.findPlace(location, run->token);
    } catch (const std::exception&) {
        co_return;  // cancelled, or a search that failed: no place
    }
    if (!engine || !place || !engine->isCurrent(*run)) co_return;
    if (engine->m_host->currentQuickAddFacts().location != location) co_return;  // edited meanwhile
    engine->applyPlace(*place, false);
}

// A calendar named in the sentence stands, and nothing is suggested then. The title comes from the
// draft, but guests and calendar are read from the host after the wait, so that guests matched
// meanwhile count.
QCoro::Task<void> QuickAddFactsEngine::deriveCalendar(QPointer<QuickAddFactsEngine> engine,
                                                      std::shared_ptr<Run> run) {
    if (!engine || run->patch.calendarID || !engine->m_host) co_return;
    // Guests matched from the sentence count as guests here.
    co_await engine->m_host->waitForGuestResolution();
    if (!engine || !engine->isCurrent(*run)) co_return;
    QuickAddFactsHost& host = *engine->m_host;
    ModelContext* context = host.factsModelContext();
    if (!context) co_return;
    const QuickAddFacts facts = host.currentQuickAddFacts();
    QSet<QString> guests;
    // Lower case, so that two spellings of one address fall together in the set.
    for (const QString& email : facts.attendeeEmails) guests.insert(text::lowercased(email));
    QSet<QString> allowed;
    for (const QString& id : host.editableCalendarIDs()) allowed.insert(id);
    std::optional<Date> now = engine->m_services.demoNow ? engine->m_services.demoNow() : std::nullopt;
    if (!now) now = engine->m_services.clock->now();
    const auto suggested =
        quickAddCalendarFacts::suggestCalendar(run->draft.title, guests, allowed, *context, *now,
                                               engine->m_history.get());
    // No chip for a suggestion that changes nothing, nor, below, for an identifier the host has no
    // name for.
    if (!suggested || *suggested == facts.calendarID) co_return;
    const auto name = host.calendarName(*suggested);
    if (!name) co_return;
    engine->applyCalendar(*suggested, *name);
}

// Has no wait, so it finishes inside runAll's call. The patch must say outright that the event is
// timed: an absent isAllDay skips the check just as true does. Overlaps are sought for the
// sentence's own times, not the editor's.
QCoro::Task<void> QuickAddFactsEngine::deriveConflicts(QPointer<QuickAddFactsEngine> engine,
                                                       std::shared_ptr<Run> run) {
    const QuickAddPatch& patch = run->patch;
    if (!engine || !engine->m_host) co_return;
    if (!patch.isAllDay || *patch.isAllDay || !patch.startDate || !patch.endDate) co_return;
    ModelContext* context = engine->m_host->factsModelContext();
    if (!context) co_return;
    const auto found = quickAddCalendarFacts::conflicts(*patch.startDate, *patch.endDate,
                                                        engine->m_host->editingEventID(), *context);
    if (!engine->isCurrent(*run)) co_return;
    if (const auto text = quickAddCalendarFacts::conflictText(found))
        engine->addNotice(QStringLiteral("conflict"), *text);
}

namespace {

// A model answer as a candidate: trimmed, and none when empty or a word
// for nothing.
std::optional<QString> normalisedCandidate(const std::optional<QString>& raw) {
    if (!raw) return std::nullopt;
    const QString trimmed = raw->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // The whole word is compared: " None " is trimmed to "None" and dropped, while "Nonesuch"
    // stays a candidate.
    for (const char* nothing : {"nil", "null", "none"})
        if (trimmed.compare(QLatin1String(nothing), Qt::CaseInsensitive) == 0) return std::nullopt;
    return trimmed;
}

// A candidate counts only when every piece of it is in what the user typed.
std::optional<QString> typedCandidate(const std::optional<QString>& raw, const QString& typed) {
    auto candidate = normalisedCandidate(raw);
    // The exact comparison holds because the score is a quotient of two counts, and n / n is
    // exactly 1.0. With "lunch at cafe" typed, the candidate "blue cafe" has one of its two pieces
    // found, scores 0.5 and is dropped.
    if (!candidate || quickAddLookups::matchScore(*candidate, typed) != 1.0) return std::nullopt;
    return candidate;
}

}  // namespace

// Asks the model for the kinds that sentence and editor leave open, then tests the answer twice:
// its words must be among the typed ones, and a lookup must find a place or contact for it.
// Nothing is applied until both lookups are over.
QCoro::Task<void> QuickAddFactsEngine::deriveFromModel(QPointer<QuickAddFactsEngine> engine,
                                                       std::shared_ptr<Run> run) {
    if (!engine || !engine->m_host || !engine->m_host->canUseOnDeviceModel() || !engine->m_services.candidates)
        co_return;
    const bool wantPlace = !run->patch.location && engine->m_host->currentQuickAddFacts().location.isEmpty();
    const bool wantPerson = run->patch.attendeeNames.isEmpty() && run->patch.attendeeEmails.isEmpty();
    if (!wantPlace && !wantPerson) co_return;
    // A copy, because the engine may be destroyed during a wait while these functions are still
    // needed.
    const Services services = engine->m_services;
    std::optional<QuickAddCandidates> candidates;
    std::optional<QuickAddPlace> place;
    std::optional<QuickAddPerson> person;
    try {
        candidates = co_await services.candidates(run->text, wantPlace, wantPerson, run->token);
        if (!candidates || !engine || !engine->isCurrent(*run)) co_return;
        if (wantPlace && services.findPlace)
            if (const auto named = typedCandidate(candidates->place, run->text))
                place = co_await services.findPlace(*named, run->token);
        if (wantPerson && services.resolvePerson)
            if (const auto named = typedCandidate(candidates->person, run->text))
                person = co_await services.resolvePerson(*named, run->token);
    } catch (const std::exception&) {
        co_return;  // cancelled, or no answer: no model chips
    }
    if (!engine || !engine->isCurrent(*run)) co_return;
    // Asked again since a location may have been typed during the waits; that text wins.
    if (place && engine->m_host->currentQuickAddFacts().location.isEmpty()) engine->applyPlace(*place, true);
    if (person) {
        engine->applyGuest(person->email, person->name, true);
        // applyGuest calls the host and emits chipsChanged, and either may clear the host, hence
        // the second test. The section is shown even when the guest was already listed.
        if (engine->m_host) engine->m_host->revealGuestPermissions();
    }
}

// A chip of the same id is replaced at its position, so the others don't move; a new one goes to
// the end.
void QuickAddFactsEngine::insertChip(QList<QuickAddChip>& chips, QuickAddChip chip) {
    for (QuickAddChip& existing : chips)
        if (existing.id == chip.id) {
            existing = std::move(chip);
            return;
        }
    chips.append(std::move(chip));
}

// The chip is built before facts.location is overwritten, as its undo needs the old text. If "blue
// cafe" led to "Blue Cafe" at "1 Main Street", the chip shows "Blue Cafe" and stores "blue cafe"
// as previous and "Blue Cafe, 1 Main Street" as applied.
void QuickAddFactsEngine::applyPlace(const QuickAddPlace& place, bool isAI) {
    if (!m_host) return;
    QuickAddFacts facts = m_host->currentQuickAddFacts();
    const QString display = place.displayText();
    if (facts.location == display) return;
    QList<QuickAddChip> chips = m_chips;
    insertChip(chips, {QStringLiteral("place"), QuickAddChip::Symbol::place, place.name, isAI,
                       QuickAddChip::LocationUndo{facts.location, display}});
    facts.location = display;
    m_host->applyQuickAddFacts(facts, place, {});
    // Published after the host was written, so a slot of chipsChanged finds the fact already in
    // the editor.
    setChips(std::move(chips));
}

void QuickAddFactsEngine::applyCalendar(const QString& calendarID, const QString& name) {
    if (!m_host) return;
    QuickAddFacts facts = m_host->currentQuickAddFacts();
    QList<QuickAddChip> chips = m_chips;
    if (facts.calendarID != calendarID) {
        insertChip(chips, {QStringLiteral("calendar"), QuickAddChip::Symbol::calendar,
                           QCoreApplication::translate("QuickAddFactsEngine", "Calendar: %1").arg(name), false,
                           QuickAddChip::CalendarUndo{facts.calendarID, calendarID}});
        facts.calendarID = calendarID;
    }
    m_host->applyQuickAddFacts(facts, std::nullopt, {});
    setChips(std::move(chips));
}

// A guest already listed, in whatever letter case, gets no chip: undoing it would remove somebody
// who was there before.
void QuickAddFactsEngine::applyGuest(const QString& email, const QString& name, bool isAI) {
    if (!m_host) return;
    QuickAddFacts facts = m_host->currentQuickAddFacts();
    for (const QString& present : std::as_const(facts.attendeeEmails))
        if (present.compare(email, Qt::CaseInsensitive) == 0) return;
    QList<QuickAddChip> chips = m_chips;
    insertChip(chips, {QStringLiteral("guest"), QuickAddChip::Symbol::guest, name, isAI,
                       QuickAddChip::GuestUndo{email}});
    facts.attendeeEmails.append(email);
    m_host->applyQuickAddFacts(facts, std::nullopt, {{email, name}});
    setChips(std::move(chips));
}

void QuickAddFactsEngine::addNotice(const QString& chipID, const QString& text) {
    if (!m_host) return;
    QList<QuickAddChip> chips = m_chips;
    insertChip(chips, {chipID, QuickAddChip::Symbol::conflict, text, false, std::nullopt});
    // Hands the host its own facts back; since it writes just the fields that differ, the editor's
    // values stay as they are.
    m_host->applyQuickAddFacts(m_host->currentQuickAddFacts(), std::nullopt, {});
    setChips(std::move(chips));
}

void QuickAddFactsEngine::undoChip(const QString& chipID) {
    if (!m_host) return;
    const auto chip =
        std::find_if(m_chips.cbegin(), m_chips.cend(), [&](const auto& c) { return c.id == chipID; });
    if (chip == m_chips.cend()) return;
    QuickAddFacts facts = m_host->currentQuickAddFacts();
    if (chip->undo) {
        if (const auto* location = std::get_if<QuickAddChip::LocationUndo>(&*chip->undo)) {
            // With "Blue Cafe, 1 Main Street" applied over "blue cafe", untouched text returns to
            // "blue cafe", while a later edit to "Blue Cafe, upstairs" is kept.
            if (facts.location == location->applied) facts.location = location->previous;
        } else if (const auto* calendar = std::get_if<QuickAddChip::CalendarUndo>(&*chip->undo)) {
            if (facts.calendarID == calendar->applied) facts.calendarID = calendar->previous;
        } else if (const auto* guest = std::get_if<QuickAddChip::GuestUndo>(&*chip->undo)) {
            facts.attendeeEmails.removeIf(
                [&](const QString& e) { return e.compare(guest->email, Qt::CaseInsensitive) == 0; });
        }
    }
    QList<QuickAddChip> remaining = m_chips;
    remaining.removeIf([&](const auto& c) { return c.id == chipID; });
    // No place is passed, so the host looks a restored location text up again, or drops the pin
    // when it is empty. A notice has no undo and is simply dismissed.
    m_host->applyQuickAddFacts(facts, std::nullopt, {});
    setChips(std::move(remaining));
}

// Stored before the signal, so slots read the new list; an equal list stays silent.
void QuickAddFactsEngine::setChips(QList<QuickAddChip> chips) {
    if (chips == m_chips) return;
    m_chips = std::move(chips);
    Q_EMIT chipsChanged();
}

// An update during a run sets true over true, so listeners see one unbroken working period.
void QuickAddFactsEngine::setWorking(bool working) {
    if (working == m_isWorking) return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
}

}  // namespace orvu
