#pragma once

class QCheckBox;
class QString;
class QWidget;

namespace orvu {

// A pane row of `label` and, at its trailing end, `control` (both moved into
// the row), with `verticalMargin` above and below.
QWidget* settingsLabelledRow(QWidget* label, QWidget* control, QWidget* parent, int verticalMargin = 0);

// The on/off control of a row, named `title` for assistive technology (its
// label is the row's).
QCheckBox* settingsSwitch(const QString& title, QWidget* parent);

}  // namespace orvu
