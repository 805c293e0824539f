/*
 * Resolves which title each planned block gets from three layers: the shared title, a block's own
 * entry and the record of what the user typed. Generated titles arrive through apply(), edits
 * through typeShared() and typeOwn(), and titlesToCreate() gives the final texts. Blocks are keyed
 * by their time range, so a block that moves no longer finds its old entry.
 */
#include "orvu_Calendar/Focus/Titles/FocusPlanTitles.h"

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

namespace {

QString focusText() {
    return localized("FocusPlanning", QStringLiteral("Focus"));
}

}  // namespace

FocusPlanTitles FocusPlanTitles::initial() {
    return FocusPlanTitles{focusText(), {}, {}};
}

void FocusPlanTitles::apply(const FocusTimeTitle::Titles& generated,
                            const std::vector<FocusTimeSlot>& slots) {
    for (const FocusTimeSlot& slot : slots) {
        const FocusTimeRange range{slot.startDate, slot.endDate};
        if (typed.contains(range)) continue;
        const auto found = generated.constFind(slot.id);
        if (found == generated.constEnd() || found->text.isEmpty()) continue;
        own[range] = *found;
    }
}

// An own entry wins even when its text is empty, so a field the user cleared shows blank and does
// not fall back to `shared`.
QString FocusPlanTitles::titleOf(const FocusTimeRange& block) const {
    const auto found = own.find(block);
    return found != own.end() ? found->second.text : shared;
}

std::optional<QString> FocusPlanTitles::reasonOf(const FocusTimeRange& block) const {
    const auto found = own.find(block);
    return found != own.end() ? found->second.reason : std::nullopt;
}

std::optional<QString> FocusPlanTitles::sharedText(const std::vector<FocusTimeRange>& ranges) const {
    if (ranges.empty()) return shared;
    const QString first = titleOf(ranges.front());
    for (const FocusTimeRange& range : ranges)
        if (titleOf(range) != first) return std::nullopt;
    return first;
}

std::map<FocusTimeRange, QString, FocusTimeRangeOrder> FocusPlanTitles::titlesToCreate(
    const std::vector<FocusTimeRange>& ranges) const {
    std::map<FocusTimeRange, QString, FocusTimeRangeOrder> titles;
    for (const FocusTimeRange& range : ranges) {
        const QString text = titleOf(range).trimmed();
        // Blank titles are replaced only here, so the form can hold an empty text while the user
        // is still typing.
        titles[range] = text.isEmpty() ? focusText() : text;
    }
    return titles;
}

void FocusPlanTitles::typeShared(const QString& text, const std::vector<FocusTimeRange>& blocks) {
    shared = text;
    // Every own entry goes, also those of ranges outside `blocks`, but only `blocks` are marked as
    // typed; a block added later can still take a generated title.
    own.clear();
    typed.insert(blocks.begin(), blocks.end());
}

void FocusPlanTitles::typeOwn(const FocusTimeRange& block, const QString& text) {
    own[block] = FocusTimeTitle{text, std::nullopt};
    typed.insert(block);
}

}  // namespace orvu
