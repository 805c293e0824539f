/*
 * Binds a row view to the action behind it: the view calls activate() on a click, which goes
 * through closePanel() first, while fire() runs the action without closing anything itself.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowItem.h"

#include <QtCore/QCoreApplication>

#include "orvu_Calendar/MenuBar/Panel/MenuBarRowView.h"

namespace orvu {

MenuBarRowItem::MenuBarRowItem(MenuBarRowView* rowView, std::function<void()> handler, QObject* parent)
    : QObject(parent), m_rowView(rowView), m_handler(std::move(handler)) {
    if (m_rowView) m_rowView->setItem(this);
}

MenuBarRowItem::~MenuBarRowItem() = default;

void MenuBarRowItem::fire() {
    if (m_rowView && !m_rowView->isEnabled()) return;
    if (m_handler) m_handler();
}

void MenuBarRowItem::closePanel() const {
    if (m_closer) {
        m_closer();
    } else if (m_rowView && m_rowView->window()) {
        m_rowView->window()->close();
    }
}

void MenuBarRowItem::activate() {
    if (m_rowView && !m_rowView->isEnabled()) return;
    // Closing may rebuild or drop this item: the handler goes by copy.
    std::function<void()> handler = m_handler;
    // Touch no member after this call, since it can destroy the item; the queued handler is tied
    // to the application object for the same reason.
    closePanel();
    if (handler)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(handler), Qt::QueuedConnection);
}

}  // namespace orvu
