/*
 * Resolves the panel's colours, fonts and scheme for the views that paint with them. The scheme is
 * stored as a property on a widget and found by walking up the parents, so setting it on an
 * ancestor serves the views below. Colours take the scheme as an argument and hold no state, so a
 * view that asks while painting gets the current look.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"

#include <QtCore/QVariant>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppThemePalette.h"
#include "OrvuUI/Typography/AppFontFamily.h"
#include "OrvuUI/Typography/AppFontRegistry.h"

namespace orvu {

namespace {

// Shared by menuScheme and setMenuScheme, which must use the same name to find each other's value.
constexpr const char* kSchemeProperty = "orvuMenuScheme";

// A neutral colour from two fractions between 0 and 1: `white` sets the three channels alike,
// `alpha` the opacity.
QColor gray(double white, double alpha) {
    QColor color = QColor::fromRgbF(float(white), float(white), float(white));
    color.setAlphaF(float(alpha));
    return color;
}

}  // namespace

QColor resolveAppearanceColor(ColorScheme scheme, const QColor& dark, const QColor& light) {
    return scheme == ColorScheme::dark ? dark : light;
}

QColor menuInk(double alpha, ColorScheme scheme) {
    return resolveAppearanceColor(scheme, gray(1, alpha), gray(0, alpha));
}

QColor MenuBarColors::backdropBase(ColorScheme scheme) {
    return resolveAppearanceColor(scheme, QColor(0x2c, 0x2c, 0x2f), QColor(0xec, 0xec, 0xee));
}
QColor MenuBarColors::backdropTint(ColorScheme scheme) {
    // Translucent, so it must be painted over backdropBase to give the panel's final colour.
    return resolveAppearanceColor(scheme, gray(0, 0.45), gray(1, 0.8));
}
QColor MenuBarColors::allDayBadgeFill(ColorScheme scheme) {
    return resolveAppearanceColor(scheme, gray(1, 0.6), gray(0, 0.09));
}
QColor MenuBarColors::roundButtonFill(ColorScheme scheme) {
    return resolveAppearanceColor(scheme, gray(1, 0.12), gray(0, 0.06));
}
QColor MenuBarColors::roundButtonOutline(ColorScheme scheme) {
    return resolveAppearanceColor(scheme, gray(1, 0.2), gray(0, 0.1));
}
QColor MenuBarColors::warning(ColorScheme scheme) {
    return resolveAppearanceColor(scheme, QColor::fromRgbF(1.0f, 0.62f, 0.04f),
                                  QColor::fromRgbF(0.78f, 0.36f, 0.0f));
}
QColor MenuBarColors::accent(ColorScheme scheme) {
    // Comes from the app's system palette rather than from a constant here.
    return AppThemePalette::system(scheme).accent;
}
QColor MenuBarColors::selectedText() {
    return Qt::white;
}
QColor MenuBarColors::label(ColorScheme scheme) {
    return menuInk(0.85, scheme);
}
QColor MenuBarColors::secondaryLabel(ColorScheme scheme) {
    return menuInk(0.5, scheme);
}
QColor MenuBarColors::tertiaryLabel(ColorScheme scheme) {
    return menuInk(0.26, scheme);
}
QColor MenuBarColors::breakTint() {
    QColor green(52, 199, 89);
    green.setAlphaF(0.6f);
    return green;
}

// Pixel sizes are whole numbers, so 12.5 becomes 13. The floor of 1 is there because Qt rejects a
// pixel size of zero or less.
QFont menuFont(double pixelSize, QFont::Weight weight, MenuBarFontDesign design) {
    const FontDesign fontDesign = design == MenuBarFontDesign::monospaced ? FontDesign::monospaced
                                  : design == MenuBarFontDesign::rounded  ? FontDesign::rounded
                                                                          : FontDesign::standard;
    QFont font(AppFontRegistry::shared().systemFamilyName(fontDesign));
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setWeight(weight);
    if (design == MenuBarFontDesign::monospaced) font.setStyleHint(QFont::Monospace);
    return font;
}

ColorScheme menuScheme(const QWidget* widget) {
    // The nearest value wins, so a widget can override its ancestors. A stored value other than
    // dark counts as light.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(kSchemeProperty);
        if (value.isValid())
            return value.toInt() == int(ColorScheme::dark) ? ColorScheme::dark : ColorScheme::light;
    }
    return ColorScheme::light;
}

void setMenuScheme(QWidget* widget, ColorScheme scheme) {
    // Storing the property does not itself schedule a repaint.
    widget->setProperty(kSchemeProperty, int(scheme));
}

// Leaves the painter's pen and brush as they were. Smooth corners need antialiasing switched on by
// the caller beforehand, as the all-day badge and the event row do.
void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, color);
}

}  // namespace orvu
