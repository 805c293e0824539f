/*
 * Gives each section of the event inspector form a stable text name and builds the "Open in
 * editor…" button for a section to place. The button takes its own copy of the environment's
 * callback when it is made, so a click needs nothing from the environment afterwards.
 */
#include "orvu_Calendar/Inspector/Form/InspectorSections.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QPushButton>

namespace orvu {

QString inspectorSectionName(InspectorSectionID id) {
    switch (id) {
        case InspectorSectionID::title:
            return QStringLiteral("title");
        case InspectorSectionID::draftHeader:
            return QStringLiteral("draftHeader");
        case InspectorSectionID::focusBlockTask:
            return QStringLiteral("focusBlockTask");
        case InspectorSectionID::taskFields:
            return QStringLiteral("taskFields");
        case InspectorSectionID::attendance:
            return QStringLiteral("attendance");
        case InspectorSectionID::dateTime:
            return QStringLiteral("dateTime");
        case InspectorSectionID::guests:
            return QStringLiteral("guests");
        case InspectorSectionID::location:
            return QStringLiteral("location");
        case InspectorSectionID::description:
            return QStringLiteral("description");
        case InspectorSectionID::calendar:
            return QStringLiteral("calendar");
        case InspectorSectionID::alerts:
            return QStringLiteral("alerts");
        case InspectorSectionID::autoDecline:
            return QStringLiteral("autoDecline");
        case InspectorSectionID::workingLocation:
            return QStringLiteral("workingLocation");
        case InspectorSectionID::deleteFooter:
            return QStringLiteral("deleteFooter");
    }
    // Reached only by a value outside the enumeration, which yields an empty string.
    return {};
}

QString openInEditorLabel() {
    // A free function has no tr() of its own, so the translation context is named here.
    return QCoreApplication::translate("EventInspectorForm", "Open in editor…");
}

QWidget* makeOpenInEditorButton(InspectorSectionEnvironment& environment, QWidget* parent) {
    auto* button = new QPushButton(openInEditorLabel(), parent);
    button->setObjectName(QStringLiteral("openInEditorButton"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A font sized in pixels reports a point size of -1 and is left alone; a 10-point font becomes
    // 9 points.
    if (QFont font = button->font(); font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 0.9);
        button->setFont(font);
    }
    // The callback is copied here, so onOpenInEditor has to be set before this call. An empty one
    // makes the click do nothing.
    QObject::connect(button, &QPushButton::clicked, button, [open = environment.onOpenInEditor] {
        if (open) open();
    });
    return button;
}

}  // namespace orvu
