#pragma once

#include "OrvuSync/TeamsMeetingProvider.h"
#include "orvu_Calendar/Accounts/MeetingProviderAdapter.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"
#include "orvu_Calendar/Accounts/TeamsMeetingsService.h"

namespace orvu {

// The sync engine's Teams meeting provider over the Microsoft sessions and
// the Teams meetings service; it gets the same payload as the Zoom provider
// (its time zone plays no part). An update Graph answers without a meeting
// (the provider interface has no "no result") fails with
// TeamsMeetingsServiceError::invalidResponse.
using AppTeamsMeetingProvider =
    MeetingProviderAdapter<TeamsMeetingProvider, MicrosoftOAuth, TeamsMeetingsService, TeamsMeetingResult>;

}  // namespace orvu
