// The inspector's Location & Video section over a real controller and
// store, offscreen: the Video menu, link entry, Join and the location.

#include <QtNetwork/QNetworkAccessManager>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "OrvuFoundation/Net/HttpTransport.h"
#include "PeopleSectionsFixture.h"
#include "Support/Coro.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorSuggestionRow.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"

namespace orvu::test {
namespace {

using Option = EventEditorConferenceOption;

// Adds the link field and the Video menu to the shared fixture. Widgets are looked up by name on
// each call, so no pointer is kept from an inspector that has since been closed.
class InspectorLocationVideoSectionTest : public PeopleSectionsTest {
protected:
    QLineEdit* linkField() const { return child<QLineEdit>("inspectorLinkField"); }
    // Selecting everything first makes the typed text replace what an earlier attempt left in the
    // field. Return then submits it, which is what sets off the validation.
    void enterLink(const char* typed) {
        focus(linkField());
        linkField()->selectAll();
        QTest::keyClicks(linkField(), QString::fromLatin1(typed));
        press(linkField(), Qt::Key_Return);
    }
    // Reads the section's own list of entries, not the QMenu, so a test can check the titles apart
    // from the actions built from them.
    QStringList menuTitles() const {
        QStringList titles;
        for (const auto& entry : place->videoMenuEntries()) titles.append(entry.second);
        return titles;
    }
};

TEST_F(InspectorLocationVideoSectionTest, AZoomLinkInTheDescriptionSelectsZoomWithJoin) {
    // Only the description carries the link; no conference option or link is set on the event
    // itself.
    const auto event = storedEvent("e1", [](Event::Init& init) {
        init.eventDescription = text("Weekly sync\nJoin Zoom Meeting https://us02web.zoom.us/j/81234567890");
    });
    inspect(event);
    // The editor reads the link's provider as the event's option.
    EXPECT_EQ(place->currentVideoChoice(), InspectorVideoChoice::provider(Option::zoom));
    EXPECT_EQ(child<QToolButton>("inspectorVideoMenu")->text(), text("Zoom"));
    // Entries run None, Google Meet, Zoom, Microsoft Teams, Custom Link…, so index 2 is Zoom.
    auto actions = child<QToolButton>("inspectorVideoMenu")->menu()->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_TRUE(actions[2]->isChecked());
    ASSERT_TRUE(isShown("inspectorJoin"));

    // "None" while the stored description still holds the link: a sixth,
    // chosen entry names the link's provider.
    place->selectVideoChoice(InspectorVideoChoice::provider(Option::none));
    EXPECT_EQ(controller->model().conferenceOption(), Option::none);
    EXPECT_EQ(place->currentVideoChoice(), InspectorVideoChoice::other());
    EXPECT_EQ(menuTitles(),
              (QStringList{"None", "Google Meet", "Zoom", "Microsoft Teams", "Custom Link…", "Zoom"}));
    // The menu has gained an entry, so its actions are fetched again; the list taken above still
    // describes the five earlier ones.
    actions = child<QToolButton>("inspectorVideoMenu")->menu()->actions();
    ASSERT_EQ(actions.size(), 6);
    // Two entries now read "Zoom", so the button's text cannot tell them apart. The check mark on
    // the last one shows that the existing link is selected and not the provider at index 2.
    EXPECT_TRUE(actions.back()->isChecked());
    EXPECT_EQ(child<QToolButton>("inspectorVideoMenu")->text(), text("Zoom"));
    EXPECT_TRUE(isShown("inspectorJoin"));

    // Join leaves through the meeting opener when the application has one,
    // else through the link opener; never by itself.
    child<QPushButton>("inspectorJoin")->click();
    // Stops the test here if nothing was opened, because front() needs a list that is not empty.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl(text("https://us02web.zoom.us/j/81234567890")));
    // inspect() is what hands the extras to the sections, so the inspector is closed and opened
    // again for the new joinMeeting hook to take part.
    closeInspector();
    QList<std::pair<QUrl, QString>> joined;
    extras.joinMeeting = [&](const QUrl& url, const QString& account) { joined.append({url, account}); };
    inspect(event);
    child<QPushButton>("inspectorJoin")->click();
    ASSERT_EQ(joined.size(), 1);
    EXPECT_EQ(joined.front().second, text("a@x"));
    // Still the one link from the first click: the second Join went to the meeting opener alone.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(InspectorLocationVideoSectionTest, ABadLinkShowsEnterAValidLinkAndChangesNothing) {
    const auto event = storedEvent();
    inspect(event);
    // Choosing Custom Link only opens the entry field. The model keeps "none" until a link has
    // been accepted.
    place->selectVideoChoice(InspectorVideoChoice::provider(Option::custom));
    EXPECT_TRUE(place->isAddingLink());
    EXPECT_TRUE(linkField()->hasFocus());
    EXPECT_EQ(linkField()->placeholderText(), text("Paste meeting link"));
    EXPECT_EQ(controller->model().conferenceOption(), Option::none)
        << "nothing applied while the link is entered";
    EXPECT_FALSE(isShown("inspectorLinkError"));

    struct Case {
        const char* typed;
        bool accepted;
    };
    // The accepted link has to come last. The refused cases expect an empty manual link and no
    // writes, which would no longer hold once "example.com/x" had been saved.
    const Case cases[] = {
        {"not a link", false}, {"ftp://example.com/x", false}, {"word", false}, {"example.com/x", true}};
    for (const Case& c : cases) {
        enterLink(c.typed);
        // For the accepted case this also proves that the error left by "word" is taken away
        // again.
        EXPECT_EQ(isShown("inspectorLinkError"), !c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(child<QLabel>("inspectorLinkError")->text(), text("Enter a valid link"));
            EXPECT_EQ(controller->model().manualConferenceLink(), QString()) << c.typed;
            // googleWrites() settles pending work before counting, so zero means that no save was
            // waiting either.
            EXPECT_EQ(googleWrites(), 0u) << c.typed;
        }
    }
    EXPECT_EQ(controller->model().conferenceOption(), Option::custom);
    EXPECT_EQ(controller->model().manualConferenceLink(), text("https://example.com/x"));
    EXPECT_EQ(linkField()->text(), text("https://example.com/x"));
    EXPECT_FALSE(place->isAddingLink());
    EXPECT_EQ(googleWrites(), 1u);
}

TEST_F(InspectorLocationVideoSectionTest,
       ZoomWithoutAConnectedAccountAsksForALinkAndAConnectedOneAppliesAtOnce) {
    // The hook captures this flag by reference, so flipping it later changes the answer without
    // opening the inspector again.
    bool connected = false;
    extras.hasMeetingSession = [&](Option option, const QString& account) {
        return connected && option == Option::zoom && account == text("a@x");
    };
    inspect(storedEvent());
    place->selectVideoChoice(InspectorVideoChoice::provider(Option::zoom));
    EXPECT_TRUE(place->isAddingLink());
    EXPECT_EQ(linkField()->placeholderText(), text("Paste Zoom meeting link"));
    // The button already names the provider being entered while the model still says "none"; the
    // two differ until the link is accepted.
    EXPECT_EQ(child<QToolButton>("inspectorVideoMenu")->text(), text("Zoom"));
    EXPECT_EQ(controller->model().conferenceOption(), Option::none);
    // Google Meet ends link entry and applies at once.
    place->selectVideoChoice(InspectorVideoChoice::provider(Option::googleMeet));
    EXPECT_FALSE(place->isAddingLink());
    EXPECT_EQ(controller->model().conferenceOption(), Option::googleMeet);
    EXPECT_FALSE(isShown("inspectorLinkField"));
    // One write in all: the abandoned Zoom entry saved nothing, and Google Meet was saved without
    // a link being typed.
    EXPECT_EQ(googleWrites(), 1u);
    // The same choice as before now skips link entry, because the hook reports a session for Zoom
    // on a@x.
    connected = true;
    place->selectVideoChoice(InspectorVideoChoice::provider(Option::zoom));
    EXPECT_FALSE(place->isAddingLink());
    EXPECT_EQ(controller->model().conferenceOption(), Option::zoom);
    EXPECT_EQ(googleWrites(), 2u);
}

TEST_F(InspectorLocationVideoSectionTest, TheLocationSavesOnReturnAndWhenTheFieldIsLeftChanged) {
    const auto event = storedEvent();
    inspect(event);
    auto* field = child<QLineEdit>("inspectorLocationField");
    focus(field);
    QTest::keyClicks(field, text("Krakow"));
    EXPECT_EQ(googleWrites(), 0u) << "typing alone saves nothing";
    press(field, Qt::Key_Return);
    EXPECT_EQ(googleWrites(), 1u);
    EXPECT_EQ(event->location(), text("Krakow"));
    // The cursor is still at the end after Return, so this text is appended to "Krakow".
    QTest::keyClicks(field, text(" Glowny"));
    // Moving the focus to another field is the second way to save; no Return is pressed here.
    focus(child("inspectorGuestField"));
    EXPECT_EQ(googleWrites(), 2u);
    EXPECT_EQ(event->location(), text("Krakow Glowny"));
    focus(field);
    focus(child("inspectorGuestField"));
    EXPECT_EQ(googleWrites(), 2u) << "leaving an unchanged place saves nothing";
}

TEST_F(InspectorLocationVideoSectionTest, PlaceSuggestionsAreWalkedByTheKeysAndTheChosenOneSaves) {
    FakeGeocoder geocoder;
    // All three names start with "Har". The third has an empty subtitle, to check how its row and
    // saved text are put together.
    geocoder.addPlaces("Har", {{"Harbour Cafe", "1 Quay St", 50.1, 1.1},
                               {"Harbour Bar", "2 Quay St", 50.1, 1.1},
                               {"Harrow Inn", "", 50.2, 1.2}});
    // One more letter narrows the answer to a single place, used at the end for the click.
    geocoder.answerRaw("Harr",
                       R"([{"lat":"50.2","lon":"1.2","name":"Harrow Inn","display_name":"Harrow Inn"}])");
    QNetworkAccessManager manager;
    extras.placeSearch =
        std::make_shared<NominatimPlaceSearch>(geocoder.baseURL(), makeNetworkTransport(&manager));
    const auto event = storedEvent();
    inspect(event);
    auto* field = child<QLineEdit>("inspectorLocationField");
    // Gives the visible rows in one list of strings, with "*" after the highlighted one, so a
    // single comparison covers text, order and highlight.
    const auto rows = [this] {
        QStringList shown;
        for (auto* row : window->findChildren<InspectorSuggestionRow*>(text("inspectorLocationSuggestion")))
            if (row->isVisibleTo(window.get()))
                shown << row->accessibleName() + (row->isHighlighted() ? "*" : "");
        return shown;
    };
    focus(field);
    QTest::keyClicks(field, text("Har"));
    // The answer comes over HTTP through the event loop, so the test spins until the rows are
    // there.
    ASSERT_TRUE(spinUntil([&] { return rows().size() == 3; }));
    EXPECT_EQ(rows(), (QStringList{text("Harbour Cafe, 1 Quay St"), text("Harbour Bar, 2 Quay St"),
                                   text("Harrow Inn")}));
    press(field, Qt::Key_Up);
    EXPECT_EQ(rows().last(), text("Harrow Inn*")) << "Up with no highlight takes the last row";
    press(field, Qt::Key_Down);
    EXPECT_EQ(rows().last(), text("Harrow Inn*")) << "Down on the last row stays";
    // From the third row, three Ups go to the second, to the first, and then to no highlight.
    press(field, Qt::Key_Up);
    press(field, Qt::Key_Up);
    press(field, Qt::Key_Up);
    EXPECT_FALSE(rows().join(QString()).contains(QLatin1Char('*')))
        << "Up from the first removes the highlight";
    press(field, Qt::Key_Down);
    EXPECT_EQ(rows().first(), text("Harbour Cafe, 1 Quay St*"));
    EXPECT_EQ(googleWrites(), 0u);
    // With a row highlighted, Return takes that place and saves it in one write, instead of the
    // typed "Har".
    press(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), text("Harbour Cafe, 1 Quay St"));
    EXPECT_TRUE(rows().isEmpty()) << "the chosen place closes the list";
    EXPECT_EQ(googleWrites(), 1u);
    EXPECT_EQ(event->location(), text("Harbour Cafe, 1 Quay St"));

    // Typed again, Escape hides the list and keeps the text unsaved.
    field->selectAll();
    QTest::keyClicks(field, text("Har"));
    ASSERT_TRUE(spinUntil([&] { return rows().size() == 3; }));
    press(field, Qt::Key_Escape);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(field->text(), text("Har"));
    EXPECT_EQ(googleWrites(), 1u);
    // The settled text lists nothing; another one does, and a click takes a row.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text("r"));
    EXPECT_TRUE(rows().isEmpty());
    QTest::keyClicks(field, text("r"));
    // Comparing the whole list waits until the narrower answer is the only one shown.
    ASSERT_TRUE(spinUntil([&] { return rows() == QStringList{text("Harrow Inn")}; }));
    QTest::mouseClick(window->findChild<InspectorSuggestionRow*>(text("inspectorLocationSuggestion")),
                      Qt::LeftButton);
    EXPECT_EQ(googleWrites(), 2u);
    EXPECT_EQ(event->location(), text("Harrow Inn")) << "an empty subtitle adds no comma";
}

TEST_F(InspectorLocationVideoSectionTest, AnEventThatMayNotBeEditedShowsValuesOnly) {
    const auto event = storedEvent("ro1", [](Event::Init& init) {
        init.location = text("Room 5");
        init.eventDescription = text("https://meet.google.com/abc-defg-hij");
    });
    // The role is changed and saved before inspect(), since the controller that decides canEdit()
    // is created there.
    primary->setAccessRole(text("reader"));
    mainContext->save();
    inspect(event);
    // Without this the checks below would be looking at an editable inspector.
    ASSERT_FALSE(controller->canEdit());
    EXPECT_FALSE(isShown("inspectorLocationField"));
    EXPECT_TRUE(isShown("inspectorLocationText"));
    EXPECT_EQ(child<QLabel>("inspectorLocationText")->text(), text("Room 5"));
    EXPECT_TRUE(isShown("inspectorVideoValue"));
    EXPECT_FALSE(isShown("inspectorVideoMenu"));
    EXPECT_FALSE(isShown("inspectorLinkField"));
}

}  // namespace
}  // namespace orvu::test
