// The focus report sheet's content in a real offscreen dialog over a real
// store: the controls, the navigation and what the report shows.
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/MainWindow/FocusReport/FocusReportContent.h"
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportView.h"
#include "tests/App/MainWindow/FocusReport/FocusReportFixture.h"

namespace orvu::test {
namespace {

// Adds a dialog to the stored data. Tests fill the store and set m_syncOn first, then call open()
// and read the view through its accessors.
class FocusReportViewTest : public FocusReportFixture {
protected:
    // The report in a sheet as the main window shows it.
    FocusReportView* open() {
        // The dialog owns the view, so the returned pointer is valid only until m_sheet is
        // replaced or destroyed; a second open() invalidates the first view.
        m_sheet = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(m_sheet.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new FocusReportView(environment(), AppTheme::fallback(), m_sheet.get());
        layout->addWidget(view);
        m_sheet->setFixedSize(520, 660);
        m_sheet->show();
        // Lets the pending show and layout events run before a test reads texts or sizes.
        QApplication::processEvents();
        return view;
    }
    // As a member of the derived class it is destroyed before the fixture's members, so the view
    // goes before the context and clock it was given.
    std::unique_ptr<QDialog> m_sheet;
};

// One walk through the controls in which each step starts from the date the last one left, so
// steps can't be reordered or dropped without changing the later titles.
TEST_F(FocusReportViewTest, OpensOnTodayAndNavigatesWithTheArrowsAndTheScope) {
    storeWeekOfFocus();
    FocusReportView* view = open();
    EXPECT_EQ(view->titleLabel()->text().toStdString(), "Thursday, April 1");
    EXPECT_TRUE(view->dayButton()->isChecked());
    // The report opens on today, and there is no going forward past the period that contains
    // today.
    EXPECT_FALSE(view->nextButton()->isEnabled());
    EXPECT_TRUE(view->previousButton()->isEnabled());
    EXPECT_EQ(view->previousButton()->accessibleName().toStdString(), "Previous");
    EXPECT_EQ(view->nextButton()->accessibleName().toStdString(), "Next");
    const QStringList today = view->content()->shownTexts();
    EXPECT_EQ(today.value(0).toStdString(), "Total focus");
    EXPECT_EQ(today.value(1).toStdString(), "2h 30m");
    // Counts the pauses of today's sessions: 2 + 0 + 1.
    EXPECT_TRUE(today.contains(QStringLiteral("Came back 3\u00D7"))) << today.join(u'|').toStdString();
    EXPECT_TRUE(today.contains(QStringLiteral("By calendar")));
    // The 13:30 session was stored without a calendar ID.
    EXPECT_TRUE(today.contains(QStringLiteral("No calendar")));
    EXPECT_EQ(today.last().toStdString(), "Sessions from this computer.");
    EXPECT_EQ(view->content()->chart()->height(), FocusReportContent::kChartHeight);

    QTest::mouseClick(view->previousButton(), Qt::LeftButton);
    EXPECT_EQ(view->titleLabel()->text().toStdString(), "Wednesday, March 31");
    EXPECT_TRUE(view->nextButton()->isEnabled());

    QTest::mouseClick(view->weekButton(), Qt::LeftButton);
    EXPECT_EQ(view->titleLabel()->text().toStdString(), "Mar 29 \u2013 Apr 4");
    // Switching to the week keeps the date, 31 March. Its week runs to 4 April and so contains
    // today, which disables the forward arrow again.
    EXPECT_FALSE(view->nextButton()->isEnabled());
    EXPECT_EQ(view->content()->shownTexts().value(0).toStdString(), "Daily average");
    QTest::mouseClick(view->previousButton(), Qt::LeftButton);
    EXPECT_EQ(view->titleLabel()->text().toStdString(), "Mar 22 \u2013 Mar 28");
    // No session is stored before 22 March, the first day of this week.
    EXPECT_TRUE(view->content()->shownTexts().contains(QStringLiteral("No 7-day average yet")));

    QTest::mouseClick(view->dayButton(), Qt::LeftButton);
    // Going back a week moved the date by seven days, from 31 to 24 March, and the day scope shows
    // that date rather than the start of the week or today.
    EXPECT_EQ(view->titleLabel()->text().toStdString(), "Wednesday, March 24");
    QTest::mouseClick(view->nextButton(), Qt::LeftButton);
    EXPECT_EQ(view->titleLabel()->text().toStdString(), "Thursday, March 25");
}

// Sync is on here, so the test also covers the other closing line. The total is the second text
// and the average the third.
TEST_F(FocusReportViewTest, AnEmptyStoreShowsZerosWithoutTheCalendarSection) {
    m_syncOn = true;
    FocusReportView* view = open();
    const QStringList texts = view->content()->shownTexts();
    EXPECT_EQ(texts.value(1).toStdString(), "0m");
    EXPECT_EQ(texts.value(2).toStdString(), "No 7-day average yet");
    EXPECT_TRUE(texts.contains(QStringLiteral("0m of focus")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0m of break")));
    EXPECT_FALSE(texts.contains(QStringLiteral("By calendar")));
    EXPECT_EQ(texts.last().toStdString(), "Sessions from your devices.");
}

TEST_F(FocusReportViewTest, ReturnPressesTheDefaultDoneAndClosesTheSheet) {
    FocusReportView* view = open();
    EXPECT_TRUE(view->doneButton()->isDefault());
    // The key goes to the dialog, not to the button: QDialog itself clicks its default button on
    // Return, so this fails if Done loses that role.
    QTest::keyClick(m_sheet.get(), Qt::Key_Return);
    EXPECT_FALSE(m_sheet->isVisible());
    EXPECT_EQ(m_sheet->result(), QDialog::Accepted);
}

// Scaled to the largest, 3600 and 1800 seconds give 1.0 and 0.5; as shares of the total they would
// be two thirds and one third. The second session's calendar is not stored, yet it still gets a
// bar.
TEST_F(FocusReportViewTest, CalendarBarsAreScaledToTheLargestShare) {
    storeCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#0B8043"));
    storeSession(QStringLiteral("a"), at(4, 1, 9), 3600, 0, QStringLiteral("work"));
    storeSession(QStringLiteral("b"), at(4, 1, 11), 1800, 0, QStringLiteral("elsewhere"));
    // storeSession and storeCalendar leave their changes unsaved.
    m_context->save();
    FocusReportView* view = open();
    EXPECT_EQ(view->content()->calendarBarFractions(), (std::vector<double>{1.0, 0.5}));
}

}  // namespace
}  // namespace orvu::test
