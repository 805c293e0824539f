#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>
#include <vector>

#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"

namespace orvu {

class MenuBarFlatButton;
class MenuBarProgressBar;

// The tray panel's focus-timer row, built for one state of the timer (a new
// state means a new row): "Focus" or "Break", the time left, the controls
// and, once the phase has begun, the progress bar, on a faint card. Ready to
// focus: the four mode buttons and play; ready for a break: play; started:
// skip, play or pause, reset. 40 px high while idle, 49 px otherwise. Its
// buttons act without closing the panel; clicks elsewhere on it do nothing.
// Between states only update() moves the time and the progress, and only
// what differs is redrawn. Main thread only.
class MenuBarFocusView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIdleHeight = 40;
    static constexpr int kStartedHeight = 49;

    struct Strings {
        QString focus;
        QString breakTitle;
        QString timeRemaining;
        QString skip;
        QString reset;
        QString pause;
        QString start;
        QString progress;
        QString selected;
        std::function<QString(const QString& modeName)> modeLabel;
    };

    struct Actions {
        std::function<void()> onToggle;
        std::function<void()> onSkip;
        std::function<void()> onReset;
        std::function<void(PomodoroMode)> onSelectMode;
    };

    MenuBarFocusView(bool isIdle, bool isRunning, bool isBreak, PomodoroMode mode, const QString& time,
                     const Strings& strings, const Actions& actions, double progress,
                     QWidget* parent = nullptr);

    // Sets the time and the progress where they differ; returns whether
    // anything changed.
    bool update(const QString& time, double progress);

    QString title() const;
    QString time() const;
    MenuBarProgressBar* progressBar() const { return m_progressBar; }
    // The controls of the top row, in order (mode buttons, then skip, play or
    // pause, reset as the state has them).
    const std::vector<MenuBarFlatButton*>& buttons() const { return m_buttons; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Label;
    Label* m_title = nullptr;
    Label* m_time = nullptr;
    MenuBarProgressBar* m_progressBar = nullptr;
    std::vector<MenuBarFlatButton*> m_buttons;
};

}  // namespace orvu
