#include "orvu_Calendar/App/DateFieldReadingOrder.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateTimeEdit>

namespace orvu {

void DateFieldReadingOrder::install() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<DateFieldReadingOrder*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new DateFieldReadingOrder(application));
}

bool DateFieldReadingOrder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish && QGuiApplication::isRightToLeft()) {
        if (auto* field = qobject_cast<QDateTimeEdit*>(watched); field && field->isRightToLeft()) {
            field->setLayoutDirection(Qt::LeftToRight);
            // The sections are laid out again in the field's new direction.
            field->setDisplayFormat(field->displayFormat());
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvu
