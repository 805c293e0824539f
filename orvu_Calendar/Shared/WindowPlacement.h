#pragma once

#include <QtCore/QRect>

class QWidget;

namespace orvu {

// Which window a secondary window (Settings, About, a sheet shown as a
// window) belongs to, and its opening over it: centred on that window and
// kept inside the free area of its screen, frame included, by the rules of
// WindowScreenFit (which also keeps it there once the window manager has
// drawn its frame). A dialog with a parent needs none of this: it centres
// on its parent as it shows. Main thread only.
namespace WindowPlacement {

// `window`'s size bounded by the free area of the screen it will open on
// (`anchor`'s, else the window's own, else the primary), less the frame the
// window manager draws around it (or, before it has one, around another
// window of the program), never below the window's minimum size.
void fitToScreen(QWidget* window, const QWidget* anchor);

// Moves `window`'s frame centred on `anchor`'s frame, inside the free area
// of `anchor`'s screen; without a visible anchor, centred on the free area
// of the window's screen. On Wayland, whose compositors place windows
// themselves, it only fits the size.
void centreOver(QWidget* window, const QWidget* anchor);

// The window a secondary window opening now belongs to: the active window
// when it is an ordinary visible window other than `window`, else the first
// visible top-level window named `fallbackName`; null without either.
QWidget* anchorFor(const QWidget* window, const char* fallbackName);

}  // namespace WindowPlacement

}  // namespace orvu
