#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

#include "orvu_Calendar/Grids/MonthWeekIndex.h"

namespace orvu {

// The stroked outline of the month in view, drawn over the month grid's
// rows. Decoration only: transparent to the mouse. Main thread only.
class MonthOutlineView : public QWidget {
    Q_OBJECT

public:
    struct Shape {
        MonthSpan span;
        double rowHeight = 0;
        int rowOffset = 0;  // the week drawn at the top of the view
        double lineWidth = 1.75;
        QColor color;
        bool operator==(const Shape&) const = default;
    };

    explicit MonthOutlineView(QWidget* parent = nullptr);

    // Repaints only when the shape changes.
    void setShape(std::optional<Shape> shape);
    const std::optional<Shape>& shape() const { return m_shape; }
    int repaintRequests() const { return m_repaintRequests; }
    // The polygon as drawn: the span's outline, x kept inside the view by half the line width.
    QList<QPointF> drawnPoints() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Shape> m_shape;
    int m_repaintRequests = 0;
};

}  // namespace orvu
