/*
 * Resolves a task list's colour from the defaults, first as hex text and then as a QColor built on
 * that text.
 */
#include "orvu_Calendar/ViewData/TaskListTint.h"

#include "OrvuCore/Preferences/TaskListColors.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

QString TaskListTint::hex(const QString& listGoogleID, const UserDefaults& defaults) {
    const QString defaultHex = defaults.string(QString::fromLatin1(TaskListColors::defaultColorKey))
                                   .value_or(QString::fromLatin1(TaskListColors::fallbackHex));
    // The per-list colours are passed on as one unparsed text, empty when none is stored.
    const QString overrides =
        defaults.string(QString::fromLatin1(TaskListColors::listColorsKey)).value_or(QString());
    return TaskListColors::hex(listGoogleID, overrides, defaultHex, defaults);
}

QColor TaskListTint::brand(const QString& listGoogleID, const UserDefaults& defaults) {
    // Qt::blue is pure #0000FF, so unreadable hex text gives neither the default colour nor
    // fallbackHex.
    return colorFromHex(hex(listGoogleID, defaults)).value_or(QColor(Qt::blue));
}

}  // namespace orvu
