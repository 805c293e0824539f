#pragma once

#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

class NetworkMonitor;

// The strip that says the machine is offline and that local changes wait for
// the connection: the "wifi.slash" symbol and one caption line in the
// secondary text colour over a 15 % wash of it, spanning its container's
// width. It has no actions. Given a monitor it is visible exactly while the
// monitor reports no connection (sync errors and rate limits play no part);
// the window's banner column places it above the rate-limit banner. Main
// thread only.
class OfflineBanner : public QWidget {
    Q_OBJECT
public:
    static constexpr double kBackgroundOpacity = 0.15;

    explicit OfflineBanner(NetworkMonitor* monitor = nullptr, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyTheme();

    AppTheme m_theme = AppTheme::fallback();
    QLabel* m_symbol = nullptr;
    QLabel* m_text = nullptr;
};

}  // namespace orvu
