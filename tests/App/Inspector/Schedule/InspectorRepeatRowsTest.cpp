/*
 * Drives the repeat rows: the mode menu, the weekday buttons and the fields for the end of the
 * rule. Menu choices and weekday clicks are sent once the test settles, while steps of the count
 * wait in a debouncer until no further step has come for a while. Tests move the time forward
 * themselves to see this. The rows below the menu are made only when an event repeats, so they can
 * be looked up by name only from then on. A rule that the menu cannot express is shown as text.
 */
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "ScheduleSectionFixture.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorRepeatRows.h"

namespace orvu::test {
namespace {

using Mode = EventEditorRecurrenceMode;
using EndType = EventEditorRecurrenceEndType;

class InspectorRepeat : public ScheduleSectionTest {
protected:
    // The rule names no weekday, so the day comes from the start, and 2 March 2026 is a Monday.
    std::shared_ptr<Event> weekly(const char* googleID) {
        auto init = timed(googleID, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        init.recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY");
        return storeEvent(init);
    }
};

TEST_F(InspectorRepeat, TenStepperClicksSaveOnceAfterThePause) {
    inspect(weekly("w1"));
    show<InspectorRepeatRows>();
    // The options carry the enum's number as their data, hence the cast to int here and in the
    // other tests.
    child<InspectorPopup>("repeatEnd")->choose(static_cast<int>(EndType::afterCount));
    settle();
    const int afterEndChoice = sendsFor("w1");
    ASSERT_EQ(afterEndChoice, 1);  // the menu saves at once
    auto* count = child<QSpinBox>("repeatEndCount");
    ASSERT_TRUE(count->isVisibleTo(window.get()));
    EXPECT_EQ(count->value(), 10);
    // Each step comes a second after the last one and starts the wait anew, so none of the ten is
    // sent by itself. The count goes from 10 to 20.
    for (int click = 0; click < 10; ++click) {
        count->stepUp();
        pass(std::chrono::seconds(1));
    }
    EXPECT_EQ(sendsFor("w1"), afterEndChoice);
    EXPECT_EQ(controller->model().recurrenceState().endCount(), 20);
    // With the second that passed after the last click this makes six seconds of quiet, enough for
    // the one send that carries the final count.
    pass(std::chrono::seconds(5));
    EXPECT_EQ(sendsFor("w1"), afterEndChoice + 1);
    EXPECT_EQ(controller->committed().recurrenceEndCount, 20);
}

TEST_F(InspectorRepeat, TheStepperOfANewEventSchedulesNoSave) {
    inspectDraft(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    show<InspectorRepeatRows>();
    controller->setRecurrenceMode(Mode::weekly);
    controller->model().recurrenceState().setEndType(EndType::afterCount);
    child<QSpinBox>("repeatEndCount")->stepUp();
    // Asks the debouncer directly. A count of sends would not tell a save that is still waiting
    // from one that was not scheduled.
    EXPECT_FALSE(controller->debouncer().isPending());
    EXPECT_EQ(controller->model().recurrenceState().endCount(), 11);
}

TEST_F(InspectorRepeat, TheOnlyChosenWeekdayStaysAndAnOccurrenceCannotStopRepeating) {
    inspect(weekly("w2"));
    show<InspectorRepeatRows>();
    child<InspectorPopup>("repeatMode")->choose(static_cast<int>(Mode::custom));
    settle();
    // Choosing the custom mode may cause a send of its own, so the checks below count from here.
    const int sends = sendsFor("w2");
    auto* monday = child<QPushButton>("repeatDay-MO");
    ASSERT_TRUE(monday->isVisibleTo(window.get()));
    ASSERT_TRUE(monday->isChecked());  // the start's weekday
    // Clicking the last chosen day must leave it on, as a weekly rule with chosen days needs at
    // least one. Nothing has changed, so nothing is sent.
    monday->click();
    settle();
    EXPECT_TRUE(monday->isChecked());
    EXPECT_EQ(sendsFor("w2"), sends);
    child<QPushButton>("repeatDay-WE")->click();
    settle();
    EXPECT_TRUE(child<QPushButton>("repeatDay-WE")->isChecked());
    EXPECT_EQ(sendsFor("w2"), sends + 1);
    // M T W T F S S from Monday whatever the first weekday.
    QString letters;
    for (const char* day : {"MO", "TU", "WE", "TH", "FR", "SA", "SU"})
        letters += child<QPushButton>((std::string("repeatDay-") + day).c_str())->text();
    EXPECT_EQ(letters, text("MTWTFSS"));

    // The first window goes before the second event is inspected, so that the lookups by name find
    // the new rows.
    window.reset();
    inspect(storeWeeklyOccurrence());
    show<InspectorRepeatRows>();
    auto* mode = child<InspectorPopup>("repeatMode");
    // An occurrence belongs to a series that exists already, so the entry for no repetition is
    // disabled while the other ways of repeating stay open.
    EXPECT_FALSE(mode->option(static_cast<int>(Mode::never))->isEnabled());
    EXPECT_TRUE(mode->option(static_cast<int>(Mode::daily))->isEnabled());
}

// The rule's rows are made only when the event first repeats, after every
// field below them joined the focus chain: Tab still walks from the Repeat
// menu through the weekdays and the end's fields before it leaves the rows.
TEST_F(InspectorRepeat, RowsMadeWhenTheEventFirstRepeatsTakeTheirPlaceInTheTabOrder) {
    inspect(storeEvent(timed("plain", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"))));
    show<InspectorRepeatRows>();
    // Qt puts a new widget at the end of the focus chain. Rows made after this field would
    // therefore come behind it, unless they are moved to their place.
    auto* below = new QLineEdit(window.get());
    below->setObjectName(QStringLiteral("fieldBelow"));
    window->layout()->addWidget(below);
    ASSERT_EQ(child("repeatEndCount"), nullptr) << "the rule's rows are made when first needed";

    child<InspectorPopup>("repeatMode")->choose(static_cast<int>(Mode::custom));
    settle();
    ASSERT_NE(child("repeatEndCount"), nullptr);
    QStringList order;
    QWidget* field = child("repeatMode");
    // The focus chain is a ring and has no end, so the walk is limited to 12 steps. The comparison
    // uses the first 11 names and leaves out the last step, which is already past the field below.
    for (int step = 0; step < 12 && field; ++step) {
        field = field->nextInFocusChain();
        // A spin box's own line edit follows it in the chain.
        while (field && (field->focusPolicy() == Qt::NoFocus || field->objectName().startsWith("qt_")))
            field = field->nextInFocusChain();
        if (field) order << field->objectName();
    }
    // Both the date and the count of the end are listed, although they belong to different
    // choices, because hidden fields keep their place in the chain.
    EXPECT_EQ(order.mid(0, 11).join(' ').toStdString(),
              "repeatDay-MO repeatDay-TU repeatDay-WE repeatDay-TH repeatDay-FR repeatDay-SA repeatDay-SU "
              "repeatEnd repeatEndDate repeatEndCount fieldBelow");
}

TEST_F(InspectorRepeat, AnUnrepresentableRuleIsShownAndKept) {
    auto init = timed("adv", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    // The rule repeats on the 15th while the event starts on the 2nd, which the mode menu has no
    // way to express. COUNT=4 supplies the text about the end.
    init.recurrenceRule = QStringLiteral("RRULE:FREQ=MONTHLY;BYMONTHDAY=15;COUNT=4");
    inspect(storeEvent(init));
    show<InspectorRepeatRows>();
    // With the menu hidden no other mode can be picked here, which would replace the rule. The
    // summary, the note and the end's text stand in for it.
    EXPECT_FALSE(child("repeatMode")->isVisibleTo(window.get()));
    EXPECT_TRUE(child("repeatSummary")->isVisibleTo(window.get()));
    EXPECT_TRUE(child("repeatAdvancedNote")->isVisibleTo(window.get()));
    EXPECT_TRUE(child("repeatEndSummary")->isVisibleTo(window.get()));
    EXPECT_EQ(child<QLabel>("repeatEndSummary")->text(), text("4 occurrences"));
}

}  // namespace
}  // namespace orvu::test
