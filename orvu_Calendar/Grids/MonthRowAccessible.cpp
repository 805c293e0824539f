/*
 * Exposes the elements a week row paints, which are not widgets, as accessible buttons. Qt calls
 * the installed factory for a row and gets a MonthRowAccessible, which creates an interface for an
 * element the first time it is asked for. The id stored in the element's accessibleID ties the two
 * together, so later calls find the same interface. A press goes back through the row's controller
 * as an ordinary click.
 */
#include "orvu_Calendar/Grids/MonthRowAccessible.h"

#include <QtCore/QPointer>

#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"

namespace orvu {

namespace {

// One element of a row: a button pressed as one click.
class MonthElementAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Holds both the row and the element weakly, because assistive technology may keep the
    // interface after either is gone. Each method that needs them checks first and otherwise
    // returns an empty answer.
    MonthElementAccessible(MonthWeekRowView* row, std::weak_ptr<MonthAccessibleElement> element)
        : m_row(row), m_element(std::move(element)) {}

    bool isValid() const override { return m_row && !m_element.expired(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_row ? m_row->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return m_row ? QAccessible::queryAccessibleInterface(m_row) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const auto element = m_element.lock();
        return element && t == QAccessible::Name ? element->label : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto element = m_element.lock();
        if (!element || !m_row) return {};
        // localRect is in logical coordinates; shownRect gives the place as drawn. Rounding
        // outwards to whole pixels keeps the full element covered.
        const QRect local = m_row->shownRect(element->localRect).toAlignedRect();
        return QRect(m_row->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Ignores other action names, and a press that comes after the element or row has gone or
    // while the row has no controller.
    void doAction(const QString& name) override {
        const auto element = m_element.lock();
        if (name != pressAction() || !element || !m_row) return;
        if (MonthGridController* controller = m_row->controller())
            controller->handleClick(element->target, *m_row, 1);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const MonthAccessibleElement* element() const { return m_element.lock().get(); }

private:
    QPointer<MonthWeekRowView> m_row;
    std::weak_ptr<MonthAccessibleElement> m_element;
};

// Null for other classes lets Qt go on to its other factories.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("orvu::MonthWeekRowView"))
        if (auto* row = qobject_cast<MonthWeekRowView*>(object)) return new MonthRowAccessible(row);
    return nullptr;
}

}  // namespace

MonthRowAccessible::MonthRowAccessible(MonthWeekRowView* row)
    : QAccessibleWidget(row, QAccessible::Grouping) {}

MonthWeekRowView* MonthRowAccessible::row() const {
    // The cast holds because the constructor accepts nothing but a MonthWeekRowView.
    return static_cast<MonthWeekRowView*>(widget());
}

int MonthRowAccessible::childCount() const {
    return static_cast<int>(row()->accessibleElements().size());
}

QAccessibleInterface* MonthRowAccessible::child(int index) const {
    const auto& elements = row()->accessibleElements();
    if (index < 0 || index >= elements.size()) return nullptr;
    const std::shared_ptr<MonthAccessibleElement>& element = elements[index];
    // An id of zero means not registered yet. Registering hands the interface to Qt's
    // accessibility cache, which is why the pointer is not kept here.
    if (!element->accessibleID) {
        auto* made = new MonthElementAccessible(row(), element);
        element->accessibleID = QAccessible::registerAccessibleInterface(made);
    }
    return QAccessible::accessibleInterface(element->accessibleID);
}

// Compares interface pointers and creates none: an element without an id was never handed out, so
// it cannot be `child`.
int MonthRowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto& elements = row()->accessibleElements();
    for (int i = 0; i < elements.size(); ++i)
        if (elements[i]->accessibleID && QAccessible::accessibleInterface(elements[i]->accessibleID) == child)
            return i;
    return -1;
}

QAccessibleInterface* MonthRowAccessible::childAt(int x, int y) const {
    // Screen position to widget position, then through the mirror, since the rectangles tested
    // below are logical. This is the reverse of the path rect() takes.
    const QPointF local = row()->mirror().point(QPointF(row()->mapFromGlobal(QPoint(x, y))));
    const auto& elements = row()->accessibleElements();
    // Runs backwards so that where elements overlap, the later one in scene order wins.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
        if (elements[i]->localRect.contains(local)) return child(i);
    return nullptr;
}

void MonthRowAccessible::install() {
    // The static initialiser runs once, so repeated calls do nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace orvu
