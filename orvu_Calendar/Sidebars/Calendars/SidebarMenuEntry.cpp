/*
 * Describes context menus as trees of plain entries and turns such a tree into a QMenu. The
 * factories make the entries, the find functions search them without a menu, and buildSidebarMenu
 * walks the same tree recursively to create actions, separators and submenus.
 */
#include "orvu_Calendar/Sidebars/Calendars/SidebarMenuEntry.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

#include "orvu_Calendar/Shared/MenuEntry.h"

namespace orvu {

SidebarMenuEntry SidebarMenuEntry::action(QString title, std::function<void()> perform) {
    SidebarMenuEntry entry;
    entry.title = std::move(title);
    entry.perform = std::move(perform);
    return entry;
}

SidebarMenuEntry SidebarMenuEntry::separator() {
    SidebarMenuEntry entry;
    entry.kind = Kind::separator;
    return entry;
}

SidebarMenuEntry SidebarMenuEntry::submenu(QString title, std::vector<SidebarMenuEntry> children) {
    SidebarMenuEntry entry;
    entry.kind = Kind::submenu;
    entry.title = std::move(title);
    entry.children = std::move(children);
    return entry;
}

namespace {

// Searches depth first: an entry is tested before its children, and its whole submenu before its
// next sibling. In a list of A, with child B, followed by another B, the child is found.
// Separators are never returned, and no match gives null.
template <typename Match>
const SidebarMenuEntry* findIn(const std::vector<SidebarMenuEntry>& entries, const Match& match) {
    for (const auto& entry : entries) {
        if (entry.kind != SidebarMenuEntry::Kind::separator && match(entry)) return &entry;
        if (const auto* found = findIn(entry.children, match)) return found;
    }
    return nullptr;
}

// Appends the entries to the menu in list order. The overrides are passed down unchanged, so they
// reach actions at every depth.
void fill(QMenu* menu, const std::vector<SidebarMenuEntry>& entries,
          const std::function<std::function<void()>(const SidebarMenuEntry&)>& overrides) {
    for (const auto& entry : entries) {
        switch (entry.kind) {
        case SidebarMenuEntry::Kind::separator:
            menu->addSeparator();
            break;
        case SidebarMenuEntry::Kind::submenu: {
            // Only the title, swatch and children of a submenu entry are read here.
            QMenu* sub = menu->addMenu(menuTitle(entry.title));
            if (entry.swatch) sub->setIcon(sidebarSwatchIcon(*entry.swatch));
            fill(sub, entry.children, overrides);
            break;
        }
        case SidebarMenuEntry::Kind::action: {
            QAction* action = menu->addAction(menuTitle(entry.title));
            action->setObjectName(entry.identifier);
            if (entry.swatch) action->setIcon(sidebarSwatchIcon(*entry.swatch));
            // An unchecked entry stays a plain action instead of a checkable one that is off.
            if (entry.checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            if (!entry.isEnabled) {
                action->setEnabled(false);
                action->setToolTip(entry.disabledReason);
                action->setStatusTip(entry.disabledReason);
                // QMenu hides its actions' tooltips by default, so the menu that holds the
                // disabled entry has to turn them on.
                if (!entry.disabledReason.isEmpty()) menu->setToolTipsVisible(true);
            }
            // Asked once per action while the menu is built, not when it is chosen. An empty
            // result falls back to the entry's own function; the slot keeps a copy, so the entry
            // list need not outlive this call.
            std::function<void()> perform = overrides ? overrides(entry) : nullptr;
            if (!perform) perform = entry.perform;
            // Checkable actions flip when chosen; the entry only reports the choice.
            QObject::connect(action, &QAction::triggered, menu, [perform] {
                // Calling an empty std::function would throw, so an entry without a function does
                // nothing.
                if (perform) perform();
            });
            break;
        }
        }
    }
}

}  // namespace

// The result points into the caller's entries and is valid only while that list is neither changed
// nor destroyed.
const SidebarMenuEntry* SidebarMenuEntry::find(const std::vector<SidebarMenuEntry>& entries,
                                               const QString& identifier) {
    return findIn(entries, [&](const SidebarMenuEntry& e) { return e.identifier == identifier; });
}

const SidebarMenuEntry* SidebarMenuEntry::findTitled(const std::vector<SidebarMenuEntry>& entries,
                                                     const QString& title) {
    return findIn(entries, [&](const SidebarMenuEntry& e) { return e.title == title; });
}

// With a null parent the caller has to delete the menu.
QMenu* buildSidebarMenu(const std::vector<SidebarMenuEntry>& entries, QWidget* parent,
                        const std::function<std::function<void()>(const SidebarMenuEntry&)>& overrides) {
    auto* menu = new QMenu(parent);
    fill(menu, entries, overrides);
    return menu;
}

QIcon sidebarSwatchIcon(const QColor& color) {
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(12 * scale, 12 * scale);
        // Set before painting so that drawing stays in 12-point coordinates: at scale 2 the pixmap
        // has 24 by 24 pixels, yet the same circle from 1 to 11 fits both sizes.
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(1, 1, 10, 10));
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace orvu
