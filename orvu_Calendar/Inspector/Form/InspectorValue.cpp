/*
 * Styles read-only inspector values in two ways: a label that wraps across the row, and a
 * fixed-size look applied to an existing label.
 */
#include "orvu_Calendar/Inspector/Form/InspectorValue.h"

namespace orvu {

InspectorValue::InspectorValue(const QString& text, QWidget* parent) : QLabel(parent) {
    // Plain format keeps Qt from reading markup in a value: "<b>" appears as typed.
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setTheme(AppTheme::fallback());
}

void InspectorValue::setTheme(const AppTheme& theme) {
    setFont(theme.typography.font(13, QFont::Normal));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, theme.palette.textPrimary);
    setPalette(palette);
}

void applyInspectorRowValueStyle(QLabel* label, const AppTheme& theme) {
    label->setFont(theme.typography.font(13, QFont::Normal));
    label->setWordWrap(false);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Measured after font and wrapping are set, and not updated for later text.
    label->setMinimumWidth(label->sizeHint().width());
}

}  // namespace orvu
