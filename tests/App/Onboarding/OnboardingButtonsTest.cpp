/*
 * Checks the look and behaviour of the onboarding buttons and app icon, partly through the values
 * they report and partly by rendering them to images and sampling pixels. The sample points are
 * derived from the widget sizes, and colours are compared with tolerances where blending or
 * rounding comes in. Later images are often compared with the first, normal one, so the tests put
 * a state back before they try the next. The icon tests share a fixture whose defaults store is
 * also the one the icon reads, so a write there must show in the icon.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "OnboardingPageEnvironmentFixture.h"
#include "OrvuDateIcon/DateIconRenderer.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"

namespace orvu::test {
namespace {

TEST(OrvuPrimaryButton, EachStateHasItsOpacitiesAndScale) {
    struct Case {
        bool enabled;
        bool pressed;
        OnboardingButtonLook look;
    };
    // Disabled wins over pressed: the last two rows are equal, and a disabled button keeps scale 1
    // even while down.
    const Case cases[] = {
        {true, false, {.foregroundOpacity = 1, .fillOpacity = 1, .scale = 1}},
        {true, true, {.foregroundOpacity = 1, .fillOpacity = 0.72, .scale = 0.985}},
        {false, false, {.foregroundOpacity = 0.55, .fillOpacity = 0.32, .scale = 1}},
        {false, true, {.foregroundOpacity = 0.55, .fillOpacity = 0.32, .scale = 1}},
    };
    for (const Case& c : cases) {
        OrvuPrimaryButton button(QStringLiteral("Get Started"), onboardingEnvironment());
        // Enabled is set before down, because Qt releases a pressed button when it is disabled.
        // The other way round, the last case would test a button that is not pressed.
        button.setEnabled(c.enabled);
        button.setDown(c.pressed);
        EXPECT_EQ(button.look(), c.look) << c.enabled << c.pressed;
    }
}

TEST(OrvuPrimaryButton, PaintsTheRedCapsuleFadedWhenPressedOrDisabledAndShrinksOnlyWhenPressed) {
    OrvuPrimaryButton button(QStringLiteral("Get Started"), onboardingEnvironment(AppThemeID::nord));
    button.resize(300, 42);
    const QPoint fill(40, 21);  // inside the capsule, clear of the text
    const QImage normal = renderWidget(button);
    EXPECT_TRUE(colorsClose(normal.pixelColor(fill), onboardingAccentRed(), 2));
    // The capsule's ends are round.
    EXPECT_EQ(normal.pixelColor(1, 1).alpha(), 0);

    button.setDown(true);
    const QImage pressed = renderWidget(button);
    // The button is drawn on a transparent image, so the fill's opacity can be read straight from
    // the pixel's alpha.
    EXPECT_NEAR(pressed.pixelColor(fill).alphaF(), 0.72, 0.02);
    // Scaled to 0.985 around the centre: the left end moves in.
    EXPECT_GT(normal.pixelColor(1, 21).alpha(), pressed.pixelColor(1, 21).alpha());
    button.setDown(false);
    // Releasing must bring back exactly the first image; the disabled image below is measured
    // against it.
    EXPECT_EQ(renderWidget(button), normal);

    button.setEnabled(false);
    const QImage disabled = renderWidget(button);
    EXPECT_NEAR(disabled.pixelColor(fill).alphaF(), 0.32, 0.02);
    // Not shrunk: the left end is covered as much as unpressed, only fainter.
    EXPECT_NEAR(disabled.pixelColor(1, 21).alpha(), 0.32 * normal.pixelColor(1, 21).alpha(), 3);
}

TEST(OrvuPrimaryButton, ReturnAndClicksRunItsActionButNotWhenDisabled) {
    OrvuPrimaryButton button(QStringLiteral("Try again"), onboardingEnvironment());
    button.resize(300, 42);
    button.show();
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 2);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Return);
    // Lets a click that was only queued arrive before the count is checked again.
    QApplication::processEvents();
    EXPECT_EQ(clicks.size(), 2);
}

TEST(OrvuPrimaryButton, ALongLabelWrapsAndTheButtonGrows) {
    OrvuPrimaryButton button(QStringLiteral("Continue with the calendars of every account you connected"),
                             onboardingEnvironment());
    // At 500 the label fits and the button keeps its normal height of 42; at 160 it has to wrap,
    // which needs more.
    EXPECT_EQ(button.heightForWidth(500), 42);
    EXPECT_GT(button.heightForWidth(160), 42);
}

TEST(OrvuGoogleButton, DarkIsWhiteWithBlackTextWhateverTheThemeLightTakesThePalette) {
    for (const AppThemeID id : AppThemeIDs::allCases) {
        const AppTheme dark =
            AppTheme::resolve(id, ColorScheme::dark, AppFontFamily::system, AppTextScale::standard);
        // The palette differs from theme to theme, yet the dark colours must come out the same for
        // all of them.
        const OrvuGoogleButton::Colors colors = OrvuGoogleButton::colorsFor(dark, true);
        EXPECT_EQ(colors.fill, QColor(Qt::white)) << static_cast<int>(id);
        EXPECT_EQ(colors.text, QColor(Qt::black)) << static_cast<int>(id);
        // rgb() leaves the opacity out, so the border's colour and its 0.75 alpha are checked
        // separately.
        EXPECT_EQ(colors.border.rgb(), QColor(Qt::white).rgb());
        EXPECT_NEAR(colors.border.alphaF(), 0.75, 0.01);
    }
    const AppTheme light = AppTheme::resolve(AppThemeID::catppuccin, ColorScheme::light,
                                             AppFontFamily::system, AppTextScale::standard);
    const OrvuGoogleButton::Colors colors = OrvuGoogleButton::colorsFor(light, false);
    EXPECT_EQ(colors.fill, light.palette.surfaceElevated);
    EXPECT_EQ(colors.text, light.palette.textPrimary);
    EXPECT_EQ(colors.border, light.palette.border);
}

TEST(OrvuGoogleButton, PaintsWhiteInDarkOverADarkThemeAndFadesOnlyTheFillWhenPressed) {
    OrvuGoogleButton button(QStringLiteral("Continue with Google"),
                            onboardingEnvironment(AppThemeID::dracula, ColorScheme::dark));
    button.resize(button.sizeHint());
    const QImage image = renderWidget(button);
    const QPoint fill(button.width() - 24, 6);  // inside the capsule, right of the text
    EXPECT_TRUE(colorsClose(image.pixelColor(fill), Qt::white, 1));
    // Black text somewhere on the middle line.
    bool black = false;
    // Where the letters fall depends on the font, so the whole line is searched for one opaque,
    // nearly black pixel instead of testing a fixed point.
    for (int x = 0; x < button.width(); ++x) {
        const QColor c = image.pixelColor(x, button.height() / 2);
        black = black || (c.alpha() == 255 && c.red() < 40 && c.green() < 40 && c.blue() < 40);
    }
    EXPECT_TRUE(black);
    // The logo carries colour at the leading edge.
    bool coloured = false;
    // Looks at x = 14 to 53, slightly above the middle. White fill and black text have no
    // saturation, so only the logo can pass this test.
    for (int x = 14; x < 14 + 40; ++x) {
        const QColor c = image.pixelColor(x, button.height() / 2 - 4);
        coloured = coloured || (c.saturation() > 120 && c.alpha() > 200);
    }
    EXPECT_TRUE(coloured);

    button.setDown(true);
    // The fields not named keep their defaults, so the comparison also proves that the text does
    // not fade and the button does not shrink.
    EXPECT_EQ(button.look(), (OnboardingButtonLook{.fillOpacity = 0.72}));
    EXPECT_NEAR(renderWidget(button).pixelColor(fill).alphaF(), 0.72, 0.02);
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(renderWidget(button), image);  // no disabled look
}

TEST(OrvuGoogleButton, IsNeverNarrowerThan234) {
    OrvuGoogleButton shortLabel(QStringLiteral("Go"), onboardingEnvironment());
    // A label as short as this would ask for less, so the hint must be exactly the minimum; the
    // long label below shows that 234 is no upper limit.
    EXPECT_EQ(shortLabel.sizeHint().width(), 234);
    EXPECT_EQ(shortLabel.minimumSizeHint().width(), 234);
    EXPECT_GE(shortLabel.minimumWidth(), 234);
    OrvuGoogleButton longLabel(QStringLiteral("Continue with Google as somebody@example.com"),
                               onboardingEnvironment());
    EXPECT_GT(longLabel.sizeHint().width(), 234);
}

class OnboardingAppIconTest : public ::testing::Test {
protected:
    OnboardingPageEnvironment environment = onboardingEnvironment();
    DateIconRenderer renderer;

    // The tile the icon is expected to show, drawn by the same renderer that the tests hand to the
    // icon. The date is fixed so that the expected image does not depend on the day of the run.
    // The result is dereferenced unchecked, so the renderer must have its artwork.
    QImage plainTile(AppIconStyle style, bool dark) {
        return *renderer.tileImage(style, false, QDate(2026, 1, 5), dark);
    }
};

TEST_F(OnboardingAppIconTest, ShowsTheStoredStyleModernWhenNoneIsStoredAndRedrawsOnAChange) {
    OnboardingAppIcon icon(100, environment);
    icon.setTileRendererForTesting(&renderer);
    EXPECT_EQ(icon.style(), AppIconStyle::modern);
    EXPECT_EQ(icon.artwork(), plainTile(AppIconStyle::modern, false));

    environment.defaults->set(QStringLiteral("appIconStyle"), QStringLiteral("classic"));
    // Read straight after the write, without running the event loop: the icon has to follow the
    // store at once.
    EXPECT_EQ(icon.style(), AppIconStyle::classic);
    EXPECT_EQ(icon.artwork(), plainTile(AppIconStyle::classic, false));

    icon.setDark(true);
    EXPECT_EQ(icon.artwork(), plainTile(AppIconStyle::classic, true));

    environment.defaults->set(QStringLiteral("appIconStyle"),
                              QStringLiteral("Classic"));  // not a style's word
    // Stored words are matched with their case. An unknown one falls back to modern, as if nothing
    // were stored, while the dark setting made above stays.
    EXPECT_EQ(icon.artwork(), plainTile(AppIconStyle::modern, true));
}

TEST_F(OnboardingAppIconTest, WithoutArtworkShowsTheInstalledIconStillClippedAndShadowed) {
    DateIconResources missing;
    // A folder that does not exist leaves the renderer without a tile to give, which forces the
    // fallback.
    missing.root = QStringLiteral("/nonexistent/orvu-date-icon");
    DateIconRenderer noArtwork(missing);
    OnboardingAppIcon icon(100, environment);
    icon.setTileRendererForTesting(&noArtwork);
    // Checked first, because two null images would compare equal and let the next check pass for
    // nothing.
    EXPECT_FALSE(icon.artwork().isNull());
    EXPECT_EQ(icon.artwork(), DateIcon::applicationIcon().pixmap(DateIconRenderer::kTileSize).toImage());

    icon.resize(icon.sizeHint());
    const QImage image = renderWidget(icon);
    // The widget is wider than the 100-pixel icon to leave room for the shadow; half of the
    // difference is the margin on either side.
    const int pad = (icon.width() - 100) / 2;
    // The corner is cut (radius 22): its outermost pixel shows only the faint shadow.
    EXPECT_LT(image.pixelColor(pad, pad).alpha(), 120);
    // The middle shows the icon opaque.
    EXPECT_EQ(image.pixelColor(pad + 50, pad + 50).alpha(), 255);
    // A dark shadow below, stronger there than above (offset 5 down).
    const QColor below = image.pixelColor(pad + 50, pad + 100 + 4);
    const QColor above = image.pixelColor(pad + 50, pad - 4);
    EXPECT_GT(below.alpha(), above.alpha());
    EXPECT_LT(below.red(), 10);
    EXPECT_LE(below.alphaF(), 0.3);
}

}  // namespace
}  // namespace orvu::test
