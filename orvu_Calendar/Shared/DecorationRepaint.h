#pragma once

#include <QtCore/QRect>

class QWidget;

namespace orvu {

// Repaints `area` of `widget` (its coordinates) for a decorative animation:
// a tint or highlight drawn over content that is already on screen. The
// interaction marks (Services/InteractionMarks.h) leave out the frames that
// paint nothing but such areas, so a wait ends at the last frame that showed
// something new to read. Main thread only.
void repaintDecoration(QWidget* widget, const QRect& area);

}  // namespace orvu
