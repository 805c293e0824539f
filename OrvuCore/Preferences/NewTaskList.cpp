#include "OrvuCore/Preferences/NewTaskList.h"

#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/TaskList.h"

#include <QtCore/QCollator>

namespace orvu {

std::shared_ptr<TaskList> NewTaskList::forNewTasks(const std::vector<std::shared_ptr<TaskList>>& lists,
                                                   const UserDefaults& defaults) {
    std::vector<std::shared_ptr<TaskList>> candidates;
    for (const auto& list : lists) {
        if (list && list->showsTasks())
            candidates.push_back(list);
    }
    const QString preferred =
        defaults.string(QString::fromLatin1(TaskDisplayPreferences::defaultListKey)).value_or(QString());
    if (!preferred.isEmpty()) {
        for (const auto& candidate : candidates) {
            if (candidate->googleID() == preferred)
                return candidate;
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::shared_ptr<TaskList> best;
    for (const auto& candidate : candidates) {
        if (!best || collator.compare(candidate->title(), best->title()) < 0)
            best = candidate;
    }
    return best;
}

}  // namespace orvu
