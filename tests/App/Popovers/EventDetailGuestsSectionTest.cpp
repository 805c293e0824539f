/*
 * Drives the guests part of the event card through its buttons and checks what a user would then
 * read: listed names, answers, summary text, avatars and sizes. The fixture builds an event with
 * numbered guests, show() puts it in the content column, and the tests click the "More" and "Show
 * all" buttons by object name. A settle() stands between the clicks and the reading of the rows.
 * The open and show-all flags are read from the column, the listed names from the section, so both
 * views of one click are compared.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QPushButton>

#include "EventDetailContentColumnTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Popovers/EventDetailGuestsSection.h"
#include "orvu_Calendar/Shared/AttendeeAvatar.h"

namespace orvu {
namespace {

class EventDetailGuestsSectionTest : public ::testing::Test, public test::ContentColumnFixture {
protected:
    std::shared_ptr<Event> eventWithGuests(int count, const QString& id = QStringLiteral("evt-1")) {
        QList<EventAttendee> guests;
        for (int i = 1; i <= count; ++i) {
            const QString status = i % 3 == 0 ? QStringLiteral("declined") : QStringLiteral("accepted");
            guests.append(
                EventAttendee(QStringLiteral("guest%1@example.com").arg(i), std::nullopt,
                              i == 2 ? std::nullopt : std::optional(QStringLiteral("Guest %1").arg(i)),
                              status, false, false, false, false));
        }
        auto event = makeEvent(id);
        event->setAttendees(guests);
        return event;
    }

    EventDetailGuestsSection* section() {
        return column().findChild<EventDetailGuestsSection*>(QStringLiteral("eventDetailGuests"));
    }
    // Returns null for a missing button and for a hidden one alike, so a test can treat "not
    // offered" as one case. isHidden() looks at the button's own state, not at whether its
    // ancestors are on screen.
    QPushButton* button(const char* name) {
        auto* found = column().findChild<QPushButton*>(QString::fromLatin1(name));
        return found && !found->isHidden() ? found : nullptr;
    }
};

// Opened, the list is cut after eight guests when there are nine or more.
TEST_F(EventDetailGuestsSectionTest, ListCutAfterEightWithShowMore) {
    struct Case {
        int guests;
        qsizetype listed;
        QString showMore;  // empty: no button
    };
    // The sizes sit on both sides of the cut: 8 guests still fit without a button, 9 list 8 and
    // offer 9 - 8 = "+1 more", and 30 offer 30 - 8 = "+22 more".
    const std::vector<Case> cases = {
        {1, 1, QString()},
        {8, 8, QString()},
        {9, 8, QStringLiteral("+1 more")},
        {30, 8, QStringLiteral("+22 more")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guests);
        show(eventWithGuests(c.guests));
        ASSERT_NE(section(), nullptr);
        // A newly shown event starts closed, so no names are listed until "More" is clicked, even
        // for a single guest.
        EXPECT_TRUE(section()->listedNames().isEmpty());
        ASSERT_NE(button("eventDetailGuestsMore"), nullptr);
        EXPECT_EQ(button("eventDetailGuestsMore")->text(), QStringLiteral("More"));
        button("eventDetailGuestsMore")->click();
        settle();
        EXPECT_TRUE(column().showsAttendeeDetails());
        EXPECT_EQ(button("eventDetailGuestsMore")->text(), QStringLiteral("Less"));
        EXPECT_EQ(section()->listedNames().size(), c.listed);
        auto* showAll = button("eventDetailGuestsShowAll");
        // A missing button is mapped to an empty text, so one comparison covers both the cases
        // with a button and those without.
        EXPECT_EQ(showAll ? showAll->text() : QString(), c.showMore);
        // With 1 or 8 guests there is nothing left to expand, and the checks below need the
        // button.
        if (!showAll) continue;
        showAll->click();
        settle();
        EXPECT_TRUE(column().showsAllAttendees());
        EXPECT_EQ(section()->listedNames().size(), c.guests);
        EXPECT_EQ(button("eventDetailGuestsShowAll")->text(), QStringLiteral("Show less"));
    }
}

// Rows in stored order; a guest without a name is listed by address; the
// summary counts every guest and the yes and no answers.
TEST_F(EventDetailGuestsSectionTest, RowsNamesAnswersAndSummary) {
    show(eventWithGuests(3));
    EXPECT_EQ(texts(section(), "eventDetailGuestSummary"),
              QStringList{QStringLiteral("3 guests, 2 yes, 1 no")});
    button("eventDetailGuestsMore")->click();
    settle();
    EXPECT_EQ(section()->listedNames(),
              (QStringList{QStringLiteral("Guest 1"), QStringLiteral("guest2@example.com"),
                           QStringLiteral("Guest 3")}));
    EXPECT_EQ(texts(section(), "eventDetailGuestAnswer"),
              (QStringList{QStringLiteral("Yes"), QStringLiteral("Yes"), QStringLiteral("No")}));
    // A guest who has not answered and one with no status at all share a colour. The last check
    // shows that the status match is case-sensitive: "Accepted" is not taken for "accepted".
    const ColorScheme scheme = ColorScheme::light;
    EXPECT_EQ(EventDetailGuestsSection::answerColor(QStringLiteral("needsAction"), scheme),
              EventDetailGuestsSection::answerColor(std::nullopt, scheme));
    EXPECT_NE(EventDetailGuestsSection::answerColor(QStringLiteral("Accepted"), scheme),
              EventDetailGuestsSection::answerColor(QStringLiteral("accepted"), scheme));
}

// "Less" keeps the show-all choice; the same event keeps both flags across a
// rebuild, another event starts closed.
TEST_F(EventDetailGuestsSectionTest, FlagsSurviveRebuildOfTheSameEventOnly) {
    // Nine is the smallest count that brings up the show-all button, so both flags can be set.
    show(eventWithGuests(9));
    button("eventDetailGuestsMore")->click();
    button("eventDetailGuestsShowAll")->click();
    button("eventDetailGuestsMore")->click();  // Less
    settle();
    EXPECT_FALSE(column().showsAttendeeDetails());
    button("eventDetailGuestsMore")->click();  // More again: still full
    settle();
    EXPECT_EQ(section()->listedNames().size(), 9);

    // The id passed here is the same as the default one used above, so the column sees the same
    // event again with a newly built guest list. The next call differs in the id alone, which is
    // enough to reset both flags.
    column().setEvent(eventWithGuests(9, QStringLiteral("evt-1")));
    settle();
    EXPECT_TRUE(column().showsAttendeeDetails());
    EXPECT_EQ(section()->listedNames().size(), 9);

    column().setEvent(eventWithGuests(9, QStringLiteral("evt-2")));
    settle();
    EXPECT_FALSE(column().showsAttendeeDetails());
    EXPECT_FALSE(column().showsAllAttendees());
    EXPECT_TRUE(section()->listedNames().isEmpty());
}

// Five avatars at most, then a bubble counting the rest; the stack reads
// the total number of guests.
TEST_F(EventDetailGuestsSectionTest, AvatarStackShowsFiveAndCountsTheRest) {
    struct Case {
        int guests;
        int avatars;
        QString counter;
        QString label;
    };
    // Five guests fill the stack with no counter, seven leave 7 - 5 = "+2", and a single guest
    // checks the singular "1 guest" in the accessible name.
    const std::vector<Case> cases = {
        {5, 5, QString(), QStringLiteral("5 guests")},
        {7, 5, QStringLiteral("+2"), QStringLiteral("7 guests")},
        {1, 1, QString(), QStringLiteral("1 guest")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guests);
        show(eventWithGuests(c.guests));
        auto* stack = column().findChild<AttendeeAvatarStack*>(QStringLiteral("eventDetailAvatarStack"));
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->avatarCount(), c.avatars);
        EXPECT_EQ(stack->findChildren<AttendeeAvatarView*>().size(), c.avatars);
        EXPECT_EQ(stack->counterText(), c.counter);
        EXPECT_EQ(stack->accessibleName(), c.label);
        // The first guest's avatar lies on top of the second.
        const auto avatars = stack->findChildren<AttendeeAvatarView*>();
        // A stack of one has no overlap to check.
        if (avatars.size() >= 2) {
            const auto* first =
                *std::find_if(avatars.begin(), avatars.end(), [](auto* a) { return a->geometry().x() == 0; });
            EXPECT_EQ(first->attendee().email(), QStringLiteral("guest1@example.com"));
            // Qt paints siblings in child order, so the last child lies on top. The avatar at x 0
            // must therefore be last in the list even though it comes first in the row.
            EXPECT_EQ(stack->children().indexOf(first), stack->children().size() - 1);
        }
    }
}

// Every row's icon cell and every answer dot grow with the text scale.
TEST_F(EventDetailGuestsSectionTest, GutterAndDotFollowTheTextScale) {
    struct Case {
        AppTextScale scale;
        int gutter, dot;
    };
    const Case cases[] = {
        {AppTextScale::compact, 15, 5}, {AppTextScale::standard, 16, 6},   {AppTextScale::comfortable, 18, 7},
        {AppTextScale::large, 20, 7},   {AppTextScale::extraLarge, 21, 8}, {AppTextScale::huge, 23, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scale));
        auto inputs = inputsFor(eventWithGuests(2));
        // The reminder adds a third row with an icon, so the gutter is measured on rows outside
        // the guests section too.
        inputs.event->setReminderMinutes(QList<int>{10});
        inputs.theme =
            AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system, c.scale);
        show(inputs, 400);
        button("eventDetailGuestsMore")->click();
        settle();
        int cells = 0;
        // Icon cells are told from ordinary text labels by a non-empty "symbolName" property.
        for (const QLabel* label : column().findChildren<QLabel*>())
            if (!label->property("symbolName").toString().isEmpty()) {
                ++cells;
                EXPECT_EQ(label->width(), c.gutter) << label->property("symbolName").toString().toStdString();
            }
        // Without this count the width check in the loop would also pass when no icon label was
        // found at all.
        EXPECT_EQ(cells, 3);  // time, guests, reminders
        const auto dots = column().findChildren<QWidget*>(QStringLiteral("eventDetailGuestDot"));
        ASSERT_EQ(dots.size(), 2);
        for (const QWidget* dot : dots) EXPECT_EQ(dot->size(), QSize(c.dot, c.dot));
    }
}

TEST_F(EventDetailGuestsSectionTest, NoGuestsNoSection) {
    // An event without guests gets no section at all, rather than an empty one.
    show(makeEvent());
    EXPECT_EQ(row("eventDetailGuestsSection"), nullptr);
}

}  // namespace
}  // namespace orvu
