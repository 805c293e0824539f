#include "orvu_Calendar/Shared/ScrolledFormWheel.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollBar>

namespace orvu {

namespace {

bool stepsValueByWheel(const QWidget* widget) {
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)) return true;
    return qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget);
}

}  // namespace

ScrolledFormWheel::ScrolledFormWheel(QApplication& application) {
    application.installEventFilter(this);
}

ScrolledFormWheel::~ScrolledFormWheel() {
    if (qApp) qApp->removeEventFilter(this);
}

QWidget* ScrolledFormWheel::scrolledControl(QWidget* widget) {
    QWidget* control = nullptr;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (!control && stepsValueByWheel(w))
            control = w;
        else if (control && qobject_cast<QAbstractScrollArea*>(w))
            return control;
        if (w->isWindow()) break;
    }
    return nullptr;
}

bool ScrolledFormWheel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Wheel && type != QEvent::Show) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::Show) {
        // The application gives the focus for a wheel before any filter
        // sees it; by the time a control shows, it sits in its form.
        if (widget->focusPolicy() == Qt::WheelFocus && scrolledControl(widget) == widget)
            widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (!scrolledControl(widget)) return false;
    // Not taken: the application hands the wheel on to the parents, up to
    // the scroll area.
    event->ignore();
    return true;
}

}  // namespace orvu
