#pragma once

class QCheckBox;
class QLabel;
class QString;
class QWidget;

namespace orvu {

// A pane row of `label` and, at its trailing end, `control` (both moved into
// the row), with `verticalMargin` above and below.
QWidget* settingsLabelledRow(QWidget* label, QWidget* control, QWidget* parent, int verticalMargin = 0);

// The on/off control of a row, named `title` for assistive technology (its
// label is the row's).
QCheckBox* settingsSwitch(const QString& title, QWidget* parent);

// A pane's warning: a triangle, then the wrapped plain-text label made into
// `text` (its words are the caller's), on the first line of that text.
QWidget* settingsWarningRow(QLabel** text, QWidget* parent);

}  // namespace orvu
