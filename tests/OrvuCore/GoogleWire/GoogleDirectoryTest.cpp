/*
 * Checks how building and calendar resource records decode, alone and in pages, and the texts
 * derived from them. Nearly everything in these records may be missing, but a member that is
 * present with the wrong type still fails the decode. Such a failure inside a page fails the page,
 * with a path from the page down to the field and a reason naming the entry. The derived feature
 * names and address are checked for what they skip, trim and keep.
 */
#include <gtest/gtest.h>

#include "OrvuCore/GoogleWire/GoogleBuilding.h"
#include "OrvuCore/GoogleWire/GoogleBuildingList.h"
#include "OrvuCore/GoogleWire/GoogleCalendarResource.h"
#include "OrvuCore/GoogleWire/GoogleCalendarResourceList.h"
#include "WireFieldRules.h"

namespace orvu {
namespace {

using test::FieldRule;
using test::Presence;
using test::WireKind;

// The base documents in this test are all empty objects, which works because none of these records
// has a required member.
TEST(WireGoogleDirectory, FieldsAreAllOptionalAndStrictAboutTypes) {
    using Resource = GoogleCalendarResource;
    test::expectFieldRules<Resource>(json::Value::object(),
                                     {{"resourceId", WireKind::Text, Presence::Optional,
                                       [](const Resource& r) { return bool(r.resourceId); }},
                                      {"resourceName", WireKind::Text, Presence::Optional,
                                       [](const Resource& r) { return bool(r.resourceName); }},
                                      {"resourceEmail", WireKind::Text, Presence::Optional,
                                       [](const Resource& r) { return bool(r.resourceEmail); }},
                                      {"buildingId", WireKind::Text, Presence::Optional,
                                       [](const Resource& r) { return bool(r.buildingId); }},
                                      {"floorName", WireKind::Text, Presence::Optional,
                                       [](const Resource& r) { return bool(r.floorName); }},
                                      {"capacity", WireKind::Integer, Presence::Optional,
                                       [](const Resource& r) { return bool(r.capacity); }},
                                      {"resourceCategory", WireKind::Text, Presence::Optional,
                                       [](const Resource& r) { return bool(r.resourceCategory); }},
                                      {"featureInstances", WireKind::List, Presence::Optional,
                                       [](const Resource& r) { return bool(r.featureInstances); }}});
    // The wrapper around a feature and the feature inside it are separate records, so each gets
    // its own table. Either level can be empty without failing.
    test::expectFieldRules<GoogleCalendarResourceFeatureInstance>(
        json::Value::object(),
        {{"feature", WireKind::Object, Presence::Optional,
          [](const GoogleCalendarResourceFeatureInstance& i) { return bool(i.feature); }}});
    test::expectFieldRules<GoogleCalendarResourceFeature>(
        json::Value::object(), {{"name", WireKind::Text, Presence::Optional,
                                 [](const GoogleCalendarResourceFeature& f) { return bool(f.name); }}});
    test::expectFieldRules<GoogleCalendarResourceList>(
        json::Value::object(), {{"items", WireKind::List, Presence::Optional,
                                 [](const GoogleCalendarResourceList& p) { return bool(p.items); }},
                                {"nextPageToken", WireKind::Text, Presence::Optional,
                                 [](const GoogleCalendarResourceList& p) { return bool(p.nextPageToken); }}});
    test::expectFieldRules<GoogleBuilding>(json::Value::object(),
                                           {{"buildingId", WireKind::Text, Presence::Optional,
                                             [](const GoogleBuilding& b) { return bool(b.buildingId); }},
                                            {"buildingName", WireKind::Text, Presence::Optional,
                                             [](const GoogleBuilding& b) { return bool(b.buildingName); }},
                                            {"address", WireKind::Object, Presence::Optional,
                                             [](const GoogleBuilding& b) { return bool(b.address); }}});
    using Address = GoogleBuildingAddress;
    // addressLines uses the TextList kind, as its elements are plain texts and not records.
    test::expectFieldRules<Address>(
        json::Value::object(),
        {{"addressLines", WireKind::TextList, Presence::Optional,
          [](const Address& a) { return bool(a.addressLines); }},
         {"locality", WireKind::Text, Presence::Optional, [](const Address& a) { return bool(a.locality); }},
         {"administrativeArea", WireKind::Text, Presence::Optional,
          [](const Address& a) { return bool(a.administrativeArea); }},
         {"postalCode", WireKind::Text, Presence::Optional,
          [](const Address& a) { return bool(a.postalCode); }},
         {"regionCode", WireKind::Text, Presence::Optional,
          [](const Address& a) { return bool(a.regionCode); }}});
    // Buildings arrive under their own key, while the resource page above uses items.
    test::expectFieldRules<GoogleBuildingList>(
        json::Value::object(), {{"buildings", WireKind::List, Presence::Optional,
                                 [](const GoogleBuildingList& p) { return bool(p.buildings); }},
                                {"nextPageToken", WireKind::Text, Presence::Optional,
                                 [](const GoogleBuildingList& p) { return bool(p.nextPageToken); }}});
}

TEST(WireGoogleDirectory, CapacityAcceptsOnlyIntegralNumbers) {
    struct Case {
        const char* capacity;
        std::optional<qint64> value;  // nullopt: the decode fails
    };
    // A number passes if its value is whole and fits qint64, however it is spelled: 12, 12.0 and
    // 1.2e1 all give 12. The largest qint64 must survive exactly, which a detour through double
    // would not allow, and one more than it fails, as does 1e19. Quoted digits and true are not
    // numbers, so they are refused instead of converted.
    const Case cases[] = {
        {"12", 12},
        {"12.0", 12},
        {"0", 0},
        {"-3", -3},
        {"1.2e1", 12},
        {"9223372036854775807", 9223372036854775807LL},
        {"12.5", std::nullopt},
        {"\"12\"", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"1e19", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& c : cases) {
        // The row's text goes in unquoted, so it can be any JSON token. The row for a quoted 12
        // brings its own quotation marks.
        const QByteArray page =
            QByteArray(R"({"items": [{"resourceId": "r1", "capacity": )") + c.capacity + "}]}";
        // A set value means the decode must succeed with that number. Otherwise it must fail at
        // the field itself, inside the first entry.
        if (c.value) {
            EXPECT_EQ(GoogleCalendarResourceList::decodeText(page).items->at(0).capacity, *c.value)
                << c.capacity;
        } else {
            EXPECT_EQ(test::failurePath([&] { (void)GoogleCalendarResourceList::decodeText(page); }),
                      "items[0].capacity")
                << c.capacity;
        }
    }
}

TEST(WireGoogleDirectory, FeatureNamesSkipInstancesWithoutANameAndKeepTheRest) {
    // Of seven instances, three carry no name: an empty instance, an empty feature and a null
    // feature. The other four stay in order.
    const GoogleCalendarResource resource = GoogleCalendarResource::decode(json::Value::parse(R"({
        "featureInstances": [{"feature": {"name": "Whiteboard"}}, {}, {"feature": {}}, {"feature": null},
                             {"feature": {"name": ""}}, {"feature": {"name": "Whiteboard"}},
                             {"feature": {"name": " TV "}}]})"));
    // Only an absent name is skipped. An empty name, a repeated one and one with outer blanks are
    // all returned as sent, so the result is neither trimmed nor free of duplicates.
    EXPECT_EQ(resource.featureNames(), QStringList({"Whiteboard", "", "Whiteboard", " TV "}));
    // Without a feature list the result is an empty list, so callers need no separate check for
    // absence.
    EXPECT_TRUE(GoogleCalendarResource::decode(json::Value::object()).featureNames().isEmpty());
    // A text where the feature object belongs is a decoding error, whereas null in the same place
    // merely counts as absent.
    EXPECT_EQ(test::failurePath([] {
                  (void)GoogleCalendarResource::decode(
                      json::Value::parse(R"({"featureInstances": [{"feature": "TV"}]})"));
              }),
              "featureInstances[0].feature");
}

TEST(WireGoogleDirectory, FormattedAddressJoinsTrimmedNonBlankParts) {
    struct Case {
        const char* building;
        const char* address;
    };
    // Each part is trimmed, blank ones are dropped and the rest are joined with a comma and a
    // space, so no stray separators appear. Street lines come first, and locality precedes postal
    // code and region: the third row loses its blank second line and the space after Mountain
    // View. Equal parts are not merged, as the repeated Berlin shows. With no address, or only
    // blank parts, the result is an empty text.
    const Case cases[] = {
        {R"({"buildingId": "b"})", ""},
        {R"({"address": {"addressLines": ["  ", ""], "locality": "", "postalCode": ""}})", ""},
        {R"({"address": {"addressLines": ["1600 Amphitheatre Pkwy", " "], "locality": "Mountain View ",
             "postalCode": "94043", "regionCode": "US"}})",
         "1600 Amphitheatre Pkwy, Mountain View, 94043, US"},
        {R"({"address": {"addressLines": [" Unter den Linden 1 ", "Floor 3"], "administrativeArea": " Berlin",
             "locality": "Berlin"}})",
         "Unter den Linden 1, Floor 3, Berlin, Berlin"},
        {R"({"address": {"regionCode": "\n DE \t"}})", "DE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleBuilding::decode(json::Value::parse(c.building)).formattedAddress(), c.address)
            << c.building;
}

TEST(WireGoogleDirectory, PagesReadTheirOwnListKeyAndOneBadEntryFailsThePage) {
    // A list under the wrong key is ignored like other unknown members, so this page decodes with
    // no buildings while its token is still read.
    const GoogleBuildingList underItems =
        GoogleBuildingList::decodeText(R"({"items": [{"buildingId": "b1"}], "nextPageToken": "n"})");
    EXPECT_FALSE(underItems.buildings);
    EXPECT_EQ(underItems.nextPageToken, "n");

    // The unread floorNames member does no harm, and the empty second object still counts as a
    // building.
    const GoogleBuildingList buildings = GoogleBuildingList::decodeText(
        R"({"buildings": [{"buildingId": "b1", "buildingName": "HQ", "floorNames": ["1"]}, {}]})");
    ASSERT_TRUE(buildings.buildings);
    ASSERT_EQ(buildings.buildings->size(), 2);
    EXPECT_EQ(buildings.buildings->at(0).buildingName, "HQ");

    // Members the record has no use for, such as kind, etag and resourceType, are mixed in with
    // the ones it reads.
    const GoogleCalendarResourceList resources = GoogleCalendarResourceList::decodeText(
        R"({"kind": "admin#directory#resources#calendars#calendarResourcesList", "etag": "x",
            "items": [{"resourceId": "r1", "resourceEmail": "room@resource.calendar.google.com",
                       "resourceName": "Room 1", "buildingId": "b1", "floorName": "2", "capacity": 8,
                       "resourceCategory": "CONFERENCE_ROOM", "resourceType": "Room"}]})");
    ASSERT_TRUE(resources.items);
    EXPECT_EQ(resources.items->at(0).resourceEmail, "room@resource.calendar.google.com");
    EXPECT_EQ(resources.items->at(0).capacity, 8);
    // An empty answer has an absent list, not an empty one, so callers must test items before
    // using it.
    EXPECT_FALSE(GoogleCalendarResourceList::decodeText("{}").items);

    // The fault lies in the second building, where addressLines is a text instead of a list. The
    // path runs through every level down to it.
    try {
        (void)GoogleBuildingList::decodeText(
            R"({"buildings": [{"buildingId": "b1"}, {"buildingId": "b2", "address": {"addressLines": "Main St"}}]})");
        ADD_FAILURE() << "decoded a page with a bad building";
    } catch (const json::DecodeError& error) {
        EXPECT_EQ(error.path(), "buildings[1].address.addressLines");
        // The reason names the enclosing building even though the error arose inside its address.
        EXPECT_TRUE(error.reason().contains(u"buildings[1] (buildingId \"b2\")"))
            << error.reason().toStdString();
    }
    // Entries are identified by their own kind of id, here resourceId where the building used
    // buildingId.
    try {
        (void)GoogleCalendarResourceList::decodeText(
            R"({"items": [{"resourceId": "r7", "capacity": "ten"}]})");
        ADD_FAILURE() << "decoded a page with a bad resource";
    } catch (const json::DecodeError& error) {
        EXPECT_TRUE(error.reason().contains(u"items[0] (resourceId \"r7\")")) << error.reason().toStdString();
    }
}

}  // namespace
}  // namespace orvu
