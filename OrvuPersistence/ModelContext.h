#pragma once

#include <QtCore/QtGlobal>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelObservation.h"
#include "OrvuPersistence/PersistentModel.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {

class ModelContainer;
namespace persistence {
struct ContextState;
}

// A unit of work on a container, bound to the thread that created it (every
// call from another thread throws PersistenceError(WrongThread); destroy it
// on that thread too, as its records and observers live there). It owns an
// identity map, so a row fetched twice is the same object, and keeps the
// records it inserted, changed or marked deleted until save() or rollback().
// Records are never handed to another context; another context looks a
// record up again by its identifier.
//
// save() writes everything in one transaction. On failure it rolls the
// transaction back, leaves every pending change in place (records stay
// inserted/changed/deleted, nothing in memory moves) and throws
// PersistenceError with the database's codes.
//
// Several contexts, on one thread or several, share a container. Merging is
// by field:
// - save() writes only the fields this context wrote; every other column
//   keeps what the store holds. Two contexts that write different fields of
//   one row both keep their write; where both wrote the same field, the
//   later save's value stands for that field and nothing else of the row
//   moves.
// - Every commit of a context reaches every other context of the container
//   (the row keys inserted, updated and deleted, and the fields written with
//   their values). A context takes them in commit order on its own thread:
//   through its thread's event loop, and at the latest at the start of its
//   next fetch, fetchCount, model, save or processPendingChanges. A record
//   then reads the committed value of every field it holds no unsaved write
//   of; a field with an unsaved write keeps it (rollback goes back to the
//   committed value). A record whose row was deleted reads as deleted, its
//   unsaved changes dropped.
// - A fetch never returns a record with a value older than the rows it read:
//   a record held from an earlier read is brought up to the stored row
//   (fields with unsaved writes excepted), whoever committed the change,
//   another process included.
//
// Row keys (PersistentIdentifier::rowKey) are never reused: a new row always
// takes a key larger than any the store has given since it began keeping its
// key counter (a store from before that continues from its largest key).
//
// Within one save, deletions are written first, then the changes of stored
// records, then inserts. Inserting a record whose unique field holds a value
// that a row holds at that point (a stored row as this save leaves it, or a
// row inserted earlier in the same save) does not add a second row: that row
// takes every value of the inserted record, and a record of this context
// that denoted the row becomes the same record as the inserted one (its
// unsaved writes of this save are overwritten, in memory as on disk). So a
// save that changes a stored record and inserts another with the same unique
// value leaves one row holding the inserted record's values, and both
// references read them.
//
// Deleting a record whose ToMany field has the Cascade rule deletes the related
// records in the same save; records of the context that were deleted this way
// read as deleted afterwards. Each deleted record's `afterDelete` and
// `afterDeleteIn` hooks run after the commit, with that record object (never
// another object that came to share its row key), in the context that saved
// the deletion; `afterDeleteIn` gets that context to ask what the store holds
// now.
//
// Observation: observe() registers a callback for one record (which of its
// fields changed, or that its row was deleted) or for one record type (rows
// inserted, updated, deleted). Changes are noted once they are visible (a
// write in this context, a rollback, another context's commit taken in, a
// fetch that refreshed a record, this context's save) and delivered together
// on the context's thread through its event loop, or by
// processPendingChanges(). A record that nobody observes costs nothing extra.
class ModelContext {
public:
    explicit ModelContext(std::shared_ptr<ModelContainer> container);
    ~ModelContext();
    ModelContext(const ModelContext&) = delete;
    ModelContext& operator=(const ModelContext&) = delete;

    ModelContainer& container() const;

    // Inserts a new record (saved on the next save()). Inserting a record that
    // already belongs to this context does nothing; one of another context
    // throws WrongContext; a record type outside the schema throws InvalidSchema.
    void insert(const std::shared_ptr<PersistentModel>& record);
    // Marks a record deleted (removed on the next save()). A record inserted
    // and not saved yet is simply dropped.
    void remove(const std::shared_ptr<PersistentModel>& record);
    // Marks every record of the type that matches the predicate deleted.
    void removeAll(const EntitySchema& entity, const Predicate& predicate = {});
    template <typename T>
    void removeAll(const Predicate& predicate = {}) {
        removeAll(T::entitySchema(), predicate);
    }

    std::vector<std::shared_ptr<PersistentModel>> fetch(const EntitySchema& entity,
                                                        const FetchDescriptor& descriptor = {});
    template <typename T>
    std::vector<std::shared_ptr<T>> fetch(const FetchDescriptor& descriptor = {}) {
        std::vector<std::shared_ptr<T>> out;
        auto rows = fetch(T::entitySchema(), descriptor);
        out.reserve(rows.size());
        for (auto& r : rows) out.push_back(std::static_pointer_cast<T>(std::move(r)));
        return out;
    }
    // The values of `fields`, in that order, of every record the descriptor
    // selects, in the order the fetch would return the records (predicate,
    // sort keys, offset, limit and `indexedBy` as fetch() takes them;
    // `propertiesToFetch` is not used). An absent value of an optional field
    // is a null Value; a NULL in a required field reads as the field's
    // initial value, as a record would read it.
    //
    // No records are made: while the context has no unsaved changes of the
    // type (or `includePendingChanges` is false) the values are read from the
    // stored rows as another context's latest commit left them, and records
    // the context holds are neither made nor refreshed. With unsaved changes
    // of the type included, the values are those of the records fetch()
    // returns, so they always agree with a fetch.
    //
    // A name that is no field of the record type, or a ToOne or ToMany field,
    // throws PersistenceError(InvalidSchema) before anything is read.
    std::vector<std::vector<Value>> fetchValues(const EntitySchema& entity, const FetchDescriptor& descriptor,
                                                const std::vector<QString>& fields);
    template <typename T>
    std::vector<std::vector<Value>> fetchValues(const FetchDescriptor& descriptor,
                                                const std::vector<QString>& fields) {
        return fetchValues(T::entitySchema(), descriptor, fields);
    }
    // The same values given to `onRow` one record at a time, in the same
    // order, for a caller that turns them into something else: `row` is
    // reused for the next record (move a value out to keep it). `onRow` must
    // not use the context; an exception it throws ends the read and
    // propagates.
    using ValueRowReader = std::function<void(std::vector<Value>& row)>;
    void fetchValues(const EntitySchema& entity, const FetchDescriptor& descriptor,
                     const std::vector<QString>& fields, const ValueRowReader& onRow);
    template <typename T>
    void fetchValues(const FetchDescriptor& descriptor, const std::vector<QString>& fields,
                     const ValueRowReader& onRow) {
        fetchValues(T::entitySchema(), descriptor, fields, onRow);
    }
    // A cap on a Text field of such a read: its values are read no further
    // than their first `characters` characters (code points), the store
    // handing over no more of a long text than that (with unsaved changes
    // included, the records' values are cut the same way). A field named
    // here must be one of the fields read and of type Text, else
    // PersistenceError(InvalidSchema); a negative count reads nothing of it.
    // With `asUtf8` the (cut) text comes as its UTF-8 bytes in a Data value,
    // for a caller that decodes it elsewhere (on another thread, say) while
    // the read goes on.
    struct TextLimit {
        QString field;
        qint64 characters = 0;
        bool asUtf8 = false;
    };
    void fetchValues(const EntitySchema& entity, const FetchDescriptor& descriptor,
                     const std::vector<QString>& fields, const ValueRowReader& onRow,
                     const std::vector<TextLimit>& textLimits);
    template <typename T>
    void fetchValues(const FetchDescriptor& descriptor, const std::vector<QString>& fields,
                     const ValueRowReader& onRow, const std::vector<TextLimit>& textLimits) {
        fetchValues(T::entitySchema(), descriptor, fields, onRow, textLimits);
    }
    // The first record that matches, as a fetch without sort keys limited to
    // one record finds it (unsaved changes included), or null. While the
    // context has no unsaved changes of the type, only the row key is read
    // with the search: a match the context holds as stored is taken as it
    // stands, another is read whole by its key.
    std::shared_ptr<PersistentModel> fetchFirst(const EntitySchema& entity, const Predicate& predicate);
    template <typename T>
    std::shared_ptr<T> fetchFirst(const Predicate& predicate) {
        return std::static_pointer_cast<T>(fetchFirst(T::entitySchema(), predicate));
    }
    // Number of records that match, unsaved changes included.
    qint64 fetchCount(const EntitySchema& entity, const Predicate& predicate = {});
    template <typename T>
    qint64 fetchCount(const Predicate& predicate = {}) {
        return fetchCount(T::entitySchema(), predicate);
    }
    // How many records match `predicate`, then how many of those match each
    // of `tests`, in that order; unsaved changes included. The store's rows
    // are read once for all the counts, where a fetchCount per test reads
    // them once per test.
    std::vector<qint64> fetchCounts(const EntitySchema& entity, const Predicate& predicate,
                                    const std::vector<Predicate>& tests);
    template <typename T>
    std::vector<qint64> fetchCounts(const Predicate& predicate, const std::vector<Predicate>& tests) {
        return fetchCounts(T::entitySchema(), predicate, tests);
    }
    // The record with this identifier, or null when there is no such row.
    std::shared_ptr<PersistentModel> model(const PersistentIdentifier& identifier);

    bool hasChanges() const;
    void save();

    // Holds one write transaction of the store around `body`, so that what
    // body reads cannot change under it before its saves: no other context
    // or connection commits in between (their saves wait for the lock, up
    // to the store's busy timeout). Saves inside body write into the
    // transaction and reach the other contexts when it commits, after body
    // returns; changes left unsaved stay pending. When body throws (or the
    // commit fails), everything body's saves wrote is rolled back, unsaved
    // changes are dropped, every record the context held leaves it (fetch
    // again), and the error is rethrown. A save inside body that fails leaves
    // what earlier saves of body wrote; when it was body's first save to
    // write, the transaction fails with its error even if body goes on (a
    // later save rethrows it at once). Not nestable. Keep body short: the
    // other writers of the store wait for it.
    void writeTransaction(const std::function<void()>& body);
    // Drops every unsaved change: inserted records leave the context, changed
    // records get their saved values back, deletion marks are cleared.
    void rollback();

    // Takes in the commits of other contexts that have arrived and delivers
    // every pending observation now. For a thread without a running event
    // loop; with one, both happen by themselves.
    void processPendingChanges();

    // The bytes the page cache of this context's connection holds now.
    std::size_t pageCacheBytes() const;
    // When the page cache holds more than kTrimAboveBytes, gives all but
    // kWarmCacheBytes of pages (and their headers) back to the heap, keeping
    // the pages used last: for a long-lived context once a long pass of reads
    // or writes has ended and it waits for more. A smaller cache stays whole,
    // so short passes one after another stay warm. The cache refills as pages
    // are read again; the context goes on as before, only colder.
    void trimPageCache();
    static constexpr std::size_t kWarmCacheBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kTrimAboveBytes = 8 * 1024 * 1024;

    // Tells `onChange` which fields of `record` changed (RecordChange), until
    // the token is destroyed. The record must belong to this context or to
    // none yet (its changes are told once it is inserted here); a record of
    // another context throws WrongContext.
    [[nodiscard]] ObservationToken observe(const std::shared_ptr<PersistentModel>& record,
                                           std::function<void(const RecordChange&)> onChange);
    // Tells `onChange` the rows of a record type that commits of any context
    // inserted, updated or deleted (EntityChange), until the token is destroyed.
    [[nodiscard]] ObservationToken observe(const EntitySchema& entity,
                                           std::function<void(const EntityChange&)> onChange);
    template <typename T>
    [[nodiscard]] ObservationToken observe(std::function<void(const EntityChange&)> onChange) {
        return observe(T::entitySchema(), std::move(onChange));
    }

    // With autosave on, a change schedules a save() on this thread's event
    // loop; a failing autosave is logged and its changes stay pending. Off by
    // default.
    bool autosaveEnabled() const;
    void setAutosaveEnabled(bool enabled);

private:
    friend class PersistentModel;
    std::unique_ptr<persistence::ContextState> m_state;
};

}  // namespace orvu
