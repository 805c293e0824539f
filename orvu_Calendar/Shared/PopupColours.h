#pragma once

#include <QtCore/QObject>

class QComboBox;
class QWidget;

namespace orvu {

// The popups Qt opens for a window draw in that window's colours: menus and
// their submenus (the menu bar's, context menus, a button's), the lists of
// drop-downs and of completers, and tooltips. A window takes
// no colours from its parent by itself, and Qt fills a drop-down's list
// from the desktop's own menu colours, so without this a dark window opens
// light menus.
//
// One filter for the whole application (follow() installs it, again does
// nothing). Each time such a popup shows it gets the palette of the window
// it opened from (openerOf()), every widget in it included; while it shows,
// a change of that window's colours (a live switch of the appearance, the
// desktop's scheme followed) reaches it too. Windows of their own kind that
// are popups too (the tray's panel, the event popovers) keep their colours
// and are openers themselves.
//
// Two choices a window or a control makes here, and nowhere else:
// - shareColoursWithOwnWindows(window): the windows it opens itself (its
//   sheets, alerts and popups of its own, each with it or a widget of it as
//   parent) show in its colours too; a sheet or alert that chose colours of
//   its own keeps them.
// - takeColoursFromDropDown(dropDown): the drop-down's list shows in the
//   drop-down's colours (a form of colours of its own inside its window)
//   instead of its window's.
// Main thread only.
class PopupColours : public QObject {
    Q_OBJECT
public:
    static void follow();
    static void shareColoursWithOwnWindows(QWidget* window);
    static void takeColoursFromDropDown(QComboBox* dropDown);

    // Whether `widget` is a popup window of Qt's own kinds named above.
    static bool isQtPopup(const QWidget* widget);
    // The window `popup` opened from: the nearest window up its parents
    // that is no popup of Qt's; for a popup without a parent (a completer's
    // list) the window of the widget with the keyboard focus, else the
    // active window. Null when there is none.
    static QWidget* openerOf(const QWidget* popup);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PopupColours(QObject* parent);
    static void colour(QWidget* popup, const QWidget* opener);
    static void colourOwnWindow(QWidget* shown);
};

}  // namespace orvu
