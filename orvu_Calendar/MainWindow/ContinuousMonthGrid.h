#pragma once

#include <QtCore/QHash>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Grids/MonthWeekIndex.h"

class QScrollArea;
class QVariantAnimation;

namespace orvu {

class MonthOutlineView;
class MonthWeekRowView;

// The month mode's endless strip of week rows from the week of 1 January
// 1970 (MonthWeekIndex): a scroll area over a content of 6,800 rows, six of
// them filling the viewport, of which only the rows first - 2 ... first + 8
// exist (at most eleven), kept by row number so a row keeps its widget
// while it stays in that window. Over the rows lies the outline of the month
// of the top row.
//
// The grid reports the row at the top (offset rounded to the nearest row)
// and the month in view. scrollToWeek() brings a row to the top: up to
// eight rows away it animates for 0.3 s on the clock, farther it jumps;
// months passed while animating are not reported, a landing jump ignores
// intermediate offsets, and either ends at the target or 0.5 s later. A
// resize keeps the top row. A request before the first layout is dropped.
//
// Main thread only.
class ContinuousMonthGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kVisibleRows = 6;
    static constexpr int kLastTopRow = MonthWeekIndex::kLastRow - kVisibleRows + 1;  // 6794
    static constexpr int kAnimatedRows = 8;
    static constexpr std::chrono::milliseconds kAnimation{300};
    static constexpr std::chrono::milliseconds kPendingLimit{500};
    static constexpr std::chrono::milliseconds kFrame{16};

    struct RowRequest {
        int week = 0;
        std::array<Date, 7> days;
        Date headerMonth;
        double rowHeight = 0;
        double width = 0;
    };
    // Fills a row (new or kept) with the content of its week.
    using FillRow = std::function<void(MonthWeekRowView& row, const RowRequest& request)>;

    ContinuousMonthGrid(MonthWeekIndex weeks, Date initialDate, std::shared_ptr<Clock> clock, FillRow fill,
                        QWidget* parent = nullptr);
    ~ContinuousMonthGrid() override;

    const MonthWeekIndex& weeks() const { return m_weeks; }
    int topWeek() const { return m_topWeek; }
    int firstRow() const { return m_firstRow; }
    Date headerMonth() const { return m_headerMonth; }
    double rowHeight() const;
    bool isAnimating() const { return m_animationTimer.has_value(); }
    bool hasPending() const { return m_pending.has_value(); }

    // Brings the first week of `date`'s month to the top.
    void scrollToDate(Date date);
    void scrollToWeek(int week);
    // Fills every live row again (new data, a new month in view).
    void refreshRows();

    QScrollArea* scrollArea() const { return m_scroll; }
    MonthOutlineView* outline() const { return m_outline; }
    // The live rows by week number.
    const QHash<int, MonthWeekRowView*>& rows() const { return m_rows; }
    void setOutlineColor(const QColor& color);

Q_SIGNALS:
    void topWeekChanged(int week);
    // The first day of the month in view; reported again when the grid is shown.
    void scrollMonthChanged(Date month);
    // The grid was hidden: no month is in view.
    void scrollMonthCleared();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Pending {
        int week = 0;
        bool animated = false;
    };

    void viewportHeightChanged(double height);
    void offsetChanged();
    void setPending(std::optional<Pending> pending);
    void layoutRows();
    void setOffset(double y);
    void stopAnimation();
    void animationFrame();

    MonthWeekIndex m_weeks;
    std::shared_ptr<Clock> m_clock;
    FillRow m_fill;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    MonthOutlineView* m_outline = nullptr;
    QColor m_outlineColor;
    QHash<int, MonthWeekRowView*> m_rows;
    int m_topWeek = 0;
    int m_firstRow = 0;
    Date m_headerMonth;
    double m_anchoredHeight = 0;
    std::optional<Pending> m_pending;
    std::optional<Clock::TimerId> m_pendingTimer;
    struct Metrics {
        int first = 0;
        int top = 0;
        double height = 0;
        bool operator==(const Metrics&) const = default;
    };
    std::optional<Metrics> m_lastMetrics;
    QVariantAnimation* m_animation = nullptr;
    std::optional<Clock::TimerId> m_animationTimer;
    Clock::Duration m_animationStart{};
    bool m_settingOffset = false;
};

}  // namespace orvu
