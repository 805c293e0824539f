/*
 * Turns a size, weight and design into a QFont for the user's family and text scale. The size is
 * scaled, rounded and clamped to whole pixels, then the family is resolved to a font name, or to
 * the system family in a design when it has none. The two font methods build their result on each
 * call, while paintFont looks in AppFontCache first and stores what it builds.
 */
#include "OrvuUI/Typography/AppTypography.h"

#include <QtGui/QFontInfo>
#include <cmath>

#include "OrvuUI/Typography/AppFontCache.h"
#include "OrvuUI/Typography/AppFontRegistry.h"

namespace orvu {
namespace {

constexpr double kStandardMultiplier = 0.9;
constexpr int kLargestPixelSize = 4096;

QFont::StyleHint styleHintOf(FontDesign design) {
    switch (design) {
        case FontDesign::serif:
            return QFont::Serif;
        case FontDesign::monospaced:
            return QFont::Monospace;
        case FontDesign::standard:
        case FontDesign::rounded:
            break;
    }
    return QFont::SansSerif;
}

QFont makeFont(const QString& familyName, int pixelSize, QFont::Weight weight, FontDesign design) {
    QFont font(familyName);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleHint(styleHintOf(design));
    return font;
}

QFont systemFont(FontDesign design, int pixelSize, QFont::Weight weight) {
    return makeFont(AppFontRegistry::shared().systemFamilyName(design), pixelSize, weight, design);
}

// The bundled faces come in four static weights; a resource family with a
// single regular face is asked for the nearest of three.
QFont::Weight steppedWeight(QFont::Weight weight) {
    // The steps go down to the weight reached: SemiBold (600) becomes Medium, ExtraBold (800)
    // becomes Bold, and Light (300) becomes Normal.
    if (weight >= QFont::Bold) return QFont::Bold;
    if (weight >= QFont::Medium) return QFont::Medium;
    return QFont::Normal;
}

QFont fontAt(AppFontFamily family, int pixelSize, QFont::Weight weight, FontDesign design) {
    if (const auto name = AppFontFamilies::resolvedFontName(family))
        return makeFont(*name, pixelSize, weight, FontDesign::standard);
    const FontDesign own = AppFontFamilies::design(family);
    return systemFont(own != FontDesign::standard ? own : design, pixelSize, weight);
}

}  // namespace

double AppTypography::scaled(double size) const {
    return std::round(size * AppTextScales::multiplier(textScale));
}

double AppTypography::scaledBaseSize(double baseSize) const {
    // Dividing by 0.9 first undoes the default scale: 15 at large is 15 / 0.9 * 1.1 = 18.33, which
    // rounds to 18.
    return std::round(baseSize / kStandardMultiplier * AppTextScales::multiplier(textScale));
}

int AppTypography::pixelSizeOf(double size) {
    // NaN and infinities are caught before any range check, and both bounds are applied before
    // lround, so the conversion to int cannot overflow.
    if (!std::isfinite(size) || size < 1.0) return 1;
    if (size > kLargestPixelSize) return kLargestPixelSize;
    return static_cast<int>(std::lround(size));
}

QFont AppTypography::font(double size, QFont::Weight weight, FontDesign design) const {
    return fontAt(family, pixelSizeOf(scaled(size)), weight, design);
}

QFont AppTypography::fontForBaseSize(double baseSize, QFont::Weight weight, FontDesign design) const {
    return fontAt(family, pixelSizeOf(scaledBaseSize(baseSize)), weight, design);
}

QFont AppTypography::paintFont(double size, QFont::Weight weight) const {
    const int pixelSize = pixelSizeOf(scaled(size));
    // The key holds the weight as requested, not the stepped one, so Medium and SemiBold of
    // googleSans take two entries that hold the same font.
    const AppFontCache::Key key{AppFontFamilies::rawValue(family), pixelSize, static_cast<int>(weight)};
    AppFontCache& cache = AppFontCache::shared();
    if (auto cached = cache.lookup(key)) return *cached;

    if (const auto name = AppFontFamilies::resolvedFontName(family)) {
        const QFont::Weight wanted = family == AppFontFamily::googleSans ? steppedWeight(weight) : weight;
        const QFont named = makeFont(*name, pixelSize, wanted, FontDesign::standard);
        // A font that went missing since it was resolved is handed out
        // without being cached, so a later call tries again.
        if (QFontInfo(named).family().compare(*name, Qt::CaseInsensitive) != 0) return named;
        return cache.store(key, named);
    }
    // No design can be passed to paintFont, so the key needs none: the design follows from the
    // family, which the key already names.
    return cache.store(key, systemFont(AppFontFamilies::design(family), pixelSize, weight));
}

}  // namespace orvu
