#pragma once

#include <QtCore/QString>

namespace orvu {

// What a point of a month week row means: a day cell's background (`flag`:
// the point lies in the day-number band), an event row (`id` its render id,
// `flag`: on the completion tick of a focus block with a task), a task pill
// (`id` the task id, `flag`: on its tick), a cell's overflow label, or the
// working-location symbol. Every target carries its day column, 0 to 6 left
// to right. Equal when kind, column, id and flag are.
struct MonthTarget {
    enum class Kind { day, event, task, more, location };

    Kind kind = Kind::day;
    int column = 0;
    QString id;
    bool flag = false;

    static MonthTarget day(int column, bool header) { return {Kind::day, column, {}, header}; }
    static MonthTarget event(int column, QString id, bool tick) {
        return {Kind::event, column, std::move(id), tick};
    }
    static MonthTarget task(int column, QString id, bool tick) {
        return {Kind::task, column, std::move(id), tick};
    }
    static MonthTarget more(int column) { return {Kind::more, column, {}, false}; }
    static MonthTarget location(int column) { return {Kind::location, column, {}, false}; }

    bool isHeader() const { return kind == Kind::day && flag; }
    bool isTick() const { return (kind == Kind::event || kind == Kind::task) && flag; }

    bool operator==(const MonthTarget&) const = default;
};

}  // namespace orvu
