#pragma once

#include <QtCore/QString>
#include <memory>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuUI/Grid/GridSystemColors.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

class GridStyle;

// The one grid style that every strip of a window draws with. The last
// style is kept with its appearance (theme, scheme, resolved clock mode,
// display scale): asking again for an equal appearance returns the very
// same instance, so WeekSceneView::setStyle() sees no change and nothing is
// repainted or rebuilt. A different appearance builds a new style and
// replaces the kept one (there is never more than one).
//
// Main thread only (the cache has no lock).
//
//   view->setStyle(WeekGridStyle::style(theme, ColorScheme::dark, TimeDisplayMode::system, 2));
namespace WeekGridStyle {

// The style of an appearance; `timeMode` system becomes the locale's
// twelve- or twenty-four-hour clock.
std::shared_ptr<const GridStyle> style(const AppTheme& theme, ColorScheme scheme, TimeDisplayMode timeMode,
                                       double scale);
// The same with the clock preference's stored text ("12h", "24h"; any other
// text, or none, counts as system).
std::shared_ptr<const GridStyle> style(const AppTheme& theme, ColorScheme scheme, const QString& timeFormat,
                                       double scale);

// The desktop's separator and tertiary label colours under the light or
// dark appearance; no secondary label colour.
GridSystemColors systemColors(ColorScheme scheme);

}  // namespace WeekGridStyle

}  // namespace orvu
