#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

namespace orvu {

class UserDefaults;

// The colour a task list's chips are tinted with, read from the defaults at
// each call: the list's own colour in "taskListColorHexes", else
// "taskDefaultColorHex", else #3F51B5, mapped through the calendar palette
// (TaskListColors). A colour that is not hex text tints from blue.
struct TaskListTint {
    static QString hex(const QString& listGoogleID, const UserDefaults& defaults);
    static QColor brand(const QString& listGoogleID, const UserDefaults& defaults);
};

}  // namespace orvu
