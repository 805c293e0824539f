#pragma once

#include <QtCore/QObject>

namespace orvu {

// The desktop's "reduce motion" accessibility choice, as the application
// reads it. Decorations that loop or move ask it on every frame and show their
// still form while it is on; views that start a motion (a move, a fade, a
// scroll) ask it when they start one. `reduceMotionChanged` tells them of a
// change, so a decoration that stood still starts again. Implementations are
// read, and emit, on the main thread.
class ReduceMotionSetting : public QObject {
    Q_OBJECT

public:
    virtual bool isReduceMotionOn() const = 0;

    // A setting that is always off: the default where the desktop reports none.
    static const ReduceMotionSetting& off();
    // The desktop's setting as the application follows it, for every view
    // that is not handed one: what setDesktop() installed, else off(). Views
    // made before the application installs it keep off().
    static const ReduceMotionSetting& desktop();
    // Installs `setting` (null: none) for desktop(); it must outlive every
    // view made while it is installed. Main thread only.
    static void setDesktop(const ReduceMotionSetting* setting);

Q_SIGNALS:
    void reduceMotionChanged(bool on);
};

// A setting held in memory; the application feeds it from the desktop.
class StoredReduceMotionSetting final : public ReduceMotionSetting {
    Q_OBJECT

public:
    explicit StoredReduceMotionSetting(bool on = false) : m_on(on) {}
    bool isReduceMotionOn() const override { return m_on; }
    // Emits reduceMotionChanged when `on` differs from the held answer.
    void setReduceMotionOn(bool on);

private:
    bool m_on = false;
};

}  // namespace orvu
