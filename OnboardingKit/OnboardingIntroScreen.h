#pragma once

// The onboarding welcome page: an icon, an optional welcome line, a large
// title, an explanatory text and the selling points, stacked and centred.
// Texts are keys in the caller's translation context; looks from
// StyleScope<OnboardingIntroScreenStyle>. GUI thread only.

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "OnboardingKit/OnboardingUspList.h"

class QLabel;
class QVBoxLayout;

namespace orvu {

struct OnboardingIntroScreenStyle {
    double iconSize = 100;
    double titleSpacing = 25;
    double sectionSpacing = 35;
    double additionalUspSpacing = 10;
    double uspPadding = 0;
    // Absent: the foreground colour; the secondary one at opacity 0.6.
    std::optional<QColor> primaryColor;
    std::optional<QColor> secondaryColor;

    static OnboardingIntroScreenStyle standard() { return {}; }
};

class OnboardingIntroScreen : public QWidget {
public:
    OnboardingIntroScreen(QImage icon, std::optional<QString> welcomeTitle, const QString& title,
                          const QString& text, OnboardingBundle bundle, QList<OnboardingUsp> usps,
                          QWidget* parent = nullptr);

    QLabel* iconLabel() const { return m_icon; }
    QLabel* welcomeLabel() const { return m_welcome; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* textLabel() const { return m_text; }
    OnboardingUspList* uspList() const { return m_list; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyStyle();
    void fitIcon();

    QImage m_iconImage;
    QLabel* m_icon = nullptr;
    QLabel* m_welcome = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    OnboardingUspList* m_list = nullptr;
    QVBoxLayout* m_header = nullptr;
    QVBoxLayout* m_sections = nullptr;
    double m_iconSize = 100;
};

}  // namespace orvu
