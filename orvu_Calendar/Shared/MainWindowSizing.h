#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSizeF>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"

class QWidget;

namespace orvu {

// The main window's sizes: for its set-up and calendar modes, the calendar
// size it remembers and the minimum a screen lets it have. Every place it
// gives the window, and every other decision of window geometry (the frame,
// the free area, a window kept inside it), is WindowScreenFit's.
enum class MainWindowPresentationMode { setup, calendar };

// What survives the re-creation of the window's mode configurator: the
// calendar content size remembered when set-up began, and whether set-up
// sizing holds the window. Setters given the current value emit nothing.
// Main thread only.
class MainWindowSizingSession : public QObject {
    Q_OBJECT
public:
    MainWindowSizingSession() = default;

    std::optional<QSizeF> previousCalendarContentSize() const { return m_previousCalendarContentSize; }
    void setPreviousCalendarContentSize(const std::optional<QSizeF>& size);
    bool hasActiveSetupLock() const { return m_hasActiveSetupLock; }
    void setHasActiveSetupLock(bool locked);

Q_SIGNALS:
    void previousCalendarContentSizeChanged();
    void hasActiveSetupLockChanged();

private:
    std::optional<QSizeF> m_previousCalendarContentSize;
    bool m_hasActiveSetupLock = false;
};

// The calendar content size for a screen's visible size and the window's
// chrome: the remembered size when it is at least 1100 x 700 with a width to
// height ratio of at least 1.4, 1440 x 810 without one, 1440 x 864 otherwise;
// scaled down to fit 64 points inside the visible size less the chrome, and
// never below 900 x 650 unless the screen itself is smaller.
QSizeF calendarContentSize(const std::optional<QSizeF>& previous, const QSizeF& visibleSize,
                           const QSizeF& chrome);

// `desired` fitted as calendarContentSize fits its desired size: scaled down
// to fit 64 points inside `visibleSize` less `chrome`, never below
// 900 x 650 unless that room itself is smaller.
QSizeF fittedContentSize(const QSizeF& desired, const QSizeF& visibleSize, const QSizeF& chrome);

// The smallest content size a person may give the calendar window on a
// screen whose free area is `available`: 900 x 650 where the area less the
// window's `chrome` holds that. Where it does not (683 x 384 points for
// 1366 x 768 pixels at scale 2) that side is 0: the window's layout
// decides it, what the panes need, so the window can still be made
// smaller than the screen.
QSize minimumContentSizeFor(const QSize& available, const QSize& chrome);

// Switches one top-level window between its small set-up size and its large
// calendar size. What this decides is sizes: where the window goes (centred
// on its screen, inside it with its frame) is WindowScreenFit's, the one
// policy of window geometry. `apply` is called with the mode the content shows, as often
// as the content likes; each call drops the application still waiting. A call
// for the mode already applied to the same window starts nothing; any other
// starts a new application, which
// runs after 80 ms (calendar) or 40 ms (set-up) on the injected clock, so
// that a quick back and forth settles on the last mode. Entering set-up
// remembers the calendar size (when larger than the set-up size by more than
// a point) and centres the shrunk window once; leaving it restores a calendar
// size that fits the screen, centred. In demo mode the first calendar
// application gives the window its fixed demo frame. The configurator acts
// on `anchor->window()` and holds the anchor weakly. Main thread only.
class MainWindowModeConfigurator : public QObject {
    Q_OBJECT
public:
    static constexpr QSize kMinimumCalendarContentSize{900, 650};

    MainWindowModeConfigurator(QWidget* anchor, std::shared_ptr<MainWindowSizingSession> session,
                               std::shared_ptr<Clock> clock, QSizeF setupContentSize, bool demoModeActive);
    ~MainWindowModeConfigurator() override;

    void apply(MainWindowPresentationMode mode);
    bool hasPendingApplication() const { return m_pendingTimer.has_value(); }

    // Sizes a window that opens at its default size for its screen: its
    // minimum bounded by minimumContentSizeFor() there, a size larger than
    // the free area fitted to it (fittedContentSize()); then centred on the
    // screen, so its menus and toolbar are on it. No screen: nothing.
    static void openOnScreen(QWidget* window);

private:
    void run(MainWindowPresentationMode mode);
    void applyCalendarSizing(QWidget* window, const std::optional<QSizeF>& previous);
    void applyDemoWindowFrame(QWidget* window);

    QPointer<QWidget> m_anchor;
    std::shared_ptr<MainWindowSizingSession> m_session;
    std::shared_ptr<Clock> m_clock;
    QSizeF m_setupContentSize;
    bool m_demoModeActive;
    QPointer<QWidget> m_configuredWindow;
    std::optional<MainWindowPresentationMode> m_appliedMode;
    std::optional<Clock::TimerId> m_pendingTimer;
};

}  // namespace orvu
