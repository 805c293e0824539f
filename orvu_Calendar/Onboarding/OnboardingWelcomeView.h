#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <functional>

#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"

class QLabel;

namespace orvu {

class OnboardingAppIcon;
class OrvuPrimaryButton;

// The first onboarding page: a greeting, Orvu's icon, the subtitle, the
// journey line, the consent line with the terms and privacy links and the
// "Get Started" button. Return (or the button) runs `onBegin`.
//
// The links are the build's configured addresses; a link without an https
// address is left out, and only https addresses are opened.
class OnboardingWelcomeView : public QWidget {
    Q_OBJECT
public:
    struct Links {
        QUrl terms;
        QUrl privacy;
    };
    // The build's terms and privacy addresses.
    static Links configuredLinks();
    // The texts both places that show the page pass: "Your Google
    // Calendar.\nAt home on your desktop." and "Connect your account.
    // You're ready.".
    static QString defaultSubtitle();
    static QString defaultJourney();

    OnboardingWelcomeView(QString subtitle, QString journey, std::function<void()> onBegin,
                          const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);

    // Tests show other addresses (and no address) with this.
    void setLinks(const Links& links);
    // Opens a link's address when it is https; returns whether it did.
    // Tests replace the opener.
    bool openLink(const QUrl& url);
    void setLinkOpenerForTesting(std::function<void(const QUrl&)> opener);

    OrvuPrimaryButton* beginButton() const { return m_beginButton; }
    // The consent line's two parts: "By continuing, you agree to our" and
    // the row of links, side by side when they fit, else on two centred lines.
    QWidget* consentArea() const { return m_consentArea; }
    QLabel* consentLine() const { return m_consent; }
    QLabel* linksLine() const { return m_links; }
    OnboardingAppIcon* appIcon() const { return m_icon; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateConsent();

    OnboardingPageEnvironment m_env;
    std::function<void()> m_onBegin;
    std::function<void(const QUrl&)> m_opener;
    Links m_linkTargets;
    OnboardingAppIcon* m_icon = nullptr;
    QWidget* m_consentArea = nullptr;
    QLabel* m_consent = nullptr;
    QLabel* m_links = nullptr;
    OrvuPrimaryButton* m_beginButton = nullptr;
    QWidget* m_progress = nullptr;
};

}  // namespace orvu
