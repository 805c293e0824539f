#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <map>
#include <vector>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"

namespace orvu::test {

// A widget view of the stack that records what reaches it: presses and the
// environments it was handed.
class RecordingWidget : public QWidget, public RightSidebarHostedView {
public:
    explicit RecordingWidget(QWidget* parent) : QWidget(parent) {}
    void setEnvironment(const RightSidebarEnvironment& environment) override {
        environments.push_back(environment);
    }
    std::vector<RightSidebarEnvironment> environments;
    std::vector<QPoint> presses;

protected:
    void mousePressEvent(QMouseEvent* event) override { presses.push_back(event->position().toPoint()); }
};

inline RightSidebarLayout layoutOf(std::initializer_list<RightSidebarLayout::Entry> entries) {
    return RightSidebarLayout(std::vector<RightSidebarLayout::Entry>(entries));
}

// A mouse event of `type` at `at` in `view`'s coordinates, sent straight to it.
inline void sendMouse(QWidget& view, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, view.mapTo(view.window(), at), view.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

}  // namespace orvu::test
