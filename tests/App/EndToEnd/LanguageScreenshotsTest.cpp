// The main window's week (and, in Arabic, its month), the event editor for
// a meeting and Settings › General in German, Polish, Russian, Japanese,
// Chinese (Simplified) and Arabic, light and dark, each as a launch in that
// language shows it, for a person to look at: real glyphs in every script,
// nothing cut, the Arabic window mirrored. Each language starts a process of its own, as a launch
// in it does (a process's texts read in one language). With
// ORVU_SCREENSHOT_DIR set the PNGs land in its languages/ folder as
// "<view>-<code>-<light|dark>@1x.png":
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='LanguageScreenshots.*'
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include "App/LaunchedLanguage.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/ChildProcess.h"
#include "Support/Screenshots.h"
#include "Support/SettleEvents.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
namespace demo = CalendarDemoFixtures;

constexpr const char* kLanguageVariable = "ORVU_SCREENSHOT_LANGUAGE";

// The demo week's first timed meeting with guests from now on.
std::shared_ptr<Event> meetingWithGuests(test::DemoWindow& shown) {
    const Date now = shown.clock->now();
    std::shared_ptr<Event> next;
    for (const auto& event : shown.context->fetch<Event>(FetchDescriptor{}))
        if (!event->isAllDay() && !event->isDeleted() && event->attendees().size() >= 2 &&
            event->startDate() >= now && (!next || event->startDate() < next->startDate()))
            next = event;
    return next;
}

class LanguageScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        AppFontRegistry::shared().registerBundledFonts();
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    void save(QWidget& widget, const QString& name) {
        const QImage image = test::renderAtScale(widget, 1);
        const QString path = folder + u'/' + name + QStringLiteral("@1x.png");
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }

    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("languages"));
};

// One language's pictures, in the process the parent started for it.
TEST_F(LanguageScreenshots, DISABLED_OneLanguage) {
    const QByteArray chosen = qgetenv(kLanguageVariable);
    ASSERT_FALSE(chosen.isEmpty());
    const char* code = chosen.constData();
    {
        const test::LaunchedLanguage language{QString::fromLatin1(code)};
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const QString suffix =
                QString::fromLatin1(code) + u'-' +
                (scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light"));
            {
                test::DemoWindow shown(scheme);
                MainWindow& window = *shown.window;
                window.resize(1440, 900);
                window.show();
                ASSERT_TRUE(test::settleEvents());
                shown.clock->advance(400ms);
                ASSERT_TRUE(test::settleEvents());
                EXPECT_EQ(window.layoutDirection(),
                          QString::fromLatin1(code) == u"ar" ? Qt::RightToLeft : Qt::LeftToRight)
                    << code;
                save(window, QStringLiteral("mainwindow-week-") + suffix);
                // The mirrored month, too: its weekdays from the right.
                if (QString::fromLatin1(code) == u"ar") {
                    window.model().setViewMode(CalendarViewMode::month);
                    ASSERT_TRUE(test::settleEvents());
                    shown.clock->advance(400ms);
                    ASSERT_TRUE(test::settleEvents());
                    save(window, QStringLiteral("mainwindow-month-") + suffix);
                    window.model().setViewMode(CalendarViewMode::week);
                    ASSERT_TRUE(test::settleEvents());
                }

                const std::shared_ptr<Event> meeting = meetingWithGuests(shown);
                ASSERT_NE(meeting, nullptr);
                window.model().setEditorItem(EventEditorItem(meeting, meeting->startDate(), std::nullopt,
                                                             false, EventEditorEventType::event, QString()));
                ASSERT_TRUE(test::settleEvents());
                EventEditorSheet* sheet = window.editorSheet()->sheet();
                ASSERT_NE(sheet, nullptr) << code;
                save(*sheet, QStringLiteral("editor-") + suffix);
                window.model().setEditorItem(std::nullopt);
                ASSERT_TRUE(test::settleEvents());
            }

            auto defaults = UserDefaults::inMemory();
            defaults->set(QStringLiteral("appearanceMode"),
                          scheme == ColorScheme::dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
            DataMaintenanceController maintenance({std::make_shared<ManualClock>(), [] { return true; }});
            SettingsPaneServices services;
            services.defaults = defaults;
            services.container = [] { return std::shared_ptr<ModelContainer>(); };
            services.dataMaintenance = &maintenance;
            services.clock = std::make_shared<ManualClock>();
            auto settings = test::openSettingsWindow(services, SettingsTab::general);
            ASSERT_TRUE(test::settleEvents());
            save(*settings, QStringLiteral("settings-general-") + suffix);
        }
    }
}

TEST_F(LanguageScreenshots, WeekEditorAndGeneralPaneInEachScriptLightAndDark) {
    for (const char* code : {"de", "pl", "ru", "ja", "zh-Hans", "ar"}) {
        QProcess child;
        test::startSelfAsChild(child, QStringLiteral("LanguageScreenshots.DISABLED_OneLanguage"),
                               kLanguageVariable, QString::fromLatin1(code));
        ASSERT_TRUE(child.waitForFinished(test::scaledMs(120000))) << code << ": the pictures took too long";
        const QByteArray output = child.readAllStandardOutput();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << code;
        EXPECT_EQ(child.exitCode(), 0) << code << ":\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << code << ":\n" << output.toStdString();
    }
}

}  // namespace
}  // namespace orvu
