/*
 * Keeps several pages in one place and gives the layout's area to the current one alone. Sizes are
 * taken over all pages, hidden ones included, so switching does not change the space the layout
 * asks for. m_current indexes m_items and is −1 while no page is current; adding, switching and
 * taking items keep the two in step.
 */
#include "orvu_Calendar/Sidebars/Kit/SidebarPageLayout.h"

#include <QtWidgets/QWidget>

namespace orvu {

namespace {

// A page's size with the parts its policy ignores left out.
QSize counted(const QWidget& page, QSize size) {
    if (page.sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) size.setWidth(0);
    if (page.sizePolicy().verticalPolicy() == QSizePolicy::Ignored) size.setHeight(0);
    return size;
}

}  // namespace

SidebarPageLayout::SidebarPageLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

SidebarPageLayout::~SidebarPageLayout() {
    // Deletes the layout items only; the pages themselves belong to the parent widget.
    qDeleteAll(m_items);
}

void SidebarPageLayout::addPage(QWidget* page) {
    const bool first = m_items.isEmpty();
    // Hidden before it is added: a page the layout adds is otherwise shown
    // once the event loop runs.
    if (!first) page->hide();
    addWidget(page);
    if (first) m_current = 0;
}

void SidebarPageLayout::setCurrentPage(QWidget* page) {
    const int index = indexOf(page);
    if (index < 0 || index == m_current) return;
    QWidget* previous = currentPage();
    // The index moves before the page is shown, because showing it can lay out the parent at once
    // and setGeometry places whichever page is current.
    m_current = index;
    page->show();
    if (previous) previous->hide();
    invalidate();
}

QWidget* SidebarPageLayout::currentPage() const {
    return m_current >= 0 && m_current < m_items.size() ? m_items[m_current]->widget() : nullptr;
}

void SidebarPageLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
    invalidate();
}

QLayoutItem* SidebarPageLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* SidebarPageLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size()) return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    // Keeps the same page current when an earlier one goes: with index 2 current, taking item 0
    // makes it index 1.
    if (index < m_current)
        --m_current;
    else if (index == m_current)
        m_current = m_items.isEmpty() ? -1 : 0;
    invalidate();
    return item;
}

int SidebarPageLayout::count() const {
    return static_cast<int>(m_items.size());
}

QSize SidebarPageLayout::sizeHint() const {
    QSize size(0, 0);
    // Asks the widget, not its item, since a QWidgetItem reports an empty size for a hidden page.
    // Hints of 200×120 and 260×80 give 260×120.
    for (const QLayoutItem* item : m_items)
        if (const QWidget* page = item->widget()) size = size.expandedTo(counted(*page, page->sizeHint()));
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

// An Ignored policy drops a page's minimum hint, but a minimum size set on the page still counts.
QSize SidebarPageLayout::minimumSize() const {
    QSize size(0, 0);
    for (const QLayoutItem* item : m_items)
        if (const QWidget* page = item->widget())
            size = size.expandedTo(counted(*page, page->minimumSizeHint()).expandedTo(page->minimumSize()));
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

void SidebarPageLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    if (QWidget* page = currentPage()) page->setGeometry(rect.marginsRemoved(contentsMargins()));
}

}  // namespace orvu
