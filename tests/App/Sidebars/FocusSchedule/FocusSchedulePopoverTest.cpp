// The schedule popover's view in a real offscreen window over the real store
// and the fake Google: its width, the calendar picker's sections and face,
// the confirm button's once-only Return, "Cancel" and the Pomodoro switch.
#include <gtest/gtest.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopover.h"

namespace orvu::test {
namespace {

// Drives the popover by key presses, clicks and signals and checks both what it displays and what
// reaches the fake Google server or the defaults. The tests with a fixture build their popover
// through shownPopover, mostly from the two-hour request that gap returns, and the model reads the
// repository, accounts and clock through the environment given there. Closing only raises a
// counter, so a popover stays alive and can be inspected after it has asked to close. The
// environment's callbacks point back into the fixture, so a popover must be destroyed before the
// fixture is; the tests hold theirs in local variables. The width test needs neither window nor
// store.
class FocusSchedulePopoverTest : public MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // The expected button texts, such as 10:00–11:00, are 24-hour ones, so the format is set
        // before a popover is built.
        m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    }

    // Takes the request by value because it stamps a fresh id on it and then moves it into the
    // model. Only a@x counts as a workspace account, which gives the tests one account of each
    // kind.
    std::unique_ptr<FocusSchedulePopover> shownPopover(FocusScheduleRequest request) {
        FocusSchedulePopoverModel::Environment environment;
        environment.context = mainContext;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.calendar =
            GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
        environment.repository = [this] { return repository.get(); };
        environment.accounts = [this] { return accounts->list; };
        environment.isWorkspaceAccount = [](const QString& account) { return account == u"a@x"; };
        environment.accountDisplayName = [](const QString& account) {
            return account == u"a@x" ? QStringLiteral("Ada at work") : QStringLiteral("Ada at home");
        };
        environment.onClose = [this] { ++closes; };
        request.id = QUuid::createUuid();
        auto popover = std::make_unique<FocusSchedulePopover>(
            std::make_unique<FocusSchedulePopoverModel>(std::move(request), std::move(environment)),
            AppTheme::fallback());
        popover->show();
        // Lets the pending show and layout events run before a test looks at the widgets.
        QApplication::processEvents();
        return popover;
    }

    // The offsets are Warsaw summer time, matching the environment's calendar, so the window reads
    // 10:00 to 12:00 on the button and has room for two one-hour blocks.
    static FocusScheduleRequest gap() {
        FocusScheduleRequest request;
        request.window = FocusTimeRange{at("2027-04-01T10:00:00+02:00"), at("2027-04-01T12:00:00+02:00")};
        return request;
    }

    // Settles outstanding writes first; otherwise a zero or a one could merely mean that a request
    // was still on its way.
    size_t inserts() {
        settleWrites();
        size_t count = 0;
        for (const RecordedRequest& r : google.server().requests())
            if (r.method == "POST" && r.path.ends_with("/events")) ++count;
        return count;
    }

    int closes = 0;
};

TEST(FocusSchedulePopoverWidth, FollowsTheTextScale) {
    struct Case {
        AppTextScale scale;
        int width;
    };
    // From standard up each step adds 36 or 37, as in 330 to 367 to 403, while compact is 29
    // narrower than standard.
    const Case cases[] = {{AppTextScale::compact, 301},     {AppTextScale::standard, 330},
                          {AppTextScale::comfortable, 367}, {AppTextScale::large, 403},
                          {AppTextScale::extraLarge, 440},  {AppTextScale::huge, 477}};
    for (const Case& c : cases) {
        AppTypography typography;
        typography.textScale = c.scale;
        EXPECT_EQ(FocusSchedulePopover::widthFor(typography), c.width) << int(c.scale);
    }
}

TEST_F(FocusSchedulePopoverTest, TwoAccountsHeadTheirSectionsAndTheFaceNamesTheAccount) {
    auto popover = shownPopover(gap());
    QComboBox* picker = popover->calendarPicker();
    auto* items = qobject_cast<QStandardItemModel*>(picker->model());
    ASSERT_NE(items, nullptr);
    QStringList rows;
    // Marks rows that can't be selected with "# ", so one list comparison checks order, texts and
    // which rows are headings.
    for (int i = 0; i < items->rowCount(); ++i)
        rows.append((items->item(i)->isSelectable() ? QString() : QStringLiteral("# ")) +
                    items->item(i)->text());
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("# Ada at work"), QStringLiteral("Work"), QStringLiteral("Team"),
                           QStringLiteral("# Ada at home"), QStringLiteral("Home")}));
    EXPECT_EQ(picker->currentText(), u"Work");
    EXPECT_EQ(popover->calendarPickerFace().toStdString(), "Work \u00B7 Ada at work");
    EXPECT_EQ(popover->findChild<QLabel*>(QStringLiteral("focusScheduleType"))->text().toStdString(),
              "Focus Time \u00B7 declines new invites");

    // Choosing another calendar changes the type.
    picker->setCurrentIndex(2);
    Q_EMIT picker->activated(2);
    EXPECT_EQ(popover->model().calendarID(), team->id());
    // Team belongs to the same workspace account as Work, so the account alone does not decide the
    // type.
    EXPECT_EQ(popover->findChild<QLabel*>(QStringLiteral("focusScheduleType"))->text(), u"Busy block");

    FocusScheduleRequest own = gap();
    // Naming an account in the request limits the picker to its calendars, and with one account
    // left the heading row goes too.
    own.accountEmail = QStringLiteral("b@y");
    auto single = shownPopover(own);
    auto* ownItems = qobject_cast<QStandardItemModel*>(single->calendarPicker()->model());
    ASSERT_EQ(ownItems->rowCount(), 1);
    EXPECT_EQ(ownItems->item(0)->text(), u"Home");
}

TEST_F(FocusSchedulePopoverTest, ADoubleReturnBooksOnceAndANewChoiceEnablesTheButtonAgain) {
    auto popover = shownPopover(gap());
    QPushButton* confirm = popover->confirmButton();
    ASSERT_TRUE(confirm->isEnabled());
    EXPECT_EQ(confirm->text().toStdString(), "Block 10:00\u201311:00");
    QTest::keyClick(popover.get(), Qt::Key_Return);
    // The popover still exists after the first Return, so this key press really reaches it and
    // must neither close nor insert again.
    QTest::keyClick(popover.get(), Qt::Key_Return);
    EXPECT_FALSE(confirm->isEnabled());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(inserts(), 1u);

    const QList<QRadioButton*> when = popover->whenButtons();
    // Stops the test before the index below could run past the end of the list.
    ASSERT_GE(when.size(), 2);
    QTest::mouseClick(when[1], Qt::LeftButton);
    EXPECT_TRUE(confirm->isEnabled());
    // The second choice is the later hour of the 10:00 to 12:00 gap.
    EXPECT_EQ(confirm->text().toStdString(), "Block 11:00\u201312:00");
}

TEST_F(FocusSchedulePopoverTest, OtherTimeShowsTheStartsPickerAndCancelClosesWithoutWriting) {
    auto popover = shownPopover(gap());
    // Asks about visibility relative to the popover, so the result depends on the picker's own
    // hidden state and not on the window's.
    EXPECT_FALSE(popover->startsPicker()->isVisibleTo(popover.get()));
    QRadioButton* other = popover->whenButtons().back();
    EXPECT_EQ(other->text(), QStringLiteral("Other time\u2026"));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(popover->startsPicker()->isVisibleTo(popover.get()));
    // Switching to the free choice keeps the block offered before until another start is picked.
    EXPECT_EQ(popover->confirmButton()->text().toStdString(), "Block 10:00\u201311:00");
    QTest::mouseClick(popover->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(inserts(), 0u);
}

TEST_F(FocusSchedulePopoverTest, ThePomodoroSwitchWritesTheSharedPreferenceAtOnce) {
    auto popover = shownPopover(gap());
    auto* toggle = popover->findChild<QCheckBox*>(QStringLiteral("focusSchedulePomodoro"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked()) << "on while unset";
    toggle->click();
    EXPECT_EQ(m_defaults->boolean(QStringLiteral("focus.startPomodoroAutomatically")), false);
    // The preference was stored without confirming or cancelling, and the popover stays open.
    EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace orvu::test
