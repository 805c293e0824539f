#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <optional>

class QPainter;

namespace orvu {

// A tile's title line that carries the start time at its end when there is
// room: the start text shows whenever 48 points of title, a 4-point gap and
// the whole start text fit the line; otherwise the title takes the line
// alone. The title is never cut below 48 points to make room for the start.
// The caller draws the title in the rectangle the layout gives it.
class TileTitleWithStart {
public:
    static constexpr double kSpacing = 4;

    struct Layout {
        QRectF title;
        std::optional<QRectF> start;  // absent when the start text does not fit
    };

    TileTitleWithStart(QString start, QFont font, QColor color)
        : m_start(std::move(start)), m_font(std::move(font)), m_color(color) {}

    // Whether a start text of `startWidth` fits a line `lineWidth` wide.
    static bool showsStart(double lineWidth, double startWidth);

    Layout layout(const QRectF& line) const;
    // Draws the start text where `layout` placed it (nothing when absent).
    void paintStart(QPainter& painter, const Layout& layout) const;

private:
    QString m_start;
    QFont m_font;
    QColor m_color;
};

}  // namespace orvu
