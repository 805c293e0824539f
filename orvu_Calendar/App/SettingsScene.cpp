#include "orvu_Calendar/App/SettingsScene.h"

#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Shared/WindowPlacement.h"

namespace orvu {

SettingsScene::SettingsScene(SettingsWindow::Environment environment)
    : m_environment(std::move(environment)) {}

SettingsScene::~SettingsScene() = default;

void SettingsScene::open(const QString& tab) {
    if (!m_window) m_window = std::make_unique<SettingsWindow>(m_environment);
    m_window->open(tab, WindowPlacement::anchorFor(m_window.get(), MainWindow::kObjectName));
}

}  // namespace orvu
