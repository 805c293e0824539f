#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QKeySequence>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace orvu {

// One entry of a context menu as plain data, so that which entries appear, in
// which order and what each one calls can be checked without a menu on
// screen. `buildMenu` turns a list into a QMenu.
struct MenuEntry {
    enum class Kind {
        action,   // a command: `trigger` runs when chosen
        submenu,  // `children` hold its entries
        separator,
        heading,  // an inert line that names the rows below it
    };

    Kind kind = Kind::action;
    QString title;
    QString symbol;                // bundled symbol name; empty for none
    std::optional<QColor> swatch;  // a filled dot before the title (colours, calendars)
    QKeySequence shortcut;
    bool isDestructive = false;
    std::function<void()> trigger;
    QList<MenuEntry> children;

    static MenuEntry action(QString title, QString symbol, std::function<void()> trigger);
    static MenuEntry submenu(QString title, QString symbol, QList<MenuEntry> children);
    static MenuEntry separator();
    static MenuEntry heading(QString title);
};

// The QMenu of `entries`, owned by `parent`. Runs each trigger at most once
// per choice, on the main thread.
QMenu* buildMenu(const QList<MenuEntry>& entries, QWidget* parent);

}  // namespace orvu
