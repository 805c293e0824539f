/*
 * Exercises CalendarListStore: applying a Google calendar list for one account, inserting and
 * deleting single calendars, switching event display, and choosing which calendars to fetch. Tests
 * seed or apply through the fixture's context(), then mostly read back through a new ModelContext
 * on the same container, so unsaved edits cannot satisfy an expectation. Sync tokens, ranges and
 * the colour palette sit in m_defaults, outside the store, and are checked separately. Checks that
 * hasChanges() is false confirm that an operation has finished or rolled back its own work. The
 * failure tests block writes per table, then save an unrelated event to reveal leftovers.
 */
#include <gtest/gtest.h>

#include "OrvuCore/GoogleWire/GoogleCalendar.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/SyncRangeStore.h"
#include "OrvuCore/Store/SyncTokenStore.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/CalendarListStore.h"
#include "OrvuSync/CalendarSyncCheckpointStore.h"
#include "SyncStoreSeeds.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using P = Predicate;
using Store = CalendarListStore;
using namespace test;

// Doubles as an account email and as the Google ID of that account's primary calendar, so
// saved(kMe, kMe) reads the primary calendar of kMe.
const QString kMe = "me@example.com";
const QString kOther = "other@example.com";
const QString kWork = "work@group.calendar.google.com";
const QString kTeam = "team@group.calendar.google.com";

// Builds a list entry as Google would send it. Flags left out stay unset, which is distinct from
// false; a new calendar listed with an ID alone is stored with its events not shown. The "Google "
// prefix and the fixed colour let a test tell Google's values from local or pending ones.
GoogleCalendar listed(const QString& id, std::optional<bool> primary = std::nullopt,
                      std::optional<bool> selected = std::nullopt,
                      std::optional<bool> hidden = std::nullopt) {
    GoogleCalendar entry;
    entry.id = id;
    entry.summary = "Google " + id;
    entry.backgroundColor = QString("#aabbcc");
    entry.accessRole = "writer";
    entry.primary = primary;
    entry.selected = selected;
    entry.hidden = hidden;
    return entry;
}

// The saved values of one calendar, read through a fresh context.
struct SavedCalendar {
    // Plain copies of the values, so a result stays usable after the context it was read through
    // is gone, and two results taken before and after an operation are independent.
    QString googleID, name, colorHex, accessRole, accountEmail;
    std::optional<QString> summaryOverride, dataOwner;
    bool isVisible, isPrimary, showEvents, showInMenuBar, notificationsEnabled;
    qint64 sortOrder;
    std::optional<qint64> notificationMinutesBefore;
};

// context(), m_container and m_defaults come from the base class. Tests write through context(),
// while the readers below open further contexts on the same container.
class CalendarListStoreTest : public SyncStoreTest {
protected:
    CalendarListStoreTest() : SyncStoreTest("calendars.store") {}

    // Runs the apply under test with the fixture's defaults, so tokens, ranges or a palette that a
    // test put in m_defaults beforehand are the ones it works with. Renames map a Google ID to a
    // new name; creations hold Google IDs. Both are empty unless a test is about them.
    void apply(const QList<GoogleCalendar>& list, const QString& account,
               const QHash<QString, QString>& renames = {}, const QSet<QString>& creations = {}) {
        Store::applyCalendarList(context(), list, account, renames, creations, *m_defaults);
    }

    std::optional<SavedCalendar> saved(const QString& googleID, const QString& account) {
        // A context made for this call cannot see edits still unsaved in context(). The lookup
        // goes by the compound of Google ID and account, because the same Google ID may be stored
        // once for each account. No row gives nullopt, which is how tests express that a calendar
        // is gone.
        ModelContext fresh(m_container);
        const auto rows = fresh.fetch<Calendar>({P::field("id") == Calendar::compoundID(googleID, account)});
        if (rows.empty()) return std::nullopt;
        const auto& c = *rows.front();
        return SavedCalendar{c.googleID(),      c.name(),
                             c.colorHex(),      c.accessRole(),
                             c.accountEmail(),  c.summaryOverride(),
                             c.dataOwner(),     c.isVisible(),
                             c.isPrimary(),     c.showEvents(),
                             c.showInMenuBar(), c.notificationsEnabled(),
                             c.sortOrder(),     c.notificationMinutesBefore()};
    }

    template <typename T>
    qint64 savedCount(const Predicate& predicate = {}) {
        // With the default predicate this counts the whole table. Tests often pair a filtered
        // count of 0 with a total of 1, which shows that the unrelated row survived as well.
        ModelContext fresh(m_container);
        return fresh.fetchCount<T>(predicate);
    }

    // The events of `googleID` and the calendar record each one is attached to
    // ("" for none), read through a fresh context.
    QMap<QString, QString> savedEventOwners(const QString& googleID) {
        ModelContext fresh(m_container);
        // Keyed by event ID, so comparing with an expected map does not depend on the order in
        // which rows are fetched.
        QMap<QString, QString> owners;
        for (const auto& event : fresh.fetch<Event>({P::field("calendarID") == googleID}))
            owners.insert(event->id(), event->calendar() ? event->calendar()->id() : QString());
        return owners;
    }

    // A calendar shared by both accounts, each with its checkpoint and a
    // pending change; two merged events (one with a focus link) and one
    // attached to my record; a sync state; and my own calendar kWork.
    void seedSharedTeamCalendar() {
        auto mine = seedCalendar(context(), kTeam, kMe, 0);
        seedCalendar(context(), kTeam, kOther, 1);
        seedCalendar(context(), kWork, kMe, 2);
        // The first two events refer to the calendar through their calendarID value alone. The
        // third also holds a relation to the kMe record, so it is the one that needs a new owner
        // when that record goes.
        seedEvent(context(), kTeam, kTeam + "__e1");
        seedEvent(context(), kTeam, kTeam + "__e2");
        seedEvent(context(), kTeam, kTeam + "__attached", mine);
        seedFocusLink(context(), kTeam + "__e1", kMe, kTeam);
        seedSyncState(context(), kTeam);
        seedCheckpoint(context(), kTeam, kMe);
        seedCheckpoint(context(), kTeam, kOther);
        seedPendingChange(context(), "p-me", kTeam, kMe, kTeam + "__e1");
        seedPendingChange(context(), "p-other", kTeam, kOther, kTeam + "__e2");
        context().save();
    }

    // Shared by the list path and the delete path, which must end in the same state once kMe loses
    // kTeam. It relies on the exact rows of seedSharedTeamCalendar, so the two have to change
    // together.
    void expectSharedTeamCalendarStaysWithOtherAccount() {
        EXPECT_FALSE(saved(kTeam, kMe));
        EXPECT_TRUE(saved(kTeam, kOther));
        const QString otherRecord = Calendar::compoundID(kTeam, kOther);
        // The attached event must now point at the kOther record, while the merged ones must stay
        // unattached: the hand-over changes existing relations and adds none.
        EXPECT_EQ(savedEventOwners(kTeam),
                  (QMap<QString, QString>{
                      {kTeam + "__e1", ""}, {kTeam + "__e2", ""}, {kTeam + "__attached", otherRecord}}));
        // The focus link was seeded with kMe, yet it stays because its event stays. The sync state
        // was seeded without an account and is likewise kept while kOther has the calendar.
        EXPECT_EQ(savedCount<FocusLink>(), 1);
        EXPECT_EQ(savedCount<CalendarSyncState>(), 1);
        // Checkpoints and pending changes belong to one account, so exactly the kMe half of each
        // pair goes.
        EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(P::field("accountEmail") == kMe), 0);
        EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(P::field("accountEmail") == kOther), 1);
        EXPECT_EQ(savedCount<PendingSyncMutation>(P::field("id") == "p-me"), 0);
        EXPECT_EQ(savedCount<PendingSyncMutation>(P::field("id") == "p-other"), 1);
    }
};

TEST_F(CalendarListStoreTest, FirstListStoresEveryCalendarVisibleAndShowsThoseGoogleShows) {
    // The three entries separate the reasons for showing events: kMe is primary with nothing
    // selected, kWork is selected, and kTeam is neither, where hidden = false alone is not enough.
    // Their positions 0, 1 and 2 become the sort orders.
    apply({listed(kMe, true), listed(kWork, std::nullopt, true), listed(kTeam, false, std::nullopt, false)}, kMe);

    const auto primary = saved(kMe, kMe);
    const auto work = saved(kWork, kMe);
    const auto team = saved(kTeam, kMe);
    // An ASSERT, not an EXPECT, because the lines below dereference all three optionals.
    ASSERT_TRUE(primary && work && team);
    EXPECT_TRUE(primary->isVisible && work->isVisible && team->isVisible);
    EXPECT_TRUE(primary->showEvents);
    EXPECT_TRUE(work->showEvents);  // selected in Google's list
    EXPECT_FALSE(team->showEvents);
    EXPECT_TRUE(primary->isPrimary);
    EXPECT_EQ(primary->sortOrder, 0);
    EXPECT_EQ(work->sortOrder, 1);
    EXPECT_EQ(team->sortOrder, 2);
    EXPECT_EQ(work->name, "Google " + kWork);
    EXPECT_EQ(work->accessRole, "writer");
    EXPECT_EQ(work->accountEmail, kMe);
    EXPECT_FALSE(context().hasChanges());
}

TEST_F(CalendarListStoreTest, ANewCalendarShowsEventsOnlyWhenSelectedAndNotHiddenOnTheFirstListAsLater) {
    struct Case {
        const char* id;
        std::optional<bool> selected, hidden;
        bool showEvents;
    };
    const Case cases[] = {
        {"selected", true, std::nullopt, true},
        {"unselected", std::nullopt, std::nullopt, false},
        {"selected-hidden", true, true, false},
        {"selected-not-hidden", true, false, true},
    };
    // On a later list of one account, and on the first list of another.
    QList<GoogleCalendar> list{listed(kMe, true)};
    // Storing the primary calendar first makes the next kMe list a later one. kOther has nothing
    // stored, so its single apply covers the first-list case with the same entries.
    apply(list, kMe);
    for (const auto& c : cases) list.append(listed(c.id, std::nullopt, c.selected, c.hidden));
    apply(list, kMe);
    apply(list, kOther);

    for (const QString& account : {kMe, kOther})
        for (const auto& c : cases) {
            // Both traces name the failing combination, since the same expectations run for four
            // cases under two accounts.
            SCOPED_TRACE(c.id);
            SCOPED_TRACE(account.toStdString());
            const auto calendar = saved(c.id, account);
            ASSERT_TRUE(calendar);
            EXPECT_EQ(calendar->showEvents, c.showEvents);
            EXPECT_TRUE(calendar->isVisible);
        }
}

TEST_F(CalendarListStoreTest, ColourIsGooglesThenThePalettesThenTheDefaultBlue) {
    // The palette knows only ID 7. Thus "own" keeps its #aabbcc, "palette" resolves 7 to #112233,
    // the first colour of the pair, and "unknown" with ID 99 ends at #4285f4, just as "none" does
    // without any ID.
    ColorPaletteCache::save({{{"7", {"#112233", "#ffffff"}}}, {}, Date(800'000'000)}, *m_defaults);
    GoogleCalendar own = listed("own");
    GoogleCalendar fromPalette = listed("palette");
    fromPalette.backgroundColor.reset();
    fromPalette.colorId = "7";
    GoogleCalendar unknownId = listed("unknown");
    unknownId.backgroundColor.reset();
    unknownId.colorId = "99";
    GoogleCalendar none = listed("none");
    none.backgroundColor.reset();

    apply({own, fromPalette, unknownId, none}, kMe);

    EXPECT_EQ(saved("own", kMe)->colorHex, "#aabbcc");
    EXPECT_EQ(saved("palette", kMe)->colorHex, "#112233");
    EXPECT_EQ(saved("unknown", kMe)->colorHex, "#4285f4");
    EXPECT_EQ(saved("none", kMe)->colorHex, "#4285f4");
}

TEST_F(CalendarListStoreTest, ApplyTakesGooglesFieldsAndKeepsTheUsersLocalChoices) {
    apply({listed(kMe, true), listed(kWork, std::nullopt, true)}, kMe);
    {
        // Every local setting is moved away from what the first apply stored, for example sort
        // order 40 instead of 0 or 1, so a second apply that reset one of them would be noticed.
        auto rows = context().fetch<Calendar>({P::field("accountEmail") == kMe});
        for (const auto& calendar : rows) {
            calendar->setShowEvents(false);
            calendar->setIsVisible(false);
            calendar->setSortOrder(40);
            calendar->setShowInMenuBar(false);
            calendar->setNotificationsEnabled(false);
            calendar->setNotificationMinutesBefore(15);
        }
        // Saved before the next apply, so the choices are stored values rather than pending edits
        // of this context.
        context().save();
    }
    GoogleCalendar renamed = listed(kWork, std::nullopt, true);
    // The padding separates two results: the display name is trimmed to "My work", while
    // summaryOverride keeps the text exactly as Google sent it.
    renamed.summaryOverride = QString("  My work  ");
    renamed.dataOwner = QString("boss@example.com");
    renamed.backgroundColor = QString("#010203");
    renamed.accessRole = "owner";

    apply({listed(kMe, true), renamed}, kMe);

    const auto primary = saved(kMe, kMe);
    const auto work = saved(kWork, kMe);
    EXPECT_TRUE(primary->showEvents);  // a primary calendar shows its events again
    // kWork is still selected in the second list, yet stays off: selection decides the initial
    // value only, and afterwards the user's choice holds.
    EXPECT_FALSE(work->showEvents);
    EXPECT_EQ(work->name, "My work");
    EXPECT_EQ(work->summaryOverride, QString("  My work  "));
    EXPECT_EQ(work->dataOwner, QString("boss@example.com"));
    EXPECT_EQ(work->colorHex, "#010203");
    EXPECT_EQ(work->accessRole, "owner");
    for (const auto& calendar : {*primary, *work}) {
        EXPECT_FALSE(calendar.isVisible);
        EXPECT_EQ(calendar.sortOrder, 40);
        EXPECT_FALSE(calendar.showInMenuBar);
        EXPECT_FALSE(calendar.notificationsEnabled);
        EXPECT_EQ(calendar.notificationMinutesBefore, 15);
    }
}

TEST_F(CalendarListStoreTest, PendingRenameWinsOverGooglesNameOfAStoredCalendarOnly) {
    // Only kWork is stored before the renames arrive. In the next apply kWork goes from Google's
    // "Old name" to "New name", in both name and summaryOverride, whereas kTeam is new in that
    // list and keeps Google's summary despite its rename entry.
    apply({listed(kWork, std::nullopt, true)}, kMe);
    GoogleCalendar stale = listed(kWork);
    stale.summaryOverride = QString("Old name");

    apply({stale, listed(kTeam)}, kMe, {{kWork, "New name"}, {kTeam, "Not applied"}});

    EXPECT_EQ(saved(kWork, kMe)->name, "New name");
    EXPECT_EQ(saved(kWork, kMe)->summaryOverride, QString("New name"));
    EXPECT_EQ(saved(kTeam, kMe)->name, "Google " + kTeam);
    EXPECT_EQ(saved(kTeam, kMe)->summaryOverride, std::nullopt);
}

TEST_F(CalendarListStoreTest, UnchangedListWritesNoRow) {
    // Optional fields are filled in too, so assigning an equal override or data owner again would
    // also count as a write.
    GoogleCalendar overridden = listed(kTeam, std::nullopt, true);
    overridden.summaryOverride = QString("Team");
    overridden.dataOwner = QString("owner@example.com");
    const QList<GoogleCalendar> list{listed(kMe, true), listed(kWork, std::nullopt, true), overridden};
    apply(list, kMe);

    ModelContext watcher(m_container);
    qint64 writtenRows = 0;
    // Adds up inserted, updated and deleted rows, so replacing a row with an identical one would
    // not go unnoticed either.
    const auto token = watcher.observe<Calendar>([&](const EntityChange& change) {
        writtenRows +=
            static_cast<qint64>(change.inserted.size() + change.updated.size() + change.deleted.size());
    });
    // Delivers whatever the first apply left for the watcher, then the counter is cleared. Without
    // this the initial inserts could be counted against the repeated applies.
    watcher.processPendingChanges();
    writtenRows = 0;

    apply(list, kMe);
    apply(list, kMe, {{kTeam, "Team"}});  // a pending rename Google already shows

    watcher.processPendingChanges();
    EXPECT_EQ(writtenRows, 0);
    EXPECT_FALSE(context().hasChanges());
}

TEST_F(CalendarListStoreTest, NewCalendarsContinueAfterTheHighestSortOrderOfAnyAccount) {
    // kMe has no calendars yet, but numbering starts from the highest order in the whole store: 7
    // for kOther leads to 8 and 9, not 0 and 1.
    seedCalendar(context(), "theirs", kOther, 7);
    context().save();

    apply({listed("a"), listed("b")}, kMe);

    EXPECT_EQ(saved("a", kMe)->sortOrder, 8);
    EXPECT_EQ(saved("b", kMe)->sortOrder, 9);
}

TEST_F(CalendarListStoreTest, SameGoogleCalendarUnderTwoAccountsIsStoredOncePerAccount) {
    apply({listed(kTeam)}, kMe);
    // The second apply must neither take over nor remove the record of kMe; its list is complete
    // for kOther alone.
    apply({listed(kTeam)}, kOther);

    EXPECT_EQ(savedCount<Calendar>(P::field("googleID") == kTeam), 2);
    EXPECT_EQ(saved(kTeam, kMe)->accountEmail, kMe);
    EXPECT_EQ(saved(kTeam, kOther)->accountEmail, kOther);
}

TEST_F(CalendarListStoreTest, CalendarWithoutGoogleIdIsPurgedByAnyAccountsApply) {
    // The record belongs to kOther, whose calendars an apply for kMe otherwise leaves alone. The
    // total of 1 at the end is the newly listed primary calendar.
    auto nameless =
        std::make_shared<Calendar>("broken", "", "Broken", "#000000", true, false, "reader", 0, kOther);
    context().insert(nameless);
    context().save();

    apply({listed(kMe, true)}, kMe);

    EXPECT_EQ(savedCount<Calendar>(P::field("googleID") == QString()), 0);
    EXPECT_EQ(savedCount<Calendar>(), 1);
}

TEST_F(CalendarListStoreTest, DroppedCalendarTakesItsEventsLinksStateCheckpointPendingChangesAndCursor) {
    auto work = seedCalendar(context(), kWork, kMe, 0);
    seedCalendar(context(), kTeam, kMe, 1);
    seedEvent(context(), kWork, kWork + "__merged");  // as the merges store it: no relation
    seedEvent(context(), kWork, kWork + "__attached", work);
    seedEvent(context(), kTeam, kTeam + "__kept");
    seedFocusLink(context(), kWork + "__merged", kMe, kWork);
    seedFocusLink(context(), kTeam + "__kept", kMe, kTeam);
    seedSyncState(context(), kWork);
    seedSyncState(context(), kTeam);
    seedCheckpoint(context(), kWork, kMe);
    seedCheckpoint(context(), kTeam, kMe);
    seedPendingChange(context(), "p-work", kWork, kMe, kWork + "__merged");
    seedPendingChange(context(), "p-team", kTeam, kMe, kTeam + "__kept");
    context().save();
    // The token and the range are kept in the defaults, so saving or deleting store rows does not
    // touch them; the drop has to clear them as a separate step.
    SyncTokenStore::setToken(QString("legacy"), kWork, kMe, *m_defaults);
    SyncRangeStore::expandRange(Date(1), Date(2), kWork, kMe, *m_defaults);

    // Absence from the list is what drops kWork. No other account holds it, so its events go as
    // well, in contrast to the shared calendar tests.
    apply({listed(kTeam)}, kMe);

    EXPECT_FALSE(saved(kWork, kMe));
    EXPECT_TRUE(saved(kTeam, kMe));
    // Covers both events of kWork. The merged one has no relation to the calendar record, so
    // removal through the relation alone would leave it behind.
    EXPECT_EQ(savedCount<Event>(P::field("calendarID") == kWork), 0);
    EXPECT_EQ(savedCount<Event>(P::field("calendarID") == kTeam), 1);
    EXPECT_EQ(savedCount<FocusLink>(P::field("calendarID") == kWork), 0);
    EXPECT_EQ(savedCount<FocusLink>(), 1);
    EXPECT_EQ(savedCount<CalendarSyncState>(P::field("calendarID") == kWork), 0);
    EXPECT_EQ(savedCount<CalendarSyncState>(), 1);
    EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(P::field("calendarID") == kWork), 0);
    EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(), 1);
    EXPECT_EQ(savedCount<PendingSyncMutation>(P::field("id") == "p-work"), 0);
    EXPECT_EQ(savedCount<PendingSyncMutation>(), 1);
    EXPECT_EQ(SyncTokenStore::token(kWork, kMe, *m_defaults), std::nullopt);
    EXPECT_EQ(SyncRangeStore::range(kWork, kMe, *m_defaults), std::nullopt);
}

TEST_F(CalendarListStoreTest, EmptyListRemovesEveryCalendarOfTheAccountButThosePendingCreation) {
    apply({listed(kMe, true), listed(kWork), listed(kTeam)}, kMe);
    apply({listed(kTeam)}, kOther);

    // An empty list counts as a complete answer, not as missing data. kWork survives only through
    // the creations set, as a calendar Google may not list yet.
    apply({}, kMe, {}, {kWork});

    EXPECT_FALSE(saved(kMe, kMe));
    EXPECT_TRUE(saved(kWork, kMe));
    EXPECT_FALSE(saved(kTeam, kMe));
    EXPECT_TRUE(saved(kTeam, kOther));
}

TEST_F(CalendarListStoreTest, DroppedSharedCalendarLeavesItsEventsAndTheOtherAccountsRecords) {
    seedSharedTeamCalendar();

    // kWork is listed so that kTeam is the only calendar kMe loses.
    apply({listed(kWork)}, kMe);

    expectSharedTeamCalendarStaysWithOtherAccount();
}

TEST_F(CalendarListStoreTest, CalendarDroppedAndListedAgainHasNoCursorSoItIsFetchedInFull) {
    apply({listed(kMe, true), listed(kWork, std::nullopt, true)}, kMe);
    SyncTokenStore::setToken(QString("legacy"), kWork, kMe, *m_defaults);
    SyncRangeStore::expandRange(Date(1), Date(2), kWork, kMe, *m_defaults);
    const auto before = CalendarSyncCheckpointStore::snapshot(context(), kWork, kMe, *m_defaults);
    // Proves there is a cursor to lose. No checkpoint was seeded, so the snapshot takes the token
    // from the defaults; without this check the empty values at the end could pass for the wrong
    // reason.
    ASSERT_EQ(before.committedSyncToken, QString("legacy"));

    // Two applies are needed: the first drops kWork and its cursor, the second stores it as a new
    // calendar. A token that outlived the first would make the next fetch incremental, although
    // the events are gone.
    apply({listed(kMe, true)}, kMe);
    apply({listed(kMe, true), listed(kWork, std::nullopt, true)}, kMe);

    const auto after = CalendarSyncCheckpointStore::snapshot(context(), kWork, kMe, *m_defaults);
    EXPECT_EQ(after.committedSyncToken, std::nullopt);
    EXPECT_EQ(after.rangeStart, std::nullopt);
    EXPECT_EQ(after.rangeEnd, std::nullopt);
    EXPECT_EQ(after.fullHistoryLoadedAt, std::nullopt);
}

TEST_F(CalendarListStoreTest, InsertStoresACreatedCalendarOrOnlyShowsAStoredOne) {
    apply({listed(kMe, true), listed(kWork)}, kMe);
    {
        auto work = context().fetch<Calendar>({P::field("googleID") == kWork}).front();
        // With kWork listed but not selected, its events are already off; hiding it as well means
        // the insert below has two flags to turn on.
        work->setIsVisible(false);
        context().save();
    }

    Store::insertCalendar(context(), "new", "Created", "#0000ff", kMe);
    // For a stored calendar the name and colour arguments are ignored and only the two display
    // flags change. The new calendar above takes order 2, after 0 and 1 from the list.
    Store::insertCalendar(context(), kWork, "Ignored", "#ff0000", kMe);

    const auto created = saved("new", kMe);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->name, "Created");
    EXPECT_EQ(created->colorHex, "#0000ff");
    EXPECT_EQ(created->accessRole, "owner");
    EXPECT_TRUE(created->isVisible && created->showEvents);
    EXPECT_FALSE(created->isPrimary);
    EXPECT_EQ(created->sortOrder, 2);
    const auto work = saved(kWork, kMe);
    EXPECT_TRUE(work->isVisible && work->showEvents);
    EXPECT_EQ(work->name, "Google " + kWork);
    EXPECT_EQ(work->colorHex, "#aabbcc");
    EXPECT_FALSE(context().hasChanges());
}

TEST_F(CalendarListStoreTest, DeleteRemovesTheCalendarAndEverythingStoredAboutIt) {
    // The same kinds of rows as in the dropped-calendar test, removed here by an explicit delete.
    // The kTeam event and checkpoint are the controls, which is why those two totals end at 1 and
    // the others at 0.
    auto work = seedCalendar(context(), kWork, kMe, 0);
    seedCalendar(context(), kTeam, kMe, 1);
    seedEvent(context(), kWork, kWork + "__merged");
    seedEvent(context(), kWork, kWork + "__attached", work);
    seedEvent(context(), kTeam, kTeam + "__kept");
    seedFocusLink(context(), kWork + "__merged", kMe, kWork);
    seedSyncState(context(), kWork);
    seedCheckpoint(context(), kWork, kMe);
    seedCheckpoint(context(), kTeam, kMe);
    seedPendingChange(context(), "p-work", kWork, kMe, kWork + "__merged");
    context().save();
    SyncTokenStore::setToken(QString("legacy"), kWork, kMe, *m_defaults);

    Store::deleteCalendar(context(), kWork, kMe, *m_defaults);

    EXPECT_FALSE(saved(kWork, kMe));
    EXPECT_TRUE(saved(kTeam, kMe));
    EXPECT_EQ(savedCount<Event>(), 1);
    EXPECT_EQ(savedCount<FocusLink>(), 0);
    EXPECT_EQ(savedCount<CalendarSyncState>(), 0);
    EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(), 1);
    EXPECT_EQ(savedCount<PendingSyncMutation>(), 0);
    EXPECT_EQ(SyncTokenStore::token(kWork, kMe, *m_defaults), std::nullopt);
    EXPECT_FALSE(context().hasChanges());
}

TEST_F(CalendarListStoreTest, DeletingASharedCalendarKeepsTheOtherAccountsEventsAndToken) {
    seedSharedTeamCalendar();

    Store::deleteCalendar(context(), kTeam, kMe, *m_defaults);

    expectSharedTeamCalendarStaysWithOtherAccount();
    // A delete concerns the named calendar alone, so kWork stays without being listed.
    EXPECT_TRUE(saved(kWork, kMe));
}

TEST_F(CalendarListStoreTest, SetShowEventsChangesOnlyThatAccountsCalendar) {
    seedCalendar(context(), kTeam, kMe);
    seedCalendar(context(), kTeam, kOther);
    context().save();

    Store::setShowEvents(context(), kTeam, kMe, false);
    EXPECT_FALSE(saved(kTeam, kMe)->showEvents);
    EXPECT_TRUE(saved(kTeam, kOther)->showEvents);

    // Setting the value already stored and naming an unknown calendar must both do nothing: no row
    // is created, and no change is left in the context.
    Store::setShowEvents(context(), kTeam, kMe, false);
    Store::setShowEvents(context(), "missing", kMe, true);
    EXPECT_FALSE(saved(kTeam, kMe)->showEvents);
    EXPECT_EQ(savedCount<Calendar>(), 2);
    EXPECT_FALSE(context().hasChanges());
}

TEST_F(CalendarListStoreTest, CalendarIdsToFetchAreTheAccountsVisibleCalendarsThatShowEvents) {
    struct Case {
        QString googleID, account;
        bool visible, showEvents;
    };
    // Each rejected case fails exactly one condition: "hidden" is not visible, "muted" does not
    // show events, and "theirs" belongs to another account. Two cases pass, so the order of the
    // result is compared too.
    const Case cases[] = {
        {"shown", kMe, true, true},     {"hidden", kMe, false, true},    {"muted", kMe, true, false},
        {"theirs", kOther, true, true}, {"also-shown", kMe, true, true},
    };
    for (const auto& c : cases) {
        auto calendar = seedCalendar(context(), c.googleID, c.account);
        calendar->setIsVisible(c.visible);
        calendar->setShowEvents(c.showEvents);
    }
    context().save();

    EXPECT_EQ(Store::calendarIDs(context(), kMe), (QStringList{"shown", "also-shown"}));
    EXPECT_EQ(Store::calendarIDs(context(), "nobody@example.com"), QStringList());
}

TEST_F(CalendarListStoreTest, IdsWithQuotesAndWildcardsMatchOnlyThemselves) {
    // Contains quotes and the SQL wildcards % and _, and serves as both Google ID and account. It
    // must be found as literal text, and must not match anything else.
    const QString tricky = "x' OR '1'='1%_";
    seedCalendar(context(), kWork, kMe);
    seedCalendar(context(), tricky, tricky);
    seedEvent(context(), kWork, "w1");
    context().save();

    // Read as a pattern, "%" would match every ID or account, and the empty list would then remove
    // calendars of all accounts. Taken literally it matches nothing, so both calendars and the
    // event remain.
    Store::deleteCalendar(context(), "%", kMe, *m_defaults);
    Store::setShowEvents(context(), "%", "%", false);
    apply({}, "%");

    EXPECT_EQ(savedCount<Calendar>(), 2);
    EXPECT_EQ(savedCount<Event>(), 1);
    EXPECT_EQ(Store::calendarIDs(context(), tricky), QStringList{tricky});
    EXPECT_EQ(Store::calendarIDs(context(), "%"), QStringList());
}

TEST_F(CalendarListStoreTest, FailedSaveRollsBackAndLeavesNothingForTheNextSave) {
    apply({listed(kMe, true), listed(kWork)}, kMe);
    auto nameless =
        std::make_shared<Calendar>("broken", "", "Broken", "#000000", true, false, "reader", 0, kOther);
    context().insert(nameless);
    seedEvent(context(), kWork, "w1");
    context().save();
    // Deletes stay allowed, so the purge of the "broken" record can be saved before the insert of
    // kTeam is refused.
    refuseWrites(storePath(), "Calendar", {"INSERT", "UPDATE"});

    // The purge is saved before the failing save, and stays.
    EXPECT_THROW(apply({listed(kMe, true), listed(kTeam)}, kMe), PersistenceError);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(savedCount<Calendar>(P::field("id") == "broken"), 0);
    EXPECT_THROW(Store::insertCalendar(context(), "new", "New", "#000000", kMe), PersistenceError);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_THROW(Store::setShowEvents(context(), kMe, kMe, false), PersistenceError);
    EXPECT_FALSE(context().hasChanges());
    // kWork has the event w1, so deleting the calendar must also delete from this table. The
    // refusal there has to bring the calendar back along with its event.
    refuseWrites(storePath(), "Event", {"DELETE"});
    EXPECT_THROW(Store::deleteCalendar(context(), kWork, kMe, *m_defaults), PersistenceError);
    EXPECT_FALSE(context().hasChanges());

    // With writes possible again, saving one unrelated event would also write anything the failed
    // calls had left in the context. The total of 2 events is w1 plus this t1.
    allowWrites(storePath());
    seedEvent(context(), kTeam, "t1");
    context().save();

    // The failed list lacked kWork and added kTeam; neither half may show. The next two lines do
    // the same for the refused insert and the refused switch.
    EXPECT_TRUE(saved(kWork, kMe));
    EXPECT_FALSE(saved(kTeam, kMe));
    EXPECT_FALSE(saved("new", kMe));
    EXPECT_TRUE(saved(kMe, kMe)->showEvents);
    EXPECT_EQ(savedCount<Event>(), 2);
    // The records held by the context read the stored values again.
    EXPECT_TRUE(context().fetch<Calendar>({P::field("googleID") == kMe}).front()->showEvents());
}

TEST_F(CalendarListStoreTest, FailedRemovalOfASharedCalendarCommitsNoneOfItsHandOver) {
    seedSharedTeamCalendar();
    // Refuses only the removal of the calendar record, while moving the event and deleting the
    // checkpoint and pending change remain possible. A hand-over saved ahead of that removal would
    // therefore be visible afterwards.
    refuseWrites(storePath(), "Calendar", {"DELETE"});

    EXPECT_THROW(apply({listed(kWork)}, kMe), PersistenceError);
    EXPECT_THROW(Store::deleteCalendar(context(), kTeam, kMe, *m_defaults), PersistenceError);
    EXPECT_FALSE(context().hasChanges());

    allowWrites(storePath());
    // An unrelated save, meant to flush out leftovers of either failed call before the stored
    // state is examined.
    seedEvent(context(), kWork, "w1");
    context().save();
    // Still the kMe record, and both checkpoints and both pending changes exist: the hand-over and
    // the removal succeed or fail as one.
    EXPECT_EQ(savedEventOwners(kTeam)[kTeam + "__attached"], Calendar::compoundID(kTeam, kMe));
    EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(), 2);
    EXPECT_EQ(savedCount<PendingSyncMutation>(), 2);
}

}  // namespace
}  // namespace orvu
