#pragma once

#include <QtCore/QString>
#include <exception>

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

// The sign-in did not finish because the user or the application called it
// off (a closed sign-in, a newer sign-in, cancel()). Views treat it as a quiet
// return to where the user started: callers compare the case, never the text.
class AuthenticationFlowError : public std::exception {
public:
    enum class Case { canceled };

    static AuthenticationFlowError canceled() { return AuthenticationFlowError(Case::canceled); }

    Case kind() const { return m_case; }
    QString errorDescription() const {
        return localized("OrvuAccounts", QStringLiteral("Sign-in was canceled."));
    }
    const char* what() const noexcept override { return "Sign-in was canceled."; }

    friend bool operator==(const AuthenticationFlowError& a, const AuthenticationFlowError& b) {
        return a.m_case == b.m_case;
    }

private:
    explicit AuthenticationFlowError(Case kind) : m_case(kind) {}
    Case m_case;
};

}  // namespace orvu
