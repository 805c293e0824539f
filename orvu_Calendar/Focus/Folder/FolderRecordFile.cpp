#include "orvu_Calendar/Focus/Folder/FolderRecordFile.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "OrvuFoundation/Text/Hashing.h"
#include "orvu_Calendar/Focus/Folder/FolderCipher.h"
#include "orvu_Calendar/Focus/Folder/FolderNames.h"

namespace orvu {

namespace {

constexpr char kMagic[] = "orvu-focus-record-1 ";

bool namesValid(const FolderRecordFile::Header& header) {
    return FolderNames::isValid(header.type) && FolderNames::isValid(header.name) &&
           FolderNames::isValid(header.writer) && FolderNames::isValid(header.epoch) &&
           header.nonce.size() == FolderCipher::kNonceBytes;
}

QByteArray headerLine(const FolderRecordFile::Header& header) {
    QJsonObject object;
    object.insert(QStringLiteral("type"), header.type);
    object.insert(QStringLiteral("name"), header.name);
    object.insert(QStringLiteral("writer"), header.writer);
    object.insert(QStringLiteral("epoch"), header.epoch);
    object.insert(QStringLiteral("nonce"), QString::fromLatin1(header.nonce.toBase64()));
    return QByteArray(kMagic) + QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The header line (its bytes, for the associated data) and where the sealed
// values start.
struct Split {
    FolderRecordFile::Header header;
    QByteArray line;
    qsizetype valuesAt = 0;
};

std::optional<Split> split(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0 || end + 1 > FolderRecordFile::kMaxHeaderBytes || !bytes.startsWith(kMagic))
        return std::nullopt;
    const QByteArray line = bytes.left(end + 1);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        line.mid(qsizetype(sizeof(kMagic) - 1), end - qsizetype(sizeof(kMagic) - 1)), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    for (const char* key : {"type", "name", "writer", "epoch", "nonce"})
        if (!object.value(QLatin1String(key)).isString()) return std::nullopt;
    const auto nonce = QByteArray::fromBase64Encoding(
        object.value(QStringLiteral("nonce")).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!nonce) return std::nullopt;
    Split parts;
    parts.header = {object.value(QStringLiteral("type")).toString(),
                    object.value(QStringLiteral("name")).toString(),
                    object.value(QStringLiteral("writer")).toString(),
                    object.value(QStringLiteral("epoch")).toString(), *nonce};
    if (!namesValid(parts.header) || headerLine(parts.header) != line) return std::nullopt;
    parts.line = line;
    parts.valuesAt = end + 1;
    return parts;
}

}  // namespace

std::optional<QByteArray> FolderRecordFile::seal(const QString& type, const QString& name,
                                                 const QString& writer, const QString& epoch,
                                                 const QByteArray& key, const QByteArray& values) {
    const std::optional<QByteArray> nonce = FolderCipher::randomBytes(FolderCipher::kNonceBytes);
    if (!nonce) return std::nullopt;
    const Header header{type, name, writer, epoch, *nonce};
    if (!namesValid(header)) return std::nullopt;
    const QByteArray line = headerLine(header);
    if (line.size() > kMaxHeaderBytes) return std::nullopt;
    const std::optional<QByteArray> sealed = FolderCipher::seal(key, header.nonce, values, line);
    if (!sealed) return std::nullopt;
    return line + *sealed;
}

std::optional<FolderRecordFile::Header> FolderRecordFile::peek(const QByteArray& bytes) {
    const std::optional<Split> parts = split(bytes);
    if (!parts) return std::nullopt;
    return parts->header;
}

std::optional<FolderRecordFile::Opened> FolderRecordFile::open(const QByteArray& bytes,
                                                               const QByteArray& key) {
    const std::optional<Split> parts = split(bytes);
    if (!parts) return std::nullopt;
    std::optional<QByteArray> values =
        FolderCipher::open(key, parts->header.nonce, bytes.mid(parts->valuesAt), parts->line);
    if (!values) return std::nullopt;
    return Opened{parts->header, std::move(*values)};
}

QString FolderRecordFile::changeTag(const QByteArray& bytes) {
    return text::sha256Hex(bytes);
}

}  // namespace orvu
