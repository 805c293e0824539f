/*
 * Names a focus block from the titles of the events around it. The neighbours come from the
 * prompt's surroundings rule and are put in one list, which is searched first for a ticket id and
 * then for its most frequent word; plain "Focus" is the last resort. Word counting works on
 * lower-cased text and user-perceived characters, and the winning word gets its capital back at
 * the end.
 */
#include "orvu_Calendar/Focus/Titles/HeuristicFocusTitle.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <exception>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Text/RegularExpression.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Focus/Titles/FocusTitlePrompt.h"

namespace orvu {

namespace {

// Matched against lower-cased words, so entries must be lower case. Three-letter ones such as
// "the" are already dropped by the length rule in countWords.
const char* const kStopWords[] = {"the",    "and",    "for",   "with", "sync",  "call", "meeting", "standup",
                                  "review", "weekly", "daily", "team", "focus", "time", "block"};

bool isStopWord(const QString& word) {
    for (const char* stop : kStopWords)
        if (word == QLatin1String(stop)) return true;
    return false;
}

// Whether a user-perceived character is part of a word: it begins with a
// letter or a number (an accent that follows stays with its letter).
bool isWordCharacter(QStringView character) {
    // An empty view yields 0, which is neither letter nor number and so ends a word.
    const char32_t first = character.toUcs4().value(0);
    return QChar::isLetterOrNumber(first);
}

// The lower-cased words of `title`, split at every other character; each with
// its length in user-perceived characters.
void countWords(const QString& title, QHash<QString, int>& counts) {
    // Lower-casing comes first because it can change the length of the text, and the boundaries
    // must index the string that is cut.
    const QString lower = text::lowercased(title);
    const std::vector<qsizetype> bounds = text::graphemeBoundaries(lower);
    QString word;
    qsizetype length = 0;
    const auto finish = [&] {
        // For "Q3 roadmap sync", "q3" is too short, "roadmap" counts once and "sync" is a stop
        // word.
        if (length >= 4 && !isStopWord(word)) ++counts[word];
        word.clear();
        length = 0;
    };
    // Neighbouring boundaries enclose one character; the i + 1 test also covers a title with no
    // boundaries.
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const QStringView character = QStringView(lower).mid(bounds[i], bounds[i + 1] - bounds[i]);
        if (isWordCharacter(character)) {
            word += character;
            ++length;
        } else {
            finish();
        }
    }
    // A title that ends in a word has no separator after it, so the last word is counted here.
    finish();
}

QString focusWith(const QString& topic) {
    return localized("FocusPlanning", QStringLiteral("Focus: %1")).arg(topic);
}

}  // namespace

std::optional<QString> ticketID(const std::vector<FocusTimeCandidate>& candidates) {
    // Compiled once and reused. "PAY-142" matches; "pay-142", "A-1" and "PAY-142b" do not, because
    // of the capitals, the two-letter minimum and the closing word boundary.
    static const RegularExpression kTicket(QStringLiteral("\\b[A-Z]{2,}-\\d+\\b"));
    for (const FocusTimeCandidate& candidate : candidates) {
        try {
            if (const auto match = kTicket.firstMatch(candidate.title)) return match->captured();
        } catch (const std::exception&) {
            // A title the engine gives up on holds no id.
        }
    }
    return std::nullopt;
}

std::optional<QString> topicKeyword(const std::vector<FocusTimeCandidate>& candidates) {
    QHash<QString, int> counts;
    // Counts are pooled over the titles, so a word used once in each of two titles scores 2.
    for (const FocusTimeCandidate& candidate : candidates) countWords(candidate.title, counts);
    const QString* best = nullptr;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // A hash has no fixed order, so ties need a rule to give the same title every time: with
        // budget 2, roadmap 2 and launch 1, "budget" wins whichever comes up first.
        if (!best || it.value() > bestCount ||
            (it.value() == bestCount && text::codePointLess(it.key(), *best))) {
            // Points at a key inside the hash, so counts must not be changed while best is in use.
            best = &it.key();
            bestCount = it.value();
        }
    }
    if (!best) return std::nullopt;
    // The first character may span several code units, such as a letter with a combining accent;
    // cutting at its boundary keeps it whole for upper-casing.
    const std::vector<qsizetype> bounds = text::graphemeBoundaries(*best);
    const qsizetype firstEnd = bounds.size() > 1 ? bounds[1] : best->size();
    return text::uppercased(best->left(firstEnd)) + best->mid(firstEnd);
}

QString heuristicFocusTitle(const FocusTimeSlot& slot, const std::vector<FocusTimeCandidate>& candidates,
                            const GregorianCalendar& calendar) {
    const FocusTitlePrompt::Surroundings around = FocusTitlePrompt::surroundings(slot, candidates, calendar);
    // The order decides between ticket ids: with "PAY-142 review" before the block and "OPS-7
    // sync" after it, the title is "Focus: PAY-142".
    std::vector<FocusTimeCandidate> context;
    if (around.before) context.push_back(*around.before);
    context.insert(context.end(), around.after.begin(), around.after.end());
    // An id wins over any word, however often that word occurs.
    if (const auto id = ticketID(context)) return focusWith(*id);
    if (const auto keyword = topicKeyword(context)) return focusWith(*keyword);
    return localized("FocusPlanning", QStringLiteral("Focus"));
}

}  // namespace orvu
