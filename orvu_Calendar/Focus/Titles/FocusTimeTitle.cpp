/*
 * Names focus blocks in two layers: rule-based titles are worked out first for every slot, then
 * the on-device model's acceptable answers are laid over them. modelTitles() reads the store, has
 * FocusTitlePrompt build a prompt within the remaining budget, and sends it in one session. The
 * answer passes through titlesFrom(), which tidies and checks each entry and maps its block number
 * back to a slot id. Any entry rejected on the way leaves that slot's rule-based title in place.
 */
#include "orvu_Calendar/Focus/Titles/FocusTimeTitle.h"

#include <exception>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Focus/Titles/FocusTitlePrompt.h"
#include "orvu_Calendar/Focus/Titles/GeneratedFocusTitles.h"
#include "orvu_Calendar/Focus/Titles/HeuristicFocusTitle.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"

namespace orvu {

namespace {

constexpr qsizetype kMaximumTitleLength = 60;
constexpr qsizetype kMaximumReasonLength = 140;

// The characters a model wraps or ends a title with.
bool isTitlePunctuation(QChar character) {
    switch (character.unicode()) {
        case u'"':
        case u'\'':
        case u'`':
        case u'\u201C':
        case u'\u201D':
        case u'\u2018':
        case u'\u2019':
        case u'.':
        case u',':
        case u';':
            return true;
        default:
            return false;
    }
}

bool isColonOrHorizontalSpace(QChar character) {
    return character == u':' || text::isMember(character.unicode(), text::CharacterSet::Whitespaces);
}

// Trims both ends by the predicate and leaves the middle alone. The second loop stops at `start`,
// so a text made only of trimmed characters gives an empty string.
template <typename Predicate>
QString trimmedBy(const QString& text, Predicate shouldTrim) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && shouldTrim(text.at(start))) ++start;
    while (end > start && shouldTrim(text.at(end - 1))) --end;
    return text.mid(start, end - start);
}

// Whether `text` opens with the whole word `word`, in any letter case.
bool startsWithWord(const QString& text, QLatin1String word) {
    if (!text.startsWith(word, Qt::CaseInsensitive)) return false;
    if (text.size() == word.size()) return true;
    const QStringView rest = QStringView(text).mid(word.size());
    // The rest is read as a whole code point, so a letter stored as a surrogate pair still counts
    // as a letter. "Focus: budget" matches the word "focus", while "Focused reading" does not.
    return !QChar::isLetterOrNumber(rest.toUcs4().value(0));
}

QString focusText() {
    return localized("FocusPlanning", QStringLiteral("Focus"));
}

}  // namespace

// Built once and kept for the whole run, so the returned reference stays valid. The wording is
// tied to other code: "Before it" and "After it" are the labels FocusTitlePrompt::build() writes,
// the block numbers are resolved by titlesFrom(), and the "Focus:" prefix is taken off and put
// back by cleanedTitle(). Its length also counts against the prompt's budget, so longer
// instructions leave less room for events.
const QString& FocusTimeTitle::instructions() {
    static const QString kInstructions = QStringLiteral(
        "You name calendar focus-time blocks. A focus block exists to prepare for\n"
        "something coming up or to work on something, so its name must fit what is\n"
        "right before and after it. You get numbered blocks; under each block are the\n"
        "calendar events around it (before it on the same day, after it on the same day\n"
        "or the next morning). Open tasks and recent focus titles are shared by all\n"
        "blocks. Never invent people, meetings, dates, or tasks. Use only what the\n"
        "context says.\n"
        "\n"
        "Rules:\n"
        "- Return one entry for every block, with its number as given.\n"
        "- Judge each block only by the events listed under it, never by another block's.\n"
        "- If an \"After it\" event is a meeting or event worth preparing for, the topic\n"
        "  is \"Prep <short event name>\".\n"
        "- Otherwise the topic is the work of an adjacent event, an open task that\n"
        "  fits, or a recent focus title.\n"
        "- Never use an event that is not listed under the block. A \"Before it\" event\n"
        "  is a topic only when the block plainly continues that same work.\n"
        "- An event that is itself a focus block is not something to prepare for.\n"
        "- Blocks with different surroundings get different titles. The same title\n"
        "  is fine only when their surroundings are really the same.\n"
        "- title: \"Focus\" or \"Focus: <topic>\", 1-4 words after \"Focus:\".\n"
        "- title: no markdown, quotes, punctuation, or explanation.\n"
        "- reason: one short sentence naming the event or task the topic comes from\n"
        "  and whether it comes before or after the block, in the language of the context.\n"
        "- If a recent focus title covers the same topic, reuse its wording.\n"
        "- If the surroundings are weak, title is \"Focus\" and reason says there is no\n"
        "  clear topic.");
    return kInstructions;
}

// The order matters: wrapping quotes go first, since they would hide a leading "title:" or "focus"
// from the tests below. For example, "'Focus: Prep Budget.'" loses its quotes and full stop, then
// the 5 letters of "Focus", then the colon and space, and "Prep Budget" is put back behind the
// localised prefix. A title that was only "Focus" ends up empty and gives the plain localised
// word.
QString FocusTimeTitle::cleanedTitle(const QString& title) {
    QString text = text::trimmed(title);
    text = trimmedBy(text, isTitlePunctuation);
    if (text.startsWith(QLatin1String("title:"), Qt::CaseInsensitive)) text = text::trimmed(text.mid(6));
    if (startsWithWord(text, QLatin1String("focus"))) text = trimmedBy(text.mid(5), isColonOrHorizontalSpace);
    if (text.isEmpty()) return focusText();
    return localized("FocusPlanning", QStringLiteral("Focus: %1")).arg(text);
}

bool FocusTimeTitle::isUsableTitle(const QString& title) {
    const QString text = text::trimmed(title);
    // Length is counted in graphemes, so an emoji made of several code points counts as one. With
    // the English prefix "Focus: " taking 7, a topic can have up to 53.
    return !text.isEmpty() && text::graphemeCount(text) <= kMaximumTitleLength && !text.contains(u'\n');
}

FocusTimeTitle::Titles FocusTimeTitle::titlesFrom(const std::vector<GeneratedFocusTitle>& entries,
                                                  const std::vector<FocusTimeSlot>& slots) {
    Titles titles;
    for (const GeneratedFocusTitle& entry : entries) {
        // The number is widened to 64 bits before 1 is taken off, so the lowest 32-bit value
        // cannot wrap. With 3 slots, blocks 1 to 3 map to indexes 0 to 2, and 0 or 4 is skipped.
        const qint64 index = qint64(entry.block) - 1;
        if (index < 0 || index >= qint64(slots.size())) continue;
        const FocusTimeSlot& slot = slots[static_cast<std::size_t>(index)];
        // A rejected entry inserts nothing, so a later entry for the same block can still be used:
        // if the first has 70 characters and the second 20, the second wins.
        if (titles.contains(slot.id)) continue;
        // The check runs on the cleaned title, because cleaning can shorten the text or add the
        // prefix.
        const QString title = cleanedTitle(entry.title);
        if (!isUsableTitle(title)) continue;
        const QString reason = text::trimmed(entry.reason);
        const bool reasonFits = !reason.isEmpty() && text::graphemeCount(reason) <= kMaximumReasonLength &&
                                !reason.contains(u'\n');
        titles.insert(slot.id, {title, reasonFits ? std::optional<QString>(reason) : std::nullopt});
    }
    return titles;
}

FocusTimeTitle::Titles FocusTimeTitle::ruleBasedTitles(const std::vector<FocusTimeSlot>& slots,
                                                       const std::vector<FocusTimeCandidate>& candidates,
                                                       ModelContext&, const GregorianCalendar& calendar) {
    Titles titles;
    for (const FocusTimeSlot& slot : slots)
        titles.insert(slot.id, {heuristicFocusTitle(slot, candidates, calendar), std::nullopt});
    return titles;
}

QCoro::Task<FocusTimeTitle::Titles> FocusTimeTitle::titles(std::vector<FocusTimeSlot> slots,
                                                           std::vector<FocusTimeCandidate> candidates,
                                                           ModelContext* context, Generation generation) {
    if (!context) co_return Titles{};
    const GregorianCalendar calendar =
        generation.calendar ? *generation.calendar : GregorianCalendar::current();
    Titles result = ruleBasedTitles(slots, candidates, *context, calendar);
    // The rule-based titles are complete by this point, so each reason not to ask the model can
    // simply return them.
    if (!generation.model || !generation.model->isAvailable() || generation.demoMode) co_return result;
    const Titles generated = co_await modelTitles(std::move(slots), context, std::move(generation));
    // Only slots the model named acceptably are overwritten, so the result keeps one entry for
    // each slot id even when the answer covers some of them.
    for (auto it = generated.cbegin(); it != generated.cend(); ++it)
        if (!it->text.isEmpty() && result.contains(it.key())) result[it.key()] = *it;
    co_return result;
}

QCoro::Task<FocusTimeTitle::Titles> FocusTimeTitle::modelTitles(std::vector<FocusTimeSlot> slots,
                                                                ModelContext* context,
                                                                Generation generation) {
    if (slots.empty() || !context || !generation.model) co_return Titles{};
    // Everything the run needs from the caller is taken now: after the first
    // suspension the context and the model access may be gone.
    const FMModelAccess access = *generation.model;
    const FMModelAccess::Session session = access.makeSession(instructions());
    if (generation.cancellation.isCancelled()) co_return Titles{};
    const GregorianCalendar calendar =
        generation.calendar ? *generation.calendar : GregorianCalendar::current();
    std::vector<FocusTimeCandidate> events;
    // The window spans all slots together, so the store is read once;
    // FocusTitlePrompt::surroundings() later picks out the events for each slot.
    if (const auto window = FocusTitlePrompt::contextRange(slots, calendar))
        events = surroundingEvents(*window, *context);
    const QStringList tasks = openTaskTitles(*context);
    const QStringList recent =
        generation.clock ? recentFocusTitles(*context, generation.clock->now()) : recentFocusTitles(*context);

    const GenerationSchema& schema = GeneratedFocusTitles::generationSchema();
    // The instructions and the schema share the model's context with the
    // prompt, so the prompt gets what they leave.
    const int contextSize = co_await access.contextSize();
    // What is left may be small or even negative. build() then drops event lines but still writes
    // the block headers, tasks and recent titles.
    const int budget = contextSize - int(text::graphemeCount(instructions())) -
                       int(text::graphemeCount(QString::fromUtf8(schema.jsonSchemaText())));
    QString prompt = FocusTitlePrompt::build(slots, events, tasks, recent, budget, calendar);
    // Checked again because the generation may have been cancelled while the context size was
    // awaited; from here the token goes along with the request.
    if (generation.cancellation.isCancelled()) co_return Titles{};
    try {
        const GeneratedContent answer =
            co_await session.respond(std::move(prompt), schema, generation.cancellation);
        // Decoding happens inside the try block, so an answer that does not fit the schema ends in
        // the same empty result as a failed request.
        co_return titlesFrom(GeneratedFocusTitles::fromContent(answer).blocks, slots);
    } catch (const std::exception&) {
        // Cancelled, refused, unreadable or failed: the caller keeps the
        // rule-based titles.
    }
    co_return Titles{};
}

}  // namespace orvu
