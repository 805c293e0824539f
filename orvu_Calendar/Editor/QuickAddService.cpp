#include "orvu_Calendar/Editor/QuickAddService.h"

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Editor/SmartInputPatch.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {

const QString& QuickAddService::parseFailedMessage() {
    static const QString kMessage =
        QStringLiteral("Parse failed — press Ctrl+Shift+Return for the full editor");
    return kMessage;
}

QuickAddService::QuickAddService(Parser parser, QObject* parent)
    : QObject(parent), m_parser(std::move(parser)) {
    if (!m_parser) {
        // The date detector is made on the first sentence this service reads
        // (the editor hands in its own readings, so this one may never read one).
        m_parser = [this](const QString& text, const SentenceParseContext& context) {
            if (!m_detector) m_detector = std::make_unique<IcuDateDetector>();
            SentenceParseContext withDetector = context;
            withDetector.detector = m_detector.get();
            return SentenceParser::parse(text, withDetector);
        };
    }
}

QuickAddService::~QuickAddService() = default;

void QuickAddService::refine(const QString& text, Date now, const TimeZone& zone,
                             const std::vector<std::shared_ptr<Calendar>>& calendars,
                             const std::optional<QString>& defaultCalendarID,
                             std::optional<PartialDraft> parsed) {
    Q_UNUSED(defaultCalendarID);
    cancel();
    setLastError(std::nullopt);
    if (text::trimmed(text).isEmpty()) {
        setPartial(PartialDraft::empty());
        return;
    }
    if (parsed) {
        setPartial(std::move(*parsed));
        return;
    }
    SentenceParseContext context;
    context.now = now;
    context.currentMoment = now;
    context.zone = zone;
    for (const auto& calendar : calendars)
        if (calendar) context.calendarNames.append(calendar->name());
    context.userFirstName = QStringLiteral("Me");
    context.patterns = &QuickAddPatterns::shared();
    context.detector = m_detector.get();
    try {
        setPartial(m_parser(text, context));
    } catch (const std::exception&) {
        setPartial(PartialDraft::empty());
        setLastError(parseFailedMessage());
    }
}

void QuickAddService::cancel() {
    if (!m_isRefining) return;
    m_isRefining = false;
    Q_EMIT isRefiningChanged();
}

void QuickAddService::setPartial(PartialDraft partial) {
    if (partial == m_partial) return;
    m_partial = std::move(partial);
    Q_EMIT partialChanged();
}

void QuickAddService::setLastError(std::optional<QString> error) {
    if (error == m_lastError) return;
    m_lastError = std::move(error);
    Q_EMIT lastErrorChanged();
}

QuickAddFactsEngine::QuickAddFactsEngine(QObject* parent) : QObject(parent) {}

void QuickAddFactsEngine::begin(const EventDraft& draft, const EventEditorSmartInputPatch& patch,
                                const QString& text) {
    Q_UNUSED(draft);
    reset();
    m_input = text;
    if (!m_host) return;
    setWorking(true);
    QList<QuickAddChip> chips;
    const QuickAddFacts facts = m_host->currentQuickAddFacts();
    if (patch.calendarID && m_host->editableCalendarIDs().contains(*patch.calendarID) &&
        *patch.calendarID != facts.calendarID) {
        if (const auto name = m_host->calendarName(*patch.calendarID))
            chips.append({QStringLiteral("calendar"), QuickAddChip::Symbol::calendar,
                          QStringLiteral("Calendar: ") + *name, false,
                          QuickAddChip::CalendarUndo{facts.calendarID, *patch.calendarID}});
    }
    for (const QString& email : patch.attendeeEmails)
        chips.append({QStringLiteral("guest:") + text::lowercased(email), QuickAddChip::Symbol::guest, email,
                      false, QuickAddChip::GuestUndo{email}});
    setChips(std::move(chips));
    setWorking(false);
}

void QuickAddFactsEngine::undo(const QString& chipID) {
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
            const QString key = text::lowercased(guest->email);
            facts.attendeeEmails.removeIf([&](const QString& e) { return text::lowercased(e) == key; });
        }
    }
    QList<QuickAddChip> remaining = m_chips;
    remaining.removeIf([&](const auto& c) { return c.id == chipID; });
    m_host->applyQuickAddFacts(facts, std::nullopt, {});
    setChips(std::move(remaining));
}

void QuickAddFactsEngine::setConflictChip(const QString& id, const QString& text) {
    if (!m_host) return;
    QList<QuickAddChip> chips = m_chips;
    const QuickAddChip chip{id, QuickAddChip::Symbol::conflict, text, false, std::nullopt};
    const auto existing = std::find_if(chips.begin(), chips.end(), [&](const auto& c) { return c.id == id; });
    if (existing != chips.end())
        *existing = chip;
    else
        chips.append(chip);
    m_host->applyQuickAddFacts(m_host->currentQuickAddFacts(), std::nullopt, {});
    setChips(std::move(chips));
}

void QuickAddFactsEngine::reset() {
    m_input.reset();
    setWorking(false);
    setChips({});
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
