// The repeat rows of a date form over the model's recurrence draft, offscreen.

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "EditorModelFixture.h"
#include "orvu_Calendar/Editor/EditorRepeatSection.h"

namespace orvu::test {
namespace {

using Mode = EventEditorRecurrenceMode;
using EndType = EventEditorRecurrenceEndType;

class EditorRepeatSectionTest : public EditorSectionTest<EditorRepeatSection> {
protected:

    // Starts from a one-hour event on Monday 2 March 2026, Warsaw time. The weekday matters, since
    // the custom choice preselects the day of the start. The model is loaded before the section is
    // attached to it.
    void openNew(EventEditorEventType type = EventEditorEventType::event) {
        model = newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false, type);
        model->load();
        attach();
    }
    // Builds a new section over the current model, so a test can attach again with another theme
    // and keep the same draft.
    void attach(AppTheme theme = AppTheme::fallback()) {
        section = std::make_unique<EditorRepeatSection>(*model, theme);
        section->show();
    }

    // Asks whether the row would be visible if the section were, so the result depends on the
    // row's own hiding and not on a window being on screen.
    bool shows(const char* name) const { return child(text(name))->isVisibleTo(section.get()); }
    // Picks an entry the way a user does. setCurrentIndex doesn't emit activated, which Qt
    // reserves for user choices, so the signal is sent by hand. A missing label gives index -1 and
    // fails the assertion, but that leaves just this helper and the calling test runs on.
    void choose(const char* pickerName, const QString& label) {
        auto* picker = child<QComboBox>(text(pickerName));
        const int index = picker->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }
    // Takes the two-letter day codes that BYDAY uses in a rule, such as "MO".
    QPushButton* chip(const char* code) const { return child<QPushButton>(text("repeat-day-") + text(code)); }
    const EventEditorRecurrenceDraft& draft() const { return model->recurrenceState(); }

};

TEST_F(EditorRepeatSectionTest, EachRepeatChoiceWritesTheDraftAndShowsItsRows) {
    struct Case {
        const char* label;
        Mode mode;
        const char* rulePrefix;
        bool weekdays;
        bool ends;
    };
    // The choices are made one after another on the same draft, so each row also checks that the
    // previous choice leaves nothing behind. Custom writes a weekly rule as well and differs from
    // Every Week by its mode and the weekday chips. Never comes last, when there are rows to hide.
    const Case cases[] = {
        {"Every Day", Mode::daily, "RRULE:FREQ=DAILY", false, true},
        {"Every Week", Mode::weekly, "RRULE:FREQ=WEEKLY", false, true},
        {"Every Month", Mode::monthly, "RRULE:FREQ=MONTHLY", false, true},
        {"Every Year", Mode::yearly, "RRULE:FREQ=YEARLY", false, true},
        {"Custom...", Mode::custom, "RRULE:FREQ=WEEKLY", true, true},
        {"Never", Mode::never, "", false, false},
    };
    openNew();
    EXPECT_FALSE(shows("repeat-end-row")) << "a new event does not repeat";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        choose("repeat-picker", text(c.label));
        EXPECT_EQ(draft().mode(), c.mode);
        // Each string starts with an empty prefix, so the prefix check would pass for Never
        // whatever the rule was. It needs its own check for emptiness.
        if (c.mode == Mode::never)
            EXPECT_TRUE(draft().rule().isEmpty()) << draft().rule().toStdString();
        else
            EXPECT_TRUE(draft().rule().startsWith(text(c.rulePrefix))) << draft().rule().toStdString();
        EXPECT_EQ(shows("repeat-weekdays"), c.weekdays);
        EXPECT_FALSE(shows("repeat-preserved-note"));
        EXPECT_EQ(shows("repeat-end-row"), c.ends);
    }
    // The draft is back at Never, as it began, but the flag stays set: it records that the user
    // made a choice, not that the outcome differs.
    EXPECT_TRUE(draft().wasExplicitlyEdited());
}

TEST_F(EditorRepeatSectionTest, TheEndChoicesWriteTheRuleAndTheStepperStaysInRange) {
    openNew();
    choose("repeat-picker", text("Every Week"));
    EXPECT_FALSE(shows("repeat-end-date"));
    EXPECT_FALSE(shows("repeat-end-count"));

    // Choosing a count swaps the date row for the stepper, which starts at 10 occurrences.
    choose("repeat-end-picker", QStringLiteral("After\u2026"));
    EXPECT_EQ(draft().endType(), EndType::afterCount);
    EXPECT_TRUE(shows("repeat-end-count"));
    EXPECT_FALSE(shows("repeat-end-date"));
    auto* count = child<QSpinBox>(text("repeat-end-count"));
    EXPECT_EQ(count->text(), text("10 occurrences"));
    count->setValue(5);
    EXPECT_TRUE(draft().rule().contains(text("COUNT=5"))) << draft().rule().toStdString();
    // Steps past both ends of the range: one down from 1 stays at 1, and one up from 365 stays at
    // 365. The draft is checked, not just the box.
    count->setValue(1);
    count->stepDown();
    EXPECT_EQ(draft().endCount(), 1);
    count->setValue(365);
    count->stepUp();
    EXPECT_EQ(draft().endCount(), 365);

    choose("repeat-end-picker", text("On date"));
    EXPECT_EQ(draft().endType(), EndType::onDate);
    EXPECT_TRUE(shows("repeat-end-date"));
    EXPECT_FALSE(shows("repeat-end-count"));
    child<QDateEdit>(text("repeat-end-date"))->setDate(QDate(2026, 4, 30));
    // The end date is an instant, so it is turned back into a day with the editor's own calendar.
    // Another time zone could read the same instant as 29 April or 1 May.
    EXPECT_EQ(
        model->editorCalendar().components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, draft().endDate()),
        (DateComponents{.year = 2026, .month = 4, .day = 30}));
    // Looks for the day alone, so the check holds whether or not a time follows it in the rule.
    EXPECT_TRUE(draft().rule().contains(text("UNTIL=20260430"))) << draft().rule().toStdString();

    // This Never belongs to the end picker: the event goes on repeating weekly and just loses its
    // UNTIL part.
    choose("repeat-end-picker", text("Never"));
    EXPECT_FALSE(draft().rule().contains(text("UNTIL")));
    EXPECT_FALSE(shows("repeat-end-date"));
}

// Writes to the draft without touching a widget, so the rows can be right only if they follow the
// draft's changes.
TEST_F(EditorRepeatSectionTest, ARuleChangedElsewhereShowsInTheRows) {
    openNew();
    model->recurrenceState().setMode(Mode::weekly);
    model->recurrenceState().setEndType(EndType::afterCount);
    model->recurrenceState().setEndCount(7);
    EXPECT_EQ(child<QComboBox>(text("repeat-picker"))->currentText(), text("Every Week"));
    // Index 2 is the entry for ending after a number of occurrences.
    EXPECT_EQ(child<QComboBox>(text("repeat-end-picker"))->currentIndex(), 2);
    EXPECT_EQ(child<QSpinBox>(text("repeat-end-count"))->value(), 7);

    // A replaced draft is followed, and the old one no longer is.
    auto replaced = std::make_shared<EventEditorRecurrenceDraft>(*clock);
    model->setRecurrenceState(replaced);
    EXPECT_EQ(child<QComboBox>(text("repeat-picker"))->currentText(), text("Never"));
    EXPECT_FALSE(shows("repeat-end-row"));
    replaced->setMode(Mode::daily);
    EXPECT_EQ(child<QComboBox>(text("repeat-picker"))->currentText(), text("Every Day"));
}

TEST_F(EditorRepeatSectionTest, WeekdayChipsToggleTheirDayAndFollowTheDraft) {
    openNew();  // Monday 2 March
    choose("repeat-picker", text("Custom..."));
    ASSERT_EQ(draft().customDays(), EventEditorWeekdaySet{EventEditorWeekday::monday});
    // A checked chip carries the accent colour in its style sheet. Searching for the colour with
    // its alpha part ties the look of the chip to its checked state.
    const QString accent = AppTheme::fallback().palette.accent.name(QColor::HexArgb);
    EXPECT_TRUE(chip("MO")->isChecked());
    EXPECT_TRUE(chip("MO")->styleSheet().contains(accent));
    EXPECT_FALSE(chip("WE")->isChecked());
    EXPECT_FALSE(chip("WE")->styleSheet().contains(accent));
    EXPECT_EQ(chip("SU")->toolTip(), EventEditorWeekdays::shortLabel(EventEditorWeekday::sunday));

    chip("WE")->click();
    EXPECT_EQ(draft().customDays(),
              (EventEditorWeekdaySet{EventEditorWeekday::monday, EventEditorWeekday::wednesday}));
    EXPECT_TRUE(chip("WE")->isChecked());
    EXPECT_TRUE(chip("WE")->styleSheet().contains(accent));
    // Monday was preselected from the start date but isn't fixed: it can be switched off while
    // another day remains.
    chip("MO")->click();
    EXPECT_EQ(draft().customDays(), EventEditorWeekdaySet{EventEditorWeekday::wednesday});
    EXPECT_FALSE(chip("MO")->isChecked());
    EXPECT_FALSE(chip("MO")->styleSheet().contains(accent));
    chip("MO")->click();
    EXPECT_TRUE(chip("MO")->isChecked());
    // Monday was added back after Wednesday, yet the rule lists it first. The days are written in
    // week order, not in the order of the clicks.
    EXPECT_TRUE(draft().rule().contains(text("BYDAY=MO,WE"))) << draft().rule().toStdString();
}

TEST_F(EditorRepeatSectionTest, BirthdaysAndTasksShowNoRepeatRows) {
    openNew();
    // The order alternates between types without and with repeat rows, so the section has to
    // change at each step from the second on, and a refresh that did nothing would fail.
    const std::pair<EventEditorEventType, bool> cases[] = {{EventEditorEventType::birthday, false},
                                                           {EventEditorEventType::focusTime, true},
                                                           {EventEditorEventType::task, false},
                                                           {EventEditorEventType::event, true}};
    for (const auto& [type, offered] : cases) {
        model->setSelectedEventType(type);
        EXPECT_EQ(section->isHidden(), !offered) << static_cast<int>(type);
    }
}

TEST_F(EditorRepeatSectionTest, ChipDiameterFollowsTheTextScale) {
    // The sizes are whole pixels, and width and height must be equal so that the chip stays round.
    const std::pair<AppTextScale, int> cases[] = {
        {AppTextScale::compact, 24}, {AppTextScale::standard, 26},   {AppTextScale::comfortable, 29},
        {AppTextScale::large, 32},   {AppTextScale::extraLarge, 35}, {AppTextScale::huge, 38}};
    model = newModel(warsaw("2026-03-02T10:00:00"));
    model->load();
    for (const auto& [scale, diameter] : cases) {
        // The theme is handed over when the section is built, so each text scale needs a fresh
        // section; the model can stay the same.
        AppTheme theme = AppTheme::fallback();
        theme.typography.textScale = scale;
        attach(theme);
        EXPECT_EQ(chip("MO")->width(), diameter) << diameter;
        EXPECT_EQ(chip("MO")->height(), diameter) << diameter;
    }
}

TEST_F(EditorRepeatSectionTest, AnAdvancedRuleFromGoogleShowsTheNoteAndNoChips) {
    auto init = timed("s1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    // The interval of two weeks makes this rule advanced: the rows offer no way to express it, so
    // it is kept as it is and a note takes the place of the chips.
    init.recurrenceRule = text("RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO");
    auto event = storeEvent(init);
    event->setRecurrenceLines(QStringList{*init.recurrenceRule});
    mainContext->save();
    model = modelFor(event);
    attach();
    ASSERT_TRUE(draft().isAdvanced());
    // The picker already stands at Custom, so choosing it again must change nothing. Treating it
    // as a new choice would write a plain weekly rule and lose INTERVAL=2.
    choose("repeat-picker", text("Custom..."));
    EXPECT_TRUE(draft().isAdvanced()) << "the loaded mode is custom already";
    EXPECT_EQ(child<QComboBox>(text("repeat-picker"))->currentText(), text("Custom..."));
    EXPECT_TRUE(shows("repeat-preserved-note"));
    EXPECT_FALSE(shows("repeat-weekdays"));
    EXPECT_TRUE(shows("repeat-end-row")) << "its end can still be changed";
}

TEST_F(EditorRepeatSectionTest, StartingToRepeatGivesARegularEventTheStartZoneOnly) {
    const QString newYork = text("America/New_York");
    const QString losAngeles = text("America/Los_Angeles");
    struct Case {
        EventEditorEventType type;
        bool movesToStartZone;
    };
    // An ordinary event and a focus time go through the same steps; the ordinary event alone has
    // its end zone moved to the start zone.
    for (const Case c :
         {Case{EventEditorEventType::event, true}, Case{EventEditorEventType::focusTime, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The old section works on the model that openNew is about to replace, so it has to go
        // first.
        section.reset();
        openNew(c.type);
        model->setSelectedStartTimeZoneID(newYork);
        model->setSelectedEndTimeZoneID(losAngeles);
        model->setSelectedTimeZoneID(newYork);
        // Read after the zones are set, so that a change made by those setters isn't taken for an
        // effect of the repeat choice.
        const Date end = model->endDate();
        choose("repeat-picker", text("Every Week"));
        if (c.movesToStartZone) {
            // The clock reading is kept and the instant moves. An end at 14:00 in Los Angeles
            // becomes 14:00 in New York, which on this date is three hours earlier. That is why
            // the end must also differ from its old value.
            EXPECT_EQ(model->endDate(), Event::datePreservingWallClock(end, losAngeles, newYork));
            EXPECT_NE(model->endDate(), end);
            EXPECT_EQ(model->selectedEndTimeZoneID(), newYork);
            EXPECT_EQ(model->selectedTimeZoneID(), newYork);
        } else {
            EXPECT_EQ(model->endDate(), end);
            EXPECT_EQ(model->selectedEndTimeZoneID(), losAngeles);
        }
        // Going back to Never is not an undo: the ordinary event keeps the start zone for its end,
        // and the focus time still has the zone it began with.
        choose("repeat-picker", text("Never"));
        EXPECT_EQ(model->selectedEndTimeZoneID(), c.movesToStartZone ? newYork : losAngeles)
            << "Never does not bring the end zone back";
    }
}

TEST_F(EditorRepeatSectionTest, ARepeatEditOnAnOccurrenceMarksTheDraftForTheScopeQuestion) {
    auto init = timed("s1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    init.recurrenceRule = text("RRULE:FREQ=WEEKLY");
    storeEvent(init);
    // The occurrence lies one week after the series' first event and points to it through
    // recurringEventID, which makes it part of "s1" and not an event of its own.
    auto occurrence = [&] {
        auto o = timed("s1_a", warsaw("2026-03-09T10:00:00"), warsaw("2026-03-09T11:00:00"));
        o.recurringEventID = text("s1");
        return storeEvent(o, false);
    }();
    model = modelFor(occurrence);
    // The series has to finish loading before the section is attached, so that the repeat choice
    // below is made on a settled draft.
    settleSeriesLoad(*model);
    attach();
    // Filling the rows from the loaded rule must not count as an edit. If it did, merely opening
    // an occurrence would look like a changed repeat.
    EXPECT_FALSE(draft().wasExplicitlyEdited());
    choose("repeat-picker", text("Every Day"));
    EXPECT_TRUE(draft().wasExplicitlyEdited()) << "the flag the scope question reads";
    model->save();
    // Saving stops at the question of which occurrences to change. Until it is answered no update
    // may be queued, or the change would go out with a scope the user never chose.
    EXPECT_TRUE(model->showConferenceScopeDialog());
    EXPECT_TRUE(pendingRows("update").empty());
}

}  // namespace
}  // namespace orvu::test
