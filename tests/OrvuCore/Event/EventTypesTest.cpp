#include "OrvuCore/EventHelpers/WorkingLocationCandidate.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

using event_test::baseInit;

static_assert(WorkingLocationCandidateLike<Event>);

class EventTypesTest : public event_test::EventRulesTest {};

TEST_F(EventTypesTest, TypeTestsCompareExactlyAndBirthdayFallsBackOnlyWithoutType) {
    struct Case {
        std::optional<QString> type;
        QString title;
        QString calendarID;
        bool birthday, focus, gmail;
    };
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
        EXPECT_FALSE(event.isOutOfOffice());
        EXPECT_FALSE(event.isWorkingLocation());
    }
}

TEST_F(EventTypesTest, HydrationCopiesEveryFieldAndClearsWhatGoogleLacks) {
    auto init = baseInit();
    init.eventType = "workingLocation";
    init.workingLocationType = "homeOffice";
    init.sourceTitle = "Mail";
    init.googleStatusPropertiesHydrated = true;
    Event event(init);
    event.setCreatorEmail(QString("old@x.com"));

    GoogleEvent google;
    google.eventType = "focusTime";
    google.creator = GoogleEventPerson{};
    google.creator->email = "c@x.com";
    google.creator->displayName = "";
    EXPECT_FALSE(event.requiresGoogleEventTypeMetadataHydration());
    event.hydrateGoogleEventTypeMetadata(google);
    EXPECT_EQ(event.eventType(), "focusTime");
    EXPECT_EQ(event.creatorEmail(), "c@x.com");
    EXPECT_EQ(event.creatorDisplayName(), "");
    EXPECT_FALSE(event.workingLocationType().has_value());
    EXPECT_FALSE(event.sourceTitle().has_value());
    EXPECT_EQ(event.googleStatusPropertiesHydrated(), false);
    EXPECT_TRUE(event.requiresGoogleEventTypeMetadataHydration());

    google.focusTimeProperties = GoogleFocusTimeProperties{};
    event.hydrateGoogleEventTypeMetadata(google);
    EXPECT_EQ(event.googleStatusPropertiesHydrated(), true);
    EXPECT_FALSE(event.requiresGoogleEventTypeMetadataHydration());

    GoogleEvent birthday;
    birthday.eventType = "birthday";
    birthday.workingLocationProperties = GoogleWorkingLocationProperties{
        QString("officeLocation"), std::nullopt,
        GoogleWorkingLocationOfficeLocation{QString("b1"), QString("f1"), QString("s1"), QString("d1"),
                                            QString("HQ")}};
    event.hydrateGoogleEventTypeMetadata(birthday);
    EXPECT_FALSE(event.googleStatusPropertiesHydrated().has_value());
    EXPECT_EQ(event.workingLocationOfficeDeskID(), "d1");
    EXPECT_EQ(event.workingLocationOfficeLabel(), "HQ");
    EXPECT_FALSE(event.workingLocationCustomLabel().has_value());
    EXPECT_FALSE(event.creatorEmail().has_value());
    EXPECT_FALSE(event.requiresGoogleEventTypeMetadataHydration());

    // Google sent no type: the record is untyped again and must be hydrated before a change.
    event.hydrateGoogleEventTypeMetadata(GoogleEvent{});
    EXPECT_FALSE(event.eventType().has_value());
    EXPECT_FALSE(event.workingLocationOfficeDeskID().has_value());
    EXPECT_TRUE(event.requiresGoogleEventTypeMetadataHydration());
}

TEST_F(EventTypesTest, HydrationTestNeedsTheTypeAndItsProperties) {
    struct Case {
        const char* name;
        std::optional<QString> type;
        std::optional<QString> workingLocationType;
        std::optional<QString> outOfOfficeDeclineMessage;
        bool expected;
    };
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
    EXPECT_EQ(event.effectiveConferenceLink(), "https://zoom.us/j/1");
    event.setZoomJoinURL(std::nullopt);
    event.setTeamsJoinURL(QString("\t"));
    EXPECT_FALSE(event.effectiveConferenceLink().has_value());

    EXPECT_FALSE(event.canCut());
    event.setEventType(QString("Default"));
    EXPECT_FALSE(event.canCut());
    event.setEventType(QString("default"));
    EXPECT_TRUE(event.canCut());
    event.setIsAllDay(true);
    EXPECT_EQ(event.displayStartDate(), event.startDate());
    EXPECT_EQ(event.displayEndDate(), event.endDate());
}

}  // namespace
}  // namespace orvu
