#include "OrvuCore/Preferences/TaskListColors.h"

#include "OrvuCore/Preferences/ColorPaletteCache.h"

#include <QtCore/QStringList>

namespace orvu {

namespace {

// Splits at the first separator that ends a non-empty piece; empty pieces are
// dropped and do not count as the split.
QStringList splitOnceDroppingEmpty(const QString& line, QChar separator) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) != separator)
            continue;
        if (i > start) {
            pieces.append(line.mid(start, i - start));
            start = i + 1;
            break;
        }
        start = i + 1;
    }
    if (start < line.size())
        pieces.append(line.mid(start));
    return pieces;
}

}  // namespace

std::map<QString, QString> TaskListColors::overrideHexes(const QString& overrides) {
    std::map<QString, QString> result;
    for (const QString& line : overrides.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList pieces = splitOnceDroppingEmpty(line, QLatin1Char('='));
        if (pieces.size() == 2)
            result[pieces.at(0)] = pieces.at(1);
    }
    return result;
}

QString TaskListColors::setting(const std::optional<QString>& hex, const QString& listID, const QString& overrides) {
    std::map<QString, QString> map = overrideHexes(overrides);
    if (hex && !hex->isEmpty())
        map[listID] = *hex;
    else
        map.erase(listID);
    QStringList lines;
    for (const auto& [id, color] : map)
        lines.append(id + QLatin1Char('=') + color);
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
    if (row == palette.end())
        return hex;
    return ColorPaletteCache::calendarBackground(row->second, defaults).value_or(hex);
}

}  // namespace orvu
