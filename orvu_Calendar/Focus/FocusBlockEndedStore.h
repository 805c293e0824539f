#pragma once

#include <QtCore/QString>
#include <memory>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockSnapshot.h"

namespace orvu {

// The focus blocks that ended or that the user declined, so that they are
// neither started nor offered again. Lives in the user default
// "orvu.focus.endedBlocks": a dictionary from event id to [start, end] in
// seconds since 1970 UTC. Reads and writes the dictionary whole on each call;
// GUI thread, like its callers. Never fails: a stored value of another shape
// reads as empty and is replaced by the next record().
class FocusBlockEndedStore {
public:
    static constexpr const char* kKey = "orvu.focus.endedBlocks";
    // Entries whose end lies this many seconds or more before the moment of a
    // record() are dropped. It is elapsed time compared on the stored
    // seconds since 1970, not a calendar day: a day of the clock never enters.
    static constexpr double kRetentionSeconds = 86400;
    static constexpr const char* kTemporaryIDPrefix = "orvu-temp-";

    explicit FocusBlockEndedStore(std::shared_ptr<UserDefaults> defaults);

    // Whether the event id names a block Google does not know yet: its Google
    // id begins with kTemporaryIDPrefix, as a bare id or as the store's local
    // id "<calendar>__<Google id>".
    static bool isTemporaryEventID(const QString& eventID);

    // True when the block's event id has an entry, or when an entry under a
    // temporary id ("orvu-temp-...") has exactly the block's start and end
    // (the block was recorded before Google gave it its id). Never prunes.
    bool contains(const FocusBlockSnapshot& block) const;
    // Drops the expired entries, then sets eventID's entry to [start, end].
    void record(const QString& eventID, Date start, Date end, Date now);

private:
    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu
