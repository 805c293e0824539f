// A damaged store, met at launch or while the application runs, leads to the
// same way out in the window: restore the last backup, or set the damaged
// file aside and start afresh after a confirmation. The damaged file is never
// deleted. Real store files in a temporary folder, the real bootstrap,
// start-up and main-window scene.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <functional>
#include <stdexcept>

#include "App/AppComposition.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuCore/Store/OrvuStoreOpenError.h"
#include "OrvuCore/Store/OrvuStoreSnapshot.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/StoreDamagedError.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "Support/StoreFileSurgery.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Runtime/CommandLine.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"
#include "orvu_Calendar/Runtime/StoreRecovery.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1804665600);

// Sixty events, one a day from kNow, written through the factory and closed.
void writeStore(const QString& storePath) {
    auto container = OrvuModelContainerFactory::makePersistentContainer(storePath, kNow);
    auto context = container->makeContext();
    for (int day = 0; day < 60; ++day) {
        Event::Init init;
        init.calendarID = QStringLiteral("primary");
        init.id = Event::compoundID(init.calendarID, QStringLiteral("e%1").arg(day));
        init.title = QStringLiteral("Standup %1").arg(day);
        init.startDate = kNow.addingSeconds(day * 86400.0);
        init.endDate = kNow.addingSeconds(day * 86400.0 + 1800);
        init.lastModified = kNow;
        context->insert(std::make_shared<Event>(init));
    }
    context->save();
}

qint64 eventCount(ModelContext& context) {
    return context.fetchCount(Event::entitySchema());
}

// The store files set aside beside the store (without their logs), by name.
QStringList setAside(const QString& storePath) {
    const QFileInfo store(storePath);
    QStringList stores;
    for (const QString& name :
         QDir(store.absolutePath()).entryList({store.fileName() + QStringLiteral(".damaged-*")}, QDir::Files))
        if (!name.endsWith(QLatin1String("-wal")) && !name.endsWith(QLatin1String("-shm"))) stores << name;
    return stores;
}

class StoreRecoveryTest : public ::testing::Test, public test::AppComposition {
protected:
    QTemporaryDir folder;
    QString storePath = folder.filePath("default.store");
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();

    void launch() {
        ServiceStartupEnvironment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.tokens = std::make_shared<test::NoTokens>();
        environment.accounts = std::make_shared<test::NoAccounts>();
        environment.storePath = storePath;
        const QString path = storePath;
        const std::shared_ptr<ManualClock> storeClock = clock;
        compose(
            [path, storeClock] {
                return OrvuModelContainerFactory::makePersistentContainer(path, storeClock->now());
            },
            environment);
    }

    void TearDown() override { release(); }

    bool waitFor(AppBootstrap::State state) {
        return test::spinUntil([&] { return bootstrap->state() == state; });
    }

    // Answers the start-afresh question with the button named `answer`.
    void answerStartAfresh(const QString& answer) {
        window().startAfreshButton()->click();
        QMessageBox* question =
            window().findChild<QMessageBox*>(QString::fromLatin1(MainWindow::kStartAfreshConfirmationName));
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->isVisible());
        for (QAbstractButton* button : question->buttons())
            if (button->text() == answer) button->click();
        QApplication::processEvents();
    }
};

TEST_F(StoreRecoveryTest, ADamagedStoreAtLaunchIsRestoredFromItsBackupOrSetAsideForAnEmptyOne) {
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restore the backup" : "start afresh");
        QTemporaryDir caseFolder;
        storePath = caseFolder.filePath("default.store");
        writeStore(storePath);
        OrvuStoreSnapshot::createIfNeeded(storePath, QStringLiteral("5.0.0"), kNow);
        {
            QFile file(storePath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("This is a calendar export, not a database.\n").repeated(400));
        }
        const QByteArray damaged = test::fileSha256(storePath);

        launch();
        ASSERT_EQ(bootstrap->state(), AppBootstrap::State::failed);
        EXPECT_TRUE(StoreRecovery::isDamagedStore(bootstrap->error()));
        EXPECT_EQ(window().page(), MainWindow::Page::status);
        // Opening the damaged file again cannot help: no Retry beside the two ways out.
        EXPECT_FALSE(window().retryButton()->isVisible());
        ASSERT_TRUE(window().restoreSnapshotButton()->isVisible());
        ASSERT_TRUE(window().startAfreshButton()->isVisible());

        if (restore) {
            window().restoreSnapshotButton()->click();
            ASSERT_TRUE(waitFor(AppBootstrap::State::ready));
            EXPECT_EQ(eventCount(*startup->mainContext()), 60);
        } else {
            answerStartAfresh(QStringLiteral("Cancel"));
            EXPECT_EQ(bootstrap->state(), AppBootstrap::State::failed);
            EXPECT_TRUE(setAside(storePath).isEmpty());
            EXPECT_EQ(test::fileSha256(storePath), damaged);

            answerStartAfresh(QStringLiteral("Start Afresh"));
            ASSERT_TRUE(waitFor(AppBootstrap::State::ready));
            EXPECT_EQ(eventCount(*startup->mainContext()), 0);
        }
        EXPECT_EQ(window().page(), MainWindow::Page::calendar);
        const QStringList aside = setAside(storePath);
        ASSERT_EQ(aside.size(), 1) << aside.join(", ").toStdString();
        EXPECT_EQ(test::fileSha256(caseFolder.filePath(aside.first())), damaged);
        TearDown();
    }
}

// A store a newer Orvu wrote is refused untouched; only an update opens it,
// so the window says so and offers no Retry (nor a way out that would
// replace the file).
TEST_F(StoreRecoveryTest, AStoreOfANewerOrvuOffersNoRetry) {
    writeStore(storePath);
    {
        SQLite::Database database(storePath.toStdString(), SQLite::OPEN_READWRITE);
        database.exec("UPDATE orvu_store_metadata SET value = '99.0.0' WHERE key = 'versionIdentifier';");
    }
    const QByteArray before = test::fileSha256(storePath);

    launch();
    ASSERT_EQ(bootstrap->state(), AppBootstrap::State::failed);
    EXPECT_EQ(window().page(), MainWindow::Page::status);
    EXPECT_TRUE(window().statusLabel()->text().contains(QStringLiteral("Update Orvu to open it")))
        << window().statusLabel()->text().toStdString();
    EXPECT_FALSE(window().statusLabel()->text().contains(QStringLiteral("(newer)")));
    EXPECT_FALSE(window().retryButton()->isVisible());
    EXPECT_FALSE(window().restoreSnapshotButton()->isVisible());
    EXPECT_FALSE(window().startAfreshButton()->isVisible());
    EXPECT_EQ(test::fileSha256(storePath), before);
}

// A store that will not open for another reason says so in the user's words,
// by what went wrong, and offers Retry; the error's own text (a kind's code
// name, SQLite's words, the store's path) stays in the log.
TEST_F(StoreRecoveryTest, AFailedOpenSaysTheUsersSentenceAndNotTheErrorsText) {
    const QString path = QStringLiteral("/home/u/.local/share/orvu/default.store");
    const struct {
        const char* name;
        std::function<std::shared_ptr<ModelContainer>()> open;
        QString shown;
        QString hidden;
    } cases[] = {
        {"disk full",
         []() -> std::shared_ptr<ModelContainer> {
             throw OrvuStoreOpenError(OrvuStoreOpenError::Kind::diskFull, QStringLiteral("SQLite"), 13,
                                      OrvuStoreOpenError::Stage::open);
         },
         QStringLiteral("The disk is full. Free some space and try again."), QStringLiteral("(diskFull)")},
        {"busy",
         []() -> std::shared_ptr<ModelContainer> {
             throw OrvuStoreOpenError(OrvuStoreOpenError::Kind::busy, QStringLiteral("SQLite"), 5,
                                      OrvuStoreOpenError::Stage::migrate);
         },
         QStringLiteral("Another program is using your calendar data."), QStringLiteral("(busy)")},
        {"another failure",
         [path]() -> std::shared_ptr<ModelContainer> {
             throw std::runtime_error(
                 QString(QStringLiteral("unable to open database file: ") + path).toStdString());
         },
         QStringLiteral("Something went wrong. Try again."), path},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ServiceStartupEnvironment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.tokens = std::make_shared<test::NoTokens>();
        environment.accounts = std::make_shared<test::NoAccounts>();
        environment.storePath = storePath;
        compose(each.open, environment);
        ASSERT_EQ(bootstrap->state(), AppBootstrap::State::failed);
        EXPECT_EQ(window().page(), MainWindow::Page::status);
        const QString text = window().statusLabel()->text();
        EXPECT_TRUE(text.contains(each.shown)) << text.toStdString();
        EXPECT_FALSE(text.contains(each.hidden)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Orvu could not open its calendar data")))
            << text.toStdString();
        EXPECT_TRUE(window().retryButton()->isVisible());
        TearDown();
    }
}

// An index page that goes bad under a running store: the first fetch that
// reads it finds the damage, and from then on every save would be refused.
// The window does not go on silently taking no change: it offers the same
// way out, and the damaged file stays as it was, set aside.
TEST_F(StoreRecoveryTest, DamageFoundWhileRunningLeadsToTheSameRecovery) {
    writeStore(storePath);
    const auto [root, pageSize] =
        test::indexRootPage(storePath, QStringLiteral("Event"), {QStringLiteral("startDate")});
    ASSERT_GT(root, 1);
    test::overwritePage(storePath, root, pageSize);
    const QByteArray damaged = test::fileSha256(storePath);

    launch();
    ASSERT_EQ(bootstrap->state(), AppBootstrap::State::ready);
    ASSERT_EQ(window().page(), MainWindow::Page::calendar);
    FetchDescriptor week;
    week.predicate = Predicate::field(QStringLiteral("startDate")) >= kNow.addingSeconds(14 * 86400.0) &&
                     Predicate::field(QStringLiteral("startDate")) < kNow.addingSeconds(21 * 86400.0);
    EXPECT_THROW(startup->mainContext()->fetch<Event>(week), StoreDamagedError);

    ASSERT_TRUE(waitFor(AppBootstrap::State::failed));
    EXPECT_TRUE(StoreRecovery::isDamagedStore(bootstrap->error()));
    EXPECT_EQ(startup->container(), nullptr);
    EXPECT_EQ(window().page(), MainWindow::Page::status);
    EXPECT_FALSE(window().hasStore());
    EXPECT_FALSE(window().restoreSnapshotButton()->isVisible());  // a store made by this build has no backup
    ASSERT_TRUE(window().startAfreshButton()->isVisible());

    answerStartAfresh(QStringLiteral("Start Afresh"));
    ASSERT_TRUE(waitFor(AppBootstrap::State::ready));
    EXPECT_EQ(eventCount(*startup->mainContext()), 0);
    const QStringList aside = setAside(storePath);
    ASSERT_EQ(aside.size(), 1) << aside.join(", ").toStdString();
    EXPECT_EQ(test::fileSha256(folder.filePath(aside.first())), damaged);
}

}  // namespace
}  // namespace orvu
