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
    // A command that cannot act here is shown disabled, its tooltip and
    // status tip saying why.
    bool isEnabled = true;
    QString disabledReason;
    std::function<void()> trigger;
    QList<MenuEntry> children;

    static MenuEntry action(QString title, QString symbol, std::function<void()> trigger);
    static MenuEntry submenu(QString title, QString symbol, QList<MenuEntry> children);
    static MenuEntry separator();
    static MenuEntry heading(QString title);
};

// `text` as the title of a QAction, a QMenu or a button, shown as it is: Qt
// reads a '&' there as the mark of a mnemonic, so a calendar named
// "Focus & Planning" would lose its '&' and underline the space after it,
// and "A && B" would show one '&'. Every title built from data (calendar
// names, event titles, accounts) goes through it.
QString menuTitle(const QString& text);

// The QMenu of `entries`, owned by `parent`, its titles shown as they are.
// Runs each trigger at most once per choice, on the main thread. A heading
// is a disabled item that carries the property kMenuHeadingProperty, so a
// walk through the menus tells it from a command.
inline constexpr const char* kMenuHeadingProperty = "orvuMenuHeading";
QMenu* buildMenu(const QList<MenuEntry>& entries, QWidget* parent);

}  // namespace orvu
