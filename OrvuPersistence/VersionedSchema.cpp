#include "OrvuPersistence/VersionedSchema.h"

#include "OrvuPersistence/StoreMetadata.h"

#include <QtCore/QStringList>

namespace orvu {

QString SchemaVersion::toString() const {
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

std::optional<SchemaVersion> SchemaVersion::fromString(const QString& text) {
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3) return std::nullopt;
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        if (parts[i].isEmpty() || !parts[i].front().isDigit()) return std::nullopt;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok || numbers[i] < 0) return std::nullopt;
    }
    return SchemaVersion{numbers[0], numbers[1], numbers[2]};
}

const EntitySchema* VersionedSchema::entity(const QString& name) const {
    for (const EntitySchema* model : models)
        if (model->name == name) return model;
    return nullptr;
}

bool VersionedSchema::contains(const EntitySchema& entity) const {
    for (const EntitySchema* model : models)
        if (model == &entity) return true;
    return false;
}

bool VersionedSchema::isCompatible(const StoreMetadata& metadata) const {
    if (metadata.versionIdentifier != versionIdentifier) return false;
    for (const EntitySchema* model : models) {
        const auto table = metadata.entityColumns.constFind(model->name);
        if (table == metadata.entityColumns.cend()) return false;
        for (const FieldSpec& field : model->fields)
            if (field.hasColumn() && !table->contains(field.name)) return false;
    }
    return true;
}

}  // namespace orvu
