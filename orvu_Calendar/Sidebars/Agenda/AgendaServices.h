#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <memory>

#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

class QClipboard;
class QWidget;

namespace orvu {

class Clock;
class EventActionHandler;
class ModelContext;
class NotificationCenter;
class PopoverRegistry;
class UserDefaults;

// A request to book focus time in a free stretch: a fresh id for every
// press of a Focus button, no task, no account, the stretch as its window.
struct AgendaFocusRequest {
    QUuid id;
    FocusTimeRange window;
    bool operator==(const AgendaFocusRequest&) const = default;
};

// What the agenda's rows act through: the main-thread store context (the
// live event of a click, a join, a link), the actions of the window, the
// popovers, the clipboard, the link openers and the focus-time presenter.
// Shared by every row of one agenda. Main thread only.
struct AgendaServices {
    std::shared_ptr<ModelContext> modelContext;
    std::shared_ptr<UserDefaults> defaults;  // "rightSidebar.inspectorEditor"
    std::shared_ptr<Clock> clock;            // the editor's wait after a popover closes
    NotificationCenter* notifications = nullptr;
    QPointer<EventActionHandler> actions;
    PopoverRegistry* popovers = nullptr;
    EventPopoverController::ContentFactory eventCard;  // the detail card of a click
    QClipboard* clipboard = nullptr;                   // the application's when null
    LinkOpener openLink;                               // the desktop's when empty
    MeetingAppLookup hasMeetingApplication;            // none installed when empty
    // Opens the focus-scheduling popover for `request` at `anchor`.
    std::function<void(const AgendaFocusRequest& request, QWidget* anchor)> scheduleFocus;
};

}  // namespace orvu
