#include <gtest/gtest.h>

#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuIntents/SnippetViews/SnippetFlowLayout.h"
#include "OrvuIntents/SnippetViews/SnippetJoinPill.h"
#include "OrvuIntents/SnippetViews/StatusSnippet.h"
#include "OrvuIntents/SnippetViews/TodayEventsSnippet.h"
#include "OrvuIntents/SnippetViews/TodayResultView.h"
#include "OrvuIntents/SnippetViews/TodayRowView.h"
#include "Support/WidgetEventBuilders.h"

namespace orvu {
namespace {

using Row = TodaySnippetModel::Row;
using Card = TodayEventsSnippet::Card;
using CardButton = TodayEventsSnippet::CardButton;

using test::at;
constexpr auto event = test::widgetEvent;

class SnippetViewsTest : public ::testing::Test {
protected:
    void SetUp() override { m_environment.set("LC_ALL", "en_US.UTF-8"); }

    TodaySnippetModel model(const std::vector<WidgetEvent>& events,
                            std::optional<WidgetFocusPayload::Running> running = std::nullopt) const {
        return TodaySnippetModel::build(events, {}, running, m_now, m_now, m_format.calendar);
    }
    Card card(const TodaySnippetModel& model) const {
        return TodayEventsSnippet{model, m_now, m_format, true}.heroCard(m_style);
    }
    Row row(const WidgetEvent& event) const {
        const TodaySnippetModel built = model({event});
        if (built.hero.row) return *built.hero.row;
        return built.past.at(0);
    }

    ScopedEnvironment m_environment;
    Date m_now = at("2026-04-03T10:30:00+02:00");
    SnippetFormat m_format{
        TimeDisplayMode::twentyFourHour,
        GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"))};
    SnippetStyle m_style = SnippetStyle::forScheme(ColorScheme::light);
};

TEST(SnippetFlowLayout, WrapsOnlyPastHalfAPoint) {
    const SnippetFlowLayout flow{8};
    const SnippetFlowLayout::Arrangement three = flow.arrange({{40, 20}, {40, 26}, {40, 20}}, 100);
    EXPECT_EQ(three.origins, (std::vector<QPointF>{{0, 0}, {48, 0}, {0, 34}}));
    EXPECT_EQ(three.total, QSizeF(88, 54));

    EXPECT_EQ(flow.arrange({{50, 10}, {42.5, 10}}, 100).origins[1], QPointF(58, 0));  // ends at 100.5
    EXPECT_EQ(flow.arrange({{50, 10}, {42.6, 10}}, 100).origins[1], QPointF(0, 18));  // ends at 100.6
    EXPECT_EQ(flow.arrange({{150, 10}}, 100).total, QSizeF(150, 10));
    EXPECT_EQ(flow.arrange({}, 100).total, QSizeF(0, 0));
}

TEST_F(SnippetViewsTest, TheJoinPillTakesTheServicesColour) {
    EXPECT_EQ(SnippetJoinPill::accent(QUrl(QStringLiteral("https://us02web.zoom.us/j/1")), m_style),
              QColor(0x2D, 0x8C, 0xFF));
    EXPECT_EQ(SnippetJoinPill::accent(QUrl(QStringLiteral("https://meet.google.com/abc")), m_style),
              QColor(0x00, 0x83, 0x2D));
    EXPECT_EQ(SnippetJoinPill::accent(QUrl(QStringLiteral("https://example.com/zoom.us")), m_style),
              m_style.green());
    EXPECT_GE(SnippetJoinPill::size().width(), 44);
    EXPECT_GE(SnippetJoinPill::size().height(), 30);
}

TEST_F(SnippetViewsTest, TheStatusSnippetOffersOpenOrvuOnlyWithActions) {
    const StatusSnippetContent content{
        QStringLiteral("Orvu hasn't loaded your calendar yet. Open it once to sync."),
        QStringLiteral("calendar.badge.exclamationmark"), false};
    const SnippetPicture plain = renderSnippet(StatusSnippet{content}, 360, 2, ColorScheme::dark);
    EXPECT_TRUE(plain.buttons.empty());
    EXPECT_EQ(plain.image.size(), (plain.size * 2).toSize());

    StatusSnippetContent withActions = content;
    withActions.showsActions = true;
    const SnippetPicture actions = renderSnippet(StatusSnippet{withActions}, 360, 1, ColorScheme::light);
    ASSERT_EQ(actions.buttons.size(), 1u);
    EXPECT_EQ(actions.buttons[0].action, SnippetAction::openOrvu);
    EXPECT_DOUBLE_EQ(actions.buttons[0].rect.right(), 360 - 16);
    EXPECT_GT(actions.size.height(), plain.size.height());
}

TEST_F(SnippetViewsTest, RowDetailsNameKindTimeLengthCalendarsAndPlace) {
    WidgetEvent focus = event("Deep work", "2026-04-03T10:30:00+02:00", "2026-04-03T12:00:00+02:00");
    focus.kind = QStringLiteral("focus");
    WidgetEvent overnight = event("Flight", "2026-04-02T22:00:00+02:00", "2026-04-03T11:00:00+02:00");
    WidgetEvent tomorrow = event("Trip", "2026-04-03T18:00:00+02:00", "2026-04-04T09:00:00+02:00");
    WidgetEvent endedNow = event("Sync", "2026-04-03T10:00:00+02:00", "2026-04-03T10:30:00+02:00");
    WidgetEvent placed = event("Lunch", "2026-04-03T12:00:00+02:00", "2026-04-03T13:00:00+02:00");
    placed.location = QStringLiteral(" Café Nowy,Kraków");
    WidgetEvent comma = placed;
    comma.location = QStringLiteral(",");
    Row shared = row(placed);
    shared.calendarCount = 3;
    shared.otherColorHexes = {QStringLiteral("#00AA00"), QStringLiteral("zz")};
    Row task;
    task.kind = Row::Kind::task;
    task.start = at("2026-04-03T15:00:00+02:00");
    task.end = at("2026-04-03T16:00:00+02:00");

    struct Case {
        Row row;
        const char* detail;
    };
    for (const Case& c :
         {Case{row(focus), "Focus · until 12:00 · 1 hr, 30 min"},
          Case{row(overnight), "since Thu 22:00 · 13 hr"}, Case{row(tomorrow), "ends Sat 9:00 · 15 hr"},
          Case{row(endedNow), "30 min"}, Case{row(placed), "1 hr ·  Café Nowy"}, Case{row(comma), "1 hr"},
          Case{shared, "1 hr · 3 calendars ·  Café Nowy"}, Case{task, "Task"}}) {
        EXPECT_EQ((TodayRowView{c.row, m_now, m_format, {}}.detailText()), QString::fromUtf8(c.detail));
    }
    EXPECT_EQ((TodayRowView{row(overnight), m_now, m_format, {}}.startText()), QStringLiteral("22:00"));
    EXPECT_EQ((TodayRowView{row(tomorrow), m_now, m_format, {}}.endText()), QStringLiteral("Sat 9:00"));
}

TEST_F(SnippetViewsTest, TheWidestTimeTextsAreTheFirstLongest) {
    const auto timed = [&](const char* start, const char* end) { return row(event("x", start, end)); };
    using Labels = TodayRowView::TimeLabels;
    EXPECT_EQ(TodayRowView::widestLabels({timed("2026-04-03T09:00:00+02:00", "2026-04-03T10:00:00+02:00"),
                                          timed("2026-04-03T11:30:00+02:00", "2026-04-04T09:00:00+02:00")},
                                         m_format),
              (Labels{QStringLiteral("11:30"), QStringLiteral("Sat 9:00")}));
    EXPECT_EQ(TodayRowView::widestLabels({timed("2026-04-03T10:00:00+02:00", "2026-04-03T10:45:00+02:00"),
                                          timed("2026-04-03T11:30:00+02:00", "2026-04-03T11:45:00+02:00")},
                                         m_format)
                  .start,
              QStringLiteral("10:00"));
    EXPECT_EQ(TodayRowView::widestLabels({}, m_format), Labels{});
}

TEST_F(SnippetViewsTest, TheNextCardCountsDownWithinTheHourAndJoinsWithinTenMinutes) {
    struct Case {
        double secondsAway;
        bool focus;
        const char* kicker;
        std::optional<CardButton::Kind> button;
    };
    for (const Case& c :
         {Case{3599, false, "In 1 hr", std::nullopt}, Case{3600, false, "At 11:30", std::nullopt},
          Case{600, false, "In 10 min", CardButton::Kind::join}, Case{601, false, "In 11 min", std::nullopt},
          Case{300, true, "In 5 min", CardButton::Kind::startFocus}}) {
        WidgetEvent next = event("Call", "2026-04-03T12:00:00+02:00", "2026-04-03T12:30:00+02:00");
        next.startDate = m_now.addingSeconds(c.secondsAway);
        next.conferenceLink = QStringLiteral("https://zoom.us/j/1");
        if (c.focus) next.kind = QStringLiteral("focus");
        const Card hero = card(model({next}));
        EXPECT_EQ(hero.kicker, QString::fromUtf8(c.kicker)) << c.secondsAway;
        EXPECT_EQ(hero.button ? std::optional(hero.button->kind) : std::nullopt, c.button) << c.secondsAway;
        EXPECT_TRUE(hero.meta->endsWith(QStringLiteral(" · Online")));
    }
}

TEST_F(SnippetViewsTest, TheNowAndFocusCardsMeasureAgainstTheGivenMoment) {
    const Card now = card(model({event("Review", "2026-04-03T10:15:00+02:00", "2026-04-03T11:15:00+02:00")}));
    EXPECT_EQ(now.kicker, QStringLiteral("Now · 45 min left"));
    EXPECT_EQ(now.meta, QStringLiteral("until 11:15"));
    EXPECT_DOUBLE_EQ(*now.progress, 0.25);
    EXPECT_FALSE(now.button);

    WidgetFocusPayload::Running paused;
    paused.isPaused = true;
    paused.remainingSeconds = 0;
    const Card pausedCard = card(model({}, paused));
    EXPECT_EQ(pausedCard.kicker, QStringLiteral("Paused · 1 min left"));
    EXPECT_EQ(pausedCard.title, QStringLiteral("Paused"));
    EXPECT_FALSE(pausedCard.meta);
    EXPECT_EQ(pausedCard.color, m_style.orange());

    WidgetFocusPayload::Running breakTime;
    breakTime.isBreak = true;
    breakTime.endsAt = m_now.addingSeconds(300);
    const Card breakCard = card(model({}, breakTime));
    EXPECT_EQ(breakCard.kicker, QStringLiteral("Break · 5 min left"));
    EXPECT_EQ(breakCard.meta, QStringLiteral("until 10:35"));

    const Card free = card(model({}));
    EXPECT_EQ(free.title, QStringLiteral("Nothing on your calendar today."));
    WidgetEvent holiday = event("Holiday", "2026-04-03T00:00:00+02:00", "2026-04-04T00:00:00+02:00");
    holiday.isAllDay = true;
    const Card freeWithAllDay =
        card(model({holiday, event("Gym", "2026-04-04T07:00:00+02:00", "2026-04-04T08:00:00+02:00")}));
    EXPECT_EQ(freeWithAllDay.title, QStringLiteral("No timed events today"));
    EXPECT_EQ(freeWithAllDay.meta, QStringLiteral("Tomorrow 7:00 · Gym"));
}

TEST_F(SnippetViewsTest, AllDayChipsFallBackToOneChipAndACount) {
    std::vector<WidgetEvent> events;
    for (const char* title : {"Conference", "Holiday", "Birthday", "Trip", "Move"}) {
        WidgetEvent e = event(title, "2026-04-03T00:00:00+02:00", "2026-04-04T00:00:00+02:00");
        e.isAllDay = true;
        events.push_back(e);
    }
    using Strip = TodayEventsSnippet::AllDayStrip;
    const auto strip = [&](size_t count, double width) {
        const TodaySnippetModel built = model({events.begin(), events.begin() + qsizetype(count)});
        return TodayEventsSnippet{built, m_now, m_format, false}.allDayStrip(width);
    };
    EXPECT_EQ(strip(0, 400), (Strip{0, 0}));
    EXPECT_EQ(strip(1, 400), (Strip{1, 0}));
    EXPECT_EQ(strip(1, 20), (Strip{1, 0}));
    EXPECT_EQ(strip(2, 400), (Strip{2, 0}));
    EXPECT_EQ(strip(2, 120), (Strip{1, 1}));
    EXPECT_EQ(strip(5, 400), (Strip{2, 3}));
    EXPECT_EQ(strip(5, 120), (Strip{1, 4}));
}

TEST_F(SnippetViewsTest, TheFooterAndButtonsFollowTheActionsFlag) {
    WidgetEvent call = event("Call", "2026-04-03T10:00:00+02:00", "2026-04-03T11:00:00+02:00");
    call.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
    const TodaySnippetModel built = model({call});
    const SnippetPicture plain =
        renderSnippet(TodayEventsSnippet{built, m_now, m_format, false}, 380, 1, ColorScheme::light);
    EXPECT_TRUE(plain.buttons.empty());
    const SnippetPicture actions =
        renderSnippet(TodayEventsSnippet{built, m_now, m_format, true}, 380, 1, ColorScheme::light);
    ASSERT_EQ(actions.buttons.size(), 2u);
    EXPECT_EQ(actions.buttons[0].action, SnippetAction::join);
    EXPECT_EQ(actions.buttons[0].url, QUrl(QStringLiteral("https://meet.google.com/abc-defg-hij")));
    EXPECT_EQ(actions.buttons[1].action, SnippetAction::openInOrvu);
    EXPECT_DOUBLE_EQ(actions.buttons[1].rect.right(), 380 - 16);
    EXPECT_GT(actions.size.height(), plain.size.height());  // the footer holds only the button

    std::vector<WidgetEvent> busy;
    for (int hour = 11; hour < 18; ++hour) {
        const QByteArray start = "2026-04-03T" + QByteArray::number(hour) + ":00:00+02:00";
        const QByteArray end = "2026-04-03T" + QByteArray::number(hour) + ":30:00+02:00";
        busy.push_back(event(QByteArray("E" + QByteArray::number(hour)).constData(), start.constData(),
                             end.constData()));
    }
    TodaySnippetModel stale = model(busy);
    stale.staleSince = m_now.addingSeconds(-7 * 3600.0);
    EXPECT_EQ((TodayEventsSnippet{stale, m_now, m_format, false}.staleText()),
              QStringLiteral("Updated 7 hr. ago"));
}

TEST_F(SnippetViewsTest, ARepliedSnippetPaintsAtTheAskedSize) {
    const TodayContent content{
        model({event("Review", "2026-04-03T14:00:00+02:00", "2026-04-03T15:00:00+02:00")}), m_format, m_now};
    const std::optional<SnippetPicture> today =
        renderSnippetReply(content.toSnippetJson(true), 400, 2, ColorScheme::dark);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->image.width(), 800);
    EXPECT_EQ(today->image.height(), int(today->size.height() * 2));
    EXPECT_EQ(today->buttons.size(), 1u);

    const std::optional<SnippetPicture> status = renderSnippetReply(
        nlohmann::json{{"kind", "status"}, {"message", "No calendars"}, {"systemImage", "calendar"}}, 1e9,
        100, ColorScheme::light);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->image.width(), int(SnippetRendering::kMaxWidth * 4));
    EXPECT_FALSE(renderSnippetReply(nlohmann::json{{"kind", "freeSlots"}}, 400, 1, ColorScheme::light));
    EXPECT_FALSE(
        renderSnippetReply(nlohmann::json{{"kind", "today"}, {"model", 3}}, 400, 1, ColorScheme::light));
}

}  // namespace
}  // namespace orvu
