#pragma once

#include <QtCore/QUrl>
#include <map>
#include <mutex>
#include <string>

#include "Support/TestHttpServer.h"

namespace orvu::test {

// A photo host outside Google's API domain: its own server on 127.0.0.1 (a
// port apart from FakeGoogle's), serving image bytes at /photos/<name>
// (404 for an unknown name) and recording every request with its headers,
// so tests can check that no bearer token ever reached it.
//
//   FakePhotoHost photos;
//   photos.addPhoto("ann", "\x89PNG...");
//   QUrl url = photos.photoURL("ann");  // http://127.0.0.1:<port>/photos/ann
class FakePhotoHost {
public:
    FakePhotoHost();

    TestHttpServer& server() { return m_server; }
    QUrl photoURL(const std::string& name) const;
    void addPhoto(const std::string& name, std::string bytes);
    // Whether any request so far carried an "Authorization" header.
    bool sawAuthorization() const;

private:
    TestHttpServer m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_photos;
};

}  // namespace orvu::test
