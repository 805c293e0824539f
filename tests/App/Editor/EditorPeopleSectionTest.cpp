// The people and guest-permissions sections over the model, offscreen.

#include <QCoro/QCoroTask>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "EditorModelFixture.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"
#include "orvu_Calendar/Editor/EditorPeopleSection.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu::test {
namespace {

// Contacts whose access request waits one second on the clock, then grants.
class AskingContacts : public ScriptedContacts {
public:
    using ScriptedContacts::ScriptedContacts;
    // The inherited constructors leave this null. It has to be set before requestAccess runs,
    // because the coroutine dereferences it at once; the fixture does that in SetUp.
    std::shared_ptr<ManualClock> clock;
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    AuthorizationStatus authorizationStatus() const override { return status; }
    // Stays suspended until a test moves the manual clock a full second, and the status changes
    // after that wait. This gap lets a test destroy the section while the request is still open.
    QCoro::Task<void> requestAccess() override {
        co_await clock->sleep(std::chrono::seconds(1));
        status = AuthorizationStatus::authorized;
    }
};

class EditorPeopleSectionTest : public EditorSectionTest<EditorPeopleSection> {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        contacts->clock = clock;
        rooms = std::make_shared<DirectoryRoomCache>(m_defaults, clock, nullptr);
        // The key ends in the account, and "hq" is the building id that the room below carries.
        // Joining the two gives the address expected as the room's subtitle.
        m_defaults->set(text("directory.buildings.a@x"), QByteArray(R"({"hq":"1 Main St, Oslo"})"));
        m_defaults->set(text("directory.rooms.lastFetch.a@x"), clock->now().unixSeconds());
        mainContext->insert(std::make_shared<DirectoryRoom>(
            text("fjord@resource.calendar.google.com"), text("a@x"), text("Fjord"), text("hq"), std::nullopt,
            8, std::nullopt, std::nullopt, clock->now()));
        mainContext->save();
        // Answers are keyed by the query text. "fj" finds a contact as well as the room Fjord,
        // which gives two groups of suggestions, while "kim" finds a contact alone. The tests on
        // headers depend on this difference.
        contacts->answers[text("fj")] = {0, {{text("1"), text("Fjodor"), text("fjodor@x"), std::nullopt}}};
        contacts->answers[text("kim")] = {0, {{text("2"), text("Kim"), text("kim@x"), text("Acme")}}};

        auto environment = EditorModelTest::environment();
        // The model and the section get the same contacts object and room cache, so both see the
        // same scripted answers and the same access status.
        environment.contacts = contacts;
        environment.rooms = rooms;
        model = std::make_unique<EventEditorModel>(nullptr, warsaw("2026-03-02T10:00:00"), std::nullopt,
                                                   false, EventEditorEventType::event, text("Sync"),
                                                   calendarList(), shared, environment);
        // The model is loaded before the section is built over it, so the rows start from loaded
        // values.
        model->load();
        section = std::make_unique<EditorPeopleSection>(*model, sectionEnvironment());
        section->resize(420, 300);
        section->show();
    }

    EditorPeopleSection::Environment sectionEnvironment() {
        EditorPeopleSection::Environment environment;
        environment.clock = clock;
        environment.context = mainContext.get();
        // Reads the fixture's field on each call instead of copying it, so a test can change the
        // account after the section has been built.
        environment.organizerAccount = [this] { return account; };
        environment.contacts = contacts;
        environment.rooms = rooms;
        return environment;
    }

    QList<QPushButton*> buttons(const char* name) const {
        return section->findChildren<QPushButton*>(QString::fromLatin1(name));
    }
    // Sends real key events to the field, so the text takes the same path as a user's typing,
    // debounce included.
    void type(const char* keys) {
        QTest::keyClicks(child<QLineEdit>("guest-field"), QString::fromLatin1(keys));
    }
    // Time stands still until this is called, so a debounce can be checked to the millisecond
    // without waiting.
    void advanceMs(int ms) { clock->advance(std::chrono::milliseconds(ms)); }
    // Leaving out the second argument makes the optional flag absent, which the tests treat as
    // different from an explicit false.
    static EventAttendee guest(const char* email, std::optional<bool> optional = std::nullopt) {
        return EventAttendee(text(email), std::nullopt, std::nullopt, std::nullopt, std::nullopt, optional,
                             std::nullopt, std::nullopt);
    }

    QString account = text("a@x");
    std::shared_ptr<AskingContacts> contacts = std::make_shared<AskingContacts>(clock);
    std::shared_ptr<DirectoryRoomCache> rooms;
};

// The debounce is 150 ms: nothing is found at 149, and one more millisecond brings both the room
// and the contact.
TEST_F(EditorPeopleSectionTest, TwoCharactersSearchAfterTheDebounceAndOneClears) {
    type("fj");
    EXPECT_TRUE(model->roomSuggestions().isEmpty()) << "searched before the debounce";
    advanceMs(149);
    EXPECT_TRUE(model->contactSuggestions().isEmpty());
    advanceMs(1);
    ASSERT_EQ(model->roomSuggestions().size(), 1);
    ASSERT_EQ(model->contactSuggestions().size(), 1);
    EXPECT_EQ(buttons("room-suggestion").size(), 1);
    EXPECT_EQ(buttons("contact-suggestion").size(), 1);
    EXPECT_EQ(child<QLabel>("room-subtitle")->text(), text("1 Main St, Oslo"));
    EXPECT_EQ(child<QLabel>("room-suggestions-header")->text(), text("Rooms"));
    EXPECT_EQ(child<QLabel>("people-suggestions-header")->text(), text("People"));

    // Leaves "f", which is below the two-character minimum. The clock isn't advanced here, so the
    // clearing can't be waiting for the debounce.
    QTest::keyClick(child<QLineEdit>("guest-field"), Qt::Key_Backspace);
    EXPECT_EQ(model->attendeeEmail(), text("f"));
    EXPECT_TRUE(model->roomSuggestions().isEmpty()) << "one character must clear at once";
    EXPECT_TRUE(model->contactSuggestions().isEmpty());
    EXPECT_TRUE(child("guest-suggestions")->isHidden());
}

// "fj" is typed at 0 ms and "o" at 100 ms. At 200 ms the first timer would be overdue, yet nothing
// has been found; at 250 ms, 150 ms after the last key, the answer for "fjo" arrives. Each key
// must therefore restart the wait.
TEST_F(EditorPeopleSectionTest, TypingWithinTheDebounceSearchesOnlyTheLastText) {
    contacts->answers[text("fjo")] = {0, {{text("3"), text("Fjodor O"), text("fo@x"), std::nullopt}}};
    type("fj");
    advanceMs(100);
    type("o");
    advanceMs(100);
    EXPECT_TRUE(model->contactSuggestions().isEmpty()) << "the first text's timer must not search";
    advanceMs(50);
    ASSERT_EQ(model->contactSuggestions().size(), 1);
    EXPECT_EQ(model->contactSuggestions()[0].email, text("fo@x"));
}

// Headers separate rooms from people, so a list with people alone has none. The header widgets are
// absent in that case, not just hidden, which is why the lookup must return null.
TEST_F(EditorPeopleSectionTest, ContactsOnlyHaveNoHeaderAndAddOnClick) {
    type("kim");
    advanceMs(150);
    ASSERT_EQ(buttons("contact-suggestion").size(), 1);
    EXPECT_EQ(child("room-suggestions-header"), nullptr);
    EXPECT_EQ(child("people-suggestions-header"), nullptr);
    // A click adds the guest under the contact's address, shows the contact's name in the new row
    // and takes the suggestions away.
    buttons("contact-suggestion")[0]->click();
    ASSERT_EQ(model->attendees().size(), 1);
    EXPECT_EQ(model->attendees()[0].email(), text("kim@x"));
    EXPECT_EQ(child<QLabel>("guest-name")->text(), text("Kim"));
    EXPECT_EQ(child<QLabel>("guest-email")->text(), text("kim@x"));
    EXPECT_TRUE(buttons("contact-suggestion").isEmpty());
}

// "bob" is refused and stays in the field, so the user can finish it. Adding "@x" makes it
// "bob@x", which is accepted and empties the field.
TEST_F(EditorPeopleSectionTest, ReturnAddsOnlyAnAddress) {
    type("bob");
    QTest::keyClick(child<QLineEdit>("guest-field"), Qt::Key_Return);
    EXPECT_TRUE(model->attendees().isEmpty());
    EXPECT_EQ(child<QLineEdit>("guest-field")->text(), text("bob"));
    type("@x");
    QTest::keyClick(child<QLineEdit>("guest-field"), Qt::Key_Return);
    ASSERT_EQ(model->attendees().size(), 1);
    EXPECT_EQ(child<QLineEdit>("guest-field")->text(), QString());
    EXPECT_EQ(section->findChildren<QWidget*>(text("guest-row")).size(), 1);
}

TEST_F(EditorPeopleSectionTest, OptionalToggleCyclesThroughAbsent) {
    model->setAttendees({guest("a@y")});
    // Looks the button up again on each use, because a change to the guests may rebuild the rows
    // and leave an old pointer dangling. value(0) gives null on an empty list, where an index
    // would be out of range.
    auto optional = [&] { return buttons("guest-optional").value(0); };
    ASSERT_TRUE(optional());
    EXPECT_EQ(optional()->toolTip(), text("Mark as optional"));
    optional()->click();
    EXPECT_EQ(model->attendees()[0].optional, std::optional<bool>(true));
    EXPECT_EQ(optional()->toolTip(), text("Optional attendee"));
    optional()->click();
    EXPECT_EQ(model->attendees()[0].optional, std::nullopt) << "a second click makes it absent, not false";

    // A stored false counts as not optional, so one click makes it true, just as it does for an
    // absent flag.
    model->setAttendees({guest("a@y", false)});
    optional()->click();
    EXPECT_EQ(model->attendees()[0].optional, std::optional<bool>(true));
    section->toggleAttendeeOptional(5);  // outside the list: ignored
    EXPECT_EQ(model->attendees().size(), 1);
}

TEST_F(EditorPeopleSectionTest, RemovingAGuestDropsItsContactSource) {
    // The guest is "Kim@X" but the source is filed under "kim@x", so the removal has to match
    // addresses without regard to case. The entry for b@y must survive, which shows that the map
    // isn't simply cleared.
    model->setAttendees({guest("Kim@X"), guest("b@y")});
    model->setContactSources({{text("kim@x"), {ContactsService::ContactSource::google}},
                              {text("b@y"), {ContactsService::ContactSource::local}}});
    buttons("guest-remove")[0]->click();
    ASSERT_EQ(model->attendees().size(), 1);
    EXPECT_EQ(model->attendees()[0].email(), text("b@y"));
    EXPECT_EQ(model->contactSources().keys(), QStringList{text("b@y")});
}

TEST_F(EditorPeopleSectionTest, FindATimeNeedsATimedEventGuestsAndAnAccount) {
    struct Case {
        const char* name;
        bool allDay;
        bool guests;
        const char* account;
        bool shown;
    };
    // The first case meets all three conditions and each of the others breaks exactly one, so a
    // failure points at the condition that is no longer checked.
    for (const Case& c :
         {Case{"timed with guests", false, true, "a@x", true}, Case{"all-day", true, true, "a@x", false},
          Case{"no guests", false, false, "a@x", false}, Case{"no account", false, true, "", false}}) {
        // The account is a plain field that announces no change. It is set before the model's
        // setters, so that a refresh they cause already reads the new value.
        account = text(c.account);
        model->setAttendees(c.guests ? QList<EventAttendee>{guest("b@y")} : QList<EventAttendee>{});
        model->setIsAllDay(c.allDay);
        EXPECT_EQ(!child("find-a-time")->isHidden(), c.shown) << c.name;
        // The button and the method must agree, so that the button isn't offered when the section
        // says no time can be found.
        EXPECT_EQ(section->canFindTime(), c.shown) << c.name;
    }
}

TEST_F(EditorPeopleSectionTest, FindATimeOpensTheAvailabilityPopoverAndAPickSetsTheTimes) {
    model->setAttendees({guest("b@y")});
    child<QPushButton>("find-a-time")->click();
    ASSERT_TRUE(section->availabilityHost());
    // Checks the class by its name, which spares this test the popover's own header.
    EXPECT_TRUE(section->availabilityHost()->content()->inherits("orvu::AvailabilityPopover"));
    // Hands over a slot directly instead of clicking in the popover. 14:00 to 15:30 is 90 minutes,
    // hence the 5400 seconds below. The previous timed start and duration must follow the pick
    // too, or they would still describe the old time.
    section->applyPickedSlot(warsaw("2026-03-03T14:00:00"), warsaw("2026-03-03T15:30:00"));
    EXPECT_EQ(model->startDate(), warsaw("2026-03-03T14:00:00"));
    EXPECT_EQ(model->endDate(), warsaw("2026-03-03T15:30:00"));
    EXPECT_EQ(model->previousTimedStartDate(), std::optional<Date>(warsaw("2026-03-03T14:00:00")));
    EXPECT_EQ(model->previousTimedDuration(), 5400);
    section->availabilityHost()->closeAs(PopoverCloseReason::program);
}

TEST_F(EditorPeopleSectionTest, ContactsPromptFollowsFocusAndAccess) {
    // The prompt and its button are looked up once and used to the end of the test, so the section
    // has to show, hide and relabel the same widgets rather than rebuild them.
    auto* prompt = child("contacts-prompt");
    auto* field = child<QLineEdit>("guest-field");
    EXPECT_TRUE(prompt->isHidden()) << "only while the field has focus";
    // The focus event is sent by hand because an offscreen window can't be relied on to receive
    // real focus.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(field, &in);
    EXPECT_FALSE(prompt->isHidden());
    auto* button = prompt->findChild<QPushButton*>(text("editor-permission-button"));
    EXPECT_EQ(button->text(), text("Continue"));
    section->setContactsPermissionState(EventEditorPermissionState::denied);
    EXPECT_EQ(button->text(), text("Review Settings"));
    // Goes back from denied, so that the button offers to ask again instead of pointing to the
    // settings.
    section->setContactsPermissionState(EventEditorPermissionState::notDetermined);

    // Continue asks, keeps the answer and searches again.
    model->setAttendeeEmail(text("kim"));
    // Lets the wait for "kim" run out before the list is emptied. The one suggestion found at the
    // end can then come from nothing but the search that follows the grant.
    advanceMs(150);
    model->setContactSuggestions({});
    button->click();
    // Completes the one-second wait in AskingContacts::requestAccess; until then the access state
    // can't turn to granted.
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(section->contactsPermissionState(), EventEditorPermissionState::granted);
    EXPECT_TRUE(prompt->isHidden()) << "never shown while access is granted";
    EXPECT_EQ(model->contactSuggestions().size(), 1);

    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(field, &out);
    // Restricted is not granted, so here it is the lost focus that keeps the prompt hidden.
    section->setContactsPermissionState(EventEditorPermissionState::restricted);
    EXPECT_TRUE(prompt->isHidden());
}

// Two waits are open when the section goes: the access request at one second and the debounce at
// 150 ms. Advancing two seconds passes both. The model outlives the section, so a late write would
// show up in its suggestions.
TEST_F(EditorPeopleSectionTest, RequestsOutlivingTheSectionWriteNothing) {
    model->setAttendeeEmail(text("kim"));
    section->requestContactsAccess();
    type("x");  // a pending debounce as well
    section.reset();
    // Emptied after the section is gone, so that whatever appears later must come from a leftover
    // task.
    model->setContactSuggestions({});
    clock->advance(std::chrono::seconds(2));
    EXPECT_TRUE(model->contactSuggestions().isEmpty());
}

// A picture of a meeting with guests and suggestions, for a person to look
// at: written only when ORVU_EDITOR_SHOTS names a directory.
TEST_F(EditorPeopleSectionTest, Screenshot) {
    const QString directory = qEnvironmentVariable("ORVU_EDITOR_SHOTS");
    if (directory.isEmpty()) GTEST_SKIP() << "ORVU_EDITOR_SHOTS not set";
    // One guest has a name and an answer, the other just an address and the optional mark, so the
    // picture shows both kinds of row.
    model->setAttendees({EventAttendee(text("kim@x"), std::nullopt, text("Kim Lee"), text("accepted"),
                                       std::nullopt, std::nullopt, std::nullopt, std::nullopt),
                         guest("bob@y", true)});
    model->setShowPermissions(true);
    type("fj");
    advanceMs(150);
    EditorGuestPermissionsSection permissions(*model, AppTheme::fallback());
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    // The page becomes the parent while the unique_ptr still owns the section. This double
    // ownership has to end before the page is destroyed.
    section->setParent(&page);
    column->addWidget(section.get());
    column->addWidget(&permissions);
    page.resize(460, page.sizeHint().height());
    page.show();
    QCoreApplication::processEvents();
    // The height is asked for again once the pending events have run, since showing the page can
    // change what its rows need.
    page.resize(page.width(), page.sizeHint().height());
    QCoreApplication::processEvents();
    // Saving doesn't create folders, so the named directory has to exist already.
    EXPECT_TRUE(page.grab().save(directory + text("/people.png")));
    // A QWidget deletes its children. The page is destroyed before permissions, which was declared
    // earlier, so without these two lines it would delete an object on the stack and one the
    // unique_ptr still owns.
    section->setParent(nullptr);
    permissions.setParent(nullptr);
}

class EditorGuestPermissionsSectionTest : public EditorModelTest {};

TEST_F(EditorGuestPermissionsSectionTest, CollapsedRowOpensSwitchesWithTheirDefaults) {
    // Declared before the section, so it is destroyed after it and the section doesn't outlive the
    // model it works on.
    auto model = newModel(warsaw("2026-03-02T10:00:00"));
    model->load();
    EditorGuestPermissionsSection section(*model, AppTheme::fallback());
    section.show();
    auto* collapsed = section.findChild<QWidget*>(text("guest-permissions-collapsed"));
    // A new event leaves all three permissions at their defaults: inviting and seeing guests are
    // on, modifying is off. The collapsed row names the two that are on, and the switches must
    // open in the same state.
    EXPECT_FALSE(collapsed->isHidden());
    EXPECT_EQ(section.findChild<QLabel*>(text("editor-disclosure-detail"))->text(),
              QString::fromUtf8("Invite others · See guest list"));
    collapsed->findChild<QPushButton*>()->click();
    EXPECT_TRUE(model->showPermissions());
    EXPECT_TRUE(collapsed->isHidden());

    auto* modify = section.findChild<QCheckBox*>(text("guests-can-modify"));
    auto* invite = section.findChild<QCheckBox*>(text("guests-can-invite"));
    auto* see = section.findChild<QCheckBox*>(text("guests-can-see-guests"));
    EXPECT_FALSE(modify->isChecked());
    EXPECT_TRUE(invite->isChecked());
    EXPECT_TRUE(see->isChecked());
    // Created after the row was opened, so that change isn't counted. The two clicks must give
    // exactly two signals; a switch that wrote back while being refreshed would add more.
    QSignalSpy spy(model.get(), &EventEditorModel::changed);
    invite->click();
    // Switching off a default that is on must store an explicit false, because an absent value
    // would read as on again.
    EXPECT_EQ(model->guestsCanInviteOthers(), std::optional<bool>(false));
    modify->click();
    EXPECT_EQ(model->guestsCanModify(), std::optional<bool>(true));
    EXPECT_EQ(spy.count(), 2);
    // The opposite direction: a value set on the model has to reach the switch without a click.
    model->setGuestsCanSeeOtherGuests(false);
    EXPECT_FALSE(see->isChecked());
}

}  // namespace
}  // namespace orvu::test
