// The Focus pane over the real timer, session log, store file, keyring,
// folder set-up and hooks runner: what each control shows, the one key it
// writes, and the services it calls.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <algorithm>
#include <set>

#include "App/Settings/Focus/FocusPaneWorld.h"
#include "AppServices/SystemFocus/HookFolder.h"
#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSyncEngine.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "Support/Coro.h"
#include "Support/OtherPlatformWords.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"
#include "orvu_Calendar/Automation/Raycast/RaycastFocusBridge.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"
#include "orvu_Calendar/Focus/FocusSyncRunner.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Folder/FocusSetupCode.h"
#include "orvu_Calendar/Focus/Folder/FolderBackend.h"
#include "orvu_Calendar/Settings/Focus/FocusSyncSetupDialog.h"
#include "orvu_Calendar/Settings/Focus/ShortcutsHelpPopover.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsSection.h"

namespace orvu {
namespace {

const QString kGoal = QString::fromLatin1(FocusSettingsTab::kGoalKey);
const QString kFolderKey = QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey);

// Clicks the button whose text, without its mnemonic ampersand, equals the given text exactly. The
// assertions leave only this helper, so a caller goes on after a failure here.
void clickButton(QMessageBox* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons())
        if (QString(button->text()).remove(u'&') == text) {
            // The click may close the box, so the loop is left right after it and neither the box
            // nor its buttons are touched again.
            button->click();
            QApplication::processEvents();
            return;
        }
    FAIL() << "no button " << text.toStdString();
}

// Makes the store fail from below: a second connection adds a trigger to the same file, and since
// triggers belong to the schema, the application's own connection runs into it too. RAISE(ABORT)
// fails the statement and undoes its changes. The operation is pasted into the SQL, so it must be
// a plain verb such as UPDATE.
void makeStoreRefuse(const QString& path, const char* operation) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const std::string sql = std::string("CREATE TRIGGER refuse BEFORE ") + operation +
                            " ON \"FocusSession\" BEGIN SELECT RAISE(ABORT, 'refused'); END;";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    // Closed before the result is asserted, because a failed assertion returns at once and would
    // leave the connection open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

// Counts through a new context, so the answer comes from the store and not from objects the
// world's context already holds. Rows marked as tombstones are skipped, since a session that was
// cleared may still have its row.
qint64 liveSessions(ModelContainer& container) {
    qint64 live = 0;
    for (const auto& row : container.makeContext()->fetch<FocusSession>())
        if (!row->record().isTombstone) ++live;
    return live;
}

// GoogleTest builds a new fixture for each test, so no store, defaults or keychain content carries
// over from one test to the next.
class FocusSettingsTabTest : public ::testing::Test {
protected:
    test::FocusPaneWorld world;
};

TEST_F(FocusSettingsTabTest, OpeningThePaneWritesNothing) {
    // An existing entry keeps the snapshot from being empty, so a pane that dropped or rewrote
    // foreign keys would show up in the comparison.
    world.defaults->set(QStringLiteral("unrelated"), true);
    const QVariantMap before = world.defaults->snapshot();
    FocusSettingsTab& pane = world.open();
    // Opening the advanced part is a user action that stores its own key. That key is removed
    // again before the snapshots are compared, and everything else must be equal.
    pane.advanced()->toggle()->click();
    world.defaults->remove(SettingsAdvanced::storageKey(QStringLiteral("focus")));
    EXPECT_EQ(world.defaults->snapshot(), before);
    EXPECT_EQ(world.exports, 0);
    // With no goal stored the pane shows the default of 120 minutes, worded as 2h, without writing
    // it back.
    EXPECT_EQ(pane.goalStepper()->value(), 120);
    EXPECT_EQ(pane.goalText()->text(), QStringLiteral("2h"));
    EXPECT_FALSE(pane.showsExactTimeSwitch()->isChecked());
    EXPECT_TRUE(pane.clearedText().isEmpty());
    EXPECT_EQ(pane.syncStatusText()->text(), QStringLiteral("Off"));
    EXPECT_TRUE(pane.syncStateText().isEmpty()) << "no sync state while the sync is off";

    // A stored goal outside the stepper's range, or of another type, shows
    // the nearest end or the default and stays as it is.
    struct Case {
        QVariant stored;
        int shown;
    };
    // The range is 15 to 720: 1000 shows as 720 and 5 as 15, while a text that is no number falls
    // back to 120.
    const Case cases[] = {{qint64(1000), 720}, {qint64(5), 15}, {QStringLiteral("ninety"), 120}};
    for (const Case& c : cases) {
        world.defaults->set(kGoal, c.stored);
        FocusSettingsTab& reopened = world.open();
        EXPECT_EQ(reopened.goalStepper()->value(), c.shown) << c.stored.toString().toStdString();
        // Compares the stored object itself and not its integer reading, so a value that was
        // merely clamped or converted in the defaults would be caught.
        EXPECT_EQ(world.defaults->object(kGoal), c.stored);
    }
    EXPECT_EQ(world.exports, 0);
}

// The buttons follow the modes by index: 0 is quick, 1 short, 2 standard and 3 extended. What
// decides whether the picker is enabled is whether the current phase has begun to run down, not
// just whether the timer is ticking.
TEST_F(FocusSettingsTabTest, TheRhythmIsOfferedOnlyWhileTheTimerIsAtRest) {
    PomodoroService& timer = *world.pomodoro;
    FocusSettingsTab& pane = world.open();
    const auto offered = [&] { return pane.rhythmPicker()->isEnabled(); };
    ASSERT_TRUE(offered());
    EXPECT_TRUE(pane.rhythmButton(2)->isChecked()) << "25/5, the standard mode";

    pane.rhythmButton(3)->click();
    EXPECT_EQ(timer.mode(), PomodoroMode::extended);
    // The extended mode has a 45-minute phase, and 45 times 60 gives 2700 seconds. The timer is at
    // rest, so the remaining time changes together with the mode.
    EXPECT_EQ(timer.timeRemaining(), 2700);
    EXPECT_TRUE(pane.rhythmButton(3)->isChecked());

    timer.start();
    EXPECT_FALSE(offered()) << "running";
    // Ten minutes of the 45 pass, so the pause falls inside the phase with time already used.
    // Without the advance this would be the boundary case tested further down.
    world.clock->advance(std::chrono::seconds(600));
    timer.pause();
    EXPECT_FALSE(offered()) << "paused part-way";
    timer.stop();
    EXPECT_TRUE(offered()) << "stopped: back at the start of a phase";

    // Paused at the very start of the phase: nothing has run yet.
    timer.start();
    // The manual clock has not moved since start(), so no time of the phase is used up and a
    // change of mode loses nothing.
    timer.pause();
    EXPECT_TRUE(offered()) << "paused at a phase boundary";
    pane.rhythmButton(0)->click();
    EXPECT_EQ(timer.mode(), PomodoroMode::quick);
    EXPECT_TRUE(pane.rhythmButton(0)->isChecked());

    // A mode changed elsewhere shows here.
    timer.setMode(PomodoroMode::shortMode);
    EXPECT_TRUE(pane.rhythmButton(1)->isChecked());
}

TEST_F(FocusSettingsTabTest, TheGoalStepsByAQuarterHourBetweenItsEndsWithOneExportPerChange) {
    FocusSettingsTab& pane = world.open();
    QSpinBox* stepper = pane.goalStepper();
    // From the default of 120 one step gives 135, shown as 2h 15m.
    stepper->stepUp();
    EXPECT_EQ(world.defaults->integer(kGoal), 135);
    EXPECT_EQ(pane.goalText()->text(), QStringLiteral("2h 15m"));
    EXPECT_EQ(world.exports, 1);

    struct Case {
        qint64 stored;
        int steps;  // up when positive
        qint64 expected;
        int exports;
    };
    // The last column counts changes, not steps. From 705, three steps up reach 720 on the first
    // and stay there, so there is one export; from 720 a step up changes nothing and exports
    // nothing. The lower end at 15 works the same way.
    const Case cases[] = {
        {705, 1, 720, 1}, {705, 3, 720, 1}, {720, 1, 720, 0},
        {30, -1, 15, 1},  {30, -4, 15, 1},  {15, -1, 15, 0},
    };
    for (const Case& c : cases) {
        world.defaults->set(kGoal, c.stored);
        // The key was written past the pane, and the open stepper must already show it, without a
        // wait, for the steps to begin at the right value.
        ASSERT_EQ(stepper->value(), c.stored) << "the pane follows the key";
        // Reset after the key is set, so that the count holds just what the steps themselves
        // cause.
        world.exports = 0;
        for (int i = 0; i < std::abs(c.steps); ++i) c.steps > 0 ? stepper->stepUp() : stepper->stepDown();
        EXPECT_EQ(world.defaults->integer(kGoal), c.expected) << c.stored << " " << c.steps;
        EXPECT_EQ(world.exports, c.exports) << c.stored << " " << c.steps;
    }

    // A typed goal lands on the nearest quarter hour, one write and one export.
    world.exports = 0;
    // Selecting the old text lets the typed digits replace it. 100 lies between 90 and 105 and is
    // nearer to 105. The digits 1, 10 and 100 pass through the field on the way, yet the single
    // export shows that nothing is written before Return.
    stepper->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(stepper, QStringLiteral("100"));
    QTest::keyClick(stepper, Qt::Key_Return);
    EXPECT_EQ(world.defaults->integer(kGoal), 105);
    EXPECT_EQ(world.exports, 1);
}

TEST_F(FocusSettingsTabTest, ClearingTheHistoryAsksFirstAndShowsHowManySessionsWent) {
    // The log needs a model context before it can save, so this comes before the first recorded
    // session.
    world.log->setModelContext(world.context.get());
    world.recordSession(test::FocusPaneWorld::kStart, 20);
    // Starts an hour after the first, which ended after 20 minutes, so the two do not overlap and
    // count as separate sessions.
    world.recordSession(test::FocusPaneWorld::kStart.addingSeconds(3600), 25);
    ASSERT_EQ(liveSessions(*world.container), 2);
    FocusSettingsTab& pane = world.open();
    pane.advanced()->toggle()->click();
    // The button sits in the advanced part, which is closed until its toggle is clicked.
    ASSERT_TRUE(pane.clearHistoryButton()->isVisibleTo(&pane));

    pane.clearHistoryButton()->click();
    QMessageBox* confirmation = pane.clearConfirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->text(), QStringLiteral("Clear your Focus history?"));
    EXPECT_EQ(confirmation->informativeText(), QStringLiteral("This cannot be undone."));
    clickButton(confirmation, QStringLiteral("Cancel"));
    // Cancelling must leave both the stored sessions and the message area as they were, since an
    // empty text means that no clear took place.
    EXPECT_EQ(liveSessions(*world.container), 2);
    EXPECT_TRUE(pane.clearedText().isEmpty());

    pane.clearHistoryButton()->click();
    // The confirmation is asked for anew, because the pointer from the first round belongs to a
    // box that has been answered.
    clickButton(pane.clearConfirmation(), QStringLiteral("Clear History"));
    EXPECT_EQ(liveSessions(*world.container), 0);
    EXPECT_EQ(pane.clearedText(), QStringLiteral("Cleared 2 sessions."));

    // An empty history clears 0.
    pane.clearHistory();
    // Called directly, clearHistory() asks nothing. The two sessions cleared before are not
    // counted a second time.
    EXPECT_EQ(pane.clearedText(), QStringLiteral("Cleared 0 sessions."));
}

TEST_F(FocusSettingsTabTest, AClearWithoutAStoreReportsNoneAndAFailedOneShowsItsError) {
    {
        // The inner scope keeps this reference from being used later: the next open() replaces the
        // pane it refers to. The log has no model context yet, which counts as an empty history
        // and not as an error.
        FocusSettingsTab& pane = world.open();
        pane.clearHistory();
        EXPECT_EQ(pane.clearedText(), QStringLiteral("Cleared 0 sessions.")) << "no store open yet";
    }

    world.log->setModelContext(world.context.get());
    world.recordSession(test::FocusPaneWorld::kStart, 20);
    // The session has to be live already for the clear to have something to do. Clearing updates
    // rows, so a trigger on UPDATE is what makes it fail.
    makeStoreRefuse(world.storePath(), "UPDATE");
    FocusSettingsTab& pane = world.open();
    pane.clearHistory();
    QMessageBox* alert = pane.clearFailedAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Couldn’t Clear Focus History"));
    EXPECT_FALSE(alert->informativeText().isEmpty());
    // The word is the message the trigger raises; the alert must explain the failure without
    // passing on the database's own text.
    EXPECT_FALSE(alert->informativeText().contains(QStringLiteral("refused")));
    EXPECT_TRUE(pane.clearedText().isEmpty()) << "no count for a clear that failed";
    // A failed clear must leave the history whole, so the one session is still live.
    EXPECT_EQ(liveSessions(*world.container), 1);
}

TEST_F(FocusSettingsTabTest, StartingASyncShowsItsSetupCodeOnceAndStoresTheFolder) {
    QTemporaryDir synced;
    FocusSettingsTab::Environment environment = world.environment();
    // Answers with the temporary folder in place of a folder picker, which would otherwise wait
    // for a user.
    environment.chooseFolder = [&synced](QWidget*) { return synced.path(); };
    FocusSettingsTab& pane = world.open(std::move(environment));
    pane.syncSetUpButton()->click();
    FocusSyncSetupDialog* dialog = pane.syncSetupDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->continueButton()->isEnabled()) << "no folder yet";
    dialog->chooseButton()->click();
    EXPECT_EQ(dialog->folderText()->text(), QStringLiteral("Folder: ") + QDir(synced.path()).dirName());
    // A folder without a sync in it preselects creating one; the joining test shows the opposite
    // choice.
    ASSERT_TRUE(dialog->createChoice()->isChecked());
    dialog->continueButton()->click();
    // Creating the sync goes on after the click returns, and the code is there to read once the
    // dialog is no longer busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isBusy(); }, test::scaledMs(15000)));

    const QString code = dialog->shownSetupCode();
    ASSERT_FALSE(code.isEmpty());
    // Read from the folder itself, not from the dialog. The account ID found there names the
    // keychain item that holds the key.
    const auto account = FocusFolderSetup::status(synced.path(), std::nullopt).account;
    ASSERT_TRUE(account.has_value());
    // The setup code is the folder's key in a form that can be typed, so decoding it must give
    // exactly the bytes in the keychain.
    EXPECT_EQ(
        FocusSetupCode::decode(code),
        world.keychain->peek(QString::fromLatin1(FocusFolderSetup::kKeychainService), account->accountID));
    EXPECT_EQ(world.defaults->string(kFolderKey), synced.path());
    // The code gives access to the synced sessions, so it belongs in the keychain and must not
    // turn up as the value of any defaults key.
    for (const QVariant& value : world.defaults->snapshot()) EXPECT_NE(value.toString(), code);
    QLabel* shown = dialog->findChild<QLabel*>(QStringLiteral("focusSyncSetupCode"));
    ASSERT_NE(shown, nullptr);
    // The label breaks the code into lines and groups for reading. Line breaks and dashes are
    // dropped before comparing, so the layout may change but no character may be lost.
    EXPECT_EQ(QString(shown->text()).remove(u'\n').remove(u'-'), QString(code).remove(u'-'));

    dialog->doneButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(pane.syncSetupDialog(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The status names the folder by its last path component only. It is polled because
            // the pane learns the folder's state after the dialog has closed.
            return pane.syncStatusText()->text() ==
                   QStringLiteral("On, through “%1”").arg(QDir(synced.path()).dirName());
        },
        test::scaledMs(15000)))
        << pane.syncStatusText()->text().toStdString();
    EXPECT_FALSE(pane.syncSetUpButton()->isVisibleTo(&pane)) << "set up once: the code is not offered again";
    EXPECT_TRUE(pane.syncLeaveButton()->isVisibleTo(&pane));
}

TEST_F(FocusSettingsTabTest, JoiningWithAWrongCodeStoresNothingAndTheRightCodeJoins) {
    QTemporaryDir synced;
    // Created with a keychain of its own, as if on another computer, so the world's keychain
    // starts empty and the setup code is the one way to the key.
    const auto created =
        test::run(FocusFolderSetup(std::make_shared<InMemoryKeychain>()).create(synced.path()));
    ASSERT_TRUE(created.has_value());
    FocusSettingsTab::Environment environment = world.environment();
    environment.chooseFolder = [&synced](QWidget*) { return synced.path(); };
    FocusSettingsTab& pane = world.open(std::move(environment));
    pane.syncSetUpButton()->click();
    FocusSyncSetupDialog* dialog = pane.syncSetupDialog();
    dialog->chooseButton()->click();
    EXPECT_TRUE(dialog->joinChoice()->isChecked()) << "a folder with a sync is joined";
    EXPECT_TRUE(dialog->startOverWarning()->isVisibleTo(dialog)) << "starting over would reset it";

    // Two ways to be wrong: the first code is well formed but encodes a key that is not this
    // folder's, the second does not decode at all. Both must end in the same error.
    const QString wrongCodes[] = {FocusSetupCode::encode(QByteArray(32, 'x')), QStringLiteral("not a code")};
    for (const QString& wrong : wrongCodes) {
        dialog->codeField()->setText(wrong);
        dialog->continueButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isBusy(); }, test::scaledMs(15000)));
        EXPECT_TRUE(dialog->errorText()->isVisibleTo(dialog));
        EXPECT_TRUE(dialog->errorText()->text().startsWith(QStringLiteral("This setup code doesn’t fit")));
        // Neither half of a set-up may be stored after a failed try: a folder without its key, or
        // a key without its folder, would leave the pane with a broken sync. The dialog stays open
        // for the next code.
        EXPECT_FALSE(world.defaults->contains(kFolderKey));
        EXPECT_EQ(world.keychain->itemCount(), 0u);
    }

    // Typed in lower case to show that case does not matter. After the two failures the same
    // dialog must still accept the right code.
    dialog->codeField()->setText(created->setupCode.toLower());
    dialog->continueButton()->click();
    // A join has no new code to show, so the dialog closes by itself, unlike after a create, where
    // the user presses Done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.syncSetupDialog() == nullptr; }, test::scaledMs(15000)));
    EXPECT_EQ(world.defaults->string(kFolderKey), synced.path());
    EXPECT_EQ(world.keychain->itemCount(), 1u);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return pane.syncStatusText()->text() ==
                   QStringLiteral("On, through “%1”").arg(QDir(synced.path()).dirName());
        },
        test::scaledMs(15000)))
        << pane.syncStatusText()->text().toStdString();

    // Leaving forgets the key and the folder, after asking.
    pane.syncLeaveButton()->click();
    clickButton(pane.leaveConfirmation(), QStringLiteral("Leave"));
    // Leaving finishes after the click has returned, so the status is polled. The key and the
    // folder are checked after it reads Off.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.syncStatusText()->text() == QStringLiteral("Off"); },
                                test::scaledMs(15000)))
        << pane.syncStatusText()->text().toStdString();
    EXPECT_FALSE(world.defaults->contains(kFolderKey));
    EXPECT_EQ(world.keychain->itemCount(), 0u);
}

TEST_F(FocusSettingsTabTest, TheSessionsHeaderShowsTheRunningSyncOnlyOnceItAnswered) {
    QTemporaryDir synced;
    // The folder is set up with the world's keychain, so the backend made below finds the key that
    // opens it.
    ASSERT_TRUE(test::run(FocusFolderSetup(world.keychain).create(synced.path())).has_value());
    world.defaults->set(kFolderKey, synced.path());
    struct Case {
        const char* name;
        bool withBackend;
        QString shown;
    };
    // The second case leaves makeBackend unset: the runner then has a folder but no way to reach
    // it, and the header must say so instead of staying empty.
    const Case cases[] = {
        {"over the set-up folder", true, QStringLiteral("Synced")},
        {"without a backend", false, QStringLiteral("Sync unavailable")},
    };
    for (const Case& c : cases) {
        FocusSyncRunner::Environment syncEnvironment;
        syncEnvironment.clock = world.clock;
        syncEnvironment.defaults = world.defaults;
        // A state file for each case, so the second runner does not start from what the first one
        // saved.
        syncEnvironment.statePath = world.folder.filePath(QStringLiteral("state-%1.json").arg(c.withBackend));
        if (c.withBackend)
            syncEnvironment.makeBackend = [this](const QString& folder, const QString& device) {
                return std::make_unique<FolderBackend>(
                    FolderBackend::Environment{world.clock, world.keychain, folder, device});
            };
        FocusSyncRunner runner(std::move(syncEnvironment));
        FocusSettingsTab::Environment environment = world.environment();
        environment.focusSync = &runner;
        FocusSettingsTab& pane = world.open(std::move(environment));
        // The pane is opened before the runner starts, so the header has to pick up the state from
        // the runner later instead of reading it once.
        EXPECT_TRUE(pane.syncStateText().isEmpty()) << c.name << ": not started yet";
        runner.start(world.context.get());
        ASSERT_TRUE(QTest::qWaitFor([&] { return pane.syncStateText() == c.shown; }, test::scaledMs(15000)))
            << c.name << ": " << pane.syncStateText().toStdString();
        // A sync that is off shows no state.
        world.defaults->remove(kFolderKey);
        // Checked without a wait: removing the folder key must clear the header at once, even
        // though the runner still exists.
        EXPECT_TRUE(pane.syncStateText().isEmpty()) << c.name;
        // Put back for the next case, whose runner needs a folder to report on.
        world.defaults->set(kFolderKey, synced.path());
        // The pane holds a pointer to the runner, which is a local of this round, so the pane has
        // to go first.
        world.pane.reset();
    }
}

// A set-up or a leave in the pane moves the running sync at once, and the
// sessions header follows the sync of the moment. What reached the folder
// is read back by another computer that joined with the code shown.
TEST_F(FocusSettingsTabTest, ASyncSetUpOrLeftInThePaneTakesEffectInTheRunningSync) {
    QTemporaryDir synced;
    FocusSyncRunner& runner = world.startSync();
    FocusSettingsTab::Environment environment = world.environment();
    environment.chooseFolder = [&synced](QWidget*) { return synced.path(); };
    // With the runner given to the pane, set-up and leave must act on this very object, which is
    // already running with no folder.
    environment.focusSync = &runner;
    FocusSettingsTab& pane = world.open(std::move(environment));
    EXPECT_TRUE(pane.syncStateText().isEmpty()) << "no folder: no state";
    for (const QLabel* label : pane.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("next time"))) << "nothing waits for a restart";

    pane.syncSetUpButton()->click();
    FocusSyncSetupDialog* dialog = pane.syncSetupDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->chooseButton()->click();
    // Create is already chosen for an empty folder, so the dialog can go on as soon as the folder
    // is picked.
    dialog->continueButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isBusy(); }, test::scaledMs(15000)));
    const QString code = dialog->shownSetupCode();
    ASSERT_FALSE(code.isEmpty());
    dialog->doneButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.syncStateText() == QStringLiteral("Synced"); },
                                test::scaledMs(15000)))
        << pane.syncStateText().toStdString();
    EXPECT_EQ(runner.folder(), synced.path());

    // A separate keychain that joins with the shown code plays the second computer, so what it
    // reads has passed through the folder and cannot come from the pane's own key.
    auto other = makeInMemoryKeychain();
    ASSERT_EQ(test::run(FocusFolderSetup(other).join(synced.path(), code)),
              FocusFolderSetup::JoinResult::joined);
    // Makes a new backend on each call and reads with an empty argument, so nothing from an
    // earlier call is carried over. Records of other types are left out, and the set ignores their
    // order.
    const auto seenByTheOther = [&] {
        FolderBackend reader({world.clock, other, synced.path(), QStringLiteral("OTHER-COMPUTER")});
        std::set<QString> names;
        for (const CloudRecord& record : test::run(reader.fetchChanges({})).modified)
            if (record.recordType() == FocusCloud::kSessionType) names.insert(record.recordName());
        return names;
    };
    // Drives the engine by hand. Each round moves the clock one second past the longest back-off,
    // so a send that was put off after a failure is due again, then lets pending events run before
    // sending. The sync is fetched anew each time, because setting up or leaving can replace it.
    const auto sendAll = [&] {
        for (int round = 0; round < 3; ++round) {
            world.clock->advance(FocusSyncEngine::kMaxBackOff + std::chrono::seconds(1));
            QApplication::processEvents();
            test::run(runner.sync()->engine()->sendChanges());
        }
    };
    world.recordSession(world.clock->now(), 25);
    sendAll();
    std::set<QString> own;
    // The expected names come from the local store, so the comparison below finds a session that
    // is missing from the folder as well as one too many in it.
    for (const FocusSessionRecord& record :
         FocusSessionStore::liveOwnRecords(world.log->device().id, *world.context))
        own.insert(record.recordName);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(seenByTheOther(), own) << "a session saved after the set-up lands in the folder";

    pane.syncLeaveButton()->click();
    clickButton(pane.leaveConfirmation(), QStringLiteral("Leave"));
    // The runner is waited for first, then one round of events lets the pane catch up before its
    // texts are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner.folder().isEmpty(); }, test::scaledMs(15000)));
    QApplication::processEvents();
    EXPECT_TRUE(pane.syncStateText().isEmpty()) << "left: the header shows no state";
    EXPECT_EQ(pane.syncStatusText()->text(), QStringLiteral("Off"));
    // The first session was recorded as ending 25 minutes ahead of the clock. Another 30 minutes
    // put the next one after that end, so it is a session of its own.
    world.clock->advance(std::chrono::minutes(30));
    world.recordSession(world.clock->now(), 25);
    sendAll();
    // The same sends as before the leave now add nothing. The earlier session is still there, so
    // leaving does not remove what was already shared.
    EXPECT_EQ(seenByTheOther(), own) << "nothing more reaches a folder left";
}

TEST_F(FocusSettingsTabTest, NoTextOfThePaneNamesAnotherPlatform) {
    FocusSettingsTab::Environment environment = world.environment();
    // Reported as installed so that the Raycast section is built and its texts are searched too.
    environment.isRaycastInstalled = [] { return true; };
    FocusSettingsTab& pane = world.open(std::move(environment));
    pane.advanced()->toggle()->click();
    // Opened so that the dialog exists as a second root; its widgets are made on demand, not
    // together with the pane.
    pane.openSyncSetup();
    ShortcutsHelpPopover help;
    QStringList texts = ShortcutsHelpPopover::steps();
    // Hidden children are found as well, so errors and warnings that are not on show are checked
    // too. Texts that are empty pass by themselves.
    for (QWidget* root : std::initializer_list<QWidget*>{&pane, pane.syncSetupDialog(), &help})
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
            if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        }
    for (const QString& text : texts)
        EXPECT_TRUE(test::otherPlatformWordsIn(text).isEmpty()) << text.toStdString();
}

// The system Focus over hooks in a temporary $XDG_CONFIG_HOME, each of
// which notes its run.
class FocusSettingsSystemFocusTest : public FocusSettingsTabTest {
protected:
    // The old value is kept before it is overwritten, and the variable is set before the runner is
    // made, so the runner cannot look into the user's own hooks folder. The world belongs to the
    // base class and so already exists here.
    FocusSettingsSystemFocusTest() : m_previous(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(world.folder.filePath(QStringLiteral("config"))));
        m_runner = std::make_unique<FocusHooksRunner>();
        m_switch = std::make_unique<SystemFocusSwitch>(SystemFocusSwitch::Environment{world.defaults});
        m_switch->setRunner(m_runner.get());
    }
    // Taken down from user to used: the pane points at the switch, and the switch at the runner.
    // The environment is put back last, when none of them is left to read it.
    ~FocusSettingsSystemFocusTest() override {
        world.pane.reset();
        m_switch.reset();
        m_runner.reset();
        // A null array means the variable was not set, which differs from set but empty; each case
        // is restored as it was.
        if (m_previous.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_previous);
    }

    // Writes a script under the hook's name that notes its run and exits with success. The default
    // mode of 0700 gives rights to the owner alone, which the check accepts.
    void writeHook(const char* name, mode_t mode = 0700) {
        m_hooks.writeScript(m_runner->hooksFolder() + QLatin1Char('/') + QLatin1String(name),
                            QString::fromLatin1(name), "exit 0", mode);
    }
    FocusSettingsTab& openPane() {
        FocusSettingsTab::Environment environment = world.environment();
        // An empty folder makes the pane use the resolved one, so it looks where the runner looks.
        environment.hooksFolder.clear();  // the resolved folder
        environment.systemFocus = m_switch.get();
        return world.open(std::move(environment));
    }
    void switchOn(FocusSettingsTab& pane) {
        // The spy exists before the click. Its wait() counts just the signals that come while it
        // runs, so the status has to arrive through the event loop and not during the click
        // itself.
        QSignalSpy status(m_switch.get(), &SystemFocusSwitch::statusChanged);
        pane.systemFocusSwitch()->click();
        ASSERT_TRUE(status.wait(test::scaledMs(15000)));
    }

    QByteArray m_previous;
    HookFolder m_hooks;  // the run log
    std::unique_ptr<FocusHooksRunner> m_runner;
    std::unique_ptr<SystemFocusSwitch> m_switch;
};

// The launch hands the switch its runner at a later start-up step than the
// one that may build the pane: the section waits for it.
TEST_F(FocusSettingsSystemFocusTest, TheSystemFocusSectionShowsOnceTheSwitchHasItsHooksRunner) {
    // A switch without a runner, apart from the fixture's own, which gets one in the constructor.
    // It is already enabled, so the section has a state to show as soon as it appears.
    SystemFocusSwitch focus(SystemFocusSwitch::Environment{world.defaults});
    focus.setEnabled(true);
    FocusSettingsTab::Environment environment = world.environment();
    environment.hooksFolder.clear();  // the resolved folder
    environment.systemFocus = &focus;
    FocusSettingsTab& pane = world.open(std::move(environment));
    // The section is built but hidden while there is no runner, so it can appear later without the
    // pane being opened again.
    ASSERT_NE(pane.systemFocusSection(), nullptr);
    EXPECT_FALSE(pane.systemFocusSection()->isVisibleTo(&pane)) << "no runner yet";

    // Made before the runner is handed over, so the spy is connected when the check of the hooks
    // begins. The section itself shows at once, without waiting for that check.
    QSignalSpy status(&focus, &SystemFocusSwitch::statusChanged);
    focus.setRunner(m_runner.get());
    EXPECT_TRUE(pane.systemFocusSection()->isVisibleTo(&pane));
    EXPECT_TRUE(pane.systemFocusSwitch()->isChecked());
    // The hooks are looked for once the runner is there (none made yet).
    ASSERT_TRUE(status.wait(test::scaledMs(15000)));
    EXPECT_EQ(pane.systemFocusStatusText(), QStringLiteral("Hooks missing"));

    // Taking the runner away hides the section again, so visibility follows the runner both ways.
    focus.setRunner(nullptr);
    EXPECT_FALSE(pane.systemFocusSection()->isVisibleTo(&pane));
}

TEST_F(FocusSettingsSystemFocusTest, SwitchingOnOutsideASessionRunsNoHookAndFindsBoth) {
    writeHook(FocusHooksRunner::kFocusOnHook);
    writeHook(FocusHooksRunner::kFocusOffHook);
    FocusSettingsTab& pane = openPane();
    EXPECT_EQ(pane.hooksFolder(), world.folder.filePath(QStringLiteral("config/orvu/hooks")));
    ASSERT_NE(pane.systemFocusSection(), nullptr);
    EXPECT_TRUE(pane.systemFocusStatusText().isEmpty()) << "switched off: no status";

    pane.systemFocusSwitch()->click();
    EXPECT_EQ(world.defaults->boolean(QString::fromLatin1(SystemFocusSwitch::kEnabledKey)), true);
    // Right after the click the check has not answered, and the pane must not claim either result
    // in the meantime.
    EXPECT_TRUE(pane.systemFocusStatusText().isEmpty()) << "unknown until the check answers";
    EXPECT_FALSE(pane.systemFocusStatusRow()->isVisibleTo(&pane));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.systemFocusStatusText() == QStringLiteral("Hooks found"); },
                                test::scaledMs(15000)))
        << pane.systemFocusStatusText().toStdString();
    // Found hooks need no action, so the row stays hidden even though the header has its text.
    EXPECT_FALSE(pane.systemFocusStatusRow()->isVisibleTo(&pane));
    // The runner is drained before the run log is read, so a hook that had been started would not
    // be missed.
    m_runner->drain();
    EXPECT_TRUE(m_hooks.runs().isEmpty()) << "no session: no hook runs";
    EXPECT_FALSE(m_switch->isFocusOn());

    // Shown again, the pane checks again: a hook taken away meanwhile shows.
    QFile::remove(m_runner->hooksFolder() + QStringLiteral("/orvu Focus Off"));
    // Hiding and showing is what starts the new check. One of the two hooks is still there, so a
    // single missing one is enough for the changed status.
    pane.hide();
    pane.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pane.systemFocusStatusText() == QStringLiteral("Hooks missing"); },
                        test::scaledMs(15000)));
    EXPECT_TRUE(pane.openHooksFolderButton()->isVisibleTo(&pane));

    // The help names both hooks.
    pane.hooksHelpButton()->click();
    ASSERT_NE(pane.hooksHelp(), nullptr);
    // Joined into one text, because it does not matter which step names which hook.
    const QString steps = ShortcutsHelpPopover::steps().join(u' ');
    EXPECT_TRUE(steps.contains(QStringLiteral("“orvu Focus On”")));
    EXPECT_TRUE(steps.contains(QStringLiteral("“orvu Focus Off”")));
    pane.hooksHelp()->close();
}

TEST_F(FocusSettingsSystemFocusTest, AMissingOrUnsafeHookShowsWhyWithTheHooksFolder) {
    struct Case {
        const char* name;
        mode_t offMode;  // 0: no "orvu Focus Off"
        QString header;
        bool warning;
    };
    // Mode 0722 is 0700 plus 0022, so the owner has full rights and group and others may write.
    // That hook exists, so the header stays empty and the warning shows instead of Hooks missing.
    const Case cases[] = {
        {"missing", 0, QStringLiteral("Hooks missing"), false},
        {"writable by others", 0722, QString(), true},
    };
    for (const Case& c : cases) {
        // Each case starts without the second hook, so a file or mode from the case before cannot
        // decide the result.
        QFile::remove(m_runner->hooksFolder() + QStringLiteral("/orvu Focus Off"));
        writeHook(FocusHooksRunner::kFocusOnHook);
        if (c.offMode) writeHook(FocusHooksRunner::kFocusOffHook, c.offMode);
        // With the key removed the new switch starts off, so the click in switchOn() turns it on;
        // otherwise the second round would turn it off.
        world.defaults->remove(QString::fromLatin1(SystemFocusSwitch::kEnabledKey));
        m_switch = std::make_unique<SystemFocusSwitch>(SystemFocusSwitch::Environment{world.defaults});
        m_switch->setRunner(m_runner.get());
        FocusSettingsTab& pane = openPane();
        switchOn(pane);
        EXPECT_EQ(pane.systemFocusStatusText(), c.header) << c.name;
        EXPECT_TRUE(pane.openHooksFolderButton()->isVisibleTo(&pane)) << c.name;
        // The warning is part of the pane in both cases and just its visibility changes, which is
        // why its text can be checked even while it is hidden.
        EXPECT_EQ(pane.systemFocusWarning()->isVisibleTo(&pane), c.warning) << c.name;
        EXPECT_EQ(pane.systemFocusWarning()->text(),
                  QStringLiteral("A hook is not yours or is writable by others"));
        // Checking the hooks looks at the files without running them.
        EXPECT_TRUE(m_hooks.runs().isEmpty()) << c.name;
    }
}

TEST_F(FocusSettingsSystemFocusTest, OpenHooksFolderMakesItPrivateAndOnlyOpensIt) {
    // Removed first, so that opening has to create the folder and its mode comes from the pane and
    // not from earlier set-up.
    QDir(m_runner->hooksFolder()).removeRecursively();
    FocusSettingsTab& pane = openPane();
    ASSERT_TRUE(pane.openHooksFolder());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pane.hooksFolder()).constData(), &info), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds. 0700
    // leaves nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(world.opened.size(), 1u);
    EXPECT_EQ(world.opened[0], QUrl::fromLocalFile(pane.hooksFolder()));
    EXPECT_TRUE(m_hooks.runs().isEmpty());

    // A folder that cannot be made opens nothing.
    FocusSettingsTab::Environment blocked = world.environment();
    QFile file(world.folder.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The parent of this path is a plain file, so no directory can be made under it whatever
    // rights the user has.
    blocked.hooksFolder = file.fileName() + QStringLiteral("/hooks");
    blocked.systemFocus = m_switch.get();
    FocusSettingsTab& refused = world.open(std::move(blocked));
    EXPECT_FALSE(refused.openHooksFolder());
    // The list belongs to the world and outlives the first pane, so the one entry is still the
    // folder opened above.
    EXPECT_EQ(world.opened.size(), 1u);
}

TEST_F(FocusSettingsTabTest, TheRaycastSectionShowsOnlyWhileRaycastIsInstalled) {
    const QString enabled = QString::fromLatin1(RaycastFocusBridge::kEnabledKey);
    const QString categories = QString::fromLatin1(RaycastFocusBridge::kCategoriesKey);
    // Mirroring is stored as on, yet without Raycast the section is not built at all. This differs
    // from the system Focus section, which exists and is hidden.
    world.defaults->set(enabled, true);
    EXPECT_EQ(world.open().raycastSection(), nullptr);

    // Cleared so that the next pane starts with mirroring off and the click below turns it on.
    world.defaults->remove(enabled);
    FocusSettingsTab::Environment environment = world.environment();
    environment.isRaycastInstalled = [] { return true; };
    FocusSettingsTab& pane = world.open(std::move(environment));
    ASSERT_NE(pane.raycastSection(), nullptr);
    EXPECT_FALSE(pane.raycastSwitch()->isChecked());
    EXPECT_FALSE(pane.raycastCategoriesField()->isEnabled()) << "mirroring off";
    // The words are a placeholder and not a value, so nothing is stored for the categories until
    // the user types them.
    EXPECT_EQ(pane.raycastCategoriesField()->placeholderText(), QStringLiteral("social, gaming"));

    pane.raycastSwitch()->click();
    EXPECT_EQ(world.defaults->boolean(enabled), true);
    EXPECT_TRUE(pane.raycastCategoriesField()->isEnabled());
    // The field can take the focus now that the switch has enabled it. Typing alone leaves the key
    // unset; Return ends the edit and writes the text in one go.
    pane.raycastCategoriesField()->setFocus();
    QTest::keyClicks(pane.raycastCategoriesField(), QStringLiteral("social, gaming"));
    EXPECT_FALSE(world.defaults->contains(categories)) << "written once the edit ends";
    QTest::keyClick(pane.raycastCategoriesField(), Qt::Key_Return);
    EXPECT_EQ(world.defaults->string(categories), QStringLiteral("social, gaming"));
}

}  // namespace
}  // namespace orvu
