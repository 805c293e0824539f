#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <functional>
#include <optional>

#include "orvu_Calendar/MenuBar/Panel/MenuBarRowView.h"

namespace orvu {

class MenuBarAllDayPill;
class MenuBarJoinPill;

// One event of the tray panel, 24 px high: a small bar, the time column (the
// start time, or the all-day badge), "·", the title, then "·" and the
// location when there is one, and the join pill at the trailing edge. Titles
// and locations are plain text. When the row is too narrow the location
// shrinks first, down to 28 px (or its whole width when smaller), then the
// title; both end in "…"; the time column keeps its width. Highlighted, the
// texts and the bar turn to the selected-text colour. Its accessible name
// and tooltip are `accessibilityText`. The bar is the event's calendar's
// colour (setBarColor; blue until set), highlighted or not, as the all-day
// badge and the join pill keep theirs. Main thread only.
class MenuBarEventRowView : public MenuBarRowView {
    Q_OBJECT
public:
    static constexpr int kHeight = 24;

    struct Join {
        QColor color;
        QString title;
        QString accessibilityLabel;
        std::function<void()> handler;
    };

    // Where each part goes in a row of `width`; the location's and second
    // dot's rectangles are empty without a location, the pill's without one.
    struct Layout {
        QRectF bar;
        QRectF time;
        QRectF dot;
        QRectF title;
        QRectF secondDot;
        QRectF location;
        QRectF pill;
    };
    static Layout layout(double width, double timeWidth, double titleWidth,
                         std::optional<double> locationWidth, std::optional<QSizeF> pillSize);

    MenuBarEventRowView(const QString& time, bool isAllDay, const QString& title,
                        const std::optional<QString>& location, double timeWidth, std::optional<Join> join,
                        const QString& accessibilityText, QWidget* parent = nullptr);

    void setBarColor(const QColor& color);
    const QColor& barColor() const { return m_barColor; }

    bool hasLocation() const { return m_hasLocation; }
    bool isAllDay() const { return m_allDayPill != nullptr; }
    MenuBarJoinPill* joinPill() const { return m_joinPill; }
    MenuBarAllDayPill* allDayPill() const { return m_allDayPill; }
    // The parts' rectangles at the row's current width.
    Layout currentLayout() const;
    // The texts as drawn at the current width (cut with "…" where needed).
    QString shownTitle() const;
    QString shownLocation() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void highlightDidChange() override;

private:
    QString m_time;
    QString m_title;
    QString m_location;
    bool m_hasLocation;
    double m_timeWidth;
    QColor m_barColor{0x42, 0x85, 0xF4};
    MenuBarAllDayPill* m_allDayPill = nullptr;
    MenuBarJoinPill* m_joinPill = nullptr;
};

}  // namespace orvu
