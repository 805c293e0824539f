#pragma once

namespace orvu {

// How a month-grid day cell shares its one-line rows: events first, tasks
// take what is left but a day with tasks always shows one task row; the rest
// is overflow.
class MonthCellRowBudget {
public:
    struct Split {
        int events = 0;
        int tasks = 0;
        int overflow = 0;
        bool operator==(const Split&) const = default;
    };

    // `rows` below 0 counts as 0; `events` and `tasks` are 0 or more.
    static Split split(int rows, int events, int tasks);
};

}  // namespace orvu
