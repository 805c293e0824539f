#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"

namespace orvu::test {

// A page environment for one theme and scheme, with in-memory defaults and
// a manual clock.
inline OnboardingPageEnvironment onboardingEnvironment(AppThemeID theme = AppThemeID::system,
                                                       ColorScheme scheme = ColorScheme::light) {
    OnboardingPageEnvironment environment;
    environment.theme = AppTheme::resolve(theme, scheme, AppFontFamily::system, AppTextScale::standard);
    environment.dark = scheme == ColorScheme::dark;
    environment.defaults = UserDefaults::inMemory();
    environment.clock = std::make_shared<ManualClock>();
    return environment;
}

// `widget` drawn at one device pixel per point on a transparent image,
// without the window background a top-level widget would get.
inline QImage renderWidget(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Whether two colours differ by at most `tolerance` in every channel (alpha included).
inline bool colorsClose(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

}  // namespace orvu::test
