#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvu {

class Calendar;

// Shows and hides calendars' events (their `showEvents`) from the calendar
// list: one calendar's checkbox, "Show only this calendar" and "Show all
// calendars". Changes are written one after another; while a calendar's
// single change waits its turn a newer one replaces it (the last wins, a
// superseded one never writes), so two quick toggles never interleave and a
// failure restores the value the write found. After each write (a bulk
// change: after its last one) reminders are replanned once; turning a listed
// calendar on forces a sync. Main thread only.
class CalendarVisibilityChanges {
public:
    using Change = std::pair<std::shared_ptr<Calendar>, bool>;

    struct Dependencies {
        // The store write (CalendarRepository::setCalendarVisibility); absent
        // without a repository: the flag is set and saved here instead.
        std::function<QCoro::Task<void>(std::shared_ptr<Calendar>, bool)> write;
        // Saves a change made without a repository; false when the save failed.
        std::function<bool()> saveLocal;
        std::function<void()> requestReschedule;
        std::function<QCoro::Task<void>()> forceSync;
        std::function<void(const QString& action)> recordAction;
        // Told after a change made here without a repository.
        std::function<void()> changed;
    };

    explicit CalendarVisibilityChanges(Dependencies dependencies);
    ~CalendarVisibilityChanges();

    // The value the calendar ends at once the waiting writes are done.
    bool effectiveShown(const Calendar& calendar) const;
    void setVisibility(bool shown, const std::shared_ptr<Calendar>& calendar);
    void toggle(const std::shared_ptr<Calendar>& calendar);
    // `calendars` in list order; removed ones (isVisible false) never change.
    void showOnly(const std::shared_ptr<Calendar>& chosen, const std::vector<std::shared_ptr<Calendar>>& calendars);
    void showAll(const std::vector<std::shared_ptr<Calendar>>& calendars);
    void apply(std::vector<Change> changes);

    bool isIdle() const;

private:
    struct Job {
        std::vector<Change> changes;
        bool bulk = false;
    };
    struct State {
        Dependencies dependencies;
        std::deque<Job> queue;
        bool running = false;
    };
    static QCoro::Task<void> drain(std::shared_ptr<State> state);
    void startForcedSync();
    void applyLocally(const std::vector<Change>& changes);

    std::shared_ptr<State> m_state;
};

}  // namespace orvu
