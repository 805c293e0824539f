/*
 * Supplies Qt's accessibility layer with interfaces for the panel's custom views. Once the factory
 * is installed, Qt calls it with a class name and an object, and it answers with an adapter or
 * with null for classes it does not know. The row and pill adapters pass a press on to the same
 * activation their views offer, and the progress adapter reads the bar's value afresh at each
 * query.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarAccessible.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>
#include <algorithm>
#include <cmath>

#include "orvu_Calendar/MenuBar/Panel/MenuBarJoinPill.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarProgressBar.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowView.h"

namespace orvu {

namespace {

class RowAccessible : public QAccessibleWidget {
public:
    explicit RowAccessible(MenuBarRowView* row) : QAccessibleWidget(row, QAccessible::Button) {}

    // Press is the one action offered; this list replaces the one the base class would give.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction()) return;
        // A row whose item is gone has nothing left to do: the press is still handled.
        if (MenuBarRowItem* item = static_cast<MenuBarRowView*>(widget())->item()) item->activate();
    }
};

class JoinPillAccessible : public QAccessibleWidget {
public:
    explicit JoinPillAccessible(MenuBarJoinPill* pill) : QAccessibleWidget(pill, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<MenuBarJoinPill*>(widget())->activate();
    }
};

// Qt finds the value through interface_cast, so inheriting the value interface alone would not
// expose it.
class ProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(MenuBarProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*: the value interface is a second base
        // at its own address, and a plain `this` would point to the wrong one.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return MenuBarProgressBar::percentText(static_cast<MenuBarProgressBar*>(widget())->progress());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override {
        const double progress = static_cast<MenuBarProgressBar*>(widget())->progress();
        // Clamped before scaling, so 1.2 reads as 100 and -0.1 as 0. Truncation keeps 0.999 at 99,
        // short of complete.
        return static_cast<int>(std::trunc(std::clamp(progress, 0.0, 1.0) * 100));
    }
    // Read-only: assistive technology cannot move the progress.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// Qt asks with the object's class name and then with those of its base classes, so a subclass of a
// row view ends up here too. The names must match the meta-object's, namespace included; renaming
// a class without its string compiles but loses the adapter. Null lets Qt go on looking.
QAccessibleInterface* menuBarAccessibleFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("orvu::MenuBarRowView"))
        return new RowAccessible(static_cast<MenuBarRowView*>(widget));
    if (className == QLatin1String("orvu::MenuBarJoinPill"))
        return new JoinPillAccessible(static_cast<MenuBarJoinPill*>(widget));
    if (className == QLatin1String("orvu::MenuBarProgressBar"))
        return new ProgressAccessible(static_cast<MenuBarProgressBar*>(widget));
    if (className == QLatin1String("orvu::MenuBarHeaderView") ||
        className == QLatin1String("orvu::MenuBarTokenView") ||
        className == QLatin1String("orvu::MenuBarNoticeTicker"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    return nullptr;
}

}  // namespace

void installMenuBarAccessibility() {
    // A function-local static runs its initialiser once, so further calls from other views do
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(menuBarAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace orvu
