/*
 * Maps event colour identifiers to a fixed palette through one table indexed by the enum case.
 * Text from outside goes through an exact search of the raw values, and anything unmatched becomes
 * the calendar case. That case has no hex of its own, which is how displayHex knows to use the
 * calendar's colour.
 */
#include "OrvuCore/Store/GoogleEventColor.h"

#include <cmath>

#include "OrvuCore/Store/OrvuCoreResources.h"

namespace orvu {
namespace {

struct Row {
    const char* rawValue;
    double red, green, blue;
    const char* name;
};

// Row order must equal the Case enum, because the methods index by m_case without a check.
// QT_TRANSLATE_NOOP leaves the English text in place and marks it for Qt's translation tools.
constexpr Row kRows[] = {
    {"", 0, 0, 0, QT_TRANSLATE_NOOP("OrvuCore", "Calendar color")},
    {"1", 0.49, 0.52, 0.88, QT_TRANSLATE_NOOP("OrvuCore", "Lavender")},
    {"2", 0.20, 0.66, 0.33, QT_TRANSLATE_NOOP("OrvuCore", "Sage")},
    {"3", 0.56, 0.27, 0.68, QT_TRANSLATE_NOOP("OrvuCore", "Grape")},
    {"4", 0.89, 0.47, 0.47, QT_TRANSLATE_NOOP("OrvuCore", "Flamingo")},
    {"5", 0.95, 0.70, 0.15, QT_TRANSLATE_NOOP("OrvuCore", "Banana")},
    {"6", 0.96, 0.52, 0.15, QT_TRANSLATE_NOOP("OrvuCore", "Tangerine")},
    {"7", 0.03, 0.68, 0.84, QT_TRANSLATE_NOOP("OrvuCore", "Peacock")},
    {"8", 0.38, 0.38, 0.38, QT_TRANSLATE_NOOP("OrvuCore", "Graphite")},
    {"9", 0.24, 0.38, 0.82, QT_TRANSLATE_NOOP("OrvuCore", "Blueberry")},
    {"10", 0.05, 0.44, 0.17, QT_TRANSLATE_NOOP("OrvuCore", "Basil")},
    {"11", 0.83, 0.18, 0.18, QT_TRANSLATE_NOOP("OrvuCore", "Tomato")},
};

QString hexPair(double component) {
    const auto value = static_cast<int>(std::round(component * 255.0));
    // Padding to two digits keeps the hex text at six: 0.03 x 255 = 7.65 rounds to 8 and is
    // written "08". Lavender's 0.49, 0.52 and 0.88 become 125, 133 and 224, so "#7D85E0".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

const std::array<GoogleEventColor, 12>& GoogleEventColor::allCases() {
    static const std::array<GoogleEventColor, 12> cases = {calendar, lavender,  sage,      grape,
                                                           flamingo, banana,    tangerine, peacock,
                                                           graphite, blueberry, basil,     tomato};
    return cases;
}

std::optional<GoogleEventColor> GoogleEventColor::fromRawValue(const QString& rawValue) {
    // The comparison is exact, so "01" matches nothing, while the empty text matches `calendar`.
    for (const GoogleEventColor& candidate : allCases())
        if (candidate.rawValue() == rawValue) return candidate;
    return std::nullopt;
}

GoogleEventColor GoogleEventColor::from(const std::optional<QString>& colorID) {
    if (!colorID) return calendar;
    return fromRawValue(*colorID).value_or(calendar);
}

QString GoogleEventColor::displayHex(const std::optional<QString>& colorID, const QString& calendarHex) {
    // An unknown identifier such as "12" ends here too: it becomes `calendar`, whose hex is
    // absent, so calendarHex is returned.
    return from(colorID).hex().value_or(calendarHex);
}

QString GoogleEventColor::rawValue() const {
    return QString::fromLatin1(kRows[m_case].rawValue);
}

QColor GoogleEventColor::color() const {
    // Without this case the zeros of the first row would come out as opaque black.
    if (m_case == calendar) return QColor::fromRgbF(0, 0, 0, 0);
    const Row& row = kRows[m_case];
    return QColor::fromRgbF(static_cast<float>(row.red), static_cast<float>(row.green),
                            static_cast<float>(row.blue), 1.0f);
}

std::optional<QString> GoogleEventColor::hex() const {
    if (m_case == calendar) return std::nullopt;
    const Row& row = kRows[m_case];
    return QLatin1Char('#') + hexPair(row.red) + hexPair(row.green) + hexPair(row.blue);
}

QString GoogleEventColor::nameKey() const {
    return QString::fromLatin1(kRows[m_case].name);
}

QString GoogleEventColor::name() const {
    return OrvuCoreResources::text(nameKey());
}

}  // namespace orvu
