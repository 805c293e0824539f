#include <algorithm>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

namespace orvu {
namespace {

// The position of `offset` among the character boundaries, or none when a
// character does not begin (or the text does not end) there.
std::optional<qsizetype> characterAt(const std::vector<qsizetype>& boundaries, qsizetype offset) {
    const auto found = std::lower_bound(boundaries.begin(), boundaries.end(), offset);
    if (found == boundaries.end() || *found != offset) return std::nullopt;
    return qsizetype(found - boundaries.begin());
}

bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Where `foldedQuery` occurs in `folded`, as character positions: only runs
// that begin and end where characters begin (`starts`, the folded text's
// character starts followed by its length) count.
std::vector<CalendarSearchEvent::Range> occurrences(const QString& foldedQuery, const QString& folded,
                                                    const std::vector<qsizetype>& starts, bool firstOnly) {
    std::vector<CalendarSearchEvent::Range> ranges;
    qsizetype position = 0;
    while (position < folded.size()) {
        const qsizetype found = folded.indexOf(foldedQuery, position);
        if (found < 0) break;
        const qsizetype end = found + foldedQuery.size();
        const auto first = characterAt(starts, found);
        const auto last = characterAt(starts, end);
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

// The fold of `text` with its character starts. When composing the folded
// pieces joined some of them, the folded text is segmented anew, and it is
// of no use (empty starts) when that changed the number of characters.
struct FoldedCharacters {
    QString folded;
    std::vector<qsizetype> foldedStarts;
    std::vector<qsizetype> sourceStarts;
};

FoldedCharacters foldedCharacters(QStringView text) {
    text::SearchFolding folding = text::searchFoldMapped(text);
    FoldedCharacters result{std::move(folding.folded), std::move(folding.foldedStarts),
                            std::move(folding.sourceStarts)};
    if (!folding.aligned) {
        std::vector<qsizetype> starts = text::graphemeBoundaries(result.folded);
        if (starts.size() == result.sourceStarts.size()) {
            result.foldedStarts = std::move(starts);
        } else {
            result.foldedStarts.clear();
        }
    }
    return result;
}

}  // namespace

std::vector<CalendarSearchEvent::Range> CalendarSearchEvent::highlightRanges(const QString& foldedQuery,
                                                                             const QString& text) {
    if (foldedQuery.isEmpty() || text.isEmpty()) return {};
    const FoldedCharacters folded = foldedCharacters(text);
    if (folded.foldedStarts.empty()) return {};
    return occurrences(foldedQuery, folded.folded, folded.foldedStarts, false);
}

std::optional<CalendarSearchEvent::Snippet> CalendarSearchEvent::snippet(const QString& text,
                                                                         const QString& foldedQuery,
                                                                         qsizetype context) {
    if (foldedQuery.isEmpty()) return std::nullopt;
    QString head = text.left(kNotesFoldLimit);
    if (!head.isEmpty() && head.size() < text.size() && head.back().isHighSurrogate()) head.chop(1);
    // A line break is a character of its own (CR LF one together), never
    // part of another, so it is replaced unit by unit.
    QString flat;
    flat.reserve(head.size());
    for (qsizetype i = 0; i < head.size(); ++i) {
        const char16_t unit = head.at(i).unicode();
        if (!isLineBreak(unit)) {
            flat.append(QChar(unit));
            continue;
        }
        if (unit == u'\r' && i + 1 < head.size() && head.at(i + 1) == u'\n') ++i;
        flat.append(u' ');
    }
    // One fold of the flattened text finds the first occurrence and, through
    // its character starts, the excerpt around it.
    const FoldedCharacters folded = foldedCharacters(flat);
    if (folded.foldedStarts.empty()) return std::nullopt;
    const std::vector<Range> ranges = occurrences(foldedQuery, folded.folded, folded.foldedStarts, true);
    if (ranges.empty()) return std::nullopt;

    const std::vector<qsizetype>& boundaries = folded.sourceStarts;
    const qsizetype count = qsizetype(boundaries.size()) - 1;
    context = std::clamp<qsizetype>(context, 0, count);
    const qsizetype start = std::max<qsizetype>(ranges.front().first - context, 0);
    const qsizetype end = std::min<qsizetype>(ranges.front().second + context, count);
    QString excerpt;
    if (start > 0) excerpt.append(QChar(0x2026));
    excerpt.append(text::trimmed(flat.mid(boundaries[size_t(start)], boundaries[size_t(end)] - boundaries[size_t(start)]),
                                 text::CharacterSet::Whitespaces));
    if (end < count) excerpt.append(QChar(0x2026));
    return Snippet{excerpt, highlightRanges(foldedQuery, excerpt)};
}

}  // namespace orvu
