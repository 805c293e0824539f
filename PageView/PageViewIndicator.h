#pragma once

// The row of page dots under a pager: one dot per page, the current page's
// dot in its own colour and size, and a press on any dot asks for its page
// (pageSelected). It never clamps the index: one outside 0 … n − 1 leaves
// every dot non-current. GUI thread only.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

namespace orvu {

enum class PageViewIndicatorDisplayMode { Always, Automatic, Never };

struct PageViewIndicatorStyle {
    QColor dotColor;
    double dotSize = 7;
    // Absent: the row's default spacing (kDefaultDotSpacing).
    std::optional<double> dotSpacing;
    QColor currentDotColor;
    double currentDotSize = 7;

    // White dots of 7 px, the others at half opacity, default spacing.
    static const PageViewIndicatorStyle& standard();

    bool operator==(const PageViewIndicatorStyle&) const = default;
};

// Whether a pager shows its indicator for this many pages.
bool indicatorShown(PageViewIndicatorDisplayMode mode, qint64 pageCount);

class PageViewIndicator : public QWidget {
    Q_OBJECT
public:
    static constexpr double kDefaultDotSpacing = 8;

    explicit PageViewIndicator(QWidget* parent = nullptr);

    void setNumberOfPages(qint64 count);
    qint64 numberOfPages() const { return m_numberOfPages; }
    void setCurrentPageIndex(qint64 index);
    qint64 currentPageIndex() const { return m_currentPageIndex; }
    void setIndicatorStyle(const PageViewIndicatorStyle& style);
    const PageViewIndicatorStyle& indicatorStyle() const { return m_style; }

    // The dots' circles from the leading edge, vertically centred in a row of
    // the given height; a negative count gives none. Index i of the result is
    // page i, drawn right to left under a right-to-left layout.
    static QList<QRectF> dotRects(qint64 count, qint64 current, const PageViewIndicatorStyle& style,
                                  double rowHeight);
    QList<QRectF> dotRects() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void pageSelected(qint64 index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double rowWidth() const;
    qint64 dotAt(QPointF position) const;

    qint64 m_numberOfPages = 0;
    qint64 m_currentPageIndex = 0;
    qint64 m_pressedDot = -1;
    PageViewIndicatorStyle m_style = PageViewIndicatorStyle::standard();
};

}  // namespace orvu
