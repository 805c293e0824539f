/*
 * Each record class pairs an enum of field positions with a static schema listing the fields in
 * the same order, and its accessors pass those positions to PersistentModel. The constructors with
 * an id make new records and store their arguments through setValue, while the ones taking
 * Restoring set nothing; each schema also carries the makeRestoredRecord function for its class.
 * Folder and Note refer to each other by entity and field name, so renaming one side means
 * changing the other.
 */
#pragma once

// Small record types for the store runtime's tests: a record with one field
// of every stored type, a folder/note pair joined by a cascading relationship,
// and generic rows for schemas whose shape changes between versions.

#include <QtCore/QFile>
#include <QtCore/QStringList>

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistentModel.h"
#include "OrvuPersistence/VersionedSchema.h"

namespace orvu::test {

// Every field type, required and optional, with and without defaults.
class Sample : public PersistentModel {
public:
    // The enumerators are positions in the schema's field list below. A field added to one has to
    // be added at the same place in the other, or accessors would read a neighbouring column.
    enum Field {
        kId,
        kFlag,
        kCount,
        kRatio,
        kName,
        kBlob,
        kWhen,
        kMaybeName,
        kMaybeCount,
        kMaybeFlag,
        kMaybeWhen,
        kMaybeBlob,
        kMaybeRatio
    };
    static const EntitySchema& entitySchema() {
        // The defaults true and 7 differ from what a missing or unreadable value converts to,
        // false and 0, so a test can tell them apart. Ratio and blob declare no default and start
        // as 0.0 and empty bytes.
        static const EntitySchema schema{
            "Sample",
            {
                {"id", FieldType::Text, false, {}, true},
                {"flag", FieldType::Bool, false, true},
                {"count", FieldType::Integer, false, 7},
                {"ratio", FieldType::Double},
                {"name", FieldType::Text, false, "unnamed"},
                {"blob", FieldType::Data},
                {"when", FieldType::Date, false, {}, false, true},
                {"maybeName", FieldType::Text, true},
                {"maybeCount", FieldType::Integer, true},
                {"maybeFlag", FieldType::Bool, true},
                {"maybeWhen", FieldType::Date, true},
                {"maybeBlob", FieldType::Data, true},
                {"maybeRatio", FieldType::Double, true},
            },
            {},
            &makeRestoredRecord<Sample>,
        };
        // The schema is built on the first call and lives until the program ends, so its address
        // can be handed to a VersionedSchema.
        return schema;
    }
    explicit Sample(Restoring) : PersistentModel(entitySchema()) {}
    // Sets the id and nothing else, so a new sample starts with the declared defaults and with its
    // optional fields absent.
    explicit Sample(const QString& id) : PersistentModel(entitySchema()) { setValue(kId, id); }

    QString id() const { return text(kId); }
    bool flag() const { return boolean(kFlag); }
    qint64 count() const { return integer(kCount); }
    double ratio() const { return real(kRatio); }
    QString name() const { return text(kName); }
    QByteArray blob() const { return data(kBlob); }
    Date when() const { return date(kWhen); }
    // The optional accessors keep absent apart from empty: a NULL gives nullopt, whereas an empty
    // text or a 0 gives a value.
    std::optional<QString> maybeName() const { return optionalText(kMaybeName); }
    std::optional<qint64> maybeCount() const { return optionalInteger(kMaybeCount); }
    std::optional<bool> maybeFlag() const { return optionalBoolean(kMaybeFlag); }
    std::optional<Date> maybeWhen() const { return optionalDate(kMaybeWhen); }
    std::optional<QByteArray> maybeBlob() const { return optionalData(kMaybeBlob); }
    std::optional<double> maybeRatio() const { return optionalReal(kMaybeRatio); }
};

// Folder and Note name each other. A forward declaration is enough here, because Folder only
// declares shared pointers to Note.
class Note;

// The owning side: deleting a folder deletes its notes.
class Folder : public PersistentModel {
public:
    enum Field { kId, kName, kNotes };
    static const EntitySchema& entitySchema() {
        // The notes field names the entity Note and that entity's field folder as the other end of
        // the relationship. These are plain strings that the compiler does not check against
        // Note's schema.
        static const EntitySchema schema{
            "Folder",
            {
                {"id", FieldType::Text, false, {}, true},
                {"name", FieldType::Text},
                {"notes", FieldType::ToMany, true, {}, false, false, "Note", "folder", DeleteRule::Cascade},
            },
            {},
            &makeRestoredRecord<Folder>,
        };
        return schema;
    }
    explicit Folder(Restoring) : PersistentModel(entitySchema()) {}
    // The notes are not set here; a note joins a folder through its own setFolder().
    Folder(const QString& id, const QString& name) : PersistentModel(entitySchema()) {
        setValue(kId, id);
        setValue(kName, name);
    }
    QString id() const { return text(kId); }
    QString name() const { return text(kName); }
    void setName(const QString& v) { setValue(kName, v); }
    std::vector<std::shared_ptr<Note>> notes() const { return relatedRecords<Note>(kNotes); }
};

class Note : public PersistentModel {
public:
    enum Field { kId, kTitle, kStart, kFolder };
    // This list and the one below are shared by the whole process, and nothing in this class
    // empties them. A test that inspects them has to clear them first, or it may see ids from
    // earlier tests.
    static inline QStringList deletedIds;  // filled by the delete hook
    // Filled by the delete hook that gets the context: "id:rows with that id after the save".
    static inline QStringList rowsLeftAfterDelete;
    static const EntitySchema& entitySchema() {
        // The last two entries are the delete hooks. Calling entitySchema() inside the second is
        // fine because its body runs later, when the schema is complete; calling it while the
        // schema is still being built would re-enter the same initialisation.
        static const EntitySchema schema{
            "Note",
            {
                {"id", FieldType::Text, false, {}, true},
                {"title", FieldType::Text},
                {"start", FieldType::Date, false, {}, false, true},
                {"folder", FieldType::ToOne, true, {}, false, false, "Folder"},
            },
            {{"title", "start"}},
            &makeRestoredRecord<Note>,
            [](const PersistentModel& record) { deletedIds << record.value(kId).toText(); },
            [](const PersistentModel& record, ModelContext& context) {
                const QString id = record.value(kId).toText();
                // Counts through the context it was handed, so the entry shows what the hook
                // itself can see: "n1:0" means that no row with the id n1 was left at that moment.
                rowsLeftAfterDelete << QStringLiteral("%1:%2").arg(id).arg(
                    context.fetchCount(entitySchema(), Predicate::field("id") == id));
            },
        };
        return schema;
    }
    explicit Note(Restoring) : PersistentModel(entitySchema()) {}
    // The folder stays absent until setFolder() is called, so a note can exist without one.
    Note(const QString& id, const QString& title, Date start) : PersistentModel(entitySchema()) {
        setValue(kId, id);
        setValue(kTitle, title);
        setValue(kStart, start);
    }
    QString id() const { return text(kId); }
    QString title() const { return text(kTitle); }
    void setTitle(const QString& v) { setValue(kTitle, v); }
    Date start() const { return date(kStart); }
    std::shared_ptr<Folder> folder() const { return relatedRecord<Folder>(kFolder); }
    void setFolder(const std::shared_ptr<Folder>& f) { setRelatedRecord(kFolder, f); }
};

// A record of several plain fields that two contexts change side by side.
class Meeting : public PersistentModel {
public:
    enum Field { kId, kTitle, kLocation, kStart };
    static const EntitySchema& entitySchema() {
        static const EntitySchema schema{
            "Meeting",
            {
                {"id", FieldType::Text, false, {}, true},
                {"title", FieldType::Text},
                {"location", FieldType::Text, true},
                {"start", FieldType::Date},
            },
            {},
            &makeRestoredRecord<Meeting>,
        };
        return schema;
    }
    explicit Meeting(Restoring) : PersistentModel(entitySchema()) {}
    // The start is not an argument, although the field is required, so a new meeting carries the
    // initial value of a date.
    Meeting(const QString& id, const QString& title, const QString& location)
        : PersistentModel(entitySchema()) {
        setValue(kId, id);
        setValue(kTitle, title);
        setValue(kLocation, location);
    }
    QString id() const { return text(kId); }
    // Each setter here writes a single field, so one context can change the title while another
    // changes the location.
    void setId(const QString& v) { setValue(kId, v); }
    QString title() const { return text(kTitle); }
    void setTitle(const QString& v) { setValue(kTitle, v); }
    std::optional<QString> location() const { return optionalText(kLocation); }
    void setLocation(const QString& v) { setValue(kLocation, v); }
};

inline VersionedSchema notesSchema() {
    // Note and Folder belong together because each names the other. Meeting is not included, so a
    // test that stores meetings needs a schema of its own.
    return {{1, 0, 0}, {&Note::entitySchema(), &Folder::entitySchema(), &Sample::entitySchema()}};
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file, so a comparison
    // of two results should first make sure that there are bytes at all.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace orvu::test
