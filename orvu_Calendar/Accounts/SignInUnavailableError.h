#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace orvu {

class AuthenticationService;

// Why a Google sign-in could not begin or could not reach Google, in the
// words every sign-in button of the application shows; what exactly went
// wrong (a missing client setting, the transport's error and the address it
// tried) goes to the log, never into the text.
class SignInUnavailableError : public std::runtime_error {
public:
    enum class Case {
        // This installation has no Google OAuth client to sign in with.
        notConfigured,
        // Google's sign-in could not be reached: no network, or no answer.
        offline
    };

    explicit SignInUnavailableError(Case which);
    Case which() const { return m_case; }

    // "This copy of Orvu has no Google sign-in set up yet. …" (pointing at
    // Settings › Accounts, where a user can add a Google client) or "Your computer
    // seems to be offline. …".
    QString errorDescription() const { return description(m_case); }
    static QString description(Case which);

    // The case a failure of a sign-in (or of anything that talks to Google)
    // falls under: this error's own, a network AppError as offline; none for
    // anything else, which keeps its own words.
    static std::optional<Case> classify(std::exception_ptr failure);

private:
    Case m_case;
};

// What a button that signs in to Google says when its sign-in ended without
// an account: the sentences above where no sign-in is set up or Google
// cannot be reached, an AppError's user sentence (never its own text, which
// goes to the log), a plain sentence for a refused sign-in and anything
// else; nothing for a sign-in that was cancelled (AuthenticationFlowError),
// which ends quietly. The one source of those words for the sidebar's
// Connect, the Accounts pane's Add Account and the onboarding's connect step.
std::optional<QString> signInFailureExplanation(std::exception_ptr failure);

// The interactive Google sign-in of `service` (absent: none is set up), with
// the two failures a user cannot mend inside a sign-in turned into
// SignInUnavailableError: no Google client configured, and Google not
// reachable. Cancelling still ends it with AuthenticationFlowError; any other
// failure is rethrown as it came.
QCoro::Task<void> signInToGoogle(std::shared_ptr<AuthenticationService> service);

}  // namespace orvu
