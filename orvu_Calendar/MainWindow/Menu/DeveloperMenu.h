#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QMenu>
#include <functional>

class QAction;
class QMenuBar;

namespace orvu {

class DeveloperMenuController;
class NotificationCenter;
class ResponsivenessRecorder;

// The "Developer" menu of the main window's menu bar: the test crash and
// test hang (each asks for its confirmation), the large-store counts
// (posts "orvu.refreshDeveloperDatasetStats"), the responsiveness
// recording's start, stop and report, the week renderer the recording
// compares ("Week Renderer" › "Standard" or "Experimental", the chosen one
// checked, following the recorder), and a status line with the
// controller's message, or its counts when no message shows. Installed only
// by builds with the developer menu switched on.
//
// Items whose hook is absent are disabled. Main thread only.
class DeveloperMenu : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kMenuTitle = QT_TRANSLATE_NOOP("DeveloperMenu", "Developer");

    struct Environment {
        DeveloperMenuController* controller = nullptr;  // required; outlives the menu
        NotificationCenter* center = nullptr;           // the default centre when null
        std::function<void()> startResponsivenessRecording;
        std::function<void()> stopResponsivenessRecording;
        std::function<void()> showResponsivenessReport;
        // Whose week renderer the menu chooses (absent: the choice is disabled).
        ResponsivenessRecorder* responsivenessRecorder = nullptr;
    };

    // Adds the menu at the end of `menuBar`.
    DeveloperMenu(QMenuBar* menuBar, Environment environment, QObject* parent = nullptr);
    ~DeveloperMenu() override;

    QMenu* menu() const { return m_menu.data(); }
    // "testCrash", "testHang", "refreshCounts", "startRecording",
    // "stopRecording", "showReport", "weekRenderer.standard",
    // "weekRenderer.experimental", "status"; null for another id.
    QAction* action(const QString& id) const { return m_actions.value(id); }

    // The status line's text for the controller's state.
    static QString statusText(const DeveloperMenuController& controller);

private:
    QAction* add(const QString& id, const QString& title, std::function<void()> run);
    void addRendererChoice();
    void refreshStatus();

    Environment m_env;
    QPointer<QMenu> m_menu;
    QHash<QString, QAction*> m_actions;
};

}  // namespace orvu
