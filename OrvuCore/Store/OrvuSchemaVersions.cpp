/*
 * Builds each version's list of record types by calling the function of the version before it and
 * appending what the new version adds, so a type added to one list reaches every later one too.
 * The lists grow from three types in V1 to twelve in V5, which V6 to V8 pass on unchanged. They
 * hold pointers to the types' shared entity schemas and own nothing.
 */
#include "OrvuCore/Store/OrvuSchemaVersions.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/CalendarSyncState.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuCore/Store/TaskSyncCheckpoint.h"

namespace orvu {

std::vector<const EntitySchema*> OrvuSchemaV1::models() {
    return {&Event::entitySchema(), &Calendar::entitySchema(), &CalendarSyncState::entitySchema()};
}

std::vector<const EntitySchema*> OrvuSchemaV2::models() {
    auto models = OrvuSchemaV1::models();
    models.push_back(&CalendarSyncCheckpoint::entitySchema());
    models.push_back(&PendingSyncMutation::entitySchema());
    return models;
}

std::vector<const EntitySchema*> OrvuSchemaV3::models() {
    auto models = OrvuSchemaV2::models();
    models.push_back(&TaskList::entitySchema());
    models.push_back(&TaskItem::entitySchema());
    models.push_back(&TaskSchedule::entitySchema());
    models.push_back(&TaskSyncCheckpoint::entitySchema());
    models.push_back(&DirectoryRoom::entitySchema());
    return models;
}

std::vector<const EntitySchema*> OrvuSchemaV4::models() {
    auto models = OrvuSchemaV3::models();
    models.push_back(&FocusLink::entitySchema());
    return models;
}

std::vector<const EntitySchema*> OrvuSchemaV5::models() {
    auto models = OrvuSchemaV4::models();
    models.push_back(&FocusSession::entitySchema());
    return models;
}

// New columns of a shared type do not show in this list: they belong to the entity schema it
// points to.
std::vector<const EntitySchema*> OrvuSchemaV6::models() {
    return OrvuSchemaV5::models();
}

std::vector<const EntitySchema*> OrvuSchemaV7::models() {
    return OrvuSchemaV6::models();
}

// The call runs down to V1 and back, so V1's Event comes first and V5's FocusSession last.
std::vector<const EntitySchema*> OrvuSchemaV8::models() {
    return OrvuSchemaV7::models();
}

}  // namespace orvu
