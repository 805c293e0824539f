/*
 * Returns the keychain's identity as hex, or makes and stores a new one when none of the right
 * size is there.
 */
#include "orvu_Calendar/Push/Relay/PushDeviceIdentity.h"

#include <QtCore/QRandomGenerator>

#include "OrvuFoundation/Security/Keychain.h"

namespace orvu {

QCoro::Task<QString> PushDeviceIdentity::loadOrCreate(std::shared_ptr<Keychain> keychain) {
    const QString service = QLatin1String(kService);
    const QString account = QLatin1String(kAccount);
    const std::optional<QByteArray> stored = co_await keychain->read(service, account);
    if (stored && stored->size() == kBytes) co_return QString::fromLatin1(stored->toHex());

    QByteArray bytes(kBytes, Qt::Uninitialized);
    // The generator fills whole 32-bit words, here exactly eight, so kBytes must stay a multiple
    // of four.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                         reinterpret_cast<quint32*>(bytes.data() + bytes.size()));
    if (stored) co_await keychain->remove(service, account);
    co_await keychain->add(service, account, bytes);
    co_return QString::fromLatin1(bytes.toHex());
}

}  // namespace orvu
