#pragma once

#include <QtCore/QObject>

class QApplication;
class QWidget;

namespace orvu {

// The wheel over a scrolled form scrolls the form. A control whose value
// the wheel would step (a drop-down, a spin box, a date or time field, a
// slider) that lies inside a scroll area lets the wheel pass, as a widget
// that takes no wheel does: it goes on to the scroll area, and the value
// changes only by the user's choice (a click, a pick from the list, the
// keys). Such a control takes the keyboard focus by a click or Tab, never
// by the wheel. A control outside any scroll area keeps its wheel; a scroll
// bar is no such control.
//
//   ScrolledFormWheel wheel(app);  // every window of the program, while `wheel` lives
//
// Main thread only.
class ScrolledFormWheel : public QObject {
    Q_OBJECT
public:
    explicit ScrolledFormWheel(QApplication& application);
    ~ScrolledFormWheel() override;

    // The control that `widget` is or lies in whose value a wheel over
    // `widget` would step, when that control lies inside a scroll area of
    // its window; null otherwise.
    static QWidget* scrolledControl(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvu
