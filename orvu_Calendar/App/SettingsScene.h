#pragma once

#include <QtCore/QString>
#include <memory>

#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {

// The application's one settings window: made on the first open from the
// environment held here (which the composition fills before that), then
// shown and raised on every later open; closing it only hides it. It opens
// centred on the window it was opened from (the active one, else the main
// window). Lives as
// long as the event loop runs. Main thread only.
class SettingsScene {
public:
    explicit SettingsScene(SettingsWindow::Environment environment);
    ~SettingsScene();

    // The window on `tab` (a raw value; empty: the tab it showed last).
    void open(const QString& tab);

    SettingsWindow::Environment& environment() { return m_environment; }
    // Null until the first open.
    SettingsWindow* window() const { return m_window.get(); }

private:
    SettingsWindow::Environment m_environment;
    std::unique_ptr<SettingsWindow> m_window;
};

}  // namespace orvu
