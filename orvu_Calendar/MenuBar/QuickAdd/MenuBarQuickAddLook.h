#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// The quick add's drawing values, resolved from the panel's theme at paint
// time: the ink (the scheme's label colour at an alpha), the warning colour
// and the three fonts. Menus keep their sizes at every text scale.
struct MenuBarQuickAddLook {
    static QColor ink(const AppTheme& theme, double alpha) {
        QColor color = theme.scheme == ColorScheme::dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
        color.setAlphaF(alpha);
        return color;
    }
    static QColor warning(const AppTheme& theme) { return theme.palette.warning; }
    static QFont titleFont() { return AppTypography::standard().paintFont(13, QFont::DemiBold); }
    static QFont tokenFont() { return AppTypography::standard().paintFont(11.5, QFont::Normal); }
    static QFont noticeFont() { return AppTypography::standard().paintFont(11, QFont::Normal); }
    // The bundled symbol a preview symbol is drawn with: the two the bundle
    // lacks take their nearest kin (the model's sparkle, a person with a
    // question); any other name draws as itself, or as nothing when unknown.
    static QString drawnSymbol(const QString& name) {
        if (name == QLatin1String("sparkles")) return QStringLiteral("apple.intelligence");
        if (name == QLatin1String("person.crop.circle.badge.questionmark"))
            return QStringLiteral("person.fill.questionmark");
        return name;
    }
    // A calendar colour blended half way to white (dark) or black (light).
    static QColor calendarText(const AppTheme& theme, const QColor& calendar) {
        const QColor toward = theme.scheme == ColorScheme::dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
        if (!calendar.isValid()) return ink(theme, 0.86);
        return QColor::fromRgbF((calendar.redF() + toward.redF()) / 2,
                                (calendar.greenF() + toward.greenF()) / 2,
                                (calendar.blueF() + toward.blueF()) / 2);
    }
};

}  // namespace orvu
