#pragma once

#include <QtCore/QRect>

class QWidget;

namespace orvu {

// Where a secondary window (Settings, About, a sheet shown as a window)
// opens: centred on the window it belongs to and kept inside the free area
// of that window's screen. Main thread only.
namespace WindowPlacement {

// The rectangle of `size` centred on `anchor` and moved inside `available`
// (its top-left corner inside when it is larger than the area). Pure.
QRect centredOver(const QRect& anchor, const QSize& size, const QRect& available);

// `window`'s size bounded by the free area of the screen it will open on
// (`anchor`'s, else the screen under the pointer's primary), less the frame
// the window system drew last time, never below the window's minimum size.
void fitToScreen(QWidget* window, const QWidget* anchor);

// Moves `window`'s frame centred on `anchor`'s frame, inside the free area
// of `anchor`'s screen; without a visible anchor, centred on the free area
// of the primary screen. Nothing on Wayland, whose compositors place
// windows themselves.
void centreOver(QWidget* window, const QWidget* anchor);

// The window a secondary window opening now belongs to: the active window
// when it is an ordinary visible window other than `window`, else the first
// visible top-level window named `fallbackName`; null without either.
QWidget* anchorFor(const QWidget* window, const char* fallbackName);

}  // namespace WindowPlacement

}  // namespace orvu
