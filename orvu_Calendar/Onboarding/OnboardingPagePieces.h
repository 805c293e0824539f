#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Onboarding/OnboardingPageMetrics.h"

class QFrame;
class QLabel;
class QProgressBar;

namespace orvu {

// What every onboarding page draws and reads with, handed down by value.
struct OnboardingPageEnvironment {
    AppTheme theme = AppTheme::fallback();  // OrvuUI/Theme/AppTheme.h
    bool dark = false;                      // the colour scheme
    OnboardingPageMetrics metrics;
    std::shared_ptr<UserDefaults> defaults;  // standard suite ("appIconStyle", consents)
    std::shared_ptr<Clock> clock;            // OrvuFoundation/Async/Clock.h
    bool reduceMotion = false;
};

// The brand's red (sRGB 1, 0.22, 0.24), whatever the theme: the primary
// button's fill, the setup bar and the "Skip for now" text.
inline QColor onboardingAccentRed() {
    return QColor::fromRgbF(1.0f, 0.22f, 0.24f);
}

// The setup bar over a page's title: a small determinate bar, `step` of
// four (clamped to 0...4), exactly 168 wide in the brand's red. Its
// accessible name is "Setup progress".
class OnboardingPageProgress : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSteps = 4;
    static constexpr int kWidth = 168;
    static constexpr int kFrameHeight = 24;

    explicit OnboardingPageProgress(int step, QWidget* parent = nullptr);

    int step() const { return m_step; }
    void setStep(int step);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_step = 0;
};

// A page's title: 28-point regular text, centred, wrapping and never
// truncated, under a 58-point top margin. With a phase, the setup bar sits
// in that margin 15 points above the text, showing step max(phase, 2).
// The label's object name is "onboarding-title".
class OnboardingPageTitle : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTopMargin = 58;
    static constexpr int kProgressGap = 15;
    static constexpr double kFontSize = 28;
    static constexpr double kTracking = -0.45;

    OnboardingPageTitle(QString title, std::optional<int> phase, const OnboardingPageEnvironment& environment,
                        QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    // Null without a phase.
    OnboardingPageProgress* progress() const { return m_progress; }

    void setTitle(const QString& title);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColors();
    void placeProgress();

    OnboardingPageEnvironment m_env;
    QLabel* m_label = nullptr;
    OnboardingPageProgress* m_progress = nullptr;
};

// A page's action area: the primary control in a frame exactly 42 high
// (object name "onboarding-primary-action"), 8 points of space, then a slot
// exactly 18 high for the secondary control, kept even when there is none,
// and 6 points below. The widgets become children of the area.
class OnboardingPageActions : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPrimaryHeight = 42;
    static constexpr int kSpacing = 8;
    static constexpr int kSecondaryHeight = 18;
    static constexpr int kBottomMargin = 6;

    OnboardingPageActions(QWidget* primary, QWidget* secondary, const OnboardingPageEnvironment& environment,
                          QWidget* parent = nullptr);

    QFrame* primaryFrame() const { return m_primaryFrame; }
    QWidget* secondarySlot() const { return m_secondarySlot; }

private:
    QFrame* m_primaryFrame = nullptr;
    QWidget* m_secondarySlot = nullptr;
};

}  // namespace orvu
