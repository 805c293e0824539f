/*
 * Turns event descriptions into display text, link runs, a hash and a short summary along two
 * routes. Hand-written linear scans produce the one-line text and its hash, and cannot hit a
 * limit. Regular expressions under limits produce the display text and remove meeting boilerplate
 * from the summary; their RegexLimitError travels up to the public methods, which catch it. For
 * link runs, anchors are first swapped for numbered markers, the rest goes through the plain text
 * route, and the markers are then expanded. State kept between calls is constant.
 */
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QTextBoundaryFinder>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "OrvuFoundation/Text/Hashing.h"
#include "OrvuFoundation/Text/RegularExpression.h"

namespace orvu {

namespace {

// Output of a linear rewrite: never longer than its input, written in place.
class RewriteBuffer {
public:
    explicit RewriteBuffer(qsizetype capacity) : m_text(capacity, Qt::Uninitialized), m_out(m_text.data()) {}
    // No bounds check: the caller must size the buffer for everything it appends. The line break
    // rewrite may pass its input's length, since its shortest match, "<br>", shrinks from four
    // units to one.
    void append(QStringView piece) {
        std::copy(piece.begin(), piece.end(), m_out);
        m_out += piece.size();
    }
    void append(QChar c) { *m_out++ = c; }
    // Gives the string away, so the buffer must not be appended to afterwards.
    QString take() {
        m_text.truncate(m_out - m_text.constData());
        return std::move(m_text);
    }

private:
    QString m_text;
    // Initialised from m_text's data, so it has to stay declared after m_text.
    QChar* m_out;
};

// Unicode general category Zs plus the tab.
bool isSpaceCharacter(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// U+000A to U+000D, U+0085, U+2028 and U+2029.
bool isNewlineCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

bool isSpaceOrNewline(QChar c) {
    return isSpaceCharacter(c) || isNewlineCharacter(c);
}

// The white space class of the matching syntax: [\t\n\f\r\p{Z}].
bool isPatternSpace(QChar c) {
    // Narrower than isSpaceOrNewline in two places: U+000B and U+0085 are not white space inside a
    // tag, though they do separate words and lines.
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\n' || u == 0x0C || u == u'\r') return true;
    const auto category = c.category();
    return category == QChar::Separator_Space || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString trimmedSpacesAndNewlines(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrNewline(text.at(begin))) ++begin;
    while (end > begin && isSpaceOrNewline(text.at(end - 1))) --end;
    return text.mid(begin, end - begin);
}

// Splits at white space and newlines, drops empty pieces and joins the rest
// with single spaces, in place.
void collapseToOneLineInPlace(QString& text) {
    QChar* data = text.data();
    // The write index never overtakes the read index, because a space is written only after at
    // least one blank was skipped. "  a \n b " writes "a" at 0, a space at 1 and "b" at 2, giving
    // "a b".
    qsizetype write = 0;
    bool pendingSpace = false;
    for (qsizetype read = 0; read < text.size(); ++read) {
        const QChar c = data[read];
        if (isSpaceOrNewline(c)) {
            // Stays false until something has been written, which drops leading blanks; a pending
            // space at the end of the text is never written out.
            pendingSpace = write > 0;
            continue;
        }
        if (pendingSpace) data[write++] = u' ';
        pendingSpace = false;
        data[write++] = c;
    }
    text.truncate(write);
}

// Only A to Z are folded, so letters such as U+017F do not pass for "s". `lowerAscii` may also be
// a sign like "/", which the plain comparison handles.
bool equalsAsciiFolded(QChar c, char16_t lowerAscii) {
    const char16_t u = c.unicode();
    return u == lowerAscii || (u >= u'A' && u <= u'Z' && u + 0x20 == lowerAscii);
}

// If `text` at `position` holds `<` + `name` (ASCII, any case) + white space* +
// (optional "/" when `allowSlash`) + ">", returns the index after ">".
std::optional<qsizetype> matchSimpleTag(const QString& text, qsizetype position, const char16_t* name,
                                        bool allowSlash) {
    // The caller guarantees that `position` is a "<"; it is not checked here. For "<BR />" the
    // name ends at 3, the space and slash are passed, and the result is 6. "<broken>" fails
    // because "o" is not ">".
    qsizetype i = position + 1;
    for (const char16_t* n = name; *n; ++n, ++i) {
        if (i >= text.size() || !equalsAsciiFolded(text.at(i), *n)) return std::nullopt;
    }
    while (i < text.size() && isPatternSpace(text.at(i))) ++i;
    if (allowSlash && i < text.size() && text.at(i) == u'/') ++i;
    if (i < text.size() && text.at(i) == u'>') return i + 1;
    return std::nullopt;
}

// Replaces every `<br\s*/?>` and every `</p\s*>` (any letter case) by a line
// feed, left to right.
QString replaceLineBreaksAndParagraphEnds(const QString& text) {
    RewriteBuffer result(text.size());
    const QStringView view(text);
    qsizetype copied = 0;
    qsizetype position = text.indexOf(u'<');
    while (position >= 0) {
        auto end = matchSimpleTag(text, position, u"br", true);
        if (!end) end = matchSimpleTag(text, position, u"/p", false);
        if (end) {
            result.append(view.mid(copied, position - copied));
            result.append(QChar(u'\n'));
            copied = *end;
            position = text.indexOf(u'<', *end);
        } else {
            // A failed match costs little: the white space it read holds no "<", so the next
            // attempt starts behind it and the scan stays linear.
            position = text.indexOf(u'<', position + 1);
        }
    }
    result.append(view.mid(copied));
    return result.take();
}

// Replaces every `<[^>]+>` by a space, left to right, in place and in one
// linear pass: once no ">" follows a "<", no later "<" can start a tag either.
void replaceAnyTagsBySpaceInPlace(QString& text) {
    QChar* data = text.data();
    qsizetype write = 0;
    qsizetype read = 0;
    qsizetype position = text.indexOf(u'<');
    while (position >= 0) {
        const qsizetype close = text.indexOf(u'>', position + 1);
        if (close < 0) break;
        // "<>" has nothing between its brackets and is kept as text, so the search just moves to
        // the next "<". "a<b>c<>d" becomes "a c<>d".
        if (close == position + 1) {
            position = text.indexOf(u'<', position + 1);
            continue;
        }
        std::copy(data + read, data + position, data + write);
        // A tag is at least three units long and becomes one space, so the write end stays at or
        // before the read end and no unread text is overwritten.
        write += position - read;
        data[write++] = u' ';
        read = close + 1;
        position = text.indexOf(u'<', read);
    }
    std::copy(data + read, data + text.size(), data + write);
    write += text.size() - read;
    text.truncate(write);
}

// The name at `position` (ASCII letters, any case) when it is one of `names`.
const char16_t* nameAt(const QString& text, qsizetype position,
                       std::initializer_list<const char16_t*> names) {
    // A prefix is enough, so "scripted" also counts as "script". The returned pointer is the very
    // one passed in, which lets callers tell the names apart by comparing pointers.
    for (const char16_t* name : names) {
        qsizetype i = position;
        const char16_t* n = name;
        while (*n && i < text.size() && equalsAsciiFolded(text.at(i), *n)) {
            ++n;
            ++i;
        }
        if (!*n) return name;
    }
    return nullptr;
}

// The offset after the first `</name\s*>` (name in any letter case) at or
// after `from`, or -1.
qsizetype endOfClosingTag(const QString& text, qsizetype from, const char16_t* name) {
    for (qsizetype at = text.indexOf(u"</", from); at >= 0; at = text.indexOf(u"</", at + 2)) {
        // A longer name such as "</scripts>" passes this test but is turned down below, where only
        // white space may stand before the ">".
        if (nameAt(text, at + 2, {name}) == nullptr) continue;
        qsizetype i = at + 2 + static_cast<qsizetype>(std::char_traits<char16_t>::length(name));
        while (i < text.size() && isPatternSpace(text.at(i))) ++i;
        if (i < text.size() && text.at(i) == u'>') return i + 1;
    }
    return -1;
}

// Every script and style element removed with its content, as the pattern
// (?is)<(script|style)[^>]*>.*?</\1\s*> removes them, in linear time: an
// opening tag without its closing tag stays, like any other tag.
QString withoutScriptAndStyle(const QString& text) {
    constexpr const char16_t* kScript = u"script";
    constexpr const char16_t* kStyle = u"style";
    // Offsets from which no closing tag of that name follows.
    qsizetype noScriptCloserFrom = text.size() + 1;
    // Both start beyond any possible content start, which is at most text.size(), so the first
    // search for each name always runs.
    qsizetype noStyleCloserFrom = text.size() + 1;
    qsizetype nextGreater = -1;  // the first ">" at or after the last search start
    QString result;
    qsizetype copied = 0;
    for (qsizetype position = text.indexOf(u'<'); position >= 0;
         position = text.indexOf(u'<', position + 1)) {
        const char16_t* name = nameAt(text, position + 1, {kScript, kStyle});
        if (!name) continue;
        // The cached ">" is still the first one after `position` as long as it lies beyond it;
        // searching again only when it was passed keeps the total cost linear.
        if (nextGreater <= position) nextGreater = text.indexOf(u'>', position + 1);
        if (nextGreater < 0) break;  // no tag can close after here
        qsizetype& noCloserFrom = name == kScript ? noScriptCloserFrom : noStyleCloserFrom;
        const qsizetype contentStart = nextGreater + 1;
        if (contentStart >= noCloserFrom) continue;
        const qsizetype end = endOfClosingTag(text, contentStart, name);
        if (end < 0) {
            // If no closing tag follows this offset, none follows a later one. Without this
            // memory, many unclosed opening tags would each scan to the end of the text.
            noCloserFrom = contentStart;
            continue;
        }
        if (result.isNull()) result.reserve(text.size());
        result += QStringView(text).mid(copied, position - copied);
        copied = end;
        // The loop adds one before searching, so scanning goes on exactly at `end`, behind the
        // removed element.
        position = end - 1;
    }
    // A removed element always ends above 0, so 0 means nothing was removed.
    if (copied == 0) return text;
    result += QStringView(text).mid(copied);
    return result;
}

// At most kMaxMatchedInputLength code units of `text`, not ending inside a
// surrogate pair.
QString leadingCodeUnits(const QString& text) {
    constexpr qsizetype kLimit = EventDescriptionSummary::kMaxMatchedInputLength;
    if (text.size() <= kLimit) return text;
    // When the last unit that fits is the first half of a surrogate pair, the result is 262,143
    // units long instead of 262,144.
    return text.left(text.at(kLimit - 1).isHighSurrogate() ? kLimit - 1 : kLimit);
}

// The first part of a description too long to match whole: its leading code
// units, cut before the last tag when that tag closes only after the cut.
QString leadingPart(const QString& text) {
    QString head = leadingCodeUnits(text);
    if (head.size() == text.size()) return head;
    const qsizetype lastOpen = head.lastIndexOf(u'<');
    // A "<" with no ">" anywhere after it is ordinary text and stays. If the ">" lies beyond the
    // cut, the half tag would no longer match as a tag and would show up in the output, so it is
    // dropped.
    if (lastOpen >= 0 && head.indexOf(u'>', lastOpen) < 0 && text.indexOf(u'>', head.size()) >= 0)
        head.truncate(lastOpen);
    return head;
}

// Offsets of the grapheme cluster boundaries of `text`, starting with 0, up to
// `maxClusters` clusters (so at most maxClusters + 1 offsets).
std::vector<qsizetype> graphemeBoundaries(const QString& text, qsizetype maxClusters) {
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Stopping at `maxClusters` keeps the cost tied to the limit and not to the length of the
    // text.
    while (static_cast<qsizetype>(boundaries.size()) <= maxClusters) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next <= boundaries.back()) break;
        boundaries.push_back(next);
    }
    return boundaries;
}

bool clusterIsOneOf(QStringView cluster, std::initializer_list<char16_t> characters) {
    // A sign followed by a combining mark forms a cluster of two or more units and does not count
    // as the plain sign.
    if (cluster.size() != 1) return false;
    for (const char16_t c : characters) {
        if (cluster.at(0) == c) return true;
    }
    return false;
}

// ---- Matching under limits ---------------------------------------------------

// Every search over description text is capped in length and in matching work;
// a description that exceeds either makes the whole operation give none.
RegexLimits descriptionLimits() {
    RegexLimits limits;
    limits.timeLimit = EventDescriptionSummary::kMatchTimeLimit;
    limits.maxInputLength = EventDescriptionSummary::kMaxMatchedInputLength;
    return limits;
}

// The members are applied in an order fixed by plainTextUnderLimits and fallbackSummary. White
// space is allowed right after "<" in several of them, which matchSimpleTag does not accept.
struct DisplayPatterns {
    RegularExpression scriptOrStyle{
        QStringLiteral(R"re((?is)<(script|style)[^>]*>.*?</\1\s*>)re"), {}, descriptionLimits()};
    RegularExpression lineBreak{QStringLiteral(R"re((?is)<\s*br\s*/?\s*>)re"), {}, descriptionLimits()};
    // The name must be followed by ">" or white space, so "<link>" is not taken for a list item.
    RegularExpression listItem{QStringLiteral(R"re((?is)<\s*li(?:\s+[^>]*)?>)re"), {}, descriptionLimits()};
    // Only closing tags end a line; the opening ones fall to `anyTag` and become a space.
    RegularExpression blockEnd{
        QStringLiteral(R"re((?is)</\s*(p|div|li|ul|ol|tr|h[1-6])\s*>)re"), {}, descriptionLimits()};
    RegularExpression anyTag{QStringLiteral(R"re((?is)<[^>]+>)re"), {}, descriptionLimits()};
    // The "x" must be lower case, which numericScalar relies on; "&#X41;" stays as written.
    RegularExpression numericReference{
        QStringLiteral(R"re(&#(x[0-9a-fA-F]+|[0-9]+);)re"), {}, descriptionLimits()};
    // Groups 1 to 3 hold the address in double quotes, single quotes or no quotes, and group 4
    // holds the label. attributedTextUnderLimits reads them by number, so a new group must not
    // shift them.
    RegularExpression anchor{
        QStringLiteral(R"re(<a\s[^>]*?href\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+))[^>]*>(.*?)</a\s*>)re"),
        RegularExpression::Option::CaseInsensitive | RegularExpression::Option::DotMatchesLineSeparators,
        descriptionLimits()};
    // These run on text already collapsed to one line, so a trailing ".*" removes everything up to
    // the end of the text. "Budget talk. Join with Zoom 123 456" leaves "Budget talk."
    std::array<RegularExpression, 5> boilerplate{
        RegularExpression(QStringLiteral(R"re(https?://\S+)re"), {}, descriptionLimits()),
        RegularExpression(
            QStringLiteral(
                R"re((?i)\b(join|joining)\s+(with\s+)?(google meet|zoom|microsoft teams|teams|webex)\b.*)re"),
            {}, descriptionLimits()),
        RegularExpression(
            QStringLiteral(
                R"re((?i)\b(video call|conference|meeting)\s+(link|url|id|code|passcode)\b[:\s-]*\S*)re"),
            {}, descriptionLimits()),
        RegularExpression(
            QStringLiteral(R"re((?i)\b(phone numbers|dial[- ]?in|more phone numbers|pin)\b.*)re"), {},
            descriptionLimits()),
        RegularExpression(QStringLiteral(R"re((?i)\bdo not share this meeting link\b.*)re"), {},
                          descriptionLimits()),
    };
};

// Every match of `pattern` in `text` replaced by the fixed `replacement`.
QString replacedMatches(const RegularExpression& pattern, const QString& text, QStringView replacement) {
    // The ranges refer to the unchanged input and the output is built separately, so inserted
    // replacements are not searched again by the same pattern.
    const auto matches = pattern.allMatches(text);
    if (matches.isEmpty()) return text;
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (const RegexMatch& match : matches) {
        const auto range = match.range(0);
        result += QStringView(text).mid(copied, range.start - copied);
        result += replacement;
        copied = range.end();
    }
    result += QStringView(text).mid(copied);
    return result;
}

// Compiled once per process; the expressions are immutable and shared.
const DisplayPatterns& patterns() {
    // A function-local static is initialised once even when several threads make the first call
    // together.
    static const DisplayPatterns instance;
    return instance;
}

// ---- Display text ----------------------------------------------------------------

const std::array<std::pair<QLatin1StringView, QStringView>, 11> kNamedEntities = {{
    {QLatin1StringView("&nbsp;"), u" "},
    {QLatin1StringView("&amp;"), u"&"},
    {QLatin1StringView("&lt;"), u"<"},
    {QLatin1StringView("&gt;"), u">"},
    {QLatin1StringView("&quot;"), u"\""},
    {QLatin1StringView("&apos;"), u"'"},
    {QLatin1StringView("&#39;"), u"'"},
    {QLatin1StringView("&ndash;"), u"\u2013"},
    {QLatin1StringView("&mdash;"), u"\u2014"},
    {QLatin1StringView("&hellip;"), u"\u2026"},
    {QLatin1StringView("&bull;"), u"\u2022"},
}};

std::optional<char32_t> numericScalar(const QString& digits) {
    const bool hex = digits.startsWith(u'x');
    bool ok = false;
    const qulonglong value = (hex ? digits.mid(1) : digits).toULongLong(&ok, hex ? 16 : 10);
    // Digits too long for 64 bits make the conversion fail and are treated like any other unusable
    // value.
    if (!ok || value > 0xFFFFFFFFULL) return std::nullopt;
    // Surrogates and values beyond the last code point are no characters of their own: "55296" is
    // 0xD800 and gives none, while "x41" gives "A".
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return std::nullopt;
    return static_cast<char32_t>(value);
}

QString decodedEntities(QString text) {
    for (const auto& [entity, replacement] : kNamedEntities)
        text.replace(QString(entity), replacement.toString(), Qt::CaseInsensitive);
    // Searched after the named entities are replaced, so "&amp;#65;" first becomes "&#65;" and
    // then "A". What this pass decodes is not decoded again.
    const auto references = patterns().numericReference.allMatches(text);
    if (references.isEmpty()) return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype copied = 0;
    for (const RegexMatch& reference : references) {
        const auto scalar = numericScalar(reference.captured(1));
        if (!scalar) continue;  // an unreadable reference stays as written
        const auto range = reference.range(0);
        decoded += QStringView(text).mid(copied, range.start - copied);
        // A scalar above 0xFFFF becomes two code units: "&#128512;" turns into a surrogate pair.
        decoded += QString::fromUcs4(&*scalar, 1);
        copied = range.end();
    }
    decoded += QStringView(text).mid(copied);
    text = std::move(decoded);
    return text;
}

// The display text of `html`; throws RegexLimitError when a limit is hit.
std::optional<QString> plainTextUnderLimits(const QString& html) {
    const auto& p = patterns();
    // Scripts go first, since stripping only their tags would leave their code as visible text.
    // Each replacement in this sequence is shorter than its shortest match, so the text stays
    // within the length cap for the next search.
    QString text = replacedMatches(p.scriptOrStyle, html, u"");
    text = replacedMatches(p.lineBreak, text, u"\n");
    text = replacedMatches(p.listItem, text, u"\u2022 ");
    text = replacedMatches(p.blockEnd, text, u"\n");
    // Has to follow the specific tags, which it would otherwise swallow along with their line
    // breaks and bullets.
    text = replacedMatches(p.anyTag, text, u" ");
    // Decoded only after the tags are gone, so an escaped "&lt;b&gt;" is shown as "<b>" and not
    // stripped. Line feeds written as references still split lines below.
    text = decodedEntities(std::move(text));

    QStringList lines;
    bool previousWasEmpty = true;  // drops empty pieces before the first line
    qsizetype pieceStart = 0;
    const auto addPiece = [&](QStringView piece) {
        QString collapsed;
        collapsed.reserve(piece.size());
        bool inRun = false;
        for (const QChar c : piece) {
            // Only tabs and plain spaces are collapsed. Other space characters, such as a literal
            // U+00A0, stay inside a line but are trimmed at its ends.
            const bool blank = c == u'\t' || c == u' ';
            if (blank && inRun) continue;
            collapsed.append(blank ? QChar(u' ') : c);
            inRun = blank;
        }
        qsizetype begin = 0;
        qsizetype end = collapsed.size();
        while (begin < end && isSpaceCharacter(collapsed.at(begin))) ++begin;
        while (end > begin && isSpaceCharacter(collapsed.at(end - 1))) --end;
        if (begin < end) {
            lines.append(collapsed.mid(begin, end - begin));
            // A run of blank pieces adds one empty line: "a\n\n\nb" gives "a", an empty line and
            // "b".
            previousWasEmpty = false;
        } else if (!previousWasEmpty) {
            lines.append(QString());
            previousWasEmpty = true;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isNewlineCharacter(text.at(i))) {
            addPiece(QStringView(text).mid(pieceStart, i - pieceStart));
            pieceStart = i + 1;
        }
    }
    addPiece(QStringView(text).mid(pieceStart));
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (lines.isEmpty()) return std::nullopt;
    return lines.join(u'\n');
}

// Any other scheme costs the anchor its link but not its label.
bool isAllowedLinkScheme(const QString& scheme) {
    static const QStringList kAllowed = {QStringLiteral("http"), QStringLiteral("https"),
                                         QStringLiteral("mailto"), QStringLiteral("tel")};
    return kAllowed.contains(scheme.toLower());
}

// `url` is none for an address that is not linked. An empty `label` makes the whole entry vanish
// from the result.
struct Link {
    QString label;
    std::optional<QUrl> url;
};

std::optional<DescriptionAttributedText> attributedTextUnderLimits(const QString& html) {
    QList<Link> links;
    const auto anchors = patterns().anchor.allMatches(html);
    // Links are numbered from the last anchor to the first; the placeholder
    // text is then assembled front to back in one pass.
    std::vector<qsizetype> linkIndex(static_cast<std::size_t>(anchors.size()), -1);
    // With three usable anchors, the first in the text gets index 2 and the last gets index 0;
    // `linkIndex` maps each anchor's position to that number.
    for (qsizetype i = anchors.size() - 1; i >= 0; --i) {
        const RegexMatch& anchor = anchors.at(i);
        // A skipped anchor keeps -1, stays in the HTML and is stripped like other tags.
        if (!anchor.range(0).isValid() || !anchor.range(4).isValid()) continue;
        QString href;
        // Asks whether the group took part, not whether it holds text, so an empty quoted address
        // is read as empty.
        if (anchor.hasCaptured(1))
            href = anchor.captured(1);
        else if (anchor.hasCaptured(2))
            href = anchor.captured(2);
        else if (anchor.hasCaptured(3))
            href = anchor.captured(3);
        // Addresses in HTML carry entities too: "?x=1&amp;y=2" has to become "?x=1&y=2" before it
        // is parsed.
        href = trimmedSpacesAndNewlines(decodedEntities(href));

        std::optional<QUrl> url;
        const QUrl parsed(href, QUrl::StrictMode);
        // Strict parsing refuses malformed addresses instead of repairing them, and an address
        // without a scheme has no known target, so neither becomes a link.
        if (parsed.isValid() && !parsed.scheme().isEmpty() && isAllowedLinkScheme(parsed.scheme()))
            url = parsed;

        // The label may hold markup of its own, so it takes the same route as a whole description:
        // "A<br>B" comes back on two lines and is joined to "A B" below.
        QString label = plainTextUnderLimits(anchor.captured(4)).value_or(QString());
        label.replace(u'\n', u' ');
        // An anchor around nothing but an image has no text left, so its address serves as the
        // label.
        if (label.isEmpty() && url) label = url->toString(QUrl::FullyEncoded);

        linkIndex[static_cast<std::size_t>(i)] = links.size();
        links.append({label, url});
    }
    QString text;
    text.reserve(html.size());
    qsizetype copied = 0;
    for (qsizetype i = 0; i < anchors.size(); ++i) {
        const qsizetype index = linkIndex[static_cast<std::size_t>(i)];
        if (index < 0) continue;
        const auto whole = anchors.at(i).range(0);
        text += QStringView(html).mid(copied, whole.start - copied);
        // The two private-use characters are neither spaces, newlines nor part of a tag or entity,
        // so the marker gets through plainTextUnderLimits unchanged. A marker inside a script
        // element disappears with it, and so does its link.
        text += QChar(0xE000) + QString::number(index) + QChar(0xE001);
        copied = whole.end();
    }
    text += QStringView(html).mid(copied);

    // None here means nothing visible was left. An anchor with neither label nor link still leaves
    // its marker, so that case ends in an empty list, not in none.
    const auto plain = plainTextUnderLimits(text);
    if (!plain) return std::nullopt;

    DescriptionAttributedText result;
    const auto appendPlain = [&](QStringView run) {
        if (!run.isEmpty()) result.append({run.toString(), std::nullopt});
    };
    qsizetype position = 0;
    while (true) {
        // Text before a marker goes out as a plain run and the marker as its link's run: "Hi ",
        // marker 0, "!" gives "Hi ", the label and "!".
        const qsizetype open = plain->indexOf(QChar(0xE000), position);
        if (open < 0) break;
        const qsizetype close = plain->indexOf(QChar(0xE001), open + 1);
        if (close < 0) break;
        const QString number = plain->mid(open + 1, close - open - 1);
        bool isDecimal = !number.isEmpty();
        for (qsizetype i = 0; i < number.size() && isDecimal; ++i) {
            const QChar c = number.at(i);
            isDecimal = (c >= u'0' && c <= u'9') || (i == 0 && (c == u'+' || c == u'-') && number.size() > 1);
        }
        bool ok = false;
        const qlonglong index = isDecimal ? number.toLongLong(&ok) : -1;
        if (!ok || index < 0 || index >= links.size()) break;
        appendPlain(QStringView(*plain).mid(position, open - position));
        const Link& link = links.at(static_cast<qsizetype>(index));
        if (!link.label.isEmpty()) result.append({link.label, link.url});
        position = close + 1;
    }
    appendPlain(QStringView(*plain).mid(position));
    return result;
}

}  // namespace

std::optional<QString> EventDescriptionSummary::normalizedPlainText(
    const std::optional<QString>& description) {
    if (!description) return std::nullopt;
    // A line break and a paragraph end never overlap, so one pass replaces both.
    QString text = replaceLineBreaksAndParagraphEnds(*description);
    // Tags go before the entities are decoded, so that escaped angle brackets survive as text.
    replaceAnyTagsBySpaceInPlace(text);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // The order of these replacements shapes the result: "&amp;lt;" becomes "&lt;" here and "<" on
    // the next line. Reordering them, or ignoring letter case, would change the hashes sourceHash
    // gives.
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // Comes last because removed tags and decoded "&nbsp;" leave new spaces behind.
    collapseToOneLineInPlace(text);
    return text;
}

std::optional<QString> EventDescriptionSummary::sourceHash(const std::optional<QString>& description) {
    const auto normalized = normalizedPlainText(description);
    // A description of markup alone, such as "<p> </p>", collapses to nothing and has no hash.
    if (!normalized || normalized->isEmpty()) return std::nullopt;
    // Hashing the normalised text makes "<b>Hi</b>" and "Hi" equal, so a change of formatting
    // around whole words does not count as new content.
    return text::hexWithoutLeadingZeros(text::fnv1a64(*normalized));
}

QString EventDescriptionSummary::truncate(const QString& text, int limit) {
    // A negative limit acts as 0, for which a non-empty text gives just "...".
    const qsizetype safeLimit = limit < 0 ? 0 : limit;
    if (text.size() <= safeLimit) return text;  // never more clusters than code units
    // One cluster more than allowed is enough to tell that the text is too long.
    const auto boundaries = graphemeBoundaries(text, safeLimit + 1);
    const qsizetype clusterCount = static_cast<qsizetype>(boundaries.size()) - 1;
    if (clusterCount <= safeLimit) return text;

    const QStringView view(text);
    const auto cluster = [&](qsizetype index) {
        return view.mid(boundaries[index], boundaries[index + 1] - boundaries[index]);
    };
    // Counted in clusters, not code units. With a limit of 80 or less no index reaches it, so the
    // cut is then always hard.
    constexpr qsizetype kMinimumCutOffset = 80;

    for (qsizetype index = safeLimit - 1; index >= 0; --index) {
        if (clusterIsOneOf(cluster(index), {u'.', u'!', u'?'})) {
            if (index >= kMinimumCutOffset) return trimmedSpacesAndNewlines(text.left(boundaries[index + 1]));
            // The last sentence end already lies before the minimum, so earlier ones would too.
            break;
        }
    }
    qsizetype cutEnd = boundaries[safeLimit];
    for (qsizetype index = safeLimit - 1; index >= 0; --index) {
        if (clusterIsOneOf(cluster(index), {u' '})) {
            if (index >= kMinimumCutOffset) cutEnd = boundaries[index];
            break;
        }
    }
    // The dots come on top of the limit: a hard cut at 180 gives up to 183 characters.
    return trimmedSpacesAndNewlines(text.left(cutEnd)) + QStringLiteral("...");
}

std::optional<QString> EventDescriptionSummary::displayPlainText(const std::optional<QString>& description) {
    if (!description) return std::nullopt;
    try {
        // Shortening first keeps the input within the patterns' length cap, so a very long
        // description is shown in part instead of being refused.
        return plainTextUnderLimits(leadingPart(*description));
    } catch (const RegexLimitError&) {
        return std::nullopt;
    }
}

std::optional<DescriptionAttributedText> EventDescriptionSummary::displayAttributedText(
    const std::optional<QString>& description) {
    if (!description) return std::nullopt;
    try {
        return attributedTextUnderLimits(leadingPart(*description));
    } catch (const RegexLimitError&) {
        // Runs collected before the limit was hit are lost with the exception; no partial result
        // is returned.
        return std::nullopt;
    }
}

std::optional<QString> EventDescriptionSummary::fallbackSummary(const std::optional<QString>& description) {
    if (!description) return std::nullopt;
    // normalizedPlainText alone would keep the code between script tags as words. sourceHash does
    // not take this step, so its hash does cover that code.
    const auto normalized = normalizedPlainText(withoutScriptAndStyle(*description));
    if (!normalized || normalized->isEmpty()) return std::nullopt;
    // The cap applies after normalising, so markup does not use up any of it.
    const QString head = leadingCodeUnits(*normalized);
    QString stripped;
    try {
        stripped = head;
        // Each pattern works on what the previous one left, starting with web addresses.
        for (const auto& pattern : patterns().boilerplate)
            stripped = replacedMatches(pattern, stripped, u" ");
        collapseToOneLineInPlace(stripped);
    } catch (const RegexLimitError&) {
        stripped.clear();  // summarise the text as it is
    }
    // `stripped` is also empty when the whole text was boilerplate; a description that is only a
    // meeting link is then summarised by that link.
    return truncate(stripped.isEmpty() ? head : stripped, maxFallbackLength);
}

}  // namespace orvu
