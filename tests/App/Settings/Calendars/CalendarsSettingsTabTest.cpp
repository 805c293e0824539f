// The calendars pane over a real store file, the real repository and sync
// manager on the fake Google (127.0.0.1), in-memory defaults, the real
// account service, tray model and notification service: what the controls
// show and write, the four switches of a calendar with their follow-ups, the
// list's groups and filter, the zone note and the import of Google's settings.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Preferences/StoredIDSet.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/SyncManagerTestFixture.h"
#include "Support/RecordingNotificationCenter.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Settings/Calendars/CalendarSettingsFilterModel.h"
#include "orvu_Calendar/Settings/Calendars/CalendarSettingsListModel.h"
#include "orvu_Calendar/Settings/Calendars/CalendarSettingsListView.h"
#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarStoreRead.h"

namespace orvu {
namespace {

using Column = CalendarsSettingsModel::Column;
using Model = CalendarsSettingsModel;

// The names of announcements and stored keys are plain char constants, while the notification
// center and the snapshot maps take QString, so tests convert through here.
QString key(const char* name) {
    return QString::fromLatin1(name);
}

// Puts the process in `zone` (through TZ, as the desktop's session does) and
// back to what it was when destroyed.
class ProcessZone {
public:
    // The old state is taken in the initialisers, before the body overwrites TZ. Whether TZ was
    // set is kept apart from its value, because qgetenv returns an empty array both for an unset
    // variable and for an empty one.
    explicit ProcessZone(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_saved(qgetenv("TZ")) {
        set(zone);
    }
    // A TZ that was unset is removed again rather than left empty, since the C library treats an
    // empty TZ as UTC and not as the system's own zone.
    ~ProcessZone() {
        if (m_had)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        // Reset comes after the environment is back, so that the zone is taken anew from the
        // restored value; in the other order it could be read from the value about to be replaced.
        TimeZone::resetSystemZone();
    }
    // Switches zone in the middle of a test. Nothing is announced here: a test that expects the
    // pane to react posts the zone change itself or hides and shows the pane.
    void set(const char* zone) {
        // The colon asks the C library to look the rest up as a zone file instead of parsing it as
        // a POSIX rule, so "Europe/Warsaw" is set as ":Europe/Warsaw".
        qputenv("TZ", QByteArray(":") + zone);
        TimeZone::resetSystemZone();
    }

private:
    bool m_had;
    QByteArray m_saved;
};

// Builds the services around one pane on top of the sync fixture, which supplies the clock,
// defaults, container, main context, sync manager and announcement center. The hooks given to the
// pane count their calls and, for tray and alerts, pass them on to the real services, so a test
// can check both the request and its arrival. Tests add calendars first, then open the pane.
class CalendarsSettingsTabTest : public test::SyncManagerTest {
protected:
    // The base runs first because everything below takes its clock, defaults, center and
    // container. The accounts are written before the account service is created, which reads its
    // environment from the same defaults.
    void SetUp() override {
        test::SyncManagerTest::SetUp();
        // Signed in: b@x, then a@x; old@x has calendars but is signed out.
        m_defaults->set("accounts", QStringList{"b@x", "a@x"});
        AuthenticationService::Environment auth;
        auth.clock = clock;
        auth.defaults = m_defaults;
        auth.keychain = makeInMemoryKeychain();
        authentication = AuthenticationService::create(auth);
        // Gives b@x a name to be listed under: its group reads "BEA" in listLines, while a@x,
        // which has none, reads "A@X".
        authentication->setDisplayName("Bea", "b@x");

        menuBar = std::make_unique<MenuBarManager>(
            MenuBarManager::Environment{clock, m_defaults, &center, GregorianCalendar::current()});
        NotificationService::Environment alerts;
        alerts.center = &desktopAlerts;
        alerts.clock = clock;
        alerts.defaults = m_defaults;
        alerts.notifications = &center;
        notificationService = std::make_unique<NotificationService>(alerts);
        notificationService->setContainer(m_container);
        // Counts each post of the change announcement, those of the tests themselves included.
        // Adding a calendar through add() posts nothing, so after an add and one click on Use the
        // count is 1.
        announced =
            center.addObserver(key(Model::kCalendarDidMutate), [this](const Notification&) { ++changes; });
    }
    // The pane goes first because its environment holds raw pointers to the center and the sync
    // manager, and hooks that reach into the tray and notification services. Work still under way
    // is then settled while those services exist, and the base, whose clock and defaults they use,
    // is torn down last.
    void TearDown() override {
        pane.reset();
        settle();
        notificationService.reset();
        menuBar.reset();
        authentication.reset();
        test::SyncManagerTest::TearDown();
    }

    // Inserts a calendar and saves it, so that other contexts on the same store see it. The
    // running number m_added keeps calendars of one account in the order they were added: "Team
    // Standup" lists before "Holidays" although H sorts before T.
    std::shared_ptr<Calendar> add(const QString& googleID, const QString& account, const QString& name,
                                  const QString& role = QStringLiteral("owner"), bool visible = true,
                                  bool primary = false) {
        auto calendar = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, name,
                                                   QStringLiteral("#3366FF"), visible, primary, role,
                                                   qint64(m_added++), account);
        // All the stored switches start on, so the first click on one turns it off and a test can
        // tell a write from a default.
        calendar->setShowEvents(true);
        calendar->setShowInMenuBar(true);
        calendar->setNotificationsEnabled(true);
        mainContext->insert(calendar);
        mainContext->save();
        return calendar;
    }

    // The container is a parameter so that a test can put the pane on another one, such as a
    // container that refuses to save, while the fixture's own container still reads the file.
    Model::Environment environment(std::shared_ptr<ModelContainer> container) {
        Model::Environment environment;
        environment.defaults = m_defaults;
        // The lambda holds the container by shared pointer, so one handed in as a temporary lives
        // as long as the pane's environment does.
        environment.container = [container] { return container; };
        environment.authentication = authentication;
        environment.notifications = &center;
        environment.syncManager = manager.get();
        environment.refreshMenuBar = [this] {
            ++trayRefreshes;
            menuBar->refresh();
        };
        // Records the flag before passing the request on. The order of the entries is the order of
        // the requests, and each value tells whether stored alerts were to be reconciled.
        environment.requestReschedule = [this](bool reconcile) {
            reschedules.push_back(reconcile);
            notificationService->requestReschedule(reconcile);
        };
        // Only counts; no export is made in these tests.
        environment.exportAppearance = [this] { ++exports; };
        return environment;
    }
    // Without an argument the pane reads the fixture's container. The new pane is built before the
    // assignment drops an old one, so tests that open a second pane call pane.reset() first when
    // two must not listen at once.
    void openPane(std::shared_ptr<ModelContainer> container = nullptr) {
        pane =
            std::make_unique<CalendarsSettingsTab>(environment(container ? container : m_container), clock);
        pane->resize(680, 1600);
        pane->show();
        // Lets the show and layout events through, so that visibility and switch positions can be
        // read straight after opening.
        QApplication::processEvents();
    }

    // Finds a calendar's cell in the coordinates of the filter model, which the list displays. No
    // column means the name cell. A calendar that is not listed gives an invalid index.
    QModelIndex cell(const QString& calendarID, std::optional<Column> column) const {
        return pane->calendarFilter()->mapFromSource(pane->calendarListModel()->indexOf(calendarID, column));
    }
    // Reads what the switch displays, not what the store holds. An invalid index has no data and
    // reads as unchecked, so a false result alone does not prove that the calendar is listed.
    bool shown(const std::shared_ptr<Calendar>& calendar, Column column) const {
        return cell(calendar->id(), column).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    }
    bool enabled(const std::shared_ptr<Calendar>& calendar, Column column) const {
        return cell(calendar->id(), column).flags().testFlag(Qt::ItemIsEnabled);
    }
    // A click on the switch as a person makes it.
    void click(const std::shared_ptr<Calendar>& calendar, Column column) {
        const QModelIndex index = cell(calendar->id(), column);
        // ASSERT leaves only this helper, not the test that called it: the failure is recorded and
        // the test runs on without the click.
        ASSERT_TRUE(index.isValid()) << calendar->name().toStdString();
        CalendarSettingsListView* list = pane->calendarList();
        // Item views take mouse events on their viewport, and the centre of the switch's own
        // rectangle is hit, so the click passes through the view's hit testing as a real one does.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->switchRect(index).center());
    }
    // What the store holds, read through a context that holds no earlier copy.
    std::shared_ptr<Calendar> stored(const std::shared_ptr<Calendar>& calendar) {
        // The main context may still hold an object with old values, whereas a new context has to
        // read the saved row. This is how tests tell a saved change from one that is only in
        // memory.
        ModelContext fresh(m_container);
        for (const auto& each : fresh.fetch<Calendar>())
            if (each->id() == calendar->id()) return each;
        // Records the failure but returns the calendar passed in, so callers can go on
        // dereferencing the result without a null check.
        ADD_FAILURE() << "no calendar " << calendar->id().toStdString();
        return calendar;
    }
    // The group lines of the list as shown: account rows in capitals, calendars as "- name".
    QStringList listLines() const { return listLines(*pane); }
    // Takes the pane as an argument because some tests look at a pane inside the settings window,
    // not at the fixture's own.
    static QStringList listLines(const CalendarsSettingsTab& shown) {
        QStringList lines;
        const QAbstractItemModel* rows = shown.calendarFilter();
        // The model is a tree of two levels: accounts at the top, their calendars below. Rows are
        // read after filtering, so an account whose calendars are all filtered out adds no line.
        for (int group = 0; group < rows->rowCount(); ++group) {
            const QModelIndex account = rows->index(group, 0);
            lines.append(account.data().toString().toUpper());
            for (int row = 0; row < rows->rowCount(account); ++row)
                lines.append(QStringLiteral("- ") + rows->index(row, 0, account).data().toString());
        }
        return lines;
    }
    // Counts the calendar list requests the fake server has received so far. Tests take the count
    // before an action and compare afterwards, so requests made earlier do not matter.
    size_t calendarListFetches() {
        return google.server().requests("GET", test::FakeGoogleCalendar::kCalendarListPath).size();
    }
    // Drives the fake clock, the transport and the sync actor until the model reports that the
    // import is over, whether it succeeded or failed.
    void finishImport() {
        test::SyncDriver driver(clock, transport, repository->syncActor());
        driver.settle([this] { return !pane->model().isImporting(); });
    }

    test::RecordingNotificationCenter desktopAlerts{clock};
    std::shared_ptr<AuthenticationService> authentication;
    std::unique_ptr<MenuBarManager> menuBar;
    std::unique_ptr<NotificationService> notificationService;
    std::unique_ptr<CalendarsSettingsTab> pane;
    int trayRefreshes = 0;
    std::vector<bool> reschedules;
    int exports = 0;
    // Announced store changes.
    NotificationCenter::Token announced;
    int changes = 0;
    int m_added = 0;
};

TEST_F(CalendarsSettingsTabTest, MissingKeysShowThePanesDefaultsAndOpeningWritesNothing) {
    add("work", "a@x", "Work");
    // Taken before the pane exists, so a default written during opening would show up as a
    // difference.
    const QVariantMap before = m_defaults->snapshot();
    openPane();

    EXPECT_EQ(m_defaults->snapshot(), before);
    EXPECT_EQ(pane->durationPicker()->currentText(), "60 minutes");
    EXPECT_TRUE(pane->weekViewDaysSegment(7)->isChecked());
    EXPECT_TRUE(pane->weekStartSegment(0)->isChecked());
    EXPECT_TRUE(pane->clockSegment(TimeDisplayMode::system)->isChecked());
    EXPECT_EQ(pane->visibleHoursPicker()->currentText(), "Manual zoom");
    EXPECT_FALSE(pane->addMeetSwitch()->isChecked());
    for (const char* on :
         {Model::kKeepsTimelinePositionKey, Model::kShowWeekNumbersKey, Model::kDimsPastEventsKey,
          Model::kShowDeclinedEventsKey, GoogleAlignedPreference::showPendingInvitations})
        EXPECT_TRUE(pane->preferenceSwitch(on)->isChecked()) << on;
    // With no default calendar stored, the picker stays without a choice instead of settling on
    // "Work", its possible option.
    EXPECT_EQ(pane->defaultCalendarPicker()->currentIndex(), -1);
    EXPECT_FALSE(pane->advanced()->isExpanded());

    // Choosing what is shown is no change; choosing another writes that key alone.
    Q_EMIT pane->durationPicker()->activated(pane->durationPicker()->findData(60));
    // Seven days and the system clock are already checked, so these clicks change nothing and must
    // not turn a default into a stored choice.
    pane->weekViewDaysSegment(7)->click();
    pane->clockSegment(TimeDisplayMode::system)->click();
    EXPECT_EQ(m_defaults->snapshot(), before);
    pane->weekStartSegment(2)->click();
    pane->preferenceSwitch(Model::kKeepsTimelinePositionKey)->click();
    // Starting from the earlier snapshot and changing two entries proves that exactly these two
    // keys were written; a third key, or a missing one, would break the comparison.
    QVariantMap expected = before;
    expected[key(Model::kWeekStartDayKey)] = qint64(2);
    expected[key(Model::kKeepsTimelinePositionKey)] = false;
    EXPECT_EQ(m_defaults->snapshot(), expected);
}

TEST_F(CalendarsSettingsTabTest, AStoredValueNoOptionStandsForShowsNoChoiceAndStaysStored) {
    add("work", "a@x", "Work");
    // None of the values stored here is among the options: 40 minutes, 4 days beside the segments
    // 3, 5 and 7, 7 visible hours, and a calendar that does not exist.
    m_defaults->set(DefaultEventDurations::storageKey, qint64(40));
    m_defaults->set(Model::kWeekViewDaysKey, qint64(4));
    m_defaults->set(Model::kVisibleHoursKey, qint64(7));
    m_defaults->set(Model::kDefaultCalendarKey, QStringLiteral("gone"));
    const QVariantMap before = m_defaults->snapshot();
    openPane();

    // The length reads as an hour, as the rest of Orvu reads it.
    EXPECT_EQ(pane->durationPicker()->currentText(), "60 minutes");
    for (const qint64 days : {3, 5, 7}) EXPECT_FALSE(pane->weekViewDaysSegment(days)->isChecked()) << days;
    EXPECT_EQ(pane->visibleHoursPicker()->currentIndex(), -1);
    EXPECT_EQ(pane->defaultCalendarPicker()->currentIndex(), -1);
    EXPECT_EQ(m_defaults->snapshot(), before);

    // Picking the hour it shows is the user's first choice of a length.
    Q_EMIT pane->durationPicker()->activated(pane->durationPicker()->findData(60));
    // The picker already displayed 60 before the choice, yet it is written because the store held
    // 40. With the key missing, as in the test above, choosing 60 writes nothing.
    EXPECT_EQ(m_defaults->integer(DefaultEventDurations::storageKey), 60);
}

TEST_F(CalendarsSettingsTabTest, WithoutAnEditableVisibleCalendarTheTargetIsTextAndTheStoredOneStays) {
    // Each calendar fails one condition: the first is visible but only readable, the second is
    // owned but not visible.
    add("shared", "a@x", "Shared", "reader");
    add("hidden", "a@x", "Hidden", "owner", false);
    m_defaults->set(Model::kDefaultCalendarKey, QStringLiteral("hidden"));
    openPane();
    // isVisibleTo asks whether the widget would show along with the pane, so the answer comes from
    // the widget's own state and not from the window's.
    EXPECT_TRUE(pane->noEditableCalendarsText()->isVisibleTo(pane.get()));
    EXPECT_EQ(pane->noEditableCalendarsText()->text(), "No editable calendars");
    EXPECT_FALSE(pane->defaultCalendarPicker()->isVisibleTo(pane.get()));
    EXPECT_EQ(m_defaults->string(Model::kDefaultCalendarKey), QStringLiteral("hidden"));

    // A writable calendar that arrives elsewhere becomes the one option.
    add("team", "a@x", "Team", "writer");
    // add() saves without announcing, so this post is what makes the pane read the calendars
    // again.
    center.post(key(Model::kCalendarDidMutate));
    EXPECT_TRUE(pane->defaultCalendarPicker()->isVisibleTo(pane.get()));
    EXPECT_EQ(pane->defaultCalendarPicker()->count(), 1);
    EXPECT_EQ(pane->defaultCalendarPicker()->itemData(0).toString(), "team");
    // The stored target is still "hidden", which is not an option, so the picker shows no choice
    // although it has a single entry. Only the user's pick replaces the stored value.
    EXPECT_EQ(pane->defaultCalendarPicker()->currentIndex(), -1);
    // Qt sends activated only for a user's choice and not for setCurrentIndex, so the test emits
    // the signal to act as the user.
    Q_EMIT pane->defaultCalendarPicker()->activated(0);
    EXPECT_EQ(m_defaults->string(Model::kDefaultCalendarKey), QStringLiteral("team"));
}

TEST_F(CalendarsSettingsTabTest, EachChangeOfTheClockAsksForOneAppearanceExport) {
    openPane();
    pane->clockSegment(TimeDisplayMode::twentyFourHour)->click();
    EXPECT_EQ(m_defaults->string(TimeDisplayModes::storageKey), QStringLiteral("24h"));
    EXPECT_EQ(exports, 1);
    // The second click chooses the clock that is already stored, and the other two change the
    // week's days and its start; the count must stay at 1 through all three.
    pane->clockSegment(TimeDisplayMode::twentyFourHour)->click();
    pane->weekViewDaysSegment(5)->click();
    pane->weekStartSegment(1)->click();
    EXPECT_EQ(exports, 1) << "the same clock again, or the week's shape, is no clock change";
    // A write made elsewhere while the pane is shown counts too, and shows.
    m_defaults->set(TimeDisplayModes::storageKey, QStringLiteral("12h"));
    EXPECT_EQ(exports, 2);
    EXPECT_TRUE(pane->clockSegment(TimeDisplayMode::twelveHour)->isChecked());
    // Hiding the pane ends its part in clock changes, so the write that follows leaves the count
    // at 2.
    pane->hide();
    m_defaults->set(TimeDisplayModes::storageKey, QStringLiteral("system"));
    EXPECT_EQ(exports, 2) << "a hidden pane asks for nothing";
}

TEST_F(CalendarsSettingsTabTest, TheZoneNoteFollowsTheDesktopsZone) {
    // Must stand before openPane, as the note is worded from the zone at that time. Being local,
    // it restores TZ when the test body ends, before TearDown drops the pane.
    ProcessZone zone("Europe/Warsaw");
    m_defaults->set(GoogleAlignedPreference::sourceTimezone, QStringLiteral("America/New_York"));
    openPane();
    QLabel* note = pane->timeZoneNote();
    // The advanced section starts collapsed, so isVisible would be false in any case. Visibility
    // is asked relative to the section's content, which tells whether the note itself is hidden.
    EXPECT_TRUE(note->isVisibleTo(pane->advanced()->content()));
    EXPECT_EQ(note->text(),
              "Google Calendar is set to America/New_York; this computer is on Europe/Warsaw. "
              "Orvu follows this computer.");

    // The desktop moves to Google's zone: the note goes once the move is announced.
    zone.set("America/New_York");
    // The zone alone has changed so far; the pane compares it with Google's again because of this
    // announcement.
    center.post(key(TimeZone::kSystemTimeZoneDidChange));
    EXPECT_FALSE(note->isVisibleTo(pane->advanced()->content()));
    zone.set("Asia/Tokyo");
    // No announcement is posted this time, so the new text can only come from showing the pane
    // again.
    pane->hide();
    pane->show();
    EXPECT_TRUE(note->isVisibleTo(pane->advanced()->content())) << "drawn again on the next showing";
    EXPECT_TRUE(note->text().contains("Asia/Tokyo"));
    // Without a zone known from Google there is nothing to compare, so the note goes although the
    // desktop is still on another zone.
    m_defaults->set(GoogleAlignedPreference::sourceTimezone, QString());
    EXPECT_FALSE(note->isVisibleTo(pane->advanced()->content()));
}

TEST_F(CalendarsSettingsTabTest, TheZoneRowsReadTheirOffsetsAtTheTimeOnAClockChangeDay) {
    // 29 March 2026: Warsaw leaves winter time at 02:00; New York already has.
    ProcessZone zone("Europe/Warsaw");
    // The zone is stored under both the current and the legacy key, and the rows must list it
    // once.
    m_defaults->set(AdditionalTimeZones::storageKey, QStringLiteral("[\"America/New_York\"]"));
    m_defaults->set(AdditionalTimeZones::legacyKey, QStringLiteral("America/New_York"));
    clock->setNow(*Date::fromIso8601("2026-03-29T00:30:00Z"));  // 01:30 in Warsaw
    openPane();
    EXPECT_EQ(pane->timeZoneRows()->zones(), QStringList{"America/New_York"});
    // At 00:30 UTC Warsaw is still at UTC+1, while New York has been on summer time, UTC-4, since
    // 8 March. That makes -4 - 1 = -5 hours.
    EXPECT_TRUE(pane->timeZoneRows()->rowTitle(0).contains("-5h"))
        << pane->timeZoneRows()->rowTitle(0).toStdString();
    pane.reset();
    clock->setNow(*Date::fromIso8601("2026-03-29T01:30:00Z"));  // 03:30 in Warsaw, an hour of the clock later
    openPane();
    // Warsaw moved to UTC+2 at 01:00 UTC, so at 01:30 UTC the difference is -4 - 2 = -6 hours. An
    // offset taken once for the whole day would be wrong on one side of the change.
    EXPECT_TRUE(pane->timeZoneRows()->rowTitle(0).contains("-6h"))
        << pane->timeZoneRows()->rowTitle(0).toStdString();
}

TEST_F(CalendarsSettingsTabTest, ThePrimaryCalendarsUseIsFixedAndItsOtherSwitchesWork) {
    // The last argument makes it the primary calendar, which is what fixes its Use switch; owner
    // and visible are the usual values.
    const auto primary = add("a@x", "a@x", "Ada", "owner", true, true);
    openPane();
    EXPECT_FALSE(enabled(primary, Column::use));
    // The click lands on a disabled switch, so the stored value stays on and neither the tray nor
    // the alerts are asked to follow.
    click(primary, Column::use);
    EXPECT_TRUE(stored(primary)->showEvents());
    EXPECT_TRUE(trayRefreshes == 0 && reschedules.empty());

    click(primary, Column::menuBar);
    click(primary, Column::alerts);
    EXPECT_FALSE(stored(primary)->showInMenuBar());
    EXPECT_FALSE(stored(primary)->notificationsEnabled());
    EXPECT_FALSE(shown(primary, Column::menuBar));
    EXPECT_EQ(trayRefreshes, 1) << "Menu Bar refreshes the tray";
    EXPECT_EQ(reschedules, std::vector<bool>{false}) << "Alerts reschedules without reconciling";
    // The recorded flag shows that the pane asked; the generation shows that the request reached
    // the real notification service, once.
    EXPECT_EQ(notificationService->coordinator().requestedGeneration(), 1);
    EXPECT_EQ(calendarListFetches(), 0u);
}

TEST_F(CalendarsSettingsTabTest, EachSwitchNamesItsCalendarAndSpaceWorksTheCurrentOne) {
    const QString name = QStringLiteral("Quarterly planning with the regional sales and marketing teams");
    const auto planning = add("planning", "a@x", name);
    openPane();
    struct Case {
        Column column;
        QString label, help;
    };
    // The empty help for the first column means that Use has no tooltip as long as it can be
    // switched; a missing value reads as an empty string.
    const Case cases[] = {
        {Column::use, "Sync " + name + " in Orvu", ""},
        {Column::agenda, "Show " + name + " in the agenda",
         "Show events from this calendar in the sidebar agenda."},
        {Column::menuBar, "Show " + name + " in the tray", "Show events from this calendar in the tray."},
        {Column::alerts, "Allow alerts for " + name, "Allow event alerts from this calendar."},
    };
    for (const Case& c : cases) {
        const QModelIndex index = cell(planning->id(), c.column);
        EXPECT_EQ(index.data(Qt::AccessibleTextRole).toString(), c.label);
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), c.help);
    }
    // The name cell is cut in the row; its tooltip holds it whole.
    EXPECT_EQ(cell(planning->id(), std::nullopt).data(Qt::ToolTipRole).toString(), name);

    CalendarSettingsListView* list = pane->calendarList();
    list->setFocus();
    // The space key acts on the list's current index, so the column made current here decides
    // which of the four switches is turned.
    list->setCurrentIndex(cell(planning->id(), Column::alerts));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_FALSE(stored(planning)->notificationsEnabled());
    EXPECT_EQ(reschedules, std::vector<bool>{false});
}

TEST_F(CalendarsSettingsTabTest, UseOffFreezesTheOtherSwitchesAndOnRestoresThemAndFetchesTheCalendar) {
    const auto team = add("team", "a@x", "Team");
    // Alerts is off before Use is touched. With all switches on, the test could not tell values
    // that were kept from values that were set on again.
    team->setNotificationsEnabled(false);
    mainContext->save();
    openPane();
    // Whatever opening the pane may start is finished first, so the count below is a firm baseline
    // for both clicks.
    settle();
    const size_t fetchesBefore = calendarListFetches();

    click(team, Column::use);
    EXPECT_FALSE(stored(team)->showEvents());
    // The pane has already saved, but the main context's object takes in the change through the
    // event loop, so events are run before it is looked at.
    QCoreApplication::processEvents();
    EXPECT_FALSE(team->showEvents()) << "the application's own context takes the change in";
    for (const Column other : {Column::agenda, Column::menuBar, Column::alerts}) {
        EXPECT_FALSE(enabled(team, other));
        EXPECT_EQ(cell(team->id(), other).data(Qt::ToolTipRole).toString(),
                  "Turn on Sync in Orvu to change this setting.");
    }
    // The frozen switches still show their stored values, two on and one off, so the user sees
    // what turning Use on again will bring back.
    EXPECT_TRUE(shown(team, Column::agenda));
    EXPECT_TRUE(shown(team, Column::menuBar));
    EXPECT_FALSE(shown(team, Column::alerts));
    click(team, Column::menuBar);
    EXPECT_TRUE(stored(team)->showInMenuBar()) << "a frozen switch writes nothing";
    EXPECT_EQ(trayRefreshes, 1);
    // Use asks for a reschedule with reconciling, unlike the Alerts switch, which passes false.
    EXPECT_EQ(reschedules, std::vector<bool>{true});
    EXPECT_EQ(changes, 1) << "the views that show calendars are told";
    settle();
    EXPECT_EQ(calendarListFetches(), fetchesBefore) << "off starts no sync";

    click(team, Column::use);
    EXPECT_TRUE(stored(team)->showEvents());
    EXPECT_TRUE(enabled(team, Column::alerts));
    EXPECT_EQ(cell(team->id(), Column::menuBar).data(Qt::ToolTipRole).toString(),
              "Show events from this calendar in the tray.");
    EXPECT_TRUE(shown(team, Column::menuBar));
    EXPECT_FALSE(shown(team, Column::alerts));
    EXPECT_EQ(trayRefreshes, 2);
    EXPECT_EQ(reschedules, (std::vector<bool>{true, true}));
    EXPECT_EQ(notificationService->coordinator().requestedGeneration(), 2);
    settle();
    // Exactly one more request than before both clicks: switching off added none and switching on
    // added one.
    EXPECT_EQ(calendarListFetches(), fetchesBefore + 1) << "on fetches the calendar at once";
}

TEST_F(CalendarsSettingsTabTest, TheAgendaKeyStaysASortedSetAndAsksForNothingElse) {
    const auto mid = add("mid", "a@x", "Mid");
    const auto zeta = add("zeta", "a@x", "Zeta");
    // The key lists the calendars left out of the agenda, one ID per line. This value is unsorted,
    // has a blank line and names alpha twice, and the pane must still read it.
    m_defaults->set(AgendaCalendarVisibility::storageKey, QStringLiteral("zeta\nalpha\n\nalpha"));
    openPane();
    EXPECT_FALSE(shown(zeta, Column::agenda));
    EXPECT_TRUE(shown(mid, Column::agenda));

    click(mid, Column::agenda);
    // The click adds mid to the set {alpha, zeta}, which is written sorted, so the blank line and
    // the second alpha are gone.
    EXPECT_EQ(m_defaults->string(AgendaCalendarVisibility::storageKey), QStringLiteral("alpha\nmid\nzeta"));
    EXPECT_FALSE(shown(mid, Column::agenda));
    click(zeta, Column::agenda);
    click(mid, Column::agenda);
    // Showing zeta and mid again takes both out. The entry alpha belongs to no calendar in the
    // list and is kept all the same.
    EXPECT_EQ(m_defaults->string(AgendaCalendarVisibility::storageKey), QStringLiteral("alpha"));
    m_defaults->set(AgendaCalendarVisibility::storageKey, QStringLiteral("mid"));
    EXPECT_FALSE(shown(mid, Column::agenda)) << "a write made elsewhere shows";
    click(mid, Column::agenda);
    EXPECT_EQ(m_defaults->string(AgendaCalendarVisibility::storageKey), QString());
    EXPECT_EQ(trayRefreshes, 0);
    EXPECT_TRUE(reschedules.empty());
}

TEST_F(CalendarsSettingsTabTest, AFailedSaveShowsTheStoredValueAndRunsNoFollowUp) {
    const auto team = add("team", "a@x", "Team");
    // The same store file is opened a second time with saving turned off, so the pane reads the
    // calendar normally and each of its saves fails.
    StoreConfiguration readOnly = StoreConfiguration::file(storePath());
    readOnly.allowsSave = false;
    openPane(ModelContainer::open(readOnly, OrvuSchemaV8::schema(), OrvuMigrationPlan::plan()));
    settle();
    const size_t fetchesBefore = calendarListFetches();

    for (const Column column : {Column::menuBar, Column::alerts, Column::use}) {
        click(team, column);
        // After the failed save the switch must be back at on, the stored value, and not stay
        // where the click put it.
        EXPECT_TRUE(shown(team, column)) << int(column);
    }
    // Read through the fixture's own container, which shows that the file was left untouched.
    EXPECT_TRUE(stored(team)->showEvents() && stored(team)->showInMenuBar() &&
                stored(team)->notificationsEnabled());
    EXPECT_EQ(trayRefreshes, 0);
    EXPECT_TRUE(reschedules.empty());
    EXPECT_EQ(changes, 0);
    settle();
    EXPECT_EQ(calendarListFetches(), fetchesBefore);
}

TEST_F(CalendarsSettingsTabTest, AccountsStandInSignInOrderAndTheFilterMatchesNamesThenAddresses) {
    // The calendars are added in mixed order, so neither the order of the groups nor that of the
    // rows within them can come from the order of insertion across accounts.
    add("old", "old@x", "Archive");
    add("a1", "a@x", "Team Standup");
    add("b1", "b@x", "Bea's");
    add("a2", "a@x", "Holidays");
    add("c1", "c@x", "Climbing");
    add("ab", "abe@x", "Abe's");
    openPane();
    // Signed-in accounts first (the service keeps them sorted), then the
    // signed-out ones in code-point order, "abe@x" after "b@x" though it sorts before.
    EXPECT_EQ(authentication->accounts(), (QStringList{"a@x", "b@x"}));
    EXPECT_EQ(listLines(), (QStringList{"A@X", "- Team Standup", "- Holidays", "BEA", "- Bea's", "ABE@X",
                                        "- Abe's", "C@X", "- Climbing", "OLD@X", "- Archive"}));

    struct Case {
        const char* typed;
        QStringList lines;
    };
    // A match on the address keeps the whole group, while a match on a name keeps that calendar
    // and its account line. So "i" leaves Holidays without Team Standup, and drops Bea's and Abe's
    // with their accounts. Case is ignored, as "STAND" shows.
    const Case cases[] = {
        {"STAND", {"A@X", "- Team Standup"}},
        {"a@", {"A@X", "- Team Standup", "- Holidays"}},  // the address keeps all of its calendars
        {"old@x ", {}},                                   // typed as it is, blank included
        {"i", {"A@X", "- Holidays", "C@X", "- Climbing", "OLD@X", "- Archive"}},
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        // The typed keys are added to what the field holds, so it is emptied between the cases.
        pane->filterField()->clear();
        QTest::keyClicks(pane->filterField(), QString::fromUtf8(c.typed));
        EXPECT_EQ(listLines(), c.lines) << c.typed;
        EXPECT_EQ(pane->noCalendarsText()->isVisibleTo(pane.get()), c.lines.isEmpty()) << c.typed;
        EXPECT_EQ(pane->calendarList()->isVisibleTo(pane.get()), !c.lines.isEmpty()) << c.typed;
    }
    EXPECT_EQ(pane->noCalendarsText()->text(), "No calendars synced yet");
}

TEST_F(CalendarsSettingsTabTest, ImportIsDisabledWithoutAnAccountAndUsesTheRememberedOne) {
    // Import depends on this list of connected accounts. The account service still has both
    // accounts signed in, and the button is disabled nevertheless.
    accounts->list.clear();
    openPane();
    EXPECT_FALSE(pane->importButton()->isEnabled());
    m_defaults->set(GoogleAlignedPreference::seededFromAccount, QStringLiteral("b@x"));
    EXPECT_FALSE(pane->importButton()->isEnabled()) << "a remembered account no longer connected";
    EXPECT_EQ(pane->model().googleImportAccount(), std::nullopt);
    accounts->list = {"a@x", "b@x"};
    // b@x is second in the list, so taking the first connected account would give the wrong answer
    // here.
    EXPECT_EQ(pane->model().googleImportAccount(), QStringLiteral("b@x")) << "the remembered account wins";
    accounts->list = {"a@x"};
    // The remembered account is no longer connected, so the choice falls back to one that is. No
    // announcement was posted: the model reads the list at each call.
    EXPECT_EQ(pane->model().googleImportAccount(), QStringLiteral("a@x")) << "the remembered one was removed";
    m_defaults->remove(GoogleAlignedPreference::seededFromAccount);
    EXPECT_EQ(pane->model().googleImportAccount(), QStringLiteral("a@x"));
}

TEST_F(CalendarsSettingsTabTest, ImportReplacesLocalChoicesWithWhatGoogleReports) {
    // Records the settings permission for a@x, the account that is later stored as the source of
    // the import.
    GrantedScopeStore(m_defaults, &center).save(CalendarRepository::kCalendarSettingsScope, "a@x");
    struct Case {
        const char* weekStart;
        qint64 expectedWeekStart;
    };
    // Sunday, Monday, and a Wednesday that leaves the local choice (the system's).
    const Case cases[] = {{"0", 1}, {"1", 2}, {"3", 0}};
    for (const Case& c : cases) {
        // Each round starts from the same local choices, because the round before has written its
        // results to these keys. The 0 set here is also what the third round must find unchanged.
        m_defaults->set(Model::kWeekStartDayKey, qint64(0));
        m_defaults->set(Model::kShowDeclinedEventsKey, true);
        calendars.setSetting("weekStart", c.weekStart);
        // Google's 40 minutes is not an option of the picker and is stored as 45. This differs
        // from a 40 already in the defaults, which is left stored and read as 60.
        calendars.setSetting("defaultEventLength", "40");
        calendars.setSetting("format24HourTime", "true");
        calendars.setSetting("timezone", "America/Chicago");
        openPane();
        pane->importButton()->click();
        // The answer has not arrived yet, as nothing has driven the transport since the click. The
        // button stays disabled meanwhile, so a second import cannot be started.
        EXPECT_TRUE(pane->model().isImporting());
        EXPECT_FALSE(pane->importButton()->isEnabled());
        finishImport();
        // Google counts the week from Sunday as 0, the stored key from Sunday as 1, with 0 for the
        // system's choice. So "0" gives 1, "1" gives 2, and "3" matches no option and leaves the
        // 0.
        EXPECT_EQ(m_defaults->integer(Model::kWeekStartDayKey), c.expectedWeekStart) << c.weekStart;
        EXPECT_TRUE(pane->weekStartSegment(c.expectedWeekStart)->isChecked());
        EXPECT_EQ(m_defaults->integer(DefaultEventDurations::storageKey), 45);
        EXPECT_EQ(pane->durationPicker()->currentText(), "45 minutes");
        EXPECT_EQ(m_defaults->string(TimeDisplayModes::storageKey), QStringLiteral("24h"));
        EXPECT_EQ(m_defaults->boolean(Model::kShowDeclinedEventsKey), true) << "not reported: kept";
        EXPECT_EQ(m_defaults->string(GoogleAlignedPreference::sourceTimezone),
                  QStringLiteral("America/Chicago"));
        EXPECT_EQ(m_defaults->string(GoogleAlignedPreference::seededFromAccount), QStringLiteral("a@x"));
        EXPECT_FALSE(pane->importErrorText()->isVisibleTo(pane->advanced()->content()));
        EXPECT_TRUE(pane->importButton()->isEnabled());
        // The next round opens its own pane, so this one is removed first and does not react to
        // the values set up for it.
        pane.reset();
    }
}

TEST_F(CalendarsSettingsTabTest, AForbiddenAnswerShowsTheTextAndWritesNothing) {
    GrantedScopeStore(m_defaults, &center).save(CalendarRepository::kCalendarSettingsScope, "a@x");
    // A successful import would turn this into a stored 1, so the unchanged snapshots below really
    // show that nothing was written.
    calendars.setSetting("weekStart", "0");
    // Two refusals are queued, one for each pass of the loop. The third request finds the queue
    // empty and gets the fake's usual answer.
    google.server()
        .route("GET", test::FakeGoogleCalendar::kSettingsPath)
        .enqueue(test::FakeGoogle::googleError(403, "insufficientPermissions", "Insufficient Permission"))
        .enqueue(test::FakeGoogle::googleError(403, "insufficientPermissions", "Insufficient Permission"));
    openPane();
    const QVariantMap before = m_defaults->snapshot();
    for (int attempt = 0; attempt < 2; ++attempt) {
        pane->importButton()->click();
        // In the first pass there is no text yet; the check matters in the second, where the text
        // of the first failure must go as soon as a new attempt starts.
        EXPECT_FALSE(pane->importErrorText()->isVisibleTo(pane->advanced()->content())) << "cleared on start";
        finishImport();
        EXPECT_EQ(m_defaults->snapshot(), before) << attempt;
        EXPECT_TRUE(pane->importErrorText()->isVisibleTo(pane->advanced()->content())) << attempt;
        EXPECT_EQ(pane->importErrorText()->text(),
                  "Couldn’t read settings from Google. The account may need to grant Orvu permission again.");
    }
    // Google answers again: the text goes and the settings arrive.
    pane->importButton()->click();
    finishImport();
    EXPECT_FALSE(pane->importErrorText()->isVisibleTo(pane->advanced()->content()));
    EXPECT_EQ(m_defaults->integer(Model::kWeekStartDayKey), 1);
}

// A read of the calendars that failed (here the real table, broken through
// a second connection) emptied the list with only a line in the log. The
// pane keeps the calendars it showed, says it could not read them, and
// shows the store again at its next read or at the retry a few seconds on.
TEST_F(CalendarsSettingsTabTest, AReadThatFailsKeepsTheCalendarsSaysSoAndReadsAgain) {
    add("team", "a@x", "Team");
    add("home", "b@x", "Home");
    // The sync manager and the tray and alert hooks are left unset, as this test only reads and
    // clicks no switch.
    SettingsPaneServices services;
    services.defaults = m_defaults;
    services.container = [this] { return m_container; };
    services.authentication = authentication;
    services.notifications = &center;
    services.clock = clock;
    const auto window = test::openSettingsWindow(services, SettingsTab::calendars);
    auto* shown = test::settingsPane<CalendarsSettingsTab>(*window, SettingsTab::calendars);
    ASSERT_NE(shown, nullptr);
    const QStringList before{"A@X", "- Team", "BEA", "- Home"};
    ASSERT_EQ(listLines(*shown), before);
    const QString unread = QStringLiteral("Your calendars could not be read just now. Orvu will try again.");
    // The label is looked up by its object name at each call, since it need not exist before a
    // read has failed. Callers therefore check for null first.
    const auto notice = [shown]() -> QLabel* {
        return shown->findChild<QLabel*>(QStringLiteral("storeReadNotice"));
    };
    const auto saysItCouldNotRead = [&] {
        return notice() && notice()->isVisible() && notice()->text() == unread;
    };
    const auto announce = [this] { center.post(key(Model::kCalendarDidMutate)); };

    // Renaming the table makes each read of the calendars fail while the rows themselves are kept,
    // so renaming it back restores the store in full.
    executeOutside(QStringLiteral("ALTER TABLE Calendar RENAME TO CalendarAway;"));
    announce();
    EXPECT_EQ(listLines(*shown), before) << "the rows shown before went";
    EXPECT_TRUE(saysItCouldNotRead());
    EXPECT_FALSE(shown->noCalendarsText()->isVisible())
        << "a list that could not be read claims no calendars";

    // The retry a few seconds on finds the store readable again.
    executeOutside(QStringLiteral("ALTER TABLE CalendarAway RENAME TO Calendar;"));
    // The new calendar is not announced, so if it appears below, the retry has read the store and
    // the pane is not just showing its old rows.
    add("trips", "a@x", "Trips");
    // The retry waits on the test's clock; moving it by the full delay makes the retry due, and
    // running events lets it take place.
    clock->advance(SidebarStoreRead::kRetryDelay);
    QApplication::processEvents();
    EXPECT_EQ(listLines(*shown), (QStringList{"A@X", "- Team", "- Trips", "BEA", "- Home"}));
    EXPECT_FALSE(notice() && notice()->isVisible());

    // Failing from its first read, the pane lists nothing and says why, not
    // that no calendar is synced; the next announced change reads again.
    executeOutside(QStringLiteral("ALTER TABLE Calendar RENAME TO CalendarAway;"));
    // The window is closed before the fixture's own pane opens. That pane starts with the table
    // away, so it has no earlier rows to keep.
    window->close();
    openPane();
    const auto noticeOf = [this] { return pane->findChild<QLabel*>(QStringLiteral("storeReadNotice")); };
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_TRUE(noticeOf() && noticeOf()->isVisible());
    EXPECT_FALSE(pane->noCalendarsText()->isVisible());
    executeOutside(QStringLiteral("ALTER TABLE CalendarAway RENAME TO Calendar;"));
    announce();
    // Five lines are two accounts and three calendars: Team and Trips under a@x, Home under b@x.
    EXPECT_EQ(listLines().size(), 5);
    EXPECT_FALSE(noticeOf() && noticeOf()->isVisible());
}

TEST_F(CalendarsSettingsTabTest, TheWindowsCalendarsTabIsThePaneOverTheApplicationsServices) {
    const auto team = add("team", "a@x", "Team");
    SettingsPaneServices services;
    services.defaults = m_defaults;
    services.container = [this] { return m_container; };
    services.authentication = authentication;
    services.notifications = &center;
    services.syncManager = manager.get();
    services.clock = clock;
    services.refreshMenuBar = menuBar->refreshHook();
    // Passes straight to the service without recording, so this test checks the arrival through
    // the service's generation and not through the reschedules list.
    services.requestReschedule = [this](bool reconcile) {
        notificationService->requestReschedule(reconcile);
    };
    const auto window = test::openSettingsWindow(services, SettingsTab::calendars);

    auto* calendarsPane = test::settingsPane<CalendarsSettingsTab>(*window, SettingsTab::calendars);
    ASSERT_NE(calendarsPane, nullptr);
    CalendarSettingsListView* list = calendarsPane->calendarList();
    // The cell is mapped by hand because cell() and click() work on the fixture's pane, which is
    // not open here.
    const QModelIndex alerts = calendarsPane->calendarFilter()->mapFromSource(
        calendarsPane->calendarListModel()->indexOf(team->id(), Column::alerts));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->switchRect(alerts).center());
    EXPECT_FALSE(stored(team)->notificationsEnabled());
    // One request has reached the notification service, which shows that the window hands its
    // services on to the pane it creates.
    EXPECT_EQ(notificationService->coordinator().requestedGeneration(), 1);
}

}  // namespace
}  // namespace orvu
