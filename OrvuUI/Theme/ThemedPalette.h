#pragma once

#include <QtGui/QPalette>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// `base` with the theme's colours for a surface of colour `background`:
// window, text, controls, selection, links, tooltips and placeholder text,
// the texts of disabled controls faded. For
// windows whose widgets draw with the palette (sheets, popovers). Pure.
QPalette themedPalette(QPalette base, const AppTheme& theme, const QColor& background);

}  // namespace orvu
