/*
 * Hosts a pager in a margin-free layout and hands it dot colours and sizes resolved from the style
 * scope. The constructor styles once, and event() runs applyStyle() again on each change that
 * could alter the result, before the base class handles the event.
 */
#include "OnboardingKit/OnboardingPageView.h"

#include <QtWidgets/QBoxLayout>

namespace orvu {

OnboardingPageView::OnboardingPageView(QList<QWidget*> pages, PageIndexBinding* pageIndex, QWidget* parent)
    : QWidget(parent), m_pager(new PageView(std::move(pages), pageIndex, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
    m_pager->setIndicatorDisplayMode(PageViewIndicatorDisplayMode::Always);
    applyStyle();
}

bool OnboardingPageView::event(QEvent* event) {
    // A palette change counts too, because an unset tint falls back to a foreground colour worked
    // out for this widget.
    if (event->type() == QEvent::Polish || event->type() == styleScopeChangedEvent() ||
        event->type() == QEvent::PaletteChange)
        applyStyle();
    return QWidget::event(event);
}

void OnboardingPageView::applyStyle() {
    const auto style = StyleScope<OnboardingPageViewStyle>::resolve(this);
    PageViewIndicatorStyle dots;
    dots.currentDotColor = foregroundColor(style.currentPageIndicatorTintColor, this);
    dots.currentDotSize = 7;
    dots.dotColor = foregroundColor(style.pageIndicatorTintColor, this, 0.3);
    dots.dotSize = 7;
    dots.dotSpacing = std::nullopt;
    m_pager->setIndicatorStyle(dots);
}

}  // namespace orvu
