#include <algorithm>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

namespace orvu {
namespace {

// The position of `offset` among the character boundaries, or none when a
// character does not begin (or the text does not end) there.
std::optional<qsizetype> characterStartingAt(const std::vector<qsizetype>& boundaries, qsizetype offset) {
    const auto found = std::lower_bound(boundaries.begin(), boundaries.end(), offset);
    if (found == boundaries.end() || *found != offset) return std::nullopt;
    return qsizetype(found - boundaries.begin());
}

bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The fold of a text with where its characters begin, in the source and in
// the fold (each followed by the text's length). A text folded unit for unit
// keeps no starts: character i begins at offset i in both. When composing
// the folded pieces joined some of them, the folded text is segmented anew,
// and it is of no use (`usable` false) when that changed the number of
// characters.
struct FoldedCharacters {
    QString folded;
    std::vector<qsizetype> foldedStarts;
    std::vector<qsizetype> sourceStarts;
    bool unitForUnit = false;
    bool usable = true;

    qsizetype count() const { return unitForUnit ? folded.size() : qsizetype(sourceStarts.size()) - 1; }
    qsizetype sourceOffset(qsizetype character) const {
        return unitForUnit ? character : sourceStarts[size_t(character)];
    }
    // The character beginning at a folded offset, or none inside one.
    std::optional<qsizetype> characterAt(qsizetype offset) const {
        if (unitForUnit) return offset;
        return characterStartingAt(foldedStarts, offset);
    }
};

FoldedCharacters foldedCharacters(QStringView text) {
    text::SearchFolding folding = text::searchFoldMapped(text);
    FoldedCharacters result{std::move(folding.folded), std::move(folding.foldedStarts),
                            std::move(folding.sourceStarts), folding.unitForUnit, true};
    if (!folding.aligned) {
        std::vector<qsizetype> starts = text::graphemeBoundaries(result.folded);
        result.usable = starts.size() == result.sourceStarts.size();
        result.foldedStarts = std::move(starts);
    }
    return result;
}

// Where `foldedQuery` occurs in the fold, as character positions: only runs
// that begin and end where characters begin count.
std::vector<CalendarSearchEvent::Range> occurrences(const QString& foldedQuery, const FoldedCharacters& text,
                                                    bool firstOnly) {
    std::vector<CalendarSearchEvent::Range> ranges;
    const QString& folded = text.folded;
    qsizetype position = 0;
    while (position < folded.size()) {
        const qsizetype found = folded.indexOf(foldedQuery, position);
        if (found < 0) break;
        const qsizetype end = found + foldedQuery.size();
        const auto first = text.characterAt(found);
        const auto last = text.characterAt(end);
        if (!first || !last) {
            // A run that starts or ends inside a character is no occurrence.
            position = found + 1;
            continue;
        }
        ranges.emplace_back(*first, *last);
        if (firstOnly) break;
        position = end;
    }
    return ranges;
}

}  // namespace

std::vector<CalendarSearchEvent::Range> CalendarSearchEvent::highlightRanges(const QString& foldedQuery,
                                                                             const QString& text) {
    if (foldedQuery.isEmpty() || text.isEmpty()) return {};
    const FoldedCharacters folded = foldedCharacters(text);
    if (!folded.usable) return {};
    return occurrences(foldedQuery, folded, false);
}

std::optional<CalendarSearchEvent::Snippet> CalendarSearchEvent::snippet(const QString& text,
                                                                         const QString& foldedQuery,
                                                                         qsizetype context) {
    if (foldedQuery.isEmpty()) return std::nullopt;
    QString head = text.left(kNotesFoldLimit);
    if (!head.isEmpty() && head.size() < text.size() && head.back().isHighSurrogate()) head.chop(1);
    // A line break is a character of its own (CR LF one together), never
    // part of another, so it is replaced unit by unit.
    QString flat = head;
    if (std::any_of(head.cbegin(), head.cend(), [](QChar c) { return isLineBreak(c.unicode()); })) {
        char16_t* units = reinterpret_cast<char16_t*>(flat.data());
        qsizetype kept = 0;
        for (qsizetype i = 0; i < head.size(); ++i) {
            const char16_t unit = units[i];
            if (!isLineBreak(unit)) {
                units[kept++] = unit;
                continue;
            }
            if (unit == u'\r' && i + 1 < head.size() && units[i + 1] == u'\n') ++i;
            units[kept++] = u' ';
        }
        flat.truncate(kept);
    }
    // One fold of the flattened text finds the first occurrence and, through
    // its character starts, the excerpt around it.
    const FoldedCharacters folded = foldedCharacters(flat);
    if (!folded.usable) return std::nullopt;
    const std::vector<Range> ranges = occurrences(foldedQuery, folded, true);
    if (ranges.empty()) return std::nullopt;

    const qsizetype count = folded.count();
    context = std::clamp<qsizetype>(context, 0, count);
    const qsizetype start = std::max<qsizetype>(ranges.front().first - context, 0);
    const qsizetype end = std::min<qsizetype>(ranges.front().second + context, count);
    const qsizetype from = folded.sourceOffset(start);
    QString excerpt;
    if (start > 0) excerpt.append(QChar(0x2026));
    excerpt.append(text::trimmed(flat.mid(from, folded.sourceOffset(end) - from), text::CharacterSet::Whitespaces));
    if (end < count) excerpt.append(QChar(0x2026));
    return Snippet{excerpt, highlightRanges(foldedQuery, excerpt)};
}

}  // namespace orvu
