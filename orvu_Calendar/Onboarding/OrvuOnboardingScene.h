#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <optional>

#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"

class QScrollArea;

namespace orvu {

// Turns the top-level window of a widget into the onboarding card while the
// widget is on screen: fixed so that the widget gets the card's size, 660 ×
// 460 unless setCardSize() asks for more (the window adds what its own
// chrome, such as a menu bar, takes, and never outgrows the screen's free
// area), so not resizable, and desktops offer no maximise; no title, the
// canvas colour behind everything. The
// title, size and size limits are recorded when it first configures a window
// and put back by restore(): when the widget is hidden or destroyed, and
// before it moves on to another window. The window keeps the canvas colour
// as its background afterwards; the desktop keeps its own title bar.
//
// Several apply() calls in one turn of the event loop restyle once: each
// call bumps a generation and queues a call holding a weak pointer; only the
// queued call that still sees the latest generation restyles. A newly
// configured window is centred on its screen where the platform lets a
// program place windows (X11; under Wayland the compositor places it).
//
// Main thread only.
class OnboardingWindowConfigurator : public QObject {
    Q_OBJECT
public:
    static constexpr QSize kCardSize{660, 460};

    explicit OnboardingWindowConfigurator(QWidget* watched);
    ~OnboardingWindowConfigurator() override;

    // Sets the background colour and schedules one restyle for this turn.
    void apply(const QColor& background);
    // Configures the watched widget's current window now (restoring the
    // previous window first when it changed).
    void configure();
    // Puts back what was changed on the configured window; idempotent.
    void restore();
    // The size the watched widget should get (at least kCardSize); the
    // configured window is fitted again at once.
    void setCardSize(QSize size);
    QSize cardSize() const { return m_cardSize; }
    // Fits the configured window again (its chrome may have changed).
    void refit();

    QWidget* configuredWindow() const { return m_window; }
    // How many times a window was restyled (for tests of the coalescing).
    quint64 restyleCount() const { return m_restyleCount; }
    std::uint64_t generation() const { return m_generation; }
    void setGenerationForTesting(std::uint64_t generation) { m_generation = generation; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Recorded {
        QString title;
        QSize size;
        QSize minimumSize;
        QSize maximumSize;
    };

    void setBackground(QWidget* window);
    // Fixes `window` at the card plus its chrome, within the screen.
    void fit(QWidget* window);
    // Moves `window` up (or down) so its frame lies within the screen's free area.
    static void keepOnScreen(QWidget* window);
    static void centre(QWidget* window);

    QPointer<QWidget> m_watched;
    QPointer<QWidget> m_window;
    std::optional<Recorded> m_recorded;
    QColor m_background;
    QSize m_cardSize = kCardSize;
    // What the desktop's frame adds to the configured window, as last seen.
    QSize m_frameExtent;
    std::uint64_t m_generation = 0;
    quint64 m_restyleCount = 0;
};

// The onboarding card: a 660 × 460 canvas with its page 540 wide, centred,
// `contentHeight` high. A page whose layout needs more height (larger text)
// makes the card that much taller; where the screen has no room for it the
// page scrolls, so its last button is always within reach. While shown it
// makes its top-level window the card through an OnboardingWindowConfigurator
// and restores the window when it is hidden, destroyed or moved to another
// window.
class OrvuOnboardingScene : public QWidget {
    Q_OBJECT
public:
    static constexpr int kContentWidth = 540;

    OrvuOnboardingScene(int contentHeight, QWidget* content, const OnboardingPageEnvironment& environment,
                        QWidget* parent = nullptr);
    ~OrvuOnboardingScene() override;

    QWidget* content() const { return m_content; }
    OnboardingWindowConfigurator* configurator() const { return m_configurator; }
    // A new theme: the canvas colour is applied to the window again.
    void setEnvironment(const OnboardingPageEnvironment& environment);

    QSize sizeHint() const override;
    // The card this page needs: 660 wide, `contentHeight` or the page's
    // minimum height, whichever is more.
    QSize cardSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes the page to the card and tells the configurator.
    void fitContent();

    OnboardingPageEnvironment m_env;
    int m_contentHeight;
    QWidget* m_content;
    QScrollArea* m_scroll = nullptr;
    OnboardingWindowConfigurator* m_configurator;
};

}  // namespace orvu
