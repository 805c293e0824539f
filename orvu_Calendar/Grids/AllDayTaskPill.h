#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuCore/EventHelpers/EventTilePalette.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

class UserDefaults;

// The capsule of one task among a day's all-day items: a check button, the
// title (one line, cut at the tail) and, for a placed task, its start time,
// which stays whole; tinted with the task list's colour (TaskListTint), at
// 55 % opacity when completed (not struck through). A press on the check
// runs `onToggle`; other presses are the opener's (TaskChipOpening, which
// the owner attaches, together with the chip's menu and picker).
class AllDayTaskPill : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        TaskChip chip;
        TimeDisplayMode timeMode = TimeDisplayMode::system;
        std::function<void()> onToggle;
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
    bool event(QEvent* event) override;

private:
    Inputs m_inputs;
    std::shared_ptr<UserDefaults> m_defaults;
    AppTheme m_theme;
    GregorianCalendar m_calendar;
};

}  // namespace orvu
