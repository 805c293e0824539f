// The tasks pane over a real store file, in-memory defaults and a real
// account service: order and grouping of the lists, the default-list rules,
// what is posted, and a store that refuses the save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Preferences/TaskListColors.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Settings/Tasks/TasksSettingsTab.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarStoreRead.h"

namespace orvu {
namespace {

using Visibility = TaskDisplayPreferences::CompletedVisibility;
// The value under this key is a list's googleID, such as "g1", and not the id that insertList
// returns.
const QString kDefaultList = QString::fromLatin1(TaskDisplayPreferences::defaultListKey);

// Every test works on one store file, one defaults object and one notification centre. The posts
// counter rises with each kTasksDidChange on that centre, whoever sends it, so a notice posted by
// a test counts too.
class TasksSettingsTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        writer = openStore(true);
        writerContext = std::make_unique<ModelContext>(writer);
        // Signed in: two accounts with lists and one without.
        defaults->set("accounts", QStringList{"zed@x.example", "bea@x.example", "cy@x.example"});
        // The accounts are stored as zed, bea, cy, while the service lists them as bea, cy, zed. A
        // pane that used the stored order would thus fail the test of the list sections.
        AuthenticationService::Environment auth;
        auth.clock = std::make_shared<ManualClock>();
        auth.defaults = defaults;
        auth.keychain = makeInMemoryKeychain();
        authentication = AuthenticationService::create(auth);
        authentication->setDisplayName("Bea Work", "bea@x.example");
        posted = center.addObserver(QString::fromLatin1(TasksSettingsModel::kTasksDidChange),
                                    [this](const Notification&) { ++posts; });
    }
    // The pane and the writing context are let go while the container, the defaults and the centre
    // they were given still exist.
    void TearDown() override {
        pane.reset();
        writerContext.reset();
    }

    // Each call opens a container on the same file. With allowsSave false the result can read what
    // writer saved but has its own saves refused, while writer can still save.
    std::shared_ptr<ModelContainer> openStore(bool allowsSave) const {
        StoreConfiguration configuration = StoreConfiguration::file(dir.filePath("orvu.store"));
        configuration.allowsSave = allowsSave;
        return ModelContainer::open(configuration, OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    }
    // Saves at once, so that other contexts can read the list, and posts no notice, so an open
    // pane does not hear of it. The returned id is what listSwitch takes; the default-list
    // preference holds the googleID instead.
    QString insertList(const QString& googleID, const QString& account, const QString& title, bool shows) {
        auto list = std::make_shared<TaskList>(googleID, account, title, std::nullopt, shows);
        writerContext->insert(list);
        writerContext->save();
        return list->id();
    }
    // What the store holds, read through a context that holds no earlier copy.
    bool storedShowsTasks(const QString& id) {
        ModelContext fresh(writer);
        for (const auto& list : fresh.fetch<TaskList>())
            if (list->id() == id) return list->showsTasks();
        // An unknown id fails the test here; the false that follows just gives the function
        // something to return.
        ADD_FAILURE() << "no list " << id.toStdString();
        return false;
    }
    void openPane(std::shared_ptr<ModelContainer> container = nullptr) {
        if (!container) container = writer;
        TasksSettingsTab::Environment environment;
        environment.defaults = defaults;
        // The closure holds the shared pointer, so a container opened just for one call, such as a
        // read-only one, stays open as long as the pane needs it.
        environment.container = [container] { return container; };
        environment.authentication = authentication;
        environment.notifications = &center;
        pane = std::make_unique<TasksSettingsTab>(std::move(environment));
        pane->resize(680, 900);
        pane->show();
    }
    // Runs SQL on the store file through a connection of its own.
    void onFile(const char* sql) const {
        sqlite3* db = nullptr;
        // ASSERT_EQ leaves this helper and not the calling test, which goes on with the failure
        // recorded.
        ASSERT_EQ(sqlite3_open(dir.filePath("orvu.store").toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    // A click where the button stands once the pane has laid itself out.
    static void click(QWidget* button, Qt::MouseButton which = Qt::LeftButton) {
        QApplication::processEvents();
        QTest::mouseClick(button, which);
    }
    QStringList pickerTitles(const QComboBox* picker) const {
        QStringList titles;
        for (int i = 0; i < picker->count(); ++i) titles.append(picker->itemText(i));
        return titles;
    }

    // Declared first and so destroyed last, after the container and the contexts that use the
    // store file in it.
    QTemporaryDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ModelContainer> writer;
    std::unique_ptr<ModelContext> writerContext;
    std::shared_ptr<AuthenticationService> authentication;
    NotificationCenter center;
    NotificationCenter::Token posted;
    // Tests set this back to zero after opening a pane, so that they count just the step they look
    // at.
    int posts = 0;
    std::unique_ptr<TasksSettingsTab> pane;
};

TEST_F(TasksSettingsTabTest, OpeningShowsTheDefaultsAndPostsAndWritesNothing) {
    insertList("g1", "bea@x.example", "Inbox", true);
    // The whole map is compared afterwards, so a pane that stored its built-in defaults under any
    // key would fail, even with the right values.
    const QVariantMap before = defaults->snapshot();
    openPane();

    EXPECT_EQ(posts, 0);
    EXPECT_EQ(defaults->snapshot(), before);
    EXPECT_TRUE(pane->showsInCalendarSwitch()->isChecked());
    EXPECT_TRUE(pane->showsUndatedSwitch()->isChecked());
    EXPECT_FALSE(pane->rollsOverOverdueSwitch()->isChecked());
    EXPECT_TRUE(pane->completedSegment(Visibility::recentlyCompleted)->isChecked());
    EXPECT_EQ(pane->colorPicker()->currentText(), "Blueberry");
    EXPECT_EQ(pane->blockLengthPicker()->currentText(), "30 minutes");
    EXPECT_EQ(pane->defaultListPicker()->currentIndex(), -1);  // no default chosen yet
}

TEST_F(TasksSettingsTabTest, ListsStandByAccountInNumberAwareTitleOrder) {
    // Inserted before "List 9", and also smaller as plain text because "1" sorts before "9". Only
    // a comparison by number gives 9 before 10. In the same way "groceries" comes before "List"
    // only when case is ignored.
    insertList("g10", "bea@x.example", "List 10", true);
    insertList("g9", "bea@x.example", "List 9", true);
    insertList("gg", "bea@x.example", "groceries", true);
    // Switched off, so it is expected among the sections, where it can be switched on again, but
    // not in the picker.
    insertList("gw", "zed@x.example", "Work", false);
    // Owners that are not signed in come last, in code-point order.
    insertList("go", "old@x.example", "Old", true);
    insertList("ga", "Amy@x.example", "Archive", true);
    openPane();

    // Signed-in accounts stand in the service's order, one without lists has
    // no header; a display name shows in capitals.
    EXPECT_EQ(authentication->accounts(), (QStringList{"bea@x.example", "cy@x.example", "zed@x.example"}));
    EXPECT_EQ(pane->listSectionLines(),
              (QStringList{"BEA WORK", "- groceries", "- List 9", "- List 10", "ZED@X.EXAMPLE", "- Work",
                           "AMY@X.EXAMPLE", "- Archive", "OLD@X.EXAMPLE", "- Old"}));
    // The picker: every account's switched-on lists in one flat list.
    EXPECT_EQ(pickerTitles(pane->defaultListPicker()),
              (QStringList{"Archive", "groceries", "List 9", "List 10", "Old"}));
}

TEST_F(TasksSettingsTabTest, WithoutListsBothPlacesSayNoneAreSynced) {
    openPane();
    EXPECT_EQ(pane->listSectionLines(), QStringList{"No task lists synced yet"});
    // The picker is hidden rather than left empty, and the text stands in for it.
    EXPECT_FALSE(pane->defaultListPicker()->isVisibleTo(pane.get()));
    EXPECT_TRUE(pane->noDefaultListText()->isVisibleTo(pane.get()));
    EXPECT_EQ(pane->noDefaultListText()->text(), "No task lists synced yet");
}

// A read of the lists that failed (the real table broken through a second
// connection) showed "No task lists synced yet" with only a line in the
// log. The pane in the settings window keeps the lists it showed, says it
// could not read them, and shows the store again at the retry a few
// seconds on, or at the next change it hears of.
TEST_F(TasksSettingsTabTest, AReadThatFailsKeepsTheListsSaysSoAndReadsAgain) {
    insertList("g1", "bea@x.example", "Inbox", true);
    insertList("g2", "zed@x.example", "Errands", true);
    const auto clock = std::make_shared<ManualClock>();
    SettingsPaneServices services;
    services.defaults = defaults;
    // The window's pane reads from the same container that insertList saves to, so lists added
    // later can be found by a new read.
    services.container = [this] { return writer; };
    services.authentication = authentication;
    services.notifications = &center;
    // With a manual clock the retry comes due when the test advances the time, not while the test
    // happens to run.
    services.clock = clock;
    const auto window = test::openSettingsWindow(services, SettingsTab::tasks);
    auto* shown = test::settingsPane<TasksSettingsTab>(*window, SettingsTab::tasks);
    ASSERT_NE(shown, nullptr);
    const QStringList before{"BEA WORK", "- Inbox", "ZED@X.EXAMPLE", "- Errands"};
    ASSERT_EQ(shown->listSectionLines(), before);
    const QString unread = QStringLiteral("Your task lists could not be read just now. Orvu will try again.");
    // Looks the label up on each call, so it is found even if it is first made when a read fails.
    const auto notice = [shown] { return shown->findChild<QLabel*>(QStringLiteral("storeReadNotice")); };
    // Changes made with SQL or insertList send no notice, so the test posts one to make the pane
    // read again.
    const auto changed = [this] { center.post(QString::fromLatin1(TasksSettingsModel::kTasksDidChange)); };

    // With the table renamed, a fetch of the lists fails although the store file itself is intact.
    onFile("ALTER TABLE TaskList RENAME TO TaskListAway;");
    changed();
    QApplication::processEvents();
    EXPECT_EQ(shown->listSectionLines(), before) << "the rows shown before went";
    // The picker keeps its entries as well. It sorts by title over all accounts, so Errands comes
    // before Inbox although its account stands second in the sections.
    EXPECT_EQ(pickerTitles(shown->defaultListPicker()), (QStringList{"Errands", "Inbox"}));
    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->text(), unread);

    // The table has to be back before the next insertList, which writes to it.
    onFile("ALTER TABLE TaskListAway RENAME TO TaskList;");
    insertList("g3", "bea@x.example", "Shopping", true);
    // No notice was posted after the insert, so it is the retry, due after exactly this delay,
    // that brings in "Shopping" and hides the label.
    clock->advance(SidebarStoreRead::kRetryDelay);
    QApplication::processEvents();
    EXPECT_EQ(shown->listSectionLines(),
              (QStringList{"BEA WORK", "- Inbox", "- Shopping", "ZED@X.EXAMPLE", "- Errands"}));
    EXPECT_FALSE(notice()->isVisible());

    // A retry that fails again sets no other; the next change reads again.
    onFile("ALTER TABLE TaskList RENAME TO TaskListAway;");
    // The notice causes one failed read and the clock then a second one, the retry.
    changed();
    clock->advance(SidebarStoreRead::kRetryDelay);
    QApplication::processEvents();
    EXPECT_TRUE(notice()->isVisible());
    // Still the two account headers and three lists from the last good read.
    EXPECT_EQ(shown->listSectionLines().size(), 5);
    onFile("ALTER TABLE TaskListAway RENAME TO TaskList;");
    changed();
    QApplication::processEvents();
    EXPECT_FALSE(notice()->isVisible());

    // Failing from its first read, the pane says why, not that none is synced.
    onFile("ALTER TABLE TaskList RENAME TO TaskListAway;");
    // A second pane beside the one in the window. The table is away when it opens, so it has no
    // earlier rows to keep.
    openPane();
    QApplication::processEvents();
    // Without any line at all, the pane does not claim that no lists are synced, which it cannot
    // know after a failed read.
    EXPECT_TRUE(pane->listSectionLines().isEmpty());
    EXPECT_FALSE(pane->noDefaultListText()->isVisibleTo(pane.get()));
    const QLabel* first = pane->findChild<QLabel*>(QStringLiteral("storeReadNotice"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    onFile("ALTER TABLE TaskListAway RENAME TO TaskList;");
}

TEST_F(TasksSettingsTabTest, SwitchingTheDefaultListOffClearsItAndPostsTwice) {
    struct Case {
        const char* name;
        const char* switched;  // googleID of the list whose switch is clicked
        QString storedDefault;
        QString defaultAfter;
        int postsAfter;
    };
    // Switching off the default list makes two changes, the list's own and the cleared preference,
    // and each is posted. The other two cases leave the preference alone and post once.
    const Case cases[] = {
        {"the default list off", "g1", "g1", "", 2},
        {"another list off", "g2", "g1", "g1", 1},
        {"a list on without a default", "g3", "", "", 1},
    };
    const QString ids[] = {insertList("g1", "bea@x.example", "One", true),
                           insertList("g2", "bea@x.example", "Two", true),
                           insertList("g3", "bea@x.example", "Three", false)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, as the first one clears it, and before the pane opens, so this
        // write is not among the counted posts.
        defaults->set(kDefaultList, c.storedDefault);
        openPane();
        posts = 0;
        // Turns the googleID into an index: "g2" gives 2, and ids[1] is the id of the second list.
        const QString id = ids[QString(c.switched).mid(1).toInt() - 1];
        QCheckBox* toggle = pane->listSwitch(id);
        ASSERT_NE(toggle, nullptr);
        const bool was = toggle->isChecked();
        click(toggle, Qt::LeftButton);

        // From here on the switch is asked for again by id. The click made the pane read its lists
        // anew, and the old pointer may belong to a row that is gone.
        EXPECT_EQ(storedShowsTasks(id), !was);
        EXPECT_EQ(defaults->string(kDefaultList).value_or("<none>"), c.defaultAfter);
        EXPECT_EQ(posts, c.postsAfter);
        // The pane read the lists again: the new row shows the stored value.
        EXPECT_EQ(pane->listSwitch(id)->isChecked(), !was);
        // Put the list back for the next case.
        click(pane->listSwitch(id), Qt::LeftButton);
        pane.reset();
    }
}

TEST_F(TasksSettingsTabTest, AFailedSaveShowsTheStoredValueAndStillPosts) {
    const QString id = insertList("g1", "bea@x.example", "One", true);
    defaults->set(kDefaultList, "g1");
    // The list was saved through writer, and the pane gets a second container on the same file
    // that refuses to save.
    openPane(openStore(false));
    posts = 0;

    click(pane->listSwitch(id), Qt::LeftButton);

    // The click turned the switch off, but after the refused save the pane shows what the store
    // holds, so it is on again.
    EXPECT_TRUE(pane->listSwitch(id)->isChecked());
    EXPECT_TRUE(storedShowsTasks(id));
    // One post and not two: the default list was not cleared, so only the attempted change of the
    // list is announced.
    EXPECT_EQ(posts, 1);
    // The default list still shows its tasks, so it stays the default.
    EXPECT_EQ(defaults->string(kDefaultList), "g1");
    EXPECT_EQ(pickerTitles(pane->defaultListPicker()), QStringList{"One"});
}

TEST_F(TasksSettingsTabTest, EachPreferenceChangePostsOnceWhoeverWritesIt) {
    insertList("g1", "bea@x.example", "One", true);
    insertList("g2", "bea@x.example", "Two", true);
    openPane();

    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<QString()> stored;
        QString expected;
    };
    // Returns a closure, so the value is read after the change and not while the table of cases is
    // being built. As text, a switch reads "true" or "false" and a number like 45 reads "45".
    const auto text = [this](const char* key) {
        return [this, key] { return defaults->object(QString::fromLatin1(key)).toString(); };
    };
    // The cases share one pane and build on each other. The second stores false for the undated
    // switch, which is what makes true a real change in the last one. A Down key moves a picker
    // one option on: from no selection to the first list, g1, and from 30 minutes to 45.
    const Case cases[] = {
        {"calendar switch", [this] { click(pane->showsInCalendarSwitch(), Qt::LeftButton); },
         text(TaskDisplayPreferences::showsInCalendarKey), "false"},
        {"undated switch", [this] { click(pane->showsUndatedSwitch(), Qt::LeftButton); },
         text(TaskDisplayPreferences::showsUndatedKey), "false"},
        {"roll-over switch", [this] { click(pane->rollsOverOverdueSwitch(), Qt::LeftButton); },
         text(TaskDisplayPreferences::rollsOverOverdueKey), "true"},
        {"completed segment", [this] { click(pane->completedSegment(Visibility::always), Qt::LeftButton); },
         text(TaskDisplayPreferences::completedVisibilityKey), "always"},
        {"default list picker", [this] { QTest::keyClick(pane->defaultListPicker(), Qt::Key_Down); },
         text(TaskDisplayPreferences::defaultListKey), "g1"},
        {"block length picker", [this] { QTest::keyClick(pane->blockLengthPicker(), Qt::Key_Down); },
         text(TaskDisplayPreferences::defaultBlockMinutesKey), "45"},
        {"colour picker", [this] { QTest::keyClick(pane->colorPicker(), Qt::Key_Down); },
         text(TaskListColors::defaultColorKey), "#7986CB"},
        {"written elsewhere", [this] { defaults->set("tasksShowUndated", true); },
         text(TaskDisplayPreferences::showsUndatedKey), "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posts = 0;
        c.change();
        EXPECT_EQ(c.stored(), c.expected);
        // Exactly one post, for the pane's own controls and for the outside write alike. A second
        // would mean that a control and the watch on the preferences had both announced the same
        // change.
        EXPECT_EQ(posts, 1);
    }
    EXPECT_TRUE(pane->showsUndatedSwitch()->isChecked());  // followed the write from elsewhere
    posts = 0;
    defaults->set("tasksShowUndated", true);  // the same value again is no change
    // A key that is not a task preference does change the defaults, yet it must not be announced
    // as a change to the tasks.
    defaults->set("unrelatedKey", 3);
    EXPECT_EQ(posts, 0);
}

TEST_F(TasksSettingsTabTest, ANoticeFromElsewhereReloadsTheListsWithoutPostingAgain) {
    insertList("g1", "bea@x.example", "One", true);
    openPane();
    const QString added = insertList("g2", "zed@x.example", "Two", true);
    // The list is already in the store, but the pane has not heard of it and so has no row for it.
    EXPECT_EQ(pane->listSwitch(added), nullptr);

    posts = 0;
    // This reaches the pane and the fixture's counter alike. If the pane answered with a post of
    // its own, it would hear that one too and could go on without end.
    center.post(QString::fromLatin1(TasksSettingsModel::kTasksDidChange));
    EXPECT_EQ(posts, 1);  // the notice itself, nothing more
    ASSERT_NE(pane->listSwitch(added), nullptr);
    EXPECT_TRUE(pane->listSwitch(added)->isVisibleTo(pane.get()));
    EXPECT_EQ(pickerTitles(pane->defaultListPicker()), (QStringList{"One", "Two"}));
}

TEST_F(TasksSettingsTabTest, AStoredValueThatMatchesNoOptionShowsNoSelectionAndStays) {
    insertList("g1", "bea@x.example", "One", true);
    insertList("g2", "bea@x.example", "Off", false);
    const QVariantMap stored = {{"taskDefaultColorHex", "#3f51b5"},  // options compare as exact texts
                                {"tasksDefaultBlockMinutes", 20},
                                {"defaultTaskListID", "g2"}};  // a list that is switched off
    for (auto it = stored.begin(); it != stored.end(); ++it) defaults->set(it.key(), it.value());
    openPane();

    // An index of -1 is how QComboBox says that nothing is selected. Falling back to the first
    // option would show a choice that is not the stored one.
    EXPECT_EQ(pane->colorPicker()->currentIndex(), -1);
    EXPECT_EQ(pane->blockLengthPicker()->currentIndex(), -1);
    EXPECT_EQ(pane->defaultListPicker()->currentIndex(), -1);
    EXPECT_EQ(posts, 0);
    // Showing no selection must not write anything back, so all three values are still there as
    // they were stored.
    for (auto it = stored.begin(); it != stored.end(); ++it)
        EXPECT_EQ(defaults->object(it.key()), it.value());
}

TEST_F(TasksSettingsTabTest, AHiddenPanePostsNothingAndCatchesUpWhenShownAgain) {
    insertList("g1", "bea@x.example", "One", true);
    openPane();
    pane->hide();
    posts = 0;
    // An open pane would announce this change once; a hidden one must stay silent.
    defaults->set("tasksRollOverOverdue", true);
    const QString added = insertList("g2", "bea@x.example", "Two", true);
    EXPECT_EQ(posts, 0);

    pane->show();
    // Catching up on being shown refreshes the controls and the rows but is not itself a change to
    // announce.
    EXPECT_EQ(posts, 0);
    EXPECT_TRUE(pane->rollsOverOverdueSwitch()->isChecked());
    EXPECT_NE(pane->listSwitch(added), nullptr);
    // Shown again, it follows the preferences as before.
    click(pane->rollsOverOverdueSwitch(), Qt::LeftButton);
    // One post shows that hiding and showing left the pane listening once; listening twice would
    // give two.
    EXPECT_EQ(posts, 1);
}

}  // namespace
}  // namespace orvu
