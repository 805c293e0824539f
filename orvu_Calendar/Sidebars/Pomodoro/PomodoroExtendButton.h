#pragma once

#include <functional>
#include <optional>

#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"

namespace orvu {

struct PomodoroWidgetModel;

// The timer's extend button for a fixed number of minutes ("goforward.15"
// for 15, else "goforward.5"): "+N min", spoken "Add N minutes". When an
// extension would run the focus block into another event, the button shows
// and speaks that conflict text instead and is disabled, its tooltip saying
// why. Tinted in the primary text colour of the theme it is made with (a new
// theme means a new button). A click runs the `extend` action of the last
// model with `minutes()`. Main thread only.
class PomodoroExtendButton : public SidebarActionButton {
    Q_OBJECT
public:
    PomodoroExtendButton(int minutes, const AppTheme& theme, QWidget* parent = nullptr);

    int minutes() const { return m_minutes; }
    // The model's conflict text and its extend action.
    void setModel(const PomodoroWidgetModel& model);
    // The already translated conflict text, or none.
    void setConflictText(const std::optional<QString>& conflict);
    bool hasConflict() const { return m_conflict.has_value(); }

    static QString symbolFor(int minutes);
    static QString title(int minutes);
    static QString spokenTitle(int minutes);

private:
    int m_minutes;
    std::optional<QString> m_conflict;
    std::function<void(int)> m_extend;
};

}  // namespace orvu
