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

class Clock;
class FMModelAccess;
class ModelContext;
struct GeneratedFocusTitle;

// A focus block's title: rule-based (no reason), or the on-device model's,
// with the one sentence it gives for where the topic comes from.
struct FocusTimeTitle {
    QString text;
    std::optional<QString> reason;

    bool operator==(const FocusTimeTitle&) const = default;

    // One entry per slot id.
    using Titles = QHash<QUuid, FocusTimeTitle>;

    // What a generation may use. The model access, the clock and the
    // context passed with it are read only before the call first suspends,
    // so the caller may drop them while the model works.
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
        // The moment before which focus blocks count as recent (demo mode's
        // date in demo mode); none: the system clock's.
        const Clock* clock = nullptr;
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

    // The model's own titles of `slots`, only those it gave acceptably; empty
    // for no slots, a cancellation before the request, or any failure (which
    // is neither logged nor retried). One session and one request, with the
    // store read before the first suspension. Does not test the gates.
    static QCoro::Task<Titles> modelTitles(std::vector<FocusTimeSlot> slots, ModelContext* context,
                                           Generation generation);

    // The fixed instructions the model names blocks under.
    static const QString& instructions();
    // A model's title made tidy: quotes, full stops, commas and semicolons
    // trimmed off the ends, a leading "Title:" and a leading word "Focus"
    // dropped, and what is left put back as "Focus: <topic>" (or "Focus").
    static QString cleanedTitle(const QString& title);
    // Not blank, one line, at most 60 characters (prefix included).
    static bool isUsableTitle(const QString& title);
    // The accepted entries of an answer by slot id: block numbers from 1, the
    // first usable entry of a block wins, a reason that is blank, longer than
    // 140 characters or more than one line is dropped (the title stays).
    static Titles titlesFrom(const std::vector<GeneratedFocusTitle>& entries,
                             const std::vector<FocusTimeSlot>& slots);

    // The context reads, on the caller's thread with its context; a failed
    // fetch reads as nothing.
    // The timed, visible, not declined events of `window`, by start.
    static std::vector<FocusTimeCandidate> surroundingEvents(const FocusTimeRange& window,
                                                             ModelContext& context);
    // At most 15 open task titles.
    static QStringList openTaskTitles(ModelContext& context);
    // At most 5 distinct titles of focus blocks that started before `now`
    // (the system clock's when not given), newest first.
    static QStringList recentFocusTitles(ModelContext& context);
    static QStringList recentFocusTitles(ModelContext& context, Date now);
};

}  // namespace orvu
