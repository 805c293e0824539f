#pragma once

#include <vector>

#include "OrvuPersistence/VersionedSchema.h"

namespace orvu {

// The eight versions of the store schema. Each lists the one current
// definition of its record types, so versions differ in which types they hold
// and, from V6 on, in the columns a version added to a type it shares; each
// adds and none removes. Every list is a complete schema
// of its own (the preview store opens at V1). Safe from any thread.
struct OrvuSchemaV1 {
    static SchemaVersion versionIdentifier() { return {1, 0, 0}; }
    // Event, Calendar, CalendarSyncState.
    static std::vector<const EntitySchema*> models();
    static VersionedSchema schema() { return {versionIdentifier(), models()}; }
};

struct OrvuSchemaV2 {
    static SchemaVersion versionIdentifier() { return {2, 0, 0}; }
    // V1, then CalendarSyncCheckpoint, PendingSyncMutation.
    static std::vector<const EntitySchema*> models();
    static VersionedSchema schema() { return {versionIdentifier(), models()}; }
};

struct OrvuSchemaV3 {
    static SchemaVersion versionIdentifier() { return {3, 0, 0}; }
    // V2, then TaskList, TaskItem, TaskSchedule, TaskSyncCheckpoint, DirectoryRoom.
    static std::vector<const EntitySchema*> models();
    static VersionedSchema schema() { return {versionIdentifier(), models()}; }
};

struct OrvuSchemaV4 {
    static SchemaVersion versionIdentifier() { return {4, 0, 0}; }
    // V3, then FocusLink.
    static std::vector<const EntitySchema*> models();
    static VersionedSchema schema() { return {versionIdentifier(), models()}; }
};

struct OrvuSchemaV5 {
    static SchemaVersion versionIdentifier() { return {5, 0, 0}; }
    // V4, then FocusSession.
    static std::vector<const EntitySchema*> models();
    static VersionedSchema schema() { return {versionIdentifier(), models()}; }
};

struct OrvuSchemaV6 {
    static SchemaVersion versionIdentifier() { return {6, 0, 0}; }
    // V5's types; PendingSyncMutation gains `changedFieldsJSON` (absent on
    // the rows V5 wrote).
    static std::vector<const EntitySchema*> models();
    static VersionedSchema schema() { return {versionIdentifier(), models()}; }
};

struct OrvuSchemaV7 {
    static SchemaVersion versionIdentifier() { return {7, 0, 0}; }
    // V6's types; Calendar gains `defaultReminderMinutesJSON` (absent on the
    // rows V6 wrote, until the next calendar list).
    static std::vector<const EntitySchema*> models();
    static VersionedSchema schema() { return {versionIdentifier(), models()}; }
};

// The current schema.
struct OrvuSchemaV8 {
    static SchemaVersion versionIdentifier() { return {8, 0, 0}; }
    // V7's types; FocusSession holds one row per `recordName` (a UNIQUE index
    // that OrvuModelContainerFactory makes, after keeping of the rows of one
    // name the latest modified) and the indexes of its reads.
    static std::vector<const EntitySchema*> models();
    static VersionedSchema schema() { return {versionIdentifier(), models()}; }
};

}  // namespace orvu
