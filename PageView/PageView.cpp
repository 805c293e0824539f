#include "PageView/PageView.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <algorithm>

namespace orvu {

namespace {

// Margin between the indicator and the pager's bottom edge.
constexpr int kIndicatorMargin = 16;

// One page of the strip: the page's own widget fills it and takes pointer
// events first; what it leaves unaccepted lands here, where a tap on the
// leading half asks for the previous page and one on the trailing half for
// the next, and a drag is a swipe.
class PageCell : public QWidget {
public:
    PageCell(QWidget* page, PageView* pager, QWidget* parent)
        : QWidget(parent), m_page(page), m_pager(pager) {
        page->setParent(this);
        new SwipeGestureFilter(PageView::swipeModifier([pager] { pager->showNextPage(); },
                                                       [pager] { pager->showPreviousPage(); }),
                               this);
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_page->setGeometry(rect()); }
    void mousePressEvent(QMouseEvent* event) override {
        event->setAccepted(event->button() == Qt::LeftButton);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        const bool leftHalf = event->position().x() < width() / 2.0;
        const bool leading = leftHalf != isRightToLeft();
        if (leading) {
            m_pager->showPreviousPage();
        } else {
            m_pager->showNextPage();
        }
    }

private:
    QWidget* m_page;
    PageView* m_pager;
};

}  // namespace

void PageIndexBinding::setValue(qint64 value) {
    store(value);
}

void PageIndexBinding::store(qint64 value) {
    if (value == m_value) return;
    m_value = value;
    Q_EMIT valueChanged(value);
}

void PageViewStateBase::setValue(qint64 value) {
    if (m_pageCount > 0 && (value < 0 || value >= m_pageCount))
        value = std::min(m_pageCount - 1, std::max<qint64>(value, 0));
    store(value);
}

void PageViewStateBase::showNextPage() {
    if (!isLastPage()) setValue(value() + 1);
}

void PageViewStateBase::showPreviousPage() {
    if (value() >= 1) setValue(value() - 1);
}

PageView::PageView(QList<QWidget*> pages, PageIndexBinding* index, QWidget* parent)
    : QWidget(parent), m_strip(new QWidget(this)), m_index(index) {
    setFocusPolicy(Qt::StrongFocus);
    for (QWidget* page : pages) m_pages.append(new PageCell(page, this, m_strip));
    m_indicator = new PageViewIndicator(this);
    m_indicator->setNumberOfPages(m_pages.size());
    m_indicator->setCurrentPageIndex(m_index->value());
    connect(m_indicator, &PageViewIndicator::pageSelected, m_index, &PageIndexBinding::setValue);
    m_scroll = new QVariantAnimation(this);
    connect(m_scroll, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setScrollOffset(value.toDouble()); });
    connect(m_index, &PageIndexBinding::valueChanged, this, [this] { followIndex(true); });
    setIndicatorDisplayMode(m_displayMode);
    followIndex(false);
}

SwipeGestureViewModifier PageView::swipeModifier(std::function<void()> next, std::function<void()> previous) {
    SwipeGestureViewModifier modifier;
    modifier.maximumTimeSeconds = 1.0;
    modifier.minimumDistance = 10.0;
    modifier.maximumDistance = 100000.0;
    modifier.left = std::move(next);
    modifier.right = std::move(previous);
    return modifier;
}

void PageView::setIndicatorStyle(const PageViewIndicatorStyle& style) {
    m_indicator->setIndicatorStyle(style);
    placeIndicator();
}

void PageView::setIndicatorDisplayMode(PageViewIndicatorDisplayMode mode) {
    m_displayMode = mode;
    m_indicator->setVisible(indicatorShown(mode, pageCount()));
    placeIndicator();
}

void PageView::showPreviousPage() {
    if (m_index->value() > 0) m_index->setValue(m_index->value() - 1);
}

void PageView::showNextPage() {
    if (m_index->value() < pageCount() - 1) m_index->setValue(m_index->value() + 1);
}

qint64 PageView::shownPage() const {
    const qint64 index = m_index->value();
    return index >= 0 && index < pageCount() ? index : -1;
}

void PageView::followIndex(bool animated) {
    m_indicator->setCurrentPageIndex(m_index->value());
    const qint64 page = shownPage();
    m_strip->setVisible(page >= 0);
    if (page < 0) {
        m_scroll->stop();
        return;
    }
    const double target = pageOffset(page);
    m_scroll->stop();
    if (!animated || m_animation.durationMs <= 0 || target == m_scrollOffset) {
        setScrollOffset(target);
        return;
    }
    m_scroll->setDuration(m_animation.durationMs);
    m_scroll->setEasingCurve(m_animation.easing);
    m_scroll->setStartValue(m_scrollOffset);
    m_scroll->setEndValue(target);
    m_scroll->start();
}

double PageView::pageOffset(qint64 page) const {
    // The strip runs from the leading edge: under right-to-left the first
    // page is the rightmost.
    const qint64 position = isRightToLeft() ? pageCount() - 1 - page : page;
    return double(position) * width();
}

void PageView::setScrollOffset(double offset) {
    m_scrollOffset = offset;
    m_strip->move(-int(std::lround(offset)), 0);
}

void PageView::layoutStrip() {
    const int w = width();
    const int h = height();
    m_strip->resize(std::max<qsizetype>(1, m_pages.size()) * w, h);
    for (qsizetype i = 0; i < m_pages.size(); ++i) m_pages[i]->setGeometry(int(pageOffset(i)), 0, w, h);
}

void PageView::placeIndicator() {
    const QSize hint = m_indicator->sizeHint();
    m_indicator->setGeometry((width() - hint.width()) / 2, height() - kIndicatorMargin - hint.height(),
                             hint.width(), hint.height());
    m_indicator->raise();
}

void PageView::resizeEvent(QResizeEvent*) {
    layoutStrip();
    placeIndicator();
    // A resize lands on the current page at once; a scroll under way restarts there.
    const qint64 page = shownPage();
    if (page >= 0) {
        m_scroll->stop();
        setScrollOffset(pageOffset(page));
    }
}

void PageView::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (isRightToLeft()) {
        if (key == Qt::Key_Left) {
            key = Qt::Key_Right;
        } else if (key == Qt::Key_Right) {
            key = Qt::Key_Left;
        }
    }
    switch (key) {
        case Qt::Key_Left:
            showPreviousPage();
            break;
        case Qt::Key_Right:
            showNextPage();
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void PageView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) {
        layoutStrip();
        placeIndicator();
        followIndex(false);
    }
    QWidget::changeEvent(event);
}

}  // namespace orvu
