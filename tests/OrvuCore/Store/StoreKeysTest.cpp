/*
 * Pins the exact text of the identifiers and preference keys under which records and sync state
 * are kept. Compound IDs join their raw parts with two underscores, while the other keys put a
 * prefix before Base64 parts, separated by a character outside the Base64 alphabet. A change in
 * any of these strings would make values stored under the earlier key impossible to find by the
 * new one.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/StoreKeys.h"
#include "OrvuCore/Store/SyncRangeStore.h"
#include "OrvuCore/Store/SyncTokenStore.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuCore/Store/TaskSyncCheckpoint.h"

namespace orvu {
namespace {

// The separator is written even when the first part is empty, and parts are neither trimmed nor
// escaped. Such a key cannot be split reliably: "team__x@group__E_1" cut at the first separator
// would give "team". Calendar and Event use the same format, so equal parts give equal strings.
TEST(StoreKeys, CompoundKeysJoinWithoutEncoding) {
    struct Case {
        QString first, second, expected;
    };
    const Case cases[] = {
        {"primary", "me", "primary__me"},
        {"", "me", "__me"},
        {"a", "b", "a__b"},
        {"", "b", "__b"},
        {"team__x@group", "E_1", "team__x@group__E_1"},
        {" Mixed ", "Case", " Mixed __Case"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calendar::compoundID(c.first, c.second), c.expected) << c.first.toStdString();
        EXPECT_EQ(Event::compoundID(c.first, c.second), c.expected) << c.first.toStdString();
    }
}

// Parts are encoded from UTF-8, so "é" is two bytes and becomes "w6k=". An empty part leaves two
// dots side by side. Task and cursor keys keep case, so "A" and "a" differ, but DirectoryRoom
// lowers both parts first, accented letters included, without trimming the leading space.
TEST(StoreKeys, Base64PartKeysKeepPaddingCaseAndEmptyParts) {
    struct Case {
        QString actual, expected;
    };
    const Case cases[] = {
        {TaskList::makeID("abc", "xyz"), "tasks.list.YWJj.eHl6"},
        {TaskList::makeID("ab", "xyz"), "tasks.list.YWI=.eHl6"},
        {TaskList::makeID("", "xyz"), "tasks.list..eHl6"},
        {TaskList::makeID("é", "xyz"), "tasks.list.w6k=.eHl6"},
        {TaskList::makeID("abc", "A"), "tasks.list.YWJj.QQ=="},
        {TaskList::makeID("abc", "a"), "tasks.list.YWJj.YQ=="},
        {TaskItem::makeID("task9", "list1", "xyz"), "tasks.item.dGFzazk=.bGlzdDE=.eHl6"},
        {TaskSchedule::makeID("task9", "list1", "xyz"), "tasks.schedule.dGFzazk=.bGlzdDE=.eHl6"},
        {TaskSyncCheckpoint::makeID("list1", "xyz"), "tasks.cursor.bGlzdDE=.eHl6"},
        {CalendarSyncCheckpoint::makeID("abc", "xyz"), "v2.cursor.YWJj.eHl6"},
        {CalendarSyncCheckpoint::makeID("ab", "xyz"), "v2.cursor.YWI=.eHl6"},
        {CalendarSyncCheckpoint::makeID("", "xyz"), "v2.cursor..eHl6"},
        {CalendarSyncCheckpoint::makeID("abc", "A"), "v2.cursor.YWJj.QQ=="},
        {DirectoryRoom::makeID("abc", "xyz"), "directory.room.YWJj.eHl6"},
        {DirectoryRoom::makeID("ABC", "XYZ"), "directory.room.YWJj.eHl6"},
        {DirectoryRoom::makeID("É", "xyz"), "directory.room.w6k=.eHl6"},
        {DirectoryRoom::makeID(" abc", "xyz"), "directory.room.IGFiYw==.eHl6"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The token and range keys are each a name followed by the same scope string. The last row shows
// the standard Base64 alphabet, with "/" in the output, and not the URL-safe one.
TEST(StoreKeys, PreferenceScopeIsV2WithBase64PartsAndNoCaseFolding) {
    struct Case {
        QString actual, expected;
    };
    const Case cases[] = {
        {StoreKeys::syncScope("abc", "xyz"), "v2:YWJj:eHl6"},
        {SyncTokenStore::tokenKey("abc", "xyz"), "syncToken_v2:YWJj:eHl6"},
        {SyncRangeStore::startKey("abc", "xyz"), "syncRangeStart_v2:YWJj:eHl6"},
        {SyncRangeStore::endKey("abc", "xyz"), "syncRangeEnd_v2:YWJj:eHl6"},
        {SyncRangeStore::fullHistoryKey("abc", "xyz"), "syncFullHistoryDate_v2:YWJj:eHl6"},
        {StoreKeys::syncScope("abc", "A"), "v2:YWJj:QQ=="},
        {StoreKeys::syncScope("abc", "a"), "v2:YWJj:YQ=="},
        {StoreKeys::syncScope("a+b/c?", "x"), "v2:YStiL2M/:eA=="},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
}  // namespace orvu
