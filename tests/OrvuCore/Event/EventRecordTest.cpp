/*
 * Checks the Event record: how construction fills its fields, how its schema is declared, how its
 * identifiers and description summary behave, and how start and end time zones are kept outside
 * the record. Those zones live in user defaults under a key built from the event id, so they are
 * not part of the store's save and have to be kept in step with inserts, deletions and id changes.
 * Constructing an event already writes or clears its entry; a saved deletion, an explicit move and
 * a sweep handle the rest. The fixture therefore puts an in-memory defaults store in the standard
 * slot before events are built.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <iterator>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventTimeZoneOverrides.h"
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

using Overrides = EventTimeZoneOverrides::Value;

using event_test::baseInit;

// Event construction takes no defaults argument and uses the standard one, so the fixture installs
// its own store there and the tests read the same object through m_defaults.
class EventRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
    }
    // Takes this test's store out of the standard slot, so zone entries written here do not carry
    // over into another test.
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // Gives nullopt both when there is no entry and when the entry cannot be decoded; tests that
    // must tell these apart look at the raw data in m_defaults.
    std::optional<Overrides> overridesOf(const QString& id) const {
        return EventTimeZoneOverrides::value(id, *m_defaults);
    }

    std::shared_ptr<UserDefaults> m_defaults;
};

// Every argument lands in its own field and every other field starts at its
// default: the two declared defaults, absent for the rest, no calendar.
TEST_F(EventRecordTest, InitialiserStoresEveryArgumentAndDefaultsTheRest) {
    // startTimeZone and endTimeZone are the arguments left unset here, because they go to the
    // defaults entry and not to a field. The fractions .25, .5 and .75 are exact in binary, so the
    // dates can be compared for equality.
    Event::Init init;
    init.id = "cal__e1";
    init.googleEventID = "e1";
    init.calendarID = "cal";
    init.title = "Planning";
    init.startDate = Date(800'000'000.25);
    init.endDate = Date(800'003'600.5);
    init.isAllDay = true;
    init.timeZone = "Europe/Paris";
    init.location = "Room 1";
    init.eventDescription = "Agenda";
    init.colorID = "5";
    init.recurrenceRule = "FREQ=DAILY";
    init.recurringEventID = "series";
    // A birthday that also carries focus time, out of office and working location values:
    // construction stores what it is given and does not filter by event type.
    init.eventType = "birthday";
    init.birthdayContact = "people/1";
    init.birthdayType = "custom";
    init.birthdayCustomTypeName = "Name day";
    init.focusTimeAutoDeclineMode = "declineNone";
    init.focusTimeChatStatus = "doNotDisturb";
    init.focusTimeDeclineMessage = "Busy";
    init.outOfOfficeAutoDeclineMode = "declineAll";
    init.outOfOfficeDeclineMessage = "Away";
    // False rather than true, because the field is optional and a given false has to stay distinct
    // from an absent value.
    init.googleStatusPropertiesHydrated = false;
    init.workingLocationType = "officeLocation";
    init.workingLocationCustomLabel = "Cafe";
    init.workingLocationOfficeBuildingID = "b1";
    init.workingLocationOfficeFloorID = "f1";
    init.workingLocationOfficeFloorSectionID = "s1";
    init.workingLocationOfficeDeskID = "d1";
    init.workingLocationOfficeLabel = "HQ";
    init.sourceTitle = "Mail";
    init.sourceURL = "https://mail.example/1";
    init.syncState = SyncState::failed;
    init.lastModified = Date(799'000'000.75);
    init.etag = "\"1\"";
    // Expected values are in stored form, as event.value returns them. The sync state, for
    // example, is passed as an enumerator but is held as the text "failed".
    const struct {
        int field;
        Value expected;
    } arguments[] = {
        {Event::kId, "cal__e1"},
        {Event::kGoogleEventID, "e1"},
        {Event::kCalendarID, "cal"},
        {Event::kTitle, "Planning"},
        {Event::kStartDate, Date(800'000'000.25)},
        {Event::kEndDate, Date(800'003'600.5)},
        {Event::kIsAllDay, true},
        {Event::kTimeZone, "Europe/Paris"},
        {Event::kLocation, "Room 1"},
        {Event::kEventDescription, "Agenda"},
        {Event::kColorID, "5"},
        {Event::kRecurrenceRule, "FREQ=DAILY"},
        {Event::kRecurringEventID, "series"},
        {Event::kEventType, "birthday"},
        {Event::kBirthdayContact, "people/1"},
        {Event::kBirthdayType, "custom"},
        {Event::kBirthdayCustomTypeName, "Name day"},
        {Event::kFocusTimeAutoDeclineMode, "declineNone"},
        {Event::kFocusTimeChatStatus, "doNotDisturb"},
        {Event::kFocusTimeDeclineMessage, "Busy"},
        {Event::kOutOfOfficeAutoDeclineMode, "declineAll"},
        {Event::kOutOfOfficeDeclineMessage, "Away"},
        {Event::kGoogleStatusPropertiesHydrated, false},
        {Event::kWorkingLocationType, "officeLocation"},
        {Event::kWorkingLocationCustomLabel, "Cafe"},
        {Event::kWorkingLocationOfficeBuildingID, "b1"},
        {Event::kWorkingLocationOfficeFloorID, "f1"},
        {Event::kWorkingLocationOfficeFloorSectionID, "s1"},
        {Event::kWorkingLocationOfficeDeskID, "d1"},
        {Event::kWorkingLocationOfficeLabel, "HQ"},
        {Event::kSourceTitle, "Mail"},
        {Event::kSourceURL, "https://mail.example/1"},
        {Event::kSyncState, "failed"},
        {Event::kLastModified, Date(799'000'000.75)},
        {Event::kEtag, "\"1\""},
    };
    const Event event(init);
    const EntitySchema& schema = Event::entitySchema();
    std::set<int> given;
    for (const auto& a : arguments) {
        EXPECT_EQ(event.value(a.field), a.expected) << schema.fields[size_t(a.field)].name.toStdString();
        given.insert(a.field);
    }
    // Covers the fields not named in the table, so a field added to the schema is checked here for
    // a null start without any change to the test. A new field with a non-null default needs its
    // own exception beside requestConference.
    for (int field = 0; field < int(schema.fields.size()); ++field) {
        if (given.count(field)) continue;
        const Value expected = field == Event::kRequestConference ? Value(false) : Value();
        EXPECT_EQ(event.value(field), expected) << schema.fields[size_t(field)].name.toStdString();
    }
    EXPECT_FALSE(event.calendar());
    EXPECT_FALSE(event.shouldClearConference());
    EXPECT_EQ(event.modelContext(), nullptr);
    EXPECT_FALSE(overridesOf("cal__e1").has_value());  // no zone beside timeZone

    init.googleEventID.reset();
    EXPECT_EQ(Event(init).googleEventID(), "cal__e1");  // absent: the id
    init.googleEventID = QString();
    EXPECT_EQ(Event(init).googleEventID(), "");  // an empty text is kept
}

// Every construction rewrites or clears the entry of its id, whatever an
// earlier event with that id left there; the entry is compact JSON data
// without the absent member, with "/" escaped as the JSON coders write it.
TEST_F(EventRecordTest, ConstructionAppliesTheZoneOverrideRule) {
    struct Case {
        const char* name;
        std::optional<QString> timeZone, start, end;
        std::optional<Overrides> expected;
        std::optional<QByteArray> storedData;
    };
    // A start or end zone is kept only where it differs from timeZone. With timeZone and start
    // both Europe/Paris and end Asia/Tokyo, just the end is stored. Without a timeZone there is
    // nothing to compare against, so both are kept even though they equal each other.
    const Case cases[] = {
        {"start equal to the zone, no end", "America/New_York", "America/New_York", std::nullopt,
         std::nullopt, std::nullopt},
        {"different start", "America/New_York", "Europe/Warsaw", std::nullopt, Overrides{"Europe/Warsaw", {}},
         QByteArray(R"({"start":"Europe\/Warsaw"})")},
        {"different end", "Europe/Paris", "Europe/Paris", "Asia/Tokyo", Overrides{{}, "Asia/Tokyo"},
         QByteArray(R"({"end":"Asia\/Tokyo"})")},
        {"no shared zone keeps both", std::nullopt, "Europe/Paris", "Europe/Paris",
         Overrides{"Europe/Paris", "Europe/Paris"},
         QByteArray(R"({"start":"Europe\/Paris","end":"Europe\/Paris"})")},
        {"nothing given", "Europe/Paris", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Plants an old entry under the same id before each case, so the cases that expect nothing
        // prove that construction removes an entry and does not merely skip writing one.
        EventTimeZoneOverrides::set(QString("Stale/Zone"), std::nullopt, "cal__e1", *m_defaults);
        Event::Init init = baseInit();
        init.timeZone = c.timeZone;
        init.startTimeZone = c.start;
        init.endTimeZone = c.end;
        const Event event(init);  // never inserted: the preferences change anyway
        EXPECT_EQ(overridesOf("cal__e1"), c.expected) << c.name;
        // When no zone is left to store, the key itself is gone; an empty JSON object would fail
        // this comparison.
        EXPECT_EQ(m_defaults->data("eventTimeZoneOverrides.v1.cal__e1"), c.storedData) << c.name;
    }
}

TEST_F(EventRecordTest, OverrideStoreReadsLenientlyAndMovesRawData) {
    m_defaults->set("eventTimeZoneOverrides.v1.a", QVariant(QByteArray("not json")));
    EXPECT_FALSE(overridesOf("a").has_value());
    // The move carries the bytes over without decoding them, so even an unreadable entry reaches
    // the new id unchanged and the old key is removed.
    EventTimeZoneOverrides::move("a", "b", *m_defaults);
    EXPECT_EQ(m_defaults->data("eventTimeZoneOverrides.v1.b"), QByteArray("not json"));
    EXPECT_FALSE(m_defaults->contains("eventTimeZoneOverrides.v1.a"));

    EventTimeZoneOverrides::set(std::nullopt, QString("Asia/Tokyo"), "c", *m_defaults);
    // Moving from an id without an entry must leave the target's entry alone, and moving an id
    // onto itself must not delete it, which a plain copy followed by removal of the source would
    // do.
    EventTimeZoneOverrides::move("missing", "c", *m_defaults);
    EventTimeZoneOverrides::move("c", "c", *m_defaults);
    EXPECT_EQ(overridesOf("c"), (Overrides{{}, "Asia/Tokyo"}));

    int writes = 0;
    QObject::connect(m_defaults.get(), &UserDefaults::changed, [&](const QString&) { ++writes; });
    // Setting the value that is already stored emits no change signal, so observers are not woken
    // for nothing.
    EventTimeZoneOverrides::set(std::nullopt, QString("Asia/Tokyo"), "c", *m_defaults);
    EXPECT_EQ(writes, 0);
}

// A deletion never takes the zones of a record that holds the same id after
// the save: a new event stored under a deleted id, or a temporary event that
// takes the id of its Google twin.
TEST_F(EventRecordTest, ZoneOverridesStayWithTheRecordThatHoldsTheIdAfterTheSave) {
    QTemporaryDir dir;
    auto container = ModelContainer::open(StoreConfiguration::file(dir.filePath("events.store")),
                                          OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    auto context = container->makeContext();
    // The Event constructor writes the zone entry immediately, before insert and before any save.
    // A start zone of nullopt clears the entry instead. The order of these calls relative to
    // remove and save is what the steps below exercise.
    auto insertZoned = [&](const QString& id, const std::optional<QString>& startZone) {
        Event::Init init = baseInit(id);
        init.timeZone = "Europe/Paris";
        init.startTimeZone = startZone;
        auto event = std::make_shared<Event>(init);
        context->insert(event);
        return event;
    };

    // Deleted and stored anew in one save.
    auto first = insertZoned("cal__x", QString("Asia/Tokyo"));
    context->save();
    // By the time of the save the entry already holds America/Chicago, written by the second
    // event's constructor. The save then handles the deletion of the first event and has to notice
    // that the id is in use again, or it would erase the new zone.
    context->remove(first);
    auto second = insertZoned("cal__x", QString("America/Chicago"));
    context->save();
    EXPECT_EQ(overridesOf("cal__x"), (Overrides{"America/Chicago", {}}));
    EXPECT_EQ(second->startTimeZone(), "America/Chicago");

    // Deleted, then the id is used again by a later event, and other
    // deletions follow.
    context->remove(second);
    // No record holds cal__x after this save, so its entry may go; the next constructor writes a
    // fresh one.
    context->save();
    auto third = insertZoned("cal__x", QString("Australia/Sydney"));
    auto other = insertZoned("cal__other", QString("Asia/Tokyo"));
    context->save();
    // Saves a deletion of an unrelated id while cal__x is live again. If the context still
    // remembered the earlier deletion of cal__x, this save would take the Sydney entry with it.
    context->remove(other);
    context->save();
    context->remove(third);
    // The replacement uses the same zone as the event it replaces, so the entry's content does not
    // change. What keeps it is that a record holds the id, not that the value looks new.
    insertZoned("cal__x", QString("Australia/Sydney"));
    context->save();
    EXPECT_EQ(overridesOf("cal__x"), (Overrides{"Australia/Sydney", {}}));

    // A temporary event takes the id of its Google twin, which is deleted in
    // the same save.
    auto temporary = insertZoned("cal__orvu-temp-1", QString("Asia/Kolkata"));
    // The twin is built without a start zone, so cal__g1 has no entry until the move below puts
    // one there.
    auto twin = insertZoned("cal__g1", std::nullopt);
    context->save();
    context->remove(twin);
    temporary->setId("cal__g1");
    temporary->setGoogleEventID("g1");
    // Entries are keyed by id, so the entry has to follow the id: Asia/Kolkata goes from
    // cal__orvu-temp-1 to cal__g1. The save then deletes the twin, which had that same id, and
    // must leave the moved entry to the event that now owns it.
    Event::moveTimeZoneOverrides("cal__orvu-temp-1", "cal__g1");
    context->save();
    EXPECT_EQ(temporary->startTimeZone(), "Asia/Kolkata");
    EXPECT_FALSE(overridesOf("cal__orvu-temp-1").has_value());

    // A second context loads the records from the store, so the zones are looked up again from
    // each stored id. Two remain: the last cal__x and the former temporary event, now cal__g1.
    auto reopened = container->makeContext();
    const auto stored = reopened->fetch<Event>();
    ASSERT_EQ(stored.size(), 2u);
    for (const auto& event : stored)
        EXPECT_TRUE(event->startTimeZone() == "Australia/Sydney" || event->startTimeZone() == "Asia/Kolkata")
            << event->id().toStdString();
}

TEST_F(EventRecordTest, ASavedDeletionRemovesOverridesNoEventHoldsAndTheSweepTheRest) {
    QTemporaryDir dir;
    auto container = ModelContainer::open(StoreConfiguration::file(dir.filePath("events.store")),
                                          OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    auto context = container->makeContext();
    auto calendar =
        std::make_shared<Calendar>("cal__me", "cal", "Work", "#4285f4", true, false, "owner", 0, "me");
    context->insert(calendar);
    auto makeZoned = [&](const QString& id) {
        Event::Init init = baseInit(id);
        init.timeZone = "Europe/Paris";
        init.startTimeZone = "Asia/Tokyo";
        auto event = std::make_shared<Event>(init);
        context->insert(event);
        return event;
    };
    auto single = makeZoned("cal__single");
    auto owned = makeZoned("cal__owned");
    owned->setCalendar(calendar);
    // Never linked to the calendar object, so deleting the calendar does not cascade to it and its
    // entry has to survive both the save and the sweep.
    makeZoned("cal__byIdOnly");
    auto replaced = makeZoned("cal__replaced");
    context->save();
    // Written directly, without an event. A save looks only at ids it deleted, so this entry
    // outlives it and is left for the sweep.
    EventTimeZoneOverrides::set(QString("Asia/Tokyo"), std::nullopt, "cal__neverStored", *m_defaults);
    // Starts with the same text as the zone keys but lacks the ".v1." part. The sweep must match
    // the full prefix, or it would delete this setting too.
    m_defaults->set("eventTimeZoneOverridesUnrelated", QVariant(QByteArray("kept")));

    context->remove(single);
    context->remove(calendar);  // takes cal__owned with it
    context->remove(replaced);
    // Built after the removal and before the save, so the id passes from a deleted event to a new
    // one within a single save.
    makeZoned("cal__replaced");
    context->save();
    // Inserted but not saved when the sweep runs. The sweep has to count the context's pending
    // events as holders, otherwise this event would lose its zone before it was ever stored.
    makeZoned("cal__unsaved");
    // The save took the entries of the events it deleted, the cascade's too,
    // and kept the one whose id a new event holds.
    EXPECT_FALSE(overridesOf("cal__single").has_value());
    EXPECT_FALSE(overridesOf("cal__owned").has_value());
    EXPECT_TRUE(overridesOf("cal__replaced").has_value());
    // Still present, which shows that a save does not sweep; clearing such leftovers takes the
    // explicit call below.
    EXPECT_TRUE(overridesOf("cal__neverStored").has_value());

    // The sweep drops what no event holds (an entry a crash left behind).
    Event::removeTimeZoneOverridesWithoutEvent(*context);
    EXPECT_FALSE(overridesOf("cal__neverStored").has_value());
    EXPECT_TRUE(overridesOf("cal__byIdOnly").has_value());
    EXPECT_TRUE(overridesOf("cal__replaced").has_value());
    EXPECT_TRUE(overridesOf("cal__unsaved").has_value());
    EXPECT_TRUE(m_defaults->contains("eventTimeZoneOverridesUnrelated"));
}

TEST_F(EventRecordTest, LoadedRecordHasTransientFlagCleared) {
    QTemporaryDir dir;
    const QString path = dir.filePath("events.store");
    {
        // The inner scope destroys the event, context and container before the file is opened
        // again, so the values checked below come from disk and not from objects still in memory.
        auto container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                              OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        auto event = std::make_shared<Event>(baseInit());
        // Both flags are set to true so that the reload tells them apart: requestConference is a
        // stored field and comes back true, while shouldClearConference lives only in the object
        // and starts at false again.
        event->setShouldClearConference(true);
        event->setRequestConference(true);
        context->insert(event);
        context->save();
    }
    auto container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                          OrvuMigrationPlan::plan());
    auto context = container->makeContext();
    const auto loaded = context->fetch<Event>();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(loaded.front()->shouldClearConference());
    EXPECT_TRUE(loaded.front()->requestConference());

    // Takes the same default id as the loaded event. The save does not throw on the clash, and the
    // store still ends up with one row.
    auto duplicate = std::make_shared<Event>(baseInit());
    context->insert(duplicate);
    context->save();
    EXPECT_EQ(context->fetchCount<Event>(), 1);  // two records with one id cannot both be stored
}

TEST(EventIdentifiers, DurableInsertIdentifierIsBase32HexOfTheTemporaryRest) {
    struct Case {
        QString googleID;
        std::optional<QString> expected;
    };
    // The prefix must match exactly, in lower case. Hyphens are then dropped, the rest is
    // lower-cased and "orvu" is put in front. What remains must be non-empty and use only 0-9 and
    // a-v, so "abcw" and "x" give nothing. The result may be at most 1024 characters: 4 + 1020
    // passes and 4 + 1021 does not. Hyphens are removed before the length is measured, so 1020
    // letters followed by "--" still pass.
    const Case cases[] = {
        {"orvu-temp-E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "orvue621e1f8c36c495a93fc0c247a3e6e5f"},
        {"orvu-temp-a", "orvua"},
        {"abc", std::nullopt},
        {"ORVU-TEMP-ABC", std::nullopt},
        {"orvu-temp-", std::nullopt},
        {"orvu-temp----", std::nullopt},
        {"orvu-temp-abcw", std::nullopt},
        {"orvu-temp-x", std::nullopt},
        {"orvu-temp-a_b", std::nullopt},
        {"orvu-temp-aé", std::nullopt},
        {"orvu-temp-" + QString(1020, 'a'), "orvu" + QString(1020, 'a')},
        {"orvu-temp-" + QString(1021, 'a'), std::nullopt},
        {"orvu-temp-" + QString(1020, 'a') + "--", "orvu" + QString(1020, 'a')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Event::durableGoogleInsertID(c.googleID), c.expected) << c.googleID.left(40).toStdString();

    const QString temporary = Event::makeTemporaryGoogleID();
    EXPECT_TRUE(Event::isTemporaryGoogleID(temporary));
    // Ten characters of prefix plus a 36-character UUID. The part after the prefix is upper case.
    // Dropping the UUID's four hyphens leaves 32 characters, and with "orvu" in front the durable
    // id has 36.
    EXPECT_EQ(temporary.size(), 46);
    EXPECT_EQ(temporary, temporary.left(10) + temporary.mid(10).toUpper());
    EXPECT_EQ(Event::durableGoogleInsertID(temporary)->size(), 36);
}

TEST(EventIdentifiers, FreeOnlyForExactTransparent) {
    EXPECT_TRUE(Event::isFree(QString("transparent")));
    // The comparison is case-sensitive, and an empty or absent value counts as busy, just as
    // "opaque" does.
    for (const std::optional<QString>& other :
         {std::optional<QString>("Transparent"), std::optional<QString>("opaque"), std::optional<QString>(""),
          std::optional<QString>()})
        EXPECT_FALSE(Event::isFree(other));
}

TEST_F(EventRecordTest, SyncStateStoresRawTextAndReadsUnknownAsPending) {
    Event event(baseInit());
    event.setSyncState(SyncState::failed);
    EXPECT_EQ(event.value(Event::kSyncState).toText(), "failed");
    // Writes the field directly, past the typed setter, as a stored row with an unknown state
    // would present it. Reading falls back to pending instead of failing.
    event.setValue(Event::kSyncState, QString("garbled"));
    EXPECT_EQ(event.syncState(), SyncState::pending);
}

TEST_F(EventRecordTest, DescriptionSummaryCountsOnlyForTheCurrentDescription) {
    Event event(baseInit());
    event.setEventDescription(QString("Agenda: budget"));
    // The summary is trimmed, and a hash of the current description is stored with it. That hash
    // is what ties the summary to the text it was made from.
    event.cacheEventDescriptionSummary(QString("  Budget review \n"));
    EXPECT_EQ(event.eventDescriptionSummary(), "Budget review");
    EXPECT_EQ(event.eventDescriptionSummarySourceHash(),
              EventDescriptionSummary::sourceHash(QString("Agenda: budget")));
    EXPECT_TRUE(event.hasFreshEventDescriptionSummary());

    event.setEventDescription(QString("Agenda: budget"));  // unchanged: summary stays
    EXPECT_TRUE(event.hasFreshEventDescriptionSummary());
    // A changed description clears summary and hash together in the setter, so an outdated summary
    // is never left for readers to filter out.
    event.setEventDescription(QString("Agenda: hiring"));
    EXPECT_FALSE(event.eventDescriptionSummary().has_value());
    EXPECT_FALSE(event.eventDescriptionSummarySourceHash().has_value());

    // Trimming leaves nothing, so no summary is stored at all rather than an empty one.
    event.cacheEventDescriptionSummary(QString("   "));
    EXPECT_FALSE(event.eventDescriptionSummary().has_value());
    event.setEventDescription(std::nullopt);
    // Without a description there is no text for the summary to belong to, so the call stores
    // nothing and freshness stays false.
    event.cacheEventDescriptionSummary(QString("Summary without a description"));
    EXPECT_FALSE(event.eventDescriptionSummary().has_value());
    EXPECT_FALSE(event.hasFreshEventDescriptionSummary());
}

// The whole published schema of the record from one table: every field's
// name, type, options and default in declaration order (the Field enumerators
// index it), the one relationship, and exactly eight indexes.
TEST(EventSchema, PublishesEveryFieldAndIndexInOrder) {
    constexpr bool kOptional = true, kRequired = false, kUnique = true;
    // The last two members default to a null value and not unique, so a row spells them out only
    // where a field departs from that.
    struct Expected {
        const char* name;
        FieldType type;
        bool optional;
        Value defaultValue = {};
        bool unique = false;
    };
    // Position matters as much as content: a field added to the schema needs its row here at the
    // same place, or every later row mismatches. googleEventID defaults to an empty text, which is
    // different from the null default of the other required texts.
    const Expected expected[] = {
        {"id", FieldType::Text, kRequired, {}, kUnique},
        {"googleEventID", FieldType::Text, kRequired, Value(QString())},
        {"calendarID", FieldType::Text, kRequired},
        {"title", FieldType::Text, kRequired},
        {"eventType", FieldType::Text, kOptional},
        {"birthdayContact", FieldType::Text, kOptional},
        {"birthdayType", FieldType::Text, kOptional},
        {"birthdayCustomTypeName", FieldType::Text, kOptional},
        {"focusTimeAutoDeclineMode", FieldType::Text, kOptional},
        {"focusTimeChatStatus", FieldType::Text, kOptional},
        {"focusTimeDeclineMessage", FieldType::Text, kOptional},
        {"outOfOfficeAutoDeclineMode", FieldType::Text, kOptional},
        {"outOfOfficeDeclineMessage", FieldType::Text, kOptional},
        {"googleStatusPropertiesHydrated", FieldType::Bool, kOptional},
        {"workingLocationType", FieldType::Text, kOptional},
        {"workingLocationCustomLabel", FieldType::Text, kOptional},
        {"workingLocationOfficeBuildingID", FieldType::Text, kOptional},
        {"workingLocationOfficeFloorID", FieldType::Text, kOptional},
        {"workingLocationOfficeFloorSectionID", FieldType::Text, kOptional},
        {"workingLocationOfficeDeskID", FieldType::Text, kOptional},
        {"workingLocationOfficeLabel", FieldType::Text, kOptional},
        {"sourceTitle", FieldType::Text, kOptional},
        {"sourceURL", FieldType::Text, kOptional},
        {"startDate", FieldType::Date, kRequired},
        {"endDate", FieldType::Date, kRequired},
        {"isAllDay", FieldType::Bool, kRequired},
        {"timeZone", FieldType::Text, kOptional},
        {"location", FieldType::Text, kOptional},
        {"eventDescription", FieldType::Text, kOptional},
        {"eventDescriptionSummary", FieldType::Text, kOptional},
        {"eventDescriptionSummarySourceHash", FieldType::Text, kOptional},
        {"colorID", FieldType::Text, kOptional},
        {"recurrenceRule", FieldType::Text, kOptional},
        {"recurrenceLinesJSON", FieldType::Text, kOptional},
        {"recurringEventID", FieldType::Text, kOptional},
        {"originalStartTimeJSON", FieldType::Text, kOptional},
        {"syncState", FieldType::Text, kRequired},
        {"lastModified", FieldType::Date, kRequired},
        {"etag", FieldType::Text, kOptional},
        {"conferenceLink", FieldType::Text, kOptional},
        {"conferenceName", FieldType::Text, kOptional},
        {"zoomMeetingID", FieldType::Text, kOptional},
        {"zoomJoinURL", FieldType::Text, kOptional},
        {"zoomStartURL", FieldType::Text, kOptional},
        {"zoomPasscode", FieldType::Text, kOptional},
        {"zoomLastSyncedAt", FieldType::Date, kOptional},
        {"teamsMeetingID", FieldType::Text, kOptional},
        {"teamsJoinURL", FieldType::Text, kOptional},
        {"teamsLastSyncedAt", FieldType::Date, kOptional},
        {"attendeesJSON", FieldType::Text, kOptional},
        {"needsActionAttendeeEmailsJSON", FieldType::Text, kOptional},
        {"requestConference", FieldType::Bool, kRequired, Value(false)},
        {"reminderMinutesJSON", FieldType::Text, kOptional},
        {"organizerEmail", FieldType::Text, kOptional},
        {"organizerDisplayName", FieldType::Text, kOptional},
        {"creatorEmail", FieldType::Text, kOptional},
        {"creatorDisplayName", FieldType::Text, kOptional},
        {"blockedFromCalendarID", FieldType::Text, kOptional},
        {"travelSourceEventID", FieldType::Text, kOptional},
        {"travelDurationSeconds", FieldType::Double, kOptional},
        {"travelDistanceMeters", FieldType::Double, kOptional},
        {"transparency", FieldType::Text, kOptional},
        {"visibility", FieldType::Text, kOptional},
        {"guestsCanInviteOthers", FieldType::Bool, kOptional},
        {"guestsCanModify", FieldType::Bool, kOptional},
        {"guestsCanSeeOtherGuests", FieldType::Bool, kOptional},
        {"calendar", FieldType::ToOne, kOptional},
    };
    const EntitySchema& schema = Event::entitySchema();
    EXPECT_EQ(schema.name, "Event");
    // Fatal on a mismatch, because the loop below indexes both lists by the same position and
    // would run past the shorter one.
    ASSERT_EQ(schema.fields.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const FieldSpec& field = schema.fields[i];
        const Expected& e = expected[i];
        EXPECT_EQ(field.name, e.name) << i;
        EXPECT_EQ(field.type, e.type) << e.name;
        EXPECT_EQ(field.optional, e.optional) << e.name;
        EXPECT_EQ(field.defaultValue, e.defaultValue) << e.name;
        EXPECT_EQ(field.unique, e.unique) << e.name;
        // Holds even for startDate, which does have an index: single-column indexes are declared
        // in compoundIndexes too, not through this flag.
        EXPECT_FALSE(field.indexed) << e.name;
        EXPECT_EQ(field.relatedEntity, field.type == FieldType::ToOne ? "Calendar" : "") << e.name;
        EXPECT_TRUE(field.inverseField.isEmpty()) << e.name;
        // Nullify on the event's side means that deleting an event leaves its calendar in place.
        // The cascade from a calendar to its events is not declared on this field.
        EXPECT_EQ(field.deleteRule, DeleteRule::Nullify) << e.name;
    }
    // Ties names to enumerators at several places in the list, the last two fields included, so an
    // enumerator added or dropped without its schema field shows up as a shift.
    EXPECT_EQ(schema.fieldIndex("title"), Event::kTitle);
    EXPECT_EQ(schema.fieldIndex("syncState"), Event::kSyncState);
    EXPECT_EQ(schema.fieldIndex("guestsCanSeeOtherGuests"), Event::kGuestsCanSeeOtherGuests);
    EXPECT_EQ(schema.fieldIndex("calendar"), Event::kCalendar);
    // Compared as a whole, so the order of columns inside an index counts. With calendarID first,
    // an index can serve one calendar's rows and then narrow or sort them by the second column;
    // swapped columns would not support that lookup.
    EXPECT_EQ(schema.compoundIndexes, (std::vector<QStringList>{{"startDate"},
                                                                {"endDate", "startDate"},
                                                                {"calendarID", "startDate"},
                                                                {"calendarID", "endDate"},
                                                                {"calendarID", "recurringEventID"},
                                                                {"calendarID", "recurrenceRule"},
                                                                {"calendarID", "recurrenceLinesJSON"},
                                                                {"calendarID", "googleEventID"},
                                                                {"travelSourceEventID"},
                                                                {"googleEventID"}}));
    // A saved deletion removes the zone overrides through the hook that asks
    // the saving context whether a record still holds the id.
    EXPECT_EQ(schema.afterDelete, nullptr);
    EXPECT_NE(schema.afterDeleteIn, nullptr);
}

}  // namespace
}  // namespace orvu
