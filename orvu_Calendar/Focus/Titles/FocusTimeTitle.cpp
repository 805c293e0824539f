#include "orvu_Calendar/Focus/Titles/FocusTimeTitle.h"

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

// Until the rules land, every block is titled "Focus".
FocusTimeTitle::Titles FocusTimeTitle::ruleBasedTitles(const std::vector<FocusTimeSlot>& slots,
                                                       const std::vector<FocusTimeCandidate>&, ModelContext&,
                                                       const GregorianCalendar&) {
    Titles titles;
    for (const FocusTimeSlot& slot : slots)
        titles.insert(slot.id, {localized("FocusPlanning", QStringLiteral("Focus")), std::nullopt});
    return titles;
}

QCoro::Task<FocusTimeTitle::Titles> FocusTimeTitle::titles(std::vector<FocusTimeSlot> slots,
                                                           std::vector<FocusTimeCandidate> candidates,
                                                           ModelContext* context, Generation generation) {
    if (!context) co_return Titles{};
    co_return ruleBasedTitles(slots, candidates, *context,
                              generation.calendar ? *generation.calendar : GregorianCalendar::current());
}

std::vector<FocusTimeCandidate> FocusTimeTitle::surroundingEvents(const FocusTimeRange&, ModelContext&) {
    return {};
}

QStringList FocusTimeTitle::openTaskTitles(ModelContext&) {
    return {};
}

QStringList FocusTimeTitle::recentFocusTitles(ModelContext&) {
    return {};
}

}  // namespace orvu
