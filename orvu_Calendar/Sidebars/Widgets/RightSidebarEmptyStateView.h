#pragma once

#include <QtWidgets/QWidget>
#include <functional>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;
class QPushButton;

namespace orvu {

// What the widget stack shows while no widget is enabled: the sidebar
// symbol (base size 24), "No widgets enabled" (12, medium) and a link-style
// "Customize in Settings…" (12) that calls `openSettings`, centred, at
// least 16 points from either side. Main thread only.
class RightSidebarEmptyStateView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kIconBaseSize = 24;
    static constexpr int kSpacing = 10;
    static constexpr int kSideMargin = 16;

    RightSidebarEmptyStateView(std::function<void()> openSettings, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    const AppTheme& theme() const { return m_theme; }
    QLabel* icon() const { return m_icon; }
    QLabel* message() const { return m_message; }
    QPushButton* customizeButton() const { return m_customize; }

private:
    std::function<void()> m_openSettings;
    AppTheme m_theme = AppTheme::fallback();
    QLabel* m_icon;
    QLabel* m_message;
    QPushButton* m_customize;
};

}  // namespace orvu
