#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuCore/EventHelpers/EventTilePalette.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

class QMenu;

namespace orvu {

class UserDefaults;

// The capsule of one task among a day's all-day items: a check button, the
// title (one line, cut at the tail) and, for a placed task, its start time,
// which stays whole; tinted with the task list's colour (TaskListTint), at
// 55 % opacity when completed (not struck through). A press on the check
// runs `onToggle`; a left press elsewhere runs `onOpen` when given (the
// lists of a day's further items open the task's card so), else it is the
// owner's opener's (TaskChipOpening); a context click shows `menu`'s menu.
class AllDayTaskPill : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        TaskChip chip;
        TimeDisplayMode timeMode = TimeDisplayMode::system;
        std::function<void()> onToggle;
        // A left press beside the check; it gets this pill.
        std::function<void(QWidget* pill)> onOpen;
        // The task's menu, parented to this pill (null: none); the pill
        // deletes it once closed.
        std::function<QMenu*(QWidget* pill)> menu;
    };

    AllDayTaskPill(Inputs inputs, std::shared_ptr<UserDefaults> defaults, const AppTheme& theme,
                   GregorianCalendar calendar = GregorianCalendar::current(), QWidget* parent = nullptr);

    const TaskChip& chip() const { return m_inputs.chip; }
    // The colours of this showing, resolved from the defaults at each call.
    EventTilePalette palette() const;
    // The start time shown, empty without a placement.
    QString timeText() const;
    QRectF checkRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    Inputs m_inputs;
    std::shared_ptr<UserDefaults> m_defaults;
    AppTheme m_theme;
    GregorianCalendar m_calendar;
};

}  // namespace orvu
