#pragma once

// Turns a drag on a widget into at most one of four directional callbacks.
// The decision is a pure function of the drag's translation (swipeDirection)
// so it tests without events; SwipeGestureFilter is the event filter that
// measures drags on a widget and hands their end to the decision.
//
// GUI thread only: the callbacks run synchronously inside the mouse release.

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <functional>

class QWidget;

namespace orvu {

enum class SwipeDirection { None, Up, Left, Right, Down };

// The direction of a finished drag, x growing rightwards and y downwards:
// None when its larger component exceeds maximumDistance (an equal one is
// accepted); vertical only when |dy| > |dx|, so an exact diagonal is
// horizontal; a zero movement is Right.
SwipeDirection swipeDirection(QPointF translation, double maximumDistance);

struct SwipeGestureViewModifier {
    // Carried for callers; a slow drag is decided like a fast one.
    double maximumTimeSeconds = 1.0;
    // How far the pointer travels before a press becomes a drag at all.
    double minimumDistance = 10.0;
    double maximumDistance = 100000.0;
    std::function<void()> up;
    std::function<void()> left;
    std::function<void()> right;
    std::function<void()> down;

    // Runs the callback of the drag's direction; an absent one runs nothing,
    // with no fallback to another. Returns whether a callback ran.
    bool decide(QPointF translation) const;
};

// Watches the left button on one widget: a press followed by a movement of
// at least minimumDistance is a drag, and its release is decided by the
// modifier and eaten (so the widget does not take it for a tap). A press
// without such a movement passes through untouched.
class SwipeGestureFilter : public QObject {
public:
    SwipeGestureFilter(SwipeGestureViewModifier modifier, QWidget* watched);

    const SwipeGestureViewModifier& modifier() const { return m_modifier; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SwipeGestureViewModifier m_modifier;
    QPointF m_start;
    bool m_pressed = false;
    bool m_dragging = false;
};

}  // namespace orvu
