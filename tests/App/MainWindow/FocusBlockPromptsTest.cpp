// The question about a completed or deleted task's upcoming focus blocks, as
// the main window asks it: what the notification must hold before anything
// is shown, the texts, the answers (Return keeps; "Delete" removes the
// blocks here and on Google without telling guests), and the notice of a
// focus block that became a busy block. Real store, the fake Google on
// 127.0.0.1, the manual clock at Thursday 1 April 2027 09:41 in Warsaw.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/FocusLinkStore.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"
#include "orvu_Calendar/MainWindow/FocusBlockPrompts.h"

namespace orvu {
namespace {

// The only account reported as connected. Blocks on "work" are linked to it by default, while
// those on "home" carry another account.
const QString kAccount = QStringLiteral("a@x");
const QString kList = QStringLiteral("l1");

// Sets up a shown window and a controller that listens on the fixture's notification center. Tests
// post a question with post(), look at prompts->openDialog(), and then check the store with
// stored() and Google with deletesSent() and cancelledOnGoogle().
class FocusBlockPromptsTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // Fixes the clock style before the controller exists, so the titles below can be compared
        // with texts such as 14:30.
        defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        window.resize(600, 400);
        window.show();
        // The tests check dialog visibility and send key presses, so the parent window has to be
        // on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The repository is handed over as a function, so it is looked up when needed rather than
        // fixed here. The account set holds kAccount alone, which makes a block of any other
        // account foreign.
        prompts = std::make_unique<FocusBlockPromptsController>(FocusBlockPromptsController::Dependencies{
            .window = &window,
            .center = &center,
            .context = mainContext.get(),
            .repository = [this] { return sharedRepository(); },
            .clock = clock,
            .defaults = defaults,
            .accounts = [] { return QSet<QString>{kAccount}; },
        });
    }
    void TearDown() override {
        // The controller was given plain pointers to the center and the context, so it has to go
        // before the base class takes those down.
        prompts.reset();
        MainWindowStoreTest::TearDown();
    }

    // A focus block of task "t1" on "work", stored and on Google.
    std::shared_ptr<Event> block(const char* googleID, Date start, Date end,
                                 const QString& calendarID = "work",
                                 const std::shared_ptr<Calendar>& calendar = nullptr,
                                 const char* task = "t1") {
        // The block is put on the fake Google and in the store under the same Google id, so that
        // one deletion can be followed on both sides.
        calendars.putEvent(calendarID.toStdString(),
                           {{"id", googleID},
                            {"summary", "Focus"},
                            {"eventType", "default"},
                            {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", test::FakeGoogle::rfc3339(end)}}}});
        auto event =
            storeEvent(QString::fromLatin1(googleID), calendarID, QStringLiteral("Focus"), start, end);
        event->setCalendar(calendar ? calendar : work);
        // This link is what makes the event a focus block: an event stored without one is refused
        // as "no focus block" further down. With no calendar given, the event and its link go to
        // work and kAccount.
        mainContext->insert(std::make_shared<FocusLink>(
            event->id(), calendar ? calendar->accountEmail() : kAccount, calendarID, QStringLiteral("focus"),
            QString::fromLatin1(task), kList, clock->now()));
        mainContext->save();
        return event;
    }
    // Builds the notification's contents as two parallel lists, one start for each id in the same
    // order. The starts are wrapped as Date values, since starts given as texts are refused.
    static QVariantMap info(const char* kind, const QString& title,
                            const QList<std::shared_ptr<Event>>& blocks) {
        QStringList ids;
        QVariantList starts;
        for (const auto& event : blocks) {
            ids << event->id();
            starts << QVariant::fromValue(event->startDate());
        }
        return {
            {"kind", QString::fromLatin1(kind)}, {"taskTitle", title}, {"eventIDs", ids}, {"starts", starts}};
    }
    void post(const QVariantMap& userInfo) {
        center.post(QString::fromLatin1(TaskBlockPrompts::kNotification), userInfo);
        // Lets the event loop run, so that dialogs opened or closed by the question are in their
        // final state when the test looks.
        QApplication::processEvents();
    }
    // Sorted, so the comparison does not depend on the order of the buttons in the dialog; empty
    // when no dialog is open.
    QStringList buttonTexts() const {
        QStringList texts;
        if (QMessageBox* box = prompts->openDialog())
            for (QAbstractButton* button : box->buttons()) texts << button->text();
        texts.sort();
        return texts;
    }
    // The DELETEs Google received for the event, by their sendUpdates.
    std::vector<std::string> deletesSent(const std::string& googleID) {
        // Deletions go out through the sync, so it has to finish before the requests are read.
        // Each DELETE adds one entry, which lets a list with a single mode also prove that it was
        // sent just once.
        settleWrites();
        std::vector<std::string> modes;
        for (const auto& request : google.server().requests())
            if (request.method == "DELETE" && request.path.find("/events/" + googleID) != std::string::npos)
                modes.push_back(request.queryItem("sendUpdates"));
        return modes;
    }
    bool cancelledOnGoogle(const char* googleID) {
        const auto copy = calendars.event("work", googleID);
        // A deleted event stays on Google with the status "cancelled". An event that is missing
        // altogether gives false, so this does not pass for one that was never put there. It looks
        // in the "work" calendar only.
        return copy && copy->value("status", std::string()) == "cancelled";
    }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    QWidget window;
    // Declared after window, so even without the reset in TearDown it would be destroyed before
    // the window it points to.
    std::unique_ptr<FocusBlockPromptsController> prompts;
};

TEST_F(FocusBlockPromptsTest, TitlesNameTheBlocksStartOrTheirNumberAndTheMessageQuotesTheTask) {
    const Date now = clock->now();
    const GregorianCalendar calendar = GregorianCalendar::current();
    const Date today = at("2027-04-01T14:30:00+02:00");
    const Date friday = at("2027-04-02T09:00:00+02:00");
    struct Case {
        TaskBlockPrompts::Kind kind;
        std::vector<Date> starts;
        QString title;
        QString button;
    };
    // A block later today is named by its time alone, one on another day gets the weekday in
    // front, and two or more are only counted. Completed tasks say "Remove" and deleted ones
    // "Delete" and "too".
    const Case cases[] = {
        {TaskBlockPrompts::Kind::completed, {today}, "Remove the 14:30 block?", "Remove"},
        {TaskBlockPrompts::Kind::deleted, {today}, "Delete the 14:30 block too?", "Delete"},
        {TaskBlockPrompts::Kind::completed, {friday}, "Remove the Fri 9:00 block?", "Remove"},
        {TaskBlockPrompts::Kind::completed, {today, friday}, "Remove 2 upcoming blocks?", "Remove"},
        {TaskBlockPrompts::Kind::deleted, {today, friday, friday}, "Delete 3 upcoming blocks too?", "Delete"},
    };
    for (const Case& c : cases) {
        FocusBlockPrompt prompt;
        prompt.kind = c.kind;
        prompt.starts = c.starts;
        // title() works from the prompt and its arguments, so invented ids will do, as long as
        // there is one for each start.
        for (size_t i = 0; i < c.starts.size(); ++i) prompt.eventIDs << QStringLiteral("e%1").arg(i);
        EXPECT_EQ(prompt.title(now, calendar, TimeDisplayMode::twentyFourHour), c.title);
        EXPECT_EQ(prompt.destructiveLabel(), c.button);
    }
    // On the spring change day the wall clock says which day a block is on:
    // 03:30 summer time is still that Sunday, 00:30 is Monday's.
    const Date changeNight = at("2027-03-28T01:00:00+01:00");
    // The kind is left unset, and the titles expected below say "Remove", so a new prompt stands
    // for a completed task.
    FocusBlockPrompt spring;
    spring.eventIDs = {QStringLiteral("e0")};
    spring.starts = {at("2027-03-28T03:30:00+02:00")};
    EXPECT_EQ(spring.title(changeNight, calendar, TimeDisplayMode::twentyFourHour),
              QStringLiteral("Remove the 3:30 block?"));
    // Monday 00:30 summer time is 22:30Z on the 28th, only 23.5 hours after that Sunday began at
    // 23:00Z. Counting days as 24 hours would put the block on Sunday and lose "Mon".
    spring.starts = {at("2027-03-29T00:30:00+02:00")};
    EXPECT_EQ(spring.title(changeNight, calendar, TimeDisplayMode::twentyFourHour),
              QStringLiteral("Remove the Mon 0:30 block?"));

    FocusBlockPrompt prompt;
    prompt.taskTitle = QStringLiteral("Write report");
    EXPECT_EQ(prompt.message(),
              QStringLiteral("\u201CWrite report\u201D is done. Its upcoming Focus time stays on "
                             "your calendar unless you remove it."));
    prompt.kind = TaskBlockPrompts::Kind::deleted;
    // An empty title is shown as "(No title)", so the sentence still names something between its
    // quotation marks.
    prompt.taskTitle.clear();
    EXPECT_EQ(prompt.message(),
              QStringLiteral("\u201C(No title)\u201D was deleted. Its upcoming Focus time stays "
                             "on your calendar unless you delete it."));
}

TEST_F(FocusBlockPromptsTest, AMalformedOrForeignQuestionShowsNothingAndDeletesNothing) {
    const auto first = block("f1", at("2027-04-01T14:30:00+02:00"), at("2027-04-01T15:30:00+02:00"));
    // Stored without a focus link, so it is an ordinary meeting that a question must not offer to
    // delete.
    const auto plain =
        storeEvent(QStringLiteral("meeting"), QStringLiteral("work"), QStringLiteral("Standup"),
                   at("2027-04-01T16:00:00+02:00"), at("2027-04-01T16:30:00+02:00"));
    plain->setCalendar(work);
    // A focus block of the other account, which this window's user has not connected.
    const auto foreign = block("f9", at("2027-04-01T17:00:00+02:00"), at("2027-04-01T18:00:00+02:00"),
                               QStringLiteral("home"), home);
    mainContext->save();
    // The well-formed question that the broken ones start from. It is verified again at the end,
    // which shows that the refusals come from the changes and not from the block.
    const QVariantMap valid = info("deleted", "Write report", {first});
    QStringList hundredAndOne;
    QVariantList hundredAndOneStarts;
    // Counts from 0 to 100 inclusive, which gives 101 entries. They all repeat one id, so the
    // hundred accepted below also show that repeated ids are no reason for refusal.
    for (int i = 0; i <= 100; ++i) {
        hundredAndOne << first->id();
        hundredAndOneStarts << QVariant::fromValue(first->startDate());
    }
    // Copies the valid question and replaces a single key, so a refused case points to that key.
    const auto with = [&](const char* key, const QVariant& value) {
        QVariantMap changed = valid;
        changed.insert(QString::fromLatin1(key), value);
        return changed;
    };
    QVariantMap hundredAndOneBlocks = with("eventIDs", hundredAndOne);
    hundredAndOneBlocks.insert(QStringLiteral("starts"), hundredAndOneStarts);
    QVariantMap hundredBlocks = hundredAndOneBlocks;
    // Dropping the first entry of both lists leaves 100 ids and 100 starts, the largest question
    // accepted; one more pair is refused in the table.
    hundredBlocks.insert(QStringLiteral("eventIDs"), hundredAndOne.mid(1));
    hundredBlocks.insert(QStringLiteral("starts"), hundredAndOneStarts.mid(1));
    EXPECT_TRUE(prompts->verified(hundredBlocks)) << "a hundred is the most one question offers";
    const struct {
        const char* what;
        QVariantMap userInfo;
    } cases[] = {
        {"no user info", {}},
        {"an unknown kind", with("kind", QStringLiteral("finished"))},
        {"a kind that is no text", with("kind", 1)},
        {"ids that are one text", with("eventIDs", first->id())},
        {"an id that is no text", with("eventIDs", QVariantList{QVariant(7)})},
        {"starts that are texts", with("starts", QVariantList{QStringLiteral("2027-04-01")})},
        {"fewer starts than ids", with("starts", QVariantList{})},
        {"no ids", info("deleted", "Write report", {})},
        {"more ids than starts", with("eventIDs", hundredAndOne)},
        {"101 ids and starts", hundredAndOneBlocks},
        {"an event that is no focus block", info("deleted", "Write report", {first, plain})},
        {"another account's block", info("deleted", "Write report", {foreign})},
        {"an id not stored", with("eventIDs", QStringList{QStringLiteral("work__gone")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each question is tried twice: through the notification, where no dialog may open, and
        // through verified(), which has to turn it down by itself.
        post(c.userInfo);
        EXPECT_EQ(prompts->openDialog(), nullptr);
        EXPECT_FALSE(prompts->verified(c.userInfo));
    }
    EXPECT_TRUE(prompts->verified(valid)) << "the same question well formed is asked";
    // All three events must survive, including those named only in a refused question next to a
    // valid block.
    EXPECT_NE(stored(first->id()), nullptr);
    EXPECT_NE(stored(plain->id()), nullptr);
    EXPECT_NE(stored(foreign->id()), nullptr);
    EXPECT_TRUE(deletesSent("").empty()) << "nothing reached Google";
}

TEST_F(FocusBlockPromptsTest, ReturnKeepsTheBlocksAndDeleteRemovesThemHereAndOnGoogleWithoutTellingGuests) {
    // Three blocks on three days lead to one dialog, whose title gives their number instead of a
    // time.
    const QList<std::shared_ptr<Event>> blocks{
        block("f1", at("2027-04-01T14:30:00+02:00"), at("2027-04-01T15:30:00+02:00")),
        block("f2", at("2027-04-02T09:00:00+02:00"), at("2027-04-02T10:00:00+02:00")),
        block("f3", at("2027-04-05T09:00:00+02:00"), at("2027-04-05T10:00:00+02:00")),
    };
    post(info("deleted", "Write report", blocks));
    QMessageBox* box = prompts->openDialog();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->text(), QStringLiteral("Delete 3 upcoming blocks too?"));
    EXPECT_EQ(buttonTexts(), (QStringList{"Delete", "Keep"}));
    // The button is found by its object name, which stays the same whether its text reads "Remove"
    // or "Delete".
    EXPECT_EQ(box->buttonRole(box->findChild<QPushButton*>("focusBlockPromptRemove")),
              QMessageBox::DestructiveRole);
    // Return presses the default button, so it has to be the one that deletes nothing.
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Keep"));

    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(prompts->openDialog(), nullptr) << "Return chose Keep";
    // Keeping closes the question without touching the store, so the same question can be put
    // again below.
    for (const auto& event : blocks) EXPECT_NE(stored(event->id()), nullptr);

    post(info("deleted", "Write report", blocks));
    // The first dialog has closed, so the pointer has to be fetched again before it is used.
    box = prompts->openDialog();
    ASSERT_NE(box, nullptr);
    box->findChild<QPushButton*>("focusBlockPromptRemove")->click();
    QApplication::processEvents();
    EXPECT_EQ(prompts->openDialog(), nullptr);
    // The rows must be gone as soon as the click is handled, before any write to Google has been
    // waited for.
    for (const auto& event : blocks) EXPECT_EQ(stored(event->id()), nullptr) << "removed here";
    for (const char* id : {"f1", "f2", "f3"}) {
        // "none" is the sendUpdates value under which guests get no mail. The call also lets the
        // sync finish, so the cancelled status is read after it.
        EXPECT_EQ(deletesSent(id), std::vector<std::string>{"none"}) << id;
        EXPECT_TRUE(cancelledOnGoogle(id)) << id;
    }
}

TEST_F(FocusBlockPromptsTest, ATitleWithMarkupShowsAsTypedAndANewQuestionReplacesTheOldOne) {
    const auto first = block("f1", at("2027-04-01T14:30:00+02:00"), at("2027-04-01T15:30:00+02:00"));
    // Linked to another task, "t2", so the second question concerns neither the first task nor its
    // block.
    const auto second =
        block("f2", at("2027-04-02T09:00:00+02:00"), at("2027-04-02T10:00:00+02:00"), "work", nullptr, "t2");
    post(info("completed", "<b>Ship</b> &amp; tell", {first}));
    QMessageBox* box = prompts->openDialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Remove the 14:30 block?"));
    // Qt's default format guesses from the text whether it is rich text, which would turn a title
    // like this one into bold type and swallow its tags.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // The message stands in a label of its own, found by the object name Qt gives it, so its
    // format is checked apart from the dialog's main text.
    auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    ASSERT_NE(informative, nullptr);
    EXPECT_EQ(informative->textFormat(), Qt::PlainText);
    EXPECT_TRUE(
        informative->text().startsWith(QStringLiteral("\u201C<b>Ship</b> &amp; tell\u201D is done.")));

    post(info("deleted", "Plan", {second}));
    QApplication::processEvents();
    ASSERT_NE(prompts->openDialog(), nullptr);
    // The old pointer is only compared here and not used, since the dialog behind it may no longer
    // exist.
    EXPECT_NE(prompts->openDialog(), box);
    EXPECT_EQ(prompts->openDialog()->text(), QStringLiteral("Delete the Fri 9:00 block too?"));
    int shown = 0;
    // Counts visible dialogs only: a closed one may still be a child of the window until it is
    // destroyed.
    for (QMessageBox* open : window.findChildren<QMessageBox*>()) shown += open->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the old question closed";
    // The answer acts on the blocks of the question now open, so f2 goes and f1, offered by the
    // replaced question, stays.
    prompts->openDialog()->findChild<QPushButton*>("focusBlockPromptRemove")->click();
    QApplication::processEvents();
    EXPECT_EQ(stored(second->id()), nullptr);
    EXPECT_NE(stored(first->id()), nullptr) << "the replaced question's block stays";
}

// The two halves together: a task completed while its only block runs asks
// nothing; deleted, it offers that block.
TEST_F(FocusBlockPromptsTest, ACompletedTaskWhoseOnlyBlockStartedAsksNothingDeletedItOffersIt) {
    // At 09:41 this block has been running for 11 minutes and ends at 10:30, so it has started but
    // is not over.
    const auto running = block("f1", at("2027-04-01T09:30:00+02:00"), at("2027-04-01T10:30:00+02:00"));
    // Uses the real sender instead of info(), so its choice of blocks and the controller's check
    // of the notification are tested against each other.
    const auto ask = [&](TaskBlockPrompts::Kind kind) {
        TaskBlockPrompts::post(kind, QStringLiteral("t1"), kList, QStringLiteral("Write report"),
                               std::nullopt, *mainContext, clock->now(), {kAccount}, center);
        QApplication::processEvents();
    };
    ask(TaskBlockPrompts::Kind::completed);
    EXPECT_EQ(prompts->openDialog(), nullptr);
    ask(TaskBlockPrompts::Kind::deleted);
    ASSERT_NE(prompts->openDialog(), nullptr);
    EXPECT_EQ(prompts->openDialog()->text(), QStringLiteral("Delete the 9:30 block too?"));
    // The dialog must offer exactly the running block, by the id the store gave it.
    EXPECT_EQ(prompts->prompt()->eventIDs, QStringList{running->id()});
}

TEST_F(FocusBlockPromptsTest, ABlockThatBecameABusyEventIsReportedAsAnActionFailure) {
    std::vector<QVariantMap> failures;
    const auto token = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [&](const Notification& n) { failures.push_back(n.userInfo); });
    // The controller made in SetUp has to turn this notification into an ordinary action failure.
    // The event loop is not run before the check, so the failure must be posted while this call is
    // being handled. The id has the stored form: calendar id, two underscores, Google id.
    center.post(FocusLinkStore::focusBlockFellBackToBusy, {{FocusLinkStore::eventIDKey, "work__f1"}});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().value("title").toString(), QStringLiteral("Focus"));
    EXPECT_EQ(failures.front().value("message").toString(),
              QStringLiteral("Created as a busy block \u2014 this calendar doesn't allow Focus Time."));
}

}  // namespace
}  // namespace orvu
