#pragma once

#include <QtCore/QList>
#include <QtWidgets/QLayout>

namespace orvu {

// Pages that share one place, one shown at a time, sized as a
// QStackedLayout sizes them (the largest hint and minimum of all pages), and
// switched by showing and hiding the pages alone. A QStackedLayout switch
// turns its widget's updates off and on again, and the "on" is dropped while
// an ancestor's updates are off: Qt turns them off while it hands out the
// pending resizes of a window during a render (an opacity effect's frame, a
// grab), so a page picked in a resize handler there would never paint
// again. The sidebar's widgets pick their page by the height they are
// given, so they switch through this. Main thread only.
class SidebarPageLayout : public QLayout {
public:
    explicit SidebarPageLayout(QWidget* parent = nullptr);
    ~SidebarPageLayout() override;

    // Adds `page` to the parent widget; the first page added is the current
    // one, later ones stay hidden until made current.
    void addPage(QWidget* page);
    // Shows `page` (one of the pages) in the whole place and hides the rest.
    void setCurrentPage(QWidget* page);
    QWidget* currentPage() const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<QLayoutItem*> m_items;
    int m_current = -1;
};

}  // namespace orvu
