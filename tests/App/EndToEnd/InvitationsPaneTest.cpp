// The invitations pane and its rows in real offscreen widgets (en_US, UTC)
// over a real store and an offline repository: dates, series rows, narrow
// pills, "Show more", answers, ignores and the detail card.
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/Sidebars/Invitations/InvitationStoreFixture.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationDateText.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationPill.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationRow.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationRowParts.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"
#include "orvu_Calendar/Sidebars/Invitations/RecurringInvitationRow.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Seeds = InvitationStoreSeeds;

// Checks invitation rows at two levels. The InvitationRows tests build rows directly from loose
// events, without a store, and read their texts, colours and pills. The InvitationsPaneTest cases
// seed and save invitations, build the pane with makePane, act on it by mouse, keyboard or menu,
// and compare what it lists, which changes wait in the store and what the recorded callbacks saw.
// Time moves only by hand: a change in the list shows after the filter throttle, a new load after
// the debounce as well.
const GregorianCalendar kUS(TimeZone::utc(), QStringLiteral("en_US"));

Date utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC));
}

// An event that belongs to no store, one hour long. Giving `series` makes it an occurrence of that
// series.
std::shared_ptr<Event> looseEvent(const QString& id, const QString& calendarID, Date start,
                                  bool isAllDay = false, std::optional<QString> series = std::nullopt,
                                  const QString& title = QStringLiteral("Review")) {
    Event::Init init;
    init.id = id;
    init.calendarID = calendarID;
    init.title = title;
    init.startDate = start;
    init.endDate = start.addingSeconds(3600);
    init.isAllDay = isAllDay;
    init.recurringEventID = std::move(series);
    return std::make_shared<Event>(init);
}

TEST(InvitationRows, DatesUseTheLocaleSkeletonsWithoutYearsAndAllDayHasNoTime) {
    const InvitationDateText dates(kUS);
    const auto timed = looseEvent("a", "work", utc(2026, 12, 15, 14, 30));
    const auto allDay = looseEvent("b", "work", utc(2026, 12, 15), true);
    EXPECT_EQ(dates.day(*timed), "Tue, Dec 15");
    // The expected time comes from the formatter, because the kind of space before "PM" depends on
    // the locale data; only the digits "2:30" are compared literally below.
    EXPECT_EQ(dates.time(*timed), DateFormat::fromStyles(DateFormat::Style::None, DateFormat::Style::Short,
                                                         "en_US", TimeZone::utc())
                                      .format(utc(2026, 12, 15, 14, 30)));
    EXPECT_TRUE(dates.time(*timed).startsWith("2:30"));
    EXPECT_TRUE(dates.time(*allDay).isEmpty());

    const auto dec29 = looseEvent("c", "work", utc(2026, 12, 29, 9));
    const auto dec29Later = looseEvent("d", "work", utc(2026, 12, 29, 16));
    const auto jan5 = looseEvent("e", "work", utc(2027, 1, 5, 9));
    // The span crosses from 2026 into 2027 and still names no year.
    EXPECT_EQ(dates.span({dec29, jan5}), QStringLiteral("Dec 29 \u2013 Jan 5"));
    // Two starts on the same day fold into a single date instead of a range.
    EXPECT_EQ(dates.span({dec29, dec29Later}), "Dec 29");

    InvitationRow timedRow(dates);
    timedRow.setContent(timed, Qt::red, {}, {});
    InvitationRow allDayRow(dates);
    allDayRow.setContent(allDay, Qt::red, {}, {});
    // Day and time are joined by two spaces. The all-day row ends right after the day, with no
    // spaces left over.
    EXPECT_EQ(static_cast<InvitationRowParts::PlainLabel*>(timedRow.dateLabel())->fullText(),
              "Tue, Dec 15  " + dates.time(*timed));
    EXPECT_EQ(static_cast<InvitationRowParts::PlainLabel*>(allDayRow.dateLabel())->fullText(), "Tue, Dec 15");
    // Without answer actions the row has no pills at all.
    EXPECT_EQ(timedRow.pills(), nullptr);

    // Titles and senders from outside show as they are, never as markup.
    const auto marked = looseEvent("f", "work", utc(2026, 12, 15, 9), false, std::nullopt, "<b>Pay</b> now");
    marked->setCreatorDisplayName(QStringLiteral("<i>Mallory</i>"));
    marked->setCreatorEmail(QStringLiteral("mallory@corp.com"));
    InvitationRow markedRow(dates);
    markedRow.setContent(marked, Qt::red, {}, {});
    EXPECT_EQ(markedRow.titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(markedRow.senderLabel()->textFormat(), Qt::PlainText);
    // Name and address are both set, and the row shows the name.
    EXPECT_EQ(static_cast<InvitationRowParts::PlainLabel*>(markedRow.senderLabel())->fullText(),
              "From: <i>Mallory</i>");
}

// The list is given with the later occurrence first, to tell apart what follows the order of the
// list and what follows the order of the starts.
TEST(InvitationRows, AnUnsortedSeriesTakesTitleAndColourFromItsFirstAndItsSpanFromStartOrder) {
    const InvitationDateText dates(kUS);
    // First in the list, so its title "Standup" and its calendar "team" decide the row's title and
    // bar, although "w1" in "work" starts a week earlier. The span and the expanded lines go by
    // start instead: Dec 29 before Jan 5, "w1" before "w2".
    const auto later = looseEvent("w2", "team", utc(2027, 1, 5, 9), false, QStringLiteral("w"), "Standup");
    const auto earlier = looseEvent("w1", "work", utc(2026, 12, 29, 9), false, QStringLiteral("w"), "Other");
    RecurringInvitationRow row(dates);
    row.setContent({later, earlier}, {{"team", QColor("#D50000")}, {"work", QColor("#33B679")}}, {}, {});
    EXPECT_EQ(static_cast<InvitationRowParts::PlainLabel*>(row.titleLabel())->fullText(), "Standup");
    EXPECT_EQ(row.barColor(), QColor("#D50000"));
    EXPECT_EQ(static_cast<InvitationRowParts::PlainLabel*>(row.spanLabel())->fullText(),
              QStringLiteral("Dec 29 \u2013 Jan 5"));
    EXPECT_EQ(row.countLabel()->text(), "2");
    row.setExpanded(true);
    QStringList order;
    for (QWidget* line : row.occurrenceRows()) order << line->property("eventID").toString();
    EXPECT_EQ(order, (QStringList{"w1", "w2"}));

    RecurringInvitationRow unknown(dates);
    // No colour is known for either calendar here, so the bar falls back to the standard blue.
    unknown.setContent({later, earlier}, {}, {}, {});
    EXPECT_EQ(unknown.barColor(), standardBlue());
}

TEST(InvitationRows, ANarrowRowShowsIgnoreAsItsSymbolAndKeepsTheOtherTitles) {
    const InvitationDateText dates(kUS);
    InvitationRow row(dates);
    InvitationRow::Actions actions;
    actions.onRespond = [](const QString&) {};
    actions.onIgnore = [] {};
    row.setContent(looseEvent("a", "work", utc(2026, 12, 15, 9)), Qt::blue, {}, actions);
    // Worked out from the typography, so the test does not depend on how wide a particular font
    // is. The two cases lie 40 above and 10 below this width, far enough for the cut-off fraction
    // not to matter.
    const double titled = InvitationPillBar::titledWidth(AppTheme::fallback().typography, true, 6);
    struct Case {
        int width;
        bool iconOnly;
    };
    // One row goes from wide to narrow, so the change on resizing is tested as well as the two
    // states.
    for (const Case c :
         {Case{static_cast<int>(titled) + 40, false}, Case{static_cast<int>(titled) - 10, true}}) {
        SCOPED_TRACE(c.width);
        row.resize(c.width, row.sizeHint().height());
        row.show();
        // Applies the new width to the children at once, so that the pills have theirs before they
        // are asked.
        row.layout()->activate();
        QApplication::processEvents();
        ASSERT_NE(row.pills(), nullptr);
        EXPECT_EQ(row.pills()->ignoreIsIconOnly(), c.iconOnly);
        EXPECT_FALSE(row.pills()->pill(InvitationPill::Kind::accept)->isIconOnly());
    }
}

// The pane over the store fixture's container, with an offline repository for the answers and
// lists that record what the pane's callbacks were given.
class InvitationsPaneTest : public InvitationStoreFixture {
protected:
    void SetUp() override {
        InvitationStoreFixture::SetUp();
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        // The pane reads through this context while the tests seed through context(). Seeds must
        // therefore be saved before the pane can be expected to show them.
        mainContext = std::make_shared<ModelContext>(m_container);
        repository = offlineRepository(mainContext, m_container, clock, m_defaults, center);
        work = seeds().calendar("work", kMe);
    }
    void TearDown() override {
        // The pane goes first because its functions reach into the repository. The repository is
        // dropped only once its background writes have finished, and the context it works on after
        // that.
        pane.reset();
        if (repository) spinUntil([this] { return repository->backgroundWritesInFlight() == 0; });
        repository.reset();
        mainContext.reset();
        setCurrentLocaleForTesting(std::nullopt);
        InvitationStoreFixture::TearDown();
    }

    // Replaces `pane` with a new one, shows it and waits for its first list. The reference is
    // valid until the pane is reset or made again.
    InvitationsPane& makePane() {
        InvitationsPane::Environment environment;
        environment.model = modelDependencies(mainContext);
        environment.model.syncActor = [this] { return &repository->syncActor(); };
        environment.model.repository = [this] { return repository.get(); };
        environment.model.withdrawNotifications = [this](const QStringList& ids) { withdrawn << ids; };
        environment.calendar = kUS;
        // A plain label takes the place of the detail card. The function notes which event was
        // opened and keeps the card's edit action, so that a test can run it later.
        environment.makeDetailCard = [this](const EventPopoverContentInputs& inputs) -> QWidget* {
            cardEvents << inputs.event->id();
            cardClose = inputs.onEdit;
            return new QLabel(inputs.event->title());
        };
        environment.onEventSelect = [this](const std::shared_ptr<Event>& event) { selected << event->id(); };
        pane = std::make_unique<InvitationsPane>(std::move(environment));
        pane->resize(300, 700);
        pane->show();
        settle();
        return *pane;
    }

    // Waits for a fresh list: the debounce releases a load, the rising counter shows that it was
    // applied, and the throttle then lets the filtered rows through. It needs a load to be due, or
    // the wait runs out and the test fails.
    void settle() {
        const int loads = pane->model().loadsApplied();
        clock->advance(InvitationsModel::kLoadDebounce);
        ASSERT_TRUE(spinUntil([&] { return pane->model().loadsApplied() > loads; }));
        clock->advance(InvitationsModel::kFilterThrottle);
        QApplication::processEvents();
    }

    // Occurrences lie a week apart: ("weekly", 3, 1) gives weekly_0, weekly_1 and weekly_2 at 1, 8
    // and 15 days from now, each awaiting the user's reply.
    void addSeries(const QString& series, int occurrences, double fromDays) {
        for (int i = 0; i < occurrences; ++i)
            seeds().invitation(QStringLiteral("%1_%2").arg(series).arg(i), work, inDays(fromDays + 7 * i),
                               Seeds::awaiting({kMe}), series);
        context().save();
    }

    // Returns all pending changes in the store, not just replies, so a size of one also shows that
    // nothing else was queued. A context made for the call reads what was saved, not what another
    // context still holds.
    std::vector<std::shared_ptr<PendingSyncMutation>> answers() {
        auto reader = m_container->makeContext();
        return reader->fetch<PendingSyncMutation>();
    }

    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarRepository> repository;
    std::shared_ptr<Calendar> work;
    std::unique_ptr<InvitationsPane> pane;
    // One entry for each call, holding the ids passed in that call.
    QList<QStringList> withdrawn;
    QStringList cardEvents;
    QStringList selected;
    std::function<void()> cardClose;
};

// The rows write an invitation's time in the clock form of "timeFormat", the
// locale's (en_US: 12-hour) when none is chosen.
TEST_F(InvitationsPaneTest, TheRowsWriteTheTimeInTheChosenClockForm) {
    seeds().invitation(QStringLiteral("late"), work, inDays(2), Seeds::awaiting({kMe}));
    context().save();
    for (const auto& [stored, twelveHour] :
         {std::pair{"", true}, std::pair{"24h", false}, std::pair{"12h", true}}) {
        SCOPED_TRACE(stored);
        // Stored before the pane is built; each round drops its pane at the end, so the next one
        // starts with the new setting.
        m_defaults->set(QStringLiteral("timeFormat"), QString::fromLatin1(stored));
        makePane();
        const QList<InvitationRow*> rows = pane->findChildren<InvitationRow*>();
        ASSERT_EQ(rows.size(), 1);
        const QString date =
            static_cast<InvitationRowParts::PlainLabel*>(rows.front()->dateLabel())->fullText();
        // Compared with the expected form both ways: a missing AM or PM fails for the 12-hour
        // clock, and one that appears fails for "24h".
        EXPECT_EQ(date.contains(QStringLiteral("AM")) || date.contains(QStringLiteral("PM")), twelveHour)
            << date.toStdString();
        pane.reset();
    }
}

TEST_F(InvitationsPaneTest, EightyEntriesShowWithoutShowMoreAndTheEightyFirstAddsIt) {
    for (const int total : {80, 81}) {
        SCOPED_TRACE(total);
        // The old pane goes before the store is emptied and filled again, so it does not react to
        // those changes.
        pane.reset();
        context().removeAll<Event>();
        context().save();
        // Starts are 0.1 day apart from day 1 on, so the 81st lies 9 days ahead and all are still
        // to come. The padded numbers run from "e000" to "e080".
        for (int i = 0; i < total; ++i)
            seeds().invitation(QStringLiteral("e%1").arg(i, 3, 10, QLatin1Char('0')), work,
                               inDays(1 + i * 0.1), Seeds::awaiting({kMe}));
        context().save();
        makePane();
        EXPECT_EQ(pane->rows().size(), 80);
        // Asks whether the button itself is hidden within the pane, whether or not the pane's
        // window is on the screen.
        EXPECT_EQ(pane->showMoreButton()->isVisibleTo(pane.get()), total == 81);
        if (total == 81) {
            EXPECT_EQ(pane->showMoreButton()->text(), "Show more (80/81)");
            // The click adds the remaining row at once, with no step of the clock, and the button
            // goes away.
            QTest::mouseClick(pane->showMoreButton(), Qt::LeftButton);
            EXPECT_EQ(pane->rows().size(), 81);
            EXPECT_FALSE(pane->showMoreButton()->isVisibleTo(pane.get()));
        }
    }
}

// One click has to leave a single change behind, not one for each of the three occurrences.
TEST_F(InvitationsPaneTest, AcceptingASeriesAnswersItOnceThroughItsEarliestOccurrenceForAllEvents) {
    addSeries("weekly", 3, 1);
    makePane();
    auto* row = qobject_cast<RecurringInvitationRow*>(pane->rowFor("recurring_weekly"));
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row->pills()->pill(InvitationPill::Kind::accept), Qt::LeftButton);

    // Read straight after the click: the reply is already stored then, without a step of the clock
    // or a turn of the event loop.
    const auto rows = answers();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->operation(), "rsvp");
    // The change is filed under the earliest occurrence, while the remote id names the series
    // "weekly"; that is what makes the reply count for all its events.
    EXPECT_EQ(rows[0]->eventID(), "weekly_0");
    EXPECT_EQ(rows[0]->payload().remoteEventID, QStringLiteral("weekly"));
    EXPECT_EQ(rows[0]->payload().responseStatus, QStringLiteral("accepted"));
    // The answered series leaves the list only once the throttle has passed.
    clock->advance(InvitationsModel::kFilterThrottle);
    EXPECT_TRUE(pane->rows().isEmpty());
}

// The counterpart of accepting a whole series: the reply carries no series id and the row stays,
// with one occurrence fewer.
TEST_F(InvitationsPaneTest, AnsweringOneOccurrenceAnswersOnlyItAndTheOthersStillWait) {
    addSeries("weekly", 3, 1);
    makePane();
    auto* row = qobject_cast<RecurringInvitationRow*>(pane->rowFor("recurring_weekly"));
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row->header(), Qt::LeftButton);  // the header expands it
    ASSERT_TRUE(row->isExpanded());
    QWidget* second = row->occurrenceRows().at(1);
    // Picked by position among the pills, so the kind is checked before the click; a changed order
    // then fails here and not as a puzzling answer further down.
    auto* decline = second->findChildren<InvitationPill*>().at(2);
    ASSERT_EQ(decline->kind(), InvitationPill::Kind::decline);
    QTest::mouseClick(decline, Qt::LeftButton);

    const auto rows = answers();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->eventID(), "weekly_1");
    // Without a remote id the reply applies to weekly_1 alone.
    EXPECT_EQ(rows[0]->payload().remoteEventID, std::nullopt);
    EXPECT_EQ(rows[0]->payload().responseStatus, QStringLiteral("declined"));
    clock->advance(InvitationsModel::kFilterThrottle);
    // Looked up again, because the refreshed list may have replaced the row that was clicked.
    auto* waiting = qobject_cast<RecurringInvitationRow*>(pane->rowFor("recurring_weekly"));
    ASSERT_NE(waiting, nullptr) << "the series left New with one occurrence answered";
    waiting->setExpanded(true);
    EXPECT_EQ(waiting->occurrenceRows().size(), 2);
}

TEST_F(InvitationsPaneTest, IgnoringOneOccurrenceMovesTheSeriesAndUnignoreBringsItBackAsOneEntry) {
    addSeries("weekly", 3, 1);
    makePane();
    auto* row = qobject_cast<RecurringInvitationRow*>(pane->rowFor("recurring_weekly"));
    ASSERT_NE(row, nullptr);
    row->setExpanded(true);
    auto* ignore = row->occurrenceRows().at(2)->findChildren<InvitationPill*>().at(3);
    ASSERT_EQ(ignore->kind(), InvitationPill::Kind::ignore);
    QTest::mouseClick(ignore, Qt::LeftButton);
    // Notifications are withdrawn for the clicked occurrence alone.
    EXPECT_EQ(withdrawn, QList<QStringList>{{"weekly_2"}});
    // What is remembered is the series id and not "weekly_2", and so the other two occurrences
    // leave the list as well.
    EXPECT_EQ(m_defaults->stringArray("ignoredInvitationIDs"), QStringList{"weekly"});
    clock->advance(InvitationsModel::kFilterThrottle);
    EXPECT_TRUE(pane->rows().isEmpty());

    // Tab 1 holds the ignored invitations, tab 0 the ones still waiting.
    pane->tabBar()->setCurrentIndex(1);
    ASSERT_EQ(pane->rows().size(), 1);  // the latest occurrence stands for the series
    auto* ignored = qobject_cast<InvitationRow*>(pane->rows().front());
    ASSERT_NE(ignored, nullptr);
    EXPECT_EQ(ignored->event()->id(), "weekly_2");
    // An ignored entry cannot be answered, and double-clicking it neither selects the event nor
    // opens the card.
    EXPECT_EQ(ignored->pills(), nullptr);
    QTest::mouseDClick(ignored->mainArea(), Qt::LeftButton);
    EXPECT_TRUE(cardEvents.isEmpty());
    EXPECT_TRUE(selected.isEmpty());

    const auto menu = pane->menuActions(pane->model().ignoredItems().front().id());
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu.front().title, "Unignore");
    // Removes the entry from the ignored tab after the throttle. Back on tab 0 the three
    // occurrences appear again as one series row.
    menu.front().run();
    clock->advance(InvitationsModel::kFilterThrottle);
    EXPECT_TRUE(pane->rows().isEmpty());
    pane->tabBar()->setCurrentIndex(0);
    ASSERT_EQ(pane->rows().size(), 1);
    EXPECT_NE(qobject_cast<RecurringInvitationRow*>(pane->rowFor("recurring_weekly")), nullptr);
}

TEST_F(InvitationsPaneTest, TheRowsClickTargetsAreButtonsThatTheKeyboardAndAssistiveToolsPress) {
    seeds().invitation("lunch", work, inDays(1), Seeds::awaiting({kMe}));
    context().save();
    addSeries("weekly", 2, 2);
    makePane();
    // Presses a widget the way an assistive tool does and returns its accessible name. A widget
    // without an interface fails the role check and gives an empty name instead of crashing.
    auto press = [](QWidget* widget) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget);
        EXPECT_EQ(button ? button->role() : QAccessible::NoRole, QAccessible::Button);
        if (button && button->actionInterface())
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return button ? button->text(QAccessible::Name) : QString();
    };

    auto* single = qobject_cast<InvitationRow*>(pane->rowFor("lunch"));
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(press(single->mainArea()).startsWith(QStringLiteral("Review, "))) << "named by its title";
    // An assistive tool's press clicks the button as the user would see it pressed.
    EXPECT_TRUE(spinUntil([&] { return !selected.isEmpty(); }));
    EXPECT_EQ(selected, QStringList{"lunch"});

    auto* series = qobject_cast<RecurringInvitationRow*>(pane->rowFor("recurring_weekly"));
    ASSERT_NE(series, nullptr);
    // Keyboard focus and the Tab key need an active window.
    pane->activateWindow();
    series->header()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(series->header(), Qt::Key_Space);
    ASSERT_TRUE(series->isExpanded()) << "Space on the header expands the series";
    // The expanded state is also reported to assistive tools, as "checked".
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(series->header())->state().checked);
    QTest::keyClick(series->header(), Qt::Key_Tab);
    auto* reached = qobject_cast<InvitationPill*>(pane->focusWidget());
    ASSERT_NE(reached, nullptr) << "Tab goes on to the series' pills";
    EXPECT_EQ(reached->kind(), InvitationPill::Kind::accept);

    // Found by object name in the second line, which is weekly_1 in the order of the starts.
    auto* date = series->occurrenceRows().at(1)->findChild<QAbstractButton*>(
        QStringLiteral("invitationOccurrenceDate"));
    ASSERT_NE(date, nullptr);
    press(date);
    // "lunch" is already in the list from the first press, so the wait is for a second entry.
    EXPECT_TRUE(spinUntil([&] { return selected.size() > 1; }));
    EXPECT_EQ(selected, (QStringList{"lunch", "weekly_1"}));
}

// Follows one row from the single click, which only selects, to the double click, which opens the
// card.
TEST_F(InvitationsPaneTest, AClickSelectsADoubleClickShowsTheDetailCardWhoseEditOnlyClosesIt) {
    seeds().invitation("lunch", work, inDays(1), Seeds::awaiting({kMe}));
    context().save();
    makePane();
    auto* row = qobject_cast<InvitationRow*>(pane->rowFor("lunch"));
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row->mainArea(), Qt::LeftButton);
    EXPECT_EQ(selected, QStringList{"lunch"});
    EXPECT_TRUE(cardEvents.isEmpty());
    QTest::mouseDClick(row->mainArea(), Qt::LeftButton);
    EXPECT_EQ(cardEvents, QStringList{"lunch"});
    ASSERT_NE(pane->detailHost(), nullptr);
    EXPECT_TRUE(pane->detailHost()->isOpen());
    ASSERT_TRUE(cardClose);
    // Runs the card's edit action by hand. In this pane it closes the card and queues no change,
    // as the checks below confirm.
    cardClose();
    // A host that is gone counts as closed, just like one that is still there but not open.
    EXPECT_FALSE(pane->detailHost() && pane->detailHost()->isOpen());
    EXPECT_TRUE(answers().empty());

    // A waiting invitation offers "Ignore" as its only menu action, where an ignored one offers
    // "Unignore".
    const auto menu = pane->menuActions("lunch");
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu.front().title, "Ignore");
}

}  // namespace
}  // namespace orvu::test
