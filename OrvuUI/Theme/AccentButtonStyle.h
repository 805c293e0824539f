#pragma once

#include <QtGui/QColor>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// The colours of the primary, filled button of a sheet or dialog (the
// confirming button beside "Cancel"). Under a theme other than `system` the
// fill is the palette's accent and the label its `onAccent`, so the label
// reads on the fill; under `system` both are nullopt and the button stays the
// desktop's own default button.
struct AccentButtonStyle {
    std::optional<QColor> fill;
    std::optional<QColor> label;

    bool operator==(const AccentButtonStyle&) const = default;

    static AccentButtonStyle forTheme(const AppTheme& theme);
};

}  // namespace orvu
