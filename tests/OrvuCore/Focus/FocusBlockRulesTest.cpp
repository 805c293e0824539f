/*
 * Checks when a calendar event counts as a focus block. The fixture builds events and calendars in
 * a real store, and the tests pass them to FocusBlockRules::isFocusBlock with an optional link, an
 * optional calendar and the set of connected accounts. Each test starts from an event that
 * qualifies and varies one condition: intent, length, calendar, account or the user's reply.
 * Failing any one of them is enough to rule the event out.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusBlockRules.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {
namespace {

// This is 09:30 UTC on 1 March 2026.
const Date kStart = Date::fromUnixSeconds(1'772'357'400);
const QString kMe = "me@example.com";

class FocusBlockRulesTest : public ::testing::Test {
protected:
    // The in-memory defaults become the process-wide standard before the store opens, so the tests
    // neither read nor change the real user's settings.
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
        m_container = ModelContainer::open(StoreConfiguration::file(m_dir.filePath("rules.store")),
                                           OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        m_context = std::make_unique<ModelContext>(m_container);
    }
    // The context goes first, while its container is still open. The standard defaults are then
    // reset, so that later tests do not inherit this fixture's instance.
    void TearDown() override {
        m_context.reset();
        UserDefaults::setStandardForTesting(nullptr);
    }

    // Visible and shown are separate switches, and a block needs both on. The account goes into
    // the compound id, so "work" under two accounts gives two different calendars.
    std::shared_ptr<Calendar> calendar(const QString& account = kMe, bool visible = true, bool shown = true) {
        auto c = std::make_shared<Calendar>(Calendar::compoundID("work", account), "work", "Work", "#123456",
                                            visible, false, "owner", 0, account);
        c->setShowEvents(shown);
        m_context->insert(c);
        return c;
    }

    // A 30-minute Focus Time event (or an ordinary one) on the given calendar.
    std::shared_ptr<Event> event(const std::shared_ptr<Calendar>& owner, bool focusTime = true,
                                 double seconds = 1800, bool allDay = false) {
        Event::Init init;
        // The counter keeps the ids apart when a test makes several events.
        init.id = "work__e" + QString::number(++m_counter);
        init.calendarID = "work";
        init.title = "Deep work";
        init.startDate = kStart;
        init.endDate = kStart.addingSeconds(seconds);
        init.isAllDay = allDay;
        if (focusTime) init.eventType = QString("focusTime");
        auto e = std::make_shared<Event>(init);
        m_context->insert(e);
        // A null owner leaves the event without a calendar, which the test of a passed calendar
        // relies on.
        if (owner) e->setCalendar(owner);
        return e;
    }

    // The link carries the id "work__e", while event() always adds a number, so it equals no
    // event's id. The rule therefore judges the kind of the link it is given and leaves finding
    // the right link to the caller.
    static FocusLink link(const QString& kind) {
        return FocusLink("work__e", kMe, "work", kind, std::nullopt, std::nullopt, std::nullopt);
    }

    const QSet<QString> m_connected{kMe};
    // Declared before the container and context, so it is destroyed after them and the store's
    // directory outlives its users.
    QTemporaryDir m_dir;
    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    int m_counter = 0;
};

TEST_F(FocusBlockRulesTest, FocusIntentComesFromTheEventTypeOrAnExactFocusLink) {
    const auto owner = calendar();
    const auto focusTime = event(owner);
    const auto ordinary = event(owner, false);
    const FocusLink focus = link("focus");
    const FocusLink capitalised = link("Focus");
    const FocusLink other = link("task");
    EXPECT_TRUE(FocusBlockRules::isFocusBlock(*focusTime, nullptr, nullptr, m_connected));
    // A link of another kind does not take away the intent that the event type already gives.
    EXPECT_TRUE(FocusBlockRules::isFocusBlock(*focusTime, &other, nullptr, m_connected));
    EXPECT_FALSE(FocusBlockRules::isFocusBlock(*ordinary, nullptr, nullptr, m_connected));
    EXPECT_TRUE(FocusBlockRules::isFocusBlock(*ordinary, &focus, nullptr, m_connected));
    EXPECT_FALSE(FocusBlockRules::isFocusBlock(*ordinary, &capitalised, nullptr, m_connected));
    EXPECT_FALSE(FocusBlockRules::isFocusBlock(*ordinary, &other, nullptr, m_connected));
}

TEST_F(FocusBlockRulesTest, BlockMustBeTimedAndLastAtLeastTenMinutes) {
    const auto owner = calendar();
    // The limit of 600 s is inclusive: 599 fails and 600 passes. The all-day event lasts 86,400 s,
    // so its length is no reason to refuse it.
    EXPECT_FALSE(FocusBlockRules::isFocusBlock(*event(owner, true, 599), nullptr, nullptr, m_connected));
    EXPECT_TRUE(FocusBlockRules::isFocusBlock(*event(owner, true, 600), nullptr, nullptr, m_connected));
    EXPECT_FALSE(
        FocusBlockRules::isFocusBlock(*event(owner, true, 86'400, true), nullptr, nullptr, m_connected));
}

TEST_F(FocusBlockRulesTest, CalendarMustBeVisibleShownAndOfAConnectedAccount) {
    struct Case {
        const char* name;
        QString account;
        bool visible, shown, expected;
    };
    const Case cases[] = {
        {"shown", kMe, true, true, true},
        {"hidden", kMe, false, true, false},
        {"events not shown", kMe, true, false, false},
        {"other account", "other@example.com", true, true, false},
        {"account differs in case", "Me@example.com", true, true, false},
    };
    for (const Case& c : cases) {
        const auto e = event(calendar(c.account, c.visible, c.shown));
        EXPECT_EQ(FocusBlockRules::isFocusBlock(*e, nullptr, nullptr, m_connected), c.expected) << c.name;
    }
}

TEST_F(FocusBlockRulesTest, PassedCalendarIsJudgedInPlaceOfTheEventsOwn) {
    const auto orphan = event(nullptr);
    // With no calendar of its own and none passed, an event cannot qualify.
    EXPECT_FALSE(FocusBlockRules::isFocusBlock(*orphan, nullptr, nullptr, m_connected));
    EXPECT_TRUE(FocusBlockRules::isFocusBlock(*orphan, nullptr, calendar().get(), m_connected));

    const auto onShown = event(calendar());
    const auto hidden = calendar(kMe, false);
    // The event's own calendar would pass, so the hidden one passed in must have replaced it
    // rather than been added to it.
    EXPECT_FALSE(FocusBlockRules::isFocusBlock(*onShown, nullptr, hidden.get(), m_connected));
}

TEST_F(FocusBlockRulesTest, BlockTheUserDeclinedIsNoBlock) {
    const auto e = event(calendar());
    // The attendee's address differs in case from the account and is still recognised as the user,
    // unlike the account check above. The accepted reply below shows that it is the decline, not
    // the user's presence in the list, that rules the block out.
    e->setAttendees({EventAttendee("ME@example.com", std::nullopt, std::nullopt, QString("declined"),
                                   std::nullopt, std::nullopt, std::nullopt, std::nullopt)});
    EXPECT_FALSE(FocusBlockRules::isFocusBlock(*e, nullptr, nullptr, m_connected));
    e->setAttendees({EventAttendee("ME@example.com", std::nullopt, std::nullopt, QString("accepted"),
                                   std::nullopt, std::nullopt, std::nullopt, std::nullopt)});
    EXPECT_TRUE(FocusBlockRules::isFocusBlock(*e, nullptr, nullptr, m_connected));
}

}  // namespace
}  // namespace orvu
