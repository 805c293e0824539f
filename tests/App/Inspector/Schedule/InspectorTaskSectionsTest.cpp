#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "ScheduleSectionFixture.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorRemoveButton.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAttendanceRow.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorTaskSections.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/TaskTimeRows.h"

namespace orvu::test {
namespace {

class InspectorTaskForm : public ScheduleSectionTest {
protected:
    void SetUp() override {
        ScheduleSectionTest::SetUp();
        useLocale("en_GB");
    }
    void taskDraft() {
        inspectDraft(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        controller->setEventType(EventEditorEventType::task);
        ASSERT_EQ(controller->model().selectedEventType(), EventEditorEventType::task);
        controller->model().setTaskHasDue(false);
        controller->model().setTaskTime(std::nullopt);
    }
};

TEST_F(InspectorTaskForm, AddTimeAtTenAtNightSetsNineThatMorningAndTheLengthsComeFromTheTaskMenu) {
    clock->setNow(warsaw("2026-03-02T22:00:00"));
    taskDraft();
    show<InspectorTaskSections>();
    EXPECT_TRUE(shown("taskAddDate"));
    EXPECT_FALSE(shown("taskAddTime"));
    child<QPushButton>("taskAddDate")->click();
    EXPECT_TRUE(shown("taskDueButton"));
    ASSERT_TRUE(shown("taskAddTime"));
    const qint64 minutes = controller->model().taskMinutes();
    child<QPushButton>("taskAddTime")->click();
    ASSERT_TRUE(controller->model().taskTime());
    EXPECT_EQ(*controller->model().taskTime(), warsaw("2026-03-02T09:00:00"));  // in the past, on purpose
    EXPECT_EQ(controller->model().taskMinutes(), minutes);
    EXPECT_TRUE(shown("taskTimeButton"));
    EXPECT_TRUE(shown("taskLength"));

    auto* length = child<InspectorPopup>("taskLength");
    QList<int> offered;
    for (QAction* option : length->options()) offered.append(option->data().toInt());
    EXPECT_EQ(offered, (QList<int>{15, 30, 45, 60, 120}));
    length->choose(120);
    EXPECT_EQ(controller->model().taskMinutes(), 120);
    EXPECT_EQ(*controller->model().taskTime(), warsaw("2026-03-02T09:00:00"));
    EXPECT_EQ(child<QPushButton>("taskTimeButton")->text(), utf8("9:00 \u2013 11:00"));

    // Removing the time keeps the day; removing the date keeps both for later.
    child<InspectorRemoveButton>("taskRemoveTime")->click();
    EXPECT_FALSE(controller->model().taskTime());
    EXPECT_TRUE(controller->model().taskHasDue());
    child<QPushButton>("taskAddTime")->click();
    child<InspectorRemoveButton>("taskRemoveDate")->click();
    EXPECT_FALSE(shown("taskAddTime"));
    EXPECT_FALSE(shown("taskTimeButton"));
    child<QPushButton>("taskAddDate")->click();
    EXPECT_TRUE(shown("taskTimeButton"));
    settle();
    EXPECT_EQ(sendsFor(""), 0);  // a task draft is saved only with the draft
}

TEST(InspectorTaskTimeRows, ShowWhatTheCallerGives) {
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    TimeZone::setCurrentForTesting(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
    const Date two = *Date::fromIso8601(QStringLiteral("2026-03-02T14:00:00+01:00"));
    const Date halfPastThree = *Date::fromIso8601(QStringLiteral("2026-03-02T15:30:00+01:00"));
    struct Case {
        const char* name;
        std::optional<Date> start;
        std::optional<TaskTimeRows::FocusBlock> focus;
        bool canEdit;
        QStringList shown;
    };
    const Case cases[] = {
        {"no time, editable", std::nullopt, std::nullopt, true, {"taskAddTime"}},
        {"no time, read-only", std::nullopt, std::nullopt, false, {}},
        {"focus block",
         std::nullopt,
         TaskTimeRows::FocusBlock{two, halfPastThree},
         true,
         {"taskFocusBlockText"}},
        {"time, editable", two, std::nullopt, true, {"taskTimeButton", "taskRemoveTime", "taskLength"}},
        {"time, read-only", two, std::nullopt, false, {"taskTimeText", "taskLength"}},
    };
    const QStringList all{"taskAddTime",  "taskFocusBlockText", "taskTimeButton",
                          "taskTimeText", "taskRemoveTime",     "taskLength"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* rows = new TaskTimeRows(std::make_shared<ManualClock>(), nullptr, {}, &window);
        rows->setValues(c.start, 90, c.focus, c.canEdit);
        window.show();
        for (const QString& name : all)
            EXPECT_EQ(window.findChild<QWidget*>(name)->isVisibleTo(&window), c.shown.contains(name))
                << name.toStdString();
        if (c.focus) {
            QString shown = window.findChild<QLabel*>(QStringLiteral("taskFocusBlockText"))->text();
            EXPECT_EQ(shown.replace(QChar(0x202F), u' '), utf8("2:00 PM \u2013 3:30 PM \u00B7 Focus block"));
        }
        if (c.start) {
            auto* length = window.findChild<InspectorLengthPopup*>(QStringLiteral("taskLength"));
            EXPECT_EQ(length->isEnabled(), c.canEdit);
            EXPECT_EQ(length->face(), text("90 min"));
        }
    }
    TimeZone::setCurrentForTesting(std::nullopt);
    setCurrentLocaleForTesting(std::nullopt);
}

class InspectorAttendance : public ScheduleSectionTest {
protected:
    std::shared_ptr<Event> invitation(const char* googleID, bool recurring) {
        auto init = timed(googleID, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        if (recurring) init.recurringEventID = QStringLiteral("series");
        auto event = storeEvent(init);
        event->setAttendees({EventAttendee(text("boss@x"), {}, {}, text("accepted"), true, {}, {}, {}),
                             EventAttendee(text("a@x"), {}, {}, text("needsAction"), {}, {}, {}, true)});
        event->setOrganizerEmail(text("boss@x"));
        mainContext->save();
        return event;
    }
};

TEST_F(InspectorAttendance, MaybeSendsTentativeAndASeriesAsksFirst) {
    inspect(invitation("inv", false));
    auto* row = show<InspectorAttendanceRow>();
    ASSERT_TRUE(row->isVisibleTo(window.get()));
    EXPECT_EQ(row->shownAnswer(), QString());  // not answered yet: no segment
    child<QPushButton>("attendance-tentative")->click();
    settle();
    bool sentTentative = false;
    for (const auto& request : google.server().requests())
        if (request.method != "GET" && request.path.find("inv") != std::string::npos &&
            request.body.find("tentative") != std::string::npos)
            sentTentative = true;
    EXPECT_TRUE(sentTentative);

    window.reset();
    inspect(invitation("occ", true));
    show<InspectorAttendanceRow>();
    child<QPushButton>("attendance-declined")->click();
    settle();
    EXPECT_EQ(sendsFor("occ"), 0);
    EXPECT_EQ(controller->pendingRSVP(), text("declined"));
    EXPECT_TRUE(controller->question().has_value());
}

TEST_F(InspectorAttendance, IsAbsentForTheOrganiserAndForEventsWithoutGuests) {
    inspect(storeEvent(timed("solo", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"))));
    auto* row = show<InspectorAttendanceRow>();
    EXPECT_FALSE(row->isVisibleTo(window.get()));
    auto event = storeEvent(timed("own", warsaw("2026-03-02T12:00:00"), warsaw("2026-03-02T13:00:00")));
    event->setAttendees({EventAttendee(text("a@x"), {}, {}, text("accepted"), true, {}, {}, true),
                         EventAttendee(text("c@x"), {}, {}, text("needsAction"), {}, {}, {}, {})});
    mainContext->save();
    window.reset();
    inspect(event);
    row = show<InspectorAttendanceRow>();
    EXPECT_FALSE(row->isVisibleTo(window.get()));
}

}  // namespace
}  // namespace orvu::test
