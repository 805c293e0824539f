#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <memory>

namespace orvu {

class GridPainter;
class GridStyle;

// The weekday names above the month grid, painted from a header scene with
// the rows' style and painter, over a 1-point rule. Decoration only: it is
// transparent to the mouse. Main thread only.
class MonthWeekdayHeaderView : public QWidget {
    Q_OBJECT

public:
    explicit MonthWeekdayHeaderView(QWidget* parent = nullptr);

    // Repaints unless the names are equal and the style is the very same object.
    void updateHeader(QStringList symbols, std::shared_ptr<const GridStyle> style,
                      std::shared_ptr<GridPainter> painter);
    const QStringList& symbols() const { return m_symbols; }
    int repaintRequests() const { return m_repaintRequests; }
    // The scene's height plus the rule.
    static double preferredHeight(const GridStyle& style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_symbols;
    std::shared_ptr<const GridStyle> m_style;
    std::shared_ptr<GridPainter> m_painter;
    int m_repaintRequests = 0;
};

}  // namespace orvu
