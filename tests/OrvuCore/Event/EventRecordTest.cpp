#include <gtest/gtest.h>
#include "tests/OrvuCore/Event/EventTestSupport.h"

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventTimeZoneOverrides.h"
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {
namespace {

using Overrides = EventTimeZoneOverrides::Value;

using event_test::baseInit;

class EventRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
    }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    std::optional<Overrides> overridesOf(const QString& id) const {
        return EventTimeZoneOverrides::value(id, *m_defaults);
    }

    std::shared_ptr<UserDefaults> m_defaults;
};

TEST_F(EventRecordTest, InitialiserStoresArgumentsAndDefaults) {
    Event::Init init = baseInit();
    init.etag = "\"1\"";
    init.syncState = SyncState::pending;
    const Event event(init);
    EXPECT_EQ(event.googleEventID(), "cal__e1");  // absent: the id
    EXPECT_EQ(event.title(), "Planning");
    EXPECT_EQ(event.startDate(), Date(800'000'000));
    EXPECT_EQ(event.syncState(), SyncState::pending);
    EXPECT_EQ(event.etag(), "\"1\"");
    EXPECT_FALSE(event.requestConference());
    EXPECT_FALSE(event.shouldClearConference());
    EXPECT_FALSE(event.location().has_value());
    EXPECT_FALSE(event.recurrenceLinesJSON().has_value());
    EXPECT_FALSE(event.eventDescriptionSummary().has_value());
    EXPECT_FALSE(event.calendar());
    EXPECT_EQ(event.modelContext(), nullptr);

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
    const Case cases[] = {
        {"start equal to the zone, no end", "America/New_York", "America/New_York", std::nullopt,
         std::nullopt, std::nullopt},
        {"different start", "America/New_York", "Europe/Warsaw", std::nullopt,
         Overrides{"Europe/Warsaw", {}}, QByteArray(R"({"start":"Europe\/Warsaw"})")},
        {"different end", "Europe/Paris", "Europe/Paris", "Asia/Tokyo", Overrides{{}, "Asia/Tokyo"},
         QByteArray(R"({"end":"Asia\/Tokyo"})")},
        {"no shared zone keeps both", std::nullopt, "Europe/Paris", "Europe/Paris",
         Overrides{"Europe/Paris", "Europe/Paris"}, QByteArray(R"({"start":"Europe\/Paris","end":"Europe\/Paris"})")},
        {"nothing given", "Europe/Paris", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EventTimeZoneOverrides::set(QString("Stale/Zone"), std::nullopt, "cal__e1", *m_defaults);
        Event::Init init = baseInit();
        init.timeZone = c.timeZone;
        init.startTimeZone = c.start;
        init.endTimeZone = c.end;
        const Event event(init);  // never inserted: the preferences change anyway
        EXPECT_EQ(overridesOf("cal__e1"), c.expected) << c.name;
        EXPECT_EQ(m_defaults->data("eventTimeZoneOverrides.v1.cal__e1"), c.storedData) << c.name;
    }
}

TEST_F(EventRecordTest, OverrideStoreReadsLenientlyAndMovesRawData) {
    m_defaults->set("eventTimeZoneOverrides.v1.a", QVariant(QByteArray("not json")));
    EXPECT_FALSE(overridesOf("a").has_value());
    EventTimeZoneOverrides::move("a", "b", *m_defaults);
    EXPECT_EQ(m_defaults->data("eventTimeZoneOverrides.v1.b"), QByteArray("not json"));
    EXPECT_FALSE(m_defaults->contains("eventTimeZoneOverrides.v1.a"));

    EventTimeZoneOverrides::set(std::nullopt, QString("Asia/Tokyo"), "c", *m_defaults);
    EventTimeZoneOverrides::move("missing", "c", *m_defaults);
    EventTimeZoneOverrides::move("c", "c", *m_defaults);
    EXPECT_EQ(overridesOf("c"), (Overrides{{}, "Asia/Tokyo"}));

    int writes = 0;
    QObject::connect(m_defaults.get(), &UserDefaults::changed, [&](const QString&) { ++writes; });
    EventTimeZoneOverrides::set(std::nullopt, QString("Asia/Tokyo"), "c", *m_defaults);
    EXPECT_EQ(writes, 0);
}

TEST_F(EventRecordTest, SavedDeletionRemovesZoneOverridesAlsoThroughCalendarCascade) {
    QTemporaryDir dir;
    auto container = ModelContainer::open(StoreConfiguration::file(dir.filePath("events.store")),
                                          OrvuSchemaV5::schema(), OrvuMigrationPlan::plan());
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
    auto keptWithIdOnly = makeZoned("cal__byIdOnly");
    context->save();

    context->remove(single);
    EXPECT_TRUE(overridesOf("cal__single").has_value());  // not until the deletion is saved
    context->save();
    EXPECT_FALSE(overridesOf("cal__single").has_value());

    context->remove(calendar);
    context->save();
    EXPECT_EQ(context->fetchCount<Event>(), 1);
    EXPECT_EQ(context->fetch<Event>().front()->id(), "cal__byIdOnly");
    EXPECT_FALSE(overridesOf("cal__owned").has_value());
    EXPECT_TRUE(overridesOf("cal__byIdOnly").has_value());
}

TEST_F(EventRecordTest, LoadedRecordHasTransientFlagCleared) {
    QTemporaryDir dir;
    const QString path = dir.filePath("events.store");
    {
        auto container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV5::schema(),
                                              OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        auto event = std::make_shared<Event>(baseInit());
        event->setShouldClearConference(true);
        event->setRequestConference(true);
        context->insert(event);
        context->save();
    }
    auto container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV5::schema(),
                                          OrvuMigrationPlan::plan());
    auto context = container->makeContext();
    const auto loaded = context->fetch<Event>();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(loaded.front()->shouldClearConference());
    EXPECT_TRUE(loaded.front()->requestConference());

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
    EXPECT_EQ(temporary.size(), 46);
    EXPECT_EQ(temporary, temporary.left(10) + temporary.mid(10).toUpper());
    EXPECT_EQ(Event::durableGoogleInsertID(temporary)->size(), 36);
}

TEST(EventIdentifiers, FreeOnlyForExactTransparent) {
    EXPECT_TRUE(Event::isFree(QString("transparent")));
    for (const std::optional<QString>& other :
         {std::optional<QString>("Transparent"), std::optional<QString>("opaque"), std::optional<QString>(""),
          std::optional<QString>()})
        EXPECT_FALSE(Event::isFree(other));
}

TEST_F(EventRecordTest, SyncStateStoresRawTextAndReadsUnknownAsPending) {
    Event event(baseInit());
    event.setSyncState(SyncState::failed);
    EXPECT_EQ(event.value(Event::kSyncState).toText(), "failed");
    event.setValue(Event::kSyncState, QString("garbled"));
    EXPECT_EQ(event.syncState(), SyncState::pending);
}

TEST_F(EventRecordTest, DescriptionSummaryCountsOnlyForTheCurrentDescription) {
    Event event(baseInit());
    event.setEventDescription(QString("Agenda: budget"));
    event.cacheEventDescriptionSummary(QString("  Budget review \n"));
    EXPECT_EQ(event.eventDescriptionSummary(), "Budget review");
    EXPECT_EQ(event.eventDescriptionSummarySourceHash(),
              EventDescriptionSummary::sourceHash(QString("Agenda: budget")));
    EXPECT_TRUE(event.hasFreshEventDescriptionSummary());

    event.setEventDescription(QString("Agenda: budget"));  // unchanged: summary stays
    EXPECT_TRUE(event.hasFreshEventDescriptionSummary());
    event.setEventDescription(QString("Agenda: hiring"));
    EXPECT_FALSE(event.eventDescriptionSummary().has_value());
    EXPECT_FALSE(event.eventDescriptionSummarySourceHash().has_value());

    event.cacheEventDescriptionSummary(QString("   "));
    EXPECT_FALSE(event.eventDescriptionSummary().has_value());
    event.setEventDescription(std::nullopt);
    event.cacheEventDescriptionSummary(QString("Summary without a description"));
    EXPECT_FALSE(event.eventDescriptionSummary().has_value());
    EXPECT_FALSE(event.hasFreshEventDescriptionSummary());
}

TEST(EventSchema, PublishesFieldsInOrderWithTwoDefaultsAndTheUniqueId) {
    const EntitySchema& schema = Event::entitySchema();
    ASSERT_EQ(schema.fields.size(), 67u);
    EXPECT_EQ(schema.fields.front().name, "id");
    EXPECT_TRUE(schema.fields.front().unique);
    EXPECT_EQ(schema.fields[Event::kSyncState].name, "syncState");
    EXPECT_EQ(schema.fields[Event::kGuestsCanSeeOtherGuests].name, "guestsCanSeeOtherGuests");
    EXPECT_EQ(schema.fields.back().name, "calendar");
    EXPECT_EQ(schema.fields.back().type, FieldType::ToOne);
    QStringList withDefaults;
    for (const FieldSpec& field : schema.fields) {
        if (!field.defaultValue.isNull()) withDefaults << field.name;
        if (&field != &schema.fields.front()) {
            EXPECT_FALSE(field.unique) << field.name.toStdString();
        }
    }
    EXPECT_EQ(withDefaults, (QStringList{"googleEventID", "requestConference"}));
    EXPECT_EQ(schema.compoundIndexes.at(3), (QStringList{"calendarID", "startDate"}));
}

}  // namespace
}  // namespace orvu
