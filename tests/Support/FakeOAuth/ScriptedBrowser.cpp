#include "Support/FakeOAuth/ScriptedBrowser.h"

#include <httplib.h>

#include <QtCore/QUrlQuery>

#include "Support/Coro.h"

namespace orvu::test {

namespace {

constexpr int kMaxRedirects = 10;

std::optional<QUrl> redirectUriOf(const QUrl& url) {
    const QString value = QUrlQuery(url).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    if (value.isEmpty()) return std::nullopt;
    return QUrl(value);
}

bool isCallback(const QUrl& url, const std::optional<QUrl>& redirectUri) {
    if (redirectUri)
        return url.host() == redirectUri->host() && url.port(80) == redirectUri->port(80) &&
               url.path() == redirectUri->path();
    return url.path() == QLatin1String("/oauth2redirect");
}

// The callback with its `state` items replaced by `states` (none: removed).
QUrl withStates(const QUrl& callback, const QStringList& states) {
    QUrlQuery query(callback);
    query.removeAllQueryItems(QStringLiteral("state"));
    for (const QString& state : states) query.addQueryItem(QStringLiteral("state"), state);
    QUrl url = callback;
    url.setQuery(query);
    return url;
}

QString stateOf(const QUrl& url) {
    return QUrlQuery(url).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
}

}  // namespace

ScriptedBrowser::ScriptedBrowser(Mode mode) : m_mode(mode) {}

ScriptedBrowser::~ScriptedBrowser() {
    waitUntilIdle();
    for (auto& worker : m_workers)
        if (worker.joinable()) worker.join();
}

void ScriptedBrowser::setMode(Mode mode) {
    const std::lock_guard lock(m_mutex);
    m_mode = mode;
}

void ScriptedBrowser::setFailsToOpen(bool fails) {
    const std::lock_guard lock(m_mutex);
    m_failsToOpen = fails;
}

bool ScriptedBrowser::openUrl(const QUrl& url) {
    Mode mode;
    {
        const std::lock_guard lock(m_mutex);
        m_opened.push_back(url);
        if (m_failsToOpen) return false;
        mode = m_mode;
        ++m_running;
    }
    m_workers.emplace_back([this, url, mode] {
        walk(url, mode);
        const std::lock_guard lock(m_mutex);
        --m_running;
    });
    return true;
}

bool ScriptedBrowser::waitUntilIdle() {
    return spinUntil([this] {
        const std::lock_guard lock(m_mutex);
        return m_running == 0;
    });
}

std::vector<QUrl> ScriptedBrowser::openedUrls() const {
    const std::lock_guard lock(m_mutex);
    return m_opened;
}

std::vector<ScriptedBrowser::Visit> ScriptedBrowser::visits() const {
    const std::lock_guard lock(m_mutex);
    return m_visits;
}

std::vector<ScriptedBrowser::Visit> ScriptedBrowser::callbackVisits() const {
    const std::lock_guard lock(m_mutex);
    return m_callbackVisits;
}

ScriptedBrowser::Visit ScriptedBrowser::request(const std::string& method, const QUrl& url) {
    Visit visit;
    visit.method = method;
    visit.url = url;
    if (url.scheme() != QLatin1String("http") || url.host() != QLatin1String("127.0.0.1")) return visit;
    httplib::Client client("127.0.0.1", url.port(80));
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(20));
    const std::string target =
        url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment).toStdString();
    const auto result =
        method == "POST" ? client.Post(target, "", "application/x-www-form-urlencoded") : client.Get(target);
    if (result) {
        visit.status = result->status;
        visit.body = result->body;
        visit.location = result->get_header_value("Location");
    }
    return visit;
}

void ScriptedBrowser::record(const Visit& visit, bool toCallback) {
    const std::lock_guard lock(m_mutex);
    m_visits.push_back(visit);
    if (toCallback) m_callbackVisits.push_back(visit);
}

void ScriptedBrowser::walk(QUrl url, Mode mode) {
    const auto redirectUri = redirectUriOf(url);
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        if (isCallback(url, redirectUri)) {
            const auto call = [this](const std::string& method, const QUrl& target) {
                record(request(method, target), true);
            };
            const QString state = stateOf(url);
            switch (mode) {
                case Mode::Follow:
                    call("GET", url);
                    break;
                case Mode::Stop:
                    break;
                case Mode::Deny: {
                    QUrl denied = url;
                    QUrlQuery query;
                    query.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
                    if (!state.isEmpty()) query.addQueryItem(QStringLiteral("state"), state);
                    denied.setQuery(query);
                    call("GET", denied);
                    break;
                }
                case Mode::TamperState:
                    call("GET", withStates(url, {state + QStringLiteral("x")}));
                    break;
                case Mode::DropState:
                    call("GET", withStates(url, {}));
                    break;
                case Mode::RepeatState:
                    call("GET", withStates(url, {state, state}));
                    break;
                case Mode::Post:
                    call("POST", url);
                    break;
                case Mode::OtherPathFirst: {
                    QUrl other = url;
                    other.setPath(QStringLiteral("/favicon.ico"));
                    other.setQuery(QString());
                    call("GET", other);
                    call("GET", url);
                    break;
                }
                case Mode::CallBackTwice:
                    call("GET", url);
                    call("GET", url);
                    break;
                case Mode::TamperThenFollow:
                    call("GET", withStates(url, {state + QStringLiteral("x")}));
                    call("GET", url);
                    break;
            }
            return;
        }
        const Visit visit = request("GET", url);
        record(visit, false);
        if (visit.status < 300 || visit.status >= 400 || visit.location.empty()) return;
        url = url.resolved(QUrl(QString::fromStdString(visit.location)));
    }
}

}  // namespace orvu::test
