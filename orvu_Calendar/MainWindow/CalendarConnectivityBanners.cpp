/*
 * Keeps one permanent offline strip and a rate-limit strip that is thrown away and built anew each
 * time the sync manager reports a changed pause. The pause's end is compared with the injected
 * clock, and the strip's click handler starts a forced sync whose task is dropped. Without a sync
 * manager only the offline strip can appear.
 */
#include "orvu_Calendar/MainWindow/CalendarConnectivityBanners.h"

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/MainWindow/OfflineBanner.h"
#include "orvu_Calendar/Shared/SyncBanners.h"

namespace orvu {

namespace {

// Runs a sync that ignores the rate-limit pause; nobody waits for it.
QCoro::Task<void> forceSyncUnawaited(QPointer<SyncManager> manager) {
    if (!manager) co_return;
    auto sync = manager->forceSync();
    co_await std::move(sync);
}

}  // namespace

CalendarConnectivityBanners::CalendarConnectivityBanners(SyncManager* syncManager, NetworkMonitor* network,
                                                         std::shared_ptr<Clock> clock, QWidget* parent)
    : QWidget(parent), m_syncManager(syncManager), m_network(network), m_clock(std::move(clock)) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Added first, so a rate-limit strip appended later always lands below it.
    m_offline = new OfflineBanner(m_network, this);
    m_layout->addWidget(m_offline);
    if (m_syncManager)
        connect(m_syncManager, &SyncManager::rateLimitedUntilChanged, this,
                &CalendarConnectivityBanners::refreshRateLimit);
    // A pause may already be running when the strips are built, and no signal would report it.
    refreshRateLimit();
}

void CalendarConnectivityBanners::setTheme(const AppTheme& theme) {
    m_offline->setTheme(theme);
}

void CalendarConnectivityBanners::refreshRateLimit() {
    // The change may come from the banner's own "Sync now" click, so the old
    // banner goes once that click has been handled.
    if (m_rateLimit) {
        // Hidden at once, since deleteLater() removes it only when control is back in the event
        // loop.
        m_rateLimit->hide();
        m_rateLimit->deleteLater();
        m_rateLimit = nullptr;
    }
    const std::optional<Date> until = m_syncManager ? m_syncManager->rateLimitedUntil() : std::nullopt;
    // The end must lie strictly ahead: a pause until 12:05 shows a strip at 12:04, but none at
    // 12:05.
    if (!until || !(*until > m_clock->now())) return;
    m_rateLimit = new RateLimitBanner(
        *until, [manager = QPointer<SyncManager>(m_syncManager)] { forceSyncUnawaited(manager); }, m_clock,
        this);
    m_layout->addWidget(m_rateLimit);
}

}  // namespace orvu
