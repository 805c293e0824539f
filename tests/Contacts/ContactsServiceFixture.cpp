#include "Contacts/ContactsServiceFixture.h"

#include <QtCore/QLoggingCategory>

namespace orvu::test {

namespace {

QMutex g_logMutex;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void captureContactsLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && QByteArray(context.category) == "app.quillet.orvu.Contacts") {
        QMutexLocker lock(&g_logMutex);
        g_lines.append(message);
        return;
    }
    if (g_previous) g_previous(type, context, message);
}

}  // namespace

ContactsLogCapture::ContactsLogCapture() {
    QLoggingCategory::setFilterRules(QStringLiteral("app.quillet.orvu.Contacts.debug=true"));
    {
        QMutexLocker lock(&g_logMutex);
        g_lines.clear();
    }
    g_previous = qInstallMessageHandler(captureContactsLog);
}

ContactsLogCapture::~ContactsLogCapture() {
    qInstallMessageHandler(g_previous);
    QLoggingCategory::setFilterRules(QString());
}

QStringList ContactsLogCapture::lines() const {
    QMutexLocker lock(&g_logMutex);
    return g_lines;
}

bool ContactsLogCapture::contains(const QString& text) const {
    for (const QString& line : lines())
        if (line.contains(text)) return true;
    return false;
}

ContactsServiceTest::ContactsServiceTest()
    : transport(std::make_shared<LoopbackTransport>(makeNetworkTransport(nullptr, clock))) {}

QString ContactsServiceTest::newAccount(const QString& name) {
    const QString account =
        name + QLatin1Char('-') + text::newUuidString().left(8) + QStringLiteral("@x.com");
    tokens->known.append(account);
    return account;
}

ContactsService::Environment ContactsServiceTest::environment() {
    ContactsService::Environment env;
    env.local = addressBook;
    env.defaults = defaults;
    if (hasAccountSource)
        env.accounts = [this] {
            ++accountReads;
            return accounts;
        };
    env.tokens = tokens;
    env.people = GooglePeopleService::Connection{transport, clock, google.origin(), true};
    env.demoPeople = demoPeople;
    env.photoHosts.loopbackOrigins = {photos.server().url()};
    env.clock = clock;
    return env;
}

std::shared_ptr<ContactsService> ContactsServiceTest::makeService() {
    return std::make_shared<ContactsService>(environment());
}

std::size_t ContactsServiceTest::searches(const char* path) {
    std::size_t count = 0;
    for (const auto& request : google.server().requests("GET", path))
        if (!request.queryItem("query").empty()) ++count;
    return count;
}

std::size_t ContactsServiceTest::requestsTo(const std::string& path) {
    return google.server().requests("GET", path).size();
}

std::size_t ContactsServiceTest::photoRequests(const std::string& name) {
    return photos.server().requests("GET", "/photos/" + name).size();
}

nlohmann::json ContactsServiceTest::personWithPhoto(const std::string& resourceName, const std::string& name,
                                                    const std::string& email,
                                                    const std::string& photo) const {
    nlohmann::json person = FakeGooglePeople::person(resourceName, name, email);
    person["photos"] = {{{"url", photos.photoURL(photo).toString().toStdString()}}};
    return person;
}

}  // namespace orvu::test
