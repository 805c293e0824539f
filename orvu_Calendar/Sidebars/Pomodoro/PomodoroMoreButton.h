#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMenu>
#include <functional>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroActions.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreMenuEntries.h"

namespace orvu {

// The small borderless "more" button of the timer panel: a 22 x 22 ellipsis
// in the secondary text colour, accessible as "More". A click builds the
// menu from the panel model it was last given (PomodoroMoreMenuEntries) and
// pops it up under the button; a chosen entry runs the actions of the model
// the menu was built from, with the argument it had then, so a model handed
// in while the menu is open changes nothing in it. A click before the first
// model does nothing. Main thread only.
class PomodoroMoreButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 22;

    explicit PomodoroMoreButton(const AppTheme& theme, QWidget* parent = nullptr);

    // Stores what the next click builds from; builds nothing.
    void setModel(const PomodoroWidgetModel& model);
    void setIncludesExtend(bool includesExtend);
    void setTheme(const AppTheme& theme);
    bool includesExtend() const { return m_includesExtend; }

    // The menu of the current model, owned by `parent` and deleted when
    // closed; nullptr before the first model.
    QMenu* makeMenu(QWidget* parent);
    // The menu the last click opened while it is still open, else nullptr.
    QMenu* openMenu() const { return m_openMenu.data(); }

    QSize sizeHint() const override { return {kSide, kSide}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showMenu();

    AppTheme m_theme;
    std::optional<PomodoroMoreMenuFacts> m_facts;
    PomodoroActions m_actions;
    bool m_includesExtend = false;
    QPointer<QMenu> m_openMenu;
};

}  // namespace orvu
