#pragma once

#include <QtCore/QStringView>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPalette>

namespace orvu {

// A bundled symbol as an icon tinted in `color`, rendered at 2x so it stays
// sharp on high-density screens; a null icon when the symbol is unknown.
QIcon symbolIcon(QStringView name, double pointSize, const QColor& color);

// The symbol in `role` of `palette`: the active colours for the normal and
// active modes and the disabled ones for the disabled mode, so a disabled
// control's glyph fades as its text does, in light and dark alike. A palette
// whose disabled colour is its active one gets that colour at the fade of
// disabled text (38 %). A null icon when the symbol is unknown.
QIcon symbolIcon(QStringView name, double pointSize, const QPalette& palette, QPalette::ColorRole role);

// The colour a disabled control of `palette` draws `role` in.
QColor disabledColor(const QPalette& palette, QPalette::ColorRole role);

}  // namespace orvu
