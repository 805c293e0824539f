/*
 * Builds the Focus pane section by section and ties each control to the service or stored setting
 * behind it. The user's edits go out to the timer, the defaults, the session log or the system
 * focus switch, and changes made elsewhere come back through the methods named follow. Reading the
 * sync status and leaving the sync are coroutines that hold the pane weakly, as it may be gone
 * when they resume. Focus Sync, System Focus and Raycast are built only when what they need is
 * there; otherwise their widgets stay unmade, and the shared methods test for that.
 */
#include "orvu_Calendar/Settings/Focus/FocusSettingsTab.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuUI/Charts/FocusDurationFormat.h"
#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"
#include "orvu_Calendar/Automation/Raycast/RaycastFocusBridge.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/FocusSyncRunner.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Settings/Focus/FocusSyncSetupDialog.h"
#include "orvu_Calendar/Settings/Focus/ShortcutsHelpPopover.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsRowParts.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Shared/SegmentedControl.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Shared/SpinBoxWords.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/SymbolLabel.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(logCategory, "app.quillet.orvu.FocusSettings")

constexpr const char* kAdvancedPane = "focus";
constexpr double kSectionHeaderSize = 13;
constexpr double kFootnoteSize = 11;
const QColor kWarningColor(0xd9, 0x6a, 0x00);

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// The colour comes from a palette role and not from a fixed value, so the label follows a change
// of palette.
QLabel* secondaryText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// Made without text; the caller fills it in.
QLabel* footnote(QWidget* parent) {
    QLabel* label = secondaryText(QString(), parent);
    label->setFont(AppTypography::standard().font(kFootnoteSize, QFont::Normal));
    label->setWordWrap(true);
    return label;
}

// A section header: the title, then at the far end an optional icon and text.
QWidget* headerWithState(const QString& title, QLabel** icon, QLabel** state, QWidget* parent) {
    // Both labels are children of the header and live as long as it does; the caller only borrows
    // the pointers. They start hidden and appear with the first text given to showState().
    auto* header = new QWidget(parent);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    auto* text = new QLabel(title, header);
    text->setFont(AppTypography::standard().font(kSectionHeaderSize, QFont::DemiBold));
    text->setObjectName(QStringLiteral("settingsSectionHeader"));
    line->addWidget(text);
    line->addStretch(1);
    *icon = new QLabel(header);
    *state = secondaryText(QString(), header);
    line->addWidget(*icon);
    line->addWidget(*state);
    (*icon)->hide();
    (*state)->hide();
    return header;
}

// The text decides: an empty one hides icon and label together, so showState(icon, state, {}, {})
// clears the header. The icon is tinted with the placeholder colour to match the text beside it.
void showState(QLabel* icon, QLabel* state, const QString& symbol, const QString& text) {
    const bool shown = !text.isEmpty();
    state->setText(text);
    state->setVisible(shown);
    if (shown)
        icon->setPixmap(
            symbolIcon(symbol, 12, state->palette().color(QPalette::PlaceholderText)).pixmap(12, 12));
    icon->setVisible(shown);
}

// The goal stepper: whole quarter hours only, a typed value rounded to the
// nearest step.
class GoalStepper : public QSpinBox {
public:
    explicit GoalStepper(QWidget* parent) : QSpinBox(parent) {
        setRange(FocusSettingsTab::kMinimumGoalMinutes, FocusSettingsTab::kMaximumGoalMinutes);
        setSingleStep(FocusSettingsTab::kGoalStepMinutes);
        // Without this, valueChanged would fire at each key and a half-typed goal would be stored;
        // now it waits for Enter or the loss of focus.
        setKeyboardTracking(false);
    }

protected:
    // Adding half a step before the integer division rounds to the nearest step. With a step of
    // 15, half is 7: 52 gives 59 / 15 = 3 and so 45, while 53 gives 60 / 15 = 4 and so 60. The
    // clamp then keeps the result inside the range.
    int valueFromText(const QString& text) const override {
        const int typed = QSpinBox::valueFromText(text);
        const int step = FocusSettingsTab::kGoalStepMinutes;
        return std::clamp((typed + step / 2) / step * step, minimum(), maximum());
    }
};

// cleanPath() drops a trailing slash, without which fileName() would be empty: "/data/Sync/" gives
// "Sync". The root has no name of its own, so "/" is shown as it is.
QString folderName(const QString& folder) {
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    return name.isEmpty() ? QDir::cleanPath(folder) : name;
}

}  // namespace

FocusSettingsTab::FocusSettingsTab(Environment environment, QWidget* parent)
    : SettingsForm(parent), m_env(std::move(environment)) {
    setObjectName(QStringLiteral("focusSettingsTab"));
    // An empty folder in the environment means the default one under the configuration directory;
    // openHooksFolder() makes it when it is first wanted.
    m_hooksFolder = m_env.hooksFolder.isEmpty() ? XdgPaths::orvuConfigDir() + QStringLiteral("/hooks")
                                                : m_env.hooksFolder;
    addRow(new SettingsScrollableHeader(tr("Focus"),
                                        tr("Choose how long a Focus session and its break last."),
                                        QStringLiteral("moon.fill"), this));
    // The calls follow the order of the sections on screen. They also come before the defaults are
    // connected, because followDefaults() uses the goal stepper and the exact-time switch without
    // testing them.
    buildSessions();
    buildSync();
    buildAdvanced();
    buildSystemFocus();
    buildRaycast();

    if (m_env.defaults)
        connect(m_env.defaults.get(), &UserDefaults::changed, this, &FocusSettingsTab::followDefaults);
    // The cast gives null under an application object without a GUI, and the connection is then
    // left out.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // Hooks may have been added or removed in another program, so they are looked at again
            // when the user comes back.
            if (state == Qt::ApplicationActive) refreshSystemFocusStatus();
        });
}

FocusSettingsTab::~FocusSettingsTab() = default;

QMessageBox* FocusSettingsTab::clearConfirmation() const {
    return m_confirmation;
}
QMessageBox* FocusSettingsTab::clearFailedAlert() const {
    return m_failure;
}
FocusSyncSetupDialog* FocusSettingsTab::syncSetupDialog() const {
    return m_setup;
}
QMessageBox* FocusSettingsTab::leaveConfirmation() const {
    return m_leaveConfirmation;
}
ShortcutsHelpPopover* FocusSettingsTab::hooksHelp() const {
    return m_help;
}

// The hooks and the sync folder can change on disk while the pane is hidden, so both are read
// afresh on each show.
void FocusSettingsTab::showEvent(QShowEvent* event) {
    SettingsForm::showEvent(event);
    refreshSystemFocusStatus();
    refreshSyncStatus();
}

// Sessions: rhythm and daily goal, with the focus sync's state in the header.

void FocusSettingsTab::buildSessions() {
    // Fills in m_syncStateIcon and m_syncState, which followSync() at the end of this method
    // already needs.
    SettingsSection* section =
        addSection(headerWithState(tr("Sessions"), &m_syncStateIcon, &m_syncState, this));

    // The segments, m_rhythm and PomodoroModes::all share one order, so an index means the same
    // mode in all three.
    QStringList rhythms;
    for (const PomodoroMode mode : PomodoroModes::all) rhythms.append(PomodoroModes::rawValue(mode));
    auto* rhythm = new SegmentedControl(rhythms, this);
    m_rhythmPicker = rhythm;
    m_rhythmPicker->setAccessibleName(tr("Rhythm"));
    for (size_t i = 0; i < PomodoroModes::all.size(); ++i) m_rhythm[i] = rhythm->segment(static_cast<int>(i));
    connect(rhythm, &SegmentedControl::segmentClicked, this, [this](int index) {
        if (m_env.pomodoro) m_env.pomodoro->setMode(PomodoroModes::all[static_cast<size_t>(index)]);
        // A refused change shows the timer's mode again.
        followTimer();
    });
    section->addRow(
        new SettingsLabel(tr("Rhythm"),
                          tr("Minutes of focus and break. You can change it while the timer is not running."),
                          this),
        m_rhythmPicker);
    if (m_env.pomodoro) {
        connect(m_env.pomodoro, &PomodoroService::clockChanged, this, &FocusSettingsTab::followTimer);
        connect(m_env.pomodoro, &PomodoroService::modeChanged, this, &FocusSettingsTab::followTimer);
    }
    // Sets the first state, and also covers a pane without a timer, where no signal would ever do
    // it.
    followTimer();

    auto* goalCell = new QWidget(this);
    auto* goalLine = new QHBoxLayout(goalCell);
    goalLine->setContentsMargins(0, 0, 0, 0);
    m_goalText = secondaryText(QString(), goalCell);
    m_goalText->setObjectName(QStringLiteral("focusGoalText"));
    m_goal = new GoalStepper(goalCell);
    showWordsAround(*m_goal, [](int minutes) { return tr("%1 min").arg(minutes); });
    m_goal->setAccessibleName(tr("Daily goal"));
    goalLine->addWidget(m_goalText);
    goalLine->addWidget(m_goal);
    const qint64 stored = m_env.defaults
                              ? m_env.defaults->integer(key(kGoalKey)).value_or(kDefaultGoalMinutes)
                              : kDefaultGoalMinutes;
    // The stored number has 64 bits and is cut down before it becomes an int, so that a value such
    // as 5,000,000,000 cannot wrap round. The bound of twice the maximum is only for that; the
    // stepper's own range makes the final cut.
    showGoal(static_cast<int>(std::clamp<qint64>(stored, 0, kMaximumGoalMinutes * 2)));
    // Connected after the stored goal is shown, so loading the pane does not write the goal back.
    connect(m_goal, &QSpinBox::valueChanged, this, [this](int minutes) {
        // The formatter takes seconds: 90 minutes go in as 5400.
        m_goalText->setText(FocusDurationFormat::shortText(qint64(minutes) * 60));
        // Stored before the export is requested, so an export that reads the defaults finds the
        // new goal.
        if (m_env.defaults) m_env.defaults->set(key(kGoalKey), qint64(minutes));
        if (m_env.requestWidgetExport) m_env.requestWidgetExport();
    });
    section->addRow(new SettingsLabel(tr("Daily goal"),
                                      tr("The Focus time you aim for each day. The Focus widget shows your "
                                         "progress."),
                                      this),
                    goalCell);

    if (m_env.focusSync)
        connect(m_env.focusSync, &FocusSyncRunner::syncChanged, this, &FocusSettingsTab::followSync);
    // Also called when there is no runner, in which case it just leaves the header without a sync
    // state.
    followSync();
}

void FocusSettingsTab::followSync() {
    // The runner may have moved on to another sync object. Dropping the old connection keeps that
    // object from driving the header and keeps repeated calls from piling up connections; on the
    // first call the handle is empty and nothing happens.
    QObject::disconnect(m_syncAvailability);
    if (FocusCloudSync* sync = m_env.focusSync ? m_env.focusSync->sync() : nullptr)
        m_syncAvailability = connect(sync, &FocusCloudSync::availabilityChanged, this,
                                     &FocusSettingsTab::followSyncAvailability);
    followSyncAvailability();
}

// Runs after each clock or mode change and after each click on the picker, and takes the state
// from the service alone. Without a service the picker is disabled and shows no choice.
void FocusSettingsTab::followTimer() {
    const PomodoroService* pomodoro = m_env.pomodoro;
    // The service changes the mode only at rest: the same test.
    const bool atRest = pomodoro && pomodoro->clock().isAtRest();
    m_rhythmPicker->setEnabled(atRest);
    // Stays -1, meaning no segment, unless the service's mode is found in the list.
    int chosen = -1;
    for (size_t i = 0; i < m_rhythm.size(); ++i)
        if (pomodoro && pomodoro->mode() == PomodoroModes::all[i]) chosen = static_cast<int>(i);
    // The member is held as a plain widget pointer; the cast is valid because buildSessions() puts
    // a SegmentedControl there.
    static_cast<SegmentedControl*>(m_rhythmPicker)->setCurrentIndex(chosen);
}

void FocusSettingsTab::showGoal(int minutes) {
    // Quietly, because the stepper's valueChanged handler would store the number; that is also why
    // the text beside it is set here by hand.
    setValueQuietly(*m_goal, minutes);
    // A stored goal outside the range shows as the nearest end, not written.
    m_goalText->setText(FocusDurationFormat::shortText(qint64(m_goal->value()) * 60));
}

// Called with the name of the key that changed, whoever changed it, and updates only the controls
// that show that key. A value that has been removed falls back to the same default as at build
// time.
void FocusSettingsTab::followDefaults(const QString& changed) {
    if (changed == QLatin1String(kGoalKey)) {
        const qint64 stored = m_env.defaults->integer(changed).value_or(kDefaultGoalMinutes);
        // If the change came from this stepper, the two already agree and nothing is redrawn.
        if (stored != m_goal->value())
            showGoal(static_cast<int>(std::clamp<qint64>(stored, 0, kMaximumGoalMinutes * 2)));
    } else if (changed == QLatin1String(kShowsExactTimeKey)) {
        // Without the blocker, setChecked() would emit toggled and the handler would write the
        // value straight back.
        const QSignalBlocker quiet(m_exactTime);
        m_exactTime->setChecked(m_env.defaults->boolean(changed).value_or(false));
    } else if (changed == QLatin1String(FocusFolderSetup::kFolderDefaultsKey)) {
        // The folder decides both the status row and the state in the Sessions header, so joining
        // or leaving has to update the two.
        refreshSyncStatus();
        followSyncAvailability();
    } else if (m_raycastSwitch && changed == QLatin1String(RaycastFocusBridge::kEnabledKey)) {
        // The blocker also silences the handler that enables the categories row, so that step is
        // repeated by hand below.
        const QSignalBlocker quiet(m_raycastSwitch);
        m_raycastSwitch->setChecked(m_env.defaults->boolean(changed).value_or(false));
        m_raycastCategoriesRow->setEnabled(m_raycastSwitch->isChecked());
    } else if (m_raycastCategories && changed == QLatin1String(RaycastFocusBridge::kCategoriesKey)) {
        // Text the user is typing is not replaced; when they finish, the field's own handler
        // stores what they typed.
        if (!m_raycastCategories->hasFocus())
            m_raycastCategories->setText(m_env.defaults->string(changed).value_or(QString()));
    }
}

void FocusSettingsTab::followSyncAvailability() {
    // Shown only while the running sync works over a folder and has answered.
    std::optional<bool> available;
    // Three outcomes: empty shows nothing, true shows synced, false shows a warning. The stored
    // folder is tested beside the runner's, so the header clears as soon as the setting is gone,
    // even if the runner still names a folder.
    const FocusSyncRunner* runner = m_env.focusSync;
    if (runner && runner->sync() && !runner->folder().isEmpty() && !storedSyncFolder().isEmpty())
        available = runner->sync()->isAvailable();
    if (!available)
        showState(m_syncStateIcon, m_syncState, {}, {});
    else if (*available)
        showState(m_syncStateIcon, m_syncState, QStringLiteral("checkmark.circle"), tr("Synced"));
    else
        showState(m_syncStateIcon, m_syncState, QStringLiteral("exclamationmark.triangle.fill"),
                  tr("Sync unavailable"));
}

QString FocusSettingsTab::syncStateText() const {
    // isHidden() looks at the label's own state; isVisible() would also be false while the window
    // is closed and would lose the text.
    return m_syncState->isHidden() ? QString() : m_syncState->text();
}

// Advanced: the exact-time display and the history.

void FocusSettingsTab::buildAdvanced() {
    // SettingsAdvanced takes a single content widget, so the two sections are stacked in one of
    // their own.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SettingsForm::kSpacing);

    auto* display = new SettingsSection(tr("Display"), content);
    m_exactTime = settingsSwitch(tr("Show exact time"), content);
    // Set before the signal is connected, so showing the stored value does not write it.
    m_exactTime->setChecked(m_env.defaults &&
                            m_env.defaults->boolean(key(kShowsExactTimeKey)).value_or(false));
    connect(m_exactTime, &QCheckBox::toggled, this, [this](bool on) {
        if (m_env.defaults) m_env.defaults->set(key(kShowsExactTimeKey), on);
    });
    display->addRow(new SettingsLabel(tr("Show exact time"), tr("Instead of “~15 min”."), content),
                    m_exactTime);
    column->addWidget(display);

    auto* history = new SettingsSection(tr("History"), content);
    m_historySection = history;
    m_clear = new QPushButton(tr("Clear History…"), content);
    connect(m_clear, &QPushButton::clicked, this, &FocusSettingsTab::confirmClearHistory);
    history->addRow(
        new SettingsLabel(tr("Clear focus history"),
                          tr("Removes the Focus sessions from the Focus Report and the widgets on "
                             "all your devices."),
                          content),
        m_clear);
    m_clearedText = footnote(content);
    m_clearedText->setObjectName(QStringLiteral("focusClearedText"));
    history->addRow(m_clearedText);
    // The row keeps its place but stays hidden until clearHistory() has a result to report.
    history->setRowVisible(m_clearedText, false);
    column->addWidget(history);

    m_advanced = new SettingsAdvanced(m_env.defaults, QString::fromLatin1(kAdvancedPane), content, this);
    addRow(m_advanced);
}

void FocusSettingsTab::confirmClearHistory() {
    // One question at a time: a second click while the box is open does nothing.
    if (m_confirmation) return;
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Clear your Focus history?"),
                                tr("Clear your Focus history?"), QMessageBox::NoButton, this);
    box->setInformativeText(tr("This cannot be undone."));
    QPushButton* clear = box->addButton(tr("Clear History"), QMessageBox::DestructiveRole);
    box->addButton(QMessageBox::Cancel);
    // Enter picks Cancel, so the history cannot be deleted by a stray key.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Only the button made above clears the history; any other way of closing the box leaves it
    // alone.
    connect(box, &QMessageBox::buttonClicked, this, [this, clear](QAbstractButton* button) {
        if (button == clear) clearHistory();
    });
    m_confirmation = box;
    box->open();
}

// Called once the user has confirmed. A failure opens an alert and returns before the result line
// is touched, so the text of an earlier clear stays as it was.
void FocusSettingsTab::clearHistory() {
    FocusSessionLog::ClearResult result;
    if (m_env.focusLog) result = m_env.focusLog->clearHistory();
    if (!result.succeeded) {
        auto* alert = new QMessageBox(QMessageBox::Warning, tr("Couldn’t Clear Focus History"),
                                      tr("Couldn’t Clear Focus History"), QMessageBox::Ok, this);
        alert->setInformativeText(result.errorDescription());
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->setWindowModality(Qt::WindowModal);
        m_failure = alert;
        alert->open();
        return;
    }
    m_cleared = result.cleared;
    // tr() chooses the plural form from the count, which it takes as an int.
    m_clearedText->setText(tr("Cleared %n sessions.", nullptr, int(result.cleared)));
    m_historySection->setRowVisible(m_clearedText, true);
}

QString FocusSettingsTab::clearedText() const {
    return m_cleared ? m_clearedText->text() : QString();
}

// Focus sync through a synced folder.

void FocusSettingsTab::buildSync() {
    // The section needs both: the defaults hold the folder and the keychain holds its key. Without
    // them m_syncSection stays null, which makes refreshSyncStatus() return at once.
    if (!m_env.keychain || !m_env.defaults) return;
    m_syncSection = addSection(tr("Focus Sync"));
    auto* statusCell = new QWidget(this);
    auto* statusLine = new QHBoxLayout(statusCell);
    statusLine->setContentsMargins(0, 0, 0, 0);
    m_syncStatus = new QLabel(statusCell);
    m_syncStatus->setObjectName(QStringLiteral("focusSyncStatus"));
    // The status contains a folder name, and plain text keeps characters such as "<" in it from
    // being read as markup.
    m_syncStatus->setTextFormat(Qt::PlainText);
    m_syncStatus->setWordWrap(true);
    statusLine->addWidget(m_syncStatus, 1);
    m_syncSetUp = new QPushButton(tr("Set Up…"), statusCell);
    connect(m_syncSetUp, &QPushButton::clicked, this, &FocusSettingsTab::openSyncSetup);
    m_syncLeave = new QPushButton(tr("Leave…"), statusCell);
    connect(m_syncLeave, &QPushButton::clicked, this, &FocusSettingsTab::confirmLeaveSync);
    statusLine->addWidget(m_syncSetUp);
    statusLine->addWidget(m_syncLeave);
    m_syncSection->addRow(new SettingsLabel(tr("Sync between computers"),
                                            tr("Keeps your Focus sessions alike on your computers through a "
                                               "folder your sync program shares between them."),
                                            this),
                          statusCell);
    refreshSyncStatus();
}

// An empty result means that this computer has not joined a folder; the other sync methods take it
// as "off".
QString FocusSettingsTab::storedSyncFolder() const {
    return m_env.defaults
               ? m_env.defaults->string(key(FocusFolderSetup::kFolderDefaultsKey)).value_or(QString())
               : QString();
}

// Exactly one of the two buttons shows at a time. Leave stays disabled while a leave is running,
// even if a refresh of the status comes in between.
void FocusSettingsTab::setSyncStatus(const QString& text, bool setUp) {
    m_syncStatus->setText(text);
    m_syncSetUp->setVisible(!setUp);
    m_syncLeave->setVisible(setUp);
    m_syncLeave->setEnabled(!m_leaving);
}

void FocusSettingsTab::refreshSyncStatus() {
    if (!m_syncSection) return;
    const QString folder = storedSyncFolder();
    // Raised even when the folder is empty, so that a read still under way is out of date in
    // either case. If read 4 is waiting for the keychain and the folder changes, the count becomes
    // 5, and read 4 finds the mismatch and drops its answer.
    ++m_syncGeneration;
    if (folder.isEmpty()) {
        setSyncStatus(tr("Off"), false);
        return;
    }
    // A first text for the time the keychain takes; readSyncStatus() replaces it.
    setSyncStatus(tr("Through “%1”").arg(folderName(folder)), true);
    // The task is not awaited here: it carries on by itself and reports through the pane.
    readSyncStatus(this, m_env.keychain, folder, m_syncGeneration);
}

// Everything comes in by value because the pane can be deleted while the keychain is read, and a
// reference to one of its members would then dangle. Only the weak pointer leads back to it.
QCoro::Task<void> FocusSettingsTab::readSyncStatus(QPointer<FocusSettingsTab> pane,
                                                   std::shared_ptr<Keychain> keychain, QString folder,
                                                   quint64 generation) {
    std::optional<QByteArray> stored;
    // The folder's status is taken twice. This first time, without a key, is only to learn which
    // account to ask the keychain for; with no account the read is skipped and the key stays
    // empty.
    if (const auto account = FocusFolderSetup::status(folder, std::nullopt).account) {
        FocusFolderSetup setup(keychain);
        QCoro::Task<std::optional<QByteArray>> reading = setup.storedKey(account->accountID);
        stored = co_await reading;
    }
    // The pane must be tested first, as the second test reads from it. Nothing after the wait may
    // touch the pane before this line.
    if (!pane || generation != pane->m_syncGeneration) co_return;
    const FocusFolderSetup::Status status = FocusFolderSetup::status(folder, stored);
    const QString name = folderName(folder);
    QString text;
    switch (status.availability) {
        case FocusFolderSetup::Availability::available:
            text = tr("On, through “%1”").arg(name);
            break;
        case FocusFolderSetup::Availability::temporarilyUnavailable:
            text = tr("Waiting for “%1” to arrive from your sync program").arg(name);
            break;
        case FocusFolderSetup::Availability::unavailable:
            // Only this reason gets the text about a new setup code; any other one is shown as a
            // missing key.
            text = status.reason == QLatin1String("keyMismatch")
                       ? tr("The sync in “%1” was started again on another computer. Leave, then join with "
                            "its new setup code.")
                             .arg(name)
                       : tr("This computer has no key for “%1”. Leave, then join with the setup code.")
                             .arg(name);
            break;
    }
    // The folder is still set in all three outcomes, so Leave is offered even when the sync cannot
    // work, as the messages above ask the user to use it.
    pane->setSyncStatus(text, true);
}

void FocusSettingsTab::openSyncSetup() {
    if (m_setup || !m_env.keychain) return;
    auto* dialog = new FocusSyncSetupDialog({m_env.defaults, m_env.keychain, m_env.chooseFolder}, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Reads the status again after a setup, even one that stores a key but leaves the folder
    // setting at the same value.
    connect(dialog, &FocusSyncSetupDialog::setUp, this, &FocusSettingsTab::refreshSyncStatus);
    m_setup = dialog;
    dialog->open();
}

void FocusSettingsTab::confirmLeaveSync() {
    // Nothing to ask when the question is already open, a leave is running or no folder is set.
    if (m_leaveConfirmation || m_leaving || storedSyncFolder().isEmpty()) return;
    auto* box = new QMessageBox(QMessageBox::Question, tr("Stop syncing Focus sessions?"),
                                tr("Stop syncing Focus sessions?"), QMessageBox::NoButton, this);
    box->setInformativeText(
        tr("This computer forgets the folder’s key. The folder and your other computers "
           "keep their sessions; you can join again with the setup code."));
    QPushButton* leave = box->addButton(tr("Leave"), QMessageBox::DestructiveRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::buttonClicked, this, [this, leave](QAbstractButton* button) {
        if (button == leave) leaveSync();
    });
    m_leaveConfirmation = box;
    box->open();
}

void FocusSettingsTab::leaveSync() {
    // Read again, because the folder may have been changed or removed while the question was open.
    const QString folder = storedSyncFolder();
    if (m_leaving || folder.isEmpty()) return;
    // Raised before the coroutine starts: it runs at once up to its first wait and could even
    // finish there, and a flag raised afterwards would then never be lowered.
    m_leaving = true;
    m_syncLeave->setEnabled(false);
    runLeave(this, m_env.keychain, folder);
}

QCoro::Task<void> FocusSettingsTab::runLeave(QPointer<FocusSettingsTab> pane,
                                             std::shared_ptr<Keychain> keychain, QString folder) {
    // Lives in the coroutine's own frame and holds the keychain, so the leave can finish even if
    // the pane is closed in the meantime.
    FocusFolderSetup setup(std::move(keychain));
    QCoro::Task<void> leaving = setup.leave(folder);
    co_await leaving;
    if (!pane) co_return;
    // Lowered before the refresh, since setSyncStatus() reads the flag to decide whether Leave can
    // be clicked.
    pane->m_leaving = false;
    // The folder is forgotten once the key is; a key that could not be
    // removed is only logged, and the folder is forgotten anyway.
    pane->m_env.defaults->remove(key(FocusFolderSetup::kFolderDefaultsKey));
    // Called directly, so the row is right even if the removal sends no change signal.
    pane->refreshSyncStatus();
}

// System Focus: the switch over the user's two hooks.

void FocusSettingsTab::buildSystemFocus() {
    SystemFocusSwitch* focus = m_env.systemFocus;
    // Without the switch there is no section, and m_systemSection stays null for the methods that
    // test it.
    if (!focus) return;
    m_systemSection = addSection(headerWithState(tr("System Focus"), &m_statusIcon, &m_statusLabel, this));

    auto* label = new QWidget(this);
    auto* labelLine = new QHBoxLayout(label);
    labelLine->setContentsMargins(0, 0, 0, 0);
    labelLine->setSpacing(5);
    labelLine->addWidget(new QLabel(tr("Turn on a Focus mode during Focus sessions"), label));
    auto* help = new QToolButton(label);
    help->setAutoRaise(true);
    setPaletteTintedIcon(help, QStringLiteral("questionmark.circle"), 13, QPalette::PlaceholderText);
    help->setAccessibleName(tr("Help"));
    help->setToolTip(tr("How to make the two hooks"));
    connect(help, &QToolButton::clicked, this, &FocusSettingsTab::showHooksHelp);
    m_helpButton = help;
    labelLine->addWidget(help);
    labelLine->addStretch(1);
    m_systemSwitch = settingsSwitch(tr("Turn on a Focus mode during Focus sessions"), this);
    // Set before the signal is connected, so building the pane does not switch anything.
    m_systemSwitch->setChecked(focus->isEnabled());
    connect(m_systemSwitch, &QCheckBox::toggled, this, [this](bool on) {
        if (m_env.systemFocus) m_env.systemFocus->setEnabled(on);
    });
    m_systemSection->addRow(label, m_systemSwitch);

    // One row serves two states: missing hooks show only the button, while refused hooks show the
    // warning as well. followSystemFocus() chooses between them.
    m_statusRow = new QWidget(this);
    auto* statusLine = new QHBoxLayout(m_statusRow);
    statusLine->setContentsMargins(0, 0, 0, 0);
    m_statusWarning = footnote(m_statusRow);
    m_statusWarning->setText(tr("A hook is not yours or is writable by others"));
    // A footnote draws with the placeholder role, so colouring WindowText is not enough; the label
    // is also switched over to that role below.
    QPalette orange = m_statusWarning->palette();
    orange.setColor(QPalette::WindowText, kWarningColor);
    m_statusWarning->setPalette(orange);
    m_statusWarning->setForegroundRole(QPalette::WindowText);
    statusLine->addWidget(m_statusWarning, 1);
    statusLine->addStretch(0);
    m_openHooks = new QPushButton(tr("Open Hooks Folder"), m_statusRow);
    connect(m_openHooks, &QPushButton::clicked, this, [this] { openHooksFolder(); });
    statusLine->addWidget(m_openHooks);
    m_systemSection->addRow(m_statusRow);

    // The runner arrives with the launch's start-up step, which may come
    // after the pane was built: the section waits for it.
    connect(focus, &SystemFocusSwitch::runnerChanged, this, &FocusSettingsTab::followSystemFocus);
    connect(focus, &SystemFocusSwitch::statusChanged, this, &FocusSettingsTab::followSystemFocus);
    connect(focus, &SystemFocusSwitch::isEnabledChanged, this, &FocusSettingsTab::followSystemFocus);
    followSystemFocus();
}

void FocusSettingsTab::followSystemFocus() {
    SystemFocusSwitch* focus = m_env.systemFocus;
    if (!m_systemSection) return;
    // Whether the section was showing stands for whether a runner was known before, so it has to
    // be read before the next line changes it.
    const bool hadRunner = !m_systemSection->isHidden();
    // Shown before the refresh below, which may emit statusChanged and lead back here; that inner
    // call then sees a known runner and does not ask again.
    m_systemSection->setVisible(focus && focus->runner());
    if (!focus || !focus->runner()) return;
    // Found only now: the hooks were not looked at on show.
    if (!hadRunner && isVisible() && focus->isEnabled()) focus->refreshStatus();
    {
        // Unblocked, the change would go through the toggled handler and set the switch a second
        // time.
        const QSignalBlocker quiet(m_systemSwitch);
        m_systemSwitch->setChecked(focus->isEnabled());
    }
    // While the feature is off, an earlier finding is treated as unknown, which clears the header
    // and hides the row.
    const SystemFocusStatus status = focus->isEnabled() ? focus->status() : SystemFocusStatus::unknown;
    switch (status) {
        case SystemFocusStatus::ready:
            showState(m_statusIcon, m_statusLabel, QStringLiteral("checkmark.circle.fill"),
                      tr("Hooks found"));
            break;
        case SystemFocusStatus::missingShortcuts:
            showState(m_statusIcon, m_statusLabel, QStringLiteral("exclamationmark.triangle.fill"),
                      tr("Hooks missing"));
            break;
        // Refused hooks get no text in the header; the warning in the row below explains them.
        case SystemFocusStatus::unknown:
        case SystemFocusStatus::permissionDenied:
            showState(m_statusIcon, m_statusLabel, {}, {});
            break;
    }
    const bool missing = status == SystemFocusStatus::missingShortcuts;
    const bool denied = status == SystemFocusStatus::permissionDenied;
    m_statusWarning->setVisible(denied);
    // Found hooks hide the row; missing ones and refused ones both show it, because the button to
    // the folder helps in either case.
    m_systemSection->setRowVisible(m_statusRow, missing || denied);
}

QString FocusSettingsTab::systemFocusStatusText() const {
    // The label exists only if the section was built, so the pointer is tested first.
    return m_statusLabel && !m_statusLabel->isHidden() ? m_statusLabel->text() : QString();
}

// Looks at the hooks only when the result would be shown: the section exists, a runner has arrived
// and the switch is on.
void FocusSettingsTab::refreshSystemFocusStatus() {
    if (m_systemSection && m_env.systemFocus && m_env.systemFocus->runner() && m_env.systemFocus->isEnabled())
        m_env.systemFocus->refreshStatus();
}

void FocusSettingsTab::showHooksHelp() {
    // Made on the first request, so the folder signal is connected once, and then reused as a
    // child of the pane.
    if (!m_help) {
        m_help = new ShortcutsHelpPopover(this);
        connect(m_help, &ShortcutsHelpPopover::openHooksFolderRequested, this, [this] { openHooksFolder(); });
    }
    m_help->popUp(m_helpButton);
}

bool FocusSettingsTab::openHooksFolder() {
    QString error;
    // The folder is made on demand, as a desktop cannot open one that does not exist. The log gets
    // the exact error and the alert a plain sentence.
    if (!XdgPaths::ensureDirectory(m_hooksFolder, &error)) {
        qCWarning(logCategory) << "The hooks folder cannot be made:" << error;
        auto* alert = new QMessageBox(QMessageBox::Warning, tr("Couldn’t Open the Hooks Folder"),
                                      tr("Couldn’t Open the Hooks Folder"), QMessageBox::Ok, this);
        alert->setInformativeText(tr("Orvu couldn’t make the folder for its hooks."));
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->setWindowModality(Qt::WindowModal);
        alert->open();
        return false;
    }
    openUrl(QUrl::fromLocalFile(m_hooksFolder));
    // Says that the folder exists and was handed over, not that a window has opened.
    return true;
}

void FocusSettingsTab::openUrl(const QUrl& url) {
    // Handed to the desktop; nothing waits for, or checks, the outcome.
    if (m_env.openUrl)
        m_env.openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

// Raycast mirroring.

void FocusSettingsTab::buildRaycast() {
    // The environment's own check comes first, if it has one. The answer is taken once, when the
    // pane is built; without the section its widgets stay null, and followDefaults() tests them
    // for that reason.
    const bool installed =
        m_env.isRaycastInstalled ? m_env.isRaycastInstalled() : RaycastFocusBridge::isRaycastInstalled();
    if (!installed || !m_env.defaults) return;
    m_raycastSection = addSection(tr("Raycast"));
    m_raycastSwitch = settingsSwitch(tr("Start Raycast Focus with Orvu Focus"), this);
    m_raycastSwitch->setChecked(
        m_env.defaults->boolean(key(RaycastFocusBridge::kEnabledKey)).value_or(false));
    m_raycastSection->addRow(
        new SettingsLabel(tr("Start Raycast Focus with Orvu Focus"),
                          tr("Pausing Orvu completes the Raycast session; resuming starts "
                             "a new one."),
                          this),
        m_raycastSwitch);
    m_raycastCategories = new QLineEdit(this);
    m_raycastCategories->setAccessibleName(tr("Blocked categories"));
    m_raycastCategories->setPlaceholderText(tr("social, gaming"));
    m_raycastCategories->setAlignment(Qt::AlignRight);
    m_raycastCategories->setMinimumWidth(200);
    m_raycastCategories->setText(
        m_env.defaults->string(key(RaycastFocusBridge::kCategoriesKey)).value_or(QString()));
    m_raycastCategoriesRow = settingsLabelledRow(
        new SettingsLabel(tr("Blocked categories"),
                          tr("Raycast categories to block, separated by commas. Leave empty to use "
                             "your Raycast Focus settings."),
                          nullptr),
        m_raycastCategories, this);
    m_raycastSection->addRow(m_raycastCategoriesRow);
    // The switch got its value before its handler was connected, so the row's first state is set
    // by hand.
    m_raycastCategoriesRow->setEnabled(m_raycastSwitch->isChecked());
    // The defaults are used here without a test, because this section is only built when they
    // exist.
    connect(m_raycastSwitch, &QCheckBox::toggled, this, [this](bool on) {
        m_env.defaults->set(key(RaycastFocusBridge::kEnabledKey), on);
        m_raycastCategoriesRow->setEnabled(on);
    });
    // This fires on Enter and also when the field merely loses focus, so the text is compared
    // first and an unchanged one is not written. It is stored as typed, with no splitting at the
    // commas here.
    connect(m_raycastCategories, &QLineEdit::editingFinished, this, [this] {
        const QString text = m_raycastCategories->text();
        if (text != m_env.defaults->string(key(RaycastFocusBridge::kCategoriesKey)).value_or(QString()))
            m_env.defaults->set(key(RaycastFocusBridge::kCategoriesKey), text);
    });
}

}  // namespace orvu
