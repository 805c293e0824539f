// The main window's editor item shown as the sheet by EditorSheetPresenter,
// over the real store and repository and the fake Google: what one edit
// writes, and that closing the sheet clears the item.

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "App/Editor/EditorModelFixture.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu::test {
namespace {

// Joins the parts that one edit passes through: an action puts an editor item on the window model,
// the presenter shows a sheet for that item, and the sheet's button saves into the base fixture's
// store. The tests check both ends, the rows or requests written and the item being cleared.
class EditorSheetEndToEnd : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        window = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{m_defaults, clock});
        window->setRepository(shared);
        window->setAllCalendars({primary});
        MainWindowEventActions::Environment environment;
        // The actions get a bare pointer to the window model, and the presenter below a reference
        // to it, so the model is created first and released last.
        environment.model = window.get();
        environment.notificationCenter = &center;
        environment.defaults = m_defaults;
        environment.clock = clock;
        environment.modelContext = mainContext.get();
        actions = std::make_unique<MainWindowEventActions>(std::move(environment));
        EditorSheetPresenter::Environment sheet;
        // The local variable named environment hides the base fixture's method of that name, so
        // the call needs "this->".
        sheet.modelEnvironment = [this] { return this->environment(); };
        presenter = std::make_unique<EditorSheetPresenter>(*window, std::move(sheet), nullptr);
    }
    void TearDown() override {
        // Reverse order of creation, so that nothing is left pointing at a destroyed window model.
        presenter.reset();
        actions.reset();
        window.reset();
        // Widgets given to deleteLater go away when their event is handled. No event loop follows
        // here, so those events are delivered by hand before the base fixture is taken down.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EditorModelTest::TearDown();
    }

    EventEditorSheet& sheet() {
        // ASSERT_NE needs a function returning void, so this can report a missing sheet but not
        // stop the test. Callers therefore assert that the editor item is set before they come
        // here.
        EXPECT_NE(presenter->sheet(), nullptr);
        return *presenter->sheet();
    }

    std::unique_ptr<MainWindowModel> window;
    std::unique_ptr<MainWindowEventActions> actions;
    std::unique_ptr<EditorSheetPresenter> presenter;
};

TEST_F(EditorSheetEndToEnd, ANewEventWithAGuestIsCreatedOnceAndNotifiesGuests) {
    actions->startNewEvent(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false);
    ASSERT_TRUE(window->editorItem());
    QTest::keyClicks(sheet().findChild<QLineEdit*>(text("editorTitleField")), text("Review"));
    sheet().model().setAttendeeEmail(text("kim@y.example"));
    // Moves the typed address into the guest list; it has to happen before the save button is
    // clicked.
    sheet().model().addTypedGuest();
    sheet().findChild<QPushButton*>(text("editorPrimaryButton"))->click();

    const auto events = storedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front()->title(), text("Review"));
    // The waiting create is read before settle(), and what was sent is read after it. One entry in
    // the sent modes also shows that the event went out once.
    const auto rows = pendingRows("create");
    ASSERT_EQ(rows.size(), 1u);
    settle();
    EXPECT_EQ(sentModes(""), std::vector<std::string>{"all"}) << "the guest is invited";
    EXPECT_FALSE(window->editorItem()) << "closing the sheet clears the item";
    EXPECT_EQ(presenter->sheet(), nullptr);
}

TEST_F(EditorSheetEndToEnd, AnOccurrenceAsksTheScopeAndThisEventOnlyWritesOneOccurrence) {
    // The weekly series starts on 2 March; the occurrence edited below is the one a week later,
    // tied to it by recurringEventID.
    auto init = timed("s1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    init.recurrenceRule = text("RRULE:FREQ=WEEKLY");
    storeEvent(init);
    auto occurrenceInit = timed("s1_a", warsaw("2026-03-09T10:00:00"), warsaw("2026-03-09T11:00:00"));
    occurrenceInit.recurringEventID = text("s1");
    auto occurrence = storeEvent(occurrenceInit, false);

    actions->openEditor(occurrence);
    ASSERT_TRUE(window->editorItem());
    auto* title = sheet().findChild<QLineEdit*>(text("editorTitleField"));
    title->selectAll();
    QTest::keyClicks(title, text("Only this one"));
    sheet().findChild<QPushButton*>(text("editorPrimaryButton"))->click();
    // For an occurrence the primary button does not save yet but brings up the scope question; the
    // save follows from the button chosen there.
    QMessageBox* dialog = sheet().scopeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(pendingRows("update").empty()) << "nothing is written before the scope is chosen";
    dialog->findChild<QPushButton*>(text("editorScopeThisEvent"))->click();

    EXPECT_EQ(pendingRows("update").size(), 1u);
    EXPECT_EQ(occurrence->title(), text("Only this one"));
    // The occurrence must not pick up the series' rule from the edit.
    EXPECT_FALSE(occurrence->recurrenceRule());
    EXPECT_FALSE(window->editorItem());
}

TEST_F(EditorSheetEndToEnd, ATitleEditOfAStoredEventPatchesOnlyTheSummary) {
    auto event = storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")));
    actions->openEditor(event);
    ASSERT_TRUE(window->editorItem());
    auto* title = sheet().findChild<QLineEdit*>(text("editorTitleField"));
    // With the old title selected, the typed keys replace it instead of adding to it.
    title->selectAll();
    QTest::keyClicks(title, text("Planning"));
    sheet().findChild<QPushButton*>(text("editorPrimaryButton"))->click();

    const auto bodies = patchBodies("e1");
    ASSERT_EQ(bodies.size(), 1u);
    // Compares the whole body, so an unchanged field sent along, such as a time, would fail the
    // test.
    EXPECT_EQ(bodies[0], (nlohmann::ordered_json{{"summary", "Planning"}})) << bodies[0].dump();
    EXPECT_FALSE(window->editorItem());
}

}  // namespace
}  // namespace orvu::test
