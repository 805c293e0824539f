#pragma once

#include <QtWidgets/QWidget>
#include <map>
#include <memory>

#include "OrvuCore/Preferences/RightSidebarLayout.h"

class QCheckBox;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace orvu {

class SidebarSettingsModel;
class UserDefaults;

// The pane that chooses which widgets the right sidebar shows and in what
// order: one row per widget in stored order (hidden ones included) with a
// switch, "Move up" and "Move down", and a "Reset" to the default layout.
// Every change is stored at once (SidebarSettingsModel); the rows follow the
// stored layout, also when the sidebar or the menu changes it. Showing the
// pane writes nothing. Main thread only.
class SidebarSettingsTab : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
    };

    // One widget's row and its controls.
    struct Row {
        QWidget* row = nullptr;
        QCheckBox* visibleSwitch = nullptr;
        QToolButton* moveUp = nullptr;
        QToolButton* moveDown = nullptr;
    };

    SidebarSettingsTab(Environment environment, QWidget* parent = nullptr);
    ~SidebarSettingsTab() override;

    SidebarSettingsModel& model() const { return *m_model; }
    // The widgets in the order their rows stand.
    std::vector<RightSidebarWidget> rowOrder() const;
    const Row& row(RightSidebarWidget widget) const { return m_rows.at(widget); }
    QPushButton* resetButton() const { return m_reset; }

private:
    Row makeRow(RightSidebarWidget widget, QWidget* parent);
    void refresh();

    Environment m_env;
    SidebarSettingsModel* m_model = nullptr;
    std::map<RightSidebarWidget, Row> m_rows;
    QVBoxLayout* m_rowsLayout = nullptr;
    QPushButton* m_reset = nullptr;
};

}  // namespace orvu
