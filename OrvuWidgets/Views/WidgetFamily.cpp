/*
 * Maps each widget family to its stored text and its dimensions. Parsing and the content size are
 * derived from those two tables, so a change there carries through.
 */
#include "OrvuWidgets/Views/WidgetFamily.h"

namespace orvu {

QString WidgetFamilies::rawValue(WidgetFamily family) {
    switch (family) {
        case WidgetFamily::small:
            return QStringLiteral("small");
        case WidgetFamily::medium:
            return QStringLiteral("medium");
        case WidgetFamily::large:
            return QStringLiteral("large");
    }
    // Reached only by a value outside the enumeration, which is treated as small here and in
    // `size`.
    return QStringLiteral("small");
}

std::optional<WidgetFamily> WidgetFamilies::fromRawValue(const QString& raw) {
    // Comparing with `rawValue` keeps each spelling in one place.
    for (const WidgetFamily family : allCases) {
        if (rawValue(family) == raw) return family;
    }
    return std::nullopt;
}

QSizeF WidgetFamilies::size(WidgetFamily family) {
    switch (family) {
        case WidgetFamily::small:
            return {170, 170};
        case WidgetFamily::medium:
            return {364, 170};
        case WidgetFamily::large:
            return {364, 382};
    }
    return {170, 170};
}

QSizeF WidgetFamilies::contentSize(WidgetFamily family) {
    const QSizeF outer = size(family);
    // The margin counts twice per axis: medium gives 364 - 32 = 332 by 170 - 32 = 138.
    return {outer.width() - 2 * kContentMargin, outer.height() - 2 * kContentMargin};
}

}  // namespace orvu
