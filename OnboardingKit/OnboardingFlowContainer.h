#pragma once

// The frame of a multi-page onboarding flow: the page-information interface
// every flow view answers (OnboardingFlow::PageInfoProvider), the flow's
// own index model (OnboardingFlowState), the value a page's content gets to
// know where it stands (OnboardingPage), the container that pins a
// caller-built button bar under the content (OnboardingFlowContainer), and
// a block centred at a maximum width (OnboardingFlowCenteredContent).
// GUI thread only.

#include <QtWidgets/QWidget>
#include <functional>

#include "OnboardingKit/OnboardingViewSupport.h"
#include "PageView/PageView.h"

class QBoxLayout;
class QPushButton;

namespace orvu {

namespace OnboardingFlow {

class PageInfoProvider {
public:
    virtual ~PageInfoProvider() = default;
    virtual qint64 currentPageIndex() const = 0;
    virtual void setCurrentPageIndex(qint64 index) = 0;
    virtual qint64 totalPageCount() const = 0;

    bool isCurrentPageFirst() const { return currentPageIndex() <= 0; }
    bool isCurrentPageLast() const { return currentPageIndex() >= totalPageCount() - 1; }
    bool isFirstPage(qint64 index) const { return index <= 0; }
    bool isLastPage(qint64 index) const { return index >= totalPageCount() - 1; }
};

}  // namespace OnboardingFlow

// The pages of a flow and its current index (0 at first, not clamped); the
// index announces its changes through PageIndexBinding, so a pager can share it.
template <class Page>
class OnboardingFlowState : public PageIndexBinding, public OnboardingFlow::PageInfoProvider {
public:
    explicit OnboardingFlowState(QList<Page> pages, QObject* parent = nullptr)
        : PageIndexBinding(0, parent), m_pages(std::move(pages)) {}

    const QList<Page>& pages() const { return m_pages; }
    qint64 currentPageIndex() const override { return value(); }
    void setCurrentPageIndex(qint64 index) override { setValue(index); }
    qint64 totalPageCount() const override { return m_pages.size(); }

    // The current page, or null for an index outside the pages.
    const Page* currentPage() const {
        return value() >= 0 && value() < m_pages.size() ? &m_pages[value()] : nullptr;
    }
    void showPreviousPage() {
        if (!isCurrentPageFirst()) setValue(value() - 1);
    }
    // At the last page (or past it) runs orElse, which is how a flow ends.
    void showNextPage(const std::function<void()>& orElse) {
        if (isCurrentPageLast()) {
            if (orElse) orElse();
            return;
        }
        setValue(value() + 1);
    }

private:
    QList<Page> m_pages;
};

// Where one page stands in its flow; its index writes go to the flow.
template <class Page>
class OnboardingPage : public OnboardingFlow::PageInfoProvider {
public:
    OnboardingPage(Page page, qint64 pageIndex, PageIndexBinding* currentPageIndex, qint64 totalPageCount)
        : m_page(std::move(page)),
          m_pageIndex(pageIndex),
          m_current(currentPageIndex),
          m_total(totalPageCount) {}

    const Page& page() const { return m_page; }
    qint64 pageIndex() const { return m_pageIndex; }
    PageIndexBinding* currentPageIndexBinding() const { return m_current; }
    qint64 currentPageIndex() const override { return m_current->value(); }
    void setCurrentPageIndex(qint64 index) override { m_current->setValue(index); }
    qint64 totalPageCount() const override { return m_total; }

    bool isCurrentPage() const { return m_pageIndex == currentPageIndex(); }
    // Whether the flow is at its first page.
    bool isFirstPage() const { return currentPageIndex() <= 0; }
    // Whether this page is the flow's last.
    bool isLastPage() const { return m_pageIndex >= m_total - 1; }

private:
    Page m_page;
    qint64 m_pageIndex;
    PageIndexBinding* m_current;
    qint64 m_total;
};

// A pager's page widgets: content called once per page, in order, with the
// page's place in the flow.
template <class Page>
using OnboardingPageContent = std::function<QWidget*(const OnboardingPage<Page>&)>;

template <class Page>
QList<QWidget*> buildOnboardingPages(const QList<Page>& pages, PageIndexBinding* pageIndex,
                                     const OnboardingPageContent<Page>& content) {
    QList<QWidget*> widgets;
    for (qsizetype i = 0; i < pages.size(); ++i)
        widgets.append(content(OnboardingPage<Page>(pages[i], i, pageIndex, pages.size())));
    return widgets;
}

// What the button bar is built from; the two actions read the index when
// they run, not when the bar was built.
struct OnboardingFlowButtons {
    bool isFirstPage = false;
    bool isLastPage = false;
    std::function<void()> previousPage;
    std::function<void()> nextPageOrDismiss;
};

class OnboardingFlowContainer : public QWidget {
    Q_OBJECT
public:
    using ButtonsBuilder = std::function<QWidget*(const OnboardingFlowButtons&)>;

    // Takes ownership of content; the index stays the caller's. The bar is
    // built anew on every change of the index.
    OnboardingFlowContainer(qint64 pageCount, PageIndexBinding* pageIndex, bool addDoneButton,
                            QWidget* content, ButtonsBuilder buttons, OnboardingBundle bundle = {},
                            QWidget* parent = nullptr);

    // First is index 0, last exactly the final index (so a flow without pages
    // never ends); previous stops at 0, next dismisses at the last page.
    static OnboardingFlowButtons buttonsFor(qint64 pageCount, PageIndexBinding* pageIndex,
                                            std::function<void()> dismiss);

    QWidget* buttonBar() const { return m_bar; }
    QPushButton* doneButton() const { return m_done; }

Q_SIGNALS:
    // The flow asks to be closed: the Done button, or next on the last page.
    void dismissRequested();

private:
    void rebuildBar();

    qint64 m_pageCount;
    PageIndexBinding* m_pageIndex;
    ButtonsBuilder m_buttons;
    QBoxLayout* m_layout = nullptr;
    QWidget* m_bar = nullptr;
    QPushButton* m_done = nullptr;
};

// Content centred at most maxWidth wide, in the middle of the full height.
class OnboardingFlowCenteredContent : public QWidget {
public:
    explicit OnboardingFlowCenteredContent(QWidget* content, double maxWidth = 500,
                                           QWidget* parent = nullptr);

    void setMaxWidth(double maxWidth);
    double maxWidth() const { return m_maxWidth; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_content;
    double m_maxWidth;
};

}  // namespace orvu
