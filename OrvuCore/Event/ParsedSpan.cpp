/*
 * Validates text ranges and maps span kinds to and from their raw text. One table serves both
 * directions, and the hash of a kind goes through it too.
 */
#include "OrvuCore/Event/ParsedSpan.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace orvu {

namespace {

// The size is fixed at 5: a new kind needs both a row here and a larger count.
constexpr std::array<std::pair<ParsedSpan::Kind, const char*>, 5> kRawValues{{
    {ParsedSpan::Kind::date, "date"},
    {ParsedSpan::Kind::location, "location"},
    {ParsedSpan::Kind::calendar, "calendar"},
    {ParsedSpan::Kind::attendee, "attendee"},
    {ParsedSpan::Kind::conference, "conference"},
}};

}  // namespace

ParsedSpan::Range::Range(qsizetype lower, qsizetype upper) : lowerBound(lower), upperBound(upper) {
    // An empty range such as (4, 4) passes; (4, 3) and (-1, 2) throw.
    if (lower < 0 || upper < lower)
        throw std::invalid_argument("A text range needs 0 <= lowerBound <= upperBound.");
}

QString ParsedSpan::rawValue(Kind kind) {
    for (const auto& [candidate, raw] : kRawValues)
        if (candidate == kind) return QString::fromLatin1(raw);
    // A kind without a row gives a null string.
    return {};
}

std::optional<ParsedSpan::Kind> ParsedSpan::kindFromRawValue(const QString& rawValue) {
    for (const auto& [kind, raw] : kRawValues)
        if (rawValue == QLatin1String(raw)) return kind;
    return std::nullopt;
}

size_t qHash(ParsedSpan::Kind kind, size_t seed) {
    return qHash(ParsedSpan::rawValue(kind), seed);
}

size_t qHash(const ParsedSpan& span, size_t seed) {
    return qHashMulti(seed, span.range().lowerBound, span.range().upperBound, span.kind());
}

}  // namespace orvu
