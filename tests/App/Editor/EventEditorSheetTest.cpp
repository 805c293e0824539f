// The editor sheet over a real model, store and fake Google, offscreen:
// its measures, the options row, keys, the scope dialog, the date
// section's reactions, the calendar field, the permission prompts and the
// lifecycle hooks, read and driven through widgets by object name.

#include <QtCore/QPointer>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "EditorModelFixture.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/TaskList.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Editor/EditorLocationSection.h"
#include "orvu_Calendar/Editor/EditorPeopleSection.h"
#include "orvu_Calendar/Editor/EditorPermissionPrompts.h"
#include "orvu_Calendar/Editor/EditorSheetLayout.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Notifications/LocationAccess.h"
#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu::test {
namespace {

// Accesses whose status a case sets.
class SetContacts : public ContactsService {
public:
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    AuthorizationStatus authorizationStatus() const override { return status; }
};
// A location service whose answer the test decides. It starts as not available and not yet asked,
// so a test that wants the prompt has to switch available on.
class SetLocation : public LocationAccess {
public:
    Status value = Status::notDetermined;
    bool available = false;
    Status answer = Status::denied;  // what the user says when asked
    // Counts the requests, which lets a test show that a button opened an explanation and did not
    // ask again.
    int asked = 0;
    Status status() const override { return value; }
    bool isAvailable() const override { return available; }
    // The answer becomes the status before the task finishes, so whoever reads status() afterwards
    // sees the same value as the one returned.
    QCoro::Task<Status> requestAccess() override {
        ++asked;
        value = answer;
        co_return value;
    }
};

class EditorSheet : public EditorModelTest {
protected:
    // Shows the sheet over the model and hands it to the caller, whose pointer keeps it alive. A
    // theme set in the caller's options is replaced, so tests choose only the text scale.
    // Activating the window matters for the focus tests, because QApplication reports a focus
    // widget only for the active window.
    std::unique_ptr<EventEditorSheet> open(std::unique_ptr<EventEditorModel> model,
                                           AppTextScale scale = AppTextScale::standard,
                                           EventEditorSheet::Options options = {}) {
        options.theme =
            AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system, scale);
        auto sheet = std::make_unique<EventEditorSheet>(std::move(model), std::move(options));
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        return sheet;
    }

    // The editor over a stored event, not loaded yet (the sheet loads it).
    std::unique_ptr<EventEditorModel> editorOf(const std::shared_ptr<Event>& event) {
        return std::make_unique<EventEditorModel>(event, event->startDate(), std::nullopt, false,
                                                  EventEditorEventType::event, QString(), calendarList(),
                                                  shared, environment());
    }

    // The shown widget of that name (the date forms share names).
    template <typename T>
    static T* shown(const QWidget& root, const char* name) {
        // A hidden form keeps its widgets, so a plain search by name could return a picker the
        // user does not see. When none is visible it records a failure and returns null, which the
        // caller must check or not use.
        for (T* widget : root.findChildren<T*>(text(name)))
            if (widget->isVisibleTo(&root)) return widget;
        ADD_FAILURE() << "no shown " << name;
        return nullptr;
    }

    // Leaves out whether a section is enabled, so tests that use it check only presence.
    static QList<EditorSectionID> ids(const EventEditorSheet& sheet) {
        QList<EditorSectionID> list;
        for (const auto& entry : sheet.sections()) list.append(entry.id);
        return list;
    }

    // A Date is an instant, and its day depends on the zone: 23:30 UTC on 2 March is already 3
    // March in Warsaw.
    static QDate dayOf(Date date) { return date.toQDateTime().toTimeZone(QTimeZone("Europe/Warsaw")).date(); }

    std::shared_ptr<Event> storeTimed(const char* id, const char* start, const char* end) {
        return storeEvent(timed(id, warsaw(start), warsaw(end)));
    }
};

TEST_F(EditorSheet, WidthFollowsTheTextScaleAndNewItemsAreFixedHigh) {
    struct Case {
        AppTextScale scale;
        int width;
    };
    const Case cases[] = {{AppTextScale::compact, 474},     {AppTextScale::standard, 520},
                          {AppTextScale::comfortable, 578}, {AppTextScale::large, 636},
                          {AppTextScale::extraLarge, 693},  {AppTextScale::huge, 751}};
    for (const auto& c : cases) {
        // The layout function is checked against the table first and the real sheet next, so a
        // failure shows whether the measure or its use is wrong.
        EXPECT_EQ(EditorSheetLayout::width(c.scale), c.width) << c.width;
        auto sheet = open(newModel(warsaw("2026-03-02T10:00:00")), c.scale);
        EXPECT_EQ(sheet->width(), c.width);
        EXPECT_EQ(sheet->height(), EditorSheetLayout::kNewItemHeight);
    }
    // A stored event's sheet has a range of heights: it may shrink to its content but not grow
    // past the maximum, whereas a new item keeps one height.
    auto existing = open(editorOf(storeTimed("e1", "2026-03-02T10:00:00", "2026-03-02T11:00:00")));
    EXPECT_EQ(existing->maximumHeight(), EditorSheetLayout::kMaxHeight);
    EXPECT_LT(existing->minimumHeight(), EditorSheetLayout::kMaxHeight)
        << "an existing event has no fixed height";
}

// Each zone reads as its label on the date it describes: the start's zone at
// the start, the end's at the end (New York and Los Angeles change their
// clocks on 8 March 2026).
TEST_F(EditorSheet, CaptionNamesOneZoneOrBothForTheirDates) {
    // The zone names depend on the language, so it is fixed here and released on the test's last
    // line.
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    // The two dates lie on either side of New York's clock change on 8 March, so the same zone
    // reads EST at one and EDT at the other.
    const Date winter = warsaw("2026-03-02T10:00:00");
    const Date summer = warsaw("2026-04-02T10:00:00");
    struct Case {
        const char *start, *end;
        Date endDate;
        const char* expected;
    };
    // When both zones are the same, only the start's date counts: the first row ends in April and
    // still reads EST. With two zones each takes its own date, so only the end changes from PST to
    // PDT. An id that names no known zone falls back to its last part, with no abbreviation.
    const Case cases[] = {
        {"America/New_York", "America/New_York", summer,
         "Times are in New York (EST)"},  // one zone across DST
        {"America/New_York", "America/Los_Angeles", winter,
         "Starts in New York (EST) · ends in Los Angeles (PST)"},
        {"America/New_York", "America/Los_Angeles", summer,
         "Starts in New York (EST) · ends in Los Angeles (PDT)"},
        {"Mars/Base", "Mars/Base", winter, "Times are in Base"},
        {"America/New_York", "Mars/Base", winter, "Starts in New York (EST) · ends in Base"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorSheetLayout::timeZoneCaption(text(c.start), winter, text(c.end), c.endDate),
                  QString::fromUtf8(c.expected))
            << c.expected;

    auto model = editorOf(storeTimed("e1", "2026-03-02T10:00:00", "2026-03-02T11:00:00"));
    auto sheet = open(std::move(model));
    // The stored event starts and ends on 2 March, so the label reads PST for the end. The caption
    // has to follow the model's changes while the sheet is open.
    sheet->model().setSelectedStartTimeZoneID(text("America/New_York"));
    sheet->model().setSelectedEndTimeZoneID(text("America/Los_Angeles"));
    EXPECT_EQ(shown<QLabel>(*sheet, "editorTimeZoneCaption")->text(),
              QString::fromUtf8("Starts in New York (EST) · ends in Los Angeles (PST)"));
    setCurrentLocaleForTesting(std::nullopt);
}

TEST_F(EditorSheet, OptionsRowSummarisesTheDefaultsUntilOpened) {
    auto sheet = open(newModel(warsaw("2026-03-02T10:00:00")));
    EXPECT_EQ(shown<QLabel>(*sheet, "editorOptionsDetail")->text(),
              QString::fromUtf8("Busy · Default visibility · Calendar default notifications"));
    EXPECT_EQ(shown<QLabel>(*sheet, "editorOptionsTitle")->text(), text("Me"));
    sheet->model().setTransparency(text("transparent"));
    sheet->model().setVisibility(text("public"));
    // Only the first 13 characters are compared: 4 for Free, 3 for the dot with its spaces and 6
    // for Public. The notification part after them was checked above.
    EXPECT_EQ(shown<QLabel>(*sheet, "editorOptionsDetail")->text().left(13),
              QString::fromUtf8("Free · Public"));

    shown<QPushButton>(*sheet, "editorOptionsRow")->click();
    EXPECT_TRUE(ids(*sheet).contains(EditorSectionID::calendar));
    EXPECT_TRUE(ids(*sheet).contains(EditorSectionID::notification));
    EXPECT_FALSE(ids(*sheet).contains(EditorSectionID::regularOptionsRow));
    // The row's box still exists after it leaves the list and is merely hidden, since boxes are
    // made once and kept.
    EXPECT_FALSE(sheet->sectionBox(EditorSectionID::regularOptionsRow)->isVisibleTo(sheet.get()));
}

TEST_F(EditorSheet, SectionsAreMadeOnceSoFocusSurvivesAListChange) {
    auto sheet = open(editorOf(storeTimed("e1", "2026-03-02T10:00:00", "2026-03-02T11:00:00")));
    QFrame* dateBox = sheet->sectionBox(EditorSectionID::regularDateTime);
    auto* start = shown<QDateTimeEdit>(*sheet, "editorStartDateTime");
    start->setFocus();
    // The minute section is picked because a picker made anew would not have it selected, so it
    // tells the same widget from a copy.
    start->setCurrentSection(QDateTimeEdit::MinuteSection);
    ASSERT_EQ(QApplication::focusWidget(), start);

    // A first guest adds the guest permissions section, which changes the list while the user is
    // in the date picker. The box must be the same object, and the focus and the selected part of
    // the time must stay.
    sheet->model().setAttendees({EventAttendee(text("kim@y.example"), {}, {}, {}, {}, {}, {}, {})});
    EXPECT_TRUE(ids(*sheet).contains(EditorSectionID::guestPermissions));
    EXPECT_EQ(sheet->sectionBox(EditorSectionID::regularDateTime), dateBox);
    EXPECT_EQ(QApplication::focusWidget(), start);
    EXPECT_EQ(start->currentSection(), QDateTimeEdit::MinuteSection);
}

TEST_F(EditorSheet, EscapeCancelsKeepingTheEditsExceptWhileAMasterLoads) {
    auto sheet = open(editorOf(storeTimed("e1", "2026-03-02T10:00:00", "2026-03-02T11:00:00")));
    sheet->model().setTitle(text("Edited"));
    // The flag is set directly, with no load behind it, so the state lasts for as long as the test
    // needs it.
    sheet->model().setIsResolvingRecurringMaster(true);
    // A QDialog closes on Escape by itself, so the sheet has to hold the key back while the master
    // loads; the Cancel button is disabled for the same time.
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_TRUE(sheet->isVisible()) << "no Escape while the series master loads";
    EXPECT_FALSE(shown<QPushButton>(*sheet, "editorCancelButton")->isEnabled());

    sheet->model().setIsResolvingRecurringMaster(false);
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    // Rejected is also the result of a dialog that has not been closed yet, so the visibility
    // check above is the one that shows Escape worked.
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(sheet->model().title(), text("Edited")) << "Cancel leaves the model as it is";
    // No update is queued for Google, so the edited title stayed in the model alone.
    EXPECT_TRUE(pendingRows("update").empty());
}

TEST_F(EditorSheet, CtrlSSavesOnlyWhileSaveIsEnabled) {
    auto sheet = open(newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")));
    auto* primary = shown<QPushButton>(*sheet, "editorPrimaryButton");
    EXPECT_EQ(primary->text(), text("Add"));
    EXPECT_FALSE(primary->isEnabled());
    // The shortcut must obey the same condition as the button. Without a title the button is
    // disabled, and the key has to neither store an event nor close the sheet.
    QTest::keyClick(sheet.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(storedEvents().empty());
    EXPECT_TRUE(sheet->isVisible());

    // Typing into the field also shows that the text reaches the model and enables the button
    // without leaving the field.
    QTest::keyClicks(shown<QLineEdit>(*sheet, "editorTitleField"), text("Review"));
    EXPECT_TRUE(primary->isEnabled());
    QTest::keyClick(sheet.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(storedEvents().size(), 1u);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
}

TEST_F(EditorSheet, ReturnAppliesAPendingSentenceElseSaves) {
    auto sheet = open(newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")));
    auto* title = shown<QLineEdit>(*sheet, "editorTitleField");
    title->setFocus();
    QTest::keyClicks(title, text("lunch tomorrow"));
    // Return has two meanings in this field, and this makes sure the first one is due: a sentence
    // is waiting to be applied.
    ASSERT_TRUE(sheet->model().smartInputCanApply());
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_TRUE(storedEvents().empty()) << "the sentence is applied, not saved";
    EXPECT_FALSE(sheet->model().smartInputAppliedFields().isEmpty());
    // The sheet opened on 2 March, and the day is read in Warsaw, where the event was placed.
    EXPECT_EQ(dayOf(sheet->model().startDate()), QDate(2026, 3, 3)) << "tomorrow";
    EXPECT_EQ(title->text(), sheet->model().title()) << "the field shows the sentence's title";
    // Kept to compare with the stored event. Once applied, the field holds the plain title and no
    // sentence waits, so the second Return goes on to save.
    const QString applied = sheet->model().title();
    QTest::keyClick(title, Qt::Key_Return);
    ASSERT_EQ(storedEvents().size(), 1u);
    EXPECT_EQ(storedEvents().front()->title(), applied);
}

TEST_F(EditorSheet, ARepeatEditDisablesThisEventOnlyAndCancelKeepsTheEdits) {
    auto occurrence = storeWeeklyOccurrence();
    auto sheet = open(editorOf(occurrence));
    sheet->model().setTitle(text("Moved"));
    // A new repeat rule cannot belong to a single occurrence, so this edit must rule out one of
    // the two answers, while the title edit alone would allow both.
    sheet->model().recurrenceState().setMode(EventEditorRecurrenceMode::daily);
    shown<QPushButton>(*sheet, "editorPrimaryButton")->click();
    QMessageBox* dialog = sheet->scopeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text(),
              text("Repeat and Ends changes belong to the whole series. Choose All events in the "
                   "series, or cancel and undo the recurrence change."));
    EXPECT_FALSE(dialog->findChild<QPushButton*>(text("editorScopeThisEvent"))->isEnabled());
    EXPECT_TRUE(dialog->findChild<QPushButton*>(text("editorScopeAllEvents"))->isEnabled());

    dialog->findChild<QPushButton*>(text("editorScopeCancel"))->click();
    // Cancel has to lower the model's flag as well as close the dialog, so that the next save can
    // raise the question again.
    EXPECT_FALSE(sheet->model().showConferenceScopeDialog());
    EXPECT_EQ(sheet->model().title(), text("Moved"));
    EXPECT_TRUE(pendingRows("update").empty());
    // Lets the closed dialog finish going away, so that the one found below is new.
    QApplication::processEvents();
    shown<QPushButton>(*sheet, "editorPrimaryButton")->click();
    EXPECT_NE(sheet->scopeDialog(), nullptr) << "a second Save asks again";
}

TEST_F(EditorSheet, MovingTheStartKeepsTheLengthOnlyWhileTheDateFormShows) {
    struct Case {
        const char* name;
        bool existing;  // an existing event opens the date form expanded
        const char* end;
        const char* expectedEnd;
    };
    // The start moves from 9:00 to 11:00. An end at 10:00 was one hour after it and becomes 12:00.
    // An end equal to the old start leaves no length to keep, so it stays at 9:00, before the new
    // start. With the form collapsed, the end stays at 10:00.
    const Case cases[] = {
        {"expanded", true, "2026-03-02T10:00:00", "2026-03-02T12:00:00"},
        {"end not after the old start stays", true, "2026-03-02T09:00:00", "2026-03-02T09:00:00"},
        {"collapsed: no reaction", false, "2026-03-02T10:00:00", "2026-03-02T10:00:00"},
    };
    for (const auto& c : cases) {
        const Date start = warsaw("2026-03-02T09:00:00");
        auto model = c.existing ? editorOf(storeEvent(timed(c.name, start, warsaw(c.end))))
                                : newModel(start, warsaw(c.end));
        auto sheet = open(std::move(model));
        if (c.existing)
            shown<QDateTimeEdit>(*sheet, "editorStartDateTime")
                ->setDateTime(QDateTime(QDate(2026, 3, 2), QTime(11, 0), Qt::UTC));
        else
            sheet->model().setStartDate(warsaw("2026-03-02T11:00:00"));
        EXPECT_EQ(sheet->model().startDate(), warsaw("2026-03-02T11:00:00")) << c.name;
        EXPECT_EQ(sheet->model().endDate(), warsaw(c.expectedEnd)) << c.name;
    }
}

// The start-day picker of a stored all-day range moves it by whole days, so a
// range over a clock change keeps its count of days wherever it lands.
TEST_F(EditorSheet, PickingAnAllDayStartKeepsTheCountOfDaysAcrossAClockChange) {
    struct Case {
        const char* start;
        const char* end;
        QDate picked;
        const char* expectedStart;
        const char* expectedEnd;
    };
    const Case cases[] = {
        // 28 and 29 March, the 29th an hour short, moved to 6 April.
        {"2026-03-28T00:00:00", "2026-03-30T00:00:00+02:00", QDate(2026, 4, 6), "2026-04-06T00:00:00+02:00",
         "2026-04-08T00:00:00+02:00"},
        // Two ordinary days moved onto the long 25 October.
        {"2026-10-20T00:00:00+02:00", "2026-10-22T00:00:00+02:00", QDate(2026, 10, 24),
         "2026-10-24T00:00:00+02:00", "2026-10-26T00:00:00"},
    };
    // The first range lasts 47 hours. Moved by that length it would end at 23:00 on 7 April;
    // counted as two days it ends at midnight on the 8th. The second lasts 48 hours, which from 24
    // October would reach only 23:00 on the 25th, because that day has 25 hours.
    for (const auto& c : cases) {
        Event::Init init = timed(c.start, warsaw(c.start), warsaw(c.end));
        init.isAllDay = true;
        auto sheet = open(editorOf(storeEvent(init)));
        // The day picker is driven, not the model, since the rule about whole days belongs to the
        // sheet's reaction to a picked day.
        shown<QDateEdit>(*sheet, "editorStartDay")->setDate(c.picked);
        EXPECT_EQ(sheet->model().startDate(), warsaw(c.expectedStart)) << c.start;
        EXPECT_EQ(sheet->model().endDate(), warsaw(c.expectedEnd)) << c.start;
    }
}

// The status and working-location forms carry day pickers next to their
// time pickers; filling the hidden ones writes nothing back, so a set time
// is not turned into a whole day, neither on a stored event nor on a new
// item once its form is opened.
TEST_F(EditorSheet, StatusFormsShowTheSetTimes) {
    struct Case {
        const char* name;
        const char* type;
        bool existing;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {"stored focus time", "focusTime", true, "2026-03-02T14:00:00", "2026-03-02T14:10:00"},
        {"new focus time", "focusTime", false, "2026-03-02T14:00:00", "2026-03-02T14:10:00"},
        {"stored working location", "workingLocation", true, "2026-03-02T09:00:00", "2026-03-02T17:00:00"},
    };
    // The pickers run in UTC and show the device zone's (Warsaw's) reading.
    const auto shownAs = [](const char* local) {
        const QDateTime reading = QDateTime::fromString(text(local), Qt::ISODate);
        return QDateTime(reading.date(), reading.time(), Qt::UTC);
    };
    for (const auto& c : cases) {
        std::unique_ptr<EventEditorModel> model;
        if (c.existing) {
            auto init = timed(c.name, warsaw(c.start), warsaw(c.end));
            init.eventType = text(c.type);
            model = editorOf(storeEvent(init, false));
        } else {
            // The only new row is focus time, so the kind is written here and the type column
            // serves the stored rows.
            model = newModel(warsaw(c.start), warsaw(c.end), false, EventEditorEventType::focusTime);
        }
        auto sheet = open(std::move(model));
        // Read before any widget is touched: opening the sheet alone must not change the times. If
        // a hidden day picker wrote back while being filled, 14:00 to 14:10 would become a whole
        // day.
        EXPECT_EQ(sheet->model().startDate(), warsaw(c.start)) << c.name;
        EXPECT_EQ(sheet->model().endDate(), warsaw(c.end)) << c.name;
        // A new item shows its date as a summary row, and the click opens the form. The pickers
        // are filled at that moment, so the model's times are checked once more below.
        if (!c.existing) shown<QPushButton>(*sheet, "editorDateSummaryRow")->click();
        auto* start = shown<QDateTimeEdit>(*sheet, "editorStartDateTime");
        auto* end = shown<QDateTimeEdit>(*sheet, "editorEndDateTime");
        ASSERT_TRUE(start && end) << c.name;
        EXPECT_EQ(start->dateTime(), shownAs(c.start)) << c.name;
        EXPECT_EQ(end->dateTime(), shownAs(c.end)) << c.name;
        EXPECT_EQ(sheet->model().startDate(), warsaw(c.start)) << c.name << " after opening the form";
        EXPECT_EQ(sheet->model().endDate(), warsaw(c.end)) << c.name << " after opening the form";
    }

    // The opposite case: one hour from 10:00 is given, and out of office turns it into a whole
    // day. Only the first line of the summary is read, the one with the date.
    auto away = open(newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false,
                              EventEditorEventType::outOfOffice));
    EXPECT_EQ(shown<QPushButton>(*away, "editorDateSummaryRow")->text().section(QLatin1Char('\n'), 0, 0),
              text("Monday, March 2"))
        << "a new out-of-office item is one whole day";
}

TEST_F(EditorSheet, ZoneChangesKeepTheWallClockTime) {
    auto sheet = open(editorOf(storeTimed("e1", "2026-03-02T10:00:00", "2026-03-02T11:00:00")));
    // The test needs separate zones for start and end; with a single zone the two changes below
    // could not be told apart.
    ASSERT_FALSE(sheet->model().usesSingleTimeZone());
    sheet->model().setSelectedStartTimeZoneID(text("America/New_York"));
    // 10:00 in Warsaw is 09:00 UTC and 10:00 in New York is 15:00 UTC, so the instant moves by six
    // hours while the clock reading stays.
    EXPECT_EQ(sheet->model().startDate(), *Date::fromIso8601(text("2026-03-02T10:00:00-05:00")));
    EXPECT_EQ(shown<QDateTimeEdit>(*sheet, "editorStartDateTime")->time(), QTime(10, 0));
    sheet->model().setSelectedEndTimeZoneID(text("America/Los_Angeles"));
    // The end keeps its own 11:00 in its own zone, now 19:00 UTC, and does not follow the start's
    // change.
    EXPECT_EQ(sheet->model().endDate(), *Date::fromIso8601(text("2026-03-02T11:00:00-08:00")));
    EXPECT_EQ(shown<QDateTimeEdit>(*sheet, "editorEndDateTime")->time(), QTime(11, 0));
}

// The sheet's zone fields are the inspector's: a button naming the zone at
// its end's date that opens the searchable list of every zone, so a zone
// outside the suggestions (Lisbon) is found by typing and chosen with Return.
TEST_F(EditorSheet, AZoneFieldFindsAnyZoneBySearchAndNamesItAtItsEndsDate) {
    // New York's clocks go forward on 8 March 2026: the start is EST, the end EDT.
    auto sheet = open(editorOf(storeTimed("e1", "2026-03-07T10:00:00", "2026-03-09T11:00:00")));
    auto* more = shown<QToolButton>(*sheet, "editorMoreOptions");
    ASSERT_NE(more, nullptr);
    sheet->model().setSelectedStartTimeZoneID(text("America/New_York"));
    sheet->model().setSelectedEndTimeZoneID(text("America/New_York"));
    // The zone fields are hidden until this button is clicked. Both zones were set earlier, so the
    // labels below also show that the fields are filled from the model when they appear.
    more->click();
    auto* start = shown<EventTimeZoneField>(*sheet, "editorStartTimeZone");
    auto* end = shown<EventTimeZoneField>(*sheet, "editorEndTimeZone");
    ASSERT_TRUE(start && end);
    EXPECT_EQ(start->buttonText(), text("New York (EST)"));
    EXPECT_EQ(end->buttonText(), text("New York (EDT)")) << "the end's field reads the end's date";
    // The field is already on screen here, so this checks that a later change in the model reaches
    // it too.
    sheet->model().setSelectedStartTimeZoneID(text("Asia/Tokyo"));
    EXPECT_EQ(start->selection(), text("Asia/Tokyo")) << "a shown field follows the model";

    start->findChild<QPushButton*>(text("zoneFieldButton"))->click();
    QPointer<PopoverHost> host = start->popover();
    ASSERT_TRUE(host && host->isOpen());
    auto* picker = host->findChild<EventTimeZonePicker*>(text("zonePicker"));
    ASSERT_NE(picker, nullptr);
    // The search is in lower case and names the city only, while the id that comes out is
    // Europe/Lisbon.
    QTest::keyClicks(picker->searchField(), text("lisbon"));
    QTest::keyClick(picker->searchField(), Qt::Key_Return);
    EXPECT_FALSE(host->isOpen());
    EXPECT_EQ(sheet->model().selectedStartTimeZoneID(), text("Europe/Lisbon"));
    // The choice changes the field it was made in and leaves the end's zone alone.
    EXPECT_EQ(sheet->model().selectedEndTimeZoneID(), text("America/New_York"));
    // The start is on 7 March, before Lisbon's clocks go forward, so the label says GMT.
    EXPECT_EQ(start->buttonText(), text("Lisbon (GMT)"));
}

// A new task goes to the list Settings names for new tasks, not to the
// first title: the sheet's List field shows it, and the save sends it there.
TEST_F(EditorSheet, ANewTaskStartsInTheListChosenForNewTasks) {
    // Errands comes before Work both by title and by insertion, so showing Work below can only
    // come from the preference.
    mainContext->insert(
        std::make_shared<TaskList>(text("E1"), text("a@x"), text("Errands"), std::nullopt, true));
    mainContext->insert(
        std::make_shared<TaskList>(text("W1"), text("a@x"), text("Work"), std::nullopt, true));
    mainContext->save();
    m_defaults->set(text(TaskDisplayPreferences::defaultListKey), text("W1"));
    auto sheet = open(newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T10:30:00"), false,
                               EventEditorEventType::task, text("Call the bank")));
    auto* list = shown<QComboBox>(*sheet, "editorTaskList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), text("Work"));
    // The preference holds the list's Google id, W1, while the model keeps the list's own id. The
    // list is looked up by the first to compare the second.
    const auto chosen = sheet->model().taskLists();
    const auto work = std::find_if(chosen.begin(), chosen.end(),
                                   [](const auto& candidate) { return candidate->googleID() == text("W1"); });
    ASSERT_NE(work, chosen.end());
    EXPECT_EQ(sheet->model().taskListID(), (*work)->id());

    // With the preference gone, a second sheet over the same lists shows the fallback.
    m_defaults->remove(text(TaskDisplayPreferences::defaultListKey));
    auto fallback = open(newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T10:30:00"), false,
                                  EventEditorEventType::task, text("Call the bank")));
    EXPECT_EQ(shown<QComboBox>(*fallback, "editorTaskList")->currentText(), text("Errands"))
        << "without a choice, the first title";
}

TEST_F(EditorSheet, TheAllDayEndPickerShowsAndSetsTheLastDay) {
    // The stored end is exclusive: midnight on 5 March means that the 4th is the last day.
    Event::Init dayInit = timed("d1", warsaw("2026-03-03T00:00:00"), warsaw("2026-03-05T00:00:00"));
    dayInit.isAllDay = true;
    auto allDay = open(editorOf(storeEvent(dayInit)));
    ASSERT_TRUE(allDay->model().isAllDay());
    auto* endDay = shown<QDateEdit>(*allDay, "editorEndDay");
    EXPECT_EQ(endDay->date(), QDate(2026, 3, 4));
    // The way back adds the day again: picking the 6th stores midnight on the 7th.
    endDay->setDate(QDate(2026, 3, 6));
    EXPECT_EQ(allDay->model().endDate(), warsaw("2026-03-07T00:00:00"));
}

// Whole days are counted where the save writes them: an all-day event's in
// the desktop's calendar (Warsaw here) whatever zone the event was kept in,
// an out-of-office item's whole days in its own zone. The picked last day
// stays picked, and it is the last day stored and sent to Google.
TEST_F(EditorSheet, APickedLastDayIsTheLastDaySavedWhateverZoneTheEventIsKeptIn) {
    struct Case {
        const char* name;
        const char* zone;  // the zone the event is kept in
        bool outOfOffice;
        const char* start;  // the stored range
        const char* end;
        QDate shownStart;
        QDate picked;          // the last day picked
        const char* savedEnd;  // the exclusive end stored
        const char* sentEnd;   // Google's end "date" (all-day only)
    };
    // An exclusive end at midnight on 4 March in Warsaw is 18:00 on the 3rd in New York and 08:00
    // on the 4th in Tokyo. Counted in the event's own zone the last day could shift, so every
    // all-day row has to behave like the Warsaw one.
    const Case cases[] = {
        {"all-day kept in New York", "America/New_York", false, "2026-03-02T00:00:00+01:00",
         "2026-03-04T00:00:00+01:00", QDate(2026, 3, 2), QDate(2026, 3, 4), "2026-03-05T00:00:00+01:00",
         "2026-03-05"},
        {"all-day kept in Tokyo", "Asia/Tokyo", false, "2026-03-02T00:00:00+01:00",
         "2026-03-04T00:00:00+01:00", QDate(2026, 3, 2), QDate(2026, 3, 4), "2026-03-05T00:00:00+01:00",
         "2026-03-05"},
        {"all-day kept in Warsaw", "Europe/Warsaw", false, "2026-03-02T00:00:00+01:00",
         "2026-03-04T00:00:00+01:00", QDate(2026, 3, 2), QDate(2026, 3, 4), "2026-03-05T00:00:00+01:00",
         "2026-03-05"},
        // New York's clock goes forward on 8 March, Warsaw's on 29 March.
        {"all-day in New York over its clock change", "America/New_York", false, "2026-03-07T00:00:00+01:00",
         "2026-03-08T00:00:00+01:00", QDate(2026, 3, 7), QDate(2026, 3, 8), "2026-03-09T00:00:00+01:00",
         "2026-03-09"},
        {"all-day in Tokyo over Warsaw's clock change", "Asia/Tokyo", false, "2026-03-28T00:00:00+01:00",
         "2026-03-29T00:00:00+01:00", QDate(2026, 3, 28), QDate(2026, 3, 29), "2026-03-30T00:00:00+02:00",
         "2026-03-30"},
        {"out of office in Tokyo", "Asia/Tokyo", true, "2026-03-02T00:00:00+09:00",
         "2026-03-04T00:00:00+09:00", QDate(2026, 3, 2), QDate(2026, 3, 4), "2026-03-05T00:00:00+09:00",
         nullptr},
    };
    // Reads the offset written in the table, because the out-of-office row gives its midnights at
    // +09:00 and not in Warsaw time.
    const auto at = [](const char* iso) { return *Date::fromIso8601(text(iso)); };
    for (const auto& c : cases) {
        // The loop variable is a reference into the table, so the difference of addresses is the
        // row's index: daya, dayb and so on. Each row then has its own id to look for among the
        // requests.
        const std::string id = std::string("day") + char('a' + (&c - cases));
        Event::Init init = timed(id.c_str(), at(c.start), at(c.end));
        init.timeZone = text(c.zone);
        // The out-of-office row is not marked all-day; it is a timed event that runs from midnight
        // to midnight in Tokyo.
        init.isAllDay = !c.outOfOffice;
        if (c.outOfOffice) {
            init.eventType = text("outOfOffice");
            init.googleStatusPropertiesHydrated = true;
        }
        auto event = storeEvent(init);
        auto sheet = open(editorOf(event));
        auto* startDay = shown<QDateEdit>(*sheet, "editorStartDay");
        auto* endDay = shown<QDateEdit>(*sheet, "editorEndDay");
        ASSERT_TRUE(startDay && endDay) << c.name;
        EXPECT_EQ(startDay->date(), c.shownStart) << c.name;
        endDay->setDate(c.picked);
        // The picked day changes the model, and the model fills the picker again; if the two
        // counted days in different zones, the picker would jump to a neighbouring day.
        EXPECT_EQ(endDay->date(), c.picked) << c.name << ": the picked day stays";
        EXPECT_EQ(sheet->model().endDate(), at(c.savedEnd)) << c.name;
        shown<QPushButton>(*sheet, "editorPrimaryButton")->click();
        // The save is stored at once but sent later, so the queue must settle before the server's
        // requests are read.
        settle();
        EXPECT_EQ(event->startDate(), at(c.start)) << c.name;
        EXPECT_EQ(event->endDate(), at(c.savedEnd)) << c.name;
        // A timed event has no end date in the request, so the out-of-office row stops after the
        // stored values.
        if (!c.sentEnd) continue;
        std::string sent;
        // Takes the last PATCH whose path holds this row's id. With no such request the text stays
        // empty and the comparison fails.
        for (const auto& request : google.server().requests())
            if (request.method == "PATCH" && request.path.find(id) != std::string::npos)
                sent = nlohmann::json::parse(request.body)
                           .value(nlohmann::json::json_pointer("/end/date"), std::string());
        EXPECT_EQ(sent, c.sentEnd) << c.name;
    }
}

// ---- "Notify guests?" ----

// A change the guests see (title, times, place, conference, description) of
// an event with other guests asks before it is saved, and the answer is what
// Google is told; the user and rooms are no guests, a changed guest list
// always notifies, and Cancel saves nothing.
TEST_F(EditorSheet, AChangeGuestsSeeAsksWhetherToNotifyThemAndTheAnswerReachesGoogle) {
    // Besides an ordinary guest, the cases cover the user's own entry with a room, which must not
    // count as guests, and an event with no list at all.
    enum class Guests { others, selfAndRoom, none };
    enum class Answer { send, dontSend, cancel };
    struct Case {
        const char* name;
        Guests guests;
        std::function<void(EventEditorModel&)> change;
        bool asks;
        Answer answer;
        const char* sent;  // the write's sendUpdates; null: no write
    };
    // Moves the event from 10:00 to 14:00 and keeps its hour. Both ends are set, so the result
    // does not depend on how the sheet moves the end.
    const auto later = [](EventEditorModel& m) {
        m.setStartDate(*Date::fromIso8601(text("2026-03-02T14:00:00+01:00")));
        m.setEndDate(*Date::fromIso8601(text("2026-03-02T15:00:00+01:00")));
    };
    const auto rename = [](EventEditorModel& m) { m.setTitle(text("Review, moved")); };
    const auto place = [](EventEditorModel& m) { m.setLocation(text("Room 4")); };
    const auto notes = [](EventEditorModel& m) { m.setNotes(text("Bring the figures")); };
    const auto meet = [](EventEditorModel& m) {
        m.setConferenceOption(EventEditorConferenceOption::googleMeet);
    };
    // Guests do not see whether the user is free or busy, so this change is saved without a
    // question and Google is told to notify nobody.
    const auto busy = [](EventEditorModel& m) { m.setTransparency(text("transparent")); };
    // Extends the present list instead of replacing it, so kim stays a guest and the change is
    // purely an added one.
    const auto invite = [](EventEditorModel& m) {
        auto guests = m.attendees();
        guests.append(EventAttendee(text("lee@y.example"), {}, {}, {}, {}, {}, {}, {}));
        m.setAttendees(guests);
    };
    // A row that asks nothing still writes, with "none" or, for a changed guest list, "all"; its
    // answer column is not used. Cancel is the one row with no write.
    const Case cases[] = {
        {"moved, send", Guests::others, later, true, Answer::send, "all"},
        {"moved, don't send", Guests::others, later, true, Answer::dontSend, "none"},
        {"moved, cancel", Guests::others, later, true, Answer::cancel, nullptr},
        {"renamed", Guests::others, rename, true, Answer::send, "all"},
        {"new place", Guests::others, place, true, Answer::send, "all"},
        {"new description", Guests::others, notes, true, Answer::dontSend, "none"},
        {"a Meet link", Guests::others, meet, true, Answer::send, "all"},
        {"free or busy only", Guests::others, busy, false, Answer::send, "none"},
        {"a guest added", Guests::others, invite, false, Answer::send, "all"},
        {"only the user and a room", Guests::selfAndRoom, later, false, Answer::send, "none"},
        {"no guests", Guests::none, later, false, Answer::send, "none"},
    };
    for (const auto& c : cases) {
        const std::string id = std::string("meet") + char('a' + (&c - cases));
        auto event = storeTimed(id.c_str(), "2026-03-02T10:00:00", "2026-03-02T11:00:00");
        // The user's own entry is there in both kinds of row with a guest list, so a count of
        // entries alone cannot decide whether to ask.
        QList<EventAttendee> guests{EventAttendee(text("a@x"), {}, {}, {}, true, {}, {}, true)};
        if (c.guests == Guests::others)
            guests.append(EventAttendee(text("kim@y.example"), {}, {}, {}, {}, {}, {}, {}));
        if (c.guests == Guests::selfAndRoom)
            guests.append(
                EventAttendee(text("room4@resource.calendar.google.com"), {}, {}, {}, {}, {}, true, {}));
        if (c.guests != Guests::none) event->setAttendees(guests);
        // Saved before the editor opens, so the guests are part of the starting state and only the
        // change below counts as an edit.
        mainContext->save();
        auto sheet = open(editorOf(event));
        c.change(sheet->model());
        shown<QPushButton>(*sheet, "editorPrimaryButton")->click();
        QMessageBox* question = sheet->guestNotificationQuestion();
        // Fails both when a question is absent and when one appears that should not. The block
        // below then runs only for rows that ask.
        ASSERT_EQ(question != nullptr, c.asks) << c.name;
        if (question) {
            EXPECT_EQ(question->windowTitle(), text("Notify guests?")) << c.name;
            EXPECT_TRUE(sheet->isVisible()) << c.name << ": nothing is saved before the answer";
            // The question must come before the write, since an update already queued would reach
            // Google whatever the answer.
            EXPECT_TRUE(pendingRows("update").empty()) << c.name;
            const char* button = c.answer == Answer::send       ? "editorGuestNotificationSend"
                                 : c.answer == Answer::dontSend ? "editorGuestNotificationDontSend"
                                                                : "editorGuestNotificationCancel";
            question->findChild<QPushButton*>(text(button))->click();
            QApplication::processEvents();
        }
        settle();
        // The sheet closes after a save and stays open after Cancel, which is the row whose sent
        // value is null.
        EXPECT_EQ(sheet->isVisible(), !c.sent) << c.name;
        // The whole list is compared, so a second write for the same event fails as well as a
        // wrong mode.
        EXPECT_EQ(sentModes(id), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{})
            << c.name;
    }
}

// The answer is asked once while the sheet is open: a save after Cancel asks
// again, and the scope question of an occurrence comes after it.
TEST_F(EditorSheet, NotifyGuestsComesBeforeTheScopeQuestionAndCancelAsksAgain) {
    auto occurrence = storeWeeklyOccurrence();
    // A guest is needed for the first question and the occurrence for the second, so this event
    // brings up both.
    occurrence->setAttendees({EventAttendee(text("kim@y.example"), {}, {}, {}, {}, {}, {}, {})});
    mainContext->save();
    auto sheet = open(editorOf(occurrence));
    sheet->model().setLocation(text("Room 4"));
    shown<QPushButton>(*sheet, "editorPrimaryButton")->click();
    ASSERT_NE(sheet->guestNotificationQuestion(), nullptr);
    // The two questions must not be open together, because the scope is asked only once the first
    // has been answered.
    EXPECT_EQ(sheet->scopeDialog(), nullptr);
    sheet->guestNotificationQuestion()
        ->findChild<QPushButton*>(text("editorGuestNotificationCancel"))
        ->click();
    QApplication::processEvents();
    EXPECT_EQ(sheet->guestNotificationQuestion(), nullptr);
    shown<QPushButton>(*sheet, "editorPrimaryButton")->click();
    // Cancel is not remembered as an answer. A remembered one would lead straight to the scope
    // question, with no way to change it.
    ASSERT_NE(sheet->guestNotificationQuestion(), nullptr) << "asked again";
    sheet->guestNotificationQuestion()->findChild<QPushButton*>(text("editorGuestNotificationSend"))->click();
    QApplication::processEvents();
    ASSERT_NE(sheet->scopeDialog(), nullptr);
    sheet->scopeDialog()->findChild<QPushButton*>(text("editorScopeThisEvent"))->click();
    QApplication::processEvents();
    settle();
    EXPECT_FALSE(sheet->isVisible());
    // The answer given before the scope question has to survive it and still be in the model when
    // the save is done.
    EXPECT_EQ(sheet->model().sendUpdates(), text("all"));
}

// ---- Permission prompts ----

TEST_F(EditorSheet, AccessStatusesMapToThePromptStates) {
    using P = EventEditorPermissionState;
    using C = ContactsService::AuthorizationStatus;
    using L = LocationAccess::Status;
    // Limited access is enough to suggest guests and counts as granted. The value 5 is none of the
    // named ones and must read as restricted, so an unknown status is never taken for a
    // permission.
    const std::pair<C, P> contacts[] = {{C::notDetermined, P::notDetermined},
                                        {C::restricted, P::restricted},
                                        {C::denied, P::denied},
                                        {C::authorized, P::granted},
                                        {C::limited, P::granted},
                                        {static_cast<C>(5), P::restricted}};
    for (const auto& [status, state] : contacts)
        EXPECT_EQ(editorPermissionState(status), state) << static_cast<int>(status);
    // Access only while in use reads as restricted and not as granted, which fits the travel
    // refresh: it starts only with access always granted.
    const std::pair<L, P> location[] = {{L::notDetermined, P::notDetermined},
                                        {L::restricted, P::restricted},
                                        {L::denied, P::denied},
                                        {L::authorizedAlways, P::granted},
                                        {L::authorizedWhenInUse, P::restricted},
                                        {static_cast<L>(9), P::restricted}};
    for (const auto& [status, state] : location)
        EXPECT_EQ(editorPermissionState(status), state) << static_cast<int>(status);

    // Here Contacts means the Google accounts: on while one is connected.
    ContactsService service;
    EXPECT_EQ(service.authorizationStatus(), C::notDetermined) << "no account source given";
    bool connected = false;
    // The source captures the flag by reference and the service asks it on each call, so changing
    // the variable is enough to change the status.
    service.setAccountSource([&connected] { return connected; });
    EXPECT_EQ(service.authorizationStatus(), C::denied);
    connected = true;
    EXPECT_EQ(service.authorizationStatus(), C::authorized);
    EXPECT_EQ(editorPermissionState(LocationAccess().status()), P::restricted)
        << "this desktop has no location service";
}

TEST_F(EditorSheet, AccessIsReadOnShowAndOnEveryReturnToTheApplication) {
    auto contacts = std::make_shared<SetContacts>();
    contacts->status = ContactsService::AuthorizationStatus::denied;
    auto location = std::make_shared<SetLocation>();
    EventEditorSheet::Options options;
    options.contacts = contacts;
    options.location = location;
    // Puts in a real people section through the factory, so the test can compare the state the
    // sheet holds with the one it passes on to the section.
    options.factories.insert(EditorSectionID::people, [](EventEditorModel& model, QWidget* parent) {
        return static_cast<QWidget*>(new EditorPeopleSection(model, {}, parent));
    });
    auto sheet = open(newModel(warsaw("2026-03-02T10:00:00")), AppTextScale::standard, options);
    auto* people = sheet->findChild<EditorPeopleSection*>();
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(sheet->contactsPermissionState(), EventEditorPermissionState::denied);
    EXPECT_EQ(people->contactsPermissionState(), EventEditorPermissionState::denied);
    EXPECT_EQ(sheet->locationPermissionState(), EventEditorPermissionState::notDetermined);

    // Both statuses change with no signal to the sheet, as when a user changes a permission in
    // another window.
    contacts->status = ContactsService::AuthorizationStatus::authorized;
    location->value = LocationAccess::Status::authorizedWhenInUse;
    // The application's own signal is emitted by hand, since an offscreen run has no other window
    // to switch to. Going inactive must read nothing, so the old status stays.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(sheet->contactsPermissionState(), EventEditorPermissionState::denied)
        << "only a return to the active state reads the accesses";
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(sheet->contactsPermissionState(), EventEditorPermissionState::granted);
    EXPECT_EQ(people->contactsPermissionState(), EventEditorPermissionState::granted);
    EXPECT_EQ(sheet->locationPermissionState(), EventEditorPermissionState::restricted);
}

TEST_F(EditorSheet, ReviewSettingsExplainsAndOnlyOpenSettingsOpensOrvusSettings) {
    auto contacts = std::make_shared<SetContacts>();
    contacts->status = ContactsService::AuthorizationStatus::denied;
    // Written by the callback below, which captures it and the list of tabs by reference; both
    // have to outlive the sheet, so they are declared before it.
    int settingsOpened = 0;
    QStringList settingsTabs;
    EventEditorSheet::Options options;
    options.contacts = contacts;
    options.openSettings = [&settingsOpened, &settingsTabs](const QString& tab) {
        ++settingsOpened;
        settingsTabs.append(tab);
    };
    options.factories.insert(EditorSectionID::people, [](EventEditorModel& model, QWidget* parent) {
        return static_cast<QWidget*>(new EditorPeopleSection(model, {}, parent));
    });
    auto sheet = open(newModel(warsaw("2026-03-02T10:00:00")), AppTextScale::standard, options);
    auto* guests = sheet->findChild<QLineEdit*>(text("guest-field"));
    ASSERT_NE(guests, nullptr);
    QApplication::processEvents();  // the title takes the focus first
    // The prompt belongs to the guest field and shows once that field has the focus.
    guests->setFocus();
    QApplication::processEvents();
    auto* prompt = sheet->findChild<QWidget*>(text("contacts-prompt"));
    auto* review = prompt->findChild<QPushButton*>(text("editor-permission-button"));
    ASSERT_TRUE(prompt->isVisibleTo(sheet.get()));
    EXPECT_EQ(review->text(), text("Review Settings"));

    // The second column is the running total of openings: still 0 after Not Now and 1 after Open
    // Settings.
    const struct {
        const char* button;
        int opened;
    } answers[] = {{"editorSettingsNotNow", 0}, {"editorSettingsOpen", 1}};
    for (const auto& answer : answers) {
        review->click();
        QMessageBox* alert = sheet->contactsSettingsAlert();
        ASSERT_NE(alert, nullptr) << answer.button;
        EXPECT_EQ(alert->windowTitle(), text("Contacts access is off"));
        EXPECT_EQ(alert->text(), text("You can keep adding guests manually or enable Contacts for Orvu "
                                      "in Settings."));
        alert->findChild<QPushButton*>(text(answer.button))->click();
        QApplication::processEvents();
        // The alert has to be gone before the next round, which would otherwise find the old one
        // after its click.
        EXPECT_EQ(sheet->contactsSettingsAlert(), nullptr) << answer.button << " closes the alert";
        EXPECT_EQ(settingsOpened, answer.opened) << answer.button;
        EXPECT_EQ(sheet->contactsPermissionState(), EventEditorPermissionState::denied);
        EXPECT_TRUE(sheet->isVisible()) << answer.button;
    }

    // This alert is raised through the sheet's own flag, so no location section or prompt is
    // needed.
    sheet->setShowLocationSettingsExplanation(true);
    QMessageBox* location = sheet->locationSettingsAlert();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->windowTitle(), text("Location access is off"));
    EXPECT_EQ(location->text(), text("The event will still be saved. You can enable location services for "
                                     "Orvu in your desktop's settings if you want leave-time alerts."));
    location->findChild<QPushButton*>(text("editorSettingsOpen"))->click();
    QApplication::processEvents();
    // The counter runs on from the contacts alert: one opening there and one here.
    EXPECT_EQ(settingsOpened, 2);
    // Contacts are switched on in General, the travel-time alerts in Notifications.
    EXPECT_EQ(settingsTabs, (QStringList{"general", "notifications"}));
    EXPECT_EQ(sheet->locationSettingsAlert(), nullptr);
}

TEST_F(EditorSheet, TheLocationPromptShowsForAWrittenPlaceWhereAServiceCanBeAsked) {
    // Builds a sheet with a real location section over the given access. A null access leaves the
    // sheet to the desktop's own, which offers no service to ask.
    const auto sheetWith = [&](std::shared_ptr<SetLocation> location) {
        EventEditorSheet::Options options;
        options.location = std::move(location);
        options.factories.insert(EditorSectionID::location, [](EventEditorModel& model, QWidget* parent) {
            return static_cast<QWidget*>(new EditorLocationSection(model, {}, parent));
        });
        return open(newModel(warsaw("2026-03-02T10:00:00")), AppTextScale::standard, std::move(options));
    };
    const auto prompt = [](const EventEditorSheet& sheet) {
        return sheet.findChild<QWidget*>(text("location-prompt"));
    };
    const auto button = [&](const EventEditorSheet& sheet) {
        return prompt(sheet)->findChild<QPushButton*>(text("editor-permission-button"));
    };

    // This desktop's own access: no service, so never a prompt.
    auto plain = sheetWith(nullptr);
    plain->model().setLocation(text("Office"));
    EXPECT_FALSE(prompt(*plain)->isVisibleTo(plain.get()));

    auto location = std::make_shared<SetLocation>();
    location->available = true;
    auto sheet = sheetWith(location);
    // A single letter is already a place, while spaces with a line break are not, so the text is
    // judged after trimming. The rows alternate, which shows that the prompt also disappears
    // again.
    const struct {
        const char* location;
        bool shows;
    } places[] = {{"", false}, {"a", true}, {" \n ", false}, {"Office", true}};
    for (const auto& place : places) {
        sheet->model().setLocation(text(place.location));
        EXPECT_EQ(prompt(*sheet)->isVisibleTo(sheet.get()), place.shows) << '"' << place.location << '"';
    }
    EXPECT_EQ(button(*sheet)->text(), text("Continue"));

    // The access was set up to answer denied. The request is a coroutine, so the event loop gets a
    // turn before the result is read.
    button(*sheet)->click();  // the user refuses
    QApplication::processEvents();
    EXPECT_EQ(location->asked, 1);
    EXPECT_EQ(sheet->locationPermissionState(), EventEditorPermissionState::denied);
    EXPECT_EQ(button(*sheet)->text(), text("Review Settings"));
    // The same button now does something else: after a refusal it explains where to change the
    // setting, and the count of requests stays at 1.
    button(*sheet)->click();
    ASSERT_NE(sheet->locationSettingsAlert(), nullptr);
    sheet->locationSettingsAlert()->findChild<QPushButton*>(text("editorSettingsNotNow"))->click();
    QApplication::processEvents();
    EXPECT_EQ(location->asked, 1) << "Review Settings asks nothing";

    location->value = LocationAccess::Status::authorizedWhenInUse;
    // The sheet reads the status only on show and on a return to the application, so changing the
    // value alone would leave the prompt as it was.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(prompt(*sheet)->isVisibleTo(sheet.get())) << "only while in use reads as not granted";
    EXPECT_EQ(button(*sheet)->text(), text("Review Settings"));
    location->value = LocationAccess::Status::authorizedAlways;
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(prompt(*sheet)->isVisibleTo(sheet.get()));
}

// ---- Calendar field and the options rows ----

TEST_F(EditorSheet, CalendarFieldFollowsTheKind) {
    using K = EditorCalendarField::Kind;
    auto readOnlyShared = insertCalendar("shared", "a@x", "Shared");
    // A reader cannot write to this calendar, so the regular picker must leave it out although it
    // is in the list.
    readOnlyShared->setAccessRole(text("reader"));
    auto team = insertCalendar("team", "a@x", "Team");
    auto second = insertCalendar("b-primary", "b@y", "Bea");
    second->setIsPrimary(true);
    mainContext->save();
    // The models below get these calendars through the fixture's list, so they are set before the
    // first model is built.
    extraCalendars = {readOnlyShared, team, second};

    struct Case {
        const char* name;
        EventEditorEventType type;
        const char* storedType;  // a stored event of this type, else a new item
        bool secondWorkspace;    // b@y is a Workspace account too
        bool noWorkspace;
        K kind;
        QStringList ids;
        // The account is shown only when it tells rows apart: one status calendar has an empty
        // one, two from different accounts show a@x and b@y.
        QStringList accounts;
        const char* warning;
        const char* title;
    };
    // The status rows are expected under the calendars' own ids, while the regular picker lists
    // Google's, such as team.
    const QString me = primary->id();
    const QString bea = second->id();
    const Case cases[] = {
        {"birthday", EventEditorEventType::birthday, nullptr, false, false, K::readOnly, {}, {}, "", "Me"},
        {"from Gmail", EventEditorEventType::event, "fromGmail", false, false, K::readOnly, {}, {}, "", "Me"},
        {"regular",
         EventEditorEventType::event,
         nullptr,
         false,
         false,
         K::picker,
         {text("primary"), text("team"), text("b-primary")},
         {"", "", ""},
         "",
         "Me"},
        {"one status calendar",
         EventEditorEventType::focusTime,
         nullptr,
         false,
         false,
         K::picker,
         {me},
         {""},
         "",
         "Me"},
        {"two status calendars",
         EventEditorEventType::outOfOffice,
         nullptr,
         true,
         false,
         K::picker,
         {me, bea},
         {text("a@x"), text("b@y")},
         "",
         "Me"},
        {"focus without Workspace",
         EventEditorEventType::focusTime,
         nullptr,
         false,
         true,
         K::missingStatusCalendar,
         {},
         {},
         "Focus Time requires an editable primary Google Calendar.",
         "Me"},
        {"away without Workspace",
         EventEditorEventType::outOfOffice,
         nullptr,
         false,
         true,
         K::missingStatusCalendar,
         {},
         {},
         "Out of Office requires an editable primary Google Calendar.",
         "Me"},
        {"working location without Workspace",
         EventEditorEventType::workingLocation,
         nullptr,
         false,
         true,
         K::missingStatusCalendar,
         {},
         {},
         "Working Location requires an editable primary Google Calendar.",
         "Me"},
    };
    for (const auto& c : cases) {
        // The domains decide which accounts can hold status events. They are rebuilt for each row,
        // so a second Workspace account does not stay for the next one.
        workspaceDomains = {};
        if (!c.noWorkspace) workspaceDomains.insert(text("a@x"), text("x.example"));
        if (c.secondWorkspace) workspaceDomains.insert(text("b@y"), text("y.example"));
        std::unique_ptr<EventEditorModel> model;
        if (c.storedType) {
            auto init = timed(c.name, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
            init.eventType = text(c.storedType);
            model = editorOf(storeEvent(init, false));
        } else {
            model = newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, c.type);
        }
        // The field is computed from the model with no sheet, so nothing else would load it.
        model->load();
        const EditorCalendarField field = editorCalendarField(*model);
        EXPECT_EQ(field.kind, c.kind) << c.name;
        QStringList ids, accounts;
        for (const auto& row : field.rows) {
            ids << row.id;
            accounts << row.account;
        }
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_EQ(accounts, c.accounts) << c.name;
        EXPECT_EQ(field.warning, text(c.warning)) << c.name;
        if (c.kind == K::picker) {
            // A selection outside the rows would leave the picker showing nothing, so it has to be
            // one of them.
            EXPECT_TRUE(ids.contains(field.selectedID)) << c.name;
        }
        EXPECT_EQ(editorCalendarTitleText(*model), text(c.title)) << c.name;
    }
}

TEST_F(EditorSheet, CalendarFieldWidgetsShowTheRowsOfTheirKind) {
    // A birthday shows its calendar read-only, even among editable calendars.
    auto birthday =
        open(newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, EventEditorEventType::birthday));
    ASSERT_TRUE(ids(*birthday).contains(EditorSectionID::calendar));
    EXPECT_EQ(shown<QLabel>(*birthday, "editorCalendarName")->text(), text("Me"));
    // Searched for directly because the picker is expected to be hidden, and the helper for shown
    // widgets would report that as a failure.
    EXPECT_FALSE(birthday->findChild<QComboBox*>(text("editorCalendarPicker"))->isVisibleTo(birthday.get()));

    // A Gmail event on a calendar the editor does not know shows the raw id.
    auto init = timed("g1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    init.eventType = text("fromGmail");
    auto gmail = storeEvent(init, false);
    // With no calendar object on the event and an empty list in the editor there is no name to
    // show, only the calendar id the event still carries.
    gmail->setCalendar(nullptr);
    auto model = std::make_unique<EventEditorModel>(
        gmail, gmail->startDate(), std::nullopt, false, EventEditorEventType::event, QString(),
        QList<std::shared_ptr<Calendar>>{}, shared, environment());
    auto sheet = open(std::move(model));
    auto* raw = shown<QLabel>(*sheet, "editorCalendarRawID");
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->text(), text("primary"));
    EXPECT_FALSE(sheet->findChild<QLabel*>(text("editorCalendarName"))->isVisibleTo(sheet.get()));

    // Focus time without a status calendar: the warning in place of a picker.
    workspaceDomains = {};
    auto focus =
        open(newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, EventEditorEventType::focusTime));
    shown<QPushButton>(*focus, "editorOptionsRow")->click();
    EXPECT_EQ(shown<QLabel>(*focus, "editorCalendarWarningText")->text(),
              text("Focus Time requires an editable primary Google Calendar."));
    EXPECT_FALSE(focus->findChild<QComboBox*>(text("editorCalendarPicker"))->isVisibleTo(focus.get()));
}

TEST_F(EditorSheet, FocusTimeOptionsRowShowsBusyAndTheVisibility) {
    auto sheet =
        open(newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, EventEditorEventType::focusTime));
    ASSERT_TRUE(ids(*sheet).contains(EditorSectionID::focusTimeOptionsRow));
    // Confidential has no text of its own in this row and reads as the default. Busy stays in
    // front throughout, because the row of a focus time summarises only the visibility.
    const std::pair<const char*, const char*> cases[] = {{"private", "Busy · Private"},
                                                         {"public", "Busy · Public"},
                                                         {"confidential", "Busy · Default visibility"}};
    for (const auto& [visibility, detail] : cases) {
        sheet->model().setVisibility(text(visibility));
        EXPECT_EQ(shown<QLabel>(*sheet, "editorOptionsDetail")->text(), QString::fromUtf8(detail))
            << visibility;
    }
    EXPECT_EQ(shown<QLabel>(*sheet, "editorOptionsTitle")->text(), text("Me"));
}

// ---- Lifecycle hooks ----

TEST_F(EditorSheet, OpeningRunsNoChangeHandlerAndAFalseFinishNeverDismisses) {
    auto model = newModel(warsaw("2026-03-02T10:00:00"));
    // A handler that ran for the value already there would close the sheet the moment it opened.
    model->setDidFinish(true);  // a value present when the sheet comes up
    auto sheet = open(std::move(model));
    EXPECT_TRUE(sheet->isVisible()) << "the finish handler reacts to later changes only";
    // This is a real change of the flag, from true to false, so the handler has to look at the
    // value and not only at the notice.
    sheet->model().setDidFinish(false);
    EXPECT_TRUE(sheet->isVisible());
    // The focus is given after the sheet is up, in a later turn of the event loop, so it is read
    // only after that turn.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), shown<QLineEdit>(*sheet, "editorTitleField"))
        << "a new event's title takes the focus once the sheet is up";
}

TEST_F(EditorSheet, ACalendarListChangePicksTheDefaultWhileNoneIsChosen) {
    // Starts with no calendars at all, so nothing can be selected and the later list has a choice
    // to make.
    auto model = std::make_unique<EventEditorModel>(
        nullptr, warsaw("2026-03-02T10:00:00"), std::nullopt, false, EventEditorEventType::event, QString(),
        QList<std::shared_ptr<Calendar>>{}, shared, environment());
    auto sheet = open(std::move(model));
    ASSERT_TRUE(sheet->model().selectedCalendarID().isEmpty());
    QSignalSpy spy(&sheet->model(), &EventEditorModel::changed);
    // Counts only the notices about the calendar list, since choosing a default calendar sends
    // notices of its own. Each comparison adds 1 or 0.
    const auto calendarsChanges = [&spy] {
        int count = 0;
        for (const auto& arguments : spy)
            count += arguments.at(0).value<EventEditorModel::Field>() == EventEditorModel::Field::calendars;
        return count;
    };
    sheet->model().setCalendars({primary});
    EXPECT_EQ(calendarsChanges(), 1);
    EXPECT_EQ(sheet->model().selectedCalendarID(), text("primary"));
    EXPECT_EQ(shown<QLabel>(*sheet, "editorOptionsTitle")->text(), text("Me"));

    auto team = insertCalendar("team", "a@x", "Team");
    // The list is a new object with the same content. Comparing identifiers keeps it from
    // notifying, although the store has gained a calendar in the meantime.
    sheet->model().setCalendars({primary});
    EXPECT_EQ(calendarsChanges(), 1) << "the same identifiers notify nothing";
    // Team now comes first, so a choice made again from the list could have moved the selection
    // away from the calendar already chosen.
    sheet->model().setCalendars({team, primary});
    EXPECT_EQ(calendarsChanges(), 2);
    EXPECT_EQ(sheet->model().selectedCalendarID(), text("primary")) << "a chosen calendar stays";
}

TEST_F(EditorSheet, LeavingTheScreenStopsASeriesLoadWithoutWriting) {
    // The master is on Google only, so saving the series fetches it first.
    calendars.putEvent("primary",
                       {{"id", "s1"},
                        {"summary", "Standup"},
                        {"eventType", "default"},
                        {"recurrence", {"RRULE:FREQ=WEEKLY"}},
                        {"start", {{"dateTime", FakeGoogle::rfc3339(warsaw("2026-03-02T10:00:00"))}}},
                        {"end", {{"dateTime", FakeGoogle::rfc3339(warsaw("2026-03-02T11:00:00"))}}}});
    auto occurrence = [&] {
        auto init = timed("s1_a", warsaw("2026-03-09T10:00:00"), warsaw("2026-03-09T11:00:00"));
        init.recurringEventID = text("s1");
        return storeEvent(init, false);
    }();
    auto sheet = open(editorOf(occurrence));
    sheet->model().setTitle(text("Moved"));
    sheet->model().saveRecurringSeries(occurrence);
    // Makes sure the fetch is really under way, otherwise hiding the sheet would have nothing to
    // stop.
    ASSERT_TRUE(sheet->model().isResolvingRecurringMaster());
    // Hiding the sheet cancels the load. The wait after it gives a late answer the chance to
    // arrive, and it must then neither finish the save, show an error nor queue a write.
    sheet->hide();
    settleSeriesLoad(sheet->model());
    EXPECT_FALSE(sheet->model().didFinish());
    EXPECT_FALSE(sheet->model().showRecurringMasterError());
    EXPECT_TRUE(pendingRows("update").empty());
}

TEST_F(EditorSheet, ASeriesRefusalShowsItsMessageUntilClosed) {
    auto sheet = open(editorOf(storeTimed("e1", "2026-03-02T10:00:00", "2026-03-02T11:00:00")));
    const QString message = QString::fromUtf8("The series could not be loaded. No changes were saved.");
    // The text goes in before the flag, because raising the flag opens the alert with whatever
    // message is there.
    sheet->model().setRecurringMasterErrorMessage(message);
    sheet->model().setShowRecurringMasterError(true);
    QMessageBox* alert = sheet->seriesErrorAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), QString::fromUtf8("Couldn’t update series"));
    EXPECT_EQ(alert->text(), message);
    alert->button(QMessageBox::Ok)->click();
    QApplication::processEvents();
    // Closing the alert lowers the flag, so a later refusal is a change again and can show its own
    // message. The sheet stays open with the edits.
    EXPECT_FALSE(sheet->model().showRecurringMasterError());
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(EditorSheet, AnExistingEventsFormIsNoHigherThanItsContent) {
    auto sheet = open(editorOf(storeTimed("e1", "2026-03-02T10:00:00", "2026-03-02T11:00:00")));
    QApplication::processEvents();
    auto* content = sheet->findChild<QWidget*>(text("editorFormContent"));
    auto* form = sheet->findChild<QWidget*>(text("editorForm"));
    const int before = sheet->formContentHeight();
    EXPECT_EQ(before, content->sizeHint().height());
    // The form's limit is its content's height, so a short event leaves no empty space below it.
    EXPECT_EQ(form->maximumHeight(), before);
    sheet->model().setAttendees({EventAttendee(text("kim@y.example"), {}, {}, {}, {}, {}, {}, {})});
    // A guest adds a section, and the new height is known only after the layout has run, so the
    // events settle first.
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(sheet->formContentHeight(), content->sizeHint().height());
    EXPECT_EQ(form->maximumHeight(), sheet->formContentHeight());

    auto fresh = open(newModel(warsaw("2026-03-02T10:00:00")));
    QApplication::processEvents();
    EXPECT_GT(fresh->formContentHeight(), 0);
    // QWIDGETSIZE_MAX is Qt's default maximum and means no limit, so the form fills the fixed
    // sheet.
    EXPECT_EQ(fresh->findChild<QWidget*>(text("editorForm"))->maximumHeight(), QWIDGETSIZE_MAX)
        << "a new item's form scrolls inside the fixed sheet";
}

}  // namespace
}  // namespace orvu::test
