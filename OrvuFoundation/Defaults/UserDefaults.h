#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <memory>
#include <mutex>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// A typed preference store, one JSON file per suite. Values keep their type
// across a restart: bool, qint64, double, QString, QByteArray (data), Date,
// QVariantList (array) and QVariantMap (dictionary), nested freely.
// Registered defaults answer reads of keys that were never set and are not
// persisted. Every write replaces the whole file atomically (mode 0600)
// before set() or remove() returns, so a write costs a disk flush.
// Thread-safe; `changed` is emitted on the writing thread, and never for a
// write that leaves the value that object(key) reads as it was.
//
// File format: one JSON object
//   {"values":{"<key>":<tagged>,...},"version":1}
// where <tagged> is {"type":T,"value":V} with T one of "bool", "integer",
// "double", "string", "data" (V is standard Base64), "date" (V is seconds
// since 2001-01-01 UTC), "array" (V is an array of <tagged>) or "dictionary"
// (V is an object of <tagged>). A double that is not finite is written as the
// text "nan", "inf" or "-inf".
//
// Failures never crash and never lose the file's content:
// - a file that cannot be parsed, or that holds an entry of unknown form, is
//   renamed to "<file name>.corrupt-<its modification time as
//   yyyyMMddTHHmmssZ>" (with "-2", "-3"... when that name is taken) and a
//   warning is logged; the entries that could be read (if any) are kept and
//   written back at once;
// - a file that exists but cannot be read (or set aside) leaves the suite in
//   memory only for this run, so it is never overwritten;
// - a failed write is logged; the new value stays in memory and goes to disk
//   with the next successful write.
// - a writer killed mid-write leaves its temporary file beside the suite
//   (".<file name>.tmp-" and six letters or digits); opening the suite removes
//   such leftovers, and only those.
// Writes made by another process are seen after reload().
//
// Besides `changed`, every change of any suite posts kDidChangeNotification
// on NotificationCenter::defaultCenter(), on the writing thread, with the
// user info {"key": <key>}.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    // Suites on disk: "standard" -> $XDG_CONFIG_HOME/orvu/standard.json, a named
    // suite -> $XDG_CONFIG_HOME/orvu/<name>.json, the app group shared with the
    // widget program -> $XDG_DATA_HOME/orvu/shared/group.json. Their folders
    // are created with mode 0700 on the first write. One object per file in
    // the process: asking twice for the same file gives the same suite while
    // it is alive.
    static constexpr const char* kDidChangeNotification = "NSUserDefaultsDidChangeNotification";

    static std::shared_ptr<UserDefaults> standard();
    static std::shared_ptr<UserDefaults> appGroup();
    // name: [A-Za-z0-9._-]+, not starting with "."; throws std::invalid_argument otherwise.
    static std::shared_ptr<UserDefaults> suite(const QString& name);
    static std::shared_ptr<UserDefaults> atPath(const QString& filePath);
    static std::shared_ptr<UserDefaults> inMemory();
    // Tests replace the process-wide suites with in-memory ones (nullptr
    // returns to the file-backed suite).
    static void setStandardForTesting(std::shared_ptr<UserDefaults> defaults);
    static void setAppGroupForTesting(std::shared_ptr<UserDefaults> defaults);

    ~UserDefaults() override;

    // Raw access: an invalid QVariant means "no value". Values in a QVariant
    // use the C++ types listed above (integers as qint64, dates as orvu::Date).
    // set() also takes the other integer types, float, QDateTime (kept as a
    // Date), QStringList, QVariantHash and lists of those, converted to the
    // types above; it returns false, logs and changes nothing for a value of
    // any other type (anywhere inside it). An invalid QVariant removes the key.
    QVariant object(const QString& key) const;
    bool set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    bool contains(const QString& key) const;  // set or registered
    QVariantMap snapshot() const;             // every set key (not registered defaults)
    // Adds to (and overrides) the registered defaults; values of unknown type are skipped.
    void registerDefaults(const QVariantMap& defaults);
    // Reads the file again (another process may have written it); emits
    // `changed` for each key whose value changed. No effect in memory.
    void reload();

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
    // Only when every element is an integer (or a double with an integral value).
    std::optional<QList<qint64>> integerArray(const QString& key) const;

    // The platform's lenient reads: false / 0 / 0.0 when absent or not
    // convertible. Numbers convert among themselves (a double truncates
    // toward zero for integerValue, saturating at the 64-bit limits), a bool
    // reads as 0 or 1 and a number as true when not zero; text reads as the
    // number it starts with, and as true when it starts (after spaces and an
    // optional sign or leading zeros) with "Y", "y", "T", "t" or a digit 1-9.
    bool boolValue(const QString& key) const;
    qint64 integerValue(const QString& key) const;
    double doubleValue(const QString& key) const;

    // Where the suite lives; empty for in-memory suites.
    QString filePath() const;

Q_SIGNALS:
    void changed(const QString& key);

private:
    struct Impl;
    explicit UserDefaults(std::unique_ptr<Impl> impl);
    void announce(const QString& key);  // `changed` and the process-wide notification
    std::unique_ptr<Impl> m_impl;
};

}  // namespace orvu
