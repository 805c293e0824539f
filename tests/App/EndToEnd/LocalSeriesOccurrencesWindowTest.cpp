// A series made in demo mode (stored as its master alone, as it is offline
// until Google answers) in the real main window over the demo store: the
// following weeks show its occurrences from its rule, its card opens from
// such an occurrence, and a change to that one occurrence is refused in words.
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/LocalSeriesOccurrences.h"
#include "OrvuCore/Store/Calendar.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/LocalRepeatRefusal.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/ViewData/MenuBarScheduleSnapshot.h"
#include "orvu_Calendar/Popovers/EventDetailFooter.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

QStringList localIDs(const WeekSceneView& view) {
    QStringList ids;
    for (const GridElement& element : view.scene().elements)
        if (LocalSeriesOccurrences::isOccurrenceID(element.id)) ids.append(element.id);
    return ids;
}

std::optional<QPointF> centreOf(const WeekSceneView& view, const QString& id) {
    for (const GridElement& element : view.scene().elements)
        if (element.id == id && element.kind == GridElementKind::timedTile) return element.frame.center();
    return std::nullopt;
}

class LocalSeriesOccurrencesWindowTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override {
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // A weekly Monday series at 14:00 in Warsaw that began the Monday before
    // the demo week, over the night the clocks went forward (28 March 2027).
    std::shared_ptr<Event> addSeries(ModelContext& context) {
        const QString calendarID = QStringLiteral("wren-primary");
        Event::Init init;
        init.googleEventID = QStringLiteral("planning");
        init.id = Event::compoundID(calendarID, *init.googleEventID);
        init.calendarID = calendarID;
        init.title = QStringLiteral("Quarter planning");
        init.startDate = at("2027-03-22T13:00:00Z");
        init.endDate = at("2027-03-22T14:00:00Z");
        init.timeZone = QStringLiteral("Europe/Warsaw");
        init.syncState = SyncState::synced;
        auto series = std::make_shared<Event>(init);
        series->setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO")});
        context.insert(series);
        context.save();
        return series;
    }

    std::unique_ptr<test::DemoWindow> shown;
};

TEST_F(LocalSeriesOccurrencesWindowTest, TheDemoWeekDrawsEachWeeklyDemoEventOnceAndANewSeriesItsNextWeek) {
    shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
    WeekTimedGridView& timed = *shown->window->contentHost()->weekView()->timedGrid();
    // The demo's weekly events are stored week by week: each copy stands for
    // its own occurrence, so nothing is drawn twice.
    EXPECT_EQ(localIDs(timed), QStringList{});

    const auto series = addSeries(*shown->context);
    shown->center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    const QString monday = LocalSeriesOccurrences::occurrenceID(series->id(), at("2027-03-29T12:00:00Z"));
    ASSERT_TRUE(test::spinUntil([&] { return centreOf(timed, monday).has_value(); }))
        << localIDs(timed).join(u' ').toStdString();
    EXPECT_EQ(localIDs(timed), QStringList{monday});

    // The card of the occurrence shows its series; editing this one repeat
    // says why it waits instead of changing the series' first event.
    std::vector<QVariantMap> refusals;
    const auto token =
        shown->center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                  [&](const Notification& notice) { refusals.push_back(notice.userInfo); });
    test::clickEventAt(timed, *centreOf(timed, monday), *shown->clock);
    PopoverHost* card = shown->window->popovers()->eventCard();
    ASSERT_NE(card, nullptr);
    auto* title = card->findChild<QLabel*>(QStringLiteral("eventDetailTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Quarter planning"));
    auto* footer = card->findChild<EventDetailFooter*>();
    ASSERT_NE(footer, nullptr);
    const Date startBefore = series->startDate();
    Q_EMIT footer->editClicked();
    shown->clock->advance(std::chrono::seconds(1));
    ASSERT_TRUE(test::settleEvents());
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_TRUE(refusals.front()
                    .value(QStringLiteral("message"))
                    .toString()
                    .contains(QStringLiteral("Quarter planning")));
    EXPECT_EQ(series->startDate(), startBefore);

    // A drag of the repeat in the grid is refused in the same words and
    // leaves the series where it was.
    refusals.clear();
    GridDragTarget later;
    later.day = at("2027-03-28T22:00:00Z");
    later.startDate = at("2027-03-29T13:00:00Z");
    later.endDate = at("2027-03-29T14:00:00Z");
    later.minuteDelta = 60;
    ASSERT_TRUE(timed.actions().moveEvent);
    timed.actions().moveEvent(monday, later);
    ASSERT_TRUE(test::settleEvents());
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals.front().value(QStringLiteral("message")).toString(),
              LocalRepeatRefusal::message(QStringLiteral("Quarter planning")));
    EXPECT_EQ(series->startDate(), startBefore);
    EXPECT_EQ(
        shown->context->fetch<Event>({.predicate = Predicate::field("title") == "Quarter planning"}).size(),
        1u);
}

// The readers every surface uses agree: the week's render data and the tray
// panel both list the occurrence at 14:00 Warsaw time, with the same id.
TEST_F(LocalSeriesOccurrencesWindowTest, TheRenderDataAndTheTrayListTheSameLocalOccurrence) {
    const ManualClock clock(demo::demoAnchor());
    QTemporaryDir dir;
    const auto container =
        demo::makeContainer(clock, StoreConfiguration::file(dir.filePath(QStringLiteral("demo.store"))));
    auto context = container->makeContext();
    const auto series = addSeries(*context);
    const QString monday = LocalSeriesOccurrences::occurrenceID(series->id(), at("2027-03-29T12:00:00Z"));
    const GregorianCalendar calendar = demo::demoCalendar();

    CalendarEventReader::Request request;
    request.window = {at("2027-03-28T22:00:00Z"), at("2027-04-04T22:00:00Z")};
    request.calendar = calendar;
    request.timeMode = TimeDisplayMode::twentyFourHour;
    auto readContext = container->makeContext();
    const auto result = CalendarEventReader::read(*readContext, request, 500, {});
    QStringList placed;
    for (const auto& [day, content] : result.data.days)
        for (const auto& event : content.timed)
            if (LocalSeriesOccurrences::isOccurrenceID(event.id)) {
                placed.append(event.id);
                EXPECT_EQ(event.startDate, at("2027-03-29T12:00:00Z"));
                EXPECT_EQ(event.endDate, at("2027-03-29T13:00:00Z"));
                EXPECT_TRUE(event.isReadOnlyTiming) << "a local occurrence cannot be dragged";
            }
    EXPECT_EQ(placed, QStringList{monday});

    for (const auto& shownCalendar : context->fetch<Calendar>()) shownCalendar->setShowInMenuBar(true);
    context->save();
    const auto tray = buildMenuBarScheduleSnapshot(container, at("2027-03-29T07:00:00Z"), calendar);
    QStringList listed;
    for (const auto& row : tray.panelEvents)
        if (LocalSeriesOccurrences::isOccurrenceID(row.id)) {
            listed.append(row.id);
            EXPECT_EQ(row.startDate, at("2027-03-29T12:00:00Z"));
            EXPECT_EQ(row.title, QStringLiteral("Quarter planning"));
        }
    EXPECT_EQ(listed, QStringList{monday});
}

}  // namespace
}  // namespace orvu
