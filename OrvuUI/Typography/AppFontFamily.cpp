/*
 * Maps font families to and from their stored strings, gives their picker labels and system
 * designs, and finds the font name to draw them with. Storing goes through encode and rawValue;
 * reading back goes through decode, which searches with fromRawValue and throws when nothing
 * matches. Name resolution asks AppFontRegistry, first for an installed font where the family is
 * of that kind, then for an embedded one, and a nullopt result leaves the caller to use a system
 * design. Nothing here holds state; names found for embedded fonts are cached in the registry.
 */
#include "OrvuUI/Typography/AppFontFamily.h"

#include <QtCore/QCoreApplication>

#include "OrvuUI/Typography/AppFontRegistry.h"

namespace orvu {

// These strings are also the family part of the AppFontCache key, so two families must never share
// one, or they would be handed each other's painting fonts.
QString AppFontFamilies::rawValue(AppFontFamily family) {
    switch (family) {
        case AppFontFamily::system:
            return QStringLiteral("system");
        case AppFontFamily::helvetica:
            return QStringLiteral("helvetica");
        case AppFontFamily::helveticaNeue:
            return QStringLiteral("helveticaNeue");
        case AppFontFamily::avenirNext:
            return QStringLiteral("avenirNext");
        case AppFontFamily::googleSans:
            return QStringLiteral("googleSans");
        case AppFontFamily::rounded:
            return QStringLiteral("rounded");
        case AppFontFamily::serif:
            return QStringLiteral("serif");
        case AppFontFamily::monospaced:
            return QStringLiteral("monospaced");
        case AppFontFamily::jetBrainsMono:
            return QStringLiteral("jetBrainsMono");
        case AppFontFamily::firaCode:
            return QStringLiteral("firaCode");
        case AppFontFamily::bitstreamVeraSansMono:
            return QStringLiteral("bitstreamVeraSansMono");
        case AppFontFamily::victorMono:
            return QStringLiteral("victorMono");
        case AppFontFamily::meslo:
            return QStringLiteral("meslo");
        case AppFontFamily::iosevka:
            return QStringLiteral("iosevka");
        case AppFontFamily::cascadiaMono:
            return QStringLiteral("cascadiaMono");
    }
    return {};
}

QString AppFontFamilies::displayName(AppFontFamily family) {
    switch (family) {
        case AppFontFamily::system:
            return QCoreApplication::translate("OrvuUI", "System Font");
        case AppFontFamily::helvetica:
            return QStringLiteral("Helvetica");
        case AppFontFamily::helveticaNeue:
            return QStringLiteral("Helvetica Neue");
        case AppFontFamily::avenirNext:
            return QStringLiteral("Avenir Next");
        case AppFontFamily::googleSans:
            return QStringLiteral("Google Sans");
        case AppFontFamily::rounded:
            return QStringLiteral("Rounded");
        case AppFontFamily::serif:
            return QStringLiteral("Serif");
        case AppFontFamily::monospaced:
            return QStringLiteral("Monospaced");
        case AppFontFamily::jetBrainsMono:
            return QStringLiteral("JetBrains Mono");
        case AppFontFamily::firaCode:
            return QStringLiteral("Fira Code");
        case AppFontFamily::bitstreamVeraSansMono:
            return QStringLiteral("Bitstream Vera Sans Mono");
        case AppFontFamily::victorMono:
            return QStringLiteral("Victor Mono");
        case AppFontFamily::meslo:
            return QStringLiteral("Meslo");
        case AppFontFamily::iosevka:
            return QStringLiteral("Iosevka");
        case AppFontFamily::cascadiaMono:
            return QStringLiteral("Cascadia Mono");
    }
    return {};
}

std::optional<AppFontFamily> AppFontFamilies::fromRawValue(const QString& raw) {
    // The search walks allCases, so a new enumerator must be added there too; otherwise encode
    // would write a string that cannot be read back.
    for (AppFontFamily family : allCases) {
        if (rawValue(family) == raw) return family;
    }
    return std::nullopt;
}

AppFontFamily AppFontFamilies::decode(const json::Value& value, const QString& path) {
    // The type is checked before the conversion, so a number or a null gets its own message; both
    // errors carry the path of the value that failed.
    if (!value.is_string()) throw json::DecodeError(path, QStringLiteral("expected a font family string"));
    const QString raw = json::toQString(value);
    if (const auto family = fromRawValue(raw)) return *family;
    throw json::DecodeError(path, QStringLiteral("unknown font family \"%1\"").arg(raw));
}

json::Value AppFontFamilies::encode(AppFontFamily family) {
    return json::fromString(rawValue(family));
}

FontDesign AppFontFamilies::design(AppFontFamily family) {
    switch (family) {
        case AppFontFamily::rounded:
            return FontDesign::rounded;
        case AppFontFamily::serif:
            return FontDesign::serif;
        case AppFontFamily::monospaced:
            return FontDesign::monospaced;
        // Named families land here as well. In fontAt the standard design means "no design of its
        // own", which lets the design asked for by the caller through if the named font cannot be
        // found.
        default:
            return FontDesign::standard;
    }
}

std::optional<QString> AppFontFamilies::resolvedFontName(AppFontFamily family) {
    switch (family) {
        case AppFontFamily::system:
            return std::nullopt;
        case AppFontFamily::helvetica:
        case AppFontFamily::helveticaNeue:
        case AppFontFamily::avenirNext:
            // The display name doubles as the name to look up, so the labels of these three must
            // stay the real, untranslated family names; a translated label would match no
            // installed font.
            if (auto installed = AppFontRegistry::installedFontName(displayName(family))) return installed;
            break;
        default:
            break;
    }
    // The rounded, serif and monospaced families also get here and come back as nullopt, because
    // the registry's table has no resource for them. The same happens to the three families above
    // when they are not installed.
    return AppFontRegistry::shared().resolvedName(family);
}

bool AppFontFamilies::isAvailable(AppFontFamily family) {
    switch (family) {
        case AppFontFamily::system:
        case AppFontFamily::rounded:
        case AppFontFamily::serif:
        case AppFontFamily::monospaced:
            return true;
        default:
            // This is a full lookup, not a plain query: for an embedded family such as meslo it
            // may register the font with the font database on first use.
            return resolvedFontName(family).has_value();
    }
}

}  // namespace orvu
