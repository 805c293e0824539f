#include "OrvuSync/TaskCalendarQuery.h"

#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSet>
#include <exception>
#include <memory>
#include <vector>

#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {

namespace {

using P = Predicate;

// A due date is stored as 00:00 UTC of its day; this margin around the range
// covers any zone's shift between that instant and the local day it names.
constexpr double kDueMarginSeconds = 172800;

const QLoggingCategory& lcTasks() {
    return log::category("Sync");
}

QSet<QString> hiddenListIDs(ModelContext& context) {
    QSet<QString> hidden;
    try {
        for (const auto& list : context.fetch<TaskList>())
            if (!list->showsTasks()) hidden.insert(list->googleID());
    } catch (const std::exception& error) {
        qCWarning(lcTasks()) << "Task lists could not be read for the calendar:" << error.what();
        return {};
    }
    return hidden;
}

// Up to the read limit, by due date and then title as a person sorts names.
std::vector<std::shared_ptr<TaskItem>> fetchTasks(ModelContext& context, const Predicate& predicate) {
    FetchDescriptor descriptor;
    descriptor.predicate = P::field(QStringLiteral("isDeleted")) == false &&
                           P::field(QStringLiteral("isHidden")) == false && predicate;
    descriptor.sortBy = {
        SortDescriptor::forward(QStringLiteral("due")),
        SortDescriptor::forward(QStringLiteral("title"), SortDescriptor::Comparison::LocalizedStandard)};
    descriptor.fetchLimit = TaskCalendarQuery::kMaxTasksPerRead;
    // The fields a chip is made of; notes, links and positions stay unread.
    descriptor.propertiesToFetch = {
        QStringLiteral("id"),           QStringLiteral("googleID"),   QStringLiteral("taskListGoogleID"),
        QStringLiteral("accountEmail"), QStringLiteral("title"),      QStringLiteral("status"),
        QStringLiteral("due"),          QStringLiteral("completedAt")};
    try {
        return context.fetch<TaskItem>(descriptor);
    } catch (const std::exception& error) {
        qCWarning(lcTasks()) << "Tasks could not be read for the calendar:" << error.what();
        return {};
    }
}

// The schedule rows, found for a task as TaskScheduleStore::schedule finds
// them: by the identifier the task gives, the first row in the store's
// lookup order winning among rows that share one.
class ScheduleIndex {
public:
    explicit ScheduleIndex(ModelContext& context) {
        FetchDescriptor descriptor = TaskSchedule::lookupDescriptor(QString());
        descriptor.predicate = Predicate::all();
        descriptor.fetchLimit.reset();
        try {
            for (const auto& schedule : context.fetch<TaskSchedule>(descriptor)) {
                const QString id = schedule->scheduleID();
                if (!m_byID.contains(id)) m_byID.insert(id, schedule);
                m_byTaskGoogleID[schedule->taskGoogleID()].append(schedule);
                if (m_byTaskFields &&
                    (!encodesExactly(schedule->taskGoogleID(), schedule->taskListGoogleID(),
                                     schedule->accountEmail()) ||
                     id != TaskSchedule::makeID(schedule->taskGoogleID(), schedule->taskListGoogleID(),
                                                schedule->accountEmail())))
                    m_byTaskFields = false;
            }
        } catch (const std::exception& error) {
            qCWarning(lcTasks()) << "Task schedules could not be read for the calendar:" << error.what();
            m_byID.clear();
            m_byTaskGoogleID.clear();
        }
    }

    bool isEmpty() const { return m_byID.isEmpty(); }

    std::shared_ptr<TaskSchedule> find(const QString& googleID, const QString& list,
                                       const QString& account) const {
        if (!m_byTaskFields || !encodesExactly(googleID, list, account))
            return m_byID.value(TaskSchedule::makeID(googleID, list, account));
        // Every row's identifier is the one its own task fields give, and
        // distinct tasks give distinct identifiers, so the rows of the task's
        // identifier are exactly the rows naming the task; no identifier
        // needs to be built.
        const auto candidates = m_byTaskGoogleID.constFind(googleID);
        if (candidates == m_byTaskGoogleID.constEnd()) return nullptr;
        for (const auto& schedule : *candidates)
            if (schedule->taskListGoogleID() == list && schedule->accountEmail() == account) return schedule;
        return nullptr;
    }

private:
    // Texts whose UTF-8 form, and so whose identifier part, no other text
    // shares (a lone surrogate would be encoded as a replacement character).
    static bool encodesExactly(const QString& a, const QString& b, const QString& c) {
        return a.isValidUtf16() && b.isValidUtf16() && c.isValidUtf16();
    }

    QHash<QString, std::shared_ptr<TaskSchedule>> m_byID;
    QHash<QString, QList<std::shared_ptr<TaskSchedule>>> m_byTaskGoogleID;  // in lookup order
    bool m_byTaskFields = true;
};

}  // namespace

TaskChipsByDay TaskCalendarQuery::chipsByDay(Date from, Date to, ModelContext& context,
                                             const GregorianCalendar& calendar, const UserDefaults& defaults,
                                             Date now) {
    const QString showsKey = QString::fromLatin1(TaskDisplayPreferences::showsInCalendarKey);
    if (defaults.object(showsKey).isValid() && !defaults.boolValue(showsKey)) return {};

    const TaskDisplayPreferences::CompletedVisibility visibility =
        TaskDisplayPreferences::completedVisibility(defaults);
    const bool rollsOver =
        defaults.boolValue(QString::fromLatin1(TaskDisplayPreferences::rollsOverOverdueKey));
    const Date today = calendar.startOfDay(now);
    const Date firstDay = calendar.startOfDay(from);

    const QSet<QString> hiddenLists = hiddenListIDs(context);

    const Date windowStart = firstDay.addingSeconds(-kDueMarginSeconds);
    const Date windowEnd = to.addingSeconds(kDueMarginSeconds);
    const bool rangeHoldsToday = rollsOver && today >= firstDay && today < to;

    // Overdue open tasks (due before the window) come first: they sort
    // before every task due in the window.
    std::vector<std::shared_ptr<TaskItem>> tasks;
    if (rangeHoldsToday)
        tasks = fetchTasks(context, P::field(QStringLiteral("due")) < windowStart &&
                                        P::field(QStringLiteral("status")) !=
                                            QString::fromLatin1(TaskItem::kStatusCompleted));
    std::vector<std::shared_ptr<TaskItem>> dueInWindow =
        fetchTasks(context, P::field(QStringLiteral("due")) >= windowStart &&
                                P::field(QStringLiteral("due")) < windowEnd);
    tasks.insert(tasks.end(), std::make_move_iterator(dueInWindow.begin()),
                 std::make_move_iterator(dueInWindow.end()));
    if (tasks.empty()) return {};

    const ScheduleIndex schedules(context);
    const GregorianCalendar utc(TimeZone::utc(), calendar.locale());

    // Many tasks share a due date; each distinct one is turned into a day once.
    QHash<double, Date> dueDays;
    auto localDayOf = [&](Date due) {
        const auto found = dueDays.constFind(due.secondsSinceReferenceDate());
        if (found != dueDays.constEnd()) return *found;
        const Date day = TaskDueLabel::localDay(due, calendar, utc);
        dueDays.insert(due.secondsSinceReferenceDate(), day);
        return day;
    };

    TaskChipsByDay chips;
    for (const auto& task : tasks) {
        const QString list = task->taskListGoogleID();
        if (hiddenLists.contains(list)) continue;
        const std::optional<Date> due = task->due();
        if (!due) continue;
        const Date dueDay = localDayOf(*due);
        const bool isCompleted = task->isCompleted();
        if (!TaskDisplayPreferences::includes(isCompleted, task->completedAt(), dueDay, visibility, now))
            continue;

        const QString googleID = task->googleID();
        const QString account = task->accountEmail();
        std::optional<TaskScheduleStore::Placement> placement;
        if (!schedules.isEmpty())
            if (const auto schedule = schedules.find(googleID, list, account))
                placement = TaskScheduleStore::placement(dueDay, *schedule, calendar);

        Date day = dueDay;
        if (placement)
            day = calendar.startOfDay(placement->start);
        else if (rollsOver && !isCompleted && dueDay < today)
            day = today;
        if (day < firstDay || day >= to) continue;

        chips[day].append(
            TaskCalendarChip{task->id(), googleID, list, account, task->title(), isCompleted, placement});
    }
    return chips;
}

}  // namespace orvu
