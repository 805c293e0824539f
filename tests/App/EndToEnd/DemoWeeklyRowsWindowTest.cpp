// The demo's weekly rows in the composed demo window (the demo store, its
// clock and its local commits, as `orvu --orvu-demo` runs): "Weekly review"
// is stored as one event per Friday, each carrying the weekly rule. A scope
// chosen on one of them acts on the Fridays the user sees, the grid draws
// nothing that is not stored, Undo takes the step back, and "Show as
// Routine" marks every Friday. The screenshots show the demo week and April
// after "This and Future Events", and April after "Show as Routine", light
// and dark:
//   scripts/screenshots 'DemoWeeklyRows*'   (docs/screenshots/demo-weekly-rows/)
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "App/EndToEnd/WarsawMorningWindow.h"
#include "OrvuCore/Preferences/RoutineSeriesSet.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Grid/GridElement.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorTitleSection.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"
#include "orvu_Calendar/MainWindow/CalendarColumn.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;
using test::spinUntil;

// "Weekly review", Fridays 09:00-09:45 on the focus calendar, 1 January to
// 30 July 2027: 31 rows named by the series and their day.
const QString kSeries = QStringLiteral("wren-focus-weekly-review");
constexpr int kFridays = 31;
QString row(const char* dayKey) {
    return kSeries + QLatin1Char('-') + QLatin1String(dayKey);
}
// "09:00": the wall-clock time of `date` in Warsaw.
QString warsawTime(Date date) {
    const DateComponents parts =
        demo::demoCalendar().components(CalendarComponent::Hour | CalendarComponent::Minute, date);
    return QStringLiteral("%1:%2")
        .arg(parts.hour.value_or(-1), 2, 10, QLatin1Char('0'))
        .arg(parts.minute.value_or(-1), 2, 10, QLatin1Char('0'));
}

class DemoWeeklyRows : public test::WarsawMorningWindow {
protected:
    void SetUp() override {
        WarsawMorningWindow::SetUp();
        clock = std::make_shared<ManualClock>(demo::demoAnchor());
        // A screen that holds the window, so that its menus and questions open where asked.
        screen.emplace(QRect(0, 0, 1920, 1080));
    }
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        release();
        screen.reset();
        WarsawMorningWindow::TearDown();
    }

    void open(const QString& appearance = QStringLiteral("Light")) {
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        defaults->set(QStringLiteral("appearanceMode"), appearance);
        demoMode = true;
        // The demo's accounts, as a demo run holds them.
        authentication =
            AuthenticationService::create(AuthenticationService::demoEnvironment(defaults, clock));
        ServiceStartupEnvironment startup = test::signedOutDemoStartup(clock, defaults);
        startup.accounts = std::make_shared<AuthAccountProvider>(authentication);
        startup.tokens = std::make_shared<AuthTokenProvider>(authentication);
        compose(test::demoContainer(clock), std::move(startup), authentication);
        ASSERT_TRUE(spinUntil([this] { return scene->window() != nullptr; }));
        window().resize(1440, 864);
        window().move(0, 0);
        window().show();
        QApplication::setActiveWindow(&window());
        ASSERT_TRUE(spinUntil([this] { return tileCentre(row("20270402")).has_value(); }))
            << "the demo week shows no Weekly review";
    }

    ModelContext& store() const { return *startup->mainContext(); }
    WeekTimedGridView& grid() const { return *window().contentHost()->weekView()->timedGrid(); }

    std::optional<QPointF> tileCentre(const QString& id) const {
        for (const GridElement& element : grid().scene().elements)
            if (element.kind == GridElementKind::timedTile && element.id == id) return element.frame.center();
        return std::nullopt;
    }
    // Every tile the week draws for the series: its rows, and anything drawn
    // from their rule.
    std::string seriesTiles() const {
        QStringList ids;
        for (const GridElement& element : grid().scene().elements)
            if (element.kind == GridElementKind::timedTile && element.id.startsWith(kSeries))
                ids << element.id;
        ids.sort();
        return ids.join(u", ").toStdString();
    }
    // The series' rows in the store, each as its id and its start in Warsaw.
    QStringList storedRows() const {
        QStringList rows;
        for (const auto& event :
             store().fetch<Event>({.predicate = Predicate::field("googleEventID").beginsWith(kSeries)}))
            rows << event->id() + QLatin1Char(' ') + warsawTime(event->startDate());
        rows.sort();
        return rows;
    }
    int storedCount() const { return int(storedRows().size()); }
    // Where the series' row of `dayKey` starts, in Warsaw.
    std::string storedTime(const char* dayKey) const {
        const auto found = store().fetch<Event>({.predicate = Predicate::field("id") == row(dayKey)});
        return found.size() == 1 ? warsawTime(found.front()->startDate()).toStdString() : "not stored";
    }

    // The week of `dayKey` in the grid, once it has drawn that day's first row.
    void showWeekOf(const char* dayKey, const Date day) {
        window().model().setSelectedDate(day);
        const QString inbox = QStringLiteral("wren-primary-inbox-") + QLatin1String(dayKey);
        ASSERT_TRUE(spinUntil([&] { return tileCentre(inbox).has_value(); })) << "no week of " << dayKey;
    }
    void showWeekBefore() {
        showWeekOf("20270326", *Date::fromIso8601(QStringLiteral("2027-03-26T11:00:00Z")));
    }
    void showDemoWeek() {
        showWeekOf("20270402", *Date::fromIso8601(QStringLiteral("2027-04-02T10:00:00Z")));
    }
    void showWeekAfter() {
        showWeekOf("20270409", *Date::fromIso8601(QStringLiteral("2027-04-09T10:00:00Z")));
    }

    // The right-click menu of the tile `id`.
    QMenu* menuOf(const QString& id) {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        const std::optional<QPointF> centre = tileCentre(id);
        if (!centre) return nullptr;
        const QPoint at = centre->toPoint();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, grid().mapToGlobal(at));
        QApplication::sendEvent(&grid(), &request);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QAction* item(QMenu* menu, const QString& text) {
        if (!menu) return nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == text) return action;
        return nullptr;
    }
    // Chooses `path` (a menu item, then the items of its submenus) in the tile's menu.
    void choose(const QString& id, const QStringList& path) {
        QMenu* menu = menuOf(id);
        ASSERT_NE(menu, nullptr) << "no menu over " << id.toStdString();
        for (qsizetype i = 0; i < path.size(); ++i) {
            QAction* action = item(menu, path[i]);
            ASSERT_NE(action, nullptr) << path[i].toStdString() << " is not in the menu";
            if (i + 1 < path.size()) {
                menu = action->menu();
                ASSERT_NE(menu, nullptr) << path[i].toStdString() << " has no submenu";
            } else {
                action->trigger();
            }
        }
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    // Answers the question the window asks with its button `text`.
    void answer(const QString& text) {
        QAbstractButton* button = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
                    for (QAbstractButton* candidate : box->buttons())
                        if (candidate->text() == text) button = candidate;
            return button != nullptr;
        })) << "no question offers "
            << text.toStdString();
        const QPointer<QWidget> box(button->window());
        button->click();
        ASSERT_TRUE(spinUntil([&] { return !box || !box->isVisible(); })) << "the question stayed";
        // The window manager gives the window back the keys.
        window().activateWindow();
        ASSERT_TRUE(spinUntil([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    }

    // Edit's item `id` ("undo") as the menu shows it.
    QAction& editItem(const char* id) const {
        AppMainMenu* menu = window().mainMenu();
        menu->validate(menu->menu(QStringLiteral("edit")));
        return *menu->action(QString::fromLatin1(id));
    }

    std::optional<test::ScreenGeometry> screen;
    std::shared_ptr<AuthenticationService> authentication;
};

// Fri 2 Apr › Delete › This and Future Events kept Fri 9 Apr, freed the
// 9:00 slot for a dozen narrow tiles drawn from the earlier Fridays' rule,
// and left Undo greyed out; This Event and All Events freed the slot the
// same way. Each scope now takes the Fridays it names, the grid draws only
// what is stored, and Undo brings every one back; the question after Event
// › Delete Selected Event acts alike.
TEST_F(DemoWeeklyRows, EachDeleteScopeTakesTheFridaysItNamesAndUndoBringsThemBack) {
    struct Case {
        const char* scope;       // the menu's item, or the question's button
        bool fromQuestion;       // Delete Selected Event, then the question
        int kept;                // rows left
        std::string weekBefore;  // the series' tiles in the weeks around
        std::string weekAfter;
        const char* undo;
    };
    const std::string friday26 = row("20270326").toStdString();
    const std::string friday9 = row("20270409").toStdString();
    const std::vector<Case> cases = {
        {"This and Future Events", false, 13, friday26, "", "Undo Delete This and Following"},
        {"This Event", false, kFridays - 1, friday26, friday9, "Undo Delete Event"},
        {"All Events", false, 0, "", "", "Undo Delete Recurring Event"},
        {"This and future events", true, 13, friday26, "", "Undo Delete This and Following"},
    };
    // Each scope in a window of its own.
    const auto deleteAndUndo = [&](const Case& c) {
        open();
        ASSERT_EQ(storedCount(), kFridays);
        const QString scope = QString::fromLatin1(c.scope);
        if (c.fromQuestion) {
            window().contentHost()->weekView()->host().setSelectedEventID(row("20270402"));
            AppMainMenu* menu = window().mainMenu();
            menu->validate(menu->menu(QStringLiteral("event")));
            QAction* remove = menu->action(QStringLiteral("deleteSelectedEvent"));
            ASSERT_TRUE(remove && remove->isEnabled());
            remove->trigger();
            answer(scope);
        } else {
            choose(row("20270402"), {QStringLiteral("Delete"), scope});
        }
        EXPECT_EQ(storedCount(), c.kept) << storedRows().join(u", ").toStdString();
        // The freed slot stays free: nothing is drawn from the other rows' rule.
        ASSERT_TRUE(spinUntil([&] { return !tileCentre(row("20270402")); }));
        EXPECT_EQ(seriesTiles(), "");
        showWeekBefore();
        EXPECT_EQ(seriesTiles(), c.weekBefore);
        showWeekAfter();
        EXPECT_EQ(seriesTiles(), c.weekAfter);

        QAction& undo = editItem("undo");
        EXPECT_EQ(undo.text().toStdString(), c.undo);
        ASSERT_TRUE(undo.isEnabled()) << "Undo is greyed out";
        undo.trigger();
        EXPECT_EQ(storedCount(), kFridays);
        EXPECT_TRUE(spinUntil([&] { return seriesTiles() == friday9; })) << seriesTiles();
        showDemoWeek();
        // The demo week's rows are read again after the switch.
        const std::string restored = row("20270402").toStdString();
        EXPECT_TRUE(spinUntil([&] { return seriesTiles() == restored; })) << seriesTiles();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope);
        deleteAndUndo(c);
        release();
    }
}

// A drag of Fri 2 Apr an hour later, for this and the following Fridays or
// for all of them, moved that one row alone and drew the earlier Fridays'
// rule into the 9:00 slot it left, with no undo. The scope's Fridays move
// now, one step that Undo takes back.
TEST_F(DemoWeeklyRows, ADragForThisAndTheFollowingOrAllFridaysMovesThemAsOneStep) {
    struct Case {
        const char* scope;
        const char* friday26;  // where the earlier Friday stands after the drag
    };
    // Each scope in a window of its own.
    const auto dragAndUndo = [&](const Case& c) {
        open();
        const std::optional<QPointF> before = tileCentre(row("20270402"));
        ASSERT_TRUE(before.has_value());
        GridDragTarget later;
        later.day = *Date::fromIso8601(QStringLiteral("2027-04-01T22:00:00Z"));
        later.startDate = *Date::fromIso8601(QStringLiteral("2027-04-02T08:00:00Z"));
        later.endDate = *Date::fromIso8601(QStringLiteral("2027-04-02T08:45:00Z"));
        later.minuteDelta = 60;
        ASSERT_TRUE(grid().actions().moveEvent);
        grid().actions().moveEvent(row("20270402"), later);
        answer(QString::fromLatin1(c.scope));
        EXPECT_EQ(storedTime("20270326"), c.friday26);
        for (const char* day : {"20270402", "20270409", "20270730"})
            EXPECT_EQ(storedTime(day), "10:00") << day;
        // Only the moved row is drawn: nothing from the other rows' rule at 9:00.
        ASSERT_TRUE(spinUntil([&] {
            const auto centre = tileCentre(row("20270402"));
            return centre && centre->y() > before->y();
        })) << "the moved tile is not drawn an hour later";
        EXPECT_EQ(seriesTiles(), row("20270402").toStdString());

        QAction& undo = editItem("undo");
        EXPECT_EQ(undo.text().toStdString(), "Undo Move Event");
        ASSERT_TRUE(undo.isEnabled()) << "Undo is greyed out";
        undo.trigger();
        for (const char* day : {"20270326", "20270402", "20270409", "20270730"})
            EXPECT_EQ(storedTime(day), "09:00") << day;
        EXPECT_TRUE(spinUntil([&] { return tileCentre(row("20270402")) == before; }));
    };
    for (const Case& c : {Case{"This and future events", "09:00"}, Case{"All events", "10:00"}}) {
        SCOPED_TRACE(c.scope);
        dragAndUndo(c);
        release();
    }
}

// A colour or another calendar chosen on Fri 2 Apr for this and the
// following Fridays or for all of them changed that Friday alone (or, for
// this and the following ones, nothing but a failure notice), with no undo
// of the series: the scope's Fridays change, one step that Undo takes back.
TEST_F(DemoWeeklyRows, AColourOrACalendarForTheFollowingOrAllFridaysChangesThemAsOneStep) {
    struct Case {
        QStringList path;  // in the Friday's menu
        const char* field;
        const char* was;
        const char* friday26;  // the earlier Friday's value afterwards
        const char* later;     // that of this and the later Fridays
    };
    const std::vector<Case> cases = {
        {{"Event color", "Tomato", "This and Future Events"}, "colorID", "6", "6", "11"},
        {{"Event color", "Tomato", "All Events"}, "colorID", "6", "11", "11"},
        {{"Move to Calendar", "Projects", "All Events"},
         "calendarID",
         "wren-focus",
         "wren-projects",
         "wren-projects"},
    };
    const auto value = [this](const Case& c, const char* dayKey) -> std::string {
        const auto found = store().fetch<Event>({.predicate = Predicate::field("id") == row(dayKey)});
        if (found.size() != 1) return "not stored";
        const Event& event = *found.front();
        return (QLatin1String(c.field) == u"colorID" ? event.colorID().value_or(QString())
                                                     : event.calendarID())
            .toStdString();
    };
    const auto changeAndUndo = [&](const Case& c) {
        open();
        choose(row("20270402"), c.path);
        EXPECT_EQ(value(c, "20270326"), c.friday26);
        for (const char* day : {"20270402", "20270409", "20270730"}) EXPECT_EQ(value(c, day), c.later) << day;
        QAction& undo = editItem("undo");
        ASSERT_TRUE(undo.isEnabled()) << "Undo is greyed out";
        undo.trigger();
        for (const char* day : {"20270326", "20270402", "20270409", "20270730"})
            EXPECT_EQ(value(c, day), c.was) << day << " after Undo";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.join(u" › ").toStdString());
        changeAndUndo(c);
        release();
    }
}

// Saving an edit of Fri 2 Apr, in the editor sheet or in the inspector,
// changed that Friday alone and asked nothing. Both ask the scope as for
// any series: "This event only" changes the Friday, "All events in the
// series" every Friday on its own day (a new clock time lands at that wall
// time on either side of the change to summer time on 28 March), and one
// Undo takes the step back.
TEST_F(DemoWeeklyRows, TheEditorAndTheInspectorAskTheScopeAndChangeTheFridaysItNames) {
    enum class Surface { editor, inspector };
    struct Case {
        Surface surface;
        const char* scope;
        bool anHourLater;  // the editor also moves the Friday from 9:00 to 10:00
        std::string fridays;
    };
    const char* days[] = {"20270101", "20270326", "20270402", "20270409", "20270730"};
    const auto fridays = [&] {
        QStringList shown;
        for (const char* day : days) {
            const auto found = store().fetch<Event>({.predicate = Predicate::field("id") == row(day)});
            shown << (found.size() == 1
                          ? found.front()->title() + QLatin1Char(' ') + warsawTime(found.front()->startDate())
                          : QStringLiteral("not stored"));
        }
        return shown.join(u", ").toStdString();
    };
    const std::string unchanged =
        "Weekly review 09:00, Weekly review 09:00, Weekly review 09:00, Weekly review 09:00, Weekly review "
        "09:00";
    const std::vector<Case> cases = {
        {Surface::editor, "This event only", true,
         "Weekly review 09:00, Weekly review 09:00, Friday retro 10:00, Weekly review 09:00, Weekly review "
         "09:00"},
        {Surface::editor, "All events in the series", true,
         "Friday retro 10:00, Friday retro 10:00, Friday retro 10:00, Friday retro 10:00, Friday retro "
         "10:00"},
        {Surface::inspector, "This event only", false,
         "Weekly review 09:00, Weekly review 09:00, Friday retro 09:00, Weekly review 09:00, Weekly review "
         "09:00"},
        {Surface::inspector, "All events in the series", false,
         "Friday retro 09:00, Friday retro 09:00, Friday retro 09:00, Friday retro 09:00, Friday retro "
         "09:00"},
    };
    const auto editAndUndo = [&](const Case& c) {
        const bool inspects = c.surface == Surface::inspector;
        defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), inspects);
        open();
        ASSERT_EQ(fridays(), unchanged);
        choose(row("20270402"), {QStringLiteral("Edit")});
        if (inspects) {
            EventInspectorView* inspector = nullptr;
            ASSERT_TRUE(spinUntil([&] {
                inspector = window().findChild<EventInspectorView*>();
                return inspector && inspector->isVisible() && inspector->controller() &&
                       inspector->controller()->isLoaded();
            })) << "no inspector";
            auto* title = inspector->findChild<InspectorTitleEdit*>(QStringLiteral("inspectorTitleField"));
            ASSERT_NE(title, nullptr);
            title->setFocus();
            title->selectAll();
            QTest::keyClicks(title, QStringLiteral("Friday retro"));
            QTest::keyClick(title, Qt::Key_Return);
        } else {
            EventEditorSheet* sheet = nullptr;
            ASSERT_TRUE(spinUntil([&] {
                sheet = window().editorSheet()->sheet();
                return sheet && sheet->isVisible();
            })) << "no editor";
            EventEditorModel& model = sheet->model();
            model.setTitle(QStringLiteral("Friday retro"));
            if (c.anHourLater) {
                model.setStartDate(model.startDate().addingSeconds(3600));
                model.setEndDate(model.endDate().addingSeconds(3600));
            }
            auto* save = sheet->findChild<QPushButton*>(QStringLiteral("editorPrimaryButton"));
            ASSERT_TRUE(save && save->isEnabled());
            save->click();
        }
        answer(QString::fromLatin1(c.scope));
        EXPECT_TRUE(spinUntil([&] { return fridays() == c.fridays; })) << fridays();

        QAction& undo = editItem("undo");
        ASSERT_TRUE(undo.isEnabled()) << "Undo is greyed out";
        undo.trigger();
        EXPECT_TRUE(spinUntil([&] { return fridays() == unchanged; })) << fridays() << " after Undo";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.surface == Surface::editor ? "editor, " : "inspector, ") + c.scope);
        editAndUndo(c);
        release();
    }
}

// "No" on Tue 30 Mar's stand-up, answered for all the events of the series,
// declined that one row alone: every stand-up is declined now, and for that
// event alone the other rows keep their answer.
TEST_F(DemoWeeklyRows, AReplyForTheWholeSeriesAnswersEveryRowOfIt) {
    const QString series = QStringLiteral("wren-primary-standup");
    const auto answers = [&] {
        QMap<QString, int> counted;
        for (const auto& event :
             store().fetch<Event>({.predicate = Predicate::field("googleEventID").beginsWith(series)}))
            for (const EventAttendee& guest : event->attendees())
                if (guest.email().compare(demo::workEmail(), Qt::CaseInsensitive) == 0)
                    ++counted[event->id() == series + QStringLiteral("-20270330")
                                  ? QStringLiteral("30 Mar: ") + guest.responseStatus.value_or(QString())
                                  : guest.responseStatus.value_or(QString())];
        QStringList shown;
        for (auto it = counted.cbegin(); it != counted.cend(); ++it)
            shown << QStringLiteral("%1 × %2").arg(it.key()).arg(it.value());
        return shown.join(u", ").toStdString();
    };
    struct Case {
        const char* scope;
        std::string answers;
    };
    const std::vector<Case> cases = {
        {"All events in the series", "30 Mar: declined × 1, declined × 29"},
        {"This event only", "30 Mar: declined × 1, accepted × 29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope);
        defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
        open();
        ASSERT_EQ(answers(), "30 Mar: accepted × 1, accepted × 29");
        // A guest's event has no Edit item: a click opens it in the inspector.
        const std::optional<QPointF> tile = tileCentre(series + QStringLiteral("-20270330"));
        ASSERT_TRUE(tile.has_value());
        QTest::mouseClick(&grid(), Qt::LeftButton, Qt::NoModifier, tile->toPoint());
        QPushButton* no = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            auto* inspector = window().findChild<EventInspectorView*>();
            no = inspector ? inspector->findChild<QPushButton*>(QStringLiteral("attendance-declined"))
                           : nullptr;
            return no && no->isVisible();
        })) << "the inspector asks no answer";
        no->click();
        answer(QString::fromLatin1(c.scope));
        EXPECT_EQ(answers(), c.answers);
        release();
    }
}

// "Show as Routine" on Fri 2 Apr marked that Friday alone: every Friday of
// the series shows as a routine, and "Show as Regular Event" on any of them
// takes the mark off them all.
TEST_F(DemoWeeklyRows, ShowAsRoutineMarksEveryFriday) {
    open();
    const auto routineShown = [this](const QString& id) {
        const auto& data = window().contentHost()->data();
        if (!data) return false;
        for (const CalendarRenderEvent& event : data->events)
            if (event.id == id) return event.isRoutine;
        return false;
    };
    choose(row("20270402"), {QStringLiteral("Show as Routine")});
    EXPECT_TRUE(spinUntil([&] { return routineShown(row("20270402")); }));
    showWeekAfter();
    EXPECT_TRUE(routineShown(row("20270409"))) << "Fri 9 Apr is not a routine";
    showWeekBefore();
    EXPECT_TRUE(routineShown(row("20270326"))) << "Fri 26 Mar is not a routine";
    choose(row("20270326"), {QStringLiteral("Show as Regular Event")});
    EXPECT_TRUE(spinUntil([&] { return !routineShown(row("20270326")); }));
    showDemoWeek();
    EXPECT_FALSE(routineShown(row("20270402")));
}

// For a person to look at (docs/screenshots/demo-weekly-rows/): after Fri
// 2 Apr › Delete › This and Future Events, the demo week (its 9:00 slot) and
// April (the later Fridays); after Show as Routine on Fri 2 Apr, April
// (a routine leaves the month's cells); light and dark, at scales 1 and 2.
// The images of the code before the rows were one series are in the
// folder's before/.
TEST_F(DemoWeeklyRows, Screenshots) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("demo-weekly-rows"));
    const auto atRest = [this] {
        CalendarQueryLoader* loader = window().calendarColumn()->query()->loader();
        auto* month = qobject_cast<MonthView*>(window().contentHost()->page());
        ASSERT_TRUE(spinUntil([&] {
            return loader && !loader->foregroundWork() && !loader->prefetchWork() &&
                   (!month || !month->isLoadingTaskChips());
        }));
        ASSERT_TRUE(test::settleEvents());
    };
    const auto month = [&] {
        window().model().setViewMode(CalendarViewMode::month);
        ASSERT_TRUE(spinUntil([&] { return qobject_cast<MonthView*>(window().contentHost()->page()); }));
        atRest();
    };
    for (const char* appearance : {"Light", "Dark"}) {
        const QString look = QString::fromLatin1(appearance).toLower();
        const auto save = [&](const char* name) {
            const QString failed = test::saveAtScales(*window().contentHost(), folder,
                                                      QString::fromLatin1(name) + QLatin1Char('-') + look);
            EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        };
        // Each in a window of its own, over the demo store as it starts.
        defaults->set(QString::fromLatin1(RoutineSeriesSet::storageKey), QString());
        open(QString::fromLatin1(appearance));
        choose(row("20270402"), {QStringLiteral("Delete"), QStringLiteral("This and Future Events")});
        ASSERT_TRUE(spinUntil([&] { return !tileCentre(row("20270402")); }));
        atRest();
        save("week-after-delete-this-and-future");
        month();
        save("april-after-delete-this-and-future");
        release();

        open(QString::fromLatin1(appearance));
        choose(row("20270402"), {QStringLiteral("Show as Routine")});
        month();
        save("april-after-show-as-routine");
        release();
        defaults->set(QString::fromLatin1(RoutineSeriesSet::storageKey), QString());
    }
}

}  // namespace
}  // namespace orvu
