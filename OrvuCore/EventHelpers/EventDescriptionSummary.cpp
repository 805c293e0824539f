#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QTextBoundaryFinder>
#include <cstdint>
#include <vector>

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

std::uint64_t fnv1a64(const QByteArray& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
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
    return QString::number(static_cast<qulonglong>(fnv1a64(normalized->toUtf8())), 16);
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

}  // namespace orvu
