// The people field and the location's map preview.

#include <QCoro/QCoroTask>

#include "EditorModelFixture.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"

namespace orvu::test {
namespace {

// Takes one second per character and answers with the length as the latitude, so a test can tell
// when an answer is due and which request it belongs to: "Oslo S" has 6 characters, so it arrives
// after 6 seconds with latitude 6.
QCoro::Task<std::optional<EventEditorMapCoordinate>> slowLookUp(std::shared_ptr<ManualClock> clock,
                                                                QString address) {
    co_await clock->sleep(std::chrono::seconds(address.size()));
    if (address.contains(QLatin1String("nowhere"))) co_return std::nullopt;
    co_return EventEditorMapCoordinate{static_cast<double>(address.size()), 0};
}

// Adds scripted contacts, a room directory and the slow address look-up to the model fixture. All
// the delays run on the manual clock, so the tests decide in which order the answers arrive.
class EditorModelGuests : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        rooms = std::make_shared<DirectoryRoomCache>(m_defaults, clock, nullptr);
        // The address of building hq, stored per account. Rooms in that building get their
        // location text from it.
        m_defaults->set(text("directory.buildings.a@x"), QByteArray(R"({"hq":"1 Main St, Oslo"})"));
        m_defaults->set(text("directory.rooms.lastFetch.a@x"), clock->now().unixSeconds());
        // All nine names begin with "Fj", one more than the eight results the suggestion test
        // expects from a search.
        for (const char* name : {"Fjord", "Fjell", "Fjære", "Fjordgløtt", "Fjordsyn", "Fjordtun", "Fjordvik",
                                 "Fjordlys", "Fjordhavn"})
            mainContext->insert(std::make_shared<DirectoryRoom>(
                QString::fromUtf8(name).toLower() + text("@resource.calendar.google.com"), text("a@x"),
                QString::fromUtf8(name), text("hq"), std::nullopt, 8, std::nullopt, std::nullopt,
                clock->now()));
        mainContext->save();
    }

    // Starts from the base environment and adds the contacts, the rooms and the look-up. The model
    // comes back loaded; the look-up captures its own copy of the clock pointer.
    std::unique_ptr<EventEditorModel> guestModel() {
        auto environment = EditorModelTest::environment();
        environment.contacts = contacts;
        environment.rooms = rooms;
        environment.geocode = [clock = clock](QString address) {
            return slowLookUp(clock, std::move(address));
        };
        auto model = std::make_unique<EventEditorModel>(nullptr, warsaw("2026-03-02T10:00:00"), std::nullopt,
                                                        false, EventEditorEventType::event, text("Sync"),
                                                        calendarList(), shared, environment);
        model->load();
        return model;
    }

    // Gives the addresses in list order with their case untouched, so the tests can see whether an
    // address was lower-cased or left alone.
    QStringList emails(const EventEditorModel& model) const {
        QStringList list;
        for (const auto& attendee : model.attendees()) list.append(attendee.email());
        return list;
    }

    void advance(int seconds) { clock->advance(std::chrono::seconds(seconds)); }

    // Initialised while the fixture is constructed, before SetUp runs, so the base must already
    // have set clock by then.
    std::shared_ptr<ScriptedContacts> contacts = std::make_shared<ScriptedContacts>(clock);
    std::shared_ptr<DirectoryRoomCache> rooms;
};

TEST_F(EditorModelGuests, TypedAddressesAreTrimmedLowerCasedAndNotRepeated) {
    auto model = guestModel();
    model->setAttendees({EventAttendee(text("Kim@Y.example"), {}, {}, {}, {}, {}, {}, {})});
    struct Case {
        const char* typed;
        QStringList expected;
        const char* fieldAfter;
    };
    // The rows share one model, so each starts from the guests the previous row left: the third
    // adds Lee and the fourth then finds a duplicate. The comparison ignores case, but Kim's
    // existing address keeps its capitals. The field is emptied only when a guest was added;
    // refused text stays exactly as typed, spaces included.
    const Case cases[] = {
        {"no-at-sign", {text("Kim@Y.example")}, "no-at-sign"},
        {" kim@y.EXAMPLE\t", {text("Kim@Y.example")}, " kim@y.EXAMPLE\t"},
        {"\tLee@Y.example ", {text("Kim@Y.example"), text("lee@y.example")}, ""},
        {"lee@y.example", {text("Kim@Y.example"), text("lee@y.example")}, "lee@y.example"},
    };
    for (const auto& c : cases) {
        model->setAttendeeEmail(text(c.typed));
        model->addTypedGuest();
        EXPECT_EQ(emails(*model), c.expected) << c.typed;
        EXPECT_EQ(model->attendeeEmail(), text(c.fieldAfter)) << c.typed;
    }
}

TEST_F(EditorModelGuests, PickedContactsAndRoomsAreAddedOnce) {
    auto model = guestModel();
    const Suggestion ann{text("c1"), QString(), text("Ann@Y.example"), std::nullopt,
                         ContactsService::ContactSource::google};
    model->addGuest(ann);
    model->addGuest(ann);
    ASSERT_EQ(model->attendees().size(), 1);
    EXPECT_FALSE(model->attendees().front().displayName) << "an empty name is no display name";
    // The sources are keyed by the lower-cased address, although the contact was picked with
    // capitals. Adding the same contact twice leaves one source.
    EXPECT_EQ(model->contactSources().value(text("ann@y.example")).size(), 1u);

    const auto fjord = rooms->searchRooms(text("Fjord"), text("a@x"), *mainContext, 1).front();
    model->addRoom(fjord);
    EXPECT_EQ(model->location(), text("1 Main St, Oslo")) << "an empty location takes the building's address";
    EXPECT_TRUE(model->isGeocodingLocation());
    // This text differs from the address being looked up, and it also shows that adding the same
    // room again does not overwrite the location.
    model->setLocation(text("Lobby"));
    model->addRoom(fjord);
    EXPECT_EQ(model->attendees().size(), 2) << "a room already booked changes nothing";
    EXPECT_EQ(model->attendees().back().isResource, true);
    EXPECT_EQ(EventEditorModel::roomLocationText(*fjord, *rooms), text("1 Main St, Oslo"));
    // The stored addresses have no entry for this building, so the text falls back to the room's
    // own summary.
    fjord->setBuildingID(text("annex"));
    EXPECT_EQ(EventEditorModel::roomLocationText(*fjord, *rooms), fjord->locationSummary())
        << "no address known";
    // The address has 15 characters, so its look-up ends after 15 seconds, well within these 30.
    // The answer is dropped because the location now reads "Lobby".
    advance(30);
    EXPECT_FALSE(model->mapCoordinate()) << "the location changed while its address was looked up";
}

TEST_F(EditorModelGuests, SuggestionsNeedTwoCharactersAndSkipGuests) {
    auto model = guestModel();
    // This guest is one of the nine rooms matching "Fj". The search stops at eight before guests
    // are taken out, which leaves 7; filtering first would leave 8.
    model->setAttendees(
        {EventAttendee(text("fjord@resource.calendar.google.com"), {}, text("Fjord"), {}, {}, {}, true, {})});
    contacts->answers.insert(text("Fj"),
                             {0,
                              {Suggestion{text("c1"), text("Fjodor"), text("fjodor@y.example"), std::nullopt,
                                          ContactsService::ContactSource::google}}});
    model->setAttendeeEmail(text("Fj"));
    model->updateGuestSuggestions(text("Fj"), text("a@x"), *mainContext);
    EXPECT_EQ(model->roomSuggestions().size(), 7) << "eight found, one already a guest";
    // The rooms are there at once, but contacts arrive through the clock. Even an answer with a
    // delay of 0 needs this step to be delivered.
    advance(0);
    EXPECT_EQ(model->contactSuggestions().size(), 1);

    // One character is below the minimum, and both lists are emptied straight away without the
    // clock moving.
    model->setAttendeeEmail(text("F"));
    model->updateGuestSuggestions(text("F"), text("a@x"), *mainContext);
    EXPECT_TRUE(model->roomSuggestions().isEmpty());
    EXPECT_TRUE(model->contactSuggestions().isEmpty());
}

TEST_F(EditorModelGuests, AnAnswerForAnEarlierQueryIsDropped) {
    auto model = guestModel();
    const Suggestion early{text("c1"), text("Ann"), text("ann@y.example"), std::nullopt,
                           ContactsService::ContactSource::google};
    const Suggestion late{text("c2"), text("Anna"), text("anna@y.example"), std::nullopt,
                          ContactsService::ContactSource::local};
    // The older query answers after 5 seconds and the newer after 1, so the answers arrive in the
    // reverse order of the queries.
    contacts->answers.insert(text("an"), {5, {early}});
    contacts->answers.insert(text("ann"), {1, {late}});
    model->setAttendeeEmail(text("an"));
    model->updateGuestSuggestions(text("an"), text("a@x"), *mainContext);
    model->setAttendeeEmail(text("ann"));
    model->updateGuestSuggestions(text("ann"), text("a@x"), *mainContext);
    advance(1);
    ASSERT_EQ(model->contactSuggestions().size(), 1);
    // Six seconds have now passed in all, so the answer to "an" has arrived as well. It must not
    // replace Anna with Ann.
    advance(5);
    ASSERT_EQ(model->contactSuggestions().size(), 1);
    EXPECT_EQ(model->contactSuggestions().front().email, text("anna@y.example"));
}

TEST_F(EditorModelGuests, OnlyTheNewestGeocodeForTheCurrentLocationShows) {
    auto model = guestModel();
    // The look-up of a longer text takes longer: the older request ends last.
    model->setLocation(text("Karl Johans gate 1"));
    // This look-up takes 18 seconds and would give latitude 18. The one for "Oslo S" starts at the
    // same moment and is done after 6.
    model->updateMapPreview(model->location());
    model->setLocation(text("Oslo S"));
    model->updateMapPreview(model->location());
    advance(6);
    ASSERT_TRUE(model->mapCoordinate());
    EXPECT_EQ(model->mapCoordinate()->latitude, 6.0);
    EXPECT_FALSE(model->isGeocodingLocation());
    // At 26 seconds the older look-up has ended too, so an unchanged 6 means that its answer was
    // discarded.
    advance(20);
    EXPECT_EQ(model->mapCoordinate()->latitude, 6.0) << "the older answer is not applied";

    model->updateMapPreview(text("Bergen"));
    model->setLocation(text("Bergen havn"));
    advance(6);
    EXPECT_EQ(model->mapCoordinate()->latitude, 6.0) << "an answer for text the location no longer reads";
    EXPECT_FALSE(model->isGeocodingLocation());

    // The look-up takes 7 seconds and finds nothing, which removes the coordinate on the map
    // instead of keeping the last good one.
    model->setLocation(text("nowhere"));
    model->updateMapPreview(model->location());
    advance(7);
    EXPECT_FALSE(model->mapCoordinate()) << "nothing found clears the map";

    model->setAttendees(
        {EventAttendee(text("fjord@resource.calendar.google.com"), {}, text("Fjord"), {}, {}, {}, true, {})});
    // A coordinate is put in place first so that its removal can be seen. The text equals the name
    // of a guest that is a resource, so the map clears at once and no look-up starts.
    model->setMapCoordinate(EventEditorMapCoordinate{1, 1});
    model->updateMapPreview(text("Fjord"));
    EXPECT_FALSE(model->mapCoordinate()) << "a room's name is no place on the map";
    EXPECT_FALSE(model->isGeocodingLocation());
}

}  // namespace
}  // namespace orvu::test
