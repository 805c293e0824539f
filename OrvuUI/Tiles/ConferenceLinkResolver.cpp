#include "OrvuUI/Tiles/ConferenceLinkResolver.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <array>

#include "OrvuCore/EventHelpers/ConferenceHosts.h"
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuFoundation/Text/RegularExpression.h"

namespace orvu {

namespace {

struct Found {
    QString link;
    std::optional<QString> providerName;
};

RegexLimits searchLimits() {
    RegexLimits limits;
    limits.timeLimit = ConferenceLinkResolver::kSearchTimeLimit;
    limits.maxInputLength = ConferenceLinkResolver::kMaxSearchedLength;
    return limits;
}

// The meeting domains in lower case, in the pattern's order.
QStringList meetingDomains() {
    namespace hosts = conference_hosts;
    QStringList domains;
    for (const QString& domain :
         {hosts::kZoomPrimaryDomain, hosts::kZoomSecondaryDomain, hosts::kWorkTeamsHost,
          hosts::kPersonalTeamsHost, hosts::kMeetHost, hosts::kWebexDomain}) {
        domains.append(domain.toLower());
    }
    return domains;
}

QString meetingUrlPattern(const QStringList& domains) {
    QStringList escaped;
    for (const QString& domain : domains) escaped.append(RegularExpression::escapedPattern(domain));
    return QStringLiteral(R"re(https?://(?:[\w-]+\.)?(?:%1)/\S+)re").arg(escaped.join(u'|'));
}

struct Patterns {
    QStringList domains = meetingDomains();
    RegularExpression meetingUrl{meetingUrlPattern(domains), RegularExpression::Option::CaseInsensitive,
                                 searchLimits()};
    RegularExpression labeledLink{
        QStringLiteral(R"re((zoom|teams|webex|meet(?:ing)?|video\s*(?:call|meeting)|conference|join))re"
                       R"re((?:\s+(?:link|url))?\s*:\s*(https?://[^\s<>"]+))re"),
        RegularExpression::Option::CaseInsensitive, searchLimits()};
};

// Compiled once per process; immutable and shared between threads.
const Patterns& patterns() {
    static const Patterns instance;
    return instance;
}

// The first match, or none when there is none or a limit was hit.
std::optional<RegexMatch> firstMatchUnderLimits(const RegularExpression& pattern, const QString& text) {
    try {
        return pattern.firstMatch(text);
    } catch (const RegexLimitError&) {
        return std::nullopt;
    }
}

bool isTrimmedFromLink(QChar c) {
    return c == u'.' || c == u',' || c == u';' || c == u')';
}

QString trimmedLink(const QString& link) {
    qsizetype begin = 0;
    qsizetype end = link.size();
    while (begin < end && isTrimmedFromLink(link.at(begin))) ++begin;
    while (end > begin && isTrimmedFromLink(link.at(end - 1))) --end;
    return link.mid(begin, end - begin);
}

std::optional<QString> providerName(const QString& label) {
    const QString lowered = label.toLower();
    if (lowered == u"zoom") return QStringLiteral("Zoom");
    if (lowered == u"teams") return QStringLiteral("Microsoft Teams");
    if (lowered == u"webex") return QStringLiteral("Webex");
    if (lowered == u"meet") return QStringLiteral("Google Meet");
    return std::nullopt;
}

// ---- Quick checks -------------------------------------------------------------
//
// Both patterns run through the regular-expression engine only where a quick,
// exact scan cannot rule a match out. The scans never reject a text or
// position that the pattern could match; they only skip the engine's work.

// A subset of the pattern's \s ([\t\n\f\r\p{Z}]): a run of other characters
// holds every match of the meeting-URL pattern that touches it.
bool isSurelyPatternSpace(QChar c) {
    if (c.unicode() < 0x80) return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
    switch (c.unicode()) {
        case u' ':
        case u'\t':
        case u'\n':
        case u'\r':
        case u'\f':
            return true;
        default:
            break;
    }
    const auto category = c.category();
    return category == QChar::Separator_Space || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

bool isAsciiLetter(char16_t c) {
    const char16_t lower = asciiLower(c);
    return lower >= u'a' && lower <= u'z';
}

// `word` (lower-case ASCII) at `at`, ignoring ASCII letter case.
template <typename Word>
bool hasWordAt(QStringView text, qsizetype at, Word word) {
    if (at < 0 || at + word.size() > text.size()) return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (asciiLower(text.at(at + i).unicode()) != static_cast<char16_t>(word.at(i).unicode()))
            return false;
    }
    return true;
}

bool isAsciiRange(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) return false;
    }
    return true;
}

// The next "://" at or after `from`, or -1.
qsizetype indexOfSchemeSeparator(QStringView text, qsizetype from) {
    while (true) {
        const qsizetype colon = text.indexOf(u':', from);
        if (colon < 0 || colon + 2 >= text.size()) return -1;
        if (text.at(colon + 1) == u'/' && text.at(colon + 2) == u'/') return colon;
        from = colon + 1;
    }
}

// Whether the meeting-URL pattern can match with its "://" at `colon`: an
// ASCII scheme other than http or https, or an ASCII host that is no known
// domain with at most one word label in front, rules it out. Anything else
// (non-ASCII text, whose case folding only the engine knows) is left to the
// engine.
bool mayHoldMeetingUrlAt(QStringView token, qsizetype colon, const QStringList& domains) {
    const qsizetype schemeStart = std::max<qsizetype>(0, colon - 5);
    const QStringView schemeArea = token.mid(schemeStart, colon - schemeStart);
    const qsizetype hostStart = colon + 3;
    const qsizetype slash = token.indexOf(u'/', hostStart);
    const QStringView host = slash < 0 ? token.mid(hostStart) : token.mid(hostStart, slash - hostStart);
    if (!isAsciiRange(schemeArea) || !isAsciiRange(host)) return true;
    const bool http = hasWordAt(token, colon - 4, QLatin1StringView("http"));
    const bool https = hasWordAt(token, colon - 5, QLatin1StringView("https"));
    if (!http && !https) return false;
    if (slash < 0 || slash + 1 >= token.size()) return false;
    for (const QString& domain : domains) {
        if (host.size() < domain.size() || !hasWordAt(host, host.size() - domain.size(), QStringView(domain)))
            continue;
        if (host.size() == domain.size()) return true;
        const qsizetype dot = host.size() - domain.size() - 1;
        if (dot < 1 || host.at(dot) != u'.') continue;
        const bool isWordLabel = std::all_of(host.cbegin(), host.cbegin() + dot, [](QChar c) {
            return c.isLetterOrNumber() || c == u'_' || c == u'-';
        });
        if (isWordLabel) return true;
    }
    return false;
}

// Characters whose full case folding holds an ASCII letter; where one occurs,
// only the engine can say what a case-insensitive pattern matches.
bool foldsToAsciiLetters(char16_t c) {
    return c == 0x0130 || c == 0x0149 || c == 0x017F || c == 0x01F0 || (c >= 0x1E96 && c <= 0x1E9A) ||
           c == 0x212A || (c >= 0xFB00 && c <= 0xFB06);
}

constexpr QLatin1StringView kLabelFollowers[] = {
    QLatin1StringView("link"),
    QLatin1StringView("url"),
    QLatin1StringView("call"),
    QLatin1StringView("meeting"),
};

enum class Gap { ended, unknown };

// Skips white space and "&nbsp;" (which the plain text turns into a blank).
// A tag makes the outcome unknown: reduced to plain text it may become a blank.
Gap skipGap(QStringView text, qsizetype& at) {
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (c.isSpace()) {
            ++at;
        } else if (c == u'&' && hasWordAt(text, at, QLatin1StringView("&nbsp;"))) {
            at += 6;
        } else if (c == u'<') {
            return Gap::unknown;
        } else {
            break;
        }
    }
    return Gap::ended;
}

// After a label stem ending at `at`: whether the rest of a label, blanks, up
// to two of "link", "url", "call", "meeting", a colon, blanks and "http" may
// follow. Advances `at` past the stem's letters.
bool mayIntroduceLink(QStringView text, qsizetype& at) {
    while (at < text.size() && isAsciiLetter(text.at(at).unicode())) ++at;
    qsizetype i = at;
    int words = 0;
    while (true) {
        if (skipGap(text, i) == Gap::unknown) return true;
        if (i >= text.size()) return false;
        if (text.at(i) == u':') {
            ++i;
            if (skipGap(text, i) == Gap::unknown) return true;
            return hasWordAt(text, i, QLatin1StringView("http"));
        }
        bool follower = false;
        for (const auto word : kLabelFollowers) {
            if (words < 2 && hasWordAt(text, i, word)) {
                i += word.size();
                ++words;
                follower = true;
                break;
            }
        }
        if (!follower) return false;
    }
}

// Whether a label stem ("zoom", "teams", "webex", "meet", "video",
// "conference", "join", in any ASCII letter case) starts at `at`.
bool startsLabelStem(QStringView text, qsizetype at) {
    if (at + 1 >= text.size()) return false;
    switch (asciiLower(text.at(at + 1).unicode())) {
        case u'o':  // zoom, join, conference
        case u'e':  // teams, webex, meet
        case u'i':  // video
            break;
        default:
            return false;
    }
    switch (asciiLower(text.at(at).unicode())) {
        case u'z':
            return hasWordAt(text, at, QLatin1StringView("zoom"));
        case u't':
            return hasWordAt(text, at, QLatin1StringView("teams"));
        case u'w':
            return hasWordAt(text, at, QLatin1StringView("webex"));
        case u'm':
            return hasWordAt(text, at, QLatin1StringView("meet"));
        case u'v':
            return hasWordAt(text, at, QLatin1StringView("video"));
        case u'c':
            return hasWordAt(text, at, QLatin1StringView("conference"));
        case u'j':
            return hasWordAt(text, at, QLatin1StringView("join"));
        default:
            return false;
    }
}

// ASCII characters that may start a reference, a script or style element, or
// a label stem.
constexpr std::array<bool, 0x80> kWorthALook = [] {
    std::array<bool, 0x80> table{};
    for (const char c : {'&', '<', 'z', 't', 'w', 'm', 'v', 'c', 'j'}) {
        table[static_cast<unsigned char>(c)] = true;
        if (c >= 'a' && c <= 'z') table[static_cast<unsigned char>(c - 'a' + 'A')] = true;
    }
    return table;
}();

// Whether `text`, reduced to plain text (or searched raw when it cannot be),
// may hold a labelled link. Plain text keeps the letters, blanks, colons and
// slashes of the raw text outside tags in their order, puts separators where
// tags were, and decodes entities: only character references, removed script
// and style elements and special case foldings can bring in letters or "://"
// that the raw text lacks, so those leave the answer to the full search.
bool mayHoldLabelledLink(QStringView text) {
    const bool hasSchemeSeparator = indexOfSchemeSeparator(text, 0) >= 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80 && !kWorthALook[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (foldsToAsciiLetters(c)) return true;
        } else if (c == u'&') {
            if (hasWordAt(text, i + 1, QLatin1StringView("#")) ||
                hasWordAt(text, i + 1, QLatin1StringView("amp;#")))
                return true;
        } else if (c == u'<') {
            if (hasWordAt(text, i + 1, QLatin1StringView("script")) ||
                hasWordAt(text, i + 1, QLatin1StringView("style")))
                return true;
        } else if (hasSchemeSeparator && startsLabelStem(text, i)) {
            // Every stem inside the same run of letters ends at the same place.
            if (mayIntroduceLink(text, i)) return true;
            continue;
        }
        ++i;
    }
    return false;
}

// ---- Search ------------------------------------------------------------------------

// The first meeting URL on a known host. Each run of characters between
// blanks that holds a "://" worth a look is searched on its own, left to
// right, so the engine sees only short texts.
std::optional<QString> knownHostLink(const QString& text, const Patterns& p) {
    if (text.size() > ConferenceLinkResolver::kMaxSearchedLength) return std::nullopt;
    const QStringView view(text);
    qsizetype from = 0;
    qsizetype tokenStart = 0;
    qsizetype tokenEnd = 0;
    while (true) {
        const qsizetype colon = indexOfSchemeSeparator(view, from);
        if (colon < 0) return std::nullopt;
        if (colon >= tokenEnd) {
            tokenStart = colon;
            // The previous run ended at a blank (or this is the first run), so
            // the scan left never passes that end.
            while (tokenStart > tokenEnd && !isSurelyPatternSpace(view.at(tokenStart - 1))) --tokenStart;
            tokenEnd = colon + 3;
            while (tokenEnd < view.size() && !isSurelyPatternSpace(view.at(tokenEnd))) ++tokenEnd;
        }
        const QStringView token = view.mid(tokenStart, tokenEnd - tokenStart);
        if (!mayHoldMeetingUrlAt(token, colon - tokenStart, p.domains)) {
            from = colon + 1;
            continue;
        }
        const auto match = p.meetingUrl.firstMatch(token.toString());
        if (match) return match->captured(0);
        from = tokenEnd;
    }
}

std::optional<Found> search(const ConferenceLinkResolver::Texts& texts) {
    QList<const QString*> present;
    for (const auto& text : texts) {
        if (text && !text->isEmpty()) present.append(&*text);
    }
    const Patterns& p = patterns();
    for (const QString* text : present) {
        try {
            if (auto link = knownHostLink(*text, p)) return Found{std::move(*link), {}};
        } catch (const RegexLimitError&) {
            continue;
        }
    }
    for (const QString* text : present) {
        if (!mayHoldLabelledLink(*text)) continue;
        const QString plain = EventDescriptionSummary::displayPlainText(*text).value_or(*text);
        if (indexOfSchemeSeparator(plain, 0) < 0) continue;
        if (const auto match = firstMatchUnderLimits(p.labeledLink, plain)) {
            return Found{trimmedLink(match->captured(2)), providerName(match->captured(1))};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> ConferenceLinkResolver::extract(const Texts& texts) {
    auto found = search(texts);
    if (!found) return std::nullopt;
    return std::move(found->link);
}

std::optional<QString> ConferenceLinkResolver::labeledProviderName(const QString& link, const Texts& texts) {
    const auto found = search(texts);
    if (!found || found->link != link) return std::nullopt;
    return found->providerName;
}

}  // namespace orvu
