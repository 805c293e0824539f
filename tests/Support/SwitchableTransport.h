#pragma once

#include <memory>

#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu::test {

// Fails every request while `offline` holds, as a machine without network.
class SwitchableTransport : public HttpTransport {
public:
    SwitchableTransport(std::shared_ptr<HttpTransport> inner, std::shared_ptr<bool> offline)
        : m_inner(std::move(inner)), m_offline(std::move(offline)) {}
    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation = {}) override {
        return sendVia(m_inner, m_offline, std::move(request), std::move(cancellation));
    }

private:
    static QCoro::Task<HttpResponse> sendVia(std::shared_ptr<HttpTransport> inner,
                                             std::shared_ptr<bool> offline, HttpRequest request,
                                             CancellationToken cancellation) {
        if (*offline)
            throw HttpTransportError(HttpTransportError::Kind::NotConnected, QStringLiteral("offline"));
        auto send = inner->send(std::move(request), std::move(cancellation));
        co_return co_await std::move(send);
    }
    std::shared_ptr<HttpTransport> m_inner;
    std::shared_ptr<bool> m_offline;
};

}  // namespace orvu::test
