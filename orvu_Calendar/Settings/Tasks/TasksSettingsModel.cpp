#include "orvu_Calendar/Settings/Tasks/TasksSettingsModel.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <exception>

#include "OrvuCore/Preferences/TaskListColors.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Settings/SettingsAccountGroups.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(lcTasksSettings, "app.quillet.orvu.TasksSettings")

using Prefs = TaskDisplayPreferences;

const char* const kWatchedKeys[] = {Prefs::showsInCalendarKey,      Prefs::showsUndatedKey,
                                    Prefs::rollsOverOverdueKey,     Prefs::completedVisibilityKey,
                                    Prefs::defaultListKey,          Prefs::defaultBlockMinutesKey,
                                    TaskListColors::defaultColorKey};

QString key(const char* name) {
    return QString::fromLatin1(name);
}

}  // namespace

TasksSettingsModel::TasksSettingsModel(Environment environment, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_store(
          m_env.container, [this] { m_taskLists.clear(); }, "TasksSettings", m_env.clock,
          [this] { loadTaskLists(); }) {
    connect(m_env.defaults.get(), &UserDefaults::changed, this, &TasksSettingsModel::preferenceWritten);
    if (m_env.authentication) {
        connect(m_env.authentication.get(), &AuthenticationService::accountsChanged, this,
                &TasksSettingsModel::listsChanged);
        connect(m_env.authentication.get(), &AuthenticationService::registryChanged, this,
                &TasksSettingsModel::listsChanged);
    }
}

void TasksSettingsModel::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    if (!active) {
        m_tasksChanged.reset();
        return;
    }
    // What changed while away is taken in silently.
    m_fingerprint = preferenceFingerprint();
    if (m_env.notifications)
        m_tasksChanged = m_env.notifications->addObserver(QString::fromLatin1(kTasksDidChange),
                                                          [this](const Notification&) { loadTaskLists(); });
    loadTaskLists();
    Q_EMIT preferencesChanged();
}

TasksSettingsModel::~TasksSettingsModel() {
    m_tasksChanged.reset();
    m_taskLists.clear();
    m_store.reset();
}

ModelContext* TasksSettingsModel::context() {
    return m_store.current();
}

void TasksSettingsModel::loadTaskLists() {
    FetchDescriptor byTitle;
    byTitle.sortBy = {
        SortDescriptor::forward(QStringLiteral("title"), SortDescriptor::Comparison::LocalizedStandard)};
    m_store.read("The task lists", byTitle, m_taskLists);
    Q_EMIT listsChanged();
}

QString TasksSettingsModel::readFailedText() {
    return tr("Your task lists could not be read just now. Orvu will try again.");
}

std::vector<std::shared_ptr<TaskList>> TasksSettingsModel::visibleTaskLists() const {
    std::vector<std::shared_ptr<TaskList>> visible;
    for (const auto& list : m_taskLists)
        if (list->showsTasks()) visible.push_back(list);
    return visible;
}

std::vector<TasksSettingsModel::AccountGroup> TasksSettingsModel::accountGroups() const {
    return settingsAccountGroups<AccountGroup>(m_taskLists, m_env.authentication.get(),
                                               [](const TaskList&) { return true; });
}

void TasksSettingsModel::setShowsTasks(bool shows, const std::shared_ptr<TaskList>& list) {
    if (!list) return;
    list->setShowsTasks(shows);
    if (ModelContext* store = list->modelContext()) {
        try {
            store->save();
        } catch (const std::exception& error) {
            qCWarning(lcTasksSettings)
                << "Saving whether a task list shows its tasks failed:" << error.what();
            store->rollback();
        }
    }
    // The default list stays one that shows its tasks: cleared only when the
    // list is off as stored.
    if (!list->showsTasks() && defaultListID() == list->googleID()) setDefaultListID(QString());
    if (m_env.notifications) m_env.notifications->post(QString::fromLatin1(kTasksDidChange));
}

bool TasksSettingsModel::boolean(const char* name, bool fallback) const {
    return m_env.defaults->boolean(key(name)).value_or(fallback);
}

bool TasksSettingsModel::showsInCalendar() const {
    return boolean(Prefs::showsInCalendarKey, true);
}
bool TasksSettingsModel::showsUndated() const {
    return boolean(Prefs::showsUndatedKey, true);
}
bool TasksSettingsModel::rollsOverOverdue() const {
    return boolean(Prefs::rollsOverOverdueKey, false);
}

TaskDisplayPreferences::CompletedVisibility TasksSettingsModel::completedVisibility() const {
    return Prefs::completedVisibility(*m_env.defaults);
}

QString TasksSettingsModel::defaultListID() const {
    return m_env.defaults->string(key(Prefs::defaultListKey)).value_or(QString());
}

qint64 TasksSettingsModel::blockMinutes() const {
    return m_env.defaults->integer(key(Prefs::defaultBlockMinutesKey)).value_or(Prefs::defaultBlockMinutes);
}

QString TasksSettingsModel::defaultColorHex() const {
    return m_env.defaults->string(key(TaskListColors::defaultColorKey))
        .value_or(QString::fromLatin1(TaskListColors::fallbackHex));
}

void TasksSettingsModel::setShowsInCalendar(bool on) {
    m_env.defaults->set(key(Prefs::showsInCalendarKey), on);
}
void TasksSettingsModel::setShowsUndated(bool on) {
    m_env.defaults->set(key(Prefs::showsUndatedKey), on);
}
void TasksSettingsModel::setRollsOverOverdue(bool on) {
    m_env.defaults->set(key(Prefs::rollsOverOverdueKey), on);
}

void TasksSettingsModel::setCompletedVisibility(TaskDisplayPreferences::CompletedVisibility visibility) {
    m_env.defaults->set(key(Prefs::completedVisibilityKey), Prefs::rawValue(visibility));
}

void TasksSettingsModel::setDefaultListID(const QString& googleID) {
    m_env.defaults->set(key(Prefs::defaultListKey), googleID);
}

void TasksSettingsModel::setBlockMinutes(qint64 minutes) {
    m_env.defaults->set(key(Prefs::defaultBlockMinutesKey), minutes);
}

void TasksSettingsModel::setDefaultColorHex(const QString& hex) {
    m_env.defaults->set(key(TaskListColors::defaultColorKey), hex);
}

QString TasksSettingsModel::preferenceFingerprint() const {
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList{flag(showsInCalendar()),  flag(showsUndated()),
                       flag(rollsOverOverdue()), Prefs::rawValue(completedVisibility()),
                       defaultListID(),          QString::number(blockMinutes()),
                       defaultColorHex()}
        .join(QLatin1Char('|'));
}

void TasksSettingsModel::preferenceWritten(const QString& written) {
    if (std::none_of(std::begin(kWatchedKeys), std::end(kWatchedKeys),
                     [&written](const char* watched) { return written == QLatin1String(watched); }))
        return;
    if (!m_active) return;
    const QString fingerprint = preferenceFingerprint();
    if (fingerprint == m_fingerprint) return;
    m_fingerprint = fingerprint;
    Q_EMIT preferencesChanged();
    if (m_env.notifications) m_env.notifications->post(QString::fromLatin1(kTasksDidChange));
}

}  // namespace orvu
