/*
 * Checks how one occurrence of a repeating event gets a stable identity made of calendar id,
 * series id and a slot text for its original start. The slot comes either from the two texts of a
 * fetched original start or from a stored row, and both routes must produce the same text, or a
 * fetched occurrence would not find its row. The tests first pin the slot text, then the identity
 * read from a row, then equality, hashing and the index built on them. Expected slots are written
 * out as literals, so a change of format fails here even when both routes change together.
 */
#include <gtest/gtest.h>

#include <QtCore/QSet>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/RecurringInstanceIdentity.h"

namespace orvu {
namespace {

// 14 March 2025, 09:00:00 UTC.
constexpr double kNineUTC = 1741942800.0;

class RecurringInstanceIdentityTest : public ::testing::Test {
protected:
    // Puts empty in-memory defaults in place as the standard ones, so what a test reads or writes
    // there stays apart from the machine's own settings.
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
    }
    // Passing null keeps this test's defaults from staying the standard for the next test.
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // Builds a stored row in calendar "work". Without a masterID the row belongs to no series;
    // without an originalStart its identity has to come from the start date. The id plays no part
    // in the identity, which lets the index test give two rows different ids and one identity.
    static std::shared_ptr<Event> row(const QString& id, std::optional<QString> masterID, Date start,
                                      bool isAllDay = false,
                                      std::optional<GoogleEventDateTime> originalStart = std::nullopt) {
        Event::Init init;
        init.id = id;
        init.calendarID = "work";
        init.title = "Standup";
        init.startDate = start;
        init.endDate = start.addingSeconds(isAllDay ? 86'400 : 900);
        init.isAllDay = isAllDay;
        init.recurringEventID = std::move(masterID);
        auto event = std::make_shared<Event>(init);
        event->setOriginalStartTime(originalStart);
        return event;
    }

    // Paris is one hour ahead of UTC in mid-March, so a day taken in UTC by mistake shows: 23:00
    // UTC on 13 March is already 14 March here.
    const GregorianCalendar m_paris{*TimeZone::named("Europe/Paris"), "en_US_POSIX"};
    std::shared_ptr<UserDefaults> m_defaults;
};

TEST_F(RecurringInstanceIdentityTest, SlotTextOfAnOriginalStart) {
    struct Case {
        const char* rule;
        std::optional<QString> date, dateTime;
        std::optional<QString> slot;
    };
    // A day is prefixed and otherwise left alone, while a readable date-time becomes Unix seconds
    // with at least one decimal. That is why 09:00Z, 09:00:00.000Z and 10:00+01:00 share the slot
    // 1741942800.0. Text that names no instant, such as one without a zone, is kept as it is.
    const Case cases[] = {
        {"a day is kept as written", "2025-03-14", std::nullopt, "date:2025-03-14"},
        {"a day wins over a date-time", "2025-03-14", "2025-03-14T09:00:00Z", "date:2025-03-14"},
        {"a day is not validated", "14/03/2025", std::nullopt, "date:14/03/2025"},
        {"whole seconds end in .0", std::nullopt, "2025-03-14T09:00:00Z", "dateTime:1741942800.0"},
        {"the fractional form of the same instant", std::nullopt, "2025-03-14T09:00:00.000Z",
         "dateTime:1741942800.0"},
        {"an offset form of the same instant", std::nullopt, "2025-03-14T10:00:00+01:00",
         "dateTime:1741942800.0"},
        {"a fraction is kept shortest", std::nullopt, "2025-03-14T09:00:00.25Z", "dateTime:1741942800.25"},
        {"before 1970", std::nullopt, "1969-12-31T23:59:59Z", "dateTime:-1.0"},
        {"unreadable text is kept", std::nullopt, "2025-03-14 09:00", "dateTime:2025-03-14 09:00"},
        {"a date-time without zone is kept", std::nullopt, "2025-03-14T09:00:00",
         "dateTime:2025-03-14T09:00:00"},
        {"nothing gives no slot", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(recurringInstanceSlot(c.date, c.dateTime), c.slot) << c.rule;
}

TEST_F(RecurringInstanceIdentityTest, FetchedOriginalStartAndStoredRowMeetOnOneSlot) {
    // All-day: a fetched original day and a stored row starting at local midnight.
    const Date parisMidnight = Date::fromUnixSeconds(kNineUTC - 10 * 3600.0);
    // Ten hours before 09:00 UTC is 23:00 UTC on 13 March, which is midnight of the 14th in Paris.
    // The slot must name the Paris day.
    const auto allDay =
        RecurringInstanceIdentity::of(*row("work__a", "series", parisMidnight, true), m_paris);
    ASSERT_TRUE(allDay.has_value());
    EXPECT_EQ(allDay->originalSlot, "date:2025-03-14");
    EXPECT_EQ(allDay->originalSlot, recurringInstanceSlot(QString("2025-03-14"), std::nullopt));

    // Timed: a fetched original 09:00 UTC and a stored row starting then.
    const auto timed =
        RecurringInstanceIdentity::of(*row("work__b", "series", Date::fromUnixSeconds(kNineUTC)), m_paris);
    ASSERT_TRUE(timed.has_value());
    // The inner parentheses are needed: without them the preprocessor would split the braced list
    // at its commas into extra macro arguments.
    EXPECT_EQ(*timed, (RecurringInstanceIdentity{"work", "series", "dateTime:1741942800.0"}));
    EXPECT_EQ(timed->originalSlot, recurringInstanceSlot(std::nullopt, QString("2025-03-14T09:00:00Z")));
}

TEST_F(RecurringInstanceIdentityTest, IdentityOfAStoredRow) {
    const Date moved = Date::fromUnixSeconds(kNineUTC + 7200);  // moved two hours later
    struct Case {
        const char* rule;
        std::shared_ptr<Event> event;
        std::optional<QString> slot;  // absent: no identity
    };
    // Rows with a usable original start must ignore where they were moved to: the slot stays
    // 1741942800.0, although the start is 1741950000. The start counts only when the original is
    // absent or has neither part. In the late evening case, 14.5 hours after 09:00 UTC is 23:30
    // UTC, or 00:30 on the 15th in Paris.
    const Case cases[] = {
        {"no series id, no identity",
         row("work__x", std::nullopt, moved, false,
             GoogleEventDateTime{std::nullopt, QString("2025-03-14T09:00:00Z"), {}}),
         std::nullopt},
        {"original date-time wins over the start, its zone ignored",
         row("work__x", "series", moved, false,
             GoogleEventDateTime{std::nullopt, QString("2025-03-14T09:00:00Z"), QString("Asia/Tokyo")}),
         "dateTime:1741942800.0"},
        {"original day wins for an all-day row",
         row("work__x", "series", moved, true, GoogleEventDateTime{QString("2025-03-10"), std::nullopt, {}}),
         "date:2025-03-10"},
        {"unreadable original text is kept",
         row("work__x", "series", moved, false, GoogleEventDateTime{std::nullopt, QString("soon"), {}}),
         "dateTime:soon"},
        {"an original with neither part falls back to the start",
         row("work__x", "series", moved, false,
             GoogleEventDateTime{std::nullopt, std::nullopt, QString("UTC")}),
         "dateTime:1741950000.0"},
        {"all-day row: its start's day in the calendar", row("work__x", "series", moved, true),
         "date:2025-03-14"},
        {"all-day row: late evening UTC is the next day in Paris",
         row("work__x", "series", Date::fromUnixSeconds(kNineUTC + 14.5 * 3600), true), "date:2025-03-15"},
        {"timed row: its start, fraction kept",
         row("work__x", "series", Date::fromUnixSeconds(kNineUTC + 0.5)), "dateTime:1741942800.5"},
    };
    for (const auto& c : cases) {
        const auto identity = RecurringInstanceIdentity::of(*c.event, m_paris);
        // Stops the test on a mismatch, because the lines below dereference both optionals and
        // rely on them being present together.
        ASSERT_EQ(identity.has_value(), c.slot.has_value()) << c.rule;
        if (!identity) continue;
        EXPECT_EQ(identity->calendarID, "work") << c.rule;
        EXPECT_EQ(identity->masterID, "series") << c.rule;
        EXPECT_EQ(identity->originalSlot, *c.slot) << c.rule;
    }
}

TEST_F(RecurringInstanceIdentityTest, UnreadableOriginalMeetsOnlyTheSameText) {
    const auto a = recurringInstanceSlot(std::nullopt, QString("2025-03-14 09:00"));
    const auto b = recurringInstanceSlot(std::nullopt, QString("2025-03-14 09:00:00"));
    const auto readable = recurringInstanceSlot(std::nullopt, QString("2025-03-14T09:00:00Z"));
    EXPECT_EQ(a, recurringInstanceSlot(std::nullopt, QString("2025-03-14 09:00")));
    // Both texts mean the same minute to a reader, but unreadable text is compared letter by
    // letter and not normalised.
    EXPECT_NE(a, b);
    EXPECT_NE(a, readable);
}

TEST_F(RecurringInstanceIdentityTest, EqualityAndHashCoverAllThreeFields) {
    const RecurringInstanceIdentity base{"work", "series", "date:2025-03-14"};
    // Each of the three middle entries differs from base in one field, so an equality that skipped
    // a field would merge two of them and leave fewer than four. The repeated base must collapse,
    // which also needs equal values to hash alike.
    const QSet<RecurringInstanceIdentity> set = {
        base,
        {"home", "series", "date:2025-03-14"},
        {"work", "other", "date:2025-03-14"},
        {"work", "series", "date:2025-03-15"},
        base,
    };
    EXPECT_EQ(set.size(), 4);
    EXPECT_TRUE(set.contains(RecurringInstanceIdentity{"work", "series", "date:2025-03-14"}));
}

TEST_F(RecurringInstanceIdentityTest, IndexKeepsTheFirstRowOfARepeatedIdentity) {
    const Date start = Date::fromUnixSeconds(kNineUTC);
    const auto first = row("work__first", "series", start);
    const auto second = row("work__second", "series", start);
    const auto other = row("work__other", "series", start.addingSeconds(86'400));
    const auto single = row("work__single", std::nullopt, start);

    // Four rows give two entries: single has no series and is left out, second repeats the
    // identity of first, and other starts a day later, at slot 1742029200.0.
    const auto byEvents = RecurringInstanceIdentity::index({first, single, second, other}, m_paris);
    EXPECT_EQ(byEvents.size(), 2);
    // Looking up by the identity of second returns first, which shows that a later duplicate does
    // not overwrite the entry.
    EXPECT_EQ(byEvents.value(*RecurringInstanceIdentity::of(*second, m_paris)), first);
    EXPECT_EQ(byEvents.value(*RecurringInstanceIdentity::of(*other, m_paris)), other);

    const RecurringInstanceIdentity identity{"work", "series", "dateTime:1741942800.0"};
    // The overload for ready-made pairs follows the same rule. Here second is listed first and
    // wins, so list order decides, not the row's id.
    const auto byPairs = RecurringInstanceIdentity::index({{identity, second}, {identity, first}});
    EXPECT_EQ(byPairs.size(), 1);
    EXPECT_EQ(byPairs.value(identity), second);
}

}  // namespace
}  // namespace orvu
