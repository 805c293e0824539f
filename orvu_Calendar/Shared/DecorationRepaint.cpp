/*
 * Reports a decorative repaint to InteractionMarks in window coordinates, then asks the widget to
 * update the same area.
 */
#include "orvu_Calendar/Shared/DecorationRepaint.h"

#include <QtWidgets/QWidget>

#include "orvu_Calendar/Services/InteractionMarks.h"

namespace orvu {
namespace {

// A widget's paint, placed in its window's coordinates.
std::optional<InteractionMarks::PaintPlace> placeWidgetPaint(QObject* painted, const QRegion& area) {
    if (!painted->isWidgetType()) return std::nullopt;
    auto* widget = static_cast<QWidget*>(painted);
    QWidget* window = widget->window();
    return InteractionMarks::PaintPlace{window, area.translated(widget->mapTo(window, QPoint()))};
}

}  // namespace

void repaintDecoration(QWidget* widget, const QRect& area) {
    // Runs once, at the first call, so placeWidgetPaint is registered before the first decoration
    // is noted.
    static const bool placing = [] {
        InteractionMarks::setPaintPlacement(placeWidgetPaint);
        return true;
    }();
    Q_UNUSED(placing);
    // Clipped to the widget; an area wholly outside it is neither noted nor painted.
    const QRect shown = area & widget->rect();
    if (shown.isEmpty()) return;
    QWidget* window = widget->window();
    // Noted before update(), so the mark exists by the time the paint arrives.
    InteractionMarks::noteDecorationRepaint(window,
                                            QRegion(shown.translated(widget->mapTo(window, QPoint()))));
    widget->update(shown);
}

}  // namespace orvu
