/*
 * Hands out a record's backing by reference or shared pointer, or puts another in its place.
 */
#pragma once

#include "OrvuPersistence/Internal/RecordBacking.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu::persistence {

// The runtime's way into a record's backing data.
struct ModelAccess {
    // Dereferences without a check, so the record must already have a backing.
    static RecordBacking& backing(const PersistentModel& record) { return *record.m_backing; }
    static const std::shared_ptr<RecordBacking>& backingPointer(const PersistentModel& record) {
        return record.m_backing;
    }
    // Afterwards both holders see one state.
    static void shareBacking(PersistentModel& record, const std::shared_ptr<RecordBacking>& backing) {
        record.m_backing = backing;
    }
};

}  // namespace orvu::persistence
