/*
 * Binds the application's map, travel, contacts and model services to the function types the facts
 * engine calls. The lambdas stored in Services are no coroutines themselves: they hand their
 * captures to coroutines that take them by value. That matters because a coroutine frame keeps its
 * parameters but not a lambda's captures, and the stored function may be destroyed while a lookup
 * waits.
 */
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsServices.h"

#include "orvu_Calendar/Contacts/AttendeeResolver.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddLookups.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMQuickAddCandidates.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

namespace orvu {
namespace {

// The pointer is tested before the first wait; a service already gone means no position, and the
// place search then runs without a region.
QCoro::Task<std::optional<GeoCoordinate>> positionOf(QPointer<TravelTimeService> travel, CancellationToken token) {
    if (!travel) co_return std::nullopt;
    co_return co_await travel->currentLocation(std::move(token));
}

QCoro::Task<std::optional<QuickAddPerson>> resolveNamedPerson(std::shared_ptr<ContactsService> contacts,
                                                              QString name, CancellationToken token) {
    // The resolver takes a draft, so the name is wrapped in an otherwise empty one. Draft and
    // resolver are locals of this coroutine and so live until the awaited resolve has ended.
    const EventDraft draft(QString(), QString(), QString(), false, std::nullopt, {}, {name}, {}, std::nullopt,
                           false);
    const AttendeeResolver resolver(std::move(contacts));
    auto resolving = resolver.resolve(draft, token);
    const QList<ResolvedAttendee> resolved = co_await std::move(resolving);
    if (resolved.isEmpty()) co_return std::nullopt;
    // One name went in, so the first entry is the one looked at. A status other than Resolved
    // counts as nobody.
    const auto* one = std::get_if<ResolvedAttendee::Resolved>(&resolved.first().status);
    if (!one) co_return std::nullopt;
    co_return QuickAddPerson{one->candidate.name, one->candidate.email};
}

QCoro::Task<std::optional<QuickAddCandidates>> askModel(FMModelAccess access, QString text, bool place, bool person,
                                                        CancellationToken token) {
    auto extracting = FMQuickAddCandidates::extract(std::move(access), std::move(text), place, person, token);
    const std::optional<FMQuickAddCandidates::Schema> answer = co_await std::move(extracting);
    if (!answer) co_return std::nullopt;
    co_return QuickAddCandidates{answer->place, answer->person};
}

}  // namespace

QuickAddFactsEngine::ResolvePerson contactsPersonResolver(std::shared_ptr<ContactsService> contacts) {
    // An empty function, which deriveFromModel tests for before looking a person up.
    if (!contacts) return {};
    return [contacts](QString name, CancellationToken token) {
        return resolveNamedPerson(contacts, std::move(name), std::move(token));
    };
}

QuickAddFactsEngine::Candidates modelCandidates(const FMModelAccess& access) {
    return [access](QString text, bool place, bool person, CancellationToken token) {
        return askModel(access, std::move(text), place, person, std::move(token));
    };
}

QuickAddFactsEngine::Services makeQuickAddFactsServices(std::shared_ptr<Clock> clock,
                                                        std::shared_ptr<PlaceSearch> places,
                                                        std::shared_ptr<TravelTimeService> travel,
                                                        QuickAddFactsEngine::ResolvePerson resolvePerson,
                                                        QuickAddFactsEngine::Candidates candidates) {
    if (!places) places = std::make_shared<NoMapService>();
    quickAddLookups::CurrentLocation here;
    // Without a travel service `here` stays an empty function, which findPlace skips. The capture
    // keeps the service alive as long as the function exists.
    if (travel)
        here = [travel](CancellationToken token) {
            return positionOf(QPointer<TravelTimeService>(travel.get()), std::move(token));
        };
    QuickAddFactsEngine::Services services;
    // demoNow and history stay unset here; without them the engine takes the time from its clock
    // and keeps its own history cache.
    services.clock = clock;
    services.findPlace = [clock, places, here](QString text, CancellationToken token) {
        return quickAddLookups::findPlace(std::move(text), clock, places, here, std::move(token));
    };
    services.resolvePerson = std::move(resolvePerson);
    services.candidates = std::move(candidates);
    return services;
}

}  // namespace orvu
