// The event editor as the main window opens it over the app's store, a real
// repository and the fake Google on 127.0.0.1: opening it fetches the
// account's Workspace rooms once, so typing in the guest field suggests
// them; and its location field shows the event card's place card, looked up
// on the geocoder the user named (a stand-in on 127.0.0.1), and nothing
// without one.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuGoogleAPI/GoogleDirectoryRateLimiter.h"
#include "OrvuGoogleAPI/GoogleDirectoryService.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "Support/FakeGoogle/FakeGoogleDirectory.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Editor/EditorLocationSection.h"
#include "orvu_Calendar/Editor/EditorPeopleSection.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Popovers/EventLocationMapPreview.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {
namespace {

// Runs on a clock the tests move by hand, while replies from the fake servers arrive through the
// event loop. Hence the two kinds of waiting: type() advances the clock past a typing pause, and
// spinUntil() polls for the effects of a reply. Each test sets up its fake server's data first,
// then calls makeWindow(), and only then openNewEvent(), which dereferences the window.
class EditorDirectoryAndPlacesTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // The cache is reached through a static call and so outlives any one window. A place kept
        // from an earlier test could answer without a request and upset the lookup counts, so it
        // is emptied both before and after each test.
        EventLocationMapPreview::clearPlaceCacheForTesting();
    }
    void TearDown() override {
        // The window goes before the base class tears down, because the callbacks it was given
        // capture this fixture and use its store, clock and transport.
        window.reset();
        // One test makes its window the active one; the next test must not start with that state.
        QApplication::setActiveWindow(nullptr);
        EventLocationMapPreview::clearPlaceCacheForTesting();
        MainWindowStoreTest::TearDown();
    }

    // Returns only once the calendars have been loaded into the model, so a test can open an
    // editor straight away.
    MainWindow& makeWindow() {
        MainWindow::Environment environment = test::quietWindowEnvironment(
            clock, m_defaults, center, delegate, clipboard, {QStringLiteral("a@x"), QStringLiteral("b@y")});
        // Notes the account on every call, so directoryAccounts shows how many services were
        // created, for whom and in what order. The service itself is the real one; only its origin
        // points at the fake Google.
        environment.makeDirectoryService = [this](const QString& account,
                                                  const std::shared_ptr<CalendarRepository>&) {
            directoryAccounts << account;
            return std::make_shared<GoogleDirectoryService>(
                account, tokens, transport, GoogleRequestTimeoutPolicy::foreground,
                GoogleRestRequester::Environment{clock, std::make_shared<GoogleDirectoryRateLimiter>(clock),
                                                 google.origin(), true});
        };
        window = std::make_unique<MainWindow>(std::move(environment));
        // The repository is handed over as a callback, so it is fetched when asked for and not
        // when this line runs.
        test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
        EXPECT_TRUE(test::spinUntil([this] { return !window->model().allCalendars().empty(); }));
        return *window;
    }

    // The sheet the window shows for a new event now.
    EventEditorSheet* openNewEvent() {
        // This only changes the model. The sheet is read from the presenter after the event loop
        // has run, and it may be null, so callers check it before use.
        window->model().setEditorItem(EventEditorItem(nullptr, clock->now(), std::nullopt, false,
                                                      EventEditorEventType::event, QString()));
        QApplication::processEvents();
        return window->editorSheet()->sheet();
    }
    // The sheet must not be used after this call. The wait makes sure the presenter has let go of
    // it, so a following openNewEvent() cannot return the old sheet.
    void closeSheet(EventEditorSheet* sheet) {
        sheet->reject();
        EXPECT_TRUE(test::spinUntil([this] { return window->editorSheet()->sheet() == nullptr; }));
    }
    // A running total over the whole test, since the server's request log is never cleared here.
    // Only the exact rooms path counts; other directory requests, such as those for buildings, do
    // not.
    int roomFetches() {
        int fetches = 0;
        for (const auto& request : google.server().requests())
            fetches += request.path == test::FakeGoogleDirectory::kRoomsPath ? 1 : 0;
        return fetches;
    }
    // Types into the sheet's field of that name and lets the typing pause pass.
    void type(EventEditorSheet& sheet, const char* field, const QString& text,
              std::chrono::milliseconds pause) {
        auto* line = sheet.findChild<QLineEdit*>(QString::fromLatin1(field));
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_NE(line, nullptr) << field;
        // The clock stands still between the keys, so a pause measured on it can pass only after
        // the last one: typing "Fjo" leads to a search for "Fjo", not for "F" or "Fj".
        QTest::keyClicks(line, text);
        clock->advance(pause);
        QApplication::processEvents();
    }

    // Declared ahead of the window, which is built with references to these members; members are
    // destroyed in reverse order, so they outlast it.
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::unique_ptr<MainWindow> window;
    QStringList directoryAccounts;
};

TEST_F(EditorDirectoryAndPlacesTest, OpeningTheEditorFetchesTheRoomsOnceAndTheGuestFieldSuggestsThem) {
    test::FakeGoogleDirectory directory(google);
    directory.addRoom({{"resourceId", "r1"},
                       {"resourceName", "Fjord"},
                       {"resourceEmail", "fjord@resource.calendar.google.com"},
                       {"capacity", 6}});
    makeWindow();
    ASSERT_EQ(roomFetches(), 0) << "nothing is fetched before an editor opens";
    EventEditorSheet* sheet = openNewEvent();
    ASSERT_NE(sheet, nullptr);
    // Waits for the stored fetch time, not for the request: the server logs a request before the
    // app has handled the answer. A missing value reads as 0 and means not yet.
    ASSERT_TRUE(test::spinUntil(
        [&] { return m_defaults->dbl(QStringLiteral("directory.rooms.lastFetch.a@x")).value_or(0) > 0; }));
    EXPECT_EQ(roomFetches(), 1);
    EXPECT_EQ(directoryAccounts, QStringList{QStringLiteral("a@x")}) << "the new event's calendar's account";

    type(*sheet, "guest-field", QStringLiteral("Fjo"), EditorPeopleSection::kSearchDebounce);
    QStringList suggested;
    ASSERT_TRUE(test::spinUntil([&] {
        suggested.clear();
        for (auto* button : sheet->findChildren<QWidget*>(QStringLiteral("room-suggestion")))
            if (button->isVisible()) suggested << button->accessibleName();
        return !suggested.isEmpty();
    }));
    EXPECT_EQ(suggested, QStringList{QStringLiteral("Fjord")});

    // Opened again, the fresh rooms are not fetched again.
    closeSheet(sheet);
    // The clock has moved only by the typing pause since the first fetch, so the stored time still
    // counts as fresh.
    ASSERT_NE(openNewEvent(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(roomFetches(), 1);
    closeSheet(window->editorSheet()->sheet());

    // The inspector of another account's event fetches that account's rooms.
    const auto event = storeEvent(QStringLiteral("h1"), QStringLiteral("home"), QStringLiteral("Plumber"),
                                  at("2027-04-01T15:00:00+02:00"), at("2027-04-01T16:00:00+02:00"));
    window->model().updateRightSidebar([&](RightSidebarState& state) { state.inspectEvent(event, false); });
    // Until the fetch has ended: its answer is stored, its buildings read.
    EXPECT_TRUE(test::spinUntil(
        [&] { return m_defaults->dbl(QStringLiteral("directory.rooms.lastFetch.b@y")).value_or(0) > 0; }));
    // One fetch for a@x and one for b@y; the count is cumulative.
    EXPECT_EQ(roomFetches(), 2);
    window->model().updateRightSidebar([](RightSidebarState& state) { state.closeInspector(); });
    QApplication::processEvents();
    // The editor was opened twice for a@x, yet the account is listed once: its service was reused.
    EXPECT_EQ(directoryAccounts, (QStringList{QStringLiteral("a@x"), QStringLiteral("b@y")}));
}

TEST_F(EditorDirectoryAndPlacesTest, TheLocationShowsTheCardsPlaceOnlyWithAGeocoderNamed) {
    test::FakeGeocoder geocoder;
    geocoder.addPlace("Warsaw", "Warsaw", 52.2297, 21.0122);
    makeWindow();
    // The order matters. The setting stays once written and the geocoder's log only grows, so the
    // pass that expects neither a preview nor a request has to come first.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "a geocoder named" : "no geocoder");
        // Written while the window is already open, so this also checks that a changed setting
        // takes effect without a new window.
        if (named) m_defaults->set(PlaceSearch::kGeocodingServerURLKey, geocoder.baseURL().toString());
        EventEditorSheet* sheet = openNewEvent();
        ASSERT_NE(sheet, nullptr);
        // A widget counts as visible only if all its parents are shown, so the options must be
        // open for the preview's visibility check below to hold.
        sheet->setShowEventOptions(true);
        QApplication::processEvents();
        type(*sheet, "location-field", QStringLiteral("Warsaw"), EditorLocationSection::kLookupDebounce);
        auto* section = sheet->findChild<EditorLocationSection*>();
        ASSERT_NE(section, nullptr);
        if (named) {
            ASSERT_NE(section->mapPreview(), nullptr);
            // The preview exists before its place does; the optional stays empty until the
            // geocoder's answer is in, and it is dereferenced below.
            ASSERT_TRUE(test::spinUntil([&] { return section->mapPreview()->place().has_value(); }));
            EXPECT_EQ(section->mapPreview()->place()->name, QStringLiteral("Warsaw"));
            EXPECT_TRUE(section->mapPreview()->isVisible());
            // The card's one lookup (the field's suggestions ask for several places).
            int lookups = 0;
            for (const auto& request : geocoder.server().requests())
                lookups += request.queryItem("q") == "Warsaw" && request.queryItem("limit") == "1" ? 1 : 0;
            EXPECT_EQ(lookups, 1);
        } else {
            EXPECT_EQ(section->mapPreview(), nullptr);
            EXPECT_TRUE(geocoder.server().requests().empty());
        }
        closeSheet(sheet);
    }
}

TEST_F(EditorDirectoryAndPlacesTest, TheNamedGeocoderSuggestsPlacesInEveryLocationFieldAndFindsATypedPlace) {
    test::FakeGeocoder geocoder;
    geocoder.addPlaces("Har", {{"Harbour Cafe", "1 Quay St", 50.1, 1.1}});
    geocoder.addPlaces("Cafe Luna", {{"Cafe Luna", "3 Rue Haute, Lyon", 45.76, 4.83}});
    makeWindow();
    m_defaults->set(PlaceSearch::kGeocodingServerURLKey, geocoder.baseURL().toString());
    // Searches the whole tree below root and skips hidden rows. Call it afresh for each check, as
    // the rows may be rebuilt while events are processed.
    const auto shownRows = [](QWidget& root, const char* name) {
        QList<QWidget*> shown;
        for (auto* row : root.findChildren<QWidget*>(QString::fromLatin1(name)))
            if (row->isVisible()) shown << row;
        return shown;
    };

    // The editor sheet's location field.
    EventEditorSheet* sheet = openNewEvent();
    ASSERT_NE(sheet, nullptr);
    sheet->setShowEventOptions(true);
    QApplication::processEvents();
    type(*sheet, "location-field", QStringLiteral("Har"), EditorLocationSection::kLookupDebounce);
    ASSERT_TRUE(test::spinUntil([&] { return shownRows(*sheet, "location-suggestion").size() == 1; }));
    // The cast relies on the rows being push buttons. click() runs its directly connected slots
    // before returning, so the model is read next without waiting.
    static_cast<QPushButton*>(shownRows(*sheet, "location-suggestion").first())->click();
    // Name and address joined by a comma: "Harbour Cafe" and "1 Quay St".
    EXPECT_EQ(sheet->model().location(), QStringLiteral("Harbour Cafe, 1 Quay St"));
    closeSheet(sheet);

    // A typed sentence's place is the geocoder's, with its chip.
    sheet = openNewEvent();
    ASSERT_NE(sheet, nullptr);
    auto* title = sheet->findChild<QLineEdit*>(QStringLiteral("editorTitleField"));
    ASSERT_NE(title, nullptr);
    QTest::keyClicks(title, QStringLiteral("Lunch tomorrow at noon at Cafe Luna"));
    // Return submits the sentence, so no typing pause has to pass. The chip appears once the
    // geocoder has answered for "Cafe Luna", and location and coordinate are read only after that.
    QTest::keyClick(title, Qt::Key_Return);
    ASSERT_TRUE(
        test::spinUntil([&] { return sheet->findChild<QWidget*>(QStringLiteral("smartInputChip-place")); }));
    EXPECT_EQ(sheet->model().location(), QStringLiteral("Cafe Luna, 3 Rue Haute, Lyon"));
    EXPECT_EQ(sheet->model().mapCoordinate(), std::optional(EventEditorMapCoordinate{45.76, 4.83}));
    closeSheet(sheet);

    // The inspector's location field.
    const auto event = storeEvent(QStringLiteral("p1"), QStringLiteral("work"), QStringLiteral("Standup"),
                                  at("2027-04-01T15:00:00+02:00"), at("2027-04-01T16:00:00+02:00"));
    window->model().updateRightSidebar([&](RightSidebarState& state) { state.inspectEvent(event, false); });
    QLineEdit* field = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        // Looked up again on every poll, because the inspector is built while events are
        // processed; the null check must come before isVisible().
        field = window->findChild<QLineEdit*>(QStringLiteral("inspectorLocationField"));
        return field && field->isVisible();
    }));
    window->activateWindow();
    // Keyboard focus takes effect only in the active window, and a test run may have no window
    // manager to activate it, so it is set directly.
    QApplication::setActiveWindow(window.get());
    field->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(field, QStringLiteral("Har"));
    ASSERT_TRUE(
        test::spinUntil([&] { return shownRows(*window, "inspectorLocationSuggestion").size() == 1; }));
    // The inspector labels its row with the same text the editor stored when its own suggestion
    // was clicked.
    EXPECT_EQ(shownRows(*window, "inspectorLocationSuggestion").first()->accessibleName(),
              QStringLiteral("Harbour Cafe, 1 Quay St"));
}

}  // namespace
}  // namespace orvu
