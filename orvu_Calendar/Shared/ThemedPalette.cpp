/*
 * Copies a palette role by role so that every role counts as explicitly set, then gives that copy
 * to a window and to all widgets nested in it.
 */
#include "orvu_Calendar/Shared/ThemedPalette.h"

#include <QtWidgets/QWidget>

namespace orvu {

QPalette withEveryRoleSet(const QPalette& palette) {
    QPalette colours = palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            // Writing back even an unchanged brush marks its role as set, which a plain copy of
            // the palette would not do.
            colours.setBrush(g, r, palette.brush(g, r));
        }
    return colours;
}

void giveWindowPalette(QWidget* window, const QPalette& palette) {
    if (!window) return;
    const QPalette colours = withEveryRoleSet(palette);
    window->setPalette(colours);
    for (QWidget* inner : window->findChildren<QWidget*>()) inner->setPalette(colours);
}

}  // namespace orvu
