/*
 * Drives the sheet for a new calendar with key presses and clicks while the fixture stands in for
 * the code that creates the calendar. Each request is stored with its callback, so a test decides
 * when it is answered and can act in between. The text of a failure travels separately, as a
 * notification that names the request, and the tests post it before they answer false.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "orvu_Calendar/Shared/NewCalendarSheet.h"

namespace orvu {
namespace {

class NewCalendarSheetTest : public ::testing::Test {
protected:
    // The sheet gets its address, so it must outlive the sheet. Sheets are locals of the test
    // bodies and are gone before the fixture is.
    NotificationCenter center;
    QList<NewCalendarRequest> requests;
    // Runs parallel to requests: answers[0] settles requests[0].
    QList<std::function<void(bool)>> answers;

    std::unique_ptr<NewCalendarSheet> sheet(QStringList accounts,
                                            std::optional<QString> openedFor = std::nullopt) {
        auto s = std::make_unique<NewCalendarSheet>(
            accounts, openedFor, [](const QString& a) { return "Name of " + a; },
            [this](const NewCalendarRequest& request, std::function<void(bool)> done) {
                requests.append(request);
                answers.append(std::move(done));
            },
            &center);
        s->show();
        return s;
    }

    // Announces a failure on the center the sheet listens to. With an empty id the key is left out
    // altogether, which stands for a failure that names no request.
    void fail(const QString& requestID, const QString& message) {
        QVariantMap info{{"title", "Couldn't create calendar"}, {"message", message}};
        if (!requestID.isEmpty()) info.insert("requestID", requestID);
        center.post("app.quillet.orvu.eventActionFailed", info);
    }
};

TEST_F(NewCalendarSheetTest, BlankNameKeepsCreateDisabledAndReturnDoesNothing) {
    auto s = sheet({"me@work.com"});
    EXPECT_FALSE(s->createButton()->isEnabled());
    QTest::keyClicks(s->nameField(), "   ");
    EXPECT_FALSE(s->createButton()->isEnabled());
    QTest::keyClick(s->nameField(), Qt::Key_Return);
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(s->isVisible());
}

TEST_F(NewCalendarSheetTest, ADoubleReturnCreatesOnceWithTheTrimmedName) {
    auto s = sheet({"me@work.com"});
    // With a single account there is nothing to choose, so no picker exists and the pointer is
    // null.
    EXPECT_EQ(s->accountPicker(), nullptr);
    QTest::keyClicks(s->nameField(), "  Team rota  ");
    EXPECT_TRUE(s->createButton()->isEnabled());
    // Three attempts, two by Return and one by click, all before the first is answered. Only one
    // request may result, as a second would create a second calendar.
    QTest::keyClick(s->nameField(), Qt::Key_Return);
    QTest::keyClick(s->nameField(), Qt::Key_Return);
    s->createButton()->click();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].name, "Team rota");
    EXPECT_EQ(requests[0].colorID, "14");
    EXPECT_EQ(requests[0].accountEmail, "me@work.com");
    EXPECT_FALSE(s->createButton()->isEnabled());

    // The sheet stays open until this answer; only a success closes it as accepted.
    answers[0](true);
    EXPECT_EQ(s->result(), QDialog::Accepted);
    EXPECT_FALSE(s->isVisible());
}

TEST_F(NewCalendarSheetTest, NoAccountNeverEnablesCreate) {
    auto s = sheet({});
    QTest::keyClicks(s->nameField(), "Team");
    EXPECT_FALSE(s->createButton()->isEnabled());
}

TEST_F(NewCalendarSheetTest, AccountPickerStartsOnTheOpenedAccountOrTheFirst) {
    const QStringList accounts{"a@example.com", "b@example.com"};
    auto opened = sheet(accounts, QString("b@example.com"));
    ASSERT_NE(opened->accountPicker(), nullptr);
    EXPECT_EQ(opened->account(), "b@example.com");
    EXPECT_EQ(opened->accountPicker()->currentText(), "Name of b@example.com");

    // An account that is no longer in the list falls back to the first one. The request then
    // follows the picker, not the account the sheet was opened for.
    auto signedOut = sheet(accounts, QString("gone@example.com"));
    EXPECT_EQ(signedOut->account(), "a@example.com");
    signedOut->accountPicker()->setCurrentIndex(1);
    QTest::keyClicks(signedOut->nameField(), "X");
    signedOut->createButton()->click();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].accountEmail, "b@example.com");
}

TEST_F(NewCalendarSheetTest, TheTickMovesToTheLastClickedSwatch) {
    auto s = sheet({"me@work.com"});
    EXPECT_EQ(s->chosenColorName(), "peacock");
    EXPECT_TRUE(s->swatch(6)->isChecked());
    EXPECT_EQ(s->swatch(0)->accessibleName(), "Tomato");
    s->swatch(0)->click();
    EXPECT_TRUE(s->swatch(0)->isChecked());
    EXPECT_FALSE(s->swatch(6)->isChecked());
    QTest::keyClicks(s->nameField(), "Red");
    s->createButton()->click();
    // The id sent is not the swatch's index: swatch 0 sends "3".
    EXPECT_EQ(requests[0].colorID, "3");
}

TEST_F(NewCalendarSheetTest, AFailureShowsOnlyTheTextOfItsOwnRequestAndEnablesCreateAgain) {
    auto s = sheet({"me@work.com"});
    QTest::keyClicks(s->nameField(), "Team");
    s->createButton()->click();
    fail(QString(), "Couldn't delete event");  // another action's failure
    fail("another-request", "Couldn't move event");
    // Only this failure carries the id of the sheet's request. The two before it must leave no
    // trace, and the spaces around this text are trimmed.
    fail(requests[0].requestID, "  Couldn't create calendar Team: quota  ");
    answers[0](false);
    EXPECT_EQ(s->errorMessage(), "Couldn't create calendar Team: quota");
    EXPECT_TRUE(s->createButton()->isEnabled());
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->nameField()->text(), "Team");

    s->createButton()->click();
    // A new attempt clears the old error at once, before its answer is known.
    EXPECT_FALSE(s->errorMessage());
    answers[1](false);  // no failure was announced for it
    // The text of the first failure must not come back for the second request, so the fixed text
    // is shown.
    EXPECT_EQ(s->errorMessage(), "Action failed.");
}

TEST_F(NewCalendarSheetTest, AnAnswerAfterCancelIsHarmless) {
    auto s = sheet({"me@work.com"});
    QTest::keyClicks(s->nameField(), "Team");
    s->createButton()->click();
    QTest::keyClick(s.get(), Qt::Key_Escape);
    EXPECT_EQ(s->result(), QDialog::Rejected);
    s.reset();
    // The stored callback outlives the sheet it was made for. The test passes if calling it does
    // not reach into the destroyed sheet, so there is no value left to compare.
    answers[0](true);
    SUCCEED();
}

TEST(EventActionFailureMessage, UsesTheTrimmedMessageOrAFixedText) {
    struct Case {
        std::optional<QVariantMap> info;
        QString expected;
    };
    // Missing info, a missing message and one of only white space all give the fixed text. So does
    // the number 42, although QVariant could convert it to a string: only a real string counts.
    const Case cases[] = {
        {std::nullopt, "Action failed."},
        {QVariantMap{}, "Action failed."},
        {QVariantMap{{"message", " \n "}}, "Action failed."},
        {QVariantMap{{"message", 42}}, "Action failed."},
        {QVariantMap{{"message", "\tNo access\n"}}, "No access"},
    };
    for (const auto& c : cases) EXPECT_EQ(eventActionFailureMessage(c.info ? &*c.info : nullptr), c.expected);
}

}  // namespace
}  // namespace orvu
