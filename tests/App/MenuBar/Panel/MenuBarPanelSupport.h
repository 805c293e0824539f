#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarActionItem.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarAllDayPill.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarEventRowView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFlatButton.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFocusView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarHeaderView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPanelWindow.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddView.h"

namespace orvu::test {

// The panel's rows as text, top to bottom: "quick add", "separator",
// "note:<text>", "header:<title>", "event:<accessible text>[ +join]",
// "focus:<title>", "action:<title>".
inline QStringList describe(const MenuBarPanelWindow& panel) {
    QStringList out;
    for (QWidget* row : panel.rows()) {
        if (qobject_cast<MenuBarQuickAddView*>(row)) {
            out.append(QStringLiteral("quick add"));
        } else if (auto* header = qobject_cast<MenuBarHeaderView*>(row)) {
            out.append(QStringLiteral("header:") + header->title());
        } else if (auto* event = qobject_cast<MenuBarEventRowView*>(row)) {
            out.append(QStringLiteral("event:") + event->accessibleName() +
                       (event->joinPill() ? QStringLiteral(" +join") : QString()));
        } else if (auto* focus = qobject_cast<MenuBarFocusView*>(row)) {
            out.append(QStringLiteral("focus:") + focus->title());
        } else if (row->objectName() == u"separator") {
            out.append(QStringLiteral("separator"));
        } else if (row->objectName() == u"note") {
            out.append(QStringLiteral("note:") + row->accessibleName());
        } else if (auto* view = qobject_cast<MenuBarRowView*>(row)) {
            out.append(QStringLiteral("action:") + view->accessibleName());
        } else {
            out.append(QStringLiteral("?"));
        }
    }
    return out;
}

}  // namespace orvu::test
