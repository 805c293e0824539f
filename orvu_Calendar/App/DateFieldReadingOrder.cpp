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
            // Read while right to left: the field then gives the format as
            // it was set, not its reversed sections.
            const QString format = field->displayFormat();
            field->setLayoutDirection(Qt::LeftToRight);
            field->setDisplayFormat(format);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvu
