#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <functional>
#include <optional>
#include <vector>

class QIcon;
class QMenu;
class QWidget;

namespace orvu {

// One entry of a sidebar context menu, as a plain value: an action, a
// separator or a submenu. Menus are built from entry lists so that their
// rules are tested without opening a menu.
struct SidebarMenuEntry {
    enum class Kind { action, separator, submenu };

    Kind kind = Kind::action;
    QString title;
    QString identifier;  // "rename" marks the entry the outline turns into an in-place rename
    bool checked = false;
    // A disabled entry shows why it cannot act (its tooltip and status tip).
    bool isEnabled = true;
    QString disabledReason;
    std::optional<QColor> swatch;  // a 12-point round swatch as the entry's icon
    std::function<void()> perform;
    std::vector<SidebarMenuEntry> children;

    static SidebarMenuEntry action(QString title, std::function<void()> perform);
    static SidebarMenuEntry separator();
    static SidebarMenuEntry submenu(QString title, std::vector<SidebarMenuEntry> children);

    // The first entry with `identifier` among `entries` and their submenus.
    static const SidebarMenuEntry* find(const std::vector<SidebarMenuEntry>& entries, const QString& identifier);
    static const SidebarMenuEntry* findTitled(const std::vector<SidebarMenuEntry>& entries, const QString& title);
};

// A QMenu of `entries` owned by `parent`, titles shown as written (an "&"
// in a calendar's name stays an "&"). An entry whose identifier has a
// function in `overrides` runs that function instead of its own. Each
// action's function lives as long as the menu.
QMenu* buildSidebarMenu(const std::vector<SidebarMenuEntry>& entries, QWidget* parent,
                        const std::function<std::function<void()>(const SidebarMenuEntry&)>& overrides = {});

// The 12-point swatch: a circle inset by 1 point, drawn at 1x and 2x.
QIcon sidebarSwatchIcon(const QColor& color);

}  // namespace orvu
