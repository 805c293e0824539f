#include "OrvuFoundation/Security/InMemoryKeychain.h"

#include <algorithm>

namespace orvu {

namespace {

void validateAddress(const QString& service, const QString& account) {
    if (service.isEmpty() || account.isEmpty() || account == QLatin1String(Keychain::kIndexAccount))
        throw KeychainError(KeychainError::Kind::Other,
                            QStringLiteral("the service or account name is empty or reserved"));
}

}  // namespace

void InMemoryKeychain::begin(Operation operation, const QString& service, const QString& account) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({operation, service, account});
    auto scripted = std::find_if(m_failures.begin(), m_failures.end(),
                                 [&](const auto& failure) { return failure.first == operation; });
    if (scripted == m_failures.end()) return;
    const KeychainError::Kind kind = scripted->second;
    m_failures.erase(scripted);
    throw KeychainError(kind, QStringLiteral("scripted failure"));
}

QCoro::Task<std::optional<QByteArray>> InMemoryKeychain::read(QString service, QString account) {
    begin(Operation::Read, service, account);
    validateAddress(service, account);
    co_return peek(service, account);
}

QCoro::Task<void> InMemoryKeychain::add(QString service, QString account, QByteArray secret) {
    begin(Operation::Add, service, account);
    validateAddress(service, account);
    std::lock_guard lock(m_mutex);
    auto& accounts = m_items[service];
    if (accounts.contains(account))
        throw KeychainError(KeychainError::Kind::DuplicateItem, QStringLiteral("the item already exists"));
    accounts.insert(account, secret);
    co_return;
}

QCoro::Task<void> InMemoryKeychain::update(QString service, QString account, QByteArray secret) {
    begin(Operation::Update, service, account);
    validateAddress(service, account);
    std::lock_guard lock(m_mutex);
    auto serviceIt = m_items.find(service);
    if (serviceIt == m_items.end() || !serviceIt->contains(account))
        throw KeychainError(KeychainError::Kind::NotFound, QStringLiteral("no such item"));
    serviceIt->insert(account, secret);
    co_return;
}

QCoro::Task<bool> InMemoryKeychain::remove(QString service, QString account) {
    begin(Operation::Remove, service, account);
    validateAddress(service, account);
    std::lock_guard lock(m_mutex);
    auto serviceIt = m_items.find(service);
    if (serviceIt == m_items.end()) co_return false;
    const bool removed = serviceIt->remove(account) > 0;
    if (serviceIt->isEmpty()) m_items.erase(serviceIt);
    co_return removed;
}

QCoro::Task<QStringList> InMemoryKeychain::accounts(QString service) {
    begin(Operation::Accounts, service, {});
    std::lock_guard lock(m_mutex);
    co_return m_items.value(service).keys();  // QMap keys come sorted
}

void InMemoryKeychain::failNext(Operation operation, KeychainError::Kind kind) {
    std::lock_guard lock(m_mutex);
    m_failures.emplace_back(operation, kind);
}

std::vector<InMemoryKeychain::Call> InMemoryKeychain::calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

void InMemoryKeychain::clearCalls() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

std::optional<QByteArray> InMemoryKeychain::peek(const QString& service, const QString& account) const {
    std::lock_guard lock(m_mutex);
    auto serviceIt = m_items.find(service);
    if (serviceIt == m_items.end()) return std::nullopt;
    auto it = serviceIt->find(account);
    if (it == serviceIt->end()) return std::nullopt;
    return *it;
}

std::size_t InMemoryKeychain::itemCount() const {
    std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& accounts : m_items) count += static_cast<std::size_t>(accounts.size());
    return count;
}

std::shared_ptr<InMemoryKeychain> makeInMemoryKeychain() {
    return std::make_shared<InMemoryKeychain>();
}

}  // namespace orvu
