#include "orvu_Calendar/Shared/MainWindowSizing.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <limits>

#include "OrvuDesktop/Windows/WindowScreenFit.h"

namespace orvu {

namespace {

QScreen* screenOf(QWidget* window) {
    return WindowScreenFit::screenFor(window, std::nullopt);
}

// The frame the window manager draws around the window (before it has one,
// around another window of the program).
QSizeF chromeOf(QWidget* window) {
    const QMargins frame = WindowScreenFit::expectedFrame(window);
    return QSizeF(frame.left() + frame.right(), frame.top() + frame.bottom());
}

}  // namespace

void MainWindowSizingSession::setPreviousCalendarContentSize(const std::optional<QSizeF>& size) {
    if (m_previousCalendarContentSize == size) return;
    m_previousCalendarContentSize = size;
    Q_EMIT previousCalendarContentSizeChanged();
}

void MainWindowSizingSession::setHasActiveSetupLock(bool locked) {
    if (m_hasActiveSetupLock == locked) return;
    m_hasActiveSetupLock = locked;
    Q_EMIT hasActiveSetupLockChanged();
}

QSizeF calendarContentSize(const std::optional<QSizeF>& previous, const QSizeF& visibleSize,
                           const QSizeF& chrome) {
    QSizeF desired(1440, 864);
    if (!previous)
        desired = QSizeF(1440, 810);
    else if (previous->width() >= 1100 && previous->height() >= 700 &&
             previous->width() / previous->height() >= 1.4)
        desired = *previous;
    return fittedContentSize(desired, visibleSize, chrome);
}

QSizeF fittedContentSize(const QSizeF& desired, const QSizeF& visibleSize, const QSizeF& chrome) {
    const double w = desired.width();
    const double h = desired.height();
    const double aw = std::max(std::max(visibleSize.width() - 64, 1.0) - chrome.width(), 1.0);
    const double ah = std::max(std::max(visibleSize.height() - 64, 1.0) - chrome.height(), 1.0);
    const double scale = std::min(aw / w, ah / h);
    const double minW = MainWindowModeConfigurator::kMinimumCalendarContentSize.width();
    const double minH = MainWindowModeConfigurator::kMinimumCalendarContentSize.height();
    if (scale >= 1) {
        return QSizeF(aw < minW ? std::max(w, aw) : std::max(w, minW),
                      ah < minH ? std::max(h, ah) : std::max(h, minH));
    }
    return QSizeF(std::max(w * scale, std::min(aw, minW)), std::max(h * scale, std::min(ah, minH)));
}

QSize minimumContentSizeFor(const QSize& available, const QSize& chrome) {
    const QSize room(available.width() - chrome.width(), available.height() - chrome.height());
    const QSize usual = MainWindowModeConfigurator::kMinimumCalendarContentSize;
    return QSize(room.width() >= usual.width() ? usual.width() : 0,
                 room.height() >= usual.height() ? usual.height() : 0);
}

MainWindowModeConfigurator::MainWindowModeConfigurator(QWidget* anchor,
                                                       std::shared_ptr<MainWindowSizingSession> session,
                                                       std::shared_ptr<Clock> clock, QSizeF setupContentSize,
                                                       bool demoModeActive)
    : m_anchor(anchor),
      m_session(std::move(session)),
      m_clock(std::move(clock)),
      m_setupContentSize(setupContentSize),
      m_demoModeActive(demoModeActive) {}

MainWindowModeConfigurator::~MainWindowModeConfigurator() {
    if (m_pendingTimer) m_clock->cancelTimer(*m_pendingTimer);
}

void MainWindowModeConfigurator::apply(MainWindowPresentationMode mode) {
    QWidget* window = m_anchor ? m_anchor->window() : nullptr;
    QWidget* configured = m_configuredWindow.data();
    if (m_pendingTimer) {
        m_clock->cancelTimer(*m_pendingTimer);
        m_pendingTimer.reset();
    }
    // The window already shows this mode: a still waiting switch to the other
    // mode is dropped, so the last request wins.
    if (window == configured && m_appliedMode == mode) return;
    const auto delay = mode == MainWindowPresentationMode::calendar ? std::chrono::milliseconds(80)
                                                                    : std::chrono::milliseconds(40);
    m_pendingTimer = m_clock->startTimer(delay, false, [this, mode] {
        m_pendingTimer.reset();
        run(mode);
    });
}

void MainWindowModeConfigurator::run(MainWindowPresentationMode mode) {
    if (!m_anchor) return;
    QWidget* window = m_anchor->window();
    if (!window) return;
    if (mode == MainWindowPresentationMode::calendar) {
        if (m_demoModeActive && m_configuredWindow.isNull()) applyDemoWindowFrame(window);
        if (m_session->hasActiveSetupLock()) {
            const auto previous = m_session->previousCalendarContentSize();
            m_session->setHasActiveSetupLock(false);
            m_session->setPreviousCalendarContentSize(std::nullopt);
            applyCalendarSizing(window, previous);
        }
    } else {
        const bool wasLocked = m_session->hasActiveSetupLock();
        if (!wasLocked) {
            const QSizeF current = window->size();
            if (current.width() > m_setupContentSize.width() + 1 ||
                current.height() > m_setupContentSize.height() + 1)
                m_session->setPreviousCalendarContentSize(current);
            m_session->setHasActiveSetupLock(true);
        }
        // A window that the onboarding card has fixed keeps the card's
        // size: it adds the window's own bars to the set-up size.
        const bool fixedByCard = window->minimumSize() == window->maximumSize() &&
                                 window->width() == m_setupContentSize.toSize().width() &&
                                 window->height() >= m_setupContentSize.toSize().height();
        if (!fixedByCard && QSizeF(window->size()) != m_setupContentSize) {
            // The calendar's minimum would otherwise clamp the set-up size.
            window->setMinimumSize(window->minimumSize().boundedTo(m_setupContentSize.toSize()));
            window->resize(m_setupContentSize.toSize());
            if (!wasLocked) WindowScreenFit::placeCentred(window, std::nullopt);
        }
    }
    m_configuredWindow = window;
    m_appliedMode = mode;
}

void MainWindowModeConfigurator::applyCalendarSizing(QWidget* window, const std::optional<QSizeF>& previous) {
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QScreen* screen = screenOf(window);
    if (!screen) {
        window->setMinimumSize(kMinimumCalendarContentSize);
        window->resize(1440, 864);
        return;
    }
    const QRectF visible = screen->availableGeometry();
    const QSizeF chrome = chromeOf(window);
    // Never below what the window's layout needs, where the screen holds that.
    const QSizeF content =
        calendarContentSize(previous, visible.size(), chrome)
            .expandedTo(QSizeF(window->minimumSizeHint()).boundedTo(visible.size() - chrome));
    // A screen smaller than the minimum leaves that side to the window's
    // layout, or the window would overflow the screen or keep its size.
    window->setMinimumSize(minimumContentSizeFor(visible.size().toSize(), chrome.toSize()));
    window->resize(content.toSize());
    WindowScreenFit::placeCentred(window, std::nullopt);
}

void MainWindowModeConfigurator::applyDemoWindowFrame(QWidget* window) {
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty()) return;
    const QRect visible = screens.first()->availableGeometry();
    const QSizeF size(std::min(visible.width(), 1440), std::min(visible.height(), 810));
    const QSizeF chrome = chromeOf(window);
    window->setMinimumSize(
        window->minimumSize().boundedTo(minimumContentSizeFor(visible.size(), chrome.toSize())));
    window->resize((size - chrome).toSize());
    WindowScreenFit::placeCentred(window, visible);
}

void MainWindowModeConfigurator::openOnScreen(QWidget* window) {
    QScreen* screen = screenOf(window);
    if (!screen) return;
    const QRectF visible = screen->availableGeometry();
    const QSizeF chrome = chromeOf(window);
    window->setMinimumSize(
        window->minimumSize().boundedTo(minimumContentSizeFor(visible.size().toSize(), chrome.toSize())));
    const QSizeF room = visible.size() - chrome;
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(fittedContentSize(window->size(), visible.size(), chrome)
                           .expandedTo(QSizeF(window->minimumSizeHint()).boundedTo(room))
                           .toSize());
    WindowScreenFit::placeCentred(window, std::nullopt);
}

}  // namespace orvu
