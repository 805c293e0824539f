#include "OrvuFoundation/Text/RegularExpression.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <string>

namespace orvu {

// The compiled pattern; ICU patterns are immutable and may make matchers for
// many threads at once.
struct RegularExpression::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

// A read-only view of the QString's UTF-16 buffer: offsets are QString offsets.
// The QString must outlive the view.
icu::UnicodeString viewOf(const QString& text) {
    return icu::UnicodeString(false, reinterpret_cast<const char16_t*>(text.constData()),
                              static_cast<int32_t>(text.size()));
}

icu::UnicodeString copyOf(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.constData()),
                              static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

std::string describe(const QString& pattern) {
    constexpr qsizetype kShownLength = 80;
    return "\"" + (pattern.size() > kShownLength ? pattern.left(kShownLength) + "…" : pattern).toStdString() +
           "\"";
}

uint32_t icuFlags(RegularExpression::Options options) {
    uint32_t flags = 0;
    if (options.testFlag(RegularExpression::Option::CaseInsensitive)) flags |= UREGEX_CASE_INSENSITIVE;
    if (options.testFlag(RegularExpression::Option::DotMatchesLineSeparators)) flags |= UREGEX_DOTALL;
    if (options.testFlag(RegularExpression::Option::AnchorsMatchLines)) flags |= UREGEX_MULTILINE;
    return flags;
}

// Turns a failed search into the error the caller sees.
void throwOnFailure(UErrorCode status, const QString& pattern) {
    if (U_SUCCESS(status)) return;
    if (status == U_REGEX_TIME_OUT)
        throw RegexTimeoutError("regular expression " + describe(pattern) + " ran past its time limit");
    if (status == U_REGEX_STACK_OVERFLOW)
        throw RegexLimitError("regular expression " + describe(pattern) + " ran out of backtracking stack");
    throw RegexError("regular expression " + describe(pattern) + " failed: " + u_errorName(status));
}

QList<RegexMatch::Range> groupsOf(const icu::RegexMatcher& matcher, const QString& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t count = matcher.groupCount();
    QList<RegexMatch::Range> groups;
    groups.reserve(count + 1);
    for (int32_t group = 0; group <= count; ++group) {
        const int32_t start = matcher.start(group, status);
        const int32_t end = matcher.end(group, status);
        groups.append(start < 0 ? RegexMatch::Range{} : RegexMatch::Range{start, end - start});
    }
    throwOnFailure(status, pattern);
    return groups;
}

}  // namespace

RegularExpression::RegularExpression(const QString& pattern, Options options, Limits limits)
    : m_pattern(pattern), m_options(options), m_limits(limits) {
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(
        icu::RegexPattern::compile(copyOf(pattern), icuFlags(options), parseError, status));
    if (U_FAILURE(status) || !compiled->pattern) {
        throw RegexError("regular expression " + describe(pattern) + " does not compile: " +
                         u_errorName(status) + " at offset " + std::to_string(parseError.offset));
    }
    m_compiled = std::move(compiled);
}

int RegularExpression::captureGroupCount() const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->pattern->matcher(status));
    return U_SUCCESS(status) ? matcher->groupCount() : 0;
}

namespace {

// A matcher of its own for one call, bound to `input` and set to the limits.
std::unique_ptr<icu::RegexMatcher> makeMatcher(const icu::RegexPattern& pattern,
                                               const icu::UnicodeString& input, const QString& patternText,
                                               const RegularExpression::Limits& limits) {
    if (limits.maxInputLength > 0 && input.length() > limits.maxInputLength) {
        throw RegexInputTooLongError("text of " + std::to_string(input.length()) +
                                     " code units is longer than the cap of regular expression " +
                                     describe(patternText));
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(input, status));
    if (limits.timeLimit > 0 && U_SUCCESS(status)) matcher->setTimeLimit(limits.timeLimit, status);
    throwOnFailure(status, patternText);
    return matcher;
}

}  // namespace

bool RegularExpression::matches(const QString& subject) const {
    const icu::UnicodeString input = viewOf(subject);
    auto matcher = makeMatcher(*m_compiled->pattern, input, m_pattern, m_limits);
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher->find(status);
    throwOnFailure(status, m_pattern);
    return found;
}

bool RegularExpression::matchesEntirely(const QString& subject) const {
    const icu::UnicodeString input = viewOf(subject);
    auto matcher = makeMatcher(*m_compiled->pattern, input, m_pattern, m_limits);
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher->matches(status);
    throwOnFailure(status, m_pattern);
    return found;
}

std::optional<RegexMatch> RegularExpression::firstMatch(const QString& subject, qsizetype from) const {
    if (from < 0 || from > subject.size()) return std::nullopt;
    const icu::UnicodeString input = viewOf(subject);
    auto matcher = makeMatcher(*m_compiled->pattern, input, m_pattern, m_limits);
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher->find(from, status);
    throwOnFailure(status, m_pattern);
    if (!found) return std::nullopt;
    return RegexMatch(subject, groupsOf(*matcher, m_pattern));
}

QList<RegexMatch> RegularExpression::allMatches(const QString& subject) const {
    const icu::UnicodeString input = viewOf(subject);
    auto matcher = makeMatcher(*m_compiled->pattern, input, m_pattern, m_limits);
    QList<RegexMatch> matches;
    UErrorCode status = U_ZERO_ERROR;
    while (matcher->find(status)) matches.append(RegexMatch(subject, groupsOf(*matcher, m_pattern)));
    throwOnFailure(status, m_pattern);
    return matches;
}

QString RegularExpression::replaceAll(const QString& subject, const QString& replacementTemplate) const {
    const icu::UnicodeString input = viewOf(subject);
    auto matcher = makeMatcher(*m_compiled->pattern, input, m_pattern, m_limits);
    // ICU's own replaceAll() searches without reporting a time-out (the text
    // would come back unchanged, as if nothing matched), so the loop is here.
    const icu::UnicodeString replacement = copyOf(replacementTemplate);
    icu::UnicodeString result;
    UErrorCode status = U_ZERO_ERROR;
    while (U_SUCCESS(status) && matcher->find(status))
        matcher->appendReplacement(result, replacement, status);
    if (U_SUCCESS(status)) matcher->appendTail(result);
    if (status == U_INDEX_OUTOFBOUNDS_ERROR || status == U_REGEX_INVALID_CAPTURE_GROUP_NAME ||
        status == U_REGEX_INVALID_STATE) {
        throw RegexError("replacement template \"" + replacementTemplate.toStdString() +
                         "\" names a group that regular expression " + describe(m_pattern) + " lacks");
    }
    throwOnFailure(status, m_pattern);
    return fromIcu(result);
}

QString RegularExpression::escapedPattern(const QString& literal) {
    QString escaped;
    escaped.reserve(literal.size() * 2);
    for (const QChar c : literal) {
        const char16_t u = c.unicode();
        const bool punctuation = u < 0x80 && !c.isLetterOrNumber() && u != u' ' && u > 0x20;
        if (punctuation) escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

QString RegularExpression::escapedTemplate(const QString& literal) {
    QString escaped;
    escaped.reserve(literal.size() * 2);
    for (const QChar c : literal) {
        if (c == u'\\' || c == u'$') escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace orvu
