/*
 * Turns a main context and its container into a CalendarRepository while the token and account
 * providers both still exist, and throws otherwise.
 */
#include "orvu_Calendar/Runtime/RepositoryFactory.h"

#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"

namespace orvu {

RepositoryFactoryError::RepositoryFactoryError()
    : std::runtime_error("No authentication provider is available to build the calendar repository.") {}

RepositoryFactory::RepositoryFactory(std::weak_ptr<TokenProvider> tokens, std::weak_ptr<AccountProvider> accounts,
                                     CalendarRepository::Environment environment)
    : m_tokens(std::move(tokens)), m_accounts(std::move(accounts)), m_environment(std::move(environment)) {}

std::shared_ptr<CalendarRepository> RepositoryFactory::makeRepository(
    std::shared_ptr<ModelContext> mainContext, std::shared_ptr<ModelContainer> container) const {
    // Both weak pointers are locked before the check, so neither provider can go away between the
    // check and the construction. One missing provider is enough to refuse, even while the other
    // is alive.
    std::shared_ptr<TokenProvider> tokens = m_tokens.lock();
    std::shared_ptr<AccountProvider> accounts = m_accounts.lock();
    if (!tokens || !accounts) throw RepositoryFactoryError();
    return std::make_shared<CalendarRepository>(std::move(mainContext), std::move(container), std::move(tokens),
                                                std::move(accounts), nullptr, nullptr, m_environment);
}

}  // namespace orvu
