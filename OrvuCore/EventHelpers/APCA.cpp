/*
 * Computes the lightness contrast of text on a background: colour to components, to luminance, to
 * a soft clamp near black, then to a difference of power curves. The result is positive for dark
 * text on a lighter background and negative for the reverse; lc() drops the sign.
 */
#include "OrvuCore/EventHelpers/APCA.h"

#include <cmath>

namespace orvu {

namespace {

// Components must not be negative, or pow() with this exponent gives NaN.
double screenLuminance(const APCA::Components& c) {
    return 0.2126729 * std::pow(c.r, 2.4) + 0.7151522 * std::pow(c.g, 2.4) + 0.0721750 * std::pow(c.b, 2.4);
}

// Lifts very dark values: 0 becomes about 0.0045, while 0.022 and above stay unchanged.
double softClamped(double luminance) {
    constexpr double kBlackThreshold = 0.022;
    constexpr double kBlackClampExponent = 1.414;
    if (luminance < kBlackThreshold)
        return luminance + std::pow(kBlackThreshold - luminance, kBlackClampExponent);
    return luminance;
}

}  // namespace

APCA::Components APCA::componentsOf(const QColor& color) {
    if (!color.isValid()) return {};
    const QColor rgb = color.toRgb();
    if (!rgb.isValid()) return {};
    return {rgb.redF(), rgb.greenF(), rgb.blueF()};
}

double APCA::signedLc(const Components& text, const Components& background) {
    constexpr double kScale = 1.14;
    constexpr double kOffset = 0.027;
    const double yText = softClamped(screenLuminance(text));
    const double yBackground = softClamped(screenLuminance(background));
    if (std::abs(yBackground - yText) < 0.0005) return 0.0;
    if (yBackground > yText) {
        const double s = (std::pow(yBackground, 0.56) - std::pow(yText, 0.57)) * kScale;
        // Black on white gives s of about 1.087, so about 106.
        return s < kOffset ? 0.0 : (s - kOffset) * 100.0;
    }
    const double s = (std::pow(yBackground, 0.65) - std::pow(yText, 0.62)) * kScale;
    // The offset is added here because s is negative: white on black gives about -108, so swapping
    // the colours changes more than the sign.
    return s > -kOffset ? 0.0 : (s + kOffset) * 100.0;
}

double APCA::signedLc(const QColor& text, const QColor& background) {
    return signedLc(componentsOf(text), componentsOf(background));
}

double APCA::lc(const Components& text, const Components& background) {
    return std::abs(signedLc(text, background));
}

double APCA::lc(const QColor& text, const QColor& background) {
    return lc(componentsOf(text), componentsOf(background));
}

}  // namespace orvu
