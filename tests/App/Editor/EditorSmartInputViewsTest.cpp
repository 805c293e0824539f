// The head of the editor sheet: the smart-input title field with its mark,
// hint, status line and chips, the kind row of an existing event and the
// kind chips of a new one, over a real model, store and fake Google,
// offscreen, read and driven through widgets by object name.

#include <QtCore/QLocale>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include "EditorModelFixture.h"
#include "Support/Screenshots.h"
#include "OrvuUI/Symbols/SymbolTable.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputChips.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputField.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputHint.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputMark.h"

namespace orvu::test {
namespace {

using PatchField = EventEditorSmartInputPatch::Field;

// Opens real editor sheets over the model fixture's store. Tests reach the widgets by object name
// and the result through the sheet's model, so both sides of a change can be compared.
class EditorSmartInputViews : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        // The expected texts and list joins are US English, and QLocale's default is shared by the
        // whole process. It is set for each test and put back to the system locale in TearDown, so
        // that other tests do not inherit it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        EditorModelTest::TearDown();
    }

    // Takes over the model: afterwards it is reachable only through the sheet's model(). The
    // window is shown and made active so that a later setFocus can take effect, and events are run
    // once so that the layout is done before a test reads positions.
    std::unique_ptr<EventEditorSheet> open(std::unique_ptr<EventEditorModel> model) {
        EventEditorSheet::Options options;
        options.theme = theme();
        auto sheet = std::make_unique<EventEditorSheet>(std::move(model), std::move(options));
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        QApplication::processEvents();
        return sheet;
    }

    static AppTheme theme() {
        return AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                                 AppTextScale::standard);
    }

    // A new event whose guests are matched by `contacts`.
    std::unique_ptr<EventEditorModel> newEvent() {
        // Works on a copy of the base environment and swaps in the scripted contacts, so guest
        // lookups in a new event answer from the test's own table. editorOf keeps the base
        // environment unchanged.
        auto environment = EditorModelTest::environment();
        environment.contacts = contacts;
        return std::make_unique<EventEditorModel>(
            nullptr, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false,
            EventEditorEventType::event, QString(), calendarList(), shared, environment);
    }

    // Passing the event itself, where newEvent passes null, is what makes the sheet an editor of
    // an existing event. The start is the event's own start and no end is given.
    std::unique_ptr<EventEditorModel> editorOf(const std::shared_ptr<Event>& event) {
        return std::make_unique<EventEditorModel>(event, event->startDate(), std::nullopt, false,
                                                  EventEditorEventType::event, QString(), calendarList(),
                                                  shared, environment());
    }

    // Fatal assertions need a function returning void, so a missing child is recorded as a failure
    // and null is returned. A test that must not go on with null adds its own ASSERT_NE.
    template <typename T = QWidget>
    static T* child(const QWidget& root, const char* name) {
        T* found = root.findChild<T*>(text(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A widget that does not exist counts as not shown, so EXPECT_FALSE(shows(...)) passes for
    // both hidden and absent widgets. Visibility is judged relative to the root, so a parent
    // hidden in between also makes the answer false.
    static bool shows(const QWidget& root, const char* name) {
        const QWidget* widget = root.findChild<QWidget*>(text(name));
        return widget && widget->isVisibleTo(&root);
    }

    // Replaces the title field's text as typing would.
    static void retype(QLineEdit* field, const QString& typed) {
        // Key events are used because QLineEdit emits textEdited for typing but not for setText.
        // Selecting everything before Backspace clears any earlier text, so the field ends up
        // holding just the new string.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        QApplication::processEvents();
    }

    // Gives a widget's rectangle in the root's coordinates, so two readings can be compared even
    // when the widget sits several parents deep.
    static QRect geometryIn(const QWidget& root, const QWidget& widget) {
        return QRect(widget.mapTo(&root, QPoint()), widget.size());
    }

    // Shares the fixture's clock, so moving that clock decides when a lookup is answered. The
    // clock belongs to the base class and therefore exists before this member is initialised.
    std::shared_ptr<ScriptedContacts> contacts = std::make_shared<ScriptedContacts>(clock);
};

TEST_F(EditorSmartInputViews, OnlyANewRegularEventOffersSmartInput) {
    // Demo mode could make the mark appear, so the checks on the mark below mean something only
    // with it off.
    ASSERT_FALSE(DemoMode::isEnabled()) << "the tests run outside demo mode";
    auto fresh = open(newEvent());
    auto* title = child<QLineEdit>(*fresh, "editorTitleField");
    EXPECT_EQ(title->placeholderText(), text("Add title or describe event"));
    EXPECT_EQ(title->accessibleName(), text("Title"));
    // Compared with the theme's own font for base size 16 and not with a fixed point size, so the
    // check follows the text scale.
    EXPECT_EQ(title->font().pointSizeF(), theme().typography.fontForBaseSize(16, QFont::Normal).pointSizeF());
    EXPECT_EQ(title->font().weight(), QFont::Normal);
    EXPECT_TRUE(shows(*fresh, "smartInputHint"));
    EXPECT_FALSE(shows(*fresh, "smartInputMark")) << "no on-device model outside demo mode";

    auto existing =
        open(editorOf(storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")))));
    EXPECT_EQ(child<QLineEdit>(*existing, "editorTitleField")->placeholderText(), text("Add title"));
    EXPECT_FALSE(shows(*existing, "smartInputHint"));
    EXPECT_FALSE(shows(*existing, "smartInputMark"));
}

TEST_F(EditorSmartInputViews, TheMarkShowsOnlyWhenItMayAndTurnsWhileWorking) {
    struct Case {
        bool working, shown;
    };
    // All four combinations are tried. Visibility follows `shown` alone, while the animation needs
    // both flags: with working true and shown false the mark is hidden and its badge must stand
    // still.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        QWidget host;
        auto* mark = new EventEditorSmartInputMark(&host);
        mark->setInputs(c.working, c.shown);
        EXPECT_EQ(mark->isVisibleTo(&host), c.shown) << c.working << c.shown;
        auto* badge = mark->findChild<IntelligenceBadgeView*>();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->badge().size(), EventEditorSmartInputMark::kBadgeSize);
        EXPECT_EQ(badge->isAnimating(), c.working && c.shown) << c.working << c.shown;
    }
}

TEST_F(EditorSmartInputViews, TheReturnHintFollowsTheTitleWithoutMovingTheFieldsBelow) {
    auto sheet = open(newEvent());
    auto* title = child<QLineEdit>(*sheet, "editorTitleField");
    const QWidget* chips = child(*sheet, "editorTypeChips");
    // The chips sit below the title, so their rectangle before any typing is the reference for
    // both later checks: neither showing nor hiding the hint may shift them.
    const QRect before = geometryIn(*sheet, *chips);
    EXPECT_FALSE(shows(*sheet, "smartInputReturnHint")) << "an empty title has nothing to apply";

    retype(title, text("lunch tomorrow at noon"));
    ASSERT_TRUE(sheet->model().smartInputCanApply());
    EXPECT_TRUE(shows(*sheet, "smartInputReturnHint"));
    EXPECT_EQ(child<QLabel>(*sheet, "smartInputReturnText")->text(), text("Press Return to fill details"));
    auto* symbol = child(*sheet, "smartInputReturnHint")->findChild<EditorSymbolView*>();
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->symbolName(), text("return"));
    // The name must also be in the symbol table, or the view would be given a symbol that the
    // table does not hold.
    EXPECT_TRUE(SymbolTable::contains(symbol->symbolName()));
    EXPECT_EQ(geometryIn(*sheet, *chips), before);

    // The bare word gives no time to fill in, so there is nothing to apply and the hint must go
    // away again.
    retype(title, text("lunch"));
    EXPECT_FALSE(sheet->model().smartInputCanApply());
    EXPECT_FALSE(shows(*sheet, "smartInputReturnHint")) << "hidden, so out of the accessibility tree too";
    EXPECT_EQ(geometryIn(*sheet, *chips), before) << "the hidden hint keeps its room";
}

TEST_F(EditorSmartInputViews, TheStatusLineNamesTheFilledFieldsInTheLocalesList) {
    struct Case {
        QList<PatchField> fields;
        bool working;
        const char* expected;
    };
    // Two names are joined by "and" alone, three also take commas with one before the last "and".
    // The working flag changes the verb from Filled to Filling and adds the ellipsis, which is why
    // the expected text is read as UTF-8.
    const Case cases[] = {
        {{PatchField::title}, false, "Filled title"},
        {{PatchField::title, PatchField::location}, false, "Filled title and location"},
        {{PatchField::title, PatchField::dateAndTime, PatchField::guests},
         false,
         "Filled title, date and time, and guests"},
        {{PatchField::calendar, PatchField::videoCall}, true, "Filling calendar and video call…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventEditorSmartInputHint::statusText(c.fields, c.working), QString::fromUtf8(c.expected))
            << c.expected;
}

TEST_F(EditorSmartInputViews, AnAppliedSentenceShowsFillingWhileGuestsAreMatchedThenFilled) {
    // Kim's lookup stays open after Return and finishes when the fixture's clock is moved on by
    // five seconds. That holds the sheet in its filling state long enough to read it, with no real
    // waiting.
    contacts->answers.insert(text("Kim"), {5, {}});
    auto sheet = open(newEvent());
    auto* title = child<QLineEdit>(*sheet, "editorTitleField");
    retype(title, text("Lunch with Kim tomorrow at noon at Cafe Luna"));
    // In this state Return applies the sentence and does not submit the form. The two checks that
    // follow hold both halves: an undo snapshot exists, and the store is still empty.
    QTest::keyClick(title, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(sheet->model().smartInputUndoSnapshot()) << "Return applied the sentence";
    EXPECT_TRUE(storedEvents().empty()) << "and saved nothing";
    ASSERT_TRUE(sheet->model().smartInputIsResolvingGuests());
    EXPECT_FALSE(shows(*sheet, "smartInputReturnHint"));
    EXPECT_TRUE(shows(*sheet, "smartInputStatus"));
    EXPECT_TRUE(shows(*sheet, "smartInputStatusCheck")) << "no language model: the green check";
    EXPECT_FALSE(shows(*sheet, "smartInputStatusBadge"));
    EXPECT_TRUE(
        SymbolTable::contains(child<EditorSymbolView>(*sheet, "smartInputStatusCheck")->symbolName()));
    auto* status = child<EditorShimmerLabel>(*sheet, "smartInputStatusText");
    // Only the start and the end of the line are compared, because other filled fields may be
    // named between the date and the guests.
    EXPECT_TRUE(status->text().startsWith(text("Filling title, date and time, ")))
        << status->text().toStdString();
    EXPECT_TRUE(status->text().endsWith(QString::fromUtf8("…")));
    EXPECT_TRUE(status->isShimmering());

    // With the lookup finished the same label must change in place: Filling becomes Filled, guests
    // close the list and the shimmer stops. `status` is the pointer found earlier, so the label
    // has to survive the update.
    clock->advance(std::chrono::seconds(5));
    QApplication::processEvents();
    EXPECT_FALSE(sheet->model().smartInputIsResolvingGuests());
    EXPECT_TRUE(status->text().startsWith(text("Filled title, date and time, ")))
        << status->text().toStdString();
    EXPECT_TRUE(status->text().endsWith(text("and guests"))) << status->text().toStdString();
    EXPECT_FALSE(status->isShimmering());

    // Undoing the whole sentence puts the typed text back into the title and drops the snapshot.
    // The sentence can then be applied again, which is why the status line gives way to the Return
    // hint.
    child<QPushButton>(*sheet, "smartInputUndo")->click();
    QApplication::processEvents();
    EXPECT_FALSE(sheet->model().smartInputUndoSnapshot());
    EXPECT_EQ(title->text(), text("Lunch with Kim tomorrow at noon at Cafe Luna"));
    EXPECT_FALSE(shows(*sheet, "smartInputStatus"));
    EXPECT_TRUE(shows(*sheet, "smartInputReturnHint")) << "the sentence is offered again";
}

TEST_F(EditorSmartInputViews, ACalendarChipsUndoReachesTheFactsEngine) {
    // Three recent reviews on "Team": the sentence's event is suggested there.
    auto team = insertCalendar("team", "a@x", "Team");
    team->setShowEvents(true);
    // Each pass stores one half-hour event on the "team" calendar: day 23 becomes "review23", from
    // 15:00 to 15:30 on 23 February. The shared title matches the sentence typed below and is what
    // ties it to this calendar.
    for (int day = 23; day <= 25; ++day) {
        Event::Init init;
        init.id = Event::compoundID("team", QString("review%1").arg(day));
        init.calendarID = "team";
        init.title = "Design review";
        init.startDate = warsaw(QString("2026-02-%1T15:00:00").arg(day).toLatin1().constData());
        init.endDate = init.startDate.addingSeconds(1800);
        init.lastModified = init.startDate;
        auto event = std::make_shared<Event>(init);
        event->setCalendar(team);
        mainContext->insert(event);
    }
    // The events are saved and the calendar is listed before the sheet opens, because newEvent
    // asks for the calendar list while building its model.
    mainContext->save();
    extraCalendars = {team};

    auto sheet = open(newEvent());
    auto* title = child<QLineEdit>(*sheet, "editorTitleField");
    retype(title, text("Design review tomorrow at 3pm"));
    QTest::keyClick(title, Qt::Key_Return);
    QApplication::processEvents();
    // Nothing in the sentence names a calendar, so a selection of "team" can come only from the
    // stored events. After the chip's undo the selection is "primary".
    EXPECT_EQ(sheet->model().selectedCalendarID(), "team");
    ASSERT_TRUE(shows(*sheet, "smartInputChips"));
    auto* chip = child(*sheet, "smartInputChip-calendar");
    ASSERT_NE(chip, nullptr);
    // The picture is written only when the variable is set, and it has to be taken here, before
    // the undo removes the chip.
    if (!qEnvironmentVariableIsEmpty("ORVU_SCREENSHOT_DIR")) {
        QTemporaryDir scratch;
        renderAtScale(*sheet, 2).save(screenshotFolder(scratch) + QStringLiteral("/editor-calendar-chip.png"));
    }
    auto* undo = chip->findChild<QPushButton*>(text("smartInputChipUndo"));
    ASSERT_NE(undo, nullptr);
    // `chip` and `undo` are not used after this click, since undoing takes the chip out of the
    // sheet. The last check therefore searches the sheet again by name.
    undo->click();
    QApplication::processEvents();
    EXPECT_EQ(sheet->model().selectedCalendarID(), "primary");
    EXPECT_TRUE(sheet->model().smartInputUndoSnapshot()) << "one chip's undo leaves the sentence applied";
    EXPECT_EQ(sheet->findChild<QWidget*>(text("smartInputChip-calendar")), nullptr);
}

TEST_F(EditorSmartInputViews, ChipsShowUndoOnlyWhenTheyCanAndAConflictInOrange) {
    const AppTheme look = theme();
    QWidget host;
    host.resize(500, 200);
    auto* view =
        new EventEditorSmartInputChips(look, look.typography.fontForBaseSize(10, QFont::Normal), &host);
    view->setGeometry(0, 0, 500, 100);
    // The four chips cover each combination the view must draw: two with an undo value, which get
    // a button, and two without, which get none. Only the last sets the flag that replaces its
    // symbol with the badge.
    const QuickAddChip guest{text("guest:kim@y.example"), QuickAddChip::Symbol::guest, text("kim@y.example"),
                             false, QuickAddChip::GuestUndo{text("kim@y.example")}};
    const QuickAddChip busy{text("busy"), QuickAddChip::Symbol::conflict, text("Kim busy then"), false,
                            std::nullopt};
    const QuickAddChip place{text("place"), QuickAddChip::Symbol::place, text("Cafe Luna"), false,
                             QuickAddChip::LocationUndo{QString(), text("Cafe Luna")}};
    const QuickAddChip model{text("ai"), QuickAddChip::Symbol::calendar, text("Team lunch"), true,
                             std::nullopt};
    view->setChips({guest, busy, place, model});
    host.show();
    QApplication::processEvents();

    // Holds a reference to a chip and not a copy, so the chips declared above must outlive the
    // table.
    struct Case {
        const QuickAddChip& chip;
        const char* symbol;  // empty: the still badge
    };
    const Case cases[] = {{guest, "person.crop.circle"},
                          {busy, "exclamationmark.triangle.fill"},
                          {place, "mappin.circle.fill"},
                          {model, ""}};
    for (const auto& c : cases) {
        auto* chip = view->findChild<QWidget*>(text("smartInputChip-") + c.chip.id);
        ASSERT_NE(chip, nullptr) << c.symbol;
        EXPECT_EQ(chip->findChild<QLabel*>(text("smartInputChipText"))->text(), c.chip.text);
        auto* icon = chip->findChild<QWidget*>(text("smartInputChipIcon"));
        EXPECT_EQ(icon->property("symbolName").toString(), text(c.symbol));
        // An empty symbol stands for the badge and is not looked up; any other name must be in the
        // symbol table.
        EXPECT_TRUE(!*c.symbol || SymbolTable::contains(text(c.symbol))) << c.symbol;
        auto* undo = chip->findChild<QPushButton*>(text("smartInputChipUndo"));
        // The button must exist exactly when the chip carries an undo value. It is looked for as a
        // child, so a hidden button would also count as present.
        EXPECT_EQ(undo != nullptr, c.chip.undo.has_value()) << c.symbol;
        if (undo) {
            EXPECT_EQ(undo->accessibleName(), text("Undo ") + c.chip.text);
        }
    }

    // The triangle is painted orange.
    const QImage triangle = view->findChild<QWidget*>(text("smartInputChip-busy"))
                                ->findChild<QWidget*>(text("smartInputChipIcon"))
                                ->grab()
                                .toImage();
    // Looks for one fully opaque pixel of exactly the theme's warning colour. Smoothed edges blend
    // with what lies behind them and would not match, but the inside of the filled triangle does.
    // Both loops stop at the first hit.
    bool orange = false;
    for (int y = 0; y < triangle.height() && !orange; ++y)
        for (int x = 0; x < triangle.width() && !orange; ++x)
            orange = triangle.pixelColor(x, y).alpha() == 255 &&
                     triangle.pixelColor(x, y).rgb() == look.palette.warning.rgb();
    EXPECT_TRUE(orange);

    // The view does not undo anything itself; it reports the request. The signal's argument is the
    // chip's id, here "place", so the receiver can find the chip whatever its position in the row.
    QSignalSpy undone(view, &EventEditorSmartInputChips::undoRequested);
    view->findChild<QWidget*>(text("smartInputChip-place"))
        ->findChild<QPushButton*>(text("smartInputChipUndo"))
        ->click();
    ASSERT_EQ(undone.size(), 1);
    EXPECT_EQ(undone.front().front().toString(), text("place"));

    // Chips wrap onto more lines in a narrow row, 6 points apart.
    const int oneLine = view->heightForWidth(2000);
    // At 2000 wide the chips fit on one line, at 120 they have to wrap. More than twice the single
    // height means at least three lines, or two with a gap between them.
    EXPECT_GT(view->heightForWidth(120), 2 * oneLine);
}

TEST_F(EditorSmartInputViews, AnExistingEventShowsItsKindAndNoChips) {
    struct Case {
        const char* eventType;
        const char* workingLocationType;
        const char* value;
        const char* symbol;
    };
    // The symbol depends on the event type, and for working locations on the second value too:
    // home, office and custom places share one label but differ in symbol. Kinds with an empty
    // symbol show their label alone.
    const Case cases[] = {
        {"default", nullptr, "Event", ""},
        {"focusTime", nullptr, "Focus Time", "moon.fill"},
        {"outOfOffice", nullptr, "Out of Office", "airplane"},
        {"workingLocation", "homeOffice", "Working Location", "house.fill"},
        {"workingLocation", "officeLocation", "Working Location", "building.2.fill"},
        {"workingLocation", "customLocation", "Working Location", "mappin.and.ellipse"},
        {"birthday", nullptr, "Birthday", ""},
        {"fromGmail", nullptr, "From Gmail", ""},
    };
    int index = 0;
    for (const auto& c : cases) {
        // Builds a fresh id on each pass, "e1" to "e8", so the eight events can sit in the same
        // store without clashing.
        auto init = timed(QString::number(++index).prepend(text("e")).toLatin1().constData(),
                          warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        init.eventType = text(c.eventType);
        if (c.workingLocationType) init.workingLocationType = text(c.workingLocationType);
        auto sheet = open(editorOf(storeEvent(init, false)));
        EXPECT_EQ(child<QLabel>(*sheet, "editorTypeValue")->text(), text(c.value)) << c.eventType;
        auto* symbol = child<QLabel>(*sheet, "editorTypeSymbol");
        EXPECT_EQ(symbol->property("symbolName").toString(), text(c.symbol)) << c.value;
        // The symbol label exists for every kind and is merely hidden when there is none to draw.
        // The test reads the first character, which is the terminating zero in an empty string.
        EXPECT_EQ(symbol->isVisibleTo(sheet.get()), *c.symbol != 0) << c.value;
        EXPECT_TRUE(!*c.symbol || SymbolTable::contains(text(c.symbol))) << c.symbol;
        // The chips must be absent and not just hidden, because the kind of an existing event is
        // not offered for change here.
        EXPECT_EQ(sheet->findChild<QWidget*>(text("editorTypeChips")), nullptr) << c.value;
    }
}

TEST_F(EditorSmartInputViews, AGmailEventsTitleTakesNoEdits) {
    auto init = timed("g1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    init.eventType = text("fromGmail");
    init.title = text("Flight to Oslo");
    auto sheet = open(editorOf(storeEvent(init, false)));
    auto* title = child<QLineEdit>(*sheet, "editorTitleField");
    // A disabled field ignores key presses, so the letter sent next must reach neither the widget
    // nor the model. Both are read, because either could change without the other.
    EXPECT_FALSE(title->isEnabled());
    QTest::keyClicks(title, text("x"));
    EXPECT_EQ(sheet->model().title(), text("Flight to Oslo"));
    EXPECT_EQ(title->text(), text("Flight to Oslo"));
}

TEST_F(EditorSmartInputViews, KindChipsNeedAWorkspaceForStatusKinds) {
    // Runs the same checks without and then with a Workspace domain for the account. The domain
    // table is changed before newEvent is called, so each new sheet starts from the right state.
    for (const bool workspace : {false, true}) {
        if (!workspace)
            workspaceDomains.clear();
        else
            workspaceDomains.insert(text("a@x"), text("x.example"));
        auto sheet = open(newEvent());
        auto* strip = child<QScrollArea>(*sheet, "editorTypeChips");
        EXPECT_EQ(strip->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(strip->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Declaration order, each with its accessibility identifier.
        const std::pair<EventEditorEventType, const char*> kinds[] = {
            {EventEditorEventType::event, "editor-type-event"},
            {EventEditorEventType::task, "editor-type-task"},
            {EventEditorEventType::focusTime, "editor-type-focusTime"},
            {EventEditorEventType::outOfOffice, "editor-type-outOfOffice"},
            {EventEditorEventType::workingLocation, "editor-type-workingLocation"},
            {EventEditorEventType::birthday, "editor-type-birthday"}};
        // Starting at -1 lets a first chip at x 0 pass. From there each chip must lie strictly to
        // the right of the one before, which proves the order on screen and not just that the
        // chips exist.
        int lastX = -1;
        for (const auto& [type, name] : kinds) {
            auto* chip = child<QPushButton>(*strip, name);
            ASSERT_NE(chip, nullptr);
            EXPECT_GT(chip->x(), lastX) << name;
            lastX = chip->x();
            // A chip is blocked only when both conditions hold. In the second pass `workspace` is
            // true, so every chip must be enabled, fully opaque and without a tooltip.
            const bool blocked = !workspace && EventEditorEventTypes::requiresGoogleWorkspace(type);
            EXPECT_EQ(chip->isEnabled(), !blocked) << name;
            // The opacity is read from a property of the chip, so dimming is checked apart from
            // the enabled state: 0.45 when blocked, 1.0 otherwise.
            EXPECT_DOUBLE_EQ(chip->property("drawnOpacity").toDouble(), blocked ? 0.45 : 1.0) << name;
            EXPECT_EQ(chip->toolTip(), blocked ? text("Requires a Google Workspace account") : QString())
                << name;
        }
    }
}

TEST_F(EditorSmartInputViews, TheSelectedChipSwitchesNothingAndWorkingLocationTakesTheHeading) {
    auto sheet = open(newEvent());
    // Opening the details gives the test a marker for the kind switch, which closes them. Still
    // open after the first click means no switch ran; closed after the second means it did.
    sheet->setShowDateTimeDetails(true);
    QSignalSpy changes(&sheet->model(), &EventEditorModel::changed);
    auto* event = child<QPushButton>(*sheet, "editor-type-event");
    // A checkable button normally turns itself off when clicked again, so the chosen chip has to
    // stay checked as well as leave the model alone.
    event->click();
    EXPECT_TRUE(event->isChecked());
    EXPECT_TRUE(changes.isEmpty()) << "no kind switch for the kind already chosen";
    EXPECT_TRUE(sheet->showDateTimeDetails());
    EXPECT_EQ(event->accessibleDescription(), text("Selected"));

    EXPECT_TRUE(shows(*sheet, "smartInputField"));
    EXPECT_FALSE(shows(*sheet, "editorWorkingLocationHeading"));
    // Choosing working location must move the check mark and also swap the top of the sheet: the
    // title field disappears and a fixed heading takes its place.
    child<QPushButton>(*sheet, "editor-type-workingLocation")->click();
    EXPECT_EQ(sheet->model().selectedEventType(), EventEditorEventType::workingLocation);
    EXPECT_FALSE(event->isChecked());
    EXPECT_TRUE(child<QPushButton>(*sheet, "editor-type-workingLocation")->isChecked());
    EXPECT_FALSE(sheet->showDateTimeDetails()) << "the kind switch ran";
    EXPECT_FALSE(shows(*sheet, "smartInputField"));
    EXPECT_TRUE(shows(*sheet, "editorWorkingLocationHeading"));
    EXPECT_EQ(child<QLabel>(*sheet, "editorWorkingLocationHeading")->text(), text("Working location"));
}

}  // namespace
}  // namespace orvu::test
