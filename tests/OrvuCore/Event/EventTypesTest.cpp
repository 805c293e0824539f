/*
 * Tests the rules that hang on an event's Google type: recognising the kind of event, copying
 * Google's type-specific members into event fields, and telling whether that copy is still needed.
 * The hydration tests build a GoogleEvent, pass it to the event and compare fields by schema index
 * or through getters. The needs-hydration answer is checked both after such a copy and on events
 * whose fields were set by hand. The last test covers meeting links, cutting and the dates shown
 * for all-day events.
 */
#include <set>
#include <vector>

#include "OrvuCore/EventHelpers/WorkingLocationCandidate.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

using event_test::baseInit;

// Checked at compile time: if Event stops meeting the concept, the build breaks here rather than
// deep inside a template that uses it.
static_assert(WorkingLocationCandidateLike<Event>);

class EventTypesTest : public event_test::EventRulesTest {};

TEST_F(EventTypesTest, TypeTestsCompareExactlyAndBirthdayFallsBackOnlyWithoutType) {
    struct Case {
        std::optional<QString> type;
        QString title;
        QString calendarID;
        bool birthday, focus, gmail;
    };
    // A present type settles the matter alone, so "default" with birthday in the title is no
    // birthday, and neither is the type "Birthday" with a capital. Without a type the title is
    // searched, where BIRTHDAY in capitals and the Polish "Urodziny" both count, and then the
    // calendar id. That id is matched with case: "#contacts" counts and "#CONTACTS" does not.
    const Case cases[] = {
        {QString("Birthday"), "Anna's birthday", "cal", false, false, false},
        {QString("default"), "My birthday party", "cal", false, false, false},
        {std::nullopt, "Big BIRTHDAY bash", "cal", true, false, false},
        {std::nullopt, "Urodziny Ani", "cal", true, false, false},
        {std::nullopt, "Lunch", "addressbook#contacts@group.v.calendar.google.com", true, false, false},
        {std::nullopt, "Lunch", "addressbook#CONTACTS@group.v.calendar.google.com", false, false, false},
        {QString("focusTime"), "Deep work", "cal", false, true, false},
        {QString("focustime"), "Deep work", "cal", false, false, false},
        {QString("fromGmail"), "Flight", "cal", false, false, true},
    };
    for (const auto& c : cases) {
        auto init = baseInit();
        init.eventType = c.type;
        init.title = c.title;
        init.calendarID = c.calendarID;
        const Event event(init);
        EXPECT_EQ(event.isBirthday(), c.birthday) << c.title.toStdString();
        EXPECT_EQ(event.isFocusTime(), c.focus) << c.title.toStdString();
        EXPECT_EQ(event.isFromGmail(), c.gmail) << c.title.toStdString();
        // No row has either of these types, so both tests must stay false for all of them,
        // whatever the title says.
        EXPECT_FALSE(event.isOutOfOffice());
        EXPECT_FALSE(event.isWorkingLocation());
    }
}

// Hydration writes exactly its twenty-one fields: each from its Google
// member, absent where Google sent none; no other field moves.
TEST_F(EventTypesTest, HydrationWritesEveryTypeFieldAndNothingElse) {
    // The strings all differ, so a value that lands in the wrong field, such as the focus-time
    // decline mode in the out-of-office one, fails the comparison.
    GoogleEvent full;
    full.eventType = "focusTime";
    full.creator = GoogleEventPerson{QString("c@x.com"), QString(""), true};
    full.birthdayProperties =
        GoogleBirthdayProperties{QString("people/1"), QString("custom"), QString("Name day")};
    full.focusTimeProperties =
        GoogleFocusTimeProperties{QString("declineNone"), QString("doNotDisturb"), QString("Deep work")};
    full.outOfOfficeProperties = GoogleOutOfOfficeProperties{QString("declineAll"), QString("Away")};
    full.workingLocationProperties = GoogleWorkingLocationProperties{
        QString("officeLocation"), GoogleWorkingLocationCustomLocation{QString("Cafe")},
        GoogleWorkingLocationOfficeLocation{QString("b1"), QString("f1"), QString("s1"), QString("d1"),
                                            QString("HQ")}};
    full.source = GoogleEventSource{QString("Mail"), QString("https://mail.example/1")};
    // The hydrated flag is the one row that copies no Google member. It is true because the type
    // is focusTime and the focus-time properties are present.
    const struct {
        int field;
        Value fromFullEvent;
    } hydrated[] = {
        {Event::kEventType, "focusTime"},
        {Event::kCreatorEmail, "c@x.com"},
        {Event::kCreatorDisplayName, ""},
        {Event::kBirthdayContact, "people/1"},
        {Event::kBirthdayType, "custom"},
        {Event::kBirthdayCustomTypeName, "Name day"},
        {Event::kFocusTimeAutoDeclineMode, "declineNone"},
        {Event::kFocusTimeChatStatus, "doNotDisturb"},
        {Event::kFocusTimeDeclineMessage, "Deep work"},
        {Event::kOutOfOfficeAutoDeclineMode, "declineAll"},
        {Event::kOutOfOfficeDeclineMessage, "Away"},
        {Event::kGoogleStatusPropertiesHydrated, true},
        {Event::kWorkingLocationType, "officeLocation"},
        {Event::kWorkingLocationCustomLabel, "Cafe"},
        {Event::kWorkingLocationOfficeBuildingID, "b1"},
        {Event::kWorkingLocationOfficeFloorID, "f1"},
        {Event::kWorkingLocationOfficeFloorSectionID, "s1"},
        {Event::kWorkingLocationOfficeDeskID, "d1"},
        {Event::kWorkingLocationOfficeLabel, "HQ"},
        {Event::kSourceTitle, "Mail"},
        {Event::kSourceURL, "https://mail.example/1"},
    };
    const EntitySchema& schema = Event::entitySchema();

    auto init = baseInit();
    // Stale values on purpose: the type, the working location type and the creator address must be
    // overwritten, while the location and the organizer address lie outside the hydrated fields
    // and must survive.
    init.eventType = "workingLocation";
    init.workingLocationType = "homeOffice";
    init.location = "Kept";
    Event event(init);
    event.setOrganizerEmail(QString("organizer@x.com"));
    event.setCreatorEmail(QString("old@x.com"));
    // Taken once, before either pass, so the second pass is also held against the original state.
    // The loops stop below kCalendar; that field and those after it are not compared.
    std::vector<Value> before;
    for (int field = 0; field < Event::kCalendar; ++field) before.push_back(event.value(field));

    // The full event goes first, so that the empty one has filled fields to clear. In the other
    // order, a hydration that merely skipped absent members would be harder to notice.
    for (const GoogleEvent& google : {full, GoogleEvent{}}) {
        // Only the full event has a type, so the presence of one tells the two passes apart.
        const bool isFull = google.eventType.has_value();
        event.hydrateGoogleEventTypeMetadata(google);
        std::set<int> written;
        for (const auto& h : hydrated) {
            // After the empty event even the flag must be absent rather than false, because there
            // is no type whose properties could be missing.
            EXPECT_EQ(event.value(h.field), isFull ? h.fromFullEvent : Value())
                << schema.fields[size_t(h.field)].name.toStdString() << (isFull ? " full" : " empty");
            written.insert(h.field);
        }
        for (int field = 0; field < Event::kCalendar; ++field) {
            // Hydrated fields were checked above; what remains must equal the snapshot.
            if (written.count(field)) continue;
            EXPECT_EQ(event.value(field), before[size_t(field)])
                << schema.fields[size_t(field)].name.toStdString();
        }
    }
}

// Whether the properties of the event's own status type came with the last
// hydration; absent for every other type.
TEST_F(EventTypesTest, StatusPropertiesFlagFollowsTheTypesOwnProperties) {
    struct Case {
        std::optional<QString> type;
        bool focusProperties, outOfOfficeProperties;
        std::optional<bool> expected;
        bool needsHydration;
    };
    // Properties of the other status type do not help: focusTime with only out-of-office
    // properties gives false and still needs hydration. "FocusTime" with a capital is not a status
    // type, so its flag is absent and nothing more is needed. The untyped event also has an absent
    // flag but needs hydration, because the type itself is missing.
    const Case cases[] = {
        {QString("focusTime"), true, false, true, false},
        {QString("focusTime"), false, true, false, true},
        {QString("outOfOffice"), false, true, true, false},
        {QString("outOfOffice"), true, false, false, true},
        {QString("birthday"), true, true, std::nullopt, false},
        {QString("FocusTime"), true, false, std::nullopt, false},
        {std::nullopt, true, true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        Event event(baseInit());
        GoogleEvent google;
        google.eventType = c.type;
        // An object with no members filled in is enough, since the flag records that the
        // properties came and not what they hold.
        if (c.focusProperties) google.focusTimeProperties = GoogleFocusTimeProperties{};
        if (c.outOfOfficeProperties) google.outOfOfficeProperties = GoogleOutOfOfficeProperties{};
        event.hydrateGoogleEventTypeMetadata(google);
        const std::string name = c.type.value_or("(none)").toStdString();
        EXPECT_EQ(event.googleStatusPropertiesHydrated(), c.expected) << name;
        EXPECT_EQ(event.requiresGoogleEventTypeMetadataHydration(), c.needsHydration) << name;
    }
}

TEST_F(EventTypesTest, HydrationTestNeedsTheTypeAndItsProperties) {
    struct Case {
        const char* name;
        std::optional<QString> type;
        std::optional<QString> workingLocationType;
        std::optional<QString> outOfOfficeDeclineMessage;
        bool expected;
    };
    // No hydration has run on these events, so the answer comes from the fields alone. The types
    // default, birthday and fromGmail need nothing beyond the type. Out of office is satisfied by
    // a decline message being present, and a working location needs a type that is more than white
    // space: spaces or a newline count as missing.
    const Case cases[] = {
        {"untyped", std::nullopt, std::nullopt, std::nullopt, true},
        {"default", QString("default"), std::nullopt, std::nullopt, false},
        {"birthday", QString("birthday"), std::nullopt, std::nullopt, false},
        {"fromGmail", QString("fromGmail"), std::nullopt, std::nullopt, false},
        {"focus without properties", QString("focusTime"), std::nullopt, std::nullopt, true},
        {"ooo with empty message", QString("outOfOffice"), std::nullopt, QString(""), false},
        {"ooo without properties", QString("outOfOffice"), std::nullopt, std::nullopt, true},
        {"place blank", QString("workingLocation"), QString("   "), std::nullopt, true},
        {"place newline", QString("workingLocation"), QString("\n"), std::nullopt, true},
        {"place home", QString("workingLocation"), QString("homeOffice"), std::nullopt, false},
    };
    for (const auto& c : cases) {
        auto init = baseInit();
        init.eventType = c.type;
        init.workingLocationType = c.workingLocationType;
        init.outOfOfficeDeclineMessage = c.outOfOfficeDeclineMessage;
        EXPECT_EQ(Event(init).requiresGoogleEventTypeMetadataHydration(), c.expected) << c.name;
    }
}

TEST_F(EventTypesTest, MeetingLinkIsTheFirstNonBlankTrimmedLinkAndOnlyDefaultEventsCut) {
    Event event(baseInit());
    event.setConferenceLink(QString("  "));
    event.setZoomJoinURL(QString("https://zoom.us/j/1\n"));
    event.setTeamsJoinURL(QString("https://teams.example/x"));
    // The blank conference link is passed over and the Zoom link wins over Teams, returned without
    // its trailing newline.
    EXPECT_EQ(event.effectiveConferenceLink(), "https://zoom.us/j/1");
    event.setZoomJoinURL(std::nullopt);
    event.setTeamsJoinURL(QString("\t"));
    // The two links still set hold only white space, and the result is absent rather than a blank
    // string.
    EXPECT_FALSE(event.effectiveConferenceLink().has_value());

    // A missing type is not treated as default, and the comparison is exact, so "Default" cannot
    // be cut either.
    EXPECT_FALSE(event.canCut());
    event.setEventType(QString("Default"));
    EXPECT_FALSE(event.canCut());
    event.setEventType(QString("default"));
    EXPECT_TRUE(event.canCut());
    event.setIsAllDay(true);
    // An all-day event shows its stored dates unchanged.
    EXPECT_EQ(event.displayStartDate(), event.startDate());
    EXPECT_EQ(event.displayEndDate(), event.endDate());
}

}  // namespace
}  // namespace orvu
