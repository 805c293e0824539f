#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuUI/Theme/AppTheme.h"

class QLabel;
class QVBoxLayout;

namespace orvu {

class MainWindowModel;
class NetworkMonitor;
class ScopeReconnectBanner;
class SyncManager;
class BusyIndicator;

// One small status capsule of the calendar: a symbol (or a spinner) and a
// caption on a glass surface of the theme, tinted when given a tint. A pill with a tap
// action calls it on a click anywhere inside. Main thread only.
class CalendarStatusPill : public QWidget {
    Q_OBJECT
public:
    // `symbol` empty: a spinner in its place. `maximumLines` bounds the
    // wrapped caption; the rest is cut.
    CalendarStatusPill(const QString& symbol, std::optional<QColor> tint, int maximumLines,
                       std::shared_ptr<Clock> clock, QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    std::optional<QColor> tint() const { return m_tint; }
    void setTapAction(std::function<void()> action) { m_tap = std::move(action); }
    void setTheme(const AppTheme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QColor> m_tint;
    int m_maximumLines;
    AppTheme m_theme = AppTheme::fallback();
    QLabel* m_label = nullptr;
    BusyIndicator* m_spinner = nullptr;
    std::function<void()> m_tap;
};

// The status pills over the calendar content, collected at its bottom
// centre and growing upwards, 8 points apart and 12 above the bottom edge,
// from top to bottom:
//   - the scope-reconnect banner (never in demo mode; whether it draws
//     anything is the banner's decision);
//   - "Sync failed" (red) while the last sync failed, the network is up and
//     demo mode is off; its tooltip is the error's description;
//   - the last action error (orange), verbatim, at most two lines; a click
//     dismisses it;
//   - "Offline" (red) while the network is down;
//   - "1 change waits for Google" / "N changes wait for Google" (untinted)
//     while changes are kept in the queue and not being sent (their send
//     failed, or they wait for their turn): the user learns that what they
//     did is kept and goes later; never in demo mode;
//   - "Loading history..." (untinted, with a spinner) while history loads.
// The overlay holds no state of its own: every pill follows the observed
// values. It is a child of the calendar area it lies over and keeps itself
// at that area's bottom centre, only as large as its pills, so the rest of
// the calendar still takes the mouse. Main thread only.
class CalendarStatusOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpacing = 8;
    static constexpr int kBottomPadding = 12;

    struct Sources {
        SyncManager* syncManager = nullptr;
        NetworkMonitor* network = nullptr;
        bool demoModeActive = false;
        // Turns the loading spinner.
        std::shared_ptr<Clock> clock;
        // Builds the scope-reconnect banner; empty: no banner. Never called
        // in demo mode. Called again, for a new banner, whenever the granted
        // scopes change ("orvu.grantedScopesDidChange" on `notifications`).
        std::function<ScopeReconnectBanner*(QWidget* parent)> makeScopeReconnectBanner;
        // How many changes wait for Google (CalendarRepository::waitingChangeCount);
        // read again on every store change posted to `notifications` and at
        // the end of every sync. Empty: no such pill.
        std::function<qint64()> waitingChangeCount;
        NotificationCenter* notifications = nullptr;
    };

    CalendarStatusOverlay(Sources sources, std::function<void()> dismissActionError, QWidget* calendarArea);

    // None or empty: no action-error pill.
    void setActionErrorMessage(const std::optional<QString>& message);
    // Follows the window's action error from now on; a click on its pill
    // clears it in the model.
    void followActionError(MainWindowModel& model);
    // The surfaces and texts take the theme's colours.
    void setTheme(const AppTheme& theme);
    // Reads the waiting changes no more: for the window whose model the
    // count reads, as it begins to go.
    void stopCountingWaitingChanges();

    CalendarStatusPill* syncFailedPill() const { return m_syncFailed; }
    CalendarStatusPill* actionErrorPill() const { return m_actionError; }
    CalendarStatusPill* offlinePill() const { return m_offline; }
    CalendarStatusPill* waitingChangesPill() const { return m_waitingChanges; }
    CalendarStatusPill* loadingHistoryPill() const { return m_loadingHistory; }
    ScopeReconnectBanner* scopeReconnectBanner() const { return m_scopeReconnect; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void buildScopeReconnectBanner();
    void place();
    void anchor();

    Sources m_sources;
    std::function<void()> m_dismissActionError;
    std::optional<QString> m_actionErrorMessage;
    QVBoxLayout* m_layout = nullptr;
    ScopeReconnectBanner* m_scopeReconnect = nullptr;
    CalendarStatusPill* m_syncFailed = nullptr;
    CalendarStatusPill* m_actionError = nullptr;
    CalendarStatusPill* m_offline = nullptr;
    CalendarStatusPill* m_waitingChanges = nullptr;
    CalendarStatusPill* m_loadingHistory = nullptr;
    NotificationCenter::Token m_storeChanges;
    NotificationCenter::Token m_scopeChanges;
    // The window's theme, for a reconnect banner made anew (none: not given yet).
    std::optional<AppTheme> m_theme;
};

}  // namespace orvu
