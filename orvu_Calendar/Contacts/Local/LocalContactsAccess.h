#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

#include "orvu_Calendar/Contacts/Local/LocalContact.h"

namespace orvu {

class UserDefaults;

// The user's answer to Orvu's question about the local address book, as the
// settings keep it (LocalContactsProvider::kAccessKey: "granted" or
// "denied"), else `fallback`; none while unanswered.
std::optional<bool> recordedLocalContactsAnswer(const UserDefaults* settings, std::optional<bool> fallback);
void recordLocalContactsAnswer(UserDefaults& settings, bool granted);

// Unanswered: not determined; refused: denied; granted: authorised when
// the source can be read, else restricted.
LocalContactsStatus localContactsStatus(std::optional<bool> answer, bool sourceReadable);

// Puts the question; a question that fails or is dismissed (throws) leaves
// the answer open.
QCoro::Task<std::optional<bool>> askLocalContactsQuestion(std::function<QCoro::Task<bool>()> askUser);

}  // namespace orvu
