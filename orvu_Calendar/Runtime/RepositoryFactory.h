#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <stdexcept>

#include "OrvuSync/CalendarRepository.h"

namespace orvu {

class AccountProvider;
class ModelContainer;
class ModelContext;
class TokenProvider;

// A repository was asked for while no authentication exists to give it
// tokens and accounts (none was handed over, or its owner has let it go).
// No repository is ever built without one.
class RepositoryFactoryError : public std::runtime_error {
public:
    RepositoryFactoryError();
};

// Builds the repository of a store's main context over the process's
// authentication, which it holds weakly: the factory never keeps the
// authentication alive, and once its owner lets it go the factory refuses
// with RepositoryFactoryError. Made once at start-up and handed to what
// builds repositories; no process global. Main thread only.
//
//   RepositoryFactory factory(tokens, accounts, environment);
//   auto repository = factory.makeRepository(mainContext, container);  // throws without tokens
class RepositoryFactory {
public:
    RepositoryFactory(std::weak_ptr<TokenProvider> tokens, std::weak_ptr<AccountProvider> accounts,
                      CalendarRepository::Environment environment = {});

    // The token provider while its owner keeps it; empty afterwards.
    std::shared_ptr<TokenProvider> tokenProvider() const { return m_tokens.lock(); }

    std::shared_ptr<CalendarRepository> makeRepository(std::shared_ptr<ModelContext> mainContext,
                                                       std::shared_ptr<ModelContainer> container) const;

private:
    std::weak_ptr<TokenProvider> m_tokens;
    std::weak_ptr<AccountProvider> m_accounts;
    CalendarRepository::Environment m_environment;
};

}  // namespace orvu
