#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

namespace orvu {

// One stretch of a typed sentence and what the sentence parser found there.
// Positions count UTF-16 code units of the parsed QString (QString indices),
// which is also how the views that highlight spans measure them; they mean
// something only in the text that was parsed. A plain value, fixed once built.
class ParsedSpan {
public:
    enum class Kind { date, location, calendar, attendee, conference };

    // A half-open range [lowerBound, upperBound) of text positions.
    struct Range {
        qsizetype lowerBound = 0;
        qsizetype upperBound = 0;

        // Throws std::invalid_argument when lowerBound is negative or
        // upperBound lies before it.
        Range(qsizetype lower, qsizetype upper);
        qsizetype count() const { return upperBound - lowerBound; }
        bool operator==(const Range&) const = default;
    };

    // "date", "location", "calendar", "attendee", "conference".
    static QString rawValue(Kind kind);
    // Exact, case-sensitive match of a raw value; any other text is absent.
    static std::optional<Kind> kindFromRawValue(const QString& rawValue);

    ParsedSpan(Range range, Kind kind) : m_range(range), m_kind(kind) {}

    const Range& range() const { return m_range; }
    Kind kind() const { return m_kind; }

    bool operator==(const ParsedSpan&) const = default;

private:
    Range m_range;
    Kind m_kind;
};

// A kind hashes as its raw-value text.
size_t qHash(ParsedSpan::Kind kind, size_t seed = 0);
size_t qHash(const ParsedSpan& span, size_t seed = 0);

}  // namespace orvu
