#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSequentialIterable>
#include <QtCore/QTimeZone>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& logCategory() {
    return log::category("UserDefaults");
}

constexpr qint64 kFileFormatVersion = 1;

// ---- values --------------------------------------------------------------

bool isDate(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Date>();
}

// The stored form of `value`: one of the types the class documents, or
// nullopt when `value` (or anything inside it) has no stored form.
std::optional<QVariant> normalized(const QVariant& value) {
    if (isDate(value)) return value;
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return QVariant(value.toBool());
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return QVariant(value.toLongLong());
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong unsignedValue = value.toULongLong();
            if (unsignedValue > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
                return std::nullopt;
            return QVariant(static_cast<qint64>(unsignedValue));
        }
        case QMetaType::Float:
        case QMetaType::Double:
            return QVariant(value.toDouble());
        case QMetaType::QString:
            return value;
        case QMetaType::QByteArray:
            return value;
        case QMetaType::QDateTime: {
            const QDateTime dateTime = value.toDateTime();
            if (!dateTime.isValid()) return std::nullopt;
            return QVariant::fromValue(
                Date::fromUnixSeconds(static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0));
        }
        case QMetaType::QStringList: {
            QVariantList list;
            for (const QString& text : value.toStringList()) list.append(text);
            return QVariant(list);
        }
        case QMetaType::QVariantList: {
            QVariantList list;
            for (const QVariant& element : value.toList()) {
                auto stored = normalized(element);
                if (!stored) return std::nullopt;
                list.append(*stored);
            }
            return QVariant(list);
        }
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash: {
            QVariantMap map;
            const QVariantMap source = value.toMap();
            for (auto it = source.begin(); it != source.end(); ++it) {
                auto stored = normalized(it.value());
                if (!stored) return std::nullopt;
                map.insert(it.key(), *stored);
            }
            return QVariant(map);
        }
        default:
            break;
    }
    // Other sequences (QList<int>, QList<double>...) become arrays.
    if (value.isValid() && value.canView<QSequentialIterable>()) {
        QVariantList list;
        for (const QVariant& element : value.value<QSequentialIterable>()) {
            auto stored = normalized(element);
            if (!stored) return std::nullopt;
            list.append(*stored);
        }
        return QVariant(list);
    }
    return std::nullopt;
}

// Equality of stored values: same type and same content (NaN equals NaN, so
// rewriting it is no change).
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.metaType() != b.metaType()) return false;
    if (!a.isValid()) return true;
    if (isDate(a)) return a.value<Date>() == b.value<Date>();
    switch (a.metaType().id()) {
        case QMetaType::Double: {
            const double x = a.toDouble();
            const double y = b.toDouble();
            return x == y ? std::signbit(x) == std::signbit(y) : (std::isnan(x) && std::isnan(y));
        }
        case QMetaType::QVariantList: {
            const QVariantList left = a.toList();
            const QVariantList right = b.toList();
            if (left.size() != right.size()) return false;
            for (qsizetype i = 0; i < left.size(); ++i)
                if (!sameValue(left[i], right[i])) return false;
            return true;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap left = a.toMap();
            const QVariantMap right = b.toMap();
            if (left.size() != right.size()) return false;
            for (auto l = left.begin(), r = right.begin(); l != left.end(); ++l, ++r)
                if (l.key() != r.key() || !sameValue(l.value(), r.value())) return false;
            return true;
        }
        default:
            return a == b;
    }
}

std::optional<qint64> integralValue(const QVariant& value) {
    if (value.metaType().id() == QMetaType::LongLong) return value.toLongLong();
    if (value.metaType().id() == QMetaType::Double) {
        const double d = value.toDouble();
        if (std::isfinite(d) && std::trunc(d) == d && d >= -0x1.0p63 && d < 0x1.0p63)
            return static_cast<qint64>(d);
    }
    return std::nullopt;
}

// ---- file form -----------------------------------------------------------

json::Value tagged(const char* type, json::Value value) {
    json::Value entry = json::Value::object();
    entry["type"] = type;
    entry["value"] = std::move(value);
    return entry;
}

json::Value doubleForm(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

json::Value toTagged(const QVariant& value) {
    if (isDate(value)) return tagged("date", doubleForm(value.value<Date>().secondsSinceReferenceDate()));
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return tagged("bool", value.toBool());
        case QMetaType::LongLong:
            return tagged("integer", value.toLongLong());
        case QMetaType::Double:
            return tagged("double", doubleForm(value.toDouble()));
        case QMetaType::QString:
            return tagged("string", json::fromString(value.toString()));
        case QMetaType::QByteArray:
            return tagged("data", value.toByteArray().toBase64().toStdString());
        case QMetaType::QVariantList: {
            json::Value array = json::Value::array();
            for (const QVariant& element : value.toList()) array.push_back(toTagged(element));
            return tagged("array", std::move(array));
        }
        case QMetaType::QVariantMap: {
            json::Value object = json::Value::object();
            const QVariantMap map = value.toMap();
            for (auto it = map.begin(); it != map.end(); ++it)
                object[it.key().toStdString()] = toTagged(it.value());
            return tagged("dictionary", std::move(object));
        }
        default:
            break;
    }
    // normalized() lets no other type in.
    Q_UNREACHABLE();
    return json::Value();
}

std::optional<double> readDoubleForm(const json::Value& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<double>::infinity();
        if (text == "-inf") return -std::numeric_limits<double>::infinity();
    }
    return std::nullopt;
}

std::optional<QVariant> fromTagged(const json::Value& entry, int depth = 0) {
    if (!entry.is_object() || entry.size() != 2 || depth > json::kMaxNestingDepth) return std::nullopt;
    const auto type = json::lenientString(entry, "type");
    const auto valueIt = entry.find("value");
    if (!type || valueIt == entry.end()) return std::nullopt;
    const json::Value& value = *valueIt;
    if (*type == QLatin1String("bool") && value.is_boolean()) return QVariant(value.get<bool>());
    if (*type == QLatin1String("integer")) {
        if (value.is_number_unsigned()) {
            const auto unsignedValue = value.get<std::uint64_t>();
            if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
                return std::nullopt;
            return QVariant(static_cast<qint64>(unsignedValue));
        }
        if (value.is_number_integer()) return QVariant(static_cast<qint64>(value.get<std::int64_t>()));
        return std::nullopt;
    }
    if (*type == QLatin1String("double")) {
        const auto number = readDoubleForm(value);
        return number ? std::optional<QVariant>(QVariant(*number)) : std::nullopt;
    }
    if (*type == QLatin1String("string") && value.is_string()) return QVariant(json::toQString(value));
    if (*type == QLatin1String("data") && value.is_string()) {
        const auto decoded = QByteArray::fromBase64Encoding(
            QByteArray::fromStdString(value.get<std::string>()), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return std::nullopt;
        return QVariant(decoded.decoded);
    }
    if (*type == QLatin1String("date")) {
        const auto seconds = readDoubleForm(value);
        return seconds ? std::optional<QVariant>(QVariant::fromValue(Date(*seconds))) : std::nullopt;
    }
    if (*type == QLatin1String("array") && value.is_array()) {
        QVariantList list;
        for (const json::Value& element : value) {
            auto stored = fromTagged(element, depth + 1);
            if (!stored) return std::nullopt;
            list.append(*stored);
        }
        return QVariant(list);
    }
    if (*type == QLatin1String("dictionary") && value.is_object()) {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it) {
            auto stored = fromTagged(it.value(), depth + 1);
            if (!stored) return std::nullopt;
            map.insert(QString::fromStdString(it.key()), *stored);
        }
        return QVariant(map);
    }
    return std::nullopt;
}

QByteArray fileBytes(const QVariantMap& values) {
    json::Value entries = json::Value::object();
    for (auto it = values.begin(); it != values.end(); ++it)
        entries[it.key().toStdString()] = toTagged(it.value());
    json::Value document = json::Value::object();
    document["values"] = std::move(entries);
    document["version"] = kFileFormatVersion;
    return json::encodeSortedKeys(document);
}

// Moves a damaged file out of the way under a name that says what it is and
// when it was last written. Returns the new path, or empty when it cannot.
QString setAside(const QString& path) {
    const QString stamp =
        QFileInfo(path).lastModified().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = path + QStringLiteral(".corrupt-") + stamp;
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString candidate = attempt == 1 ? base : base + QLatin1Char('-') + QString::number(attempt);
        if (QFileInfo::exists(candidate)) continue;
        if (QFile::rename(path, candidate)) return candidate;
        return QString();
    }
    return QString();
}

// Removes what writers killed mid-write left beside the suite file.
void removeLeftoverTemporaryFiles(const QString& path) {
    const AtomicFile::Leftovers leftovers = AtomicFile::removeUnfinishedWrites(path);
    for (const QString& file : leftovers.removed)
        qCInfo(logCategory()).noquote() << "removed an unfinished preferences write" << file;
    for (const QString& file : leftovers.failed)
        qCWarning(logCategory()).noquote() << "cannot remove an unfinished preferences write" << file;
}

struct LoadedFile {
    QVariantMap values;
    bool persistent = true;     // false: never write this file during this run
    bool needsRewrite = false;  // the recovered entries must go back to disk
};

LoadedFile loadFile(const QString& path) {
    LoadedFile result;
    QFile file(path);
    if (!file.exists()) return result;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(logCategory()).noquote() << "cannot read" << path << "(" << file.errorString()
                                           << "); keeping this suite in memory for this run";
        result.persistent = false;
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCWarning(logCategory()).noquote() << "cannot read" << path << "(" << file.errorString()
                                           << "); keeping this suite in memory for this run";
        result.persistent = false;
        return result;
    }
    file.close();

    QString problem;
    const auto document = json::tryParse(bytes);
    const json::Value* entries = nullptr;
    if (!document || !document->is_object()) {
        problem = QStringLiteral("not a JSON object");
    } else {
        const auto version = json::lenientInteger(*document, "version");
        const auto valuesIt = document->find("values");
        if (version != kFileFormatVersion)
            problem = QStringLiteral("unknown format version");
        else if (valuesIt == document->end() || !valuesIt->is_object())
            problem = QStringLiteral("no \"values\" object");
        else
            entries = &*valuesIt;
    }
    if (entries) {
        QStringList unreadable;
        for (auto it = entries->begin(); it != entries->end(); ++it) {
            const QString key = QString::fromStdString(it.key());
            if (auto value = fromTagged(it.value()))
                result.values.insert(key, *value);
            else
                unreadable.append(key);
        }
        if (unreadable.isEmpty()) return result;
        problem = QStringLiteral("unreadable entries for ") + QString::number(unreadable.size()) +
                  QStringLiteral(" keys");
    }

    const QString asidePath = setAside(path);
    if (asidePath.isEmpty()) {
        qCWarning(logCategory()).noquote()
            << "damaged preferences file" << path << "(" << problem
            << ") cannot be set aside; keeping this suite in memory for this run";
        result.persistent = false;
        return result;
    }
    qCWarning(logCategory()).noquote()
        << "damaged preferences file" << path << "(" << problem << ") set aside as" << asidePath << "; kept"
        << result.values.size() << "readable entries";
    result.needsRewrite = !result.values.isEmpty();
    return result;
}

// ---- lenient conversions -------------------------------------------------

// The leading number of `text` in the C locale ("  -12.5e2xyz" -> "-12.5e2").
QString leadingNumber(const QString& text, bool allowFraction) {
    static const QRegularExpression integerPattern(QStringLiteral("^\\s*[+-]?\\d+"));
    static const QRegularExpression decimalPattern(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const auto match = (allowFraction ? decimalPattern : integerPattern).match(text);
    return match.hasMatch() ? match.captured(0).trimmed() : QString();
}

qint64 saturatingInteger(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 0x1.0p63) return std::numeric_limits<qint64>::max();
    if (value < -0x1.0p63) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

bool textIsTrue(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    while (i < text.size() && text[i] == QLatin1Char('0')) ++i;
    if (i >= text.size()) return false;
    const QChar c = text[i];
    return c == QLatin1Char('Y') || c == QLatin1Char('y') || c == QLatin1Char('T') || c == QLatin1Char('t') ||
           (c >= QLatin1Char('1') && c <= QLatin1Char('9'));
}

// ---- the process-wide suites ---------------------------------------------

struct Registry {
    std::mutex mutex;
    std::map<QString, std::weak_ptr<UserDefaults>> byPath;
    std::shared_ptr<UserDefaults> standard;
    std::shared_ptr<UserDefaults> appGroup;
    std::shared_ptr<UserDefaults> standardOverride;
    std::shared_ptr<UserDefaults> appGroupOverride;
};

Registry& registry() {
    static auto* instance = new Registry;  // outlives every static user
    return *instance;
}

}  // namespace

struct UserDefaults::Impl {
    QString filePath;  // empty: in memory only

    mutable std::mutex mutex;  // guards the members below up to the write state
    QVariantMap values;
    QVariantMap registered;
    bool persistent = true;
    quint64 generation = 0;

    std::mutex writeMutex;  // orders file writes; may be taken inside `mutex`, never around it
    quint64 attemptedGeneration = 0;

    struct PendingWrite {
        quint64 generation;
        QByteArray bytes;
    };

    QVariant effectiveLocked(const QString& key) const {
        const auto it = values.constFind(key);
        if (it != values.constEnd()) return *it;
        return registered.value(key);
    }

    std::optional<PendingWrite> prepareWriteLocked() {
        if (filePath.isEmpty() || !persistent) return std::nullopt;
        return PendingWrite{++generation, fileBytes(values)};
    }

    void write(const std::optional<PendingWrite>& pending) {
        if (!pending) return;
        const std::lock_guard lock(writeMutex);
        if (pending->generation <= attemptedGeneration) return;  // a newer state was already written
        attemptedGeneration = pending->generation;
        QString error;
        if (!XdgPaths::ensureDirectory(QFileInfo(filePath).absolutePath(), &error)) {
            qCWarning(logCategory()).noquote()
                << "cannot save preferences:" << error << "; the values stay in memory";
            return;
        }
        try {
            AtomicFile::write(filePath, pending->bytes, AtomicFile::kPrivateMode);
        } catch (const AtomicFileError& failure) {
            qCWarning(logCategory()).noquote() << failure.what() << "; the values stay in memory";
        }
    }

    QVariant read(const QString& key) const {
        const std::lock_guard lock(mutex);
        return effectiveLocked(key);
    }
};

UserDefaults::UserDefaults(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

UserDefaults::~UserDefaults() = default;

std::shared_ptr<UserDefaults> UserDefaults::standard() {
    Registry& r = registry();
    {
        const std::lock_guard lock(r.mutex);
        if (r.standardOverride) return r.standardOverride;
        if (r.standard) return r.standard;
    }
    auto suite = atPath(XdgPaths::orvuConfigDir() + QStringLiteral("/standard.json"));
    const std::lock_guard lock(r.mutex);
    if (!r.standard) r.standard = suite;
    return r.standardOverride ? r.standardOverride : r.standard;
}

std::shared_ptr<UserDefaults> UserDefaults::appGroup() {
    Registry& r = registry();
    {
        const std::lock_guard lock(r.mutex);
        if (r.appGroupOverride) return r.appGroupOverride;
        if (r.appGroup) return r.appGroup;
    }
    auto suite = atPath(XdgPaths::appGroupDir() + QStringLiteral("/group.json"));
    const std::lock_guard lock(r.mutex);
    if (!r.appGroup) r.appGroup = suite;
    return r.appGroupOverride ? r.appGroupOverride : r.appGroup;
}

std::shared_ptr<UserDefaults> UserDefaults::suite(const QString& name) {
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    if (!validName.match(name).hasMatch())
        throw std::invalid_argument("invalid preferences suite name: " + name.toStdString());
    return atPath(XdgPaths::orvuConfigDir() + QLatin1Char('/') + name + QStringLiteral(".json"));
}

std::shared_ptr<UserDefaults> UserDefaults::atPath(const QString& filePath) {
    const QString path = QFileInfo(filePath).absoluteFilePath();
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    if (auto existing = r.byPath[path].lock()) return existing;

    // No writer of this file is alive in this process: what a write left
    // behind belongs to one that was killed.
    removeLeftoverTemporaryFiles(path);
    LoadedFile loaded = loadFile(path);
    auto impl = std::make_unique<Impl>();
    impl->filePath = path;
    impl->values = std::move(loaded.values);
    impl->persistent = loaded.persistent;
    std::shared_ptr<UserDefaults> defaults(new UserDefaults(std::move(impl)));
    if (loaded.needsRewrite) {
        std::optional<Impl::PendingWrite> pending;
        {
            const std::lock_guard valuesLock(defaults->m_impl->mutex);
            pending = defaults->m_impl->prepareWriteLocked();
        }
        defaults->m_impl->write(pending);
    }
    r.byPath[path] = defaults;
    return defaults;
}

std::shared_ptr<UserDefaults> UserDefaults::inMemory() {
    return std::shared_ptr<UserDefaults>(new UserDefaults(std::make_unique<Impl>()));
}

void UserDefaults::setStandardForTesting(std::shared_ptr<UserDefaults> defaults) {
    const std::lock_guard lock(registry().mutex);
    registry().standardOverride = std::move(defaults);
}

void UserDefaults::setAppGroupForTesting(std::shared_ptr<UserDefaults> defaults) {
    const std::lock_guard lock(registry().mutex);
    registry().appGroupOverride = std::move(defaults);
}

QVariant UserDefaults::object(const QString& key) const {
    return m_impl->read(key);
}

bool UserDefaults::set(const QString& key, const QVariant& value) {
    if (!value.isValid()) {
        remove(key);
        return true;
    }
    const auto stored = normalized(value);
    if (!stored) {
        qCWarning(logCategory()).noquote()
            << "cannot store a value of type" << value.typeName() << "under" << log::privateValue(key);
        return false;
    }
    std::optional<Impl::PendingWrite> pending;
    bool notify = false;
    {
        const std::lock_guard lock(m_impl->mutex);
        const auto it = m_impl->values.constFind(key);
        if (it != m_impl->values.constEnd() && sameValue(*it, *stored)) return true;
        notify = !sameValue(m_impl->effectiveLocked(key), *stored);
        m_impl->values.insert(key, *stored);
        pending = m_impl->prepareWriteLocked();
    }
    m_impl->write(pending);
    if (notify) announce(key);
    return true;
}

void UserDefaults::remove(const QString& key) {
    std::optional<Impl::PendingWrite> pending;
    bool notify = false;
    {
        const std::lock_guard lock(m_impl->mutex);
        const auto it = m_impl->values.find(key);
        if (it == m_impl->values.end()) return;
        const QVariant before = *it;
        m_impl->values.erase(it);
        notify = !sameValue(before, m_impl->registered.value(key));
        pending = m_impl->prepareWriteLocked();
    }
    m_impl->write(pending);
    if (notify) announce(key);
}

bool UserDefaults::contains(const QString& key) const {
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->values.contains(key) || m_impl->registered.contains(key);
}

QVariantMap UserDefaults::snapshot() const {
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->values;
}

void UserDefaults::registerDefaults(const QVariantMap& defaults) {
    QStringList changedKeys;
    {
        const std::lock_guard lock(m_impl->mutex);
        for (auto it = defaults.begin(); it != defaults.end(); ++it) {
            const auto stored = normalized(it.value());
            if (!stored) {
                qCWarning(logCategory()).noquote()
                    << "cannot register a default of type" << it.value().typeName() << "for"
                    << log::privateValue(it.key());
                continue;
            }
            const QVariant before = m_impl->effectiveLocked(it.key());
            m_impl->registered.insert(it.key(), *stored);
            if (!sameValue(before, m_impl->effectiveLocked(it.key()))) changedKeys.append(it.key());
        }
    }
    for (const QString& key : changedKeys) announce(key);
}

void UserDefaults::reload() {
    if (m_impl->filePath.isEmpty()) return;
    QStringList changedKeys;
    std::optional<Impl::PendingWrite> pending;
    {
        const std::lock_guard lock(m_impl->mutex);
        LoadedFile loaded;
        {
            // Writes of the state before the reload that are still pending
            // must not land after it.
            const std::lock_guard writeLock(m_impl->writeMutex);
            loaded = loadFile(m_impl->filePath);
            m_impl->attemptedGeneration = ++m_impl->generation;
        }
        QStringList keys = m_impl->values.keys() + loaded.values.keys();
        keys.removeDuplicates();
        const QVariantMap before = m_impl->values;
        m_impl->values = std::move(loaded.values);
        m_impl->persistent = loaded.persistent;
        for (const QString& key : keys) {
            const QVariant old = before.contains(key) ? before.value(key) : m_impl->registered.value(key);
            if (!sameValue(old, m_impl->effectiveLocked(key))) changedKeys.append(key);
        }
        if (loaded.needsRewrite) pending = m_impl->prepareWriteLocked();
    }
    m_impl->write(pending);
    for (const QString& key : changedKeys) announce(key);
}

std::optional<bool> UserDefaults::boolean(const QString& key) const {
    const QVariant value = m_impl->read(key);
    if (value.metaType().id() == QMetaType::Bool) return value.toBool();
    return std::nullopt;
}

std::optional<qint64> UserDefaults::integer(const QString& key) const {
    return integralValue(m_impl->read(key));
}

std::optional<double> UserDefaults::dbl(const QString& key) const {
    const QVariant value = m_impl->read(key);
    if (value.metaType().id() == QMetaType::Double) return value.toDouble();
    if (value.metaType().id() == QMetaType::LongLong) return static_cast<double>(value.toLongLong());
    return std::nullopt;
}

std::optional<QString> UserDefaults::string(const QString& key) const {
    const QVariant value = m_impl->read(key);
    if (value.metaType().id() == QMetaType::QString) return value.toString();
    return std::nullopt;
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const {
    const QVariant value = m_impl->read(key);
    if (value.metaType().id() == QMetaType::QByteArray) return value.toByteArray();
    return std::nullopt;
}

std::optional<Date> UserDefaults::date(const QString& key) const {
    const QVariant value = m_impl->read(key);
    if (isDate(value)) return value.value<Date>();
    return std::nullopt;
}

std::optional<QVariantList> UserDefaults::array(const QString& key) const {
    const QVariant value = m_impl->read(key);
    if (value.metaType().id() == QMetaType::QVariantList) return value.toList();
    return std::nullopt;
}

std::optional<QVariantMap> UserDefaults::dictionary(const QString& key) const {
    const QVariant value = m_impl->read(key);
    if (value.metaType().id() == QMetaType::QVariantMap) return value.toMap();
    return std::nullopt;
}

std::optional<QStringList> UserDefaults::stringArray(const QString& key) const {
    const auto list = array(key);
    if (!list) return std::nullopt;
    QStringList texts;
    texts.reserve(list->size());
    for (const QVariant& element : *list) {
        if (element.metaType().id() != QMetaType::QString) return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

bool UserDefaults::boolValue(const QString& key) const {
    const QVariant value = m_impl->read(key);
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::LongLong:
            return value.toLongLong() != 0;
        case QMetaType::Double:
            return value.toDouble() != 0.0;
        case QMetaType::QString:
            return textIsTrue(value.toString());
        default:
            return false;
    }
}

qint64 UserDefaults::integerValue(const QString& key) const {
    const QVariant value = m_impl->read(key);
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return value.toBool() ? 1 : 0;
        case QMetaType::LongLong:
            return value.toLongLong();
        case QMetaType::Double:
            return saturatingInteger(value.toDouble());
        case QMetaType::QString: {
            const QString number = leadingNumber(value.toString(), false);
            bool ok = false;
            const qint64 parsed = number.toLongLong(&ok);
            if (ok) return parsed;
            // Too many digits for 64 bits: saturate in the number's direction.
            return number.isEmpty() ? 0 : saturatingInteger(number.toDouble());
        }
        default:
            return 0;
    }
}

double UserDefaults::doubleValue(const QString& key) const {
    const QVariant value = m_impl->read(key);
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return value.toBool() ? 1.0 : 0.0;
        case QMetaType::LongLong:
            return static_cast<double>(value.toLongLong());
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QString:
            return leadingNumber(value.toString(), true).toDouble();
        default:
            return 0.0;
    }
}

std::optional<QList<qint64>> UserDefaults::integerArray(const QString& key) const {
    const auto list = array(key);
    if (!list) return std::nullopt;
    QList<qint64> integers;
    integers.reserve(list->size());
    for (const QVariant& element : *list) {
        const auto integer = integralValue(element);
        if (!integer) return std::nullopt;
        integers.append(*integer);
    }
    return integers;
}

void UserDefaults::announce(const QString& key) {
    Q_EMIT changed(key);
    NotificationCenter::defaultCenter().post(QString::fromLatin1(kDidChangeNotification),
                                             {{QStringLiteral("key"), key}});
}

QString UserDefaults::filePath() const {
    return m_impl->filePath;
}

}  // namespace orvu
