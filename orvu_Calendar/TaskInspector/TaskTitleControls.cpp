/*
 * Creates the two widgets with name, cursor, font and colours set. No parent owns them yet, so a
 * caller that drops the struct before laying them out leaks both.
 */
#include "orvu_Calendar/TaskInspector/TaskTitleControls.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

TaskTitleControls TaskTitleControls::make(const QString& objectNamePrefix, const AppTheme& theme) {
    TaskTitleControls controls;
    controls.completion = new QToolButton;
    controls.completion->setObjectName(objectNamePrefix + QStringLiteral("Completion"));
    controls.completion->setAutoRaise(true);
    controls.completion->setCursor(Qt::PointingHandCursor);
    controls.title = new QLineEdit;
    controls.title->setObjectName(objectNamePrefix + QStringLiteral("Title"));
    controls.title->setPlaceholderText(QCoreApplication::translate("TaskTitleControls", "Title"));
    controls.title->setFrame(false);
    controls.title->setFont(theme.typography.font(16, QFont::DemiBold));
    // setFrame(false) takes away only the border. The field still fills itself with the palette's
    // Base colour, so that is made transparent too.
    QPalette plain = controls.title->palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    controls.title->setPalette(plain);
    return controls;
}

}  // namespace orvu
