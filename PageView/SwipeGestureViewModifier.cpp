/*
 * Tracks left-button drags through a Qt event filter and maps each finished one to a direction and
 * its callback. Press stores the start, moves decide whether it has become a drag, and release
 * passes the total translation to decide, which picks the callback through swipeDirection.
 */
#include "PageView/SwipeGestureViewModifier.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>

namespace orvu {

SwipeDirection swipeDirection(QPointF translation, double maximumDistance) {
    const double w = translation.x();
    const double h = translation.y();
    // Compares the larger component, not the length: with a maximum of 100, (80, 80) passes
    // although it is about 113 long.
    if (std::max(std::abs(w), std::abs(h)) > maximumDistance) return SwipeDirection::None;
    if (std::abs(h) > std::abs(w)) return h < 0 ? SwipeDirection::Up : SwipeDirection::Down;
    return w < 0 ? SwipeDirection::Left : SwipeDirection::Right;
}

bool SwipeGestureViewModifier::decide(QPointF translation) const {
    const std::function<void()>* callback = nullptr;
    switch (swipeDirection(translation, maximumDistance)) {
        case SwipeDirection::None:
            return false;
        case SwipeDirection::Up:
            callback = &up;
            break;
        case SwipeDirection::Left:
            callback = &left;
            break;
        case SwipeDirection::Right:
            callback = &right;
            break;
        case SwipeDirection::Down:
            callback = &down;
            break;
    }
    // Calling an empty std::function would throw std::bad_function_call.
    if (!*callback) return false;
    (*callback)();
    return true;
}

SwipeGestureFilter::SwipeGestureFilter(SwipeGestureViewModifier modifier, QWidget* watched)
    : QObject(watched), m_modifier(std::move(modifier)) {
    // The widget is also the parent, so it deletes the filter with itself; it must not be null.
    watched->installEventFilter(this);
}

bool SwipeGestureFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            m_start = mouse->position();
            m_pressed = true;
            m_dragging = m_modifier.minimumDistance <= 0;
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (m_pressed && !m_dragging) {
                const QPointF travel = mouse->position() - m_start;
                // Once set, this stays set until the release: a drag 20 out and back to its start
                // still counts, and its zero translation runs the right callback.
                m_dragging = std::hypot(travel.x(), travel.y()) >= m_modifier.minimumDistance;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !m_pressed) break;
            m_pressed = false;
            if (!m_dragging) break;
            // Both flags are reset before decide, because the callback runs inside it and may
            // deliver further events here.
            m_dragging = false;
            m_modifier.decide(mouse->position() - m_start);
            // Eaten whatever decide returned, so a drag that ran no callback does not reach the
            // widget as a release either.
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvu
