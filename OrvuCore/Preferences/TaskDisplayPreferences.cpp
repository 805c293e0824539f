#include "OrvuCore/Preferences/TaskDisplayPreferences.h"

namespace orvu {

QString TaskDisplayPreferences::rawValue(CompletedVisibility visibility) {
    switch (visibility) {
    case CompletedVisibility::hidden: return QStringLiteral("hidden");
    case CompletedVisibility::recentlyCompleted: return QStringLiteral("recentlyCompleted");
    case CompletedVisibility::always: return QStringLiteral("always");
    }
    return {};
}

std::optional<TaskDisplayPreferences::CompletedVisibility> TaskDisplayPreferences::completedVisibility(
    const QString& raw) {
    for (CompletedVisibility candidate :
         {CompletedVisibility::hidden, CompletedVisibility::recentlyCompleted, CompletedVisibility::always}) {
        if (rawValue(candidate) == raw)
            return candidate;
    }
    return std::nullopt;
}

TaskDisplayPreferences::CompletedVisibility TaskDisplayPreferences::completedVisibility(const UserDefaults& defaults) {
    const std::optional<QString> stored = defaults.string(QString::fromLatin1(completedVisibilityKey));
    if (!stored)
        return CompletedVisibility::recentlyCompleted;
    return completedVisibility(*stored).value_or(CompletedVisibility::recentlyCompleted);
}

bool TaskDisplayPreferences::includes(bool isCompleted, std::optional<Date> completedAt, std::optional<Date> dueDay,
                                      CompletedVisibility visibility, Date now) {
    if (!isCompleted)
        return true;
    switch (visibility) {
    case CompletedVisibility::hidden: return false;
    case CompletedVisibility::always: return true;
    case CompletedVisibility::recentlyCompleted: break;
    }
    const std::optional<Date> reference = completedAt ? completedAt : dueDay;
    if (!reference)
        return false;
    return now.secondsSince(*reference) <= recentWindow;
}

Date TaskDisplayPreferences::displayDay(Date dueDay, bool isCompleted, bool rollsOverOverdue, Date today) {
    if (rollsOverOverdue && !isCompleted && dueDay < today)
        return today;
    return dueDay;
}

qint64 TaskDisplayPreferences::blockMinutes(const UserDefaults& defaults) {
    const qint64 minutes = defaults.integerValue(QString::fromLatin1(defaultBlockMinutesKey));
    return minutes < 1 ? defaultBlockMinutes : minutes;
}

}  // namespace orvu
