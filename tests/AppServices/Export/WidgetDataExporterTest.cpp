/*
 * Runs a WidgetDataExporter over SQLite stores in a temporary folder and decodes the JSON files it
 * leaves, to pin down when it writes, which events it picks and what goes into their fields. The
 * fixture supplies the clock, the defaults, the calendar and the hooks, so a case controls time
 * and settings and can hold a run halfway. A typical case fills a store, moves the manual clock,
 * calls exportOnce and then compares the outcome with the files. Event times are offsets in
 * seconds from one fixed instant, so results do not depend on the day the tests run.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/AppServices/Export/WidgetDataExporter.h"

namespace orvu {
namespace {

using Outcome = WidgetDataExporter::Outcome;

// The order matters, as the tests pick files by index: 0 is events, 1 calendars, 2 tasks and 3
// appearance.
const QStringList kFiles = {"widget-events.json", "widget-calendars.json", "widget-tasks.json",
                            "widget-appearance.json"};

// The hooks given to the exporter capture this fixture, so they read and change its members
// directly: a test steers a run through m_holdRun and reads m_runs and m_reloads afterwards.
class WidgetDataExporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no case runs without a
        // folder or with a null m_exporter.
        ASSERT_TRUE(m_folder.isValid());
        m_container = makeStore(QStringLiteral("store"));
        WidgetDataExporter::Environment environment;
        environment.clock = m_clock;
        environment.defaults = m_defaults;
        environment.calendar = [this] { return m_calendar; };
        environment.directory = shared();
        // Gives back the first text that is set and begins with the prefix, whole. A link in the
        // middle of a longer text is not found, so a case must put the link at the very start.
        environment.conferenceLink =
            [](const WidgetDataExporter::ConferenceTexts& texts) -> std::optional<QString> {
            for (const auto& text : texts)
                if (text && text->startsWith(QLatin1String("https://meet.example/"))) return *text;
            return std::nullopt;
        };
        environment.reloadTimelines = [this] { ++m_reloads; };
        // Lets a test stop a chosen run before it does its work. The run announces itself through
        // m_held, then blocks until the test releases m_release. It has to run on another thread
        // than the test's, or the test could never get as far as releasing it.
        environment.beforeRun = [this](int run) {
            m_runs = run;
            if (run == m_holdRun) {
                m_held.release();
                m_release.acquire();
            }
        };
        m_exporter = std::make_unique<WidgetDataExporter>(std::move(environment));
    }

    QString shared() const { return m_folder.filePath(QStringLiteral("shared")); }
    // The name becomes the file name, so different names give separate databases within the same
    // temporary folder.
    std::shared_ptr<ModelContainer> makeStore(const QString& name) {
        return OrvuModelContainerFactory::makePersistentContainer(m_folder.filePath(name + ".sqlite"), m_now);
    }
    static void addCalendar(ModelContainer& container, const QString& googleID, const QString& name,
                            const QString& color = QStringLiteral("#112233")) {
        auto context = container.makeContext();
        context->insert(std::make_shared<Calendar>(googleID + "__ada@example.com", googleID, name, color,
                                                   true, false, QStringLiteral("owner"), 0,
                                                   QStringLiteral("ada@example.com")));
        context->save();
    }
    // Events of calendar "cal", all in one save.
    void addEvents(const std::vector<Event::Init>& inits) {
        auto context = m_container->makeContext();
        for (const auto& init : inits) context->insert(std::make_shared<Event>(init));
        context->save();
    }
    // The ID doubles as Google event ID and title, so a test can recognise a row by any of the
    // three and see a later rename as a difference between ID and title.
    static Event::Init event(const QString& id, Date start, Date end) {
        Event::Init init;
        init.id = id;
        init.googleEventID = id;
        init.calendarID = QStringLiteral("cal");
        init.title = id;
        init.startDate = start;
        init.endDate = end;
        return init;
    }

    // Runs one export to its end and gives its outcome. The spy must exist before the request, or
    // the signal could be missed. After drain, processEvents handles what was posted to this
    // thread, and only then is the signal counted. With no signal the result is Failed, which also
    // avoids indexing an empty spy.
    Outcome exportOnce(std::shared_ptr<ModelContainer> container = nullptr) {
        QSignalSpy spy(m_exporter.get(), &WidgetDataExporter::exported);
        // A default argument cannot name a non-static member, so null stands for the fixture's own
        // store.
        m_exporter->scheduleExport(container ? container : m_container);
        m_exporter->drain();
        QCoreApplication::processEvents();
        // ASSERT_EQ would not compile here, because it returns without a value and this function
        // has one to return.
        EXPECT_EQ(spy.count(), 1);
        return spy.isEmpty() ? Outcome::Failed : spy.at(0).at(0).value<Outcome>();
    }
    // A file that cannot be opened reads as empty, so this cannot tell a missing file from an
    // empty one. Cases that care use QFile::exists.
    QByteArray bytes(const QString& name) const {
        QFile file(QDir(shared()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A missing or undecodable file comes back as a default payload instead of an error. Use it
    // where content is expected; to show that a list is empty, decode directly and check has_value
    // first, as the test of the empty store does.
    WidgetPayload events() const {
        return WidgetSnapshotCodec<WidgetPayload>::decode(bytes(kFiles[0])).value_or(WidgetPayload{});
    }
    WidgetCalendarPayload calendars() const {
        return WidgetSnapshotCodec<WidgetCalendarPayload>::decode(bytes(kFiles[1]))
            .value_or(WidgetCalendarPayload{});
    }

    QTemporaryDir m_folder;
    // Must stay declared before m_clock, whose initializer reads it.
    Date m_now = Date(800'000'000);
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(m_now);
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US")};
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<WidgetDataExporter> m_exporter;
    // Counts calls of the reloadTimelines hook, so a test can see whether the widgets were told to
    // refresh.
    int m_reloads = 0;
    int m_runs = 0;
    // The number of the run to hold. Runs are counted from 1, so 0 holds none.
    int m_holdRun = 0;
    QSemaphore m_held, m_release;
};

// With no calendar or event rows, the files must still exist and decode, with empty lists in them.
// The two settings are stored before the export because the appearance file is built from them.
TEST_F(WidgetDataExporterTest, AStoreWithoutAccountsStillGetsAllFourFiles) {
    m_defaults->set(QStringLiteral("timeFormat"), QVariant(QStringLiteral("24h")));
    m_defaults->set(QStringLiteral("weekStartDay"), QVariant(qint64(2)));
    EXPECT_EQ(exportOnce(), Outcome::Written);
    // Four files were written, yet the reload comes once per run and not once per file.
    EXPECT_EQ(m_reloads, 1);
    const auto written = WidgetSnapshotCodec<WidgetPayload>::decode(bytes(kFiles[0]));
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->events.empty());
    EXPECT_EQ(written->exportedAt, m_now);
    const auto calendarFile = WidgetSnapshotCodec<WidgetCalendarPayload>::decode(bytes(kFiles[1]));
    ASSERT_TRUE(calendarFile.has_value());
    EXPECT_TRUE(calendarFile->calendars.empty());
    const auto tasks = WidgetSnapshotCodec<WidgetTasksPayload>::decode(bytes(kFiles[2]));
    ASSERT_TRUE(tasks.has_value());
    EXPECT_TRUE(tasks->tasks.empty());
    const auto appearance = WidgetSnapshotCodec<WidgetAppearancePayload>::decode(bytes(kFiles[3]));
    ASSERT_TRUE(appearance.has_value());
    EXPECT_EQ(appearance->appearance.timeFormatRaw, QStringLiteral("24h"));
    EXPECT_EQ(appearance->appearance.weekStartDay, 2)
        << "the widgets' month starts on the app's first weekday";
    // No theme was set above, so this is the value the exporter falls back to.
    EXPECT_EQ(appearance->appearance.appThemeIDRaw, QStringLiteral("system"));
    EXPECT_TRUE(WidgetDataExporter::isAppearanceKey(QStringLiteral("weekStartDay")))
        << "a change of the first weekday rewrites the appearance file";
}

// A demo run's events file says so, for the programs beside the app to
// answer for the demo's day; an ordinary run's file has no such key.
TEST_F(WidgetDataExporterTest, ADemoRunsEventsFileSaysItIsADemoRuns) {
    EXPECT_EQ(exportOnce(), Outcome::Written);
    // The raw bytes are searched because decoding alone cannot tell an absent key from one that
    // says false.
    EXPECT_FALSE(bytes(kFiles[0]).contains("\"demo\"")) << bytes(kFiles[0]).toStdString();
    EXPECT_FALSE(events().demo);

    // A second exporter with its own folder, so the ordinary run's files stay untouched. It leaves
    // conferenceLink, reloadTimelines and beforeRun unset, which also shows that a run gets by
    // without them.
    WidgetDataExporter::Environment environment;
    environment.clock = m_clock;
    environment.defaults = m_defaults;
    environment.calendar = [this] { return m_calendar; };
    environment.directory = m_folder.filePath(QStringLiteral("demo"));
    environment.demoRun = true;
    WidgetDataExporter demo(std::move(environment));
    demo.scheduleExport(m_container);
    demo.drain();
    QFile file(QDir(m_folder.filePath(QStringLiteral("demo"))).filePath(kFiles[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The match is on exact bytes, so it relies on compact JSON with no space after the colon.
    EXPECT_TRUE(written.contains("\"demo\":true")) << written.toStdString();
    const auto decoded = WidgetSnapshotCodec<WidgetPayload>::decode(written);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(decoded->demo);
    EXPECT_EQ(decoded->exportedAt, m_now);
}

// Run 1 is held with "first" while three more requests arrive. They collapse into run 2, which
// takes the newest container: four requests, two runs, two signals, and "fourth" in the file.
// Without the hold, the number of runs would depend on timing.
TEST_F(WidgetDataExporterTest, RequestsDuringARunBecomeOneMoreRunWithTheLastContainer) {
    std::vector<std::shared_ptr<ModelContainer>> stores;
    for (const char* name : {"first", "second", "third", "fourth"}) {
        stores.push_back(makeStore(QString::fromLatin1(name)));
        addCalendar(*stores.back(), QStringLiteral("cal"), QString::fromLatin1(name));
    }
    QSignalSpy spy(m_exporter.get(), &WidgetDataExporter::exported);
    // Set before the request, since the hook compares it as soon as the run starts.
    m_holdRun = 1;
    m_exporter->scheduleExport(stores[0]);
    m_held.acquire();  // the first run waits on the queue
    for (int i = 1; i < 4; ++i) m_exporter->scheduleExport(stores[i]);
    m_release.release();
    m_exporter->drain();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_runs, 2);
    // Requests that were merged away get no signal of their own, so a caller cannot count on one
    // signal per request.
    ASSERT_EQ(spy.count(), 2);
    const auto written = calendars();
    ASSERT_EQ(written.calendars.size(), 1u);
    EXPECT_EQ(written.calendars[0].name, QStringLiteral("fourth"));
}

// A run is Unchanged when the content matches the previous export and the four files exist. The
// export time does not count as content: the clock moves one minute here and nothing is rewritten.
TEST_F(WidgetDataExporterTest, UnchangedContentWritesNothingUntilAFileGoesMissing) {
    addCalendar(*m_container, QStringLiteral("cal"), QStringLiteral("Work"));
    addEvents({event("a", m_now.addingSeconds(600), m_now.addingSeconds(1200))});
    ASSERT_EQ(exportOnce(), Outcome::Written);
    // A marker in place of the events file shows whether anything was written.
    {
        QFile file(QDir(shared()).filePath(kFiles[0]));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("marker");
    }
    m_clock->advance(std::chrono::minutes(1));
    EXPECT_EQ(exportOnce(), Outcome::Unchanged);
    // The marker is not valid JSON and still survives, so the exporter does not compare against
    // the bytes on disk.
    EXPECT_EQ(bytes(kFiles[0]), QByteArray("marker"));
    EXPECT_EQ(m_reloads, 1);

    // Removes one file at a time; a single missing file is enough to get the whole set back. The
    // first pass removes the marker itself, which is why the events file decodes to one event from
    // then on.
    for (const QString& name : kFiles) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QFile::remove(QDir(shared()).filePath(name)));
        EXPECT_EQ(exportOnce(), Outcome::Written);
        for (const QString& other : kFiles) EXPECT_TRUE(QFile::exists(QDir(shared()).filePath(other)));
        EXPECT_EQ(events().events.size(), 1u);
    }

    {
        // Only the calendar row changes, but the events file must change too, because an event
        // there carries its calendar's colour.
        auto context = m_container->makeContext();
        context->fetch<Calendar>().front()->setColorHex(QStringLiteral("#445566"));
        context->save();
    }
    EXPECT_EQ(exportOnce(), Outcome::Written);
    EXPECT_EQ(calendars().calendars.at(0).colorHex, QStringLiteral("#445566"));
    EXPECT_EQ(events().events.at(0).calendarColorHex, QStringLiteral("#445566"));
}

// Offers 251 events for 200 places: 150 in progress, 100 upcoming and one past. The 150 go in
// first, which leaves 50 places for the upcoming events that start soonest.
TEST_F(WidgetDataExporterTest, EventsInProgressComeFirstThenTheNearestUpcoming) {
    addCalendar(*m_container, QStringLiteral("cal"), QStringLiteral("Work"));
    std::vector<Event::Init> inits;
    std::set<QString> inProgress;
    for (int i = 0; i < 150; ++i) {  // the first one starts exactly now
        const QString id = QStringLiteral("now-%1").arg(i, 3, 10, QLatin1Char('0'));
        inits.push_back(event(id, m_now.addingSeconds(-60.0 * i), m_now.addingSeconds(3600)));
        inProgress.insert(id);
    }
    // Numbered against time: "later-099" starts after 7200 seconds and "later-000" after 66600.
    // Choosing by ID or by insertion order would therefore pick the wrong half.
    for (int i = 0; i < 100; ++i)
        inits.push_back(event(QStringLiteral("later-%1").arg(i, 3, 10, QLatin1Char('0')),
                              m_now.addingSeconds(7200.0 + 600 * (99 - i)),
                              m_now.addingSeconds(7800.0 + 600 * (99 - i))));
    // An end is exclusive, so an event ending at this very instant is no longer in progress, and
    // the 200 places go to others.
    inits.push_back(event(QStringLiteral("past"), m_now.addingSeconds(-7200), m_now));  // ends now: past
    addEvents(inits);

    ASSERT_EQ(exportOnce(), Outcome::Written);
    const std::vector<WidgetEvent> written = events().events;
    ASSERT_EQ(written.size(), 200u);
    std::set<QString> upcoming;
    for (const WidgetEvent& e : written) {
        // An ID can be erased just once, so an in-progress event written twice would land in
        // upcoming and fail the comparison below.
        if (!inProgress.erase(e.id)) upcoming.insert(e.id);
    }
    EXPECT_TRUE(inProgress.empty());
    std::set<QString> nearest;
    // Numbers 50 to 99 start between 7200 and 36600 seconds from now, the nearest 50 of the
    // hundred.
    for (int i = 50; i < 100; ++i) nearest.insert(QStringLiteral("later-%1").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(upcoming, nearest);
    // One order by start covers both groups, as events in progress began no later than now and the
    // upcoming ones begin after it.
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end(),
                               [](const auto& a, const auto& b) { return a.startDate < b.startDate; }));
}

// Three events go in and one comes out: "copy" is dropped for its blockedFromCalendarID, "other"
// because the store has no calendar "not-visible".
TEST_F(WidgetDataExporterTest, EventFieldsComeFromTheEventAndItsCalendar) {
    addCalendar(*m_container, QStringLiteral("cal"), QStringLiteral("Work"), QStringLiteral("#AA0000"));
    auto plain = event(QStringLiteral("cal__g1"), m_now.addingSeconds(600), m_now.addingSeconds(1200));
    // The ID still looks like a calendar and event pair, but the Google ID must not be derived
    // from it: an empty one leaves the key out of the file.
    plain.googleEventID = QString();
    plain.location = QStringLiteral("https://meet.example/abc");
    auto hidden = event(QStringLiteral("copy"), m_now.addingSeconds(600), m_now.addingSeconds(1200));
    auto stranger = event(QStringLiteral("other"), m_now.addingSeconds(600), m_now.addingSeconds(1200));
    stranger.calendarID = QStringLiteral("not-visible");
    addEvents({plain, hidden, stranger});
    {
        auto context = m_container->makeContext();
        for (const auto& row : context->fetch<Event>())
            if (row->id() == QLatin1String("copy"))
                row->setBlockedFromCalendarID(QStringLiteral("elsewhere"));
        context->save();
    }
    ASSERT_EQ(exportOnce(), Outcome::Written);
    const auto written = events().events;
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].calendarName, QStringLiteral("Work"));
    // Upper-cased before comparing, so the case of the hex digits is left open.
    EXPECT_EQ(written[0].calendarColorHex.toUpper(), QStringLiteral("#AA0000"));
    EXPECT_EQ(written[0].accountEmail, QStringLiteral("ada@example.com"));
    EXPECT_FALSE(written[0].googleEventID.has_value());
    EXPECT_FALSE(bytes(kFiles[0]).contains("googleEventID"));
    // The link comes from the location, by way of the fixture's conferenceLink hook.
    EXPECT_EQ(written[0].conferenceLink, QStringLiteral("https://meet.example/abc"));
    EXPECT_TRUE(written[0].hasConference);
}

// An appearance file stamped later than the clock wins over a full export. The file says now plus
// 5 seconds, so the first run leaves it alone; once the clock stands at plus 10, exportAppearance
// replaces it.
TEST_F(WidgetDataExporterTest, ALaterAppearanceFileIsKept) {
    // No run has created the folder yet, so the test must make it before it can plant a file.
    QDir().mkpath(shared());
    const WidgetAppearancePayload later{{QStringLiteral("Dark"), QStringLiteral("ocean"),
                                         QStringLiteral("large"), QStringLiteral("12h"), false},
                                        m_now.addingSeconds(5)};
    {
        QFile file(QDir(shared()).filePath(kFiles[3]));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WidgetSnapshotCodec<WidgetAppearancePayload>::encode(later));
    }
    // Still Written, because the outcome covers the run and the other files were new.
    EXPECT_EQ(exportOnce(), Outcome::Written);
    EXPECT_EQ(WidgetSnapshotCodec<WidgetAppearancePayload>::decode(bytes(kFiles[3])), later);

    m_clock->advance(std::chrono::seconds(10));
    m_defaults->set(QStringLiteral("appTextScale"), QVariant(QStringLiteral("small")));
    QSignalSpy spy(m_exporter.get(), &WidgetDataExporter::exported);
    // Takes no container, as the appearance comes from the defaults, but reports through the same
    // signal as a full export.
    m_exporter->exportAppearance();
    m_exporter->drain();
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);
    const auto rewritten = WidgetSnapshotCodec<WidgetAppearancePayload>::decode(bytes(kFiles[3]));
    ASSERT_TRUE(rewritten.has_value());
    EXPECT_EQ(rewritten->appearance.appTextScaleRaw, QStringLiteral("small"));
    EXPECT_EQ(rewritten->exportedAt, m_clock->now());
}

// One exporter runs five times while time and data move on, so a run that leaned on stale results
// from an earlier one would show up here.
TEST_F(WidgetDataExporterTest, LaterRunsFollowTheClockAndTheStore) {
    addCalendar(*m_container, QStringLiteral("cal"), QStringLiteral("Work"));
    addEvents({event("a", m_now.addingSeconds(-600), m_now.addingSeconds(600)),
               event("b", m_now.addingSeconds(300), m_now.addingSeconds(3600)),
               event("long", m_now.addingSeconds(-86'400), m_now.addingSeconds(7200))});
    // Joins ID and title so that one comparison covers order, membership and renames.
    const auto ids = [this] {
        QStringList out;
        for (const WidgetEvent& e : events().events) out << e.id + ":" + e.title;
        return out;
    };
    ASSERT_EQ(exportOnce(), Outcome::Written);
    EXPECT_EQ(ids(), (QStringList{"long:long", "a:a", "b:b"}));

    // "a" has ended and "b" started: both still within the window's 200.
    m_clock->advance(std::chrono::minutes(15));
    // At 900 seconds "a" is over (it ended at 600) and "b" is running (since 300). An ended event
    // keeps its place while there is room, so the content is the same.
    EXPECT_EQ(exportOnce(), Outcome::Unchanged);

    // A later store: an event that began before the last run, a new title.
    addEvents({event("c", m_now.addingSeconds(-60), m_now.addingSeconds(86'400))});
    {
        auto context = m_container->makeContext();
        for (const auto& row : context->fetch<Event>())
            if (row->id() == QLatin1String("long")) row->setTitle(QStringLiteral("renamed"));
        context->save();
    }
    m_clock->advance(std::chrono::minutes(1));
    ASSERT_EQ(exportOnce(), Outcome::Written);
    // Sorted by start: -86400, -600, -60 and 300 seconds. "c" began before the previous run, so
    // looking only for events that start after that run would miss it.
    EXPECT_EQ(ids(), (QStringList{"long:renamed", "a:a", "c:c", "b:b"}));

    // Only the in-progress ones fit: the limit shows which ones are read as in progress.
    std::vector<Event::Init> many;
    for (int i = 0; i < 250; ++i)
        many.push_back(event(QStringLiteral("later-%1").arg(i, 3, 10, QLatin1Char('0')),
                             m_clock->now().addingSeconds(3600.0 + 60 * i),
                             m_clock->now().addingSeconds(90'000)));
    addEvents(many);
    ASSERT_EQ(exportOnce(), Outcome::Written);
    m_clock->advance(std::chrono::minutes(100));  // "later-000" to "later-039" have started since
    // The clock is now at 6960 seconds. "b" ended at 3600 and gives up its place, so the content
    // differs from the run before.
    ASSERT_EQ(exportOnce(), Outcome::Written);
    const auto written = events().events;
    ASSERT_EQ(written.size(), 200u);
    // "a" would sort second and "b" third if they were still there, so finding "c" second and
    // "later-000" third proves both are gone.
    EXPECT_EQ(written[0].id, QStringLiteral("long"));
    EXPECT_EQ(written[1].id, QStringLiteral("c"));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(written[2 + i].id, QStringLiteral("later-%1").arg(i, 3, 10, QLatin1Char('0')));
}

}  // namespace
}  // namespace orvu
