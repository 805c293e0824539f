/*
 * Keeps a very tall scrolled content in step with a small set of live week rows. The vertical
 * scroll bar's value is the one source of position: resizes, jumps and animation frames all write
 * it through setOffset(), and offsetChanged() derives the first row, the top row and the month
 * from it. From there layoutRows() creates, moves and drops row widgets, and the signals report
 * what changed. m_pending marks a move under way and decides which offsets and months are passed
 * on. Nothing is laid out until a first resize sets m_anchoredHeight, the height on which the row
 * size rests.
 */
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QVariantAnimation>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "orvu_Calendar/Grids/MonthOutlineView.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"

namespace orvu {

namespace {

constexpr double kOutlineWidth = 1.75;

// A row number from a finite position; 0 for anything else.
int rowFrom(double value) {
    // Converting a double outside the integer's range is undefined, so the value is made finite
    // and clamped before the cast; clampRow() then applies the grid's own limits.
    if (!std::isfinite(value)) return 0;
    return MonthWeekIndex::clampRow(static_cast<long long>(std::clamp(value, -1.0, 1.0e7)));
}

}  // namespace

ContinuousMonthGrid::ContinuousMonthGrid(MonthWeekIndex weeks, Date initialDate, std::shared_ptr<Clock> clock,
                                         FillRow fill, QWidget* parent)
    : QWidget(parent), m_weeks(std::move(weeks)), m_clock(std::move(clock)), m_fill(std::move(fill)) {
    setObjectName(QStringLiteral("continuousMonthGrid"));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("continuousMonthScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hidden bar still holds the range and value, which the rest of the class reads and writes
    // as the scroll position.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("continuousMonthContent"));
    m_scroll->setWidget(m_content);
    // A child of the content, not of the viewport, so it scrolls along with the rows.
    m_outline = new MonthOutlineView(m_content);

    const int week = m_weeks.week(CalendarDates::startOfMonth(m_weeks.calendar(), initialDate));
    m_topWeek = week;
    m_firstRow = week;
    m_headerMonth = m_weeks.month(week);
    // Assigned directly, without setPending(), so no time limit runs before the first layout,
    // which may come much later. viewportHeightChanged() replaces it with a timed one.
    m_pending = Pending{week, false};

    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(static_cast<int>(kAnimation.count()));
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    // The animation is never started; it only computes eased values. animationFrame() sets its
    // time, and each changed value arrives here as a new offset.
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setOffset(value.toDouble()); });
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { offsetChanged(); });
}

ContinuousMonthGrid::~ContinuousMonthGrid() {
    // Both timers call back into this object, so they must not outlive it.
    if (m_clock) {
        if (m_pendingTimer) m_clock->cancelTimer(*m_pendingTimer);
        if (m_animationTimer) m_clock->cancelTimer(*m_animationTimer);
    }
}

double ContinuousMonthGrid::rowHeight() const {
    // The floor of 1 keeps the height above zero before the first layout. A viewport of 600 gives
    // rows of 100.
    return std::max(m_anchoredHeight, 1.0) / kVisibleRows;
}

void ContinuousMonthGrid::setOutlineColor(const QColor& color) {
    // Before the first layout layoutRows() returns at once, and the stored colour is used when the
    // rows are first laid out.
    m_outlineColor = color;
    layoutRows();
}

void ContinuousMonthGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
    // No frame and no scroll bars: the viewport is the whole widget.
    const double height = std::max(1, this->height());
    // With the height unchanged the row size and offset stay valid, so only the widths are redone
    // and a running animation goes on.
    if (event->oldSize().width() != width() && std::abs(height - m_anchoredHeight) < 0.5) {
        m_content->resize(width(), m_content->height());
        layoutRows();
        return;
    }
    viewportHeightChanged(height);
}

void ContinuousMonthGrid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The constructor sets the starting row and month without emitting, so listeners learn them
    // here.
    Q_EMIT topWeekChanged(m_topWeek);
    Q_EMIT scrollMonthChanged(m_headerMonth);
}

void ContinuousMonthGrid::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Q_EMIT scrollMonthCleared();
}

void ContinuousMonthGrid::viewportHeightChanged(double height) {
    if (std::abs(height - m_anchoredHeight) < 0.5 && m_anchoredHeight > 0) return;
    // A running animation aims at an offset computed with the old row height.
    stopAnimation();
    m_anchoredHeight = height;
    const double h = rowHeight();
    const int contentHeight = static_cast<int>(std::ceil(MonthWeekIndex::kRowCount * h));
    m_content->resize(width(), contentHeight);
    // The scroll area learns the new size only once the content is shown.
    m_scroll->verticalScrollBar()->setRange(0, std::max(0, contentHeight - static_cast<int>(height)));
    // Makes offsetChanged() ignore offsets on other rows until the kept top row is reached again.
    // With row 100 on top, a height going from 600 to 900 turns rows of 100 into 150 and moves the
    // offset from 10000 to 15000.
    setPending(Pending{m_topWeek, false});
    m_firstRow = m_topWeek;
    layoutRows();
    setOffset(m_topWeek * h);
}

void ContinuousMonthGrid::setOffset(double y) {
    if (!std::isfinite(y)) return;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const int value = static_cast<int>(std::lround(std::clamp(y, 0.0, static_cast<double>(bar->maximum()))));
    // The bar emits nothing when its value stays the same, so the handler is called directly;
    // otherwise a move that needs no scrolling would never be examined.
    if (bar->value() == value) {
        offsetChanged();
        return;
    }
    bar->setValue(value);
}

void ContinuousMonthGrid::setPending(std::optional<Pending> pending) {
    // The old limit is cancelled first, or it would cut short the new request.
    if (m_clock && m_pendingTimer) m_clock->cancelTimer(*m_pendingTimer);
    m_pendingTimer.reset();
    m_pending = pending;
    if (!m_pending || !m_clock) return;
    m_pendingTimer = m_clock->startTimer(kPendingLimit, false, [this] {
        m_pendingTimer.reset();
        m_pending.reset();
    });
}

void ContinuousMonthGrid::offsetChanged() {
    const double H = std::max(1, height());
    // The position in rows, with a fraction. At height 600 an offset of 1240 is 12.4, giving first
    // 12 and top 12; 1250 is 12.5, giving first 12 but top 13.
    const double p = std::max(0, m_scroll->verticalScrollBar()->value()) / (std::max(H, 1.0) / kVisibleRows);
    const Metrics metrics{rowFrom(std::floor(p)), rowFrom(std::round(p)), H};
    if (m_lastMetrics == metrics) return;
    m_lastMetrics = metrics;

    // The widget already has its new height but the rows are still sized for the old one, so the
    // row numbers would be wrong; viewportHeightChanged() sets the offset again.
    if (std::abs(metrics.height - m_anchoredHeight) >= 0.5) return;
    if (m_pending && !m_pending->animated) {
        if (metrics.top != m_pending->week) return;
        setPending(std::nullopt);
    }
    if (metrics.first != m_firstRow) {
        m_firstRow = metrics.first;
        layoutRows();
    }
    if (metrics.top == m_topWeek) return;
    m_topWeek = metrics.top;
    Q_EMIT topWeekChanged(m_topWeek);
    // Cleared before the month check below, so the landing row may report its month while rows
    // passed on the way stay silent.
    if (m_pending && m_pending->week == metrics.top) setPending(std::nullopt);
    const Date month = m_weeks.month(metrics.top);
    if (month == m_headerMonth) return;
    m_headerMonth = month;
    // Both calls are needed: layoutRows() fills only new or moved rows, so the kept ones get the
    // new month from refreshRows(), while layoutRows() redraws the outline around it.
    refreshRows();
    layoutRows();
    if (!m_pending) Q_EMIT scrollMonthChanged(month);
}

void ContinuousMonthGrid::scrollToDate(Date date) {
    scrollToWeek(m_weeks.week(CalendarDates::startOfMonth(m_weeks.calendar(), date)));
}

void ContinuousMonthGrid::scrollToWeek(int week) {
    if (!(m_anchoredHeight > 0)) return;
    // Stops where six rows still fill the viewport: a request for row 6799 goes to 6794, and the
    // month reported is that of 6794.
    const int target = std::clamp(week, 0, kLastTopRow);
    // Announced before anything moves, so a header can show the target month at once.
    Q_EMIT scrollMonthChanged(m_weeks.month(target));
    const int distance = std::abs(target - m_topWeek);
    // From row 100, row 108 is animated and row 109 is a jump.
    setPending(Pending{target, distance <= kAnimatedRows});
    const double y = target * rowHeight();
    // Must also come before a jump, or the old animation's next frame would pull the offset back.
    stopAnimation();
    if (distance > kAnimatedRows || !m_clock || ReduceMotionSetting::desktop().isReduceMotionOn()) {
        setOffset(y);
        return;
    }
    m_animation->setStartValue(static_cast<double>(m_scroll->verticalScrollBar()->value()));
    m_animation->setEndValue(y);
    m_animationStart = m_clock->monotonicNow();
    m_animationTimer = m_clock->startTimer(kFrame, true, [this] { animationFrame(); });
}

void ContinuousMonthGrid::animationFrame() {
    // Progress follows the clock, not the number of frames, so late frames skip ahead and do not
    // lengthen the move. From 1000 to 1800, the easing gives 1100 at 75 ms and 1400 at 150 ms.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_clock->monotonicNow() - m_animationStart);
    const bool done = elapsed >= kAnimation;
    m_animation->setCurrentTime(static_cast<int>(std::min(elapsed, kAnimation).count()));
    if (done) {
        // Sets the end value explicitly, since the animation signals only when its value changes.
        setOffset(m_animation->endValue().toDouble());
        stopAnimation();
    }
}

void ContinuousMonthGrid::stopAnimation() {
    if (m_clock && m_animationTimer) m_clock->cancelTimer(*m_animationTimer);
    m_animationTimer.reset();
}

void ContinuousMonthGrid::layoutRows() {
    if (!(m_anchoredHeight > 0)) return;
    const double h = rowHeight();
    // Two spare rows above and below the view: first row 10 keeps rows 8 to 18, while first row 0
    // keeps only 0 to 8.
    const int lo = std::max(m_firstRow - 2, 0);
    const int hi = std::min(m_firstRow + kVisibleRows + 2, MonthWeekIndex::kLastRow);
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it.key() < lo || it.key() > hi) {
            // deleteLater() waits for the event loop, so hiding takes the row off the screen now.
            it.value()->hide();
            it.value()->deleteLater();
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }
    const double width = m_content->width();
    for (int week = lo; week <= hi; ++week) {
        // Both edges are rounded from the exact position, so neighbours share an edge and errors
        // do not add up. At height 500 the first rows span 0 to 83, 83 to 167 and 167 to 250.
        const int top = static_cast<int>(std::lround(week * h));
        const int bottom = static_cast<int>(std::lround((week + 1) * h));
        MonthWeekRowView* row = m_rows.value(week);
        const bool created = !row;
        if (created) {
            row = new MonthWeekRowView(m_content);
            m_rows.insert(week, row);
        }
        const QRect geometry(0, top, static_cast<int>(width), bottom - top);
        // A kept row that has not moved is not filled again, so changed data needs refreshRows().
        if (created || row->geometry() != geometry) {
            row->setGeometry(geometry);
            if (m_fill) m_fill(*row, RowRequest{week, m_weeks.days(week), m_headerMonth, h, width});
        }
        if (created) row->show();
    }
    const int outlineTop = static_cast<int>(std::lround(lo * h));
    m_outline->setGeometry(0, outlineTop, static_cast<int>(width),
                           static_cast<int>(std::lround((hi + 1) * h)) - outlineTop);
    m_outline->setShape(
        MonthOutlineView::Shape{m_weeks.span(m_headerMonth), h, lo, kOutlineWidth, m_outlineColor});
    // A newly created row is stacked above its older siblings and would otherwise cover the
    // outline.
    m_outline->raise();
}

void ContinuousMonthGrid::refreshRows() {
    const double h = rowHeight();
    // Walks m_rows itself, so the fill callback must not scroll or resize the grid, which could
    // add or remove rows during the loop.
    for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it)
        if (m_fill)
            m_fill(*it.value(), RowRequest{it.key(), m_weeks.days(it.key()), m_headerMonth, h,
                                           static_cast<double>(m_content->width())});
}

}  // namespace orvu
