/*
 * Checks the parsing of colour texts, the rights and starting values of a Calendar record, and how
 * calendars and events behave in a store. The first tests work on records in memory. The store
 * tests use a container on disk in a temporary directory, where a context inserts, removes and
 * fetches records and each change is followed by a save. Calendars come from one helper with a
 * fixed account, so the Google id alone decides whether two records share an identity.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {
namespace {

// The record id is built from googleID and the fixed account, so two calls with the same googleID
// give two objects with equal ids.
std::shared_ptr<Calendar> makeCalendar(const QString& googleID, const QString& role = "owner",
                                       bool primary = false) {
    return std::make_shared<Calendar>(Calendar::compoundID(googleID, "me@example.com"), googleID, "Work",
                                      "#33b679", true, primary, role, 0, "me@example.com");
}

TEST(ColorHex, ParsesSixHexDigitsAfterTrimmingNonAlphanumerics) {
    const QColor green = QColor::fromRgbF(0x33 / 255.0f, 0xB6 / 255.0f, 0x79 / 255.0f);
    struct Case {
        QString text;
        std::optional<QColor> expected;
    };
    // After trimming, exactly six characters must remain, so "#fff" is not expanded and seven
    // digits are refused. The rest is read as one hex number up to the first character that does
    // not fit. "0x1234" passes the length check, its "0x" is taken as a prefix, and 0x001234 gives
    // red 0, green 0x12, blue 0x34. "12 456" stops at the space with 0x12, which lands in blue.
    const Case cases[] = {
        {"#33b679", green},
        {"33b679", green},
        {" #33B679 ", green},
        {"0x1234", QColor::fromRgbF(0, 0x12 / 255.0f, 0x34 / 255.0f)},
        {"#fff", std::nullopt},
        {"", std::nullopt},
        {"#1234567", std::nullopt},
        {"#zzzzzz", std::nullopt},
        {"#12 456", QColor::fromRgbF(0, 0, 0x12 / 255.0f)},  // six characters, digits read up to the space
    };
    for (const Case& c : cases) {
        const std::optional<QColor> color = colorFromHex(c.text);
        ASSERT_EQ(color.has_value(), c.expected.has_value()) << c.text.toStdString();
        if (color) {
            // rgba() compares eight bits per channel, so small rounding differences from the float
            // values do not matter.
            EXPECT_EQ(color->rgba(), c.expected->rgba()) << c.text.toStdString();
        }
    }
    auto calendar = makeCalendar("primary");
    // A colour text that cannot be parsed makes the calendar fall back to the standard blue.
    calendar->setColorHex("#fff");
    EXPECT_EQ(calendar->color(), standardBlue());
}

TEST(CalendarRecord, AccessRolesAreComparedExactly) {
    struct Case {
        QString role;
        bool primary, canEdit, canDelete;
    };
    // Editing needs the role owner or writer. Deleting needs owner and a calendar that is not
    // primary. Other case or a trailing space makes a role unknown, and an unknown role grants
    // nothing.
    const Case cases[] = {
        {"owner", false, true, true},    {"owner", true, true, false},   {"writer", false, true, false},
        {"reader", false, false, false}, {"Owner", false, false, false}, {"owner ", false, false, false},
    };
    for (const Case& c : cases) {
        auto calendar = makeCalendar("x", c.role, c.primary);
        EXPECT_EQ(calendar->canEdit(), c.canEdit) << c.role.toStdString();
        EXPECT_EQ(calendar->canDelete(), c.canDelete) << c.role.toStdString();
    }
}

TEST(CalendarRecord, NewRecordStartsWithSwitchesOnAndNothingElse) {
    auto calendar = makeCalendar("primary");
    EXPECT_TRUE(calendar->showEvents());
    EXPECT_TRUE(calendar->showInMenuBar());
    EXPECT_TRUE(calendar->notificationsEnabled());
    EXPECT_FALSE(calendar->notificationMinutesBefore().has_value());
    EXPECT_FALSE(calendar->summaryOverride().has_value());
    EXPECT_FALSE(calendar->dataOwner().has_value());
    EXPECT_TRUE(calendar->events().empty());
}

// The directory is declared first and therefore destroyed last, after the context and the
// container that use its file. Keep that order when adding members.
class CalendarStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The standard defaults are replaced before the store is opened, so nothing done from
        // there on reaches the user's real settings.
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        m_container = ModelContainer::open(StoreConfiguration::file(m_dir.filePath("calendars.store")),
                                           OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        m_context = m_container->makeContext();
    }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // Every event names "primary" in calendarID, whichever calendar it is linked to; only
    // setCalendar makes the link. The caller has to save.
    std::shared_ptr<Event> addEvent(const QString& googleID, const std::shared_ptr<Calendar>& calendar) {
        Event::Init init;
        init.calendarID = "primary";
        init.id = Event::compoundID(init.calendarID, googleID);
        init.title = googleID;
        auto event = std::make_shared<Event>(init);
        event->setCalendar(calendar);
        m_context->insert(event);
        return event;
    }

    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
};

// Deletion follows the link and not the calendarID text. Events c and d both name "primary", yet
// they stay, because c is linked to home and d to no calendar.
TEST_F(CalendarStoreTest, DeletingACalendarDeletesItsEventsOnly) {
    auto work = makeCalendar("primary");
    auto home = makeCalendar("home");
    m_context->insert(work);
    m_context->insert(home);
    addEvent("a", work);
    addEvent("b", work);
    addEvent("c", home);
    addEvent("d", nullptr);  // names the calendar only through calendarID
    m_context->save();
    EXPECT_EQ(work->events().size(), 2u);

    m_context->remove(work);
    m_context->save();
    QStringList remaining;
    for (const auto& event : m_context->fetch<Event>()) remaining << event->id();
    EXPECT_EQ(remaining, (QStringList{"primary__c", "primary__d"}));

    // The reverse direction does not cascade: removing c empties home's event list but leaves the
    // calendar itself in the store.
    auto c = m_context->fetch<Event>().front();
    m_context->remove(c);
    m_context->save();
    EXPECT_EQ(m_context->fetchCount<Calendar>(), 1);
    EXPECT_TRUE(home->events().empty());
}

// Records with the same id are merged on insertion and save, and the later values win, so the one
// remaining calendar is called "Renamed".
TEST_F(CalendarStoreTest, InsertingAnExistingIdDoesNotAddASecondRecord) {
    m_context->insert(makeCalendar("primary"));
    m_context->save();
    auto again = makeCalendar("primary");
    again->setName("Renamed");
    m_context->insert(again);
    m_context->save();
    const auto calendars = m_context->fetch<Calendar>();
    ASSERT_EQ(calendars.size(), 1u);
    EXPECT_EQ(calendars.front()->name(), "Renamed");
}

}  // namespace
}  // namespace orvu
