#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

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

// A real address book: read only once the user agreed to Orvu's question,
// the answer kept in the settings (kAccessKey; in memory without settings).
// requestAccess asks while unanswered; every change of the answer, through
// the settings or not, reaches accessChanged on the main thread.
class ConsentedLocalContactsProvider : public LocalContactsProvider {
    Q_OBJECT
public:
    QCoro::Task<LocalContactsStatus> requestAccess() final;

protected:
    // `askUser` puts the question; without one requestAccess asks nothing.
    ConsentedLocalContactsProvider(std::shared_ptr<UserDefaults> settings,
                                   std::function<QCoro::Task<bool>()> askUser, QObject* parent);

    std::optional<bool> recordedAnswer() const;
    virtual void accessChanged() = 0;

private:
    std::function<QCoro::Task<bool>()> m_askUser;
    std::optional<bool> m_answer;
};

}  // namespace orvu
