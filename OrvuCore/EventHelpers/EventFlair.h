#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

namespace orvu {

// An illustration for events whose title names a common activity. `keywords`
// maps a two-letter language code to that language's comma-separated keywords
// as the catalogue writes them (matching folds them as it folds titles). Equal
// and hashed by `id`.
struct EventFlair {
    QString id;
    QMap<QString, QString> keywords;

    // The illustration's address on Google's static-content host.
    std::optional<QUrl> imageURL() const;

    bool operator==(const EventFlair& other) const { return id == other.id; }
};

inline size_t qHash(const EventFlair& flair, size_t seed = 0) {
    return qHash(flair.id, seed);
}

}  // namespace orvu
