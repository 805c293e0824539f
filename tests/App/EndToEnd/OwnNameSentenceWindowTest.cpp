// A typed sentence names the user's own side by the user's first name in
// the window's quick add (the new event's title field, Return), as the tray's
// quick add and the sentence command over the bus do: the demo's and a
// signed-in profile's window, where it read "Me".
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "App/ProfileWindow.h"
#include "Support/ScreenGeometry.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputField.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/ViewData/MainWindowItems.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using test::ProfileWindow;
using test::WindowProfile;

class OwnNameSentenceWindow : public ::testing::TestWithParam<WindowProfile> {
protected:
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    ProfileWindow shown{GetParam()};

    void TearDown() override {
        if (EventEditorSheet* sheet = shown.window().editorSheet()->sheet()) sheet->reject();
        QApplication::processEvents();
    }
    // The first name of the profile's own account, as the sentence command
    // reads it: the address's first part (no address book card here).
    QString ownFirstName() const {
        return GetParam() == WindowProfile::demo ? QStringLiteral("Wren") : QStringLiteral("Keys");
    }
};

TEST_P(OwnNameSentenceWindow, TheWindowsQuickAddNamesTheUsersSideByTheirFirstName) {
    ASSERT_TRUE(shown.showsEvent());
    const Date start = shown.clock->now();
    shown.window().model().setEditorItem(EventEditorItem(nullptr, start, start.addingSeconds(3600), false,
                                                         EventEditorEventType::event, QString()));
    EventEditorSheet* sheet = nullptr;
    ASSERT_TRUE(test::spinUntil([&] { return (sheet = shown.window().editorSheet()->sheet()) != nullptr; }));
    // The sheet's calendars, whose account the name comes from, arrive after it opens.
    ASSERT_TRUE(test::spinUntil([&] { return !sheet->model().calendars().isEmpty(); })) << "no calendars";
    QLineEdit* title = sheet->findChild<EventEditorSmartInputField*>()->lineEdit();
    ASSERT_NE(title, nullptr);
    title->setFocus();
    QTest::keyClicks(title, QStringLiteral("Coffee with Anna tomorrow at 10"));
    QTest::keyClick(title, Qt::Key_Return);
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(sheet->model().title(), QStringLiteral("Coffee: %1 <> Anna").arg(ownFirstName()));
}

INSTANTIATE_TEST_SUITE_P(Profiles, OwnNameSentenceWindow,
                         ::testing::Values(WindowProfile::demo, WindowProfile::signedIn),
                         [](const ::testing::TestParamInfo<WindowProfile>& info) {
                             return std::string(test::profileName(info.param));
                         });

}  // namespace
}  // namespace orvu
