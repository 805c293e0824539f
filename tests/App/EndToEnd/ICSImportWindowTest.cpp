// The .ics import as the user meets it in the connected main window (the
// app's store, the fake Google on 127.0.0.1): a folder of calendar files as
// they come from other programs (one cut short, zones of their own, Windows
// zone names, one not in UTF-8, a series with moved and removed occurrences,
// and one of 10,000 events) opened with the application, "Import" in the
// destination sheet, the progress sheet while the events are written, and
// the result alert naming what could not be taken.
//
// The progress sheet's screenshot lands in $ORVU_SCREENSHOT_DIR/ics-import:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='ICSImportWindow*Screenshot*'
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/Coro.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "Support/FakeLocationProvider.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/AppServices/ICSParser.h"
#include "orvu_Calendar/MainWindow/ICSImport.h"
#include "orvu_Calendar/MainWindow/ICSImportDestinationSheet.h"
#include "orvu_Calendar/MainWindow/ICSImportProgressSheet.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// Writing 10,000 events under the sanitizers takes a while; a wait past this
// is a failure, not a pace.
constexpr std::chrono::minutes kImportGuard{5};

constexpr int kBigFileEvents = 10'000;

// A file of `count` events "Imported <n>", an hour each, spread over the
// autumn of 2027 (away from the week the window shows).
QByteArray bigFile(int count) {
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvu tests//Many//EN\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray date = "2027" + QByteArray::number(9 + i % 3).rightJustified(2, '0') +
                                QByteArray::number(1 + i % 28).rightJustified(2, '0');
        text += "BEGIN:VEVENT\r\nUID:many-" + QByteArray::number(i) + "\r\nSUMMARY:Imported " +
                QByteArray::number(i) + "\r\nDTSTART;TZID=Europe/Warsaw:" + date +
                "T090000\r\nDTEND;TZID=Europe/Warsaw:" + date + "T100000\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

class ICSImportWindowTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // The fixture folder, with the big file made here rather than kept.
        const QDir fixtures(QStringLiteral(ORVU_ICS_FOLDER));
        for (const QString& name : fixtures.entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name)) {
            ASSERT_TRUE(QFile::copy(fixtures.filePath(name), folder.filePath(name))) << name.toStdString();
            urls.append(QUrl::fromLocalFile(folder.filePath(name)));
        }
        ASSERT_EQ(urls.size(), 5);
        QFile big(folder.filePath(QStringLiteral("zz-ten-thousand.ics")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(bigFile(kBigFileEvents));
        urls.append(QUrl::fromLocalFile(big.fileName()));
    }
    void TearDown() override {
        // The 10,000 creates wait in the durable queue; this test ends before
        // they are sent, as if the program stopped here.
        repository->simulateCrashForTesting();
        window.reset();
        QApplication::setActiveWindow(nullptr);
        MainWindowStoreTest::TearDown();
    }

    MainWindow& makeWindow() {
        MainWindow::Environment environment = test::quietWindowEnvironment(
            clock, m_defaults, center, delegate, clipboard, {QStringLiteral("a@x")});
        window = std::make_unique<MainWindow>(std::move(environment));
        test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
        EXPECT_TRUE(test::spinUntil([this] { return !window->model().allCalendars().empty(); }));
        return *window;
    }
    template <typename Widget>
    Widget* shown() const {
        for (Widget* widget : window->findChildren<Widget*>())
            if (widget->isVisible()) return widget;
        return nullptr;
    }
    std::shared_ptr<Event> stored(const QString& title) {
        const auto found = mainContext->fetch<Event>(FetchDescriptor{Predicate::field("title") == title});
        return found.size() == 1 ? found.front() : nullptr;
    }

    QTemporaryDir folder;
    QList<QUrl> urls;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ICSImportWindowTest, AFolderOfFilesFromOtherProgramsImportsUnderTheProgressSheetScreenshot) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    MainWindow& main = makeWindow();
    // The files opened with the application, as the desktop hands them over.
    center.post(AppCommandNames::openICSFiles, {{AppCommandNames::urlsKey, QVariant::fromValue(urls)}});
    ICSImportDestinationSheet* destination = nullptr;
    ASSERT_TRUE(test::spinUntil([&] { return (destination = shown<ICSImportDestinationSheet>()) != nullptr; },
                                kImportGuard));
    EXPECT_EQ(destination->calendarChoice()->currentData().toString(), QStringLiteral("work"));
    QTest::mouseClick(destination->importButton(), Qt::LeftButton);

    // The sheet follows the writes; the window is not blocked meanwhile.
    ICSImportProgressSheet* progress = nullptr;
    ASSERT_TRUE(test::spinUntil(
        [&] {
            progress = shown<ICSImportProgressSheet>();
            return progress && progress->progressBar()->value() > 0;
        },
        kImportGuard));
    EXPECT_EQ(progress->progressBar()->maximum(), ICSParser::kMaxEvents);
    EXPECT_LT(progress->progressBar()->value(), ICSParser::kMaxEvents) << "a batch at a time";
    EXPECT_TRUE(progress->statusLabel()->text().startsWith(QStringLiteral("Added ")) &&
                progress->statusLabel()->text().endsWith(QStringLiteral(" of 10,000 events")))
        << progress->statusLabel()->text().toStdString();
    QTemporaryDir screenshots;
    EXPECT_EQ(test::saveAtScales(*progress, test::screenshotFolder(screenshots, QStringLiteral("ics-import")),
                                 QStringLiteral("progress-sheet")),
              QString());

    QMessageBox* alert = nullptr;
    ASSERT_TRUE(test::spinUntil([&] { return (alert = shown<QMessageBox>()) != nullptr; }, kImportGuard));
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Imported .ics"));
    // The count in the locale's form, as the sheet gave it; the series left
    // out named by its title and first day.
    EXPECT_EQ(alert->text(),
              QStringLiteral("Added 10,000 events to Work. ") +
                  QString::fromUtf8(ICSImport::kTooManyEventsNotice) + QLatin1Char(' ') +
                  QString::fromUtf8(ICSImport::kUnreadableFileNotice) + QLatin1Char(' ') +
                  QString::fromUtf8(ICSImport::kCutShortNotice) + QLatin1Char(' ') +
                  QStringLiteral("This repeating event was not imported, as its time zone matches "
                                 "none that Google Calendar knows: \u201cUnmatched weekly\u201d "
                                 "from Mar 15, 2027."));
    EXPECT_TRUE(test::spinUntil([&] { return shown<ICSImportProgressSheet>() == nullptr; }));
    EXPECT_EQ(main.model().icsImportResultMessage(), alert->text());

    // Every event the files hold whole, each with its queued create.
    EXPECT_EQ(mainContext->fetchCount<Event>(Predicate::field("calendarID") == QStringLiteral("work")),
              ICSParser::kMaxEvents);
    EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>() +
                  mainContext->fetchCount<Event>(Predicate::field("syncState") == QStringLiteral("synced")),
              ICSParser::kMaxEvents)
        << "each is queued for Google or already there";

    // Cut short: the events before the cut, not the cut one.
    EXPECT_NE(stored(QStringLiteral("Before the cut 1")), nullptr);
    EXPECT_NE(stored(QStringLiteral("Before the cut 2")), nullptr);
    EXPECT_EQ(stored(QStringLiteral("Cut off")), nullptr);
    // Zones of the file's own: an instant alone, the matching IANA zone, or left out.
    ASSERT_NE(stored(QStringLiteral("Odd zone single")), nullptr);
    EXPECT_FALSE(stored(QStringLiteral("Odd zone single"))->timeZone());
    EXPECT_EQ(stored(QStringLiteral("Odd zone single"))->startDate(), at("2027-04-07T07:00:00Z"));
    ASSERT_NE(stored(QStringLiteral("Odd zone weekly")), nullptr);
    EXPECT_EQ(stored(QStringLiteral("Odd zone weekly"))->timeZone(), QStringLiteral("Europe/Warsaw"));
    EXPECT_EQ(stored(QStringLiteral("Unmatched weekly")), nullptr);
    // Windows names: their IANA zones, and read in them when the file has no definition.
    ASSERT_NE(stored(QStringLiteral("Windows zone single")), nullptr);
    EXPECT_EQ(stored(QStringLiteral("Windows zone single"))->timeZone(), QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(stored(QStringLiteral("Windows zone weekly"))->timeZone(), QStringLiteral("Europe/Berlin"));
    ASSERT_NE(stored(QStringLiteral("Pacific call")), nullptr);
    EXPECT_EQ(stored(QStringLiteral("Pacific call"))->timeZone(), QStringLiteral("America/Los_Angeles"));
    EXPECT_EQ(stored(QStringLiteral("Pacific call"))->startDate(), at("2027-04-09T16:00:00Z"));
    // The series without its moved and its removed occurrence; the moved one on its own.
    ASSERT_NE(stored(QStringLiteral("Standup")), nullptr);
    EXPECT_EQ(stored(QStringLiteral("Standup"))->recurrenceLines(),
              (QStringList{"RRULE:FREQ=WEEKLY;COUNT=5;BYDAY=MO", "EXDATE:20270419T073000Z",
                           "EXDATE:20270405T073000Z"}));
    ASSERT_NE(stored(QStringLiteral("Standup (moved)")), nullptr);
    EXPECT_FALSE(stored(QStringLiteral("Standup (moved)"))->recurrenceLines());
    // Not UTF-8: nothing of that file.
    EXPECT_EQ(stored(QStringLiteral("Café meeting")), nullptr);
}

// Imported events with a place that resolves to one specific place get
// their travel block brought up to date through the application's
// travel-time service, while location access is allowed.
TEST_F(ICSImportWindowTest, AnImportedEventWhosePlaceResolvesHasItsTravelRefreshed) {
    class RecordingNotifications : public NotificationService {
    public:
        QStringList refreshed;  // the titles, in order
        QCoro::Task<void> refreshTravel(std::shared_ptr<Event> event,
                                        std::shared_ptr<ModelContext>) override {
            refreshed.append(event->title());
            co_return;
        }
    };
    test::FakeGeocoder geocoder;
    geocoder.addAddress("Marszalkowska 10", "Office", 52.23, 21.0, "Marszalkowska", "10", "Warsaw");
    geocoder.addPlace("Warsaw", "Warsaw", 52.2, 21.0);
    QNetworkAccessManager manager;
    auto position = std::make_shared<test::FakeLocationProvider>();
    position->currentStatus = LocationAuthorization::authorizedAlways;
    auto notifications = std::make_shared<RecordingNotifications>();
    MainWindow::Environment environment =
        test::quietWindowEnvironment(clock, m_defaults, center, delegate, clipboard, {QStringLiteral("a@x")});
    environment.notificationService = notifications;
    environment.travelTime = std::make_shared<TravelTimeService>(
        clock, position,
        std::make_shared<NominatimPlaceSearch>(geocoder.baseURL(), makeNetworkTransport(&manager)));
    window = std::make_unique<MainWindow>(std::move(environment));
    test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
    ASSERT_TRUE(test::spinUntil([this] { return !window->model().allCalendars().empty(); }));

    QFile file(folder.filePath(QStringLiteral("places.ics")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvu tests//Places//EN\r\n"
        "BEGIN:VEVENT\r\nUID:p1\r\nSUMMARY:Dentist\r\nLOCATION:Marszalkowska 10\r\n"
        "DTSTART:20270405T080000Z\r\nDTEND:20270405T090000Z\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:p2\r\nSUMMARY:Walk\r\nLOCATION:Warsaw\r\n"
        "DTSTART:20270406T080000Z\r\nDTEND:20270406T090000Z\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n");
    file.close();
    center.post(
        AppCommandNames::openICSFiles,
        {{AppCommandNames::urlsKey, QVariant::fromValue(QList<QUrl>{QUrl::fromLocalFile(file.fileName())})}});
    ICSImportDestinationSheet* destination = nullptr;
    ASSERT_TRUE(
        test::spinUntil([&] { return (destination = shown<ICSImportDestinationSheet>()) != nullptr; }));
    QTest::mouseClick(destination->importButton(), Qt::LeftButton);
    ASSERT_TRUE(test::spinUntil([&] { return shown<QMessageBox>() != nullptr; }));
    ASSERT_TRUE(test::spinUntil(
        [&] { return geocoder.searchesFor("Warsaw") > 0 && !notifications->refreshed.isEmpty(); }));
    QApplication::processEvents();
    EXPECT_EQ(notifications->refreshed, QStringList{QStringLiteral("Dentist")})
        << "a town is no place to drive to";
}

}  // namespace
}  // namespace orvu
