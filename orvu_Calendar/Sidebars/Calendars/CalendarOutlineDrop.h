#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>
#include <vector>

class QMimeData;

namespace orvu {

struct CalendarOutlineGroup;

// Where a drag over the calendar outline may land, as pure functions of the
// outline's groups, what is dragged and where the pointer is, so the rules
// are tested as tables. The outline view asks them on every move and drop.
namespace CalendarOutlineDrop {

inline constexpr const char* kCalendarMimeType = "app.orvu.sidebar-calendar";
inline constexpr const char* kAccountMimeType = "app.orvu.sidebar-account";

// What one group shows to a drag.
struct Root {
    std::optional<QString> accountID;
    struct Row {
        std::optional<QString> scope;
        bool takesEvents = false;  // the row has a drop-event action
    };
    std::vector<Row> rows;
};
std::vector<Root> roots(const std::vector<CalendarOutlineGroup>& groups);

// What is dragged. Calendars and accounts come only from this outline (the
// view checks the drag's source); text comes from anywhere.
struct Payload {
    enum class Kind { none, calendar, account, text };
    Kind kind = Kind::none;
    QString calendarID;  // calendar
    QString scope;       // calendar
    QString account;     // account
    QString text;        // text
};
// `fromOutline` says whether the drag started in this outline: the private
// types are read only then; otherwise only plain text counts.
Payload payload(const QMimeData& mime, bool fromOutline);
// The private calendar payload: a JSON array of the id and the scope.
QByteArray encodeCalendar(const QString& calendarID, const QString& scope);
std::optional<std::pair<QString, QString>> decodeCalendar(const QByteArray& data);

// Where the pointer is: over row `row` of group `group` (row -1: its
// header) at `fraction` of the row's height from its top. A group equal to
// the number of groups stands for the empty space below the last one.
struct Proposal {
    int group = 0;
    int row = -1;
    double fraction = 0.5;
};
// The top and bottom fifth of a row count as the gap between two rows.
inline constexpr double kEdgeBand = 0.2;

struct Target {
    enum class Kind { none, moveCalendarBefore, moveCalendarToEnd, moveAccount, dropEvent };
    Kind kind = Kind::none;
    int group = -1;
    int row = -1;  // the row whose function runs (the last row for moveCalendarToEnd)
    // Where the insertion line goes: before row `insertionRow` of `group`
    // (equal to the row count: after the last row), or before root
    // `insertionRoot` for accounts (equal to the root count: after the last).
    int insertionRow = -1;
    int insertionRoot = -1;
    std::optional<QString> beforeAccount;  // moveAccount: absent moves to the end
    bool operator==(const Target&) const = default;
};

// The account move for account `account` placed at root `rootIndex`: no move
// (nullopt), the end (an absent account) or before an account.
std::optional<std::optional<QString>> accountMove(const std::vector<Root>& roots, const QString& account,
                                                  int rootIndex);

Target target(const std::vector<Root>& roots, const Payload& payload, const Proposal& proposal);

}  // namespace CalendarOutlineDrop
}  // namespace orvu
