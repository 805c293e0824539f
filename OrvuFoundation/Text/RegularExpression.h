#pragma once

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <stdexcept>

namespace orvu {

// A pattern that does not compile, or a replacement template that refers to a
// group the pattern lacks. The message names the pattern and ICU's reason.
class RegexError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A match ran past one of the limits of its expression. Callers treat the
// text as unmatched (or keep it unchanged) and go on.
class RegexLimitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The match engine used up its time limit (a pattern that backtracks
// catastrophically on this text, such as "(a+)+$" on "aaaa…!").
class RegexTimeoutError : public RegexLimitError {
public:
    using RegexLimitError::RegexLimitError;
};
// The text is longer than the expression's input cap.
class RegexInputTooLongError : public RegexLimitError {
public:
    using RegexLimitError::RegexLimitError;
};

// One match: the whole match (group 0) and the capture groups, as ranges of
// UTF-16 code units in the searched text. A group that did not take part has
// start -1.
class RegexMatch {
public:
    struct Range {
        qsizetype start = -1;
        qsizetype length = 0;
        qsizetype end() const { return start + length; }
        bool isValid() const { return start >= 0; }
        bool operator==(const Range&) const = default;
    };

    RegexMatch(QString subject, QList<Range> groups)
        : m_subject(std::move(subject)), m_groups(std::move(groups)) {}

    int groupCount() const { return static_cast<int>(m_groups.size()) - 1; }  // without group 0
    Range range(int group = 0) const {
        return group >= 0 && group < m_groups.size() ? m_groups.at(group) : Range{};
    }
    bool hasCaptured(int group) const { return range(group).isValid(); }
    // The text of a group; empty when it did not take part.
    QString captured(int group = 0) const {
        const Range r = range(group);
        return r.isValid() ? m_subject.mid(r.start, r.length) : QString();
    }

private:
    QString m_subject;
    QList<Range> m_groups;
};

// What one search of a RegularExpression may use.
struct RegexLimits {
    static constexpr int kDefaultTimeLimit = 1000;
    // The match engine's work limit for one call (matches(), firstMatch(),
    // or all the matches of allMatches() and replaceAll() together), in ICU's
    // time units of 10,000 engine steps (roughly a millisecond each); 0 means
    // no limit.
    int timeLimit = kDefaultTimeLimit;
    // The longest text (UTF-16 code units) searched; 0 means no cap.
    qsizetype maxInputLength = 0;
};

// A regular expression in ICU syntax (the platform's: inline flags such as
// "(?is)", lazy quantifiers, back-references, variable-length look-behind,
// \b, \s and \S over Unicode), compiled once when constructed and used many
// times. Every search runs under a time limit, and optionally an input-length
// cap, so outside text cannot stall the caller.
//
// Immutable and safe to share: each call works with its own matcher, so one
// expression may be used from many threads at once.
//
//   static const RegularExpression tag("<[^>]+>");
//   QString plain = tag.replaceAll(html, " ");
class RegularExpression {
public:
    enum class Option {
        CaseInsensitive = 0x1,
        DotMatchesLineSeparators = 0x2,  // "." also matches line ends
        AnchorsMatchLines = 0x4,         // "^" and "$" at every line
    };
    Q_DECLARE_FLAGS(Options, Option)

    using Limits = RegexLimits;

    // Throws RegexError for a pattern that does not compile.
    explicit RegularExpression(const QString& pattern, Options options = {},
                               RegexLimits limits = RegexLimits());

    const QString& pattern() const { return m_pattern; }
    Options options() const { return m_options; }
    // Capture groups in the pattern, without group 0.
    int captureGroupCount() const;

    // Whether the pattern matches anywhere in `subject`.
    bool matches(const QString& subject) const;
    // Whether the pattern matches the whole of `subject`.
    bool matchesEntirely(const QString& subject) const;
    // The first match at or after `from` (a UTF-16 offset).
    std::optional<RegexMatch> firstMatch(const QString& subject, qsizetype from = 0) const;
    // Every non-overlapping match, left to right.
    QList<RegexMatch> allMatches(const QString& subject) const;
    // Every match replaced by `replacementTemplate`, in which "$n" and "${name}"
    // insert a group and a backslash makes the next character literal ("\$").
    // Throws RegexError for a template that names a group the pattern lacks.
    QString replaceAll(const QString& subject, const QString& replacementTemplate) const;

    // A pattern that matches `literal` exactly, and a template that inserts it
    // exactly (every special character escaped).
    static QString escapedPattern(const QString& literal);
    static QString escapedTemplate(const QString& literal);

    // Each search throws RegexTimeoutError or RegexInputTooLongError when it
    // runs past the limits.

private:
    struct Compiled;

    QString m_pattern;
    Options m_options;
    Limits m_limits;
    std::shared_ptr<const Compiled> m_compiled;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RegularExpression::Options)

}  // namespace orvu
