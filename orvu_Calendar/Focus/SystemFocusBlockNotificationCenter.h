#pragma once

#include <memory>

#include "orvu_Calendar/Focus/FocusBlockNotificationCenter.h"

namespace orvu {

class Clock;
class LocalNotificationCenter;

// The focus-block notifications on the application's one LocalNotificationCenter
// (the desktop centre, whose pending store keeps them across restarts). It
// sees and removes only requests with the focus-block prefixes, so the
// calendar's and the pomodoro's notifications are never touched, and takes
// no responses: the buttons come back through NotificationService's
// focus-block hook.
//
// A request is added at the clock's now as an interval trigger to its fire
// date; one whose fire date is not after now came due while the plan was
// made and is not added (a pending one of the same identifier stays the
// centre's to fire). A refused add is logged and skipped. Main thread only;
// the centre outlives the adapter.
//
//   SystemFocusBlockNotificationCenter blocks(desktopCentre, clock);
//   blocks.add(request);
class SystemFocusBlockNotificationCenter : public FocusBlockNotificationCenter {
public:
    SystemFocusBlockNotificationCenter(LocalNotificationCenter& center, std::shared_ptr<Clock> clock);

    QStringList pendingIdentifiers() const override;
    // One call to the centre with the focus-block identifiers among
    // `identifiers`; none when there are none.
    void removePending(const QStringList& identifiers) override;
    void add(const FocusBlockNotificationRequest& request) override;

private:
    LocalNotificationCenter& m_center;
    std::shared_ptr<Clock> m_clock;
};

}  // namespace orvu
