#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

class QWidget;

namespace orvu {

// The task a focus block is for.
struct FocusBlockTask {
    QString googleID;
    QString listGoogleID;
    QString title;
    bool operator==(const FocusBlockTask&) const = default;
};

// A request to book one focus block: for a task, for a free gap (`window`),
// or to move an existing block (`moving`). Every request gets a fresh `id`;
// the schedule popover is shown for as long as its presenter holds one.
struct FocusScheduleRequest {
    // An existing focus block: its event's local id and current times.
    struct Existing {
        QString eventID;
        Date start;
        Date end;
        bool operator==(const Existing&) const = default;
    };

    QUuid id;
    std::optional<FocusBlockTask> task;
    std::optional<QString> accountEmail;   // absent: any account's calendars
    std::optional<FocusTimeRange> window;  // absent: the default windows
    std::optional<Existing> moving;

    bool operator==(const FocusScheduleRequest&) const = default;
};

// Shows the schedule popover for a request, pointing at `anchor` (the view
// that asked; null: no anchor) (the window's presenter).
using FocusSchedulePresenter = std::function<void(const FocusScheduleRequest& request, QWidget* anchor)>;

}  // namespace orvu
