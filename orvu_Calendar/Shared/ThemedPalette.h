#pragma once

#include <QtGui/QPalette>

class QWidget;

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// `base` with the theme's colours for a surface of colour `background`:
// window, text, controls, selection, links and placeholder text, the texts
// of disabled controls faded. For
// windows whose widgets draw with the palette (sheets, popovers). Pure.
QPalette themedPalette(QPalette base, const AppTheme& theme, const QColor& background);

// Gives `window` (a drop-down list, a menu, a sheet another window opened)
// and every widget in it the colours of `palette`, each one set explicitly:
// a window takes no colours from its parent by itself, and item painters
// fill what a palette leaves open from the desktop's own menu colours.
void giveWindowPalette(QWidget* window, const QPalette& palette);

}  // namespace orvu
