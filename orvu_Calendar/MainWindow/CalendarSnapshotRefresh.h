#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

class CalendarRepository;
class MainWindowModel;
class ModelContainer;
class ModelContext;
class TaskList;

// Keeps the main window model's shared lists in step with the store: every
// calendar in `sortOrder` order (`allCalendars`), the accounts whose primary
// calendar the user may edit (`editablePrimaryAccounts`) and every task list
// by title (`allTaskLists`).
//
// The calendars are read on a worker with a store context of its own; only
// their identifiers and the account e-mails come back, and the model gets the
// window's own (main-thread context's) calendars. A refresh starts with
// start(), on every change of the repository's calendar-list version and on
// every "app.quillet.orvu.calendarDidMutate"; each refresh replaces the one
// running, and a replaced refresh never writes the model. The model keeps its
// lists until a refresh completes and, as its setters do, notifies only the
// fields that really changed. A failed read (calendars or task lists) is
// logged and leaves the model's lists as they were: the window never shows
// "no calendars" for a store it merely could not read.
//
// Main thread only; the model must outlive it.
class CalendarSnapshotRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kCalendarDidMutate = "app.quillet.orvu.calendarDidMutate";

    // What the worker read: calendar identifiers in display order and the
    // e-mails of the accounts with a primary calendar they may edit.
    struct Snapshot {
        std::vector<PersistentIdentifier> calendarIDs;
        QSet<QString> editablePrimaryAccounts;
    };

    CalendarSnapshotRefresh(MainWindowModel& model, std::shared_ptr<ModelContainer> container,
                            std::shared_ptr<ModelContext> context,
                            NotificationCenter* notifications = nullptr, QObject* parent = nullptr);
    ~CalendarSnapshotRefresh() override;

    // The window is shown: the first refresh, and following the model's
    // repository's calendar-list version from now on.
    void start();
    void refreshCalendarSnapshot();
    // The task lists by title (localized standard order), read with the window's context.
    void reloadTaskLists();
    // The store's task lists by title (localized standard order); none, with a
    // warning logged, when they cannot be read.
    static std::optional<std::vector<std::shared_ptr<TaskList>>> readTaskLists(ModelContext& context);
    bool isRefreshing() const { return bool(m_refresh); }

Q_SIGNALS:
    // A read reached the model (its lists may be unchanged, even empty).
    void calendarsRefreshed();

public:
    // Reads on a context made on the calling thread; none when the read
    // failed. Throws CancelledError when cancelled before the read.
    static std::optional<Snapshot> readSnapshot(const std::shared_ptr<ModelContainer>& container,
                                                const CancellationToken& cancellation);

private:
    struct Refresh {
        CancellationToken cancellation = CancellationToken::create();
    };
    static QCoro::Task<void> runRefresh(QPointer<CalendarSnapshotRefresh> self,
                                        std::shared_ptr<SerialQueue> queue,
                                        std::shared_ptr<ModelContainer> container,
                                        std::shared_ptr<Refresh> refresh);
    void followRepository();

    MainWindowModel& m_model;
    std::shared_ptr<ModelContainer> m_container;
    std::shared_ptr<ModelContext> m_context;
    std::shared_ptr<SerialQueue> m_queue;
    std::shared_ptr<Refresh> m_refresh;
    NotificationCenter::Token m_mutations;
    QMetaObject::Connection m_version;
    bool m_started = false;
};

}  // namespace orvu
