/*
 * Turns calendar colour text into a QColor. The text is trimmed, a number is read from its front,
 * and only then is the length of the whole trimmed text checked.
 */
#include "OrvuCore/Store/ColorHex.h"

#include <QtCore/QStringView>
#include <QtCore/QTextBoundaryFinder>

#include "OrvuFoundation/Text/UnicodeCategories.h"

namespace orvu {
namespace {

using text::isAlphanumeric;

// Trims code points that are not alphanumeric from both ends.
QString trimNonAlphanumerics(const QString& text) {
    // Working on code points keeps a surrogate pair whole, so a letter outside the basic plane is
    // tested as one character.
    const QList<uint> codePoints = text.toUcs4();
    qsizetype begin = 0;
    qsizetype end = codePoints.size();
    while (begin < end && !isAlphanumeric(codePoints[begin])) ++begin;
    while (end > begin && !isAlphanumeric(codePoints[end - 1])) --end;
    const QList<uint> kept = codePoints.mid(begin, end - begin);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

qsizetype graphemeCount(const QString& text) {
    // The finder starts at position 0, so each boundary it reaches closes one character; a letter
    // with a combining accent counts once.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

}  // namespace

int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

std::optional<QColor> colorFromHex(const QString& text) {
    const QString trimmed = trimNonAlphanumerics(text);
    qsizetype position = 0;
    // The prefix is skipped only when a digit follows. "0xzzzz" therefore reads as the single
    // digit 0 and gives black.
    if (trimmed.size() > 2 && trimmed[0] == u'0' && (trimmed[1] == u'x' || trimmed[1] == u'X') &&
        hexDigitValue(trimmed[2]) >= 0)
        position = 2;
    quint64 value = 0;
    int digits = 0;
    for (; position < trimmed.size(); ++position) {
        const int digit = hexDigitValue(trimmed[position]);
        // Reading stops at the first other character without failing: "12zzzz" gives 0x12, which
        // is blue 18 with no red or green.
        if (digit < 0) break;
        value = (value << 4) | static_cast<quint64>(digit);
        ++digits;
        if (digits > 16) return std::nullopt;  // longer than six characters anyway
    }
    if (digits == 0) return std::nullopt;
    // The prefix counts towards the six: "0x12ab" passes as 0x0012AB, while "0x33b679" has eight
    // characters and is refused.
    if (graphemeCount(trimmed) != 6) return std::nullopt;
    const quint32 rgb = static_cast<quint32>(value & 0xFFFFFFFFu);
    return QColor::fromRgbF(static_cast<float>(((rgb >> 16) & 0xFF) / 255.0),
                            static_cast<float>(((rgb >> 8) & 0xFF) / 255.0),
                            static_cast<float>((rgb & 0xFF) / 255.0), 1.0f);
}

QColor standardBlue() {
    return QColor::fromRgbF(0.0f, 0.478f, 1.0f, 1.0f);
}

}  // namespace orvu
