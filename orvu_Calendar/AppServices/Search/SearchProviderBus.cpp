#include "orvu_Calendar/AppServices/Search/SearchProviderBus.h"

#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusReply>
#include <mutex>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& lcBus() {
    return log::category("SearchProvider");
}

const char kIntrospection[] = R"xml(
  <interface name="org.gnome.Shell.SearchProvider2">
    <method name="GetInitialResultSet">
      <arg type="as" name="terms" direction="in"/>
      <arg type="as" name="results" direction="out"/>
    </method>
    <method name="GetSubsearchResultSet">
      <arg type="as" name="previous_results" direction="in"/>
      <arg type="as" name="terms" direction="in"/>
      <arg type="as" name="results" direction="out"/>
    </method>
    <method name="GetResultMetas">
      <arg type="as" name="identifiers" direction="in"/>
      <arg type="aa{sv}" name="metas" direction="out"/>
    </method>
    <method name="ActivateResult">
      <arg type="s" name="identifier" direction="in"/>
      <arg type="as" name="terms" direction="in"/>
      <arg type="u" name="timestamp" direction="in"/>
    </method>
    <method name="LaunchSearch">
      <arg type="as" name="terms" direction="in"/>
      <arg type="u" name="timestamp" direction="in"/>
    </method>
  </interface>
  <interface name="org.kde.krunner1">
    <method name="Actions">
      <arg type="a(sss)" name="matches" direction="out"/>
    </method>
    <method name="Match">
      <arg type="s" name="query" direction="in"/>
      <arg type="a(sssida{sv})" name="matches" direction="out"/>
    </method>
    <method name="Run">
      <arg type="s" name="matchId" direction="in"/>
      <arg type="s" name="actionId" direction="in"/>
    </method>
  </interface>
)xml";

bool replyError(const QDBusMessage& message, const QDBusConnection& connection, QDBusError::ErrorType type,
                const QString& text) {
    connection.send(message.createErrorReply(type, text));
    return true;
}

bool replyWith(const QDBusMessage& message, const QDBusConnection& connection, const QVariantList& values) {
    connection.send(message.createReply(values));
    return true;
}

bool refusedTerms(const QDBusMessage& message, const QDBusConnection& connection) {
    return replyError(message, connection, QDBusError::InvalidArgs,
                      QStringLiteral("At most %1 terms of at most %2 characters, and %3 results")
                          .arg(SearchMatcher::kMaxTerms)
                          .arg(SearchMatcher::kMaxTermLength)
                          .arg(SearchMatcher::kMaxResults));
}

bool unknownResult(const QDBusMessage& message, const QDBusConnection& connection) {
    return replyError(message, connection, QDBusError::InvalidArgs, QStringLiteral("No such result"));
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const SearchProviderService::RunnerMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SearchProviderService::RunnerMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

void SearchProviderBus::registerTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qDBusRegisterMetaType<SearchProviderService::RunnerMatch>();
        qDBusRegisterMetaType<QList<SearchProviderService::RunnerMatch>>();
        qDBusRegisterMetaType<RunnerAction>();
        qDBusRegisterMetaType<QList<RunnerAction>>();
        qDBusRegisterMetaType<QList<QVariantMap>>();
    });
}

SearchProviderBus::SearchProviderBus(SearchProviderService& service, QDBusConnection bus,
                                     BusCallerCheck callerCheck, QObject* parent)
    : QDBusVirtualObject(parent),
      m_service(service),
      m_bus(std::move(bus)),
      m_callerCheck(std::move(callerCheck)) {
    registerTypes();
}

SearchProviderBus::~SearchProviderBus() {
    if (m_nameOwned && m_bus.isConnected() && m_bus.interface())
        m_bus.interface()->unregisterService(kBusName);
    if (m_objectRegistered) m_bus.unregisterObject(kObjectPath);
}

bool SearchProviderBus::publish() {
    if (!m_bus.isConnected() || !m_bus.interface()) return false;
    m_objectRegistered = m_bus.registerVirtualObject(kObjectPath, this, QDBusConnection::SingleNode);
    if (!m_objectRegistered) {
        qCWarning(lcBus()) << "Could not export the search provider:" << m_bus.lastError().message();
        return false;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claim =
        m_bus.interface()->registerService(kBusName, QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    m_nameOwned = claim.isValid() && claim.value() == QDBusConnectionInterface::ServiceRegistered;
    if (!m_nameOwned) {
        qCWarning(lcBus()) << "The search provider's bus name is taken";
        m_bus.unregisterObject(kObjectPath);
        m_objectRegistered = false;
    }
    return m_nameOwned;
}

QString SearchProviderBus::introspect(const QString& path) const {
    Q_UNUSED(path);
    return QString::fromLatin1(kIntrospection);
}

bool SearchProviderBus::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    const QString interface = message.interface();
    // Introspection tells no more than the interfaces' public definitions.
    if (interface == QLatin1String("org.freedesktop.DBus.Introspectable") &&
        message.member() == QLatin1String("Introspect") && message.signature().isEmpty()) {
        const QString document =
            QStringLiteral(
                "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>") +
            QStringLiteral(
                "\n  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
                "    <method name=\"Introspect\">\n"
                "      <arg type=\"s\" name=\"xml_data\" direction=\"out\"/>\n"
                "    </method>\n  </interface>") +
            introspect(message.path()) + QStringLiteral("</node>\n");
        return replyWith(message, connection, {document});
    }
    const bool gnome = interface == kGnomeInterface;
    const bool runner = interface == kRunnerInterface;
    if (!gnome && !runner && !interface.isEmpty())
        return replyError(message, connection, QDBusError::UnknownInterface,
                          QStringLiteral("No such interface"));
    if (!m_callerCheck.accepts(connection, message.service())) {
        qCWarning(lcBus()) << "Refused a search call from a process of another user";
        return replyError(message, connection, QDBusError::AccessDenied,
                          QStringLiteral("Calls are accepted only from the same user"));
    }
    m_service.noteCall();
    // A call without an interface names its member alone; the two
    // interfaces' members differ.
    if ((gnome || interface.isEmpty()) && handleGnome(message, connection)) return true;
    if ((runner || interface.isEmpty()) && handleRunner(message, connection)) return true;
    return replyError(message, connection, QDBusError::UnknownMethod,
                      QStringLiteral("No such method or signature"));
}

bool SearchProviderBus::handleGnome(const QDBusMessage& message, const QDBusConnection& connection) {
    const QString member = message.member();
    const QString signature = message.signature();
    const QVariantList arguments = message.arguments();
    if (member == QLatin1String("GetInitialResultSet") && signature == QLatin1String("as")) {
        const SearchMatcher::Result result = m_service.initialResults(arguments[0].toStringList());
        if (result.refusal) return refusedTerms(message, connection);
        return replyWith(message, connection, {result.ids});
    }
    if (member == QLatin1String("GetSubsearchResultSet") && signature == QLatin1String("asas")) {
        const SearchMatcher::Result result =
            m_service.subsearchResults(arguments[0].toStringList(), arguments[1].toStringList());
        if (result.refusal) return refusedTerms(message, connection);
        return replyWith(message, connection, {result.ids});
    }
    if (member == QLatin1String("GetResultMetas") && signature == QLatin1String("as")) {
        const std::optional<QList<QVariantMap>> metas = m_service.resultMetas(arguments[0].toStringList());
        if (!metas) return refusedTerms(message, connection);
        return replyWith(message, connection, {QVariant::fromValue(*metas)});
    }
    if (member == QLatin1String("ActivateResult") && signature == QLatin1String("sasu")) {
        if (SearchMatcher::check(arguments[1].toStringList())) return refusedTerms(message, connection);
        if (!m_service.activate(arguments[0].toString())) return unknownResult(message, connection);
        return replyWith(message, connection, {});
    }
    if (member == QLatin1String("LaunchSearch") && signature == QLatin1String("asu")) {
        if (SearchMatcher::check(arguments[0].toStringList())) return refusedTerms(message, connection);
        m_service.launchSearch();
        return replyWith(message, connection, {});
    }
    return false;
}

bool SearchProviderBus::handleRunner(const QDBusMessage& message, const QDBusConnection& connection) {
    const QString member = message.member();
    const QString signature = message.signature();
    const QVariantList arguments = message.arguments();
    if (member == QLatin1String("Actions") && signature.isEmpty())
        return replyWith(message, connection, {QVariant::fromValue(QList<RunnerAction>{})});
    if (member == QLatin1String("Match") && signature == QLatin1String("s")) {
        const auto matches = m_service.runnerMatches(arguments[0].toString());
        if (!matches) return refusedTerms(message, connection);
        return replyWith(message, connection, {QVariant::fromValue(*matches)});
    }
    if (member == QLatin1String("Run") && signature == QLatin1String("ss")) {
        if (!m_service.run(arguments[0].toString(), arguments[1].toString()))
            return unknownResult(message, connection);
        return replyWith(message, connection, {});
    }
    return false;
}

}  // namespace orvu
