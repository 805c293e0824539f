/*
 * Holds the current theme and signals when its value really changes.
 */
#include "OrvuUI/Theme/ThemeEnvironment.h"

namespace orvu {

ThemeEnvironment::ThemeEnvironment(QObject* parent) : QObject(parent), m_theme(AppTheme::fallback()) {}

void ThemeEnvironment::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    // Stored before the signal, so a slot that calls theme() reads the new value.
    m_theme = theme;
    Q_EMIT themeChanged(m_theme);
}

std::optional<QColor> ThemeEnvironment::tintOf(const AppTheme& theme) {
    if (theme.usesSystemColors()) return std::nullopt;
    return theme.palette.accent;
}

}  // namespace orvu
