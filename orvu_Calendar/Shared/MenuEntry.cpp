#include "orvu_Calendar/Shared/MenuEntry.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

#include "orvu_Calendar/Shared/SymbolLabel.h"

namespace orvu {

namespace {

QIcon swatchIcon(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(4, 4, 8, 8));
    return QIcon(pixmap);
}

// An entry's mark on its action: a swatch as it is, a symbol in the menu's
// text colour. A menu gets its window's palette after it is built (a theme's,
// or a switch of theme while it is open), so a symbol is tinted again at
// each palette change of the menu.
void giveEntryIcon(QAction* action, const MenuEntry& entry, QMenu* menu) {
    if (entry.swatch)
        action->setIcon(swatchIcon(*entry.swatch));
    else if (!entry.symbol.isEmpty())
        setPaletteTintedIcon(action, menu, entry.symbol, 14, QPalette::WindowText);
}

// Return, Enter and Space choose the highlighted item of a menu.
bool choosesHighlightedItem(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    return held == Qt::NoModifier &&
           (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space);
}

// A popup menu of its own takes no part in the window's shortcuts, so the
// key an item shows would do nothing while the menu is open: the menu runs
// the item whose shortcut the pressed key is, as a click on it does (the
// menus close, then the item runs). Return, Enter and Space stay the
// menu's own while an item is highlighted: they choose that item, whatever
// item shows one of them as its key (Edit's Return); with nothing
// highlighted they run the item that shows them.
class MenuShortcutKeys : public QObject {
public:
    explicit MenuShortcutKeys(QMenu* menu) : QObject(menu), m_menu(menu) { menu->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_menu || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (choosesHighlightedItem(*key) && m_menu->activeAction()) return false;
        const QKeySequence pressed(key->keyCombination());
        for (QAction* action : m_menu->actions()) {
            if (action->shortcut().isEmpty() || !action->isEnabled() || !action->isVisible()) continue;
            if (action->shortcut().matches(pressed) != QKeySequence::ExactMatch) continue;
            QMenu* root = m_menu;
            while (auto* parent = qobject_cast<QMenu*>(root->parentWidget())) root = parent;
            const QPointer<QAction> chosen(action);
            root->hide();
            if (chosen) chosen->trigger();
            return true;
        }
        return false;
    }

private:
    QMenu* m_menu;
};

void fill(QMenu* menu, const QList<MenuEntry>& entries) {
    bool hasShortcut = false;
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
            case MenuEntry::Kind::separator:
                menu->addSeparator();
                break;
            case MenuEntry::Kind::heading: {
                QAction* heading = menu->addAction(menuTitle(entry.title));
                heading->setEnabled(false);
                heading->setProperty(kMenuHeadingProperty, true);
                break;
            }
            case MenuEntry::Kind::submenu: {
                QMenu* sub = menu->addMenu(menuTitle(entry.title));
                giveEntryIcon(sub->menuAction(), entry, menu);
                fill(sub, entry.children);
                break;
            }
            case MenuEntry::Kind::action: {
                QAction* action = menu->addAction(menuTitle(entry.title));
                giveEntryIcon(action, entry, menu);
                if (!entry.shortcut.isEmpty()) {
                    action->setShortcut(entry.shortcut);
                    hasShortcut = true;
                }
                if (!entry.isEnabled) {
                    action->setEnabled(false);
                    action->setToolTip(entry.disabledReason);
                    action->setStatusTip(entry.disabledReason);
                    if (!entry.disabledReason.isEmpty()) menu->setToolTipsVisible(true);
                }
                if (entry.trigger)
                    QObject::connect(action, &QAction::triggered, menu,
                                     [trigger = entry.trigger] { trigger(); });
                break;
            }
        }
    }
    if (hasShortcut) new MenuShortcutKeys(menu);
}

}  // namespace

QString menuTitle(const QString& text) {
    QString title = text;
    return title.replace(u'&', QStringLiteral("&&"));
}

MenuEntry MenuEntry::action(QString title, QString symbol, std::function<void()> trigger) {
    MenuEntry entry;
    entry.kind = Kind::action;
    entry.title = std::move(title);
    entry.symbol = std::move(symbol);
    entry.trigger = std::move(trigger);
    return entry;
}

MenuEntry MenuEntry::submenu(QString title, QString symbol, QList<MenuEntry> children) {
    MenuEntry entry;
    entry.kind = Kind::submenu;
    entry.title = std::move(title);
    entry.symbol = std::move(symbol);
    entry.children = std::move(children);
    return entry;
}

MenuEntry MenuEntry::separator() {
    MenuEntry entry;
    entry.kind = Kind::separator;
    return entry;
}

MenuEntry MenuEntry::heading(QString title) {
    MenuEntry entry;
    entry.kind = Kind::heading;
    entry.title = std::move(title);
    return entry;
}

QMenu* buildMenu(const QList<MenuEntry>& entries, QWidget* parent) {
    auto* menu = new QMenu(parent);
    fill(menu, entries);
    return menu;
}

}  // namespace orvu
