#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsEngine.h"

#include <QtCore/QCoreApplication>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

QString QuickAddPlace::displayText() const {
    QStringList parts;
    if (!name.isEmpty()) parts.append(name);
    if (!address.isEmpty()) parts.append(address);
    return parts.join(QStringLiteral(", "));
}

struct QuickAddFactsEngine::Run {
    EventDraft draft;
    QuickAddPatch patch;
    QString text;
    CancellationToken token = CancellationToken::create();
};

QuickAddFactsEngine::QuickAddFactsEngine(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)) {
    if (!m_services.clock) m_services.clock = makeSystemClock();
}

QuickAddFactsEngine::~QuickAddFactsEngine() {
    if (m_run) m_run->token.cancel();
}

void QuickAddFactsEngine::update(const EventDraft& draft, const QuickAddPatch& patch, const QString& text) {
    if (m_run) m_run->token.cancel();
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
    if (engine && engine->isCurrent(*run)) engine->setWorking(false);
}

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

QCoro::Task<void> QuickAddFactsEngine::deriveCalendar(QPointer<QuickAddFactsEngine> engine,
                                                      std::shared_ptr<Run> run) {
    Q_UNUSED(engine);
    Q_UNUSED(run);
    co_return;
}

QCoro::Task<void> QuickAddFactsEngine::deriveConflicts(QPointer<QuickAddFactsEngine> engine,
                                                       std::shared_ptr<Run> run) {
    Q_UNUSED(engine);
    Q_UNUSED(run);
    co_return;
}

namespace {

// A model answer as a candidate: trimmed, and none when empty or a word
// for nothing.
std::optional<QString> normalisedCandidate(const std::optional<QString>& raw) {
    if (!raw) return std::nullopt;
    const QString trimmed = raw->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    for (const char* nothing : {"nil", "null", "none"})
        if (trimmed.compare(QLatin1String(nothing), Qt::CaseInsensitive) == 0) return std::nullopt;
    return trimmed;
}

}  // namespace

QCoro::Task<void> QuickAddFactsEngine::deriveFromModel(QPointer<QuickAddFactsEngine> engine,
                                                       std::shared_ptr<Run> run) {
    Q_UNUSED(normalisedCandidate);
    Q_UNUSED(engine);
    Q_UNUSED(run);
    co_return;
}

void QuickAddFactsEngine::insertChip(QList<QuickAddChip>& chips, QuickAddChip chip) {
    for (QuickAddChip& existing : chips)
        if (existing.id == chip.id) {
            existing = std::move(chip);
            return;
        }
    chips.append(std::move(chip));
}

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
    m_host->applyQuickAddFacts(facts, std::nullopt, {});
    setChips(std::move(remaining));
}

void QuickAddFactsEngine::setChips(QList<QuickAddChip> chips) {
    if (chips == m_chips) return;
    m_chips = std::move(chips);
    Q_EMIT chipsChanged();
}

void QuickAddFactsEngine::setWorking(bool working) {
    if (working == m_isWorking) return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
}

}  // namespace orvu
