#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/FreeBusyTimeSlot.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"

namespace orvu {

// Two texts that the model may write for the event popover and the
// availability sheet: a one-sentence summary of a long description, and a
// free-slot list rewritten as a short message. A model answer is taken only
// when it passes checks: the summary must be one short sentence that is not a
// refusal, and every clock time in a rewrite must be the start or end of one
// of the slots. Without a usable model the summary is the heuristic one and
// the rewrite is none. Stateless.
class FMRewriter {
public:
    FMRewriter() = delete;

    enum class Tone { friendly, neutral, brief };

    // Descriptions whose plain text is longer than this get a summary.
    static constexpr qsizetype kSummarisedLength = 220;
    // The longest model summary taken.
    static constexpr qsizetype kMaxSummaryLength = 180;

    // The line the prompt carries for the tone.
    static QString toneLine(Tone tone);

    // None for no description or a plain text of at most kSummarisedLength
    // characters; else the model's summary when the model is usable and its
    // answer passes the checks, else EventDescriptionSummary's heuristic one.
    static QCoro::Task<std::optional<QString>> descriptionTLDR(FMModelAccess access,
                                                               std::optional<QString> description,
                                                               CancellationToken cancellation = {});

    // The message for the raw list, or none: without a usable model, for no
    // slots or a blank list (no request is made), when `cancellation` is
    // already cancelled, on any failure, or when the answer fails
    // isFaithfulRewrite(). `localeIdentifier` as "en_US"; `now` picks the
    // zone's abbreviation.
    static QCoro::Task<std::optional<QString>> rewriteAvailability(FMModelAccess access, QString rawList,
                                                                   std::vector<FreeBusyTimeSlot> slots,
                                                                   TimeZone zone, QString localeIdentifier,
                                                                   Tone tone, Date now,
                                                                   CancellationToken cancellation = {});

    // Every way of writing the clock time of a slot's start and end in
    // `zone`: "09:05", "9:05", the twelve-hour "2:30", and for a full hour
    // the hour alone in both forms ("14", "2").
    static QSet<QString> allowedTimeTexts(const std::vector<FreeBusyTimeSlot>& slots, const TimeZone& zone);
    // The English name of the language the application shows ("English").
    static QString outputLanguageName();
    // The answer without a code fence, a "Here's the rewrite:"-like prefix and
    // quotes around the whole text.
    static QString cleanRewrite(const QString& answer);
    // Whether a cleaned answer is long enough, not much longer than the
    // source, holds letters and digits, and names only allowed clock times
    // (and at least one).
    static bool isFaithfulRewrite(const QString& text, const QSet<QString>& allowedTimes, const QString& source);

    static const QString& summaryInstructions();
    static const QString& availabilityInstructions();
};

}  // namespace orvu
