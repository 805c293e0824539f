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

}  // namespace

std::vector<CalendarSearchEvent::Range> CalendarSearchEvent::highlightRanges(const QString& foldedQuery,
                                                                             const QString& text) {
    std::vector<Range> ranges;
    if (foldedQuery.isEmpty() || text.isEmpty()) return ranges;
    const QString folded = fold(text);
    const std::vector<qsizetype> boundaries = text::graphemeBoundaries(folded);
    if (qsizetype(boundaries.size()) - 1 != text::graphemeCount(text)) return ranges;
    qsizetype position = 0;
    while (position < folded.size()) {
        const qsizetype found = folded.indexOf(foldedQuery, position);
        if (found < 0) break;
        const qsizetype end = found + foldedQuery.size();
        const auto first = characterAt(boundaries, found);
        const auto last = characterAt(boundaries, end);
        if (!first || !last) {
            // A run that starts or ends inside a character is no occurrence.
            position = found + 1;
            continue;
        }
        ranges.emplace_back(*first, *last);
        position = end;
    }
    return ranges;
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
    const std::vector<Range> ranges = highlightRanges(foldedQuery, flat);
    if (ranges.empty()) return std::nullopt;

    const std::vector<qsizetype> boundaries = text::graphemeBoundaries(flat);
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
