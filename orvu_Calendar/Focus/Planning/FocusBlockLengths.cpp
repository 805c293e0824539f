#include "orvu_Calendar/Focus/Planning/FocusBlockLengths.h"

#include <algorithm>
#include <cmath>

#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"

namespace orvu {

std::vector<int> FocusScheduling::durationOptions(const std::optional<FocusTimeRange>& window,
                                                  std::optional<int> currentMinutes) {
    std::vector<int> options = {15, 30, 60, 120};
    if (currentMinutes && std::find(options.begin(), options.end(), *currentMinutes) == options.end()) {
        options.push_back(*currentMinutes);
        std::sort(options.begin(), options.end());
    }
    if (!window) return options;
    const double minutes = std::floor(window->upper.secondsSince(window->lower) / 60.0);
    std::vector<int> fitting;
    for (const int option : options)
        if (option <= minutes) fitting.push_back(option);
    if (fitting.empty()) fitting.push_back(static_cast<int>(std::max(minutes, 1.0)));
    return fitting;
}

int FocusScheduling::defaultMinutes(const std::optional<FocusTimeRange>& window,
                                    std::optional<int> currentMinutes) {
    const std::vector<int> options = durationOptions(window, currentMinutes);
    const int ceiling = currentMinutes.value_or(60);
    int chosen = options.front();
    for (const int option : options)
        if (option <= ceiling) chosen = option;
    return chosen;
}

FocusTimeRange FocusScheduling::blockRange(const TaskScheduleStore::Placement& placement) {
    return {placement.start, std::max(placement.end, placement.start.addingSeconds(kShortestBlockSeconds))};
}

}  // namespace orvu
