#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace orvu {

// Which URLs may receive an account's bearer token: https URLs whose host is
// `domain` itself or ends in "." + `domain` (so "people.googleapis.com" is
// covered by "googleapis.com", while "evilgoogleapis.com" and
// "googleapis.com.example" are not). Hosts are compared in their
// percent-encoded, lower-cased form; a URL without a host is never covered.
//
// Tests serve the API from 127.0.0.1 over plain http: they name that host as
// `domain`, pin the fake's `port` (so a second loopback server standing for an
// outside host is not covered) and switch on `allowsLoopbackHttp`, which lets
// plain http through for loopback hosts only.
//
//   BearerTokenScope::google().covers(QUrl("https://people.googleapis.com/v1/x"))  // true
//   BearerTokenScope::google().covers(QUrl("https://lh3.googleusercontent.com/a"))  // false
//
// A plain value; safe to copy and read from any thread.
struct BearerTokenScope {
    QString domain;
    int port = -1;  // any port when negative
    bool allowsLoopbackHttp = false;

    // Google's API domain, https only, any port.
    static BearerTokenScope google();
    // The scope of a client whose service lives at `origin`: Google's API
    // domain, unless the configuration allows loopback http and `origin` is
    // a loopback host, in which case exactly that host and port.
    static BearerTokenScope forOrigin(const QUrl& origin, bool allowsLoopbackHttp);

    bool covers(const QUrl& url) const;
};

}  // namespace orvu
