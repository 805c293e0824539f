/*
 * Drives the widget program through its windows, menus, dialogs and gallery, and checks what ends
 * up painted, stored or opened as a link. Tests prepare the snapshot folder, the defaults and the
 * flags first, because the fixture builds the program at the first call of its accessor and reads
 * them there. Two kinds of time run side by side: painting, file notices and bus replies need the
 * real event loop, while countdowns, midnights and save delays move only when a test advances the
 * manual clock. Two groups of checks stand apart from the shared program: the Start test builds a
 * window by hand, and some storage checks use a store alone.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QPalette>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"
#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuWidgets/Core/FocusProvider.h"
#include "OrvuWidgets/Program/FocusStarter.h"
#include "OrvuWidgets/Program/SnapshotFolderWatcher.h"
#include "OrvuWidgets/Program/WidgetGallery.h"
#include "OrvuWidgets/Program/WidgetProgram.h"
#include "OrvuWidgets/Program/WidgetStyles.h"
#include "OrvuWidgets/Views/WidgetViews.h"
#include "tests/OrvuUI/Grid/FakeTextMeasurer.h"
#include "tests/OrvuWidgets/Program/FakeFocusService.h"
#include "tests/OrvuWidgets/Program/ProgramTestSupport.h"
#include "tests/Support/PrivateSessionBus.h"

namespace orvu {
namespace {

const QString kScheme = QStringLiteral("orvu");

// A program over a snapshot folder of its own, placed widgets in memory, a
// manual clock at 09:10 on a June Wednesday in Warsaw, a private bus and an
// opener that records what it is given.
class WidgetProgramTest : public ::testing::Test {
public:
    // A fatal failure here keeps the test body from running, so no test builds a program with the
    // clock still null. TearDown runs all the same and copes with a null program.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_bus.isRunning());
        m_clock = std::make_shared<ManualClock>(m_time.at(2026, 6, 10, 9, 10));
    }
    // The program goes first, so no window is left to react when the palette is put back. The
    // palette belongs to the whole application: a dark one left behind would reach the next test,
    // whose scheme is read from it.
    void TearDown() override {
        m_program.reset();
        QApplication::setPalette(m_palette);
    }

    // The first call builds the program and later calls return the same one, ignoring their
    // builder. Whatever goes into the environment (the defaults, the clock, m_placesItself) must
    // therefore be set before that first call. After m_program.reset() the next call builds a new
    // program over the same folder and defaults, which is how a test plays a restart.
    WidgetProgram& program(WidgetWindow::SceneBuilder builder = {}) {
        if (m_program) return *m_program;
        WidgetProgram::Environment environment;
        environment.clock = m_clock;
        environment.calendar = m_time.calendar;
        environment.directory = m_folder.path();
        environment.urlScheme = kScheme;
        environment.defaults = m_defaults;
        environment.platform = test::FakeTextMeasurer::platform();
        // A function rather than a value, so that the scheme can be asked for again after a test
        // has replaced the application's palette.
        environment.isDark = [] { return DesktopColorScheme::paletteIsDark(); };
        environment.opener = [this](const QUrl& url) { m_opened.append(url); };
        environment.bus = m_bus.connect();
        environment.builder = std::move(builder);
        environment.placesItself = m_placesItself;
        m_program = std::make_unique<WidgetProgram>(std::move(environment));
        return *m_program;
    }
    // The assertion returns from this helper only: a failed write is recorded as a fatal failure,
    // but the calling test goes on. The same holds for the other void helpers of the fixture.
    void writeEvents(const std::vector<WidgetEvent>& events) {
        ASSERT_TRUE(writeSnapshot(m_folder.path(), WidgetPayload{events, Date(800'000'000)}));
    }
    void writeFocus(const WidgetFocusPayload& payload) {
        ASSERT_TRUE(writeSnapshot(m_folder.path(), payload));
    }
    // Asks a provider made for this one call, over the test's own clock, calendar and folder, so
    // the sample is dated by the manual clock. Tests write it as it is or set a running session on
    // it first.
    WidgetFocusPayload samplePayload() const {
        return FocusProvider({m_clock, m_time.calendar, m_folder.path()}).samplePayload(m_clock->now());
    }
    // Every window shown, exposed and painted at least once, with nothing
    // it posted meanwhile left to deliver.
    void showAll() {
        // Reads m_program directly, so a test must have called program() before. With no window
        // placed, both loops pass at once.
        for (WidgetWindow* window : m_program->windows()) ASSERT_TRUE(test::spinUntilExposed(*window));
        ASSERT_TRUE(test::spinUntil([&] {
            for (WidgetWindow* window : m_program->windows())
                if (window->paintCount() == 0) return false;
            return true;
        }));
        // A repaint still queued here would be counted after a test has taken its baseline, and
        // would look like the effect of the change under test.
        QCoreApplication::sendPostedEvents();
    }
    // The counts come in the order of the program's windows, which the tests take to be the order
    // of placement: index 0 is the widget placed first.
    std::vector<int> paintCounts() const {
        std::vector<int> counts;
        for (WidgetWindow* window : m_program->windows()) counts.push_back(window->paintCount());
        return counts;
    }
    // Waits for the watcher's notice, lets the write's later notices (the
    // replace comes as several) arrive, and lets the quiet pass.
    void letTheQuietPass() {
        // The order matters. Until the watcher has noticed the write there is no quiet period to
        // end, and advancing the clock then would be lost. The manual clock stands still during
        // the 50 ms of real time, so notices arriving in it all count their quiet from the same
        // instant, and one advance by kQuiet reaches the end for each of them.
        ASSERT_TRUE(test::spinUntil([&] { return m_program->watcher().isSettling(); }));
        test::runQuietly(std::chrono::milliseconds(50));
        m_clock->advance(SnapshotFolderWatcher::kQuiet);
    }

    test::WarsawTime m_time;
    QTemporaryDir m_folder;
    test::PrivateSessionBus m_bus{test::PrivateSessionBus::Activation::none};
    std::shared_ptr<ManualClock> m_clock;
    // Held by the fixture, so the stored widgets outlive a program that is reset and are there for
    // the next one. A test that wants other storage replaces the pointer before its first
    // program() call.
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    QList<QUrl> m_opened;
    // Taken when the fixture is constructed, before a test body can change the palette, so
    // TearDown restores the palette the test began with.
    QPalette m_palette = QApplication::palette();
    bool m_placesItself = false;
    // Declared last and so destroyed first: the opener given to the program writes to m_opened
    // through the fixture, and the clock, the folder and the bus have to be there as long as the
    // program is.
    std::unique_ptr<WidgetProgram> m_program;
};

TEST_F(WidgetProgramTest, WithoutAnEventsFileAPlacedAgendaShowsTheUnavailableStateInTheExportedTheme) {
    WidgetAppearanceSnapshot appearance;
    appearance.appThemeIDRaw = QStringLiteral("catppuccin");
    ASSERT_TRUE(writeSnapshot(m_folder.path(), WidgetAppearancePayload{appearance, Date(800'000'000)}));
    WidgetWindow* window = program().place(WidgetKind::agenda, WidgetFamily::medium);
    ASSERT_NE(window, nullptr);
    showAll();
    // std::get throws when the entry is of another kind, so this line also checks that an agenda
    // window holds an agenda entry. Only the appearance file exists: the data counts as missing
    // while the theme still comes through.
    const auto& entry = std::get<AgendaEntry>(window->host().entry());
    EXPECT_TRUE(entry.dataState.isMissing());
    EXPECT_EQ(entry.appearance, appearance);
    EXPECT_EQ(window->theme().id, AppThemeID::catppuccin);
    const QList<GridElement>& elements = window->scene().scene.elements;
    EXPECT_TRUE(std::any_of(elements.begin(), elements.end(),
                            [](const GridElement& element) { return element.id == u"agenda.unavailable"; }));
    EXPECT_EQ(window->size(), WidgetFamilies::size(WidgetFamily::medium).toSize());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(WidgetProgramTest, AReplacedFileRepaintsEachWidgetThatReadsItOnceWithinASecond) {
    // The order of placement here fixes the columns of the repaint table below: agenda 0, month 1,
    // focus 2, report 3.
    for (const auto& [kind, family] :
         std::vector<std::pair<WidgetKind, WidgetFamily>>{{WidgetKind::agenda, WidgetFamily::small},
                                                          {WidgetKind::monthAgenda, WidgetFamily::large},
                                                          {WidgetKind::focus, WidgetFamily::small},
                                                          {WidgetKind::focusReport, WidgetFamily::medium}})
        ASSERT_NE(program().place(kind, family), nullptr);
    showAll();
    struct Row {
        const char* file;
        std::function<void()> write;
        std::vector<int> repaints;  // agenda, month, focus, report
    };
    const std::vector<Row> rows = {
        {"events", [&] { writeEvents({}); }, {1, 1, 0, 0}},
        {"focus", [&] { writeFocus(samplePayload()); }, {0, 0, 1, 1}},
        {"appearance",
         [&] {
             ASSERT_TRUE(writeSnapshot(
                 m_folder.path(), WidgetAppearancePayload{WidgetAppearanceSnapshot(), Date(800'000'000)}));
         },
         {1, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        // Taken before the write, so that a repaint coming too early, before the quiet has passed,
        // is counted as well.
        const std::vector<int> before = paintCounts();
        row.write();
        letTheQuietPass();
        // This waits only for the widgets due to repaint; the exact counts are compared
        // afterwards. For "focus", with {0, 0, 1, 1}, it waits until indices 2 and 3 have grown.
        // After the further 200 ms the differences must be exactly 0, 0, 1, 1, so a stray repaint
        // of the agenda fails, and so does a second one of the focus widget.
        EXPECT_TRUE(test::spinUntil(
            [&] {
                const std::vector<int> now = paintCounts();
                for (std::size_t i = 0; i < now.size(); ++i)
                    if (row.repaints[i] > 0 && now[i] == before[i]) return false;
                return true;
            },
            1000));
        // No second repaint follows.
        test::runQuietly(std::chrono::milliseconds(200));
        const std::vector<int> after = paintCounts();
        for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i] - before[i], row.repaints[i]) << i;
    }
}

TEST_F(WidgetProgramTest, APaletteChangeRebuildsTheStyleAndRepaintsEveryWidget) {
    program().place(WidgetKind::agenda, WidgetFamily::small);
    program().place(WidgetKind::focus, WidgetFamily::medium);
    showAll();
    // Makes sure the starting point is light; from a dark one the change below would prove
    // nothing.
    ASSERT_EQ(program().windows()[0]->theme().scheme, ColorScheme::light);
    const std::vector<int> before = paintCounts();
    // Only the Window role turns dark, and that alone has to switch the scheme. The counts need
    // only grow, not grow by one, because Qt itself also updates widgets when their palette
    // changes.
    QPalette dark = m_palette;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    ASSERT_TRUE(test::spinUntil([&] {
        const std::vector<int> now = paintCounts();
        return now[0] > before[0] && now[1] > before[1];
    }));
    for (WidgetWindow* window : program().windows()) EXPECT_EQ(window->theme().scheme, ColorScheme::dark);
}

TEST_F(WidgetProgramTest, ARowItsJoinPillAndTheBackgroundOpenTheEventTheMeetingAndToday) {
    WidgetEvent meeting = test::makeEvent(QStringLiteral("review"), m_time.at(2026, 6, 10, 10, 0),
                                          m_time.at(2026, 6, 10, 11, 0));
    // Both the flag and the link are set so that the row gets its join pill. The expected join
    // link is built from the same link and account as the event carries.
    meeting.hasConference = true;
    meeting.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
    writeEvents({meeting});
    WidgetWindow* window = program().place(WidgetKind::agenda, WidgetFamily::medium);
    showAll();
    const WidgetScene& scene = window->scene();
    const QUrl eventURL = OrvuDeepLink::eventURL(kScheme, meeting.id, meeting.startDate);
    const QUrl joinURL =
        OrvuDeepLink::conferenceURL(kScheme, QUrl(*meeting.conferenceLink), meeting.accountEmail);
    // The pill lies over its row: press the row beside the pill.
    std::optional<QRectF> row;
    std::optional<QRectF> pill;
    for (const WidgetLink& link : scene.links) {
        if (link.url == eventURL) row = link.rect;
        if (link.url == joinURL) pill = link.rect;
    }
    ASSERT_TRUE(row && pill) << "the medium agenda links its row and its pill";
    // Two points in from the row's left edge the pill is out of the way; the press near the
    // window's corner at (4, 4) meets neither link and falls to the background. Comparing the
    // whole list shows that each press opens one link, and that the pill wins over the row beneath
    // it.
    window->press(QPointF(row->left() + 2, row->center().y()));
    window->press(pill->center());
    window->press(QPointF(4, 4));
    EXPECT_EQ(m_opened, (QList<QUrl>{eventURL, joinURL, OrvuDeepLink::todayURL(kScheme)}));
}

TEST_F(WidgetProgramTest, OnlyLinksTheAppRoutesAreOpened) {
    const QList<QUrl> offered = {
        QUrl(QStringLiteral("https://example.com/")), QUrl(QStringLiteral("file:///etc/passwd")),
        QUrl(QStringLiteral("orvu://today")), QUrl(QStringLiteral("orvu://nowhere-at-all/x"))};
    // This builder replaces the real view with four links stacked in bands 20 high. The presses at
    // y = 10, 30, 50 and 70 hit the middle of one band each, so every offered link is tried and
    // only the third may reach the opener.
    program([&](WidgetKind, WidgetFamily family, const WidgetEntry&, WidgetViewContext) {
        WidgetScene scene;
        scene.scene.size = WidgetFamilies::size(family);
        for (int i = 0; i < offered.size(); ++i) scene.links.append({QRectF(0, i * 20, 100, 20), offered[i]});
        return scene;
    });
    WidgetWindow* window = program().place(WidgetKind::agenda, WidgetFamily::small);
    for (int i = 0; i < offered.size(); ++i) window->press(QPointF(50, i * 20 + 10));
    EXPECT_EQ(m_opened, (QList<QUrl>{QUrl(QStringLiteral("orvu://today"))}));
}

TEST_F(WidgetProgramTest, StartAsksTheAppOnceAndOpensTheFocusLinkOnlyWhenNothingAnswers) {
    struct Row {
        const char* answer;  // nullptr: no service
        FocusStarter::Outcome outcome;
        bool opensLink;
    };
    // The link is the way out when there is no service or the service says "unavailable". "paused"
    // is an answer as well, so it ends as failed and opens nothing.
    const std::vector<Row> rows = {
        {"started", FocusStarter::Outcome::started, false},
        {"alreadyRunning", FocusStarter::Outcome::alreadyRunning, false},
        {"unavailable", FocusStarter::Outcome::openedLink, true},
        {"paused", FocusStarter::Outcome::failed, false},
        {nullptr, FocusStarter::Outcome::openedLink, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer ? row.answer : "no service");
        // Each row has a bus of its own, so a service registered for one row cannot answer in the
        // next, and the last row really finds none.
        test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
        ASSERT_TRUE(bus.isRunning());
        std::unique_ptr<test::FakeFocusService> service;
        if (row.answer) {
            service =
                std::make_unique<test::FakeFocusService>(bus.connect(), QString::fromLatin1(row.answer));
            ASSERT_TRUE(service->registerOn(FocusStarter::kService, FocusStarter::kPath));
        }
        m_opened.clear();
        FocusStarter starter(bus.connect(), kScheme, [this](const QUrl& url) { m_opened.append(url); });
        WidgetWindow::Environment environment;
        environment.clock = m_clock;
        environment.calendar = m_time.calendar;
        environment.directory = m_folder.path();
        environment.urlScheme = kScheme;
        // The window's environment holds plain pointers to the styles and the starter. Both are
        // declared before the window, so they are destroyed after it.
        WidgetStyles styles(test::FakeTextMeasurer::platform(), [] { return false; });
        environment.styles = &styles;
        environment.opener = [this](const QUrl& url) { m_opened.append(url); };
        environment.focusStarter = &starter;
        PlacedWidget placed;
        placed.id = QStringLiteral("focus");
        placed.kind = WidgetKind::focus;
        placed.family = WidgetFamily::small;
        WidgetWindow window(placed, environment);
        // The spy is in place before the press so that the outcome cannot be missed. The reply
        // travels over the bus and needs the event loop, hence the spin of up to five seconds.
        QSignalSpy finished(&starter, &FocusStarter::finished);
        const std::optional<QRectF> start = window.scene().startFocusRect;
        ASSERT_TRUE(start) << "an idle focus widget offers Start";
        window.press(start->center());
        ASSERT_TRUE(test::spinUntil([&] { return finished.count() == 1; }, 5000));
        EXPECT_EQ(finished.at(0).at(0).value<FocusStarter::Outcome>(), row.outcome);
        if (service) {
            // One press makes exactly one call, with no arguments, whatever the answer is.
            EXPECT_EQ(service->calls(), 1);
            EXPECT_TRUE(service->lastArguments().isEmpty());
        }
        EXPECT_EQ(m_opened,
                  row.opensLink ? QList<QUrl>{OrvuDeepLink::focusStartURL(kScheme)} : QList<QUrl>{});
    }
}

TEST_F(WidgetProgramTest, TheCountdownRepaintsItsAreaEverySecondAndStopsAtZero) {
    WidgetFocusPayload payload = samplePayload();
    WidgetFocusPayload::Running running;
    // The session ends three seconds ahead: the loop below covers the ticks that leave two seconds
    // and one, and the advance after it reaches the end.
    running.endsAt = m_clock->now().addingSeconds(3);
    running.remainingSeconds = 3;
    payload.running = running;
    writeFocus(payload);
    WidgetWindow* window = program().place(WidgetKind::focus, WidgetFamily::small);
    showAll();
    ASSERT_TRUE(window->isTicking());
    for (int second = 1; second <= 2; ++second) {
        SCOPED_TRACE(second);
        const int before = window->paintCount();
        m_clock->advance(std::chrono::seconds(1));
        EXPECT_TRUE(test::spinUntil([&] { return window->paintCount() > before; }));
        // Paint areas are whole pixels while the countdown's rectangle may have fractions, so it
        // is compared with the smallest whole-pixel rectangle around it.
        EXPECT_EQ(window->lastPaintedArea(), window->scene().tickingRect->toAlignedRect())
            << "a tick repaints only the countdown";
        EXPECT_TRUE(window->isTicking());
    }
    m_clock->advance(std::chrono::seconds(1));
    EXPECT_FALSE(window->isTicking()) << "the session's end is the last tick";
    // Compared with this count rather than with zero, since timers other than the countdown's may
    // be waiting. A countdown that armed itself again after the end would show up in the ticking
    // state.
    const std::size_t timers = m_clock->pendingTimerCount();
    m_clock->advance(std::chrono::seconds(5));
    EXPECT_EQ(m_clock->pendingTimerCount(), timers);
    EXPECT_FALSE(window->isTicking());
}

TEST_F(WidgetProgramTest, TheEditDialogListsTheFilesCalendarsAndAnEmptySelectionStoresNone) {
    WidgetCalendarPayload calendars;
    calendars.exportedAt = Date(800'000'000);
    for (const char* name : {"Work", "Home", "Birthdays"}) {
        WidgetCalendar calendar;
        calendar.id = QStringLiteral("store-") + QString::fromLatin1(name);
        calendar.googleID = QString::fromLatin1(name).toLower() + u"@group";
        calendar.name = QString::fromLatin1(name);
        calendars.calendars.push_back(calendar);
    }
    ASSERT_TRUE(writeSnapshot(m_folder.path(), calendars));
    WidgetWindow* window = program().place(WidgetKind::agenda, WidgetFamily::medium);
    const QString id = window->placed().id;
    AgendaConfiguration vanished;
    vanished.calendars = QStringList{QStringLiteral("home@group"), QStringLiteral("gone@group")};
    program().applyConfiguration(id, vanished);

    program().editWidget(id);
    AgendaConfigurationDialog* dialog = program().editDialog();
    ASSERT_NE(dialog, nullptr);
    QStringList listed;
    QStringList checked;
    for (int row = 0; row < dialog->calendarList()->count(); ++row) {
        listed << dialog->calendarList()->item(row)->text();
        if (dialog->calendarList()->item(row)->checkState() == Qt::Checked)
            checked << dialog->calendarList()->item(row)->text();
    }
    EXPECT_EQ(listed, (QStringList{"Work", "Home", "Birthdays", "Unavailable calendar"}));
    EXPECT_EQ(checked, (QStringList{"Home", "Unavailable calendar"}));
    EXPECT_EQ(dialog->dateRangeBox()->count(), 2);
    EXPECT_EQ(dialog->dateRangeBox()->currentText(),
              agendaDateRangeDisplayText(AgendaDateRange::todayAndTomorrow));

    // With nothing checked the selection is stored as absent, not as an empty list. That is
    // checked twice: as nullopt in the store and as a missing "calendars" key in the raw record.
    for (int row = 0; row < dialog->calendarList()->count(); ++row)
        dialog->calendarList()->item(row)->setCheckState(Qt::Unchecked);
    dialog->dateRangeBox()->setCurrentIndex(0);
    dialog->allDayBox()->setChecked(false);
    dialog->accept();

    const PlacedWidget stored = *program().store().widget(id);
    EXPECT_EQ(stored.configuration.calendars, std::nullopt);
    EXPECT_EQ(stored.configuration.dateRange, AgendaDateRange::todayOnly);
    EXPECT_FALSE(stored.configuration.showAllDayEvents);
    const QVariantMap record =
        m_defaults->array(QString::fromLatin1(PlacedWidgetStore::kPlacedKey))->at(0).toMap();
    EXPECT_FALSE(record.contains(QStringLiteral("calendars")));
    // The open window must have taken the new configuration too, not just the store.
    EXPECT_EQ(window->host().configuration(), stored.configuration);
}

TEST_F(WidgetProgramTest, TheContextMenuEditsAgendaWidgetsAndRemovesAnyWidget) {
    WidgetWindow* agenda = program().place(WidgetKind::agenda, WidgetFamily::small);
    WidgetWindow* focus = program().place(WidgetKind::focus, WidgetFamily::small);
    auto texts = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions()) list << action->text();
        return list;
    };
    std::unique_ptr<QMenu> agendaMenu(agenda->makeContextMenu(nullptr));
    std::unique_ptr<QMenu> focusMenu(focus->makeContextMenu(nullptr));
    EXPECT_EQ(texts(agendaMenu.get()),
              (QStringList{QStringLiteral("Edit Widget…"), QStringLiteral("Remove Widget")}));
    EXPECT_EQ(texts(focusMenu.get()), QStringList{QStringLiteral("Remove Widget")});

    agendaMenu->actions().at(0)->trigger();
    EXPECT_NE(program().editDialog(), nullptr);
    // Copied before the removal, because the window is gone from the program afterwards and the
    // focus pointer must not be used again.
    const QString focusID = focus->placed().id;
    QSignalSpy nothingShown(&program(), &WidgetProgram::nothingShown);
    focusMenu->actions().at(0)->trigger();
    EXPECT_EQ(program().window(focusID), nullptr);
    EXPECT_EQ(program().store().widget(focusID), std::nullopt);
    EXPECT_EQ(program().store().widgets().size(), 1u);
    // The agenda widget is still placed, so removing the focus widget gives no signal; only the
    // removal below, of the last one, does.
    EXPECT_EQ(nothingShown.count(), 0);
    program().removeWidget(agenda->placed().id);
    EXPECT_EQ(nothingShown.count(), 1) << "the last widget removed leaves nothing on screen";
}

TEST_F(WidgetProgramTest, TheGalleryDrawsEveryKindInEveryFamilyAndItsButtonPlacesOne) {
    program().start();
    WidgetGallery* gallery = program().gallery();
    ASSERT_NE(gallery, nullptr) << "with nothing placed the gallery opens";
    int offers = 0;
    for (WidgetKind kind : WidgetKinds::allCases) {
        for (WidgetFamily family : WidgetFamilies::allCases) {
            SCOPED_TRACE(QString(WidgetKinds::kindString(kind) + u' ' + WidgetFamilies::rawValue(family))
                             .toStdString());
            QPushButton* button = gallery->addButton(kind, family);
            // Checks both directions: a family the kind offers has a button, and one it does not
            // offer has none. Pairs without a button are skipped only after this check.
            ASSERT_EQ(button != nullptr, WidgetKinds::offers(kind, family));
            if (!button) continue;
            ++offers;
            EXPECT_FALSE(gallery->preview(kind, family)->pixmap().isNull());
            button->click();
            // The click places the widget at once, so the newest record is the last in the store.
            // The reference is used only until the next click adds another record.
            const PlacedWidget& placed = program().store().widgets().back();
            EXPECT_EQ(placed.kind, kind);
            EXPECT_EQ(placed.family, family);
            EXPECT_NE(program().window(placed.id), nullptr);
        }
    }
    EXPECT_EQ(std::size_t(offers), program().store().widgets().size());
    const QList<QLabel*> labels = gallery->findChildren<QLabel*>();
    for (WidgetKind kind : WidgetKinds::allCases) {
        const bool named = std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->text() == WidgetKinds::displayName(kind);
        });
        const bool described = std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->text() == WidgetKinds::description(kind);
        });
        EXPECT_TRUE(named && described) << WidgetKinds::kindString(kind).toStdString();
    }
}

TEST_F(WidgetProgramTest, WhereProgramsPlaceTheirWindowsAWidgetKeepsBelowAndComesBackWhereItWasMoved) {
    m_placesItself = true;
    WidgetWindow* window = program().place(WidgetKind::focus, WidgetFamily::medium);
    showAll();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    const QString id = window->placed().id;
    const std::optional<QPoint> opened = program().store().widget(id)->position;
    EXPECT_EQ(opened, window->pos()) << "a new widget keeps the place it opened at";
    // Two moves with no time between them count as one: the store keeps the opening place until
    // the full delay has passed, and then holds just the last position. Stepping to one
    // millisecond before the delay and then over it pins the exact moment.
    window->move(300, 200);
    window->move(320, 240);
    m_clock->advance(WidgetWindow::kPositionSaveDelay - std::chrono::milliseconds(1));
    EXPECT_EQ(program().store().widget(id)->position, opened) << "a move is saved once it stops";
    m_clock->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(program().store().widget(id)->position, QPoint(320, 240));

    // Stands for a restart: the new program reads the same defaults. The window pointer from
    // before is no longer valid, so the windows are asked for again.
    m_program.reset();
    program().start();
    ASSERT_EQ(program().windows().size(), 1u);
    EXPECT_EQ(program().windows()[0]->pos(), QPoint(320, 240));
    EXPECT_EQ(program().gallery(), nullptr) << "with a widget placed, a start opens no gallery";
}

TEST_F(WidgetProgramTest, ANewTimeZoneMovesEveryWidgetsNextMidnight) {
    WidgetWindow* agenda = program().place(WidgetKind::agenda, WidgetFamily::small);
    WidgetWindow* focus = program().place(WidgetKind::focus, WidgetFamily::small);
    EXPECT_EQ(agenda->host().reloadAfter(), m_time.at(2026, 6, 11, 0, 0));
    const GregorianCalendar tokyo(*TimeZone::named(QStringLiteral("Asia/Tokyo")), QStringLiteral("en_US"));
    program().setCalendar(tokyo);
    // 09:10 in Warsaw (UTC+2) is 16:10 in Tokyo (UTC+9): midnight there comes
    // seven hours before Warsaw's, and the focus reload at 00:01 with it.
    EXPECT_EQ(agenda->host().reloadAfter(), m_time.at(2026, 6, 10, 17, 0));
    EXPECT_EQ(focus->host().reloadAfter(), m_time.at(2026, 6, 10, 17, 1));
}

TEST_F(WidgetProgramTest, PlacedWidgetsComeBackWithTheirConfigurationAndPosition) {
    PlacedWidgetStore first(m_defaults);
    const PlacedWidget agenda = *first.add(WidgetKind::agenda, WidgetFamily::large);
    PlacedWidget changed = agenda;
    changed.configuration.calendars = QStringList{QStringLiteral("work")};
    changed.configuration.dateRange = AgendaDateRange::todayOnly;
    changed.position = QPoint(40, -12);
    ASSERT_TRUE(first.update(changed));
    ASSERT_TRUE(first.add(WidgetKind::focusReport, WidgetFamily::medium));
    // The month agenda is not offered in the small family: the store refuses it and saves nothing,
    // which is why two records come back below, not three.
    EXPECT_EQ(first.add(WidgetKind::monthAgenda, WidgetFamily::small), std::nullopt);

    PlacedWidgetStore second(m_defaults);
    ASSERT_EQ(second.widgets().size(), 2u);
    EXPECT_EQ(second.widgets()[0], changed);
    EXPECT_EQ(second.widgets()[1].kind, WidgetKind::focusReport);
    EXPECT_EQ(second.widgets()[1].position, std::nullopt);
}

TEST_F(WidgetProgramTest, AnUnreadableSuiteIsSetAsideAndTheProgramStartsEmpty) {
    QTemporaryDir config;
    const QString path = config.filePath(QString::fromLatin1(PlacedWidgetStore::kSuiteName) + u".json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text breaks off in the middle of a value, so it cannot be parsed as JSON. It must be
    // closed, and so flushed, before the defaults open the same path.
    file.write("{\"values\": {\"placedWidgets\": [tr");
    file.close();
    m_defaults = UserDefaults::atPath(path);
    program().start();
    EXPECT_TRUE(program().store().widgets().empty());
    EXPECT_NE(program().gallery(), nullptr);
    const QStringList corrupt =
        QDir(config.path())
            .entryList({QString::fromLatin1(PlacedWidgetStore::kSuiteName) + u".json.corrupt*"});
    EXPECT_EQ(corrupt.size(), 1);

    // Stored records this program cannot use are skipped, the rest kept.
    auto defaults = UserDefaults::inMemory();
    QVariantMap good =
        PlacedWidget{QStringLiteral("a"), WidgetKind::focus, WidgetFamily::small, {}, {}}.toVariant();
    // These maps are independent copies. Each gets an id of its own, so it is dropped for its kind
    // or family and not merely as a duplicate of "a".
    QVariantMap unknownKind = good;
    unknownKind.insert(QStringLiteral("id"), QStringLiteral("b"));
    unknownKind.insert(QStringLiteral("kind"), QStringLiteral("OrvuClockWidget"));
    QVariantMap wrongFamily = good;
    wrongFamily.insert(QStringLiteral("id"), QStringLiteral("c"));
    wrongFamily.insert(QStringLiteral("family"), QStringLiteral("large"));
    // Five records go in and one stays: the unknown kind, the focus widget in a family it is not
    // offered in, and the plain text are skipped, and the second "a" is dropped as a repeat of the
    // first.
    defaults->set(QString::fromLatin1(PlacedWidgetStore::kPlacedKey),
                  QVariantList{good, unknownKind, wrongFamily, QStringLiteral("text"), good});
    PlacedWidgetStore store(defaults);
    ASSERT_EQ(store.widgets().size(), 1u);
    EXPECT_EQ(store.widgets()[0].id, QStringLiteral("a"));
}

}  // namespace
}  // namespace orvu
