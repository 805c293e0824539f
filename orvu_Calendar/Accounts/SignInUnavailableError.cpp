/*
 * Runs the interactive Google sign-in and turns its failures into text for the user.
 * signInToGoogle checks the preconditions, awaits the service and replaces two kinds of failure
 * with SignInUnavailableError; signInFailureExplanation later takes whatever exception came out
 * and picks the sentence, asking classify first. Technical detail goes to the "Authentication" log
 * category on the way, so the text returned to the user can stay general.
 */
#include "orvu_Calendar/Accounts/SignInUnavailableError.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Accounts/AuthenticationFlowError.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"

namespace orvu {

namespace {

const QLoggingCategory& lcSignIn() {
    return log::category("Authentication");
}

}  // namespace

// The what() text is fixed English for logs and generic handlers; the localized wording comes from
// description.
SignInUnavailableError::SignInUnavailableError(Case which)
    : std::runtime_error(which == Case::notConfigured ? "Google sign-in is not set up"
                                                      : "Google sign-in could not be reached"),
      m_case(which) {}

QString SignInUnavailableError::description(Case which) {
    switch (which) {
        case Case::notConfigured:
            return localized("OrvuAccounts",
                             QStringLiteral("This copy of Orvu has no Google sign-in set up yet. To connect "
                                            "Google Calendar, add your own Google client in Settings › "
                                            "Accounts."));
        // Leaves the switch for the shared return below, so the function returns a text even after
        // the last case.
        case Case::offline:
            break;
    }
    return localized("OrvuAccounts", QStringLiteral("Your computer seems to be offline. Check your internet "
                                                    "connection, then try again."));
}

// An exception_ptr can only be inspected by rethrowing it. The null check comes first because
// rethrowing a null pointer is undefined behaviour.
std::optional<SignInUnavailableError::Case> SignInUnavailableError::classify(std::exception_ptr failure) {
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const SignInUnavailableError& unavailable) {
        return unavailable.which();
    } catch (const AppError& error) {
        // An AppError of another kind falls out of the handler to the nullopt at the end.
        if (error.kind() == AppError::Case::network) return Case::offline;
    } catch (...) {
    }
    return std::nullopt;
}

std::optional<QString> signInFailureExplanation(std::exception_ptr failure) {
    if (!failure) return std::nullopt;
    // No sign-in set up, or Google not reached (a network error names the
    // address it tried): the plain sentences.
    if (const std::optional<SignInUnavailableError::Case> unavailable =
            SignInUnavailableError::classify(failure))
        return SignInUnavailableError::description(*unavailable);
    // Handlers are tried in order, so the specific types must stay ahead of std::exception. A
    // handler that does not return leads to the general sentence at the end; an AppError of kind
    // authentication takes that path after being logged.
    try {
        std::rethrow_exception(failure);
    } catch (const AuthenticationFlowError&) {
        return std::nullopt;
    } catch (const AppError& error) {
        qCWarning(lcSignIn()).noquote()
            << "Google sign-in failed:" << log::privateValue(error.errorDescription());
        // A refused sign-in reads as the sentence below; Google's answer and
        // the rest read as their kind's sentence.
        if (error.kind() != AppError::Case::authentication) return error.userSentence();
    } catch (const std::exception& error) {
        qCWarning(lcSignIn()) << "Google sign-in failed:" << error.what();
    } catch (...) {
        qCWarning(lcSignIn()) << "Google sign-in failed";
    }
    // Whatever else went wrong is the log's to tell.
    return localized(
        "OrvuAccounts",
        QStringLiteral("Orvu couldn’t finish connecting your Google account. Please try again."));
}

// Being a coroutine, it delivers its exceptions, those of the early checks included, when the
// returned task is awaited.
QCoro::Task<void> signInToGoogle(std::shared_ptr<AuthenticationService> service) {
    if (!service) {
        qCWarning(lcSignIn()) << "Google sign-in cannot start: no authentication service";
        throw SignInUnavailableError(SignInUnavailableError::Case::notConfigured);
    }
    try {
        // Checked before signIn so that a missing client setting ends the attempt before the
        // interactive part begins. Only an AppError is translated; another exception passes
        // through unchanged.
        service->clientSettings().requireGoogle();
    } catch (const AppError& missing) {
        qCWarning(lcSignIn()) << "Google sign-in cannot start:" << missing.message();
        throw SignInUnavailableError(SignInUnavailableError::Case::notConfigured);
    }
    std::exception_ptr failure;
    try {
        auto signingIn = service->signIn();
        co_await std::move(signingIn);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    try {
        // Exceptions that are not an AppError, a cancelled flow among them, match no handler here
        // and reach the caller as they came. The bare throw below does the same for an AppError
        // that is not a network failure.
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        if (error.kind() != AppError::Case::network) throw;
        qCWarning(lcSignIn()) << "Google sign-in could not reach Google:" << error.networkFailure().code
                              << error.networkFailure().description;
        throw SignInUnavailableError(SignInUnavailableError::Case::offline);
    }
}

}  // namespace orvu
