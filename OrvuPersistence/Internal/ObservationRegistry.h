#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "OrvuPersistence/ModelObservation.h"

namespace orvu {
struct EntitySchema;
struct RecordBacking;
}  // namespace orvu

namespace orvu::persistence {

// The observers of one context and the changes waiting to be delivered to
// them. Changes are noted as they become visible and delivered together by
// deliver(), which the context runs on its thread's event loop (`schedule`
// is called once whenever the first change after a delivery is noted).
// Used on the context's thread only.
class ObservationRegistry {
public:
    using RecordCallback = std::function<void(const RecordChange&)>;
    using EntityCallback = std::function<void(const EntityChange&)>;
    enum class EntityEvent { Inserted, Updated, Deleted };

    explicit ObservationRegistry(std::function<void()> schedule) : m_schedule(std::move(schedule)) {}

    quint64 addRecordObserver(const std::shared_ptr<RecordBacking>& backing, RecordCallback callback);
    quint64 addEntityObserver(const EntitySchema* entity, EntityCallback callback);
    void remove(quint64 id);

    bool observes(const EntitySchema* entity) const { return m_entityObserverCount.count(entity) != 0; }
    // Only for a backing whose `observers` is non-zero.
    void noteFields(const RecordBacking& backing, const std::vector<int>& fields);
    void noteField(const RecordBacking& backing, int field);
    void noteDeleted(const RecordBacking& backing);
    void noteEntity(const EntitySchema* entity, EntityEvent event, qint64 rowKey);
    // The record's object moved to another backing (an insert that landed on
    // its row): its observers follow, and are told every field.
    void moveRecordObservers(const RecordBacking* from, const std::shared_ptr<RecordBacking>& to);

    // Calls the observers of every change noted so far. Observers may
    // register, cancel and change records; what they change is delivered next time.
    void deliver();

private:
    struct RecordObserver {
        quint64 id;
        std::weak_ptr<RecordBacking> backing;
        RecordCallback callback;
    };
    struct EntityObserver {
        quint64 id;
        const EntitySchema* entity;
        EntityCallback callback;
    };
    struct RecordNotice {
        std::vector<quint64> fields;  // one bit per field
        bool deleted = false;
    };

    RecordNotice& notice(const RecordBacking& backing);
    void scheduled();

    std::function<void()> m_schedule;
    bool m_scheduled = false;
    quint64 m_nextId = 1;
    std::unordered_map<const RecordBacking*, std::vector<std::shared_ptr<RecordObserver>>> m_records;
    std::vector<std::shared_ptr<EntityObserver>> m_entities;
    std::unordered_map<const EntitySchema*, int> m_entityObserverCount;
    std::unordered_map<const RecordBacking*, RecordNotice> m_recordNotices;
    std::vector<const RecordBacking*> m_noticeOrder;
    std::unordered_map<const EntitySchema*, EntityChange> m_entityNotices;
    std::vector<const EntitySchema*> m_entityOrder;
};

}  // namespace orvu::persistence
