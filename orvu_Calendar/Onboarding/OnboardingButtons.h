#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <optional>

#include "OrvuDateIcon/AppIconStyle.h"
#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"

class QPainter;

namespace orvu {

class DateIconRenderer;

// How a painted onboarding button looks in a state: the opacity of its
// text, of its fill, and its scale around the centre.
struct OnboardingButtonLook {
    double foregroundOpacity = 1;
    double fillOpacity = 1;
    double scale = 1;
    bool operator==(const OnboardingButtonLook&) const = default;

    static constexpr double kPressedFillOpacity = 0.72;
    static constexpr double kPressedScale = 0.985;
    static constexpr double kDisabledForegroundOpacity = 0.55;
    static constexpr double kDisabledFillOpacity = 0.32;

    // The primary button: pressed fades the fill to 0.72 and shrinks to
    // 0.985; disabled shows the text at 0.55 on a fill at 0.32, pressed or not.
    static OnboardingButtonLook primary(bool enabled, bool pressed);
    // The Google button has no disabled look and no scaling: only the fill
    // fades to 0.72 while pressed.
    static OnboardingButtonLook google(bool pressed);
};

// What both painted onboarding buttons share: the page's environment, a
// pointing cursor, keyboard focus, and Return or Enter clicking the button
// when it has focus and is enabled.
class OnboardingPaintedButton : public QAbstractButton {
    Q_OBJECT
protected:
    OnboardingPaintedButton(QString text, double fontSize, const OnboardingPageEnvironment& environment,
                            QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Whether the keyboard brought focus here, when the focus ring shows.
    bool showsFocus() const;

    OnboardingPageEnvironment m_env;
};

// The page's main call to action: a capsule filling the available width,
// at least 42 high, in the brand's red with white 15-point semibold text
// that wraps and is never truncated.
class OrvuPrimaryButton : public OnboardingPaintedButton {
    Q_OBJECT
public:
    static constexpr int kMinimumHeight = 42;
    static constexpr double kFontSize = 15;

    OrvuPrimaryButton(QString text, const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);

    OnboardingButtonLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// "Continue with Google": a capsule with our own multicolour "G" at its
// leading edge and 14-point semibold text. In the dark scheme it is white
// with black text and a white border at 0.75 whatever the theme; in the
// light scheme it uses the theme's raised surface, primary text and border.
// The label's frame is at least 206 × 38 with 14 more on each side, so the
// capsule is never narrower than 234.
class OrvuGoogleButton : public OnboardingPaintedButton {
    Q_OBJECT
public:
    static constexpr int kMinimumLabelWidth = 206;
    static constexpr int kMinimumHeight = 38;
    static constexpr int kHorizontalMargin = 14;
    static constexpr int kMinimumWidth = kMinimumLabelWidth + 2 * kHorizontalMargin;
    static constexpr int kLogoSize = 18;
    static constexpr int kLogoSpacing = 8;
    static constexpr double kFontSize = 14;

    OrvuGoogleButton(QString text, const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);

    struct Colors {
        QColor fill;
        QColor text;
        QColor border;
        bool operator==(const Colors&) const = default;
    };
    static Colors colorsFor(const AppTheme& theme, bool dark);

    OnboardingButtonLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Our "G" mark, `size` logical pixels square, at a device pixel ratio.
    static QImage logoImage(int size, double devicePixelRatio = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void drawLogo(QPainter& painter, const QRectF& square);
};

// Orvu's icon on the welcome page: DateIcon's plain tile of the stored
// "appIconStyle" (absent or unknown: modern) in the page's scheme, or the
// installed application icon when no tile can be drawn; scaled to `size`,
// clipped to a 0.22 × size corner radius and shadowed (black at 0.28, blur
// 12, 5 down). Redraws when the stored style or the scheme changes. Hidden
// from accessibility.
class OnboardingAppIcon : public QWidget {
    Q_OBJECT
public:
    static constexpr double kCornerRatio = 0.22;
    static constexpr int kShadowBlur = 12;
    static constexpr int kShadowOffsetY = 5;
    static constexpr double kShadowOpacity = 0.28;

    OnboardingAppIcon(int size, const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);
    ~OnboardingAppIcon() override;

    // The style read from the environment's defaults.
    AppIconStyle style() const;
    // The artwork drawn (before scaling and clipping).
    const QImage& artwork() const { return m_artwork; }

    void setDark(bool dark);
    // Tests draw with their own renderer (one without artwork, for instance).
    void setTileRendererForTesting(DateIconRenderer* renderer);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reload();

    int m_size;
    OnboardingPageEnvironment m_env;
    DateIconRenderer* m_renderer = nullptr;
    QImage m_artwork;
    QImage m_shadow;
};

}  // namespace orvu
