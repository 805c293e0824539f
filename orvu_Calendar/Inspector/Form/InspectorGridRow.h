#pragma once

#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

class SettingsHelpIcon;

// One row of an inspector section: a grey 12-point label (with a help icon
// right after it when `help` is given), then the control, stretched over the
// rest of the width and aligned to the trailing edge; 8 points apart and at
// least 26 points high. With `labelWidth` the label block is that wide
// (the inspectors use kLabelWidth), or as wide as a longer label needs; top
// alignment moves the label 5
// points down to line up with a taller control's first line. The row owns
// the control. Main thread only.
//
// Object name of the label: "inspectorRowLabel".
class InspectorGridRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLabelWidth = 84;
    static constexpr int kMinimumHeight = 26;
    static constexpr int kTopAlignmentInset = 5;

    InspectorGridRow(const QString& label, QWidget* control, Qt::Alignment alignment = Qt::AlignVCenter,
                     std::optional<QString> help = std::nullopt, std::optional<int> labelWidth = kLabelWidth,
                     QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    // At least kMinimumHeight, and never less than the control needs: a
    // fixed minimum would let a scroll area squeeze a taller control.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    QWidget* control() const { return m_control; }
    QLabel* label() const { return m_label; }
    QWidget* labelBlock() const { return m_labelBlock; }
    SettingsHelpIcon* helpIcon() const { return m_help; }

private:
    QWidget* m_labelBlock = nullptr;
    QLabel* m_label = nullptr;
    SettingsHelpIcon* m_help = nullptr;
    QWidget* m_control = nullptr;
};

}  // namespace orvu
