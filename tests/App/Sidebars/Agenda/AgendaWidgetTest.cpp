// The agenda widget over a real store in Warsaw: minute ticks, midnight, a
// suspend (logind on a private bus), the layouts by height, the collapsed
// line's offers, joining, links and the clicks of its rows.
#include <sqlite3.h>
#include <unistd.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QUrlQuery>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <set>

#include "AgendaFixture.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuDesktop/SessionPresenceSource.h"
#include "OrvuDesktop/SystemWakeMonitor.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaChip.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaEventInteraction.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaEventRow.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaGapRow.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLayouts.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaMoreRow.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPrimaryCard.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowColumn.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTodaySection.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTomorrowSection.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarStoreRead.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// Monday 23 March 2026, midnight in Warsaw (UTC+1), and 09:40:20 there.
const Date kMonday = test::at("2026-03-22T23:00:00Z");
// The 20 seconds leave the clock between two minutes, so the first tick after the start is 40
// seconds away. Texts still count from the whole minute.
const Date kMorning = test::at("2026-03-23T08:40:20Z");

// findChildren() descends the whole tree by default. Comparing sets of addresses ignores the order
// of the children, so two snapshots differ when a widget has come or gone and not when one was
// merely restacked.
std::set<QWidget*> descendants(QWidget& widget) {
    const QList<QWidget*> all = widget.findChildren<QWidget*>();
    return {all.begin(), all.end()};
}

// The result is null when the widget currently shows another kind of layout, or none, so a test
// asserts it before relying on a given height. The pointer refers to the layout of that moment.
// Ask again after a resize that may switch it.
template <typename T>
T* layoutOf(AgendaWidget& widget) {
    return dynamic_cast<T*>(widget.agendaLayout());
}

// Starts the fixture's clock at kMorning. A test about another moment calls clock->setNow() before
// show(), so that the first plan is already made for that time.
class AgendaWidgetTest : public test::AgendaFixture {
protected:
    AgendaWidgetTest() : AgendaFixture(kMorning) {}
};

// Compares the tree of widgets before and after six minute ticks. The ticks may change texts but
// must keep the rows that exist, since a rebuilt row would lose its address.
TEST_F(AgendaWidgetTest, AMinuteTickChangesTextsAndMakesNoWidget) {
    // 10:00 Standup, 10:30 a free half hour, 11:00 Review, 13:00 Lunch; tomorrow 09:00 Planning.
    addEvent("standup", kMonday, 600, 630);
    addEvent("review", kMonday, 660, 720);
    addEvent("lunch", kMonday, 780, 840);
    // Events are given as minutes after the midnight passed in, so 600 is 10:00 and 1440 + 540 is
    // 09:00 on the following day.
    addEvent("planning", kMonday, 1440 + 540, 1440 + 600);
    AgendaWidget& agenda = show(600);
    auto* large = layoutOf<AgendaLargeLayout>(agenda);
    ASSERT_TRUE(large);
    AgendaPrimaryCard* card = large->today()->card();
    EXPECT_EQ(card->titleText(), "standup");
    const QString before = card->headerText();
    // From 09:40:20 only 19 minutes 40 seconds remain, yet the text says 20 minutes, because the
    // agenda's now is cut to the minute: 10:00 minus 09:40.
    EXPECT_EQ(before, "In " + agendaDurationText(20 * 60));
    // The standup is on the card and so is not counted here. The four rows are 10:30-11:00 free,
    // review, 12:00-13:00 free and lunch.
    ASSERT_EQ(large->today()->entries()->count(), 4);  // review, a gap, lunch ... and the gap before lunch
    ASSERT_EQ(large->tomorrow()->events()->count(), 1);
    const std::set<QWidget*> widgets = descendants(agenda);
    const int refreshes = agenda.refreshCount();

    // 40 seconds reach 09:41:00. The timer aims kPastTheMinute beyond that, and the extra
    // millisecond puts the clock past its due time, so exactly one refresh follows.
    clock->advance(40s + WallClockTimer::kPastTheMinute + 1ms);  // 09:41
    EXPECT_EQ(agenda.refreshCount(), refreshes + 1);
    EXPECT_EQ(card->headerText(), "In " + agendaDurationText(19 * 60));
    EXPECT_EQ(descendants(agenda), widgets);
    // Five more minutes give five more refreshes, which makes six since the count was taken.
    clock->advance(5min + 1ms);
    EXPECT_EQ(agenda.refreshCount(), refreshes + 6);
    EXPECT_EQ(descendants(agenda), widgets);
}

// One widget goes through all cases, so each step also exercises a switch from the previous
// layout, or staying in it, and not just the first choice made on showing.
TEST_F(AgendaWidgetTest, HeightChoosesTheLayoutAtTheTextScale) {
    addEvent("standup", kMonday, 600, 630);
    struct Case {
        int height;
        AppTextScale scale;
        AgendaLayoutKind expected;
    };
    // The heights sit in pairs on the borders. At standard text 300 is large, 299 and 190 are
    // medium and 189 is collapsed. Huge text raises the lower border of medium from 190 to 274,
    // while 300 is still large.
    const Case cases[] = {{300, AppTextScale::standard, AgendaLayoutKind::large},
                          {299, AppTextScale::standard, AgendaLayoutKind::medium},
                          {190, AppTextScale::standard, AgendaLayoutKind::medium},
                          {189, AppTextScale::standard, AgendaLayoutKind::collapsed},
                          {274, AppTextScale::huge, AgendaLayoutKind::medium},
                          {273, AppTextScale::huge, AgendaLayoutKind::collapsed},
                          {300, AppTextScale::huge, AgendaLayoutKind::large}};
    AgendaWidget& agenda = show(400);
    for (const Case& c : cases) {
        // The text scale reaches the widget through the theme in its environment. It is set before
        // the resize, so the height is judged at the scale of this case and not at that of the
        // previous one.
        RightSidebarEnvironment environment;
        environment.actions = &actions;
        environment.modelContext = mainContext;
        environment.theme =
            AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system, c.scale);
        agenda.setEnvironment(environment);
        agenda.resize(320, c.height);
        // Lets posted events run before the layout is read.
        QCoreApplication::processEvents();
        ASSERT_TRUE(agenda.agendaLayout());
        EXPECT_EQ(agenda.agendaLayout()->kind(), c.expected) << c.height << " " << int(c.scale);
    }
}

// The plan keeps more than the medium layout has room for: five events give one card and four
// entries, of which the layout shows the first two.
TEST_F(AgendaWidgetTest, MediumLayoutShowsTheCardAndTwoEntries) {
    // The half hours follow each other without a break, e0 from 10:00 and e4 until 12:30. No free
    // time lies between them, so row 0 is an event row and the cast below holds.
    for (int i = 0; i < 5; ++i) addEvent(QStringLiteral("e%1").arg(i), kMonday, 600 + i * 30, 630 + i * 30);
    AgendaWidget& agenda = show(250);
    auto* medium = layoutOf<AgendaMediumLayout>(agenda);
    ASSERT_TRUE(medium);
    EXPECT_EQ(medium->card()->titleText(), "e0");
    EXPECT_EQ(agenda.model().plan.entries.size(), 4u);
    ASSERT_EQ(medium->entries()->count(), 2);
    EXPECT_EQ(static_cast<AgendaEventRow*>(medium->entries()->rows()[0])->titleText(), "e1");
}

// At 09:30 the standup is exactly 30 minutes away, which still counts as free time and offers
// focus. One minute later the line counts down to the event and the offer is gone.
TEST_F(AgendaWidgetTest, CollapsedLineOffersFocusFromHalfAnHourAheadWithAFreshRequestEachTime) {
    clock->setNow(test::at("2026-03-23T08:30:00Z"));  // 09:30
    addEvent("standup", kMonday, 600, 630);
    AgendaWidget& agenda = show(100);
    auto* collapsed = layoutOf<AgendaCollapsedLayout>(agenda);
    ASSERT_TRUE(collapsed);
    EXPECT_EQ(collapsed->statusText(), "Free until 10:00");
    ASSERT_TRUE(collapsed->showsFocus());
    EXPECT_FALSE(collapsed->showsJoin());
    EXPECT_EQ(collapsed->shownAccent(), QColor(0x33, 0x66, 0xcc));
    // Both clicks happen at the same clock time and ask for the same window, from now until the
    // standup starts. The requests must still carry different ids, so that the second is not taken
    // for a repeat of the first.
    QTest::mouseClick(collapsed->focusButton(), Qt::LeftButton);
    QTest::mouseClick(collapsed->focusButton(), Qt::LeftButton);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].window,
              (FocusTimeRange{test::at("2026-03-23T08:30:00Z"), test::at("2026-03-23T09:00:00Z")}));
    EXPECT_NE(requests[0].id, requests[1].id);

    clock->advance(1min + WallClockTimer::kPastTheMinute + 1ms);  // 09:31: 29 minutes ahead
    EXPECT_EQ(collapsed->statusText(), QStringLiteral("standup · in ") + agendaDurationText(29 * 60));
    EXPECT_FALSE(collapsed->showsFocus());
}

// Walks the clock through both borders of the offer: 09:49 is too early, 09:50 is the first minute
// with it, 10:29 still has it, and at 10:30, the end of the event, it is gone.
TEST_F(AgendaWidgetTest, JoinShowsFromTenMinutesAheadUntilTheMeetingEnds) {
    clock->setNow(test::at("2026-03-23T08:49:00Z"));  // 09:49: 11 minutes ahead
    addEvent("call", kMonday, 600, 630);
    {
        // The link is saved through a context of its own before the widget is shown, so the
        // agenda's first read already finds it.
        auto context = container->makeContext();
        auto call =
            context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == QStringLiteral("call"));
        ASSERT_TRUE(call);
        call->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
        context->save();
    }
    AgendaWidget& agenda = show(100);
    auto* collapsed = layoutOf<AgendaCollapsedLayout>(agenda);
    ASSERT_TRUE(collapsed);
    EXPECT_FALSE(collapsed->showsJoin());
    // Eleven minutes ahead lies between the two offers: too late for focus, which needs half an
    // hour, and too early for joining.
    EXPECT_FALSE(collapsed->showsFocus());
    clock->advance(1min + WallClockTimer::kPastTheMinute + 1ms);  // 09:50: exactly ten minutes
    EXPECT_TRUE(collapsed->showsJoin());
    clock->advance(39min);  // 10:29, under way
    EXPECT_TRUE(collapsed->showsJoin());
    collapsed->join();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].host(), "meet.google.com");
    // Decoding fully makes the comparison hold whether or not the @ is percent-encoded in the URL.
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue("authuser", QUrl::FullyDecoded), "me@example.com");
    clock->advance(1min + 1ms);  // 10:30: ended
    EXPECT_FALSE(collapsed->showsJoin());
}

// Covers the same events by two routes: joinMeeting() called directly, with an opener that records
// URLs, and the menus and copyLink() of the rows on show.
TEST_F(AgendaWidgetTest, JoinOpensOnlyHttpsMeetingLinksAndCopyLinkOnlyGoogleKnownEvents) {
    // Adds a link to an event that is already stored. The fetched event is used without a check,
    // so addEvent() must have run for this id first.
    const auto withLink = [this](const QString& id, const QString& link) {
        auto context = container->makeContext();
        auto event = context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == id);
        event->setConferenceLink(link);
        context->save();
    };
    addEvent("meet", kMonday, 600, 630);
    withLink("meet", "https://meet.google.com/abc-defg-hij");
    addEvent("script", kMonday, 640, 650);
    withLink("script", "javascript:alert(1)");
    addEvent("file", kMonday, 660, 670);
    withLink("file", "file:///etc/passwd");
    // Has no conference link of its own, but one meeting URL in the description and another in the
    // location. The description wins: the zoom.us address is the one expected to open below.
    addEvent("described", kMonday, 680, 690, [](Event::Init& init) {
        init.eventDescription = QStringLiteral("Dial in: https://zoom.us/j/123456789");
        init.location = QStringLiteral("https://meet.google.com/zzz-zzzz-zzz");
    });
    // This Google event ID has the orvu-temp- form, and for such an event the row offers neither
    // Join nor Copy Link.
    addEvent("draft", kMonday, 700, 710,
             [](Event::Init& init) { init.googleEventID = QStringLiteral("orvu-temp-8F3C1A"); });
    AgendaWidget::Dependencies deps = dependencies();
    deps.clipboard = QGuiApplication::clipboard();
    AgendaWidget& agenda = show(600, std::move(deps));
    const AgendaDayModel& model = agenda.model();
    // The values are matched to the members by position, so a change in the order of
    // AgendaServices must be followed here.
    const AgendaServices services{mainContext,
                                  defaults,
                                  clock,
                                  &center,
                                  &actions,
                                  nullptr,
                                  {},
                                  nullptr,
                                  [this](const QUrl& url) {
                                      // Records the URL and reports success, so no browser is
                                      // started and the number of entries tells how many links got
                                      // through.
                                      opened.push_back(url);
                                      return true;
                                  },
                                  {},
                                  {}};
    // Looks the event up in the agenda's model by id on each call and hands the main context
    // along, so the same id can be tried again after the store has changed.
    const auto join = [&](const QString& id) {
        return AgendaPrimaryCard::joinMeeting(model.byID.value(id), model.context, *mainContext, services);
    };
    EXPECT_TRUE(join("meet"));
    EXPECT_FALSE(join("script"));
    EXPECT_FALSE(join("file"));
    EXPECT_TRUE(join("described"));
    // Four attempts leave two URLs: the javascript: and file: links were refused before they
    // reached the opener.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].scheme(), "https");
    EXPECT_EQ(opened[1].toString(), "https://zoom.us/j/123456789");

    // A deleted event joins nothing.
    {
        auto context = container->makeContext();
        context->remove(
            context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == QStringLiteral("meet")));
        context->save();
    }
    EXPECT_FALSE(join("meet"));
    EXPECT_EQ(opened.size(), 2u);

    auto* large = layoutOf<AgendaLargeLayout>(agenda);
    ASSERT_TRUE(large);
    // Rows are found by event id. A null result stays null through static_cast, so the assertion
    // below still catches a missing row.
    auto* draft = static_cast<AgendaEventRow*>(large->today()->entries()->row("draft"));
    auto* described = static_cast<AgendaEventRow*>(large->today()->entries()->row("described"));
    ASSERT_TRUE(draft && described);
    EXPECT_EQ(draft->interaction()->menuTitles(), QStringList{"Open"});
    // Its description holds a meeting link: it has a video call.
    EXPECT_EQ(described->interaction()->menuTitles(), QStringList({"Open", "Join", "Copy Link"}));
    EXPECT_FALSE(draft->interaction()->copyLink());
    // Puts known text on the clipboard first, so the prefix check below can pass only if
    // copyLink() has replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    EXPECT_TRUE(described->interaction()->copyLink());
    EXPECT_TRUE(
        QGuiApplication::clipboard()->text().startsWith("https://calendar.google.com/calendar/event?eid="));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("authuser=me"));
}

// Covers both values of the inspector preference on the same widget. With it on, a click calls the
// inspect action at once. With it off, a click opens a popover, but only after the time in which a
// second click could still turn it into a double click.
TEST_F(AgendaWidgetTest, ClickInspectsWithTheInspectorPreferenceElseShowsTheCardAndDoubleClickEdits) {
    addEvent("standup", kMonday, 600, 630);
    addEvent("review", kMonday, 660, 720);
    addEvent("lunch", kMonday, 780, 840);
    QStringList inspected;
    QStringList edited;
    actions.setInspectEvent([&](Event& event) { inspected << event.id(); });
    actions.setEditEvent([&](Event& event) { edited << event.id(); });
    AgendaWidget::Dependencies deps = dependencies();
    // A plain label takes the place of the event card, so the popover has content without the
    // services a full card would need.
    deps.eventCard = [](const EventPopoverContentInputs& inputs) -> QWidget* {
        return new QLabel(inputs.event->title());
    };
    AgendaWidget& agenda = show(600, std::move(deps));
    auto* large = layoutOf<AgendaLargeLayout>(agenda);
    ASSERT_TRUE(large);
    auto* review = static_cast<AgendaEventRow*>(large->today()->entries()->row("review"));
    auto* lunch = static_cast<AgendaEventRow*>(large->today()->entries()->row("lunch"));
    ASSERT_TRUE(review && lunch);

    // The preference is changed after the widget was built, so it has to be read at the time of
    // the click.
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    QTest::mouseClick(review, Qt::LeftButton, {}, QPoint(40, 8));
    EXPECT_EQ(inspected, QStringList{"review"});
    EXPECT_FALSE(review->interaction()->controller()->isPopoverShown());
    QTest::mouseDClick(review, Qt::LeftButton, {}, QPoint(40, 8));
    EXPECT_EQ(edited, QStringList{"review"});

    // The primary card opens its event the same way.
    QTest::mouseClick(large->today()->card(), Qt::LeftButton, {}, QPoint(40, 8));
    // Looks at the last entry only, because the double click above is made of single clicks too
    // and may have added to the list.
    EXPECT_EQ(inspected.last(), "standup");

    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), false);
    // Takes the count here, so that the check after the lunch click shows that nothing was
    // inspected with the preference off.
    const qsizetype inspections = inspected.size();
    QTest::mouseClick(lunch, Qt::LeftButton, {}, QPoint(40, 8));
    EXPECT_FALSE(lunch->interaction()->controller()->isPopoverShown()) << "a double click may still follow";
    // The delay runs on the test clock, so advancing it by the platform's double click interval
    // opens the popover without real waiting.
    clock->advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    EXPECT_TRUE(lunch->interaction()->controller()->isPopoverShown());
    EXPECT_EQ(inspected.size(), inspections);
    lunch->interaction()->controller()->popover()->closeAs(PopoverCloseReason::program);
}

// Nothing here advances the clock or waits between a call to the service and the check after it,
// so the card must follow each change of the timer directly.
TEST_F(AgendaWidgetTest, APomodoroPhaseShowsAtOnceAsTheFocusSession) {
    addEvent("standup", kMonday, 600, 630);
    FocusSessionLog log(defaults, clock);
    PomodoroService::Environment timer;
    timer.clock = clock;
    timer.defaults = defaults;
    PomodoroService pomodoro(timer, log);
    AgendaWidget::Dependencies deps = dependencies();
    deps.pomodoro = &pomodoro;
    AgendaWidget& agenda = show(600, std::move(deps));
    AgendaPrimaryCard* card = layoutOf<AgendaLargeLayout>(agenda)->today()->card();
    EXPECT_EQ(card->titleText(), "standup");
    // A standard phase started at 09:40:20 ends at 10:05:20.
    pomodoro.start();
    EXPECT_EQ(card->titleText(), "Focus session");
    // The standup starts at 10:00, before the session ends, and is named as next all the same. The
    // end time is shown without its seconds.
    EXPECT_EQ(card->detailText(), "Until 10:05 · next: standup 10:00");
    EXPECT_EQ(card->accentColor(), focusAccentColor());
    EXPECT_TRUE(card->showsProgress());
    // A paused phase is no session, and neither is a break.
    pomodoro.pause();
    EXPECT_EQ(card->titleText(), "standup");
    // Skipping the paused focus phase moves the timer on to the break. The assertion after the
    // start makes sure that a break is really running, otherwise the title check would prove
    // nothing about breaks.
    pomodoro.skip();
    pomodoro.start();
    ASSERT_TRUE(pomodoro.isBreak());
    EXPECT_EQ(card->titleText(), "standup");
}

// The setting is a text with one calendar id per line. Blank lines must not count as an id, and an
// id without a calendar must do no harm.
TEST_F(AgendaWidgetTest, HiddenCalendarsLeaveTheAgendaAndBlankLinesHideNothing) {
    {
        auto context = container->makeContext();
        // The calendar is stored under a compound ID that includes the account, while the event
        // and the hidden list both refer to it by the bare id, team.
        context->insert(
            std::make_shared<Calendar>(Calendar::compoundID("team", kAccount), QStringLiteral("team"),
                                       QStringLiteral("Team"), QStringLiteral("#33B679"), true, false,
                                       QStringLiteral("writer"), 1, QString::fromLatin1(kAccount)));
        context->save();
    }
    addEvent("standup", kMonday, 600, 630);
    addEvent("offsite", kMonday, 700, 760,
             [](Event::Init& init) { init.calendarID = QStringLiteral("team"); });
    AgendaWidget& agenda = show(600);
    EXPECT_TRUE(agenda.model().byID.contains("offsite"));
    defaults->set(QString::fromLatin1(AgendaWidget::kHiddenCalendarsKey),
                  QStringLiteral("\n\nteam\n\ngone\n"));
    // The changed setting takes effect once pending work has run, so the model is read after
    // settle() here and below.
    settle();
    EXPECT_FALSE(agenda.model().byID.contains("offsite"));
    EXPECT_TRUE(agenda.model().byID.contains("standup"));
    // A value of nothing but line breaks must bring the hidden event back.
    defaults->set(QString::fromLatin1(AgendaWidget::kHiddenCalendarsKey), QStringLiteral("\n\n"));
    settle();
    EXPECT_TRUE(agenda.model().byID.contains("offsite"));
}

// Crosses midnight into a day of 23 hours. The date must move exactly once, and the later jump of
// the local clock from 02:00 to 03:00 must not count as another day.
TEST_F(AgendaWidgetTest, MidnightOfTheShortDayMovesTodayOnce) {
    // Saturday 28 March 2026, 23:59 in Warsaw; the clocks go forward at 02:00.
    clock->setNow(test::at("2026-03-28T22:59:00Z"));
    // Both are local midnights at UTC+1, which is why they carry the UTC date of the day before.
    const Date saturday = test::at("2026-03-27T23:00:00Z");
    const Date sunday = test::at("2026-03-28T23:00:00Z");
    addEvent("late", saturday, 23 * 60 + 30, 23 * 60 + 59);
    // The minutes are elapsed time and not clock time: 600 minutes after 23:00 UTC is 09:00 UTC,
    // and with the skipped hour that reads 11:00 in Warsaw.
    addEvent("brunch", sunday, 600, 660);  // 11:00 CEST, 09:00 UTC
    CalendarDayChangeNotifier notifier(clock, center);
    int dayChanges = 0;
    const auto counter = center.addObserver(QString::fromLatin1(CalendarDayChangeNotifier::kNotification),
                                            [&](const Notification&) { ++dayChanges; });
    AgendaWidget& agenda = show(600);
    EXPECT_EQ(agenda.today(), saturday);
    ASSERT_EQ(agenda.model().tomorrow.timed.size(), 1u);
    EXPECT_EQ(agenda.model().tomorrow.timed[0].id, "brunch");

    // One minute reaches midnight and the 10 ms carry the clock past it, so the notifier's timer
    // comes due.
    clock->advance(1min + 10ms);
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(agenda.today(), sunday);
    // The date and the query move during the advance itself. The events of the new day are checked
    // only after settle(), when the query's results have arrived.
    EXPECT_EQ(agenda.query()->date(), sunday);
    settle();
    ASSERT_EQ(agenda.model().today.timed.size(), 1u);
    EXPECT_EQ(agenda.model().today.timed[0].id, "brunch");
    // Sunday has 23 hours: Monday starts at 22:00 UTC.
    EXPECT_EQ(agenda.model().tomorrow.date, test::at("2026-03-29T22:00:00Z"));
    // Goes on to 02:00 UTC, past the change of the clocks at 01:00 UTC.
    clock->advance(3h);
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(agenda.today(), sunday);
}

TEST_F(AgendaWidgetTest, DemoDataOpensTheEventInTheWindowAndTheDemoDateIsNow) {
    // The container and its context are replaced before dependencies() is called, so that the
    // widget is built on the demo store and not on the fixture's own.
    container = CalendarDemoFixtures::makeContainer(*clock);
    mainContext = std::shared_ptr<ModelContext>(container->makeContext());
    AgendaWidget::Dependencies deps = dependencies();
    deps.demoReferenceDate = DemoMode::referenceDate();
    deps.accounts = [] { return QStringList(); };
    AgendaWidget& agenda = show(700, std::move(deps));
    EXPECT_EQ(agenda.today(), test::warsawCalendar().startOfDay(DemoMode::referenceDate()));
    // The model's now is the reference date itself and not the time of the test clock.
    EXPECT_EQ(agenda.model().context.now, DemoMode::referenceDate());
    auto* large = layoutOf<AgendaLargeLayout>(agenda);
    ASSERT_TRUE(large);
    const QList<AgendaEventRow*> rows = large->findChildren<AgendaEventRow*>();
    ASSERT_FALSE(rows.isEmpty());
    AgendaEventRow* row = rows.first();

    std::vector<QVariantMap> posts;
    const auto token = center.addObserver(AppNotificationNames::openEventInApp,
                                          [&](const Notification& n) { posts.push_back(n.userInfo); });
    // The menu gets no parent, so the unique_ptr is its sole owner.
    std::unique_ptr<QMenu> menu(row->interaction()->makeMenu(nullptr));
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions()[0]->text(), "Open");
    menu->actions()[0]->trigger();
    ASSERT_EQ(posts.size(), 1u);
    // Open carries the id and the start of the event the row shows, so the receiver can go to the
    // right day as well as to the event.
    EXPECT_EQ(posts[0].value("eventID").toString(), row->event().id);
    EXPECT_EQ(posts[0].value("date").value<Date>(), row->event().startDate);

    // A more row posts only the day.
    large->today()->more()->setDay(3, agenda.today());
    large->today()->more()->click();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].keys(), QStringList{"date"});
}

// logind's manager and session, as far as the presence source asks them.
class FakeLoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public Q_SLOTS:
    // Answers with the same path for any process. It must be the path under which the suspend test
    // registers its FakeLoginSession.
    QDBusObjectPath GetSessionByPID(uint) {
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/login1/session/_1"));
    }
};

class FakeLoginSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool Active READ active)
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    // The session is active and unlocked throughout, so the sleep signal is the one thing that
    // changes the presence state.
    bool active() const { return true; }
    bool lockedHint() const { return false; }
};

// Runs the event loop until the condition holds, because D-Bus replies and signals arrive through
// it. The limit is real time, not the test clock. A condition that already holds returns true
// without running the loop.
bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(test::scaledMs(10000));
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Sends logind's sleep signals over a private bus and follows them through the presence source and
// the wake monitor to the agenda. The timers get no chance to fire, so the refresh at the end must
// come from the wake.
TEST_F(AgendaWidgetTest, AThreeHourSuspendRebuildsAtWake) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    const QByteArray savedSession = qgetenv("XDG_SESSION_ID");
    // The login session the tests run in does not exist on the private bus. Without its ID in the
    // environment, the source cannot pick a path the fakes do not export.
    qunsetenv("XDG_SESSION_ID");
    // One connection plays logind and the other belongs to the presence source, so the messages
    // really cross the bus.
    QDBusConnection desktop = bus.connect();
    QDBusConnection client = bus.connect();
    FakeLoginManager manager;
    FakeLoginSession session;
    const auto exports = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties;
    ASSERT_TRUE(desktop.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, exports));
    ASSERT_TRUE(
        desktop.registerObject(QStringLiteral("/org/freedesktop/login1/session/_1"), &session, exports));
    // The name is taken after both objects are registered, so whoever sees the service appear can
    // already call them.
    ASSERT_TRUE(desktop.registerService(LogindPresenceSource::kLogindService));
    LogindPresenceSource presence(client, client);
    presence.start();
    // The session path is found by asking over the bus, so it is known only after the loop has
    // run.
    ASSERT_TRUE(waitFor([&] { return !presence.sessionPath().isEmpty(); }));
    ASSERT_TRUE(client.interface()->isServiceRegistered(LogindPresenceSource::kLogindService).value());
    SystemWakeMonitor wake(presence, &center);

    addEvent("standup", kMonday, 600, 630);
    addEvent("review", kMonday, 780, 840);
    AgendaWidget& agenda = show(600);
    AgendaPrimaryCard* card = layoutOf<AgendaLargeLayout>(agenda)->today()->card();
    EXPECT_EQ(card->titleText(), "standup");
    // logind sends PrepareForSleep with true before a suspend and with false after the resume. The
    // lambda returns nothing, as ASSERT_TRUE requires of the function it stands in.
    const auto sleep = [&](bool start) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal.setArguments({start});
        ASSERT_TRUE(desktop.send(signal));
    };
    sleep(true);
    // Waits until the sleep has been noticed before the clock is moved. Otherwise the false signal
    // could arrive with no sleep on record to wake from.
    ASSERT_TRUE(waitFor([&] { return presence.state().systemAsleep; }));
    const int refreshes = agenda.refreshCount();
    // Three hours pass on the wall clock while the monotonic clock (and every timer) stands still.
    clock->setNow(kMorning.addingSeconds(3 * 3600));  // 12:40:20
    sleep(false);
    ASSERT_TRUE(waitFor([&] { return agenda.refreshCount() > refreshes; }));
    // The clock stands at 12:40:20, and the model's now is cut to 12:40:00, or 11:40 UTC. That
    // leaves 20 minutes until the review at 13:00, while the standup is long over.
    EXPECT_EQ(agenda.model().context.now, test::at("2026-03-23T11:40:00Z"));
    EXPECT_EQ(card->titleText(), "review");
    EXPECT_EQ(card->headerText(), "In " + agendaDurationText(20 * 60));
    if (!savedSession.isEmpty()) qputenv("XDG_SESSION_ID", savedSession);
}

// Breaks just the read of the focus links while events stay readable. The marks from the last good
// read must survive, with a notice, until a retry succeeds.
TEST_F(AgendaWidgetTest, AFailedFocusBlockReadKeepsTheMarksSaysSoAndReadsAgain) {
    const auto review = addEvent("review", kMonday, 660, 720);
    {
        auto context = container->makeContext();
        // This link to the review is what makes its slot a focus block in the first plan.
        context->insert(std::make_shared<FocusLink>(
            review->id(), QString::fromLatin1(kAccount), QStringLiteral("work"),
            QString::fromLatin1(FocusLink::kFocusKind), std::nullopt, std::nullopt, clock->now()));
        context->save();
    }
    // Changes the store file through a separate SQLite connection, behind the back of the model
    // layer. The connection is closed again before the widget's next read.
    const auto onFile = [&](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.filePath(QStringLiteral("agenda.store")).toUtf8().constData(), &db),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    };
    const QString dayChanged = QString::fromLatin1(CalendarDayChangeNotifier::kNotification);
    AgendaWidget& agenda = show(600);
    ASSERT_EQ(agenda.model().slots.size(), 1u);
    ASSERT_TRUE(agenda.model().slots[0].isFocus);
    EXPECT_FALSE(agenda.readNotice()->isVisible());

    // With the table renamed, a query for FocusLink fails outright. An empty table would be a
    // successful read and would clear the mark.
    onFile("ALTER TABLE FocusLink RENAME TO FocusLinkAway;");
    // The day change notification serves as a trigger for a new read. The clock has not moved, so
    // the day stays the same.
    center.post(dayChanged);
    settle();
    ASSERT_EQ(agenda.model().slots.size(), 1u);
    EXPECT_TRUE(agenda.model().slots[0].isFocus) << "the marks read before stay";
    EXPECT_TRUE(agenda.readNotice()->isVisible());
    EXPECT_EQ(agenda.readNotice()->text(), AgendaWidget::readFailedText());

    // The retry a few seconds on reads again; the notice goes.
    onFile("ALTER TABLE FocusLinkAway RENAME TO FocusLink; DELETE FROM FocusLink;");
    clock->advance(SidebarStoreRead::kRetryDelay);
    EXPECT_FALSE(agenda.readNotice()->isVisible());
    EXPECT_FALSE(agenda.model().slots[0].isFocus) << "the fresh read has no link";
}

}  // namespace
}  // namespace orvu

#include "AgendaWidgetTest.moc"
