#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace orvu {

// One event on its way out: its name, the random id it goes under (a fresh
// UUID per event, so no two events can be linked) and its properties, whose
// values are text, qint64 or bool.
struct AnalyticsEvent {
    QString name;
    QString distinctId;
    QVariantMap properties;
    bool operator==(const AnalyticsEvent&) const = default;
};

// The events as a sending client posts them: a JSON array of
// {"event":…,"distinct_id":…,"properties":{…}} objects, in list order.
QByteArray analyticsBatchJson(const QList<AnalyticsEvent>& events);

// How the usage counters set up the analytics client. Every switch that
// would let the client collect more than the counters hand it is off.
struct AnalyticsConfiguration {
    enum class PersonProfiles { never, identifiedOnly, always };
    // Runs on every event before it is sent; it may change the properties,
    // and returning none drops the event.
    using BeforeSend = std::function<std::optional<AnalyticsEvent>(AnalyticsEvent)>;

    QString projectKey;
    QString endpoint;  // https base address
    PersonProfiles personProfiles = PersonProfiles::never;
    bool locationLookup = false;  // from the sender's address
    bool defaultPersonProperties = false;
    bool applicationLifecycleEvents = false;
    bool screenViews = false;
    bool pushSubscriptions = false;
    bool openedPushNotifications = false;
    bool preloadFeatureFlags = false;
    bool featureFlagEvents = false;
    bool methodInterception = false;
    std::vector<BeforeSend> beforeSend;
};

// The analytics client: where captured events go after the counters'
// gates. It is set up at most once between closes. Main thread only.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    // Sends captured events from now on, each through the configuration's
    // before-send hooks.
    virtual void setUp(const AnalyticsConfiguration& configuration) = 0;
    // No person properties, set-once properties or groups travel with it.
    virtual void capture(const QString& name, const QString& distinctId, const QVariantMap& properties) = 0;
    // Stops sending; captured events after this go nowhere.
    virtual void close() = 0;
    // How the names of the files the client keeps begin (its project-key
    // prefix and its own file-name prefix); the counters' tidy removes
    // stale ones. None: the client keeps no files.
    virtual QStringList storedFilePrefixes() const = 0;
};

// The client this build ships: no analytics service is configured, so it
// keeps nothing, opens no connection and sends nothing.
class NullAnalyticsClient : public AnalyticsClient {
public:
    void setUp(const AnalyticsConfiguration&) override {}
    void capture(const QString&, const QString&, const QVariantMap&) override {}
    void close() override {}
    QStringList storedFilePrefixes() const override { return {}; }
};

}  // namespace orvu
