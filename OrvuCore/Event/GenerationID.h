#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include "OrvuFoundation/Text/Uuid.h"

namespace orvu {

// The identity of one answer of the language model: every streamed snapshot
// of the same answer carries the same identifier. An opaque token; two
// identifiers are equal exactly when their tokens are. A plain value.
class GenerationID {
public:
    explicit GenerationID(QString token) : m_token(std::move(token)) {}
    // A new identifier that no earlier answer holds (a random UUID text).
    static GenerationID fresh() { return GenerationID(text::newUuidString()); }

    const QString& token() const { return m_token; }
    bool operator==(const GenerationID&) const = default;

private:
    QString m_token;
};

inline size_t qHash(const GenerationID& id, size_t seed = 0) {
    return qHash(id.token(), seed);
}

}  // namespace orvu
