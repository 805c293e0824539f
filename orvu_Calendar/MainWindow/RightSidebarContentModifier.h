#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"

class QDialog;
class QWidget;

namespace orvu {

class MainWindowModel;
class UserDefaults;

// How the main window answers the commands about its right sidebar and the
// focus report:
//   - "orvu.showFocusReport" opens the focus report as a window-modal sheet
//     (one at a time: a second request keeps the open one);
//   - "orvu.showKeyboardShortcuts" ("?", Help > Keyboard Shortcuts, the
//     panel's own last row) folds and unfolds the shortcuts panel of the
//     widget stack while it shows; when it does not (a sidebar hidden or
//     folded out of sight, the search or an open inspector over it) it
//     shows the panel unfolded: the sidebar is asked for, the search and the
//     inspector close;
//   - "orvu.dismissOverlay" (Escape) folds the panel and closes the
//     inspector, except that the inspector stays while an event popover has
//     the keyboard;
//   - turning "rightSidebar.inspectorEditor" off closes the inspector;
//     turning it on changes nothing.
// Closing the inspector returns the sidebar to its resting content and folds
// the panel unless the widgets show; it posts no deselection. Main thread
// only; lives as long as the window it is created for.
class RightSidebarContentModifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kShowFocusReportNotification = "orvu.showFocusReport";
    static constexpr const char* kShowKeyboardShortcutsNotification = "orvu.showKeyboardShortcuts";
    static constexpr const char* kDismissOverlayNotification = "orvu.dismissOverlay";

    // The focus report sheet's fixed size.
    static constexpr int kFocusReportWidth = 520;
    static constexpr int kFocusReportHeight = 660;

    // `makeFocusReport` builds the report's content for the sheet, its
    // default button closing it; empty: a plain sheet naming the report.
    // `window` parents the sheet.
    RightSidebarContentModifier(MainWindowModel& model, NotificationCenter& center, UserDefaults& defaults,
                                QWidget* window,
                                std::function<QWidget*(QWidget* parent)> makeFocusReport = {});
    ~RightSidebarContentModifier() override;

    bool showsFocusReport() const { return m_focusReport != nullptr; }
    QDialog* focusReportSheet() const { return m_focusReport; }

private:
    void showFocusReport();
    void toggleShortcuts();
    void foldAndClose();
    void closeInspector();
    void inspectorEditorChanged();

    MainWindowModel& m_model;
    UserDefaults& m_defaults;
    QPointer<QWidget> m_window;
    std::function<QWidget*(QWidget* parent)> m_makeFocusReport;
    QPointer<QDialog> m_focusReport;
    bool m_inspectorEditorEnabled = false;
    std::vector<NotificationCenter::Token> m_tokens;
};

}  // namespace orvu
