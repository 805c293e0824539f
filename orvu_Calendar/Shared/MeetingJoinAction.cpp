#include "orvu_Calendar/Shared/MeetingJoinAction.h"

#include <QtWidgets/QApplication>
#include <exception>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"

namespace orvu {

namespace {

std::optional<QUrl> httpsLink(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(u"https", Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return std::nullopt;
    return url;
}

}  // namespace

std::optional<NextMeetingLink> nextMeetingLink(const std::vector<MenuBarPanelEventSnapshot>& rows) {
    for (const MenuBarPanelEventSnapshot& row : rows) {
        if (row.isAllDay) continue;
        std::optional<QUrl> url;
        if (row.conferenceLink) {
            url = httpsLink(*row.conferenceLink);
        } else if (const std::optional<QString> found =
                       ConferenceLinkResolver::extract({row.eventDescription, row.location})) {
            url = httpsLink(*found);
        }
        if (url) return NextMeetingLink{*url, row.accountEmail};
    }
    return std::nullopt;
}

MeetingJoinAction::MeetingJoinAction(Environment environment, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_queue(std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.MeetingJoinAction"))) {}

MeetingJoinAction::~MeetingJoinAction() {
    // Ends a join in flight in here: its wait for the reader resumes at once
    // and returns without reaching this object.
    m_lifetime.end();
}

QCoro::Task<bool> MeetingJoinAction::join(std::shared_ptr<ModelContainer> container) {
    if (!container) co_return false;
    QPointer<MeetingJoinAction> self(this);
    const Date now = m_env.clock->now();
    const std::shared_ptr<SerialQueue> queue = m_queue;
    std::optional<NextMeetingLink> link;
    try {
        // Made apart from the co_await: a temporary with captures inside the
        // awaited expression is destroyed twice by this compiler.
        auto lookup = queue->run(
            [container, now, calendar = m_env.calendar] {
                return nextMeetingLink(buildMenuBarScheduleSnapshot(container, now, calendar).panelEvents);
            },
            m_lifetime.watch().token());
        link = co_await std::move(lookup);
    } catch (const CancelledError&) {
        co_return false;  // the action is going away
    } catch (const std::exception&) {
        link.reset();
    }
    if (!self) co_return false;
    const QUrl target =
        link ? conferenceOpenURL(link->url, link->accountEmail, m_env.hasMeetingApplication) : QUrl();
    const bool opened = link && openMeetingLink(target, m_env.openLink);
    if (!opened) {
        if (m_env.beep)
            m_env.beep();
        else
            QApplication::beep();
    }
    co_return opened;
}

}  // namespace orvu
