#pragma once

#include <vector>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The focus plan a week grid's focus ranges feed and its focus-plan popover
// edits: the ranges picked so far. The focus-planning feature supplies the
// real plan; until then a grid holds the default, which never has one.
//
// Main thread only.
class FocusPlanState {
public:
    struct Range {
        Date start;
        Date end;
        bool operator==(const Range&) const = default;
    };

    virtual ~FocusPlanState() = default;

    // Whether there is a plan to show or edit.
    virtual bool hasPlan() const { return false; }
    // The picked ranges, in the order they were picked; empty without a plan.
    virtual std::vector<Range> ranges() const { return {}; }
    // Takes the ranges a focus selection produced (the default drops them).
    virtual void setRanges(std::vector<Range> ranges) { (void)ranges; }
};

}  // namespace orvu
