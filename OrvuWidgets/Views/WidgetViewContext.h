#pragma once

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <memory>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuWidgets/Views/WidgetRenderingMode.h"

namespace orvu {

// What every widget scene builder draws with. `style` holds the resolved
// theme (style->inputs().theme), the fonts' provider and the measurer that
// painting shares; `size` is the content area the builder fills, from its
// own origin. `now` is the live time for what counts down between entries;
// everything else reads the entry's date. A plain value: any thread.
struct WidgetViewContext {
    std::shared_ptr<const GridStyle> style;  // never null
    WidgetRenderingMode renderingMode = WidgetRenderingMode::fullColor;
    GregorianCalendar calendar;
    QString urlScheme;  // the app's link scheme (OrvuDeepLink::scheme)
    QSizeF size;
    Date now;

    const AppTheme& theme() const { return style->inputs().theme; }
    const AppThemePalette& palette() const { return style->inputs().theme.palette; }
    bool isFullColor() const { return renderingMode == WidgetRenderingMode::fullColor; }
};

}  // namespace orvu
