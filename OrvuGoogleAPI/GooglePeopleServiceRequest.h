#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <memory>

#include "OrvuGoogleAPI/GooglePeopleService.h"

// The People client's one request path, shared by its source files.

namespace orvu {

struct GooglePeopleService::Shared {
    QString accountEmail;
    std::shared_ptr<TokenProvider> tokenProvider;
    Connection connection;
    // Which URLs may receive the token, fixed from the connection's origin.
    BearerTokenScope tokenScope;
};

namespace people {

// One People API GET: a path below the API origin, its query items in order
// (a key may repeat), and the message of the AppError api 0 thrown when the
// answer is no JSON object.
struct PeopleRequest {
    QString path;
    QList<QPair<QString, QString>> query;
    QString unexpectedResponseMessage;
};

// Sends `request` with a fresh token of the account under the connection's
// limits: an attempt (token, request) ends when its connection stays idle for
// `requestTimeout`, transient failures are retried with the default presets,
// and the whole call ends after `totalDeadline` with the timed-out error. Returns the answer's JSON
// object. A host outside the token scope is refused before the token is asked
// for.
QCoro::Task<json::Value> runPeopleRequest(std::shared_ptr<const GooglePeopleService::Shared> shared,
                                          PeopleRequest request, CancellationToken cancellation);

}  // namespace people
}  // namespace orvu
