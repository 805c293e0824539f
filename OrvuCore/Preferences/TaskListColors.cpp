#include "OrvuCore/Preferences/TaskListColors.h"

#include <QtCore/QStringList>
#include <algorithm>

#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

// Splits at the first separator that ends a non-empty piece; empty pieces are
// dropped and do not count as the split.
QStringList splitOnceDroppingEmpty(const QString& line, QChar separator) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) != separator) continue;
        if (i > start) {
            pieces.append(line.mid(start, i - start));
            start = i + 1;
            break;
        }
        start = i + 1;
    }
    if (start < line.size()) pieces.append(line.mid(start));
    return pieces;
}

// The characters that would break a line of the override text are written
// as "%" and two upper-case hex digits: "%" itself and the line feed in both
// fields, and "=" in the list identifier, so every identifier and colour
// reads back as it was set. Texts without them are written as they are.
QString escaped(const QString& text, bool escapeEquals) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'%' || c == u'\n' || (escapeEquals && c == u'='))
            result += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            result += c;
    }
    return result;
}

// Undoes escaped(); a "%" not followed by two hex digits stays as written.
QString unescaped(const QString& text) {
    if (!text.contains(u'%')) return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'%' && i + 2 < text.size() && hexDigitValue(text.at(i + 1)) >= 0 &&
            hexDigitValue(text.at(i + 2)) >= 0) {
            result += QChar(
                static_cast<char16_t>(hexDigitValue(text.at(i + 1)) * 16 + hexDigitValue(text.at(i + 2))));
            i += 2;
        } else {
            result += text.at(i);
        }
    }
    return result;
}

}  // namespace

std::map<QString, QString> TaskListColors::overrideHexes(const QString& overrides) {
    std::map<QString, QString> result;
    for (const QString& line : overrides.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList pieces = splitOnceDroppingEmpty(line, QLatin1Char('='));
        if (pieces.size() == 2) result[unescaped(pieces.at(0))] = unescaped(pieces.at(1));
    }
    return result;
}

QString TaskListColors::setting(const std::optional<QString>& hex, const QString& listID,
                                const QString& overrides) {
    std::map<QString, QString> map = overrideHexes(overrides);
    if (hex && !hex->isEmpty())
        map[listID] = *hex;
    else
        map.erase(listID);
    QStringList ids;
    for (const auto& entry : map) ids.append(entry.first);
    std::sort(ids.begin(), ids.end(), text::codePointLess);
    QStringList lines;
    for (const QString& id : ids)
        lines.append(escaped(id, true) + QLatin1Char('=') + escaped(map.at(id), false));
    return lines.join(QLatin1Char('\n'));
}

QString TaskListColors::hex(const QString& listID, const QString& overrides, const QString& defaultHex,
                            const UserDefaults& defaults) {
    const std::map<QString, QString> map = overrideHexes(overrides);
    const auto found = map.find(listID);
    QString chosen;
    if (found != map.end() && !found->second.isEmpty())
        chosen = found->second;
    else if (!defaultHex.isEmpty())
        chosen = defaultHex;
    else
        chosen = QString::fromLatin1(fallbackHex);
    return calendarPaletteHex(chosen, defaults);
}

QString TaskListColors::calendarPaletteHex(const QString& hex, const UserDefaults& defaults) {
    static const std::map<QString, QString> palette = {
        {QStringLiteral("#d50000"), QStringLiteral("3")},  {QStringLiteral("#e67c73"), QStringLiteral("2")},
        {QStringLiteral("#f4511e"), QStringLiteral("4")},  {QStringLiteral("#f6bf26"), QStringLiteral("12")},
        {QStringLiteral("#33b679"), QStringLiteral("13")}, {QStringLiteral("#0b8043"), QStringLiteral("8")},
        {QStringLiteral("#039be5"), QStringLiteral("14")}, {QStringLiteral("#3f51b5"), QStringLiteral("16")},
        {QStringLiteral("#7986cb"), QStringLiteral("17")}, {QStringLiteral("#8e24aa"), QStringLiteral("23")},
        {QStringLiteral("#616161"), QStringLiteral("19")},
    };
    const auto row = palette.find(hex.toLower());
    if (row == palette.end()) return hex;
    return ColorPaletteCache::calendarBackground(row->second, defaults).value_or(hex);
}

}  // namespace orvu
