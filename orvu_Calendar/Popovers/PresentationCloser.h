#pragma once

#include <functional>

namespace orvu {

// How a host hands its content a way to close the presentation the content
// sits in (a popover closes by program). Empty when the host has none.
using PresentationCloser = std::function<void()>;

// Closes a view that may be shown either inside a host that gave it a
// closer or by something else that knows how to dismiss it (`system`).
// Calling it runs exactly one of the two: the closer when it is set, else
// `system` (when that is set too). Main thread only.
struct ClosesPresentation {
    std::function<void()> system;
    PresentationCloser closer;

    void operator()() const {
        if (closer)
            closer();
        else if (system)
            system();
    }
};

}  // namespace orvu
