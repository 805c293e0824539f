/*
 * Gathers changes to records and record types into notices and hands them to observers in batches.
 * The note calls merge what they are told and ask for a delivery once; deliver() then takes the
 * whole batch, calls record observers first and type observers after them. Record observers are
 * filed under the address of their backing, and each backing carries a count of them that must
 * match. No lock is taken, so calls must not overlap on different threads.
 */
#include "OrvuPersistence/Internal/ObservationRegistry.h"

#include <algorithm>
#include <bit>

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/Internal/RecordBacking.h"

namespace orvu::persistence {

quint64 ObservationRegistry::addRecordObserver(const std::shared_ptr<RecordBacking>& backing,
                                               RecordCallback callback) {
    // Both kinds of observer draw from one counter, so remove() can find either by id alone.
    const quint64 id = m_nextId++;
    m_records[backing.get()].push_back(
        std::make_shared<RecordObserver>(RecordObserver{id, backing, std::move(callback)}));
    ++backing->observers;
    return id;
}

quint64 ObservationRegistry::addEntityObserver(const EntitySchema* entity, EntityCallback callback) {
    const quint64 id = m_nextId++;
    m_entities.push_back(std::make_shared<EntityObserver>(EntityObserver{id, entity, std::move(callback)}));
    ++m_entityObserverCount[entity];
    return id;
}

// An unknown or already removed id does nothing. Clearing the callback matters as much as the
// erase: deliver() walks a copy of the list, and the empty callback is what makes it skip an
// observer cancelled midway.
void ObservationRegistry::remove(quint64 id) {
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        auto& observers = it->second;
        const auto found =
            std::find_if(observers.begin(), observers.end(), [&](const auto& o) { return o->id == id; });
        if (found == observers.end()) continue;
        if (auto backing = (*found)->backing.lock(); backing && backing->observers > 0) --backing->observers;
        (*found)->callback = nullptr;
        observers.erase(found);
        if (observers.empty()) m_records.erase(it);
        return;
    }
    const auto found =
        std::find_if(m_entities.begin(), m_entities.end(), [&](const auto& o) { return o->id == id; });
    if (found == m_entities.end()) return;
    if (--m_entityObserverCount[(*found)->entity] == 0) m_entityObserverCount.erase((*found)->entity);
    (*found)->callback = nullptr;
    m_entities.erase(found);
}

// Many notes lead to one call of m_schedule; the flag stays set until deliver() clears it.
void ObservationRegistry::scheduled() {
    if (m_scheduled) return;
    m_scheduled = true;
    if (m_schedule) m_schedule();
}

ObservationRegistry::RecordNotice& ObservationRegistry::notice(const RecordBacking& backing) {
    scheduled();
    const auto [it, added] = m_recordNotices.try_emplace(&backing);
    // Records are delivered in the order they were first noted, which the map alone would not
    // keep.
    if (added) m_noticeOrder.push_back(&backing);
    return it->second;
}

void ObservationRegistry::noteField(const RecordBacking& backing, int field) {
    RecordNotice& n = notice(backing);
    // One bit per field, 64 to a word: field 70 is bit 6 of word 1. Noting a field twice leaves
    // one bit.
    const size_t word = static_cast<size_t>(field) / 64;
    if (n.fields.size() <= word) n.fields.resize(word + 1);
    n.fields[word] |= quint64(1) << (field % 64);
}

void ObservationRegistry::noteFields(const RecordBacking& backing, const std::vector<int>& fields) {
    for (const int field : fields) noteField(backing, field);
}

void ObservationRegistry::noteDeleted(const RecordBacking& backing) {
    notice(backing).deleted = true;
}

void ObservationRegistry::noteEntity(const EntitySchema* entity, EntityEvent event, qint64 rowKey) {
    // Without an observer of the type nothing is stored and no delivery is asked for.
    if (!observes(entity)) return;
    scheduled();
    const auto [it, added] = m_entityNotices.try_emplace(entity);
    if (added) {
        it->second.entityName = entity->name;
        m_entityOrder.push_back(entity);
    }
    // Row keys are appended as they come; a row updated twice before delivery is listed twice.
    switch (event) {
        case EntityEvent::Inserted:
            it->second.inserted.push_back(rowKey);
            break;
        case EntityEvent::Updated:
            it->second.updated.push_back(rowKey);
            break;
        case EntityEvent::Deleted:
            it->second.deleted.push_back(rowKey);
            break;
    }
}

// `from` serves only as a lookup key and is not dereferenced. Observers keep their ids, so a later
// remove() still finds them.
void ObservationRegistry::moveRecordObservers(const RecordBacking* from,
                                              const std::shared_ptr<RecordBacking>& to) {
    const auto found = m_records.find(from);
    if (found == m_records.end() || from == to.get()) return;
    auto moved = std::move(found->second);
    m_records.erase(found);
    for (auto& observer : moved) {
        if (auto old = observer->backing.lock(); old && old->observers > 0) --old->observers;
        observer->backing = to;
        ++to->observers;
        m_records[to.get()].push_back(std::move(observer));
    }
    // The new backing may differ in any field, so all are reported as changed.
    for (size_t f = 0; f < to->schema->fields.size(); ++f) noteField(*to, static_cast<int>(f));
}

void ObservationRegistry::deliver() {
    // Cleared before any callback runs, so a change noted by a callback schedules another delivery
    // and lands in the fresh containers, not in this batch.
    m_scheduled = false;
    auto recordNotices = std::move(m_recordNotices);
    auto noticeOrder = std::move(m_noticeOrder);
    auto entityNotices = std::move(m_entityNotices);
    auto entityOrder = std::move(m_entityOrder);
    m_recordNotices.clear();
    m_noticeOrder.clear();
    m_entityNotices.clear();
    m_entityOrder.clear();

    for (const RecordBacking* key : noticeOrder) {
        const auto observersIt = m_records.find(key);
        if (observersIt == m_records.end()) continue;
        // A copy, since a callback may add or remove observers and so alter or erase the list in
        // m_records.
        const std::vector<std::shared_ptr<RecordObserver>> observers = observersIt->second;
        const RecordNotice& n = recordNotices[key];
        for (const auto& observer : observers) {
            // Holds the backing alive through the callback; an observer whose record is gone is
            // skipped.
            const auto backing = observer->backing.lock();
            if (!observer->callback || !backing) continue;
            RecordChange change;
            change.identifier = {backing->schema->name, backing->rowKey};
            change.deleted = n.deleted;
            for (size_t word = 0; word < n.fields.size(); ++word)
                for (quint64 bits = n.fields[word]; bits != 0; bits &= bits - 1) {
                    // Takes the lowest set bit, which the loop then clears: bits 3 and 5 of word 1
                    // give fields 67 and 69, in ascending order.
                    const int field =
                        static_cast<int>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
                    change.fieldIndexes.push_back(field);
                    change.fields << backing->schema->fields[static_cast<size_t>(field)].name;
                }
            const RecordCallback callback = observer->callback;  // the observer may cancel itself
            callback(change);
        }
    }
    for (const EntitySchema* entity : entityOrder) {
        const EntityChange& change = entityNotices[entity];
        // Copied anew for each type, so an observer added by an earlier callback can already
        // receive this batch.
        const std::vector<std::shared_ptr<EntityObserver>> observers = m_entities;
        for (const auto& observer : observers)
            if (observer->entity == entity && observer->callback) {
                const EntityCallback callback = observer->callback;
                callback(change);
            }
    }
}

}  // namespace orvu::persistence
