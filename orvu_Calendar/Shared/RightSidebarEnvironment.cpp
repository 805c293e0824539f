/*
 * Maps a sidebar widget kind to its title, translated in the "RightSidebar" context.
 */
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"

#include <QtCore/QCoreApplication>

namespace orvu {

QString rightSidebarWidgetTitle(RightSidebarWidget widget) {
    switch (widget) {
    case RightSidebarWidget::agenda:
        return QCoreApplication::translate("RightSidebar", "Agenda");
    case RightSidebarWidget::tasks:
        return QCoreApplication::translate("RightSidebar", "Tasks");
    case RightSidebarWidget::pomodoro:
        return QCoreApplication::translate("RightSidebar", "Focus");
    }
    // A value that matches no case gets an empty title.
    return {};
}

}  // namespace orvu
