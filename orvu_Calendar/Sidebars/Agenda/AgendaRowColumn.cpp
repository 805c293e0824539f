/*
 * Reconciles a list of keyed items with the child widgets already on screen, then lays them out by
 * hand without a QLayout. setItems() creates, fills and deletes rows and records their order;
 * arrange() walks that order and serves both measuring and placing. The size hints and
 * heightForWidth() use it to measure, while setItems() and resizeEvent() use it to move rows.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowColumn.h"

#include <QtCore/QSet>

namespace orvu {

AgendaRowColumn::AgendaRowColumn(Form form, int spacing, QWidget* parent)
    : QWidget(parent), m_form(form), m_spacing(spacing) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The first item of a key wins: for keys a, b, a the order is a, b and the second a is neither
// made nor filled.
void AgendaRowColumn::setItems(const std::vector<Item>& items) {
    QSet<QString> keep;
    std::vector<QString> order;
    order.reserve(items.size());
    for (const Item& item : items) {
        if (keep.contains(item.key)) continue;  // one row per key
        keep.insert(item.key);
        order.push_back(item.key);
        QPointer<QWidget>& row = m_rows[item.key];
        // The QPointer turns null if a row is destroyed elsewhere, so its key gets a new widget
        // here.
        if (!row) {
            row = item.make(this);
            // A child added to a parent that is already visible stays hidden until shown.
            row->show();
        }
        if (item.fill) item.fill(row);
    }
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (keep.contains(it.key())) {
            ++it;
            continue;
        }
        delete it.value().data();
        it = m_rows.erase(it);
    }
    m_order = std::move(order);
    updateGeometry();
    // An unchanged size brings no resize event, so new or reordered rows must be placed here.
    arrange(width(), true);
}

std::vector<QWidget*> AgendaRowColumn::rows() const {
    std::vector<QWidget*> rows;
    for (const QString& key : m_order)
        if (QWidget* row = m_rows.value(key)) rows.push_back(row);
    return rows;
}

int AgendaRowColumn::arrange(int width, bool apply) const {
    int y = 0;
    int x = 0;
    int lineHeight = 0;
    bool first = true;
    for (const QString& key : m_order) {
        QWidget* row = m_rows.value(key);
        if (!row) continue;
        if (m_form == Form::column) {
            const int height =
                row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
            if (!first) y += m_spacing;
            if (apply) row->setGeometry(0, y, width, height);
            y += height;
        } else {
            const QSize size = row->sizeHint();
            // Width 200, spacing 8, three 90x20 rows: the second ends at 188 and fits, the third
            // would end at 286 and wraps to y 28, giving height 48. The first row never wraps, and
            // a row wider than the column is cut to its width.
            if (!first && x + size.width() > width) {
                y += lineHeight + m_spacing;
                x = 0;
                lineHeight = 0;
            }
            if (apply) row->setGeometry(x, y, std::min(size.width(), width), size.height());
            x += size.width() + m_spacing;
            lineHeight = std::max(lineHeight, size.height());
        }
        first = false;
    }
    return m_form == Form::column ? y : y + lineHeight;
}

int AgendaRowColumn::heightForWidth(int width) const {
    return arrange(width, false);
}

QSize AgendaRowColumn::sizeHint() const {
    const int width = std::max(this->width(), 200);
    return QSize(width, heightForWidth(width));
}

QSize AgendaRowColumn::minimumSizeHint() const {
    return QSize(0, heightForWidth(std::max(width(), 1)));
}

void AgendaRowColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

}  // namespace orvu
