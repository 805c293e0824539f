/*
 * Puts the on/off switch in front of the shared offset rule; the empty result makes
 * NowIndicatorLabelFade::opacity return 1 for each label.
 */
#include "OrvuUI/Tiles/NowIndicatorTimeline.h"

#include "OrvuUI/Tiles/NowIndicatorLabelFade.h"

namespace orvu {

std::optional<double> NowIndicatorTimeline::position(bool isEnabled, double hourHeight, Date now,
                                                     const GregorianCalendar& calendar) {
    if (!isEnabled) return std::nullopt;
    return NowIndicatorLabelFade::nowY(now, hourHeight, calendar);
}

}  // namespace orvu
