/*
 * Checks how CalendarRenderEvent copies a stored Event into a value that can be compared, hashed
 * and traced back to its model. Tests save an event through the fixture's store(), build a
 * snapshot from it and examine the derived fields: meeting link, colour, attendees, read-only
 * timing and recurrence. A snapshot keeps the state from the moment it was built, so comparisons
 * before and after an edit depend on when each one is made. The last test goes the other way, from
 * snapshot to live event, through a second context on the same container.
 */
#include <gtest/gtest.h>

#include <functional>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"

namespace orvu {
namespace {

using test::at;
using test::eventInit;

class CalendarRenderEventTest : public ::testing::Test {
protected:
    // Inserts and saves an event made from `init`, shaped by `shape`, and
    // returns its snapshot taken on the saving context.
    std::shared_ptr<Event> store(const Event::Init& init, const std::function<void(Event&)>& shape = {}) {
        // The shape runs before the insert, so its values are part of the first save; an empty
        // function is skipped. The live event is returned, and callers build their own snapshots
        // from it, which lets them edit it in between.
        auto event = std::make_shared<Event>(init);
        if (shape) shape(*event);
        context->insert(event);
        context->save();
        return event;
    }
    Event::Init plain(const char* id) {
        return eventInit(QString::fromLatin1(id), QStringLiteral("team@group"), QStringLiteral("Review"),
                         at("2027-04-01T08:00:00Z"), at("2027-04-01T09:00:00Z"));
    }

    // Declared before context because members are initialised in this order and context is made
    // from its container. Destruction runs in reverse, so the context goes first.
    test::RenderStore renderStore;
    std::unique_ptr<ModelContext> context = renderStore.container->makeContext();
};

TEST_F(CalendarRenderEventTest, MeetingLinkComesFromTheDescriptionOnlyWhenNoneIsStored) {
    const QString described = QStringLiteral("Agenda\nJoin: https://meet.google.com/abc-defg-hij");
    struct Case {
        const char* name;
        std::optional<QString> stored;
        std::optional<QString> description;
        std::optional<QString> link;
    };
    // A stored link wins over one found in the description, but a stored link of blanks counts as
    // none, so the description is searched. hasConference must follow the resulting link, in the
    // snapshot and in its tile.
    const Case cases[] = {
        {"description only", std::nullopt, described, QStringLiteral("https://meet.google.com/abc-defg-hij")},
        {"stored and description", QStringLiteral("https://zoom.us/j/123"), described,
         QStringLiteral("https://zoom.us/j/123")},
        {"blank stored link", QStringLiteral("  "), described,
         QStringLiteral("https://meet.google.com/abc-defg-hij")},
        {"neither", std::nullopt, QStringLiteral("Just talk"), std::nullopt},
    };
    // The events of all cases stay in one store, so the counter gives each its own id, such as
    // link-0 and link-1.
    int index = 0;
    for (const Case& c : cases) {
        const auto event = store(plain(qPrintable(QStringLiteral("link-%1").arg(index++))), [&](Event& e) {
            e.setConferenceLink(c.stored);
            e.setEventDescription(c.description);
        });
        const CalendarRenderEvent snapshot(*event);
        EXPECT_EQ(snapshot.conferenceLink, c.link) << c.name;
        EXPECT_EQ(snapshot.hasConference, c.link.has_value()) << c.name;
        EXPECT_EQ(snapshot.tilePresentation().hasConference, c.link.has_value()) << c.name;
    }
}

TEST_F(CalendarRenderEventTest, ColourIdGivesGooglesColourTheClearColourOrNone) {
    struct Case {
        const char* name;
        std::optional<QString> colorID;
        std::optional<QColor> color;
    };
    // A missing or empty id means no colour at all, while an unknown id such as 12 yields an
    // engaged optional holding the transparent colour. Code that tests for a value therefore
    // treats the two differently.
    const Case cases[] = {
        {"none", std::nullopt, std::nullopt},
        {"empty", QString(), std::nullopt},
        {"11 is tomato", QStringLiteral("11"), GoogleEventColor(GoogleEventColor::tomato).color()},
        {"1 is lavender", QStringLiteral("1"), GoogleEventColor(GoogleEventColor::lavender).color()},
        {"12 is unknown", QStringLiteral("12"), QColor(Qt::transparent)},
        {"x is unknown", QStringLiteral("x"), QColor(Qt::transparent)},
    };
    for (const Case& c : cases) {
        CalendarRenderEvent snapshot;
        snapshot.colorID = c.colorID;
        EXPECT_EQ(snapshot.eventColor(), c.color) << c.name;
    }
}

TEST_F(CalendarRenderEventTest, AttendeesKeepAddressReplyAndOrganizerButNeverTheirNames) {
    const auto event = store(plain("guests"), [](Event& e) {
        // The two adjacent literals join into one JSON array, the comma at the end of the first
        // separating its objects. The second object has no isOrganizer, which must read as false,
        // and both display names must come out as nullopt.
        e.setAttendeesJSON(QStringLiteral(
            R"([{"email":"ana@example.com","displayName":"Ana","responseStatus":"accepted","isOrganizer":true},)"
            R"({"email":"bo@example.com","displayName":"Bo","responseStatus":"needsAction"}])"));
    });
    const CalendarRenderEvent snapshot(*event);
    ASSERT_EQ(snapshot.attendees.size(), 2);
    EXPECT_EQ(snapshot.attendees[0],
              (CalendarEventAttendeeSnapshot{QStringLiteral("ana@example.com"), std::nullopt,
                                             QStringLiteral("accepted"), true}));
    EXPECT_EQ(snapshot.attendees[1],
              (CalendarEventAttendeeSnapshot{QStringLiteral("bo@example.com"), std::nullopt,
                                             QStringLiteral("needsAction"), false}));
}

TEST_F(CalendarRenderEventTest, ContactBirthdaysAndGmailEventsHaveReadOnlyTiming) {
    struct Case {
        const char* name;
        std::function<void(Event&)> shape;
        bool readOnly;
    };
    // The event type birthday is not enough by itself: it takes a contact or the type "self" to
    // make the timing read-only. For fromGmail the event type alone suffices.
    const Case cases[] = {
        {"plain event", [](Event&) {}, false},
        {"birthday of a contact",
         [](Event& e) {
             e.setEventType(QStringLiteral("birthday"));
             e.setBirthdayContact(QStringLiteral("people/c42"));
         },
         true},
        {"own birthday",
         [](Event& e) {
             e.setEventType(QStringLiteral("birthday"));
             e.setBirthdayType(QStringLiteral("self"));
         },
         true},
        {"birthday without a contact", [](Event& e) { e.setEventType(QStringLiteral("birthday")); }, false},
        {"from Gmail", [](Event& e) { e.setEventType(QStringLiteral("fromGmail")); }, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        const auto event = store(plain(qPrintable(QStringLiteral("timing-%1").arg(index++))), c.shape);
        EXPECT_EQ(CalendarRenderEvent(*event).isReadOnlyTiming, c.readOnly) << c.name;
    }
}

TEST_F(CalendarRenderEventTest, MasterAndInstanceAreRecurringTheirOwnWayAndBothShowAsRecurring) {
    const auto master = store(plain("series"), [](Event& e) {
        e.setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=WEEKLY")});
    });
    const auto instance =
        store(plain("series_20270401"), [](Event& e) { e.setRecurringEventID(QStringLiteral("series")); });
    // A master is recognised by its recurrence lines and an instance by the id of its series, and
    // the two flags exclude each other here. The tile merges them, so both show as recurring.
    const CalendarRenderEvent masterSnapshot(*master);
    const CalendarRenderEvent instanceSnapshot(*instance);
    EXPECT_TRUE(masterSnapshot.isRecurring);
    EXPECT_FALSE(masterSnapshot.isRecurringException);
    EXPECT_FALSE(instanceSnapshot.isRecurring);
    EXPECT_TRUE(instanceSnapshot.isRecurringException);
    EXPECT_TRUE(masterSnapshot.tilePresentation().isRecurring);
    EXPECT_TRUE(instanceSnapshot.tilePresentation().isRecurring);
}

TEST_F(CalendarRenderEventTest, SnapshotsOfAnUnchangedEventAreEqualAndHashAlikeAndAnyEditMakesThemDiffer) {
    const auto event = store(plain("edited"), [](Event& e) {
        e.setLocation(QStringLiteral("Room 1"));
        e.setAttendeesJSON(QStringLiteral(R"([{"email":"ana@example.com","responseStatus":"accepted"}])"));
    });
    const CalendarRenderEvent before(*event);
    const CalendarRenderEvent again(*event);
    EXPECT_EQ(before, again);
    // Equal values must hash alike under any seed, so a second seed is tried as well.
    EXPECT_EQ(qHash(before), qHash(again));
    EXPECT_EQ(qHash(before, 7), qHash(again, 7));
    EXPECT_EQ(QVariant::fromValue(before).value<CalendarRenderEvent>(), before);  // travels in user info

    struct Edit {
        const char* name;
        std::function<void(Event&)> apply;
    };
    const Edit edits[] = {
        {"lastModified", [](Event& e) { e.setLastModified(e.lastModified().addingSeconds(1)); }},
        {"title", [](Event& e) { e.setTitle(QStringLiteral("Review 2")); }},
        {"end", [](Event& e) { e.setEndDate(e.endDate().addingSeconds(900)); }},
        {"colour", [](Event& e) { e.setColorID(QStringLiteral("3")); }},
        {"location", [](Event& e) { e.setLocation(std::nullopt); }},
        {"reply",
         [](Event& e) {
             e.setAttendeesJSON(
                 QStringLiteral(R"([{"email":"ana@example.com","responseStatus":"declined"}])"));
         }},
        {"transparency", [](Event& e) { e.setTransparency(QStringLiteral("transparent")); }},
        {"blocked copy", [](Event& e) { e.setBlockedFromCalendarID(QStringLiteral("other@group")); }},
    };
    for (const Edit& edit : edits) {
        // A fresh event is stored for each edit, so the edits do not add up. It is removed and
        // saved at the end of the round because the next round stores the same id again.
        const auto copy = store(plain("edited-copy"), [&](Event& e) {
            e.setLocation(QStringLiteral("Room 1"));
            e.setAttendeesJSON(
                QStringLiteral(R"([{"email":"ana@example.com","responseStatus":"accepted"}])"));
        });
        const CalendarRenderEvent unchanged(*copy);
        edit.apply(*copy);
        const CalendarRenderEvent changed(*copy);
        EXPECT_NE(unchanged, changed) << edit.name;
        // Hashes of different values may collide in general, but these must differ, so each edit
        // has to change what feeds the hash and not just the equality.
        EXPECT_NE(qHash(unchanged), qHash(changed)) << edit.name;
        context->remove(copy);
        context->save();
    }
    // The routine flag is set on the snapshot and not on the stored event, yet it still takes part
    // in equality.
    CalendarRenderEvent routine = before;
    routine.isRoutine = true;
    EXPECT_NE(routine, before);
}

TEST_F(CalendarRenderEventTest, ResolvesItsLiveEventUntilTheEventIsDeletedAndMeasuresEachLookUp) {
    const auto event = store(plain("resolved"));
    const CalendarRenderEvent snapshot(*event);
    std::vector<CalendarPerformanceProbe::Sample> samples;
    const auto previous = CalendarPerformanceProbe::setSampleHandler(
        [&](const CalendarPerformanceProbe::Sample& sample) { samples.push_back(sample); });

    // A separate context makes the look-up go through the persistent identifier instead of the
    // object that the fixture holds. After the deletion is saved elsewhere, the same reader must
    // no longer find the event.
    auto reader = renderStore.container->makeContext();
    const auto found = snapshot.resolveModel(*reader);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id(), QStringLiteral("resolved"));
    EXPECT_EQ(found->persistentIdentifier(), snapshot.persistentID);

    context->remove(event);
    context->save();
    EXPECT_FALSE(snapshot.resolveModel(*reader));

    // The handler refers to the local samples vector, so it must not stay installed once that
    // vector is gone.
    CalendarPerformanceProbe::setSampleHandler(previous);
    // Two look-ups give two samples: the one that finds nothing is measured as well.
    ASSERT_EQ(samples.size(), 2u);
    for (const auto& sample : samples) {
        EXPECT_EQ(sample.phase, QStringLiteral("interaction.resolve_model"));
        EXPECT_EQ(sample.surface, QStringLiteral("calendar"));
        EXPECT_TRUE(sample.isMainThreadWork);
        EXPECT_EQ(sample.count, 1);
    }
}

}  // namespace
}  // namespace orvu
