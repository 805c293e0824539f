/*
 * Checks how the sheet for a new calendar opens, closes and reports failure. The account stored in
 * the window model is the switch: the command sets it, setting it opens the sheet, and clearing it
 * or rejecting the sheet ends it. Most tests use a small local fixture whose repository is
 * optional, because the command and the creation behave differently without one. The last test
 * runs the sheet over a repository and a fake Google server to follow a refused request as far as
 * the text on screen and the log.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RepositoryTest.h"
#include "Support/LogCapture.h"
#include "orvu_Calendar/MainWindow/NewCalendarSheetPresenter.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

struct Fixture {
    // Declared first and so destroyed last: the store file that the repository uses lies in this
    // directory.
    QTemporaryDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    NotificationCenter center;
    MainWindowModel model{{defaults, clock, false, {}}};
    QWidget window;
    QStringList accounts{"a@example.com", "b@example.com", "c@example.com"};
    NewCalendarSheetPresenter presenter{{&model, defaults, &center, &window, [this] { return accounts; },
                                         [](const QString& email) { return email.section('@', 0, 0); }}};

    // Opt-in, so that tests can also run the presenter against a model that has no repository.
    void giveRepository() {
        auto container = ModelContainer::open(StoreConfiguration::file(dir.filePath("calendars.store")),
                                              OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        model.setRepository(std::make_shared<CalendarRepository>(std::make_shared<ModelContext>(container),
                                                                 container, nullptr, nullptr));
    }
};

TEST(NewCalendarSheetPresenter, AccountsFollowTheStoredOrderThenTheirOwn) {
    const QStringList accounts{"a", "b", "c"};
    struct Case {
        QString stored;
        QStringList expected;
    };
    // Stored names come first and the remaining accounts follow in their own order, so "c\na"
    // gives c, a, b. Unknown names are dropped, and blank lines and repeats are ignored:
    // "\n\nb\nb\n" gives b, a, c.
    const Case cases[] = {
        {"c\na", {"c", "a", "b"}},
        {"", {"a", "b", "c"}},
        {"x\ny", {"a", "b", "c"}},
        {"\n\nb\nb\n", {"b", "a", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewCalendarSheetPresenter::orderedAccounts(accounts, c.stored), c.expected)
            << c.stored.toStdString();
}

TEST(NewCalendarSheetPresenter, CommandOpensNothingWithoutAccountsOrRepository) {
    Fixture f;
    // Accounts exist here but no repository does. The second half reverses this, so each condition
    // is shown to block the command alone.
    f.center.post(AppCommandNames::newCalendar);
    EXPECT_FALSE(f.model.newCalendarAccount().has_value());
    EXPECT_EQ(f.presenter.sheet(), nullptr);

    f.giveRepository();
    f.accounts.clear();
    f.center.post(AppCommandNames::newCalendar);
    EXPECT_FALSE(f.model.newCalendarAccount().has_value());
}

TEST(NewCalendarSheetPresenter, CommandOpensTheSheetForTheFirstOrderedAccountAndClosingClearsIt) {
    Fixture f;
    f.giveRepository();
    // The stored order leaves out b and puts c first, so the sheet must open for c and not for the
    // first entry of the account list.
    f.defaults->set(QStringLiteral("calendarSidebarAccountOrder.v1"),
                    QStringLiteral("c@example.com\na@example.com"));
    f.center.post(AppCommandNames::newCalendar);
    EXPECT_EQ(f.model.newCalendarAccount(), QStringLiteral("c@example.com"));
    ASSERT_NE(f.presenter.sheet(), nullptr);
    EXPECT_EQ(f.presenter.sheet()->account(), "c@example.com");

    // Dismissing the sheet has to clear the account in the model as well; otherwise the model
    // would still say that a sheet is open.
    f.presenter.sheet()->reject();
    EXPECT_FALSE(f.model.newCalendarAccount().has_value());

    f.model.setNewCalendarAccount(QStringLiteral("b@example.com"));
    ASSERT_NE(f.presenter.sheet(), nullptr);
    f.model.setNewCalendarAccount(std::nullopt);
    // deleteLater() takes effect only when its posted event is handled, and no event loop runs
    // here, so the deletion is forced before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.presenter.sheet(), nullptr);
}

TEST(NewCalendarSheetPresenter, CreatingWithoutARepositoryFailsAtOnceAndKeepsTheSheetOpen) {
    Fixture f;
    // Set directly on the model, because the command opens nothing without a repository.
    f.model.setNewCalendarAccount(QStringLiteral("a@example.com"));
    NewCalendarSheet* sheet = f.presenter.sheet();
    ASSERT_NE(sheet, nullptr);
    sheet->nameField()->setText(QStringLiteral("Team"));
    sheet->submit();
    // Read right after submitting, with no events processed, so the failure must be reported
    // within the call. The name stays valid and the user can try again.
    EXPECT_EQ(sheet->errorMessage(), QStringLiteral("Action failed."));
    EXPECT_TRUE(sheet->canCreate());
    EXPECT_EQ(f.model.newCalendarAccount(), QStringLiteral("a@example.com"));
}

// The sheet over the real repository and the fake Google: Google refuses the
// creation, and the sheet, still open, says so in a sentence for the user
// under the name the user typed; Google's own words and status stay in the
// log's codes.
class NewCalendarSheetOverGoogleTest : public test::RepositoryTest {};

TEST_F(NewCalendarSheetOverGoogleTest, ARefusedCreationSaysAUserSentenceInTheSheet) {
    // Queues one refusal whose wording, status and reason are all easy to recognise, so the checks
    // below can search the screen and the log for them.
    google.server()
        .route("POST", test::FakeGoogleCalendar::kCalendarsPath)
        .enqueue(test::FakeGoogle::googleError(
            403, "forbidden", "Calendar creation is not allowed for this account on www.googleapis.com"));
    MainWindowModel model{{m_defaults, clock, false, {}}};
    // The test fixture owns the repository, so the shared pointer gets a deleter that does
    // nothing; a normal one would delete it twice.
    model.setRepository(std::shared_ptr<CalendarRepository>(repository.get(), [](CalendarRepository*) {}));
    QWidget window;
    window.resize(640, 480);
    // The labels are filtered by isVisible() further down, which needs a shown window.
    window.show();
    NewCalendarSheetPresenter presenter{{&model, m_defaults, &center, &window,
                                         [] { return QStringList{QStringLiteral("a@x")}; },
                                         [](const QString& email) { return email; }}};
    model.setNewCalendarAccount(QStringLiteral("a@x"));
    NewCalendarSheet* sheet = presenter.sheet();
    ASSERT_NE(sheet, nullptr);
    sheet->nameField()->setText(QStringLiteral("Side project"));

    // Capturing must begin before the click, or the start of the request could be missed.
    test::LogCapture log;
    sheet->createButton()->click();
    test::SyncDriver driver(clock, transport, repository->syncActor());
    // The creation is asynchronous, so the driver keeps it moving until the sheet has a message.
    driver.settle([&] { return sheet->errorMessage().has_value(); }, "the sheet to show the failure");

    const QString said = QStringLiteral(
        "Couldn't create calendar \"Side project\": Google refused the change: your account may not have "
        "permission for it.");
    EXPECT_EQ(sheet->errorMessage().value_or(QString()).toStdString(), said.toStdString());
    QStringList shown;
    // Hidden labels are left out, since the test is about what the user can read.
    for (const QLabel* label : sheet->findChildren<QLabel*>())
        if (label->isVisible()) shown << label->text();
    EXPECT_TRUE(shown.contains(said)) << shown.join(" | ").toStdString();
    for (const char* raw : {"not allowed", "403", "googleapis", "forbidden"})
        EXPECT_FALSE(shown.join(' ').contains(QLatin1String(raw))) << raw;
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(sheet->canCreate());
    // The log keeps the status code for diagnosis, but the server's own sentence must not appear
    // there either.
    EXPECT_TRUE(log.text().contains(QLatin1String("status 403"))) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(QLatin1String("not allowed")));
}

}  // namespace
}  // namespace orvu
