#pragma once

// The token provider of the benchmarks that talk to the fake Google: every
// account gets the token the fake accepts.

#include <QtCore/QString>

#include "OrvuGoogleAPI/TokenProvider.h"
#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::bench {

class FixedTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override {
        co_return QString::fromLatin1(test::FakeGoogle::kDefaultToken);
    }
};

}  // namespace orvu::bench
