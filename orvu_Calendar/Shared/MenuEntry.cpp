#include "orvu_Calendar/Shared/MenuEntry.h"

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

void fill(QMenu* menu, const QList<MenuEntry>& entries) {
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
                if (!entry.shortcut.isEmpty()) action->setShortcut(entry.shortcut);
                if (entry.trigger)
                    QObject::connect(action, &QAction::triggered, menu,
                                     [trigger = entry.trigger] { trigger(); });
                break;
            }
        }
    }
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
