#pragma once

#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"
#include "orvu_Calendar/Popovers/AvailabilitySheet.h"
#include "orvu_Calendar/Services/AvailabilityFinder.h"

namespace orvu {

class LanguageModel;
class MainWindowModel;
class ModelContext;

// Where the main window's availability views find busy time: the share
// sheet's search runs AvailabilityFinder over the window's calendars, the
// signed-in accounts and Google's free/busy service; in demo mode it asks
// no one and reads the busy time of the stored events instead. The "Find a
// time" popover's loader is the demo's free/busy answer in demo mode, else
// Google's per-calendar free/busy.
//
// Main thread only, like the window model and context it reads.
struct MainWindowAvailability {
    struct Sources {
        MainWindowModel* model = nullptr;       // its calendars; outlives the views
        std::shared_ptr<ModelContext> context;  // the stored events (demo mode)
        std::function<QStringList()> accounts;  // the signed-in accounts (absent: none)
        // The free/busy service, asked at every search (absent or null: none).
        std::function<std::shared_ptr<const FreeBusyService>()> freeBusy;
        std::shared_ptr<Clock> clock;
        bool demo = false;
    };

    static AvailabilitySheet::Search sheetSearch(Sources sources);
    static AvailabilityPopover::Loader popoverLoader(Sources sources);
    // The share sheet's polish: the model's rewrite of the listed slots in
    // the current time zone and locale, in the neutral tone; none (no Polish
    // button, the raw list stays) while the model is unusable. A null model
    // is this build's, which always is.
    static AvailabilitySheet::Rewrite sheetRewrite(std::shared_ptr<LanguageModel> model,
                                                   std::shared_ptr<Clock> clock);

    // The stored events overlapping `from` to `to`, each with what decides
    // whether it takes time (all-day, free and working-location ones do not).
    static std::vector<AvailabilityFinder::LocalEvent> storedBusyEvents(ModelContext& context, Date from,
                                                                        Date to);
};

}  // namespace orvu
