#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <functional>
#include <memory>

#include "orvu_Calendar/Settings/SettingsForm.h"

class QLabel;
class QPushButton;

namespace orvu {

class UserDefaults;

// The settings window's General pane. Its "Right Sidebar" section holds the
// "Widgets" row: the names of the widgets the sidebar shows (" · " between
// them, "None" when it shows none, following every change of
// "rightSidebar.layout.v1") and "Customize…", which opens the right-sidebar
// pane in a 520 × 520 window-modal sheet closed by its default button
// "Done". Main thread only.
class GeneralSettingsTab : public SettingsForm {
    Q_OBJECT
public:
    static inline constexpr QSize kSidebarSheetSize{520, 520};
    static constexpr int kSheetInset = 12;

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // The right-sidebar pane the sheet shows (absent: an empty form).
        std::function<QWidget*(QWidget* parent)> makeSidebarPane;
    };

    explicit GeneralSettingsTab(Environment environment, QWidget* parent = nullptr);

    QString sidebarSummary() const;
    QPushButton* customizeButton() const { return m_customize; }
    // The sheet while it is open; null otherwise.
    QDialog* sidebarSheet() const { return m_sheet; }
    void showSidebarSheet();

private:
    void refreshSummary();

    Environment m_env;
    QLabel* m_summary = nullptr;
    QPushButton* m_customize = nullptr;
    QPointer<QDialog> m_sheet;
};

}  // namespace orvu
