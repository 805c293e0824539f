#pragma once

#include <QtCore/QObject>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// Carries the resolved theme from the window that resolves it to the views
// below it: one current value and a signal when it changes. A view built
// before any theme is set sees `AppTheme::fallback()`.
//
// Main thread only (it is a QObject of the window's thread); the theme value
// it hands out may be copied to any thread.
class ThemeEnvironment : public QObject {
    Q_OBJECT

public:
    explicit ThemeEnvironment(QObject* parent = nullptr);

    const AppTheme& theme() const { return m_theme; }
    // Emits `themeChanged` when `theme` differs from the current one.
    void setTheme(const AppTheme& theme);

    // The colour controls are tinted with: the palette's accent, or nullopt
    // for the `system` theme, whose controls keep the desktop's accent.
    std::optional<QColor> tint() const { return tintOf(m_theme); }
    static std::optional<QColor> tintOf(const AppTheme& theme);

Q_SIGNALS:
    void themeChanged(const orvu::AppTheme& theme);

private:
    AppTheme m_theme;
};

}  // namespace orvu
