// A new task from the editor: written to Google Tasks first, stored from
// Google's answer, and placed on the calendar when the user gave a time.
// Once Google took the task the editor is done with it: a store that then
// refuses it is logged, and the next task sync brings the task in.

#include <QCoro/QCoroTask>
#include <QtCore/QLoggingCategory>
#include <algorithm>

#include "OrvuCore/GoogleWire/GoogleTask.h"
#include "OrvuCore/Preferences/NewTaskList.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RollingBack.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "OrvuSync/TaskStore.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(lcEditor, "app.quillet.orvu.Editor")

}  // namespace

QList<std::shared_ptr<TaskList>> EventEditorModel::taskLists() const {
    QList<std::shared_ptr<TaskList>> lists;
    try {
        for (const auto& list : m_repository->modelContext().fetch<TaskList>())
            if (list->showsTasks()) lists.append(list);
    } catch (const std::exception&) {
        return {};
    }
    std::stable_sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a->title(), b->title()) < 0;
    });
    return lists;
}

std::shared_ptr<TaskList> EventEditorModel::taskListForNewTasks() const {
    const std::shared_ptr<UserDefaults>& defaults =
        m_environment.defaults ? m_environment.defaults : m_repository->defaults();
    const QList<std::shared_ptr<TaskList>> lists = taskLists();
    const std::vector<std::shared_ptr<TaskList>> candidates(lists.begin(), lists.end());
    if (!defaults) return NewTaskList::forNewTasks(candidates, *UserDefaults::inMemory());
    return NewTaskList::forNewTasks(candidates, *defaults);
}

std::optional<EventEditorModel::TaskSlot> EventEditorModel::taskSlot() const {
    if (!m_taskHasDue) return std::nullopt;
    const GregorianCalendar calendar = systemCalendar();
    const Date day = calendar.startOfDay(m_taskDue);
    if (!m_taskTime)
        return TaskSlot{day, calendar.adding(CalendarComponent::Day, 1, day).value_or(day), true};
    const DateComponents time =
        calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, *m_taskTime);
    const Date start =
        calendar.dateBySettingHour(time.hour.value_or(0), time.minute.value_or(0), 0, day).value_or(day);
    return TaskSlot{
        start, start.addingSeconds(60.0 * static_cast<double>(std::max<qint64>(m_taskMinutes, 1))), false};
}

void EventEditorModel::saveTask(const QString& title) {
    // One editor sends its task to Google once: a save on the way, or one
    // Google already took, is never sent again.
    if (m_isSavingTask) return;
    if (m_createdTaskID) {
        finish();
        return;
    }
    const QList<std::shared_ptr<TaskList>> lists = taskLists();
    std::shared_ptr<TaskList> list;
    for (const auto& candidate : lists)
        if (candidate->id() == m_taskListID) list = candidate;
    if (!list) list = taskListForNewTasks();
    if (!list) return;

    TaskDraft draft;
    draft.accountEmail = list->accountEmail();
    draft.listGoogleID = list->googleID();
    draft.title = title;
    const QString notes = m_taskNotes.trimmed();
    if (!notes.isEmpty()) draft.notes = notes;
    if (m_taskHasDue) draft.due = m_taskDue;
    if (draft.due && m_taskTime) draft.schedule = std::pair<Date, qint64>(*m_taskTime, m_taskMinutes);

    setTaskSaveErrorMessage(QString());
    setIsSavingTask(true);
    runTaskSave(QPointer<EventEditorModel>(this), std::move(draft), m_repository, m_environment);
}

QCoro::Task<void> EventEditorModel::runTaskSave(QPointer<EventEditorModel> model, TaskDraft draft,
                                                std::shared_ptr<CalendarRepository> repository,
                                                Environment environment) {
    std::optional<GoogleTask> created;
    const WriteRoute route = WriteRoute::of(*repository);
    try {
        auto insert = route.insertTask([&] { return repository->tasksService(draft.accountEmail); },
                                       draft.listGoogleID, draft.title, draft.notes, draft.due);
        created = co_await std::move(insert);
    } catch (const std::exception& error) {
        qCWarning(lcEditor) << "Task save failed:" << error.what();
    }
    std::optional<QString> createdID;
    if (created) {
        // Google has the task now: the editor is done with it whatever the
        // store says, and it is stored even when the editor is gone. A store
        // that refuses it loses nothing: the next task sync brings it in.
        createdID = TaskItem::makeID(created->id, draft.listGoogleID, draft.accountEmail);
        if (model) model->m_createdTaskID = createdID;
        ModelContext& context = repository->modelContext();
        NotificationCenter& center = environment.notificationCenter ? *environment.notificationCenter
                                                                    : NotificationCenter::defaultCenter();
        bool taskStored = false;
        try {
            auto item = std::make_shared<TaskItem>(created->id, draft.listGoogleID, draft.accountEmail,
                                                   QString(), std::nullopt, QStringLiteral("needsAction"),
                                                   std::nullopt, std::nullopt, false, false, std::nullopt,
                                                   std::nullopt, std::nullopt, std::nullopt);
            rollingBackOnFailure(context, [&] {
                context.insert(item);
                applyGoogleTask(*created, *item);
                context.save();
            });
            taskStored = true;
            center.post(QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification));
            if (draft.schedule) {
                TaskScheduleStore::setSchedule(*item, draft.schedule->first, draft.schedule->second, context,
                                               environment.clock->now());
                center.post(QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification));
                if (environment.showTaskTimeExplainerOnce) environment.showTaskTimeExplainerOnce();
            }
        } catch (const std::exception& error) {
            if (route.storeHoldsTheOnlyCopy() && !taskStored) {
                // Made here, not at Google: no sync brings it back, so the
                // editor keeps the draft and says the save failed.
                qCWarning(lcEditor) << "A task could not be stored:" << error.what();
                createdID.reset();
                if (model) model->m_createdTaskID.reset();
            } else {
                qCWarning(lcEditor)
                    << "A task Google created could not be stored; the task sync brings it in:"
                    << error.what();
            }
        }
    }
    if (!model) co_return;
    if (createdID) {
        if (model->m_onTaskCreated) model->m_onTaskCreated(*createdID);
        model->finish();
    } else {
        model->setTaskSaveErrorMessage(editor::translated("Orvu couldn’t save the task. Please try again."));
    }
    if (model->m_performTaskSync) {
        const auto sync = model->m_performTaskSync;
        co_await sync();
        if (!model) co_return;
    }
    model->setIsSavingTask(false);
}

}  // namespace orvu
