/*
 * Answers photo requests from a name-to-bytes map that tests fill through addPhoto; the route
 * handler and addPhoto both take m_mutex, while sawAuthorization reads only the server's own
 * request record.
 */
#include "Support/FakeGoogle/FakePhotoHost.h"

#include <algorithm>

namespace orvu::test {

FakePhotoHost::FakePhotoHost() {
    m_server.route("GET", "/photos/([^/]+)").handle([this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        const auto it = m_photos.find(request.pathCaptures.at(0));
        if (it == m_photos.end()) return Reply::empty(404);
        Reply reply = Reply::text(200, it->second);
        // The label is fixed: whatever bytes a test stored, even PNG ones, go out as JPEG.
        reply.contentType = "image/jpeg";
        return reply;
    });
}

QUrl FakePhotoHost::photoURL(const std::string& name) const {
    return m_server.url(QStringLiteral("/photos/") + QString::fromStdString(name));
}

void FakePhotoHost::addPhoto(const std::string& name, std::string bytes) {
    std::lock_guard lock(m_mutex);
    // Adding a name again replaces its bytes for later requests.
    m_photos[name] = std::move(bytes);
}

bool FakePhotoHost::sawAuthorization() const {
    const auto requests = m_server.requests();
    return std::any_of(requests.begin(), requests.end(),
                       [](const RecordedRequest& request) { return request.hasHeader("Authorization"); });
}

}  // namespace orvu::test
