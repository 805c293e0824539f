#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

#include "OrvuCore/EventHelpers/EventTilePalette.h"
#include "OrvuUI/Theme/AppTheme.h"

class QMenu;

namespace orvu {

// One event of a month day's more-events list (MonthMoreList). An all-day
// event is a capsule: its leading symbol, its title and its badge; a timed
// one an accent bar, the leading control, the title, the badge and, at the
// row's end, its time. The leading control of a focus block serving a task
// is that task's completion toggle ("circle", "checkmark.circle.fill" once
// done), whose help says what a click does; other rows show the event's
// symbol (an unanswered invitation, travel, out of office, the title's own
// symbol), if any. The badge marks a video call, else a series.
//
// A focus block serving a task acts as that task: a click on the toggle
// runs `toggle`, a click elsewhere `open`, a context click `menu` (the
// focus-task menu); any other row opens its event on a click and shows its
// event menu on a context click. The where-drawn accessors give what the
// row draws at its current size, for hit testing and for tests that look at
// the row without pixels. Main thread only.
class MonthMoreEventRow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString leadingSymbol READ leadingSymbol CONSTANT)
    Q_PROPERTY(QString badgeSymbol READ badgeSymbol CONSTANT)
    Q_PROPERTY(QRectF leadingRect READ leadingRect)
    Q_PROPERTY(QRectF titleRect READ titleRect)
    Q_PROPERTY(QRectF timeRect READ timeRect)

public:
    static constexpr double kPadding = 3;           // each side of a timed row
    static constexpr double kSpacing = 4;           // between the parts
    static constexpr double kTimePlaceholder = 31;  // a timed row without a time
    static constexpr double kToggleSize = 10.5;
    static constexpr double kGlyphSize = 9;
    static constexpr double kAllDayBadgeSize = 8;

    struct Look {
        QString title;
        QString time;  // empty: none shown
        EventTilePalette palette;
        bool isAllDay = false;
        bool struck = false;
        // The capsule's outline: the tile outline style (dashed or not) for
        // a pending or free event or a dashed palette, else a thin solid line.
        bool outlined = false;
        bool dashed = false;
        double opacity = 1;
        // The leading symbol and its colour (none: empty).
        QString leadingSymbol;
        QColor leadingColor;
        QString badgeSymbol;
        QColor badgeColor;
        // A focus block serving a task: whether the task is done.
        std::optional<bool> focusDone;
        QColor titleColor;
        QColor timeColor;
    };
    struct Actions {
        std::function<void(QWidget* row)> open;
        std::function<void()> toggle;
        std::function<QMenu*(QWidget* row)> menu;
    };

    MonthMoreEventRow(Look look, const AppTheme& theme, Actions actions, QWidget* parent = nullptr);

    const Look& look() const { return m_look; }
    QString leadingSymbol() const { return m_look.leadingSymbol; }
    QString badgeSymbol() const { return m_look.badgeSymbol; }
    // Where the leading symbol, the title, the badge and the time are drawn
    // (empty when not drawn).
    QRectF leadingRect() const { return layout().leading; }
    QRectF titleRect() const { return layout().title; }
    QRectF badgeRect() const { return layout().badge; }
    QRectF timeRect() const { return layout().time; }
    // The help over the focus toggle: "Mark as not done" or "Mark completed";
    // none elsewhere.
    std::optional<QString> helpAt(QPointF position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Layout {
        QRectF bar, leading, title, badge, time, capsule;
    };
    Layout layout() const;
    QFont titleFont() const;
    QFont timeFont() const;
    bool onToggle(QPointF position) const;

    Look m_look;
    AppTheme m_theme;
    Actions m_actions;
};

}  // namespace orvu
