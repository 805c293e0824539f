#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

class FMModelAccess;
class ModelContext;

// A focus block's title: rule-based (no reason), or the on-device model's,
// with the one sentence it gives for where the topic comes from.
struct FocusTimeTitle {
    QString text;
    std::optional<QString> reason;

    bool operator==(const FocusTimeTitle&) const = default;

    // One entry per slot id.
    using Titles = QHash<QUuid, FocusTimeTitle>;

    struct Generation {
        // The model to ask; none, one that is not available, or demo mode:
        // the rule-based titles, and no request is made.
        FMModelAccess* model = nullptr;
        bool demoMode = false;
        // The user's calendar (days, the prompt's times); none: the current one.
        std::optional<GregorianCalendar> calendar;
        // Checked before the request; a cancelled generation gives the
        // rule-based titles.
        CancellationToken cancellation;
    };

    // The titles of `slots` (their position from 1 is their block number),
    // with `candidates` the events around them and `context` the store the
    // open tasks and recent focus titles are read from. Never fails: whatever
    // the model does not give acceptably is rule-based. GUI thread.
    static QCoro::Task<Titles> titles(std::vector<FocusTimeSlot> slots,
                                      std::vector<FocusTimeCandidate> candidates, ModelContext* context,
                                      Generation generation);
    // The rule-based titles alone, at once.
    static Titles ruleBasedTitles(const std::vector<FocusTimeSlot>& slots,
                                  const std::vector<FocusTimeCandidate>& candidates, ModelContext& context,
                                  const GregorianCalendar& calendar);

    // The context reads, on the caller's thread with its context; a failed
    // fetch reads as nothing.
    // The timed, visible, not declined events of `window`, by start.
    static std::vector<FocusTimeCandidate> surroundingEvents(const FocusTimeRange& window,
                                                             ModelContext& context);
    // At most 15 open task titles.
    static QStringList openTaskTitles(ModelContext& context);
    // At most 5 distinct titles of past focus blocks, newest first.
    static QStringList recentFocusTitles(ModelContext& context);
};

}  // namespace orvu
