#pragma once

#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <QtCore/QString>

#include <map>
#include <optional>

namespace orvu {

// The colour of each task list. Per-list colours are one text under
// "taskListColorHexes": lines of list identifier "=" hex, sorted by list
// identifier in code-point order; lists without their own colour use
// "taskDefaultColorHex". In a line, "%", the line feed and (in the
// identifier) "=" are written as "%25", "%0A" and "%3D", so any identifier
// and colour round-trip; a line splits at its first "=".
class TaskListColors {
public:
    static constexpr const char* defaultColorKey = "taskDefaultColorHex";
    static constexpr const char* listColorsKey = "taskListColorHexes";
    static constexpr const char* fallbackHex = "#3F51B5";

    // List identifier -> hex; malformed lines are ignored, later lines win.
    static std::map<QString, QString> overrideHexes(const QString& overrides);
    // The override text with the list's colour set, or removed when `hex`
    // is absent or empty.
    static QString setting(const std::optional<QString>& hex, const QString& listID, const QString& overrides);
    // The colour the list is drawn in: its override, else the default colour,
    // else the fallback, mapped through the user's calendar palette.
    static QString hex(const QString& listID, const QString& overrides, const QString& defaultHex,
                       const UserDefaults& defaults);
    // A colour of Google's calendar palette takes the cached background of
    // its calendar colour; any other colour passes through unchanged.
    static QString calendarPaletteHex(const QString& hex, const UserDefaults& defaults);
};

}  // namespace orvu
