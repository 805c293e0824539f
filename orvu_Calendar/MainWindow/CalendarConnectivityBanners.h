#pragma once

#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuUI/Theme/AppTheme.h"

class QVBoxLayout;

namespace orvu {

class NetworkMonitor;
class OfflineBanner;
class RateLimitBanner;
class SyncManager;

// The full-width strips at the top of the calendar column, with no space
// between them: the offline banner while the network is down, then the
// rate-limit banner while Google's rate-limit pause lasts (a pause that has
// already ended shows nothing). Whether the rate-limit banner shows is
// decided when the pause changes; once shown it counts down on its own.
// Its "Sync now" starts a sync that ignores the pause, without waiting for
// it. Main thread only.
class CalendarConnectivityBanners : public QWidget {
    Q_OBJECT
public:
    CalendarConnectivityBanners(SyncManager* syncManager, NetworkMonitor* network,
                                std::shared_ptr<Clock> clock, QWidget* parent = nullptr);

    // The offline strip shows and hides itself with the network.
    OfflineBanner* offlineBanner() const { return m_offline; }
    // Present while shown.
    RateLimitBanner* rateLimitBanner() const { return m_rateLimit; }

    void setTheme(const AppTheme& theme);

private:
    void refreshRateLimit();

    SyncManager* m_syncManager;
    NetworkMonitor* m_network;
    std::shared_ptr<Clock> m_clock;
    QVBoxLayout* m_layout = nullptr;
    OfflineBanner* m_offline = nullptr;
    RateLimitBanner* m_rateLimit = nullptr;
};

}  // namespace orvu
