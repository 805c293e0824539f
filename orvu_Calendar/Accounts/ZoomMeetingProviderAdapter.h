#pragma once

#include "OrvuSync/ZoomMeetingProvider.h"
#include "orvu_Calendar/Accounts/MeetingProviderAdapter.h"
#include "orvu_Calendar/Accounts/ZoomMeetingsService.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"

namespace orvu {

// The sync engine's Zoom meeting provider over the Zoom sessions and the
// Zoom meetings service. An update Zoom answers without a meeting (the
// provider interface has no "no result") fails with
// ZoomMeetingsServiceError::invalidResponse.
using AppZoomMeetingProvider =
    MeetingProviderAdapter<ZoomMeetingProvider, ZoomOAuth, ZoomMeetingsService, ZoomMeetingResult>;

}  // namespace orvu
