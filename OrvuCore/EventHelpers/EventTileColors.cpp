/*
 * Turns one brand colour into the palette of a tile. The resolver rounds the brand into a cache
 * key and, on a miss, converts the colour to OKLCH, builds a base palette for the appearance and
 * lets the tile state overwrite some of its fields. Text colours come from a search that steps
 * lightness until the contrast with the fill is high enough, so the fill must be known first.
 * Lookup and store lock the shared cache separately; two threads that miss together both derive
 * the palette, and the later store replaces an equal key's entry.
 */
#include "OrvuCore/EventHelpers/EventTileColors.h"

#include <QtCore/QHash>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "OrvuCore/EventHelpers/APCA.h"

namespace orvu {

namespace {

// A colour in polar OKLab form: lightness from 0 (black) to 1 (white), chroma as the distance from
// grey, and hue as an angle in radians, as atan2 returns it.
struct Oklch {
    double l = 0.0;
    double c = 0.0;
    double h = 0.0;
};

// The sRGB transfer function, undone: the matrices in toOklch work on linear light, so an encoded
// 0.5 must first become about 0.214.
double linearized(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Inverse of linearized(). Colours outside the sRGB gamut arrive here with negative channels; they
// take the linear branch, which keeps std::pow from giving NaN for a negative base.
double encoded(double v) {
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

Oklch toOklch(const APCA::Components& srgb) {
    const double r = linearized(srgb.r);
    const double g = linearized(srgb.g);
    const double b = linearized(srgb.b);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double lightness = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    const double a = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double bb = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    return {lightness, std::sqrt(a * a + bb * bb), std::atan2(bb, a)};
}

// OKLCH to gamma-encoded sRGB, each component clamped to 0...1.
APCA::Components toSrgb(const Oklch& color) {
    const double a = color.c * std::cos(color.h);
    const double b = color.c * std::sin(color.h);
    const double l = std::pow(color.l + 0.3963377774 * a + 0.2158037573 * b, 3.0);
    const double m = std::pow(color.l - 0.1055613458 * a - 0.0638541728 * b, 3.0);
    const double s = std::pow(color.l - 0.0894841775 * a - 1.2914855480 * b, 3.0);
    // Clamps after encoding, so a colour outside the gamut loses some chroma or shifts in hue. The
    // contrast searches measure this clamped colour, which is the one that gets painted.
    const auto channel = [](double linear) { return std::clamp(encoded(linear), 0.0, 1.0); };
    return {channel(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
            channel(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
            channel(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
}

QColor qColorOf(const APCA::Components& c, double opacity = 1.0) {
    return QColor::fromRgbF(c.r, c.g, c.b, opacity);
}

QColor fromOklch(double l, double c, double h, double opacity = 1.0) {
    return qColorOf(toSrgb({l, c, h}), opacity);
}

// One contrast search. The sign of `step` gives its direction: negative darkens text on a light
// fill, positive lightens it on a dark one.
struct LightnessSearch {
    double start;
    double chromaCap;
    double step;
    double target;
};

// Steps lightness until the text reaches the target contrast on `background`;
// after six misses the seventh lightness is returned unchecked.
APCA::Components searchLightness(const Oklch& brand, const LightnessSearch& search,
                                 const APCA::Components& background) {
    constexpr int kTrials = 6;
    double lightness = search.start;
    // A cap and not a fixed chroma: a grey brand keeps its near-zero chroma and gets grey text.
    const double chroma = std::min(brand.c, search.chromaCap);
    for (int trial = 0; trial < kTrials; ++trial) {
        const auto candidate = toSrgb({lightness, chroma, brand.h});
        if (APCA::lc(candidate, background) >= search.target) return candidate;
        // A light title starts at 0.34 with step -0.04, so the loop tests 0.34, 0.30, 0.26, 0.22,
        // 0.18 and 0.14, and 0.10 is what remains after six misses.
        lightness = std::clamp(lightness + search.step, 0.0, 1.0);
    }
    return toSrgb({lightness, chroma, brand.h});
}

EventTilePalette basePalette(const QColor& brand, const Oklch& oklch, bool light) {
    // Computed before the text colours because both searches measure their contrast against this
    // fill.
    const auto bg = toSrgb({light ? 0.94 : 0.26, std::min(oklch.c, light ? 0.06 : 0.08), oklch.h});
    const auto fg = searchLightness(
        oklch, light ? LightnessSearch{0.34, 0.14, -0.04, 75} : LightnessSearch{0.88, 0.18, 0.03, 75}, bg);
    const auto fgSecondary = searchLightness(
        oklch, light ? LightnessSearch{0.44, 0.12, -0.04, 60} : LightnessSearch{0.78, 0.14, 0.03, 60}, bg);
    EventTilePalette palette;
    palette.bg = qColorOf(bg);
    palette.fg = qColorOf(fg);
    palette.fgSecondary = qColorOf(fgSecondary);
    palette.stroke = fromOklch(light ? 0.55 : 0.60, std::min(oklch.c, 0.10), oklch.h, light ? 0.35 : 0.45);
    palette.accent = brand;
    return palette;
}

EventTilePalette derivePalette(const QColor& brand, bool light, TileState state) {
    const Oklch oklch = toOklch(APCA::componentsOf(brand));
    EventTilePalette palette = basePalette(brand, oklch, light);
    switch (state) {
        case TileState::accepted:
            break;
        case TileState::tentative:
            palette.stroke = brand;
            palette.strokeIsDashed = true;
            break;
        case TileState::pending:
        case TileState::free: {
            // These tiles have a transparent fill, so their text is searched again, this time
            // against an assumed canvas of white or dark grey; the base palette's text was fitted
            // to a fill that is not painted here.
            const APCA::Components canvas =
                light ? APCA::Components{1.0, 1.0, 1.0} : APCA::Components{0.13, 0.13, 0.13};
            const auto readable = searchLightness(
                oklch, light ? LightnessSearch{0.40, 0.18, -0.04, 60} : LightnessSearch{0.85, 0.18, 0.03, 60},
                canvas);
            palette.bg = QColor(Qt::transparent);
            palette.fg = qColorOf(readable);
            palette.fgSecondary = qColorOf(readable, 0.7);
            palette.stroke = brand;
            // The dashed outline is the one difference between the two states that share this
            // branch.
            palette.strokeIsDashed = state == TileState::pending;
            break;
        }
        case TileState::declined:
            palette.dimOpacity = 0.4;
            palette.strikethrough = true;
            break;
        case TileState::cancelled:
            palette.dimOpacity = 0.3;
            palette.strikethrough = true;
            break;
        case TileState::selected: {
            constexpr int kTrials = 8;
            const APCA::Components white{1.0, 1.0, 1.0};
            // Here the text is fixed to white and the fill moves: it starts at the brand's own
            // lightness and darkens until white reaches 60. A brand at 0.80 is tested down to 0.38
            // in eight trials, and 0.32 is used unchecked if they all miss.
            double lightness = oklch.l;
            for (int trial = 0; trial < kTrials; ++trial) {
                if (APCA::lc(white, toSrgb({lightness, oklch.c, oklch.h})) >= 60) break;
                lightness = std::max(lightness - 0.06, 0.0);
            }
            palette.bg = fromOklch(lightness, oklch.c, oklch.h);
            palette.fg = QColor::fromRgbF(1, 1, 1);
            palette.fgSecondary = QColor::fromRgbF(1, 1, 1, 0.78);
            palette.stroke = fromOklch(std::max(lightness - 0.12, 0.0), oklch.c, oklch.h);
            break;
        }
    }
    return palette;
}

// Absorbs tiny floating-point differences, so that they do not miss the cache. Neighbouring 8-bit
// channel values lie about 0.0039 apart and still get different keys: 128/255 becomes 0.502.
double roundedToThousandths(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

struct CacheKey {
    double r;
    double g;
    double b;
    int scheme;
    TileState state;

    bool operator==(const CacheKey&) const = default;
};

size_t qHash(const CacheKey& key, size_t seed = 0) {
    // Adding 0.0 turns -0.0 into 0.0. The two compare equal in operator==, and equal keys must
    // have equal hashes.
    return qHashMulti(seed, key.r + 0.0, key.g + 0.0, key.b + 0.0, key.scheme, static_cast<int>(key.state));
}

// Hands out copies, so a later insert that rehashes the table cannot invalidate a palette in use.
// Nothing is evicted; the table grows with the number of distinct keys.
class PaletteCache {
public:
    static PaletteCache& shared() {
        static PaletteCache cache;
        return cache;
    }

    std::optional<EventTilePalette> find(const CacheKey& key) {
        const std::lock_guard lock(m_mutex);
        const auto it = m_storage.constFind(key);
        if (it == m_storage.cend()) return std::nullopt;
        return *it;
    }

    void store(const CacheKey& key, const EventTilePalette& palette) {
        const std::lock_guard lock(m_mutex);
        m_storage.insert(key, palette);
    }

private:
    std::mutex m_mutex;
    QHash<CacheKey, EventTilePalette> m_storage;
};

}  // namespace

EventTilePalette EventTileColors::resolve(const QColor& brand, ColorScheme scheme, TileState state) {
    const auto components = APCA::componentsOf(brand);
    const CacheKey key{roundedToThousandths(components.r), roundedToThousandths(components.g),
                       roundedToThousandths(components.b), scheme == ColorScheme::light ? 0 : 1, state};
    auto& cache = PaletteCache::shared();
    if (auto hit = cache.find(key)) return *hit;
    const auto palette = derivePalette(brand, scheme == ColorScheme::light, state);
    cache.store(key, palette);
    return palette;
}

}  // namespace orvu
