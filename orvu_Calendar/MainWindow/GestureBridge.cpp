#include "orvu_Calendar/MainWindow/GestureBridge.h"

#include <QtGui/QInputEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace orvu {

namespace {

QPointF globalPositionOf(const QInputEvent& event) {
    if (event.type() == QEvent::Wheel) return static_cast<const QWheelEvent&>(event).globalPosition();
    if (event.type() == QEvent::NativeGesture)
        return static_cast<const QNativeGestureEvent&>(event).globalPosition();
    return {};
}

}  // namespace

GestureBridge::GestureBridge(QWidget* host) : QObject(host), m_host(host) {
    if (qApp) qApp->installEventFilter(this);
}

GestureBridge::~GestureBridge() {
    if (qApp) qApp->removeEventFilter(this);
}

bool GestureBridge::eventFilter(QObject* watched, QEvent* event) {
    if (!wants(*event) || !watched->isWidgetType() || !m_host || !m_host->isVisible()) return false;
    auto* receiver = static_cast<QWidget*>(watched);
    QWidget* window = m_host->window();
    if (receiver->window() != window || QApplication::activeWindow() != window) return false;
    if (QApplication::activeModalWidget()) return false;

    auto& input = static_cast<QInputEvent&>(*event);
    const QPointF globalPosition = globalPositionOf(input);
    // A widget may forward the event it receives to a sibling (a scroll area
    // hands the wheel to its scroll bar); only the widget under the pointer
    // and its ancestors receive the event itself.
    QWidget* underPointer = window->childAt(window->mapFromGlobal(globalPosition).toPoint());
    if (!underPointer) underPointer = window;
    if (receiver != underPointer && !receiver->isAncestorOf(underPointer)) return false;
    // Qt hands an unaccepted event on to the parents of its receiver, each
    // step through the application filters again with the same event object.
    const bool propagated = event == m_lastEvent && input.timestamp() == m_lastTimestamp &&
                            globalPosition == m_lastGlobalPosition && m_lastReceiver &&
                            m_lastReceiver->parentWidget() == receiver;
    m_lastEvent = event;
    m_lastTimestamp = input.timestamp();
    m_lastGlobalPosition = globalPosition;
    m_lastReceiver = receiver;
    if (propagated) return false;

    if (m_host->rect().contains(m_host->mapFromGlobal(globalPosition).toPoint())) handle(input);
    return false;
}

}  // namespace orvu
