/*
 * Holds a fixed table of shortcuts and derives two complementary views from it: the useful items
 * as one flat list, and the rest still grouped by section. Each is built on first call and then
 * shared by reference for the life of the process, so callers can hold on to the references and
 * rely on counts and order staying the same.
 */
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutCatalog.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

QString tr(const char* english) {
    return QCoreApplication::translate("KeyboardShortcuts", english);
}

std::vector<KeyboardShortcutCatalog::ShortcutSection> buildSections() {
    using Item = KeyboardShortcutCatalog::Item;
    // The third field marks an item as useful and is false when omitted. An item therefore lands
    // in exactly one of usefulItems() and moreSections().
    return {
        {tr("Navigation"),
         {Item{tr("Today"), QStringLiteral("T")}, Item{tr("Go to date"), QStringLiteral("G")},
          Item{tr("Previous range"), QStringLiteral("K P")}, Item{tr("Next range"), QStringLiteral("J N")}}},
        {tr("Views"),
         {Item{tr("Day view"), QStringLiteral("1 D")}, Item{tr("Week view"), QStringLiteral("2 W")},
          Item{tr("Month view"), QStringLiteral("3 M")}, Item{tr("5 days view"), QStringLiteral("5 A")},
          Item{tr("7 days view"), QStringLiteral("7 X")}}},
        {tr("Actions"),
         {Item{tr("Focus time"), QStringLiteral("F"), true},
          Item{tr("New event"), QStringLiteral("Q C"), true},
          Item{tr("Share availability"), QStringLiteral("\u21e7 \u2318 A"), true},
          Item{tr("Refresh"), QStringLiteral("R"), true}, Item{tr("Edit event"), QStringLiteral("\u21a9")},
          Item{tr("Search"), QStringLiteral("/")}}},
    };
}

}  // namespace

const std::vector<KeyboardShortcutCatalog::ShortcutSection>& KeyboardShortcutCatalog::sections() {
    static const std::vector<ShortcutSection> sections = buildSections();
    return sections;
}

const std::vector<KeyboardShortcutCatalog::Item>& KeyboardShortcutCatalog::usefulItems() {
    static const std::vector<Item> items = [] {
        std::vector<Item> useful;
        for (const ShortcutSection& section : sections())
            for (const Item& item : section.items)
                if (item.isUseful) useful.push_back(item);
        return useful;
    }();
    return items;
}

const std::vector<KeyboardShortcutCatalog::ShortcutSection>& KeyboardShortcutCatalog::moreSections() {
    static const std::vector<ShortcutSection> more = [] {
        std::vector<ShortcutSection> reduced;
        for (const ShortcutSection& section : sections()) {
            ShortcutSection rest{section.title, {}};
            for (const Item& item : section.items)
                if (!item.isUseful) rest.items.push_back(item);
            // Actions, for example, loses its four useful items and stays with Edit event and
            // Search; a section with all items marked useful would vanish, title included.
            if (!rest.items.empty()) reduced.push_back(std::move(rest));
        }
        return reduced;
    }();
    return more;
}

QStringList KeyboardShortcutCatalog::keyPieces(const QString& keys) {
    QStringList pieces = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& piece : pieces) {
        if (piece == QStringLiteral("\u2318"))
            piece = QStringLiteral("Ctrl");
        else if (piece == QStringLiteral("\u21e7"))
            piece = QStringLiteral("Shift");
    }
    return pieces;
}

}  // namespace orvu
