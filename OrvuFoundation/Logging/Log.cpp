#include "OrvuFoundation/Logging/Log.h"

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace orvu::log {

namespace {

// QLoggingCategory keeps the name pointer, so the name lives beside it.
struct NamedCategory {
    explicit NamedCategory(QByteArray fullName) : name(std::move(fullName)), category(name.constData()) {}
    QByteArray name;
    QLoggingCategory category;
};

#ifdef NDEBUG
constexpr bool kShowsPrivateValuesByDefault = false;
#else
constexpr bool kShowsPrivateValuesByDefault = true;
#endif

std::atomic<bool> g_showsPrivateValues{kShowsPrivateValuesByDefault};

}  // namespace

const QLoggingCategory& category(const char* name, const char* subsystem) {
    // Never destroyed: categories may be used by code that runs during exit.
    static std::mutex* mutex = new std::mutex;
    static auto* categories = new std::map<QByteArray, std::unique_ptr<NamedCategory>>;

    QByteArray fullName = QByteArray(subsystem ? subsystem : "");
    if (!fullName.isEmpty()) fullName += '.';
    fullName += name;

    const std::lock_guard lock(*mutex);
    auto it = categories->find(fullName);
    if (it == categories->end())
        it = categories->emplace(fullName, std::make_unique<NamedCategory>(fullName)).first;
    return it->second->category;
}

QString privateValue(const QString& value) {
    return showsPrivateValues() ? value : QStringLiteral("<private>");
}

QString maskedHash(const QString& value) {
    if (value.isEmpty()) return QStringLiteral("empty");
    const QByteArray digest = QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(4).toHex());
}

QString maskedTitle(const QString& title) {
    return QStringLiteral("title#") + maskedHash(title);
}

bool showsPrivateValues() {
    return g_showsPrivateValues.load(std::memory_order_relaxed);
}

void setShowsPrivateValuesForTesting(bool show) {
    g_showsPrivateValues.store(show, std::memory_order_relaxed);
}

}  // namespace orvu::log
