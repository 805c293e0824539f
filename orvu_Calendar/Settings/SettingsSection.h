#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QVBoxLayout;

namespace orvu {

// One section of a settings form: an optional header above a rounded group
// of rows on the control surface, a thin rule between rows. A row is any
// widget, or a label on the left with its control on the right. The section
// owns its rows. Main thread only.
class SettingsSection : public QWidget {
    Q_OBJECT
public:
    static constexpr double kCornerRadius = 8;
    static constexpr int kRowHeight = 36;
    static constexpr QMargins kRowMargins{10, 6, 10, 6};

    // A header of `title` in the section's header font; none when empty.
    explicit SettingsSection(const QString& title = {}, QWidget* parent = nullptr);
    // `header` (a SettingsLabel, say) above the group; none when null.
    explicit SettingsSection(QWidget* header, QWidget* parent = nullptr);

    // The header's widget (a QLabel for a title); null without a header.
    QWidget* header() const { return m_header; }
    // Appends `row` as it is, at the group's width.
    void addRow(QWidget* row);
    // Appends a row of `label` on the left and `control` on the right.
    void addRow(const QString& label, QWidget* control);
    void addRow(QWidget* label, QWidget* control);
    int rowCount() const;
    // Shows or hides the row that holds `widget` (a row, or a row's label or
    // control); the group closes up around a hidden row and draws no rule for
    // it. A widget of no row of this section is left as it is.
    void setRowVisible(QWidget* widget, bool visible);

private:
    void build(QWidget* header);
    QWidget* newRow();
    void fillRow(QWidget* holder, QWidget* label, QWidget* control);
    void appendRow(QWidget* holder);

    QWidget* m_header = nullptr;
    QWidget* m_group = nullptr;
    QVBoxLayout* m_rows = nullptr;
};

}  // namespace orvu
