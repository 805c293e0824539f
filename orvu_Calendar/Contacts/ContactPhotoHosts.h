#pragma once

#include <QtCore/QList>
#include <QtCore/QUrl>

namespace orvu {

// Which photo URLs the contacts service downloads at all. Photo URLs arrive
// in People and Directory answers, so they are outside input: only https
// URLs whose host is "googleusercontent.com" or ends in ".googleusercontent.com"
// (compared lower-cased and percent-encoded) are fetched, and every hop of a
// redirect is held to the same rule. A test adds the exact loopback origin of
// its fake photo host (scheme, 127.0.0.1 or localhost, port); any other
// origin added is ignored. Answers are cut off past kMaxPhotoBytes.
//
//   ContactPhotoHosts hosts;
//   hosts.allows(QUrl("https://lh3.googleusercontent.com/a/x"));              // true
//   hosts.allows(QUrl("https://lh3.googleusercontent.com.evil.example/x"));   // false
//
// A plain value; any thread.
struct ContactPhotoHosts {
    static constexpr qsizetype kMaxPhotoBytes = qsizetype(5) * 1024 * 1024;

    QList<QUrl> loopbackOrigins;

    bool allows(const QUrl& url) const;
};

}  // namespace orvu
