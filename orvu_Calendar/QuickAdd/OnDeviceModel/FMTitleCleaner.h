#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <optional>

#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"

namespace orvu {

// Asks the model for a better event title than the sentence parser's (the
// baseline) and takes the answer only when it passes strict checks, so a
// model answer can never become more than a short title. Stateless.
class FMTitleCleaner {
public:
    FMTitleCleaner() = delete;

    // The longest title accepted, in user-perceived characters.
    static constexpr qsizetype kMaxTitleLength = 80;

    static QString instructions(const QString& userFirstName);
    // For the trimmed phrase and the baseline as given.
    static QString prompt(const QString& trimmedPhrase, const QString& baseline);

    // The answer's title after cleaning (a "Title:"-like prefix, quotes and
    // end punctuation dropped), or none when it fails a check: empty, longer
    // than kMaxTitleLength, without a letter, equal to the baseline, without
    // the baseline's "<>", or, for a phrase in an East Asian script, without
    // one of its characters.
    static std::optional<QString> acceptedTitle(const QString& answer, const QString& trimmedPhrase,
                                                const QString& baseline);

    // None without a usable model or a non-blank phrase (no request is made),
    // when `cancellation` is already cancelled, on any failure of the
    // request, and when acceptedTitle() rejects the answer.
    static QCoro::Task<std::optional<QString>> cleanTitle(FMModelAccess access, QString phrase, QString baseline,
                                                          QString userFirstName,
                                                          CancellationToken cancellation = {});
};

}  // namespace orvu
