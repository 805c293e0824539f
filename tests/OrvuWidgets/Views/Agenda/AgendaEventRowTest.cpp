/*
 * Checks the event rows of the agenda widget: the colours of the join pill, the links behind row
 * and pill, and the time text. Events and contexts come from the fixture's helpers. Some tests
 * call WidgetJoinPill and WidgetAgendaEventRow directly, while others build a whole scene with
 * AgendaWidgetView and look up its elements. An element's id ends in the id of its event, so
 * agenda.row.standup and agenda.join.standup belong to the same event.
 */
#include <QtCore/QUrlQuery>

#include "AgendaViewsFixture.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuWidgets/Views/AgendaWidgetView.h"
#include "OrvuWidgets/Views/WidgetAgendaEventRow.h"
#include "OrvuWidgets/Views/WidgetJoinPill.h"

namespace orvu::test {
namespace {

class AgendaEventRowTest : public AgendaViewsFixture {};

TEST_F(AgendaEventRowTest, ThePillTakesTheMeetingServicesBrandElseTheSuccessColour) {
    const AppThemePalette palette = lightTheme().palette;
    struct Row {
        std::optional<QString> link;
        QColor expected;
    };
    // The Zoom and Webex hosts carry a subdomain, which must not hide the service. A meeting
    // service without a colour of its own, text that is not a link and a missing link all end at
    // the palette's success colour.
    const Row rows[] = {
        {QStringLiteral("https://meet.google.com/abc-defg-hij"), QColor(0x00, 0x83, 0x2D)},
        {QStringLiteral("https://us02web.zoom.us/j/123"), QColor(0x2D, 0x8C, 0xFF)},
        {QStringLiteral("https://teams.microsoft.com/l/meetup-join/x"), QColor(0x62, 0x64, 0xA7)},
        {QStringLiteral("https://acme.webex.com/meet/ada"), QColor(0x00, 0xA0, 0xD1)},
        {QStringLiteral("https://meet.jit.si/standup"), palette.success},
        {QStringLiteral("not a link"), palette.success},
        {std::nullopt, palette.success},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.link.value_or(QStringLiteral("(none)")).toStdString());
        // Compared as 8-bit channels, because QColor's own comparison also looks at the colour
        // spec and at 16-bit components, which may differ for the same visible colour.
        EXPECT_EQ(WidgetJoinPill::color(row.link, palette).rgba(), row.expected.rgba());
    }
}

TEST_F(AgendaEventRowTest, AMeetPillIsGreenWithWhiteTextAndARimInFullColourAndTintedPrimaryWhenAccented) {
    const WidgetEvent standup = meeting(QStringLiteral("standup"), at(6, 10, 9), at(6, 10, 9, 15),
                                        QStringLiteral("https://meet.google.com/abc-defg-hij"));
    const AgendaEntry shown = entry(at(6, 10, 8), {standup});

    const WidgetScene full =
        AgendaWidgetView::scene(WidgetFamily::medium, shown, context(WidgetFamily::medium));
    const GridElement* pill = find(full, QStringLiteral("agenda.join.standup"));
    ASSERT_NE(pill, nullptr);
    // The capsule is the pill's first shape. It is copied so that it stays valid after the list it
    // came from is gone.
    const GridShape capsule = shapes(*pill).front();
    EXPECT_EQ(capsule.fill->qt.rgba(), QColor(0x00, 0x83, 0x2D).rgba());
    ASSERT_TRUE(capsule.stroke.has_value());
    EXPECT_EQ(capsule.stroke->width, 0.5);
    EXPECT_EQ(capsule.stroke->color.qt, withAlpha(Qt::white, 0.2));
    EXPECT_EQ(texts(*pill).front().string, "Join");
    EXPECT_EQ(texts(*pill).front().color.qt, QColor(Qt::white));

    // Kept in a variable so that the expected colours below come from the very palette the scene
    // was drawn with.
    const WidgetViewContext accentedContext = context(WidgetFamily::medium, WidgetRenderingMode::accented);
    const WidgetScene accented = AgendaWidgetView::scene(WidgetFamily::medium, shown, accentedContext);
    const GridElement* tinted = find(accented, QStringLiteral("agenda.join.standup"));
    ASSERT_NE(tinted, nullptr);
    // When accented, the brand green gives way to a faint accent fill, the rim disappears and the
    // text takes the primary colour instead of white.
    EXPECT_EQ(shapes(*tinted).front().fill->qt, withAlpha(accentedContext.palette().accent, 0.16));
    EXPECT_FALSE(shapes(*tinted).front().stroke.has_value());
    EXPECT_EQ(texts(*tinted).front().color.qt, accentedContext.palette().textPrimary);
}

TEST_F(AgendaEventRowTest, TheRowOpensTheEventAndThePillJoinsTheMeetingWithTheAccount) {
    // 29 March 2026, 03:30 in Warsaw is 01:30 UTC.
    WidgetEvent review = meeting(QStringLiteral("team sync/1"), at(3, 29, 3, 30), at(3, 29, 4, 30),
                                 QStringLiteral("https://zoom.us/j/123?pwd=a&b"), QString());
    const QUrl eventURL = WidgetAgendaEventRow::eventURL(kScheme, review);
    // The slash has to become %2F, or the id would split into two path segments and the route
    // could not give it back whole.
    EXPECT_TRUE(eventURL.toString(QUrl::FullyEncoded).startsWith("orvu-direct://event/team%20sync%2F1?date="))
        << eventURL.toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(QUrlQuery(eventURL).queryItemValue("date", QUrl::FullyDecoded), "2026-03-29T01:30:00Z");
    // The round trip matters most: reading the link back has to yield the same id and the same
    // instant that went in.
    EXPECT_EQ(OrvuDeepLink::route(eventURL, {}),
              OrvuDeepLink::Route(OrvuDeepLink::Event{review.id, review.startDate}));

    const std::optional<QUrl> joinURL = WidgetAgendaEventRow::joinURL(kScheme, review);
    ASSERT_TRUE(joinURL.has_value());
    // An account given as QString() is still written, as a parameter without a value.
    EXPECT_TRUE(joinURL->toString(QUrl::FullyEncoded).endsWith("&account="))
        << joinURL->toString().toStdString();
    // The ampersand in the meeting link has to be escaped inside the url parameter; otherwise b
    // would be read as a parameter of the outer link and the password cut to a.
    EXPECT_EQ(QUrlQuery(*joinURL).queryItemValue("url", QUrl::FullyDecoded), "https://zoom.us/j/123?pwd=a&b");
    EXPECT_EQ(OrvuDeepLink::route(*joinURL, {}),
              OrvuDeepLink::Route(OrvuDeepLink::Conference{QUrl(*review.conferenceLink), QString()}));

    // Without a meeting link there is no join link at all, rather than one with an empty url
    // parameter.
    review.conferenceLink.reset();
    EXPECT_EQ(WidgetAgendaEventRow::joinURL(kScheme, review), std::nullopt);
}

TEST_F(AgendaEventRowTest, APressOnTheRowThePillOrElsewhereLandsOnItsOwnLink) {
    const WidgetEvent standup = meeting(QStringLiteral("standup"), at(6, 10, 9), at(6, 10, 9, 15),
                                        QStringLiteral("https://meet.google.com/abc-defg-hij"));
    const WidgetEvent lunch = event(QStringLiteral("lunch"), at(6, 10, 12), at(6, 10, 13));
    const WidgetScene scene = AgendaWidgetView::scene(
        WidgetFamily::medium, entry(at(6, 10, 8), {standup, lunch}), context(WidgetFamily::medium));
    const GridElement* row = find(scene, QStringLiteral("agenda.row.standup"));
    const GridElement* pill = find(scene, QStringLiteral("agenda.join.standup"));
    const GridElement* plain = find(scene, QStringLiteral("agenda.row.lunch"));
    // Fatal, since the checks below read the frames of all three elements.
    ASSERT_TRUE(row && pill && plain);
    EXPECT_EQ(scene.linkAt(row->frame.center()), WidgetAgendaEventRow::eventURL(kScheme, standup));
    EXPECT_EQ(scene.linkAt(pill->frame.center()), WidgetAgendaEventRow::joinURL(kScheme, standup));
    EXPECT_EQ(scene.linkAt(plain->frame.center()), WidgetAgendaEventRow::eventURL(kScheme, lunch));
    // A point near the corner belongs to neither a row nor a pill, so it falls back to the link
    // that opens today.
    EXPECT_EQ(scene.linkAt({1, 1}), OrvuDeepLink::todayURL(kScheme));
    // The pill sits at the right edge and the row stops before it; without a
    // meeting the row takes the whole width.
    EXPECT_DOUBLE_EQ(pill->frame.right(), scene.scene.size.width());
    // At least 6 points stay free between the row and the pill, so their press areas never touch.
    EXPECT_LE(row->frame.right(), pill->frame.left() - 6);
    EXPECT_DOUBLE_EQ(plain->frame.width(), scene.scene.size.width());
    EXPECT_EQ(find(scene, QStringLiteral("agenda.join.lunch")), nullptr);
}

TEST_F(AgendaEventRowTest, TimesFollowTheExportedClockFormatAndAllDayEventsReadAllDay) {
    struct Row {
        const char* format;
        WidgetEvent event;
        QString expected;
    };
    // The 24-hour texts are spelled out: no leading zero on the hour, and no day mark when an
    // event runs past midnight. The other clock texts come from TimeFormat, so these rows check
    // which format is chosen, not how it looks. The unknown value twelve has to fall back to the
    // system format, and the all-day flag overrides the times.
    const Row rows[] = {
        {"24h", event(QStringLiteral("m"), at(6, 10, 9, 5), at(6, 10, 14, 30)),
         QStringLiteral("9:05 – 14:30")},
        {"24h", event(QStringLiteral("m"), at(6, 10, 23), at(6, 11, 1)), QStringLiteral("23:00 – 1:00")},
        {"12h", event(QStringLiteral("m"), at(6, 10, 9, 5), at(6, 10, 14, 30)),
         TimeFormat::clockTime(9, 5, TimeDisplayMode::twelveHour) + QStringLiteral(" – ") +
             TimeFormat::clockTime(14, 30, TimeDisplayMode::twelveHour)},
        {"twelve", event(QStringLiteral("m"), at(6, 10, 9, 5), at(6, 10, 14, 30)),
         TimeFormat::clockTime(9, 5, TimeDisplayMode::system) + QStringLiteral(" – ") +
             TimeFormat::clockTime(14, 30, TimeDisplayMode::system)},
        {"12h", event(QStringLiteral("m"), at(6, 10, 0), at(6, 11, 0), true), QStringLiteral("All day")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        // Shown at the very start of 10 June, so none of the events has ended and each one gets
        // its row.
        AgendaEntry shown = entry(at(6, 10, 0, 0), {row.event});
        shown.appearance.timeFormatRaw = QString::fromLatin1(row.format);
        const WidgetScene scene =
            AgendaWidgetView::scene(WidgetFamily::medium, shown, context(WidgetFamily::medium));
        // A row holds two texts, the title and then the time, so index 1 is the time.
        const QStringList rowTexts = strings(scene, QStringLiteral("agenda.row.m"));
        ASSERT_EQ(rowTexts.size(), 2);
        EXPECT_EQ(rowTexts[1].toStdString(), row.expected.toStdString());
    }
}

}  // namespace
}  // namespace orvu::test
