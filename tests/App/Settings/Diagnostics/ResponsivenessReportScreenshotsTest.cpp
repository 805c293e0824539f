// The responsiveness report window after a realistic recording (two query
// surfaces, a renderer switch, four delays with their spans, a handful of
// actions), light and dark, at scales 1 and 2. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_settings_tests
//   --gtest_filter='ResponsivenessReportScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <chrono>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Settings/Diagnostics/ResponsivenessReportWindow.h"

namespace orvu::test {
namespace {

using Recorder = ResponsivenessRecorder;

struct Session {
    static constexpr double kStart = 500.0;

    Session() {
        recorder = std::make_unique<Recorder>(Recorder::Environment{clock, {}});
        recorder->setSessionDescription(QStringLiteral("Orvu 1.4 · Qt 6.4 · week of 2026-01-05"));
        at(0.0);
        recorder->start();
    }
    void at(double offset) {
        const auto target =
            std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(kStart + offset));
        clock->advance(target - clock->monotonicNow());
    }
    // Heartbeats every 20 ms up to `offset`, then one late by `late` seconds.
    void runUntil(double offset, double late = 0.0) {
        while (clock->monotonicNow() < std::chrono::duration_cast<Clock::Duration>(
                                           std::chrono::duration<double>(kStart + offset - 0.02))) {
            clock->advance(std::chrono::milliseconds(20));
            recorder->tick(true);
        }
        at(offset + late);
        recorder->tick(true);
    }
    void action(const char* name) { recorder->recordAction(QString::fromUtf8(name)); }
    void span(const char* surface, const char* phase, double from, double to, bool main, qint64 rows) {
        CalendarPerformanceProbe::Sample sample;
        sample.surface = QString::fromLatin1(surface);
        sample.phase = QString::fromLatin1(phase);
        sample.start = kStart + from;
        sample.end = kStart + to;
        sample.isMainThreadWork = main;
        sample.count = rows;
        recorder->recordSample(sample);
    }
    void query(const char* surface, const char* from, const char* to, qint64 calendars, qint64 matched,
               int shown, bool cached) {
        CalendarEventReader::Result result;
        result.window = {*Date::fromIso8601(QString::fromLatin1(from)),
                         *Date::fromIso8601(QString::fromLatin1(to))};
        result.visibleCalendarCount = calendars;
        result.matchingCount = matched;
        result.data.events.resize(static_cast<std::size_t>(shown));
        const CalendarEventReader::Request request;
        recorder->recordQuery(QString::fromLatin1(surface), result, request, cached);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Recorder> recorder;
};

void record(Session& s) {
    s.query("calendar_week_query", "2026-01-05T00:00:00Z", "2026-01-12T00:00:00Z", 4, 63, 58, false);
    s.query("sidebar_agenda_query", "2026-01-05T00:00:00Z", "2026-01-07T00:00:00Z", 4, 9, 9, true);
    s.runUntil(1.2);
    s.action("View → Week");
    s.span("calendar_week_query", "query.snapshot_background", 1.21, 1.52, false, 63);
    s.span("calendar_week_query", "grid.layout", 1.53, 1.71, true, 58);
    s.runUntil(1.53, 0.17);
    s.runUntil(3.4);
    s.action("Date navigation / Week");
    s.span("calendar_week_query", "query.snapshot_background", 3.41, 3.66, false, 71);
    s.span("calendar_week_query", "grid.layout", 3.67, 3.79, true, 66);
    s.runUntil(3.67, 0.11);
    s.runUntil(6.0);
    s.action("Event drag");
    s.span("calendar_week_query", "grid.layout", 6.01, 6.26, true, 66);
    s.span("calendar_week_query", "grid.paint", 6.05, 6.2, true, 66);
    s.runUntil(6.01, 0.3);
    s.runUntil(9.0);
    s.action("Right sidebar → shown");
    s.span("sidebar_agenda_query", "sidebar.agenda", 9.02, 9.16, true, 9);
    s.runUntil(9.02, 0.2);
    s.runUntil(11.0);
    s.recorder->setRenderer(Recorder::Renderer::experimental);
    s.runUntil(12.5);
    s.action("Date navigation / Week");
    s.span("calendar_week_query", "query.snapshot_background", 12.51, 12.64, false, 71);
    s.span("calendar_week_query", "lab.build", 12.65, 12.77, true, 66);
    s.runUntil(12.65, 0.15);
    s.runUntil(14.0);
    s.recorder->stop(false);
}

TEST(ResponsivenessReportScreenshots, TheReportWindowAfterARecording) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary, QStringLiteral("settings-shell"));
    Session session;
    record(session);
    ASSERT_FALSE(session.recorder->report().isEmpty());
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        ResponsivenessReportWindow window(*session.recorder);
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        window.setTheme(theme);
        window.present();
        QApplication::processEvents();
        EXPECT_EQ(window.textView()->toPlainText(), session.recorder->report());
        const QImage image = renderAtScale(window, 1);
        const QColor background = image.pixelColor(4, 4);
        EXPECT_EQ(background.lightness() < 128, scheme == ColorScheme::dark);
        const QString name = scheme == ColorScheme::dark ? QStringLiteral("report-window-dark")
                                                         : QStringLiteral("report-window-light");
        EXPECT_EQ(saveAtScales(window, folder, name), QString());
    }
}

}  // namespace
}  // namespace orvu::test
