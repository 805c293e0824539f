#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <memory>

class QShortcut;
class QWidget;

namespace orvu {

class FocusPlanModel;
class MainWindowModel;
class UserDefaults;

// Ties the window's planning mode to its focus selection switch: turning the
// switch on or off (after creation) switches the mode, and the mode's exit
// turns the switch off. While the mode is on and no form is open, Escape
// ("Stop planning Focus time") leaves it. When a selection waits for
// confirmation and "rightSidebar.inspectorEditor" is on, the right sidebar
// is asked for so the form can show there; `renderRightPane` is told of every
// change of the confirmation.
//
// Main thread only; lives no longer than the window it is given.
class FocusPlanHost : public QObject {
    Q_OBJECT
public:
    FocusPlanHost(MainWindowModel& model, std::shared_ptr<FocusPlanModel> plan,
                  std::shared_ptr<UserDefaults> defaults, QWidget* window,
                  std::function<void()> renderRightPane);
    ~FocusPlanHost() override;

    const std::shared_ptr<FocusPlanModel>& plan() const { return m_plan; }
    QShortcut* escapeShortcut() const { return m_escape; }

private:
    void updateEscape();
    void confirmingChanged();

    MainWindowModel& m_model;
    std::shared_ptr<FocusPlanModel> m_plan;
    std::shared_ptr<UserDefaults> m_defaults;
    std::function<void()> m_renderRightPane;
    QShortcut* m_escape = nullptr;
};

}  // namespace orvu
