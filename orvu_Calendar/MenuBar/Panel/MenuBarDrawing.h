#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>

#include "OrvuCore/EventHelpers/ColorScheme.h"

class QPainter;
class QRectF;
class QWidget;

namespace orvu {

// The colours and fonts the tray panel's rows draw with. Every colour is
// resolved for the panel's scheme at painting time, so a scheme change
// repaints the rows in the other look. Pure; main thread (fonts).

// Black at `alpha` in the light scheme, white at `alpha` in the dark one.
QColor menuInk(double alpha, ColorScheme scheme);
// `dark` in the dark scheme, `light` otherwise.
QColor resolveAppearanceColor(ColorScheme scheme, const QColor& dark, const QColor& light);

struct MenuBarColors {
    // The panel's card behind every row, and its tint.
    static QColor backdropBase(ColorScheme scheme);
    static QColor backdropTint(ColorScheme scheme);
    static QColor allDayBadgeFill(ColorScheme scheme);
    static QColor roundButtonFill(ColorScheme scheme);
    static QColor roundButtonOutline(ColorScheme scheme);
    static QColor warning(ColorScheme scheme);
    // The highlighted row's fill and the text on it.
    static QColor accent(ColorScheme scheme);
    static QColor selectedText();
    // Labels: primary, secondary and tertiary text.
    static QColor label(ColorScheme scheme);
    static QColor secondaryLabel(ColorScheme scheme);
    static QColor tertiaryLabel(ColorScheme scheme);
    // The focus row's break tint: green at 60 %.
    static QColor breakTint();
};

enum class MenuBarFontDesign { standard, monospaced, rounded };

// The bundled font at `pixelSize` logical pixels (the panel's points).
QFont menuFont(double pixelSize, QFont::Weight weight,
               MenuBarFontDesign design = MenuBarFontDesign::standard);

// The scheme a panel widget draws in: the "orvuMenuScheme" property of the
// widget or its nearest ancestor that has one, else light.
ColorScheme menuScheme(const QWidget* widget);
void setMenuScheme(QWidget* widget, ColorScheme scheme);

// A rounded rectangle of `radius`, filled.
void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color);

}  // namespace orvu
