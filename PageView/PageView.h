#pragma once

// A pager: equally sized pages side by side in a horizontal strip, one shown
// at a time. The owner's index (a PageIndexBinding) says which; the pager
// moves it by taps on the leading or trailing half of a page, by swipes
// (left: next, right: previous, whatever the layout direction), by the arrow
// keys (swapped under right-to-left), and by the dots of its indicator; every
// change of the index scrolls the strip with the pager's animation. An index
// with no page shows no page and no current dot. GUI thread only.
//
//     PageIndexBinding index;
//     auto* pager = new PageView({first, second, third}, &index, parent);
//     index.setValue(2);  // scrolls to the third page

#include <QtCore/QEasingCurve>
#include <QtWidgets/QWidget>
#include <functional>

#include "PageView/PageViewIndicator.h"
#include "PageView/SwipeGestureViewModifier.h"

class QVariantAnimation;

namespace orvu {

// A shared, observable page index: whoever holds it reads and writes the one
// value, and valueChanged tells everyone of each change.
class PageIndexBinding : public QObject {
    Q_OBJECT
public:
    explicit PageIndexBinding(qint64 value = 0, QObject* parent = nullptr)
        : QObject(parent), m_value(value) {}

    qint64 value() const { return m_value; }
    // Stores the value; only a different value is announced.
    virtual void setValue(qint64 value);

Q_SIGNALS:
    void valueChanged(qint64 value);

protected:
    void store(qint64 value);

private:
    qint64 m_value;
};

// An index over a fixed number of items that stays inside them: every
// assignment is clamped into 0 … n − 1. With no items there is no valid
// index, and the assigned value is kept as given.
class PageViewStateBase : public PageIndexBinding {
    Q_OBJECT
public:
    explicit PageViewStateBase(qint64 pageCount, QObject* parent = nullptr)
        : PageIndexBinding(0, parent), m_pageCount(pageCount) {}

    qint64 pageCount() const { return m_pageCount; }
    void setValue(qint64 value) override;
    qint64 pageIndex() const { return value(); }
    void setPageIndex(qint64 index) { setValue(index); }

    bool isFirstPage() const { return value() <= 0; }
    bool isLastPage() const { return value() >= m_pageCount - 1; }
    bool isOutsideOfBounds() const { return value() < 0 || value() >= m_pageCount; }
    void showNextPage();
    void showPreviousPage();

private:
    qint64 m_pageCount;
};

template <class Item>
class PageViewState : public PageViewStateBase {
public:
    explicit PageViewState(QList<Item> pages, QObject* parent = nullptr)
        : PageViewStateBase(pages.size(), parent), m_pages(std::move(pages)) {}

    const QList<Item>& pages() const { return m_pages; }

private:
    QList<Item> m_pages;
};

// How the strip scrolls to a page; the default is a constant-speed scroll
// of 350 ms.
struct PageViewAnimation {
    int durationMs = 350;
    QEasingCurve easing = QEasingCurve::Linear;

    bool operator==(const PageViewAnimation&) const = default;
};

class PageView : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of the pages; the binding stays the caller's and must
    // outlive the pager.
    PageView(QList<QWidget*> pages, PageIndexBinding* index, QWidget* parent = nullptr);

    // Builds one page per item, in order, once.
    template <class Item>
    static PageView* build(const QList<Item>& items, PageIndexBinding* index,
                           const std::function<QWidget*(const Item&)>& pageBuilder,
                           QWidget* parent = nullptr) {
        QList<QWidget*> pages;
        for (const Item& item : items) pages.append(pageBuilder(item));
        return new PageView(std::move(pages), index, parent);
    }

    qint64 pageCount() const { return m_pages.size(); }
    const QList<QWidget*>& pages() const { return m_pages; }
    PageIndexBinding* index() const { return m_index; }

    void setAnimation(const PageViewAnimation& animation) { m_animation = animation; }
    const PageViewAnimation& animation() const { return m_animation; }
    void setIndicatorStyle(const PageViewIndicatorStyle& style);
    void setIndicatorDisplayMode(PageViewIndicatorDisplayMode mode);
    PageViewIndicator* indicator() const { return m_indicator; }

    // Navigation as the taps, swipes, keys and dots do it: no wrap-around;
    // previous still steps down from an index past the end.
    void showPreviousPage();
    void showNextPage();

    // The strip's scroll position in pixels (page i rests at pageOffset(i):
    // i × width, counted from the right under right-to-left) and
    // the running scroll, for callers and tests that drive it frame by frame.
    double scrollOffset() const { return m_scrollOffset; }
    QVariantAnimation* scrollAnimation() const { return m_scroll; }
    // The page the strip rests on, or −1 when the index names none.
    qint64 shownPage() const;
    double pageOffset(qint64 page) const;

    // The pager's swipe settings: left is next, right is previous.
    static SwipeGestureViewModifier swipeModifier(std::function<void()> next, std::function<void()> previous);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void followIndex(bool animated);
    void layoutStrip();
    void placeIndicator();
    void setScrollOffset(double offset);

    QList<QWidget*> m_pages;
    QWidget* m_strip = nullptr;
    PageIndexBinding* m_index;
    PageViewIndicator* m_indicator = nullptr;
    QVariantAnimation* m_scroll = nullptr;
    PageViewAnimation m_animation;
    PageViewIndicatorDisplayMode m_displayMode = PageViewIndicatorDisplayMode::Automatic;
    double m_scrollOffset = 0;
};

}  // namespace orvu
