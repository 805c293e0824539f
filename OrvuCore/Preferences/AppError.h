#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu {

// The shared failure of remote services, sign-in, sync and data reading.
// Every Google call and every sync step reports through it; views turn it
// into `errorDescription` plus an optional `recoverySuggestion`. A plain,
// immutable value: copy it freely and throw it across threads. Logs carry
// only `logSummary` (LogSummary.h): never the message, except a refusal's,
// which is in the code's own words.
class AppError : public std::exception {
public:
    // The case position is the code under which the error is logged.
    enum class Case { network = 0, api = 1, authentication = 2, sync = 3, parsing = 4, unknown = 5 };

    // A request that did not reach the service: the URL-loading code (a
    // negative number) and the transport's own description of the failure.
    struct NetworkFailure {
        qint64 code = -1;
        QString description;
    };

    static AppError network(NetworkFailure failure);
    // Maps a transport failure onto the URL-loading codes.
    static AppError network(const HttpTransportError& error);
    static AppError api(qint64 statusCode, QString message);
    // A call refused before any request for a reason worded by the code
    // itself, naming no user data (such as "events.list refused: the
    // configured host may not receive the account's access token"): an
    // `api` error with status 0 whose log form carries the reason.
    static AppError refusal(QString reason);
    static AppError authentication(QString message);
    static AppError sync(QString message);
    static AppError parsing(QString message);
    // Holds any other error unchanged; `description` is what it says of itself.
    static AppError unknown(std::exception_ptr wrapped, QString description);
    static AppError unknown(const std::exception& wrapped);

    // A token or polling endpoint answered outside 200...299. Only a short
    // OAuth error code (letters and "_", at most 40 characters) is taken
    // from the body; nothing else of it reaches the message.
    static AppError tokenEndpointFailure(const QString& context, qint64 status, const QByteArray& body);

    Case kind() const { return m_case; }
    int code() const { return static_cast<int>(m_case); }

    // Payload accessors; empty/0 for the other cases.
    const NetworkFailure& networkFailure() const { return m_network; }
    qint64 statusCode() const { return m_statusCode; }
    const QString& message() const { return m_message; }
    std::exception_ptr wrapped() const { return m_wrapped; }

    // The user-facing message, looked up in the translations on every call.
    QString errorDescription() const;
    // What a window shows of it: one translated sentence for its kind (no
    // connection, no answer in time, sign-in needed, refused, not found,
    // changed elsewhere, too many requests, the service's trouble, an
    // unreadable answer, a call refused before it was sent), never the
    // transport's text, the service's message, a status, path or host. A
    // `sync` error is worded by this program's code and reads as its
    // `errorDescription`. `service` names the one the call went to.
    QString userSentence(const QString& service = QStringLiteral("Google")) const;
    // The same for any failure: an AppError's sentence, the keyring's for a
    // keyring that refused, the store's for a store that would not open (by
    // its kind), else one plain sentence; never the error's text.
    static QString userSentence(std::exception_ptr error, const QString& service = QStringLiteral("Google"));
    std::optional<QString> recoverySuggestion() const;
    bool needsReauthorization() const;
    // Made by refusal(): the message may be logged.
    bool isRefusal() const { return m_refusal; }
    // The identity under which a view presents it: the message.
    QString id() const { return errorDescription(); }

    const char* what() const noexcept override;

private:
    explicit AppError(Case kind);
    // Fixes the text that what() reports (the message at creation time).
    AppError finished() &&;

    Case m_case;
    NetworkFailure m_network;
    qint64 m_statusCode = 0;
    QString m_message;
    bool m_refusal = false;
    std::exception_ptr m_wrapped;
    std::shared_ptr<const QByteArray> m_what;
};

}  // namespace orvu
