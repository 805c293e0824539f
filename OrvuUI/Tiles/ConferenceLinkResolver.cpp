#include "OrvuUI/Tiles/ConferenceLinkResolver.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
          hosts::kPersonalTeamsHost, hosts::kMeetHost, hosts::kWebexDomain, hosts::kHedepyCzechDomain,
          hosts::kHedepySlovakDomain}) {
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
// ASCII scheme other than http or https, no "/" with more after it before the
// next blank, or an ASCII host that is no known domain with at most one word
// label in front, rules it out. Anything else (non-ASCII text, whose case
// folding only the engine knows) is left to the engine.
bool mayHoldMeetingUrlAt(QStringView text, qsizetype colon, const QStringList& domains) {
    const qsizetype schemeStart = std::max<qsizetype>(0, colon - 5);
    if (!isAsciiRange(text.mid(schemeStart, colon - schemeStart))) return true;
    if (!hasWordAt(text, colon - 4, QLatin1StringView("http")) &&
        !hasWordAt(text, colon - 5, QLatin1StringView("https")))
        return false;
    const qsizetype hostStart = colon + 3;
    qsizetype slash = hostStart;
    for (; slash < text.size(); ++slash) {
        const QChar c = text.at(slash);
        if (c == u'/') break;
        if (c.unicode() >= 0x80) return true;
        if (isSurelyPatternSpace(c)) return false;
    }
    if (slash + 1 >= text.size() || isSurelyPatternSpace(text.at(slash + 1))) return false;
    const QStringView host = text.mid(hostStart, slash - hostStart);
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

// The same, backwards from `end` (exclusive).
Gap skipGapBackward(QStringView text, qsizetype& end) {
    while (end > 0) {
        const QChar c = text.at(end - 1);
        if (c.isSpace()) {
            --end;
        } else if (c == u';' && hasWordAt(text, end - 6, QLatin1StringView("&nbsp;"))) {
            end -= 6;
        } else if (c == u'>') {
            return Gap::unknown;
        } else {
            break;
        }
    }
    return Gap::ended;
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

// Whether the text before the colon at `colon` may end a label: a run of
// ASCII letters holding a stem, then up to two of "link", "url", "call",
// "meeting", with blanks between them.
bool mayEndLabelBefore(QStringView text, qsizetype colon) {
    qsizetype end = colon;
    int followers = 0;
    while (true) {
        if (skipGapBackward(text, end) == Gap::unknown) return true;
        qsizetype start = end;
        while (start > 0 && isAsciiLetter(text.at(start - 1).unicode())) --start;
        if (start == end) return false;
        QStringView run = text.mid(start, end - start);
        for (qsizetype i = 0; i < run.size(); ++i) {
            if (startsLabelStem(run, i)) return true;
        }
        while (!run.isEmpty()) {
            const auto follower = std::find_if(
                std::begin(kLabelFollowers), std::end(kLabelFollowers), [&](QLatin1StringView word) {
                    return run.size() >= word.size() && hasWordAt(run, run.size() - word.size(), word);
                });
            if (follower == std::end(kLabelFollowers) || followers == 2) return false;
            run.chop(follower->size());
            ++followers;
        }
        end = start;
    }
}

// What one pass over a text finds: every colon (where "://" and labels end),
// and whether it holds a character reference ("&#", also as "&amp;#"), a
// script or style element, or a character whose full case folding holds an
// ASCII letter.
struct TextScan {
    QList<qsizetype> colons;
    bool hasReferenceOrScript = false;
    bool hasSpecialFolding = false;
};

TextScan scanned(QStringView text) {
    TextScan scan;
    const char16_t* data = text.utf16();
    const qsizetype size = text.size();
    const auto visit = [&](qsizetype at) {
        const char16_t c = data[at];
        const char16_t next = at + 1 < size ? asciiLower(data[at + 1]) : u'\0';
        if (c == u':') {
            scan.colons.append(at);
        } else if (c == u'&') {
            if (next == u'#' || (next == u'a' && hasWordAt(text, at + 1, QLatin1StringView("amp;#"))))
                scan.hasReferenceOrScript = true;
        } else if (c == u'<') {
            if (next == u's' && (hasWordAt(text, at + 1, QLatin1StringView("script")) ||
                                 hasWordAt(text, at + 1, QLatin1StringView("style"))))
                scan.hasReferenceOrScript = true;
        } else if (foldsToAsciiLetters(c)) {
            scan.hasSpecialFolding = true;
        }
    };
    constexpr char16_t kFirstSpecial = 0x0130;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time, each with the one after it: most hold no
    // colon, no "&#" or "&a", no "<s" or "<S" and no character from U+0130 on.
    const auto splat = [](char16_t c) { return _mm_set1_epi16(static_cast<short>(c)); };
    const __m128i belowSpecial = splat(kFirstSpecial - 1);
    const __m128i allOnes = _mm_set1_epi16(-1);
    const __m128i caseBit = splat(0x20);
    for (; i + 9 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i following = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
        const __m128i followingLower = _mm_or_si128(following, caseBit);
        const __m128i ampersands = _mm_and_si128(_mm_cmpeq_epi16(chunk, splat(u'&')),
                                                 _mm_or_si128(_mm_cmpeq_epi16(following, splat(u'#')),
                                                              _mm_cmpeq_epi16(followingLower, splat(u'a'))));
        const __m128i tags =
            _mm_and_si128(_mm_cmpeq_epi16(chunk, splat(u'<')), _mm_cmpeq_epi16(followingLower, splat(u's')));
        const __m128i notSpecial = _mm_cmpeq_epi16(_mm_subs_epu16(chunk, belowSpecial), _mm_setzero_si128());
        __m128i hits = _mm_or_si128(_mm_cmpeq_epi16(chunk, splat(u':')), _mm_or_si128(ampersands, tags));
        hits = _mm_or_si128(hits, _mm_xor_si128(notSpecial, allOnes));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0;) {
            const int bit = __builtin_ctz(mask);
            visit(i + bit / 2);
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i < size; ++i) {
        const char16_t c = data[i];
        if (c == u':' || c == u'&' || c == u'<' || c >= kFirstSpecial) visit(i);
    }
    return scan;
}

bool isSchemeSeparatorAt(QStringView text, qsizetype colon) {
    return colon + 2 < text.size() && text.at(colon + 1) == u'/' && text.at(colon + 2) == u'/';
}

// Whether `text`, reduced to plain text (or searched raw when it cannot be),
// may hold a labelled link. Plain text keeps the letters, blanks, colons and
// slashes of the raw text outside tags in their order, puts separators where
// tags were, and decodes entities: only character references, removed script
// and style elements and special case foldings can bring in letters or "://"
// that the raw text lacks, so those leave the answer to the full search.
// Otherwise a labelled link needs, in the raw text, a colon followed by
// blanks and "http" (or a tag) and preceded by a label.
bool mayHoldLabelledLink(QStringView text, const TextScan& scan) {
    if (scan.hasSpecialFolding || scan.hasReferenceOrScript) return true;
    if (std::none_of(scan.colons.cbegin(), scan.colons.cend(),
                     [&](qsizetype colon) { return isSchemeSeparatorAt(text, colon); }))
        return false;
    for (const qsizetype colon : scan.colons) {
        qsizetype after = colon + 1;
        if (skipGap(text, after) == Gap::ended && !hasWordAt(text, after, QLatin1StringView("http")))
            continue;
        if (mayEndLabelBefore(text, colon)) return true;
    }
    return false;
}

// ---- Search ------------------------------------------------------------------------

// The first meeting URL on a known host. Each run of characters between
// blanks that holds a "://" worth a look is searched on its own, left to
// right, so the engine sees only short texts.
std::optional<QString> knownHostLink(const QString& text, const TextScan& scan, const Patterns& p) {
    if (text.size() > ConferenceLinkResolver::kMaxSearchedLength) return std::nullopt;
    const QStringView view(text);
    qsizetype tokenStart = 0;
    qsizetype tokenEnd = 0;
    for (const qsizetype colon : scan.colons) {
        if (!isSchemeSeparatorAt(view, colon) || !mayHoldMeetingUrlAt(view, colon, p.domains)) continue;
        if (colon < tokenEnd) continue;  // the engine has searched this run already
        tokenStart = colon;
        // The previous run ended at a blank (or this is the first run), so the
        // scan left never passes that end.
        while (tokenStart > tokenEnd && !isSurelyPatternSpace(view.at(tokenStart - 1))) --tokenStart;
        tokenEnd = colon + 3;
        while (tokenEnd < view.size() && !isSurelyPatternSpace(view.at(tokenEnd))) ++tokenEnd;
        const QString token = view.mid(tokenStart, tokenEnd - tokenStart).toString();
        if (const auto match = p.meetingUrl.firstMatch(token)) return match->captured(0);
    }
    return std::nullopt;
}

std::optional<Found> search(const ConferenceLinkResolver::Texts& texts) {
    QList<const QString*> present;
    for (const auto& text : texts) {
        if (text && !text->isEmpty()) present.append(&*text);
    }
    const Patterns& p = patterns();
    QList<TextScan> scans;
    for (const QString* text : present) scans.append(scanned(*text));
    for (qsizetype i = 0; i < present.size(); ++i) {
        const QString* text = present.at(i);
        try {
            if (auto link = knownHostLink(*text, scans.at(i), p)) return Found{std::move(*link), {}};
        } catch (const RegexLimitError&) {
            continue;
        }
    }
    for (qsizetype i = 0; i < present.size(); ++i) {
        const QString* text = present.at(i);
        if (!mayHoldLabelledLink(*text, scans.at(i))) continue;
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
