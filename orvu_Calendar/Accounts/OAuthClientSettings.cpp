#include "orvu_Calendar/Accounts/OAuthClientSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <optional>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"

namespace orvu {

namespace {

constexpr qint64 kMaxFileBytes = 64 * 1024;

const QLoggingCategory& logCategory() {
    return log::category("OAuthClientSettings");
}

struct Field {
    const char* variable;
    const char* fileKey;
};
constexpr Field kGoogleClientID{OAuthClientSettings::kGoogleClientIDVariable, "googleClientID"};
constexpr Field kGoogleClientSecret{OAuthClientSettings::kGoogleClientSecretVariable, "googleClientSecret"};
constexpr Field kMicrosoftClientID{OAuthClientSettings::kMicrosoftClientIDVariable, "microsoftClientID"};
constexpr Field kZoomClientID{OAuthClientSettings::kZoomClientIDVariable, "zoomClientID"};
constexpr Field kBrokerURL{OAuthClientSettings::kBrokerURLVariable, "oauthBrokerURL"};

QString configHome(const QProcessEnvironment& environment) {
    const QString value = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return value;
    return environment.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
}

QStringList configDirs(const QProcessEnvironment& environment) {
    QStringList dirs;
    const QString value = environment.value(QStringLiteral("XDG_CONFIG_DIRS"));
    for (const QString& dir : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) dirs.append(dir);
    if (dirs.isEmpty()) dirs.append(QStringLiteral("/etc/xdg"));
    return dirs;
}

QString orvuFile(const QString& base) {
    return base + QStringLiteral("/orvu/") + QLatin1String(OAuthClientSettings::kFileName);
}

// The file's JSON object, or nothing when it is absent, unsafe or unreadable.
// Ownership and mode are checked on the opened descriptor, so the file read
// is the file checked.
std::optional<QJsonObject> readSettingsFile(const QString& path) {
    const QByteArray nativePath = QFile::encodeName(path);
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            qCWarning(logCategory()).noquote() << "Cannot open" << path << "-" << qt_error_string(errno);
        return std::nullopt;
    }
    struct stat info {};
    std::optional<QJsonObject> result;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        qCWarning(logCategory()).noquote() << "Refusing" << path << "- not a regular file";
    } else if (info.st_uid != ::getuid() && info.st_uid != 0) {
        qCWarning(logCategory()).noquote() << "Refusing" << path << "- it is not owned by this user";
    } else if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        qCWarning(logCategory()).noquote() << "Refusing" << path << "- group or others may write it";
    } else if (info.st_size > kMaxFileBytes) {
        qCWarning(logCategory()).noquote()
            << "Refusing" << path << "- larger than" << kMaxFileBytes << "bytes";
    } else {
        QByteArray bytes;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(fd, buffer, sizeof buffer)) > 0 && bytes.size() <= kMaxFileBytes)
            bytes.append(buffer, count);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (count < 0 || bytes.size() > kMaxFileBytes)
            qCWarning(logCategory()).noquote() << "Cannot read" << path;
        else if (error.error != QJsonParseError::NoError || !document.isObject())
            qCWarning(logCategory()).noquote() << "Refusing" << path << "- not a JSON object";
        else
            result = document.object();
    }
    ::close(fd);
    return result;
}

QString lookup(const Field& field, const QProcessEnvironment& environment,
               const std::vector<QJsonObject>& files) {
    if (auto value = OAuthConfiguration::environmentOverride(QLatin1String(field.variable), environment))
        return *value;
    for (const QJsonObject& file : files) {
        const QString value = file.value(QLatin1String(field.fileKey)).toString().trimmed();
        if (!value.isEmpty()) return value;
    }
    return {};
}

[[noreturn]] void throwMissing(const QString& what, const std::vector<Field>& fields, const QString& file) {
    QStringList variables;
    QStringList keys;
    for (const Field& field : fields) {
        variables.append(QLatin1String(field.variable));
        keys.append(QLatin1Char('"') + QLatin1String(field.fileKey) + QLatin1Char('"'));
    }
    throw AppError::authentication(what + QStringLiteral(" is not configured: set ") +
                                   variables.join(QStringLiteral(" and ")) + QStringLiteral(", or ") +
                                   keys.join(QStringLiteral(" and ")) + QStringLiteral(" in ") + file +
                                   QLatin1Char('.'));
}

}  // namespace

QString OAuthClientSettings::userFilePath(const QProcessEnvironment& environment) {
    return orvuFile(configHome(environment));
}

OAuthClientSettings OAuthClientSettings::load(const QProcessEnvironment& environment) {
    OAuthClientSettings settings;
    settings.m_userFilePath = userFilePath(environment);

    std::vector<QJsonObject> files;
    if (auto file = readSettingsFile(settings.m_userFilePath)) files.push_back(*file);
    for (const QString& dir : configDirs(environment))
        if (auto file = readSettingsFile(orvuFile(dir))) files.push_back(*file);

    settings.googleClientID = lookup(kGoogleClientID, environment, files);
    settings.googleClientSecret = lookup(kGoogleClientSecret, environment, files);
    settings.microsoftClientID = lookup(kMicrosoftClientID, environment, files);
    settings.zoomClientID = lookup(kZoomClientID, environment, files);
    const QString broker = lookup(kBrokerURL, environment, files);
    if (!broker.isEmpty()) {
        const QUrl url(broker, QUrl::StrictMode);
        if (OAuthConfiguration::isAcceptableEndpoint(url))
            settings.brokerOrigin = url;
        else
            qCWarning(logCategory())
                << "Ignoring the OAuth broker address: only https, or http on a loopback host, "
                   "without user info, query or fragment is used";
    }
    return settings;
}

bool OAuthClientSettings::isGoogleClientID(const QString& text) {
    const QString id = text.trimmed();
    const QLatin1String suffix(".apps.googleusercontent.com");
    if (!id.endsWith(suffix)) return false;
    const QString name = id.left(id.size() - suffix.size());
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (dash < 1 || dash > 32 || name.size() - dash - 1 < 1 || name.size() - dash - 1 > 64) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool digit = c >= u'0' && c <= u'9';
        if (i < dash ? !digit : i > dash && !(digit || (c >= u'a' && c <= u'z'))) return false;
    }
    return true;
}

bool OAuthClientSettings::isGoogleClientSecret(const QString& text) {
    const QString secret = text.trimmed();
    if (secret.size() < 16 || secret.size() > 128) return false;
    for (const QChar character : secret) {
        const char16_t c = character.unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-' ||
              c == u'_'))
            return false;
    }
    return true;
}

OAuthClientSettings::SaveResult OAuthClientSettings::saveUserGoogleClient(
    const QString& clientID, const QString& clientSecret, const QProcessEnvironment& environment) {
    if (!isGoogleClientID(clientID) || !isGoogleClientSecret(clientSecret)) return SaveResult::malformed;
    const QString path = userFilePath(environment);
    QJsonObject members;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        const std::optional<QJsonObject> existing = readSettingsFile(path);
        if (!existing) return SaveResult::unreadableFile;
        members = *existing;
    }
    members.insert(QLatin1String(kGoogleClientID.fileKey), clientID.trimmed());
    members.insert(QLatin1String(kGoogleClientSecret.fileKey), clientSecret.trimmed());
    // A folder made here is the user's alone; one that is there stays as it is.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() &&
        (!QDir().mkpath(folder) ||
         !QFile::setPermissions(folder,
                                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))) {
        qCWarning(logCategory()).noquote() << "Cannot make the folder" << folder;
        return SaveResult::notWritten;
    }
    try {
        AtomicFile::write(path, QJsonDocument(members).toJson(QJsonDocument::Indented),
                          AtomicFile::kPrivateMode);
    } catch (const AtomicFileError& error) {
        qCWarning(logCategory()).noquote() << "Cannot write" << path << "-" << error.reason();
        return SaveResult::notWritten;
    }
    qCInfo(logCategory()).noquote() << "Saved the user's own Google client in" << path;
    return SaveResult::saved;
}

QString OAuthClientSettings::namedFile() const {
    return m_userFilePath.isEmpty() ? userFilePath() : m_userFilePath;
}

void OAuthClientSettings::requireGoogle() const {
    if (!hasGoogle())
        throwMissing(QStringLiteral("Google sign-in"), {kGoogleClientID, kGoogleClientSecret}, namedFile());
}

void OAuthClientSettings::requireMicrosoft() const {
    if (!hasMicrosoft()) throwMissing(QStringLiteral("Microsoft sign-in"), {kMicrosoftClientID}, namedFile());
}

void OAuthClientSettings::requireZoom() const {
    if (!hasZoom()) throwMissing(QStringLiteral("Zoom sign-in"), {kZoomClientID, kBrokerURL}, namedFile());
}

}  // namespace orvu
