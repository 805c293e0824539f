/*
 * Converts the appearance choice to and from its stored text and reduces it to the scheme a theme
 * is resolved with. rawValue defines the stored form for both encode and fromRawValue, while
 * displayName gives translated text that must not be stored. effectiveScheme combines the choice
 * with the desktop's scheme.
 */
#include "OrvuUI/Theme/AppearanceMode.h"

#include <QtCore/QCoreApplication>

namespace orvu {

QString AppearanceModes::rawValue(AppearanceMode mode) {
    switch (mode) {
        case AppearanceMode::automatic:
            return QStringLiteral("Auto");
        case AppearanceMode::light:
            return QStringLiteral("Light");
        case AppearanceMode::dark:
            return QStringLiteral("Dark");
    }
    return {};
}

QString AppearanceModes::displayName(AppearanceMode mode) {
    switch (mode) {
        case AppearanceMode::automatic:
            return QCoreApplication::translate("AppearanceMode", "Auto");
        case AppearanceMode::light:
            return QCoreApplication::translate("AppearanceMode", "Light");
        case AppearanceMode::dark:
            return QCoreApplication::translate("AppearanceMode", "Dark");
    }
    return {};
}

// Searching through rawValue keeps reading and writing on one mapping; the match is
// case-sensitive, so "auto" is not found.
std::optional<AppearanceMode> AppearanceModes::fromRawValue(const QString& raw) {
    for (AppearanceMode mode : allCases) {
        if (rawValue(mode) == raw) return mode;
    }
    return std::nullopt;
}

AppearanceMode AppearanceModes::decode(const json::Value& value, const QString& path) {
    if (!value.is_string()) throw json::DecodeError(path, QStringLiteral("expected an appearance string"));
    const QString raw = json::toQString(value);
    if (const auto mode = fromRawValue(raw)) return *mode;
    throw json::DecodeError(path, QStringLiteral("unknown appearance \"%1\"").arg(raw));
}

json::Value AppearanceModes::encode(AppearanceMode mode) {
    return json::fromString(rawValue(mode));
}

std::optional<ColorScheme> AppearanceModes::colorScheme(AppearanceMode mode) {
    switch (mode) {
        case AppearanceMode::automatic:
            return std::nullopt;
        case AppearanceMode::light:
            return ColorScheme::light;
        case AppearanceMode::dark:
            return ColorScheme::dark;
    }
    return std::nullopt;
}

// automatic has no scheme of its own, so the desktop's is used: automatic on a dark desktop gives
// dark, light on a dark desktop stays light.
ColorScheme AppearanceModes::effectiveScheme(AppearanceMode mode, ColorScheme desktopScheme) {
    return colorScheme(mode).value_or(desktopScheme);
}

}  // namespace orvu
