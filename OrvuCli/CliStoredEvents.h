#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuCli/CliEnvironment.h"
#include "OrvuIntents/Entities/EventEntity.h"

namespace orvu {

// The events of the store the running Orvu shows, asked of it over the bus
// (its assistant's event query, a read that changes nothing), as orvu-cli's
// event entities: the exported events cover only the widgets' window of
// days, the store every event, also one imported for next year.
//
// Each entity names its calendar as the exported calendars do (Google id,
// name, account); an event of a calendar that is not exported (one hidden in
// the window) is left out, as the exported events leave it out.
//
// nullopt when Orvu gives no answer: it is not running, its store is not
// ready, or it refused the call. Blocks until the answer or the bus client's
// time limit. Any thread that may block.
class CliStoredEvents {
public:
    explicit CliStoredEvents(CliEnvironment environment) : m_environment(std::move(environment)) {}

    // The 30 earliest stored events whose title contains `text` (letter case
    // folded); none asked for an empty text.
    std::optional<std::vector<EventEntity>> matching(const QString& text) const;
    // The stored events whose id is one of `ids`.
    std::optional<std::vector<EventEntity>> withIDs(const QStringList& ids) const;

private:
    std::optional<std::vector<EventEntity>> query(const QVariantMap& arguments) const;

    CliEnvironment m_environment;
};

}  // namespace orvu
