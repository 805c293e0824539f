#pragma once

#include <QtGui/QPalette>

#include "OrvuUI/Theme/ThemedPalette.h"

class QWidget;

namespace orvu {

// Gives `window` (a drop-down list, a menu, a sheet another window opened)
// and every widget in it the colours of `palette` (one themedPalette made),
// each one set explicitly: a window takes no colours from its parent by
// itself, and item painters fill what a palette leaves open from the
// desktop's own menu colours.
void giveWindowPalette(QWidget* window, const QPalette& palette);

// `palette` with each of its roles set explicitly, so that a window given it
// takes all of them rather than only those set where it came from.
QPalette withEveryRoleSet(const QPalette& palette);

}  // namespace orvu
