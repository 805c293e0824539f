/*
 * Maps the text sizes to their stored strings, translated labels and size multipliers. Reading
 * back has two paths over the same exact match in fromRawValue: fromStoredValue replaces an
 * unknown string with the default, while decode throws. AppTypography applies the multiplier when
 * it works out a font size.
 */
#include "OrvuUI/Typography/AppTextScale.h"

#include <QtCore/QCoreApplication>

namespace orvu {

QString AppTextScales::rawValue(AppTextScale scale) {
    switch (scale) {
        case AppTextScale::compact:
            return QStringLiteral("compact");
        case AppTextScale::standard:
            return QStringLiteral("standard");
        case AppTextScale::comfortable:
            return QStringLiteral("comfortable");
        case AppTextScale::large:
            return QStringLiteral("large");
        case AppTextScale::extraLarge:
            return QStringLiteral("extraLarge");
        case AppTextScale::huge:
            return QStringLiteral("huge");
    }
    return {};
}

QString AppTextScales::displayName(AppTextScale scale) {
    switch (scale) {
        case AppTextScale::compact:
            return QCoreApplication::translate("OrvuUI", "Compact");
        case AppTextScale::standard:
            return QCoreApplication::translate("OrvuUI", "Default");
        case AppTextScale::comfortable:
            return QCoreApplication::translate("OrvuUI", "Comfortable");
        case AppTextScale::large:
            return QCoreApplication::translate("OrvuUI", "Large");
        case AppTextScale::extraLarge:
            return QCoreApplication::translate("OrvuUI", "Extra Large");
        case AppTextScale::huge:
            return QCoreApplication::translate("OrvuUI", "Huge");
    }
    return {};
}

double AppTextScales::multiplier(AppTextScale scale) {
    switch (scale) {
        case AppTextScale::compact:
            return 0.82;
        case AppTextScale::standard:
            // AppTypography.cpp repeats this number as kStandardMultiplier and divides by it, so
            // the two must change together; otherwise base sizes would no longer stay unchanged at
            // the default scale.
            return 0.9;
        case AppTextScale::comfortable:
            return 1.0;
        case AppTextScale::large:
            return 1.1;
        case AppTextScale::extraLarge:
            return 1.2;
        case AppTextScale::huge:
            return 1.3;
    }
    // Reached only by a value outside the enum, which is then sized like the default.
    return 0.9;
}

std::optional<AppTextScale> AppTextScales::fromRawValue(const QString& raw) {
    // A scale left out of allCases could be written by encode but not read back.
    for (AppTextScale scale : allCases) {
        if (rawValue(scale) == raw) return scale;
    }
    return std::nullopt;
}

AppTextScale AppTextScales::fromStoredValue(const QString& raw) {
    // The match is case-sensitive, so "Large" falls back to the default although "large" is a raw
    // value. decode would throw for the same string.
    return fromRawValue(raw).value_or(AppTextScale::standard);
}

AppTextScale AppTextScales::decode(const json::Value& value, const QString& path) {
    if (!value.is_string()) throw json::DecodeError(path, QStringLiteral("expected a text scale string"));
    const QString raw = json::toQString(value);
    if (const auto scale = fromRawValue(raw)) return *scale;
    throw json::DecodeError(path, QStringLiteral("unknown text scale \"%1\"").arg(raw));
}

json::Value AppTextScales::encode(AppTextScale scale) {
    return json::fromString(rawValue(scale));
}

}  // namespace orvu
