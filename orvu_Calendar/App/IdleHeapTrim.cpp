#include "orvu_Calendar/App/IdleHeapTrim.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include "OrvuFoundation/Memory/HeapTrim.h"

namespace orvu {

IdleHeapTrim::IdleHeapTrim(QWidget* window, int settleMs) : QObject(window) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &IdleHeapTrim::trim);
    if (window) window->installEventFilter(this);
}

bool IdleHeapTrim::eventFilter(QObject* watched, QEvent* event) {
    // Each frame of the window starts with an update request: the trim
    // waits until the frames stop.
    if (watched == parent() && event->type() == QEvent::UpdateRequest) m_settle.start();
    return QObject::eventFilter(watched, event);
}

void IdleHeapTrim::trim() {
    ++m_trims;
    trimHeap();
}

}  // namespace orvu
