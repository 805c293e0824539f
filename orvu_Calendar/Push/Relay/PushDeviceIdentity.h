#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <memory>

namespace orvu {

class Keychain;

// This installation's push device identity: 32 random bytes
// (QRandomGenerator::system()) made once and kept in the keychain (service
// kService, account kAccount), sent to the relay in hex as "apnsToken".
// Never logged. Main thread.
class PushDeviceIdentity {
public:
    static constexpr const char* kService = "app.quillet.orvu.push-device";
    static constexpr const char* kAccount = "device";
    static constexpr int kBytes = 32;

    // The stored identity in lower-case hex (64 digits), made and stored on
    // first use. A stored item that is not 32 bytes is replaced. Keychain
    // failures (KeychainError) are thrown: without a keychain there is no
    // device identity, and nothing is registered.
    static QCoro::Task<QString> loadOrCreate(std::shared_ptr<Keychain> keychain);
};

}  // namespace orvu
