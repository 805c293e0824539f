#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <optional>

#include "OrvuFoundation/Undo/UndoManager.h"

class QWidget;

namespace orvu {

class NotificationCenter;
class PopoverRegistry;

// The application's single-key shortcuts ("t" today, "w" week, "c" new event,
// ...), which work in every Orvu window except where the user types or edits
// a value. The monitor only turns a key into a command name (AppCommandNames)
// and says whether the key goes on to the focused widget; the views that act
// observe the commands.
//
// Modifiers: Ctrl plays the role of Command, Alt of Option, Meta of Control.
class ShortcutKeyMonitor : public QObject {
    Q_OBJECT

public:
    // What has the keyboard focus.
    enum class Focus { None, TextEntry, ValueEditor, Button, Other };
    // The window the key arrived in: a sheet is a modal dialog, a popover a
    // Qt::Popup window, the main window the one named "main". A menu is a
    // menu or a list of choices a control opened (a context menu, a
    // drop-down's list, a date field's calendar) or the menu bar while it
    // has the keyboard: every key there is the menu's own (Return and Space
    // choose its highlighted item, Escape closes it), so none means a
    // command.
    enum class Window { None, Main, Popover, Sheet, Menu, Other };

    // Marks a widget as a dialog shown inside its window (the go-to-date
    // box): a key whose first widget lies in it is taken as arriving in a
    // sheet, so no single-key shortcut fires while the dialog has the focus.
    static constexpr const char* kInWindowSheetProperty = "orvuInWindowSheet";

    struct Key {
        int key = 0;  // Qt::Key
        Qt::KeyboardModifiers modifiers;
        QString text;  // the typed characters, modifiers applied ("T" for Shift+t)
    };

    struct Decision {
        std::optional<QString> command;
        QVariantMap userInfo;
        bool consumed = false;
    };

    // The pure rule: which command a key means where it arrived, and whether
    // it is consumed.
    static Decision decide(const Key& key, Window window, Focus focus);

    // Watches every key press of the application (install with
    // qApp->installEventFilter) and posts on `center`. In a menu, Space
    // chooses the highlighted item as Return does. Main thread only.
    explicit ShortcutKeyMonitor(NotificationCenter& center, QObject* parent = nullptr);

    // The open popovers, asked first on Escape: while one is open, Escape
    // closes the newest and is consumed (no "orvu.dismissOverlay"). None:
    // Escape always goes on to the command.
    void setPopoverRegistry(PopoverRegistry* popovers) { m_popovers = popovers; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    static Focus classifyFocus(const QObject* widget);
    // The typing steps of a text widget of its own; none for anything but
    // a text widget. Whose Undo and Redo Ctrl+Z, Ctrl+Shift+Z and Edit's
    // items act on is UndoManager::textOwnsUndoAndRedo()'s answer.
    static std::optional<UndoManager::TextHistory> textHistory(const QObject* widget);
    static Window classifyWindow(const QObject* window);
    // The window a key whose first widget is `widget` arrived in: a sheet
    // inside an in-window dialog (or a popup of one), else its window's class.
    static Window classifyWindowOf(const QWidget* widget);

private:
    // The key press on its way up from its first widget: the event, its
    // time and the last widget it reached (until the key is released).
    struct Travelling {
        const QEvent* event = nullptr;
        quint64 timestamp = 0;
        QPointer<QWidget> at;
    };

    NotificationCenter& m_center;
    PopoverRegistry* m_popovers = nullptr;
    Travelling m_travelling;
};

}  // namespace orvu
