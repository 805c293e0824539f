/*
 * Fills a test store with calendars and events, and supplies the Warsaw calendar that tests reckon
 * days with. Each add opens a context of its own on the shared container and saves before it
 * returns, so a reader started afterwards finds the row. Add the calendar before its events, then
 * start whatever reads them.
 */
#pragma once

#include <QtCore/QString>
#include <memory>
#include <optional>

#include "App/ViewData/CalendarRenderTestSupport.h"

namespace orvu::test {

// What an added event carries besides its times.
struct MenuBarEventOptions {
    bool isAllDay = false;
    std::optional<QString> eventType;
    std::optional<QString> blockedFrom;
    std::optional<QString> conferenceLink;
    std::optional<QString> description;
    std::optional<QString> location;
};

// A store file with calendars and events for the tray's schedule, on Warsaw days.
class MenuBarStore : public RenderStore {
public:
    void addCalendar(const QString& googleID, const QString& account, bool showInMenuBar = true,
                     const QString& colorHex = QStringLiteral("#33aa55")) {
        auto writer = container->makeContext();
        // This local hides the member named calendar for the rest of the method.
        auto calendar =
            std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, googleID, colorHex,
                                       true, false, QStringLiteral("owner"), 0, account);
        calendar->setShowInMenuBar(showInMenuBar);
        writer->insert(calendar);
        writer->save();
    }

    void addEvent(const QString& id, const QString& calendarID, const QString& title, Date start, Date end,
                  const MenuBarEventOptions& options = {}) {
        auto writer = container->makeContext();
        Event::Init init = eventInit(id, calendarID, title, start, end);
        init.isAllDay = options.isAllDay;
        // Assigned if given, so otherwise the type set by eventInit() stays. Description and
        // location below are overwritten even when the options leave them empty.
        if (options.eventType) init.eventType = options.eventType;
        init.eventDescription = options.description;
        init.location = options.location;
        auto event = std::make_shared<Event>(init);
        event->setBlockedFromCalendarID(options.blockedFrom);
        event->setConferenceLink(options.conferenceLink);
        writer->insert(event);
        writer->save();
    }

    GregorianCalendar calendar = warsawCalendar();
};

}  // namespace orvu::test
