#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Sidebars/Kit/MiniCalendarModel.h"

namespace orvu {

// A compact month calendar for picking a day, painted in one widget: the
// month and year between previous- and next-month chevrons, the weekday
// letters, six weeks of day numbers and, optionally, week numbers on the
// left. Today and the selected day are marked by filled circles (today's
// in red under the system theme, else the accent; the selected day's in the
// selection colour). A click on a day selects its start and, for a day of
// another month, pages there; the chevrons page without moving the
// selection. For assistive technology each of the 42 days is a child named
// by its full date whose value is "Selected" while selected, followed by
// the two chevrons. Its height is s(224) of the theme's text scale; it takes
// the width it is given. Main thread only.
//
//   auto* mini = new MiniCalendarView(GregorianCalendar::current(), clock->now());
//   mini->setSelectedDate(day);
//   connect(mini, &MiniCalendarView::daySelected, this, &Sheet::pick);
class MiniCalendarView : public QWidget {
    Q_OBJECT
public:
    MiniCalendarView(GregorianCalendar calendar, Date now, QWidget* parent = nullptr);

    // The host's selected date; a date in another month pages there.
    void setSelectedDate(Date date);
    Date selectedDate() const { return m_selectedDate; }
    // Shown anew: the displayed month becomes the selected date's.
    void appear();
    void setNow(Date now);
    // The stored "weekStartDay" and "showWeekNumbers" preferences.
    void setWeekStartDay(qint64 storedWeekStartDay);
    void setShowWeekNumbers(bool show);
    void setTheme(const AppTheme& theme);

    // Clicks, as the pointer and assistive technology make them.
    void selectDay(int index);
    void moveMonth(int months);

    const MiniCalendarModel& model() const { return m_model; }
    MiniCalendarGeometry layoutGeometry() const;
    QRectF cellFrame(int index) const { return layoutGeometry().cellFrame(index); }
    // The text and the day's accessible name and value.
    QString accessibleDayName(int index) const;
    QString accessibleDayValue(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The start of the clicked day.
    void daySelected(Date day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PaintKey {
        int renderCount = -1;
        QSize size;
        double pixelRatio = 0;
        bool showWeekNumbers = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        AppTheme theme;
        bool operator==(const PaintKey&) const = default;
    };

    void refresh();
    void paintMonth(QPainter& painter) const;
    QColor dayNumberColor(const MiniCalendarModel::Day& day) const;

    MiniCalendarModel m_model;
    Date m_selectedDate;
    Date m_now;
    int m_firstWeekday;
    bool m_showWeekNumbers = true;
    AppTheme m_theme = AppTheme::fallback();
    QPixmap m_painted;  // the last paint, reused while its key holds
    PaintKey m_paintedKey;
};

}  // namespace orvu
