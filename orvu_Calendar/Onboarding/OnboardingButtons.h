#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <optional>

#include "OrvuDockTile/DockIconStyle.h"
#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"

namespace orvu {

// How a painted onboarding button looks in a state: its opacity and its
// scale. Disabled 0.32; busy 0.55 (the button stays enabled but ignores
// clicks); pressed 0.72 at scale 0.985; otherwise 1.
struct OnboardingButtonLook {
    double opacity = 1;
    double scale = 1;
    bool operator==(const OnboardingButtonLook&) const = default;

    static constexpr double kDisabledOpacity = 0.32;
    static constexpr double kBusyOpacity = 0.55;
    static constexpr double kPressedOpacity = 0.72;
    static constexpr double kPressedScale = 0.985;

    static OnboardingButtonLook forState(bool enabled, bool busy, bool pressed);
};

// The page's main call to action: a full capsule in the theme's accent with
// its on-accent text, painted. Busy shows the same text faded and ignores
// clicks.
class OrvuPrimaryButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 206;
    static constexpr int kHeight = 38;
    static constexpr int kHorizontalPadding = 14;

    OrvuPrimaryButton(QString text, const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);
    OnboardingButtonLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    OnboardingPageEnvironment m_env;
    bool m_busy = false;
};

// "Continue with Google": a capsule with our own multicolour "G" at its
// leading edge. In the dark scheme it is white with black text and a white
// border at 0.75 whatever the theme; in the light scheme it uses the theme's
// raised surface, primary text and border. Never narrower than 234.
class OrvuGoogleButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kMinimumCapsuleWidth = 206;
    static constexpr int kHeight = 38;
    static constexpr int kHorizontalPadding = 14;
    static constexpr int kMinimumWidth = kMinimumCapsuleWidth + 2 * kHorizontalPadding;
    static constexpr int kLogoSize = 18;

    OrvuGoogleButton(QString text, const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);

    struct Colors {
        QColor fill;
        QColor text;
        QColor border;
    };
    static Colors colorsFor(const OnboardingPageEnvironment& environment);

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);
    OnboardingButtonLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Our "G" mark, `size` logical pixels square, at a device pixel ratio.
    static QImage logoImage(int size, double devicePixelRatio = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    OnboardingPageEnvironment m_env;
    bool m_busy = false;
};

// Orvu's icon on the welcome page: the plain tile of the stored
// "dockIconStyle" (absent or unknown: modern) in the page's scheme, else the
// installed application icon; clipped to a 0.22 × size corner radius with a
// soft shadow. Redraws when the stored style changes.
class OnboardingAppIcon : public QWidget {
    Q_OBJECT
public:
    static constexpr double kCornerRatio = 0.22;
    static constexpr int kShadowBlur = 12;
    static constexpr int kShadowOffsetY = 5;
    static constexpr double kShadowOpacity = 0.28;

    // Where the artwork comes from; tests replace it to stand in for a
    // missing tile. Returns a null image when there is no tile.
    using ArtworkSource = std::function<QImage(DockIconStyle style, bool dark, int pixelSize)>;

    OnboardingAppIcon(int size, const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);
    ~OnboardingAppIcon() override;

    // The style read from the environment's defaults.
    DockIconStyle style() const;
    // Whether the last drawing used the installed icon (no tile was drawn).
    bool usesInstalledIcon() const { return m_usesInstalledIcon; }
    // The image drawn before clipping (device pixels).
    const QImage& artwork() const { return m_artwork; }

    void setDark(bool dark);
    void setArtworkSourceForTesting(ArtworkSource source);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reload();

    int m_size;
    OnboardingPageEnvironment m_env;
    ArtworkSource m_source;
    QImage m_artwork;
    bool m_usesInstalledIcon = false;
    QMetaObject::Connection m_defaultsConnection;
};

}  // namespace orvu
