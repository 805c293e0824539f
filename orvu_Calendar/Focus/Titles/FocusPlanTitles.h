#pragma once

#include <QtCore/QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"
#include "orvu_Calendar/Focus/Titles/FocusTimeTitle.h"

namespace orvu {

// Orders block ranges by start, then end, so they can key the titles.
struct FocusTimeRangeOrder {
    bool operator()(const FocusTimeRange& a, const FocusTimeRange& b) const {
        if (a.lower != b.lower) return a.lower < b.lower;
        return a.upper < b.upper;
    }
};

// The titles chosen in the plan form: one for every block (`shared`), a
// block's own (typed, or generated with its reason), and which blocks the
// user typed, which generated titles never replace. A block's title is its
// own entry's text, else `shared`. A plain value.
struct FocusPlanTitles {
    QString shared;
    std::map<FocusTimeRange, FocusTimeTitle, FocusTimeRangeOrder> own;
    std::set<FocusTimeRange, FocusTimeRangeOrder> typed;

    bool operator==(const FocusPlanTitles&) const = default;

    // The starting value: `shared` the localised "Focus", nothing else.
    static FocusPlanTitles initial();

    // Generated titles (by slot id) become the own titles of the slots'
    // ranges, except where the user typed or nothing usable was generated.
    void apply(const FocusTimeTitle::Titles& generated, const std::vector<FocusTimeSlot>& slots);
    // The title every one of `ranges` has, none when they differ; `shared`
    // for no ranges.
    std::optional<QString> sharedText(const std::vector<FocusTimeRange>& ranges) const;
    // Each range's final title, trimmed; the localised "Focus" when blank.
    std::map<FocusTimeRange, QString, FocusTimeRangeOrder> titlesToCreate(
        const std::vector<FocusTimeRange>& ranges) const;

    // The form's edits: the title for all blocks (own titles dropped, every
    // block counted as typed), and one block's title.
    void typeShared(const QString& text, const std::vector<FocusTimeRange>& blocks);
    void typeOwn(const FocusTimeRange& block, const QString& text);

    // The block's title and the reason shown with it.
    QString titleOf(const FocusTimeRange& block) const;
    std::optional<QString> reasonOf(const FocusTimeRange& block) const;
};

}  // namespace orvu
