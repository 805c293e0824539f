#include "Support/FakeOAuth/FakeOAuthProvider.h"

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>

namespace orvu::test {

namespace {

std::string encoded(const std::string& value) {
    return QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
}

std::string bearer(const RecordedRequest& request) {
    const std::string header = request.header("Authorization");
    const std::string prefix = "Bearer ";
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

}  // namespace

FakeOAuthProvider::FakeOAuthProvider(std::string userJson, int expiresIn)
    : m_user(std::move(userJson)), m_expiresIn(expiresIn) {}

QUrl FakeOAuthProvider::url(const std::string& path) const {
    return m_server.url(QString::fromStdString(path));
}

void FakeOAuthProvider::setUser(std::string userJson) {
    std::lock_guard lock(m_mutex);
    m_user = std::move(userJson);
}

void FakeOAuthProvider::setExpiresIn(int seconds) {
    std::lock_guard lock(m_mutex);
    m_expiresIn = seconds;
}

void FakeOAuthProvider::denyNext() {
    std::lock_guard lock(m_mutex);
    m_denyNext = true;
}

void FakeOAuthProvider::seedTokens(const std::string& accessToken, const std::string& refreshToken) {
    std::lock_guard lock(m_mutex);
    recordTokensLocked(accessToken, refreshToken);
}

std::vector<FakeOAuthProvider::Authorization> FakeOAuthProvider::authorizations() const {
    std::lock_guard lock(m_mutex);
    return m_authorizations;
}

int FakeOAuthProvider::refreshCount() const {
    std::lock_guard lock(m_mutex);
    return m_refreshCount;
}

bool FakeOAuthProvider::isAccessTokenValid(const std::string& token) const {
    std::lock_guard lock(m_mutex);
    return m_accessTokens.count(token) > 0;
}

bool FakeOAuthProvider::isRefreshTokenValid(const std::string& token) const {
    std::lock_guard lock(m_mutex);
    return m_refreshTokens.count(token) > 0;
}

std::vector<std::string> FakeOAuthProvider::secretsSeen() const {
    std::lock_guard lock(m_mutex);
    return m_secrets;
}

std::optional<std::string> FakeOAuthProvider::meeting(const std::string& id) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_meetings.find(id);
    if (found == m_meetings.end()) return std::nullopt;
    return found->second;
}

std::string FakeOAuthProvider::s256(const std::string& verifier) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(verifier), QCryptographicHash::Sha256);
    return digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

std::string FakeOAuthProvider::withQuery(const std::string& address,
                                         const std::vector<std::pair<std::string, std::string>>& items) {
    std::string result = address + (address.find('?') == std::string::npos ? "?" : "&");
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) result += "&";
        result += encoded(items[index].first) + "=" + encoded(items[index].second);
    }
    return result;
}

FakeOAuthProvider::Authorization FakeOAuthProvider::readAuthorization(const RecordedRequest& request) {
    return Authorization{request.queryItem("client_id"),
                         request.queryItem("redirect_uri"),
                         request.queryItem("state"),
                         request.queryItem("code_challenge"),
                         request.queryItem("code_challenge_method"),
                         request.queryItem("scope")};
}

void FakeOAuthProvider::recordTokensLocked(const std::string& accessToken, const std::string& refreshToken) {
    m_accessTokens.insert(accessToken);
    m_refreshTokens.insert(refreshToken);
    m_accessOfRefresh[refreshToken] = accessToken;
    m_secrets.push_back(accessToken);
    m_secrets.push_back(refreshToken);
}

bool FakeOAuthProvider::revokePairLocked(const std::string& token) {
    for (const auto& [refreshToken, accessToken] : m_accessOfRefresh) {
        if (token != refreshToken && token != accessToken) continue;
        const bool live = m_refreshTokens.erase(refreshToken) + m_accessTokens.erase(accessToken) > 0;
        if (live) return true;
    }
    return false;
}

bool FakeOAuthProvider::authorizedLocked(const RecordedRequest& request) const {
    return m_accessTokens.count(bearer(request)) > 0;
}

}  // namespace orvu::test
