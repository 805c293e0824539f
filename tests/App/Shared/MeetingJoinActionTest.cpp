/*
 * Checks which meeting link is picked from a list of rows and what joining it does.
 * nextMeetingLink() is called directly on hand-made rows. The join tests put events into a store,
 * run MeetingJoinAction at a fixed time and look at what its openLink and beep callbacks recorded.
 * The last one destroys the action halfway and checks that it keeps no hold on the store.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QUrlQuery>
#include <memory>

#include "App/MenuBar/MenuBarStoreSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Shared/MeetingJoinAction.h"

namespace orvu {
namespace {

using test::at;

MenuBarPanelEventSnapshot row(const char* id, bool allDay, std::optional<QString> link,
                              std::optional<QString> description = {}, std::optional<QString> location = {}) {
    MenuBarPanelEventSnapshot r;
    r.id = QString::fromLatin1(id);
    r.isAllDay = allDay;
    r.conferenceLink = std::move(link);
    r.eventDescription = std::move(description);
    r.location = std::move(location);
    r.accountEmail = QStringLiteral("%1@example.com").arg(r.id);
    return r;
}

TEST(NextMeetingLink, TakesTheFirstTimedRowWithAnHttpsLink) {
    const QString meet = QStringLiteral("https://meet.google.com/abc-defg-hij");
    struct Case {
        const char* name;
        std::vector<MenuBarPanelEventSnapshot> rows;
        std::optional<NextMeetingLink> expected;
    };
    // Rows are tried in order, and within a row the conference link comes first, then the
    // description, then the location. Only an unset conference link falls through to the texts:
    // "broken" has a good link in its description, yet its malformed conference link rules out the
    // whole row and "next" is taken.
    const Case cases[] = {
        {"all-day rows are never joined",
         {row("allday", true, meet), row("timed", false, meet)},
         NextMeetingLink{QUrl(meet), QStringLiteral("timed@example.com")}},
        {"a description link, then a location link",
         {row("described", false, std::nullopt, QStringLiteral("Join: https://zoom.us/j/123456"),
              QStringLiteral("https://meet.google.com/zzz-zzzz-zzz"))},
         NextMeetingLink{QUrl(QStringLiteral("https://zoom.us/j/123456")),
                         QStringLiteral("described@example.com")}},
        {"a location link when the description has none",
         {row("located", false, std::nullopt, QStringLiteral("no link here"), meet)},
         NextMeetingLink{QUrl(meet), QStringLiteral("located@example.com")}},
        {"a malformed conference link is skipped, its description unread",
         {row("broken", false, QStringLiteral("http://[::1"), meet), row("next", false, meet)},
         NextMeetingLink{QUrl(meet), QStringLiteral("next@example.com")}},
        {"a javascript link is never taken",
         {row("script", false, QStringLiteral("javascript:alert(document.cookie)"))},
         std::nullopt},
        {"nothing to join", {row("plain", false, std::nullopt, QStringLiteral("Lunch"))}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(nextMeetingLink(c.rows), c.expected) << c.name;
}

class MeetingJoinActionTest : public ::testing::Test, public test::MenuBarStore {
protected:
    // Runs one join to its end and returns its result. The action must live until test::run() is
    // done, because destroying it ends a join that is still under way. The openLink callback
    // reports success each time, so a false result means that no link was handed to it.
    bool join() {
        MeetingJoinAction::Environment environment;
        environment.clock = clock;
        environment.calendar = calendar;
        environment.openLink = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        environment.beep = [this] { ++beeps; };
        MeetingJoinAction joiner(std::move(environment));
        return test::run(joiner.join(container));
    }

    // Tests place their events 600 to 1200 seconds after this time, from 08:10 to 08:20 UTC, so
    // they are still to come when the join looks for them.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at("2027-04-01T08:00:00Z"));
    QList<QUrl> opened;
    int beeps = 0;
};

TEST_F(MeetingJoinActionTest, OpensTheNextMeetLinkUnderTheEventsAccount) {
    addCalendar(QStringLiteral("second"), QStringLiteral("second@example.com"));
    const Date now = clock->now();
    // The link already names an account by authuser=0, which has to give way to the address of the
    // calendar that holds the event.
    addEvent(QStringLiteral("meeting"), QStringLiteral("second"), QStringLiteral("Sync"),
             now.addingSeconds(600), now.addingSeconds(1200),
             {.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij?authuser=0")});
    EXPECT_TRUE(join());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].host(), QStringLiteral("meet.google.com"));
    // allQueryItemValues() returns every authuser in the link, so a list of one shows that the old
    // value was replaced and not merely followed by a second one. Full decoding keeps the check
    // independent of whether the @ is percent-encoded.
    EXPECT_EQ(QUrlQuery(opened[0]).allQueryItemValues(QStringLiteral("authuser"), QUrl::FullyDecoded),
              QStringList{QStringLiteral("second@example.com")});
    EXPECT_EQ(beeps, 0);
}

TEST_F(MeetingJoinActionTest, AJavascriptLinkOpensNothingAndBeepsOnce) {
    addCalendar(QStringLiteral("cal"), QStringLiteral("me@example.com"));
    const Date now = clock->now();
    addEvent(QStringLiteral("trap"), QStringLiteral("cal"), QStringLiteral("Click me"),
             now.addingSeconds(600), now.addingSeconds(1200),
             {.conferenceLink = QStringLiteral("javascript:alert(1)")});
    // With nothing to join, the result is false and one beep tells the user.
    EXPECT_FALSE(join());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(beeps, 1);
}

// As at quit, once the event loop has ended: the read's result can no longer
// be delivered, and the action's going must still end the join and let go of
// the store, without opening anything or beeping.
TEST_F(MeetingJoinActionTest, AnActionDestroyedWhileItsReadIsUndeliveredLetsGoOfTheStore) {
    addCalendar(QStringLiteral("cal"), QStringLiteral("me@example.com"));
    const Date now = clock->now();
    addEvent(QStringLiteral("meeting"), QStringLiteral("cal"), QStringLiteral("Sync"), now.addingSeconds(600),
             now.addingSeconds(1200),
             {.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij")});
    // The baseline, taken before the action exists. Each shared pointer the join keeps raises this
    // count, so equality after the reset means that none is left.
    const long storeOwners = container.use_count();
    MeetingJoinAction::Environment environment;
    environment.clock = clock;
    environment.calendar = calendar;
    environment.openLink = [this](const QUrl& url) {
        opened.append(url);
        return true;
    };
    environment.beep = [this] { ++beeps; };
    auto joiner = std::make_unique<MeetingJoinAction>(std::move(environment));
    // The result is dropped on purpose, as nobody waits for this join. No events are processed
    // between here and the reset, so the read cannot be delivered in between.
    static_cast<void>(joiner->join(container));
    joiner.reset();
    EXPECT_EQ(container.use_count(), storeOwners);
    // Whatever was posted for the dead action finds nothing to run.
    QCoreApplication::processEvents();
    // processEvents() does not handle deferred deletes, so they are sent separately.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(beeps, 0);
}

}  // namespace
}  // namespace orvu
