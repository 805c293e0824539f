#pragma once

#include <QtGui/QColor>

namespace orvu {

// Perceptual lightness contrast of text on a background (APCA, W3 constants,
// with the low clip at the 0.027 offset). Colours are read as gamma-encoded
// sRGB; one that cannot be converted to sRGB counts as 50 % grey.
class APCA {
public:
    APCA() = delete;

    // Gamma-encoded sRGB components, each nominally 0...1.
    struct Components {
        double r = 0.5;
        double g = 0.5;
        double b = 0.5;
    };

    static Components componentsOf(const QColor& color);

    // Positive for dark text on a lighter background, negative for light text on
    // a darker one; 0 for colours of (nearly) equal luminance.
    static double signedLc(const QColor& text, const QColor& background);
    static double signedLc(const Components& text, const Components& background);
    // The magnitude of `signedLc` (0 to about 108).
    static double lc(const QColor& text, const QColor& background);
    static double lc(const Components& text, const Components& background);
};

}  // namespace orvu
