#pragma once

// The kit's pager for onboarding pages: each page's content gets an
// OnboardingPage (its place in the flow, and the flow's index to move), and
// the dots, always shown, take their two colours from
// StyleScope<OnboardingPageViewStyle>. GUI thread only.

#include <QtWidgets/QWidget>

#include "OnboardingKit/OnboardingFlowContainer.h"

namespace orvu {

struct OnboardingPageViewStyle {
    // Absent: the foreground colour at 0.3, and the foreground itself.
    std::optional<QColor> pageIndicatorTintColor;
    std::optional<QColor> currentPageIndicatorTintColor;

    static OnboardingPageViewStyle standard() { return {}; }
};

class OnboardingPageView : public QWidget {
public:
    template <class Page>
    OnboardingPageView(const QList<Page>& pages, PageIndexBinding* pageIndex,
                       const OnboardingPageContent<Page>& content, QWidget* parent = nullptr)
        : OnboardingPageView(buildOnboardingPages(pages, pageIndex, content), pageIndex, parent) {}

    PageView* pager() const { return m_pager; }

protected:
    bool event(QEvent* event) override;

private:
    OnboardingPageView(QList<QWidget*> pages, PageIndexBinding* pageIndex, QWidget* parent);

    void applyStyle();

    PageView* m_pager;
};

}  // namespace orvu
