/*
 * Works out the theme for an appearance and hands out the style and renderer that go with it,
 * reusing a pair already made for an equal theme and scale. The scheme is asked for on each call
 * and not stored. A palette change of the application reaches invalidate() through the event
 * filter.
 */
#include "OrvuWidgets/Program/WidgetStyles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include "OrvuWidgets/Views/WidgetThemeHost.h"

namespace orvu {

WidgetStyles::WidgetStyles(GridPlatform platform, std::function<bool()> isDark, QObject* parent)
    : QObject(parent), m_platform(std::move(platform)), m_isDark(std::move(isDark)) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

WidgetStyles::~WidgetStyles() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

ColorScheme WidgetStyles::scheme() const {
    return m_isDark && m_isDark() ? ColorScheme::dark : ColorScheme::light;
}

AppTheme WidgetStyles::theme(const WidgetAppearanceSnapshot& appearance) const {
    return WidgetThemeHost::resolvedTheme(appearance, scheme(), WidgetRenderingMode::fullColor, true);
}

WidgetStyles::Drawing WidgetStyles::drawing(const WidgetAppearanceSnapshot& appearance, double displayScale) {
    const AppTheme resolved = theme(appearance);
    for (const Cached& cached : m_cache) {
        if (cached.theme == resolved && cached.displayScale == displayScale) return cached.drawing;
    }
    Drawing made;
    made.style = WidgetThemeHost::style(resolved, m_platform, displayScale);
    made.renderer = std::make_shared<WidgetRenderer>(made.style);
    // The resolved theme is part of the key, so two appearances that resolve to equal themes share
    // one renderer.
    m_cache.push_back({resolved, displayScale, made});
    return made;
}

void WidgetStyles::invalidate() {
    // Emptied before the signal, so a listener that asks for a drawing while handling it gets a
    // new one.
    m_cache.clear();
    Q_EMIT changed();
}

bool WidgetStyles::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application object sees the events of other objects too, hence the test of
    // `watched`.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        invalidate();
    return QObject::eventFilter(watched, event);
}

}  // namespace orvu
