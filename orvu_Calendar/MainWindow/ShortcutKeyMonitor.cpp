/*
 * Turns key presses into posted command names. The application-wide event filter finds the first
 * widget a press reaches, classifies its window and focus, gives an open popover the first claim
 * on Escape, then asks a stateless rule which command the key means and whether the key stops
 * there. The order of the checks matters: menus are ruled out first, then Escape, then typing, and
 * the later checks rely on that. The one thing remembered between events is the press now climbing
 * from widget to parent, which keeps a single press from being decided twice.
 */
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"

namespace orvu {

namespace {

using Decision = ShortcutKeyMonitor::Decision;

// For a key its widget still has to see: the command is posted, but consumed stays false, so the
// filter lets the event travel on.
Decision passAfter(const QString& command) {
    return {command, {}, false};
}

// For a key that ends here: consumed makes the event filter return true, which keeps the event
// from the focused widget.
Decision consumeAfter(const QString& command, QVariantMap userInfo = {}) {
    return {command, std::move(userInfo), true};
}

// The single-key table: the typed character, exactly (case matters).
std::optional<Decision> tableCommand(const QString& text) {
    // Empty text (a bare modifier key, for example) and text of several UTF-16 units match
    // nothing. This check also makes at(0) valid.
    if (text.size() != 1) return std::nullopt;
    switch (text.at(0).unicode()) {
        case u't':
            return consumeAfter(AppNotificationNames::navigateToday);
        case u'j':
        case u'n':
            return consumeAfter(AppCommandNames::navigateNext);
        case u'k':
        case u'p':
            return consumeAfter(AppCommandNames::navigatePrevious);
        case u'1':
        case u'd':
            return consumeAfter(AppCommandNames::switchToDay);
        case u'2':
        case u'w':
            return consumeAfter(AppCommandNames::switchToWeek);
        case u'3':
        case u'm':
            return consumeAfter(AppCommandNames::switchToMonth);
        case u'f':
            return consumeAfter(AppCommandNames::toggleFocusSelection);
        case u'5':
        case u'a':
            // The day count travels in userInfo: "5" and "a" both post setWeekViewDays with 5
            // under daysKey, while "A" reaches the default case and means nothing.
            return consumeAfter(AppCommandNames::setWeekViewDays, {{AppCommandNames::daysKey, 5}});
        case u'7':
        case u'x':
            return consumeAfter(AppCommandNames::setWeekViewDays, {{AppCommandNames::daysKey, 7}});
        case u'c':
        case u'q':
            return consumeAfter(AppCommandNames::newEvent);
        case u'g':
            return consumeAfter(AppCommandNames::goToDate);
        case u'r':
            return consumeAfter(AppCommandNames::refreshCalendar);
        case u'/':
            return consumeAfter(AppCommandNames::searchEvents);
        default:
            return std::nullopt;
    }
}

}  // namespace

// A default Decision has no command and is not consumed, so each `return {}` leaves the key to the
// widget. Example: "w" in the main window with a plain widget focused passes all the checks and
// reaches the table, giving switchToWeek; the same "w" in a line edit stops at the focus check and
// is simply typed.
ShortcutKeyMonitor::Decision ShortcutKeyMonitor::decide(const Key& key, Window window, Focus focus) {
    const Qt::KeyboardModifiers modifiers = key.modifiers;
    const bool command = modifiers.testFlag(Qt::ControlModifier);
    const bool option = modifiers.testFlag(Qt::AltModifier);
    const bool control = modifiers.testFlag(Qt::MetaModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);

    if (window == Window::Menu) return {};
    // Tested before the focus check so that Escape also works while the user is typing.
    if (key.key == Qt::Key_Escape) return passAfter(AppCommandNames::dismissOverlay);
    if (focus == Focus::TextEntry || focus == Focus::ValueEditor) return {};

    // Stands before the popover check because Return edits the selected event from a popover too.
    // A focused button is excepted so that Return still reaches it. The keypad modifier is not
    // tested, so the keypad's Enter counts as well.
    if ((key.key == Qt::Key_Return || key.key == Qt::Key_Enter) && !shift && !command && !option &&
        !control && (window == Window::Main || window == Window::Popover) && focus != Focus::Button)
        return consumeAfter(AppCommandNames::editSelectedEvent);

    // From here on, a popover or sheet gets no command at all, not even undo or delete.
    if (window == Window::Popover || window == Window::Sheet) return {};

    // Every Ctrl combination ends inside this block. Without the final return, Ctrl with a letter
    // could fall through to the single-key table below.
    if (command) {
        if (key.key == Qt::Key_Z) return consumeAfter(shift ? AppCommandNames::redo : AppCommandNames::undo);
        if (key.key == Qt::Key_Backspace) return consumeAfter(AppCommandNames::deleteSelectedEvent);
        return {};
    }
    if (option || control) return {};

    // Compared as typed text, not as a key code, because the key that produces "?" differs between
    // keyboard layouts.
    if (key.text == QLatin1String("?")) return consumeAfter(AppCommandNames::showKeyboardShortcuts);
    if (key.text == QLatin1String("/")) return consumeAfter(AppCommandNames::searchEvents);
    if (key.key == Qt::Key_Backspace || key.key == Qt::Key_Delete)
        return consumeAfter(AppCommandNames::deleteSelectedEvent);
    // Shift is not ruled out above; it shows in the text instead. Shift+t arrives as "T", which
    // the table does not hold, so the key is left unconsumed.
    return tableCommand(key.text).value_or(Decision{});
}

// Keeps a reference to the center, which therefore has to outlive the monitor.
ShortcutKeyMonitor::ShortcutKeyMonitor(NotificationCenter& center, QObject* parent)
    : QObject(parent), m_center(center) {}

// The casts match subclasses too, and read-only state is not looked at, so a read-only text view
// still counts as text entry.
ShortcutKeyMonitor::Focus ShortcutKeyMonitor::classifyFocus(const QObject* widget) {
    if (!widget) return Focus::None;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
        qobject_cast<const QPlainTextEdit*>(widget))
        return Focus::TextEntry;
    if (qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget))
        return Focus::ValueEditor;
    if (qobject_cast<const QAbstractButton*>(widget)) return Focus::Button;
    return Focus::Other;
}

std::optional<UndoManager::TextHistory> ShortcutKeyMonitor::textHistory(const QObject* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return UndoManager::TextHistory{line->isUndoAvailable(), line->isRedoAvailable()};
    // QPlainTextEdit does not derive from QTextEdit, so each needs its own cast; both keep their
    // undo steps in their document. A null widget fails all the casts and ends as nullopt.
    const QTextDocument* document = nullptr;
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) document = text->document();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) document = plain->document();
    if (!document) return std::nullopt;
    return UndoManager::TextHistory{document->isUndoAvailable(), document->isRedoAvailable()};
}

ShortcutKeyMonitor::Window ShortcutKeyMonitor::classifyWindow(const QObject* object) {
    const auto* window = qobject_cast<const QWidget*>(object);
    if (!window) return Window::None;
    if (window->windowType() == Qt::Popup) {
        // A drop-down's list is a window whose parent is its control (a
        // completer's list is the view itself).
        const QWidget* opener = window->parentWidget();
        if (qobject_cast<const QMenu*>(window) || qobject_cast<const QAbstractItemView*>(window) ||
            qobject_cast<const QComboBox*>(opener) || qobject_cast<const QAbstractSpinBox*>(opener))
            return Window::Menu;
        return Window::Popover;
    }
    // A non-modal dialog is not a sheet. It goes on to the name check and normally ends as Other,
    // where the single keys work but plain Return does not edit the selected event.
    if (const auto* dialog = qobject_cast<const QDialog*>(window);
        dialog && (dialog->isModal() || dialog->windowModality() != Qt::NonModal))
        return Window::Sheet;
    if (window->objectName() == QLatin1String("main")) return Window::Main;
    return Window::Other;
}

ShortcutKeyMonitor::Window ShortcutKeyMonitor::classifyWindowOf(const QWidget* widget) {
    if (!widget) return Window::None;
    // The menu bar is a child of its window, so classifying window() would report that window and
    // let keys meant for the menu bar fire commands.
    if (qobject_cast<const QMenuBar*>(widget)) return Window::Menu;
    // Up through popups too: the date field's calendar popup is the dialog's.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->property(kInWindowSheetProperty).toBool()) return Window::Sheet;
    return classifyWindow(widget->window());
}

// Returns true in three cases only: Space turned into Return in a menu, an Escape that closed a
// popover, and a consumed decision.
bool ShortcutKeyMonitor::eventFilter(QObject* watched, QEvent* event) {
    // A later key event can be created at the address of an earlier one. Forgetting the record on
    // release helps keep the two presses apart.
    if (event->type() == QEvent::KeyRelease) {
        m_travelling = {};
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    // Space chooses a menu's highlighted item as Return does, in every menu
    // (the desktop's style leaves it to the menu's type-ahead).
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && keyEvent->key() == Qt::Key_Space &&
                                                    keyEvent->modifiers() == Qt::NoModifier &&
                                                    menu->activeAction()) {
        // sendEvent() delivers at once, so a local event is enough. The new Return passes through
        // this filter again but cannot re-enter this branch, as its key is not Space. The menu is
        // not touched afterwards, since choosing an item can close it.
        QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &choose);
        return true;
    }
    // A key event visits the focus widget first and then, while unaccepted,
    // its parents; decide once, at its first widget. The first widget may
    // let go of the focus while it handles the key (a field that submits on
    // Return and leaves): the parents the same key reaches after it are
    // not the first widget of a key of their own.
    if (m_travelling.event == event && m_travelling.timestamp == keyEvent->timestamp() && m_travelling.at &&
        watched != m_travelling.at && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isAncestorOf(m_travelling.at)) {
        // Moves the record up to the current widget, so the next parent is compared with the one
        // just visited. The isWidgetType() test guards the cast, because an application filter
        // also sees plain QObjects.
        m_travelling.at = static_cast<QWidget*>(watched);
        return false;
    }
    QWidget* focus = QApplication::focusWidget();
    QWidget* window = QApplication::activeWindow();
    QWidget* first = focus ? focus : window;
    // Without a focus widget, the active window counts as the first. Other receivers, such as the
    // QWindow that gets the key before its widgets do, are passed over.
    if (!first || watched != first) return false;
    // Recorded before anything is dismissed or posted, since either can move the focus while this
    // same event still has parents to visit.
    m_travelling = {event, keyEvent->timestamp(), first};

    const Window arrivedIn = classifyWindowOf(first);
    // Has to precede the popover step, so that Escape in a menu opened above a popover goes to the
    // menu and leaves the popover open.
    if (arrivedIn == Window::Menu) return false;
    // If nothing was dismissed, Escape goes on to decide(), which posts dismissOverlay.
    if (keyEvent->key() == Qt::Key_Escape && m_popovers && m_popovers->dismissTopmost()) return true;
    Focus focusClass = classifyFocus(focus);
    // A text widget with nothing of its own to undo or redo leaves Ctrl+Z
    // and Ctrl+Shift+Z to the window.
    const Qt::KeyboardModifiers held = keyEvent->modifiers() & ~Qt::KeypadModifier;
    const bool redo = held == (Qt::ControlModifier | Qt::ShiftModifier);
    // Calling the focus Other gets the key past the typing check in decide(). That leads to undo
    // or redo only outside popovers and sheets, where decide() still returns before its Ctrl
    // block.
    if (focusClass == Focus::TextEntry && keyEvent->key() == Qt::Key_Z &&
        (redo || held == Qt::ControlModifier) && !UndoManager::textOwnsUndoAndRedo(textHistory(focus)))
        focusClass = Focus::Other;
    const Decision decision =
        decide({keyEvent->key(), keyEvent->modifiers(), keyEvent->text()}, arrivedIn, focusClass);
    if (decision.command) m_center.post(*decision.command, decision.userInfo);
    return decision.consumed;
}

}  // namespace orvu
