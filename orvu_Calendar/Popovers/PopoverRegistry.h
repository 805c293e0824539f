#pragma once

#include <QtCore/QPointer>
#include <vector>

namespace orvu {

class PopoverHost;

// The popovers that are open, oldest first. An Escape handler asks it before
// doing anything else: while a popover is open, Escape closes the newest one
// (as the user's close) and goes no further. Hosts add themselves when shown
// and leave when closed; a destroyed host drops out on its own.
//
// Main thread only. One per process, made by whoever installs the key
// handling, and handed to every PopoverHost.
class PopoverRegistry {
public:
    void add(PopoverHost* host);
    void remove(PopoverHost* host);

    // The open popovers, oldest first.
    std::vector<PopoverHost*> openPopovers() const;
    // The newest open popover, or null.
    PopoverHost* topmost() const;
    // Closes the newest open popover as the user's close; false when none is open.
    bool dismissTopmost();

private:
    void prune() const;
    mutable std::vector<QPointer<PopoverHost>> m_open;
};

}  // namespace orvu
