#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "OnboardingPageEnvironmentFixture.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"

namespace orvu::test {
namespace {

TEST(OnboardingPageProgress, ShowsItsStepOfFourInTheBrandRedAt168Wide) {
    OnboardingPageProgress progress(2);
    EXPECT_EQ(progress.accessibleName(), QStringLiteral("Setup progress"));
    progress.resize(400, 24);
    EXPECT_GE(progress.minimumSizeHint().height(), 24);

    const QImage image = renderWidget(progress);
    const int left = (400 - 168) / 2;
    const int middle = 12;
    // The first half of the bar is red, the second half only the faint track.
    EXPECT_TRUE(colorsClose(image.pixelColor(left + 40, middle), onboardingAccentRed(), 4));
    EXPECT_TRUE(colorsClose(image.pixelColor(left + 80, middle), onboardingAccentRed(), 4));
    EXPECT_FALSE(colorsClose(image.pixelColor(left + 90, middle), onboardingAccentRed(), 40));
    EXPECT_EQ(image.pixelColor(left - 3, middle).alpha(), 0);
    EXPECT_EQ(image.pixelColor(left + 168 + 3, middle).alpha(), 0);

    progress.setStep(9);
    EXPECT_EQ(progress.step(), 4);
    progress.setStep(-1);
    EXPECT_EQ(progress.step(), 0);
}

TEST(OnboardingPageTitle, APhaseShowsTheBarAtLeastAtStepTwoInsideTheTopMargin) {
    struct Case {
        std::optional<int> phase;
        std::optional<int> step;  // none: no bar
    };
    const Case cases[] = {{std::nullopt, std::nullopt}, {0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 4}};
    for (const Case& c : cases) {
        OnboardingPageTitle title(QStringLiteral("Connect Google Calendar"), c.phase,
                                  onboardingEnvironment());
        title.resize(500,
                     title.heightForWidth(500) > 0 ? title.heightForWidth(500) : title.sizeHint().height());
        title.show();
        QApplication::processEvents();
        const std::string label = c.phase ? std::to_string(*c.phase) : "none";
        EXPECT_EQ(title.label()->objectName(), QStringLiteral("onboarding-title")) << label;
        EXPECT_EQ(title.label()->geometry().top(), 58) << label;
        ASSERT_EQ(title.progress() != nullptr, c.step.has_value()) << label;
        if (!c.step) continue;
        EXPECT_EQ(title.progress()->step(), *c.step) << label;
        EXPECT_EQ(title.progress()->geometry().top(), 15) << label;
        EXPECT_LE(title.progress()->geometry().bottom(), 58) << label;
        EXPECT_EQ(title.progress()->geometry().center().x(), title.rect().center().x()) << label;
    }
}

TEST(OnboardingPageTitle, ALongTitleWrapsOntoCentredLinesAndPushesTheContentDown) {
    const OnboardingPageEnvironment environment = onboardingEnvironment();
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* shortTitle = new OnboardingPageTitle(QStringLiteral("Ready"), 2, environment, &page);
    auto* longTitle = new OnboardingPageTitle(
        QStringLiteral("Your calendars are on their way to this computer, one account at a time"), 2,
        environment, &page);
    auto* below = new QLabel(QStringLiteral("below"), &page);
    layout->addWidget(shortTitle);
    layout->addWidget(longTitle);
    layout->addWidget(below);
    layout->addStretch();
    page.resize(300, 800);
    page.show();
    QApplication::processEvents();

    const QFontMetrics metrics(longTitle->label()->font());
    EXPECT_EQ(longTitle->label()->font().pixelSize(), 28);
    EXPECT_GE(longTitle->label()->height(), 2 * metrics.lineSpacing());
    EXPECT_GE(below->geometry().top(), longTitle->geometry().bottom());
    EXPECT_TRUE(longTitle->label()->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(longTitle->label()->wordWrap());
}

TEST(OnboardingPageActions, AnEmptySecondaryKeepsItsSlotSoThePrimarySitsAtTheSameHeight) {
    const OnboardingPageEnvironment environment = onboardingEnvironment();
    OnboardingPageActions withLine(new OrvuPrimaryButton(QStringLiteral("Continue"), environment),
                                   new QLabel(QStringLiteral("Skip for now")), environment);
    OnboardingPageActions without(new OrvuPrimaryButton(QStringLiteral("Continue"), environment), nullptr,
                                  environment);
    for (OnboardingPageActions* actions : {&withLine, &without}) {
        actions->resize(500, actions->sizeHint().height());
        actions->show();
    }
    QApplication::processEvents();

    EXPECT_EQ(without.sizeHint().height(), 42 + 8 + 18 + 6);
    EXPECT_EQ(withLine.sizeHint().height(), without.sizeHint().height());
    for (OnboardingPageActions* actions : {&withLine, &without}) {
        EXPECT_EQ(actions->primaryFrame()->objectName(), QStringLiteral("onboarding-primary-action"));
        EXPECT_EQ(actions->primaryFrame()->height(), 42);
        EXPECT_EQ(actions->secondarySlot()->height(), 18);
        EXPECT_EQ(actions->height() - actions->primaryFrame()->geometry().top(), 42 + 8 + 18 + 6);
    }
    // The primary control fills its frame's width; a narrow control is centred.
    EXPECT_EQ(without.primaryFrame()->findChild<OrvuPrimaryButton*>()->width(), 500);
    const QLabel* line = withLine.secondarySlot()->findChild<QLabel*>();
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->geometry().center().x(), 250, 1);
}

TEST(OnboardingPageActions, ANewLabelPlacesTheControlAgainCentred) {
    const OnboardingPageEnvironment environment = onboardingEnvironment();
    auto* google = new OrvuGoogleButton(QStringLiteral("Continue with Google"), environment);
    OnboardingPageActions actions(google, nullptr, environment);
    actions.resize(500, actions.sizeHint().height());
    actions.show();
    QApplication::processEvents();
    EXPECT_EQ(google->width(), 234);

    google->setText(QStringLiteral("Continue as Alexandra Konstantinopoulou-Whitfield"));
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_EQ(google->width(), google->sizeHint().width());
    EXPECT_GT(google->width(), 234);
    EXPECT_NEAR(google->geometry().center().x(), 250, 1);
    EXPECT_EQ(google->height(), 38);
}

}  // namespace
}  // namespace orvu::test
