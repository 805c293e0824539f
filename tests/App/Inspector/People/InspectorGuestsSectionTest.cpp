// The inspector's Guests section over a real controller and store,
// offscreen: suggestions and their keys, typed guests, removal, the picked
// time, "Propose New Time…", "Guests can" and the Contacts hint.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "PeopleSectionsFixture.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestRow.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorSuggestionRow.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu::test {
namespace {

// Works the Guests section through its real widgets: keys typed in the guest field, clicks on
// rows, buttons and checkboxes, and calls for a picked time. Each test stores an event, finishes
// its attendees and organizer, saves the context and then calls inspect(). A change goes from the
// widget to the controller's model and on to the stored event, and a write to Google marks the
// save. Most tests therefore compare the number of writes with what was changed. The account's own
// address is a@x, which decides who counts as the organizer or an invitee.
class InspectorGuestsSectionTest : public PeopleSectionsTest {
protected:
    QLineEdit* field() const { return child<QLineEdit>("inspectorGuestField"); }
    // The event loop runs once after the keys, so that work queued by the typing is done before
    // the caller looks at the suggestions.
    void type(const char* keys) {
        QTest::keyClicks(field(), QString::fromLatin1(keys));
        QCoreApplication::processEvents();
    }
    QStringList shownIDs() const {
        QStringList ids;
        for (const auto& suggestion : guests->shownSuggestions()) ids.append(suggestion.id());
        return ids;
    }
    // Reads the guests from the inspector's model, that is, what is being edited.
    QStringList attendeeEmails() const {
        QStringList emails;
        for (const auto& attendee : controller->model().attendees()) emails.append(attendee.email());
        return emails;
    }
    // Reads the guests from the stored event. Comparing this with attendeeEmails() shows that an
    // edit was saved and did not stay in the model.
    QStringList storedAttendeeEmails(const std::shared_ptr<Event>& event) const {
        QStringList emails;
        for (const auto& attendee : event->attendees()) emails.append(attendee.email());
        return emails;
    }
    static EventAttendee person(const char* email, std::optional<bool> organizer = std::nullopt) {
        return EventAttendee(text(email), std::nullopt, std::nullopt, std::nullopt, organizer, std::nullopt,
                             std::nullopt, std::nullopt);
    }
};

TEST_F(InspectorGuestsSectionTest, ThreeRoomsThenThreeContactsAndTheKeysWalkThem) {
    inspect(storedEvent());
    focus(field());
    type("r");
    EXPECT_TRUE(guests->shownSuggestions().isEmpty()) << "one character searches nothing";
    type("o");
    // Three rooms and three contacts make six, the full list, with the rooms in front.
    EXPECT_EQ(shownIDs(), (QStringList{"room:room1@resource.calendar.google.com",
                                       "room:room2@resource.calendar.google.com",
                                       "room:room3@resource.calendar.google.com", "contact:robin1@x.com",
                                       "contact:robin2@x.com", "contact:robin3@x.com"}));
    // The rows on screen are counted too, since the list above comes from the section's data and
    // not from its widgets.
    EXPECT_EQ(
        window->findChildren<InspectorSuggestionRow*>(QStringLiteral("inspectorGuestSuggestion")).size(), 6);

    struct Step {
        Qt::Key key;
        std::optional<int> cursor;
    };
    // With no row chosen, Up enters at the last one, index 5. Down at the end stays on 5 and does
    // not wrap around. Up from index 0 leaves the list with no row chosen, and Down then enters at
    // 0. Each step starts from the cursor the previous one left, so their order matters.
    const Step steps[] = {
        {Qt::Key_Up, 5},  {Qt::Key_Up, 4}, {Qt::Key_Down, 5}, {Qt::Key_Down, 5}, {Qt::Key_Up, 4},
        {Qt::Key_Up, 3},  {Qt::Key_Up, 2}, {Qt::Key_Up, 1},   {Qt::Key_Up, 0},   {Qt::Key_Up, std::nullopt},
        {Qt::Key_Down, 0}};
    for (const Step& step : steps) {
        press(field(), step.key);
        EXPECT_EQ(guests->guestCursor(), step.cursor) << "after key " << step.key;
    }
    const auto rows =
        window->findChildren<InspectorSuggestionRow*>(QStringLiteral("inspectorGuestSuggestion"));
    // The walk ended on index 0, so the first row is the one highlighted.
    EXPECT_TRUE(rows.front()->isHighlighted());

    // Leaving the field hides the list; coming back shows it again.
    focus(child("inspectorLocationField"));
    EXPECT_TRUE(guests->shownSuggestions().isEmpty());
    focus(field());
    EXPECT_EQ(guests->shownSuggestions().size(), 6);
}

TEST_F(InspectorGuestsSectionTest, ReturnTakesTheHighlightedRoomAndSavesOnce) {
    const auto event = storedEvent();
    inspect(event);
    focus(field());
    type("room");
    // From no choice, the first Down goes to index 0 and the second to index 1, which is room2.
    press(field(), Qt::Key_Down);
    press(field(), Qt::Key_Down);
    press(field(), Qt::Key_Return);
    EXPECT_EQ(attendeeEmails(), QStringList{"room2@resource.calendar.google.com"});
    // The event was stored without a place, so taking the room fills that in as well.
    EXPECT_EQ(controller->model().location(), text("1 Main St, Oslo"))
        << "an event without a place takes the room's";
    EXPECT_TRUE(field()->text().isEmpty());
    // The new guest and the place go out together in a single write.
    EXPECT_EQ(googleWrites(), 1u);
    EXPECT_EQ(storedAttendeeEmails(event), QStringList{"room2@resource.calendar.google.com"});
}

TEST_F(InspectorGuestsSectionTest, TypedAddressesAreTrimmedAndLowerCased) {
    const auto event = storedEvent();
    inspect(event);
    focus(field());
    struct Case {
        const char* typed;
        QStringList attendees;
        const char* left;
    };
    const Case cases[] = {
        {"no-at-sign", {}, "no-at-sign"},
        {" Bob@X.com ", {"bob@x.com"}, ""},
        {"BOB@x.com", {"bob@x.com"}, "BOB@x.com"},  // already a guest: nothing added, text stays
    };
    for (const Case& c : cases) {
        // A refused entry leaves its text behind, so the field and the model's copy of the address
        // are both emptied before the next case types.
        field()->clear();
        controller->model().setAttendeeEmail(QString());
        type(c.typed);
        press(field(), Qt::Key_Return);
        EXPECT_EQ(attendeeEmails(), c.attendees) << c.typed;
        EXPECT_EQ(field()->text(), text(c.left)) << c.typed;
    }
    EXPECT_EQ(googleWrites(), 1u) << "only the guest that was added saved";
    EXPECT_EQ(storedAttendeeEmails(event), QStringList{"bob@x.com"});
}

TEST_F(InspectorGuestsSectionTest, EscapeClosesTheListFirstThenGoesOnToTheInspector) {
    inspect(storedEvent());
    int escapesReachingInspector = 0;
    // Qt passes a key press that a widget did not accept on to its parent. A filter on the window
    // therefore counts the Escapes that the guest field let through.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                ++*count;
            // Returning false lets the event go on, so counting does not change how the window
            // handles it.
            return false;
        }
    } counter(&escapesReachingInspector);
    window->installEventFilter(&counter);
    focus(field());
    type("rob");
    ASSERT_EQ(guests->shownSuggestions().size(), 5);
    // The first Escape is used up by closing the list and does not reach the window. With the list
    // closed, the second one passes through.
    press(field(), Qt::Key_Escape);
    EXPECT_TRUE(guests->shownSuggestions().isEmpty());
    EXPECT_EQ(field()->text(), text("rob")) << "the typed text stays";
    EXPECT_EQ(escapesReachingInspector, 0);
    press(field(), Qt::Key_Escape);
    EXPECT_EQ(escapesReachingInspector, 1);
    window->removeEventFilter(&counter);
    // The typed "rob" was not entered as a guest, so there is nothing to save.
    EXPECT_EQ(googleWrites(), 0u);
}

TEST_F(InspectorGuestsSectionTest, OrganizerFirstAndRemovalOnlyForOthers) {
    const auto event = storedEvent();
    event->setOrganizerEmail(text("a@x"));
    // The organizer is placed second on purpose, so that finding it in the first row proves the
    // sorting.
    event->setAttendees({person("kim@x.com"), person("a@x", true), person("lee@x.com")});
    mainContext->save();
    inspect(event);
    const auto rows = window->findChildren<InspectorGuestRow*>(QStringLiteral("inspectorGuestRow"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->guest().attendee.email(), text("a@x"));
    // The organizer here is the user, so the row shows the user's own name instead of the address.
    EXPECT_EQ(rows[0]->guest().name, controller->selfName());
    EXPECT_FALSE(rows[0]->canRemove());
    EXPECT_TRUE(rows[1]->canRemove());
    // The count includes the organizer.
    EXPECT_EQ(child<QLabel>("inspectorGuestCount")->text(), text("3"));
    // The remove button appears on hover, so the row is hovered before the click.
    rows[1]->setHovered(true);
    static_cast<QAbstractButton*>(rows[1]->findChild<QWidget*>(QStringLiteral("inspectorGuestRemove")))
        ->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(attendeeEmails(), (QStringList{"a@x", "lee@x.com"}));
    // The rows are looked up again, because the earlier list still holds the three old pointers.
    EXPECT_EQ(window->findChildren<InspectorGuestRow*>(QStringLiteral("inspectorGuestRow")).size(), 2);
    EXPECT_EQ(googleWrites(), 1u);
}

TEST_F(InspectorGuestsSectionTest, APickedTimeMovesTheEventAndSavesOnce) {
    const auto event = storedEvent();
    event->setAttendees({person("kim@x.com")});
    mainContext->save();
    inspect(event);
    ASSERT_TRUE(guests->canFindTime());
    EXPECT_TRUE(isShown("inspectorFindATime"));
    // Hands over the time directly, as if it had been picked, without opening the availability
    // popover. The slot runs from 14:00 to 14:30.
    guests->applyPickedSlot(warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T14:30:00"));
    EXPECT_EQ(controller->model().startDate(), warsaw("2026-03-02T14:00:00"));
    // The remembered previous start moves along with the start, so the model keeps no trace of the
    // old time there.
    EXPECT_EQ(controller->model().previousStartDate(), warsaw("2026-03-02T14:00:00"));
    // The time change of an event with guests asks once whether to tell them.
    if (controller->isAskingGuestNotification()) controller->chooseGuestNotification(false);
    EXPECT_EQ(googleWrites(), 1u);
    EXPECT_EQ(event->startDate(), warsaw("2026-03-02T14:00:00"));

    // The change is made in the model, and the button must follow without the event being opened
    // again.
    controller->model().setIsAllDay(true);
    EXPECT_FALSE(isShown("inspectorFindATime")) << "never for an all-day event";
}

TEST_F(InspectorGuestsSectionTest, FindATimeOpensTheGuestsAvailabilityAndAChipSavesOnce) {
    const auto event = storedEvent();
    event->setAttendees({person("kim@x.com")});
    mainContext->save();
    QStringList asked;
    // Stands in for the free/busy lookup and is set before inspect(). It records the account
    // followed by the calendars asked about, and returns an empty busy list for each calendar, so
    // that there are free times to suggest.
    extras.availabilityLoader =
        [&asked](QString account, QStringList calendars, Date, Date,
                 CancellationToken) -> QCoro::Task<std::vector<FreeBusyService::CalendarAvailability>> {
        asked = calendars;
        asked.prepend(account);
        std::vector<FreeBusyService::CalendarAvailability> everyoneFree;
        for (const QString& calendar : calendars) everyoneFree.push_back({calendar, {}, false});
        co_return everyoneFree;
    };
    inspect(event);
    child<QPushButton>("inspectorFindATime")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(guests->availabilityHost());
    EXPECT_TRUE(form->showsAvailability());
    auto* popover = guests->availabilityHost()->findChild<AvailabilityPopover*>();
    ASSERT_TRUE(popover);
    // The answer comes from a coroutine and may need more than one pass of the event loop. The
    // limit of three passes makes a popover without chips fail at the assertion below instead of
    // hanging the test.
    for (int pass = 0; pass < 3 && popover->suggestionChips().isEmpty(); ++pass)
        QCoreApplication::processEvents();
    // value(0) gives an empty string if the loader was not called, so that case fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(asked.value(0), text("a@x"));
    EXPECT_TRUE(asked.contains(text("kim@x.com")));
    ASSERT_FALSE(popover->suggestionChips().isEmpty());
    // The date is copied before the click, because choosing a chip closes the popover. The first
    // chip stands for the first suggestion.
    const Date picked = popover->suggestions().front().start;
    popover->suggestionChips().front()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->showsAvailability());
    EXPECT_EQ(controller->model().startDate(), picked);
    // Moving an event with guests can first ask whether to tell them; the save is counted after
    // that has been answered.
    if (controller->isAskingGuestNotification()) controller->chooseGuestNotification(false);
    EXPECT_EQ(googleWrites(), 1u);
}

TEST_F(InspectorGuestsSectionTest, ProposeNewTimeOnlyForAnInviteeAndOnlyThroughTheLinkOpener) {
    const auto invitation = storedEvent("inv1");
    // The user, a@x, is a guest here and someone else is the organizer, which is what makes the
    // button appear.
    invitation->setOrganizerEmail(text("boss@y.com"));
    invitation->setAttendees({person("boss@y.com", true), person("a@x")});
    mainContext->save();
    inspect(invitation);
    ASSERT_TRUE(isShown("inspectorProposeNewTime"));
    child<QPushButton>("inspectorProposeNewTime")->click();
    // The opener receives a single address. Its scheme, host and start of path are compared, and
    // the rest of the path is left open.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().scheme(), text("https"));
    EXPECT_EQ(opened.front().host(), text("calendar.google.com"));
    EXPECT_TRUE(opened.front().path().startsWith(text("/calendar/r/proposetime/")));
    closeInspector();

    const auto own = storedEvent("own1");
    // Now the user is the organizer, with the guest list otherwise much the same, so the role is
    // what hides the button.
    own->setOrganizerEmail(text("a@x"));
    own->setAttendees({person("a@x", true), person("kim@x.com")});
    mainContext->save();
    inspect(own);
    EXPECT_FALSE(isShown("inspectorProposeNewTime")) << "the organizer proposes nothing";
}

TEST_F(InspectorGuestsSectionTest, GuestsCanStartFromTheDefaultsAndSaveWhatIsClicked) {
    const auto event = storedEvent();
    inspect(event);
    // The section starts hidden and appears as soon as the first guest is added below.
    EXPECT_FALSE(isShown("inspectorGuestsCan")) << "no guests, no permissions";
    focus(field());
    type("kim@x.com");
    press(field(), Qt::Key_Return);
    EXPECT_EQ(googleWrites(), 1u);
    ASSERT_TRUE(isShown("inspectorGuestsCan"));
    // Nothing has been set on the event yet, so the boxes show the defaults: guests may not change
    // the event, but they may invite others and see the list.
    EXPECT_FALSE(child<QCheckBox>("inspectorGuestsCanModify")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("inspectorGuestsCanInviteOthers")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("inspectorGuestsCanSeeGuestList")->isChecked());
    child<QCheckBox>("inspectorGuestsCanModify")->click();
    EXPECT_EQ(controller->model().guestsCanModify(), std::optional<bool>(true));
    // The box for inviting others is shown as checked, yet its value in the model stays unset. A
    // click stores the one permission that was clicked and does not write the defaults of the
    // others.
    EXPECT_EQ(controller->model().guestsCanInviteOthers(), std::nullopt);
    EXPECT_EQ(googleWrites(), 2u) << "the guest, then the permission";
}

TEST_F(InspectorGuestsSectionTest, TheContactsHintAsksOnceThenAsksForTheExplanation) {
    // The state is set before inspect(), so the section opens with the question of access still
    // undecided.
    contacts->status = ContactsService::AuthorizationStatus::notDetermined;
    inspect(storedEvent());
    focus(child("inspectorLocationField"));
    // Another field has the focus here, so the hint stays away although access is undecided.
    EXPECT_FALSE(isShown("inspectorContactsHint")) << "only while the field has the focus";
    focus(field());
    type("rob");
    ASSERT_TRUE(isShown("inspectorContactsHint"));
    auto* button = child<QPushButton>("inspectorContactsHintButton");
    EXPECT_EQ(button->text(), text("Continue"));
    // The access request is answered while the event loop runs, so the results are read after one
    // pass.
    button->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(contacts->accessRequests, 1);
    EXPECT_FALSE(isShown("inspectorContactsHint"));
    // Five is the same number that "rob" finds when access was there from the start, so the search
    // has been run again for the text already in the field.
    EXPECT_EQ(guests->shownSuggestions().size(), 5)
        << "the people for the typed text appear without typing again";

    // A refusal is set on the form directly. The hint returns with the same button, which now
    // carries a different text.
    form->setContactsPermissionState(EventEditorPermissionState::denied);
    ASSERT_TRUE(isShown("inspectorContactsHint"));
    EXPECT_EQ(button->text(), text("Review Settings"));
    button->click();
    EXPECT_TRUE(form->showsContactsSettingsExplanation()) << "the form explains where access is turned on";
    EXPECT_TRUE(opened.isEmpty()) << "no outside settings page is opened";
    // The count is still 1: after a refusal the button leads to the explanation and does not ask
    // for access a second time.
    EXPECT_EQ(contacts->accessRequests, 1);
}

}  // namespace
}  // namespace orvu::test
