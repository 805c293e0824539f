/*
 * Drives the calendar section: which rows it shows for a kind of event, how it writes calendar
 * names and what a choice sends. The tests prepare calendars and accounts, inspect a stored event
 * or a draft, show the section and then read its children by object name. Choices on a draft stay
 * in the model, a changed option on a stored event is sent at once, and the routine mark goes to
 * the user defaults without a send. The order matters, because calendars added after the section
 * is shown reach it only when the model is given a new list.
 */
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include "OrvuCore/Preferences/RoutineSeriesSet.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "ScheduleSectionFixture.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorSwatchTitle.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorCalendarSection.h"

namespace orvu::test {
namespace {

class InspectorCalendar : public ScheduleSectionTest {
protected:
    InspectorCalendarSection* showSection() { return show<InspectorCalendarSection>(nullptr); }
};

TEST_F(InspectorCalendar, AFocusTimeDraftWithoutAStatusCalendarWarnsInPlaceOfTheRow) {
    inspectDraft(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    controller->setEventType(EventEditorEventType::focusTime);
    // The rest of the test means nothing if the controller did not take the new type, so it stops
    // here in that case.
    ASSERT_EQ(controller->model().selectedEventType(), EventEditorEventType::focusTime);
    showSection();
    EXPECT_TRUE(shown("statusCalendar"));
    EXPECT_FALSE(shown("statusCalendarWarning"));
    EXPECT_EQ(child<InspectorPopup>("statusCalendar")->face(), text("Me"));  // one calendar: its name alone

    // The account stops being a Workspace account: no calendar can hold the block.
    workspaceDomains.clear();
    // Team is editable but not marked as primary, so the test also shows that having just any
    // other calendar does not lift the warning.
    extraCalendars.append(insertCalendar("team", "a@x", "Team"));
    // The section already exists at this point. Giving the model the new list is what has to make
    // it swap the row for the warning.
    controller->model().setCalendars(calendarList());
    const QString warning = child<QLabel>("statusCalendarWarning")->text();
    EXPECT_TRUE(shown("statusCalendarWarning"));
    EXPECT_FALSE(shown("statusCalendar"));
    EXPECT_TRUE(warning.contains(text("Focus Time requires an editable primary Google Calendar.")))
        << warning.toStdString();
    settle();
    EXPECT_EQ(sendsFor(""), 0);
}

TEST_F(InspectorCalendar, TwoStatusCalendarsNameTheirAccounts) {
    // The second account needs both a Workspace domain and a primary calendar before its calendar
    // is offered for a status event, so both are in place before the draft is made.
    workspaceDomains.insert(QStringLiteral("b@y"), QStringLiteral("y.example"));
    auto other = insertCalendar("b-primary", "b@y", "Bee");
    other->setIsPrimary(true);
    mainContext->save();
    extraCalendars.append(other);
    inspectDraft(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    controller->setEventType(EventEditorEventType::outOfOffice);
    showSection();
    QStringList titles;
    for (QAction* option : child<InspectorPopup>("statusCalendar")->options()) titles.append(option->text());
    // With two calendars to choose from, the account is added to the name. With a single one, as
    // in the test above, the name stands alone.
    EXPECT_EQ(titles, (QStringList{utf8("Me \u00B7 a@x"), utf8("Bee \u00B7 b@y")}));
    // Options are chosen by the calendar's id and not by the title, which changes with the number
    // of calendars.
    child<InspectorPopup>("statusCalendar")->choose(other->id());
    EXPECT_EQ(controller->model().selectedStatusCalendarID(), other->id());
    settle();
    EXPECT_EQ(sendsFor(""), 0);  // part of the draft: nothing saved
}

// A calendar's name is shown as the user wrote it: Qt takes an '&' in a
// button's or an action's text for a mnemonic ("Focus _Planning"), so the
// face and the options carry it escaped, and none of them gets a shortcut.
TEST_F(InspectorCalendar, ACalendarNameWithAnAmpersandReadsAsWrittenOnTheFaceAndInTheMenu) {
    primary->setName(text("Focus & Planning"));
    // This name really contains two ampersands. Escaped it carries four, and resolving the
    // mnemonics turns them back into the two that the user wrote.
    extraCalendars.append(insertCalendar("rd", "a@x", "R&&D"));
    // A calendar of another account makes a second group in the menu. Its address has an ampersand
    // as well, so the group headings need the same escaping as the options.
    extraCalendars.append(insertCalendar("lab", "r&d@y.example", "Lab"));
    mainContext->save();
    inspect(storeEvent(timed("amp", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"))));
    showSection();
    ASSERT_TRUE(shown("calendarPopup"));
    auto* popup = child<InspectorPopup>("calendarPopup");
    EXPECT_EQ(popup->face(), text("Focus & Planning"));
    // The face keeps the name as written, while the button's text holds the escaped form. Code
    // that compares names should use the face.
    EXPECT_EQ(popup->text(), text("Focus && Planning"));
    // Qt skips a doubled ampersand when it looks for a mnemonic. A lone one would turn the
    // character after it into a shortcut.
    EXPECT_TRUE(QKeySequence::mnemonic(popup->text()).isEmpty());
    QStringList shownTitles;
    for (QAction* option : popup->options()) {
        shownTitles.append(option->iconText());  // the text with its mnemonics resolved, as drawn
        EXPECT_TRUE(QKeySequence::mnemonic(option->text()).isEmpty()) << option->text().toStdString();
    }
    EXPECT_EQ(shownTitles, (QStringList{text("Focus & Planning"), text("R&&D"), text("Lab")}));
    QStringList accounts;  // the headings of the two accounts' groups
    // Headings are separators that have a text, so a plain dividing line is passed over here.
    for (QAction* action : popup->optionsMenu()->actions())
        if (action->isSeparator() && !action->text().isEmpty()) accounts.append(action->iconText());
    EXPECT_EQ(accounts, (QStringList{text("a@x"), text("r&d@y.example")}));
}

TEST_F(InspectorCalendar, ShowAsAndVisibilitySaveAtOnceAndReadUnknownVisibilityAsDefault) {
    auto event = storeEvent(timed("opts", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")));
    // The popup offers no entry for this value and has to fall back to the default one, without an
    // empty face.
    event->setVisibility(QStringLiteral("confidential"));
    mainContext->save();
    inspect(event);
    showSection();
    // One writable calendar: the calendar is text with its dot.
    EXPECT_FALSE(shown("calendarPopup"));
    EXPECT_TRUE(shown("calendarText"));
    EXPECT_EQ(child<InspectorSwatchTitle>("calendarText")->title(), text("Me"));
    auto* visibility = child<InspectorPopup>("visibilityPopup");
    EXPECT_EQ(visibility->face(), text("Default visibility"));
    EXPECT_EQ(visibility->selection().toString(), text("default"));
    auto* showAs = child<InspectorPopup>("showAsPopup");
    EXPECT_EQ(showAs->face(), text("Busy"));
    showAs->choose(text("transparent"));
    settle();
    EXPECT_EQ(controller->model().transparency(), text("transparent"));
    EXPECT_EQ(showAs->face(), text("Free"));
    // Exactly one send also shows that reading the unknown visibility as the default did not cause
    // a send of its own when the section was shown.
    EXPECT_EQ(sendsFor("opts"), 1);
    visibility->choose(text("private"));
    settle();
    EXPECT_EQ(sendsFor("opts"), 2);
    // Reads the committed values rather than the model, to show that the choice got as far as the
    // saved state.
    EXPECT_EQ(controller->committed().visibility, text("private"));
}

TEST_F(InspectorCalendar, TheRoutineMarkIsAPreferenceAndSavesNothing) {
    auto init = timed("r1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    // The mark belongs to a series, so the event needs a rule to have the series id that the next
    // check asks for.
    init.recurrenceRule = QStringLiteral("RRULE:FREQ=DAILY");
    auto event = storeEvent(init);
    ASSERT_TRUE(event->routineSeriesID());
    inspect(event);
    showSection();
    auto* routine = child<QCheckBox>("routineToggle");
    ASSERT_TRUE(shown("routineToggle"));
    EXPECT_FALSE(routine->isChecked());
    routine->click();
    // Reads the stored text back from the defaults and decodes it, so the test covers what was
    // written and not just the state of the check box.
    const auto stored = m_defaults->string(QString::fromLatin1(RoutineSeriesSet::storageKey));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(RoutineSeriesSet::fromStored(*stored).contains(event->routineSeriesID()));
    EXPECT_TRUE(routine->isChecked());
    // Gives a delayed send the time to appear before the count is compared with zero.
    settle();
    EXPECT_EQ(sendsFor("r1"), 0);
}

TEST_F(InspectorCalendar, KindsHideTheirOptionRows) {
    struct Case {
        const char* type;
        bool showAs;
        bool visibility;
    };
    const Case cases[] = {
        {"default", true, true},
        {"birthday", false, false},
        {"workingLocation", false, false},
        {"focusTime", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The type also serves as the Google ID, so each case has an event of its own.
        auto init = timed(c.type, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        init.eventType = QString::fromLatin1(c.type);
        init.googleStatusPropertiesHydrated = true;
        inspect(storeEvent(init));
        showSection();
        // A row can be a popup or a plain value, and either one counts as shown. The result then
        // depends on the kind of event and not on whether it may be edited.
        EXPECT_EQ(shown("showAsPopup") || shown("showAsValue"), c.showAs);
        EXPECT_EQ(shown("visibilityPopup") || shown("visibilityValue"), c.visibility);
        // Closes the window before the next case, so that the lookups by name cannot find the rows
        // of the previous event.
        closeInspector();
    }
}

}  // namespace
}  // namespace orvu::test
