#include "orvu_Calendar/Settings/SettingsRowParts.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Shared/SymbolLabel.h"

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

QWidget* settingsWarningRow(QLabel** text, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    auto* symbol =
        new SymbolLabel(QStringLiteral("exclamationmark.triangle"), 11, QPalette::PlaceholderText, row);
    // On the first line of the text, however many it takes.
    symbol->setContentsMargins(0, 3, 0, 0);
    line->addWidget(symbol, 0, Qt::AlignTop);
    *text = new QLabel(row);
    (*text)->setTextFormat(Qt::PlainText);
    (*text)->setForegroundRole(QPalette::PlaceholderText);
    QFont small = (*text)->font();
    small.setPixelSize(11);
    (*text)->setFont(small);
    (*text)->setWordWrap(true);
    line->addWidget(*text, 1);
    return row;
}

}  // namespace orvu
