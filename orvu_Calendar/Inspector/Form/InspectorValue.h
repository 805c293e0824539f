#pragma once

#include <QtWidgets/QLabel>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// A read-only value in an inspector row: plain 13-point text in the primary
// colour, trailing-aligned over the full width; a long value wraps onto more
// lines instead of being cut. Main thread only.
class InspectorValue : public QLabel {
    Q_OBJECT

public:
    explicit InspectorValue(const QString& text, QWidget* parent = nullptr);
    void setTheme(const AppTheme& theme);
};

// The style of a compact value: 13-point text on one line at its full width,
// never wrapped or elided.
void applyInspectorRowValueStyle(QLabel* label, const AppTheme& theme);

}  // namespace orvu
