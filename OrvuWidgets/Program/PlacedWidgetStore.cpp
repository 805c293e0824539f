/*
 * Keeps the placed widgets in memory and mirrors them to the user defaults. The constructor loads
 * the list once; after that m_widgets answers the lookups, and add(), update() and remove() change
 * it first and then have save() write it out. The id is the only key, which is why loading refuses
 * a second record with the same one.
 */
#include "OrvuWidgets/Program/PlacedWidgetStore.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QUuid>
#include <algorithm>

namespace orvu {

namespace {
Q_LOGGING_CATEGORY(lcPlaced, "orvu.widgets.placed")
}

PlacedWidgetStore::PlacedWidgetStore(std::shared_ptr<UserDefaults> defaults)
    : m_defaults(std::move(defaults)) {
    const QString key = QString::fromLatin1(kPlacedKey);
    // Nothing stored yet is a normal start, so it returns without the warning that a value of the
    // wrong type gets.
    if (!m_defaults->contains(key)) return;
    const std::optional<QVariantList> stored = m_defaults->array(key);
    if (!stored) {
        qCWarning(lcPlaced) << "the placed widgets are not a list; starting with none";
        return;
    }
    for (const QVariant& record : *stored) {
        std::optional<PlacedWidget> placed;
        if (record.typeId() == QMetaType::QVariantMap) placed = PlacedWidget::fromVariant(record.toMap());
        // The earliest record with an id wins: stored ids a, b, a load as a, b.
        const bool duplicate =
            placed && std::any_of(m_widgets.begin(), m_widgets.end(),
                                  [&](const PlacedWidget& other) { return other.id == placed->id; });
        if (!placed || duplicate) {
            qCWarning(lcPlaced) << "skipping a placed widget that cannot be used";
            continue;
        }
        m_widgets.push_back(std::move(*placed));
    }
}

std::optional<PlacedWidget> PlacedWidgetStore::widget(const QString& id) const {
    const auto found =
        std::find_if(m_widgets.begin(), m_widgets.end(), [&](const PlacedWidget& w) { return w.id == id; });
    if (found == m_widgets.end()) return std::nullopt;
    // This is a copy; edits to it reach the store only through update().
    return *found;
}

std::optional<PlacedWidget> PlacedWidgetStore::add(WidgetKind kind, WidgetFamily family) {
    if (!WidgetKinds::offers(kind, family)) return std::nullopt;
    PlacedWidget placed;
    placed.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    placed.kind = kind;
    placed.family = family;
    m_widgets.push_back(placed);
    save();
    return placed;
}

bool PlacedWidgetStore::update(const PlacedWidget& widget) {
    const auto found = std::find_if(m_widgets.begin(), m_widgets.end(),
                                    [&](const PlacedWidget& w) { return w.id == widget.id; });
    if (found == m_widgets.end()) return false;
    // Equality covers the position as well, so a moved widget is written. True tells that the id
    // exists, not that something was saved.
    if (*found == widget) return true;
    *found = widget;
    save();
    return true;
}

bool PlacedWidgetStore::remove(const QString& id) {
    const auto found =
        std::find_if(m_widgets.begin(), m_widgets.end(), [&](const PlacedWidget& w) { return w.id == id; });
    if (found == m_widgets.end()) return false;
    // Erasing keeps the order of the rest, but references into widgets() from this element onwards
    // are no longer valid.
    m_widgets.erase(found);
    save();
    return true;
}

void PlacedWidgetStore::save() {
    QVariantList records;
    // After the last widget is removed this stores an empty list and leaves the key in place,
    // which loads as no widgets.
    for (const PlacedWidget& placed : m_widgets) records.append(placed.toVariant());
    m_defaults->set(QString::fromLatin1(kPlacedKey), records);
}

}  // namespace orvu
