/*
 * Runs whole sync passes over in-memory defaults, an in-memory keychain and a clock moved by hand.
 * A pass compares the local preferences with the mirror, reads the shared keychain item, merges
 * the two, applies what the other side changed, and then writes the mirror and the item. The
 * mirror holds the times of the last known values, so a pass can tell a fresh local change from an
 * old value. A change in the defaults queues a pass by itself, so tests must wait until the object
 * is idle before they look at results.
 */
#include "OrvuCore/Preferences/SyncedSettings.h"
#include "OrvuCore/Preferences/SyncedSettingsStore.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "Support/Coro.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

using Operation = InMemoryKeychain::Operation;

// Gives each test fresh stores and records status changes and change callbacks in one list, so
// that their order can be checked.
class SyncedSettingsTest : public ::testing::Test {
protected:
    // Far later than the small times used for remote entries, so a value stamped "now" beats them
    // and a wrong stamp shows up in the result.
    static constexpr double kNow = 1'800'000'000;

    // Connected before any test calls start, so the first status change is caught too.
    SyncedSettingsTest() {
        QObject::connect(m_settings.get(), &SyncedSettings::statusChanged,
                         [this](SyncedSettings::Status) { m_events.push_back("status"); });
    }

    QString service() const { return QString::fromLatin1(SyncedSettings::keychainService); }

    // Waits for the first pass to end, so the lines after it see a finished sync.
    void start() {
        m_settings->start(QStringLiteral("accountDisplayNames"), [this] { m_events.push_back("change"); });
        settle();
    }
    void settle() { test::run(m_settings->waitUntilIdle()); }

    // Plays the other machine by writing through a separate store. The call log is cleared
    // afterwards, so that operations() lists only what the tested object does.
    void putRemote(const SyncedEntryMap& map) {
        ASSERT_TRUE(test::run(SyncedSettingsStore(m_keychain, service()).write(map)));
        m_keychain->clearCalls();
    }
    // Looks into the keychain with peek, which adds nothing to the call log, so it can be used
    // before the operations are checked.
    SyncedEntryMap remote() const {
        return SyncedSettingsStore::decode(m_keychain->peek(service(), QStringLiteral("settings")));
    }
    SyncedEntryMap mirror() const {
        return SyncedSettingsStore::decodeMirror(
            m_defaults->data(QString::fromLatin1(SyncedSettings::mirrorKey)));
    }
    std::vector<Operation> operations() const {
        std::vector<Operation> result;
        for (const auto& call : m_keychain->calls())
            result.push_back(call.operation);
        return result;
    }

    // The order matters: members are built from top to bottom, and m_settings takes the three
    // objects declared before it.
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    std::shared_ptr<InMemoryKeychain> m_keychain = std::make_shared<InMemoryKeychain>();
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(Date::fromUnixSeconds(kNow));
    std::unique_ptr<SyncedSettings> m_settings = std::make_unique<SyncedSettings>(m_defaults, m_keychain, m_clock);
    std::vector<std::string> m_events;
};

TEST_F(SyncedSettingsTest, FirstMachineAddsTheItemWithItsEntriesStampedZero) {
    m_defaults->set(QStringLiteral("showWeekNumbers"), false);
    EXPECT_TRUE(m_settings->isEnabled());
    start();
    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::synced);
    EXPECT_EQ(m_settings->lastSyncDate(), Date::fromUnixSeconds(kNow));
    // With no mirror yet, the age of a value is unknown, so it gets time 0 and loses to any entry
    // that another machine has really timed.
    EXPECT_EQ(remote(), (SyncedEntryMap{{"pref.showWeekNumbers", {"false", 0}}}));
    EXPECT_EQ(mirror(), remote());
    // Writing tries an update first and adds the item only because none exists yet.
    EXPECT_EQ(operations(), (std::vector<Operation>{Operation::Read, Operation::Update, Operation::Add}));
}

TEST_F(SyncedSettingsTest, AJoiningMachineTakesLaterEntriesAndPassesOwnWritesCauseNoFurtherKeychainCall) {
    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("12h"));
    m_defaults->set(QStringLiteral("defaultCalendarID"), QStringLiteral("zeta"));
    // The local entries start at time 0. The remote time format at 50 therefore wins, while the
    // calendar is a tie at 0 that "zeta" wins as the greater text. The display name goes into the
    // map under the key given to start, and the unknown setting is passed on untouched.
    putRemote({{"pref.timeFormat", {"24h", 50}},
               {"pref.defaultCalendarID", {"alpha", 0}},
               {"accountDisplayName.jane@x.com", {"Work", 40}},
               {"future.setting", {"kept", 7}}});
    start();

    EXPECT_EQ(m_defaults->string(QStringLiteral("timeFormat")), QStringLiteral("24h"));
    EXPECT_EQ(m_defaults->string(QStringLiteral("defaultCalendarID")), QStringLiteral("zeta"));
    EXPECT_EQ(m_defaults->data(QStringLiteral("accountDisplayNames")), QByteArray(R"({"jane@x.com":"Work"})"));
    EXPECT_EQ(remote(), (SyncedEntryMap{{"pref.timeFormat", {"24h", 50}},
                                        {"pref.defaultCalendarID", {"zeta", 0}},
                                        {"accountDisplayName.jane@x.com", {"Work", 40}},
                                        {"future.setting", {"kept", 7}}}));
    // The callback ran once, before the status of its pass was published.
    EXPECT_EQ(m_events, (std::vector<std::string>{"change", "status"}));
    // The pass wrote preferences and the mirror; the passes those writes
    // queued stopped before the keychain.
    EXPECT_EQ(operations(), (std::vector<Operation>{Operation::Read, Operation::Update}));

    m_keychain->clearCalls();
    // Even a key outside the synced ones may start a pass, but with nothing changed it must end
    // without touching the keychain.
    m_defaults->set(QStringLiteral("somethingUnsynced"), true);
    settle();
    EXPECT_TRUE(operations().empty());
    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::synced);
}

TEST_F(SyncedSettingsTest, ChangesWhileRunningAreStampedNowAndRemovalsTravelAsTombstones) {
    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("12h"));
    // Both sides hold "12h", so the merged entry takes time 100, and the later change is compared
    // with that mirrored value.
    putRemote({{"pref.timeFormat", {"12h", 100}}});
    start();

    m_clock->advance(std::chrono::seconds(30));
    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    settle();
    EXPECT_EQ(remote().at("pref.timeFormat"), (SyncedSettingEntry{"24h", kNow + 30}));

    m_clock->advance(std::chrono::seconds(30));
    // Removing the preference must send an empty entry with the current time; simply leaving the
    // key out would let the other machine's "24h" come back.
    m_defaults->remove(QStringLiteral("timeFormat"));
    settle();
    EXPECT_EQ(remote().at("pref.timeFormat"), (SyncedSettingEntry{"", kNow + 60}));

    // The tombstone keeps its time on later passes.
    m_clock->advance(std::chrono::seconds(30));
    // The clock now stands at 90 seconds, but a removal that was already recorded must not be
    // stamped again, or it would beat newer changes made elsewhere.
    m_settings->syncNow();
    settle();
    EXPECT_EQ(mirror().at("pref.timeFormat"), (SyncedSettingEntry{"", kNow + 60}));
}

TEST_F(SyncedSettingsTest, AReadErrorReportsUnavailableAndStillUpdatesTheMirror) {
    m_defaults->set(QStringLiteral("showWeekNumbers"), true);
    putRemote({{"pref.timeFormat", {"24h", 50}}});
    // The pass cannot know what the item holds, so it neither applies nor writes it. The mirror
    // still takes the local entries, and no sync date is set.
    m_keychain->failNext(Operation::Read, KeychainError::Kind::Unavailable);
    start();
    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::unavailable);
    EXPECT_EQ(m_settings->lastSyncDate(), std::nullopt);
    EXPECT_EQ(mirror(), (SyncedEntryMap{{"pref.showWeekNumbers", {"true", 0}}}));
    EXPECT_FALSE(m_defaults->object(QStringLiteral("timeFormat")).isValid());
    EXPECT_TRUE(m_events == std::vector<std::string>{"status"});
    EXPECT_EQ(remote(), (SyncedEntryMap{{"pref.timeFormat", {"24h", 50}}}));
}

TEST_F(SyncedSettingsTest, AWriteErrorReportsFailed) {
    m_defaults->set(QStringLiteral("showWeekNumbers"), true);
    putRemote({{"pref.timeFormat", {"24h", 50}}});
    // The failure comes after the read and the merge, so the remote time format is already applied
    // and the mirror holds both entries, while the item keeps its old content.
    m_keychain->failNext(Operation::Update, KeychainError::Kind::AccessDenied);
    start();
    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::failed);
    EXPECT_EQ(m_defaults->string(QStringLiteral("timeFormat")), QStringLiteral("24h"));
    EXPECT_EQ(mirror().size(), 2u);
    EXPECT_EQ(remote(), (SyncedEntryMap{{"pref.timeFormat", {"24h", 50}}}));
}

TEST_F(SyncedSettingsTest, PayloadsUpTo16384BytesAreWrittenAndLongerOnesFailWithTheMirrorKept) {
    // The size of a payload with an empty calendar id; filling the id with one-byte characters
    // then reaches the limit exactly or passes it by one.
    const qsizetype frame = SyncedSettingsStore::encode({{"pref.defaultCalendarID", {"", 0}}})->size();
    struct Case {
        qsizetype bytes;
        SyncedSettings::Status status;
        bool written;
    };
    for (const Case c : {Case{16384, SyncedSettings::Status::synced, true}, Case{16385, SyncedSettings::Status::failed, false}}) {
        SCOPED_TRACE(c.bytes);
        // Each case has its own defaults and keychain, so the item written by the first cannot be
        // found by the second.
        auto defaults = UserDefaults::inMemory();
        auto keychain = std::make_shared<InMemoryKeychain>();
        SyncedSettings settings(defaults, keychain, m_clock);
        // The mirror starts with an entry that neither the preferences nor the keychain has. It
        // must be gone afterwards, which shows that the mirror was replaced even in the case that
        // fails.
        defaults->set(QString::fromLatin1(SyncedSettings::mirrorKey), QByteArray(R"({"future.x":{"updatedAt":0,"value":"y"}})"));
        const QString calendarID(c.bytes - frame, QLatin1Char('c'));
        defaults->set(QStringLiteral("defaultCalendarID"), calendarID);
        settings.start(QStringLiteral("accountDisplayNames"), {});
        test::run(settings.waitUntilIdle());
        EXPECT_EQ(settings.status(), c.status);
        const auto mirrored =
            SyncedSettingsStore::decodeMirror(defaults->data(QString::fromLatin1(SyncedSettings::mirrorKey)));
        EXPECT_EQ(mirrored, (SyncedEntryMap{{"pref.defaultCalendarID", {calendarID, 0}}}));
        const auto stored = keychain->peek(service(), QStringLiteral("settings"));
        EXPECT_EQ(stored.has_value(), c.written);
        if (stored) {
            // Reached only in the first case, since a payload that is too long leaves no item at
            // all.
            EXPECT_EQ(stored->size(), 16384);
        }
    }
}

// A map too large for the keychain once dropped the mirror; the next pass then
// stamped every stale local value "now" and overwrote the other machine's
// newer change.
TEST_F(SyncedSettingsTest, AMapTooLargeForTheKeychainKeepsMirrorTimesSoNewerRemoteChangesWin) {
    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    // 20000 characters alone exceed the limit of 16384 bytes, so the first pass fails while the
    // time format is mirrored with time 0.
    m_defaults->set(QStringLiteral("defaultCalendarID"), QString(20000, QLatin1Char('c')));
    start();
    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::failed);
    SyncedEntryMap mirrored = mirror();
    EXPECT_EQ(mirrored["pref.timeFormat"], (SyncedSettingEntry{"24h", 0}));

    // Another machine changes the time format; then this one shortens its
    // calendar so that its map fits again.
    putRemote({{"pref.timeFormat", {"12h", 1500}}});
    // This change queues the pass by itself. The unchanged time format keeps time 0 and loses to
    // 1500; stamped with kNow it would have won. Only the calendar is a new change and gets kNow.
    m_defaults->set(QStringLiteral("defaultCalendarID"), QStringLiteral("work"));
    settle();

    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::synced);
    EXPECT_EQ(m_defaults->string(QStringLiteral("timeFormat")), QStringLiteral("12h"));
    EXPECT_EQ(remote(), (SyncedEntryMap{{"pref.timeFormat", {"12h", 1500}},
                                        {"pref.defaultCalendarID", {"work", kNow}}}));
}

TEST_F(SyncedSettingsTest, TheSwitchOffKeepsItemAndMirrorAndStaysAwayFromTheKeychain) {
    m_defaults->set(QStringLiteral("showWeekNumbers"), true);
    start();
    const SyncedEntryMap before = remote();

    // Switching off sets the status to idle at once and leaves the item as it is.
    m_settings->setEnabled(false);
    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::idle);
    EXPECT_FALSE(m_settings->isEnabled());
    settle();
    m_keychain->clearCalls();
    m_defaults->set(QStringLiteral("showWeekNumbers"), false);
    settle();
    EXPECT_TRUE(operations().empty());
    EXPECT_EQ(remote(), before);
    // Passes still run while sync is off and keep the mirror up to date, although the keychain
    // sees no call.
    EXPECT_EQ(mirror().at("pref.showWeekNumbers").value, QStringLiteral("false"));
    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::idle);

    // Switching on starts a pass without a call to syncNow and sends the value changed in the
    // meantime.
    m_settings->setEnabled(true);
    settle();
    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::synced);
    EXPECT_EQ(remote().at("pref.showWeekNumbers").value, QStringLiteral("false"));
}

TEST_F(SyncedSettingsTest, NothingRunsBeforeStartAndOnlyTheFirstStartCounts) {
    // Before start a request is dropped: no keychain call and no change of status.
    m_settings->syncNow();
    settle();
    EXPECT_TRUE(operations().empty());
    EXPECT_EQ(m_settings->status(), SyncedSettings::Status::idle);

    start();
    int secondCallbacks = 0;
    // A second start is ignored as a whole, so its callback never runs and the first one stays in
    // use.
    m_settings->start(QStringLiteral("otherKey"), [&secondCallbacks] { ++secondCallbacks; });
    putRemote({{"pref.showWeekNumbers", {"true", 10}}});
    m_keychain->clearCalls();
    m_settings->syncNow();
    settle();
    EXPECT_EQ(secondCallbacks, 0);
    // The pass in start found an empty keychain and had nothing to apply, so the single change
    // comes from the remote entry read afterwards.
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "change"), 1);
    EXPECT_EQ(m_defaults->boolean(QStringLiteral("showWeekNumbers")), true);
}

}  // namespace
}  // namespace orvu
