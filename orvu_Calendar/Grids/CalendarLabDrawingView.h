#pragma once

#include <QtCore/QHash>
#include <QtCore/QRectF>
#include <QtGui/QAccessible>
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
// To assistive technology the strip is a group whose children are the drawn
// items in view (the header's first four all-day items of each day, the
// grid's timed items of the first ten columns): static text "title, start"
// at the item's rectangle on the screen. Location labels and the overflow
// count are not among them.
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

    // One drawn item as assistive technology gets it.
    struct AccessibleItem {
        QString key;    // stable while the content stays
        QString label;  // "title, start"
        QRectF rect;    // in the view
    };

    explicit CalendarLabDrawingView(Role role, QWidget* parent = nullptr);
    ~CalendarLabDrawingView() override;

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
    // Where the header draws each day's first four all-day items, day by day.
    std::vector<std::pair<const CalendarRenderEvent*, QRectF>> drawnAllDayItems() const;
    // The drawn items that meet the visible part of the view, in drawing order.
    std::vector<AccessibleItem> accessibleItems() const;
    // The accessibility interface of the item `key` (made on first use and
    // kept until the content changes); 0 for none.
    QAccessible::Id accessibleID(const QString& key) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The day's label, its first location and its overflow count (the tiles are drawnAllDayItems()).
    void paintHeader(QPainter& painter, const CalendarLabWeekContent::Day& day, double x, double width) const;
    void paintTile(QPainter& painter, const CalendarRenderEvent& event, const QRectF& rect) const;
    void paintText(QPainter& painter, const QString& text, const QRectF& rect, double size) const;

    void forgetAccessibleItems();

    Role m_role;
    std::shared_ptr<const CalendarLabWeekContent> m_content;
    mutable QHash<QString, QAccessible::Id> m_accessibleIDs;
    QHash<QString, QColor> m_colors;
    double m_hourHeight = 60;
};

}  // namespace orvu
