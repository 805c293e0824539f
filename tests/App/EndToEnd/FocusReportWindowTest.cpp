// The focus report reached in the running window: the main menu's Focus
// Report opens the report sheet over the demo window, on the demo day, with
// the sessions of the window's store; Return closes it.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "Support/Coro.h"
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportContent.h"
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportView.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"

namespace orvu::test {
namespace {

void settle() {
    ASSERT_TRUE(test::settleEvents());
}

TEST(FocusReportWindow, TheMainMenusFocusReportOpensTheReportSheetOnTheDemoDay) {
    DemoWindow demo(ColorScheme::light);
    const GregorianCalendar calendar = CalendarDemoFixtures::demoCalendar();
    FocusSessionRecord record;
    record.recordName = QStringLiteral("morning");
    record.startDate = *calendar.dateBySettingHour(8, 0, 0, demo.clock->now());
    record.focusSeconds = 25 * 60;
    record.endDate = record.startDate.addingSeconds(double(record.focusSeconds));
    record.deviceID = QStringLiteral("this-computer");
    record.devicePlatform = QStringLiteral("linux");
    record.modifiedAt = record.endDate;
    FocusSessionStore::upsert(record, *demo.context);
    demo.context->save();

    QAction* item = demo.window->mainMenu()->action(QStringLiteral("focusReport"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().remove(u'&').toStdString(), "Focus Report");
    item->trigger();
    settle();

    auto* view = demo.window->findChild<FocusReportView*>();
    ASSERT_NE(view, nullptr) << "no report sheet";
    auto* sheet = qobject_cast<QDialog*>(view->window());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->size(), QSize(520, 660));
    EXPECT_EQ(view->model().period().start, calendar.startOfDay(CalendarDemoFixtures::demoAnchor()));
    EXPECT_FALSE(view->nextButton()->isEnabled());
    EXPECT_EQ(view->content()->shownTexts().value(1).toStdString(), "25m");

    // The timer panel's command while the sheet is open keeps the one sheet.
    demo.center.post(AppCommandNames::showFocusReport);
    settle();
    EXPECT_EQ(demo.window->findChildren<FocusReportView*>().size(), 1);

    QTest::keyClick(sheet, Qt::Key_Return);
    settle();
    EXPECT_TRUE(demo.window->findChildren<FocusReportView*>().isEmpty())
        << "Done closes and discards the sheet";
}

}  // namespace
}  // namespace orvu::test
