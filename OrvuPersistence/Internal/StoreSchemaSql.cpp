#include "OrvuPersistence/Internal/StoreSchemaSql.h"

#include "OrvuPersistence/Internal/RowImage.h"

#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/PersistenceError.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <algorithm>

namespace orvu::persistence {

namespace {

bool isIdentifier(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

[[noreturn]] void invalid(const QString& message) {
    throw PersistenceError(PersistenceError::Code::InvalidSchema, QStringLiteral("invalid store schema: ") + message);
}

const char* columnType(FieldType type) {
    switch (type) {
    case FieldType::Bool:
    case FieldType::Integer:
    case FieldType::ToOne: return "INTEGER";
    case FieldType::Double:
    case FieldType::Date: return "REAL";
    case FieldType::Text: return "TEXT";
    case FieldType::Data: return "BLOB";
    case FieldType::ToMany: break;
    }
    return "";
}

QString literal(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Null: return QStringLiteral("NULL");
    case Value::Kind::Bool:
    case Value::Kind::Integer: return QString::number(v.toInteger());
    case Value::Kind::Double:
    case Value::Kind::Date: return QString::number(v.toDouble(), 'g', 17);
    case Value::Kind::Text: {
        QString text = v.toText();
        text.replace(u'\'', QStringLiteral("''"));
        return u'\'' + text + u'\'';
    }
    case Value::Kind::Data: return QStringLiteral("X'") + QString::fromLatin1(v.toData().toHex()) + u'\'';
    }
    return QStringLiteral("NULL");
}

// The delete rule of the reference column: the rule of the ToMany side that
// names this field as its inverse; a reference without one is nullified.
DeleteRule referenceRule(const VersionedSchema& schema, const EntitySchema& entity, const FieldSpec& field) {
    if (const EntitySchema* target = schema.entity(field.relatedEntity))
        for (const FieldSpec& other : target->fields)
            if (other.type == FieldType::ToMany && other.relatedEntity == entity.name && other.inverseField == field.name)
                return other.deleteRule;
    return DeleteRule::Nullify;
}

QString columnDefinition(const VersionedSchema& schema, const EntitySchema& entity, const FieldSpec& field) {
    QString sql = quoteIdentifier(field.name) + u' ' + QString::fromLatin1(columnType(field.type));
    if (field.type == FieldType::ToOne) {
        sql += QStringLiteral(" REFERENCES ") + quoteIdentifier(field.relatedEntity) + u'(' +
               quoteIdentifier(QString::fromLatin1(kRowKeyColumn)) + u')';
        sql += referenceRule(schema, entity, field) == DeleteRule::Cascade ? QStringLiteral(" ON DELETE CASCADE")
                                                                           : QStringLiteral(" ON DELETE SET NULL");
    } else if (!field.defaultValue.isNull()) {
        sql += QStringLiteral(" DEFAULT ") + literal(field.defaultValue);
    }
    return sql;
}

struct IndexSpec {
    QString name;
    bool unique;
    QStringList fields;
};

std::vector<IndexSpec> indexesOf(const EntitySchema& entity) {
    std::vector<IndexSpec> out;
    for (const FieldSpec& field : entity.fields) {
        if (field.unique)
            out.push_back({entity.name + u'_' + field.name + QStringLiteral("_unique"), true, {field.name}});
        else if (field.indexed || field.type == FieldType::ToOne)
            out.push_back({entity.name + u'_' + field.name + QStringLiteral("_index"), false, {field.name}});
    }
    for (const QStringList& compound : entity.compoundIndexes)
        out.push_back({entity.name + u'_' + compound.join(u'_') + QStringLiteral("_index"), false, compound});
    return out;
}

// The plain indexes this runtime once made on the record type's table (named
// like the ones indexesOf() gives) that its schema no longer declares: they
// cost every write and serve no read. Unique indexes are never among them.
QStringList obsoleteIndexes(const EntitySchema& entity, const StoreMetadata& metadata) {
    QStringList obsolete;
    const QString prefix = entity.name + u'_';
    const std::vector<IndexSpec> declared = indexesOf(entity);
    for (const QString& name : metadata.indexNames) {
        if (metadata.indexTables.value(name) != entity.name || !name.startsWith(prefix) ||
            !name.endsWith(QStringLiteral("_index")))
            continue;
        if (std::none_of(declared.begin(), declared.end(), [&](const IndexSpec& index) { return index.name == name; }))
            obsolete << name;
    }
    return obsolete;
}

}  // namespace

void validateSchema(const VersionedSchema& schema) {
    QSet<QString> names;
    for (const EntitySchema* entity : schema.models) {
        if (!entity) invalid(QStringLiteral("missing record type"));
        if (!isIdentifier(entity->name) || entity->name.startsWith(QStringLiteral("orvu_"), Qt::CaseInsensitive) ||
            entity->name.startsWith(QStringLiteral("sqlite"), Qt::CaseInsensitive))
            invalid(QStringLiteral("record type name \"%1\"").arg(entity->name));
        if (names.contains(entity->name)) invalid(QStringLiteral("record type \"%1\" listed twice").arg(entity->name));
        names.insert(entity->name);
        if (!entity->makeRecord) invalid(QStringLiteral("record type \"%1\" has no restore path").arg(entity->name));
        QSet<QString> fieldNames;
        for (const FieldSpec& field : entity->fields) {
            if (!isIdentifier(field.name) || field.name.startsWith(u'_'))
                invalid(QStringLiteral("field name \"%1.%2\"").arg(entity->name, field.name));
            if (fieldNames.contains(field.name))
                invalid(QStringLiteral("field \"%1.%2\" declared twice").arg(entity->name, field.name));
            fieldNames.insert(field.name);
        }
    }
    for (const EntitySchema* entity : schema.models) {
        for (const FieldSpec& field : entity->fields) {
            if (!field.isRelationship()) continue;
            const EntitySchema* target = schema.entity(field.relatedEntity);
            if (!target)
                invalid(QStringLiteral("\"%1.%2\" refers to \"%3\", which the schema lacks")
                            .arg(entity->name, field.name, field.relatedEntity));
            if (field.type == FieldType::ToMany) {
                const FieldSpec* inverse = target->field(field.inverseField);
                if (!inverse || inverse->type != FieldType::ToOne || inverse->relatedEntity != entity->name)
                    invalid(QStringLiteral("\"%1.%2\" has no ToOne inverse \"%3.%4\"")
                                .arg(entity->name, field.name, target->name, field.inverseField));
            }
        }
        for (const QStringList& compound : entity->compoundIndexes)
            for (const QString& name : compound) {
                const FieldSpec* field = entity->field(name);
                if (!field || !field->hasColumn())
                    invalid(QStringLiteral("index of \"%1\" names \"%2\"").arg(entity->name, name));
            }
    }
}

std::unordered_map<const EntitySchema*, EntityTable> buildEntityTables(const VersionedSchema& schema) {
    std::unordered_map<const EntitySchema*, EntityTable> tables;
    for (const EntitySchema* entity : schema.models) {
        EntityTable table;
        table.entity = entity;
        table.quotedName = quoteIdentifier(entity->name);
        QStringList columns, placeholders, excluded;
        table.quotedColumns.resize(entity->fields.size());
        QStringList uniqueColumns;
        for (size_t i = 0; i < entity->fields.size(); ++i) {
            const FieldSpec& field = entity->fields[i];
            if (field.type == FieldType::ToMany) {
                if (field.deleteRule == DeleteRule::Cascade)
                    table.cascades.push_back(
                        {static_cast<int>(i), schema.entity(field.relatedEntity), field.inverseField});
                continue;
            }
            table.columnFields.push_back(static_cast<int>(i));
            const EntityTable::ReadColumn read{static_cast<int>(table.columnFields.size()), static_cast<int>(i)};
            switch (field.type) {
            case FieldType::Text: table.textColumns.push_back(read); break;
            case FieldType::Bool:
            case FieldType::Integer:
            case FieldType::ToOne: table.integerColumns.push_back(read); break;
            case FieldType::Double:
            case FieldType::Date: table.realColumns.push_back(read); break;
            case FieldType::Data: table.dataColumns.push_back(read); break;
            case FieldType::ToMany: break;
            }
            if (field.type == FieldType::ToOne) table.hasToOne = true;
            const QString quoted = quoteIdentifier(field.name);
            table.quotedColumns[i] = quoted.toStdString();
            columns << quoted;
            placeholders << QStringLiteral("?");
            excluded << quoted + QStringLiteral("=excluded.") + quoted;
            if (field.unique) {
                uniqueColumns << quoted;
                table.uniqueLookups.push_back(
                    {static_cast<int>(i), QString(QStringLiteral("SELECT ") + quoteIdentifier(QString::fromLatin1(kRowKeyColumn)) +
                                                  QStringLiteral(" FROM ") + table.quotedName + QStringLiteral(" WHERE ") +
                                                  quoted + QStringLiteral("=?"))
                                              .toStdString()});
            }
        }
        const QString rowKey = quoteIdentifier(QString::fromLatin1(kRowKeyColumn));
        const std::string packed = RowImage::packExpression(*entity, columns);
        table.packedRows = !packed.empty();
        table.selectColumns = table.packedRows ? rowKey.toStdString() + ',' + packed
                                               : (QStringList{rowKey} + columns).join(u',').toStdString();
        QString insert = QStringLiteral("INSERT INTO ") + table.quotedName + u'(' + (QStringList{rowKey} + columns).join(u',') +
                         QStringLiteral(") VALUES(") + (QStringList{QStringLiteral("?")} + placeholders).join(u',') + u')';
        table.insertSql = insert.toStdString();
        for (const QString& unique : uniqueColumns)
            insert += QStringLiteral(" ON CONFLICT(") + unique + QStringLiteral(") DO UPDATE SET ") + excluded.join(u',');
        table.upserts = !uniqueColumns.isEmpty();
        if (table.upserts) table.upsertSql = insert.toStdString();
        table.maxKeySql = QString(QStringLiteral("SELECT max(") + rowKey + QStringLiteral(") FROM ") + table.quotedName)
                              .toStdString();
        table.deleteSql =
            QString(QStringLiteral("DELETE FROM ") + table.quotedName + QStringLiteral(" WHERE ") + rowKey + QStringLiteral("=?"))
                .toStdString();
        table.schemaRank = static_cast<int>(tables.size());
        tables.emplace(entity, std::move(table));
    }
    int insertRank = 0;
    for (const bool withToOne : {false, true})
        for (const EntitySchema* entity : schema.models)
            if (EntityTable& table = tables.at(entity); table.hasToOne == withToOne)
                table.insertRank = insertRank++;
    return tables;
}

StoreMetadata readMetadata(SqliteDatabase& db) {
    StoreMetadata metadata;
    QStringList tables;
    {
        SqliteStatement list(
            db, "SELECT type, name, tbl_name FROM sqlite_schema WHERE type IN ('table','index') ORDER BY name");
        while (list.step()) {
            const QString name = list.columnText(1);
            if (name.startsWith(QStringLiteral("sqlite_"))) continue;
            if (list.columnText(0) == QStringLiteral("index")) {
                metadata.indexNames << name;
                metadata.indexTables.insert(name, list.columnText(2));
            } else
                tables << name;
        }
    }
    for (const QString& table : tables) {
        if (table == QString::fromLatin1(kMetadataTable)) {
            SqliteStatement version(db, std::string("SELECT value FROM ") + kMetadataTable +
                                            " WHERE key='versionIdentifier'");
            if (version.step()) {
                metadata.versionRecord = version.columnText(0);
                metadata.versionIdentifier = SchemaVersion::fromString(*metadata.versionRecord);
            }
            continue;
        }
        QStringList columns;
        SqliteStatement info(db, "SELECT name FROM pragma_table_info(?)");
        info.bindText(1, table);
        while (info.step()) columns << info.columnText(0);
        metadata.entityColumns.insert(table, columns);
    }
    return metadata;
}

bool hasUserTables(const StoreMetadata& metadata) {
    return !metadata.entityColumns.isEmpty();
}

bool schemaSatisfied(const VersionedSchema& schema, const StoreMetadata& metadata) {
    for (const EntitySchema* entity : schema.models) {
        const auto table = metadata.entityColumns.constFind(entity->name);
        if (table == metadata.entityColumns.cend()) return false;
        for (const FieldSpec& field : entity->fields)
            if (field.hasColumn() && !table->contains(field.name)) return false;
        for (const IndexSpec& index : indexesOf(*entity))
            if (!metadata.indexNames.contains(index.name)) return false;
        if (!obsoleteIndexes(*entity, metadata).isEmpty()) return false;
    }
    return true;
}

void ensureSchema(SqliteDatabase& db, const VersionedSchema& schema, const StoreMetadata& metadata) {
    for (const EntitySchema* entity : schema.models) {
        const auto table = metadata.entityColumns.constFind(entity->name);
        if (table == metadata.entityColumns.cend()) {
            QStringList definitions{quoteIdentifier(QString::fromLatin1(kRowKeyColumn)) +
                                    QStringLiteral(" INTEGER PRIMARY KEY")};
            for (const FieldSpec& field : entity->fields)
                if (field.hasColumn()) definitions << columnDefinition(schema, *entity, field);
            db.execute(QString(QStringLiteral("CREATE TABLE ") + quoteIdentifier(entity->name) + u'(' +
                        definitions.join(u',') + u')')
                           .toStdString());
        } else {
            for (const FieldSpec& field : entity->fields)
                if (field.hasColumn() && !table->contains(field.name))
                    db.execute(QString(QStringLiteral("ALTER TABLE ") + quoteIdentifier(entity->name) +
                                QStringLiteral(" ADD COLUMN ") + columnDefinition(schema, *entity, field))
                                   .toStdString());
        }
        for (const QString& name : obsoleteIndexes(*entity, metadata))
            db.execute(QString(QStringLiteral("DROP INDEX IF EXISTS ") + quoteIdentifier(name)).toStdString());
        for (const IndexSpec& index : indexesOf(*entity)) {
            if (metadata.indexNames.contains(index.name)) continue;
            QStringList quoted;
            for (const QString& field : index.fields) quoted << quoteIdentifier(field);
            db.execute(QString(QStringLiteral("CREATE ") + (index.unique ? QStringLiteral("UNIQUE ") : QString()) +
                        QStringLiteral("INDEX IF NOT EXISTS ") + quoteIdentifier(index.name) + QStringLiteral(" ON ") +
                        quoteIdentifier(entity->name) + u'(' + quoted.join(u',') + u')')
                           .toStdString());
        }
    }
}

void writeVersion(SqliteDatabase& db, const SchemaVersion& version) {
    db.execute(std::string("CREATE TABLE IF NOT EXISTS ") + kMetadataTable +
               "(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    SqliteStatement write(db, std::string("INSERT INTO ") + kMetadataTable +
                                  "(key, value) VALUES('versionIdentifier', ?) "
                                  "ON CONFLICT(key) DO UPDATE SET value=excluded.value");
    write.bindText(1, version.toString());
    write.step();
}

QString declaredIndexName(const EntitySchema& entity, const std::vector<QString>& fields) {
    for (const IndexSpec& index : indexesOf(entity))
        if (std::equal(index.fields.begin(), index.fields.end(), fields.begin(), fields.end())) return index.name;
    return {};
}

}  // namespace orvu::persistence
