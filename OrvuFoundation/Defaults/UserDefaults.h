#pragma once

#include "OrvuFoundation/Time/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>
#include <mutex>
#include <optional>

namespace orvu {

// A typed preference store, one JSON file per suite. Values keep their type
// across a restart: bool, qint64, double, QString, QByteArray (data), Date,
// QVariantList (array) and QVariantMap (dictionary), nested freely.
// Registered defaults answer reads of keys that were never set and are not
// persisted. Every write replaces the whole file atomically (mode 0600).
// Thread-safe; `changed` is emitted on the writing thread, and never for a
// write that leaves the stored value as it was.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    // Suites on disk: "standard" -> $XDG_CONFIG_HOME/orvu/standard.json, a named
    // suite -> $XDG_CONFIG_HOME/orvu/<name>.json, the app group shared with the
    // widget program -> $XDG_DATA_HOME/orvu/shared/group.json.
    static std::shared_ptr<UserDefaults> standard();
    static std::shared_ptr<UserDefaults> appGroup();
    static std::shared_ptr<UserDefaults> suite(const QString& name);  // name: [A-Za-z0-9._-]+
    static std::shared_ptr<UserDefaults> atPath(const QString& filePath);
    static std::shared_ptr<UserDefaults> inMemory();
    // Tests replace the process-wide suites with in-memory ones.
    static void setStandardForTesting(std::shared_ptr<UserDefaults> defaults);
    static void setAppGroupForTesting(std::shared_ptr<UserDefaults> defaults);

    ~UserDefaults() override;

    // Raw access: an invalid QVariant means "no value". Values in a QVariant
    // use the C++ types listed above (integers as qint64, dates as orvu::Date).
    QVariant object(const QString& key) const;
    void set(const QString& key, const QVariant& value);  // invalid QVariant removes
    void remove(const QString& key);
    bool contains(const QString& key) const;  // set or registered
    QVariantMap snapshot() const;             // every set key (not registered defaults)
    void registerDefaults(const QVariantMap& defaults);

    // Typed reads; nullopt when the key is absent or holds another type.
    // integer() also accepts a double with an integral value; dbl() accepts integers.
    std::optional<bool> boolean(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<double> dbl(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<Date> date(const QString& key) const;
    std::optional<QVariantList> array(const QString& key) const;
    std::optional<QVariantMap> dictionary(const QString& key) const;
    std::optional<QStringList> stringArray(const QString& key) const;  // only when every element is text

    // The platform's lenient reads: false / 0 / 0.0 when absent or not convertible.
    bool boolValue(const QString& key) const { return boolean(key).value_or(false); }
    qint64 integerValue(const QString& key) const { return integer(key).value_or(0); }
    double doubleValue(const QString& key) const { return dbl(key).value_or(0.0); }

    // Where the suite lives; empty for in-memory suites.
    QString filePath() const;

Q_SIGNALS:
    void changed(const QString& key);

private:
    struct Impl;
    explicit UserDefaults(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace orvu
