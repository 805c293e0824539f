/*
 * Builds the program's errors and turns them into two kinds of text: errorDescription(), which
 * carries the detail, and userSentence(), a plain sentence for the user. The factories set the
 * fields of one case and end in finished(), which stores the description for what(), so a field
 * set later would not show there. An unknown error can wrap another exception; both texts rethrow
 * it to learn its type and let an inner AppError speak for itself. Of a token endpoint's answer,
 * only a well-formed error code enters the message.
 */
#include "OrvuCore/Preferences/AppError.h"

#include <QtCore/QTextBoundaryFinder>
#include <nlohmann/json.hpp>

#include "OrvuCore/Store/OrvuStoreOpenError.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

namespace {

constexpr int kMaxOAuthErrorCodeLength = 40;

QString localizedText(const char* englishKey) {
    return localized("OrvuCore", QString::fromUtf8(englishKey));
}

// Fills the placeholders of a looked-up text in order: "%@" takes text and
// "%lld" an integer, as the translation keys are written.
QString fill(QString format, std::initializer_list<QString> values) {
    int from = 0;
    for (const QString& value : values) {
        const int textAt = format.indexOf(QLatin1String("%@"), from);
        const int integerAt = format.indexOf(QLatin1String("%lld"), from);
        int at = -1;
        int length = 0;
        // The nearer placeholder is filled, whatever its kind, so a translation must keep the
        // order of the values. In "API error (%lld): %@" the number at 11 comes before the text at
        // 18, so the status goes in first.
        if (textAt >= 0 && (integerAt < 0 || textAt < integerAt)) {
            at = textAt;
            length = 2;
        } else if (integerAt >= 0) {
            at = integerAt;
            length = 4;
        }
        // Values left over when the placeholders run out are dropped.
        if (at < 0) break;
        format.replace(at, length, value);
        // The search resumes after the inserted value, so a "%@" inside a server's message is not
        // taken for a placeholder.
        from = at + static_cast<int>(value.size());
    }
    return format;
}

// An OAuth error code: at most 40 user-perceived characters, each a letter of
// any script or "_". The empty text passes.
bool isOAuthErrorCode(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    int start = 0;
    while (start < text.size()) {
        const qsizetype next = finder.toNextBoundary();
        // The finder returns -1 when it has no further boundary; without this check the loop could
        // not end.
        if (next <= start) return false;
        if (++count > kMaxOAuthErrorCodeLength) return false;
        // Only the first code point of each character is tested, so a letter with combining
        // accents passes and counts once. A surrogate pair is joined first, as half of one is no
        // letter.
        const char32_t first = text.at(start).isHighSurrogate() && start + 1 < text.size()
                                   ? QChar::surrogateToUcs4(text.at(start), text.at(start + 1))
                                   : text.at(start).unicode();
        if (first != U'_' && !QChar::isLetter(first)) return false;
        start = static_cast<int>(next);
    }
    return true;
}

std::optional<QString> oauthErrorCode(const QByteArray& body) {
    const auto document = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    const auto member = document.find("error");
    if (member == document.end() || !member->is_string()) return std::nullopt;
    const QString code = QString::fromStdString(member->get<std::string>());
    // Free text fails here: "invalid_grant" passes, but a sentence with spaces, a digit or a
    // hyphen makes the whole code be ignored.
    if (!isOAuthErrorCode(code)) return std::nullopt;
    return code;
}

// Gives each transport failure the number kept in NetworkFailure::code; a kind not listed becomes
// -1. networkSentence() singles out -1001, the timeout, and words all the others as a connection
// problem, so the two must change together.
qint64 urlErrorCode(HttpTransportError::Kind kind) {
    using Kind = HttpTransportError::Kind;
    if (kind == Kind::TimedOut) return -1001;
    if (kind == Kind::CannotFindHost) return -1003;
    if (kind == Kind::ConnectionLost) return -1005;
    if (kind == Kind::NotConnected) return -1009;
    if (kind == Kind::Cancelled) return -999;
    if (kind == Kind::Tls) return -1200;
    if (kind == Kind::BodyTooLarge) return -1103;
    return -1;
}

// A sentence naming the service ("%1") the failed call went to.
QString serviceText(const char* english, const QString& service) {
    // The lookup comes before arg(), so the translation key holds "%1" and one entry serves every
    // service name.
    return localized("OrvuCore", QString::fromUtf8(english)).arg(service);
}

QString networkSentence(qint64 urlCode, const QString& service) {
    if (urlCode == -1001) return serviceText("%1 didn't answer in time. Try again in a moment.", service);
    return serviceText("Orvu couldn't reach %1. Check your internet connection and try again.", service);
}

QString apiSentence(qint64 status, const QString& service) {
    // Status 0: the client's own check stopped the call before it left.
    if (status == 0)
        return serviceText("Orvu couldn't send this change to %1. Try again after the next sync.", service);
    if (status == 401)
        return serviceText("%1 asked for your account's sign-in again. Sign in and try again.", service);
    if (status == 403)
        return serviceText("%1 refused the change: your account may not have permission for it.", service);
    if (status == 404 || status == 410)
        return serviceText("%1 couldn't find it. It may have been deleted elsewhere.", service);
    // The service is not named here, since the sentence is about the item and not about who
    // refused it.
    if (status == 409 || status == 412)
        return localizedText("It was changed elsewhere meanwhile. Try again after the next sync.");
    if (status == 429)
        return serviceText("%1 is getting too many requests. Try again in a few minutes.", service);
    // Comes after the single codes and takes the whole upper range, such as 500 or 503. What
    // remains, for example 400, gets the general refusal below.
    if (status >= 500) return serviceText("%1 is having trouble right now. Try again later.", service);
    return serviceText("%1 didn't accept the change.", service);
}

}  // namespace

// Sets the case alone. Until finished() has run, what() falls back to the fixed text "AppError".
AppError::AppError(Case kind) : m_case(kind) {}

AppError AppError::network(NetworkFailure failure) {
    AppError error(Case::network);
    error.m_network = std::move(failure);
    return std::move(error).finished();
}

AppError AppError::network(const HttpTransportError& transportError) {
    return network(NetworkFailure{urlErrorCode(transportError.kind()), transportError.detail()});
}

AppError AppError::api(qint64 statusCode, QString message) {
    AppError error(Case::api);
    error.m_statusCode = statusCode;
    error.m_message = std::move(message);
    return std::move(error).finished();
}

// Shares the api case but sets m_refusal, which userSentence() tests before it looks at any
// status. The reason shows in errorDescription() and what(), not in the sentence for the user.
AppError AppError::refusal(QString reason) {
    AppError error(Case::api);
    error.m_message = std::move(reason);
    error.m_refusal = true;
    return std::move(error).finished();
}

AppError AppError::authentication(QString message) {
    AppError error(Case::authentication);
    error.m_message = std::move(message);
    return std::move(error).finished();
}

AppError AppError::sync(QString message) {
    AppError error(Case::sync);
    error.m_message = std::move(message);
    return std::move(error).finished();
}

AppError AppError::parsing(QString message) {
    AppError error(Case::parsing);
    error.m_message = std::move(message);
    return std::move(error).finished();
}

// The description is what errorDescription() shows when the wrapped exception is not an AppError,
// or when `wrapped` is null.
AppError AppError::unknown(std::exception_ptr wrapped, QString description) {
    AppError error(Case::unknown);
    error.m_wrapped = std::move(wrapped);
    error.m_message = std::move(description);
    return std::move(error).finished();
}

AppError AppError::unknown(const std::exception& wrapped) {
    // make_exception_ptr() copies by static type, so wrapping the plain reference would slice the
    // object. An AppError is copied as itself, which keeps its case for userSentence(); any other
    // exception survives only as its what() text in a runtime_error.
    if (const auto* appError = dynamic_cast<const AppError*>(&wrapped))
        return unknown(std::make_exception_ptr(*appError), appError->errorDescription());
    return unknown(std::make_exception_ptr(std::runtime_error(wrapped.what())),
                   QString::fromUtf8(wrapped.what()));
}

// With context "Refresh failed", status 400 and the body {"error":"invalid_grant"} the message is
// "Refresh failed (HTTP 400): invalid_grant". Without a usable code it ends after the bracket.
AppError AppError::tokenEndpointFailure(const QString& context, qint64 status, const QByteArray& body) {
    QString message = context + QLatin1String(" (HTTP ") + QString::number(status) + QLatin1Char(')');
    if (const auto code = oauthErrorCode(body)) message += QLatin1String(": ") + *code;
    return authentication(message);
}

QString AppError::errorDescription() const {
    switch (m_case) {
        case Case::network:
            return fill(localizedText("Network error: %@"), {m_network.description});
        case Case::api:
            return fill(localizedText("API error (%lld): %@"), {QString::number(m_statusCode), m_message});
        case Case::authentication:
            return fill(localizedText("Authentication failed: %@"), {m_message});
        case Case::sync:
            return fill(localizedText("Sync failed: %@"), {m_message});
        case Case::parsing:
            return fill(localizedText("Data error: %@"), {m_message});
        case Case::unknown: {
            QString wrappedDescription = m_message;
            if (m_wrapped) {
                // Rethrowing is the way to reach the type behind an exception_ptr. An inner
                // AppError builds its text anew, so a wrapped network failure reads "Unknown
                // error: Network error: ..."; anything else is swallowed and m_message stays.
                try {
                    std::rethrow_exception(m_wrapped);
                } catch (const AppError& inner) {
                    wrappedDescription = inner.errorDescription();
                } catch (...) {
                }
            }
            return fill(localizedText("Unknown error: %@"), {wrappedDescription});
        }
    }
    return {};
}

// Picks the sentence from the case and its codes, so that messages from servers and parsers stay
// out of it. The sync case is the exception: it shows its description, so a message given to
// sync() must be fit for the user to read.
QString AppError::userSentence(const QString& service) const {
    switch (m_case) {
        case Case::network:
            return networkSentence(m_network.code, service);
        case Case::api:
            // A refusal names its endpoint and reason, for the log alone.
            if (m_refusal)
                return localizedText(
                    "Orvu didn't send it, as the server set for Google may not receive this "
                    "account's sign-in.");
            return apiSentence(m_statusCode, service);
        case Case::authentication:
            return serviceText("%1 asked for your account's sign-in again. Sign in and try again.", service);
        case Case::parsing:
            return serviceText("%1's answer couldn't be read. Try again later.", service);
        case Case::sync:
            return errorDescription();
        case Case::unknown:
            if (m_wrapped) {
                try {
                    std::rethrow_exception(m_wrapped);
                } catch (const AppError& inner) {
                    // Nested wrapping unwinds here one level at a time, down to the innermost
                    // AppError. Other wrapped types leave the switch for the general sentence.
                    return inner.userSentence(service);
                } catch (...) {
                }
            }
            break;
    }
    return localizedText("Something went wrong. Try again.");
}

QString AppError::userSentence(std::exception_ptr error, const QString& service) {
    // Rethrowing a null exception_ptr is undefined behaviour, so null goes straight to the general
    // sentence.
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const AppError& appError) {
            return appError.userSentence(service);
        } catch (const KeychainError&) {
            return localizedText("The keyring kept this account’s sign-in. Unlock it and try again.");
        } catch (const OrvuStoreOpenError& storeError) {
            switch (storeError.kind()) {
                case OrvuStoreOpenError::Kind::permissionDenied:
                    return localizedText(
                        "Orvu isn’t allowed to use the file that holds your calendar data. Check the "
                        "permissions of your data folder and try again.");
                case OrvuStoreOpenError::Kind::diskFull:
                    return localizedText("The disk is full. Free some space and try again.");
                case OrvuStoreOpenError::Kind::busy:
                    return localizedText(
                        "Another program is using your calendar data. Close it and try again.");
                case OrvuStoreOpenError::Kind::migration:
                    return localizedText(
                        "Orvu couldn’t bring your calendar data up to date for this version. Try again.");
                case OrvuStoreOpenError::Kind::damaged:
                    return localizedText("The file that holds your calendar data is damaged.");
                case OrvuStoreOpenError::Kind::newer:
                    return localizedText(
                        "A newer version of Orvu wrote your calendar data. Update Orvu to open it.");
                case OrvuStoreOpenError::Kind::corruptionOrUnknown:
                    // Leaves the switch and then the handler, ending at the general sentence
                    // below, as exceptions of other types do.
                    break;
            }
        } catch (...) {
        }
    }
    return localizedText("Something went wrong. Try again.");
}

// Gives advice to show beside the description, or nullopt where there is none, as for an api
// status other than 401 and 429.
std::optional<QString> AppError::recoverySuggestion() const {
    switch (m_case) {
        case Case::network:
            return localizedText("Check your internet connection and try again.");
        case Case::api:
            if (m_statusCode == 429) return localizedText("Too many requests. Please try again later.");
            if (m_statusCode == 401) return localizedText("Please sign in again.");
            return std::nullopt;
        case Case::authentication:
            return localizedText("Please sign in again.");
        case Case::sync:
            return localizedText("Try refreshing manually.");
        case Case::parsing:
        case Case::unknown:
            return std::nullopt;
    }
    return std::nullopt;
}

bool AppError::needsReauthorization() const {
    // A 401 counts like a failed sign-in, in line with the sentence for it in apiSentence(). A 403
    // does not, since it is worded there as a missing permission.
    return m_case == Case::authentication || (m_case == Case::api && m_statusCode == 401);
}

const char* AppError::what() const noexcept {
    // Must not throw, so it hands out text prepared earlier instead of building it. The pointer
    // stays valid while this error or a copy sharing m_what lives.
    return m_what ? m_what->constData() : "AppError";
}

// Runs on a temporary as the last step of a factory, because errorDescription() reads the fields
// set before it. Copies of the error share the one text, which stays as it was made here, while
// errorDescription() looks its wording up again on each call.
AppError AppError::finished() && {
    m_what = std::make_shared<const QByteArray>(errorDescription().toUtf8());
    return std::move(*this);
}

}  // namespace orvu
