/*
 * Builds the functions that the window's availability views call later to look up free and busy
 * time. Each factory copies its Sources into the function it returns, so the accounts, service and
 * calendars are asked for at the call, not when the view is set up. The share sheet's search
 * gathers these into one environment and hands it to AvailabilityFinder, while the popover's
 * loader goes straight to the demo fixtures or the free/busy service.
 */
#include "orvu_Calendar/MainWindow/MainWindowAvailability.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/AppServices/FreeTime/LocalFreeSlots.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMRewriter.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

QCoro::Task<std::vector<FreeBusyService::CalendarAvailability>> noFreeBusyService() {
    throw AvailabilityFinder::Failure(
        QCoreApplication::translate("MainWindowAvailability", "No Google account connected"));
    // Not reached, but its presence makes this function a coroutine: the throw above is then
    // stored in the returned task and surfaces when the task is awaited, not at the call.
    co_return {};
}

}  // namespace

std::vector<AvailabilityFinder::LocalEvent> MainWindowAvailability::storedBusyEvents(ModelContext& context,
                                                                                     Date from, Date to) {
    return LocalFreeSlots::read(context, from, to);
}

AvailabilitySheet::Rewrite MainWindowAvailability::sheetRewrite(std::shared_ptr<LanguageModel> model,
                                                                std::shared_ptr<Clock> clock) {
    const FMModelAccess access(std::move(model));
    // Availability is tested once, here; the returned function does not test it again.
    if (!access.isAvailable() || !clock) return {};
    // Time zone, locale and the clock are read at each run, so a change between two rewrites is
    // picked up.
    return [access, clock](QString rawText, std::vector<AvailabilitySheet::TimeSlot> slots) {
        return FMRewriter::rewriteAvailability(access, std::move(rawText), std::move(slots),
                                               TimeZone::current(), currentLocaleIdentifier(),
                                               FMRewriter::Tone::neutral, clock->now());
    };
}

AvailabilitySheet::Search MainWindowAvailability::sheetSearch(Sources sources) {
    return [sources](Date startDate, Date endDate, int workStart, int workEnd,
                     int minimumSlotMinutes) -> QCoro::Task<std::vector<AvailabilityFinder::TimeSlot>> {
        std::vector<AvailabilityFinder::CalendarChoice> calendars;
        // The model is held as a plain pointer, so it must outlive the returned search. Null
        // calendars are skipped because from() takes a reference.
        if (sources.model)
            for (const std::shared_ptr<Calendar>& calendar : sources.model->allCalendars())
                if (calendar) calendars.push_back(AvailabilityFinder::CalendarChoice::from(*calendar));
        AvailabilityFinder::Environment environment;
        environment.accounts = sources.accounts ? sources.accounts() : QStringList();
        environment.freeBusy = sources.freeBusy ? sources.freeBusy() : nullptr;
        environment.clock = sources.clock;
        environment.demo = sources.demo;
        // The lookup shares ownership of the context, which keeps it alive while the environment
        // holds the function. Without a context the lookup stays unset.
        if (const std::shared_ptr<ModelContext> context = sources.context)
            environment.localEvents =
                [context](Date from, Date to) -> QCoro::Task<std::vector<AvailabilityFinder::LocalEvent>> {
                co_return storedBusyEvents(*context, from, to);
            };
        // This lambda is no coroutine itself: everything is gathered before the finder's task
        // exists, and the finder owns its arguments.
        return AvailabilityFinder::findFreeSlots(std::move(calendars), std::move(environment), startDate,
                                                 endDate, workStart, workEnd, minimumSlotMinutes);
    };
}

AvailabilityPopover::Loader MainWindowAvailability::popoverLoader(Sources sources) {
    // Demo mode is settled when the loader is made, unlike the search, which passes the flag on.
    if (sources.demo)
        return
            [](QString account, QStringList calendarIDs, Date from, Date to, CancellationToken cancellation) {
                return CalendarDemoFixtures::demoAvailability(std::move(account), std::move(calendarIDs),
                                                              from, to, std::move(cancellation));
            };
    return [sources](QString account, QStringList calendarIDs, Date from, Date to,
                     CancellationToken cancellation) {
        // The service keeps what its query needs: the task may outlive it.
        const std::shared_ptr<const FreeBusyService> service =
            sources.freeBusy ? sources.freeBusy() : nullptr;
        if (!service) return noFreeBusyService();
        return service->fetchPerCalendarAvailability(std::move(account), std::move(calendarIDs), from, to,
                                                     std::move(cancellation));
    };
}

}  // namespace orvu
