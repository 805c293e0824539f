#pragma once

#include <QtCore/QObject>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuWidgets/Views/WidgetRenderer.h"

namespace orvu {

// The grid styles and renderers the placed widgets and the gallery draw
// with: one renderer per theme and display scale, shared by every window
// drawing in it, so their caches serve all of them. The scheme comes from
// `isDark` (the desktop's scheme reader); when it or the application palette
// changes, every style is dropped and `changed` asks the windows to rebuild
// their scenes and repaint. Main thread only.
class WidgetStyles : public QObject {
    Q_OBJECT

public:
    WidgetStyles(GridPlatform platform, std::function<bool()> isDark, QObject* parent = nullptr);
    ~WidgetStyles() override;

    ColorScheme scheme() const;
    // The theme a widget of `appearance` draws in now (full colour, with its
    // own background).
    AppTheme theme(const WidgetAppearanceSnapshot& appearance) const;
    // The style to build scenes with and the renderer painting them, for
    // `appearance` at `displayScale`.
    struct Drawing {
        std::shared_ptr<const GridStyle> style;
        std::shared_ptr<WidgetRenderer> renderer;
    };
    Drawing drawing(const WidgetAppearanceSnapshot& appearance, double displayScale);

    // Drops every style and emits `changed` (the scheme or the palette moved).
    void invalidate();

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cached {
        AppTheme theme;
        double displayScale;
        Drawing drawing;
    };

    GridPlatform m_platform;
    std::function<bool()> m_isDark;
    std::vector<Cached> m_cache;
};

}  // namespace orvu
