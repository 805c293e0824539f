#include "orvu_Calendar/Focus/Folder/FolderAccountFiles.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/PrivateFolder.h"
#include "OrvuFoundation/Files/RegularFileReader.h"
#include "orvu_Calendar/Focus/Folder/FolderNames.h"

namespace orvu {

namespace {

constexpr int kVersion = 1;

bool isHexCheck(const QByteArray& check) {
    if (check.size() != 64) return false;
    for (const char c : check)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::optional<QJsonObject> readObject(const QString& root, const char* fileName) {
    const std::optional<QByteArray> bytes =
        RegularFileReader::read(root, QString::fromLatin1(fileName), FolderAccountFiles::kMaxFileBytes);
    if (!bytes) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("version")).toInt(-1) != kVersion) return std::nullopt;
    return object;
}

bool writeObject(const QString& root, const char* fileName, QJsonObject object, QString* error) {
    if (!PrivateFolder::prepare(root, error)) return false;
    object.insert(QStringLiteral("version"), kVersion);
    try {
        AtomicFile::write(root + u'/' + QLatin1String(fileName),
                          QJsonDocument(object).toJson(QJsonDocument::Indented), AtomicFile::kPrivateMode);
        return true;
    } catch (const AtomicFileError& failure) {
        if (error) *error = failure.reason();
        return false;
    }
}

bool fail(QString* error) {
    if (error) *error = QStringLiteral("not a valid value");
    return false;
}

}  // namespace

FolderAccountFiles::FolderAccountFiles(QString root) : m_root(std::move(root)) {}

std::optional<FolderAccountFiles::Account> FolderAccountFiles::account() const {
    const std::optional<QJsonObject> object = readObject(m_root, kAccountFile);
    if (!object) return std::nullopt;
    Account account{object->value(QStringLiteral("accountID")).toString(),
                    object->value(QStringLiteral("keyCheck")).toString().toLatin1()};
    if (!FolderNames::isValid(account.accountID) || !isHexCheck(account.keyCheck)) return std::nullopt;
    return account;
}

std::optional<FolderAccountFiles::Epoch> FolderAccountFiles::epoch() const {
    const std::optional<QJsonObject> object = readObject(m_root, kEpochFile);
    if (!object) return std::nullopt;
    Epoch epoch{object->value(QStringLiteral("epoch")).toString(),
                object->value(QStringLiteral("reason")).toString()};
    if (!FolderNames::isValid(epoch.epoch) || !FolderNames::isValid(epoch.reason)) return std::nullopt;
    return epoch;
}

bool FolderAccountFiles::writeAccount(const Account& account, QString* error) const {
    if (!FolderNames::isValid(account.accountID) || !isHexCheck(account.keyCheck)) return fail(error);
    QJsonObject object;
    object.insert(QStringLiteral("accountID"), account.accountID);
    object.insert(QStringLiteral("keyCheck"), QString::fromLatin1(account.keyCheck));
    return writeObject(m_root, kAccountFile, std::move(object), error);
}

bool FolderAccountFiles::writeEpoch(const Epoch& epoch, QString* error) const {
    if (!FolderNames::isValid(epoch.epoch) || !FolderNames::isValid(epoch.reason)) return fail(error);
    QJsonObject object;
    object.insert(QStringLiteral("epoch"), epoch.epoch);
    object.insert(QStringLiteral("reason"), epoch.reason);
    return writeObject(m_root, kEpochFile, std::move(object), error);
}

}  // namespace orvu
