#pragma once

#include <memory>

#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsEngine.h"

namespace orvu {

class Clock;
class ContactsService;
class FMModelAccess;
class PlaceSearch;
class TravelTimeService;

// The one contact a typed name stands for, through the attendee resolver:
// a name that matches several contacts, or none, gives nobody.
QuickAddFactsEngine::ResolvePerson contactsPersonResolver(std::shared_ptr<ContactsService> contacts);
// The on-device model's place and person in a sentence (none, without a
// request, while the model is unavailable).
QuickAddFactsEngine::Candidates modelCandidates(const FMModelAccess& access);

// The facts engine's services over the application's providers: places
// found with `places` (NoMapService when none) around the position
// `travel` knows (none: no region), people through `resolvePerson`, model
// candidates through `candidates` (none: the model derivation is skipped).
QuickAddFactsEngine::Services makeQuickAddFactsServices(std::shared_ptr<Clock> clock,
                                                        std::shared_ptr<PlaceSearch> places,
                                                        std::shared_ptr<TravelTimeService> travel,
                                                        QuickAddFactsEngine::ResolvePerson resolvePerson = {},
                                                        QuickAddFactsEngine::Candidates candidates = {});

}  // namespace orvu
