#pragma once

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <exception>
#include <memory>
#include <optional>

#include "OrvuPersistence/ModelContext.h"

namespace orvu {
class AccountProvider;
class Clock;
class Event;
struct GoogleEvent;
struct PendingChange;
}  // namespace orvu

namespace orvu::writes {

// The log of the repository's write side.
const QLoggingCategory& log();

// Whether a change of `account` can ever reach Google: an account is named
// and, where the repository knows the connected accounts (`provider`), it is
// one of them (letter case aside).
bool isSendingAccount(const QString& account, const AccountProvider* provider);

// A title or name between straight double quotes, as the user messages show it.
QString quoted(const QString& text);

// What a failure says to the user: one translated sentence for its kind (no
// connection, no answer in time, sign-in needed, refused, not found, changed
// elsewhere, too many requests, the service's trouble, an unreadable answer,
// a call refused before it was sent, the store could not save, anything
// else), never the error's own text, status, path or host. `service` names
// the one the call went to ("Zoom" for a meeting's). The failure's codes go
// to the write log as a warning.
QString description(std::exception_ptr error, const QString& service = QStringLiteral("Google"));

// A failure after which Google may have done the write: no answer came
// (a time-out or a lost connection).
bool isUnansweredFailure(const std::exception_ptr& error);

// The first stored record that matches, or none; a failed read counts as none.
template <typename T>
std::shared_ptr<T> firstStored(ModelContext& context, const Predicate& predicate) {
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = predicate;
        descriptor.fetchLimit = 1;
        const auto rows = context.fetch<T>(descriptor);
        return rows.empty() ? nullptr : rows.front();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The Event fields a send of the row patches: those it names, or none for a
// send of the whole event.
std::optional<QStringList> patchedFields(const PendingChange& change);

// After a patch of some of its fields Google answers with the whole event as
// it now stands, another device's changes included: the event takes all of
// it but the fields the patch came from (`sent`, a row that names them),
// which keep the user's values as they are stored, and a conference the
// answer does not show (a meeting still to be made); its sync state stays
// as it is.
void takeWholeGoogleAnswer(Event& event, const GoogleEvent& answer, const PendingChange& sent,
                           const Clock& clock);

}  // namespace orvu::writes
