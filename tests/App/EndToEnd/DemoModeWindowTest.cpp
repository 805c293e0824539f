// Demo mode in the composed main window: its made-up accounts are the ones
// every control shows and works on, and nothing of it reaches Google.

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/LogCapture.h"
#include "orvu_Calendar/Editor/EditorPeopleSection.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Counts every Google token the window's repository is asked for; gives none.
class CountingTokens : public TokenProvider {
public:
    int asked = 0;
    QCoro::Task<QString> accessToken(QString) override {
        ++asked;
        co_return QString();
    }
};

class DemoModeWindow : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

// Opening a demo meeting's editor refreshed the work account's room
// directory and looked up every guest's picture on Google, each failing
// offline into the log at every opening. The demo's rooms are in its store
// and its people are its own: no token is asked for and nothing is logged.
TEST_F(DemoModeWindow, OpeningAMeetingWithGuestsAsksNoDirectoryAndLogsNoLookupFailure) {
    test::LogCapture log;
    auto tokens = std::make_shared<CountingTokens>();
    test::DemoWindow shown(ColorScheme::light, tokens);
    ASSERT_EQ(tokens->asked, 0);

    std::shared_ptr<Event> meeting;
    for (const auto& event : shown.context->fetch<Event>(FetchDescriptor{}))
        if (!event->isAllDay() && event->attendees().size() >= 2 &&
            event->calendarID() == QLatin1String("wren-primary"))
            meeting = event;
    ASSERT_NE(meeting, nullptr);
    for (int opening = 0; opening < 2; ++opening) {
        shown.window->model().setEditorItem(EventEditorItem(meeting, meeting->startDate(), std::nullopt,
                                                            false, EventEditorEventType::event, QString()));
        QApplication::processEvents();
        EventEditorSheet* sheet = shown.window->editorSheet()->sheet();
        ASSERT_NE(sheet, nullptr);
        auto* people = sheet->findChild<EditorPeopleSection*>();
        ASSERT_NE(people, nullptr);
        EXPECT_EQ(people->findChildren<QWidget*>(QStringLiteral("guest-row")).size(),
                  qsizetype(meeting->attendees().size()));
        for (int pass = 0; pass < 5; ++pass) QApplication::processEvents();
        shown.window->model().setEditorItem(std::nullopt);
        QApplication::processEvents();
    }
    EXPECT_EQ(tokens->asked, 0) << "a demo editor asked Google for a token";
    EXPECT_FALSE(log.text().contains(QStringLiteral("Room directory refresh failed")))
        << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(QStringLiteral("lookup failed"))) << log.text().toStdString();
}

}  // namespace
}  // namespace orvu
