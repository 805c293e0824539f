#include "OrvuCore/Focus/Cloud/FocusSyncState.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <string>

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/PrivateFolder.h"
#include "OrvuFoundation/Files/RegularFileReader.h"
#include "OrvuFoundation/Json/JsonPieces.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Base64.h"

namespace orvu {

namespace {

const QString kSystemFieldsPath = QStringLiteral("systemFields");
const QString kPresencePath = QStringLiteral("presence");

void appendKey(std::string& out, const char* key) {
    json::appendEncodedString(out, key);
    out.push_back(':');
}

void appendText(std::string& out, const QByteArray& utf8) {
    json::appendEncodedString(out, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

bool isOwnRegularFile(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid();
}

}  // namespace

FocusSyncStateError::FocusSyncStateError(QString reason)
    : m_reason(std::move(reason)), m_what((QStringLiteral("focus sync state: ") + m_reason).toUtf8()) {}

QByteArray FocusSyncState::encoded() const {
    // Put together from pieces rather than built as one document: the
    // system fields are one member per record the backend knows, and a
    // document of them would be built and copied again on every save.
    std::string out;
    size_t estimate = 64;
    for (const auto& [name, archive] : systemFields)
        estimate += static_cast<size_t>(name.size() + archive.size() * 3 / 2 + 8);
    out.reserve(estimate + presence.size() * 160);

    out.push_back('{');
    if (engineState) {
        appendKey(out, "engineState");
        json::appendEncoded(out, engineState->toJson());
        out.push_back(',');
    }
    appendKey(out, "systemFields");
    out.push_back('{');
    bool first = true;
    for (const auto& [name, archive] : systemFields) {
        if (!first) out.push_back(',');
        first = false;
        appendText(out, name.toUtf8());
        out.push_back(':');
        appendText(out, archive.toBase64());
    }
    out.push_back('}');
    if (clearedAt) {
        out.push_back(',');
        appendKey(out, "clearedAt");
        json::appendEncoded(out, json::fromDate(*clearedAt));
    }
    out.push_back(',');
    appendKey(out, "presence");
    out.push_back('{');
    first = true;
    for (const auto& [deviceID, lease] : presence) {
        if (!first) out.push_back(',');
        first = false;
        appendText(out, deviceID.toUtf8());
        out.push_back(':');
        json::appendEncoded(out, lease.toJson());
    }
    out += "}}";
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

FocusSyncState FocusSyncState::decode(const QByteArray& bytes) {
    const json::Value document = json::parse(bytes);
    if (!document.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));

    FocusSyncState state;
    if (const json::Value* engine = json::optionalObject(document, "engineState"))
        state.engineState = FocusSyncEngineState::fromJson(*engine, QStringLiteral("engineState"));

    for (const auto& [name, archive] : json::requiredObject(document, "systemFields").items()) {
        if (!archive.is_string())
            throw json::DecodeError(kSystemFieldsPath, QStringLiteral("expected Base64 text"));
        std::optional<QByteArray> bytesOfArchive = text::base64Decode(json::toQString(archive));
        if (!bytesOfArchive)
            throw json::DecodeError(kSystemFieldsPath, QStringLiteral("expected Base64 text"));
        state.systemFields.insert_or_assign(QString::fromStdString(name), std::move(*bytesOfArchive));
    }

    state.clearedAt = json::optionalDate(document, "clearedAt");

    for (const auto& [deviceID, lease] : json::requiredObject(document, "presence").items())
        state.presence.insert_or_assign(QString::fromStdString(deviceID),
                                        PresenceLease::fromJson(lease, kPresencePath));
    return state;
}

FocusSyncState FocusSyncState::load(const QString& path) {
    const QFileInfo info(path);
    if (!isOwnRegularFile(path)) return {};
    const std::optional<QByteArray> bytes =
        RegularFileReader::read(info.absolutePath(), info.fileName(), kMaxFileBytes);
    if (!bytes) return {};
    try {
        return decode(*bytes);
    } catch (const json::DecodeError& error) {
        qCWarning(log::category("FocusCloudSync")).noquote()
            << QStringLiteral("state file not read, starting over: %1")
                   .arg(log::privateValue(error.reason()));
        return {};
    }
}

void FocusSyncState::save(const QString& path) const {
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty())
        throw FocusSyncStateError(QStringLiteral("the state file has no name"));
    QString reason;
    if (!PrivateFolder::prepare(info.absolutePath(), &reason)) throw FocusSyncStateError(reason);
    QByteArray bytes;
    try {
        bytes = encoded();
    } catch (const json::EncodeError& error) {
        throw FocusSyncStateError(error.reason());
    }
    try {
        AtomicFile::write(info.absoluteFilePath(), bytes, AtomicFile::kPrivateMode);
    } catch (const AtomicFileError& error) {
        throw FocusSyncStateError(error.reason());
    }
}

}  // namespace orvu
