#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class ModelContext;
class NotificationCenter;

// The question whether a completed or deleted task's upcoming focus blocks
// should go too, asked in two halves that meet through "orvu.taskBlockPrompt":
// the code that completed or deleted the task posts it here, after its own
// change was saved; the main window turns it into an alert.
//
// The user info: "kind" ("completed" or "deleted"), "taskTitle" (the title
// as given, possibly empty), "eventIDs" (a QStringList of the blocks' event
// ids, by start) and "starts" (a QVariantList of their starts as Date, in
// the same order). Main thread, main context.
struct TaskBlockPrompts {
    static constexpr const char* kNotification = "orvu.taskBlockPrompt";

    enum class Kind { completed, deleted };
    static QString rawValue(Kind kind);

    // Posts the question for the task's focus blocks (of its list when one is
    // given) on the calendars of `accounts` that end after `now`, leaving out
    // `excludingEventID` and, for a completion, the blocks already under way.
    // Posts nothing when no block is left or the store cannot be read.
    static void post(Kind kind, const QString& taskGoogleID, const std::optional<QString>& taskListGoogleID,
                     const QString& taskTitle, const std::optional<QString>& excludingEventID,
                     ModelContext& context, Date now, const QSet<QString>& accounts,
                     NotificationCenter& center);
};

}  // namespace orvu
