#include "orvu_Calendar/Settings/SettingsRowParts.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QWidget>

namespace orvu {

QWidget* settingsLabelledRow(QWidget* label, QWidget* control, QWidget* parent, int verticalMargin) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, verticalMargin, 0, verticalMargin);
    label->setParent(row);
    line->addWidget(label);
    line->addStretch(1);
    control->setParent(row);
    line->addWidget(control);
    return row;
}

QCheckBox* settingsSwitch(const QString& title, QWidget* parent) {
    auto* toggle = new QCheckBox(parent);
    toggle->setAccessibleName(title);
    return toggle;
}

}  // namespace orvu
