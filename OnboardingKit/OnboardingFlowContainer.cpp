/*
 * Lays out a flow's content with an optional Done row above and a button bar below, and centres a
 * block of limited width. The page index is shared state owned by the caller: a button's action
 * changes it, valueChanged comes back, and rebuildBar asks the builder for buttons that fit the
 * new page. Closing is only requested, through dismissRequested; nothing here hides or deletes the
 * container.
 */
#include "OnboardingKit/OnboardingFlowContainer.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <algorithm>
#include <cmath>

namespace orvu {

namespace {

int defaultPadding(const QWidget* widget) {
    return widget->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
}

}  // namespace

OnboardingFlowContainer::OnboardingFlowContainer(qint64 pageCount, PageIndexBinding* pageIndex,
                                                 bool addDoneButton, QWidget* content, ButtonsBuilder buttons,
                                                 OnboardingBundle bundle, QWidget* parent)
    : QWidget(parent), m_pageCount(pageCount), m_pageIndex(pageIndex), m_buttons(std::move(buttons)) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    if (addDoneButton) {
        auto* toolbar = new QHBoxLayout;
        toolbar->setContentsMargins(defaultPadding(this), defaultPadding(this), defaultPadding(this), 0);
        toolbar->addStretch();
        m_done = new QPushButton(bundle.text(QStringLiteral("Done")), this);
        m_done->setFlat(true);
        connect(m_done, &QPushButton::clicked, this, &OnboardingFlowContainer::dismissRequested);
        toolbar->addWidget(m_done);
        m_layout->addLayout(toolbar);
    }
    // Stretch 1 gives the spare height to the content, which keeps the bar at the bottom.
    m_layout->addWidget(content, 1);
    connect(m_pageIndex, &PageIndexBinding::valueChanged, this, &OnboardingFlowContainer::rebuildBar);
    rebuildBar();
}

OnboardingFlowButtons OnboardingFlowContainer::buttonsFor(qint64 pageCount, PageIndexBinding* pageIndex,
                                                          std::function<void()> dismiss) {
    OnboardingFlowButtons buttons;
    // Both flags are fixed at this moment; they stay right because the bar is rebuilt when the
    // index changes.
    buttons.isFirstPage = pageIndex->value() == 0;
    buttons.isLastPage = pageIndex->value() == pageCount - 1;
    buttons.previousPage = [pageIndex] {
        if (pageIndex->value() != 0) pageIndex->setValue(pageIndex->value() - 1);
    };
    // With 3 pages, next moves from 0 to 1 to 2, and the call made at 2 dismisses.
    buttons.nextPageOrDismiss = [pageIndex, pageCount, dismiss = std::move(dismiss)] {
        if (pageIndex->value() == pageCount - 1) {
            dismiss();
        } else {
            pageIndex->setValue(pageIndex->value() + 1);
        }
    };
    return buttons;
}

void OnboardingFlowContainer::rebuildBar() {
    if (m_bar) {
        m_layout->removeWidget(m_bar);
        // The index often changes from a click on a button inside this very bar, which must
        // outlive the signal still being handled; deleteLater waits for the event loop.
        m_bar->deleteLater();
    }
    QWidget* buttons = m_buttons(buttonsFor(m_pageCount, m_pageIndex, [this] { Q_EMIT dismissRequested(); }));
    m_bar = new QWidget(this);
    auto* row = new QHBoxLayout(m_bar);
    const int padding = defaultPadding(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->addWidget(buttons);
    m_layout->addWidget(m_bar);
    // In front of the content, so nothing drawn there covers the bar.
    m_bar->raise();
}

OnboardingFlowCenteredContent::OnboardingFlowCenteredContent(QWidget* content, double maxWidth,
                                                             QWidget* parent)
    : QWidget(parent), m_content(content), m_maxWidth(maxWidth) {
    // No layout is installed, so the content gets its place from resizeEvent alone.
    content->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void OnboardingFlowCenteredContent::setMaxWidth(double maxWidth) {
    m_maxWidth = maxWidth;
    updateGeometry();
    // A new limit need not change this widget's own size, and then no resize event would come. The
    // handler does not use its argument, so null will do.
    resizeEvent(nullptr);
}

QSize OnboardingFlowCenteredContent::sizeHint() const {
    const int padding = defaultPadding(this);
    const QSize content = m_content->sizeHint();
    return QSize(std::min(content.width(), int(m_maxWidth)) + 2 * padding, content.height() + 2 * padding);
}

QSize OnboardingFlowCenteredContent::minimumSizeHint() const {
    // Lets a parent shrink this below the content's hint; resizeEvent then cuts the content to the
    // room left.
    return QSize(0, 0);
}

void OnboardingFlowCenteredContent::resizeEvent(QResizeEvent*) {
    const int padding = defaultPadding(this);
    // With a padding of 10 and a limit of 500, a width of 800 gives content 500 wide at x 150, and
    // a width of 300 gives 280 at x 10. Below two paddings the room is 0, not negative.
    const int available = std::max(0, width() - 2 * padding);
    const int contentWidth = std::min(available, int(std::floor(m_maxWidth)));
    // Wrapped text grows taller as it gets narrower, so its height must be asked for the width
    // just chosen.
    int contentHeight = m_content->hasHeightForWidth() ? m_content->heightForWidth(contentWidth)
                                                       : m_content->sizeHint().height();
    contentHeight = std::min(contentHeight, std::max(0, height() - 2 * padding));
    m_content->setGeometry((width() - contentWidth) / 2, (height() - contentHeight) / 2, contentWidth,
                           contentHeight);
}

}  // namespace orvu
