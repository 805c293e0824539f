#pragma once

#include <QCoro/QCoroTask>

namespace orvu {

// Whether the application may read the user's current location, which the
// travel-time alerts need. This desktop offers no location service, so the
// default reports access as restricted and has nothing to ask; a backend
// over a real service (or a test fake) answers for itself. Main thread only.
class LocationAccess {
public:
    // The platform's raw values; a value outside the list reads as unknown.
    enum class Status {
        notDetermined = 0,
        restricted = 1,
        denied = 2,
        authorizedAlways = 3,
        authorizedWhenInUse = 4,
    };

    virtual ~LocationAccess() = default;

    virtual Status status() const { return Status::restricted; }
    // Whether a prompt row may ask for the access at all.
    virtual bool isAvailable() const { return false; }
    // Asks the user where there is something to ask (status not
    // determined) and gives the status then in force; never throws.
    virtual QCoro::Task<Status> requestAccess() { co_return status(); }
};

}  // namespace orvu
