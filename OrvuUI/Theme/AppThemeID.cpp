/*
 * Converts theme ids to and from the text they are stored as, names them for display and tells
 * which are offered in a scheme. rawValue is the one mapping to stored text: encode writes it and
 * fromRawValue searches it, so the two directions cannot drift apart. Reading comes in two
 * strengths, fromStoredValue falling back to system and decode throwing.
 */
#include "OrvuUI/Theme/AppThemeID.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace orvu {

QString AppThemeIDs::rawValue(AppThemeID id) {
    // With no default label, compilers that check switches over enums can point out a new theme
    // that lacks a case; only a value outside the enumerators reaches the empty result.
    switch (id) {
        case AppThemeID::system:
            return QStringLiteral("system");
        case AppThemeID::orvuBrand:
            return QStringLiteral("orvuBrand");
        case AppThemeID::catppuccin:
            return QStringLiteral("catppuccin");
        case AppThemeID::tokyoNight:
            return QStringLiteral("tokyoNight");
        case AppThemeID::dracula:
            return QStringLiteral("dracula");
        case AppThemeID::gruvbox:
            return QStringLiteral("gruvbox");
        case AppThemeID::lumon:
            return QStringLiteral("lumon");
        case AppThemeID::everforest:
            return QStringLiteral("everforest");
        case AppThemeID::osakaJade:
            return QStringLiteral("osakaJade");
        case AppThemeID::nord:
            return QStringLiteral("nord");
        case AppThemeID::ristretto:
            return QStringLiteral("ristretto");
        case AppThemeID::flexoki:
            return QStringLiteral("flexoki");
        case AppThemeID::rosePine:
            return QStringLiteral("rosePine");
    }
    return {};
}

QString AppThemeIDs::displayName(AppThemeID id) {
    switch (id) {
        case AppThemeID::system:
            // Only this name goes through translation; the other themes carry proper names that
            // stay the same in each language.
            return QCoreApplication::translate("OrvuUI", "System");
        case AppThemeID::orvuBrand:
            return QStringLiteral("Orvu");
        case AppThemeID::catppuccin:
            return QStringLiteral("Catppuccin");
        case AppThemeID::tokyoNight:
            return QStringLiteral("Tokyo Night");
        case AppThemeID::dracula:
            return QStringLiteral("Dracula");
        case AppThemeID::gruvbox:
            return QStringLiteral("Gruvbox");
        case AppThemeID::lumon:
            return QStringLiteral("Lumon");
        case AppThemeID::everforest:
            return QStringLiteral("Everforest");
        case AppThemeID::osakaJade:
            return QStringLiteral("Osaka Jade");
        case AppThemeID::nord:
            return QStringLiteral("Nord");
        case AppThemeID::ristretto:
            return QStringLiteral("Ristretto");
        case AppThemeID::flexoki:
            return QStringLiteral("Flexoki");
        case AppThemeID::rosePine:
            return QStringLiteral("Rose Pine");
    }
    return {};
}

std::optional<AppThemeID> AppThemeIDs::fromRawValue(const QString& raw) {
    // A theme left out of allCases could be written by encode but not read back.
    for (AppThemeID id : allCases) {
        if (rawValue(id) == raw) return id;
    }
    return std::nullopt;
}

AppThemeID AppThemeIDs::fromStoredValue(const QString& raw) {
    return fromRawValue(raw).value_or(AppThemeID::system);
}

AppThemeID AppThemeIDs::decode(const json::Value& value, const QString& path) {
    // Checked before the conversion, so a number or null is reported as a wrong type, with its
    // path, rather than as an unknown theme.
    if (!value.is_string()) throw json::DecodeError(path, QStringLiteral("expected a theme string"));
    const QString raw = json::toQString(value);
    if (const auto id = fromRawValue(raw)) return *id;
    throw json::DecodeError(path, QStringLiteral("unknown theme \"%1\"").arg(raw));
}

json::Value AppThemeIDs::encode(AppThemeID id) {
    return json::fromString(rawValue(id));
}

// The span views a static array, so it stays valid for the whole run; light gives 7 entries, dark
// 13.
std::span<const AppThemeID> AppThemeIDs::available(ColorScheme scheme) {
    if (scheme == ColorScheme::light) return lightList;
    return allCases;
}

bool AppThemeIDs::isAvailable(AppThemeID id, ColorScheme scheme) {
    const std::span<const AppThemeID> offered = available(scheme);
    return std::find(offered.begin(), offered.end(), id) != offered.end();
}

}  // namespace orvu
