// Which sections the event inspector shows for each kind of item, its
// caption, the title's Return, that a save rebuilds nothing, and the Tab
// order of sections made when they first show.

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QTemporaryDir>
#include <algorithm>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "OrvuUI/Editor/EventEditorEventType.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/HeldRoute.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormLayout.h"
#include "orvu_Calendar/Inspector/Form/InspectorHeader.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorPane.h"

namespace orvu::test {
namespace {

using ID = InspectorSectionID;

// Runs inspectorVisibleSections on a table of inputs and compares the whole returned list, so a
// section that is missing, extra or out of place fails the case. The failure message prints the
// returned sections by name, since the raw enum values would be hard to read.
TEST(InspectorFormLayout, EachKindOfItemShowsItsSectionsInOrder) {
    struct Case {
        const char* name;
        InspectorLayoutInputs inputs;
        QList<ID> expected;
    };
    // Common starting point for the editable cases: each one copies it and sets only the flags its
    // name mentions. The two read-only cases start from a default InspectorLayoutInputs instead,
    // where canEdit is not set.
    InspectorLayoutInputs editable;
    editable.canEdit = true;
    // Takes the inputs by value, so a case changes its own copy and `editable` stays the same for
    // the cases after it.
    auto with = [](InspectorLayoutInputs inputs, auto change) {
        change(inputs);
        return inputs;
    };
    const Case cases[] = {
        {"stored event",
         editable,
         {ID::title, ID::focusBlockTask, ID::attendance, ID::dateTime, ID::guests, ID::location,
          ID::description, ID::calendar, ID::alerts, ID::deleteFooter}},
        {"new event: no delete footer, the draft header instead of the task row",
         with(editable, [](auto& i) { i.isDraft = true; }),
         {ID::title, ID::draftHeader, ID::attendance, ID::dateTime, ID::guests, ID::location, ID::description,
          ID::calendar, ID::alerts}},
        {"new event turned into a task",
         with(editable, [](auto& i) { i.isDraft = i.isTaskDraft = true; }),
         {ID::title, ID::draftHeader, ID::taskFields}},
        {"Gmail: no guests, location, notes or alerts, always the footer",
         with(editable, [](auto& i) { i.isFromGmail = i.hasAttendees = i.hasLocation = i.hasNotes = true; }),
         {ID::title, ID::attendance, ID::dateTime, ID::calendar, ID::deleteFooter}},
        {"focus time",
         with(editable, [](auto& i) { i.isFocusTime = true; }),
         {ID::title, ID::focusBlockTask, ID::dateTime, ID::autoDecline, ID::calendar, ID::deleteFooter}},
        {"new out of office",
         with(editable, [](auto& i) { i.isOutOfOffice = i.isDraft = true; }),
         {ID::title, ID::draftHeader, ID::dateTime, ID::autoDecline, ID::calendar}},
        {"working location",
         with(editable, [](auto& i) { i.isWorkingLocation = true; }),
         {ID::title, ID::focusBlockTask, ID::dateTime, ID::workingLocation, ID::calendar, ID::deleteFooter}},
        {"birthday: nothing between date and calendar",
         with(editable, [](auto& i) { i.isBirthday = true; }),
         {ID::title, ID::focusBlockTask, ID::dateTime, ID::calendar, ID::deleteFooter}},
        {"read-only without guests, place or notes",
         InspectorLayoutInputs{},
         {ID::title, ID::focusBlockTask, ID::attendance, ID::dateTime, ID::calendar, ID::alerts,
          ID::deleteFooter}},
        {"read-only with guests, a video link and notes",
         with(InspectorLayoutInputs{}, [](auto& i) { i.hasAttendees = i.showsVideoRow = i.hasNotes = true; }),
         {ID::title, ID::focusBlockTask, ID::attendance, ID::dateTime, ID::guests, ID::location,
          ID::description, ID::calendar, ID::alerts, ID::deleteFooter}},
    };
    for (const Case& c : cases) {
        const QList<ID> shown = inspectorVisibleSections(c.inputs);
        QStringList names;
        for (ID id : shown) names << inspectorSectionName(id);
        EXPECT_EQ(shown, c.expected) << c.name << ": " << names.join(QLatin1Char(' ')).toStdString();
        // Every layout keeps the slots' one order.
        qsizetype last = -1;
        // Starting from -1 and asking for strictly greater positions catches more than a wrong
        // order: a section returned twice fails because its position is not greater than itself,
        // and one absent from kInspectorSlotOrder fails because indexOf gives -1. This check also
        // guards the table, as an expected list written in the wrong order would fail here even if
        // the function agreed with it.
        for (ID id : shown) {
            EXPECT_GT(kInspectorSlotOrder.indexOf(id), last) << c.name;
            last = kInspectorSlotOrder.indexOf(id);
        }
    }
}

// The rows fix the precedence of the captions. The first sets both the first and second flags and
// expects "New Event", so a draft wins over focus time; the second ends in false, yet "Focus Time"
// wins over "Invitation". With no kind flag set, the last value decides: false gives "Invitation",
// while true and no value both give "Event".
TEST(InspectorFormLayout, TheCaptionNamesTheKindBeforeTheInvitation) {
    struct Case {
        InspectorKindInputs inputs;
        const char* expected;
    };
    const Case cases[] = {
        {{true, true, false, false, false, false}, "New Event"},
        {{false, true, false, false, false, false}, "Focus Time"},
        {{false, false, true, false, false, std::nullopt}, "Out of Office"},
        {{false, false, false, true, false, std::nullopt}, "Working Location"},
        {{false, false, false, false, true, std::nullopt}, "Birthday"},
        {{false, false, false, false, false, false}, "Invitation"},
        {{false, false, false, false, false, true}, "Event"},
        {{false, false, false, false, false, std::nullopt}, "Event"},
    };
    for (const Case& c : cases) EXPECT_EQ(inspectorItemKindLabel(c.inputs), QString::fromUtf8(c.expected));
}

// Adds nothing to the fixture; it gives these tests a group name of their own, apart from other
// tests built on InspectorWindowTest.
class InspectorLayoutWindow : public InspectorWindowTest {};

// The event is stored with a location and a description, so their sections are absent because of
// the event type and not because there is nothing to show. The footer is checked twice: once as
// part of the form's layout and once as a widget that is really visible.
TEST_F(InspectorLayoutWindow, AGmailEventShowsNoGuestsLocationNotesOrAlerts) {
    auto init = timed("g1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    init.eventType = QStringLiteral("fromGmail");
    init.location = QStringLiteral("Gate 4");
    init.eventDescription = QStringLiteral("Booking 42");
    auto flight = storeEvent(init);
    makeWindow();
    inspect(flight);
    for (ID id : {ID::guests, ID::location, ID::description, ID::alerts, ID::draftHeader})
        EXPECT_FALSE(form().showsSection(id)) << inspectorSectionName(id).toStdString();
    EXPECT_TRUE(form().showsSection(ID::deleteFooter));
    EXPECT_TRUE(form().section(ID::deleteFooter)->isVisible());
}

TEST_F(InspectorLayoutWindow, ReturnInANewEventAppliesTheSentenceThenSavesAndCloses) {
    // Google holds the insert, so the saved event's create stays queued.
    HeldRoute insert(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    makeWindow();
    inspectDraft(warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T15:00:00"));
    EventInspectorController& controller = controllerOf();
    EXPECT_EQ(form().header()->caption(), QStringLiteral("New Event"));
    EXPECT_EQ(titleField()->placeholderText(), QStringLiteral("Add title or describe event"));
    ASSERT_TRUE(form().showsSection(ID::draftHeader));
    auto* type = form().findChild<InspectorPopup*>(QStringLiteral("inspectorTypePopup"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->face(), QStringLiteral("Event"));

    typeTitle(QStringLiteral("lunch tomorrow at 1pm"));
    // This Return consumes the sentence: the start moves from 14:00 on 2 March to 13:00 on 3
    // March, and the inspector stays open with focus in the title. An undo snapshot must exist
    // afterwards, so the values from before the sentence was applied are still held.
    QTest::keyClick(titleField(), Qt::Key_Return);
    pump();
    EXPECT_TRUE(controller.isDraft()) << "the first Return fills the fields";
    EXPECT_TRUE(controller.model().smartInputUndoSnapshot().has_value());
    EXPECT_EQ(controller.model().startDate(), warsaw("2026-03-03T13:00:00"));
    EXPECT_TRUE(titleField()->hasFocus());
    EXPECT_TRUE(window->model().rightSidebar().isInspecting());

    QTest::keyClick(titleField(), Qt::Key_Return);
    pump();
    // The count relies on the held route set up at the top of the test. If the insert could
    // finish, the queued create might be gone before this line looks for it.
    EXPECT_EQ(pendingRows("create").size(), 1u) << "the second Return saves";
    EXPECT_FALSE(window->model().rightSidebar().isInspecting()) << "and closes the inspector";
}

// Typing first matters: the draft has a title worth saving, so an empty create queue shows that
// Escape drops typed text too. The ghost must go as well, or the calendar would keep drawing an
// event that no longer has an inspector.
TEST_F(InspectorLayoutWindow, EscapeClosesANewEventWithoutSavingIt) {
    makeWindow();
    inspectDraft(warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T15:00:00"));
    typeTitle(QStringLiteral("Half typed"));
    QTest::keyClick(titleField(), Qt::Key_Escape);
    pump();
    EXPECT_FALSE(window->model().rightSidebar().isInspecting());
    EXPECT_TRUE(pendingRows("create").empty());
    EXPECT_FALSE(window->model().actions().draftGhost().has_value());
}

// The slot of each shown field the window's Tab reaches in the form, in the
// order Tab reaches them; -1 for a field outside the form met between two of
// the form's.
QList<qsizetype> tabOrderBySlot(EventInspectorForm& form) {
    // The walk begins at the window, not at the form, so fields before, between and after the
    // form's own are all met. Qt's focus chain is a ring, so arriving back at the start ends the
    // loop.
    QWidget* const start = form.window();
    QList<qsizetype> order;
    bool inForm = false;
    QWidget* widget = start;
    do {
        // The bit test also accepts policies that include Tab, such as StrongFocus. Visibility is
        // judged relative to the window, so a field under a hidden ancestor is left out while the
        // window itself need not be on screen.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(start)) {
            qsizetype slot = -1;
            for (qsizetype i = 0; i < kInspectorSlotOrder.size() && slot < 0; ++i) {
                const QString name = QStringLiteral("slot.") + inspectorSectionName(kInspectorSlotOrder[i]);
                // A widget belongs to the slot whose holder contains it. isAncestorOf is false for
                // the holder itself, so only widgets inside the holder count.
                if (auto* holder = form.findChild<QWidget*>(name); holder && holder->isAncestorOf(widget))
                    slot = i;
            }
            if (slot >= 0) {
                order << slot;
                // Set once the first slot field has been met. Outside fields before that are
                // ignored, because the walk may start anywhere ahead of the form.
                inForm = true;
            } else if (inForm && !form.isAncestorOf(widget)) {
                // An outside field is recorded now, though it may turn out to follow the whole
                // form; the trim after the loop settles that. For example, slots 0 and 3 followed
                // by one outside field give 0, 3, -1 and end as 0, 3, whereas an outside field
                // between them stays as 0, -1, 3.
                order << -1;
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    while (!order.isEmpty() && order.back() == -1) order.removeLast();
    return order;
}

// A section the item does not show is made the first time it shows, and Tab
// still takes its fields in the slots' order, straight after those above it
// and before what follows the inspector in its window.
TEST_F(InspectorLayoutWindow, SectionsMadeWhenTheyFirstShowKeepTheTabOrderOfTheSlots) {
    // The inspector is built directly in a plain pane so the test decides what follows it in the
    // focus chain. It uses the real section makers, because the order in which they create widgets
    // is what is being tested.
    EventInspectorView::Dependencies deps;
    deps.calendars = [this] { return calendarList(); };
    deps.repository = shared;
    deps.controller.editor = environment();
    deps.center = &center;
    deps.makers = eventInspectorSectionMakers();
    QWidget pane;
    auto* column = new QVBoxLayout(&pane);
    // The pane owns the inspector through Qt's parent link, and the pane lives on the stack, so
    // nothing is deleted by hand. The `form` reference taken below is valid only as long as the
    // pane.
    auto* inspector =
        new EventInspectorView(InspectedDraft{warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T15:00:00"),
                                              false, std::nullopt, QUuid::createUuid()},
                               std::move(deps), &pane);
    column->addWidget(inspector);
    column->addWidget(new QLineEdit(&pane));  // made after the inspector: later in the focus chain
    pane.resize(340, 900);
    pane.show();
    QCoreApplication::processEvents();
    EventInspectorForm& form = *inspector->form();
    EXPECT_EQ(form.section(ID::taskFields), nullptr) << "hidden, so not made";
    auto* type = form.findChild<InspectorPopup*>(QStringLiteral("inspectorTypePopup"));
    ASSERT_NE(type, nullptr);
    // Picking the task type is what makes the task section, after the line edit below the
    // inspector already exists. Widgets created late join the end of the focus chain by default,
    // so without reordering Tab would reach these fields after that line edit.
    ASSERT_TRUE(type->choose(static_cast<int>(EventEditorEventType::task)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.showsSection(ID::taskFields));
    ASSERT_NE(form.section(ID::taskFields), nullptr);
    const QList<qsizetype> order = tabOrderBySlot(form);
    // Needed before the sort check: if Tab never reached the task fields, the remaining slots
    // could still be in order and the test would pass without proving anything.
    EXPECT_TRUE(order.contains(kInspectorSlotOrder.indexOf(ID::taskFields)));
    EXPECT_FALSE(order.contains(-1)) << "the form's fields follow one another";
    // Equal neighbours count as sorted, so a section with several fields is fine: 0, 2, 2, 5
    // passes and 0, 5, 2 fails.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "in the slots' order";
    inspector->controller()->discardDraft();
}

// Every row of the inspector keeps its value inside the pane, whole, cut or
// wrapped, at the window's default size and at its narrowest: an event with
// a long title, a zone of its own, a repeat, a video call, a show-as choice
// and a long calendar name, so that no row is hidden. The pictures are written for a person to look at.
TEST_F(InspectorLayoutWindow, EveryValueStaysInsideThePaneAtTheDefaultAndTheNarrowestWidth) {
    auto init = timed("wide", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    init.title = QStringLiteral("Quarterly planning with the regional teams");
    init.timeZone = QStringLiteral("America/Argentina/Buenos_Aires");
    init.recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE,FR");
    init.location = QStringLiteral("Conference room 4.2, north wing, second floor");
    auto event = storeEvent(init);
    event->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
    event->setConferenceName(QStringLiteral("Google Meet"));
    event->setTransparency(QStringLiteral("transparent"));
    // A calendar name wider than the pane's value column.
    primary->setName(QStringLiteral("Marketing, events and the regional offices"));
    // One save covers the three values set on the event after it was stored and the calendar's new
    // name, all before the window is made.
    mainContext->save();
    makeWindow();
    inspect(event);
    pump();

    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary, QStringLiteral("inspector"));
    struct Case {
        const char* name;
        QSize size;
    };
    const Case cases[] = {
        {"inspector-in-window-default", QSize(1440, 864)},
        {"inspector-in-window-narrowest", MainWindow::kMinimumContentSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->resize(c.size);
        pump();
        settle();
        pump();
        // Qt raises a requested size to the window's minimum. Without this check, a layout that
        // had grown too wide would be measured at a larger size than the case names.
        ASSERT_EQ(window->width(), c.size.width());
        QWidget& pane = *view();
        // What of the pane the window shows.
        const QRect shown =
            QRect(pane.mapTo(window.get(), QPoint(0, 0)), pane.size()).intersected(window->rect());
        ASSERT_FALSE(shown.isEmpty());
        QStringList rows;
        // Rows hidden in the window and rows without a control are skipped, since they have no
        // value that could run past the edge.
        for (InspectorGridRow* row : form().findChildren<InspectorGridRow*>()) {
            if (!row->isVisibleTo(window.get()) || !row->control()) continue;
            rows << row->label()->text();
            for (QWidget* part : {static_cast<QWidget*>(row->label()), row->control()}) {
                // Both rectangles are in window coordinates, and QRect::right() is the last pixel
                // inside (left + width - 1), so equal edges still fit. If the shown pane starts at
                // 1100 and is 340 wide, its right edge is 1439: a control ending at 1439 passes
                // and one ending at 1440 fails.
                const QRect at(part->mapTo(window.get(), QPoint(0, 0)), part->size());
                EXPECT_GE(at.left(), shown.left()) << row->label()->text().toStdString();
                EXPECT_LE(at.right(), shown.right())
                    << row->label()->text().toStdString() << ": " << at.right() << " past " << shown.right();
            }
        }
        // Keeps the loop above from passing on too few rows: these four must have been among those
        // measured.
        for (const char* label : {"Time zone", "Repeat", "Video", "Show as"})
            EXPECT_TRUE(rows.contains(QString::fromLatin1(label))) << label << " in " << rows.join(u'|').toStdString();
        EXPECT_EQ(saveAtScales(*window, folder, QString::fromLatin1(c.name)), QString());
    }
}

// An inspector made directly, with sections of the test's own: a tall one
// that makes the form scroll and a field with a suggestion list that takes
// Escape while its list is open.
class InspectorFormSurvival : public InspectorWindowTest {
protected:
    // Models an open suggestion list with a single flag. While the flag is set, Escape clears it
    // and the event is accepted, so it does not travel on to the parent widgets; after that,
    // Escape takes QLineEdit's normal path.
    class SuggestingField : public QLineEdit {
    public:
        using QLineEdit::QLineEdit;
        bool listOpen = true;

    protected:
        void keyPressEvent(QKeyEvent* event) override {
            if (event->key() == Qt::Key_Escape && listOpen) {
                listOpen = false;
                event->accept();
                return;
            }
            QLineEdit::keyPressEvent(event);
        }
    };

    std::unique_ptr<EventInspectorView> makeView(const std::shared_ptr<Event>& event) {
        EventInspectorView::Dependencies deps;
        deps.calendars = [this] { return calendarList(); };
        deps.repository = shared;
        deps.controller.editor = environment();
        deps.center = &center;
        // This callback and the makers capture the fixture, so the view must be destroyed before
        // it. The tests hold the view in a local variable, which ensures that.
        deps.onClose = [this] { ++closes; };
        EventInspectorForm::addShellSections(deps.makers);
        deps.makers.insert(ID::attendance, [this](InspectorSectionEnvironment& env, QWidget* parent) {
            // The form's widget tree owns the field; `suggesting` is a plain pointer that is valid
            // only while the view from makeView is alive.
            suggesting = new SuggestingField(parent);
            env.form->registerField(EventInspectorFormField::guest, suggesting);
            return suggesting;
        });
        deps.makers.insert(ID::dateTime, [](InspectorSectionEnvironment&, QWidget* parent) {
            auto* tall = new QWidget(parent);
            // Four times the view's height of 500, so the form has to scroll.
            tall->setFixedHeight(2000);
            return tall;
        });
        auto made = std::make_unique<EventInspectorView>(
            InspectedEvent{event, std::nullopt, QUuid::createUuid()}, std::move(deps));
        made->resize(320, 500);
        made->show();
        // A widget reports hasFocus() only in the active window, so the focus checks and key
        // handling in these tests depend on this call.
        QApplication::setActiveWindow(made.get());
        QCoreApplication::processEvents();
        return made;
    }

    int closes = 0;
    SuggestingField* suggesting = nullptr;
};

TEST_F(InspectorFormSurvival, ASaveKeepsTheFieldItsFocusCaretAndScroll) {
    auto event = storeMeeting("m1");
    auto inspector = makeView(event);
    EventInspectorForm& form = *inspector->form();
    auto* field = form.findChild<InspectorTitleEdit*>(QStringLiteral("inspectorTitleField"));
    ASSERT_NE(field, nullptr);
    form.state().setFocus(EventInspectorFormField::title);
    QTest::keyClicks(field, QStringLiteral(" day"));
    // textCursor() returns a copy, so the moved cursor has to be set back on the field. Position 3
    // falls inside "Review day", neither at its start nor its end, so a rebuilt field would be
    // unlikely to land there by chance.
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(3);
    field->setTextCursor(cursor);
    QScrollBar* scroll = form.scrollArea()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 100);
    scroll->setValue(100);

    // Time alone triggers the save: no Return is pressed and focus does not move, as leaving the
    // field would spoil what the test checks.
    clock->advance(std::chrono::seconds(5));
    pump();
    // Proves that a save took place; otherwise the checks below would hold simply because nothing
    // had happened.
    ASSERT_EQ(onDisk(event->id())->title(), QStringLiteral("Review day"));
    // Compares pointers: a new field with the same name and text would still mean the form had
    // been rebuilt.
    EXPECT_EQ(form.findChild<InspectorTitleEdit*>(QStringLiteral("inspectorTitleField")), field);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->textCursor().position(), 3);
    EXPECT_EQ(scroll->value(), 100);
    // Second stage: the change now reaches the server and the status turns to saved. Focus is
    // checked again because this update could also disturb the form.
    settle();
    pump();
    EXPECT_EQ(form.header()->status(), InspectorSaveStatus::saved) << "Google took it";
    EXPECT_TRUE(field->hasFocus());
}

// Both key presses go to the same field, so the only difference between them is whether its list
// is open. The close counter must stay at 0 after the first and be exactly 1 after the second,
// which also rules out closing twice.
TEST_F(InspectorFormSurvival, EscapeClosesASuggestionListBeforeTheInspector) {
    auto inspector = makeView(storeMeeting("m1"));
    ASSERT_NE(suggesting, nullptr);
    suggesting->setFocus();
    QTest::keyClick(suggesting, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(suggesting->listOpen);
    EXPECT_EQ(closes, 0) << "the list took the first Escape";
    QTest::keyClick(suggesting, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1) << "the second reaches the inspector";
}

}  // namespace
}  // namespace orvu::test
