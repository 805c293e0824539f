#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Settings/SettingsAccountGroups.h"
#include "orvu_Calendar/Settings/SettingsStoreContext.h"

namespace orvu {

class AuthenticationService;
class Clock;
class ModelContainer;
class ModelContext;
class TaskList;
class UserDefaults;

// What the tasks settings pane edits: the seven task display preferences in
// the user defaults and the `showsTasks` flag of the stored task lists.
//
// Preferences read as their control's default while never written and are
// written only through the setters. While the model is active, each change
// of any of the seven values, whoever wrote it, posts "orvu.tasksDidChange"
// once; making or activating the model posts nothing.
//
// The lists are read from the store through a context of the model's own
// (on the container `container` gives at each load, so a reopened store is
// followed), in the store's localised standard title order: case ignored,
// numbers by value ("List 9" before "List 10"). While active they are read
// again on every "orvu.tasksDidChange", this model's own included; a reload
// posts nothing. A read that fails keeps the lists shown, says so, and is
// tried again (SettingsStoreContext::read). Switching a list saves that one field. A failed save is
// logged, the context goes back to what the store holds (so the switch shows
// the stored value), and the notification is still posted.
//
// Main thread only.
class TasksSettingsModel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kTasksDidChange = "orvu.tasksDidChange";

    using Environment = SettingsAccountRowSources;

    struct AccountGroup {
        QString email;
        QString displayName;
        std::vector<std::shared_ptr<TaskList>> lists;
    };

    explicit TasksSettingsModel(Environment environment, QObject* parent = nullptr);
    ~TasksSettingsModel() override;

    // While active (the pane is shown) the model follows "orvu.tasksDidChange"
    // and posts it on preference changes; becoming active reloads the lists
    // and takes the preferences as they are then, posting nothing. Starts
    // inactive.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // Reads the lists again; a read that fails keeps those read before
    // (SettingsStoreContext::read) and readFailed() says so.
    void loadTaskLists();
    const std::vector<std::shared_ptr<TaskList>>& taskLists() const { return m_taskLists; }
    bool readFailed() const { return m_store.readFailed(); }
    // What the pane says while readFailed().
    static QString readFailedText();
    std::vector<std::shared_ptr<TaskList>> visibleTaskLists() const;
    // The lists by account, in the panes' order of accounts
    // (settingsAccountGroups); an account without lists gives no group.
    std::vector<AccountGroup> accountGroups() const;
    void setShowsTasks(bool shows, const std::shared_ptr<TaskList>& list);

    bool showsInCalendar() const;
    bool showsUndated() const;
    bool rollsOverOverdue() const;
    TaskDisplayPreferences::CompletedVisibility completedVisibility() const;
    QString defaultListID() const;
    qint64 blockMinutes() const;
    QString defaultColorHex() const;

    void setShowsInCalendar(bool on);
    void setShowsUndated(bool on);
    void setRollsOverOverdue(bool on);
    void setCompletedVisibility(TaskDisplayPreferences::CompletedVisibility visibility);
    void setDefaultListID(const QString& googleID);
    void setBlockMinutes(qint64 minutes);
    void setDefaultColorHex(const QString& hex);

    // The seven values joined by "|"; changes exactly when one of them does.
    QString preferenceFingerprint() const;

Q_SIGNALS:
    // The lists or the accounts that group them changed.
    void listsChanged();
    // One of the seven preferences changed.
    void preferencesChanged();

private:
    void preferenceWritten(const QString& key);
    ModelContext* context();
    bool boolean(const char* key, bool fallback) const;

    Environment m_env;
    SettingsStoreContext m_store;
    std::vector<std::shared_ptr<TaskList>> m_taskLists;
    QString m_fingerprint;
    bool m_active = false;
    NotificationCenter::Token m_tasksChanged;
};

}  // namespace orvu
