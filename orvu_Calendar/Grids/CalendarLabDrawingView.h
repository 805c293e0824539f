#pragma once

#include <QtCore/QHash>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <memory>

#include "orvu_Calendar/ViewData/CalendarLabWeekContent.h"

namespace orvu {

// One of the two painted strips of the experimental week renderer: the
// header (weekday and date, the first working location, up to four all-day
// items and an overflow count per day) or the 24-hour grid with simplified
// timed tiles, of which at most ten columns per overlap group are drawn. It
// only paints; the canvas hands it its content. The grid alone takes focus
// (a press gives it) and scrolls its scroll area with Page Up, Page Down and
// the arrow keys.
//
// Main thread only.
class CalendarLabDrawingView : public QWidget {
    Q_OBJECT

public:
    enum class Role { header, grid };

    struct HeaderMetrics {
        double height = 82;
        double allDayHeight = 0;
        bool operator==(const HeaderMetrics&) const = default;
    };

    static constexpr double kTimeWidth = 52;
    // Overlap groups are cut to this many columns; later columns are not drawn.
    static constexpr std::int64_t kMaxColumns = 10;
    static constexpr int kArrowStep = 60;

    explicit CalendarLabDrawingView(Role role, QWidget* parent = nullptr);

    Role role() const { return m_role; }
    void setContent(std::shared_ptr<const CalendarLabWeekContent> content, QHash<QString, QColor> colors);
    const CalendarLabWeekContent* content() const { return m_content.get(); }
    void setHourHeight(double hourHeight) { m_hourHeight = hourHeight; }
    double hourHeight() const { return m_hourHeight; }

    // The header's height and its all-day area's (82 and 0 without content).
    HeaderMetrics headerMetrics() const;
    // The width of one day column (at least 1) at the view's width.
    double columnWidth() const;
    // Where `item` of `day` is drawn in the grid, its column starting at `columnX`.
    QRectF timedFrame(const TimedEventLayoutItem<CalendarRenderEvent>& item,
                      const CalendarLabWeekContent::Day& day, double columnX) const;
    // The timed items the grid draws, with their frames, day by day.
    std::vector<std::pair<const CalendarRenderEvent*, QRectF>> drawnTimedItems() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintHeader(QPainter& painter, const CalendarLabWeekContent::Day& day, double x, double width,
                     bool anyLocation) const;
    void paintTile(QPainter& painter, const CalendarRenderEvent& event, const QRectF& rect) const;
    void paintText(QPainter& painter, const QString& text, const QRectF& rect, double size) const;

    Role m_role;
    std::shared_ptr<const CalendarLabWeekContent> m_content;
    QHash<QString, QColor> m_colors;
    double m_hourHeight = 60;
};

}  // namespace orvu
