// The notifications pane over in-memory defaults and a real notification
// service (over a recording centre and a manual clock): what showing the
// pane stores, the default-alert list and its menu, the custom amounts,
// which changes ask for a reschedule and with what, the meeting picker, the
// badge note, and the no-service section over a private bus with and
// without a notification server.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <optional>
#include <vector>

#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/Coro.h"
#include "Support/FakeNotificationServer.h"
#include "Support/OtherPlatformWords.h"
#include "Support/PrivateSessionBus.h"
#include "Support/RecordingNotificationCenter.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Settings/Notifications/CustomTimedAlertDialog.h"
#include "orvu_Calendar/Settings/Notifications/NotificationsSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsSection.h"

namespace orvu {
namespace {

using Switch = NotificationsSettingsModel::Switch;
// This key wins over the older one whenever it holds a readable list, even an empty one: an empty
// list beside an older value of 15 gives no rows.
const QString kListKey = QString::fromLatin1(ReminderPreferences::kTimedEventMinutesKey);
// Read as a fallback when the list key is missing or unreadable, and left unchanged by the pane.
const QString kLegacyKey = QString::fromLatin1(ReminderPreferences::kLegacyTimedEventMinutesKey);

// Builds the list in the form the defaults hold it, each number as a qint64. stored({}) is an
// empty list, which is not the same as a missing key.
QVariantList stored(const QList<qint64>& minutes) {
    QVariantList list;
    for (const qint64 value : minutes) list.append(QVariant::fromValue(value));
    return list;
}

// What a user's pick in a closed picker does: select the entry and activate it.
void pick(QComboBox* picker, qint64 value) {
    // findData gives -1 for a value the picker does not offer. The ASSERT then ends pick, not the
    // test that called it.
    const int index = picker->findData(value);
    ASSERT_GE(index, 0) << value;
    picker->setCurrentIndex(index);
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so it is sent by
    // hand. That also makes it possible to pick the entry already selected.
    Q_EMIT picker->activated(index);
}

// Holds one pane with its service and records two streams the tests compare: asks, filled by the
// service's coordinator, and writes, filled by each change of the defaults. SetUp connects both
// before any pane exists, so the effects of the first showing are recorded. The recordings also
// contain what a test writes itself, which is why tests call forget just before the act they
// measure.
class NotificationsSettingsTabTest : public ::testing::Test {
protected:
    // Also called directly by the table test, after it has replaced the defaults, so that a new
    // service and new listeners belong to the new store.
    void SetUp() override {
        NotificationService::Environment environment;
        environment.center = &center;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &posts;
        environment.storePath = QStringLiteral("/tmp/default.store");
        service = std::make_shared<NotificationService>(environment);
        QObject::connect(&service->coordinator(), &NotificationPreferenceRescheduleCoordinator::requested,
                         [this](qint64, bool reconcile, bool) { asks.push_back(reconcile); });
        // Reports a change whoever made it, the test or the pane.
        QObject::connect(defaults.get(), &UserDefaults::changed,
                         [this](const QString& key) { writes.append(key); });
    }
    // The pane goes before the service it was built over. Resetting an empty pointer does nothing,
    // so the table test may call this itself and the framework may call it once more afterwards.
    void TearDown() override {
        pane.reset();
        service.reset();
    }

    // Can be called again within a test: the new pane is constructed first and the assignment then
    // destroys the old one. It takes whatever service the fixture holds at that moment, including
    // none. Showing it is what reads and tidies the stored alerts.
    void openPane(std::function<bool()> hasServer = [] { return true; }) {
        NotificationsSettingsTab::Environment environment;
        environment.defaults = defaults;
        environment.clock = clock;
        environment.service = service;
        environment.hasNotificationServer = std::move(hasServer);
        pane = std::make_unique<NotificationsSettingsTab>(std::move(environment));
        pane->resize(680, 1100);
        pane->show();
        QApplication::processEvents();
    }

    // Reads the alerts in display order from the pickers, not from the defaults, so a test can
    // compare the two. A picker with no current entry would read as 0, the same as an alert of 0
    // minutes.
    QList<qint64> rows() const {
        QList<qint64> shown;
        for (QComboBox* picker : pane->alertPickers()) shown.append(picker->currentData().toLongLong());
        return shown;
    }
    // No value means there is no list under the key; an empty list means that the user has no
    // alerts.
    std::optional<QList<qint64>> storedList() const { return defaults->integerArray(kListKey); }
    // Finds a menu entry by the minutes it carries, and gives null when there is none, so callers
    // need a value that is among the presets.
    QAction* preset(qint64 minutes) const {
        for (QAction* action : pane->addAlertMenu()->actions())
            if (!action->isSeparator() && action->data() == QVariant::fromValue(minutes)) return action;
        return nullptr;
    }
    // Relies on the custom entry being last in the menu.
    QAction* customItem() const { return pane->addAlertMenu()->actions().last(); }
    bool shown(const QWidget* widget) const { return pane->isShownInPane(widget); }
    // Separates the effects of the preparation from those of the next step.
    void forget() {
        asks.clear();
        writes.clear();
    }

    // The order of these members matters: the centre is built from the clock, and the service and
    // pane come later so that they are destroyed before what they use.
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    test::RecordingNotificationCenter center{clock};
    NotificationCenter posts;
    std::shared_ptr<NotificationService> service;
    std::unique_ptr<NotificationsSettingsTab> pane;
    std::vector<bool> asks;  // each reschedule asked for: whether it reconciles invitations
    // The changed keys in order, one entry per change signal.
    QStringList writes;
};

// Runs each starting state of the two keys through a first and a second showing of the pane.
TEST_F(NotificationsSettingsTabTest, ShowingThePaneMovesTheStoredDefaultIntoTheListKeyOnce) {
    // changesKey and asks are separate because a tidy list is not written again but still leads to
    // one request on the first showing.
    struct Case {
        const char* name;
        std::optional<QVariant> list, legacy;
        QList<qint64> rows;
        std::optional<QList<qint64>> stored;  // nothing: the key stays unwritten
        bool changesKey, asks;
    };
    // An older value of 0 gives no alert and 50000 is beyond the limit of 40320 minutes; neither
    // is moved, so the list key stays unwritten. In the untidy list -3 and 50000 are dropped, the
    // second 60 is merged and the rest is sorted, leaving 60 and 10, which is written back. A list
    // holding texts counts as unreadable, so the older 30 is used in its place. With neither key
    // present the built-in 5 is stored.
    const Case cases[] = {
        {"no keys", {}, {}, {5}, QList<qint64>{5}, true, true},
        {"older key 15", {}, qint64(15), {15}, QList<qint64>{15}, true, true},
        {"older key 0", {}, qint64(0), {}, std::nullopt, false, false},
        {"older key beyond four weeks", {}, qint64(50000), {}, std::nullopt, false, false},
        {"stored empty list", stored({}), qint64(15), {}, QList<qint64>{}, false, false},
        {"tidy list", stored({60, 10}), {}, {60, 10}, QList<qint64>{60, 10}, false, true},
        {"untidy list", stored({10, 60, 60, -3, 50000}), {}, {60, 10}, QList<qint64>{60, 10}, true, true},
        {"list of texts",
         QVariantList{QStringLiteral("10")},
         qint64(30),
         {30},
         QList<qint64>{30},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own store, and it has to be in place before SetUp connects the
        // listeners to it.
        defaults = UserDefaults::inMemory();
        SetUp();
        if (c.list) defaults->set(kListKey, *c.list);
        if (c.legacy) defaults->set(kLegacyKey, *c.legacy);
        // The two writes above were recorded as well and must not count as the pane's.
        forget();
        openPane();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(storedList(), c.stored);
        // Expects exactly one write or none, so storing the list twice would fail too.
        EXPECT_EQ(writes, c.changesKey ? QStringList{kListKey} : QStringList{});
        EXPECT_EQ(asks, c.asks ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(shown(pane->noAlertsText()), c.rows.isEmpty());
        EXPECT_TRUE(shown(pane->addAlertButton()));
        // Moving the value copies it: the older key still holds what it held, or is still missing.
        EXPECT_EQ(defaults->object(kLegacyKey), c.legacy.value_or(QVariant()));

        // Coming on screen again reads the same list and writes nothing more.
        pane->hide();
        forget();
        // The checks follow without processing events, so whatever the pane reads on showing has
        // to be read within show itself. Cases that asked for a reschedule the first time must not
        // ask again.
        pane->show();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_TRUE(writes.isEmpty());
        EXPECT_TRUE(asks.empty());
        // Drops the pane and service of this case before the next one replaces the defaults.
        TearDown();
    }
}

// Takes one list through all the ways of changing it: the menu, a row's picker and the remove
// buttons. After each step the rows must be sorted, free of duplicates and equal to what is
// stored.
TEST_F(NotificationsSettingsTabTest, TheListHoldsFiveAlertsLargestFirstAndEachValueOnce) {
    defaults->set(kListKey, stored({1, 10, 0}));
    openPane();
    // In the list itself 0 is a valid alert, unlike under the older key.
    EXPECT_EQ(rows(), (QList<qint64>{10, 1, 0}));
    // Presets in the list are disabled, the others not.
    for (const qint64 minutes : ReminderPreferences::kPresetMinutes) {
        ASSERT_NE(preset(minutes), nullptr) << minutes;
        // Disabling the presets already present is how the menu keeps a value from being added
        // twice.
        EXPECT_EQ(preset(minutes)->isEnabled(), !QList<qint64>({10, 1, 0}).contains(minutes)) << minutes;
    }
    EXPECT_EQ(customItem()->text(), QStringLiteral("Custom…"));

    forget();
    preset(1440)->trigger();
    // These two bring the list from three to five, the most it holds, and so the add button
    // disappears.
    preset(5)->trigger();
    EXPECT_EQ(rows(), (QList<qint64>{1440, 10, 5, 1, 0}));
    EXPECT_EQ(storedList(), (QList<qint64>{1440, 10, 5, 1, 0}));
    EXPECT_EQ(asks, (std::vector<bool>{false, false}));
    EXPECT_FALSE(shown(pane->addAlertButton()));

    // A row's picker offers the presets and its own value; picking the value
    // of another row leaves one row for it.
    EXPECT_EQ(pane->alertPickers().at(1)->count(), int(ReminderPreferences::kPresetMinutes.size()));
    EXPECT_EQ(pane->alertPickers().at(1)->itemText(0), QStringLiteral("2 days before"));
    // Row 1 holds 10 and takes the 1440 of row 0. The two merge, four alerts are left, and the add
    // button returns.
    pick(pane->alertPickers().at(1), 1440);
    EXPECT_EQ(rows(), (QList<qint64>{1440, 5, 1, 0}));
    EXPECT_TRUE(shown(pane->addAlertButton()));
    // Row 3 holds 0; changed to 30 it moves up between 1440 and 5. Rows can change places with
    // every pick, so the pickers are fetched anew each time.
    pick(pane->alertPickers().at(3), 30);
    EXPECT_EQ(rows(), (QList<qint64>{1440, 30, 5, 1}));

    // A removal deletes that row, and the last one leaves the empty text.
    QTest::mouseClick(pane->removeButton(1), Qt::LeftButton);
    // The click above removed 30, the row at index 1.
    EXPECT_EQ(storedList(), (QList<qint64>{1440, 5, 1}));
    // The remaining rows move up after each removal, so index 0 is clicked three times, for 1440,
    // 5 and 1.
    for (int left = 3; left > 0; --left) QTest::mouseClick(pane->removeButton(0), Qt::LeftButton);
    EXPECT_TRUE(rows().isEmpty());
    // An empty list stays stored instead of the key being removed. Without it the next showing
    // would bring back the built-in five minutes.
    EXPECT_EQ(storedList(), QList<qint64>{});
    EXPECT_TRUE(shown(pane->noAlertsText()));
    EXPECT_EQ(pane->noAlertsText()->text(), QStringLiteral("No alerts for timed events"));
}

// Each case opens the dialog from the menu, types an amount, picks a unit and presses "Add", then
// compares the rows and the stored list with what they were before.
TEST_F(NotificationsSettingsTabTest, TheCustomAlertAddsOnlyAWholeAmountUpToFourWeeks) {
    using Unit = ReminderIntervalUnit;
    struct Case {
        QString amount;
        Unit unit;
        QList<qint64> before, after;
    };
    // 28 days are 28 × 1440 = 40320 minutes, exactly the limit; 29 days are 41760 and add nothing.
    // Two hours beside a stored 120 are a duplicate. A leading plus is accepted, while either kind
    // of minus sign, a space or letters make the amount invalid. The last two cases cover
    // overflow: the first number fits 64 bits but not once multiplied by 1440, the second does not
    // fit at all.
    const Case cases[] = {
        {"2", Unit::hours, {10}, {120, 10}},
        {"2", Unit::hours, {120}, {120}},
        {"28", Unit::days, {}, {40320}},
        {"29", Unit::days, {}, {}},
        {"0", Unit::minutes, {}, {0}},
        {"+5", Unit::minutes, {}, {5}},
        {QString::fromUtf8("\u22125"), Unit::minutes, {}, {}},
        {"-5", Unit::minutes, {}, {}},
        {"", Unit::minutes, {}, {}},
        {"abc", Unit::minutes, {}, {}},
        {"2 0", Unit::minutes, {}, {}},
        {" 5", Unit::minutes, {}, {}},
        {"+", Unit::minutes, {}, {}},
        {"9223372036854775807", Unit::days, {}, {}},
        {"99999999999999999999", Unit::minutes, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.amount + QLatin1Char(' ') + c.unit.rawValue()).toStdString());
        // The store is shared by all cases, so each one writes its own starting list before its
        // pane opens.
        defaults->set(kListKey, stored(c.before));
        openPane();
        customItem()->trigger();
        CustomTimedAlertDialog* dialog = pane->customAlertDialog();
        ASSERT_TRUE(dialog->isVisible());
        // A new pane starts at 10 whatever the case before typed, so the typed text lives with the
        // pane and is not stored.
        EXPECT_EQ(dialog->amountField()->text(), QStringLiteral("10"));
        dialog->amountField()->setText(c.amount);
        const int unitIndex = dialog->unitPicker()->findData(c.unit.rawValue());
        dialog->unitPicker()->setCurrentIndex(unitIndex);
        // Setting the index alone does not count as a user's choice; the signal has to follow.
        Q_EMIT dialog->unitPicker()->activated(unitIndex);
        // Opening the pane may already have written or asked, so the recordings start just before
        // "Add".
        forget();
        QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
        // "Add" closes the dialog even when the amount is refused; the unchanged list is the only
        // result.
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(rows(), c.after);
        EXPECT_EQ(storedList(), c.after);
        // A refused or duplicate amount must not write the list at all, not even with equal
        // contents.
        EXPECT_EQ(writes.isEmpty(), c.after == c.before);

        // What was typed is there at the next opening, after "Add" or "Cancel".
        customItem()->trigger();
        // Holds for refused texts too: "abc" is still in the field at the next opening.
        EXPECT_EQ(dialog->amountField()->text(), c.amount);
        EXPECT_EQ(dialog->unitPicker()->currentData().toString(), c.unit.rawValue());
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(rows(), c.after);
        // Ends this pane so that the next case begins with untouched dialog fields.
        pane.reset();
    }
}

// Clicks each switch twice and compares the stored value, the keys written and the requests made.
// It then does the same for the all-day picker and for values written from outside the pane.
TEST_F(NotificationsSettingsTabTest, EachChangeAsksForTheRescheduleItsPreferenceNeeds) {
    // missing is the state the switch shows while its key is not stored; the first click therefore
    // has to store the opposite.
    struct Case {
        Switch which;
        const char* key;
        bool missing;
        std::optional<bool> reconciles;  // nothing: no reschedule asked
    };
    // The alerts and invitations switches ask with reconciling, three others ask without, and the
    // answered-only switch asks for nothing.
    const Case cases[] = {
        {Switch::alertsOnThisDevice, "alertsEnabledOnThisDevice", true, true},
        {Switch::invitations, "invitationNotifications", true, true},
        {Switch::meetingEnding, "meetingEndingAlert", false, false},
        {Switch::conflicts, "conflictNotifications", true, false},
        {Switch::onlyAnswered, "remindOnlyRespondedEvents", false, std::nullopt},
        {Switch::travelTime, "travelTimeEnabled", true, false},
    };
    // One pane serves all cases, which works because each has its own key.
    openPane();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QCheckBox* toggle = pane->switchFor(c.which);
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(shown(toggle));
        EXPECT_EQ(toggle->isChecked(), c.missing);
        // Showing the default state must not store it.
        EXPECT_FALSE(defaults->contains(QString::fromLatin1(c.key)));
        forget();
        toggle->click();
        EXPECT_EQ(defaults->object(QString::fromLatin1(c.key)), QVariant(!c.missing));
        // One click writes its own key once and no other. For the alerts switch that is a stored
        // false and one request with reconciling.
        EXPECT_EQ(writes, QStringList{QString::fromLatin1(c.key)});
        EXPECT_EQ(asks, c.reconciles ? std::vector<bool>{*c.reconciles} : std::vector<bool>{});
        toggle->click();
        // The second click stores the default value explicitly; the key is not removed again.
        EXPECT_EQ(defaults->object(QString::fromLatin1(c.key)), QVariant(c.missing));
    }

    // The all-day picker shows "None" for a missing key and asks without reconciling.
    EXPECT_EQ(pane->allDayPicker()->currentText(), QStringLiteral("None"));
    forget();
    pick(pane->allDayPicker(), 1980);
    EXPECT_EQ(defaults->object(QStringLiteral("allDayAlertMinutesBefore")), QVariant(qint64(1980)));
    EXPECT_EQ(asks, std::vector<bool>{false});
    forget();
    // The entry is activated again with an unchanged value, which has to cause neither a write nor
    // a request.
    pick(pane->allDayPicker(), 1980);
    EXPECT_TRUE(asks.empty());
    EXPECT_TRUE(writes.isEmpty());

    // Another writer's value shows at once, writing nothing back.
    forget();
    defaults->set(QStringLiteral("remindOnlyRespondedEvents"), true);
    defaults->set(QStringLiteral("allDayAlertMinutesBefore"), qint64(100));
    EXPECT_TRUE(pane->switchFor(Switch::onlyAnswered)->isChecked());
    // 100 is not among the choices, so the picker shows no selection instead of moving to a nearby
    // value.
    EXPECT_EQ(pane->allDayPicker()->currentIndex(), -1);
    // These two are the test's own writes; a third would mean that the pane had written something
    // back.
    EXPECT_EQ(writes.size(), 2);
    // A changed key alone makes no request, which comes from an action in the pane.
    EXPECT_TRUE(asks.empty());
}

// Switches the meeting alert on, off and on again, and checks that hiding the picker does not lose
// the chosen minutes.
TEST_F(NotificationsSettingsTabTest, TheMeetingPickerShowsOnlyWhileItsSwitchIsOnAndKeepsItsValue) {
    openPane();
    QComboBox* picker = pane->meetingEndingPicker();
    QCheckBox* toggle = pane->switchFor(Switch::meetingEnding);
    EXPECT_FALSE(shown(picker));
    toggle->click();
    ASSERT_TRUE(shown(picker));
    EXPECT_EQ(picker->currentText(), QStringLiteral("3 minutes"));
    // The 3 minutes are a shown default; nothing is stored until the user picks.
    EXPECT_FALSE(defaults->contains(QStringLiteral("meetingEndingMinutes")));
    QStringList options;
    for (int i = 0; i < picker->count(); ++i) options.append(picker->itemText(i));
    EXPECT_EQ(options, (QStringList{"1 minute", "2 minutes", "3 minutes", "5 minutes", "10 minutes"}));

    forget();
    pick(picker, 10);
    EXPECT_EQ(defaults->object(QStringLiteral("meetingEndingMinutes")), QVariant(qint64(10)));
    EXPECT_EQ(asks, std::vector<bool>{false});
    // Switching off hides the picker but leaves the 10 stored, so switching on again shows it in
    // place of the default 3.
    toggle->click();
    EXPECT_FALSE(shown(picker));
    EXPECT_EQ(defaults->object(QStringLiteral("meetingEndingMinutes")), QVariant(qint64(10)));
    toggle->click();
    EXPECT_EQ(picker->currentText(), QStringLiteral("10 minutes"));
}

// Uses the manual clock to find the exact moment at which the note goes away.
TEST_F(NotificationsSettingsTabTest, ClearingTheBadgeShowsTheNoteForTwoSecondsFromTheFirstClick) {
    openPane();
    center.setBadgeCount(3);
    // Setting the badge to 3 was itself recorded, so the calls are cleared and only those made by
    // the button remain.
    center.clearCalls();
    EXPECT_FALSE(shown(pane->badgeNote()));
    QTest::mouseClick(pane->clearBadgeButton(), Qt::LeftButton);
    EXPECT_EQ(center.badgeCount(), 0);
    ASSERT_EQ(center.calls().size(), 1);
    EXPECT_EQ(center.calls().front().kind, test::RecordingNotificationCenter::Call::Kind::setBadgeCount);
    EXPECT_TRUE(shown(pane->badgeNote()));
    EXPECT_EQ(
        pane->badgeNote()->text(),
        QStringLiteral("App icon badge cleared. Scheduled and delivered notifications were not removed."));

    // The second click comes at 1 second. The note is still there at 1.999 and gone at 2.000
    // seconds, so a further click does not extend the time.
    clock->advance(std::chrono::seconds(1));
    QTest::mouseClick(pane->clearBadgeButton(), Qt::LeftButton);
    clock->advance(std::chrono::milliseconds(999));
    EXPECT_TRUE(shown(pane->badgeNote()));
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(shown(pane->badgeNote()));
    // At 4 seconds the note is still gone: the second click has not left a later showing behind.
    clock->advance(std::chrono::seconds(2));
    EXPECT_FALSE(shown(pane->badgeNote()));
    // Clearing touches no pending or delivered notification.
    for (const auto& call : center.calls())
        EXPECT_EQ(call.kind, test::RecordingNotificationCenter::Call::Kind::setBadgeCount);

    // Without a notification service (demo mode) there is no badge, and no button.
    service.reset();
    // The fixture's service pointer is now empty and is handed to the new pane as it is.
    openPane();
    EXPECT_FALSE(shown(pane->clearBadgeButton()));
}

// Uses a real desktop notification centre on a private bus, where the test decides when a server
// appears.
TEST_F(NotificationsSettingsTabTest, TheNoServiceSectionShowsOnlyWhileNoNotificationServerAnswers) {
    // With activation set to none, the bus does not start a server by itself when one is called.
    test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
    ASSERT_TRUE(bus.isRunning());
    QTemporaryDir dir;
    DesktopNotificationCenter desktop(bus.connect(), dir.filePath(QStringLiteral("notifications.db")), clock,
                                      &posts);
    desktop.start();
    const auto hasServer = [&desktop] { return desktop.hasServer(); };

    openPane(hasServer);
    ASSERT_TRUE(shown(pane->serviceSection()));
    QStringList texts;
    // Compares all non-empty labels of the section, so an added or reordered text fails as well.
    for (const QLabel* label : pane->serviceSection()->findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts.append(label->text());
    EXPECT_EQ(texts,
              (QStringList{"No notification service is running",
                           "Event alerts appear once your desktop’s notification service is running."}));

    // A server that starts later is seen on "Check Again", which plans again.
    test::FakeNotificationServer server;
    ASSERT_TRUE(server.start(bus.connect()));
    // A server's arrival travels over the bus, so the centre learns of it only while events are
    // processed; the wait is limited to ten seconds.
    ASSERT_TRUE(test::spinUntil(hasServer, std::chrono::seconds(10)));
    // The centre knows of the server by now, yet the section stays until the button makes the pane
    // look again.
    EXPECT_TRUE(shown(pane->serviceSection()));
    forget();
    QTest::mouseClick(pane->checkServiceButton(), Qt::LeftButton);
    EXPECT_FALSE(shown(pane->serviceSection()));
    // Checking again with a server present makes one request, without reconciling.
    EXPECT_EQ(asks, std::vector<bool>{false});

    // A pane shown while the server answers has no such section.
    openPane(hasServer);
    EXPECT_FALSE(shown(pane->serviceSection()));
}

// Every word the pane and its dialog show, tooltips and names read aloud
// included, is this desktop's.
TEST_F(NotificationsSettingsTabTest, ItsTextsNameNoPartOfAnotherPlatform) {
    // Opened without a server so that the texts of the no-service section are in use as well.
    openPane([] { return false; });
    QStringList texts;
    const auto collect = [&texts](const QWidget* root) {
        // findChildren also returns hidden widgets, so texts that are not on screen at the moment
        // are checked too.
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
            if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
            // A picker's closed entries are not widgets, so they are read from the picker itself.
            if (const auto* picker = qobject_cast<const QComboBox*>(widget))
                for (int i = 0; i < picker->count(); ++i) texts << picker->itemText(i);
        }
    };
    collect(pane.get());
    collect(pane->customAlertDialog());
    // Menu entries are actions, not child widgets, and have to be added separately.
    for (const QAction* action : pane->addAlertMenu()->actions()) texts << action->text();
    // Widgets without a tooltip or an accessible name have contributed empty strings.
    texts.removeAll(QString());
    // Guards against an empty collection, over which the loop below would pass without checking
    // anything.
    EXPECT_TRUE(texts.contains(QStringLiteral("Clear Notification Badge")));
    for (const QString& text : texts)
        EXPECT_EQ(test::otherPlatformWordsIn(text), QStringList()) << text.toStdString();
}

}  // namespace
}  // namespace orvu
