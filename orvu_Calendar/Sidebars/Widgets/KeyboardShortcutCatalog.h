#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

namespace orvu {

// The keyboard shortcuts the sidebar's reference card lists, in three
// sections. `keys` is display text: key names separated by spaces, each one
// keycap; two names are alternatives ("K P") or a chord ("⇧ ⌘ A") alike.
// Labels and titles are translated once, on first use. Any thread.
struct KeyboardShortcutCatalog {
    struct Item {
        QString label;
        QString keys;
        bool isUseful = false;
    };
    struct ShortcutSection {
        QString title;
        std::vector<Item> items;
    };

    // Navigation, Views, Actions.
    static const std::vector<ShortcutSection>& sections();
    // The useful items across all sections, in catalog order.
    static const std::vector<Item>& usefulItems();
    // Each section with only its other items; sections left empty dropped.
    static const std::vector<ShortcutSection>& moreSections();

    // The keycaps of `keys` as this program's keyboard names them: "⌘" is
    // Ctrl and "⇧" Shift, order kept; empty pieces dropped.
    static QStringList keyPieces(const QString& keys);
};

}  // namespace orvu
