#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QTextBoundaryFinder>
#include <array>
#include <cstdint>
#include <vector>

#include "OrvuFoundation/Text/Hashing.h"
#include "OrvuFoundation/Text/RegularExpression.h"

namespace orvu {

namespace {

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
// with single spaces.
QString collapsedToOneLine(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (isSpaceOrNewline(c)) {
            pendingSpace = !result.isEmpty();
            continue;
        }
        if (pendingSpace) result.append(u' ');
        pendingSpace = false;
        result.append(c);
    }
    return result;
}

bool equalsAsciiFolded(QChar c, char16_t lowerAscii) {
    const char16_t u = c.unicode();
    return u == lowerAscii || (u >= u'A' && u <= u'Z' && u + 0x20 == lowerAscii);
}

// If `text` at `position` holds `<` + `name` (ASCII, any case) + white space* +
// (optional "/" when `allowSlash`) + ">", returns the index after ">".
std::optional<qsizetype> matchSimpleTag(const QString& text, qsizetype position, const char16_t* name,
                                        bool allowSlash) {
    qsizetype i = position + 1;
    for (const char16_t* n = name; *n; ++n, ++i) {
        if (i >= text.size() || !equalsAsciiFolded(text.at(i), *n)) return std::nullopt;
    }
    while (i < text.size() && isPatternSpace(text.at(i))) ++i;
    if (allowSlash && i < text.size() && text.at(i) == u'/') ++i;
    if (i < text.size() && text.at(i) == u'>') return i + 1;
    return std::nullopt;
}

// Replaces every `<name\s*>` (or `<name\s*/?>`) by `replacement`, left to right.
QString replaceSimpleTags(const QString& text, const char16_t* name, bool allowSlash, QChar replacement) {
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    qsizetype position = text.indexOf(u'<');
    while (position >= 0) {
        if (const auto end = matchSimpleTag(text, position, name, allowSlash)) {
            result.append(QStringView(text).mid(copied, position - copied));
            result.append(replacement);
            copied = *end;
            position = text.indexOf(u'<', *end);
        } else {
            position = text.indexOf(u'<', position + 1);
        }
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

// Replaces every `<[^>]+>` by a space, left to right, in one linear pass: once
// no ">" follows a "<", no later "<" can start a tag either.
QString replaceAnyTagsBySpace(const QString& text) {
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    qsizetype position = text.indexOf(u'<');
    while (position >= 0) {
        const qsizetype close = text.indexOf(u'>', position + 1);
        if (close < 0) break;
        if (close == position + 1) {
            position = text.indexOf(u'<', position + 1);
            continue;
        }
        result.append(QStringView(text).mid(copied, position - copied));
        result.append(u' ');
        copied = close + 1;
        position = text.indexOf(u'<', copied);
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

// Offsets of the grapheme cluster boundaries of `text`, starting with 0, up to
// `maxClusters` clusters (so at most maxClusters + 1 offsets).
std::vector<qsizetype> graphemeBoundaries(const QString& text, qsizetype maxClusters) {
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (static_cast<qsizetype>(boundaries.size()) <= maxClusters) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next <= boundaries.back()) break;
        boundaries.push_back(next);
    }
    return boundaries;
}

bool clusterIsOneOf(QStringView cluster, std::initializer_list<char16_t> characters) {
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

struct DisplayPatterns {
    RegularExpression scriptOrStyle{
        QStringLiteral(R"re((?is)<(script|style)[^>]*>.*?</\1\s*>)re"), {}, descriptionLimits()};
    RegularExpression lineBreak{QStringLiteral(R"re((?is)<\s*br\s*/?\s*>)re"), {}, descriptionLimits()};
    RegularExpression listItem{QStringLiteral(R"re((?is)<\s*li(?:\s+[^>]*)?>)re"), {}, descriptionLimits()};
    RegularExpression blockEnd{
        QStringLiteral(R"re((?is)</\s*(p|div|li|ul|ol|tr|h[1-6])\s*>)re"), {}, descriptionLimits()};
    RegularExpression anyTag{QStringLiteral(R"re((?is)<[^>]+>)re"), {}, descriptionLimits()};
    RegularExpression numericReference{
        QStringLiteral(R"re(&#(x[0-9a-fA-F]+|[0-9]+);)re"), {}, descriptionLimits()};
    RegularExpression anchor{
        QStringLiteral(R"re(<a\s[^>]*?href\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+))[^>]*>(.*?)</a\s*>)re"),
        RegularExpression::Option::CaseInsensitive | RegularExpression::Option::DotMatchesLineSeparators,
        descriptionLimits()};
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

// Compiled once per process; the expressions are immutable and shared.
const DisplayPatterns& patterns() {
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
    if (!ok || value > 0xFFFFFFFFULL) return std::nullopt;
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return std::nullopt;
    return static_cast<char32_t>(value);
}

QString decodedEntities(QString text) {
    for (const auto& [entity, replacement] : kNamedEntities)
        text.replace(QString(entity), replacement.toString(), Qt::CaseInsensitive);
    const auto references = patterns().numericReference.allMatches(text);
    for (auto it = references.crbegin(); it != references.crend(); ++it) {
        if (const auto scalar = numericScalar(it->captured(1))) {
            const auto range = it->range(0);
            text.replace(range.start, range.length, QString::fromUcs4(&*scalar, 1));
        }
    }
    return text;
}

// The display text of `html`; throws RegexLimitError when a limit is hit.
std::optional<QString> plainTextUnderLimits(const QString& html) {
    const auto& p = patterns();
    QString text = p.scriptOrStyle.replaceAll(html, QString());
    text = p.lineBreak.replaceAll(text, QStringLiteral("\n"));
    text = p.listItem.replaceAll(text, QStringLiteral("\u2022 "));
    text = p.blockEnd.replaceAll(text, QStringLiteral("\n"));
    text = p.anyTag.replaceAll(text, QStringLiteral(" "));
    text = decodedEntities(std::move(text));

    QStringList lines;
    bool previousWasEmpty = true;  // drops empty pieces before the first line
    qsizetype pieceStart = 0;
    const auto addPiece = [&](QStringView piece) {
        QString collapsed;
        collapsed.reserve(piece.size());
        bool inRun = false;
        for (const QChar c : piece) {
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

bool isAllowedLinkScheme(const QString& scheme) {
    static const QStringList kAllowed = {QStringLiteral("http"), QStringLiteral("https"),
                                         QStringLiteral("mailto"), QStringLiteral("tel")};
    return kAllowed.contains(scheme.toLower());
}

struct Link {
    QString label;
    std::optional<QUrl> url;
};

std::optional<DescriptionAttributedText> attributedTextUnderLimits(const QString& html) {
    QString text = html;
    QList<Link> links;
    const auto anchors = patterns().anchor.allMatches(html);
    for (auto it = anchors.crbegin(); it != anchors.crend(); ++it) {
        const auto whole = it->range(0);
        if (!whole.isValid() || !it->range(4).isValid()) continue;
        QString href;
        if (it->hasCaptured(1))
            href = it->captured(1);
        else if (it->hasCaptured(2))
            href = it->captured(2);
        else if (it->hasCaptured(3))
            href = it->captured(3);
        href = trimmedSpacesAndNewlines(decodedEntities(href));

        std::optional<QUrl> url;
        const QUrl parsed(href, QUrl::StrictMode);
        if (parsed.isValid() && !parsed.scheme().isEmpty() && isAllowedLinkScheme(parsed.scheme()))
            url = parsed;

        QString label = plainTextUnderLimits(it->captured(4)).value_or(QString());
        label.replace(u'\n', u' ');
        if (label.isEmpty() && url) label = url->toString(QUrl::FullyEncoded);

        const qsizetype index = links.size();
        links.append({label, url});
        text.replace(whole.start, whole.length, QChar(0xE000) + QString::number(index) + QChar(0xE001));
    }

    const auto plain = plainTextUnderLimits(text);
    if (!plain) return std::nullopt;

    DescriptionAttributedText result;
    const auto appendPlain = [&](QStringView run) {
        if (!run.isEmpty()) result.append({run.toString(), std::nullopt});
    };
    qsizetype position = 0;
    while (true) {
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
    QString text = replaceSimpleTags(*description, u"br", true, u'\n');
    text = replaceSimpleTags(text, u"/p", false, u'\n');
    text = replaceAnyTagsBySpace(text);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    return collapsedToOneLine(text);
}

std::optional<QString> EventDescriptionSummary::sourceHash(const std::optional<QString>& description) {
    const auto normalized = normalizedPlainText(description);
    if (!normalized || normalized->isEmpty()) return std::nullopt;
    return text::hexWithoutLeadingZeros(text::fnv1a64(*normalized));
}

QString EventDescriptionSummary::truncate(const QString& text, int limit) {
    const qsizetype safeLimit = limit < 0 ? 0 : limit;
    if (text.size() <= safeLimit) return text;  // never more clusters than code units
    const auto boundaries = graphemeBoundaries(text, safeLimit + 1);
    const qsizetype clusterCount = static_cast<qsizetype>(boundaries.size()) - 1;
    if (clusterCount <= safeLimit) return text;

    const QStringView view(text);
    const auto cluster = [&](qsizetype index) {
        return view.mid(boundaries[index], boundaries[index + 1] - boundaries[index]);
    };
    constexpr qsizetype kMinimumCutOffset = 80;

    for (qsizetype index = safeLimit - 1; index >= 0; --index) {
        if (clusterIsOneOf(cluster(index), {u'.', u'!', u'?'})) {
            if (index >= kMinimumCutOffset) return trimmedSpacesAndNewlines(text.left(boundaries[index + 1]));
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
    return trimmedSpacesAndNewlines(text.left(cutEnd)) + QStringLiteral("...");
}

std::optional<QString> EventDescriptionSummary::displayPlainText(const std::optional<QString>& description) {
    if (!description) return std::nullopt;
    try {
        return plainTextUnderLimits(*description);
    } catch (const RegexLimitError&) {
        return std::nullopt;
    }
}

std::optional<DescriptionAttributedText> EventDescriptionSummary::displayAttributedText(
    const std::optional<QString>& description) {
    if (!description) return std::nullopt;
    try {
        return attributedTextUnderLimits(*description);
    } catch (const RegexLimitError&) {
        return std::nullopt;
    }
}

std::optional<QString> EventDescriptionSummary::fallbackSummary(const std::optional<QString>& description) {
    const auto normalized = normalizedPlainText(description);
    if (!normalized || normalized->isEmpty()) return std::nullopt;
    try {
        QString stripped = *normalized;
        for (const auto& pattern : patterns().boilerplate)
            stripped = pattern.replaceAll(stripped, QStringLiteral(" "));
        stripped = collapsedToOneLine(stripped);
        return truncate(stripped.isEmpty() ? *normalized : stripped, maxFallbackLength);
    } catch (const RegexLimitError&) {
        return std::nullopt;
    }
}

}  // namespace orvu
