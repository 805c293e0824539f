/*
 * Checks what the agenda widgets list, and in which colours and words. A test builds an
 * AgendaEntry for a chosen moment, either with the fixture's entry helper or through an
 * AgendaProvider reading an exported snapshot, and turns it into a scene. It then reads ids, texts
 * and shapes back from that scene. The moment set in the entry decides which events remain and
 * which day the header names, so most tables vary that moment and keep the events.
 */
#include <QtCore/QTemporaryDir>

#include "AgendaViewsFixture.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuWidgets/Core/AgendaProvider.h"
#include "OrvuWidgets/Views/AgendaWidgetView.h"
#include "OrvuWidgets/Views/MonthAgendaWidgetView.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetViews.h"

namespace orvu::test {
namespace {

class AgendaListViewsTest : public AgendaViewsFixture {
public:
    // The same family goes to the view and to the context, so the content size always matches the
    // layout being drawn.
    WidgetScene small(const AgendaEntry& shown,
                      WidgetRenderingMode mode = WidgetRenderingMode::fullColor) const {
        return AgendaWidgetView::scene(WidgetFamily::small, shown, context(WidgetFamily::small, mode));
    }
    // A height replaces the one the medium size normally has; without it the tests below count on
    // 138 points.
    WidgetScene medium(const AgendaEntry& shown, std::optional<double> height = std::nullopt) const {
        return AgendaWidgetView::scene(WidgetFamily::medium, shown,
                                       context(WidgetFamily::medium, WidgetRenderingMode::fullColor, height));
    }
    // The events "e0" ... from 12:00 on 10 June, half an hour each.
    std::vector<WidgetEvent> afternoon(int count) const {
        std::vector<WidgetEvent> events;
        // Integer division gives the hour and the remainder the half hour. For i = 3 the event
        // starts at 13:30 and ends at 14:00, which is when e4 starts, so the events touch without
        // overlapping.
        for (int i = 0; i < count; ++i)
            events.push_back(event(QStringLiteral("e%1").arg(i), at(6, 10, 12 + i / 2, (i % 2) * 30),
                                   at(6, 10, 12 + (i + 1) / 2, ((i + 1) % 2) * 30)));
        return events;
    }
    // The trailing dot in the prefix keeps other elements, such as agenda.more, out of the list.
    static QStringList rowIDs(const WidgetScene& scene) { return ids(scene, QStringLiteral("agenda.row.")); }
};

TEST_F(AgendaListViewsTest, TheMediumListShowsTheFirstRowCountThatFitsAndCountsTheRest) {
    struct Row {
        int events;
        std::optional<double> height;
        QStringList rows;
        // Empty when every event has a row, as no more-line may be drawn then.
        QStringList more;
    };
    // Header and paddings take 21 points and a row 30: 138 points hold three
    // rows and the more-line, 200 points four.
    const Row rows[] = {
        {7, std::nullopt, {"agenda.row.e0", "agenda.row.e1", "agenda.row.e2"}, {"+4 more"}},
        {4, std::nullopt, {"agenda.row.e0", "agenda.row.e1", "agenda.row.e2"}, {"+1 more"}},
        {3, std::nullopt, {"agenda.row.e0", "agenda.row.e1", "agenda.row.e2"}, {}},
        {1, std::nullopt, {"agenda.row.e0"}, {}},
        {7, 200, {"agenda.row.e0", "agenda.row.e1", "agenda.row.e2", "agenda.row.e3"}, {"+3 more"}},
        {7, 60, {"agenda.row.e0"}, {"+6 more"}},
    };
    // Rows and hidden events always add up to the total: seven events are 3 and 4 at the normal
    // height, 4 and 3 at 200 points, 1 and 6 at 60. With four events the last one is hidden, since
    // 21 points plus four rows of 30 make 141, just over 138.
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.events << " events in " << row.height.value_or(138));
        const WidgetScene scene = medium(entry(at(6, 10, 8), afternoon(row.events)), row.height);
        EXPECT_EQ(rowIDs(scene), row.rows);
        // The first shape of a row is its colour bar. The lookup is not checked for null, which
        // holds because every case has at least one event and shows e0.
        EXPECT_EQ(shapes(*find(scene, QStringLiteral("agenda.row.e0"))).front().rect.size(), QSizeF(3, 22));
        EXPECT_EQ(strings(scene, QStringLiteral("agenda.more")), row.more);
        // Absent when everything fits; the comparison above has already checked whether it should
        // be there.
        if (const GridElement* more = find(scene, QStringLiteral("agenda.more"))) {
            EXPECT_EQ(more->frame.left(), 9);
            // The text colour keeps the secondary colour's own alpha and scales it by 0.7. A small
            // tolerance is needed because QColor stores its channels in limited precision.
            EXPECT_NEAR(texts(*more).front().color.qt.alphaF(),
                        0.7 * lightTheme().palette.textSecondary.alphaF(), 1e-3);
        }
    }
}

TEST_F(AgendaListViewsTest, TomorrowIsShownOnlyWhenTodayIsDoneTomorrowHasEventsAndTheRangeAsksForIt) {
    // Wednesday 10 June 2026.
    const WidgetEvent meetingToday = event(QStringLiteral("today"), at(6, 10, 15), at(6, 10, 16));
    const WidgetEvent planning = event(QStringLiteral("planning"), at(6, 11, 9), at(6, 11, 10));
    const WidgetEvent retro = event(QStringLiteral("retro"), at(6, 11, 14), at(6, 11, 15));
    const WidgetEvent working = event(QStringLiteral("working"), at(6, 10, 10), at(6, 10, 11));
    const WidgetEvent holiday = event(QStringLiteral("holiday"), at(6, 10, 0), at(6, 11, 0), true);
    const WidgetEvent lunch = event(QStringLiteral("lunch"), at(6, 10, 14), at(6, 10, 15));
    struct Row {
        const char* situation;
        // The moment, the events and the date range all sit in the entry, so a row needs no other
        // input.
        AgendaEntry entry;
        QString label;
        QString day;
        QStringList featured;  // the small size's title and time, or its empty text
        QStringList mediumRows;
    };
    const auto both = AgendaDateRange::todayAndTomorrow;
    const auto todayOnly = AgendaDateRange::todayOnly;
    // An event's end does not belong to it: the 15:00 to 16:00 meeting still shows at 15:59 and is
    // gone at 16:00. Until then tomorrow's events stay out of the list altogether. In the last row
    // the holiday is passed after lunch but has to come out first.
    const Row rows[] = {
        {"today's last meeting has ended",
         entry(at(6, 10, 16), {meetingToday, planning, retro}, both),
         "TOMORROW",
         "11",
         {"planning", "9:00 – 10:00"},
         {"agenda.row.planning", "agenda.row.retro"}},
        {"a minute before it ends",
         entry(at(6, 10, 15, 59), {meetingToday, planning, retro}, both),
         "WEDNESDAY",
         "10",
         {"today", "15:00 – 16:00"},
         {"agenda.row.today"}},
        {"today only",
         entry(at(6, 10, 16), {meetingToday, planning, retro}, todayOnly),
         "WEDNESDAY",
         "10",
         {"No Events Today"},
         {}},
        {"tomorrow has nothing",
         entry(at(6, 10, 16), {meetingToday}, both),
         "WEDNESDAY",
         "10",
         {"No Events Today"},
         {}},
        {"a meeting in progress",
         entry(at(6, 10, 10, 30), {working}, todayOnly),
         "WEDNESDAY",
         "10",
         {"working", "10:00 – 11:00"},
         {"agenda.row.working"}},
        {"the meeting has just ended",
         entry(at(6, 10, 11), {working}, todayOnly),
         "WEDNESDAY",
         "10",
         {"No Events Today"},
         {}},
        {"an all-day event before a meeting",
         entry(at(6, 10, 12), {lunch, holiday}, todayOnly),
         "WEDNESDAY",
         "10",
         {"holiday", "All day"},
         {"agenda.row.holiday", "agenda.row.lunch"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        const WidgetScene smallScene = small(row.entry);
        const WidgetScene mediumScene = medium(row.entry);
        // Both sizes have to agree on the day, so a switch to tomorrow made by only one of them
        // would fail here.
        for (const WidgetScene* scene : {&smallScene, &mediumScene}) {
            EXPECT_EQ(strings(*scene, QStringLiteral("agenda.header.label")), QStringList{row.label});
            EXPECT_EQ(strings(*scene, QStringLiteral("agenda.header.day")), QStringList{row.day});
        }
        // The small size shows a single event, whose id is not known in advance, so it is found by
        // its prefix. If there is none, the empty text is compared instead.
        const QStringList featured = ids(smallScene, QStringLiteral("agenda.featured."));
        EXPECT_EQ(featured.isEmpty() ? strings(smallScene, QStringLiteral("agenda.empty"))
                                     : strings(smallScene, featured.front()),
                  row.featured);
        EXPECT_EQ(rowIDs(mediumScene), row.mediumRows);
        if (row.mediumRows.isEmpty()) {
            EXPECT_EQ(strings(mediumScene, QStringLiteral("agenda.empty")), QStringList{"No Events Today"});
        }
        // The link behind the widget still opens today, even when the list shows tomorrow.
        EXPECT_EQ(smallScene.widgetURL, OrvuDeepLink::todayURL(kScheme));
        EXPECT_EQ(mediumScene.widgetURL, OrvuDeepLink::todayURL(kScheme));
    }
}

TEST_F(AgendaListViewsTest, BarsAndTheTodayLabelUseTheirOwnColoursInFullColourAndTheAccentWhenAccented) {
    const AgendaEntry shown =
        entry(at(6, 10, 8),
              {event(QStringLiteral("a"), at(6, 10, 9), at(6, 10, 10), false, QStringLiteral("  #0b8043 \n")),
               event(QStringLiteral("b"), at(6, 10, 11), at(6, 10, 12), false, QStringLiteral("#0B80"))});
    const QColor calendarGreen(0x0B, 0x80, 0x43);
    const WidgetViewContext full = context(WidgetFamily::medium);
    const WidgetViewContext accented = context(WidgetFamily::medium, WidgetRenderingMode::accented);
    // Accented elements take the accent's hue but the opacity of the primary text.
    const QColor accentAsPrimary =
        withAlpha(accented.palette().accent, accented.palette().textPrimary.alphaF());
    struct Row {
        const char* mode;
        WidgetViewContext context;
        QColor green;
        QColor fallback;
        QColor label;
    };
    // In full colour the three expected colours have different sources. When accented they all
    // become the same one, so even a calendar's own colour is dropped.
    const Row rows[] = {
        {"full colour", full, calendarGreen, full.palette().accent, WidgetDrawing::todayAccentColor()},
        {"accented", accented, accentAsPrimary, accentAsPrimary, accentAsPrimary},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        const WidgetScene mediumScene = AgendaWidgetView::scene(WidgetFamily::medium, shown, row.context);
        EXPECT_EQ(shapes(*find(mediumScene, QStringLiteral("agenda.row.a"))).front().fill->qt.rgba(),
                  row.green.rgba());
        EXPECT_EQ(shapes(*find(mediumScene, QStringLiteral("agenda.row.b"))).front().fill->qt.rgba(),
                  row.fallback.rgba());
        EXPECT_EQ(texts(*find(mediumScene, QStringLiteral("agenda.header.label"))).front().color.qt.rgba(),
                  row.label.rgba());
        // The row's context is laid out for the medium size, so the small scene gets a new one
        // with the same style and mode but the small content size. The values follow the member
        // order of WidgetViewContext.
        const WidgetScene smallScene = AgendaWidgetView::scene(
            WidgetFamily::small, shown,
            WidgetViewContext{row.context.style, row.context.renderingMode, m_calendar, kScheme,
                              WidgetFamilies::contentSize(WidgetFamily::small), Date()});
        const GridElement* featured = find(smallScene, QStringLiteral("agenda.featured.a"));
        ASSERT_NE(featured, nullptr);
        EXPECT_EQ(shapes(*featured).front().fill->qt.rgba(), row.green.rgba());
        // The small size puts a short horizontal bar on its event, 20 by 3, where a row in the
        // medium size has an upright one of 3 by 22.
        EXPECT_EQ(shapes(*featured).front().rect.size(), QSizeF(20, 3));
    }
    // The tomorrow label is never tinted.
    const AgendaEntry tomorrow =
        entry(at(6, 10, 20), {event(QStringLiteral("c"), at(6, 11, 9), at(6, 11, 10))});
    for (const WidgetViewContext& shownIn : {full, accented}) {
        const WidgetScene scene = AgendaWidgetView::scene(WidgetFamily::medium, tomorrow, shownIn);
        EXPECT_EQ(texts(*find(scene, QStringLiteral("agenda.header.label"))).front().color.qt,
                  shownIn.palette().textSecondary);
    }
}

TEST_F(AgendaListViewsTest, WithoutExportedEventsEverySizeOfBothKindsAsksToOpenTheAppOnce) {
    AgendaEntry missing = entry(at(6, 10, 8), afternoon(3));
    // The entry keeps its three events on purpose: the missing state has to win over them, so no
    // row may appear.
    missing.dataState = WidgetDataState::missing();
    struct Row {
        WidgetKind kind;
        WidgetFamily family;
    };
    // The month kind goes through the same check as the agenda sizes, so both have to end in the
    // same view with the same ids.
    const Row rows[] = {{WidgetKind::agenda, WidgetFamily::small},
                        {WidgetKind::agenda, WidgetFamily::medium},
                        {WidgetKind::agenda, WidgetFamily::large},
                        {WidgetKind::monthAgenda, WidgetFamily::large}};
    for (const Row& row : rows) {
        SCOPED_TRACE(WidgetKinds::kindString(row.kind).toStdString() + " " +
                     WidgetFamilies::rawValue(row.family).toStdString());
        const WidgetScene scene = WidgetViews::scene(row.kind, row.family, missing, context(row.family));
        // The list is exact and in scene order, so a stray row, a month grid or a second message
        // would fail here.
        EXPECT_EQ(ids(scene, QString()), (QStringList{"widget.background", "agenda.header.label",
                                                      "agenda.header.day", "agenda.unavailable"}));
        EXPECT_EQ(strings(scene, QStringLiteral("agenda.header.label")), QStringList{"WEDNESDAY"});
        const GridElement* message = find(scene, QStringLiteral("agenda.unavailable"));
        const GridText text = texts(*message).front();
        EXPECT_EQ(text.string, "Open Orvu once to load your calendar.");
        EXPECT_EQ(text.color.qt, lightTheme().palette.textSecondary);
        // Wrapped, never cut: 37 units of 6 points take two lines in the
        // small widget's 138 points and one in the others' 332.
        EXPECT_EQ(text.lines, row.family == WidgetFamily::small ? 2 : 1);
        // Each line takes 15 points, so the frame is 30 high in the small size and 15 in the
        // others; a frame left at one line would cut the wrapped text.
        EXPECT_EQ(message->frame.height(), 15.0 * text.lines);
        EXPECT_EQ(scene.widgetURL, OrvuDeepLink::todayURL(kScheme));
    }
}

TEST_F(AgendaListViewsTest, AConfigurationNamingVanishedCalendarsShowsTheEmptyTextsNotTheUnavailableView) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The export succeeds and holds events, so the data is there. What leaves the list empty below
    // is the calendar filter alone.
    ASSERT_TRUE(writeSnapshot(folder.path(), WidgetPayload{afternoon(3), Date(800'000'000)}));
    auto clock = std::make_shared<ManualClock>();
    clock->setNow(at(6, 10, 8));
    AgendaConfiguration configuration;
    configuration.calendars = QStringList{QStringLiteral("deleted-calendar")};

    // Goes through the real provider, because the filter is applied while it builds the entry and
    // not by the view.
    const AgendaEntry agenda =
        AgendaProvider(AgendaProvider::Kind::agenda, {clock, m_calendar, folder.path()})
            .snapshot(configuration);
    const AgendaEntry month =
        AgendaProvider(AgendaProvider::Kind::monthAgenda, {clock, m_calendar, folder.path()})
            .snapshot(configuration);
    EXPECT_EQ(strings(small(agenda), QStringLiteral("agenda.empty")), QStringList{"No Events Today"});
    EXPECT_EQ(strings(medium(agenda), QStringLiteral("agenda.empty")), QStringList{"No Events Today"});
    const WidgetScene monthScene = MonthAgendaWidgetView::scene(month, context(WidgetFamily::large));
    // The month widget has an empty text and an id of its own, so it is checked apart from the
    // agenda sizes.
    EXPECT_EQ(strings(monthScene, QStringLiteral("month.empty")), QStringList{"No upcoming events"});
    EXPECT_EQ(find(monthScene, QStringLiteral("agenda.unavailable")), nullptr);
    EXPECT_EQ(find(medium(agenda), QStringLiteral("agenda.unavailable")), nullptr);

    // The counterpart to the checks above: the same folder, clock and events with a calendar that
    // exists bring all three rows back, so the snapshot was readable all along.
    configuration.calendars = QStringList{QStringLiteral("work")};
    const AgendaEntry chosen =
        AgendaProvider(AgendaProvider::Kind::agenda, {clock, m_calendar, folder.path()})
            .snapshot(configuration);
    EXPECT_EQ(rowIDs(medium(chosen)), (QStringList{"agenda.row.e0", "agenda.row.e1", "agenda.row.e2"}));
}

TEST_F(AgendaListViewsTest, OnClockChangeDaysTheRemainingEventsAndTheirTimesStayRight) {
    // 29 March 2026 skips 2:00 to 3:00 in Warsaw; 25 October 2026 repeats 2:00
    // to 3:00. Instants across the change are made from UTC, as an export
    // writes them.
    const Date octoberNight = *Date::fromIso8601(QStringLiteral("2026-10-24T22:30:00Z"));   // 0:30 CEST
    const Date octoberRepeat = *Date::fromIso8601(QStringLiteral("2026-10-25T01:30:00Z"));  // the second 2:30
    struct Row {
        const char* situation;
        AgendaEntry entry;
        QString label;
        QStringList rows;
        QStringList times;
    };
    // The night event runs from 1:00 to 4:00 on the clock but lasts only two hours. The late one
    // ends after midnight and still belongs to Sunday, while the Monday event must stay hidden as
    // long as Sunday has events left.
    const std::vector<WidgetEvent> march = {
        event(QStringLiteral("night"), at(3, 29, 1), at(3, 29, 4)),
        event(QStringLiteral("breakfast"), at(3, 29, 9), at(3, 29, 10)),
        event(QStringLiteral("late"), at(3, 29, 23), at(3, 30, 0, 30)),
        event(QStringLiteral("monday"), at(3, 30, 9), at(3, 30, 10)),
    };
    const std::vector<WidgetEvent> october = {
        event(QStringLiteral("overnight"), octoberNight, octoberRepeat),
        event(QStringLiteral("evening"), at(10, 25, 21), at(10, 25, 22)),
    };
    // The October rows both read 2:45 on the clock. The first is 00:45 UTC, 45 minutes before the
    // overnight event ends, so it has to stay; the second is 01:45 UTC, after the end. Comparing
    // wall times would see 2:45 as past 2:30 in both and drop the event an hour early.
    const Row rows[] = {
        {"after the skipped hour",
         entry(at(3, 29, 3, 30), march),
         "SUNDAY",
         {"agenda.row.night", "agenda.row.breakfast", "agenda.row.late"},
         {"1:00 – 4:00", "9:00 – 10:00", "23:00 – 0:30"}},
        {"when the night ends",
         entry(at(3, 29, 4), march),
         "SUNDAY",
         {"agenda.row.breakfast", "agenda.row.late"},
         {"9:00 – 10:00", "23:00 – 0:30"}},
        {"in the first of the repeated hours",
         entry(*Date::fromIso8601("2026-10-25T00:45:00Z"), october),
         "SUNDAY",
         {"agenda.row.overnight", "agenda.row.evening"},
         {"0:30 – 2:30", "21:00 – 22:00"}},
        {"in the second of them, after the night",
         entry(*Date::fromIso8601("2026-10-25T01:45:00Z"), october),
         "SUNDAY",
         {"agenda.row.evening"},
         {"21:00 – 22:00"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        const WidgetScene scene = medium(row.entry);
        EXPECT_EQ(strings(scene, QStringLiteral("agenda.header.label")), QStringList{row.label});
        EXPECT_EQ(rowIDs(scene), row.rows);
        QStringList times;
        // The second text of a row is its time. value(1) gives an empty string if a row lacks it,
        // so the comparison fails instead of the test crashing.
        for (const QString& id : rowIDs(scene)) times << strings(scene, id).value(1);
        EXPECT_EQ(times, row.times);
        // The small size has to feature the same event that heads the medium list, so its expected
        // id is made from the first row: agenda.row.night becomes agenda.featured.night.
        const QStringList featured = ids(small(row.entry), QStringLiteral("agenda.featured."));
        EXPECT_EQ(featured,
                  QStringList{QString(row.rows.front()).replace("agenda.row.", "agenda.featured.")});
    }
}

}  // namespace
}  // namespace orvu::test
