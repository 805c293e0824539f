#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/ViewData/MenuBarScheduleSnapshot.h"

namespace orvu {

class Clock;
class ModelContainer;
class SerialQueue;

// The meeting the main menu's "Join Next Meeting" opens, and its account.
struct NextMeetingLink {
    QUrl url;
    QString accountEmail;
    bool operator==(const NextMeetingLink&) const = default;
};

// The first row that is not all-day and has a usable link: its conference
// link when it has one, else the first meeting link in its description, then
// its location. Links are other people's text: only an https address counts,
// and a row whose conference link is not one is skipped without searching
// its description. Pure.
std::optional<NextMeetingLink> nextMeetingLink(const std::vector<MenuBarPanelEventSnapshot>& rows);

// "Join Next Meeting": builds a fresh tray schedule on a reader queue of its
// own, takes nextMeetingLink() of its rows and opens conferenceOpenURL() of
// it (the Google link under the event's account, or an installed meeting
// application's link) through openMeetingLink(); with nothing to open, or a
// failed read, it beeps once. Destroying it (also after the event loop has
// ended) ends a join in flight at once: it lets go of the store, opens
// nothing and does not beep. Main thread only.
class MeetingJoinAction : public QObject {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar = GregorianCalendar::current();
        MeetingAppLookup hasMeetingApplication;
        // Where an https address goes (absent: the desktop, through openExternalLink).
        LinkOpener openLink;
        // The system beep (absent: QApplication::beep).
        std::function<void()> beep;
    };

    explicit MeetingJoinAction(Environment environment, QObject* parent = nullptr);
    ~MeetingJoinAction() override;

    // Opens the next meeting of `container`'s store; true when a link went out.
    QCoro::Task<bool> join(std::shared_ptr<ModelContainer> container);

private:
    Environment m_env;
    std::shared_ptr<SerialQueue> m_queue;
    Lifetime m_lifetime;  // what its reads take and check; ended first in the destructor
};

}  // namespace orvu
