#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// How long the trip to an event's place takes. This desktop offers no
// routing service, so the default answers "no estimate" for every place:
// no travel block and no "Time to leave" alert follow. A backend over a real
// service (or a test fake) answers for itself. Main thread only; never throws.
class TravelTimeEstimator {
public:
    struct Estimate {
        double travelTimeSeconds = 0;
        double distanceMeters = 0;
        std::optional<QString> destinationName;
        bool operator==(const Estimate&) const = default;
    };

    virtual ~TravelTimeEstimator() = default;

    virtual QCoro::Task<std::optional<Estimate>> estimate(QString place) {
        Q_UNUSED(place);
        co_return std::nullopt;
    }
};

}  // namespace orvu
