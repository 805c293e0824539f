/*
 * Checks the welcome page as a user meets it: the keys and the button that begin, the sizes and
 * positions of its parts, the consent line, and which links it shows and opens. The fixture builds
 * a shown page whose callbacks write to the fixture: begun counts starts and opened collects the
 * addresses handed to the link opener. Tests then send keys, clicks, resizes or new links, let the
 * event loop settle the layout where geometry matters, and read the labels.
 */
#include <gtest/gtest.h>

#include <QtGui/QTextDocumentFragment>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "OnboardingPageEnvironmentFixture.h"
#include "Support/WholeMessageTranslator.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingWelcomeView.h"

namespace orvu::test {
namespace {

class OnboardingWelcomeViewTest : public ::testing::Test {
protected:
    int begun = 0;
    QList<QUrl> opened;

    // The returned view holds callbacks into this fixture. It is shown and its events are
    // processed before it is returned, so that geometry read by a test comes from a finished
    // layout.
    std::unique_ptr<OnboardingWelcomeView> makeView(QSize size = {540, 460}) {
        auto view = std::make_unique<OnboardingWelcomeView>(
            OnboardingWelcomeView::defaultSubtitle(), OnboardingWelcomeView::defaultJourney(),
            [this] { ++begun; }, onboardingEnvironment());
        // Addresses are recorded instead of being passed to the desktop, so a test can compare
        // what would open.
        view->setLinkOpenerForTesting([this](const QUrl& url) { opened.append(url); });
        view->setLinks({.terms = QUrl(QStringLiteral("https://orvu.example/terms/")),
                        .privacy = QUrl(QStringLiteral("https://orvu.example/privacy/"))});
        view->resize(size);
        view->show();
        QApplication::processEvents();
        return view;
    }
};

TEST_F(OnboardingWelcomeViewTest, ReturnRunsBeginAsTheButtonDoes) {
    auto view = makeView();
    // The key goes to the page itself, not to the button, so Return must work without the button
    // being the target.
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(begun, 1);
    QTest::keyClick(view.get(), Qt::Key_Enter);
    EXPECT_EQ(begun, 2);
    QTest::mouseClick(view->beginButton(), Qt::LeftButton);
    EXPECT_EQ(begun, 3);
    EXPECT_EQ(view->beginButton()->text(), QStringLiteral("Get Started"));
    EXPECT_EQ(view->beginButton()->objectName(), QStringLiteral("onboarding-welcome-start"));
}

TEST_F(OnboardingWelcomeViewTest, TheButtonIsNeverWiderThan308) {
    auto view = makeView({900, 600});
    // The page is 900 wide, far more than the button may take, so the limit decides the width and
    // the button's centre falls at 450.
    EXPECT_EQ(view->beginButton()->width(), 308);
    EXPECT_EQ(view->beginButton()->height(), 42);
    EXPECT_NEAR(view->beginButton()->geometry().center().x(), 450, 1);
}

TEST_F(OnboardingWelcomeViewTest, TheConsentLineWrapsToTwoCentredLinesWithTheLinksOnTheSecond) {
    auto view = makeView({540, 460});
    const QLabel* text = view->consentLine();
    const QLabel* links = view->linksLine();
    // Wide enough: one row, the text left of the links on the same line.
    EXPECT_EQ(text->geometry().center().y(), links->geometry().center().y());
    EXPECT_LT(text->geometry().right(), links->geometry().left());

    // The natural width of the one-row layout: text, a gap of 3, links. If the text were 200 and
    // the links 150, the row would be 353 and the page would become 383 wide, leaving 343 between
    // its margins, too little for one row.
    const int oneRow = text->sizeHint().width() + 3 + links->sizeHint().width();
    view->resize(oneRow + 40 - 10, 460);  // 20 each side, 10 short of the row
    QApplication::processEvents();
    EXPECT_GT(links->geometry().top(), text->geometry().bottom());
    const int middle = view->consentArea()->width() / 2;
    // The tolerance of 1 covers integer rounding when a width is odd.
    EXPECT_NEAR(text->geometry().center().x(), middle, 1);
    EXPECT_NEAR(links->geometry().center().x(), middle, 1);
    // Nothing is cut: each part has its natural width and the area holds both lines.
    EXPECT_EQ(text->width(), text->sizeHint().width());
    EXPECT_EQ(links->width(), links->sizeHint().width());
    EXPECT_GE(view->consentArea()->height(), links->geometry().bottom());
    EXPECT_TRUE(links->text().contains(QStringLiteral("Terms of Service")));
    EXPECT_TRUE(links->text().contains(QStringLiteral("Privacy Policy")));
}

// The consent line is one sentence of the tables around the documents (one
// message for the two of them): a language orders the whole as it writes it.
TEST_F(OnboardingWelcomeViewTest, TheConsentLineIsOneSentenceAroundTheDocumentsList) {
    auto view = makeView({540, 460});
    const WholeMessageTranslator table;
    // makeView set the links before the translator existed, so they are set again to have the
    // sentence built from its messages. The marks then show the nesting: the outer pair holds the
    // sentence, the next pair the list, and the inner pairs one document name each.
    view->setLinks({.terms = QUrl(QStringLiteral("https://orvu.example/terms/")),
                    .privacy = QUrl(QStringLiteral("https://orvu.example/privacy/"))});
    const QString line = view->consentLine()->text() + u' ' +
                         QTextDocumentFragment::fromHtml(view->linksLine()->text()).toPlainText();
    EXPECT_EQ(line,
              QStringLiteral("\u27E6By continuing, you agree to our \u27E6\u27E6Terms of Service\u27E7 and "
                             "\u27E6Privacy Policy\u27E7\u27E7.\u27E7"))
        << line.toStdString();
}

TEST_F(OnboardingWelcomeViewTest, OnlyHttpsLinksShowAndOpen) {
    auto view = makeView();
    // The links carry short keys which the page maps to its stored addresses. The third activation
    // is a full https address that matches neither key, and it must add nothing to opened.
    Q_EMIT view->linksLine()->linkActivated(QStringLiteral("terms"));
    Q_EMIT view->linksLine()->linkActivated(QStringLiteral("privacy"));
    Q_EMIT view->linksLine()->linkActivated(QStringLiteral("https://elsewhere.example/"));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://orvu.example/terms/")),
                                   QUrl(QStringLiteral("https://orvu.example/privacy/"))}));

    struct Case {
        const char* terms;
        const char* privacy;
        bool termsShown;
        bool privacyShown;
    };
    // The second row has an http address and an empty one, so neither name shows and the whole
    // consent area goes. The first row keeps one link, so the area stays but the joining word does
    // not.
    const Case cases[] = {
        {"", "https://orvu.example/privacy/", false, true},
        {"http://orvu.example/terms/", "", false, false},
        {"file:///etc/passwd", "javascript:alert(1)", false, false},
        {"https://orvu.example/terms/", "https://orvu.example/privacy/", true, true},
    };
    for (const Case& c : cases) {
        view->setLinks(
            {.terms = QUrl(QString::fromUtf8(c.terms)), .privacy = QUrl(QString::fromUtf8(c.privacy))});
        const QString shown = view->linksLine()->text();
        EXPECT_EQ(shown.contains(QStringLiteral("Terms of Service")), c.termsShown) << c.terms;
        EXPECT_EQ(shown.contains(QStringLiteral("Privacy Policy")), c.privacyShown) << c.privacy;
        EXPECT_EQ(shown.contains(QStringLiteral(" and ")), c.termsShown && c.privacyShown) << c.terms;
        EXPECT_EQ(view->consentArea()->isVisibleTo(view.get()), c.termsShown || c.privacyShown) << c.terms;
    }
    // Drops the two addresses recorded above, so that the final check speaks only of the openLink
    // calls.
    opened.clear();
    EXPECT_FALSE(view->openLink(QUrl(QStringLiteral("http://orvu.example/"))));
    EXPECT_FALSE(view->openLink(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OnboardingWelcomeViewTest, TheSubtitleNamesTheDesktop) {
    EXPECT_EQ(OnboardingWelcomeView::defaultSubtitle(),
              QStringLiteral("Your Google Calendar.\nAt home on your desktop."));
    auto view = makeView();
    const auto* subtitle = view->findChild<QLabel*>(QStringLiteral("onboarding-welcome-subtitle"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_TRUE(subtitle->text().contains(QStringLiteral("At home on your desktop.")));
    // The icon's visible square starts 74 below the top.
    const int shadowRoom = (view->appIcon()->height() - 100) / 2;
    EXPECT_EQ(view->appIcon()->geometry().top() + shadowRoom, 74);
}

}  // namespace
}  // namespace orvu::test
